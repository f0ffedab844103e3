#pragma once
// Start-up of a benchmark program: load the data files of the build, then run.
// Loads them from the build's data folder, runs the registered benchmarks and
// releases them; returns 1 (with a message naming the file) when they cannot be
// loaded.
int RunBenchmarksOverData(int argc, char** argv);
