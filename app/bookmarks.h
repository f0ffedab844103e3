#pragma once
// The ten bookmarks and Today's Proverb.
#include <cstddef>

constexpr int BookmarkCount = 10;

// Verse indexes of bookmarks 1 to 10 (entry 0 is bookmark 1), default 0. Changed
// only by SetBookmarkCommand and the settings loader (which reads each into
// 0..31101, then calls RefreshBookmarkMenuTexts). Defined in bookmarks.cpp.
extern int Bookmarks[BookmarkCount];

void ClampBookmarks();
// "%s %d:%d\tCtrl+%d" for bookmark n = 1..9, "%s %d:%d\tCtrl+0" for 10.
void FormatBookmarkMenuText(int n, char* out, size_t size);
void RefreshBookmarkMenuTexts();

void GoToBookmarkCommand(int id);   // CmdFirstGoToBookmark..CmdLastGoToBookmark
void SetBookmarkCommand(int id);    // CmdFirstSetBookmark..CmdLastSetBookmark
void TodaysProverbCommand(int id);  // CmdTodaysProverb
void GotoTodaysProverb();
