#pragma once
// What the benchmark programs that start the application share; defined in
// gui_bench_main.cpp, which each of them links.

// Starts the application offscreen and loads the build's data files from their
// folder, once for the process; false when they cannot be loaded.
bool StartWithDataOnce();
