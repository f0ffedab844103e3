#pragma once
// Display options of the passage window that the settings file keeps: the
// paragraph format, the italics mode, notes bound to the passage, the Strong's
// numbers and the passage font. Defined in passage_state.cpp with the first-start defaults. Changed
// only by the settings loader, the Options menu commands and the font chooser; read by the passage
// window on every paint, measure and hit test.

constexpr int FontNameSize = 32;  // 31 characters and the zero byte

enum ItalicsMode { ItalicsItalic = 0, ItalicsBrackets = 1, ItalicsNormal = 2 };

// A font as the settings keep it: character height in pixels, weight, face name;
// and italic, which a font chosen in the font dialog keeps for the run but the
// settings file does not.
struct ViewFont {
  int height;
  int weight;
  char name[FontNameSize];
  bool italic = false;
};

// The options of a first start, named once: the settings file's defaults and what
// ResetViewState (views/view_state.h) restores.
constexpr int DefaultParagraphFormat = 0;
constexpr int DefaultItalics = ItalicsItalic;
constexpr int DefaultBindNotes = 1;
constexpr int DefaultStrongsNumbers = 0;
inline constexpr ViewFont DefaultViewFont = {16, 400, "Times New Roman"};  // passage, verse list

extern int ParagraphFormat;  // 0 one verse per line, 1 paragraph format
extern int Italics;          // an ItalicsMode
extern int BindNotes;        // non-zero: moving the passage shows the verse's note
// Non-zero: the passage shows each Strong's span's number after it (View > Strong's
// Numbers). Changed only by the settings loader and passage_numbers.cpp, which
// turns it off when the Strong's files cannot be used.
extern int StrongsNumbers;
extern ViewFont ReadWindowFont;
// Steps of the passage text larger (above 0) or smaller than ReadWindowFont's height,
// a tenth of it each: View > Larger and Smaller Passage Text, saved with the
// settings. Printing and copying keep the chosen font.
constexpr int MinPassageFontStep = -6;
constexpr int MaxPassageFontStep = 20;
extern int PassageFontStep;

// passage_state.cpp: the height the passage draws its text in.
int PassageFontHeight();
