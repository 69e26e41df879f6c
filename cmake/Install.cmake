# Installing the toolkit as Linux software, in the GNU install directories:
#   cmake --install build --prefix PREFIX       (DESTDIR=... stages it)
#   cd build && cpack -G DEB                    (the Debian package, installing under /usr)
# bin/ the three programs; lib/tamrix/ the platform library and the plug-in, for the programs
# only; share/tamrix/ the description schema, the examples and the Free Pascal package; the
# menu entry, the icons, the manual pages and the bash completions where desktops, man and
# bash look for them. Nothing installed refers back to the build or the source folder.
include(GNUInstallDirs)
set(TAMRIX_PACKAGE_MAINTAINER "Tamrix ToolKit maintainers <tamrix-toolkit@example.org>" CACHE STRING
  "Who answers for the Debian package (its Maintainer field, the changelog): a name and an e-mail address")

# The toolkit's libraries serve its own programs, not the system's linker: a folder of their
# own, which the programs' run paths name relative to where the programs lie, so that an
# installed tree works from any prefix and can be moved. The IDE finds its plug-in beside
# the platform library it runs on.
set(TAMRIX_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tamrix)
set(TAMRIX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tamrix)
# The package's own documents, in the folder named after the package as Debian has it.
set(TAMRIX_PACKAGE_NAME tamrix-toolkit)
set(TAMRIX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${TAMRIX_PACKAGE_NAME})
file(RELATIVE_PATH programs_to_libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tamrix)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(installed_programs tamrix-ide tamrix-gen formtool)
set_target_properties(${installed_programs} PROPERTIES INSTALL_RPATH "$ORIGIN/${programs_to_libraries}")
set_target_properties(tamrix platform_display platform_automation PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Libraries that are loaded, not run.
install(TARGETS platform platform_display platform_automation tamrix LIBRARY DESTINATION ${TAMRIX_INSTALL_LIBDIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# tamrix_install_text(SOURCE DESTINATION [CONFIGURE] [GZIP] [REPLACE TEXT NEW_TEXT]): installs
# a text file into DESTINATION (relative to the prefix) as it is edited at install time, when
# the prefix is known: CONFIGURE fills in @PROJECT_VERSION@, @TAMRIX_PACKAGE_MAINTAINER@,
# @TAMRIX_DATA_DIR@ and @TAMRIX_LIB_DIR@ (the installed folders' full paths); REPLACE replaces
# a text that must be there; GZIP installs it compressed, as SOURCE's name with .gz.
function(tamrix_install_text source destination)
  cmake_parse_arguments(T "CONFIGURE;GZIP" "" "REPLACE" ${ARGN})
  install(CODE "
    set(SOURCE [[${source}]])
    set(DESTINATION [[${destination}]])
    set(STAGING [[${CMAKE_BINARY_DIR}/install-text]])
    set(CONFIGURE ${T_CONFIGURE})
    set(GZIP ${T_GZIP})
    set(REPLACE [[${T_REPLACE}]])
    set(PROJECT_VERSION [[${PROJECT_VERSION}]])
    set(TAMRIX_PACKAGE_MAINTAINER [[${TAMRIX_PACKAGE_MAINTAINER}]])
    set(TAMRIX_DATA_DIR [[${TAMRIX_INSTALL_DATADIR}]])
    set(TAMRIX_LIB_DIR [[${TAMRIX_INSTALL_LIBDIR}]])
    include([[${CMAKE_SOURCE_DIR}/cmake/InstallText.cmake]])")
endfunction()

# What a person works with beside the programs. The examples name the schema by a path
# relative to themselves, which is another one installed.
install(FILES tools/tamrix-gen/description.schema.json DESTINATION ${TAMRIX_INSTALL_DATADIR})
file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*)
foreach(example IN LISTS examples)
  if(example MATCHES "\\.json$")
    tamrix_install_text(${example} ${TAMRIX_INSTALL_DATADIR}/examples REPLACE
      "\"$schema\": \"../tools/tamrix-gen/description.schema.json\""
      "\"$schema\": \"../description.schema.json\"")
  else()
    install(FILES ${example} DESTINATION ${TAMRIX_INSTALL_DATADIR}/examples)
  endif()
endforeach()
install(DIRECTORY compat/fpc DESTINATION ${TAMRIX_INSTALL_DATADIR}/compat)

# The menu entry and its icon, the manual pages, the completions.
install(FILES packaging/tamrix-ide.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TAMRIX_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
foreach(program IN LISTS installed_programs)
  tamrix_install_text(${CMAKE_SOURCE_DIR}/packaging/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1 CONFIGURE GZIP)
  install(FILES packaging/completions/${program} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endforeach()

# What a Debian system expects of every package: the terms it comes under and its history.
install(FILES packaging/copyright DESTINATION ${TAMRIX_INSTALL_DOCDIR})
tamrix_install_text(${CMAKE_SOURCE_DIR}/packaging/changelog ${TAMRIX_INSTALL_DOCDIR} CONFIGURE GZIP)

# --- The Debian package ----------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAMRIX_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Tamrix ToolKit")
set(CPACK_PACKAGE_CONTACT "${TAMRIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "component wizard for Object Pascal component writers")
# Lines of at most 79 characters, as Debian's tools show them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A person describes a new visual component (class name, unit, palette page,\n"
  "ancestor, control-style flags, properties, the Windows messages it handles,\n"
  "extra units) and the toolkit writes the complete source of its unit.\n"
  "\n"
  "tamrix-ide is a small IDE that hosts the toolkit's wizard and saves the units\n"
  "it writes; tamrix-gen writes a unit straight from a description file (JSON),\n"
  "for scripts; formtool converts, renders and drives stored forms. A Free Pascal\n"
  "compatibility package compiles the generated units with the LCL.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries the programs link give the dependencies; the libraries the graphics
# layer loads when it first draws text or writes a picture (FreeType, fontconfig, libpng) are
# named here, as is the fonts package whose metrics the forms were laid out with; windows
# need SDL2, which is loaded only when a window opens; generated units compile with Free
# Pascal and the LCL.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libfreetype6, libfontconfig1, libpng16-16")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fp-compiler, lcl-units, bash-completion")
include(CPack)
