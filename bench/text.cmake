# The text store: loading the five data files, FindVerse, ParseReference.
quill_bench(bench_text SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/text_store.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_text)
