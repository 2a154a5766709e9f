# The compiler and linker flags that Debian's dpkg-buildflags gives a package
# on amd64 with all hardening on (DEB_BUILD_MAINT_OPTIONS=hardening=+all):
# stack protector, fortified libc calls, RELRO with immediate binding and a
# position-independent executable, plus -fcf-protection (control-flow
# protection instructions; dpkg-buildflags adds it from dpkg 1.22 on, Debian
# 12's 1.21 does not yet). The flags are written out rather than asked of
# dpkg-buildflags so that a machine without dpkg-dev builds the same binary.
#
# The sanitizer and fuzzer builds leave them out: their instrumentation
# brings its own checks and the two do not mix.
#
# The CET marking (IBT/SHSTK in .note.gnu.property) is not forced with
# -Wl,-z,ibt/shstk: the C library's start files carry no such marking on
# Debian 12 or 13, so the linker rightly drops it, and forcing it would
# claim protection the binary does not have.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(WEEKCAL_HARDEN "Build with Debian's hardening flags (off in sanitizer and fuzzer builds)" ON)

# Paths of the checkout and of the build folder are written as "." into
# debug information and __FILE__, so that the binary (and its build ID) is
# the same whichever folder it is built in.
if(NOT WEEKCAL_SANITIZE)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

if(WEEKCAL_HARDEN AND NOT WEEKCAL_SANITIZE AND NOT WEEKCAL_BUILD_FUZZERS)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
  # glibc fortifies only optimised code and warns in a build without
  # optimisation.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  check_cxx_compiler_flag(-fcf-protection WEEKCAL_HAVE_CF_PROTECTION)
  if(WEEKCAL_HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
