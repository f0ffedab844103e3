#pragma once
// The shell started offscreen with helpers for the notes pane: writing a note as a
// user does (Edit, type, Save), reading what the note view and the files hold.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell_fixture.h"

class NotesTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts with the data files; fails the test when the program does not start.
  void Start();
  // Sends a command to the main window as a menu choice would.
  static void Command(int id);
  // Edit Current Note, the editor's text replaced by text, then Save.
  static void WriteNote(const std::string& text);
  static void PressEditorButton(int id);
  static std::string ViewText();
  // The stored note of a verse in a set, read from its files.
  static std::string StoredNote(int set, int verse);
  // The same by the set's name, also once the program has ended.
  static std::string StoredNoteIn(const std::string& setName, int verse);
  // Makes a set's files in the working folder: one note per (verse, text) pair,
  // and a devotional table when dti is not empty (744 entries).
  static void MakeSetFiles(const std::string& name,
                           const std::vector<std::pair<int, std::string>>& notes,
                           const std::vector<uint32_t>& dti = {});
};
