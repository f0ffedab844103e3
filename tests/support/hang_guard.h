#pragma once
// Ends the test program when a test outlives its time, so that a call that blocks
// (an open of a FIFO waiting for a writer) fails the suite instead of hanging it.
#include <unistd.h>

namespace testsupport {

// While it lives, an alarm that ends the process after the given seconds (the
// alarm's default action); gone, no alarm.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) { alarm(seconds); }
  ~HangGuard() { alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace testsupport
