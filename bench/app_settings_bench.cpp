// Reading and writing every key of the settings file, as start-up and shutdown do,
// against the same keys read or written one file access each (the baseline).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/settings.h"
#include "app/settings_keys.h"
#include "platform/application.h"
#include "platform/profile.h"
#include "platform/testing.h"

namespace {

// A profile folder of this run holding a file with every key, made once.
const std::string& Folder() {
  static const std::string folder = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                    ("quill-bench-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    plat::SetProfileFolderForTest(p.c_str());
    plat::testing::StartTestApplication();
    WriteSettings();
    return p.string();
  }();
  return folder;
}

void BM_ReadSettings(benchmark::State& state) {
  Folder();
  for (auto _ : state) ReadSettings();
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

// Baseline: each key read with a file access of its own.
void BM_ReadSettingsKeyByKey(benchmark::State& state) {
  Folder();
  char value[256];
  for (auto _ : state) {
    for (const SettingSection& s : SettingSections()) {
      for (const SettingKey& k : s.keys) {
        plat::GetProfileString(SettingsFile, s.name, k.key, "", value, sizeof value);
      }
    }
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadSettingsKeyByKey)->Unit(benchmark::kMicrosecond);

void BM_WriteSettings(benchmark::State& state) {
  Folder();
  for (auto _ : state) WriteSettings();
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMicrosecond);

// Baseline: each key written as a replacement of the whole file of its own.
void BM_WriteSettingsKeyByKey(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    for (const SettingSection& s : SettingSections()) {
      for (const SettingKey& k : s.keys) plat::WriteProfileString(SettingsFile, s.name, k.key, "1");
    }
  }
}
BENCHMARK(BM_WriteSettingsKeyByKey)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::SetProfileFolderForTest(nullptr);
  std::filesystem::remove_all(Folder());
  plat::StopApplication();
  return 0;
}
