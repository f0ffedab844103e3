#pragma once
// Golden files: expected text kept under tests/, compared byte for byte, and
// rewritten on purpose when QUILL_UPDATE_GOLDEN=1 is in the environment.
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Compares text with a golden file under the source folder, or at a full path.
::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& text);
::testing::AssertionResult MatchesGoldenFile(const std::string& fullPath, const std::string& text);
// True when QUILL_UPDATE_GOLDEN=1 asks for the golden files to be rewritten.
bool GoldenUpdateRequested();

}  // namespace testsupport
