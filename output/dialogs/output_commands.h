#pragma once
// The commands of copying, saving and printing, as rows of the command table:
// each takes the command ID.

void CopyVerseCommand(int id);
void CopyRangeCommand(int id);
void CopyVerseListCommand(int id);
void CopyVerseReferencesCommand(int id);
void FormatCommand(int id);
void SaveRangeCommand(int id);
void SaveVerseListCommand(int id);
void PageSetupCommand(int id);
void PrintRangeCommand(int id);
void PrintVerseListCommand(int id);
