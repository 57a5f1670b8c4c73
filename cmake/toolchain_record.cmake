# The record that each release step writes beside its archive, as
# ARCHIVE.toolchain.txt: the Debian packages of the machine that made the
# archive whose files went into its bytes, and every package that those
# depend on, each as package:architecture version. The same bytes need the
# same versions (doc/RELEASING.md). The files are the tools and libraries
# that the step names: the compiler and the programs that it runs, the
# libraries that a static link takes in, the linker, strip, windres and
# the preprocessor that windres runs, CMake and CPack with the libraries
# that they pack with, or git and gzip. The headers that the compiler reads
# come with the packages that those depend on (libc6-dev, linux-libc-dev,
# mingw-w64-common), as in Debian's own build records
# (Installed-Build-Depends). SHA256SUMS does not list the records: they
# describe the machine that made an archive, not what a user downloads.

# sieve_add_packing_files(FILES COMPILER): appends to the list FILES the
# CMake and CPack that run this (with CPack's modules) and the libarchive and
# zlib that CPack packs with, and, where COMPILER (GCC or Clang) is not
# empty, the programs that it runs and the libraries that a static link
# takes in. Asked at packaging time, so that no other build pays for it.
# Files that a toolchain does not have are left out of the record.
function(sieve_add_packing_files files compiler)
  set(found "${CMAKE_COMMAND}" "${CMAKE_CPACK_COMMAND}"
    "${CMAKE_ROOT}/Modules/CPack.cmake")
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND ldd "${CMAKE_CPACK_COMMAND}"
      OUTPUT_VARIABLE libraries ERROR_QUIET)
    string(REGEX MATCHALL "=> /[^ ]*/lib(archive|z)[.]so[^ ]*" libraries
      "${libraries}")
    list(TRANSFORM libraries REPLACE "^=> " "")
    list(APPEND found ${libraries})
  endif()
  if(NOT compiler STREQUAL "")
    foreach(option IN ITEMS -print-prog-name=cc1plus -print-prog-name=as
        -print-prog-name=collect2 -print-prog-name=ld
        -print-file-name=libstdc++.a -print-file-name=libgcc.a
        -print-file-name=libgcc_eh.a -print-file-name=libc.a
        -print-file-name=libmsvcrt.a -print-file-name=libkernel32.a
        -print-file-name=libmingw32.a -print-file-name=libmingwex.a
        -print-file-name=libwinpthread.a)
      execute_process(COMMAND "${compiler}" ${option}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      list(APPEND found "${path}")
    endforeach()
  endif()
  set(${files} ${${files}} ${found} PARENT_SCOPE)
endfunction()

# sieve_package_of_file(DPKG FILE RESULT): sets RESULT to the package that
# holds FILE, as dpkg -S (DPKG) names it, with its architecture where dpkg
# gives one, or to "" where no package does. A file that a package diverts
# (binutils-multiarch diverts binutils' strip) is the diverting package's.
function(sieve_package_of_file dpkg file result)
  # With usrmerge, /bin and /lib are /usr/bin and /usr/lib, but a package
  # lists its files where it put them: gzip lists /bin/gzip.
  set(candidates "${file}")
  if(file MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
    list(APPEND candidates "${CMAKE_MATCH_1}")
  endif()
  set(package "")
  foreach(candidate IN LISTS candidates)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
        ${dpkg} -S "${candidate}"
      OUTPUT_VARIABLE said ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      continue()
    endif()
    # "diversion by PACKAGE from: FILE" names the package whose file FILE
    # is; the packages that list FILE follow, "PACKAGE[, PACKAGE...]: FILE".
    string(REGEX MATCHALL "[^\n]+" lines "${said}")
    set(lister "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^diversion by ([^ ]+) from: (.*)$"
          AND CMAKE_MATCH_2 STREQUAL candidate)
        set(package "${CMAKE_MATCH_1}")
        break()
      elseif(lister STREQUAL ""
          AND line MATCHES "^([^:, ]+(:[a-z0-9-]+)?)(, [^:, ]+(:[a-z0-9-]+)?)*: (.*)$"
          AND CMAKE_MATCH_5 STREQUAL candidate)
        set(lister "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(package STREQUAL "")
      set(package "${lister}")
    endif()
    if(NOT package STREQUAL "")
      break()
    endif()
  endforeach()
  set(${result} "${package}" PARENT_SCOPE)
endfunction()

# Reads every installed package once, from dpkg-query (DPKG_QUERY): sets
# installed_packages to the list of them, each as NAME:ARCHITECTURE, and,
# in the caller's scope, for each with KEY its name:architecture made an
# identifier, package_version_KEY and package_depends_KEY (its Pre-Depends
# and Depends, as dpkg gives them); and, with KEY made of a name alone,
# package_instances_KEY, the installed packages of that name, and
# package_providers_KEY, those that provide it.
macro(sieve_read_installed_packages dpkg_query)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${dpkg_query} -W
      "-f=\${db:Status-Abbrev}\t\${Package}:\${Architecture}\t\${Version}\t\${Provides}\t\${Pre-Depends}, \${Depends}\n"
    OUTPUT_VARIABLE installed ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+" installed "${installed}")
  set(installed_packages "")
  foreach(line IN LISTS installed)
    # Only those installed ("ii"), not those removed or half-configured.
    if(NOT line MATCHES "^ii \t(([^:\t]+):[^\t]+)\t([^\t]+)\t([^\t]*)\t(.*)$")
      continue()
    endif()
    set(package "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(version "${CMAKE_MATCH_3}")
    set(provides "${CMAKE_MATCH_4}")
    set(depends "${CMAKE_MATCH_5}")
    list(APPEND installed_packages "${package}")
    string(MAKE_C_IDENTIFIER "${package}" key)
    set(package_version_${key} "${version}")
    set(package_depends_${key} "${depends}")
    string(MAKE_C_IDENTIFIER "${name}" key)
    list(APPEND package_instances_${key} "${package}")
    string(REGEX MATCHALL "[^ ,][^ ,]*( [(][^)]*[)])?" provided "${provides}")
    foreach(virtual IN LISTS provided)
      string(REGEX REPLACE " .*" "" virtual "${virtual}")
      string(MAKE_C_IDENTIFIER "${virtual}" key)
      list(APPEND package_providers_${key} "${package}")
    endforeach()
  endforeach()
endmacro()

# sieve_dependency_closure(PACKAGES RESULT): sets RESULT to the installed
# packages PACKAGES... (each NAME:ARCHITECTURE) and all that they depend
# on, through Pre-Depends and Depends: each dependency is the first of its
# alternatives that is installed, itself or a package that provides it, of
# the depending package's architecture or of "all" where there is one.
# Needs sieve_read_installed_packages.
function(sieve_dependency_closure result)
  set(closure "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue package)
    if(package IN_LIST closure)
      continue()
    endif()
    list(APPEND closure "${package}")
    string(REGEX REPLACE "^.*:" "" architecture "${package}")
    string(MAKE_C_IDENTIFIER "${package}" key)
    string(REPLACE "," ";" groups "${package_depends_${key}}")
    foreach(group IN LISTS groups)
      string(REPLACE "|" ";" alternatives "${group}")
      foreach(alternative IN LISTS alternatives)
        if(NOT alternative MATCHES "^ *([a-z0-9][a-z0-9+.-]*)")
          continue()
        endif()
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
        set(candidates ${package_instances_${key}} ${package_providers_${key}})
        if(NOT candidates)
          continue()
        endif()
        set(chosen "")
        foreach(candidate IN LISTS candidates)
          if(candidate MATCHES ":(${architecture}|all)$")
            set(chosen "${candidate}")
            break()
          endif()
        endforeach()
        if(chosen STREQUAL "")
          list(GET candidates 0 chosen)
        endif()
        list(APPEND queue "${chosen}")
        break()
      endforeach()
    endforeach()
  endwhile()
  set(${result} "${closure}" PARENT_SCOPE)
endfunction()

# sieve_write_toolchain_record(RECORD FILES...): writes RECORD for the files
# FILES... (programs, libraries, CMake's own modules), each followed to the
# file that it names; a program named without its folder, as the build runs
# it, is found on PATH. Where a file cannot be placed in a package, or there
# is no dpkg, the record says so.
function(sieve_write_toolchain_record record)
  find_program(SIEVE_DPKG dpkg)
  find_program(SIEVE_DPKG_QUERY dpkg-query)
  set(packages "")
  set(unplaced "")
  if(SIEVE_DPKG AND SIEVE_DPKG_QUERY)
    sieve_read_installed_packages(${SIEVE_DPKG_QUERY})
    foreach(file IN LISTS ARGN)
      if(NOT IS_ABSOLUTE "${file}")
        unset(found)
        find_program(found "${file}" NO_CACHE)
        set(file "${found}")
      endif()
      if(NOT EXISTS "${file}")
        continue()
      endif()
      file(REAL_PATH "${file}" real)
      sieve_package_of_file(${SIEVE_DPKG} "${real}" package)
      if(NOT package MATCHES ":" AND NOT package STREQUAL "")
        # dpkg leaves out the architecture of a package that can be
        # installed for one only.
        string(MAKE_C_IDENTIFIER "${package}" key)
        set(package "${package_instances_${key}}")
        list(LENGTH package count)
        if(NOT count EQUAL 1)
          set(package "")
        endif()
      endif()
      if(package STREQUAL "")
        list(APPEND unplaced "${real}")
      else()
        list(APPEND packages "${package}")
      endif()
    endforeach()
    sieve_dependency_closure(packages ${packages})
  endif()

  set(lines "")
  foreach(package IN LISTS packages)
    string(MAKE_C_IDENTIFIER "${package}" key)
    list(APPEND lines "${package} ${package_version_${key}}")
  endforeach()
  list(SORT lines)
  list(JOIN lines "\n" text)
  cmake_path(GET record FILENAME name)
  string(REGEX REPLACE "[.]toolchain[.]txt$" "" archive "${name}")
  set(header "# What made ${archive}: the Debian packages of the machine \
that made it whose files went into its bytes, and all that they depend \
on, as package:architecture version.\n")
  if(NOT SIEVE_DPKG OR NOT SIEVE_DPKG_QUERY)
    string(APPEND header "# No dpkg here: the packages of these files could not be read.\n")
  endif()
  foreach(file IN LISTS unplaced)
    string(APPEND header "# In no package: ${file}\n")
  endforeach()
  file(WRITE "${record}" "${header}${text}\n")
  message(STATUS "${record}:\n${header}${text}")
endfunction()
