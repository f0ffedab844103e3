// The printed layout of words, labels and notes.
#include "output/dialogs/print_layout.h"

#include <string>

#include "output/verse_render.h"
#include "platform/dc.h"
#include "views/view_options.h"

namespace {

struct Piece {
  std::string_view text;
  plat::Font font;
};

// Splits a word into its pieces in the italics mode: an opening "[" is dropped
// and starts the italic run (italic type) or is a piece of its own in the normal
// font (brackets); in italic type the text before a "]" is italic, the "]" is
// dropped and the run ends. The rest is one piece, italic while the run lasts.
// Returns the number of pieces (1 to 3).
int SplitWord(PrintJob* job, std::string_view word, Piece pieces[3]) {
  int n = 0;
  if (!word.empty() && word[0] == '[') {
    if (Italics == ItalicsItalic) {
      job->italicRun = true;
      word.remove_prefix(1);
    } else if (Italics == ItalicsBrackets) {
      pieces[n++] = {word.substr(0, 1), job->normal};
      word.remove_prefix(1);
    }
  }
  size_t close = Italics == ItalicsItalic ? word.find(']') : std::string_view::npos;
  if (close != std::string_view::npos) {
    if (close > 0) pieces[n++] = {word.substr(0, close), job->italic};
    job->italicRun = false;
    word.remove_prefix(close + 1);
  }
  pieces[n++] = {word, job->italicRun ? job->italic : job->normal};
  return n;
}

// Places pieces as one word: measured in their fonts, moved to a new line when
// they would pass the right limit (unless the line holds nothing yet, so that a
// word wider than the line gets one line, not an empty one before it), moved to a
// new page when the line would pass the bottom limit, then drawn one after another.
void PlacePieces(PrintJob* job, const Piece* pieces, int count, int lineStart) {
  int widths[3] = {};
  int total = 0;
  int height = job->lineHeight;
  for (int i = 0; i < count; ++i) {
    if (pieces[i].text.empty()) continue;
    plat::SelectFont(job->dc, pieces[i].font);
    plat::Size extent = plat::TextExtent(job->dc, pieces[i].text);
    widths[i] = extent.width;
    total += extent.width;
    height = extent.height;
  }
  if (job->x + total > job->right && job->x > lineStart)
    NewPrintLine(job, lineStart, job->lineHeight);
  if (job->y + height > job->bottom) {
    if (!NextPrintPage(job)) return;
    job->x = lineStart;
  }
  for (int i = 0; i < count; ++i) {
    if (pieces[i].text.empty()) continue;
    plat::SelectFont(job->dc, pieces[i].font);
    plat::PutText(job->dc, job->x, job->y, pieces[i].text);
    job->x += widths[i];
  }
}

void PlaceVerseWord(PrintJob* job, std::string_view word, int lineStart) {
  Piece pieces[3];
  int count = SplitWord(job, word, pieces);
  PlacePieces(job, pieces, count, lineStart);
}

// The length of the longest start of word that fits in width in the selected
// font; at least one character.
size_t FittingLength(plat::Dc dc, std::string_view word, int width) {
  size_t n = word.size();
  while (n > 1 && plat::TextExtent(dc, word.substr(0, n)).width > width) --n;
  return n;
}

// Places one word of a note in the notes font; nothing for an empty word. A piece
// wider than a whole line is cut where the line ends and goes on on the next, so
// that no part of a note runs off the paper.
void PlaceNoteWord(PrintJob* job, std::string_view word) {
  plat::SelectFont(job->dc, job->notes);
  while (!word.empty() && !job->failed) {
    plat::Size extent = plat::TextExtent(job->dc, word);
    if (job->x + extent.width > job->right && job->x > job->left) {
      NewPrintLine(job, job->left, job->notesLineHeight);
    }
    if (job->y + extent.height > job->bottom) {
      if (!NextPrintPage(job)) return;
      job->x = job->left;
    }
    std::string_view piece = word;
    if (job->x + extent.width > job->right) {
      piece = word.substr(0, FittingLength(job->dc, word, job->right - job->x));
      extent = plat::TextExtent(job->dc, piece);
    }
    plat::PutText(job->dc, job->x, job->y, piece);
    job->x += extent.width;
    word.remove_prefix(piece.size());
  }
}

}  // namespace

void NewPrintLine(PrintJob* job, int lineStart, int height) {
  job->x = lineStart;
  job->y += height;
}

void PlaceBoldWord(PrintJob* job, std::string_view text, int lineStart) {
  if (text.empty()) return;
  const Piece piece = {text, job->bold};
  PlacePieces(job, &piece, 1, lineStart);
}

// Walks the text byte by byte: a space ends a word with it, the paragraph mark is
// followed by a space and ends its word, the end of the text adds a space to the
// last word; in normal-text mode brackets are dropped.
void PlaceVerseText(PrintJob* job, const char* text, int lineStart) {
  char word[LineBufferSize];
  size_t n = 0;
  for (const char* at = text; !job->failed; ++at) {
    char c = *at;
    if (c == '\0' || n + 2 >= sizeof word) {
      word[n++] = ' ';
      PlaceVerseWord(job, std::string_view(word, n), lineStart);
      if (c == '\0') return;
      n = 0;
    }
    if ((c == '[' || c == ']') && Italics == ItalicsNormal) continue;
    word[n++] = c;
    if (c == PilcrowByte) word[n++] = ' ';
    if (c == ' ' || c == PilcrowByte) {
      PlaceVerseWord(job, std::string_view(word, n), lineStart);
      n = 0;
    }
  }
}

// A line feed is skipped; a space moves on by the width of a space in the notes
// font without drawing it; a carriage return starts a new line.
void PlaceNote(PrintJob* job, const char* note) {
  plat::SelectFont(job->dc, job->notes);
  const int spaceWidth = plat::TextExtent(job->dc, " ").width;
  char word[NoteWordLimit];
  size_t n = 0;
  for (const char* at = note; *at != '\0' && !job->failed; ++at) {
    char c = *at;
    if (c == '\n') continue;
    if (c == ' ' || c == '\r') {
      PlaceNoteWord(job, std::string_view(word, n));
      n = 0;
      if (c == ' ') job->x += spaceWidth;
      if (c == '\r') NewPrintLine(job, job->left, job->notesLineHeight);
      continue;
    }
    word[n++] = c;
    if (n == NoteWordLimit) {
      PlaceNoteWord(job, std::string_view(word, n));
      n = 0;
    }
  }
  PlaceNoteWord(job, std::string_view(word, n));
  NewPrintLine(job, job->left, job->notesLineHeight);
}
