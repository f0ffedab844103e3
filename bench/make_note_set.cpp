// bench_make_note_set: writes a note set for timing the program with many notes.
//
//   bench_make_note_set NAME [NOTE_BYTES]
//
// Writes NAME.nmd and NAME.nmi in the current folder with a note of NOTE_BYTES
// bytes (2,048 unless given) on every verse: 63.7 MB for the default. The same
// arguments always give the same bytes.
#include <cstdio>
#include <cstdlib>

#include "bench/note_set_maker.h"
#include "notes/note_sets.h"

int main(int argc, char** argv) {
  long bytes = argc == 3 ? std::atol(argv[2]) : 2048;
  if (argc < 2 || argc > 3 || bytes < 1 || bytes > MaxNoteLength) {
    std::fprintf(stderr, "usage: bench_make_note_set NAME [NOTE_BYTES]\n");
    return 2;
  }
  if (!WriteMadeNoteSet(argv[1], size_t(bytes), 1, VerseCount)) {
    std::fprintf(stderr, "bench_make_note_set: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
