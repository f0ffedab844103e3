#pragma once
// The commands of the shell itself: About, Exit, help, pane focus, the View menu and
// the context-menu key.

void AboutCommand(int id);
void ExitCommand(int id);
void HelpContentsCommand(int id);
void HelpTopicCommand(int id);
void FocusVerseListCommand(int id);
void FocusPassageCommand(int id);
void TogglePaneCommand(int id);
void ToggleToolbarCommand(int id);
void ContextMenuKeyCommand(int id);
