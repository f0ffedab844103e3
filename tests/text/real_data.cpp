/*
 * Loads the build's data files with their folder made current, then writes verse indexes as short
 * references from the tables that load filled, so Load has to succeed before Where looks up a
 * verse.
 */
#include "real_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/verse_records.h"

namespace realdata {

bool Load() {
  if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat")) return false;
  testsupport::ChangeFolder in(QUILL_TEST_DATA);
  const char* failed = "";
  bool loaded = LoadDataFiles(&failed);
  EXPECT_TRUE(loaded) << "cannot load " << failed;
  return loaded;
}

std::string Where(int v) {
  // NoVerse is negative, so this test must precede the range check.
  if (v == NoVerse) return "none";
  if (v < 0 || v > LastVerse) return "out of range " + std::to_string(v);
  char text[32];
  std::snprintf(text, sizeof(text), "%s %d:%d", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
  return text;
}

}  // namespace realdata
