# Install-time part of tamrix_install_text (cmake/Install.cmake): edits the text of SOURCE
# and installs it (compressed with GZIP) into DESTINATION under the prefix being installed
# to, as install(FILES) would (DESTDIR, the install manifest, the permissions of a data file).
file(READ "${SOURCE}" text)
if(CONFIGURE)
  # The full paths of the installed folders, for the text to name.
  foreach(dir TAMRIX_DATA_DIR TAMRIX_LIB_DIR)
    cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  endforeach()
  string(CONFIGURE "${text}" text @ONLY)
endif()
if(REPLACE)
  list(GET REPLACE 0 old)
  list(GET REPLACE 1 new)
  string(FIND "${text}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE} does not hold ${old}")
  endif()
  string(REPLACE "${old}" "${new}" text "${text}")
endif()
get_filename_component(name "${SOURCE}" NAME)
# One folder per installing process, so that installs running at once do not meet.
string(RANDOM LENGTH 12 run)
set(edited "${STAGING}/${run}/${name}")
file(WRITE "${edited}" "${text}")
if(GZIP)
  # At the highest level and without the file's name and time, as Debian has it.
  execute_process(COMMAND gzip -9n "${edited}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${edited}: ${status}")
  endif()
  string(APPEND edited .gz)
endif()
cmake_path(ABSOLUTE_PATH DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
file(INSTALL DESTINATION "${DESTINATION}" TYPE FILE FILES "${edited}"
  DIR_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(REMOVE_RECURSE "${STAGING}/${run}")
