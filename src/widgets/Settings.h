#pragma once

// The choices weekcal remembers for the user, kept by QSettings in
// $XDG_CONFIG_HOME/weekcal/weekcal.conf (~/.config/weekcal/weekcal.conf),
// a file of KEY=VALUE lines under [General]. The file is the user's to
// edit, so it is read defensively: a line that is no setting, or a value
// weekcal cannot use, is named on standard error as
// "weekcal: FILE:LINE: reason" and skipped, and the choice keeps its
// default; an unreadable file gives the defaults with one line. Nothing
// here ever stops the program or shows an error box.

#include <QString>

namespace weekcal {

// The settings file's path.
QString SettingsFileName();

// Whether the table shows the holiday colours: off unless the file says
// "HolidayColours=true".
bool ReadHolidayColours();

// Remembers whether the table shows the holiday colours. A file that
// cannot be written gives one line on standard error; the choice then
// holds until the program ends.
void WriteHolidayColours(bool shown);

}  // namespace weekcal
