#pragma once
// Marks of the program's start-up steps, for the start-up timer
// (bench_window_timer --steps): with QUILL_STARTUP_MARKS set in the environment,
// each mark writes "quill-mark MS STEP" to standard error, MS being the monotonic
// clock in milliseconds; without it a mark does nothing.

namespace plat {

void MarkStartupStep(const char* step);

}  // namespace plat
