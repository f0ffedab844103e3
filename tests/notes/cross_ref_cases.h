#pragma once
// The cross-reference cases, one row each: a note, the verse it is on, the byte
// where the double click's selection starts, and the verses listed, one a line
// with the full book name. Shared by the engine's test, the companion's xrefs test
// and the notes window's double-click test, so all three give the same answer.
#include <string>

struct CrossRefCase {
  const char* noteVerse;  // the verse the note is on, as a reference ("Ge 1:1")
  std::string note;       // bytes as the note holds them, CR LF line ends
  int at;                 // selection start; -1: just after the first "#"
  bool onLine;            // false: the click is on no reference line, nothing happens
  const char* listed;     // the verses listed, "Genesis 1:1\n" each
};

inline const CrossRefCase CrossRefCases[] = {
    {"Ge 1:1", "#Ge 1:1,3 2:4 Ex 3:5", -1, true,
     "Genesis 1:1\nGenesis 1:3\nGenesis 2:4\nExodus 3:5\n"},
    {"Ge 1:1", "#Joh 3:16-18", -1, true, "John 3:16\nJohn 3:17\nJohn 3:18\n"},
    {"Ge 1:1", "#John 3:16", -1, true, "John 3:16\n"},
    {"Ge 1:1", "#Joh 3.16", -1, true, "John 3:16\n"},
    {"Ge 1:1", "#1Jo 1:9", -1, true, "1 John 1:9\n"},
    {"Ge 1:1", "#1John 1:9", -1, true, "1 John 1:9\n"},
    {"Ge 1:1", "#1 John 1:9", -1, true, "Genesis 1:1\nJohn 1:9\n"},
    {"Ge 1:1", "#Ge 1:1, 2:4", -1, true, "Genesis 1:1\n"},
    {"Ge 1:1", "#Ge 1:28-2:3", -1, true, "Genesis 1:28\nGenesis 2:3\n"},
    // A word on a line without "#", below a line with one: nothing happens.
    {"Ge 1:1", "#Ex 3:5\r\nsee also Ge 1:1", 20, false, ""},
    {"Ge 1:1", "#Ex 3:5\r\nmore", 3, true, "Exodus 3:5\n"},
    {"Ge 1:1", "no references here", 5, false, ""},
    {"Ge 1:1", "#Ge", -1, true, ""},
    {"Ge 1:1", "#Genesis 2:1 Gen 2:2 Ge 2:3", -1, true, "Genesis 2:1\nGenesis 2:2\nGenesis 2:3\n"},
    {"Ge 1:1", "#Judg 5:1", -1, true, "Judges 5:1\n"},
    {"Ge 1:1", "#Phil 4:13", -1, true, "Philippians 4:13\n"},
    {"Ge 1:1", "#gE 1:2 EXO 1:1 phil 1:1", -1, true, "Genesis 1:2\nExodus 1:1\nPhilippians 1:1\n"},
    // The line ends at the line feed; its carriage return ends the last token.
    {"Ge 1:1", "#Ex 3:5\r\nGe 1:1", -1, true, "Exodus 3:5\n"},
    {"Ge 1:1", "Read # Ps 23:1;4\r\nThen pray.", 12, true, "Psalms 23:1\nPsalms 23:4\n"},
    // A lone number is a verse of the chapter in effect, first the note's own.
    {"Joh 3:16", "#17 18", -1, true, "John 3:17\nJohn 3:18\n"},
    {"Joh 3:16", "#Ro 5:8 10", -1, true, "Romans 5:8\nRomans 5:10\n"},
    {"Ge 1:1", "#Jude 3", -1, true, "Jude 1:3\n"},
    // A range stops at its chapter's end; its end token is read as any other.
    {"Ge 1:1", "#Ps 117:1-5", -1, true, "Psalms 117:1\nPsalms 117:2\nPsalms 117:2\n"},
    // A token that cannot be read ends the list, keeping what came before.
    {"Ge 1:1", "#Ge 1:1 Xyz 2:2 Ex 1:1", -1, true, "Genesis 1:1\n"},
    {"Ge 1:1", "#Ge 0:1", -1, true, ""},
    {"Ge 1:1", "#Ge 1:0", -1, true, ""},
    {"Ge 1:1", "#Ge 99999999999999999999:1", -1, true, "Genesis 50:26\n"},
};
