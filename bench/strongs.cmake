# The search by Strong's number against word searches of about as many verses, in
# one program so that their ratios come from one run.
quill_bench(bench_strongs SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/strongs_search_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_search quill_strongs quill_text)

# The hover tip's first load and its line of a number, beside a word search.
quill_bench(bench_strongs_tip SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/strongs_tip_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_search quill_strongs quill_text)

# The word study window's opening in the program, first use included, beside the
# loading of the Strong's files alone.
quill_bench(bench_strongs_window GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/strongs_window_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp LIBS quill_app)
