// quill_build_topics: makes the topic file from the topical module (Nave's
// Topical Bible), its references converted to the verse indexes of the records
// file already in the folder, or checks an existing one.
//
//   quill_build_topics DIR          build DIR/_avtopic.dat (DIR/_avvidx.dat must be there)
//   quill_build_topics --check DIR  check DIR/_avtopic.dat
//
// The misread references and the plain ones read, the references that do not
// convert and the links that name no topic are listed on standard error with
// their topics, then counted. Exit 0
// on success, 1 when a source cannot be read, the check fails or the file cannot
// be written, 2 on a bad command line.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/build_data/data_images.h"
#include "tools/build_data/topic_images.h"
#include "tools/build_data/topic_reader.h"
#include "topics/topics_format.h"

namespace {

constexpr const char* SwordLibrary = "/usr/share/sword";
constexpr const char* TopicModule = "Nave";

int Fail(const std::string& message) {
  std::fprintf(stderr, "quill_build_topics: %s\n", message.c_str());
  return 1;
}

// Reads folder's file name into *bytes; false with a message.
bool ReadFile(const std::string& folder, const char* name, std::string* bytes,
              std::string* message) {
  const std::string path = folder + "/" + name;
  if (ReadWhole(path, bytes)) return true;
  *message = "cannot read " + path + ": " + std::strerror(errno);
  return false;
}

void Report(const char* what, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::fprintf(stderr, "%s: %s\n", what, line.c_str());
}

int CheckFolder(const std::string& folder) {
  std::string image, message;
  if (!ReadFile(folder, TopicFileName, &image, &message)) return Fail(message);
  if (!CheckTopicImage(image, &message)) return Fail("check failed: " + message);
  std::printf("%s: the topic file passes every check\n", folder.c_str());
  return 0;
}

int BuildFolder(const std::string& folder) {
  std::string records, message;
  if (!ReadFile(folder, DataImageNames[0], &records, &message)) return Fail(message);
  std::vector<std::pair<std::string, std::string>> raw;
  if (!ReadTopicEntries(SwordLibrary, TopicModule, &raw, &message)) return Fail(message);
  std::vector<SourceTopic> entries;
  MarkupNotes notes;
  for (const auto& [name, markup] : raw) entries.push_back(ReadTopicMarkup(name, markup, &notes));
  std::string image;
  TopicProblems problems;
  if (!BuildTopicImage(entries, VerseFinder(records), &image, &problems, &message))
    return Fail("nothing written: " + message);
  Report("misread", notes.misread);
  Report("plain", notes.plain);
  Report("unconverted", problems.unconverted);
  Report("unlinked", problems.unlinked);
  std::fprintf(stderr,
               "quill_build_topics: %zu misread references, %zu plain ones read, %zu references "
               "unconverted, %zu links unlinked\n",
               notes.misread.size(), notes.plain.size(), problems.unconverted.size(),
               problems.unlinked.size());
  if (!CheckTopicImage(image, &message)) return Fail("nothing written: " + message);
  if (!WriteWhole(folder + "/" + TopicFileName, image, &message)) return Fail(message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return CheckFolder(argv[2]);
  if (argc == 2 && argv[1][0] != '-') return BuildFolder(argv[1]);
  std::fprintf(stderr, "usage: quill_build_topics DIR | quill_build_topics --check DIR\n");
  return 2;
}
