// The data check of the word list, the run starts and the word index against
// the verse texts.
#include <algorithm>
#include <cstdint>

#include "text/verse_text.h"
#include "text/word_files.h"
#include "tools/build_data/check_parts.h"
#include "tools/build_data/text_words.h"

namespace {

// The word list and index as the checks see them.
struct WordFiles {
  std::vector<std::string_view> words;
  std::vector<uint32_t> starts;   // one per word, then the end of the index
  std::vector<uint16_t> entries;  // _avwidx.dat
};

bool IsLowerWordChar(char c) {
  return (c >= 'a' && c <= 'z') || c == '\'';
}

// "\"lord\"". Built by appending: GCC 12 warns falsely (-Wrestrict) on a
// literal added to a temporary string.
std::string InQuotes(std::string_view word) {
  std::string quoted = "\"";
  quoted.append(word);
  quoted.push_back('"');
  return quoted;
}

std::string Quoted(std::string_view word) {
  return "word " + InQuotes(word);
}

uint32_t ReadLittleEndian(const std::string& bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int b = width - 1; b >= 0; b--)
    value = value << 8 | static_cast<unsigned char>(bytes[at + b]);
  return value;
}

// Splits _avwrds.dat into words and checks them: each non-empty, lower-case
// letters and apostrophes, strictly ascending by unsigned bytes (so unique),
// at most 12,842 of them, the file ending with the last word's zero byte.
bool ReadWordList(const std::string& list, WordFiles* files, std::string* message) {
  if (list.empty() || list.back() != '\0') {
    *message = "_avwrds.dat is empty or does not end with a zero byte";
    return false;
  }
  for (size_t at = 0; at < list.size(); at = list.find('\0', at) + 1) {
    const std::string_view word(list.data() + at);
    const std::string_view before = files->words.empty() ? std::string_view() : files->words.back();
    const char* fault = word.empty() ? "is empty"
                        : !std::all_of(word.begin(), word.end(), IsLowerWordChar)
                            ? "is not lower-case letters and apostrophes"
                        : !before.empty() && word == before ? "is listed twice"
                        : !before.empty() && word < before  ? "is out of order after"
                                                            : nullptr;
    if (fault) {
      *message = "_avwrds.dat word " + std::to_string(files->words.size());
      if (!word.empty()) message->append(" ").append(InQuotes(word));
      message->append(" ").append(fault);
      if (!word.empty() && word < before) message->append(" ").append(InQuotes(before));
      return false;
    }
    files->words.push_back(word);
  }
  if (files->words.size() > size_t(MaxWords)) {
    *message =
        "_avwrds.dat holds " + std::to_string(files->words.size()) + " words, more than 12842";
    return false;
  }
  return true;
}

// Reads _avwptr.dat and _avwidx.dat: one run start per word (one more entry is
// allowed and ignored), starting at 0, non-decreasing, none past the index;
// an index of whole 16-bit entries.
bool ReadRuns(const DataImages& images, WordFiles* files, std::string* message) {
  const size_t count = files->words.size();
  const size_t entries = images.runStarts.size() / 4;
  if (images.runStarts.size() % 4 != 0 || (entries != count && entries != count + 1)) {
    *message = "_avwptr.dat holds " + std::to_string(images.runStarts.size()) + " bytes for " +
               std::to_string(count) + " words (4 bytes per word, one more entry allowed)";
    return false;
  }
  if (images.index.size() % 2 != 0) {
    *message = "_avwidx.dat has an odd size (" + std::to_string(images.index.size()) + " bytes)";
    return false;
  }
  const auto total = static_cast<uint32_t>(images.index.size() / 2);
  for (size_t w = 0; w < count; w++) {
    const uint32_t start = ReadLittleEndian(images.runStarts, w * 4, 4);
    const char* fault = w == 0 && start != 0 ? " is not 0"
                        : w > 0 && start < files->starts.back()
                            ? " is before the run start of the word before it"
                        : start > total ? " lies past the end of _avwidx.dat"
                                        : nullptr;
    if (fault) {
      *message = "_avwptr.dat: run start " + std::to_string(start) + " of " +
                 Quoted(files->words[w]) + fault;
      return false;
    }
    files->starts.push_back(start);
  }
  files->starts.push_back(total);
  for (size_t at = 0; at + 1 < images.index.size(); at += 2) {
    files->entries.push_back(static_cast<uint16_t>(ReadLittleEndian(images.index, at, 2)));
  }
  return true;
}

// True when text holds word (lower case) as a whole word, ignoring letter case:
// one of its maximal runs of letters and apostrophes equals the word.
bool ContainsWholeWord(std::string_view text, std::string_view word) {
  return ForEachWord(text, [&](std::string_view found) {
    return found.size() == word.size() &&
           std::equal(word.begin(), word.end(), found.begin(),
                      [](char w, char t) { return w == LowerCase(t); });
  });
}

// What is wrong with the run of word w, or "": it lists at least one verse,
// only verses that exist and contain the word, each once. Leaves the run
// sorted in *sorted.
std::string RunFault(const WordFiles& files, size_t w, const std::vector<CheckedVerse>& verses,
                     std::vector<uint16_t>* sorted) {
  sorted->assign(files.entries.begin() + files.starts[w],
                 files.entries.begin() + files.starts[w + 1]);
  const std::string who = "_avwidx.dat: " + Quoted(files.words[w]);
  if (sorted->empty()) return who + " lists no verse";
  for (uint16_t v : *sorted) {
    if (v >= verses.size())
      return who + " lists verse " + std::to_string(v) + ", past the last verse";
    if (!ContainsWholeWord(verses[v].text, files.words[w])) {
      return who + " lists " + VerseWhere(verses, v) + ", which does not contain it";
    }
  }
  std::sort(sorted->begin(), sorted->end());
  const auto twice = std::adjacent_find(sorted->begin(), sorted->end());
  if (twice != sorted->end()) return who + " lists " + VerseWhere(verses, *twice) + " twice";
  return "";
}

// Checks that every word of every verse is in the list and that its run lists
// the verse; runs holds each word's sorted run.
bool CheckEveryWordListed(const WordFiles& files, const std::vector<std::vector<uint16_t>>& runs,
                          const std::vector<CheckedVerse>& verses, std::string* message) {
  std::string word;
  for (size_t v = 0; v < verses.size(); v++) {
    bool missing = ForEachWord(verses[v].text, [&](std::string_view found) {
      word.assign(found);
      for (char& c : word) c = LowerCase(c);
      const auto at = std::lower_bound(files.words.begin(), files.words.end(), word);
      const bool listed = at != files.words.end() && *at == word;
      const auto* run = listed ? &runs[size_t(at - files.words.begin())] : nullptr;
      if (run && std::binary_search(run->begin(), run->end(), static_cast<uint16_t>(v))) {
        return false;
      }
      *message = VerseWhere(verses, v) + ": " + Quoted(word) +
                 (run ? " is in the word list, but its run does not list the verse"
                      : " is not in the word list");
      return true;
    });
    if (missing) return false;
  }
  return true;
}

}  // namespace

// Checks the three word files against each other and against the verse texts:
// the list (ReadWordList), the run starts and index (ReadRuns), every run
// (RunFault) and every word of the text (CheckEveryWordListed).
bool CheckWordFiles(const DataImages& images, const std::vector<CheckedVerse>& verses,
                    std::string* message) {
  WordFiles files;
  if (!ReadWordList(images.words, &files, message)) return false;
  if (!ReadRuns(images, &files, message)) return false;
  std::vector<std::vector<uint16_t>> runs(files.words.size());
  for (size_t w = 0; w < files.words.size(); w++) {
    *message = RunFault(files, w, verses, &runs[w]);
    if (!message->empty()) return false;
  }
  return CheckEveryWordListed(files, runs, verses, message);
}
