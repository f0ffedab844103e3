// Building the word list, run starts and word index from the stored verse texts.
#include "tools/build_data/word_index.h"

#include <cstdint>
#include <map>
#include <string>

#include "tools/build_data/text_words.h"

namespace {

using WordRuns = std::map<std::string, std::vector<uint16_t>>;

// Adds verse v to the run of every word of its text, once per word. Verses come
// in ascending order, so a repeat of the word in the same verse is the run's
// last entry.
void AddVerseWords(const std::string& text, uint16_t v, WordRuns* runs) {
  std::string word;
  ForEachWord(text, [&](std::string_view found) {
    word.assign(found);
    for (char& c : word) c = LowerCase(c);
    std::vector<uint16_t>& run = (*runs)[word];
    if (run.empty() || run.back() != v) run.push_back(v);
    return false;
  });
}

void AppendLittleEndian(std::string* out, uint32_t value, int bytes) {
  const char le[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                      static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  out->append(le, size_t(bytes));
}

}  // namespace

// Fills the word list, run starts and verse runs of images from the stored texts
// of verses (index order). Words are maximal runs of letters and apostrophes,
// lower-cased, listed in byte order (std::map orders std::string keys by unsigned
// byte). The run starts get one entry past the last word, the total count of
// verse entries, so every run is bounded by the next start.
void BuildWordIndex(const std::vector<VerseEntry>& verses, DataImages* images) {
  WordRuns runs;
  for (size_t v = 0; v < verses.size(); v++) {
    AddVerseWords(verses[v].text, static_cast<uint16_t>(v), &runs);
  }
  images->words.clear();
  images->runStarts.clear();
  images->index.clear();
  uint32_t start = 0;
  for (const auto& [word, run] : runs) {
    images->words.append(word);
    images->words.push_back('\0');
    AppendLittleEndian(&images->runStarts, start, 4);
    for (uint16_t v : run) AppendLittleEndian(&images->index, v, 2);
    start += static_cast<uint32_t>(run.size());
  }
  AppendLittleEndian(&images->runStarts, start, 4);
}
