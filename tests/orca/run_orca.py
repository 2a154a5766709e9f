"""Runs the installed Orca with its debug log written line by line, so that
the test can read each utterance as soon as Orca speaks it, and without
Orca's check for other Orca processes of the same user (other sessions on
the same machine are not this one's business; this one has its own
D-Bus session, display and speech server).
Usage: run_orca.py LOG_FILE"""

import builtins
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[1]
real_open = builtins.open


def open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file", log]
namespace = {"__name__": "orca_launcher", "__file__": ORCA}
with real_open(ORCA, encoding="utf-8") as source:
    exec(compile(source.read(), ORCA, "exec"), namespace)
namespace["otherOrcas"] = lambda: []
sys.exit(namespace["main"]())
