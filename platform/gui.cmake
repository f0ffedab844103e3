# quill_platform_gui: windows, messages, menus, drawing, dialogs, controls, the
# clipboard, printing and help over Qt 6. Qt stays inside these .cpp files.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(quill_gui_dir ${CMAKE_CURRENT_LIST_DIR})
set(quill_gui_sources accessibility application caret_cursor controls dc encoding help_file menu
    menu_columns simple_combo test_input window window_widgets)
foreach(part bars clipboard common_dialogs dialog help printing rich_edit testing)
  if(EXISTS ${quill_gui_dir}/${part}.cpp)
    list(APPEND quill_gui_sources ${part})
  endif()
endforeach()
list(TRANSFORM quill_gui_sources PREPEND ${quill_gui_dir}/)
list(TRANSFORM quill_gui_sources APPEND .cpp)
add_library(quill_platform_gui STATIC ${quill_gui_sources})
target_include_directories(quill_platform_gui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(quill_platform_gui PRIVATE Qt6::Widgets Qt6::PrintSupport)
if(TARGET quill_platform_core)
  target_link_libraries(quill_platform_gui PUBLIC quill_platform_core)
endif()
