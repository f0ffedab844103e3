# The passage window's layout walk on a real device context: one paint of a full
# page and one page-up step.
quill_bench(bench_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_passage.cpp LIBS quill_views)
