# Packages this build with the CPack generators GENERATORS into the folder
# FOLDER, in the locale that the test gives: each package must be made. An
# archive must hold the program and, in the Linux archive, the README at
# its top; a .deb must hold no README but the project's own, as it has no
# top folder for one to explain. SHA256SUMS must list the archives, each
# with its sum, and nothing else. A .deb is read as its data.tar, and
# every archive from its own folder, so that its path reaches libarchive as
# a plain name.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   GENERATORS    CPack generators, such as TXZ;DEB;STGZ; empty: the
#                 build's own
#   FOLDER        the packages' folder, a name inside WORK_DIR
#   PROGRAM       the program's path below an archive's top folder
#   WORK_DIR      a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(folder "${WORK_DIR}/${FOLDER}")
include(${CPACK_CONFIG})
if("${GENERATORS}" STREQUAL "")
  set(GENERATORS ${CPACK_GENERATOR})
endif()
list(JOIN GENERATORS ";" generators)

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
run_checked("${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}"
  -G "${generators}" -D CPACK_PACKAGE_CONTACT=nobody@example.org
  -B "${folder}")

# The entries of the archive NAME in DIR, one per line.
function(list_entries dir name result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${name}"
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE entries RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR entries STREQUAL "")
    message(FATAL_ERROR "${dir}/${name} cannot be read, or is empty (${status})")
  endif()
  set(${result} "\n${entries}" PARENT_SCOPE)
endfunction()

# The packages' names as the generators give them.
set(extension_TGZ .tar.gz)
set(extension_TXZ .tar.xz)
set(extension_ZIP .zip)
set(extension_DEB .deb)
set(extension_STGZ .sh)
set(top ${CPACK_PACKAGE_FILE_NAME})
set(archives "")
foreach(generator IN LISTS GENERATORS)
  if(NOT DEFINED extension_${generator})
    message(FATAL_ERROR "no package name known for the generator ${generator}")
  endif()
  set(name ${CPACK_PACKAGE_FILE_NAME}${extension_${generator}})
  if(NOT EXISTS "${folder}/${name}")
    message(FATAL_ERROR "cpack -G ${generator} made no ${name} in ${folder}")
  endif()
  if(generator MATCHES "^(TGZ|TXZ|ZIP)$")
    list_entries("${folder}" ${name} entries)
    set(wanted "${top}/${PROGRAM}")
    if(CPACK_SIEVE_ARCHIVE_README)
      list(APPEND wanted "${top}/README")
    endif()
    foreach(entry IN LISTS wanted)
      string(FIND "${entries}" "\n${entry}\n" found)
      if(found EQUAL -1)
        message(FATAL_ERROR "${name} does not hold ${entry}:${entries}")
      endif()
    endforeach()
    list(APPEND archives ${name})
  elseif(generator STREQUAL "DEB")
    set(unpacked ${WORK_DIR}/deb)
    file(MAKE_DIRECTORY ${unpacked})
    file(COPY_FILE "${folder}/${name}" ${unpacked}/package.deb)
    run_checked(${CMAKE_COMMAND} -E tar xf package.deb WORKING_DIRECTORY ${unpacked})
    file(GLOB data RELATIVE ${unpacked} ${unpacked}/data.tar.*)
    list_entries(${unpacked} "${data}" entries)
    if(entries MATCHES "\n[^\n]*/README\n")
      message(FATAL_ERROR "${name} holds a README of the archives':${entries}")
    endif()
  endif()
endforeach()

list(SORT archives)
set(expected_sums "")
foreach(name IN LISTS archives)
  file(SHA256 "${folder}/${name}" hash)
  string(APPEND expected_sums "${hash}  ${name}\n")
endforeach()
file(READ "${folder}/SHA256SUMS" sums)
if(NOT sums STREQUAL expected_sums)
  message(FATAL_ERROR "${folder}/SHA256SUMS holds:\n${sums}"
    "expected:\n${expected_sums}")
endif()
