# The whole-process timers behind bench/compare.sh: the companion against a static
# no-op, the least work of the same search, and its peers; and the program's start
# to its mapped window against a minimal Qt window and against plain Qt making the
# same windows, each built here with the same compiler and options.
set(quill_timer_dir ${CMAKE_BINARY_DIR}/bench)
add_executable(bench_noop ${CMAKE_CURRENT_LIST_DIR}/noop.cpp)
target_link_options(bench_noop PRIVATE -static)
add_executable(bench_search_floor ${CMAKE_CURRENT_LIST_DIR}/search_floor.cpp)
target_link_options(bench_search_floor PRIVATE -static)
add_executable(bench_spawn_timer ${CMAKE_CURRENT_LIST_DIR}/spawn_timer.cpp)
find_package(X11 REQUIRED)
add_executable(bench_window_timer ${CMAKE_CURRENT_LIST_DIR}/window_timer.cpp)
target_link_libraries(bench_window_timer PRIVATE X11::X11)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bench_minimal_window ${CMAKE_SOURCE_DIR}/platform/minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
add_executable(bench_widget_floor ${CMAKE_SOURCE_DIR}/platform/widget_floor.cpp)
target_link_libraries(bench_widget_floor PRIVATE Qt6::Widgets)
set_target_properties(bench_noop bench_search_floor bench_spawn_timer bench_window_timer
                      bench_minimal_window bench_widget_floor
                      PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${quill_timer_dir})
add_test(NAME SearchFloor.DoesTheCompanionsWork
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/search_floor_test.sh $<TARGET_FILE:bench_search_floor>
                 $<TARGET_FILE:quillmere-cli> ${QUILL_DATA_DIR})
