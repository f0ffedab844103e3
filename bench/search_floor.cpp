// bench_search_floor: the least work a search for one word can do over the data
// files, as the floor the companion's whole process is measured against. It maps
// the five files, walks the word list to the word's number, reads the word's run
// and, for each verse of it, the verse's record and text, counting the word in the
// text, and writes one line per verse and a summary. It checks nothing and trusts
// the files: it is a measure, not a reader.
//
//   bench_search_floor DATA_FOLDER WORD
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The whole of file name of folder, mapped read-only; null when it cannot be.
const char* MapFile(int folder, const char* name) {
  int fd = openat(folder, name, O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) return nullptr;
  void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  return at == MAP_FAILED ? nullptr : static_cast<const char*>(at);
}

// The times word (lower case) stands in text as a whole word, in any case.
int CountWord(const char* text, const char* word, size_t length) {
  int count = 0;
  for (const char* at = text; *at != '\0'; ++at) {
    if (at != text && std::isalpha(static_cast<unsigned char>(at[-1]))) continue;
    size_t i = 0;
    while (i < length && std::tolower(static_cast<unsigned char>(at[i])) == word[i]) ++i;
    if (i == length && !std::isalpha(static_cast<unsigned char>(at[i]))) ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_search_floor DATA_FOLDER WORD\n");
    return 2;
  }
  int folder = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const char* words = MapFile(folder, "_avwrds.dat");
  const auto* starts = reinterpret_cast<const uint32_t*>(MapFile(folder, "_avwptr.dat"));
  const auto* index = reinterpret_cast<const uint16_t*>(MapFile(folder, "_avwidx.dat"));
  const auto* records = reinterpret_cast<const uint8_t*>(MapFile(folder, "_avvidx.dat"));
  const char* text = MapFile(folder, "_avtext.dat");
  if (!words || !starts || !index || !records || !text) {
    std::fprintf(stderr, "bench_search_floor: cannot map the data files of %s\n", argv[1]);
    return 1;
  }
  const char* word = argv[2];
  const size_t length = std::strlen(word);
  int number = 0;  // the list ends with its last word: a missing word is not looked for
  for (const char* at = words; std::strcmp(at, word) != 0; at += std::strlen(at) + 1) ++number;
  static char out[1 << 20];
  size_t used = 0;
  int verses = 0;
  int occurrences = 0;
  for (uint32_t i = starts[number]; i < starts[number + 1] && used < sizeof out - 64; ++i) {
    const uint8_t* record = records + 7 * index[i];
    uint32_t offset;
    std::memcpy(&offset, record + 3, 4);
    occurrences += CountWord(text + offset, word, length);
    used += static_cast<size_t>(
        std::snprintf(out + used, 64, "%d %d:%d\n", record[0], record[1], record[2]));
    ++verses;
  }
  used += static_cast<size_t>(
      std::snprintf(out + used, 64, "%d verses, %d occurrences\n", verses, occurrences));
  return write(1, out, used) == static_cast<ssize_t>(used) ? 0 : 1;
}
