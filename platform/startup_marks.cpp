// Marks of the start-up steps on standard error, when the environment asks for them.
#include "platform/startup_marks.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace plat {

// One line per step, written at once: the timer reads the lines as they come.
void MarkStartupStep(const char* step) {
  static const bool wanted = std::getenv("QUILL_STARTUP_MARKS") != nullptr;
  if (!wanted) return;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "quill-mark %.3f %s\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6, step);
  std::fflush(stderr);
}

}  // namespace plat
