// The shell test fixture.
#include "shell_fixture.h"

#include <filesystem>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/application.h"
#include "search/search_state.h"
#include "support/temp_folder.h"
#include "views/view_state.h"

void ShellTest::SetUp() {
  plat::testing::StartTestApplication();
  plat::testing::ResetSeams();
  folders = std::make_unique<plat::testing::TestFolders>();
  // What a first start holds before the settings are read.
  VerseListWindow = ReadWindow = NotesWindow = ToolBar = DefaultViewFlag;
  ResetSearchState();
  ResetViewState();
}

void ShellTest::TearDown() {
  // The window may never have been made, or a test may have closed it, so null and dead handles
  // are both passed over.
  if (MainWindow != nullptr && plat::IsWindowAlive(MainWindow)) plat::RemoveWindow(MainWindow);
  plat::testing::PumpEvents();
  folders.reset();
  plat::testing::ResetSeams();
}

plat::Window ShellTest::StartWithData() {
  testsupport::CopyDataFiles(folders->work());
  // Overwriting, so that a test may start again in the same folder.
  std::filesystem::copy_file(QUILL_TEST_DATA "/quill97.hlp", folders->work() + "/quill97.hlp",
                             std::filesystem::copy_options::overwrite_existing);
  plat::Window w = StartQuillmere(plat::ShowMode::Normal);
  // As the message loop's start does: the main window takes the focus.
  if (w != nullptr) plat::SetFocusTo(w);
  plat::testing::PumpEvents();
  return w;
}

std::string ShellTest::WorkFiles() const {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(folders->work())) {
    names += entry.path().filename().string() + " ";
  }
  return names;
}

plat::Rect ShellTest::PlaceOf(plat::Window w) {
  const plat::Rect outer = plat::OuterRect(w);
  // With the parent's client origin at screen (100, 50), a window at screen (110, 80) gives left
  // 10, top 30.
  const plat::Point origin = plat::ClientToScreen(plat::ParentOf(w), plat::Point{0, 0});
  return plat::Rect{outer.left - origin.x, outer.top - origin.y, outer.right - origin.x,
                    outer.bottom - origin.y};
}

void ShellTest::ResizeClient(int width, int height) {
  plat::SendTo(MainWindow, plat::Message::Size, 0, plat::PackWords(width, height));
}
