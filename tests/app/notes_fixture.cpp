// The notes test fixture.
#include "notes_fixture.h"

#include <map>

#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "platform/controls.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"
#include "views/view_options.h"

void NotesTest::SetUp() {
  ShellTest::SetUp();
  NoteSearchText[0] = '\0';  // as at a first start
}

void NotesTest::TearDown() {
  ShellTest::TearDown();
  // The table is global, so a set or verse reached by one test would otherwise carry over into the
  // next test run in the same process.
  NoteSetTable.currentSet = 0;
  NoteSetTable.noteVerse = 0;
}

void NotesTest::Start() {
  ASSERT_NE(StartWithData(), nullptr);
}

void NotesTest::Command(int id) {
  SendCommand(id);
  plat::testing::PumpEvents();
}

void NotesTest::PressEditorButton(int id) {
  plat::ClickButton(plat::ChildById(NoteEditorWnd, id));
  plat::testing::PumpEvents();
}

void NotesTest::WriteNote(const std::string& text) {
  Command(CmdEditNote);
  plat::RichSetText(NoteEditor, text);
  // A refused or failed save leaves the editor open, so a caller expecting that must press Cancel
  // before going on.
  PressEditorButton(NoteSaveButton);
}

std::string NotesTest::ViewText() {
  return plat::RichText(NoteView);
}

std::string NotesTest::StoredNote(int set, int verse) {
  return StoredNoteIn(SetName(set), verse);
}

std::string NotesTest::StoredNoteIn(const std::string& setName, int verse) {
  const std::string notes = testsupport::ReadFile(setName + NotesExtension);
  const std::string index = testsupport::ReadFile(setName + IndexExtension);
  // Exactly four bytes per verse keeps every lookup from 0 to VerseCount - 1 inside the index. The
  // bracketed texts make a damaged file show up in the failed comparison.
  if (index.size() != size_t(VerseCount) * 4) return "<bad index>";
  auto entry = [&](int v) {
    const auto* b = reinterpret_cast<const unsigned char*>(index.data() + 4 * v);
    return size_t(b[0]) | size_t(b[1]) << 8 | size_t(b[2]) << 16 | size_t(b[3]) << 24;
  };
  const size_t first = entry(verse);
  if (first >= notes.size()) return "<bad offset>";
  // The note ends at its first zero byte, so a verse without a note gives an empty string.
  return std::string(notes.c_str() + first);
}

namespace {

// Appends the lowest byte first, the order StoredNoteIn reads back: 261 becomes 5, 1, 0, 0.
void PutWord(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void NotesTest::MakeSetFiles(const std::string& name,
                             const std::vector<std::pair<int, std::string>>& notes,
                             const std::vector<uint32_t>& dti) {
  const std::map<int, std::string> byVerse(notes.begin(), notes.end());
  std::string text, index;
  for (int v = 0; v < VerseCount; ++v) {
    // The offset is taken before the verse's text is added. With only "kept" at verse 2, verses 0
    // to 3 get offsets 0, 1, 2 and 7, as each verse adds at least its closing zero.
    PutWord(index, static_cast<uint32_t>(text.size()));
    auto it = byVerse.find(v);
    if (it != byVerse.end()) text += it->second;
    text += '\0';
  }
  testsupport::WriteFile(name + ".nmd", text);
  testsupport::WriteFile(name + ".nmi", index);
  if (dti.empty()) return;
  std::string table;
  for (uint32_t v : dti) PutWord(table, v);
  testsupport::WriteFile(name + ".dti", table);
}
