// Start-up to the first complete paint of the main window, offscreen: registering the
// classes, creating every window, loading the five data files, the menu state and the
// layout, then closing the window again. Runs in the build's data folder with a
// profile folder of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/resources.h"

namespace {

// The profile folder of the run; made by the first benchmark, removed at the end.
std::filesystem::path ProfileFolder() {
  static const std::filesystem::path profile = [] {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("quill-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return profile;
}

// Runs the timed start-ups in the build's data folder, closing the window again
// outside the timing; withApplication makes the application object inside it.
void TimeStartups(benchmark::State& state, bool withApplication) {
  if (chdir(QUILL_BENCH_DATA) != 0) {
    state.SkipWithError("no data folder");
    return;
  }
  for (auto _ : state) {
    if (withApplication) plat::testing::StartTestApplication();
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    if (w == nullptr) {
      state.SkipWithError("start-up failed");
      break;
    }
    state.PauseTiming();
    plat::RemoveWindow(w);
    plat::testing::PumpEvents();
    state.ResumeTiming();
  }
}

// The first start of the process: the application object, the fonts and the
// platform plugin are made too. One iteration, as only the first start is cold.
void BM_FirstStartupWithApplication(benchmark::State& state) {
  plat::SetProfileFolderForTest(ProfileFolder().c_str());
  TimeStartups(state, true);
}
BENCHMARK(BM_FirstStartupWithApplication)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstPaint(benchmark::State& state) {
  plat::testing::StartTestApplication();
  const std::filesystem::path profile = ProfileFolder();
  plat::SetProfileFolderForTest(profile.c_str());
  TimeStartups(state, false);
  plat::SetProfileFolderForTest(nullptr);
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

// The main window's menu bar with every menu and item, as start-up makes it.
void BM_MakeMainMenuBar(benchmark::State& state) {
  plat::testing::StartTestApplication();
  for (auto _ : state) {
    plat::Menu bar = plat::MakeMenuBar(MainMenuResource());
    state.PauseTiming();
    plat::DeleteMenu(bar);
    plat::testing::PumpEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MakeMainMenuBar)->Unit(benchmark::kMillisecond);

}  // namespace
