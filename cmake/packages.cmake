# The release's archives, which tools/release makes (doc/RELEASING.md):
# the release_archive target packs this build, the source_archive target
# the commit. CPack is left as it is in any CMake project, for packagers
# (doc/BUILDING.md): a plain cpack makes one archive, .zip for Windows,
# .tar.gz otherwise.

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
  set(CPACK_GENERATOR TGZ)

  # The Linux archive's own README, at its top, for someone who has just
  # unpacked it; the Windows archive has README.txt there, installed with
  # the program. An install leaves it out (its README is the project's, in
  # the documents' folder), and so does CPack.
  configure_document(${PROJECT_SOURCE_DIR}/linux/README.in ${PROJECT_BINARY_DIR}/README)
  install(FILES ${PROJECT_BINARY_DIR}/README DESTINATION .
    COMPONENT archive_readme EXCLUDE_FROM_ALL)
else()
  set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_PACKAGE_VENDOR "${SIEVE_VENDOR}")
# package_source packs the source folder but for what these expressions
# match in a file's full path: version control's folders (CPack's default
# list), the presets' build trees in build/ (not tests/build/, which is
# source), this build tree wherever it lies, and what npm installs for
# .ci/check_workflows.
string(REGEX REPLACE "[][\\^$.|?*+(){}]" "\\\\\\0" sieve_source_path "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "[][\\^$.|?*+(){}]" "\\\\\\0" sieve_build_path "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES /CVS/ "/\\.svn/" "/\\.bzr/" "/\\.hg/" "/\\.git/" "\\.swp$" "\\.#" "/#"
  "^${sieve_source_path}/build/" "^${sieve_build_path}/" "^${sieve_source_path}/\\.ci/node_modules/")
set(CPACK_STRIP_FILES ON)
# An absolute install folder would be installed onto this machine, not into
# the package.
set(CPACK_ERROR_ON_ABSOLUTE_INSTALL_DESTINATION ON)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)

set(SIEVE_RELEASE_DIR ${PROJECT_BINARY_DIR}/packages CACHE PATH
  "The folder into which release_archive and source_archive put the release")
if(WIN32)
  set(sieve_release_format zip)
else()
  set(sieve_release_format tar.gz)
endif()
add_custom_target(release_archive
  COMMAND ${PROJECT_SOURCE_DIR}/tools/release binary ${PROJECT_SOURCE_DIR}
    ${PROJECT_BINARY_DIR} ${SIEVE_RELEASE_DIR}
    ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}
    ${PROJECT_VERSION} "${sieve_source_date_epoch}" ${sieve_release_format}
    ${CMAKE_CXX_COMPILER} "${CMAKE_CXX_FLAGS}"
  VERBATIM)
add_dependencies(release_archive SieveOfEratosthenes)
add_custom_target(source_archive
  COMMAND ${PROJECT_SOURCE_DIR}/tools/release source ${PROJECT_SOURCE_DIR}
    ${SIEVE_RELEASE_DIR} ${PROJECT_NAME}-${PROJECT_VERSION} ${PROJECT_VERSION}
  VERBATIM)
