// The main of every test program that opens windows: the application starts
// offscreen before the first test and ends before the program's static objects
// go, because Qt's own exit-time state is gone by then.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  plat::testing::StartTestApplication();
  int result = RUN_ALL_TESTS();
  plat::StopApplication();
  return result;
}
