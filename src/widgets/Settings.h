#pragma once

// The choices weekcal remembers for the user, kept by QSettings in
// weekcal.conf in the configuration folder (runtime/ConfigFolder.h:
// $XDG_CONFIG_HOME/weekcal, else ~/.config/weekcal), a file of KEY=VALUE
// lines under [General]. Without a configuration folder (HOME unset, say)
// the choices are neither read nor written: they keep their defaults, and
// a choice made holds until the program ends. The file is the user's to
// edit, so it is read defensively: a line that is no setting, or a value
// weekcal cannot use, is named on standard error as
// "weekcal: FILE:LINE: reason" and skipped, and the choice keeps its
// default; an unreadable file gives the defaults with one line. Nothing
// here ever stops the program or shows an error box.

#include <QString>

namespace weekcal {

// The settings file's path; empty when there is no configuration folder.
QString SettingsFileName();

// The choices of the table's menu, each off unless the file says "true".
struct MenuChoices {
    bool HolidayColours = false;  // 휴일 색 표시: "HolidayColours=true"
    bool AlmanacLine = false;     // 음력·절기 표시: "AlmanacLine=true"
};

// Reads the choices, naming what cannot be used once.
MenuChoices ReadMenuChoices();

// Remember one choice each, leaving the file's other lines as they are. A
// file that cannot be written gives one line on standard error; the choice
// then holds until the program ends.
void WriteHolidayColours(bool shown);
void WriteAlmanacLine(bool shown);

}  // namespace weekcal
