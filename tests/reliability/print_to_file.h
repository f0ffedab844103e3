#pragma once
// A print of the running program into a PDF file with its dialogs answered, the
// same in the crash table and in the fresh copy of the program that it kills.
#include <string>

// The verse list that Print Verse List prints: three verses, one page.
void FillVerseListToPrint();
// Prints into pdf: with an empty range the verse list, else that range, typed into
// the Print Range dialog and confirmed.
void PrintToFile(const std::string& range, const std::string& pdf);
