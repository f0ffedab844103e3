// The real program ended from outside: it is started in a working folder of its own,
// sent SIGTERM or SIGINT (once, or twice in a row), and must end normally having
// written every setting.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/profile.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// Starts the program in work with its settings under work/config; returns its pid.
pid_t StartProgram(const std::string& work) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(work.c_str()) != 0) _exit(127);
  setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  execl(QUILL_PROGRAM, QUILL_PROGRAM, static_cast<char*>(nullptr));
  _exit(127);
}

// True once the process catches SIGTERM, that is once it runs its message loop.
bool CatchesSigterm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
    return (mask >> (SIGTERM - 1)) & 1;
  }
  return false;
}

bool WaitUntil(auto condition, std::chrono::seconds limit) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(20ms)) {
    if (condition()) return true;
  }
  return false;
}

// The exit status of the process once it ended by itself; -1 when it did not end
// in time (it is then killed).
int WaitForExit(pid_t pid) {
  int status = 0;
  if (!WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60s)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The section and key of every line of an INI text, as "SECTION/key".
std::vector<std::string> KeysOf(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.size() > 1 && line[0] == '[') section = line.substr(1, line.size() - 2);
    size_t eq = line.find('=');
    if (eq != std::string::npos) keys.push_back(section + "/" + line.substr(0, eq));
  }
  return keys;
}

TEST(Termination, ASignalEndsTheProgramAfterItWroteEverySetting) {
  const struct {
    int signal;
    int times;
  } rows[] = {{SIGTERM, 1}, {SIGINT, 1}, {SIGTERM, 2}};
  const std::string every =
      testsupport::ReadFile(QUILL_SOURCE_DIR "/tests/app/golden/first_start.ini");
  for (const auto& row : rows) {
    testsupport::TempFolder work;
    testsupport::CopyDataFiles(work.path());
    const std::string config = work.file("config/quillmere");
    std::filesystem::create_directories(config);
    testsupport::WriteFile(config + "/Quillmere.INI",
                           "[MISC]\nReadVerse=1533\n[BOOKMARKS]\n3=17\n");
    pid_t pid = StartProgram(work.path());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil([&] { return CatchesSigterm(pid); }, 30s)) << "never started";
    for (int i = 0; i < row.times; ++i) kill(pid, row.signal);
    EXPECT_EQ(WaitForExit(pid), 0) << "signal " << row.signal << " x" << row.times;
    plat::SetProfileFolderForTest(config.c_str());
    for (const std::string& key : KeysOf(every)) {
      const size_t slash = key.find('/');
      char value[64];
      plat::GetProfileString("Quillmere.INI", key.substr(0, slash).c_str(),
                             key.substr(slash + 1).c_str(), "(absent)", value, sizeof value);
      EXPECT_STRNE(value, "(absent)") << key << " after signal " << row.signal;
    }
    EXPECT_EQ(plat::GetProfileInt("Quillmere.INI", "MISC", "ReadVerse", -1), 1533);
    EXPECT_EQ(plat::GetProfileInt("Quillmere.INI", "BOOKMARKS", "3", -1), 17);
    plat::SetProfileFolderForTest(nullptr);
  }
}

}  // namespace
