#pragma once
// Note sets of a given size for the benchmarks, written the same at every run.
#include <cstddef>
#include <string>

// The note of verse v in a made set: noteBytes bytes of plain words in lines of 72
// characters ended by CR LF, as the editor keeps them, starting with the verse's
// number. None of its words is "nowhere", which the note searches look for.
std::string MadeNoteText(int v, size_t noteBytes);

// Writes name.nmd and name.nmi in the current folder: a note of noteBytes bytes on
// every verse whose index is a multiple of every (and at most count of them), the
// other verses empty. False when the files cannot be written.
bool WriteMadeNoteSet(const std::string& name, size_t noteBytes, int every, int count);
