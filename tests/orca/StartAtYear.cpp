// weekcal's window started at the year given as the first argument, instead
// of the year its form description sets; otherwise the program as main.cpp
// starts it. It lets the screen-reader test reach a year that has no date
// (year -1) with one press of "<<", where the program needs 2009 of them.

#include <string>

#include "calendar/SelectionCounters.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

int main(int argc, char* argv[]) {
    weekcal::TApplication application(argc, argv);
    if (argc != 2) return 2;
    const std::int32_t year = std::stoi(argv[1]);
    weekcal::Application->Initialize();
    weekcal::Application->CreateForm(weekcal::Form1);
    weekcal::Form1->Edt_Year->SetTag(year);
    weekcal::Form1->Edt_Year->setText(
        QString::fromStdString(weekcal::Caption(weekcal::kYearCounter, year)));
    return weekcal::Application->Run();
}
