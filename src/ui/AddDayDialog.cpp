// 내 날 추가: the dialog that adds one of the user's days to the file.

#include "ui/AddDayDialog.h"

#include <QApplication>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <utility>

#include "korean/UserDayFile.h"
#include "korean/UserFileRules.h"
#include "runtime/Text.h"
#include "widgets/Accessibility.h"
#include "widgets/TApplication.h"

namespace weekcal {

TAddDayDialog::TAddDayDialog(QWidget* parent, const CivilDate& start, std::string path)
    : TFieldDialog(parent), path_(std::move(path)) {
    setupUi(this);
    Box_Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    Box_Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &TAddDayDialog::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Inp_Date, &TDateInput::ReadingChanged, this, &TAddDayDialog::Update);
    connect(Edt_Name, &QLineEdit::textChanged, this, &TAddDayDialog::Update);
    connect(Opt_Yearly, &QRadioButton::toggled, this, &TAddDayDialog::RepeatChanged);
    connect(Inp_Date->Edt_Date, &QLineEdit::returnPressed, this, [this] { SayWhyNot(true); });
    connect(Edt_Name, &QLineEdit::returnPressed, this, [this] { SayWhyNot(false); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old == Edt_Name) DescribeName();
    });
    Lbl_NameReason->setMinimumHeight(Lbl_NameReason->fontMetrics().lineSpacing());
    Lbl_File->setMinimumHeight(2 * Lbl_File->fontMetrics().lineSpacing());
    bool refused = false;
    const std::string state = UserFileStateText(path_, refused);
    ShowFileState(QString::fromStdString(state), refused);
    Inp_Date->Start(start);
    SetFirstField(Inp_Date->Edt_Date);
    setFixedSize(sizeHint());
}

UserDayChoice TAddDayDialog::Choice() const {
    return {Inp_Date->Date(), Inp_Date->IsLunar(), Opt_Yearly->isChecked(), Chk_DayOff->isChecked(),
            Edt_Name->text().toStdString()};
}

QString TAddDayDialog::AddedName() const {
    return QString::fromStdString(std::string(TrimmedName(Edt_Name->text().toStdString())));
}

void TAddDayDialog::Update() {
    const std::string name = Edt_Name->text().toStdString();
    // An empty field is no mistake yet: only Enter asks for a name. A field
    // of blanks alone is told why it is no name.
    const QString reason =
        name.empty() ? QString() : QString::fromStdString(UserDayNameReason(name));
    Lbl_NameReason->setText(reason);
    if (!Edt_Name->hasFocus()) DescribeName();
    const bool nameTaken = !name.empty() && reason.isEmpty();
    Box_Buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(Inp_Date->HasDate() && nameTaken && !fileRefused_);
}

void TAddDayDialog::DescribeName() {
    Edt_Name->setAccessibleDescription(Lbl_NameReason->text());
}

void TAddDayDialog::RepeatChanged() {
    Chk_DayOff->setChecked(!Opt_Yearly->isChecked());
}

void TAddDayDialog::SayWhyNot(bool inDateField) {
    if (Box_Buttons->button(QDialogButtonBox::Ok)->isEnabled()) return;
    if (!Inp_Date->HasDate()) {
        if (!inDateField) AnnounceResult(Inp_Date->Reason());
    } else if (fileRefused_) {
        AnnounceResult(Lbl_File->text());
    } else {
        AnnounceResult(QString::fromStdString(UserDayNameReason(Edt_Name->text().toStdString())));
    }
}

void TAddDayDialog::ShowFileState(const QString& text, bool refused) {
    fileRefused_ = refused;
    Lbl_File->setText(text);
    Update();
}

void TAddDayDialog::accept() {
    const UserDayLineText line = UserDayLine(Choice());
    if (!line.Reason.empty()) return AnnounceResult(QString::fromStdString(line.Reason));
    const FileWriteResult written = AddUserDayLine(path_, line.Line);
    switch (written.Result) {
        case FileWriteResult::Outcome::Written:
        case FileWriteResult::Outcome::Unchanged:
            return TFieldDialog::accept();
        case FileWriteResult::Outcome::Refused:
            ShowFileState(QString::fromStdString(written.Reason), true);
            return AnnounceResult(Lbl_File->text());
        case FileWriteResult::Outcome::Failed:
            break;
    }
    Application->ShowException(
        std::runtime_error("Cannot write " + Escaped(written.File) + ": " + written.Reason));
}

}  // namespace weekcal
