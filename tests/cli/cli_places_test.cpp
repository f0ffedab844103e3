// Where the companion finds its data and note sets, and its command line, run as a
// user runs it: a copy of the program in PREFIX/bin with the data installed in
// PREFIX/share/quillmere, a home folder of its own, and XDG_DATA_DIRS pointing at
// an empty folder, so nothing of this machine's own installation is seen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The tests build a throwaway folder tree, run the copied program in it through a shell, and
// compare its exit code, standard output and standard error with exact text. SetUp leaves the tree
// without data files, so a test that needs them calls Install before its first Run. The tree on
// disk is the state that the runs of one test share: a set imported by one Run is there for the
// next to export.
struct Outcome {
  int code;
  std::string out, err;
};

class CliPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip returns from here, so the tree is not made and the test body does not run.
    if (!fs::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"))
      GTEST_SKIP() << "the build's data files are not there";
    fs::create_directories(root.file("prefix/bin"));
    // The program is copied, not run in place, because two of the folders it searches are found
    // from where it lies: ../share/quillmere and data beside it.
    fs::copy_file(QUILL_BINARY_DIR "/quillmere-cli", root.file("prefix/bin/quillmere-cli"));
    fs::create_directories(root.file("home"));
    fs::create_directories(root.file("nowhere"));
    fs::create_directories(root.file("work"));
  }
  // The shipped files installed in PREFIX/share/quillmere.
  void Install() {
    fs::create_directories(Shared());
    // copy_file throws when the target exists, so a test can call this once at most.
    for (const auto& entry : fs::directory_iterator(QUILL_TEST_DATA))
      fs::copy_file(entry.path(), Shared() + "/" + entry.path().filename().string());
  }
  std::string Shared() const { return root.file("prefix/share/quillmere"); }
  std::string User() const { return root.file("home/.local/share/quillmere"); }
  // Runs the copy in folder ("work" by default) with the test's own home.
  Outcome Run(const std::string& args, const std::string& folder = "work") {
    // Standard error goes to a folder outside root, so the capture adds no file to the folders
    // under test.
    testsupport::TempFolder errors;
    // With XDG_DATA_HOME unset, HOME alone decides the user's folder. The paths are quoted but
    // args is not: the shell splits it, and a test quotes a set name with a space itself.
    std::string command = "cd '" + root.file(folder) + "' && env -u XDG_DATA_HOME HOME='" +
                          root.file("home") + "' XDG_DATA_DIRS='" + root.file("nowhere") + "' '" +
                          root.file("prefix/bin/quillmere-cli") + "' " + args + " 2>'" +
                          errors.file("err") + "'";
    Outcome outcome{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    // The pipe is read to its end before pclose, since a program still writing to a closed pipe
    // would be ended by SIGPIPE.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.out.append(buffer, n);
    int status = pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = ReadFile(errors.file("err"));
    return outcome;
  }
  testsupport::TempFolder root;
};

TEST_F(CliPlaces, WithoutDataAnywhereTheMessageNamesEveryFolderLookedIn) {
  Outcome got = Run("ref Ge");
  EXPECT_EQ(got.code, 3);
  // The whole text is compared, so the order of the search is fixed too: current folder first,
  // user's folder last.
  EXPECT_EQ(got.err,
            "quillmere-cli: cannot load the data: _avwrds.dat is missing\n"
            "quillmere-cli: Looked for the data files in:\n"
            "quillmere-cli: " +
                root.file("work") +
                " (the current folder)\n"
                "quillmere-cli: " +
                Shared() +
                "\n"
                "quillmere-cli: " +
                root.file("prefix/bin/data") +
                "\n"
                "quillmere-cli: " +
                root.file("nowhere/quillmere") +
                "\n"
                "quillmere-cli: " +
                User() + "\n");
  EXPECT_FALSE(fs::exists(User())) << "a failed lookup writes nothing";
}

TEST_F(CliPlaces, TheInstalledDataServesAnyFolderAndTheCurrentFolderStillWins) {
  Install();
  Outcome installed = Run("search faith");
  EXPECT_EQ(installed.code, 0) << installed.err;
  EXPECT_NE(installed.out.find("231 verses, 247 occurrences"), std::string::npos);
  // A current folder holding data files is used as it is, even a damaged one: a
  // folder missing one file is reported, not passed over.
  testsupport::CopyDataFiles(root.file("work"));
  // The installed copy is still complete, so falling back to it would end with 0; the 3 below
  // shows that the search stopped at the current folder.
  fs::remove(root.file("work/_avtext.dat"));
  Outcome damaged = Run("ref Ge");
  EXPECT_EQ(damaged.code, 3);
  EXPECT_EQ(damaged.err, "quillmere-cli: cannot load the data: _avtext.dat is missing\n");
}

TEST_F(CliPlaces, NotesCommandsUseTheUsersFolderPreparedOnFirstUse) {
  Install();
  WriteFile(root.file("work/in.txt"), "Quillmere notes 1\n## Joh 3:16\n| for God so loved\n");
  Outcome imported = Run("notes import 'My Notes' in.txt");
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_TRUE(fs::exists(User() + "/My Notes.nmd"));
  // The import names only My Notes, so this table can only have come from the shipped files.
  EXPECT_EQ(ReadFile(User() + "/Readings Through the Year.dti"),
            ReadFile(Shared() + "/Readings Through the Year.dti"));
  Outcome exported = Run("notes export 'My Notes' out.txt");
  EXPECT_EQ(exported.code, 0) << exported.err;
  // The heading went in as "Joh" and comes out under the book's full name.
  EXPECT_EQ(ReadFile(root.file("work/out.txt")),
            "Quillmere notes 1\n\n## John 3:16\n| for God so loved\n\n");
  EXPECT_FALSE(fs::exists(root.file("work/My Notes.nmd"))) << "no set made in the current folder";
}

TEST_F(CliPlaces, OptionsAsUsual) {
  Install();
  Outcome help = Run("--help");
  EXPECT_EQ(help.code, 0);
  // The space after the name keeps "ref" from being found in the line of "refs".
  for (const char* command : {"ref", "text", "search", "strongs", "topic", "phrase", "render",
                              "refs", "list", "xrefs", "notes"})
    EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  EXPECT_EQ(Run("--version").out, "quillmere-cli " QUILL_VERSION "\n");
  struct Row {
    const char* args;
    int code;
    const char* out;       // the start of standard output
    const char* lastLine;  // standard error's last line
  } rows[] = {
      {"search --mode=any faith hope", 0, "", ""},
      {"--data=" QUILL_TEST_DATA " ref Ge 1:1", 0, "0 0\n", ""},
      {"-- ref Ge 1:1", 0, "0 0\n", ""},
      {"ref -- --one", 1, "", "Unrecognized Refrence\n"},
      {"--bogus ref Ge", 2, "", "quillmere-cli: unknown option --bogus\n"},
      {"search --bogus faith", 2, "", "quillmere-cli: unknown option --bogus\n"},
      {"search --mode=some faith", 2, "",
       "quillmere-cli: --mode does not take the value \"some\"\n"},
      {"search faith --range", 1, "",
       "No verses matching search criteria.\n"},  // text, not an option
      {"search --range", 2, "", "quillmere-cli: option --range needs a value\n"},
      {"text -1", 2, "", "quillmere-cli: unknown option -1\n"},
      {"frobnicate", 2, "", "quillmere-cli: unknown command frobnicate\n"},
  };
  // An empty out matches any output, and lastLine is compared only when the code is not 0.
  for (const Row& r : rows) {
    Outcome got = Run(r.args);
    EXPECT_EQ(got.code, r.code) << r.args << ": " << got.err;
    EXPECT_EQ(got.out.substr(0, std::string(r.out).size()), r.out) << r.args;
    std::string err = got.err;
    // The search starts before the final newline: in "usage: x\nmsg\n", 13 bytes, it starts at 11,
    // finds the newline at 8 and leaves "msg\n". The size check keeps size() - 2 from wrapping on
    // an empty text.
    size_t last = err.size() > 1 ? err.rfind('\n', err.size() - 2) : std::string::npos;
    std::string lastLine = last == std::string::npos ? err : err.substr(last + 1);
    if (r.code == 2) {
      EXPECT_EQ(err.substr(0, 7), "usage: ") << r.args;
    }
    if (r.code != 0) {
      EXPECT_EQ(lastLine, r.lastLine) << r.args << ": " << err;
    }
  }
}

}  // namespace
