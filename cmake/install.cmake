# What `cmake --install` puts where: the two programs in bin/, the shipped data
# (read-only, never written by the program) in share/quillmere/, and the desktop
# entry, icons, AppStream data, man pages and the companion's completion where the
# desktop and the shell look for them.
set(QUILL_RELEASE_DATE "2026-12-31" CACHE STRING "The date of this version's release")
set(QUILL_APP_ID "example.quillmere.Quillmere" CACHE STRING "The AppStream component ID")
set(QUILL_HOMEPAGE "https://quillmere.example/" CACHE STRING "The project's home page")
set(QUILL_SCREENSHOT_URL "https://quillmere.example/screenshot-search.png"
    CACHE STRING "Where res/desktop/screenshot-search.png is published")

set(quill_generated ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/res/desktop/quillmere.metainfo.xml.in
               ${quill_generated}/${QUILL_APP_ID}.metainfo.xml @ONLY)
foreach(page quillmere quillmere-cli)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in ${quill_generated}/${page}.1 @ONLY)
endforeach()

install(TARGETS quillmere quillmere-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(quill_shipped _avvidx.dat _avtext.dat _avwrds.dat _avwptr.dat _avwidx.dat
    _avspan.dat _avsnum.dat _avlex.dat _avtopic.dat quill97.hlp
    "Readings Through the Year.nmd" "Readings Through the Year.nmi"
    "Readings Through the Year.dti")
list(TRANSFORM quill_shipped PREPEND ${QUILL_DATA_DIR}/)
install(FILES ${quill_shipped} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)

install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/quillmere.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${quill_generated}/${QUILL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${quill_generated}/quillmere.1 ${quill_generated}/quillmere-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/tools/cli/quillmere-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quillmere-cli)
