"""Runs the installed Orca with its debug log written line by line, so that
the test can read each utterance as soon as Orca speaks it, and without
Orca's check for other Orca processes of the same user (other sessions on
the same machine are not this one's business; this one has its own
D-Bus session, display and speech server).

The log is asked for with Orca's own option, --debug-file. Orca opens that
file with Python's default buffering, which holds lines back in blocks, and
has no option for that nor for its check of other Orcas (its --replace
would kill them), so those two are changed from outside: the launcher
/usr/bin/orca is run from its source here, with open() giving the log line
buffering and otherOrcas() finding none. Orca 43 (Debian 12) and Orca 48
(Debian 13) start the same way: main() of the launcher, which opens the
log with open(FILE, 'w') and calls otherOrcas() before it starts Orca.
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
for name in ("main", "otherOrcas"):
    if not callable(namespace.get(name)):
        sys.exit(f"{ORCA} has no {name}(); this Orca starts in a way the test does not know")
namespace["otherOrcas"] = lambda: []
sys.exit(namespace["main"]())
