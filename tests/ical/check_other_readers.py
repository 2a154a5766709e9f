#!/usr/bin/python3
"""weekcal's iCalendar export as other programs read it.

Usage: check_other_readers.py WEEKCAL

Exports the user's days of 2051 to 2060 from a fixture holidays.tsv with a
lunar birthday (lunar 8/13) and a leap-month one (leap 8/1), and checks:
- the same SOURCE_DATE_EPOCH gives the same bytes;
- Python's icalendar (Debian's python3-icalendar) parses it: VERSION,
  PRODID, every event all-day for one day with a UID of its own, the
  stamp, the names as written;
- khal imports it (`khal import --batch`) and lists each birthday on its
  date, and importing an overlapping export with other kinds updates the
  events rather than adding them twice.

The birthdays' dates are the table below, read by hand from the lines
"음력 8월 1일" and "음력 윤8월 1일" of `weekcal --almanac` for each year and
checked against them again here: lunar 8/13 is twelve days after 8/1, and
2052 has a leap eighth month, which the birthday of the ordinary month
never moves into. These years lie past 2050, where KASI's published tables
end and weekcal's dates are computed by KASI's rules.

Exits 77 (skipped) when khal or python3-icalendar is not installed.
"""
import datetime
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

MOTHER = "어머니 생신"  # lunar 1950-08-13
GRANDFATHER = "할아버지 생신"  # lunar 1957-윤08-01

# Lunar 8/13 and the first day of the leap eighth month (else of the
# eighth) in 2051 to 2060.
EXPECTED = {
    MOTHER: ["2051-09-17", "2052-09-05", "2053-09-24", "2054-09-14", "2055-10-03",
             "2056-09-22", "2057-09-11", "2058-09-30", "2059-09-19", "2060-09-07"],
    GRANDFATHER: ["2051-09-05", "2052-09-23", "2053-09-12", "2054-09-02", "2055-09-21",
                  "2056-09-10", "2057-08-30", "2058-09-18", "2059-09-07", "2060-08-26"],
}
# A name that libical escapes and folds.
MARKS = "쉼표, 쌍반점; 역슬래시\\ 그리고 " + "가나다라마바사아자차" * 4
STAMP = 1800000000  # 2027-01-15 08:00:00 UTC

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def run(command, env, **kwargs):
    return subprocess.run(command, env=env, capture_output=True, check=False, **kwargs)


def day(text):
    return datetime.date.fromisoformat(text)


def check_table_against_almanac(weekcal, env):
    """The table's dates from the lunar months weekcal's almanac lists."""
    for index, year in enumerate(range(2051, 2061)):
        lines = run([weekcal, "--almanac", str(year)], env).stdout.decode().splitlines()
        firsts = {}
        for line in lines:
            date, kind, text = line.split("\t")
            if kind == "음력" and text in ("음력 8월 1일", "음력 윤8월 1일"):
                firsts[text] = day(date)
        eighth = firsts["음력 8월 1일"]
        check(str(eighth + datetime.timedelta(days=12)) == EXPECTED[MOTHER][index],
              f"lunar 8/13 of {year} by the almanac")
        leap = firsts.get("음력 윤8월 1일", eighth)
        check(str(leap) == EXPECTED[GRANDFATHER][index], f"leap 8/1 of {year} by the almanac")
    check("음력 윤8월 1일" in run([weekcal, "--almanac", "2052"], env).stdout.decode(),
          "2052 has a leap eighth month")


def write_fixture(config):
    folder = config / "weekcal"
    folder.mkdir(parents=True)
    # The birthdays as the user keeps them, by the lunar calendar.
    lines = [f"음력 1950-08-13\t{MOTHER}", f"음력 1957-윤08-01\t{GRANDFATHER}"]
    lines.append(f"2055-05-05\t{MARKS}")
    (folder / "holidays.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")


def export(weekcal, env, *arguments):
    result = run([weekcal, "--ics", *arguments], env)
    check(result.returncode == 0, f"--ics {arguments} exits with 0")
    check(result.stderr == b"", f"--ics {arguments} writes no error: {result.stderr!r}")
    return result.stdout


def check_with_icalendar(text):
    import icalendar  # python3-icalendar
    calendar = icalendar.Calendar.from_ical(text)
    check(str(calendar["VERSION"]) == "2.0", "VERSION")
    check(str(calendar["PRODID"]).startswith("-//weekcal//weekcal "), "PRODID")
    names = {}
    uids = set()
    stamp = datetime.datetime.fromtimestamp(STAMP, datetime.timezone.utc)
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        summary = str(event["SUMMARY"])
        check(type(start) is datetime.date, f"{summary} is all-day")
        check(end - start == datetime.timedelta(days=1), f"{summary} lasts a day")
        check(event.decoded("DTSTAMP") == stamp, f"{summary} is stamped with SOURCE_DATE_EPOCH")
        uid = str(event["UID"])
        check(uid.endswith("@weekcal") and uid not in uids, f"{summary} has a UID of its own")
        uids.add(uid)
        names.setdefault(summary, []).append(str(start))
    for name, dates in EXPECTED.items():
        check(sorted(names.get(name, [])) == dates, f"icalendar reads {name} on {dates}")
    check(names.get(MARKS) == ["2055-05-05"], "icalendar reads the name with marks as written")
    return uids


def check_with_icalendar_uids(text):
    import icalendar
    return {str(event["UID"]) for event in icalendar.Calendar.from_ical(text).walk("VEVENT")}


def khal_config(work):
    vdir = work / "vdir" / "weekcal"
    vdir.mkdir(parents=True)
    config = work / "khal.conf"
    config.write_text(f"""[calendars]
[[weekcal]]
path = {vdir}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Seoul
default_timezone = Asia/Seoul
[default]
default_calendar = weekcal
""", encoding="utf-8")
    return config, vdir


def khal_import(khal, config, env, text, work, name):
    path = work / name
    path.write_bytes(text)
    result = run([khal, "-c", str(config), "import", "--batch", "-a", "weekcal", str(path)], env)
    check(result.returncode == 0, f"khal imports {name}: {result.stderr.decode()}")


def khal_days(khal, config, env):
    result = run([khal, "-c", str(config), "list", "--day-format", "", "--format",
                  "{start-date}\t{title}", "2051-01-01", "2060-12-31"], env)
    check(result.returncode == 0, f"khal lists the days: {result.stderr.decode()}")
    days = {}
    for line in result.stdout.decode().splitlines():
        if "\t" in line:
            date, title = line.split("\t", 1)
            days.setdefault(title, []).append(date)
    return days


def main():
    weekcal = sys.argv[1]
    khal = shutil.which("khal")
    try:
        import icalendar  # noqa: F401
    except ImportError:
        khal = None
    if khal is None:
        print("khal or python3-icalendar is not installed: skipped")
        return 77
    with tempfile.TemporaryDirectory() as name:
        work = pathlib.Path(name)
        env = dict(os.environ, XDG_CONFIG_HOME=str(work / "config"),
                   XDG_DATA_HOME=str(work / "data"), SOURCE_DATE_EPOCH=str(STAMP),
                   LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="Asia/Seoul")
        write_fixture(work / "config")
        check_table_against_almanac(weekcal, env)

        mine = export(weekcal, env, "2051-2060", "--only=mine")
        check(export(weekcal, env, "2051-2060", "--only=mine") == mine,
              "the same SOURCE_DATE_EPOCH gives the same bytes")
        check(mine.count(b"\r\n") == mine.count(b"\n"), "every line ends in CRLF")
        uids = check_with_icalendar(mine)

        config, vdir = khal_config(work)
        khal_import(khal, config, env, mine, work, "mine.ics")
        days = khal_days(khal, config, env)
        for name, dates in EXPECTED.items():
            check(days.get(name) == dates, f"khal shows {name} on {dates}: {days.get(name)}")
        check(days.get(MARKS) == ["2055-05-05"], "khal shows the name with marks as written")

        # Overlapping years with other kinds: the same days are updated.
        other = export(weekcal, env, "2055-2060", "--only=holidays,mine")
        other_uids = check_with_icalendar_uids(other)
        khal_import(khal, config, env, other, work, "other.ics")
        days = khal_days(khal, config, env)
        for name, dates in EXPECTED.items():
            check(days.get(name) == dates, f"after a second import khal shows {name} once a year")
        files = len(list(vdir.glob("*.ics")))
        check(files == len(uids | other_uids),
              f"khal holds one event per UID: {files} files, {len(uids | other_uids)} UIDs")
        check(len(other_uids - uids) > 0 and len(other_uids & uids) > 0,
              "the second export shares some days with the first and adds others")
    if failures:
        print(f"{len(failures)} checks failed", file=sys.stderr)
        return 1
    print("the export reads in icalendar and khal as written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
