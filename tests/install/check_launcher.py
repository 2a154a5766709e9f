"""Reads the installed desktop entry as GNOME's launchers read it (GLib's
GDesktopAppInfo): the program it starts, and the launcher action "This week"
that a right-click on the launcher offers, with its Korean name, and the
command it runs. KDE reads the same Actions key and groups.
Usage: check_launcher.py PREFIX   (an installed tree, ROOT/usr)"""

import os
import subprocess
import sys

ENTRY = "share/applications/org.weekcal.weekcal.desktop"
# What each language shows: the program's name and the action's name.
NAMES = {"C.UTF-8": ("weekcal", "This week"), "ko_KR.UTF-8": ("주간 달력", "이번 주")}


def read_in(prefix, language):
    """The entry's name, actions and action names as a launcher under
    `language` lists them, read in a process of that language."""
    code = (
        "import gi, sys\n"
        "gi.require_version('Gio', '2.0')\n"
        "from gi.repository import Gio, GLib\n"
        "info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])\n"
        "assert info is not None, 'GLib does not take the entry (is its program on PATH?)'\n"
        "keys = GLib.KeyFile()\n"
        "keys.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)\n"
        "print(info.get_name())\n"
        "print(info.get_commandline())\n"
        "for action in info.list_actions():\n"
        "    print(action, info.get_action_name(action), sep='|', end='|')\n"
        "    print(keys.get_string('Desktop Action ' + action, 'Exec'))\n"
    )
    # GLib takes a desktop entry only when its program is on PATH.
    environment = dict(os.environ, PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                       LANG=language, LC_ALL=language, LANGUAGE="")
    run = subprocess.run(["/usr/bin/python3", "-c", code, os.path.join(prefix, ENTRY)],
                         env=environment, capture_output=True, text=True)
    if run.returncode != 0:
        raise AssertionError(run.stderr)
    return run.stdout.splitlines()


def main():
    prefix = sys.argv[1]
    for language, (name, action_name) in NAMES.items():
        lines = read_in(prefix, language)
        expected = [name, "weekcal", f"this-week|{action_name}|weekcal --today"]
        if lines != expected:
            print(f"under {language} the launcher reads {lines}, expected {expected}")
            return 1
        print(f"under {language}: {name!r}, action {action_name!r} runs 'weekcal --today'")
    return 0


sys.exit(main())
