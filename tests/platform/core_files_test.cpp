// Files by bare name, share modes, exclusive creation, finding by pattern, mapping,
// names that are no regular file, and where a replacement goes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"

namespace {

using namespace plat;
using testsupport::ReadFile;
using testsupport::WriteFile;

FileHandle Open(const char* name, FileAccess access, FileShare share, FileCreate create) {
  return OpenFile(name, access, share, create, FileHint::None);
}

// The kilobytes of the mapping that starts at `at` that are in memory, from the
// process's own map; -1 when the map does not list it.
long ResidentKbAt(const void* at) {
  char start[32];
  std::snprintf(start, sizeof start, "%lx-", reinterpret_cast<unsigned long>(at));
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.rfind(start, 0) == 0) inside = true;
    if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
  }
  return -1;
}

TEST(CoreFiles, WritesReadsSeeksAndSizes) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  FileHandle f = Open("a.txt", FileAccess::ReadWrite, FileShare::None, FileCreate::CreateNew);
  ASSERT_NE(f, NoFile);
  EXPECT_TRUE(WriteExact(f, "hello world", 11));
  EXPECT_EQ(FileSize(f), 11);
  ASSERT_TRUE(SeekFile(f, 6));
  char five[6] = {};
  EXPECT_TRUE(ReadExact(f, five, 5));
  EXPECT_STREQ(five, "world");
  EXPECT_FALSE(ReadExact(f, five, 1));  // at the end
  EXPECT_FALSE(SeekFile(f, -1));
  CloseFile(f);
  EXPECT_EQ(ReadFile(folder.file("a.txt")), "hello world");
}

TEST(CoreFiles, CreationModes) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  WriteFile("old.txt", "old");
  EXPECT_EQ(Open("old.txt", FileAccess::Write, FileShare::None, FileCreate::CreateNew), NoFile);
  EXPECT_EQ(ReadFile("old.txt"), "old");
  EXPECT_EQ(Open("none.txt", FileAccess::Read, FileShare::Read, FileCreate::OpenExisting), NoFile);
  EXPECT_FALSE(FileExists("none.txt"));
  FileHandle f = Open("old.txt", FileAccess::Write, FileShare::None, FileCreate::CreateAlways);
  ASSERT_NE(f, NoFile);
  CloseFile(f);
  EXPECT_EQ(ReadFile("old.txt"), "");
  f = Open("new.txt", FileAccess::Write, FileShare::None, FileCreate::OpenAlways);
  ASSERT_NE(f, NoFile);
  CloseFile(f);
  EXPECT_TRUE(FileExists("new.txt"));
}

TEST(CoreFiles, ShareModesKeepOpenersApart) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  WriteFile("s.txt", "kept");
  FileHandle reader = Open("s.txt", FileAccess::Read, FileShare::Read, FileCreate::OpenExisting);
  ASSERT_NE(reader, NoFile);
  FileHandle second = Open("s.txt", FileAccess::Read, FileShare::Read, FileCreate::OpenExisting);
  EXPECT_NE(second, NoFile);  // readers share
  CloseFile(second);
  // A writer that shares nothing is refused while a reader holds the file, and
  // its refused open must not have emptied the file.
  EXPECT_EQ(Open("s.txt", FileAccess::Write, FileShare::None, FileCreate::CreateAlways), NoFile);
  EXPECT_EQ(ReadFile("s.txt"), "kept");
  CloseFile(reader);
  FileHandle writer = Open("s.txt", FileAccess::Write, FileShare::None, FileCreate::OpenExisting);
  ASSERT_NE(writer, NoFile);
  EXPECT_EQ(Open("s.txt", FileAccess::Read, FileShare::Read, FileCreate::OpenExisting), NoFile);
  CloseFile(writer);
}

TEST(CoreFiles, DeleteRenameAndFindInByteOrder) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  for (const char* name : {"b.nmi", "My Notes.nmi", "a.nmi", "Z.nmi", "a.nmd", ".hidden.nmi"})
    WriteFile(name, "x");
  EXPECT_EQ(FindFiles("*.nmi"),
            (std::vector<std::string>{"My Notes.nmi", "Z.nmi", "a.nmi", "b.nmi"}));
  EXPECT_TRUE(RenameFile("a.nmi", "c.nmi"));
  EXPECT_TRUE(DeleteFileNamed("b.nmi"));
  EXPECT_FALSE(DeleteFileNamed("b.nmi"));
  EXPECT_EQ(FindFiles("*.nmi"), (std::vector<std::string>{"My Notes.nmi", "Z.nmi", "c.nmi"}));
  EXPECT_TRUE(FindFiles("*.none").empty());
}

TEST(CoreFiles, MapsWholeFilesReadOnly) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  WriteFile("m.dat", std::string("ab\0cd", 5));
  WriteFile("empty.dat", "");
  MappedView view;
  ASSERT_TRUE(MapWholeFile("m.dat", &view));
  EXPECT_EQ(std::string(view.data, view.size), std::string("ab\0cd", 5));
  UnmapView(&view);
  EXPECT_EQ(view.data, nullptr);
  EXPECT_FALSE(MapWholeFile("empty.dat", &view));
  EXPECT_FALSE(MapWholeFile("missing.dat", &view));
  EXPECT_FALSE(MapWholeFile(".", &view));
  EXPECT_EQ(view.size, 0u);
}

// Placed PagesOnly, reading the start of a large file brings in a few pages of it,
// not a 2 MB block: a file read just before (as the text is at each start) may sit
// in the cache in such blocks.
TEST(CoreFiles, AMappedFileIsInMemoryOnlyWhereRead) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  WriteFile("big.dat", std::string(6 << 20, 'x'));
  EXPECT_EQ(ReadFile("big.dat").size(), size_t(6 << 20));
  MappedView view;
  SetMapPlacement(MapPlacement::PagesOnly);
  const bool mapped = MapWholeFile("big.dat", &view);
  SetMapPlacement(MapPlacement::Blocks);
  ASSERT_TRUE(mapped);
  volatile char first = view.data[0];
  EXPECT_EQ(first, 'x');
  const long kb = ResidentKbAt(view.data);
  EXPECT_GE(kb, 4);
  EXPECT_LT(kb, 1024);
  UnmapView(&view);
}

}  // namespace

// Names that are no regular file: a FIFO (whose open waited for a writer for ever),
// a link to a device, a folder. Reading opens and mappings refuse the first two at
// once, and say why; the folder opens, for the note folder's lock, and cannot be read.
TEST(CoreFiles, AFifoOrADeviceIsRefusedWithoutWaiting) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  testsupport::HangGuard guard(20);
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero"), 0);
  mkdir("folder", 0700);
  const struct {
    const char* name;
    FileAccess access;
    FileCreate create;
    int error;  // what LastFileError says; 0: the open succeeds
  } rows[] = {
      {"pipe", FileAccess::Read, FileCreate::OpenExisting, NotRegularFile},
      {"pipe", FileAccess::Write, FileCreate::CreateAlways, NotRegularFile},
      {"pipe", FileAccess::ReadWrite, FileCreate::OpenAlways, NotRegularFile},
      {"zero", FileAccess::Read, FileCreate::OpenExisting, NotRegularFile},
      {"zero", FileAccess::Write, FileCreate::CreateAlways, NotRegularFile},
      {"missing", FileAccess::Read, FileCreate::OpenExisting, ENOENT},
      {"folder", FileAccess::Read, FileCreate::OpenExisting, 0},
  };
  for (const auto& r : rows) {
    FileHandle f = Open(r.name, r.access, FileShare::Read, r.create);
    EXPECT_EQ(f != NoFile, r.error == 0) << r.name;
    if (r.error) {
      EXPECT_EQ(LastFileError(), r.error) << r.name;
    }
    CloseFile(f);
  }
  EXPECT_EQ(FileErrorText(NotRegularFile), "not a regular file");
  EXPECT_EQ(FileErrorText(ENOENT), "No such file or directory");
  MappedView view;
  EXPECT_FALSE(MapWholeFile("pipe", &view));
  EXPECT_FALSE(MapWholeFile("zero", &view));
  struct stat st;
  ASSERT_EQ(lstat("pipe", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // a refused write left it as it was
}

// Where a file written whole for a name goes: the name, or the end of its chain of
// symbolic links (each relative link read from its own folder), so that the rename
// keeps the links; names that are no regular file are refused with their reason.
TEST(CoreFiles, AReplacementGoesWhereTheLinksLead) {
  testsupport::TempFolder folder;
  testsupport::ChangeFolder in(folder.path());
  mkdir("sub", 0700);
  WriteFile("sub/real.ini", "x");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const std::pair<const char*, const char*> links[] = {
      {"sub/real.ini", "direct"},   {"real.ini", "sub/relative"}, {"sub/relative", "chain"},
      {"sub/none.txt", "dangling"}, {"loop2", "loop1"},           {"loop1", "loop2"},
      {"/dev/null", "null"},        {"pipe", "topipe"},           {"sub", "tofolder"},
  };
  for (const auto& [to, name] : links) ASSERT_EQ(symlink(to, name), 0) << name;
  const struct {
    const char* name;
    const char* target;  // null: refused
    int error;
  } rows[] = {
      {"plain.txt", "plain.txt", 0},
      {"sub/real.ini", "sub/real.ini", 0},
      {"direct", "sub/real.ini", 0},
      {"sub/relative", "sub/real.ini", 0},
      {"chain", "sub/real.ini", 0},
      {"dangling", "sub/none.txt", 0},
      {"loop1", nullptr, ELOOP},
      {"null", nullptr, NotRegularFile},
      {"/dev/null", nullptr, NotRegularFile},
      {"pipe", nullptr, NotRegularFile},
      {"topipe", nullptr, NotRegularFile},
      {"sub", nullptr, EISDIR},
      {"tofolder", nullptr, EISDIR},
      {"sub/real.ini/x", nullptr, ENOTDIR},
  };
  for (const auto& r : rows) {
    std::string target = "unchanged";
    bool placed = PlaceForReplacement(r.name, &target);
    EXPECT_EQ(placed, r.target != nullptr) << r.name;
    if (placed) {
      EXPECT_EQ(target, r.target) << r.name;
    } else {
      EXPECT_EQ(LastFileError(), r.error) << r.name;
    }
  }
}
