// Discovery of the note sets at start-up and the release of the table at shutdown.
#include "notes/note_discovery.h"

#include <algorithm>
#include <cerrno>

#include "notes/devotional.h"
#include "notes/first_start.h"
#include "notes/note_files.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "text/reference.h"

namespace {

// The index names of the folder in byte order, of any kind, so that a folder or a
// FIFO of that name is told about. A set with an empty name has the hidden file
// ".nmi", which a pattern does not match.
std::vector<std::string> FindIndexFiles() {
  std::vector<std::string> names = plat::FindNames("*.nmi");
  if (plat::NameKindError(IndexExtension) != ENOENT) {
    names.push_back(IndexExtension);
    std::sort(names.begin(), names.end());
  }
  return names;
}

// A ".nmi" or ".nmd" name of the folder, of any kind; empty when there is none. The
// default set is made only in a folder without one: beside sets that did not load
// it would stand for them, and a leftover notes file would be written over.
std::string NoteSetFileOfFolder() {
  for (const char* pattern : {"*.nmi", "*.nmd"}) {
    std::vector<std::string> names = plat::FindNames(pattern);
    if (!names.empty()) return names.front();
  }
  for (const char* hidden : {IndexExtension, NotesExtension})
    if (plat::NameKindError(hidden) != ENOENT) return hidden;
  return "";
}

// The temporary files that a save stopped midway left (a set's name followed by
// ".nmd.temp" or ".nmi.temp"), removed when no save holds the folder: a running
// save keeps the folder's lock while its temporaries exist, so one that is not held
// leaves only leftovers. Taken without waiting; a busy folder keeps them.
void RemoveStaleTemporaries() {
  std::vector<std::string> stale = plat::FindFiles("*.nmd.temp");
  for (const std::string& name : plat::FindFiles("*.nmi.temp")) stale.push_back(name);
  if (stale.empty()) return;
  plat::FileHandle lock = TryLockNoteFolder();
  if (lock == plat::NoFile) return;
  for (const std::string& name : stale) plat::DeleteFileNamed(name.c_str());
  UnlockNoteFolder(lock);
}

// Reads name.dti into devotionalTable; entries the file does not reach are marked as
// no verse. Sets *outOfRange when a day's entry is no verse. False when there is no
// such file (the set is then simply not the devotional set) and, with *refused
// holding the reason, when the name is no regular file (a FIFO, whose open waited for
// a writer for ever) or cannot be read; the table is then as it was.
bool ReadDevotionalTable(const std::string& name, bool* outOfRange, std::string* refused) {
  std::string file = name + DevotionalExtension;
  plat::FileHandle dti = plat::OpenFile(file.c_str(), plat::FileAccess::Read, plat::FileShare::Read,
                                        plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  uint32_t table[DevotionalEntries];
  std::fill(std::begin(table), std::end(table), UINT32_MAX);
  size_t got = 0;
  bool read = dti != plat::NoFile && plat::ReadSome(dti, table, sizeof table, &got);
  int error = plat::LastFileError();
  plat::CloseFile(dti);
  if (!read) {
    if (dti != plat::NoFile || (error != ENOENT && error != ENOTDIR))
      *refused = plat::FileErrorText(error);
    return false;
  }
  for (size_t i = got / 4; i < size_t(DevotionalEntries); ++i) table[i] = UINT32_MAX;
  std::copy(std::begin(table), std::end(table), NoteSetTable.devotionalTable);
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

// "its note on Genesis 1:1 is 70,003 characters long, ...": the program would show,
// print, search and save such a note cut to what its buffer and editor hold.
std::string OverLongReason(const NoteSetEntry& entry, int verse) {
  char reference[64];
  FormatFullReference(verse, reference, sizeof reference);
  return std::string("its note on ") + reference + " is " +
         WithCommas(EntryNoteLength(entry, verse)) +
         " characters long, more than a note can hold (" + WithCommas(MaxNoteLength) + ")";
}

// With no set loaded: "My Notes" is made on disk in a folder without note-set files,
// and otherwise held in memory alone, which the first save writes.
void TakeDefaultSet(DiscoveryReport* report) {
  std::string held = NoteSetFileOfFolder();
  if (!held.empty()) {
    HoldDefaultNoteSet();
    report->defaultCreateFailed = true;
    report->defaultFailure = std::string("\"") + DefaultSetName +
                             "\" was not made, as this folder already holds note-set files (" +
                             held + ")";
    return;
  }
  NoteSetChange made = CreateDefaultNoteSet(&report->defaultFailure);
  report->defaultCreated = made == NoteSetChange::Done;
  report->defaultCreateFailed = !report->defaultCreated;
}

// True when the folder's note sets are the shipped readings alone, as in a plain
// copy of the data folder: no other ".nmi" or ".nmd" name, of any kind, is there.
bool OnlyShippedReadings() {
  if (NoteSetTable.setCount != 1 || NoteSetTable.devotionalSet != 0 || SetName(0) != ShippedSetName)
    return false;
  for (const char* pattern : {"*.nmi", "*.nmd"})
    for (const std::string& name : plat::FindNames(pattern))
      if (name.substr(0, name.rfind('.')) != ShippedSetName) return false;
  for (const char* hidden : {IndexExtension, NotesExtension})
    if (plat::NameKindError(hidden) != ENOENT) return false;
  return true;
}

// Beside the shipped readings alone, "My Notes" is made and put first (where the
// next start's name order puts it), so that the user's notes never go into the
// readings. A failure leaves the readings the only set and is reported.
void AddDefaultBesideReadings(DiscoveryReport* report) {
  if (CreateNoteSet(DefaultSetName, &report->defaultFailure) != NoteSetChange::Done) {
    report->defaultCreateFailed = true;
    return;
  }
  std::swap(NoteSetTable.entries[0], NoteSetTable.entries[1]);
  NoteSetTable.devotionalSet = 1;
  report->defaultCreated = true;
}

}  // namespace

// Loads the sets of the working folder in name order, at most 31; a set that does
// not load is reported and passed over, as are the sets after the 31st. Leftover
// temporary files of a stopped save go first.
DiscoveryReport DiscoverNoteSets() {
  DiscoveryReport report;
  ReleaseNoteSets();
  RemoveStaleTemporaries();
  for (const std::string& file : FindIndexFiles()) {
    std::string name = file.substr(0, file.rfind('.'));  // as on disk
    std::string shown = SetNameOfFileBase(name);
    if (NoteSetTable.setCount == MaxDiscoveredSets) {
      report.setsBeyondLimit.push_back(shown);
      continue;
    }
    NoteSetEntry& entry = NoteSetTable.entries[NoteSetTable.setCount];
    SetRefusal refusal;
    SetLoad load = LoadNoteSet(name, &entry, &refusal);
    if (load == SetLoad::NoIndex || load == SetLoad::Damaged) {
      report.refusedSets.push_back({shown, refusal.file, refusal.reason});
      continue;
    }
    if (int v = OverLongNote(entry); v != NoVerse) {
      report.refusedSets.push_back({shown, entry.notesFile, OverLongReason(entry, v)});
      entry = NoteSetEntry{};
      continue;
    }
    if (load == SetLoad::IndexRebuilt) RewriteIndex(entry, name);
    bool outOfRange = false;
    std::string refused;
    if (ReadDevotionalTable(name, &outOfRange, &refused)) {
      NoteSetTable.devotionalSet = NoteSetTable.setCount;
      report.devotionalOutOfRange = outOfRange;
    } else if (!refused.empty()) {
      report.refusedTables.push_back({shown, name + DevotionalExtension, refused});
    }
    ++NoteSetTable.setCount;
  }
  if (NoteSetTable.setCount == 0) TakeDefaultSet(&report);
  if (report.refusedSets.empty() && OnlyShippedReadings()) AddDefaultBesideReadings(&report);
  return report;
}

// Loads the one set; its index is rebuilt as discovery rebuilds it. A name typed in
// UTF-8 also finds the set an older version named in cp1252.
NamedSetLoad LoadNamedNoteSet(const std::string& typed, RefusedSet* refused) {
  ReleaseNoteSets();
  std::string name = typed;
  std::string older = SetNameOfFileBase(typed);
  if (plat::NameKindError((name + IndexExtension).c_str()) == ENOENT && older != typed &&
      plat::NameKindError((older + IndexExtension).c_str()) != ENOENT)
    name = older;
  if (plat::NameKindError((name + IndexExtension).c_str()) == ENOENT)
    return NamedSetLoad::NoSuchSet;
  RemoveStaleTemporaries();
  NoteSetEntry& entry = NoteSetTable.entries[0];
  SetRefusal refusal;
  SetLoad load = LoadNoteSet(name, &entry, &refusal);
  if (load == SetLoad::NoIndex || load == SetLoad::Damaged) {
    *refused = {typed, refusal.file, refusal.reason};
    return NamedSetLoad::Refused;
  }
  if (load == SetLoad::IndexRebuilt) RewriteIndex(entry, name);
  NoteSetTable.setCount = 1;
  return NamedSetLoad::Loaded;
}

std::string RefusalText(const RefusedSet& refused) {
  return refused.file + ": " + refused.reason;
}

std::string RefusedSetMessage(const RefusedSet& refused) {
  return "The note set \"" + refused.name + "\" was not loaded: " + RefusalText(refused) +
         ". Its files were left as they are.";
}

std::string RefusedTableMessage(const RefusedSet& refused) {
  return "The devotional table of the note set \"" + refused.name +
         "\" was not read: " + RefusalText(refused) + ". The set was loaded without it.";
}

std::string SetsBeyondLimitMessage(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return "Only " + std::to_string(MaxDiscoveredSets) +
         " note sets are loaded at start-up; these were not: " + list +
         ". Their files were left as they are.";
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
