// The verse list's layout walk: entries, labels, the pieces of a word and its fitting.
#include "views/verse_list_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "search/key_words.h"
#include "search/result_marks.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "views/page_up_search.h"

namespace {

constexpr int LabelCapacity = 48;
constexpr int MaxPieces = 6;

// One piece of a word: bytes [start, start + length) of the word in one font.
struct Piece {
  ListFont font;
  bool key;
  int start;
  int length;
  int width;  // the whole piece, trailing space included
};

// A word cut into its pieces, with its width for fitting (the trailing space of the
// last piece left out) and the italic state it leaves.
struct WordPieces {
  Piece pieces[MaxPieces];
  int count = 0;
  int fitWidth = 0;
  int drawWidth = 0;
  bool italicAfter = false;
};

// The state of one walk.
struct Walker {
  const VerseListWalk& in;
  VerseListSurface& surface;
  VerseListWalkResult out;
  int h = 0;
  int x = 1, y = 0, left = 0;
  bool selected = false;
  bool done = false;
  char text[MarkBufferSize];  // the entry's text, marked
  char word[MarkBufferSize];  // the word being placed
  int length = 0;

  Walker(const VerseListWalk& walk, VerseListSurface& s) : in(walk), surface(s) {}
  bool Painting() const { return in.pass == ListPass::Paint; }
  bool HitTesting() const { return in.pass == ListPass::HitTest; }
  bool OnLine() const { return y <= in.pointY && in.pointY < y + h; }
  void Hit(int position, int index) {
    out.hit = true;
    out.position = {position, index};
    done = true;
  }
};

int Find(const char* word, int from, int to, char c) {
  const void* at =
      from < to ? std::memchr(word + from, c, static_cast<size_t>(to - from)) : nullptr;
  return at ? static_cast<int>(static_cast<const char*>(at) - word) : -1;
}

int FindLast(const char* word, int from, int to, char c) {
  for (int i = to - 1; i >= from; --i) {
    if (word[i] == c) return i;
  }
  return -1;
}

void AddPiece(WordPieces& w, ListFont font, bool key, int start, int length) {
  if (length > 0 && w.count < MaxPieces) w.pieces[w.count++] = {font, key, start, length, 0};
}

ListFont TextFont(bool italic) {
  return italic ? ListFont::Italic : ListFont::Regular;
}

// Cuts a word into up to six pieces, left to right: an opening bracket (which starts
// an italic run in italic mode, or is drawn alone in brackets mode), the text before
// a key word, the key word up to the last "}" (bold, or bold italic inside a run), the
// text up to a closing bracket (italic; the run ends), and the rest. Braces and the
// brackets of italic runs are not drawn.
void CutPieces(const char* word, int n, int italics, bool italic, WordPieces* out) {
  WordPieces& w = *out;
  int p = 0;
  if (n > 0 && word[0] == '[') {
    if (italics == 0) {
      italic = true;
      p = 1;
    } else if (italics == 1) {
      AddPiece(w, ListFont::Regular, false, 0, 1);
      p = 1;
    }
  }
  int open = Find(word, p, n, '{');
  if (open >= 0) {
    AddPiece(w, TextFont(italic), false, p, open - p);
    p = open + 1;
  }
  if (p < n && word[p] == '{') ++p;
  int close = FindLast(word, p, n, '}');
  if (close >= 0) {
    AddPiece(w, italic ? ListFont::BoldItalic : ListFont::Bold, true, p, close - p);
    p = close + 1;
  }
  int bracket = italics == 0 ? Find(word, p, n, ']') : -1;
  if (bracket >= 0) {
    italic = false;
    AddPiece(w, ListFont::Italic, false, p, bracket - p);
    p = bracket + 1;
  }
  AddPiece(w, TextFont(italic), false, p, n - p);
  w.italicAfter = italic;
}

// Measures the pieces: the drawn width of each, and the width used for fitting, in
// which the last piece's trailing space does not count.
void MeasurePieces(Walker& w, WordPieces& pieces) {
  for (int i = 0; i < pieces.count; ++i) {
    Piece& piece = pieces.pieces[i];
    piece.width = w.surface.TextWidth(piece.font, w.word + piece.start, piece.length);
    pieces.drawWidth += piece.width;
  }
  pieces.fitWidth = pieces.drawWidth;
  if (pieces.count == 0) return;
  const Piece& last = pieces.pieces[pieces.count - 1];
  if (w.word[last.start + last.length - 1] == ' ') {
    int trimmed = w.surface.TextWidth(last.font, w.word + last.start, last.length - 1);
    pieces.fitWidth += trimmed - last.width;
  }
}

// Reads the next word of the marked text from *at into w.word: the bytes up to and
// including its terminator (a space; the paragraph mark, which becomes "¶ "; the zero
// byte, which becomes a space and ends the entry). Brackets are dropped in normal
// mode. Returns true when the word ends the entry.
bool ReadWord(Walker& w, int* at) {
  w.length = 0;
  for (;;) {
    unsigned char c = static_cast<unsigned char>(w.text[*at]);
    if (c == 0) {
      w.word[w.length++] = ' ';
      return true;
    }
    ++*at;
    if ((c == '[' || c == ']') && w.in.italics == 2) continue;
    w.word[w.length++] = static_cast<char>(c);
    if (c == ParagraphMark) {
      w.word[w.length++] = ' ';
      return false;
    }
    if (c == ' ') return false;
  }
}

ListInk InkOf(const Walker& w, const Piece& piece) {
  if (w.selected) return ListInk::Selected;
  return piece.key ? ListInk::Key : ListInk::Normal;
}

void DrawPieces(Walker& w, const WordPieces& pieces, TextPosition at) {
  if (w.in.showSelection && SamePosition(at, w.in.selStart)) w.selected = true;
  int x = w.x;
  for (int i = 0; i < pieces.count; ++i) {
    const Piece& piece = pieces.pieces[i];
    w.surface.DrawRun(piece.font, InkOf(w, piece), x, w.y, w.word + piece.start, piece.length);
    x += piece.width;
  }
  if (w.in.showSelection && SamePosition(at, w.in.selEnd)) w.selected = false;
}

// Places one word of entry k: wraps it to an indented line when it does not fit,
// then draws it or tests the point against it.
void PlaceWord(Walker& w, int k, int index, bool endsEntry, bool* italic) {
  WordPieces pieces;
  CutPieces(w.word, w.length, w.in.italics, *italic, &pieces);
  MeasurePieces(w, pieces);
  *italic = pieces.italicAfter;
  if (w.x + pieces.fitWidth >= w.in.width) {
    if (w.HitTesting() && w.OnLine()) return w.Hit(k, index - 1);
    w.y += w.h;
    w.x = w.h;
    w.left = 0;
  }
  TextPosition at = {k, index};
  if (w.Painting()) DrawPieces(w, pieces, at);
  if (w.HitTesting() && w.OnLine()) {
    bool onWord = w.in.pointX >= w.left && w.in.pointX <= w.x + pieces.drawWidth;
    if (onWord || endsEntry) return w.Hit(k, index);
  }
  w.x += pieces.drawWidth;
  w.left = w.x;
}

bool HasNote(const Walker& w, int verse) {
  return w.in.hasNote && w.in.hasNote(verse);
}

// Draws the label of entry k in bold at (1, y), with the selection colours when the
// selection starts at it or runs into this entry from an earlier one.
void PlaceLabel(Walker& w, int k, int verse) {
  char label[LabelCapacity];
  FormatListLabel(verse, HasNote(w, verse), label, sizeof label);
  int n = static_cast<int>(std::strlen(label));
  int width = w.surface.TextWidth(ListFont::Bold, label, n);
  if (w.Painting()) {
    TextPosition at = {k, 0};
    const VerseListWalk& in = w.in;
    if (in.showSelection &&
        (SamePosition(at, in.selStart) || (in.selStart.verse < k && in.selEnd.verse >= k))) {
      w.selected = true;
    }
    w.surface.BeginEntry(k);
    w.surface.DrawRun(ListFont::Bold, w.selected ? ListInk::Selected : ListInk::Normal, 1, w.y,
                      label, n);
    if (in.showSelection && SamePosition(at, in.selEnd)) w.selected = false;
  }
  w.x = 1 + width;
  w.left = w.x;
  if (w.HitTesting() && w.OnLine() && w.in.pointX >= 0 && w.in.pointX <= w.x) w.Hit(k, 0);
}

// Copies and marks the text of the entry's verse, then places its label and words
// until the entry ends or the walk passes the bottom; then moves one line down.
void PlaceEntry(Walker& w, int k, int verse) {
  std::strncpy(w.text, VerseText(verse), MaxVerseTextLength + 1);
  w.text[MaxVerseTextLength + 1] = '\0';
  MarkResultKeyWords(verse, w.text, sizeof w.text);
  PlaceLabel(w, k, verse);
  bool italic = false;
  int at = 0;
  for (int index = 1; !w.done && w.y < w.in.height; ++index) {
    bool ends = ReadWord(w, &at);
    PlaceWord(w, k, index, ends, &italic);
    if (ends) {
      w.y += w.h;
      return;
    }
  }
}

bool ValidEntry(const VerseListWalk& in, int k) {
  return k >= 0 && k < in.count && in.list[k] >= FirstVerse && in.list[k] <= LastVerse;
}

}  // namespace

// Writes the label of an entry into out: the book abbreviation, chapter and verse
// and a space, after "*" when the verse has a note.
void FormatListLabel(int verse, bool note, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%s%s %d:%d ", note ? "*" : "",
                BookAbbreviations[VerseBook(verse)], VerseChapter(verse), VerseNumber(verse));
}

// Runs the layout walk from the top entry over a client area of the given size: each
// entry's text is copied and marked (MarkResultKeyWords), its label and words are placed,
// continuation lines indented by one line height. Painting draws through the
// surface; measuring draws nothing; hit testing stops at the first label or word
// under the point. Returns the line height and the last entry reached inside the
// client area, with the end rule: at least top + 1, at most count - 1. Never reads
// past the -1 end mark or the count.
VerseListWalkResult WalkVerseList(const VerseListWalk& walk, VerseListSurface& surface) {
  Walker w(walk, surface);
  w.h = std::max(1, surface.LineHeight());
  w.out.lineHeight = w.h;
  int k = walk.top;
  w.out.lastVisibleItem = k;
  for (; !w.done && w.y < walk.height && ValidEntry(walk, k); ++k) {
    w.out.lastVisibleItem = k;
    if (walk.stopPastItem >= 0 && k > walk.stopPastItem) break;
    w.x = 1;
    PlaceEntry(w, k, walk.list[k]);
  }
  int& last = w.out.lastVisibleItem;
  if (last == walk.top) ++last;
  if (last >= walk.count) last = walk.count - 1;
  return w.out;
}

// Page up over list positions by SearchPageUpTop, measuring with the page's settings.
int FindListPageUpTop(int oldTop, int lastVisible, const VerseListWalk& page,
                      VerseListSurface& surface, int* newLastVisible) {
  auto measure = [&](int top) {
    VerseListWalk trial = page;
    trial.pass = ListPass::Measure;
    trial.top = top;
    trial.stopPastItem = oldTop;
    return WalkVerseList(trial, surface).lastVisibleItem;
  };
  return SearchPageUpTop(oldTop, lastVisible, measure, newLastVisible);
}
