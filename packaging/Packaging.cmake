# What `cmake --install` adds beside the program: desktop entry, AppStream
# metadata, icons, manual pages, changelog and copyright. The `deb` target
# makes the Debian package of the build with packaging/make-deb.sh.

set(WEEKCAL_APP_ID org.weekcal.weekcal)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${packaging_dir}/${WEEKCAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The AppStream metadata, in the form the AppStream of the release built on
# reads. AppStream 1.0 (Debian 13) names the developer in
# <developer id="..."><name>...</name></developer> and calls the older
# <developer_name> deprecated; AppStream 0.16 (Debian 12) knows only
# <developer_name> and skips <developer> as an unknown element, so that a
# software centre there would show no developer. The file in packaging/ is
# written for AppStream 1.0; for an older AppStream the build writes a copy
# with the developer's name as <developer_name>.
cmake_host_system_information(RESULT os_id QUERY DISTRIB_ID)
cmake_host_system_information(RESULT os_version QUERY DISTRIB_VERSION_ID)
if(os_id STREQUAL "debian" AND os_version MATCHES "^[0-9]+$" AND os_version LESS 13)
  set(appstream_before_1_0 ON)
else()
  set(appstream_before_1_0 OFF)
endif()
option(WEEKCAL_APPSTREAM_DEVELOPER_NAME
  "Name the developer in AppStream metadata as AppStream before 1.0 reads it (on by default on Debian 12)"
  ${appstream_before_1_0})

set(metainfo_source ${packaging_dir}/${WEEKCAL_APP_ID}.metainfo.xml)
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/packaging/${WEEKCAL_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_source})
file(READ ${metainfo_source} metainfo_text)
if(WEEKCAL_APPSTREAM_DEVELOPER_NAME)
  string(REGEX REPLACE
    "<developer id=\"[^\"]*\">[ \n]*<name>([^<]*)</name>[ \n]*</developer>"
    "<developer_name>\\1</developer_name>" older_text "${metainfo_text}")
  if(older_text STREQUAL metainfo_text)
    message(FATAL_ERROR "${metainfo_source}: no <developer> element with one <name> to write as <developer_name>")
  endif()
  set(metainfo_text "${older_text}")
endif()
# Written only when it changes, so that an unchanged file keeps its time.
set(written_text "")
if(EXISTS ${metainfo})
  file(READ ${metainfo} written_text)
endif()
if(NOT written_text STREQUAL metainfo_text)
  file(WRITE ${metainfo} "${metainfo_text}")
endif()
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${packaging_dir}/icons/weekcal-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${WEEKCAL_APP_ID}.png)
endforeach()
install(FILES ${packaging_dir}/icons/weekcal.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${WEEKCAL_APP_ID}.svg)
install(FILES ${packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and changelog, compressed as Debian installs them: gzip at
# its best, without the name and time of the source (-n), so that the
# result depends on the content alone. Ninja makes an output's folder by
# itself and Make does not, so the command makes it.
set(compressed_docs)
foreach(doc IN ITEMS man/weekcal.1 man/ko/weekcal.1 changelog)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc}.gz)
  cmake_path(GET output PARENT_PATH output_dir)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${packaging_dir}/${doc} ${output}
    DEPENDS ${packaging_dir}/${doc}
    COMMENT "Compressing ${doc}" VERBATIM)
  list(APPEND compressed_docs ${output})
endforeach()
add_custom_target(weekcal_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/weekcal.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/ko/weekcal.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ko/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cmake --build BUILD --target deb` writes BUILD/weekcal_VERSION_ARCH.deb.
add_custom_target(deb
  COMMAND bash ${packaging_dir}/make-deb.sh ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}
  COMMENT "Making the Debian package" VERBATIM USES_TERMINAL)
add_dependencies(deb weekcal weekcal_docs)
