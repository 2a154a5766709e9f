// A program that calls libc functions with a checked form, with sizes the
// compiler cannot bound at compile time, so that a build with the project's
// flags shows both the stack protector and fortified calls. GCC checks the
// snprintf call and Clang the strncpy call; each checks at least one. The
// hardening test inspects it beside the real program, and a copy built
// without the flags shows that the check notices each missing feature. The
// probe is built to be inspected, not run.
#include <unistd.h>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const auto limit = static_cast<std::size_t>(argc);
    char name[16] = {};
    std::strncpy(name, argv[0], limit < sizeof name ? limit : sizeof name);
    char line[64];
    const ssize_t length = read(STDIN_FILENO, line, limit < sizeof line ? limit : sizeof line);
    char text[32];
    std::snprintf(text, limit < sizeof text ? limit : sizeof text, "%s %zd", name, length);
    std::puts(text);
    return 0;
}
