// 날짜로 이동: the dialog that asks for a solar or lunar date.

#include "ui/GoToDateDialog.h"

#include <QPushButton>

namespace weekcal {

TGoToDateDialog::TGoToDateDialog(QWidget* parent, const CivilDate& start) : TFieldDialog(parent) {
    setupUi(this);
    // The window's own texts are Korean under every locale, and so are the
    // dialog's; the buttons keep their standard roles (Enter, Escape).
    Box_Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    Box_Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Inp_Date, &TDateInput::ReadingChanged, this,
            [this] { Box_Buttons->button(QDialogButtonBox::Ok)->setEnabled(Inp_Date->HasDate()); });
    Inp_Date->Start(start);
    SetFirstField(Inp_Date->Edt_Date);
    setFixedSize(sizeHint());
}

}  // namespace weekcal
