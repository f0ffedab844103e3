#pragma once
// Finding the note sets of the working folder at start-up, making the default set
// "My Notes" when there is none, and releasing the table at shutdown.
#include <string>
#include <vector>

// A set of the folder that was not loaded: its name, the file refused and why.
struct RefusedSet {
  std::string name;
  std::string file;
  std::string reason;  // the system's ("Permission denied") or what the file lacks
};

struct DiscoveryReport {
  // Sets whose index or notes file is no regular file, cannot be read or holds no
  // set; their files are left as they are and the sets are not loaded.
  std::vector<RefusedSet> refusedSets;
  // Loaded sets whose devotional table is there but is no regular file or cannot be
  // read; each is loaded as a set without one.
  std::vector<RefusedSet> refusedTables;
  // Sets left out because 31 were loaded before them, in name order.
  std::vector<std::string> setsBeyondLimit;
  bool defaultCreated = false;        // "My Notes" was made on disk, and is to be current
  bool defaultCreateFailed = false;   // "Error creating note files" is due
  std::string defaultFailure;         // the file and the reason, said after it
  bool devotionalOutOfRange = false;  // the .dti holds entries outside 0..31101
};

// "Study.nmi: Permission denied": the refused file and the reason.
std::string RefusalText(const RefusedSet& refused);
// The program's message for a set not loaded, naming the file and the reason.
std::string RefusedSetMessage(const RefusedSet& refused);
// The program's message for a devotional table not read, naming the file and the reason.
std::string RefusedTableMessage(const RefusedSet& refused);
// The program's message for the sets past the 31 that a start loads.
std::string SetsBeyondLimitMessage(const std::vector<std::string>& names);

// Fills NoteSetTable from the "*.nmi" names of the working folder, at most 31, in
// byte order of their names; reads the last devotional table found. Tabs and menus
// are the caller's. An index that disagrees with its notes file is rebuilt. Sets
// that do not load are reported and passed over, and so are those past the 31st.
// With none loaded, "My Notes" is made, on disk only when the folder holds no
// ".nmi" or ".nmd" name at all; otherwise it is in the table alone, without files.
// Beside the shipped readings alone, "My Notes" is made too, as the first set.
DiscoveryReport DiscoverNoteSets();
// For a tool that works on one set: loads the set called name as the table's only
// set. NoSuchSet when the folder has no index of that name; Refused with *refused
// filled when the set does not load.
enum class NamedSetLoad { Loaded, NoSuchSet, Refused };
NamedSetLoad LoadNamedNoteSet(const std::string& name, RefusedSet* refused);
// Empties the table (names, offsets, devotional set) as at start.
void ReleaseNoteSets();
