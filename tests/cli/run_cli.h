#pragma once
// Runs the built quillmere-cli as a user runs it, for the end-to-end tests.
#include <string>

namespace clitest {

struct Outcome {
  int code;         // exit code (124: stopped after a minute), -1 when it did not end normally
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

// Runs quillmere-cli with the arguments (shell words) in a fresh empty folder.
Outcome Run(const std::string& args);
// The same in a folder of the caller's.
Outcome RunIn(const std::string& folder, const std::string& args);

}  // namespace clitest
