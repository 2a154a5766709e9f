# What `cmake --install` adds beside the program, and the Debian package
# that `cpack -G DEB` makes of it.

set(WEEKCAL_APP_ID org.weekcal.weekcal)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${packaging_dir}/${WEEKCAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${WEEKCAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${packaging_dir}/icons/weekcal-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${WEEKCAL_APP_ID}.png)
endforeach()
install(FILES ${packaging_dir}/icons/weekcal.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${WEEKCAL_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME weekcal)
set(CPACK_PACKAGE_VENDOR "The weekcal developers")
set(CPACK_PACKAGE_CONTACT "The weekcal developers <weekcal@weekcal.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows one week of a chosen month")
set(CPACK_PACKAGE_DESCRIPTION
    "weekcal steps a year, a month and a week of that month with arrow buttons and shows the\n"
    "day of the month of each of the seven days under Korean day names, Sunday first.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from the binary; the Qt platform plugins (only
# recommended by Qt's GUI library) and a font with Hangul are needed to show
# the window at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-nanum | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
