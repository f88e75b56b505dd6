# What `cmake --install` puts where: the programs, and for the desktop their entries, icons,
# AppStream metainfo and the MIME type of Mecora's documents (all kept in data/).

include(GNUInstallDirs)

set(SUITE_APP_ID_PREFIX "org.mechdesignsuite")
set(SUITE_HOMEPAGE "https://example.org/mechdesignsuite" CACHE STRING
    "Web site named by the AppStream metainfo; its docs/images/ holds the screenshots")
set(SUITE_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the suite, for the AppStream metainfo")
set(SUITE_DEVELOPER "Mechanical design suite developers" CACHE STRING "Developer named by the AppStream metainfo")
set(SUITE_ICON_SIZES 16 24 32 48 64 128 256)

set(SUITE_DATA_DIR "${PROJECT_SOURCE_DIR}/data")

# suite_install_program(<target> <Name>)
# Installs the program and its desktop files, and puts its icon into it as resources
# (":/icons/<id>/<size>.png") so its windows carry the same icon as its menu entry.
function(suite_install_program target name)
  set(id "${SUITE_APP_ID_PREFIX}.${name}")
  set(icons "${SUITE_DATA_DIR}/icons/hicolor")

  set(pictures)
  foreach(size ${SUITE_ICON_SIZES})
    set(png "${icons}/${size}x${size}/apps/${id}.png")
    set_source_files_properties("${png}" PROPERTIES QT_RESOURCE_ALIAS "${size}.png")
    list(APPEND pictures "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  qt_add_resources(${target} "${target}_icon" PREFIX "/icons/${id}" FILES ${pictures})

  install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${icons}/scalable/apps/${id}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  install(FILES "${SUITE_DATA_DIR}/${id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  configure_file("${SUITE_DATA_DIR}/metainfo/${id}.metainfo.xml.in" "${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml"
                 @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endfunction()

foreach(program Mecora Splinex Cogalloc Tripeg Keybear)
  string(TOLOWER ${program} target)
  if(TARGET ${target})
    suite_install_program(${target} ${program})
  endif()
endforeach()

if(TARGET mecora)
  install(FILES "${SUITE_DATA_DIR}/mime/${SUITE_APP_ID_PREFIX}.Mecora.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
endif()
if(TARGET splinex)
  install(FILES "${SUITE_DATA_DIR}/mime/${SUITE_APP_ID_PREFIX}.Splinex.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
endif()
# The user guide, where Debian keeps a package's documents (SUITE_GUIDE_FOLDER, common/).
set(docs "${SUITE_GUIDE_FOLDER}")
# The guide in each of its languages; the programs open it from here (F1), and the English
# one names "guide.en.md". The programs' translations are built into them.
install(FILES "${PROJECT_SOURCE_DIR}/docs/guide.md" "${PROJECT_SOURCE_DIR}/docs/guide.en.md" DESTINATION "${docs}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/images" DESTINATION "${docs}")

# Installed straight into a prefix (not staged for a package, whose system's triggers do
# this), the desktop learns of the new document type, entries and icons at once.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    find_program(update_icons gtk-update-icon-cache)
    if(update_mime AND EXISTS "${share}/mime/packages")
      execute_process(COMMAND "${update_mime}" "${share}/mime" OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(update_desktop)
      execute_process(COMMAND "${update_desktop}" -q "${share}/applications" OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(update_icons AND EXISTS "${share}/icons/hicolor/index.theme")
      execute_process(COMMAND "${update_icons}" -q -t "${share}/icons/hicolor" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])
