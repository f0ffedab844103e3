// The golden-file comparison itself: a match, a difference shown with both sides
// and its line, and a missing file.
#include "support/golden.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

TEST(GoldenFile, MatchesDiffersOrIsMissing) {
  if (testsupport::GoldenUpdateRequested()) GTEST_SKIP() << "rewriting golden files";
  testsupport::TempFolder folder;
  const std::string path = folder.file("dump.txt");
  testsupport::WriteFile(path, "B 1,0 'Ge 1:1 '\nR 97,0 '\xB6 '\n");
  const struct {
    const char* file;
    const char* text;
    bool matches;
    const char* shown;  // a piece of the failure message
  } rows[] = {
      {"dump.txt", "B 1,0 'Ge 1:1 '\nR 97,0 '\xB6 '\n", true, ""},
      {"dump.txt", "B 1,0 'Ge 1:1 '\nR 98,0 '\xB6 '\n", false, "differs from line 2"},
      {"dump.txt", "B 1,0 'Ge 1:1 '\nR 98,0 '\xB6 '\n", false, "--- actual\nB 1,0 'Ge 1:1 '\nR 98"},
      {"dump.txt", "B 1,0 'Ge 1:1 '\n", false, "--- golden\nB 1,0 'Ge 1:1 '\nR 97"},
      {"dump.txt", "", false, "differs from line 1"},
      {"none.txt", "", false, "is missing"},
  };
  for (const auto& r : rows) {
    ::testing::AssertionResult got = testsupport::MatchesGoldenFile(folder.file(r.file), r.text);
    EXPECT_EQ(static_cast<bool>(got), r.matches) << r.text;
    EXPECT_NE(std::string(got.message()).find(r.shown), std::string::npos) << got.message();
  }
}

}  // namespace
