// Loading the five data files (mapped read-only, then checked) and releasing
// them in the mirror order.
#include "text/data_files.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "text/data_checks.h"
#include "text/data_places.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "text/word_files.h"
#include "text/word_list.h"

// The word index and run starts are used in place, as the files store them.
static_assert(std::endian::native == std::endian::little, "data files are little-endian");
// The all-zero record after the last one is the zero fill of the record file's
// last page, which a mapping guarantees when the file does not end on a page.
static_assert(VerseCount * sizeof(VerseRecord) % 4096 <= 4096 - sizeof(VerseRecord));

const char* const DataFileNames[5] = {"_avwrds.dat", "_avwptr.dat", "_avwidx.dat", "_avvidx.dat",
                                      "_avtext.dat"};

const VerseRecord* VerseRecords = nullptr;
const char* TextBase = nullptr;
size_t TextSize = 0;
const uint32_t* WordRunStarts = nullptr;
const uint16_t* WordVerses = nullptr;
size_t WordVerseEntries = 0;
const char* UseFaultFile = nullptr;
const char* UseFaultProblem = nullptr;

namespace {

enum File { Words, RunStarts, WordIndex, Records, Text };

// The views of the five files, in the order of DataFileNames, and which file each
// was mapped from.
plat::MappedView Views[5];
plat::FileStamp Stamps[5];
// The folder the files were loaded from, absolute; "" while none is loaded.
std::string LoadedFolder;

// The problem of the file that could not be loaded, for LoadDataFiles to report.
const char* Problem = nullptr;

// Fails the step that loads file with a problem; returns false.
bool Fail(const char* problem) {
  Problem = problem;
  return false;
}

// Maps a data file read-only into Views and records its stamp. Fails with the
// problem of MapDataFolderFile when it cannot be mapped.
bool MapDataFile(File file) {
  if (const char* problem = MapDataFolderFile(DataFileNames[file], &Views[file]))
    return Fail(problem);
  Stamps[file] = plat::StampOfNamed(DataFilePath(DataFileNames[file]).c_str());
  return true;
}

// Maps the word list and counts its words (IndexWordList). Fails when the list is
// missing or empty, does not end with a zero byte, holds an empty word, or holds
// more than MaxWords.
bool LoadWordList() {
  if (!MapDataFile(Words)) return false;
  const plat::MappedView& view = Views[Words];
  if (view.data[view.size - 1] != '\0') return Fail("does not end with a zero byte");
  const char* problem = IndexWordList(view.data, view.size);
  return problem == nullptr || Fail(problem);
}

// Maps the run starts. Fails unless the file holds one 32-bit entry per word and
// the end mark; each run's starts are checked when a search uses it.
bool LoadRunStarts() {
  if (!MapDataFile(RunStarts)) return false;
  size_t size = Views[RunStarts].size;
  if (size % sizeof(uint32_t) != 0) return Fail("is not made of whole 4-byte entries");
  // Mapped memory is page-aligned, so the entries are aligned too.
  WordRunStarts = reinterpret_cast<const uint32_t*>(Views[RunStarts].data);
  const char* problem = CheckRunStartCount(size / sizeof(uint32_t), WordCount);
  return problem == nullptr || Fail(problem);
}

// Maps the word index, of which a search reads only the runs of its words, each
// checked when it is used (WordRunIsSound). Fails when the file is missing or
// empty, or its size is not what the run starts' end mark says.
bool LoadWordIndex() {
  if (!MapDataFile(WordIndex)) return false;
  const char* problem = CheckIndexSize(Views[WordIndex].size, WordRunStarts[WordCount]);
  if (problem) return Fail(problem);
  WordVerses = reinterpret_cast<const uint16_t*>(Views[WordIndex].data);
  WordVerseEntries = Views[WordIndex].size / 2;
  return true;
}

// Maps the verse records. Fails unless the file holds exactly VerseCount records in
// canonical order with their texts back to back.
bool LoadVerseRecords() {
  if (!MapDataFile(Records)) return false;
  if (Views[Records].size != VerseCount * sizeof(VerseRecord))
    return Fail("is not 31102 records of 7 bytes");
  const auto* records = reinterpret_cast<const VerseRecord*>(Views[Records].data);
  const char* problem = CheckRecords(records);
  if (problem) return Fail(problem);
  VerseRecords = records;
  return true;
}

// Maps the verse texts, each read where it is used. Fails when the file is missing
// or empty or its end does not fit the records (CheckTextEnd); where each other
// verse ends is checked when its text is read (VerseText).
bool LoadVerseText() {
  if (!MapDataFile(Text)) return false;
  const char* problem =
      CheckTextEnd(Views[Text].data, Views[Text].size, VerseTextOffset(LastVerse));
  if (problem) return Fail(problem);
  TextBase = Views[Text].data;
  TextSize = Views[Text].size;
  return true;
}

}  // namespace

// Loads the five data files from the current folder in the order of
// DataFileNames, each mapped read-only and used in place. Returns true when all
// five are loaded and pass their checks; otherwise false, with the name of the
// file that failed in *failedFile and its problem in *problem (each when not
// null), and nothing left loaded.
bool LoadDataFiles(const char** failedFile, const char** problem) {
  ReleaseDataFiles();
  bool (*const steps[5])() = {LoadWordList, LoadRunStarts, LoadWordIndex, LoadVerseRecords,
                              LoadVerseText};
  for (int i = 0; i < 5; ++i) {
    if (steps[i]()) continue;
    if (failedFile) *failedFile = DataFileNames[i];
    if (problem) *problem = Problem;
    ReleaseDataFiles();
    return false;
  }
  LoadedFolder = AbsoluteDataFolder();
  return true;
}

// Releases what LoadDataFiles set up, in the reverse order, and empties every
// table; safe to call when nothing or only part is loaded.
void ReleaseDataFiles() {
  TextBase = nullptr;
  TextSize = 0;
  VerseRecords = nullptr;
  WordVerses = nullptr;
  WordVerseEntries = 0;
  WordRunStarts = nullptr;
  ForgetWordList();
  for (int i = 4; i >= 0; --i) plat::UnmapView(&Views[i]);
  for (plat::FileStamp& stamp : Stamps) stamp = plat::FileStamp{};
  LoadedFolder.clear();
  Problem = nullptr;
  UseFaultFile = nullptr;
  UseFaultProblem = nullptr;
}

// Records damage found where a file is used, keeping the first.
static void NoteUseFault(File file, const char* problem) {
  if (UseFaultFile != nullptr) return;
  UseFaultFile = DataFileNames[file];
  UseFaultProblem = problem;
}

// The text VerseText gives for verse v when its text does not end where the next
// verse's begins: the empty text of the file's last zero byte, inside the view,
// so that a reader that goes on through the stream stops at the end. The damage
// is recorded.
const char* DamagedVerseText(int) {
  NoteUseFault(Text, "has a verse that does not end where the next begins");
  return TextBase + TextSize - 1;
}

// True when word w's run lies inside the index, its start not above its end nor
// its end beyond the end mark, and every entry of it names a verse 0..31101; a run
// that does not is recorded as damage. Searches check a run before they count it.
bool WordRunIsSound(int w) {
  const uint32_t begin = WordRunStarts[w];
  const uint32_t end = WordRunStarts[w + 1];
  if (begin > end || end > WordVerseEntries) {
    NoteUseFault(RunStarts, "has run starts that go down");
    return false;
  }
  const uint16_t* run = WordVerses + begin;
  const size_t n = end - begin;
  uint16_t largest = 0;  // a plain maximum, which the compiler vectorises
  for (size_t i = 0; i < n; ++i) largest = std::max(largest, run[i]);
  if (largest <= LastVerse) return true;
  NoteUseFault(WordIndex, "names a verse beyond Revelation 22:21");
  return false;
}

// Compares device and inode, which every path and link to a file shares.
bool IsLoadedDataFile(const plat::FileStamp& stamp) {
  for (const plat::FileStamp& loaded : Stamps) {
    if (stamp.present && loaded.present && stamp.device == loaded.device &&
        stamp.inode == loaded.inode)
      return true;
  }
  return false;
}

std::string BesideDataFiles(const char* name) {
  return LoadedFolder.empty() ? std::string() : LoadedFolder + "/" + name;
}

const char* MapDataFolderFile(const char* fileName, plat::MappedView* view) {
  const std::string path = DataFilePath(fileName);
  const char* name = path.c_str();
  if (plat::MapWholeFile(name, view)) return nullptr;
  if (!plat::FileExists(name)) return "is missing";
  plat::FileHandle f = plat::OpenFile(name, plat::FileAccess::Read, plat::FileShare::Read,
                                      plat::FileCreate::OpenExisting, plat::FileHint::None);
  if (f == plat::NoFile && plat::LastFileError() == plat::NotRegularFile)
    return "is not a regular file";
  const bool empty = f != plat::NoFile && plat::FileSize(f) == 0;
  plat::CloseFile(f);
  return empty ? "is empty" : "cannot be read";
}
