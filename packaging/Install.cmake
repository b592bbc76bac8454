# Installing the game in the standard folders of a prefix (cmake --install, and the Debian package
# that scripts/package.sh makes with CPack): the program, its content, the desktop entry, the icons
# at the usual sizes and the AppStream metadata. The program finds its content from its own folder
# (see FindContentDir in src/app/GameApp.cpp), so the prefix can be moved or unpacked anywhere.
install(TARGETS timewalk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TW_SHARED_LAYERS)
  # A development build's layers go with it, into a folder of their own beside the prefix's others.
  file(RELATIVE_PATH TW_LIBS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/timewalk)
  install(TARGETS tw_engine tw_platform tw_game tw_app LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/timewalk)
  set_target_properties(timewalk PROPERTIES INSTALL_RPATH "$ORIGIN/${TW_LIBS_FROM_BINDIR}")
  set_target_properties(tw_engine tw_platform tw_game tw_app PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
# The authors' notes stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${TW_INSTALL_CONTENT_DIR} PATTERN "*.md" EXCLUDE)

# The desktop's icons, drawn from the game's icon picture at the sizes desktops look for.
set(TW_ICON_SVG ${CMAKE_SOURCE_DIR}/content/art/ui/app_icon.svg)
set(TW_ICON_SIZES 16 24 32 48 64 128 256 512)
set(TW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TW_ICON_PNGS)
foreach(size ${TW_ICON_SIZES})
  list(APPEND TW_ICON_PNGS ${TW_ICON_DIR}/${size}.png)
  install(FILES ${TW_ICON_DIR}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TW_ICON_PNGS}
                   COMMAND tw_icons ${TW_ICON_SVG} ${TW_ICON_DIR} ${TW_ICON_SIZES}
                   DEPENDS tw_icons ${TW_ICON_SVG}
                   COMMENT "Drawing the desktop's icons")
add_custom_target(tw_desktop_icons ALL DEPENDS ${TW_ICON_PNGS})
install(FILES ${TW_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TW_APP_ID}.svg)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${TW_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${TW_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. Its library dependencies are read from the program by dpkg-shlibdeps (the
# runtime packages, never the -dev ones); the fonts are named here, since the game finds them
# through fontconfig at run time.
set(TW_PACKAGE_MAINTAINER "Timewalk Studio <packages@timewalk.invalid>"
    CACHE STRING "The Debian package's maintainer (name and address)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME timewalk)
set(CPACK_PACKAGE_VENDOR "Timewalk Studio")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "story-driven point-and-click adventure from today to 1918")
set(CPACK_PACKAGE_DESCRIPTION
    "Kyle, a father-to-be, walks from a hospital of today through a misty forest to the battlefields of
1918 and back to a spring park. Tap people and things, gather items and use them, read the
dialogues and ask for a hint when stuck. Twelve chapters, in English and Japanese, saved at every
step. Played with the mouse or a touch screen, the keyboard or a game controller.")
set(CPACK_PACKAGE_CONTACT ${TW_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TW_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont-gothic, fonts-dejavu-core | fonts-dejavu")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
