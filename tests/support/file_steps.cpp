// Counting an action's file calls and allocations, failing one of them, killing
// the process at a file call, and the fault and crash tables over a writing action.
#include "support/file_steps.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/memory_blocks.h"

namespace testsupport {

namespace {

std::vector<FileCall>* recorded = nullptr;
int callsSeen = 0;
int chosenCall = 0;

bool Record(FileCall call) {
  recorded->push_back(call);
  return true;
}

bool FailChosen(FileCall) {
  return ++callsSeen != chosenCall;
}

bool KillAtChosen(FileCall) {
  if (++callsSeen == chosenCall) raise(SIGKILL);
  return true;
}

std::vector<size_t>* allocations = nullptr;
int allocationsSeen = 0;
int chosenAllocation = 0;

bool RecordAllocation(size_t size) {
  allocations->push_back(size);
  return true;
}

bool FailChosenAllocation(size_t) {
  return ++allocationsSeen != chosenAllocation;
}

}  // namespace

const char* FileCallName(FileCall call) {
  switch (call) {
    case FileCall::Open:
      return "open";
    case FileCall::Read:
      return "read";
    case FileCall::Write:
      return "write";
    case FileCall::Flush:
      return "flush";
    case FileCall::Rename:
      return "rename";
    case FileCall::Delete:
      return "delete";
  }
  return "?";
}

std::vector<FileCall> FileCallsOf(const std::function<void()>& action) {
  std::vector<FileCall> calls;
  recorded = &calls;
  plat::testing::SetFileCallFilter(Record);
  action();
  plat::testing::SetFileCallFilter(nullptr);
  recorded = nullptr;
  return calls;
}

void RunWithFailingCall(int nth, const std::function<void()>& action) {
  callsSeen = 0;
  chosenCall = nth;
  plat::testing::SetFileCallFilter(FailChosen);
  action();
  plat::testing::SetFileCallFilter(nullptr);
}

std::vector<size_t> AllocationsOf(const std::function<void()>& action) {
  std::vector<size_t> sizes;
  allocations = &sizes;
  plat::testing::SetAllocationFilter(RecordAllocation);
  action();
  plat::testing::SetAllocationFilter(nullptr);
  allocations = nullptr;
  return sizes;
}

void RunWithFailingAllocation(int nth, const std::function<void()>& action) {
  allocationsSeen = 0;
  chosenAllocation = nth;
  plat::testing::SetAllocationFilter(FailChosenAllocation);
  action();
  plat::testing::SetAllocationFilter(nullptr);
}

void KillAtCall(int nth) {
  callsSeen = 0;
  chosenCall = nth;
  plat::testing::SetFileCallFilter(KillAtChosen);
}

namespace {

// Waits for a child process: true when it exited with status 0, false when a kill
// ended it.
bool WaitForChild(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL) << "the child died of something else";
    return false;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the child exited with status " << WEXITSTATUS(status);
  return true;
}

}  // namespace

// The child leaves by _exit, so it flushes none of the parent's buffers and runs
// none of its exit handlers.
bool RunKilledAtCall(int nth, const std::function<void()>& action) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    KillAtCall(nth);
    action();
    _exit(0);
  }
  return WaitForChild(child);
}

namespace {

// Starts a program (args[0] its path) in a fresh process; its process id. The
// arguments are laid out before the fork: between fork and exec the copy of a
// program whose threads run may only make the calls a signal handler may.
pid_t StartProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

}  // namespace

// True when the program exited with status 0, false when a kill ended it; any other
// end fails the test.
bool RunProgram(const std::vector<std::string>& args) {
  return WaitForChild(StartProgram(args));
}

// The program's exit status, whatever it is; -1 when a signal ended it.
int ExitStatusOf(const std::vector<std::string>& args) {
  int status = 0;
  waitpid(StartProgram(args), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The old state, the new state, and the file calls and allocations of a clean run.
struct Ends {
  std::string before, after;
  std::vector<FileCall> calls;
  std::vector<size_t> allocations;
};

Ends CleanRun(const WritingAction& action) {
  Ends ends;
  action.setUp();
  ends.before = action.readBack();
  std::string told;
  ends.calls = FileCallsOf([&] { ends.allocations = AllocationsOf([&] { told = action.act(); }); });
  EXPECT_EQ(told, "") << action.name << ": a clean run tells the user nothing";
  ends.after = action.readBack();
  EXPECT_NE(ends.before, ends.after) << action.name << ": the action changes nothing";
  return ends;
}

// The calls to fail or stop at: every one, except that of a long run of calls of one
// kind (a loop writing note after note) only the first two, the middle one and the
// last two are taken.
std::vector<int> StepsToTry(const std::vector<FileCall>& calls) {
  std::vector<int> steps;
  for (size_t start = 0; start < calls.size();) {
    size_t end = start;
    while (end < calls.size() && calls[end] == calls[start]) ++end;
    size_t length = end - start;
    for (size_t i = start; i < end; ++i) {
      size_t at = i - start;
      if (length <= 5 || at < 2 || at == length / 2 || at + 2 >= length)
        steps.push_back(int(i) + 1);
    }
    start = end;
  }
  return steps;
}

bool IsOneOf(const std::vector<std::string>& messages, const std::string& told) {
  for (const std::string& message : messages)
    if (told == message) return true;
  return false;
}

// Fails each allocation of a clean run in turn: the action stops before it writes,
// and says why.
int ExpectEachFailedAllocationLeavesOld(const WritingAction& action, const Ends& ends) {
  int count = int(ends.allocations.size());
  for (int nth = 1; nth <= count; ++nth) {
    std::string when = action.name + ", allocation " + std::to_string(nth) + " of " +
                       std::to_string(count) + " (" + std::to_string(ends.allocations[nth - 1]) +
                       " bytes) failing";
    action.setUp();
    std::string told;
    RunWithFailingAllocation(nth, [&] { told = action.act(); });
    EXPECT_TRUE(IsOneOf(action.memoryMessages, told)) << when << ": told \"" << told << "\"";
    EXPECT_EQ(action.readBack(), ends.before) << when;
    action.goesOn(when);
  }
  return count;
}

}  // namespace

StepsTried ExpectEachFailedStepLeavesOldOrNew(const WritingAction& action) {
  Ends ends = CleanRun(action);
  int calls = int(ends.calls.size());
  std::vector<int> steps = StepsToTry(ends.calls);
  for (int nth : steps) {
    std::string when = action.name + ", " + FileCallName(ends.calls[nth - 1]) + " " +
                       std::to_string(nth) + " of " + std::to_string(calls) + " failing";
    action.setUp();
    std::string told;
    RunWithFailingCall(nth, [&] { told = action.act(); });
    std::string state = action.readBack();
    EXPECT_TRUE(state == ends.before || state == ends.after) << when << ":\n" << state;
    if (told.empty()) {
      EXPECT_EQ(state, ends.after) << when << ": done without a word, yet not done";
    } else {
      EXPECT_TRUE(IsOneOf(action.failureMessages, told)) << when << ": told \"" << told << "\"";
    }
    action.goesOn(when);
  }
  return {int(steps.size()), ExpectEachFailedAllocationLeavesOld(action, ends)};
}

std::string FileCallListOf(const std::vector<WritingAction>& actions) {
  std::string list;
  for (const WritingAction& action : actions) {
    action.setUp();
    std::vector<FileCall> calls = FileCallsOf([&] { action.act(); });
    list += action.name + "\n";
    for (size_t start = 0, end = 0; start < calls.size(); start = end) {
      while (end < calls.size() && calls[end] == calls[start]) ++end;
      list += std::string("  ") + FileCallName(calls[start]);
      if (end - start > 1) list += " (" + std::to_string(end - start) + ")";
      list += "\n";
    }
  }
  return list;
}

int ExpectEachKillLeavesOldOrNew(const WritingAction& action) {
  const auto& readBack = action.readBackAfterKill ? action.readBackAfterKill : action.readBack;
  Ends ends = CleanRun(action);
  action.setUp();
  std::string before = readBack();
  action.act();
  std::string after = readBack();
  int calls = int(ends.calls.size());
  std::vector<int> points = StepsToTry(ends.calls);
  points.push_back(calls + 1);  // after the last call: the action ends
  for (int nth : points) {
    std::string when =
        action.name + ", killed at call " + std::to_string(nth) + " of " + std::to_string(calls);
    action.setUp();
    bool finished =
        action.runKilledAt ? action.runKilledAt(nth) : RunKilledAtCall(nth, [&] { action.act(); });
    EXPECT_EQ(finished, nth == calls + 1) << when;
    std::string state = readBack();
    EXPECT_TRUE(state == before || state == after) << when << ":\n" << state;
    action.restart();
    action.goesOn(when);
  }
  return int(points.size());
}

}  // namespace testsupport
