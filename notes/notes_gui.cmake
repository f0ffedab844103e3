# quill_notes_gui: the notes pane of the program: the note-set tabs, the notes
# window and note view, the note editor, the note dialogs and note search, and the
# cross-reference lists, over the note-set engine and the platform's windows.
add_library(quill_notes_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/goto_note_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_editor_close.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_editor_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_search_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_set_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_show.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_view_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_links.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_pane_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xref_list.cpp
  ${CMAKE_SOURCE_DIR}/res/note_dialogs.cpp)
target_include_directories(quill_notes_gui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(quill_notes_gui PUBLIC quill_notes quill_views quill_search
                      quill_platform_gui)
