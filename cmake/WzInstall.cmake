# What `cmake --install` puts where, and the Debian package made of it (`./dev package`).
#
#   runtime:  bin/wz-date-entry, bin/wz-holidays, the desktop entry, the icon, the man pages
#   dev:      the component and platform libraries with their headers, as the CMake package
#             wzDateEntry (find_package(wzDateEntry CONFIG), targets wz::holidays, ...)
#
# The Debian package holds the runtime part.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(WZ_DESKTOP_ID wz-date-entry)

# The programs and what a desktop needs to offer them.
install(TARGETS wz-date-entry wz-holidays RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES app/desktop/${WZ_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
install(FILES app/desktop/${WZ_DESKTOP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT runtime)
install(FILES app/desktop/${WZ_DESKTOP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps COMPONENT runtime)

# Man pages are installed compressed, as Debian has them.
set(WZ_MAN_PAGES)
foreach(page tools/wz-holidays.1 app/wz-date-entry.1)
  get_filename_component(name ${page} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/${page}
    COMMENT "Compressing the man page ${name}"
    VERBATIM)
  list(APPEND WZ_MAN_PAGES ${compressed})
endforeach()
add_custom_target(wz-man-pages ALL DEPENDS ${WZ_MAN_PAGES})
install(FILES ${WZ_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

# The libraries, named in the package without their wz_ prefix: wz::holidays, wz::platform, ...
set(WZ_EXPORTED_LIBRARIES
    wz_rtl wz_os wz_core wz_ui wz_ui_lists wz_ui_edit wz_ui_grid wz_ui_access wz_backend_headless wz_backend_qt wz_platform
    wz_holidays wz_holiday_source wz_holiday_files wz_chgcompo wz_dropgrid wz_calendar)
foreach(target ${WZ_EXPORTED_LIBRARIES})
  string(REGEX REPLACE "^wz_" "" exportName ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${exportName})
endforeach()
install(TARGETS ${WZ_EXPORTED_LIBRARIES} EXPORT wzDateEntryTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(DIRECTORY platform components DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/wzDateEntry
        COMPONENT dev FILES_MATCHING PATTERN "*.h")

set(WZ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/wzDateEntry)
# The packages the exported targets link (static libraries pass their own links on), each found
# again by the package's config file: Qt always, the rest as the build found them.
get_property(WZ_PACKAGE_DEPENDENCIES GLOBAL PROPERTY WZ_PACKAGE_DEPENDENCIES)
set(WZ_FIND_DEPENDENCIES "find_dependency(Qt6 COMPONENTS Gui)")
foreach(package ${WZ_PACKAGE_DEPENDENCIES})
  string(APPEND WZ_FIND_DEPENDENCIES "\nfind_dependency(${package})")
endforeach()
install(EXPORT wzDateEntryTargets NAMESPACE wz:: DESTINATION ${WZ_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(cmake/wzDateEntryConfig.cmake.in
  ${CMAKE_BINARY_DIR}/wzDateEntryConfig.cmake INSTALL_DESTINATION ${WZ_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/wzDateEntryConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/wzDateEntryConfig.cmake
              ${CMAKE_BINARY_DIR}/wzDateEntryConfigVersion.cmake
        DESTINATION ${WZ_CMAKE_DIR} COMPONENT dev)

# The Debian package: the runtime part, its dependencies read from the shared libraries the
# programs link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wz-date-entry)
set(CPACK_PACKAGE_VENDOR "wz")
set(CPACK_PACKAGE_CONTACT "wz date entry maintainers <wz-date-entry@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Date entry with a Japanese holiday calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for entering start and end dates, typed or picked from a popup\n"
    "calendar that marks the Japanese national holidays, and wz-holidays, which lists them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME wz-date-entry)
set(CPACK_DEBIAN_RUNTIME_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Qt's X11 platform, without which the program opens no window (Qt's own library only recommends
# it); the libraries come from the programs' own links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The fonts the program's font names map to, and Qt's Wayland platform, which the program runs
# on natively on a Wayland session (through XWayland without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-dejavu-core, qt6-wayland")
include(CPack)
