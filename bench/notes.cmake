# The note-set engine: reading a note, the has-note test, saving, note search, in a
# small set and in a big one.
quill_bench(bench_notes SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/notes_engine.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/note_set_maker.cpp LIBS quill_notes)
# ShowNote in the program started offscreen, against the engine's read alone.
quill_bench(bench_notes_pane GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/notes_pane.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp LIBS quill_app)
# A note set with a note on every verse, for timing the program's start with it.
add_executable(bench_make_note_set ${CMAKE_CURRENT_SOURCE_DIR}/make_note_set.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/note_set_maker.cpp)
target_include_directories(bench_make_note_set PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_make_note_set PRIVATE quill_notes)
set_target_properties(bench_make_note_set PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
