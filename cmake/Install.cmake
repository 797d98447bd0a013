# `cmake --install` lays the game out as a desktop program: the binary in bin/, the cooked assets in
# share/plumerin/assets/ (the binary looks there from its own folder), a desktop entry and the app icon at the
# usual theme sizes, rasterised from the same drawing as the window icon.
include(GNUInstallDirs)

install(TARGETS plumerin RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PLUMERIN_COOKED_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/plumerin/assets")
install(FILES "${PROJECT_SOURCE_DIR}/assets/desktop/plumerin.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/NOTICE"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/plumerin")

set(app_icon_svg "${PROJECT_SOURCE_DIR}/assets/art/app_icon.svg")
set(desktop_icons)
foreach(icon_size 48 64 128 256 512)
  set(icon_file "${PROJECT_BINARY_DIR}/desktop_icons/${icon_size}x${icon_size}/plumerin.png")
  add_custom_command(
    OUTPUT "${icon_file}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/desktop_icons/${icon_size}x${icon_size}"
    COMMAND "${RSVG_CONVERT}" --width ${icon_size} --height ${icon_size} --format png --output "${icon_file}"
            "${app_icon_svg}"
    DEPENDS "${app_icon_svg}"
    COMMENT "Rasterising the desktop icon at ${icon_size} pixels"
    VERBATIM)
  list(APPEND desktop_icons "${icon_file}")
  install(FILES "${icon_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_size}x${icon_size}/apps")
endforeach()
add_custom_target(plumerin_desktop_icons ALL DEPENDS ${desktop_icons})
install(FILES "${app_icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME plumerin.svg)
