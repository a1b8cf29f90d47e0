# Installation layout and the Debian package.
#
# Include this in the top-level CMakeLists.txt after the
# subdirectories, so that the pegvault target exists, and before tests/:
#
#     include(cmake/Packaging.cmake)
#
# Then `cmake --install <build>` installs the game for the desktop, and
# `cpack -G DEB` in the build directory makes pegvault_<version>_<arch>.deb.

include_guard(GLOBAL)
include(GNUInstallDirs)

if(NOT TARGET pegvault)
    message(FATAL_ERROR
        "Packaging.cmake: no pegvault target; include it after add_subdirectory(app).")
endif()

set(PEGVAULT_APP_ID org.pegvault.Pegvault)
cmake_path(SET PEGVAULT_DATA_DIR NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../data")

# --- Installed files ---------------------------------------------------------

# Debian keeps games apart from other programs, in /usr/games, which is on
# every user's PATH there; the desktop entry starts the game by its name.
set(PEGVAULT_INSTALL_GAMESDIR games
    CACHE STRING "Folder, under the prefix, for the game's program")

set(PEGVAULT_PACKAGE_MAINTAINER "Pegvault developers <pegvault@pegvault.invalid>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")

# Files that carry the version, configured from their templates.
set(PEGVAULT_CONFIGURED_DIR "${PROJECT_BINARY_DIR}/data")
configure_file("${PEGVAULT_DATA_DIR}/${PEGVAULT_APP_ID}.metainfo.xml.in"
               "${PEGVAULT_CONFIGURED_DIR}/${PEGVAULT_APP_ID}.metainfo.xml" @ONLY)
include("${CMAKE_CURRENT_LIST_DIR}/DesktopTranslations.cmake")
configure_file("${PEGVAULT_DATA_DIR}/pegvault.6.in"
               "${PEGVAULT_CONFIGURED_DIR}/pegvault.6" @ONLY)
configure_file("${PEGVAULT_DATA_DIR}/debian/changelog.in"
               "${PEGVAULT_CONFIGURED_DIR}/changelog" @ONLY)

# The manual page and the changelog are shipped compressed, as Debian wants
# them: at the highest level, with no name or time stamp in the header.
find_program(PEGVAULT_GZIP gzip REQUIRED)
set(pegvault_compressed)
foreach(name IN ITEMS pegvault.6 changelog)
    set(plain "${PEGVAULT_CONFIGURED_DIR}/${name}")
    add_custom_command(OUTPUT "${plain}.gz"
                       COMMAND "${PEGVAULT_GZIP}" -9 -n -c "${plain}" > "${plain}.gz"
                       DEPENDS "${plain}"
                       COMMENT "Compressing ${name}"
                       VERBATIM)
    list(APPEND pegvault_compressed "${plain}.gz")
endforeach()
add_custom_target(pegvault_docs ALL DEPENDS ${pegvault_compressed})

# The game finds Qt where the system keeps it: the installed program carries
# no RUNPATH (the Qt project setup would give it one).
set_target_properties(pegvault PROPERTIES INSTALL_RPATH "")
install(TARGETS pegvault RUNTIME DESTINATION ${PEGVAULT_INSTALL_GAMESDIR})

install(FILES "${PEGVAULT_DESKTOP_ENTRY}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PEGVAULT_METAINFO}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${PEGVAULT_DATA_DIR}/icons/${PEGVAULT_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 48 64 128 256)
    install(FILES "${PEGVAULT_DATA_DIR}/icons/${size}/${PEGVAULT_APP_ID}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES "${PEGVAULT_CONFIGURED_DIR}/pegvault.6.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${PEGVAULT_DATA_DIR}/debian/copyright"
              "${PEGVAULT_CONFIGURED_DIR}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# AppStream 1.0 and later warn of a component that names no homepage, and the
# lintian that comes with them reports that as a failed validation: the
# overrides file says why it is overridden. Older lintian has no such check
# and refuses an override for it.
find_program(PEGVAULT_APPSTREAMCLI appstreamcli)
if(PEGVAULT_APPSTREAMCLI)
    execute_process(COMMAND "${PEGVAULT_APPSTREAMCLI}" --version
                    OUTPUT_VARIABLE pegvault_appstream_version ERROR_QUIET)
    string(REGEX MATCH "[0-9]+\\.[0-9.]+" pegvault_appstream_version "${pegvault_appstream_version}")
    if(pegvault_appstream_version VERSION_GREATER_EQUAL 1.0)
        install(FILES "${PEGVAULT_DATA_DIR}/debian/lintian-overrides"
                DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pegvault)
    endif()
else()
    message(STATUS "Packaging: appstreamcli is missing; the Debian package is made "
                   "for AppStream older than 1.0.")
endif()

# --- Debian package ----------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pegvault)
set(CPACK_PACKAGE_VENDOR "Pegvault developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PEGVAULT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game with coloured pegs")
# CPack indents each line of this for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Pegvault is a code-breaking game for one player. The computer hides a\n\
code of four coloured pegs; drag pegs into the rows of the board and read\n\
the black and white score pegs to find the code within six rows. Six\n\
levels use six or seven colours, with or without repeated colours.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program is shipped stripped; its debug symbols go into the package
# pegvault-dbgsym (pegvault-dbgsym_<version>_<arch>.ddeb), found by the
# program's build ID under /usr/lib/debug/.build-id.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME pegvault)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PEGVAULT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt's own texts (the Yes and No of the message boxes) in the player's
# language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# Dependencies: dpkg-shlibdeps (from dpkg-dev) names the packages that hold
# the libraries pegvault links to, Qt 6 among them. It only can when those
# libraries come from Debian packages; otherwise fall back to a fixed list
# (the t64 names are those of Ubuntu 24.04).
find_program(PEGVAULT_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(PEGVAULT_DPKG dpkg)
set(pegvault_qt_from_dpkg FALSE)
if(PEGVAULT_DPKG_SHLIBDEPS AND PEGVAULT_DPKG AND TARGET Qt6::Widgets)
    get_target_property(pegvault_qt_widgets Qt6::Widgets LOCATION)
    if(pegvault_qt_widgets)
        file(REAL_PATH "${pegvault_qt_widgets}" pegvault_qt_widgets)
        execute_process(COMMAND "${PEGVAULT_DPKG}" -S "${pegvault_qt_widgets}"
                        RESULT_VARIABLE pegvault_dpkg_result
                        OUTPUT_QUIET ERROR_QUIET)
        if(pegvault_dpkg_result EQUAL 0)
            set(pegvault_qt_from_dpkg TRUE)
        endif()
    endif()
endif()

if(pegvault_qt_from_dpkg)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    message(STATUS "Packaging: dpkg-shlibdeps or a packaged Qt 6 is missing; "
                   "the Debian package gets a fixed Depends list.")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    # At least the Qt the game was built with (its session-bus library too),
    # X11's client library, and the libraries of the compiler's C++ runtime.
    set(pegvault_qt_version "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= ${pegvault_qt_version}) | libqt6widgets6t64 (>= ${pegvault_qt_version}), \
libqt6gui6 (>= ${pegvault_qt_version}) | libqt6gui6t64 (>= ${pegvault_qt_version}), \
libqt6core6 (>= ${pegvault_qt_version}) | libqt6core6t64 (>= ${pegvault_qt_version}), \
libqt6dbus6 (>= ${pegvault_qt_version}) | libqt6dbus6t64 (>= ${pegvault_qt_version}), \
libxcb1, libstdc++6, libgcc-s1, libc6")
endif()

include(CPack)
