# quill_platform_gui: windows, messages, menus, drawing, dialogs, controls, the
# clipboard, printing and help over Qt 6. Qt stays inside these .cpp files.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
find_package(Fontconfig REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
set(quill_gui_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(quill_platform_gui STATIC
  ${quill_gui_dir}/accessibility.cpp
  ${quill_gui_dir}/accessibility_testing.cpp
  ${quill_gui_dir}/application.cpp
  ${quill_gui_dir}/bars.cpp
  ${quill_gui_dir}/tab_faces.cpp
  ${quill_gui_dir}/caret_cursor.cpp
  ${quill_gui_dir}/clipboard.cpp
  ${quill_gui_dir}/common_dialogs.cpp
  ${quill_gui_dir}/file_folders.cpp
  ${quill_gui_dir}/controls.cpp
  ${quill_gui_dir}/dc.cpp
  ${quill_gui_dir}/dialog.cpp
  ${quill_gui_dir}/field_keys.cpp
  ${quill_gui_dir}/font_faces.cpp
  ${quill_gui_dir}/help.cpp
  ${quill_gui_dir}/help_file.cpp
  ${quill_gui_dir}/help_links.cpp
  ${quill_gui_dir}/hover_tip.cpp
  ${quill_gui_dir}/key_codes.cpp
  ${quill_gui_dir}/keyboard_return.cpp
  ${quill_gui_dir}/layer_state.cpp
  ${quill_gui_dir}/layer_style.cpp
  ${quill_gui_dir}/menu.cpp
  ${quill_gui_dir}/menu_columns.cpp
  ${quill_gui_dir}/printing.cpp
  ${quill_gui_dir}/rich_edit.cpp
  ${quill_gui_dir}/simple_combo.cpp
  ${quill_gui_dir}/termination.cpp
  ${quill_gui_dir}/test_input.cpp
  ${quill_gui_dir}/testing.cpp
  ${quill_gui_dir}/unicode_text.cpp
  ${quill_gui_dir}/window.cpp
  ${quill_gui_dir}/window_widgets.cpp
  ${quill_gui_dir}/x11_display.cpp
  ${quill_gui_dir}/xpm_image.cpp)
target_include_directories(quill_platform_gui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(quill_platform_gui PRIVATE Qt6::Widgets Qt6::PrintSupport
                                                 Fontconfig::Fontconfig Threads::Threads PkgConfig::XCB)
target_link_libraries(quill_platform_gui PUBLIC quill_platform_core)
