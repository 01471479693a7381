# Where the game is installed, what it carries besides the program (AppStream metadata, the
# manual page, the copyright and changelog) and the Debian package made from all that:
#   cmake --preset release && cmake --build --preset release && cd build/release && cpack -G DEB

# Debian keeps games in /usr/games (and /usr/local/games); every other folder keeps its usual
# GNU name. Only a default: -DCMAKE_INSTALL_BINDIR=bin still puts the game in bin/.
if(NOT DEFINED CMAKE_INSTALL_BINDIR)
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games)")
endif()
include(GNUInstallDirs)

# The game links only system libraries and its own static ones: the installed program needs
# no search path of its own (Qt's project set-up would add $ORIGIN and $ORIGIN/../lib).
set(CMAKE_SKIP_INSTALL_RPATH ON)

# Debian's hardening flags (what dpkg-buildflags adds) for the builds that are not sanitized.
if(NOT BUZILKI_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# The name the desktop entry and the AppStream metadata are installed under.
set(BUZILKI_APP_ID org.example.buzilki)
set(BUZILKI_MAINTAINER "Бузилки developers <krelvox@example.org>")

# Dates in the metadata, changelog and manual page: those of the last commit, so the same
# sources give the same files; the build's own time without git.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE commit_time
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_result
      ERROR_QUIET)
    if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
  endif()
endif()
string(TIMESTAMP BUZILKI_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP BUZILKI_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

find_program(BUZILKI_GZIP gzip REQUIRED)
set(meta_dir ${PROJECT_BINARY_DIR}/metadata)
set(meta_src ${PROJECT_SOURCE_DIR}/data)

# Its texts in Russian and English are put in at build time, from the game's translation
# (data/CMakeLists.txt).
configure_file(${meta_src}/buzilki.metainfo.xml.in
               ${meta_dir}/${BUZILKI_APP_ID}.metainfo.xml.in @ONLY)
configure_file(${meta_src}/buzilki.6.in ${meta_dir}/buzilki.6 @ONLY)
configure_file(${meta_src}/changelog.in ${meta_dir}/changelog @ONLY)

# Manual pages and the changelog are installed compressed, as Debian wants them: -n keeps the
# name and time out of the archive.
add_custom_command(
  OUTPUT ${meta_dir}/buzilki.6.gz ${meta_dir}/changelog.gz
  COMMAND ${BUZILKI_GZIP} -9nkf ${meta_dir}/buzilki.6 ${meta_dir}/changelog
  DEPENDS ${meta_dir}/buzilki.6 ${meta_dir}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(buzilki_metadata ALL DEPENDS ${meta_dir}/buzilki.6.gz ${meta_dir}/changelog.gz)
# The launcher shares the game's page.
file(CREATE_LINK buzilki.6.gz ${meta_dir}/buzilki-launch.6.gz SYMBOLIC)

install(FILES ${meta_dir}/${BUZILKI_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${meta_dir}/buzilki.6.gz ${meta_dir}/buzilki-launch.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${meta_src}/copyright ${meta_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A drawn icon scales to any size; the rendered PNGs stay for the sizes they were made for.
if(EXISTS ${meta_src}/pictures/icon.svg)
  install(FILES ${meta_src}/pictures/icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME buzilki.svg)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME buzilki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Бузилки developers")
set(CPACK_PACKAGE_CONTACT "${BUZILKI_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_BUZILKI_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hot-seat racing on a grid for 2 to 8 players")
# Lines of at most 80 characters; CPack indents them and marks the empty one with a dot. A
# Debian package's description is English.
set(CPACK_PACKAGE_DESCRIPTION
    "Бузилки (Buzilki) is a racing game for 2 to 8 players who share one keyboard
and one window. The board is a grid of nodes and every player is a point
with a velocity: on his turn a player presses a key of the numeric keypad,
which changes his velocity by one cell in the key's direction, and moves by
the new velocity. Whoever leaves the board is out, whoever lands on another
player knocks him out, and the last player alive wins.

Bazookas, mines, rockets and a battle pig join the race, and a magnetic
field can be switched on. The interface is in Russian and English.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BUZILKI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps. It cannot see what Qt loads at
# run time or what the program asks for by name:
# - qt6-qpa-plugins: the platform plugins (xcb and others) that put a window on the screen;
# - fonts-liberation2: the game draws all its texts in Liberation Sans.
# The sound needs nothing more: the multimedia plugins ship in libqt6multimedia6, which links
# the PulseAudio client itself. libqt6websockets6 carries a race over the network; the scan
# finds it too, and it is named here so that the package says so whatever the scan makes of it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libqt6websockets6")
# qt6-translations-l10n: Russian captions for Qt's own buttons (Yes, No, Cancel); without it
# they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The win sound plays through a PulseAudio-protocol server, which a Debian desktop already
# runs; qt6-wayland lets the game open a native window in a Wayland session instead of going
# through Xwayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio, qt6-wayland")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/run/" "/\\\\.cache/")

include(CPack)
