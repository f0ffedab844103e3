#include "views/passage_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "strongs/strongs_number.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

constexpr int WordCapacity = 1024;  // a verse is at most 599 bytes
constexpr int LabelCapacity = 48;
constexpr int HeadingCapacity = 64;
constexpr int VerseSpanCapacity = 256;  // the text's fullest verse has 49 spans
constexpr int WordNumberCapacity = 8;   // numbers after one word; more are not shown

// A Strong's number drawn in a word: before the word's byte at, as " H7225" (the
// space parts it from the word for a screen reader, and gives a small gap).
struct NumberMark {
  int at;
  int length;
  char text[StrongsNumberSize + 1];
};

// A span's end in its verse's stored text, and its number.
struct SpanEnd {
  uint16_t end;
  uint16_t code;
};

// The state of one walk. The text pointer runs straight through the stream:
// each verse's zero byte is followed by the first byte of the next verse.
struct Walker {
  const PassageWalk& in;
  PassageSurface& surface;
  PassageWalkResult out;
  int h = 0;
  int x = 1, y = 0, left = 0;
  const char* p = nullptr;
  const char* end = nullptr;
  int verse = 0;       // the verse the text pointer is in
  int wordIndex = 0;   // index of the last item placed in the verse being laid out
  bool moved = false;  // the pending word ended its verse; verse is already the next
  bool done = false;
  // The pending word.
  char word[WordCapacity];
  int length = 0;
  bool pending = false;
  // Italic runs, painting with italics in italic type only.
  RunFont font = RunFont::Regular;
  bool closeSeen = false;     // a "]" ended the pending word and is still unread
  bool twoPiece = false;      // the pending word ends with a regular byte after "]"
  bool regularAfter = false;  // the pending word closes the run at the end of the verse
  bool sharesIndex = false;   // the pending word is the rest of a two-piece word
  bool selected = false;
  bool deferredOff = false;
  // Page up's shared record (PageTail): whether the verse just started began a
  // line whatever came before it, and while this walk records, the y of that
  // verse's label line, the verse, the last visible verse before it and the steps.
  bool synced = false;
  int tailY = -1;
  int tailVerse = -1;
  int lastBefore = 0;
  std::vector<PageTailStep> recorded;
  // Strong's numbers: the start of the text of the verse being read, its spans'
  // ends in order and the next not reached, the numbers reached but waiting for
  // the end of the letters they follow, and the numbers of the pending word.
  const char* verseText = nullptr;
  SpanEnd ends[VerseSpanCapacity];
  int endCount = 0, nextEnd = 0;
  uint16_t waiting[WordNumberCapacity];
  int waitCount = 0;
  NumberMark marks[WordNumberCapacity];
  int markCount = 0;

  Walker(const PassageWalk& walk, PassageSurface& s) : in(walk), surface(s) {}
  bool Numbering() const { return in.verseSpans != nullptr; }
  bool Painting() const { return in.pass == WalkPass::Paint; }
  bool HitTesting() const { return in.pass == WalkPass::HitTest; }
  bool ItalicRuns() const { return Painting() && in.italics == 0; }
};

// True when the point lies on the line whose top is top.
bool OnLine(const Walker& w, int top) {
  return top <= w.in.pointY && w.in.pointY < top + w.h;
}

void Hit(Walker& w, int verse, int word) {
  w.out.hit = true;
  w.out.position = {verse, word};
  w.done = true;
}

int NextByte(const Walker& w) {
  return w.p + 1 < w.end ? static_cast<unsigned char>(w.p[1]) : 0;
}

void Append(Walker& w, char c) {
  if (w.length < WordCapacity - 1) w.word[w.length++] = c;
}

// A byte that a Strong's number does not come between: a letter, an apostrophe
// ("God's") or a byte from 128 up other than the paragraph mark. A span that ends
// inside a word shows its number after the word's letters, before punctuation.
bool InLetters(int c) {
  return IsLetter(c) || c == '\'' || (c >= 128 && c != ParagraphMark);
}

// Loads the ends of verse's spans, ordered by end (stable), for a walk that
// shows numbers; the text pointer is at the verse's first byte.
void LoadSpanEnds(Walker& w, int verse) {
  w.endCount = w.nextEnd = w.waitCount = 0;
  if (!w.Numbering()) return;
  w.verseText = w.p;
  const SpanRun run = w.in.verseSpans(verse);
  for (uint32_t s = 0; s < run.count && w.endCount < VerseSpanCapacity; ++s) {
    SpanEnd e = {run.spans[s].end, run.spans[s].code};
    int i = w.endCount++;
    for (; i > 0 && w.ends[i - 1].end > e.end; --i) w.ends[i] = w.ends[i - 1];
    w.ends[i] = e;
  }
}

// The offset of the text pointer in the verse's text.
long Offset(const Walker& w) {
  return w.p - w.verseText;
}

// The numbers of the spans that end at or before offset in the verse's text wait
// for their place in the word.
void Reach(Walker& w, long offset) {
  while (w.nextEnd < w.endCount && w.ends[w.nextEnd].end <= offset) {
    if (w.waitCount < WordNumberCapacity) w.waiting[w.waitCount++] = w.ends[w.nextEnd].code;
    ++w.nextEnd;
  }
}

// The waiting numbers take their place at the word's end so far.
void Settle(Walker& w) {
  for (int i = 0; i < w.waitCount && w.markCount < WordNumberCapacity; ++i) {
    NumberMark& mark = w.marks[w.markCount++];
    mark.at = w.length;
    mark.text[0] = ' ';
    mark.length = 1 + FormatStrongsNumber(w.waiting[i], mark.text + 1);
  }
  w.waitCount = 0;
}

// Handles "]" while painting with italic runs. Returns true when the word ends.
// A word closed by the bracket takes the byte after it and ends, leaving the bracket
// unread; when the next word meets it again it skips the bracket and that byte.
bool CloseItalicRun(Walker& w) {
  int next = NextByte(w);
  if (w.closeSeen) {
    w.closeSeen = false;
    w.p += next != 0 ? 2 : 1;
    w.font = RunFont::Regular;
    return false;
  }
  if (next == 0) {  // last byte of the verse: the zero byte ends the word
    ++w.p;
    w.regularAfter = true;
    return false;
  }
  if (w.length == 0) {  // a stray bracket with nothing before it
    ++w.p;
    w.font = RunFont::Regular;
    return false;
  }
  if (w.Numbering()) {  // the byte after the bracket ends the word: every number is placed
    Reach(w, Offset(w) + 1);
    if (next == ' ') Reach(w, Offset(w) + 2);
    if (!InLetters(next)) Settle(w);
  }
  Append(w, static_cast<char>(next));
  if (w.Numbering()) {
    Reach(w, Offset(w) + 2);
    Settle(w);
  }
  w.closeSeen = true;
  w.twoPiece = next != ' ';
  return true;
}

// Handles a bracket byte. Returns true when the word ends.
bool ReadBracket(Walker& w, char c) {
  if (w.in.italics == 1) {
    Append(w, c);
    ++w.p;
    return false;
  }
  if (!w.ItalicRuns()) {
    ++w.p;
    return false;
  }
  if (c == ']') return CloseItalicRun(w);
  ++w.p;
  w.font = RunFont::Italic;
  return false;
}

// Reads the next word: the bytes up to and including its terminator (a space, the
// paragraph mark, or the verse's zero byte, which becomes a space and moves the
// verse counter on). The end of the mapped text counts as a zero byte.
void ReadWord(Walker& w) {
  w.length = 0;
  w.twoPiece = w.regularAfter = false;
  w.pending = true;
  w.markCount = 0;
  const bool numbering = w.Numbering();
  for (;;) {
    int c = w.p < w.end ? static_cast<unsigned char>(*w.p) : 0;
    // A number goes before the byte that ends its letters, never after the space.
    if (numbering && !InLetters(c)) {
      if (c == ' ' || c == ParagraphMark || c == 0) Reach(w, Offset(w) + 1);
      Settle(w);
    }
    if (c == ' ' || c == ParagraphMark) {
      Append(w, static_cast<char>(c));
      if (c == ParagraphMark) Append(w, ' ');
      ++w.p;
      return;
    }
    if (c == 0) {
      Append(w, ' ');
      if (w.p < w.end) ++w.p;
      ++w.verse;
      w.moved = true;
      return;
    }
    if (c == '[' || c == ']') {
      if (ReadBracket(w, static_cast<char>(c))) return;
      if (numbering) Reach(w, Offset(w));
      continue;
    }
    Append(w, static_cast<char>(c));
    ++w.p;
    if (numbering) Reach(w, Offset(w));
    if (w.length >= WordCapacity - 2) {  // only a damaged text gets here
      if (numbering) Settle(w);
      return;
    }
  }
}

void NewLine(Walker& w) {
  w.y += w.h;
  w.x = 1;
  w.left = 0;
}

// The width of the pending word's numbers.
int NumbersWidth(Walker& w) {
  int width = 0;
  for (int i = 0; i < w.markCount; ++i) {
    width += w.surface.TextWidth(RunFont::Number, w.marks[i].text, w.marks[i].length);
  }
  return width;
}

// Draws the pending word with its numbers: the pieces of its text between them (the
// last byte regular when the word ends an italic run with it), each number in the
// Number font. x ends at the word's measured width, as measuring places it.
void DrawWordWithNumbers(Walker& w, int width) {
  const int start = w.x;
  const RunFont first = w.font;
  const int regularFrom = w.twoPiece && w.length > 1 ? w.length - 1 : w.length;
  int i = 0, m = 0;
  for (;;) {
    for (; m < w.markCount && w.marks[m].at <= i; ++m) {
      const NumberMark& mark = w.marks[m];
      w.surface.DrawRun(RunFont::Number, w.x, w.y, mark.text, mark.length, w.selected);
      w.x += w.surface.TextWidth(RunFont::Number, mark.text, mark.length);
    }
    if (i >= w.length) break;
    int stop = m < w.markCount ? std::min(w.marks[m].at, w.length) : w.length;
    if (i < regularFrom) stop = std::min(stop, regularFrom);
    const RunFont font = i < regularFrom ? first : RunFont::Regular;
    w.surface.DrawRun(font, w.x, w.y, w.word + i, stop - i, w.selected);
    w.x += w.surface.TextWidth(font, w.word + i, stop - i);
    i = stop;
  }
  w.x = start + width;
  if (w.twoPiece || w.regularAfter) w.font = RunFont::Regular;
}

// Draws the pending word, in two pieces when it ends an italic run with a byte
// other than a space: the piece in italics, then its last byte in regular type.
void DrawWord(Walker& w, TextPosition at, int width) {
  if (w.in.showSelection && SamePosition(at, w.in.selStart)) w.selected = true;
  if (w.markCount > 0) {
    DrawWordWithNumbers(w, width);
  } else if (w.twoPiece && w.length > 1) {
    int n = w.length - 1;
    w.surface.DrawRun(RunFont::Italic, w.x, w.y, w.word, n, w.selected);
    w.x += w.surface.TextWidth(RunFont::Italic, w.word, n);
    w.font = RunFont::Regular;
    w.surface.DrawRun(RunFont::Regular, w.x, w.y, w.word + n, 1, w.selected);
    w.x += w.surface.TextWidth(RunFont::Regular, w.word + n, 1);
  } else {
    w.surface.DrawRun(w.font, w.x, w.y, w.word, w.length, w.selected);
    w.x += width;
    if (w.regularAfter) w.font = RunFont::Regular;
  }
  // The rest of a two-piece word shares its index, so the selection ends after it.
  bool atEnd = w.in.showSelection && SamePosition(at, w.in.selEnd);
  if (atEnd && w.twoPiece) {
    w.deferredOff = true;
  } else if (atEnd || w.deferredOff) {
    w.selected = w.deferredOff = false;
  }
}

// Records the box of the pending word's letters, with its Strong's numbers and
// without its trailing spaces, when the point lies inside it.
void MarkLetters(Walker& w, int width) {
  int n = w.length;
  while (n > 0 && w.word[n - 1] == ' ') --n;
  int right = w.x + (n == w.length ? width : w.surface.TextWidth(w.font, w.word, n));
  if (n < w.length && w.markCount > 0) {  // the numbers belong to the letters' box
    right = w.x + width - w.surface.TextWidth(w.font, w.word + n, w.length - n);
  }
  if (n == 0 || w.in.pointX < w.x || w.in.pointX >= right) return;
  w.out.onLetters = true;
  w.out.lettersLeft = w.x;
  w.out.lettersTop = w.y;
  w.out.lettersRight = right;
}

// Places the pending word (rules for wrapping, word indexes and hit testing).
void PlaceWord(Walker& w) {
  int wordVerse = w.moved ? w.verse - 1 : w.verse;
  int width = w.pending ? w.surface.TextWidth(w.font, w.word, w.length) : 0;
  if (w.pending && w.markCount > 0) width += NumbersWidth(w);
  if (w.x + width >= w.in.width) {
    bool lastOfVerse = w.moved && w.in.pointY >= w.y && w.in.pointY <= w.y + w.h;
    if (w.HitTesting() && w.pending && w.in.pointX >= w.left && (OnLine(w, w.y) || lastOfVerse)) {
      return Hit(w, wordVerse, w.wordIndex);
    }
    NewLine(w);
  }
  if (!w.pending) return;
  bool rest = w.sharesIndex;
  w.sharesIndex = w.twoPiece;
  if (!rest) ++w.wordIndex;
  TextPosition at = {wordVerse, w.wordIndex};
  if (w.Painting()) return DrawWord(w, at, width);
  if (w.HitTesting()) {
    bool onWord = OnLine(w, w.y) && w.in.pointX >= w.left && w.in.pointX <= w.x + width;
    bool besideLast =
        w.in.paragraphFormat == 0 && w.moved && w.in.pointY >= w.y && w.in.pointY <= w.y + w.h;
    if (onWord) MarkLetters(w, width);
    if (onWord || besideLast) return Hit(w, at.verse, at.word);
  }
  w.x += width;
  w.left = w.x;
}

}  // namespace

// Writes the label of a verse into out, by the table of label formats:
//   paragraph format, text begins with the mark: "    %s %d:%d " / "    %d "
//   paragraph format, no mark:                   "%s %d:%d " / "%d "
//   one verse per line:                          " %s %d:%d " / " %d "
// with "*" before the reference or number when the verse has a note. Returns true
// when the label consumes the paragraph mark (the first row), so that it is not
// drawn as a word.
bool FormatVerseLabel(int verse, bool top, int paragraphFormat, bool note, char* out, int size) {
  bool mark = IsParagraphStart(verse);
  const char* indent = paragraphFormat == 0 ? " " : mark ? "    " : "";
  const char* star = note ? "*" : "";
  if (top) {
    std::snprintf(out, size, "%s%s%s %d:%d ", indent, star, BookAbbreviations[VerseBook(verse)],
                  VerseChapter(verse), VerseNumber(verse));
  } else {
    std::snprintf(out, size, "%s%s%d ", indent, star, VerseNumber(verse));
  }
  return paragraphFormat != 0 && mark;
}

namespace {

bool HasNote(const Walker& w, int verse) {
  return w.in.hasNote && w.in.hasNote(verse);
}

// Draws a chapter heading two lines down at the left margin; measuring only moves y.
void PlaceHeading(Walker& w) {
  w.y += 2 * w.h;
  w.x = 1;
  if (w.Painting()) {
    char heading[HeadingCapacity];
    int n = std::snprintf(heading, sizeof heading, "%s chapter %d", BookNames[VerseBook(w.verse)],
                          VerseChapter(w.verse));
    w.surface.DrawRun(RunFont::Bold, 1, w.y, heading, std::min(n, HeadingCapacity - 1), w.selected);
  }
  NewLine(w);
}

// Starts a later verse: its heading when the chapter or book changed, the line
// feed of its format, and its label, with the hit rules of a label.
void PlaceLaterLabel(Walker& w) {
  int v = w.verse;
  bool heading = VerseBook(v) != VerseBook(v - 1) || VerseChapter(v) != VerseChapter(v - 1);
  if (heading) PlaceHeading(w);
  bool lineFeed = w.in.paragraphFormat == 0 || IsParagraphStart(v);
  if (lineFeed) NewLine(w);
  w.synced = heading || lineFeed;
  char label[LabelCapacity];
  if (FormatVerseLabel(v, false, w.in.paragraphFormat, HasNote(w, v), label, sizeof label)) ++w.p;
  int n = static_cast<int>(std::strlen(label));
  int width = w.surface.TextWidth(RunFont::Bold, label, n);
  if (w.x + width >= w.in.width) {
    if (w.HitTesting() && OnLine(w, w.y) && w.in.pointX >= w.left) return Hit(w, v, 0);
    w.y += w.h;  // this wrap keeps left where it was
    w.x = 1;
  }
  if (w.Painting()) {
    if (w.in.showSelection && SamePosition({v, 0}, w.in.selStart)) w.selected = true;
    w.surface.DrawRun(RunFont::Bold, w.x, w.y, label, n, w.selected);
    if (w.in.showSelection && SamePosition({v, 0}, w.in.selEnd)) w.selected = false;
  }
  if (w.HitTesting()) {
    bool above = w.in.pointY < w.y;
    bool on = w.in.pointY < w.y + w.h && w.in.pointX >= w.left && w.in.pointX <= w.x + width;
    if (above || on) return Hit(w, v, 0);
  }
  w.x += width;
  w.left = w.x;
}

// Moves the walk on to the verse the counter has reached. Returns false at the end
// of the text.
bool StartNextVerse(Walker& w) {
  w.moved = false;
  w.wordIndex = 0;
  w.sharesIndex = w.closeSeen = false;
  if (w.verse > LastVerse) return false;
  w.font = RunFont::Regular;
  LoadSpanEnds(w, w.verse);
  PlaceLaterLabel(w);
  return true;
}

// Places the full label of the top verse at (1, 0).
void PlaceTopLabel(Walker& w) {
  char label[LabelCapacity];
  if (FormatVerseLabel(w.verse, true, w.in.paragraphFormat, HasNote(w, w.verse), label,
                       sizeof label)) {
    ++w.p;
  }
  int n = static_cast<int>(std::strlen(label));
  int width = w.surface.TextWidth(RunFont::Bold, label, n);
  TextPosition at = {w.verse, 0};
  if (w.Painting()) {
    const TextPosition& s = w.in.selStart;
    w.selected = w.in.showSelection &&
                 (SamePosition(s, at) || (s.verse < at.verse && w.in.selEnd.verse >= at.verse));
    w.surface.DrawRun(RunFont::Bold, 1, 0, label, n, w.selected);
    if (w.in.showSelection && SamePosition(at, w.in.selEnd)) w.selected = false;
  }
  w.x = 1 + width;
  w.left = w.x;
  if (w.HitTesting() && OnLine(w, 0) && w.in.pointX >= 0 && w.in.pointX <= w.x) {
    Hit(w, at.verse, 0);
  }
}

// The last visible verse of a page whose walk reached the tail's verse with its
// label line at y, lastBefore being the last visible verse until then: the steps of
// the tail that lie above the page's bottom, up to the first past stopPastVerse.
int LastFromTail(const PageTail& tail, int y, int lastBefore, const PassageWalk& walk) {
  int last = lastBefore;
  for (const PageTailStep& step : tail.steps) {
    if (y + step.y >= walk.height) break;
    last = step.verse;
    if (walk.stopPastVerse >= 0 && last > walk.stopPastVerse) break;
  }
  return last;
}

// Ends a recording walk: its steps, and those of the tail it reached (if any)
// moved down to its own place, become the tail, complete for a whole page below
// its verse; the walk's own last visible verse comes from it.
void FinishTail(Walker& w, bool reachedOld) {
  PageTail& tail = *w.in.tail;
  if (reachedOld) {
    int shift = w.y - w.tailY;
    for (const PageTailStep& step : tail.steps) {
      if (shift + step.y >= w.in.height) break;
      w.recorded.push_back({shift + step.y, step.verse});
    }
  }
  tail.verse = w.tailVerse;
  tail.steps = std::move(w.recorded);
  w.out.lastVisibleVerse = LastFromTail(tail, w.tailY, w.lastBefore, w.in);
  w.tailY = -1;
}

// Called at a verse that began a line whatever came before it, with the walk
// sharing a tail. Returns true when the walk's page end is known: the tail starts
// at this verse (and a recording walk has appended it). Otherwise a walk that does
// not record yet starts recording here, for walks from earlier tops, and goes on
// to a whole page below this verse.
bool ReachTail(Walker& w) {
  PageTail& tail = *w.in.tail;
  if (w.verse == tail.verse) {
    if (w.tailY >= 0) {
      FinishTail(w, true);
    } else {
      w.out.lastVisibleVerse = LastFromTail(tail, w.y, w.out.lastVisibleVerse, w.in);
    }
    return true;
  }
  if (w.tailY < 0 && (tail.verse < 0 || w.verse < tail.verse)) {
    w.tailY = w.y;
    w.tailVerse = w.verse;
    w.lastBefore = w.out.lastVisibleVerse;
  }
  return false;
}

}  // namespace

// Runs the layout walk from the top verse (clamped to 0..31101) over a client area
// of the given size. Painting draws every label, heading and word through the
// surface; measuring draws nothing; hit testing stops at the first item under the
// point and reports it, or no position. Every pass returns the line height and the
// last verse that had text inside the client area, with the end rule (never the top
// verse itself below 31101, so paging always moves). Reads nothing past the zero
// byte of verse 31101 nor past the end of the mapped text.
PassageWalkResult WalkPassage(const PassageWalk& walk, PassageSurface& surface) {
  Walker w(walk, surface);
  int top = std::clamp(walk.topVerse, FirstVerse, LastVerse);
  w.h = std::max(1, surface.LineHeight());
  w.out.lineHeight = w.h;
  w.out.lastVisibleVerse = top;
  w.verse = top;
  w.p = VerseText(top);
  w.end = TextBase + TextSize;
  LoadSpanEnds(w, top);
  PlaceTopLabel(w);
  // A recording walk goes on to a whole page below the tail's verse.
  while (!w.done && w.y < (w.tailY >= 0 ? w.tailY + walk.height : walk.height)) {
    if (w.pending && !w.moved) {
      w.out.lastVisibleVerse = w.verse;
      if (w.tailY >= 0) w.recorded.push_back({w.y - w.tailY, w.verse});
    }
    if (walk.stopPastVerse >= 0 && w.out.lastVisibleVerse > walk.stopPastVerse) break;
    PlaceWord(w);
    if (w.done) break;
    if (w.moved && !StartNextVerse(w)) break;
    if (w.done) break;
    if (walk.tail && w.synced && ReachTail(w)) break;
    ReadWord(w);
  }
  if (w.tailY >= 0) FinishTail(w, false);
  if (w.out.lastVisibleVerse == top) w.out.lastVisibleVerse = std::min(top + 1, LastVerse);
  return w.out;
}
