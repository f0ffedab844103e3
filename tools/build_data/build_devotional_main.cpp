// quill_build_devotional: makes the shipped devotional note set.
//
//   quill_build_devotional DIR
//
// Reads the verse records of DIR and the concise commentary, and writes the set
// "Readings Through the Year" (.nmd, .nmi, .dti) into DIR. Exit 0 on success, 1
// when a source cannot be read or a file cannot be written, 2 on a bad command line.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "res/reading_plan.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "tools/build_data/commentary_reader.h"
#include "tools/build_data/devotional_set.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "quill_build_devotional: %s\n", message.c_str());
  return 1;
}

// The commentary entry of every reading's first verse. A few passages have no
// section (the commentary passes over Psalm 108); many empty entries mean the
// module was read wrongly, which fails the build rather than ship empty notes.
bool ReadPlanCommentary(std::map<int, std::string>* entries, std::string* message) {
  std::vector<int> firsts;
  std::vector<BibleVerse> verses;
  for (const PlannedDay& day : ReadingPlan)
    for (int v : {day.morning.first, day.evening.first}) {
      firsts.push_back(v);
      verses.push_back({VerseBook(v), VerseChapter(v), VerseNumber(v)});
    }
  std::vector<std::string> raw;
  if (!ReadCommentary(verses, &raw, message)) return false;
  size_t empty = 0;
  for (size_t i = 0; i < firsts.size(); ++i) {
    empty += raw[i].empty();
    (*entries)[firsts[i]] = raw[i];
  }
  if (empty * 20 > firsts.size()) {
    *message = std::to_string(empty) + " readings have no commentary: the module reads as empty";
    return false;
  }
  return true;
}

// Writes bytes under a temporary name and renames it into place.
bool WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::string temp = name + ".temp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  return out && std::rename(temp.c_str(), name.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: quill_build_devotional DIR\n");
    return 2;
  }
  const char* failed = "";
  if (chdir(argv[1]) != 0 || !LoadDataFiles(&failed))
    return Fail(std::string("cannot load the data files of ") + argv[1] + " (" + failed + ")");
  std::map<int, std::string> entries;
  std::string message;
  if (!ReadPlanCommentary(&entries, &message)) return Fail(message);
  NoteSetImage image;
  if (!BuildDevotionalSet([&](int v) { return entries[v]; }, &image, &message))
    return Fail(message);
  std::string name = DevotionalSetName;
  if (!WriteFileBytes(name + ".nmd", image.notes) || !WriteFileBytes(name + ".nmi", image.index) ||
      !WriteFileBytes(name + ".dti", image.devotional))
    return Fail("cannot write the devotional set into " + std::string(argv[1]));
  ReleaseDataFiles();
  return 0;
}
