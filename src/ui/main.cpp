#include "ui/Unit1.h"
#include "widgets/DisplayCheck.h"
#include "widgets/TApplication.h"

int main(int argc, char* argv[]) {
    // Qt aborts when it finds no display to open; say what is missing instead.
    if (!weekcal::CheckDisplay(argc, argv)) return 1;
    weekcal::TApplication application(argc, argv);
    weekcal::Application->Initialize();
    weekcal::Application->CreateForm(weekcal::Form1);
    return weekcal::Application->Run();
}
