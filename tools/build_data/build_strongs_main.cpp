// quill_build_strongs: makes the three Strong's files (the spans of each verse,
// the verses of each number, the lexicon) from the King James module and the two
// lexicon modules, or checks existing ones against the stored verse texts.
//
//   quill_build_strongs DIR          build into DIR (made when missing)
//   quill_build_strongs --check DIR  check the three files in DIR
//
// The spans whose words the cleaned text lacks are listed on standard error with
// their verses. Exit 0 on success, 1 when a source cannot be read, a check fails
// or a file cannot be written, 2 on a bad command line.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/build_data/data_images.h"
#include "tools/build_data/lexicon_reader.h"
#include "tools/build_data/module_reader.h"
#include "tools/build_data/strongs_images.h"
#include "tools/build_data/verse_label.h"

namespace {

constexpr const char* SwordLibrary = "/usr/share/sword";
constexpr const char* KingJamesModule = "engKJV2006eb";

int Fail(const std::string& message) {
  std::fprintf(stderr, "quill_build_strongs: %s\n", message.c_str());
  return 1;
}

// The stored texts of the verses of a text image (zero-separated, in order).
std::vector<std::string> TextsOf(const std::string& image) {
  std::vector<std::string> texts;
  for (size_t at = 0; at < image.size();) {
    const size_t end = image.find('\0', at);
    texts.push_back(image.substr(at, end - at));
    at = end + 1;
  }
  return texts;
}

int CheckFolder(const std::string& folder) {
  DataImages data;
  StrongsImages images;
  std::string message;
  if (!ReadDataImages(folder, &data, &message) || !ReadStrongsImages(folder, &images, &message))
    return Fail(message);
  if (!CheckStrongsImages(images, TextsOf(data.text), &message))
    return Fail("check failed: " + message);
  std::printf("%s: the Strong's files pass every check\n", folder.c_str());
  return 0;
}

int BuildFolder(const std::string& folder) {
  std::vector<VerseEntry> verses;
  std::string message;
  if (!ReadModuleVerses(SwordLibrary, KingJamesModule, &verses, &message)) return Fail(message);
  std::vector<std::vector<TaggedSpan>> spans(verses.size());
  std::vector<std::string> texts;
  std::vector<std::string> labels;
  for (size_t v = 0; v < verses.size(); ++v) {
    texts.push_back(CleanVerseWithSpans(verses[v].text, &spans[v]));
    labels.push_back(VerseLabel(verses[v].book, verses[v].chapter, verses[v].verse));
  }
  StrongsImages images;
  std::vector<std::string> unmatched;
  BuildSpanImages(spans, labels, &images, &unmatched);
  for (const std::string& line : unmatched) std::fprintf(stderr, "unmatched: %s\n", line.c_str());
  std::fprintf(stderr, "quill_build_strongs: %zu unmatched spans\n", unmatched.size());
  if (!ReadLexicons(SwordLibrary, &images.lexicon, &message)) return Fail(message);
  if (!CheckStrongsImages(images, texts, &message)) return Fail("nothing written: " + message);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Fail("cannot make " + folder + ": " + error.message());
  if (!WriteStrongsImages(folder, images, &message)) return Fail(message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return CheckFolder(argv[2]);
  if (argc == 2 && argv[1][0] != '-') return BuildFolder(argv[1]);
  std::fprintf(stderr, "usage: quill_build_strongs DIR | quill_build_strongs --check DIR\n");
  return 2;
}
