/*
 * Provides main for the test programs and wraps their run in an environment that loads the data
 * from the build's folder. A fatal failure in SetUp makes GoogleTest run no tests, so none of them
 * works on half-loaded data.
 */
#include "loaded_data.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/reference.h"

namespace {

class BuildData : public ::testing::Environment {
 public:
  void SetUp() override {
    testsupport::ChangeFolder into(QUILL_TEST_DATA);
    const char* failed = nullptr;
    ASSERT_TRUE(LoadDataFiles(&failed)) << (failed ? failed : "");
  }
  void TearDown() override { ReleaseDataFiles(); }
};

}  // namespace

// GoogleTest takes ownership of the environment, so nothing here deletes it; the call must come
// before RUN_ALL_TESTS.
void UseBuildDataFiles() {
  ::testing::AddGlobalTestEnvironment(new BuildData);
}

std::string VerseListText(int limit) {
  std::string out;
  for (int i = 0; i < VerseListCount && i < limit; ++i) {
    char reference[40];
    FormatVerseReference(VerseList[i], reference, sizeof reference);
    out += std::string(i ? ", " : "") + reference;
  }
  return out;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  UseBuildDataFiles();
  return RUN_ALL_TESTS();
}
