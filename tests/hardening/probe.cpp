// A program that calls a libc function with a checked form on a buffer of
// known size, so that a build with the project's flags shows both the stack
// protector and the fortified call. The hardening test checks it beside the
// real program, and a copy built without the flags shows that the check
// notices each missing feature.
#include <unistd.h>
#include <cstdio>

int main() {
    char line[64];
    const ssize_t length = read(STDIN_FILENO, line, sizeof line);
    std::printf("%zd\n", length);
    return 0;
}
