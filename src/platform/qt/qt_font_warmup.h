#pragma once
// The font configuration read while the application starts: the first text a
// window lays out makes Qt read the system's font configuration (dozens of
// XML files), which takes as long as all the rest of the start but does not
// depend on it. A FontWarmup started before the QApplication reads it on a
// thread of its own meanwhile; Qt then finds it read.
#include <thread>

namespace platform {

class FontWarmup {
 public:
  FontWarmup();
  // Waits until the configuration is read.
  ~FontWarmup();
  FontWarmup(const FontWarmup&) = delete;
  FontWarmup& operator=(const FontWarmup&) = delete;

  // Waits until the configuration is read; a window that lays out text
  // should be built after this, or Qt reads the configuration a second time.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace platform
