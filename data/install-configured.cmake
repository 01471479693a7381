# Runs at install time, when the final prefix is known (also with `cmake --install --prefix`),
# and writes the launcher and the desktop entry with the installed paths in them. The
# variables BUZILKI_* come from the install(CODE) call in CMakeLists.txt.

foreach(kind BINDIR DATADIR)
  set(dir "${BUZILKI_INSTALL_${kind}}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  if(dir MATCHES "'")
    message(FATAL_ERROR "The launcher cannot live in a folder with a quote in its name: ${dir}")
  endif()
  set(BUZILKI_${kind} "${dir}")
endforeach()

# The desktop entry quotes a path with special characters, escaping \ " ` and $, and then
# doubles every backslash once more for the entry's string syntax.
set(launcher "${BUZILKI_BINDIR}/buzilki-launch")
if(launcher MATCHES "[^A-Za-z0-9_./+-]")
  string(REPLACE "\\" "\\\\" launcher "${launcher}")
  string(REPLACE "\"" "\\\"" launcher "${launcher}")
  string(REPLACE "`" "\\`" launcher "${launcher}")
  string(REPLACE "$" "\\$" launcher "${launcher}")
  string(REPLACE "\\" "\\\\" launcher "${launcher}")
  set(launcher "\"${launcher}\"")
endif()
set(BUZILKI_DESKTOP_EXEC "${launcher}")

configure_file("${BUZILKI_DATA_SOURCE_DIR}/buzilki-launch.in"
               "${BUZILKI_DATA_STAGE_DIR}/buzilki-launch" @ONLY)
# Its texts were put in at build time (data/CMakeLists.txt).
configure_file("${BUZILKI_DATA_STAGE_DIR}/buzilki.desktop.localized.in"
               "${BUZILKI_DATA_STAGE_DIR}/buzilki.desktop" @ONLY)
