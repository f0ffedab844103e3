#pragma once
// The Strong's files, mapped read-only the first time a Strong's feature asks for
// them, and the lookups over them: the spans of a verse, the verses of a number,
// a lexicon entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "strongs/strongs_format.h"

// Maps and checks the three files from the data folder on the first call (the
// five data files must be loaded: the spans are checked against the verse texts).
// Returns true while they are usable; false when one is missing or damaged, with
// "NAME PROBLEM" in *message (when not null), and every later call fails the same
// way without reading again until ReleaseStrongsData.
bool LoadStrongsData(std::string* message = nullptr);
// Unmaps the files and forgets a failure; safe when nothing is loaded.
void ReleaseStrongsData();
// Damage found where a part of the loaded files was used (a span outside its
// verse, an entry naming another number's span, a lexicon line that is not seven
// fields of UTF-8): "NAME PROBLEM" of the first found, null while none. The
// lookup that found it answers as for nothing there. Cleared by ReleaseStrongsData.
const char* StrongsUseFault();

// A run of records in a mapped file.
struct SpanRun {
  const SpanRecord* spans;
  uint32_t count;
};
struct EntryRun {
  const uint32_t* spans;  // span indexes, ascending
  uint32_t count;
};

// The spans of verse v (0..VerseCount-1) in text order; empty before loading.
SpanRun VerseSpans(int v);
// Every span carrying code, in verse order; empty for a number no verse carries.
EntryRun NumberSpans(uint16_t code);
// The span with index s (from NumberSpans) and the verse that holds it.
const SpanRecord& SpanAt(uint32_t s);
int SpanVerse(uint32_t s);

// One lexicon entry, as views into the mapped lexicon.
struct LexiconEntry {
  std::string_view number, lemma, transliteration, pronunciation, definition, usage, links;
};
// Finds code's entry. Returns false when the lexicon lacks it or its line is
// damaged (StrongsUseFault).
bool FindLexiconEntry(uint16_t code, LexiconEntry* entry);
