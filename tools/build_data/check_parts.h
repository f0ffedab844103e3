#pragma once
// The parts of the data check, run in this order by CheckDataImages.
#include <string>
#include <string_view>
#include <vector>

#include "tools/build_data/data_images.h"

// A verse as the records describe it, with its text inside the text image.
struct CheckedVerse {
  int book;
  int chapter;
  int verse;
  std::string_view text;
};

std::string VerseWhere(const std::vector<CheckedVerse>& verses, size_t v);
bool CheckRecords(const DataImages& images, std::vector<CheckedVerse>* verses,
                  std::string* message);
bool CheckVerseTexts(const std::vector<CheckedVerse>& verses, std::string* message);
bool CheckWordFiles(const DataImages& images, const std::vector<CheckedVerse>& verses,
                    std::string* message);
