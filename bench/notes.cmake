# The note-set engine: reading a note, the has-note test, saving, note search.
quill_bench(bench_notes SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/notes_engine.cpp LIBS quill_notes)
# ShowNote in the program started offscreen, against the engine's read alone.
quill_bench(bench_notes_pane GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/notes_pane.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp LIBS quill_app)
