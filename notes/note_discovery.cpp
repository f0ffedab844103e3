// Discovery of the note sets at start-up and the release of the table at shutdown.
#include "notes/note_discovery.h"

#include <algorithm>

#include "notes/devotional.h"
#include "notes/note_files.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"

namespace {

// The index files of the folder in byte order of their names. A set with an empty
// name has the hidden file ".nmi", which a pattern does not match.
std::vector<std::string> FindIndexFiles() {
  std::vector<std::string> names = plat::FindFiles("*.nmi");
  if (plat::FileExists(IndexExtension)) {
    names.push_back(IndexExtension);
    std::sort(names.begin(), names.end());
  }
  return names;
}

// Reads name.dti into devotionalTable when it can be opened; entries the file does
// not reach are marked as no verse. Sets *outOfRange when a day's entry is no verse.
bool ReadDevotionalTable(const std::string& name, bool* outOfRange) {
  std::string file = name + DevotionalExtension;
  plat::FileHandle dti = plat::OpenFile(file.c_str(), plat::FileAccess::Read, plat::FileShare::Read,
                                        plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  if (dti == plat::NoFile) return false;
  std::fill(std::begin(NoteSetTable.devotionalTable), std::end(NoteSetTable.devotionalTable),
            UINT32_MAX);
  size_t got = 0;
  if (!plat::ReadSome(dti, NoteSetTable.devotionalTable, size_t(DevotionalFileSize), &got)) got = 0;
  plat::CloseFile(dti);
  for (size_t i = got / 4; i < size_t(DevotionalEntries); ++i)
    NoteSetTable.devotionalTable[i] = UINT32_MAX;
  *outOfRange = false;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= DevotionalDaysInMonth(month); ++day)
      for (int reading = 0; reading < 2; ++reading) {
        uint32_t v = NoteSetTable.devotionalTable[DevotionalSlot(month, day, reading)];
        if (v > uint32_t(LastVerse)) *outOfRange = true;
      }
  return true;
}

// Writes the index that the notes file decides, unless another copy changed the
// notes file meanwhile. A failure is harmless: the next load rebuilds it again.
void RewriteIndex(const NoteSetEntry& entry, const std::string& name) {
  plat::FileHandle lock = LockNoteFolder();
  if (lock == plat::NoFile) return;
  if (plat::StampOfNamed(entry.notesFile.c_str()) == entry.stamp &&
      WriteIndexFile(name + IndexExtension, entry.offsets))
    plat::FlushFolder();
  UnlockNoteFolder(lock);
}

}  // namespace

// Loads the sets of the working folder in name order, at most 31; a set whose notes
// file holds no set is reported and skipped, an index file that cannot be opened
// ends the walk. Without any set the default set is made.
DiscoveryReport DiscoverNoteSets() {
  DiscoveryReport report;
  ReleaseNoteSets();
  for (const std::string& file : FindIndexFiles()) {
    if (NoteSetTable.setCount == MaxDiscoveredSets) break;
    std::string name = file.substr(0, file.rfind('.'));
    NoteSetEntry& entry = NoteSetTable.entries[NoteSetTable.setCount];
    SetLoad load = LoadNoteSet(name, &entry);
    if (load == SetLoad::NoIndex) break;
    if (load == SetLoad::Damaged) {
      report.damagedSets.push_back(name);
      continue;
    }
    if (load == SetLoad::IndexRebuilt) RewriteIndex(entry, name);
    bool outOfRange = false;
    if (ReadDevotionalTable(name, &outOfRange)) {
      NoteSetTable.devotionalSet = NoteSetTable.setCount;
      report.devotionalOutOfRange = outOfRange;
    }
    ++NoteSetTable.setCount;
  }
  if (NoteSetTable.setCount == 0) {
    NoteSetChange made = CreateDefaultNoteSet();
    report.defaultCreated = made == NoteSetChange::Done;
    report.defaultCreateFailed = !report.defaultCreated;
  }
  return report;
}

// Frees every entry's name and offsets and resets the counts and the devotional
// table to their start-up values.
void ReleaseNoteSets() {
  for (NoteSetEntry& entry : NoteSetTable.entries) entry = NoteSetEntry{};
  NoteSetTable.setCount = 0;
  NoteSetTable.currentSet = 0;
  NoteSetTable.devotionalSet = -1;
  std::fill(std::begin(NoteSetTable.devotionalTable), std::end(NoteSetTable.devotionalTable), 0);
}
