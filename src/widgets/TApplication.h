#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/FormatSettings.h"
#include "widgets/TForm.h"

namespace weekcal {

// The application object: the Qt application, its title, the forms it owns,
// the error box, and what the date routines read from the system (the short
// date settings and the clock's date).
class TApplication {
  public:
    // Shows one error box: a caption and a text, modal, with a stop icon and
    // one OK button. Replaceable, so that tests can read the box instead.
    using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;

    // Sets up Qt and makes this object the one `Application`.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The start-up call; this program has nothing to do in it.
    void Initialize() {}

    // Creates a form from its description, stores it in `reference` and, if
    // there is no main form, makes it the main form; then runs its OnCreate.
    // The application owns the form until it is deleted or the application ends.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto* form = new Form();
        reference = form;
        Adopt(form);
        form->DoCreate();
    }

    // Shows the main form and runs the event loop until it closes; returns
    // the program's exit code.
    int Run();

    TForm* MainForm() const { return mainForm_; }

    // The program file's name without its path and extension, every
    // character but the first in lower case: "weekcal".
    const QString& Title() const { return title_; }
    static QString TitleFromPath(const QString& programPath);

    // Runs an event handler. An exception it raises ends the handler and is
    // reported in the error box; it never travels on into Qt.
    template <class Handler>
    void HandleEvent(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

    // The error box for `error`: its message, with "." appended when the
    // last character sorts after ".", captioned with the title.
    void ShowException(const std::exception& error);
    static QString ErrorBoxText(const QString& message);

    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }
    // The presenter the application starts with: a QMessageBox.
    static void MessageBoxPresenter(const QString& caption, const QString& text);

    // Loads Qt's own texts (context menus, standard buttons) in the user's
    // language from the .qm files in `directory`, in place of any loaded
    // before; returns whether they were found. Without them Qt's texts stay
    // English. At start-up they come from Qt's translations directory.
    bool LoadToolkitTranslations(const QString& directory);

    const TFormatSettings& FormatSettings() const { return formatSettings_; }

    // The local clock, or the clock set by SetLocalClock or SetClock:
    // today's date and the time to the day's end, today's date alone, and
    // its year (see ClockYearOf).
    LocalClockReading LocalClock() const { return clock_(); }
    CivilDate Today() const { return clock_().Today; }
    std::int32_t ClockYear() const { return ClockYearOf(clock_().Today); }
    void SetLocalClock(std::function<LocalClockReading()> clock) { clock_ = std::move(clock); }
    // A clock whose every day ends a whole day from now.
    void SetClock(std::function<CivilDate()> today) {
        clock_ = [today = std::move(today)] { return LocalClockReading{today(), 86'400'000}; };
    }

  private:
    void Adopt(TForm* form);

    // Set up before Qt, until Qt has started: see the handler it installs.
    bool startingGuarded_;
    QApplication qtApplication_;
    QTranslator toolkitTranslator_;
    QString title_;
    std::vector<QPointer<TForm>> forms_;
    QPointer<TForm> mainForm_;
    ErrorPresenter presenter_;
    TFormatSettings formatSettings_;
    std::function<LocalClockReading()> clock_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

}  // namespace weekcal
