// The program's start: the command line answered or read, the display
// check, then the application, the window and the week it opens on.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Answer.h"
#include "cli/CommandLine.h"
#include "cli/DisplayCheck.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

namespace {

// Runs a function once, on the event loop's next turn after the watched
// widget's first paint: work that is not needed for the first sight of the
// window waits until the window has been seen.
class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The command line first: "--help", "--version" and a command line
    // that cannot be followed are answered without a display.
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const weekcal::CommandLine commandLine = weekcal::ReadCommandLine(arguments);
    if (commandLine.Do != weekcal::CommandLine::Action::Open) {
        return weekcal::AnswerWithoutWindow(commandLine, stdout, stderr);
    }
    // Qt gets its own options, and keeps its own reference to them while it
    // runs.
    std::vector<char*> qtArgv;
    for (const std::size_t index : commandLine.QtArguments) qtArgv.push_back(argv[index]);
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    // Qt aborts when it finds no display to open; say what is missing instead.
    if (!weekcal::CheckDisplay(qtArgc, qtArgv.data())) return 1;
    weekcal::TApplication application(qtArgc, qtArgv.data());
    weekcal::Application->Initialize();
    weekcal::Application->CreateForm(weekcal::Form1);
    // "--date" or "--today": the window opens on that week. A today that
    // cannot be shown ends the program with the form as it was.
    const weekcal::IsoDateReading start =
        weekcal::StartDate(commandLine, weekcal::Application->Today());
    if (!start.Error.empty()) {
        std::fputs(start.Error.c_str(), stderr);
        return weekcal::kCommandLineErrorStatus;
    }
    if (start.Date) weekcal::Form1->OpenOnDate(*start.Date);
    // The user's own days, from their file and their calendar files, which
    // may be large, are read once the window shows: what cannot be read is
    // named on standard error, and the rest is shown.
    AfterFirstPaint readCalendar([] { weekcal::Form1->ReadCalendar(); });
    weekcal::Form1->installEventFilter(&readCalendar);
    return weekcal::Application->Run();
}
