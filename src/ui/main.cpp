#include "ui/Unit1.h"
#include "widgets/TApplication.h"

int main(int argc, char* argv[]) {
    weekcal::TApplication application(argc, argv);
    weekcal::Application->Initialize();
    weekcal::Application->CreateForm(weekcal::Form1);
    return weekcal::Application->Run();
}
