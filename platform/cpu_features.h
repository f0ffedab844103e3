#pragma once
// What the processor offers the engines' vector paths.

namespace plat {

// True when the processor and the system let the program use AVX2.
bool CpuHasAvx2();

}  // namespace plat
