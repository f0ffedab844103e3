#pragma once
// The main window's commands that move or restyle the passage, one function per
// command-table row (the argument is the command ID).

void GoToBookCommand(int id);         // CmdFirstBook..CmdLastBook
void GoToVerseCommand(int id);        // CmdGoToVerse
void ChapterStepCommand(int id);      // CmdPreviousChapter..CmdNextBook
void ParagraphFormatCommand(int id);  // CmdParagraphFormat
void ItalicsCommand(int id);          // CmdItalicsItalic..CmdItalicsNormal
void CopyCommand(int id);             // CmdCopy, for a passage selection
void PassageFontStepCommand(int id);  // CmdPassageFontLarger..CmdPassageFontChosen
void StrongsNumbersCommand(int id);   // CmdViewStrongsNumbers (passage_numbers.cpp)
