#pragma once

#include <QString>
#include <string>

#include "korean/UserDayLine.h"
#include "runtime/DateTime.h"
#include "ui/FieldDialog.h"
#include "ui_AddDay.h"

namespace weekcal {

// 내 날 추가: a modal dialog that adds one of the user's days to the file
// of days. It asks for the date, solar or lunar (TDateInput), a name, once
// (한 번, the default) or every year (매년), and whether it is a day off
// (쉬는 날: checked for once, unchecked for every year, as the file's lines
// mean without a third column, until the user changes it). It says how
// many lines of the file are not read, or why the file is refused whole.
// OK (확인) writes the line (UserDayLine, AddUserDayLine) and closes the
// dialog; a file refused whole keeps the dialog open with the reason, and
// a file that cannot be written is named in the application's error box,
// the dialog staying open with what was typed. Enter accepts; while OK is
// unavailable it has a screen reader speak why. Escape, like Cancel,
// rejects it.
class TAddDayDialog : public TFieldDialog, public Ui::TAddDayDialog {
    Q_OBJECT

  public:
    // The dialog over `parent`, on `start`, adding to the file at `path`
    // (empty when there is no configuration folder).
    TAddDayDialog(QWidget* parent, const CivilDate& start, std::string path);

    // The name of the day added, as its line has it (TrimmedName); only
    // for a dialog that was accepted.
    QString AddedName() const;

    // Writes the line; closes the dialog only once it is written.
    void accept() override;

  private:
    UserDayChoice Choice() const;
    // Makes OK available or not and shows the name's reason.
    void Update();
    // Makes the name's reason the name field's description while the
    // field does not have the focus, as the date field's is.
    void DescribeName();
    // Once or every year chosen: 쉬는 날 follows what the line means.
    void RepeatChanged();
    // Enter while OK is unavailable: a screen reader speaks why, unless
    // the date field has spoken already.
    void SayWhyNot(bool inDateField);
    // Shows the file's state; `refused` when nothing can be added to it.
    void ShowFileState(const QString& text, bool refused);

    std::string path_;
    bool fileRefused_ = false;
};

}  // namespace weekcal
