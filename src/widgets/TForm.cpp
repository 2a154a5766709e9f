#include "widgets/TForm.h"

#include "widgets/TApplication.h"

namespace weekcal {

void TForm::DoCreate() {
    if (OnCreate) Application->HandleEvent([this] { OnCreate(this); });
}

void TForm::PlaceAtStoredPosition() {
    const QVariant left = property("Left");
    const QVariant top = property("Top");
    if (left.isValid() && top.isValid()) move(left.toInt(), top.toInt());
}

}  // namespace weekcal
