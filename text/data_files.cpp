// Loading the five data files (mapped or read whole, then checked) and releasing
// them in the mirror order.
#include "text/data_files.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "platform/present_memory.h"
#include "text/data_checks.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "text/word_files.h"

// The word index and run starts are used in place, as the files store them.
static_assert(std::endian::native == std::endian::little, "data files are little-endian");

const char* const DataFileNames[5] = {"_avwrds.dat", "_avwptr.dat", "_avwidx.dat", "_avvidx.dat",
                                      "_avtext.dat"};

const VerseRecord* VerseRecords = nullptr;
const char* TextBase = nullptr;
size_t TextSize = 0;
const char* WordListBase = nullptr;
size_t WordListSize = 0;
const char* WordTable[MaxWords + 1] = {};
int WordCount = 0;
uint32_t WordRunStarts[MaxWords + 1] = {};
const uint16_t* WordVerses = nullptr;
size_t WordVerseEntries = 0;

namespace {

// Entries of WordRunStarts that the last load may have written (the file's
// entries and the end mark), so that releasing clears only those.
size_t RunStartsWritten = 0;

// The memory of the two files read whole: the verse records and, after them, the
// word index. One block, so that both share the same few huge pages.
void* ReadBlock = nullptr;
size_t ReadBlockSize = 0;

// Size of the records buffer: every record and the all-zero record after them.
constexpr size_t RecordsBufferSize = (VerseCount + 1) * sizeof(VerseRecord);
// Where the word index starts inside ReadBlock.
constexpr size_t IndexOffset = (RecordsBufferSize + 63) / 64 * 64;

enum File { Words, RunStarts, WordIndex, Records, Text };

// Opens a data file for shared reading with the sequential hint and returns it
// with its size in *size; NoFile when it cannot be opened or is empty.
plat::FileHandle OpenDataFile(File file, size_t* size) {
  plat::FileHandle f =
      plat::OpenFile(DataFileNames[file], plat::FileAccess::Read, plat::FileShare::Read,
                     plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  int64_t bytes = f == plat::NoFile ? -1 : plat::FileSize(f);
  if (bytes <= 0) {
    plat::CloseFile(f);
    return plat::NoFile;
  }
  *size = static_cast<size_t>(bytes);
  return f;
}

// Reads exactly size bytes of a data file opened by OpenDataFile, then closes it.
bool ReadAndClose(plat::FileHandle f, void* buffer, size_t size) {
  bool ok = plat::ReadExact(f, buffer, size);
  plat::CloseFile(f);
  return ok;
}

// Adds the word that starts at word to WordTable; false when it is full.
bool AddListWord(const char* word) {
  if (WordCount == MaxWords) return false;
  WordTable[WordCount++] = word;
  return true;
}

// Maps the word list and points WordTable at its words: one at the start and one
// after every zero byte but the last. Fails when the list is missing or empty,
// does not end with a zero byte, or holds more than MaxWords.
bool LoadWordList() {
  plat::MappedView view;
  if (!plat::MapWholeFile(DataFileNames[Words], plat::MapHint::Sequential, &view)) return false;
  WordListBase = view.data;
  WordListSize = view.size;
  if (WordListBase[WordListSize - 1] != '\0') return false;
  const char* list = WordListBase;
  const size_t ends = WordListSize - 1;  // the zero bytes that have a word after them
  if (!AddListWord(list)) return false;
  size_t at = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: most blocks hold one or two word ends.
  for (const __m128i zero = _mm_setzero_si128(); at + 16 <= ends; at += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(list + at));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
    for (; mask != 0; mask &= mask - 1) {
      if (!AddListWord(list + at + static_cast<size_t>(__builtin_ctz(mask)) + 1)) return false;
    }
  }
#endif
  for (; at < ends; ++at) {
    if (list[at] == '\0' && !AddListWord(list + at + 1)) return false;
  }
  WordTable[WordCount] = nullptr;
  return true;
}

// Reads the run starts into WordRunStarts. Fails when the file is missing or
// empty, is not whole 32-bit entries, holds more than MaxWords + 1 entries, or
// fewer than one per word.
bool LoadRunStarts() {
  size_t size = 0;
  plat::FileHandle f = OpenDataFile(RunStarts, &size);
  if (f == plat::NoFile) return false;
  size_t entries = size / sizeof(uint32_t);
  if (size % sizeof(uint32_t) != 0 || size > sizeof(WordRunStarts) ||
      entries < static_cast<size_t>(WordCount)) {
    plat::CloseFile(f);
    return false;
  }
  RunStartsWritten = entries;
  return ReadAndClose(f, WordRunStarts, size);
}

// Reads the word index into WordVerses, inside a new ReadBlock that also has room
// for the verse records, and sets the end mark of the last run. Fails when the file
// is missing, empty or of odd size, cannot be allocated or read, or names a verse
// beyond the last.
bool LoadWordIndex() {
  size_t size = 0;
  plat::FileHandle f = OpenDataFile(WordIndex, &size);
  if (f == plat::NoFile) return false;
  ReadBlock = size % 2 == 0 ? plat::AllocatePresent(IndexOffset + size) : nullptr;
  if (!ReadBlock) {
    plat::CloseFile(f);
    return false;
  }
  ReadBlockSize = IndexOffset + size;
  void* verses = static_cast<char*>(ReadBlock) + IndexOffset;
  WordVerses = static_cast<const uint16_t*>(verses);
  WordVerseEntries = size / 2;
  if (!ReadAndClose(f, verses, size)) return false;
  WordRunStarts[WordCount] = static_cast<uint32_t>(WordVerseEntries);
  if (RunStartsWritten < static_cast<size_t>(WordCount) + 1) RunStartsWritten = WordCount + 1;
  return VersesAreInRange(WordVerses, WordVerseEntries);
}

// Reads the verse records into the zero-filled start of ReadBlock, which is one
// record longer than the file, so the array ends with an all-zero record. Fails
// unless the file holds exactly VerseCount records in canonical order.
bool LoadVerseRecords() {
  size_t size = 0;
  plat::FileHandle f = OpenDataFile(Records, &size);
  if (f == plat::NoFile) return false;
  constexpr size_t expected = VerseCount * sizeof(VerseRecord);
  void* bytes = size == expected ? ReadBlock : nullptr;
  VerseRecords = static_cast<const VerseRecord*>(bytes);
  if (!bytes) {
    plat::CloseFile(f);
    return false;
  }
  return ReadAndClose(f, bytes, size) && RecordsAreCanonical(VerseRecords);
}

// Maps the verse texts for random access. Fails when the file is missing or
// empty, does not end with a zero byte, or is shorter than a record's offset.
bool LoadVerseText() {
  plat::MappedView view;
  if (!plat::MapWholeFile(DataFileNames[Text], plat::MapHint::Random, &view)) return false;
  TextBase = view.data;
  TextSize = view.size;
  return TextBase[TextSize - 1] == '\0' && TextOffsetsInside(VerseRecords, TextSize);
}

}  // namespace

// Loads the five data files from the current folder in the order of
// DataFileNames: the word list and the texts are mapped read-only, the run
// starts, word index and verse records read whole. Returns true when all five
// are loaded and pass their checks; otherwise false, with the name of the file
// that failed in *failedFile (when not null), and nothing left loaded.
bool LoadDataFiles(const char** failedFile) {
  ReleaseDataFiles();
  bool (*const steps[5])() = {LoadWordList, LoadRunStarts, LoadWordIndex, LoadVerseRecords,
                              LoadVerseText};
  for (int i = 0; i < 5; ++i) {
    if (steps[i]()) continue;
    if (failedFile) *failedFile = DataFileNames[i];
    ReleaseDataFiles();
    return false;
  }
  // The run starts are judged with the end mark that only the index gives.
  if (RunStartsAreOrdered(WordRunStarts, WordCount)) return true;
  if (failedFile) *failedFile = DataFileNames[RunStarts];
  ReleaseDataFiles();
  return false;
}

// Releases what LoadDataFiles set up, in the reverse order, and empties every
// table; safe to call when nothing or only part is loaded.
void ReleaseDataFiles() {
  plat::MappedView text{TextBase, TextSize};
  plat::UnmapView(&text);
  TextBase = nullptr;
  TextSize = 0;
  VerseRecords = nullptr;
  WordVerses = nullptr;
  plat::ReleasePresent(ReadBlock, ReadBlockSize);
  ReadBlock = nullptr;
  ReadBlockSize = 0;
  WordVerseEntries = 0;
  // Only what a load wrote is cleared: the untouched rest of the tables stays
  // zero, and clearing it would fault in its pages at every start.
  std::memset(WordRunStarts, 0, RunStartsWritten * sizeof(uint32_t));
  RunStartsWritten = 0;
  plat::MappedView words{WordListBase, WordListSize};
  plat::UnmapView(&words);
  WordListBase = nullptr;
  WordListSize = 0;
  std::memset(WordTable, 0, (static_cast<size_t>(WordCount) + 1) * sizeof(WordTable[0]));
  WordCount = 0;
}
