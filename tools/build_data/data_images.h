#pragma once
// The verses the builder works on and the bytes of the five data files.
#include <string>
#include <vector>

// One verse in canonical order: where it is and its text (raw markup as read from
// the module, stored text after cleaning).
struct VerseEntry {
  int book;
  int chapter;
  int verse;
  std::string text;
};

// The contents of the five data files, byte for byte.
struct DataImages {
  std::string records;    // _avvidx.dat
  std::string text;       // _avtext.dat
  std::string words;      // _avwrds.dat
  std::string runStarts;  // _avwptr.dat
  std::string index;      // _avwidx.dat
};

// File names in the order of the members above.
extern const char* const DataImageNames[5];

void BuildRecordsAndText(const std::vector<VerseEntry>& verses, DataImages* images);
bool ReadDataImages(const std::string& folder, DataImages* images, std::string* message);
bool WriteDataImages(const std::string& folder, const DataImages& images, std::string* message);

// Whole-file writes (through a temporary file renamed over path) and reads, each
// false on failure, the write with a message.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string* message);
bool ReadWhole(const std::string& path, std::string* bytes);
