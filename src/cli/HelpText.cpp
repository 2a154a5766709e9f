// The texts of "--help" and "--version".

#include "cli/HelpText.h"

namespace weekcal {

std::string HelpText() {
    return "Usage: weekcal [OPTION]... [QT-OPTION]...\n"
           "Show one week of a chosen month, under Korean day names.\n"
           "\n"
           "Options:\n"
           "      --date YYYY-MM-DD     open on the week that shows this date\n"
           "                            (years 100 to 9999)\n"
           "      --today               open on the week that shows today's date\n"
           "      --holidays YEAR       list the public holidays of YEAR (100 to 9999)\n"
           "                            and your own days, one a line, and exit\n"
           "      --almanac YEAR        list what a Korean almanac gives for YEAR (100 to\n"
           "                            9999): holidays, your own days, the solar terms\n"
           "                            with their times, the folk days and the first day\n"
           "                            of each lunar month, one a line, and exit\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "Without --date or --today the window opens on December 2008, week 1.\n"
           "Example: weekcal --date 2026-08-30 opens on 2026년 9월 1주, on its Sunday.\n"
           "\n"
           "Keys in the window:\n"
           "  Ctrl+T                    이번 주: the week that shows today's date\n"
           "  Ctrl+G                    날짜로 이동: ask for a date and show its week\n"
           "  Ctrl+N                    내 날 추가: add a day of your own to holidays.tsv\n"
           "  Menu, Shift+F10           the table's menu: all three; 내 날 파일 열기,\n"
           "                            which opens holidays.tsv with the desktop's\n"
           "                            editor; 휴일 색 표시, which colours Sundays and\n"
           "                            holidays red and Saturdays blue; and 음력·절기\n"
           "                            표시, which prints each day's holiday, solar\n"
           "                            term, folk day or lunar date under its number\n"
           "                            (also the right button)\n"
           "Today's date is drawn bold in the table.\n"
           "\n"
           "Qt's options, common to all Qt programs, work too; among them:\n"
           "  -platform NAME            the platform plugin: xcb (X), wayland, offscreen...\n"
           "  -display DISPLAY          the X display to open, in place of $DISPLAY\n"
           "  -style STYLE              the widget style, such as fusion\n"
           "  -stylesheet FILE          a Qt style sheet for the window\n"
           "  -qwindowgeometry GEOMETRY the window's size and place, such as 500x200+0+0\n"
           "  -qwindowtitle TITLE       the window's caption, in place of Form1\n"
           "  -reverse                  lay the window out from right to left\n"
           "Any other argument is refused.\n"
           "\n"
           "Your own days (a company's day off, a newly declared holiday) are read\n"
           "from $XDG_CONFIG_HOME/weekcal/holidays.tsv (~/.config/weekcal/holidays.tsv\n"
           "when XDG_CONFIG_HOME is not set): one day a line, YYYY-MM-DD, a tab and\n"
           "its name; lines starting with # are comments.\n"
           "\n"
           "Exit status: 0 when the window is closed or the holidays or the almanac\n"
           "are listed, 1 when no display can be opened, 2 when the command line is\n"
           "wrong.\n";
}

std::string VersionText() {
    return std::string("weekcal ") + WEEKCAL_VERSION + "\n";
}

}  // namespace weekcal
