# Copying, saving and printing in the program started offscreen, against rendering.
quill_bench(bench_output_commands GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/output_commands.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp
            LIBS quill_app)
# The notes text format: export and import of a set with 31,102 notes.
quill_bench(bench_notes_text
            SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/notes_text.cpp
                    ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp
                    ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp
            LIBS quill_notes quill_search)
