#!/usr/bin/env bash
# Usage: bench/run.sh [PAIRS]
#
# Builds the benchmarks (Release) and prints every speed and memory figure:
#
# 1. Start-up: weekcal against the floor (a bare Qt Widgets window of the
#    same size, font and Hangul text, bench/floor/main.cpp), each started by
#    bench/startup_probe on one virtual X display (Xvfb, no window manager)
#    in alternating pairs: weekcal, floor, floor, weekcal, weekcal, floor...
#    PAIRS pairs (default 21) after two warm-up runs of each. Prints the
#    medians of time to shown and of peak resident memory, and the medians
#    of the per-pair ratios. The same against a second floor that holds the
#    toolkit's controls of weekcal's window and nothing of weekcal
#    (bench/floor/controls.cpp), to tell weekcal's own cost from theirs.
#    Then weekcal with 음력·절기 표시 on against off, each from a settings
#    folder of its own, on the empty row and on a filled one (--date); and
#    weekcal with a calendar file of 1 MiB and 5,000 events against none.
# 2. What the user's environment changes in the floor's start-up: each
#    setting is paired against the floor as it is, in the same way.
# 3. The week row, the Korean days, the calendar files and the iCalendar
#    export of 100 years (weekcal_bench), and click to repaint
#    (weekcal_click_bench, offscreen), both Google Benchmark.
#
# Environment: WEEKCAL_BENCH_BUILD_DIR (default build/bench),
# WEEKCAL_BENCH_VARIANT_PAIRS (default 15; 0 skips the settings a user can change).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

pairs=${1:-21}
variant_pairs=${WEEKCAL_BENCH_VARIANT_PAIRS:-15}
build=${WEEKCAL_BENCH_BUILD_DIR:-build/bench}
settle_ms=200

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DWEEKCAL_BUILD_BENCHMARKS=ON &&
    cmake --build "$build" -j2 --target weekcal weekcal_floor weekcal_floor_controls \
        startup_probe weekcal_bench weekcal_click_bench make_bench_calendar; } >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    exit 1
fi
weekcal=$PWD/$build/src/weekcal
floor=$PWD/$build/bench/weekcal_floor
controls=$PWD/$build/bench/weekcal_floor_controls
probe=$PWD/$build/bench/startup_probe

# One Xvfb on a free display number, which it writes to fd 3 once ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORMTHEME \
    QT_IM_MODULE FONTCONFIG_FILE DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LOGGING_RULES="*.debug=false"

# A fontconfig set-up like the system's but with its own cache directory, so
# that the cache can be emptied (cold) or kept (warm) without touching the
# system's cache.
mkdir "$work/fccache"
sed "s|<cachedir[^>]*>[^<]*</cachedir>||g; s|</fontconfig>|<cachedir>$work/fccache</cachedir></fontconfig>|" \
    /etc/fonts/fonts.conf >"$work/fonts.conf"

# start_once LABEL VARIANT PROGRAM: one start-up of PROGRAM in VARIANT,
# printed as one line of the probe, named LABEL. What the programs and the
# session buses write to stderr goes to stderr.log.
start_once() {
    local label=$1 variant=$2 program=$3
    local command=("$probe" --name "$label" --settle-ms "$settle_ms" "$program")
    case $variant in
    plain) "${command[@]}" ;;
    a11y) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${command[@]}" ;;
    dbus) dbus-run-session -- "${command[@]}" ;;
    dbus-a11y) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- "${command[@]}" ;;
    gnome) XDG_CURRENT_DESKTOP=GNOME "${command[@]}" ;;
    no-im) QT_IM_MODULE=none "${command[@]}" ;;
    fc-warm) FONTCONFIG_FILE=$work/fonts.conf "${command[@]}" ;;
    almanac-off) XDG_CONFIG_HOME=$work/config-off "${command[@]}" ;;
    almanac-on) XDG_CONFIG_HOME=$work/config-almanac "${command[@]}" ;;
    almanac-off-date) XDG_CONFIG_HOME=$work/config-off "${command[@]}" --date 2026-09-25 ;;
    almanac-on-date) XDG_CONFIG_HOME=$work/config-almanac "${command[@]}" --date 2026-09-25 ;;
    ics-with) XDG_CONFIG_HOME=$work/config-ics "${command[@]}" --date 2026-09-25 ;;
    ics-without) XDG_CONFIG_HOME=$work/config-noics "${command[@]}" --date 2026-09-25 ;;
    fc-cold)
        rm -rf "${work:?}/fccache" && mkdir "$work/fccache"
        FONTCONFIG_FILE=$work/fonts.conf "${command[@]}"
        ;;
    *) echo "unknown variant $variant" >&2 && exit 1 ;;
    esac 2>>"$work/stderr.log"
}

# run_pairs FILE N LABEL_A VARIANT_A PROGRAM_A LABEL_B VARIANT_B PROGRAM_B:
# two warm-up runs of each, then N pairs in the order A B, B A, A B, ...
# Lines "PAIR LABEL shown_ms=... maxrss_kib=... cpu_ms=... exit=..." go to FILE;
# a failed run is kept there and left out of the figures.
run_pairs() {
    local file=$1 count=$2 pair
    local a=("$3" "$4" "$5") b=("$6" "$7" "$8")
    for _ in 1 2; do
        start_once "${a[@]}" >/dev/null || true
        start_once "${b[@]}" >/dev/null || true
    done
    for ((pair = 1; pair <= count; ++pair)); do
        if ((pair % 2 == 1)); then
            start_once "${a[@]}" | sed "s/^/$pair /" >>"$file" || true
            start_once "${b[@]}" | sed "s/^/$pair /" >>"$file" || true
        else
            start_once "${b[@]}" | sed "s/^/$pair /" >>"$file" || true
            start_once "${a[@]}" | sed "s/^/$pair /" >>"$file" || true
        fi
    done
}

# summarize FILE LABEL_A LABEL_B: medians of both, and medians of A/B by pair.
summarize() {
    awk -v a="$2" -v b="$3" '
        function median(values, n,    i, j, t) {
            for (i = 2; i <= n; ++i)
                for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
                    t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
                }
            return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
        }
        {
            for (i = 3; i <= NF; ++i) { split($i, kv, "="); field[kv[1]] = kv[2] }
            if (field["exit"] != 0 || field["shown_ms"] == "none") { bad++; next }
            time[$2, $1] = field["shown_ms"]; rss[$2, $1] = field["maxrss_kib"]
            cpu[$2, $1] = field["cpu_ms"]; seen[$1] = 1
        }
        END {
            n = 0
            for (p in seen) {
                if (!((a, p) in time) || !((b, p) in time)) continue
                ++n
                ta[n] = time[a, p]; tb[n] = time[b, p]; tr[n] = time[a, p] / time[b, p]
                ra[n] = rss[a, p]; rb[n] = rss[b, p]; rr[n] = rss[a, p] / rss[b, p]
                ca[n] = cpu[a, p]; cb[n] = cpu[b, p]
            }
            if (n == 0) { printf "%-26s no complete pairs\n", a; exit 1 }
            printf "%-26s %4d %9.1f %9.1f %7.3f %9.1f %9.1f %7.3f %7.1f %7.1f\n", a " / " b, n,
                median(ta, n), median(tb, n), median(tr, n),
                median(ra, n) / 1024, median(rb, n) / 1024, median(rr, n),
                median(ca, n), median(cb, n)
            if (bad) printf "  (%d runs failed and were left out)\n", bad
        }' "$1"
}

header() {
    printf "%-26s %4s %9s %9s %7s %9s %9s %7s %7s %7s\n" "A / B" pairs "A ms" "B ms" \
        "ratio" "A MiB" "B MiB" "ratio" "A cpu" "B cpu"
}

echo "weekcal benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), \
$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), \
Xvfb $DISPLAY, no window manager"
echo
echo "Start-up to window shown (median ms), peak RSS (median MiB), CPU user+sys (median ms);"
echo "ratios are medians of the per-pair ratios A/B. Goal: weekcal/floor <= 1.05 time, <= 1.06 memory."
header
run_pairs "$work/main" "$pairs" weekcal plain "$weekcal" floor plain "$floor"
summarize "$work/main" weekcal floor
run_pairs "$work/controls" "$pairs" weekcal plain "$weekcal" controls plain "$controls"
summarize "$work/controls" weekcal controls
run_pairs "$work/controls-floor" "$pairs" controls plain "$controls" floor plain "$floor"
summarize "$work/controls-floor" controls floor

echo
echo "weekcal with 음력·절기 표시 on (AlmanacLine=true) against off (AlmanacLine=false),"
echo "on the empty row and on the row of --date 2026-09-25. Goal: ratio 1.0 within the noise."
header
mkdir -p "$work/config-off/weekcal" "$work/config-almanac/weekcal"
printf '[General]\nAlmanacLine=false\n' >"$work/config-off/weekcal/weekcal.conf"
printf '[General]\nAlmanacLine=true\n' >"$work/config-almanac/weekcal/weekcal.conf"
run_pairs "$work/almanac" "$pairs" almanac:on almanac-on "$weekcal" almanac:off almanac-off "$weekcal"
summarize "$work/almanac" almanac:on almanac:off
run_pairs "$work/almanac-date" "$pairs" almanac:on:date almanac-on-date "$weekcal" \
    almanac:off:date almanac-off-date "$weekcal"
summarize "$work/almanac-date" almanac:on:date almanac:off:date

echo
echo "weekcal with a calendar file of 1 MiB and 5,000 events (bench/BenchCalendar.h) in its"
echo "configuration folder against an empty folder, on the row of --date 2026-09-25. The file"
echo "is read after the window first paints. Goal: time ratio 1.0 within the noise."
header
mkdir -p "$work/config-ics/weekcal" "$work/config-noics/weekcal"
"$build/bench/make_bench_calendar" >"$work/config-ics/weekcal/bench.ics"
run_pairs "$work/ics" "$pairs" ics:with ics-with "$weekcal" ics:without ics-without "$weekcal"
summarize "$work/ics" ics:with ics:without

if ((variant_pairs > 0)); then
    echo
    echo "The floor under settings a user can change, each against the floor as it is:"
    echo "  fc-cold/fc-warm: fontconfig's cache empty (fonts added, fc-cache not run) / built"
    echo "  a11y: QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; dbus: a session bus (dbus-run-session)"
    echo "  gnome: XDG_CURRENT_DESKTOP=GNOME, where Qt loads the GTK 3 platform theme plugin"
    echo "    (package qt6-gtk-platformtheme) whatever QT_QPA_PLATFORMTHEME says"
    echo "  no-im: QT_IM_MODULE=none, no input method plugin"
    header
    variants=(fc-cold fc-warm a11y dbus dbus-a11y no-im)
    # The GTK theme is measured where it is installed; installing it here
    # would change how every Qt program on this machine looks.
    if dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed'; then
        variants+=(gnome)
    else
        echo "  (gnome skipped: qt6-gtk-platformtheme is not installed)"
    fi
    for variant in "${variants[@]}"; do
        run_pairs "$work/$variant" "$variant_pairs" "floor:$variant" "$variant" "$floor" \
            floor plain "$floor"
        summarize "$work/$variant" "floor:$variant" floor
    done
fi

echo
echo "Week row, Korean days and the iCalendar export of 100 years (weekcal_bench):"
"$build/bench/weekcal_bench" --benchmark_min_time=0.5 2>/dev/null | grep '^BM_'
echo
echo "Click on the week's >> to the row painted, in-process, offscreen (weekcal_click_bench):"
echo "  ClickToPainted: the changed regions painted as the event loop paints them;"
echo "  ClickToRepaint: the whole grid repainted; GridRepaint: the whole grid alone;"
echo "  almanac:0 with 음력·절기 표시 off, almanac:1 with it on"
QT_QPA_PLATFORM=offscreen "$build/bench/weekcal_click_bench" 2>/dev/null | grep -E '^BM_.*(median|cv)'
