// Copy Verse and Copy Range: the estimate, the rendered text in its block, and
// the removal of brackets.
#include "output/range_text.h"

#include <cstring>

#include "output/format_options.h"
#include "output/verse_render.h"

// The space Copy Range asks for: 900 bytes per verse of the range; 0 for a range
// with last before first.
size_t RangeTextEstimate(int first, int last) {
  if (last < first) return 0;
  return static_cast<size_t>(last - first + 1) * RangeBytesPerVerse;
}

// Deletes every "]" and then every "[" from text, closing the gaps. Returns the new
// length.
size_t DeleteBrackets(char* text) {
  size_t out = 0;
  for (size_t i = 0; text[i] != '\0'; ++i) {
    char c = text[i];
    text[out] = c;  // kept unless it is a bracket; no branch per byte
    out += static_cast<size_t>(c != ']' && c != '[');
  }
  text[out] = '\0';
  return out;
}

// A block being filled line by line; full once a line did not fit.
struct TextBlock {
  char* bytes;
  size_t size;
  size_t length;
  bool full;
};

// Copies a line into the block while the whole line and the closing zero byte fit;
// from the first line that does not fit on, nothing more is copied.
static bool AppendLine(const char* line, size_t length, void* context) {
  TextBlock* block = static_cast<TextBlock*>(context);
  if (block->full || block->length + length + 1 > block->size) {
    block->full = true;
    return false;
  }
  std::memcpy(block->bytes + block->length, line, length);
  block->length += length;
  return true;
}

// Renders first..last into block (size bytes, at least 1) as Copy Range does: the
// lines that fit, a closing zero byte, then the brackets deleted unless Brackets is
// on. Sets *incomplete when a line did not fit. Returns the length of the text.
size_t BuildRangeText(int first, int last, char* block, size_t size, bool* incomplete) {
  TextBlock text = {block, size, 0, false};
  *incomplete = false;
  if (size == 0) return 0;
  RenderRange(first, last, AppendLine, &text);
  block[text.length] = '\0';
  *incomplete = text.full;
  if (!Brackets) return DeleteBrackets(block);
  return text.length;
}
