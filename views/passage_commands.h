#pragma once
// The main window's commands that move or restyle the passage, one function per
// command-table row (the argument is the command ID).

void GoToBookCommand(int id);         // 1001..1066
void GoToVerseCommand(int id);        // 116
void ChapterStepCommand(int id);      // 119..122
void ParagraphFormatCommand(int id);  // 109
void ItalicsCommand(int id);          // 110..112
void CopyCommand(int id);             // 162, for a passage selection
