#pragma once
// Start-up of a benchmark program: load the data files of the build, then run.
int RunBenchmarksOverData(int argc, char** argv);
