# The release's packages: CPack's settings for the Linux and the Windows
# archive, with the scripts that CPack runs around each package, and the
# source_archive target. Packages are archives that are the same, byte for
# byte, for every build of the same commit, whatever the machine's clock,
# time zone, umask, locale or build folder.

# The archives' file times come from SOURCE_DATE_EPOCH, and so does the time
# that binutils' strip writes into a PE header; CPack sets it from
# CPACK_SIEVE_SOURCE_DATE_EPOCH.
set(CPACK_SIEVE_SOURCE_DATE_EPOCH "${sieve_source_date_epoch}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_config.cmake)
# A release's NEWS, which must name its version first.
set(CPACK_SIEVE_NEWS ${PROJECT_SOURCE_DIR}/NEWS)

if(NOT WIN32)
  # SieveOfEratosthenes-1.0.0-Linux-x86_64; Windows builds get CPack's win32.
  # The processor is the program's, which the compiler's target gives, not
  # the host's: CMAKE_SYSTEM_PROCESSOR is the host's unless a toolchain file
  # says otherwise, as where a plain configure names an i686 compiler. The
  # library architecture is the compiler's Debian triplet, with its flags
  # (-m32 too), such as i386-linux-gnu; other GCC and Clang name their
  # target with -dumpmachine.
  set(sieve_target "${CMAKE_LIBRARY_ARCHITECTURE}")
  if(sieve_target STREQUAL "" AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
      OUTPUT_VARIABLE sieve_target OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(sieve_target MATCHES "^([A-Za-z0-9_]+)-")
    set(SIEVE_PROCESSOR ${CMAKE_MATCH_1})
  else()
    set(SIEVE_PROCESSOR ${CMAKE_SYSTEM_PROCESSOR})
  endif()
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${SIEVE_PROCESSOR})
endif()
# A plain cpack makes the release archive alone: a .zip for Windows, a
# .tar.gz otherwise.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
# The source archive is the source_archive target's: git archive of the
# commit. CPack's package_source would pack the whole source folder, build
# trees included, and without the commit's time, so it is not offered: the
# target exists only where this file has its usual name.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE
  ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig-unused.cmake)
set(CPACK_PACKAGE_VENDOR "${SIEVE_VENDOR}")
set(CPACK_STRIP_FILES ON)
# An absolute install folder would be installed onto this machine, not into
# the package.
set(CPACK_ERROR_ON_ABSOLUTE_INSTALL_DESTINATION ON)
set(CPACK_VERBATIM_VARIABLES ON)
# cpack takes a relative package folder from the folder it is run in, and
# git archive runs in the source folder: it counts from the build folder.
if(CPACK_PACKAGE_DIRECTORY AND NOT IS_ABSOLUTE "${CPACK_PACKAGE_DIRECTORY}")
  cmake_path(ABSOLUTE_PATH CPACK_PACKAGE_DIRECTORY
    BASE_DIRECTORY "${PROJECT_BINARY_DIR}" NORMALIZE)
endif()
# CPack's archive generators, whose packages the scripts below pack in
# order and list in SHA256SUMS, and to which cpack_config.cmake adds the
# archive_readme component.
set(CPACK_SIEVE_ARCHIVE_GENERATORS 7Z TBZ2 TGZ TXZ TZ TZST ZIP)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staged_folders.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/after_package.cmake)
if(NOT WIN32)
  # The Linux archive's own README, at its top, for someone who has just
  # unpacked it; the Windows archive has README.txt there, installed with
  # the program. An install has no such file (its README is the
  # project's, in the documents' folder), nor has a package of another
  # kind (DEB, RPM, ...), which has no top folder for it to explain.
  configure_file(linux/README.in README @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/README DESTINATION .
    COMPONENT archive_readme EXCLUDE_FROM_ALL)
  set(CPACK_SIEVE_ARCHIVE_README ON)
endif()

# The toolchain whose files go into the archives' bytes, for the record
# that each package step writes beside its archive (toolchain_record.cmake,
# which adds CPack and what it and the compiler run and take in): the
# compiler as the build names it, the build tool, and the binutils that
# link, strip and compile the resources, with the preprocessor that windres
# runs, TARGET-gcc as windres finds it on PATH, whichever compiler the
# alternatives system makes that.
set(CPACK_SIEVE_TOOLCHAIN "${CMAKE_CXX_COMPILER}" "${CMAKE_MAKE_PROGRAM}"
  "${CMAKE_LINKER}" "${CMAKE_STRIP}")
if(CMAKE_RC_COMPILER)
  list(APPEND CPACK_SIEVE_TOOLCHAIN "${CMAKE_RC_COMPILER}")
  cmake_path(GET CMAKE_RC_COMPILER FILENAME rc_compiler)
  if(rc_compiler MATCHES "^(.*-)windres")
    list(APPEND CPACK_SIEVE_TOOLCHAIN ${CMAKE_MATCH_1}gcc)
  endif()
endif()
# GCC and Clang say which programs they run, which libraries a static link
# takes in and which headers the program's source reads.
set(CPACK_SIEVE_COMPILER "")
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  set(CPACK_SIEVE_COMPILER "${CMAKE_CXX_COMPILER}")
endif()
set(CPACK_SIEVE_SOURCE ${PROJECT_SOURCE_DIR}/SieveOfEratosthenes.cpp)
set(CPACK_SIEVE_LINKS_SHARED ON)
if(sieve_static_link_options OR WIN32)
  set(CPACK_SIEVE_LINKS_SHARED OFF)
endif()
include(CPack)

# The source archive of the commit, in the packages' folder. Only a git
# checkout can make it.
find_package(Git QUIET)
if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  if(CPACK_PACKAGE_DIRECTORY)
    set(sieve_packages ${CPACK_PACKAGE_DIRECTORY})
  else()
    set(sieve_packages ${PROJECT_BINARY_DIR})
  endif()
  add_custom_target(source_archive
    COMMAND ${CMAKE_COMMAND}
      -DGIT=${GIT_EXECUTABLE}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DNAME=${PROJECT_NAME}-${PROJECT_VERSION}
      -DFOLDER=${sieve_packages}
      -P ${CMAKE_CURRENT_LIST_DIR}/source_archive.cmake
    VERBATIM)
endif()
