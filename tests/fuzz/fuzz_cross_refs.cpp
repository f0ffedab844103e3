// Fuzz target: the cross-reference parser over any note, at any position, on any
// verse, into a list of any capacity. Every verse it lists is a real verse and it
// never lists more than the capacity.
//
// Input: bytes 0-1 the position, bytes 2-5 the note's verse (any 32-bit value),
// byte 6 the capacity of the list, then the note.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "notes/cross_refs.h"
#include "text/verse_records.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadRealDataOrDie();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 7) return 0;
  uint16_t at = 0;
  std::memcpy(&at, data, 2);
  int32_t noteVerse = 0;
  std::memcpy(&noteVerse, data + 2, 4);
  // Most inputs name a real verse; the raw value is kept when it already is one or
  // when its top bit asks for an out-of-range verse.
  if (noteVerse >= 0) noteVerse %= VerseCount;
  const int capacity = data[6];
  // The note has no NUL after it, so a read past its end is caught.
  std::unique_ptr<char[]> note(new char[size - 7]);
  std::memcpy(note.get(), data + 7, size - 7);
  std::unique_ptr<int[]> list(new int[capacity]);
  int count = BuildCrossReferences(note.get(), size - 7, at, noteVerse, list.get(), capacity);
  if (count < -1 || count > capacity) __builtin_trap();
  for (int i = 0; i < count; ++i)
    if (list[i] < FirstVerse || list[i] > LastVerse) __builtin_trap();
  return 0;
}
