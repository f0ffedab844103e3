// The word a Strong's lookup of the passage or the verse list is about.
#include "views/strongs_word.h"

#include "platform/menu.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"
#include "views/view_options.h"

TextPosition StrongsMenuWord = NoPosition;

namespace {

// A hit turned into a word of a verse as its stored text counts them: labels and
// misses are none. The verse list, and the passage in one verse per line, show a
// leading paragraph mark as the first word, as the stored text counts it; in
// paragraph format the passage's label takes the mark, so its words are one on.
TextPosition WordOfHit(bool hit, TextPosition at, bool listPosition) {
  if (!hit || at.word < 1) return NoPosition;
  if (!listPosition) {
    if (ParagraphFormat != 0 && IsParagraphStart(at.verse)) ++at.word;
    return at;
  }
  if (at.verse < 0 || at.verse >= VerseListCount) return NoPosition;
  return {VerseList[at.verse], at.word};
}

}  // namespace

TextPosition PassageWordAt(int x, int y) {
  TextPosition at = NoPosition;
  const bool hit = HitTestPassage(x, y, &at);
  return WordOfHit(hit, at, false);
}

TextPosition VerseListWordAt(int x, int y) {
  TextPosition at = NoPosition;
  const bool hit = HitTestVerseList(x, y, &at);
  return WordOfHit(hit, at, true);
}

TextPosition SelectionWord() {
  if (SelectionOwner != SelectPassage && SelectionOwner != SelectVerseList) return NoPosition;
  TextPosition start = NoPosition, end = NoPosition;
  OrderedSelection(&start, &end);
  if (start.verse < 0) return NoPosition;
  if (start.word < 1) start.word = 1;
  return WordOfHit(true, start, SelectionOwner == SelectVerseList);
}

TextPosition ContextMenuWord(TextPosition underClick) {
  return underClick.verse >= 0 ? underClick : SelectionWord();
}

uint16_t StrongsOfPaneWord(TextPosition word) {
  if (word.verse < FirstVerse || word.verse > LastVerse || !LoadStrongsData()) return NoStrongs;
  return StrongsOfWord(word.verse, word.word);
}

unsigned StrongsItemFlags(TextPosition word) {
  if (!LoadStrongsData()) return plat::MenuPlain;
  return StrongsOfPaneWord(word) == NoStrongs ? plat::MenuGreyed : plat::MenuPlain;
}
