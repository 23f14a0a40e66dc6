# The Debian package, made by CPack from an install under /usr (scripts/package.sh).
# Its copyright and changelog belong to the package alone, not to a cmake --install.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiralis-reader)
set(CPACK_PACKAGE_VENDOR Brellic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brellic <reader@quiralis.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://quiralis.example/reader)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "encrypt and decrypt files and text messages with a password")
set(CPACK_PACKAGE_DESCRIPTION [[
Quiralis Reader reads and writes the password-protected data of the Quiralis
line: a file becomes a .qmx container and back, and a text becomes an
armoured message ready for mail or chat.

Containers and messages are byte for byte those of the Windows version, so
they travel between the two. Besides the window, the qmx command-line tool
does the same work from a shell, for scripts and servers.]])
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs speak the interface language only with its catalogues.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_QMX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/QmxPackageStage.cmake)
# Everything a plain install has, then the package's own documents.
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ALL /
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian-doc /)

set(debian ${PROJECT_SOURCE_DIR}/data/debian)
set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})

# A new version needs its changelog entry before it can be packaged.
file(STRINGS ${debian}/changelog latest LIMIT_COUNT 1)
string(REGEX MATCH "^${CPACK_PACKAGE_NAME} \\(([^)]*)\\)" latest "${latest}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog's latest entry is not for version ${PROJECT_VERSION}")
endif()

# The copyright file carries the licence agreement the program shows, as a DEP-5
# licence text: no byte-order mark or CRs, each line indented, an empty line as " .".
set(licence ${PROJECT_SOURCE_DIR}/src/resources/licence/LicenceAgreement.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence} ${debian}/changelog)
file(READ ${licence} text)
string(ASCII 239 187 191 bom)
string(REGEX REPLACE "^${bom}" "" text "${text}")
string(REPLACE "\r" "" text "${text}")
string(STRIP "${text}" text)
string(REPLACE "\n" "\n " text " ${text}")
# Twice, for runs of empty lines.
string(REPLACE "\n \n" "\n .\n" text "${text}")
string(REPLACE "\n \n" "\n .\n" QMX_LICENCE_PARAGRAPH "${text}")
configure_file(${debian}/copyright.in debian/copyright @ONLY)

find_program(QMX_GZIP gzip REQUIRED)
set(CPACK_QMX_GZIP ${QMX_GZIP})
add_custom_command(OUTPUT debian/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${debian}/changelog debian/changelog
                   COMMAND ${QMX_GZIP} -9nf debian/changelog
                   DEPENDS ${debian}/changelog VERBATIM)
add_custom_target(qmx_debian_changelog ALL DEPENDS debian/changelog.gz)

install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${doc} COMPONENT debian-doc EXCLUDE_FROM_ALL)

include(CPack)
