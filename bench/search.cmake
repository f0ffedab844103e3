# Search engines with result gathering and marking, and rendering of ranges.
quill_bench(bench_search SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/search_engines.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_search quill_text)
quill_bench(bench_output SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/output_render.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_output quill_search
            quill_text)
