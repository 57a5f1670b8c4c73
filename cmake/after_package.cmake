# Read by CPack after it has made each package (CPACK_POST_BUILD_SCRIPTS),
# in its own staging folder, from which it copies the package to
# CPACK_PACKAGE_DIRECTORY once this has run: packs an archive again with its
# entries in order (sorted_archive.cmake), writes the record of what made
# the package beside it (toolchain_record.cmake) and rewrites SHA256SUMS.
# CPack's other generators (DEB, RPM, STGZ, ...) make packages of their own
# kinds, which are left to CPack: SHA256SUMS, which lists the archives,
# leaves them out.

# CPack reads this file with no policies set.
cmake_policy(VERSION 3.25)

if(CPACK_PACKAGE_FILES)
  include(${CMAKE_CURRENT_LIST_DIR}/sorted_archive.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/toolchain_record.cmake)
  set(made_with ${CPACK_SIEVE_TOOLCHAIN})
  sieve_add_packing_files(made_with "${CPACK_SIEVE_COMPILER}"
    "${CPACK_SIEVE_SOURCE}" "${CPACK_SIEVE_LINKS_SHARED}")
  set(archives "")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(CPACK_GENERATOR IN_LIST CPACK_SIEVE_ARCHIVE_GENERATORS)
      sieve_sort_archive("${package}" "${CPACK_TOPLEVEL_DIRECTORY}/sorted")
      list(APPEND archives "${package}")
    endif()
    cmake_path(GET package FILENAME name)
    sieve_write_toolchain_record(
      "${CPACK_PACKAGE_DIRECTORY}/${name}.toolchain.txt" ${made_with})
  endforeach()
  if(archives)
    sieve_write_sha256sums("${CPACK_PACKAGE_DIRECTORY}" ${archives})
  endif()
endif()
