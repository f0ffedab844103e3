# The passage window's layout walk on a real device context: one paint of a full
# page and one page-up step.
quill_bench(bench_views GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_passage.cpp LIBS quill_views)
# The verse list: one paint with key words, one page-up step, and the whole OK of a
# Word Search in the program started offscreen.
quill_bench(bench_verse_list GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_verse_list.cpp
            ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp LIBS quill_app)
