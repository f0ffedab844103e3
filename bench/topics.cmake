# The topic lookups and the gathering of a topic's verses, beside the word search
# of the same word, in one program so that their ratios come from one run.
quill_bench(bench_topics SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/topics_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_search quill_topics quill_text)
