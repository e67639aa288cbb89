#pragma once
// What a program started by the start benchmark (start_bench.cpp) does once
// its main window is up: it writes the time of the monotonic clock, which the
// benchmark compares with the time at which it started the process, and ends
// at once, since what follows (the event loop, closing down) is no part of the
// start.
#include <time.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace start_probe {

inline long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// After the events that showing `window` queued (a main window's first
// activation among them) and its first paint.
inline void TellWhenShown(QWidget& window) {
  QTimer::singleShot(0, &window, [] {
    QApplication::processEvents();
    std::printf("%lld\n", MonotonicNs());
    std::fflush(stdout);
    std::_Exit(0);
  });
}

}  // namespace start_probe
