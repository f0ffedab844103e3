#pragma once
// A test of the whole shell: the application offscreen, a fresh working folder and
// profile folder, and the main window started in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/testing.h"
#include "platform/window.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Copies the data files and the help file into the working folder and starts.
  plat::Window StartWithData();
  // Files in the working folder, by name.
  std::string WorkFiles() const;
  // A window's rectangle relative to its parent's client area.
  static plat::Rect PlaceOf(plat::Window w);
  // Sends the main window a size message for a client area of width x height.
  static void ResizeClient(int width, int height);

  std::unique_ptr<plat::testing::TestFolders> folders;
};
