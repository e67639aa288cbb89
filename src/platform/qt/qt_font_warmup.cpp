#include "platform/qt/qt_font_warmup.h"

#include <dlfcn.h>

namespace platform {

FontWarmup::FontWarmup() {
  // Qt's font database on Linux reads the configuration through fontconfig's
  // FcInit, which keeps it for the process and is safe to call from another
  // thread. It is looked up in the libraries already loaded (Qt's own
  // dependency), so a platform without it simply starts as before.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init) thread_ = std::thread([init] { init(); });
}

FontWarmup::~FontWarmup() {
  Wait();
}

void FontWarmup::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
