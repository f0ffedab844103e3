#pragma once
// Forced faults and crash points for an action that writes: its file calls through
// the platform's file seam and its allocations through the memory seam are counted,
// then each in turn is made to fail, or the process is killed at a file call, and
// the files on disk are read back.
#include <functional>
#include <string>
#include <vector>

#include "platform/file_faults.h"

namespace testsupport {

using plat::testing::FileCall;

const char* FileCallName(FileCall call);

// The file calls an action makes, in order.
std::vector<FileCall> FileCallsOf(const std::function<void()>& action);
// Runs an action with its nth file call (from 1) failing and every other one going
// through.
void RunWithFailingCall(int nth, const std::function<void()>& action);
// Runs an action in a child process that is killed (SIGKILL) as it makes its nth
// file call, before the call happens. True when the child finished the action first.
bool RunKilledAtCall(int nth, const std::function<void()>& action);
// Makes this process die (SIGKILL) as it makes its nth file call from now on: the
// kill point of a fresh program that a crash table starts with RunProgram.
void KillAtCall(int nth);
// Runs a program (args[0] its path) in a fresh process and waits for it. True when
// it exited with status 0, false when a kill (SIGKILL) ended it.
bool RunProgram(const std::vector<std::string>& args);
// Runs a program as RunProgram does: its exit status, -1 when a signal ended it.
int ExitStatusOf(const std::vector<std::string>& args);

// The sizes of the allocations an action asks of the memory seam, in order.
std::vector<size_t> AllocationsOf(const std::function<void()>& action);
// Runs an action with its nth allocation (from 1) failing and every other one had.
void RunWithFailingAllocation(int nth, const std::function<void()>& action);

// A user action that writes, described for the fault and crash tables.
struct WritingAction {
  std::string name;
  std::function<void()> setUp;  // lays down the old state on disk and loads it
  // Carries out the action once; returns what the user is told ("" when nothing).
  std::function<std::string()> act;
  // The state on disk as a fresh start reads it back, file names included.
  std::function<std::string()> readBack;
  // The same after a kill, where a leftover temporary file is allowed; readBack
  // when not given.
  std::function<std::string()> readBackAfterKill;
  // Runs the action in a fresh program killed at its nth file call, for an action
  // that a forked copy of this process cannot carry out (printing, under Qt's
  // threads); true when it finished first. Not given: act runs in a forked copy.
  std::function<bool(int nth)> runKilledAt;
  // After a kill: loads the state again as a fresh start of the program does.
  std::function<void()> restart;
  // The messages a failed action may give.
  std::vector<std::string> failureMessages;
  // The messages an allocation that fails may give: the action stops and says so.
  std::vector<std::string> memoryMessages;
  // After a fault or a restart: checks with EXPECTs that the program goes on
  // working (memory agrees with the disk, the next action succeeds).
  std::function<void(const std::string& when)> goesOn;
};

// The steps a fault table tried.
struct StepsTried {
  int fileCalls = 0;
  int allocations = 0;
};

// Fails each file call of the action in turn (of a long run of calls of one kind,
// its first two, middle and last two): the user gets nothing, a success with
// the new state, or one of the failure messages; the disk holds the old state or
// the new one and nothing else; then the program goes on. Then fails each of its
// allocations in turn: the user gets one of the memory messages, the disk holds
// the old state, and the program goes on.
StepsTried ExpectEachFailedStepLeavesOldOrNew(const WritingAction& action);
// The file calls of a clean run of each action, for a golden file: per action its
// name, then one call to a line, a run of calls of one kind as one line with its
// length ("write (3)"). The order of a save's steps (data flushed before the rename,
// the folder after it) shows in no file's bytes, only here.
std::string FileCallListOf(const std::vector<WritingAction>& actions);

// Kills the action at each of its file calls (chosen as above) and after the last: a fresh start
// reads back the old state or the new one. Returns the number of kill points tried.
int ExpectEachKillLeavesOldOrNew(const WritingAction& action);

}  // namespace testsupport
