# Installing and packaging the program. Packages are archives that are the
# same, byte for byte, for every build of the same commit.

include(GNUInstallDirs)

# Folders made by the install have the same mode whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # A Windows user unpacks the program and its README side by side.
  install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION .)
  install(FILES README.md DESTINATION .)
else()
  install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES doc/SieveOfEratosthenes.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The archives' file times come from SOURCE_DATE_EPOCH, and so does the time
# that binutils' strip writes into a PE header. Where it is not set, the
# commit's own time is used, so that every build of it gives the same
# archives; CPack sets it from CPACK_SIEVE_SOURCE_DATE_EPOCH.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_SIEVE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE CPACK_SIEVE_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status
      ERROR_QUIET)
  endif()
  if(NOT Git_FOUND OR NOT git_status STREQUAL "0")
    set(CPACK_SIEVE_SOURCE_DATE_EPOCH "")
    message(STATUS "Neither SOURCE_DATE_EPOCH nor a git commit: packages "
      "will carry the time they are made")
  endif()
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-config.cmake)

if(NOT WIN32)
  # SieveOfEratosthenes-1.0.0-Linux-x86_64; Windows builds get CPack's win32.
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_PACKAGE_VENDOR "SieveOfEratosthenes developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
include(CPack)
