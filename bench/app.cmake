# Start-up of the whole program offscreen, up to the first complete paint.
if(TARGET quill_app AND QUILL_SHELL_LINKS)
  quill_bench(bench_app SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_startup_bench.cpp
              LIBS quill_app)
  if(TARGET quill_help)
    add_dependencies(bench_app quill_help)
  endif()
endif()
