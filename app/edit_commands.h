#pragma once
// The Edit menu's Cut, Copy and Paste: each goes to the pane that owns the selection
// (Copy) or to the note editor (Cut, Paste).

void CutCommand(int id);            // CmdCut
void CopySelectionCommand(int id);  // CmdCopy
void PasteCommand(int id);          // CmdPaste
