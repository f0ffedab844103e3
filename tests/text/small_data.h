#pragma once
// A small, valid set of the five data files: 66 books of chapters of ten verses,
// every verse reading "God is love.", and the three words indexed in every verse.
#include <map>
#include <string>

namespace smalldata {

// File name to bytes, for all five files.
std::map<std::string, std::string> MakeFiles();
void WriteFiles(const std::string& folder, const std::map<std::string, std::string>& files);

// Little-endian bytes of a number.
std::string U16(unsigned value);
std::string U32(unsigned value);

}  // namespace smalldata
