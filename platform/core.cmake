# quill_platform_core: files, read-only mapping, the private-profile service, the
# local date, the processor's features, the memory of large buffers, the
# cp1252/UTF-8 conversion and the start-up marks, over POSIX only, so the engines
# and the command-line tools need no GUI.
add_library(quill_platform_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_mapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_date.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cpu_features.cpp
  ${CMAKE_CURRENT_LIST_DIR}/encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_blocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_marks.cpp)
target_include_directories(quill_platform_core PUBLIC ${CMAKE_SOURCE_DIR})
