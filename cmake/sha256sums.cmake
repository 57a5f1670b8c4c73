# SHA256SUMS, the sha256sum line of every release archive in a folder, is
# written anew by every step that makes an archive, so that it always lists
# each archive there with its current sum, and nothing else. Each step first
# checks that its archive holds the program, and writes the record of what
# made it (build_record.cmake). CPack runs this file after
# making each package (CPACK_POST_BUILD_SCRIPTS), and source_archive.cmake
# includes it.

# Writes FOLDER/SHA256SUMS for the .tar.gz and .zip files in FOLDER, sorted
# by name. Further arguments are archives made elsewhere that are about to
# replace those of the same name in FOLDER: their sums are taken from them.
function(sieve_write_sha256sums folder)
  # The folder's own name is no pattern: [ ] * and ? in it match themselves.
  string(REGEX REPLACE "([][*?])" "[\\1]" folder_pattern "${folder}")
  file(GLOB names LIST_DIRECTORIES false RELATIVE "${folder}"
    "${folder_pattern}/*.tar.gz" "${folder_pattern}/*.zip")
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

# Stops with an error unless ARCHIVE holds the file FILE: it is unpacked into
# the new folder SCRATCH, which is removed again. Where it fails, the archive
# is removed first, so that cpack, which copies a package out even after
# this script has failed, has nothing to copy.
function(sieve_check_packed archive file scratch)
  file(REMOVE_RECURSE "${scratch}")
  file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${scratch}")
  if(EXISTS "${scratch}/${file}")
    file(REMOVE_RECURSE "${scratch}")
    return()
  endif()
  file(REMOVE_RECURSE "${scratch}")
  file(REMOVE "${archive}")
  set(why "")
  if(archive MATCHES "[][]")
    # Seen with CPack 3.25: its archives come out empty.
    string(CONCAT why " CPack packs no files where the path of its package "
      "folder holds [ or ]: package into a folder whose path has neither "
      "(cpack -B DIR).")
  endif()
  message(FATAL_ERROR "${archive} does not hold ${file}, so it was removed."
    "${why}")
endfunction()

# After a package: CPack has made it in its own staging folder, and copies it
# to CPACK_PACKAGE_DIRECTORY only once this script has run.
if(CPACK_PACKAGE_FILES)
  include(${CMAKE_CURRENT_LIST_DIR}/build_record.cmake)
  set(made_with ${CPACK_SIEVE_TOOLCHAIN})
  sieve_add_packing_files(made_with "${CPACK_SIEVE_GNU_COMPILER}")
  foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    sieve_check_packed("${archive}"
      "${CPACK_PACKAGE_FILE_NAME}/${CPACK_SIEVE_PROGRAM}"
      "${CPACK_TOPLEVEL_DIRECTORY}/packed")
    cmake_path(GET archive FILENAME name)
    sieve_write_build_record("${CPACK_PACKAGE_DIRECTORY}/${name}.buildinfo"
      ${made_with})
  endforeach()
  sieve_write_sha256sums("${CPACK_PACKAGE_DIRECTORY}" ${CPACK_PACKAGE_FILES})
endif()
