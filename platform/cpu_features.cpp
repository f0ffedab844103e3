// The processor's features, as the C library found them when the program started.
#include "platform/cpu_features.h"

#include <cstddef>  // for __GLIBC__
// The C library's header is C that GCC also takes as C++; clang does not.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
#define QUILL_LIBC_CPU_FEATURES
#include <sys/platform/x86.h>
#endif

namespace plat {

// Asks the C library, which read the processor's features once at start: the
// compiler's own check would read them a second time, at every start, and on a
// virtual machine each such read is a trip to the host.
bool CpuHasAvx2() {
#if defined(QUILL_LIBC_CPU_FEATURES)
  return CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(POPCNT);
#elif defined(__x86_64__)
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
  return false;
#endif
}

}  // namespace plat
