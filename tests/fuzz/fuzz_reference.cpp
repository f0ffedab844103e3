// Fuzz target: the reference parser over any line a user could type, and the
// formatters over whatever range it returns.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "text/reference.h"
#include "text/verse_records.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadRealDataOrDie();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The dialogs hand the parser a field of at most 99 characters.
  char text[MaxReferenceLength + 1];
  size_t n = size < MaxReferenceLength ? size : MaxReferenceLength;
  std::memcpy(text, data, n);
  text[n] = '\0';
  int first = -7;
  int last = -7;
  if (!ParseReference(text, &first, &last)) return 0;
  if (first < FirstVerse || first > LastVerse || last < FirstVerse || last > LastVerse) {
    __builtin_trap();  // a parsed reference always names real verses
  }
  char out[64];
  FormatRangeReference(first, last, out, sizeof out);
  FormatFullReference(last, out, sizeof out);
  return 0;
}
