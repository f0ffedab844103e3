#pragma once
// Rendering verses as text in the copy/save format.
#include <cstddef>

constexpr int LabelSize = 32;         // " %s %d:%d" needs at most 13
constexpr int LineBufferSize = 1000;  // a line needs at most 617 with valid data
constexpr char PilcrowByte = '\xB6';

// The book and chapter of the last label that named them.
struct RangeLabelState {
  int book;
  int chapter;
};

// Receives one rendered line; returns false to stop the range.
using RenderLineSink = bool (*)(const char* line, size_t length, void* context);

void FormatFullLabel(int v, char* out, size_t size);
void StartRangeLabels(int first, RangeLabelState* state);
void FormatRangeLabel(int v, bool isFirst, RangeLabelState* state, char* out, size_t size);
size_t RenderVerseLine(int v, const char* label, char* out, size_t size);
void RenderRange(int first, int last, RenderLineSink sink, void* context);
