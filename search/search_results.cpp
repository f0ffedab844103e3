// Around the engines: the search range and text, the history, and gathering the
// results into the verse list, the Reference List and the occurrence count.
#include "search/search_results.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "search/key_words.h"
#include "search/phrase_search.h"
#include "search/search_range.h"
#include "search/search_state.h"
#include "search/word_search.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

// Sets the search range from a range text as the Set Search Range dialog reads it:
// at most 99 characters; an empty text changes nothing; a text that parses sets
// StartVerse and EndVerse to its first and last verse. Returns false, with the
// range as it was, when the text is no reference.
bool SetSearchRangeText(const char* text) {
  if (text == nullptr || text[0] == '\0') return true;
  char copy[MaxReferenceLength + 1];
  std::snprintf(copy, sizeof copy, "%s", text);
  int first = 0;
  int last = 0;
  if (!ParseReference(copy, &first, &last)) return false;
  StartVerse = first;
  EndVerse = last;
  return true;
}

// Writes the search range as the status bar and the Set Search Range dialog show
// it, "%s %d:%d - %s %d:%d" with abbreviations, from the range brought inside the
// verse indexes.
void FormatSearchRange(char* out, size_t size) {
  FormatRangeReference(SearchRangeFirst(), SearchRangeLast(), out, size);
}

// Makes text the search text, cut to the 199 characters SearchText holds.
void SetSearchText(const char* text) {
  std::snprintf(SearchText, sizeof SearchText, "%s", text);
}

// Pushes SearchText onto the history: every entry moves down one, the oldest is
// dropped, and entry 0 becomes SearchText. Duplicates and empty texts are pushed
// like any other.
void PushSearchHistory() {
  for (int i = SearchHistoryEntries - 1; i > 0; --i) {
    std::memcpy(SearchHistory[i], SearchHistory[i - 1], SearchTextSize);
  }
  std::memcpy(SearchHistory[0], SearchText, SearchTextSize);
}

// Returns the first of the blocks of 16 verses v, v + 16, ... up to last that holds
// a result (with PhraseMarking a verse with hits, otherwise one that satisfies
// BooleanType), with bit k of *found set when verse block + k is one; a value past
// last when there is none.
static int NextResultBlock(int v, int last, uint32_t* found) {
  return PhraseMarking ? NextNonZeroBlock(v, last, found) : NextModeBlock(v, last, found);
}

// Appends the decimal digits of n (0..999) to out; returns the end.
static char* AppendNumber(char* out, int n) {
  if (n >= 100) *out++ = static_cast<char>('0' + n / 100);
  if (n >= 10) *out++ = static_cast<char>('0' + n / 10 % 10);
  *out++ = static_cast<char>('0' + n % 10);
  return out;
}

// Writes "%s %d:" with the full book name and the chapter of v to out, the part of
// a Reference List entry that the verses of a chapter share; returns its end.
static char* WriteChapterPart(int v, char* out) {
  const char* name = BookNames[VerseBook(v)];
  // Names are short: copying up to the zero byte beats measuring them first.
  char* at = out;
  for (size_t i = 0; i < ReferenceTextSize - 9 && name[i] != '\0'; ++i) *at++ = name[i];
  *at++ = ' ';
  at = AppendNumber(at, VerseChapter(v));
  *at++ = ':';
  return at;
}

// Writes the Reference List entry of v, "%s %d:%d" with the full book name, as
// FormatFullReference does, without the cost of a formatted print per result.
void FormatReferenceListEntry(int v, char* out) {
  char* at = AppendNumber(WriteChapterPart(v, out), VerseNumber(v));
  *at = '\0';
}

// Where the chapter part of the last written Reference List entry ends, so that
// the next entry of the same chapter copies it instead of writing it again.
struct ChapterPart {
  int book = 0;  // no book: nothing to copy yet
  int chapter = 0;
  size_t length = 0;
};

// Writes Reference List entry n, of verse v, as FormatReferenceListEntry does; an
// entry of the chapter of entry n - 1 (last) copies its chapter part.
static void WriteResultEntry(int n, int v, ChapterPart* last) {
  char* out = ReferenceList[n];
  char* at = nullptr;
  if (VerseBook(v) == last->book && VerseChapter(v) == last->chapter) {
    // A fixed-size copy of the row before: the part is at most 20 bytes long.
    static_assert(ReferenceTextSize >= 24);
    std::memcpy(out, ReferenceList[n - 1], 24);
    at = out + last->length;
  } else {
    at = WriteChapterPart(v, out);
    *last = {VerseBook(v), VerseChapter(v), static_cast<size_t>(at - out)};
  }
  at = AppendNumber(at, VerseNumber(v));
  *at = '\0';
}

// The texts of results that stand back to back in the text file, waiting to have
// their key words counted at once (CountKeyWordsInSpan).
struct TextSpan {
  const char* start = nullptr;  // none yet
  size_t length = 0;            // up to the zero byte of the last text
};

// Counts the key words of a result's text of length bytes: on its own, or, when
// the words can be counted by spans, as part of the span, which is counted first
// when the text does not follow it directly.
static void CountResultText(const KeyWordCount& keyWords, const char* text, size_t length,
                            TextSpan* span) {
  if (!keyWords.bySpans) {
    CountPreparedKeyWords(keyWords, text, length);
    return;
  }
  if (span->start != nullptr && text == span->start + span->length + 1) {
    span->length += 1 + length;
    return;
  }
  if (span->start != nullptr) CountKeyWordsInSpan(keyWords, span->start, span->length);
  *span = {text, length};
}

// A gathering under way: the key words to count, the span of texts not counted
// yet and the chapter part to copy.
struct Gathering {
  KeyWordCount keyWords;
  TextSpan span;
  ChapterPart chapterPart;
};

// Adds verse v, entry n of VerseList, as the next result: its key words and its
// Reference List entry.
static void GatherResult(int n, int v, Gathering* g) {
  const char* text = VerseText(v);
  CountResultText(g->keyWords, text, std::strlen(text), &g->span);
  WriteResultEntry(n, v, &g->chapterPart);
}

// Puts every result of verses first..last into VerseList in ascending order, from
// VerseHitCounts or the single word's run that stands for them. Returns how many.
static int ListResults(int first, int last) {
  int count = 0;
  if (SingleWordRun != nullptr && !PhraseMarking) {
    const uint16_t* end = SingleWordRun + SingleWordRunLength;
    for (const uint16_t* at = std::lower_bound(SingleWordRun, end, first); at != end && *at <= last;
         ++at)
      VerseList[count++] = *at;
    return count;
  }
  uint32_t found = 0;
  for (int block = NextResultBlock(first, last, &found); block <= last;
       block = NextResultBlock(block + 16, last, &found)) {
    for (; found != 0; found &= found - 1) VerseList[count++] = block + __builtin_ctz(found);
  }
  return count;
}

// How far ahead of the result being gathered its record and its text are fetched:
// the results' texts lie scattered over the text file, and reading a few of them
// at once lets the waits for memory overlap.
constexpr int RecordsAhead = 24;
constexpr int TextsAhead = 12;

// Starts the reads that gathering later results will need: the record of result
// i + RecordsAhead and the first three cache lines of the text of i + TextsAhead.
// A prefetch never faults, so a damaged offset only wastes it.
static void FetchAhead(int i, int count) {
  if (i + RecordsAhead < count) __builtin_prefetch(&VerseRecords[VerseList[i + RecordsAhead]]);
  if (i + TextsAhead >= count) return;
  const uintptr_t text =
      reinterpret_cast<uintptr_t>(TextBase) + VerseTextOffset(VerseList[i + TextsAhead]);
  for (uintptr_t line = 0; line < 3; ++line)
    __builtin_prefetch(reinterpret_cast<const void*>(text + 64 * line));
}

// Fills VerseList (ended by -1), VerseListCount, the Reference List and
// OccurrenceCount from VerseHitCounts (or the single word's run that stands for
// them): every result of the search range in ascending order, each counted as its
// marking would count its key words. With PhraseMarking on, VerseListCount stays
// as the phrase engine counted it. The key words are the search words from now on.
void GatherResults() {
  ResultsStrongsCode = NoStrongs;
  ResultsWithoutKeyWords = false;
  Gathering g;
  PrepareKeyWordCount(&g.keyWords);
  OccurrenceCount = 0;
  const int count = ListResults(SearchRangeFirst(), SearchRangeLast());
  if (!PhraseMarking) VerseListCount = count;
  for (int i = 0; i < count; ++i) {
    FetchAhead(i, count);
    GatherResult(i, VerseList[i], &g);
  }
  if (g.span.start != nullptr) CountKeyWordsInSpan(g.keyWords, g.span.start, g.span.length);
  ReferenceListCount = count;
  VerseList[count] = NoVerse;
}

// Clears the results after a search that found nothing: an empty VerseList, no
// occurrences and an empty Reference List, so that no stale entry is offered, and
// no Strong's number or lack of key words kept.
void ClearResults() {
  ResultsStrongsCode = NoStrongs;
  ResultsWithoutKeyWords = false;
  VerseListCount = 0;
  OccurrenceCount = 0;
  VerseList[0] = NoVerse;
  ReferenceListCount = 0;
}

// Runs one engine over SearchText, OccurrenceCount starting at 0. Returns true when
// it found verses and the text held at least one word.
bool RunSearchEngine(SearchEngine engine) {
  OccurrenceCount = 0;
  bool found = engine == PhraseSearchEngine ? RunPhraseSearch() : RunWordSearch();
  return found && SearchWordCount != 0;
}

// Sets PhraseMarking for results of this engine: on for a phrase of two or more
// words, off for a single word and for the word searches.
void SetPhraseMarking(SearchEngine engine) {
  PhraseMarking = engine == PhraseSearchEngine && SearchWordCount >= 2;
}

// Runs one engine and, when it found verses, sets PhraseMarking and gathers the
// results. Returns true with results, false after clearing them. The windows
// (focus, scroll range, status bar, menus, message box) are the caller's part.
bool RunSearchAndGather(SearchEngine engine) {
  if (!RunSearchEngine(engine)) {
    ClearResults();
    return false;
  }
  SetPhraseMarking(engine);
  GatherResults();
  return true;
}

// Removes entry position from VerseList, the -1 end mark moving up with the later
// entries, and its row from the Reference List; VerseListCount falls by one.
// Returns false, changing nothing, for a position outside the list.
bool RemoveResult(int position) {
  if (position < 0 || position >= VerseListCount) return false;
  std::memmove(VerseList + position, VerseList + position + 1,
               sizeof VerseList[0] * static_cast<size_t>(VerseListCount - position));
  if (position < ReferenceListCount) {
    std::memmove(ReferenceList[position], ReferenceList[position + 1],
                 ReferenceTextSize * static_cast<size_t>(ReferenceListCount - position - 1));
    --ReferenceListCount;
  }
  --VerseListCount;
  return true;
}

// Writes the summary of the last search: "%d verses, %d" (or "%d verse, %d" for one
// verse) with VerseListCount and OccurrenceCount, then " occurance" for exactly one
// occurrence and " occurrences" otherwise.
void FormatSearchSummary(char* out, size_t size) {
  std::snprintf(out, size, VerseListCount == 1 ? "%d verse, %d%s" : "%d verses, %d%s",
                VerseListCount, OccurrenceCount,
                OccurrenceCount == 1 ? " occurance" : " occurrences");
}

// Takes the given verses as the results, each Reference List entry written as a
// gathering writes it; nothing is counted, for there are no key words.
bool TakeGivenResults(const int* verses, int count) {
  int kept = 0;
  ChapterPart chapterPart;
  for (int i = 0; i < count && kept < VerseCount; ++i) {
    if (verses[i] < FirstVerse || verses[i] > LastVerse) continue;
    VerseList[kept] = verses[i];
    WriteResultEntry(kept, verses[i], &chapterPart);
    ++kept;
  }
  if (kept == 0) {
    ClearResults();
    return false;
  }
  VerseList[kept] = NoVerse;
  VerseListCount = ReferenceListCount = kept;
  OccurrenceCount = 0;
  PhraseMarking = false;
  ResultsStrongsCode = NoStrongs;
  ResultsWithoutKeyWords = true;
  return true;
}

// "%d verses" with VerseListCount, "1 verse" for one.
void FormatVerseCountSummary(char* out, size_t size) {
  std::snprintf(out, size, VerseListCount == 1 ? "%d verse" : "%d verses", VerseListCount);
}
