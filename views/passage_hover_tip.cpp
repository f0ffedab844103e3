// The passage's hover tip: over a word of the text that carries a Strong's number,
// the number, its transliteration and its first gloss.
#include <algorithm>
#include <cstring>
#include <string>

#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"
#include "strongs/strongs_tip.h"
#include "text/verse_text.h"
#include "views/passage_handlers.h"
#include "views/passage_window.h"
#include "views/view_options.h"

// The Strong's files are mapped by the first tip asked for; when they cannot be,
// no word has a tip (the Strong's commands say why when used).
bool FillPassageHoverTip(int x, int y, plat::HoverTipRequest* tip) {
  TextPosition at;
  plat::Rect letters;
  if (!WordUnderPoint(x, y, &at, &letters)) return false;
  // In paragraph format the label takes the mark, which the stored text counts
  // as a word of its own.
  const int word = at.word + (ParagraphFormat != 0 && IsParagraphStart(at.verse) ? 1 : 0);
  size_t start = 0, end = 0;
  if (!StoredWordBytes(at.verse, word, &start, &end) || start == end) return false;
  if (!LoadStrongsData()) return false;
  const uint16_t code = SpanCodeOver(at.verse, static_cast<int>(start), static_cast<int>(end));
  if (code == NoStrongs) return false;
  const std::string text = StrongsTipText(code);
  if (text.empty()) return false;
  const size_t n = std::min(text.size(), sizeof tip->text - 1);
  std::memcpy(tip->text, text.data(), n);
  tip->text[n] = '\0';
  tip->area = letters;
  return true;
}
