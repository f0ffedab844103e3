# The topic lookups and the gathering of a topic's verses, beside the word search
# of the same word, in one program so that their ratios come from one run.
quill_bench(bench_topics SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/topics_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_data.cpp LIBS quill_search quill_topics quill_text)

# The Topics window's opening in the program, first use included, the list
# narrowed, a topic shown and Find All, beside the loading of the topic file
# alone and a word search shown in the verse list.
quill_bench(bench_topics_window GUI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/topics_window_bench.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/bench_folder.cpp LIBS quill_app)
