// The companion's notes export and import, run as a user runs them: a round trip
// of every troublesome note leaves the notes file byte for byte as it was, an edited
// file comes back as edited, and a malformed file changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../notes/note_folder.h"
#include "run_cli.h"
#include "support/temp_folder.h"

namespace {

using clitest::Outcome;
using testsupport::ReadFile;
using testsupport::WriteFile;

const std::string Data = std::string("--data '") + QUILL_TEST_DATA + "' ";

class CliNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"))
      GTEST_SKIP() << "the build's data files are not there";
  }
  Outcome Cli(const std::string& args) { return clitest::RunIn(folder.path(), Data + args); }
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in{folder.path()};
};

// Every byte a note can hold, 1 to 255, lone CR and LF among them.
std::string EveryByte() {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  return all;
}

// Notes that look like the format itself, or lean on its edges.
const std::vector<PlacedNote> Troublesome() {
  return {
      {0, "## Genesis 1:2"},
      {1, "| a bar\r\n\\ a backslash \\r\r\n|"},
      {2, "\r\n\r\nblank lines around\r\n\r\n"},
      {3, EveryByte()},
      {4, "lone\rCR and lone\nLF\n\r"},
      {5, "trailing   \r\n   leading\r\n\t tab"},
      {6, "Quillmere notes 1"},
      {7, " "},
      {8, "\xB6 caf\xE9 \x80 \x81\x8D\x8F\x90\x9D \x93quoted\x94"},
      {17539, "Song of Solomon 1:2, a book name of three words"},
      {31101, std::string(65533, 'x')},
  };
}

TEST_F(CliNotes, RoundTripKeepsTheNotesFileByteForByte) {
  WriteNoteSet("Study", Troublesome());
  const std::string before = ReadFile("Study.nmd");
  Outcome exported = Cli("notes export Study study.txt");
  ASSERT_EQ(exported.code, 0) << exported.err;
  const std::string text = ReadFile("study.txt");
  EXPECT_EQ(Cli("notes export Study").out, text);
  EXPECT_EQ(Cli("notes export Study -").out, text);  // "-" is standard output, not a file
  EXPECT_FALSE(std::filesystem::exists("-"));
  EXPECT_EQ(Cli("notes export Study ./-").code, 0);  // a file of that name, when asked so
  EXPECT_EQ(ReadFile("-"), text);
  EXPECT_EQ(text.rfind("Quillmere notes 1\n\n## Genesis 1:1\n| ## Genesis 1:2\n\n", 0), 0u);
  EXPECT_NE(text.find("\n## Revelation 22:21\n"), std::string::npos);
  EXPECT_NE(text.find("\xC2\xB6 caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos);  // UTF-8
  Outcome same = Cli("notes import Study study.txt");
  ASSERT_EQ(same.code, 0) << same.err;
  EXPECT_EQ(ReadFile("Study.nmd"), before);
  Outcome copy = Cli("notes import Copy study.txt");  // made by the import
  ASSERT_EQ(copy.code, 0) << copy.err;
  EXPECT_EQ(ReadFile("Copy.nmd"), before);
  EXPECT_EQ(ReadFile("Copy.nmi"), IndexBytes(before));
  EXPECT_EQ(Cli("notes export Copy").out, text);
}

// As a text editor leaves it: a changed line, a note gone, a note added with an
// abbreviated heading, CR LF line ends and a byte-order mark.
TEST_F(CliNotes, AnEditedFileComesBackAsEdited) {
  WriteNoteSet("Study", {{0, "first\r\nsecond"}, {5, "gone soon"}});
  ASSERT_EQ(Cli("notes export Study study.txt").code, 0);
  WriteFile("edited.txt",
            "\xEF\xBB\xBFQuillmere notes 1\r\n\r\n## Genesis 1:1\r\n| first\r\n| changed\r\n\r\n"
            "## Ex 3:4\r\n| Moses, Moses.\r\n|\r\n| \xE2\x80\x9CHere am I.\xE2\x80\x9D\r\n");
  Outcome imported = Cli("notes import --replace Study edited.txt");
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(imported.out, "1 note added, 1 changed, 1 removed\n");
  EXPECT_EQ(LoadedNote("Study", 0), "first\r\nchanged");
  EXPECT_EQ(LoadedNote("Study", 5), "");
  EXPECT_EQ(LoadedNote("Study", 1583), "Moses, Moses.\r\n\r\n\x93Here am I.\x94");
}

// A file holding only its first line emptied a set of seven notes and ended with 0.
// An import that would remove notes is refused, naming how many, and changes
// nothing unless --replace asks for it; every import says what it did.
TEST_F(CliNotes, AnImportThatWouldRemoveNotesIsRefusedUnlessAskedFor) {
  WriteNoteSet("Study", {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {6, "g"}});
  const std::string notes = ReadFile("Study.nmd");
  const std::string index = ReadFile("Study.nmi");
  WriteFile("empty.txt", "Quillmere notes 1\n");
  Outcome got = Cli("notes import Study empty.txt");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(got.err,
            "quillmere-cli: the import would remove 7 notes of \"Study\" that empty.txt does not "
            "hold; nothing was changed (--replace removes them)\n");
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(ReadFile("Study.nmd"), notes);
  EXPECT_EQ(ReadFile("Study.nmi"), index);
  const struct {
    const char* args;
    std::string file;
    const char* out;
  } rows[] = {
      {"notes import Study more.txt",
       "## Ge 1:1\n| a\n## Ge 1:2\n| B\n## Ge 1:3\n| c\n"
       "## Ge 1:4\n| d\n## Ge 1:5\n| e\n## Ge 1:6\n| f\n## Ge 1:7\n| g\n## Ge 1:8\n| h\n"
       "## Re 22:21\n| end\n",
       "2 notes added, 1 changed, 0 removed\n"},
      {"notes import Study more.txt",
       "## Ge 1:1\n| a\n## Ge 1:2\n| B\n## Ge 1:3\n| c\n"
       "## Ge 1:4\n| d\n## Ge 1:5\n| e\n## Ge 1:6\n| f\n## Ge 1:7\n| g\n## Ge 1:8\n| h\n"
       "## Re 22:21\n| end\n",
       "0 notes added, 0 changed, 0 removed\n"},
      {"notes import --replace Study more.txt", "## Ge 1:2\n| b\n",
       "0 notes added, 1 changed, 8 removed\n"},
      {"notes import --replace Study more.txt", "", "0 notes added, 0 changed, 1 removed\n"},
      {"notes import Fresh more.txt", "## Ex 3:4\n| Moses\n",
       "1 note added, 0 changed, 0 removed\n"},
  };
  for (const auto& r : rows) {
    WriteFile("more.txt", "Quillmere notes 1\n" + r.file);
    got = Cli(r.args);
    EXPECT_EQ(got.code, 0) << r.args << ": " << got.err;
    EXPECT_EQ(got.out, r.out) << r.args;
  }
  EXPECT_EQ(ReadFile("Study.nmd"), std::string(31102, '\0'));
  EXPECT_EQ(LoadedNote("Fresh", 1583), "Moses");
}

// A set is named in UTF-8 on the command line: that finds a set whose files an
// older version named in cp1252, an import makes one with UTF-8 file names, and a
// name with characters that the program cannot show on a tab is refused.
TEST_F(CliNotes, SetNamesAreUtf8AndFindOlderCp1252Files) {
  WriteNoteSet("\xC9tudes", {{0, "older"}});  // cp1252 on disk
  Outcome got = Cli("notes export '\xC3\x89tudes'");
  EXPECT_EQ(got.code, 0) << got.err;
  EXPECT_NE(got.out.find("| older\n"), std::string::npos);
  WriteFile("ok.txt", "Quillmere notes 1\n## Ge 1:1\n| new\n");
  got = Cli("notes import 'Caf\xC3\xA9' ok.txt");
  EXPECT_EQ(got.code, 0) << got.err;
  EXPECT_TRUE(std::filesystem::exists("Caf\xC3\xA9.nmi"));
  EXPECT_FALSE(std::filesystem::exists("Caf\xE9.nmi"));
  got = Cli("notes import 'Agape \xE1\xBC\x80\xCE\xB3\xE1\xBD\xB1\xCF\x80\xCE\xB7' ok.txt");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(
      got.err,
      "quillmere-cli: Error creating note files: \"Agape \xE1\xBC\x80\xCE\xB3\xE1\xBD\xB1\xCF\x80"
      "\xCE\xB7\": a set's name can hold only the characters of Windows-1252\n");
  for (const std::string& file : FolderFiles()) EXPECT_FALSE(file.starts_with("Agape")) << file;
}

TEST_F(CliNotes, MalformedFilesAreRefusedByLineAndChangeNothing) {
  const std::string head = "Quillmere notes 1\n";
  const struct {
    std::string text;
    int line;
    std::string message;
  } rows[] = {
      {"", 1, "not a notes file: the first line must be \"Quillmere notes 1\""},
      {"Quillmere notes 2\n", 1, "not a notes file"},
      {head + "| orphan\n", 2, "a note line comes before the first heading"},
      {head + "## Genesis 1:1\n", 2, "the heading has no note lines under it"},
      {head + "## Genesis 1:1\n## Genesis 1:2\n| x\n", 2, "the heading has no note lines"},
      {head + "## Genesis 1\n| x\n", 2, "\"Genesis 1\" is not the reference of one verse"},
      {head + "## Genesis 1:99\n| x\n", 2, "\"Genesis 1:99\" is not the reference"},
      {head + "## Nowhere 1:1\n| x\n", 2, "\"Nowhere 1:1\" is not the reference"},
      {head + "## Genesis 1:1x\n| x\n", 2, "\"Genesis 1:1x\" is not the reference"},
      {head + "## Ge 01:1\n| x\n", 2, "\"Ge 01:1\" is not the reference"},
      {head + "## Jude 2:1\n| x\n", 2, "\"Jude 2:1\" is not the reference"},
      {head + "## Ge 1:1\n| x\n\n## Genesis 1:1\n| y\n", 5,
       "Genesis 1:1 has a note already, on line 2"},
      {head + "## Ge 1:1\n|x\n", 3, "the line is neither a heading"},
      {head + "## Ge 1:1\nplain text\n", 3, "the line is neither a heading"},
      {head + "## Ge 1:1\n\\ a\\tb\n", 3, "a backslash must be followed by"},
      {head + "## Ge 1:1\n| \xE2\x86\x92\n", 3, "the character U+2192 cannot be kept in a note"},
      {head + "## Ge 1:1\n| \xC3\n", 3, "the bytes are not UTF-8"},
      {head + "## Ge 1:1\n| \xC0\xAF\n", 3, "the bytes are not UTF-8"},
      {head + "## Ge 1:1\n\\ \\\n", 3, "a backslash must be followed by"},
      {head + "## Ge 1:1\n| " + std::string(65534, 'x') + "\n", 3,
       "the note is longer than a note can be"},
      {head + "## Ge 1:1\n| " + std::string(65533, 'x') + "\n|\n", 4,
       "the note is longer than a note can be"},
  };
  WriteNoteSet("Study", {{0, "kept"}});
  const std::string notes = ReadFile("Study.nmd");
  const std::string index = ReadFile("Study.nmi");
  for (const auto& r : rows) {
    WriteFile("bad.txt", r.text);
    for (const char* set : {"Study", "Fresh"}) {
      Outcome got = Cli(std::string("notes import ") + set + " bad.txt");
      EXPECT_EQ(got.code, 1) << r.line << " " << r.message;
      const std::string start =
          "quillmere-cli: bad.txt:" + std::to_string(r.line) + ": " + r.message;
      EXPECT_EQ(got.err.substr(0, start.size()), start) << got.err;
      EXPECT_EQ(got.err.back(), '\n');
    }
    EXPECT_EQ(ReadFile("Study.nmd"), notes) << r.message;
    EXPECT_EQ(ReadFile("Study.nmi"), index) << r.message;
    EXPECT_FALSE(std::filesystem::exists("Fresh.nmd")) << r.message;
  }
}

TEST_F(CliNotes, SetsThatAreNotThereAndBadArguments) {
  const struct {
    std::string args;
    int code;
    std::string err;
  } rows[] = {
      {"notes export Nothing", 1, "quillmere-cli: there is no note set \"Nothing\" here\n"},
      {"notes import Study missing.txt", 1,
       "quillmere-cli: could not read missing.txt: No such file or directory\n"},
      {"notes import ../Outside ok.txt", 1,
       "quillmere-cli: Error creating note files: \"../Outside\": a set's name holds no \"/\" "
       "and at most 98 characters\n"},
      {"notes", 2,
       "usage: quillmere-cli [--data DIR] [--cp1252] notes export SET [FILE] | notes import "
       "[--replace] SET "
       "FILE\n"},
      {"notes import Study", 2,
       "usage: quillmere-cli [--data DIR] [--cp1252] notes export SET [FILE] | notes import "
       "[--replace] SET "
       "FILE\n"},
      {"notes erase Study", 2,
       "usage: quillmere-cli [--data DIR] [--cp1252] notes export SET [FILE] | notes import "
       "[--replace] SET "
       "FILE\n"},
  };
  WriteFile("ok.txt", "Quillmere notes 1\n## Ge 1:1\n| x\n");
  for (const auto& r : rows) {
    Outcome got = Cli(r.args);
    EXPECT_EQ(got.code, r.code) << r.args;
    EXPECT_EQ(got.err, r.err) << r.args;
  }
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"ok.txt"}));
}

// An export to standard output that cannot be written fails with the reason; it
// used to crash while naming the file it could not write.
TEST_F(CliNotes, AnExportThatCannotBeWrittenSaysWhy) {
  WriteNoteSet("Study", {{0, "a note"}, {31101, std::string(65533, 'x')}});
  Outcome got = Cli("notes export Study >/dev/full");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(got.err, "quillmere-cli: could not write the output: No space left on device\n");
  got = Cli("notes export Study no-such-folder/notes.txt");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(got.err,
            "quillmere-cli: could not write no-such-folder/notes.txt: No such file or directory\n");
}

// An export onto a file of a set (by any path: ./Study.nmd, a hard link, a symbolic
// link), of a set that does not load, or of the data wrote the text over it and
// ended with 0, and the set no longer loaded; an export to a symbolic link put a
// plain file in the link's place, and one to a FIFO or a device replaced it. Each
// own file is refused, a link is written through, and a FIFO, a device or a folder
// is refused with the system's reason.
TEST_F(CliNotes, AnExportGoesOnlyWhereAFileOfTheUsersMayBe) {
  WriteNoteSet("Study", {{0, "a note"}});
  WriteFile("Study.dti", std::string(2976, '\0'));
  WriteFile("Broken.nmd", "no index");
  std::filesystem::create_directory("data");
  testsupport::CopyDataFiles(folder.file("data"));
  for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat", "_avtopic.dat"})
    WriteFile(folder.file("data/") + name, name);
  std::filesystem::create_directory("out");
  std::filesystem::create_hard_link("Study.nmd", "hard.txt");
  std::filesystem::create_symlink("Study.nmd", "link.txt");
  std::filesystem::create_symlink("out/real.txt", "to-real.txt");
  std::filesystem::create_symlink("../elsewhere.txt", "out/up.txt");
  std::filesystem::create_symlink("/dev/null", "null");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  WriteFile("out/real.txt", "old text");
  const std::string set = ReadFile("Study.nmd"), index = ReadFile("Study.nmi");
  const std::string text = Cli("notes export Study").out;
  ASSERT_NE(text.find("| a note"), std::string::npos);
  const std::string own = ": it is a file of a note set or of the data\n";
  const struct {
    std::string file;
    std::string err;        // empty: the export is written
    std::string writtenAt;  // where the text then is
  } rows[] = {
      {"Study.nmd", own, ""},
      {"./Study.nmd", own, ""},
      {"hard.txt", own, ""},
      {"link.txt", own, ""},
      {"Study.nmi", own, ""},
      {"Study.dti", own, ""},
      {"Broken.nmd", own, ""},
      {"data/_avtext.dat", own, ""},
      {"data/_avspan.dat", own, ""},
      {"data/_avsnum.dat", own, ""},
      {"data/_avlex.dat", own, ""},
      {"data/_avtopic.dat", own, ""},
      {"pipe", ": not a regular file\n", ""},
      {"null", ": not a regular file\n", ""},
      {"out", ": Is a directory\n", ""},
      {"to-real.txt", "", "out/real.txt"},
      {"out/up.txt", "", "elsewhere.txt"},
  };
  for (const auto& r : rows) {
    Outcome got = clitest::RunIn(folder.path(), "--data data notes export Study " + r.file);
    EXPECT_EQ(got.code, r.err.empty() ? 0 : 1) << r.file;
    EXPECT_EQ(got.err, r.err.empty() ? "" : "quillmere-cli: could not write " + r.file + r.err)
        << r.file;
    if (!r.writtenAt.empty()) {
      EXPECT_EQ(ReadFile(r.writtenAt), text) << r.file;
    }
  }
  EXPECT_EQ(ReadFile("Study.nmd"), set);
  EXPECT_EQ(ReadFile("Study.nmi"), index);
  EXPECT_EQ(ReadFile("Broken.nmd"), "no index");
  EXPECT_EQ(ReadFile("data/_avtext.dat"), ReadFile(std::string(QUILL_TEST_DATA) + "/_avtext.dat"));
  for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat", "_avtopic.dat"})
    EXPECT_EQ(ReadFile(std::string("data/") + name), name);
  for (const char* link : {"link.txt", "to-real.txt", "out/up.txt", "null"})
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
  EXPECT_EQ(std::filesystem::status("pipe").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(Cli("notes export Study | wc -c").out, std::to_string(text.size()) + "\n");
  for (const std::string& file : FolderFiles()) EXPECT_FALSE(file.ends_with(".temp")) << file;
}

// Files of one set that every command read on the way to another: a FIFO as its
// notes file or devotional table (the open waited for ever), a sparse 64 GB notes
// file (the read's allocation threw, exit 134). The other set is exported and
// imported as ever; a FIFO to import from is refused, not read as no notes.
TEST_F(CliNotes, HostileFilesOfOneSetLeaveTheOthersWorking) {
  WriteFile("ok.txt", "Quillmere notes 1\n## Ge 1:1\n| imported\n");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const struct {
    const char* what;
    void (*make)();
  } rows[] = {
      {"a FIFO as the notes file", [] { std::remove("A.nmd"), mkfifo("A.nmd", 0600); }},
      {"a FIFO as the devotional table", [] { mkfifo("A.dti", 0600); }},
      {"a sparse 64 GB notes file", [] { truncate("A.nmd", int64_t(64) << 30); }},
  };
  for (const auto& r : rows) {
    std::remove("A.nmd"), std::remove("A.nmi"), std::remove("A.dti");
    WriteNoteSet("A", {{0, "a"}});
    WriteNoteSet("B", {{0, "b"}});
    r.make();
    Outcome exported = Cli("notes export B");
    EXPECT_EQ(exported.code, 0) << r.what << ": " << exported.err;
    EXPECT_NE(exported.out.find("| b\n"), std::string::npos) << r.what;
    Outcome imported = Cli("notes import B ok.txt");
    EXPECT_EQ(imported.code, 0) << r.what << ": " << imported.err;
    EXPECT_EQ(LoadedNote("B", 0), "imported") << r.what;
    Outcome fromPipe = Cli("notes import B pipe");
    EXPECT_EQ(fromPipe.code, 1) << r.what;
    EXPECT_EQ(fromPipe.err, "quillmere-cli: could not read pipe: not a regular file\n") << r.what;
    EXPECT_EQ(LoadedNote("B", 0), "imported") << r.what;
  }
}

// A file of a set left alone (a notes file whose index never came, an index whose
// notes file went) is no set to import into, and an import that would make that set
// writes over neither of them and leaves no other file of it.
TEST_F(CliNotes, AnImportMakesNoSetOverTheFilesOfOneLeftBehind) {
  WriteFile("ok.txt", "Quillmere notes 1\n## Ge 1:1\n| x\n");
  const struct {
    const char* left;
    const char* err;
  } rows[] = {
      {"Orphan.nmd", "Error creating note files: \"Orphan\": Orphan.nmd: File exists"},
      {"Lone.nmi", "the note set \"Lone\" cannot be used: Lone.nmd: No such file or directory"},
  };
  for (const auto& [left, err] : rows) {
    std::string set(left, std::strchr(left, '.'));
    WriteFile(left, "left behind");
    Outcome got = Cli("notes import " + set + " ok.txt");
    EXPECT_EQ(got.code, 1) << left;
    EXPECT_EQ(got.err, std::string("quillmere-cli: ") + err + "\n");
    EXPECT_EQ(ReadFile(left), "left behind");
    std::remove(left);
    for (const std::string& file : FolderFiles()) EXPECT_FALSE(file.starts_with(set)) << file;
  }
}

// A set that does not load is refused with its file and the system's reason, by an
// export and an import alike, and nothing changes; they used to say there was no
// such set, or that its files could not be made. An index that cannot be opened and
// sorts first used to leave no set at all and make "My Notes" beside the others.
TEST_F(CliNotes, ASetThatDoesNotLoadIsRefusedWithItsFileAndReason) {
  const std::string index = IndexBytes(NotesBytes({}));
  WriteFile("ok.txt", "Quillmere notes 1\n## Ge 1:1\n| x\n");
  ASSERT_EQ(symlink("A loop.nmi", "A loop.nmi"), 0);
  ASSERT_EQ(mkdir("Folder.nmi", 0755), 0);
  ASSERT_EQ(mkfifo("Pipe.nmi", 0644), 0);
  WriteFile("Short.nmi", index);
  WriteFile("Short.nmd", std::string(31101, '\0'));
  WriteFile("Missing.nmi", index);
  WriteNoteSet("Good", {{0, "kept"}});
  const std::vector<std::string> files = FolderFiles();
  const struct {
    std::string set;
    std::string refusal;
  } rows[] = {
      {"A loop", "A loop.nmi: Too many levels of symbolic links"},
      {"Folder", "Folder.nmi: Is a directory"},
      {"Pipe", "Pipe.nmi: not a regular file"},
      {"Short", "Short.nmd: it holds 31,101 notes, not one for each of the 31,102 verses"},
      {"Missing", "Missing.nmd: No such file or directory"},
  };
  for (const auto& r : rows) {
    const std::string err =
        "quillmere-cli: the note set \"" + r.set + "\" cannot be used: " + r.refusal + "\n";
    for (const std::string& args :
         {"notes export '" + r.set + "'", "notes import '" + r.set + "' ok.txt"}) {
      Outcome got = Cli(args);
      EXPECT_EQ(got.code, 1) << args;
      EXPECT_EQ(got.err, err) << args;
      EXPECT_EQ(got.out, "") << args;
    }
  }
  EXPECT_EQ(FolderFiles(), files);
  Outcome good = Cli("notes export Good");
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_EQ(good.out, "Quillmere notes 1\n\n## Genesis 1:1\n| kept\n\n");
  EXPECT_EQ(FolderFiles(), files);
}

// The companion reads the one set it is given, so a set past the 31 that a start of
// the program loads is there for it.
TEST_F(CliNotes, ASetPastTheStartUpLimitIsExported) {
  for (int i = 1; i <= 35; ++i) WriteNoteSet("Set " + std::to_string(100 + i), {});
  WriteNoteSet("Set 140", {{1, "late"}});
  Outcome got = Cli("notes export 'Set 140'");
  EXPECT_EQ(got.code, 0) << got.err;
  EXPECT_EQ(got.out, "Quillmere notes 1\n\n## Genesis 1:2\n| late\n\n");
}

// A stored note of 70,003 characters (another program wrote it) is exported whole,
// with a word on standard error; it used to be cut to 65,535 without one. The
// import refuses it by its line until it is shortened, and changes nothing.
TEST_F(CliNotes, ANoteLongerThanANoteCanBeIsExportedWholeAndToldOf) {
  const std::string huge(70003, 'x');
  WriteNoteSet("Study", {{0, huge}, {1, "next"}});
  const std::string notes = ReadFile("Study.nmd");
  Outcome got = Cli("notes export Study long.txt");
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.err,
            "quillmere-cli: the note on Genesis 1:1 is 70,003 characters long, more than a note "
            "can hold (65,533): it was exported whole, and an import takes it back once it is "
            "shortened\n");
  EXPECT_EQ(ReadFile("long.txt"),
            "Quillmere notes 1\n\n## Genesis 1:1\n| " + huge + "\n\n## Genesis 1:2\n| next\n\n");
  got = Cli("notes import Study long.txt");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(got.err.rfind("quillmere-cli: long.txt:4: the note is longer than a note can be", 0),
            0u)
      << got.err;
  EXPECT_EQ(ReadFile("Study.nmd"), notes);
}

// A one-line import of 100 MB is refused by its line without copies of it: it
// used to take four times its size, and with memory held to 250 MB the companion
// died of the failed allocation instead of naming the line.
TEST_F(CliNotes, AnOverLongLineIsRefusedBeforeItIsCopied) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#endif
  WriteNoteSet("Study", {{0, "kept"}});
  const std::string notes = ReadFile("Study.nmd");
  WriteFile("big.txt", "Quillmere notes 1\n## Ge 1:1\n| " + std::string(100'000'000, 'x') + "\n");
  Outcome got = Cli("notes import Study big.txt");
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(
      got.err,
      "quillmere-cli: big.txt:3: the note is longer than a note can be (65,533 characters)\n");
  const std::string limited = "ulimit -v 250000 && cd '" + folder.path() + "' && '" +
                              QUILL_BINARY_DIR "/quillmere-cli' " + Data +
                              "notes import Study big.txt 2>/dev/null";
  EXPECT_EQ(std::system(limited.c_str()), 1 << 8);
  EXPECT_EQ(ReadFile("Study.nmd"), notes);
}

}  // namespace
