# Installs a build under umask 077 into a new folder and checks where each
# file lands and the mode of every file and folder there: the program 755,
# other files 644, and the folders that the install makes as the umask
# says (700), while a folder that was there before keeps its mode. The
# files are those that the build lists in its installed_files.txt, each as
# FOLDER/NAME, the program first; a FOLDER may be absolute.
#
#   BUILD_DIR  the build to install
#   CONFIG     its configuration, empty without a build type
#   WORK_DIR   a folder of the test's own, emptied first
#   ABSOLUTE   ON: instead of BUILD_DIR, a new build of SOURCE_DIR
#              (configured with CONFIGURE_OPTIONS, such as the generator)
#              whose install folders are absolute ones inside WORK_DIR; it
#              installs there only with DESTDIR in front, and cpack refuses it
#
# Without ABSOLUTE the build is installed four times from the private
# folder: twice with a relative DESTDIR, new there, once with --prefix /usr
# and once with a relative prefix; then without DESTDIR, with a prefix whose
# name holds ; [ ] * a blank and a letter outside ASCII, and with one
# through a symbolic link and "..". Where the build has an absolute install
# folder, which no prefix moves, the two installs without DESTDIR are left
# out. With ABSOLUTE it is installed with an absolute DESTDIR. Nothing is
# installed anywhere but inside WORK_DIR: where an install folder climbs
# out of it with .., the test is skipped, saying so. Paths are taken as the
# install resolves them, so WORK_DIR may be reached through a symbolic link.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(REAL_PATH ${WORK_DIR} WORK_DIR)
# The folder above DESTDIR: private, as ~/.local/share may be.
set(private ${WORK_DIR}/private)
file(MAKE_DIRECTORY ${private})
file(CHMOD ${private} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
# What a multi-config build needs to build and install the configuration
# under test; a single-config build has only the one it was configured for.
set(config_option "")
if(NOT CONFIG STREQUAL "")
  set(config_option --config ${CONFIG})
endif()

# Installs BUILD_DIR under umask 077 with DESTDIR and --prefix, and adds
# the mode that each file must have, as "MODE PATH" with PATH relative to
# WORK_DIR, to the list `expected`. LANDS_IN, if given, is where the prefix
# really is, relative to the private folder: a path through a symbolic link
# that .. follows is not where it reads. A ; in a path is kept as %3B in the
# list. Each file's path is put together as the install does, the relative
# parts on the folder that it runs in and DESTDIR put in front of the whole;
# where a file would land outside the private folder, it installs nothing,
# sets `outside`, and so do the calls after it.
set(outside OFF)
function(install_with destdir prefix)
  if(outside)
    return()
  endif()
  set(lands_in "${prefix}")
  if(ARGC GREATER 2)
    set(lands_in "${ARGV2}")
  endif()
  set(mode 755)
  foreach(file IN LISTS FILES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${lands_in}")
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${private})
    if(NOT destdir STREQUAL "")
      set(file "${destdir}${file}")
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${private})
    endif()
    cmake_path(NORMAL_PATH file)
    cmake_path(IS_PREFIX private "${file}" inside)
    if(NOT inside)
      message("skipped: an install with DESTDIR \"${destdir}\" and prefix "
        "\"${prefix}\" would put ${file} outside ${private}")
      set(outside ON PARENT_SCOPE)
      return()
    endif()
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${WORK_DIR})
    string(REPLACE ";" "%3B" file "${file}")
    list(APPEND expected "${mode} ${file}")
    set(mode 644)
    # Every folder above the file, up to one that was there before, is new;
    # the private folder, at the latest, was.
    cmake_path(GET file PARENT_PATH folder)
    while(NOT folder IN_LIST existing AND NOT folder STREQUAL "")
      list(APPEND expected "700 ${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()

  set(ENV{DESTDIR} "${destdir}")
  # Relative paths start in the private folder.
  run_checked(sh -c "umask 077 && exec \"$0\" \"$@\""
    ${CMAKE_COMMAND} --install ${BUILD_DIR} ${config_option} --prefix "${prefix}"
    WORKING_DIRECTORY ${private})
  unset(ENV{DESTDIR})
  set(expected "${expected}" PARENT_SCOPE)
endfunction()

set(existing private)
set(expected "700 private")
if(ABSOLUTE)
  # The usual layout, but below an absolute folder.
  set(absolute ${WORK_DIR}/absolute)
  set(BUILD_DIR ${WORK_DIR}/build)
  run_checked(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} ${CONFIGURE_OPTIONS}
    -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_BINDIR=${absolute}/bin
    -DCMAKE_INSTALL_MANDIR=${absolute}/share/man
    -DCMAKE_INSTALL_DOCDIR=${absolute}/share/doc/SieveOfEratosthenes)
  run_checked(${CMAKE_COMMAND} --build ${BUILD_DIR} ${config_option})
  file(STRINGS ${BUILD_DIR}/installed_files.txt FILES ENCODING UTF-8)
  foreach(file IN LISTS FILES)
    cmake_path(IS_PREFIX absolute "${file}" NORMALIZE below)
    if(NOT below)
      message(FATAL_ERROR "${BUILD_DIR} installs ${file}, not below ${absolute}")
    endif()
  endforeach()
  install_with(${private}/stage /usr)
else()
  file(STRINGS ${BUILD_DIR}/installed_files.txt FILES ENCODING UTF-8)
  install_with(stage /usr)
  install_with(stage-relative usr)
  # An absolute install folder (as Nix and some ebuilds give them) ignores
  # the prefix: without DESTDIR, it would be installed onto this machine.
  set(absolute_folder "")
  foreach(file IN LISTS FILES)
    if(IS_ABSOLUTE "${file}")
      cmake_path(GET file PARENT_PATH absolute_folder)
      break()
    endif()
  endforeach()
  if(absolute_folder)
    message(STATUS "${BUILD_DIR} installs into the absolute folder "
      "${absolute_folder}: it is installed with DESTDIR only")
  else()
    # A prefix whose name holds what lists and patterns take apart, beside
    # a private folder whose name is its start; and one through a symbolic
    # link and .., which lands where the kernel resolves it, beside the
    # link's target.
    foreach(folder IN ITEMS keep deep deep/one deep/one/two)
      file(MAKE_DIRECTORY ${private}/${folder})
      file(CHMOD ${private}/${folder} DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE)
      list(APPEND existing private/${folder})
      list(APPEND expected "700 private/${folder}")
    endforeach()
    file(CREATE_LINK deep/one/two ${private}/link SYMBOLIC)
    list(APPEND expected "777 private/link")
    install_with("" "${private}/keep;new [v1]*ü")
    install_with("" link/../newdir deep/one/newdir)
  endif()
endif()

if(outside)
  return()
endif()
execute_process(COMMAND find private -printf "%m %p\\n"
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE found)
string(REGEX REPLACE "\n$" "" found "${found}")
string(REPLACE ";" "%3B" found "${found}")
string(REPLACE "\n" ";" found "${found}")
list(SORT found)
list(REMOVE_DUPLICATES expected)
list(SORT expected)
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "the install made, in ${WORK_DIR}:\n  ${found}\n"
    "expected:\n  ${expected}")
endif()

if(ABSOLUTE)
  if(EXISTS ${absolute})
    message(FATAL_ERROR "the install wrote outside DESTDIR, into ${absolute}")
  endif()
  execute_process(COMMAND ${CPACK} -G TGZ -C "${CONFIG}" -B ${WORK_DIR}/packages
    WORKING_DIRECTORY ${BUILD_DIR}
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status)
  if(status STREQUAL "0" OR EXISTS ${absolute})
    message(FATAL_ERROR "cpack packaged an absolute install folder "
      "(status ${status}):\n${output}")
  endif()
  if(NOT output MATCHES "ABSOLUTE path INSTALL DESTINATION forbidden")
    message(FATAL_ERROR "cpack failed, but not for the absolute folder:\n${output}")
  endif()
endif()
