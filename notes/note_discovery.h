#pragma once
// Finding the note sets of the working folder at start-up, making the default set
// "My Notes" when there is none, and releasing the table at shutdown.
#include <string>
#include <vector>

struct DiscoveryReport {
  // Sets whose notes file is missing or does not hold one note per verse; their
  // files are left as they are and the sets are not loaded.
  std::vector<std::string> damagedSets;
  bool defaultCreated = false;        // "My Notes" was made on disk
  bool defaultCreateFailed = false;   // "Error creating note files" is due
  bool devotionalOutOfRange = false;  // the .dti holds entries outside 0..31101
};

// Fills NoteSetTable from the "*.nmi" files of the working folder, at most 31, in
// byte order of their names; reads the last devotional table found. Tabs and menus
// are the caller's. An index that disagrees with its notes file is rebuilt.
DiscoveryReport DiscoverNoteSets();
// Empties the table (names, offsets, devotional set) as at start.
void ReleaseNoteSets();
