# Installs the Debian packages named as arguments that are not installed yet,
# through sudo when not root. Sourced by the other scripts.
install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev pkgconf libical-dev fonts-nanum fonts-dejavu-core)
# What the tests and benchmarks need on top.
TEST_PACKAGES=(googletest libgtest-dev liberfa-dev libbenchmark-dev libxcb1-dev clang-format xvfb xauth
    desktop-file-utils appstream dpkg-dev file lintian man-db binutils python3 tzdata libicu-dev
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 qt6-translations-l10n
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool faketime lld
    khal python3-icalendar)
# What the fuzzers need: Clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# What bench/run.sh needs on top: the start-up probe's X client library, the
# virtual display, and the session bus it measures start-up with.
BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev xvfb dbus-daemon)
