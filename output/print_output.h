#pragma once
// Printing a range of verses and the verse list. Each returns false when the job
// could not be done; the user has been told why, or cancelled the print dialog.

bool PrintVerseRange(int first, int last);
bool PrintVerseList();
