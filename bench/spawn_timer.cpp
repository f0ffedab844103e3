// bench_spawn_timer: the wall time of whole processes, started the way a shell
// starts them, the commands taking turns so that a change of the machine's load
// meets them all.
//
//   bench_spawn_timer RUNS 'PROGRAM ARGS... [<FILE]' ...
//
// Each command is split at spaces; a word "<FILE" makes FILE its standard input
// (else /dev/null). Output goes to /dev/null. After a tenth of RUNS as warm-up,
// each command runs RUNS times. Prints one line per command: the median and the
// lowest wall time in milliseconds, then the command.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::string line;
  std::vector<std::string> words;
  std::string input = "/dev/null";
  std::vector<double> times;
};

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Command Parse(const char* line) {
  Command c;
  c.line = line;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    if (word[0] == '<')
      c.input = word.substr(1);
    else
      c.words.push_back(word);
  }
  return c;
}

// Runs a command once and returns its wall time in milliseconds, or -1 when it
// could not be started or did not end with code 0.
double RunOnce(const Command& c, int nullOut) {
  std::vector<char*> argv;
  for (const std::string& w : c.words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, c.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, nullOut, 1);
  posix_spawn_file_actions_adddup2(&actions, nullOut, 2);
  double start = NowMs();
  pid_t pid = 0;
  int status = 0;
  bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
             waitpid(pid, &status, 0) == pid;
  double ms = NowMs() - start;
  posix_spawn_file_actions_destroy(&actions);
  return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_spawn_timer RUNS 'PROGRAM ARGS... [<FILE]' ...\n");
    return 2;
  }
  int runs = std::max(1, std::atoi(argv[1]));
  std::vector<Command> commands;
  for (int i = 2; i < argc; ++i) commands.push_back(Parse(argv[i]));
  int nullOut = open("/dev/null", O_WRONLY);
  for (int r = -runs / 10; r < runs; ++r) {
    for (Command& c : commands) {
      double ms = RunOnce(c, nullOut);
      if (ms < 0) {
        std::fprintf(stderr, "bench_spawn_timer: %s failed\n", c.line.c_str());
        return 1;
      }
      if (r >= 0) c.times.push_back(ms);
    }
  }
  for (Command& c : commands) {
    std::sort(c.times.begin(), c.times.end());
    std::printf("%.3f %.3f %s\n", c.times[c.times.size() / 2], c.times[0], c.line.c_str());
  }
  return 0;
}
