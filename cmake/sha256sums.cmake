# SHA256SUMS, the sha256sum line of every release archive in a folder, is
# written anew by every step that makes an archive, so that it always lists
# each archive there with its current sum, and nothing else. Each step first
# checks that its archive holds the program, and writes the record of what
# made it (build_record.cmake). CPack runs this file after
# making each package (CPACK_POST_BUILD_SCRIPTS), and source_archive.cmake
# includes it.

# CPack reads this file with no policies set.
cmake_policy(VERSION 3.25)

# Writes FOLDER/SHA256SUMS for the archives in FOLDER (the files named as
# CPack's archive generators name theirs), sorted by name. Further
# arguments are archives made elsewhere that are about to replace those of
# the same name in FOLDER: their sums are taken from them.
function(sieve_write_sha256sums folder)
  # The folder's own name is no pattern: [ ] * and ? in it match themselves.
  string(REGEX REPLACE "([][*?])" "[\\1]" folder_pattern "${folder}")
  set(patterns "")
  foreach(extension IN ITEMS 7z tar.bz2 tar.gz tar.xz tar.Z tar.zst zip)
    list(APPEND patterns "${folder_pattern}/*.${extension}")
  endforeach()
  file(GLOB names LIST_DIRECTORIES false RELATIVE "${folder}" ${patterns})
  foreach(name IN LISTS names)
    set(path_${name} "${folder}/${name}")
  endforeach()
  foreach(archive IN LISTS ARGN)
    cmake_path(GET archive FILENAME name)
    list(APPEND names ${name})
    set(path_${name} "${archive}")
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(text "")
  foreach(name IN LISTS names)
    file(SHA256 "${path_${name}}" hash)
    string(APPEND text "${hash}  ${name}\n")
  endforeach()
  file(WRITE "${folder}/SHA256SUMS" "${text}")
  message(STATUS "${folder}/SHA256SUMS:\n${text}")
endfunction()

# Stops with an error unless ARCHIVE lists the entry ENTRY. The archive is
# read from a copy with a plain name in the new folder SCRATCH, which is
# removed again: in the C locale, CMake's libarchive reads nothing, and
# says nothing, from a path that holds a letter outside ASCII, so an
# archive there would look empty. Where the entry is missing, the archive
# is removed first, so that cpack, which copies a package out even after
# this script has failed, has nothing to copy.
function(sieve_check_packed archive entry scratch)
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  file(COPY_FILE "${archive}" "${scratch}/archive")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf archive
    WORKING_DIRECTORY "${scratch}"
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${scratch}")
  string(FIND "\n${listed}" "\n${entry}\n" found)
  if(status STREQUAL "0" AND NOT found EQUAL -1)
    return()
  endif()
  file(REMOVE "${archive}")
  set(why "")
  if(NOT status STREQUAL "0")
    set(why " It cannot be read (${status}): ${errors}")
  elseif(archive MATCHES "[][]")
    # Seen with CPack 3.25: its archives come out empty.
    string(CONCAT why " CPack packs no files where the path of its package "
      "folder holds [ or ]: package into a folder whose path has neither "
      "(cpack -B DIR).")
  endif()
  message(FATAL_ERROR "${archive} does not hold ${entry}, so it was removed."
    "${why}")
endfunction()

# After a package: CPack has made it in its own staging folder, and copies it
# to CPACK_PACKAGE_DIRECTORY only once this script has run. CPack's other
# generators (DEB, RPM, STGZ, ...) make packages of their own kinds, which
# are left to CPack: they are not checked here, and SHA256SUMS, which lists
# the archives, leaves them out.
if(CPACK_PACKAGE_FILES)
  include(${CMAKE_CURRENT_LIST_DIR}/build_record.cmake)
  set(made_with ${CPACK_SIEVE_TOOLCHAIN})
  sieve_add_packing_files(made_with "${CPACK_SIEVE_GNU_COMPILER}")
  set(top "")
  if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
    set(top "${CPACK_PACKAGE_FILE_NAME}/")
  endif()
  set(archives "")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(CPACK_GENERATOR IN_LIST CPACK_SIEVE_ARCHIVE_GENERATORS)
      sieve_check_packed("${package}" "${top}${CPACK_SIEVE_PROGRAM}"
        "${CPACK_TOPLEVEL_DIRECTORY}/packed")
      list(APPEND archives "${package}")
    endif()
    cmake_path(GET package FILENAME name)
    sieve_write_build_record("${CPACK_PACKAGE_DIRECTORY}/${name}.buildinfo"
      ${made_with})
  endforeach()
  if(archives)
    sieve_write_sha256sums("${CPACK_PACKAGE_DIRECTORY}" ${archives})
  endif()
endif()
