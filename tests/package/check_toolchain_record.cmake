# Checks the record of what made this build's archive, as cpack writes it
# beside the archive: where dpkg is, every line names an installed package
# as package:architecture version, just as dpkg-query gives it; no file is
# left in no package; and the record names, as the tools themselves say
# which files they run and read:
#   - the package of the compiler as the build names it, and of the file
#     that it names;
#   - the package of every header that the compiler reads for the
#     program's source (COMPILER -M);
#   - the package of every program that the compiler runs (COMPILER -v) and
#     of every file that the linker takes in (-Wl,--trace), in a link of
#     the program's source with LINK_OPTIONS;
#   - the packages of the build tool, MAKE_PROGRAM, of the linker and of
#     strip;
#   - with RC_COMPILER, the package of the preprocessor that windres says
#     that it runs (windres -v);
#   - every package that PACKAGES names (patterns of package names), and
#     fakeroot's where it is installed.
# Where there is no dpkg, the record must say so.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   COMPILER      the C++ compiler
#   LINK_OPTIONS  the options that link the program, such as -static
#   SOURCE        the program's source
#   MAKE_PROGRAM  the build tool
#   LINKER        the linker
#   STRIP         strip
#   RC_COMPILER   windres, or empty
#   PACKAGES      patterns of package names, such as cmake;libarchive13
#   WORK_DIR      a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
run_checked("${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}" -B "${WORK_DIR}")
include(${CPACK_CONFIG})
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(archive ${CPACK_PACKAGE_FILE_NAME}.zip)
else()
  set(archive ${CPACK_PACKAGE_FILE_NAME}.tar.gz)
endif()
set(record ${WORK_DIR}/${archive}.toolchain.txt)
if(NOT EXISTS ${record})
  message(FATAL_ERROR "no record of what made ${archive} beside it")
endif()
file(STRINGS ${record} lines ENCODING UTF-8)

find_program(DPKG dpkg)
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG OR NOT DPKG_QUERY)
  if(NOT lines MATCHES "No dpkg here")
    message(FATAL_ERROR "${record} does not say that it could not read the packages")
  endif()
  return()
endif()

set(listed "")
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    if(line MATCHES "^# In no package: ")
      message(FATAL_ERROR "${record}: ${line}")
    endif()
  elseif(line MATCHES "^(([a-z0-9][a-z0-9+.-]+):[a-z0-9-]+) [^ ]+$")
    list(APPEND listed "${CMAKE_MATCH_1}")
    list(APPEND names "${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "${record}: not package:architecture version: ${line}")
  endif()
endforeach()

# The versions, as dpkg-query gives them.
execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Package}:\${Architecture} \${Version}\n"
    ${listed}
  OUTPUT_VARIABLE queried RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]+" queried "${queried}")
list(SORT queried)
set(recorded "${lines}")
list(FILTER recorded EXCLUDE REGEX "^#")
list(SORT recorded)
if(NOT status STREQUAL "0" OR NOT recorded STREQUAL queried)
  list(JOIN queried "\n  " queried)
  message(FATAL_ERROR "${record} does not give the versions that dpkg-query "
    "gives (status ${status}):\n  ${queried}")
endif()

# The packages of FILES..., as dpkg -S names them, without architectures,
# into the list `wanted`; with REAL, each file is taken as the file that it
# names through symbolic links; with OPTIONAL, a file may be in no package
# (as an alternative's link, /usr/bin/c++, is in none). With usrmerge, a
# package lists a file of /usr/lib as /lib, where it put it.
function(want_packages_of what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "REAL;OPTIONAL" "" "")
  set(files "")
  set(asked "")
  foreach(file IN LISTS arg_UNPARSED_ARGUMENTS)
    if(arg_REAL)
      file(REAL_PATH "${file}" file)
    endif()
    list(APPEND files "${file}")
    list(APPEND asked "${file}")
    if(file MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
      list(APPEND asked "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES asked)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${DPKG} -S ${asked}
    OUTPUT_VARIABLE said ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+" lines "${said}")
  list(FILTER lines EXCLUDE REGEX "^diversion ")
  set(owners "")
  set(placed "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^:, ]+)(:[a-z0-9-]+)?(, [^:]*)?: (.*)$")
      list(APPEND owners "${CMAKE_MATCH_1}")
      list(APPEND placed "${CMAKE_MATCH_4}" "/usr${CMAKE_MATCH_4}")
    endif()
  endforeach()
  foreach(file IN LISTS files)
    if(NOT file IN_LIST placed AND NOT arg_OPTIONAL)
      message(FATAL_ERROR "dpkg -S places none of ${what} in a package: ${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES owners)
  message(STATUS "${what}: ${owners}")
  set(wanted ${wanted} ${owners} PARENT_SCOPE)
endfunction()

set(wanted "")
find_program(compiler ${COMPILER} NO_CACHE REQUIRED)
want_packages_of("the compiler as named" OPTIONAL ${compiler})
want_packages_of("the compiler" REAL ${compiler})

# The compiler runs in the source's folder, so that the dependencies that
# it lists are the source's name and the headers' paths, none of which
# holds a blank; its own temporary files go into WORK_DIR.
set(ENV{TMPDIR} ${WORK_DIR})
cmake_path(GET SOURCE PARENT_PATH source_dir)
cmake_path(GET SOURCE FILENAME source_name)
execute_process(COMMAND ${COMPILER} -M -x c++ -std=c++17 ${source_name}
  WORKING_DIRECTORY ${source_dir}
  OUTPUT_VARIABLE dependencies RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${COMPILER} -M ${SOURCE} failed (${status})")
endif()
string(REGEX REPLACE "^[^:]*: *" "" dependencies "${dependencies}")
string(REGEX MATCHALL "[^ \\\n]+" headers "${dependencies}")
list(REMOVE_ITEM headers ${source_name})
want_packages_of("the headers of ${SOURCE}" REAL ${headers})

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
    ${COMPILER} -v -std=c++17 ${LINK_OPTIONS} ${source_name}
    -o ${WORK_DIR}/program -Wl,--trace
  WORKING_DIRECTORY ${source_dir}
  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${COMPILER} -v ${LINK_OPTIONS} ${SOURCE} failed "
    "(${status}):\n${said}")
endif()
string(REGEX MATCHALL "\n \"?[^ \"\n]+" programs "\n${said}")
list(TRANSFORM programs REPLACE "^\n \"?" "")
# Some are named without their folder, as GCC runs as.
set(found_programs "")
foreach(program IN LISTS programs)
  if(NOT IS_ABSOLUTE "${program}" AND program MATCHES "^[a-z0-9_.+-]+$")
    unset(found)
    find_program(found ${program} NO_CACHE)
    set(program "${found}")
  endif()
  list(APPEND found_programs "${program}")
endforeach()
set(programs ${found_programs})
string(REGEX MATCHALL "\n/[^ \n]+\n" inputs "\n${said}\n")
list(TRANSFORM inputs STRIP)
set(used "")
foreach(file IN LISTS programs inputs)
  cmake_path(IS_PREFIX WORK_DIR "${file}" ours)
  if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}" AND NOT ours)
    list(APPEND used "${file}")
  endif()
endforeach()
want_packages_of("what the compiler runs and the linker takes in" REAL ${used})

find_program(make_program ${MAKE_PROGRAM} NO_CACHE REQUIRED)
want_packages_of("the build tool" REAL ${make_program})
want_packages_of("the linker and strip" REAL ${LINKER} ${STRIP})

if(RC_COMPILER)
  file(WRITE ${WORK_DIR}/empty.rc "")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
      ${RC_COMPILER} -v -J rc -O coff -o ${WORK_DIR}/empty.res
    INPUT_FILE ${WORK_DIR}/empty.rc
    OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT said MATCHES "Using `([^ ']+)")
    message(FATAL_ERROR "${RC_COMPILER} -v names no preprocessor:\n${said}")
  endif()
  find_program(preprocessor ${CMAKE_MATCH_1} NO_CACHE REQUIRED)
  want_packages_of("windres's preprocessor" REAL ${preprocessor})
endif()

find_program(fakeroot fakeroot NO_CACHE)
if(fakeroot)
  list(APPEND PACKAGES fakeroot)
endif()

set(missing "")
foreach(name IN LISTS wanted)
  if(NOT name IN_LIST names)
    list(APPEND missing "${name}")
  endif()
endforeach()
foreach(pattern IN LISTS PACKAGES)
  set(named "${names}")
  list(FILTER named INCLUDE REGEX "^${pattern}$")
  if(NOT named)
    list(APPEND missing "${pattern}")
  endif()
endforeach()
if(missing)
  list(REMOVE_DUPLICATES missing)
  message(FATAL_ERROR "${record} does not name ${missing}")
endif()
