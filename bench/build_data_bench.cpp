// The data builder's stages. Baseline: one pass over every stored verse text,
// counting word bytes, which any index build or check must at least do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "tools/build_data/data_check.h"
#include "tools/build_data/verse_cleaner.h"
#include "tools/build_data/word_index.h"

namespace {

// Psalm 3:1 as the module stores it: title, word tags, milestones, added words.
const char* const PsalmMarkup =
    "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv2099\"/><title canonical=\"true\" "
    "type=\"psalm\">A <w lemma=\"strong:H4210\">Psalm</w> of <w lemma=\"strong:H1732\">David</w>, "
    "when he <w lemma=\"strong:H1272\">fled</w> <w lemma=\"strong:H6440\">from</w> <w "
    "lemma=\"strong:H0053\">Absalom</w> his <w lemma=\"strong:H1121\">son</w>.</title> <lg "
    "sID=\"gen2600\"/> <l level=\"1\" sID=\"gen2601\"/> <div type=\"x-milestone\" "
    "subType=\"x-preverse\" eID=\"pv2099\"/><divineName><w "
    "lemma=\"strong:H3068\">LORD</w></divineName>, how are they <w "
    "lemma=\"strong:H7231\">increased</w> that <w lemma=\"strong:H6862\">trouble</w> me! <w "
    "lemma=\"strong:H7227\">many</w> <transChange type=\"added\">are</transChange> they that rise "
    "<w lemma=\"strong:H6965\">up</w> against me.<note placement=\"foot\"><reference "
    "type=\"annotateRef\">3.1 </reference>many: or, mighty</note> <l eID=\"gen2601\" level=\"1\"/>";

// Reads the built files on the first call and hands every later caller the same images. A failed
// read is reported on stderr and not tried again.
const DataImages& Built() {
  static const DataImages images = [] {
    DataImages read;
    std::string message;
    if (!ReadDataImages(QUILL_BENCH_DATA, &read, &message))
      std::fprintf(stderr, "%s\n", message.c_str());
    return read;
  }();
  return images;
}

// The verses of the built files, with their stored texts.
std::vector<VerseEntry> BuiltVerses() {
  std::vector<VerseEntry> verses;
  const std::string& records = Built().records;
  // A record takes 7 bytes: three one-byte numbers, then a four-byte offset into the text. The
  // bound leaves out an incomplete record at the end.
  for (size_t at = 0; at + 7 <= records.size(); at += 7) {
    uint32_t offset = 0;
    // The offset is stored low byte first, so the loop starts at the highest byte: bytes 10 02 00
    // 00 (hex) give 0x210, or 528.
    for (int i = 3; i >= 0; i--)
      offset = offset << 8 | static_cast<unsigned char>(records[at + 3 + size_t(i)]);
    // Each text ends at a zero byte, so building the string from a pointer copies just this verse.
    verses.push_back(
        {static_cast<unsigned char>(records[at]), static_cast<unsigned char>(records[at + 1]),
         static_cast<unsigned char>(records[at + 2]), std::string(Built().text.c_str() + offset)});
  }
  return verses;
}

void BM_BaselineWalkTexts(benchmark::State& state) {
  // Gathered before the timed loop, so reading and copying the texts do not count towards the
  // baseline.
  const std::vector<VerseEntry> verses = BuiltVerses();
  for (auto _ : state) {
    size_t letters = 0;
    for (const VerseEntry& v : verses) {
      // Setting bit 32 folds capitals onto small letters: 'A' (65) becomes 97. The neighbours stay
      // out, as '@' gives 96 and '[' gives 123, one past 'z'.
      for (char c : v.text) letters += (c | 32) >= 'a' && (c | 32) <= 'z';
    }
    benchmark::DoNotOptimize(letters);
  }
}
BENCHMARK(BM_BaselineWalkTexts)->Unit(benchmark::kMillisecond);

void BM_CleanVerseMarkup(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CleanVerseMarkup(PsalmMarkup));
}
BENCHMARK(BM_CleanVerseMarkup)->Unit(benchmark::kMicrosecond);

void BM_BuildWordIndex(benchmark::State& state) {
  const std::vector<VerseEntry> verses = BuiltVerses();
  for (auto _ : state) {
    // New images in each iteration make every build start from empty; creating and freeing them is
    // part of the measured time.
    DataImages images;
    BuildWordIndex(verses, &images);
    benchmark::DoNotOptimize(images.index.data());
  }
}
BENCHMARK(BM_BuildWordIndex)->Unit(benchmark::kMillisecond);

void BM_CheckDataImages(benchmark::State& state) {
  std::string message;
  for (auto _ : state) benchmark::DoNotOptimize(CheckDataImages(Built(), &message));
}
BENCHMARK(BM_CheckDataImages)->Unit(benchmark::kMillisecond);

}  // namespace

// This main loads no data itself. The files are read when a benchmark first calls Built(), which
// the markup benchmark does not do.
BENCHMARK_MAIN();
