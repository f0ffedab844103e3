# Start-up of the whole program offscreen, up to the first complete paint.
quill_bench(bench_app GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_startup_bench.cpp LIBS quill_app)
add_dependencies(bench_app quill_help)

# Reading and writing every key of the settings file.
quill_bench(bench_app_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_settings_bench.cpp
            LIBS quill_app)
