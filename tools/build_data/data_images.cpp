// The five data files as byte images: building the records and text, and reading
// and writing whole files safely.
#include "tools/build_data/data_images.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

const char* const DataImageNames[5] = {"_avvidx.dat", "_avtext.dat", "_avwrds.dat", "_avwptr.dat",
                                       "_avwidx.dat"};

namespace {

std::string* ImageOf(DataImages* images, int i) {
  std::string* members[5] = {&images->records, &images->text, &images->words, &images->runStarts,
                             &images->index};
  return members[i];
}

const std::string& ImageOf(const DataImages& images, int i) {
  const std::string* members[5] = {&images.records, &images.text, &images.words, &images.runStarts,
                                   &images.index};
  return *members[i];
}

}  // namespace

// Writes bytes to path + ".tmp" and renames it over path, so that a reader never
// sees half a file and a failed write leaves the old file in place.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string* message) {
  const std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    *message = "cannot create " + temporary + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    *message = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// Lays out the verse records and the text stream: each text followed by a zero
// byte, back to back in verse order, each record pointing at its text. Book,
// chapter and verse are stored as their low bytes; the checker rejects any that
// do not fit.
void BuildRecordsAndText(const std::vector<VerseEntry>& verses, DataImages* images) {
  images->records.clear();
  images->text.clear();
  for (const VerseEntry& entry : verses) {
    const auto offset = static_cast<uint32_t>(images->text.size());
    const char record[7] = {static_cast<char>(entry.book),  static_cast<char>(entry.chapter),
                            static_cast<char>(entry.verse), static_cast<char>(offset),
                            static_cast<char>(offset >> 8), static_cast<char>(offset >> 16),
                            static_cast<char>(offset >> 24)};
    images->records.append(record, 7);
    images->text.append(entry.text);
    images->text.push_back('\0');
  }
}

// Reads a whole file into *bytes; false when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string* bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes->clear();
  char block[65536];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes->append(block, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

// Reads the five files of folder into images. Returns false with a message
// naming the first file that cannot be read.
bool ReadDataImages(const std::string& folder, DataImages* images, std::string* message) {
  for (int i = 0; i < 5; i++) {
    const std::string path = folder + "/" + DataImageNames[i];
    if (!ReadWhole(path, ImageOf(images, i))) {
      *message = "cannot read " + path + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

// Writes the five files into folder (which must exist), each replaced whole.
// Returns false with a message on the first file that fails.
bool WriteDataImages(const std::string& folder, const DataImages& images, std::string* message) {
  for (int i = 0; i < 5; i++) {
    if (!WriteWhole(folder + "/" + DataImageNames[i], ImageOf(images, i), message)) return false;
  }
  return true;
}
