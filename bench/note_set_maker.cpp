// Note sets of a given size for the benchmarks, written the same at every run.
#include "bench/note_set_maker.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "notes/note_sets.h"

namespace {

constexpr const char* Words[] = {"grace", "and",    "peace", "mercy",   "truth", "light",
                                 "the",   "word",   "of",    "faith",   "love",  "hope",
                                 "in",    "spirit", "life",  "heaven",  "earth", "who",
                                 "was",   "is",     "come",  "kingdom", "glory", "bread"};
constexpr size_t WordCount = sizeof Words / sizeof Words[0];
constexpr size_t LineChars = 72;

bool WriteFile(const std::string& name, const void* bytes, size_t size) {
  FILE* out = std::fopen(name.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(bytes, 1, size, out) == size;
  return std::fclose(out) == 0 && written;
}

}  // namespace

// The words follow one another by a fixed step from a start that the verse picks,
// so notes differ from verse to verse and from run to run stay the same.
std::string MadeNoteText(int v, size_t noteBytes) {
  std::string text = "Verse " + std::to_string(v) + ":";
  size_t lineStart = 0;
  for (size_t k = size_t(v) * 7; text.size() < noteBytes; k += 5) {
    if (text.size() - lineStart >= LineChars) {
      text += "\r\n";
      lineStart = text.size();
    }
    text += ' ';
    text += Words[k % WordCount];
  }
  text.resize(noteBytes);
  // A cut must not leave half of a line's end.
  if (!text.empty() && text.back() == '\r') text.back() = '.';
  return text;
}

bool WriteMadeNoteSet(const std::string& name, size_t noteBytes, int every, int count) {
  std::string notes;
  std::vector<uint32_t> offsets(VerseCount);
  int made = 0;
  for (int v = 0; v < VerseCount; ++v) {
    offsets[v] = uint32_t(notes.size());
    if (v % every == 0 && made < count) {
      notes += MadeNoteText(v, noteBytes);
      ++made;
    }
    notes.push_back(0);
  }
  return WriteFile(name + NotesExtension, notes.data(), notes.size()) &&
         WriteFile(name + IndexExtension, offsets.data(), offsets.size() * 4);
}
