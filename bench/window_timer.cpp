// bench_window_timer: how long a program takes from its start to its window being
// mapped on the X display, and how much memory it then holds.
//
//   bench_window_timer [--steps] RUNS TITLE PROGRAM [ARGS...] [-- TITLE PROGRAM [ARGS...]]...
//
// Starts each program RUNS times in the current folder, the programs taking turns,
// and every 2 ms looks for a viewable top-level window whose name is its TITLE. A
// TITLE written LABEL=NAME waits for the window NAME and prints LABEL, so that one
// program can be timed in two ways (in two folders, say) with its lines apart.
// Half a second after it appears the program's resident memory is read and the
// program is ended. Prints one line per program: the median and lowest times to
// the mapped window in milliseconds, the median resident memory in megabytes, and
// the title. With --steps the programs run with QUILL_STARTUP_MARKS set, and the
// marks they write to standard error ("quill-mark MS STEP", see
// platform/startup_marks.h) are printed after, as the median time of each step
// from the start, beside the median time to the mapped window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void SleepMs(double ms) {
  timespec t{static_cast<time_t>(ms / 1e3), static_cast<long>(ms * 1e6) % 1000000000L};
  nanosleep(&t, nullptr);
}

// Windows come and go while the tree is read; an error about one that is gone
// already is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// True when a viewable child of the root window is named title.
bool TitleIsMapped(Display* display, const char* title) {
  Window root = DefaultRootWindow(display);
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      found = std::strcmp(name, title) == 0;
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// Resident memory of a process in kilobytes, or 0.
long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// The marks a program wrote so far, as the step's time from the start; partial
// lines wait in `pending` for the rest.
struct Marks {
  int fd = -1;
  std::string pending;
  std::vector<std::pair<std::string, double>> steps;
};

// Reads what the pipe holds now and records each whole mark line.
void ReadMarks(Marks* m, double start) {
  char buffer[4096];
  for (ssize_t got; m->fd >= 0 && (got = read(m->fd, buffer, sizeof buffer)) > 0;) {
    m->pending.append(buffer, size_t(got));
    for (size_t end; (end = m->pending.find('\n')) != std::string::npos;) {
      std::string line = m->pending.substr(0, end);
      m->pending.erase(0, end + 1);
      double at = 0;
      int skip = 0;
      if (std::sscanf(line.c_str(), "quill-mark %lf %n", &at, &skip) == 1 && skip > 0)
        m->steps.emplace_back(line.substr(size_t(skip)), at - start);
    }
  }
}

// One start: the milliseconds to the mapped window (negative when it did not come
// within ten seconds) and the resident memory half a second later; with marks, the
// program's start-up marks too.
double TimeOneStart(Display* display, const char* title, char** argv, long* kb, Marks* marks) {
  int pipeEnds[2] = {-1, -1};
  if (marks && pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) marks = nullptr;
  double start = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(marks ? pipeEnds[1] : quiet, 2);
    if (marks) setenv("QUILL_STARTUP_MARKS", "1", 1);
    execvp(argv[0], argv);
    _exit(127);
  }
  if (marks) {
    close(pipeEnds[1]);
    marks->fd = pipeEnds[0];
  }
  double mapped = -1;
  while (NowMs() - start < 10000) {
    if (marks) ReadMarks(marks, start);
    if (TitleIsMapped(display, title)) {
      mapped = NowMs() - start;
      break;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
    SleepMs(2);
  }
  SleepMs(500);
  *kb = ResidentKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (marks) {
    ReadMarks(marks, start);
    close(marks->fd);
  }
  // Let the server drop the window before the next start looks for one.
  while (TitleIsMapped(display, title)) SleepMs(2);
  return mapped;
}

// One program to time: the window name to wait for, the name it is printed as and
// the command line.
struct Subject {
  const char* title;
  std::string label;
  std::vector<char*> argv;
  std::vector<double> times;
  std::vector<long> memory;
  std::vector<std::string> stepOrder;                // as first seen
  std::map<std::string, std::vector<double>> steps;  // each run's time of each step
};

// Splits TITLE PROGRAM [ARGS...] [-- TITLE PROGRAM [ARGS...]]... into subjects.
std::vector<Subject> ReadSubjects(int argc, char** argv) {
  std::vector<Subject> subjects;
  for (int i = 0; i < argc;) {
    Subject s{argv[i++], {}, {}, {}, {}, {}, {}};
    s.label = s.title;
    if (const char* equals = std::strchr(s.title, '=')) {
      s.label.resize(size_t(equals - s.title));
      s.title = equals + 1;
    }
    while (i < argc && std::strcmp(argv[i], "--") != 0) s.argv.push_back(argv[i++]);
    if (i < argc) ++i;
    if (s.argv.empty()) return {};
    s.argv.push_back(nullptr);
    subjects.push_back(std::move(s));
  }
  return subjects;
}

// Keeps one run's marks with the subject, each step in the order first seen.
void KeepMarks(Subject* s, const Marks& marks) {
  for (const auto& [step, at] : marks.steps) {
    if (!s->steps.count(step)) s->stepOrder.push_back(step);
    s->steps[step].push_back(at);
  }
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The median time of each step from the start, and the median time to the mapped
// window, for every subject that wrote marks.
void PrintSteps(const std::vector<Subject>& subjects) {
  for (const Subject& s : subjects) {
    if (s.stepOrder.empty()) continue;
    std::printf("\nSteps of %s, median ms from the start (mapped: %.1f):\n", s.label.c_str(),
                Median(s.times));
    for (const std::string& step : s.stepOrder)
      std::printf("%8.1f  %s\n", Median(s.steps.at(step)), step.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool withSteps = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
  if (withSteps) {
    --argc;
    ++argv;
  }
  std::vector<Subject> subjects =
      argc >= 4 ? ReadSubjects(argc - 2, argv + 2) : std::vector<Subject>{};
  if (subjects.empty()) {
    std::fprintf(stderr,
                 "usage: bench_window_timer [--steps] RUNS TITLE PROGRAM [ARGS...] [-- TITLE "
                 "PROGRAM [ARGS...]]...\n");
    return 2;
  }
  int runs = std::max(1, std::atoi(argv[1]));
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_window_timer: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  // The programs take turns, so that a change of the machine's load meets them all.
  for (int r = 0; r < runs; ++r) {
    for (Subject& s : subjects) {
      long kb = 0;
      Marks marks;
      double ms = TimeOneStart(display, s.title, s.argv.data(), &kb, withSteps ? &marks : nullptr);
      if (ms < 0) {
        std::fprintf(stderr, "bench_window_timer: %s showed no window named %s\n", s.argv[0],
                     s.title);
        return 1;
      }
      s.times.push_back(ms);
      s.memory.push_back(kb);
      KeepMarks(&s, marks);
    }
  }
  for (const Subject& s : subjects) {
    std::printf("%.1f %.1f %.1f %s\n", Median(s.times),
                *std::min_element(s.times.begin(), s.times.end()), Median(s.memory) / 1024.0,
                s.label.c_str());
  }
  PrintSteps(subjects);
  XCloseDisplay(display);
  return 0;
}
