# The record that the release steps write beside each archive, as
# ARCHIVE.buildinfo: the package, architecture and version of each tool and
# library whose version goes into the archive's bytes, as the machine's
# package manager gives them. The same bytes need the same versions
# (doc/RELEASING.md). SHA256SUMS does not list the records: they describe
# the machine that made an archive, not what a user downloads.

# Writes RECORD for the files FILES... (programs, libraries, CMake's own
# modules): each is followed to the file it names, and the Debian package
# that holds it is looked up with dpkg, then its version with dpkg-query.
# Where a file cannot be placed, or there is no dpkg, the record says so.
function(sieve_write_build_record record)
  find_program(SIEVE_DPKG dpkg)
  find_program(SIEVE_DPKG_QUERY dpkg-query)
  set(packages "")
  set(unread "")
  foreach(file IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
      continue()
    endif()
    file(REAL_PATH "${file}" real)
    set(package "")
    if(SIEVE_DPKG)
      # With usrmerge, /bin and /lib are /usr/bin and /usr/lib, but a
      # package lists its files where it put them: gzip lists /bin/gzip.
      set(candidates "${real}")
      if(real MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
        list(APPEND candidates "${CMAKE_MATCH_1}")
      endif()
      foreach(candidate IN LISTS candidates)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${SIEVE_DPKG} -S "${candidate}"
          OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE status)
        if(status STREQUAL "0" AND owner MATCHES "^([^:, ]+(:[a-z0-9-]+)?): ")
          set(package "${CMAKE_MATCH_1}")
          break()
        endif()
      endforeach()
    endif()
    if(package STREQUAL "")
      list(APPEND unread "${real}")
    else()
      list(APPEND packages "${package}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES packages)

  set(lines "")
  foreach(package IN LISTS packages)
    execute_process(COMMAND ${SIEVE_DPKG_QUERY} -W
        "-f=\${Package}:\${Architecture} \${Version}" "${package}"
      OUTPUT_VARIABLE line ERROR_QUIET RESULT_VARIABLE status)
    if(status STREQUAL "0" AND NOT line STREQUAL "")
      list(APPEND lines "${line}")
    else()
      list(APPEND unread "package ${package}")
    endif()
  endforeach()
  list(SORT lines)
  list(JOIN lines "\n" text)
  cmake_path(GET record STEM LAST_ONLY archive)
  set(header "# What made ${archive}, as Debian's packages of the machine that made it: package:architecture version.\n")
  if(NOT SIEVE_DPKG OR NOT SIEVE_DPKG_QUERY)
    string(APPEND header "# No dpkg here: the packages of these files could not be read.\n")
  endif()
  foreach(file IN LISTS unread)
    string(APPEND header "# Not read: ${file}\n")
  endforeach()
  file(WRITE "${record}" "${header}${text}\n")
  message(STATUS "${record}:\n${header}${text}")
endfunction()
