/*
 * Works out from the verse text alone which results the search tests expect of the engine. A query
 * is split into words, each verse in the range is scored against them, and the verses whose score
 * fits are kept; a phrase must also appear in the verse as a run of text. The range comes from the
 * global StartVerse and EndVerse, so callers set it first. Verse words are cached on first use, so
 * the data files must be loaded by then.
 */
#include "search_oracle.h"

#include <algorithm>

#include "search/search_state.h"
#include "text/verse_text.h"

namespace {

// The apostrophe belongs to a word, so "lord's" stays one word, while digits and hyphens separate
// words.
bool IsWordByte(char c) {
  return IsLetter(static_cast<unsigned char>(c)) || c == '\'';
}

std::string Lower(std::string s) {
  for (char& c : s) c = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
  return s;
}

// The distinct lower-cased words of a verse, as the index lists them.
std::vector<std::string> ScanVerseWords(int v) {
  std::vector<std::string> out;
  std::string word;
  // The loop has no end condition because the terminating null must still pass through the body to
  // store the last word.
  for (const char* p = VerseText(v);; ++p) {
    if (*p != '\0' && IsWordByte(*p)) {
      word += *p;
      continue;
    }
    if (!word.empty()) out.push_back(Lower(word));
    word.clear();
    if (*p == '\0') break;
  }
  // Sorting lets unique drop all duplicates and lets OracleWordCount use a binary search.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The words of every verse, scanned once per test program.
const std::vector<std::string>& VerseWords(int v) {
  static std::vector<std::vector<std::string>> cache;
  if (cache.empty()) {
    cache.resize(VerseCount);
    for (int i = 0; i < VerseCount; ++i) cache[i] = ScanVerseWords(i);
  }
  return cache[v];
}

// Judges the first occurrence only: with "Egyptians" before a lone "Egypt", the answer for "Egypt"
// is false.
bool FirstIsWhole(const std::string& text, const std::string& word) {
  size_t at = text.find(word);
  if (at == std::string::npos) return false;
  bool before = at > 0 && IsLetter(static_cast<unsigned char>(text[at - 1]));
  size_t end = at + word.size();
  bool after = end < text.size() && IsLetter(static_cast<unsigned char>(text[end]));
  return !before && !after;
}

}  // namespace

std::vector<std::string> OracleWords(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  // Runs one step past the end so that a word at the very end is stored too.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsWordByte(text[i])) {
      word += text[i];
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  return out;
}

int OracleWordCount(int v, const std::vector<std::string>& words, bool caseSensitive,
                    bool substring) {
  std::string text = caseSensitive || substring ? VerseText(v) : "";
  const std::vector<std::string>& listed = VerseWords(v);
  int count = 0;
  for (const std::string& w : words) {
    if (w.size() > 31) continue;
    std::string lw = Lower(w);
    if (!substring) {
      bool inIndex = std::binary_search(listed.begin(), listed.end(), lw);
      if (inIndex && (!caseSensitive || FirstIsWhole(text, w))) ++count;
      continue;
    }
    // Every listed word that contains the query word adds one, so "love" scores 2 in a verse with
    // "love" and "loved".
    for (const std::string& l : listed) {
      if (l.find(lw) == std::string::npos) continue;
      if (!caseSensitive || text.find(w) != std::string::npos) ++count;
    }
  }
  if (!substring || count <= 1) return count;
  // Scores above 1 are replaced by the number of query words found in the text, which brings that
  // 2 back to 1.
  int recount = 0;
  std::string lowerText = Lower(text);
  for (const std::string& w : words) {
    bool found = caseSensitive ? text.find(w) != std::string::npos
                               : lowerText.find(Lower(w)) != std::string::npos;
    if (found) ++recount;
  }
  return recount;
}

std::vector<int> OracleWordSearch(const std::string& text, int mode, bool caseSensitive,
                                  bool substring) {
  std::vector<std::string> words = OracleWords(text);
  std::vector<int> out;
  // Without this, mode 0 would accept every verse, as 0 hits equal 0 words.
  if (words.empty()) return out;
  int n = static_cast<int>(words.size());
  for (int v = StartVerse; v <= EndVerse; ++v) {
    int c = OracleWordCount(v, words, caseSensitive, substring);
    // Mode 0 wants all words, mode 1 at least one, mode 2 exactly one.
    if ((mode == 0 && c == n) || (mode == 1 && c != 0) || (mode == 2 && c == 1)) out.push_back(v);
  }
  return out;
}

std::vector<int> OraclePhraseSearch(const std::string& text, bool caseSensitive) {
  std::vector<std::string> words = OracleWords(text);
  std::vector<int> out;
  if (words.empty()) return out;
  std::string phrase;
  for (const std::string& w : words) phrase += (phrase.empty() ? "" : " ") + w;
  if (!caseSensitive) phrase = Lower(phrase);
  int n = static_cast<int>(words.size());
  for (int v = StartVerse; v <= EndVerse; ++v) {
    if (OracleWordCount(v, words, caseSensitive, false) != n) continue;
    // Punctuation is dropped and spaces are kept, so "holy, holy, holy" can match "holy holy
    // holy".
    std::string normal;
    for (const char* p = VerseText(v); *p; ++p) {
      if (IsWordByte(*p) || *p == ' ') normal += *p;
    }
    if (!caseSensitive) normal = Lower(normal);
    if (normal.find(phrase) != std::string::npos) out.push_back(v);
  }
  return out;
}
