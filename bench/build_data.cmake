# The data builder's stages: cleaning one verse's markup, building the word
# index and checking the five files, on the data of this build.
quill_bench(bench_build_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/build_data_bench.cpp
            LIBS quill_build_core)
