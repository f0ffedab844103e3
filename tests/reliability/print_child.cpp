// A fresh copy of the program that prints into a file and is killed as it makes one
// of the print's file calls, or runs out of room. A copy made by fork while Qt's
// threads run cannot print, so the tables of printing start this program instead:
//   quill_print_child WORK PROFILE PDF CALL [RANGE [LIMIT]]
// It starts in the working folder WORK with the settings of PROFILE, prints the
// verse list (or a RANGE that is not empty) into PDF, and dies at file call CALL of
// the print (from 1; 0 never). With LIMIT no file may grow past LIMIT bytes while it
// prints: a write past it fails as on a full disk, in Qt's writer as in ours.
// Exit status 0 when the print ended without a message, 1 when it told the user
// something (written on standard error), 2 on bad arguments, 3 when the program
// could not start.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "print_to_file.h"
#include "support/file_steps.h"

namespace {

// Runs the print with files limited to limit bytes, none when limit is null. The
// limit's signal is ignored, so that a write past it fails (EFBIG) and the print goes on.
void PrintWithin(const char* limit, const std::string& range, const char* pdf) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  if (limit) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit low = before;
    low.rlim_cur = std::strtoull(limit, nullptr, 10);
    setrlimit(RLIMIT_FSIZE, &low);
  }
  PrintToFile(range, pdf);
  setrlimit(RLIMIT_FSIZE, &before);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7) return 2;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::testing::StartTestApplication();
  plat::testing::ResetSeams();
  if (chdir(argv[1]) != 0) return 2;
  plat::SetProfileFolderForTest(argv[2]);
  plat::Window main = StartQuillmere(plat::ShowMode::Normal);
  if (main == nullptr) return 3;
  plat::SetFocusTo(main);
  plat::testing::PumpEvents();
  FillVerseListToPrint();
  size_t shown = plat::testing::ShownMessages().size();
  testsupport::KillAtCall(std::atoi(argv[4]));
  PrintWithin(argc == 7 ? argv[6] : nullptr, argc >= 6 ? argv[5] : "", argv[3]);
  const auto& messages = plat::testing::ShownMessages();
  for (size_t m = shown; m < messages.size(); ++m)
    std::fprintf(stderr, "told: %s: %s\n", messages[m].caption.c_str(), messages[m].text.c_str());
  // Ends here, as a kill would: nothing of the program's shutdown is wanted.
  std::fflush(nullptr);
  _exit(messages.size() == shown ? 0 : 1);
}
