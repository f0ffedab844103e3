#pragma once
// What the processor offers the engines' vector paths.

namespace plat {

// True when the processor and the system let the program use AVX2, and POPCNT,
// which the vector paths use beside it.
bool CpuHasAvx2();

}  // namespace plat
