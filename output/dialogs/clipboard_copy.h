#pragma once
// Copy Verse, Copy Range, Copy Verse List and Copy Verse References on the
// clipboard, each in one block sized in advance. Failures are told to the user
// ("Copy Error") before false is returned.
#include <cstddef>

bool CopyRangeToClipboard(int first, int last);
bool CopyVerseList();
bool CopyVerseReferences();

// The same copies with a block of size bytes instead of the estimate: the way a
// test makes the estimate too small.
bool CopyRangeInBlock(int first, int last, size_t size);
bool CopyVerseListInBlock(size_t size);
