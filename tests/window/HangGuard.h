#pragma once

// How long a window test waits at most for what it waits for: a window to
// show or become active, a child program to end. Each wait ends as soon as
// its event has happened; this limit only stops a run that hangs, and lies
// far above any healthy wait on a busy machine.
constexpr int kHangGuardMs = 300'000;
