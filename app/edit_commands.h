#pragma once
// The Edit menu's Cut, Copy and Paste: each goes to the pane that owns the selection
// (Copy) or to the note editor (Cut, Paste).

void CutCommand(int id);            // 161
void CopySelectionCommand(int id);  // 162
void PasteCommand(int id);          // 163
