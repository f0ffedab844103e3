# quill_platform_gui: windows, messages, menus, drawing, dialogs, controls, the
# clipboard, printing and help over Qt 6. Qt stays inside these .cpp files.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(quill_gui_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(quill_platform_gui STATIC
  ${quill_gui_dir}/encoding.cpp
  ${quill_gui_dir}/help_file.cpp)
target_include_directories(quill_platform_gui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(quill_platform_gui PRIVATE Qt6::Widgets Qt6::PrintSupport)
if(TARGET quill_platform_core)
  target_link_libraries(quill_platform_gui PUBLIC quill_platform_core)
endif()
