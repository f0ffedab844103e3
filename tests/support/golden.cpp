// Comparing a text with its golden file, and rewriting the file on request.
#include "support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// The 1-based number of the first line where a and b differ.
int FirstDifferingLine(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string x, y;
  for (int line = 1;; ++line) {
    bool moreLeft = static_cast<bool>(std::getline(left, x));
    bool moreRight = static_cast<bool>(std::getline(right, y));
    if (!moreLeft && !moreRight) return line;
    if (moreLeft != moreRight || x != y) return line;
  }
}

}  // namespace

// True when QUILL_UPDATE_GOLDEN=1 is in the environment.
bool GoldenUpdateRequested() {
  const char* value = std::getenv("QUILL_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// Success when text equals the file at fullPath; otherwise a failure that shows
// both sides and the first line where they part, or says the file is missing.
// With QUILL_UPDATE_GOLDEN=1 the file is rewritten with text instead, and only a
// failed write fails.
::testing::AssertionResult MatchesGoldenFile(const std::string& fullPath, const std::string& text) {
  if (GoldenUpdateRequested()) {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return ::testing::AssertionFailure() << "could not write " << fullPath;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << fullPath << " is missing (QUILL_UPDATE_GOLDEN=1 writes it)";
  }
  std::ostringstream read;
  read << in.rdbuf();
  const std::string golden = read.str();
  if (golden == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fullPath << " differs from line " << FirstDifferingLine(golden, text)
         << " (QUILL_UPDATE_GOLDEN=1 rewrites it)\n--- golden\n"
         << golden << "\n--- actual\n"
         << text << "\n---";
}

// MatchesGoldenFile for a path relative to the source folder
// ("tests/views/golden/x.txt").
::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& text) {
  return MatchesGoldenFile(std::string(QUILL_SOURCE_DIR) + "/" + path, text);
}

}  // namespace testsupport
