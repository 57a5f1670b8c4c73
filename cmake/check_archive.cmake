# Each step that makes an archive checks, before it lists the archive in
# SHA256SUMS, that the archive holds something: CPack 3.25 makes empty
# archives, and says nothing, where the path of its package folder holds [
# or ].

# Sets RESULT to the entries of ARCHIVE, sorted by name, or stops with an
# error where it cannot be read or holds none. The archive is read from a
# copy with a plain name in the new folder SCRATCH, which is left for the
# caller to remove where it succeeds: in the C locale, CMake's libarchive reads nothing, and
# says nothing, from a path that holds a letter outside ASCII, so an
# archive there would look empty. Where it fails, the archive is removed
# first, so that cpack, which copies a package out even after a script of
# its own has failed, has nothing to copy.
function(sieve_archive_entries archive scratch result)
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  file(COPY_FILE "${archive}" "${scratch}/archive")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf archive
    WORKING_DIRECTORY "${scratch}"
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REGEX MATCHALL "[^\n]+" entries "${listed}")
  if(status STREQUAL "0" AND entries)
    list(SORT entries)
    set(${result} "${entries}" PARENT_SCOPE)
    return()
  endif()
  file(REMOVE_RECURSE "${scratch}")
  file(REMOVE "${archive}")
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${archive} cannot be read (${status}), so it was "
      "removed: ${errors}")
  endif()
  set(why "")
  if(archive MATCHES "[][]")
    string(CONCAT why " CPack packs no files where the path of its package "
      "folder holds [ or ]: package into a folder whose path has neither "
      "(cpack -B DIR).")
  endif()
  message(FATAL_ERROR "${archive} is empty, so it was removed.${why}")
endfunction()
