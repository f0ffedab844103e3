// The passage's hover tip: over a word of the text that carries a Strong's number,
// the number, its transliteration and its first gloss.
#include <algorithm>
#include <cstring>
#include <string>

#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "strongs/strongs_tip.h"
#include "text/verse_text.h"
#include "views/passage_handlers.h"
#include "views/passage_window.h"
#include "views/view_options.h"

namespace {

// The bytes [*start, *end) of verse v's stored text that make word `word` as the
// layout walk counts it (word 1 is the first after the label): words end at a
// space, the paragraph mark or the verse's end; in paragraph format the label
// takes the mark. False when the verse has fewer words.
bool WordBytes(int v, int word, int* start, int* end) {
  const char* text = VerseText(v);
  int i = ParagraphFormat != 0 && IsParagraphStart(v) ? 1 : 0;
  for (int k = 1;; ++k) {
    const int first = i;
    while (text[i] != '\0' && text[i] != ' ' &&
           static_cast<unsigned char>(text[i]) != ParagraphMark)
      ++i;
    if (k == word) {
      *start = first;
      *end = i;
      return true;
    }
    if (text[i] == '\0') return false;
    ++i;
  }
}

}  // namespace

// The Strong's files are mapped by the first tip asked for; when they cannot be,
// no word has a tip (the Strong's commands say why when used).
bool FillPassageHoverTip(int x, int y, plat::HoverTipRequest* tip) {
  TextPosition at;
  plat::Rect letters;
  if (!WordUnderPoint(x, y, &at, &letters)) return false;
  int start = 0, end = 0;
  if (!WordBytes(at.verse, at.word, &start, &end) || start == end) return false;
  if (!LoadStrongsData()) return false;
  const uint16_t code = SpanCodeOver(at.verse, start, end);
  if (code == NoStrongs) return false;
  const std::string text = StrongsTipText(code);
  if (text.empty()) return false;
  const size_t n = std::min(text.size(), sizeof tip->text - 1);
  std::memcpy(tip->text, text.data(), n);
  tip->text[n] = '\0';
  tip->area = letters;
  return true;
}
