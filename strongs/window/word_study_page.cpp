// Filling the word study window from a lexicon entry.
#include "strongs/window/word_study_page.h"

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/font_faces.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/strongs_dialogs.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_entry_text.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"
#include "strongs/window/word_study_state.h"
#include "views/strongs_files.h"

namespace {

constexpr int LemmaPixels = 40;  // the original word's letter height: points and accents show

plat::Window Item(int id) {
  return plat::DialogItemWindow(WordStudyWindow, id);
}

// The font of a script: the first of the faces made for it that is installed,
// else one that has both scripts; made once.
plat::Font LemmaFont(bool hebrew) {
  plat::Font& font = hebrew ? WordStudyHebrewFont : WordStudyGreekFont;
  if (font) return font;
  const char* face = hebrew ? "Ezra SIL" : "Gentium Plus";
  if (!plat::IsKnownFontFace(face)) face = "DejaVu Sans";
  font = plat::MakeFont({-LemmaPixels, 400, false, face});
  return font;
}

void ShowLemma(const LexiconEntry& e) {
  plat::Window lemma = Item(WordStudyLemma);
  const bool hebrew = IsHebrewLemma(e);
  plat::SetControlFont(lemma, LemmaFont(hebrew));
  plat::SetRightToLeft(lemma, hebrew);
  plat::SetWindowTextUtf8(lemma, e.lemma);
}

// A line of the links list: "H7218  rô'sh".
std::string JoinedLink(const LexiconEntry& e) {
  std::string line(e.number);
  if (!e.transliteration.empty()) line += "  " + std::string(e.transliteration);
  return line;
}

void FillRenderings(uint16_t code) {
  plat::Window list = Item(WordStudyRenderings);
  plat::ListClear(list);
  WordStudyRenderingTexts.clear();
  for (const Rendering& r : StrongsRenderings(code)) {
    plat::ListAdd(list, RenderingLine(r));
    WordStudyRenderingTexts.push_back(r.text);
  }
  if (!WordStudyRenderingTexts.empty()) plat::ListSelect(list, 0);
}

// Each number of the links field, with its transliteration when the lexicon has it.
void FillLinks(std::string_view links) {
  plat::Window list = Item(WordStudyLinks);
  plat::ListClear(list);
  WordStudyLinkCodes.clear();
  for (size_t at = 0; at < links.size();) {
    size_t end = links.find(' ', at);
    if (end == std::string_view::npos) end = links.size();
    const uint16_t code = ParseStrongsNumber(links.substr(at, end - at));
    at = end + 1;
    LexiconEntry linked;
    if (code == NoStrongs || !FindLexiconEntry(code, &linked)) continue;
    plat::ListAddUtf8(list, JoinedLink(linked));
    WordStudyLinkCodes.push_back(code);
  }
  if (!WordStudyLinkCodes.empty()) plat::ListSelect(list, 0);
}

void EnableButtons(bool entry) {
  plat::SetEnabled(Item(WordStudyBack), !WordStudyHistory.empty());
  plat::SetEnabled(Item(WordStudyFindAll), entry && !WordStudyRenderingTexts.empty());
  plat::SetEnabled(Item(WordStudyCopy), entry);
}

}  // namespace

void ShowWordStudyPage(uint16_t code) {
  if (!WordStudyWindow) return;
  WordStudyCode = code;
  const std::string number = FormatStrongsNumber(code);
  plat::SetWindowText(WordStudyWindow, "Strong's Number " + number);
  LexiconEntry e;
  if (!FindLexiconEntry(code, &e)) {
    // With damage known, the entry may be there but unreadable: name the damage.
    const char* fault = StrongsUseFault();
    ShowNoNumberPage(
        (fault ? std::string(fault) + "." : number + " is not in the lexicon.").c_str());
    WordStudyCode = code;
    if (fault) TellStrongsFault(fault);
    return;
  }
  ShowLemma(e);
  plat::SetWindowTextUtf8(Item(WordStudyHeading), EntryHeading(e));
  plat::RichSetTextUtf8(WordStudyEntryEdit, EntryBody(e));
  FillRenderings(code);
  FillLinks(e.links);
  EnableButtons(true);
}

void ShowNoNumberPage(const char* line) {
  if (!WordStudyWindow) return;
  WordStudyCode = NoStrongs;
  plat::SetWindowText(WordStudyWindow, "Strong's Number");
  plat::SetWindowText(Item(WordStudyLemma), "");
  plat::SetWindowText(Item(WordStudyHeading), line);
  plat::RichSetTextUtf8(WordStudyEntryEdit, "");
  plat::ListClear(Item(WordStudyRenderings));
  plat::ListClear(Item(WordStudyLinks));
  WordStudyRenderingTexts.clear();
  WordStudyLinkCodes.clear();
  EnableButtons(false);
}
