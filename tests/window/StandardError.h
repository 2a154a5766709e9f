#pragma once

// What a piece of a window test writes to standard error.

#include <unistd.h>

#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>

// What `action` writes to standard error, read back from a file that
// stands in for it meanwhile.
inline QString StandardErrorOf(const std::function<void()>& action) {
    QTemporaryFile capture;
    if (!capture.open()) qFatal("no temporary file");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}
