// Writing and reading the notes text format.
#include "notes/note_text.h"

#include <algorithm>
#include <cstdio>

#include "notes/note_sets.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/memory_blocks.h"
#include "text/reference.h"
#include "text/verse_records.h"

namespace {

// A piece of a note between two CR LF: written as a plain line unless it holds a
// lone CR or LF, which only an escaped line can carry.
void AppendNoteLine(std::string_view piece, std::string* out) {
  if (piece.find_first_of("\r\n") == std::string_view::npos) {
    *out += piece.empty() ? "|" : "| ";
    *out += plat::Cp1252ToUtf8(piece);
  } else {
    *out += "\\ ";
    std::string escaped;
    for (char c : piece) {
      if (c == '\\')
        escaped += "\\\\";
      else if (c == '\r')
        escaped += "\\r";
      else if (c == '\n')
        escaped += "\\n";
      else
        escaped += c;
    }
    *out += plat::Cp1252ToUtf8(escaped);
  }
  *out += '\n';
}

}  // namespace

void AppendNoteText(int verse, std::string_view cp1252, std::string* out) {
  char reference[64];
  FormatFullReference(verse, reference, sizeof reference);
  *out += "## ";
  *out += reference;
  *out += '\n';
  for (size_t at = 0;;) {
    size_t end = cp1252.find("\r\n", at);
    AppendNoteLine(cp1252.substr(at, end == std::string_view::npos ? end : end - at), out);
    if (end == std::string_view::npos) break;
    at = end + 2;
  }
  *out += '\n';
}

namespace {

constexpr const char* NoteTooLong = "the note is longer than a note can be (65,533 characters)";
constexpr const char* NeitherHeadingNorNote =
    "the line is neither a heading (## Genesis 1:1) nor a note line (| text)";

struct Parser {
  std::vector<TextNote>* notes;
  NotesTextError* error;
  int line = 0;
  int headingLine = 0;  // the heading of the note being read, 0 before any
  bool noteHasLines = false;
  std::vector<int> lineOfVerse;  // the heading line of each verse's note, 0 for none

  bool Fail(std::string message) {
    error->line = line;
    error->message = std::move(message);
    return false;
  }
};

// Decodes one line of UTF-8 into cp1252, refusing what is not UTF-8 and the
// characters that cp1252 has no byte for, and NUL, which ends a stored note.
bool DecodeLine(Parser* p, std::string_view utf8, std::string* out) {
  out->clear();
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80   ? 0
                : lead < 0xC2 ? -1
                : lead < 0xE0 ? 1
                : lead < 0xF0 ? 2
                : lead < 0xF5 ? 3
                              : -1;
    if (extra < 0 || i + extra >= utf8.size() + (extra == 0)) {
      return p->Fail("the bytes are not UTF-8");
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return p->Fail("the bytes are not UTF-8");
      cp = (cp << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return p->Fail("the bytes are not UTF-8");
    int byte = plat::CodePointToCp1252(cp);
    if (byte <= 0) {
      char text[80];
      std::snprintf(text, sizeof text, "the character U+%04X cannot be kept in a note",
                    static_cast<unsigned>(cp));
      return p->Fail(text);
    }
    *out += static_cast<char>(byte);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Undoes the escapes of an escaped line: \\ \r \n.
bool Unescape(Parser* p, std::string_view text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next != '\\' && next != 'r' && next != 'n')
      return p->Fail("a backslash must be followed by \\, r or n on an escaped line");
    *out += next == '\\' ? '\\' : next == 'r' ? '\r' : '\n';
    ++i;
  }
  return true;
}

bool EndNote(Parser* p) {
  if (p->headingLine == 0 || p->noteHasLines) return true;
  p->line = p->headingLine;
  return p->Fail("the heading has no note lines under it");
}

// The verse that "NAME C:V" names, NAME a book's full name or abbreviation as the
// tables spell them; NoVerse for anything else, a chapter or verse the book does
// not have among it. The verse after previous is tried first: an exported file
// names its verses in order, and a search through the records costs far more.
int HeadingVerse(const std::string& reference, int previous) {
  size_t space = reference.rfind(' ');
  if (space == std::string::npos) return NoVerse;
  const std::string name = reference.substr(0, space);
  int chapter = 0;
  int verse = 0;
  char rest = 0;
  if (std::sscanf(reference.c_str() + space + 1, "%3d:%3d%c", &chapter, &verse, &rest) != 2)
    return NoVerse;
  for (int book = 1; book <= BookCount; ++book) {
    if (name != BookNames[book] && name != BookAbbreviations[book]) continue;
    int next = previous + 1;
    bool follows = next >= FirstVerse && next <= LastVerse && VerseBook(next) == book &&
                   VerseChapter(next) == chapter && VerseNumber(next) == verse;
    int v = follows ? next : FindVerse(book, chapter, verse);
    if (v == NoVerse || VerseChapter(v) != chapter || VerseNumber(v) != verse) return NoVerse;
    char canonical[64];
    std::snprintf(canonical, sizeof canonical, "%d:%d", chapter, verse);
    return reference.substr(space + 1) == canonical ? v : NoVerse;
  }
  return NoVerse;
}

// "## REF": one verse, written as its full or abbreviated reference.
bool StartNote(Parser* p, std::string_view reference) {
  if (!EndNote(p)) return false;
  const std::string typed(reference);
  int verse = HeadingVerse(typed, p->notes->empty() ? NoVerse : p->notes->back().verse);
  if (verse == NoVerse)
    return p->Fail("\"" + typed + "\" is not the reference of one verse (as in ## Genesis 1:1)");
  char full[64];
  FormatFullReference(verse, full, sizeof full);
  if (p->lineOfVerse[verse] != 0)
    return p->Fail(std::string(full) + " has a note already, on line " +
                   std::to_string(p->lineOfVerse[verse]));
  p->lineOfVerse[verse] = p->line;
  p->headingLine = p->line;
  p->noteHasLines = false;
  p->notes->push_back({verse, ""});
  return true;
}

bool AddNoteLine(Parser* p, const std::string& piece) {
  if (p->headingLine == 0) return p->Fail("a note line comes before the first heading");
  std::string& text = p->notes->back().text;
  if (p->noteHasLines) text += "\r\n";
  text += piece;
  p->noteHasLines = true;
  if (text.size() > static_cast<size_t>(MaxNoteLength)) return p->Fail(NoteTooLong);
  return true;
}

// The most bytes a line of the format can take: a note line's bar and space, and a
// note's every character as UTF-8 (at most three bytes) or as an escape (two).
constexpr size_t MaxLineBytes = 2 + 3 * size_t(MaxNoteLength);

bool ParseLine(Parser* p, std::string_view utf8) {
  if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
  if (p->line == 1) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    if (utf8 == NotesTextHeader) return true;
    return p->Fail(std::string("not a notes file: the first line must be \"") + NotesTextHeader +
                   "\"");
  }
  if (utf8.find_first_not_of(" \t") == std::string_view::npos) return true;
  // Refused before it is decoded: a line of a hundred megabytes was copied three
  // times over before its length was looked at.
  if (utf8.size() > MaxLineBytes) {
    if (utf8[0] == '|' || utf8[0] == '\\') return p->Fail(NoteTooLong);
    return p->Fail(NeitherHeadingNorNote);
  }
  std::string line;
  if (!DecodeLine(p, utf8, &line)) return false;
  std::string_view view(line);
  if (view.substr(0, 3) == "## ") return StartNote(p, view.substr(3));
  if (view == "|" || view.substr(0, 2) == "| ")
    return AddNoteLine(p, line.substr(view.size() > 1 ? 2 : 1));
  if (view == "\\" || view.substr(0, 2) == "\\ ") {
    std::string piece;
    return Unescape(p, view.substr(view.size() > 1 ? 2 : 1), &piece) && AddNoteLine(p, piece);
  }
  return p->Fail(NeitherHeadingNorNote);
}

}  // namespace

bool ParseNotesText(std::string_view utf8, std::vector<TextNote>* notes, NotesTextError* error) {
  notes->clear();
  Parser p{notes, error, 0, 0, false, std::vector<int>(VerseCount, 0)};
  // Lines end at LF; the empty rest after a final LF is no line.
  for (size_t at = 0;;) {
    size_t end = utf8.find('\n', at);
    std::string_view line = utf8.substr(at, end == std::string_view::npos ? end : end - at);
    if (end == std::string_view::npos && line.empty() && p.line > 0) break;
    ++p.line;
    if (!ParseLine(&p, line)) return false;
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  if (!EndNote(&p)) return false;
  std::sort(notes->begin(), notes->end(),
            [](const TextNote& a, const TextNote& b) { return a.verse < b.verse; });
  return true;
}

// Each note is read whole, however long: the buffer grows for a note longer than a
// note can be.
bool ExportNotesText(int set, std::string* text, std::vector<int>* overLong) {
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Sequential);
  if (notes == plat::NoFile) return false;
  *text = std::string(NotesTextHeader) + "\n\n";
  std::vector<char> buffer(NoteBufferSize);
  bool read = true;
  for (int v = FirstVerse; v <= LastVerse && read; ++v) {
    if (!SetHasNote(set, v)) continue;
    size_t length = StoredNoteLength(set, v);
    if (length > size_t(MaxNoteLength) && overLong) overLong->push_back(v);
    if (length >= buffer.size()) buffer.resize(length + 1);
    read = ReadSetNote(set, v, notes, buffer.data(), buffer.size());
    if (read) AppendNoteText(v, buffer.data(), text);
  }
  plat::CloseFile(notes);
  return read;
}

namespace {

// One change for every verse: its note of notes, or an empty one. False when the
// changes cannot be held.
bool EveryVerseChanged(const std::vector<TextNote>& notes, std::vector<NoteChange>* changes) {
  if (!plat::Reserve(changes, VerseCount)) return false;
  for (int v = FirstVerse; v <= LastVerse; ++v) changes->push_back({v, "", 0});
  for (const TextNote& note : notes) {
    if (note.verse >= FirstVerse && note.verse <= LastVerse) {
      (*changes)[note.verse] = {note.verse, note.text.c_str(), note.text.size()};
    }
  }
  return true;
}

}  // namespace

// MemoryFailed also when the changes cannot be held.
NoteSaveResult ReplaceNotes(int set, const std::vector<TextNote>& notes) {
  std::vector<NoteChange> changes;
  if (!EveryVerseChanged(notes, &changes)) return NoteSaveResult::MemoryFailed;
  return SaveNotes(set, changes.data(), changes.size());
}

// MemoryFailed also when the changes cannot be held.
NoteSaveResult CreateSetWithNotes(const char* name, const std::vector<TextNote>& notes) {
  std::vector<NoteChange> changes;
  if (!EveryVerseChanged(notes, &changes)) return NoteSaveResult::MemoryFailed;
  return SaveNotesAsNewSet(name, changes.data(), changes.size());
}
