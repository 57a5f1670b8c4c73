# Installing and packaging the program. Packages are archives that are the
# same, byte for byte, for every build of the same commit, whatever the
# machine's clock, time zone, umask, locale or build folder.

include(GNUInstallDirs)
find_package(Git QUIET)

# The release's time: SOURCE_DATE_EPOCH where it is set, else the commit's
# time. A source archive made by `git archive` carries that time in the line
# below, which git fills in (the export-subst attribute in .gitattributes);
# in a git checkout, git log gives it.
set(sieve_archived_commit_time "$Format:%ct$")
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(sieve_commit "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(sieve_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
elseif(NOT sieve_archived_commit_time MATCHES "Format:")
  set(sieve_source_date_epoch "${sieve_archived_commit_time}")
  set(sieve_commit "the source archive's commit")
elseif(Git_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%H %ct"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE git_commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_VARIABLE git_error
    ERROR_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status)
  if(git_status STREQUAL "0" AND git_commit MATCHES "^([0-9a-f]+) (.*)$")
    set(sieve_commit "commit ${CMAKE_MATCH_1}")
    set(sieve_source_date_epoch "${CMAKE_MATCH_2}")
    # A new commit or checkout dates the build anew: git notes each move of
    # HEAD in its log, so the build runs the configure step again.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  elseif(NOT git_error MATCHES "not a git repository")
    # A checkout that git will not read, such as one that another user owns
    # ("dubious ownership"), is still this project's checkout: its release
    # would carry the time it is made, which no rebuild could match. The
    # command shown reads the commit's time all the same; the path is
    # quoted for a POSIX shell.
    string(REPLACE "'" "'\\''" quoted_source_dir "${PROJECT_SOURCE_DIR}")
    set(quoted_source_dir "'${quoted_source_dir}'")
    message(FATAL_ERROR "git cannot give the commit's time in "
      "${PROJECT_SOURCE_DIR}, which dates the release (status ${git_status}):\n"
      "${git_error}\n"
      "Set SOURCE_DATE_EPOCH to the release's time; this shell command sets "
      "it to the commit's, even where git refuses a checkout that another "
      "user owns:\n"
      "    export SOURCE_DATE_EPOCH=\"$(git -c safe.directory=${quoted_source_dir} "
      "-C ${quoted_source_dir} log -1 --format=%ct)\"\n"
      "Or, where git refuses the checkout and you trust it, add it to git's "
      "safe.directory as git says. Then configure again.")
  endif()
endif()
if(sieve_commit)
  sieve_release_time_valid("${sieve_source_date_epoch}" valid)
  if(NOT valid)
    message(FATAL_ERROR "The time of ${sieve_commit}, "
      "\"${sieve_source_date_epoch}\", which dates the release, is not a "
      "whole number of seconds since 1970-01-01 00:00 UTC "
      "${sieve_release_time_range}. Set SOURCE_DATE_EPOCH to one.")
  endif()
elseif(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(sieve_source_date_epoch "")
  message(STATUS "Neither SOURCE_DATE_EPOCH, a source archive nor a git "
    "commit: packages will carry the time they are made")
endif()

if(NOT WIN32)
  # The manual page's header names this version and the release's date,
  # which string(TIMESTAMP) takes from SOURCE_DATE_EPOCH; the environment is
  # then left as it was given.
  set(sieve_given_epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(sieve_source_date_epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${sieve_source_date_epoch})
  endif()
  string(TIMESTAMP SIEVE_MANUAL_DATE "%Y-%m-%d" UTC)
  if(sieve_given_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  configure_file(doc/SieveOfEratosthenes.1.in SieveOfEratosthenes.1 @ONLY)
endif()

if(WIN32)
  # A Windows user unpacks the program and its documents side by side.
  set(sieve_bin_dir .)
  set(sieve_doc_dir .)
else()
  set(sieve_bin_dir ${CMAKE_INSTALL_BINDIR})
  set(sieve_doc_dir ${CMAKE_INSTALL_DOCDIR})
endif()

# Files are installed with modes of their own (644, and 755 for the
# program), but the folders that the install makes pass through the umask:
# under umask 077 they would be drwx------, in the archives too. So the
# install notes the folders that are not there before it, and once done gives
# them 755. Folders that were there before, such as ~/.local, are left alone.
# A folder is named as file(INSTALL) names it: below the prefix unless it
# is absolute, below the current folder (the install's binary folder) where
# that is relative, and then with DESTDIR in front. The path is not
# normalised, so that a symbolic link followed by .. is resolved by the
# kernel, as for the install itself; and each path is kept whole in a
# variable of its own, never in a list, which would split it at a ;.
install(CODE [[
  set(sieve_new_folder_count 0)
  function(sieve_note_new_folders folder)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_CURRENT_BINARY_DIR}/${folder}")
    endif()
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
      # DESTDIR takes the place of a drive letter.
      string(REGEX REPLACE "^[A-Za-z]:" "" folder "${folder}")
      set(folder "$ENV{DESTDIR}${folder}")
      if(NOT IS_ABSOLUTE "${folder}")
        set(folder "${CMAKE_CURRENT_BINARY_DIR}/${folder}")
      endif()
    endif()
    set(count ${sieve_new_folder_count})
    while(NOT EXISTS "${folder}")
      # A path that ends in . or .. names a folder further up, which the
      # loop comes to by its own name.
      if(NOT folder MATCHES "(^|/)[.][.]?/*$")
        set(sieve_new_folder_${count} "${folder}" PARENT_SCOPE)
        math(EXPR count "${count} + 1")
      endif()
      cmake_path(GET folder PARENT_PATH parent)
      if(parent STREQUAL "" OR parent STREQUAL folder)
        break()
      endif()
      set(folder "${parent}")
    endwhile()
    set(sieve_new_folder_count ${count} PARENT_SCOPE)
  endfunction()
]])
if(WIN32)
  install(CODE "sieve_note_new_folders(.)")
else()
  # Each quoted: a folder holding a ; is one folder.
  foreach(folder IN ITEMS "${sieve_bin_dir}" "${sieve_doc_dir}"
      "${CMAKE_INSTALL_MANDIR}/man1")
    install(CODE "sieve_note_new_folders([==[${folder}]==])")
  endforeach()
endif()

# The installed files are listed as they are installed, each as its
# install folder and name, in installed_files.txt in the build folder: the
# tests and tools/release_check read the layout from there.
set(sieve_installed_files "")
function(sieve_list_installed folder name)
  cmake_path(SET file NORMALIZE "${folder}/${name}")
  set(sieve_installed_files "${sieve_installed_files}${file}\n" PARENT_SCOPE)
endfunction()

install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION "${sieve_bin_dir}")
sieve_list_installed("${sieve_bin_dir}" ${PROJECT_NAME}${CMAKE_EXECUTABLE_SUFFIX})
if(WIN32)
  # Text files that Notepad opens with a double-click on every Windows: a
  # .txt name and CRLF line ends. The README is the Windows user's own, with
  # the version filled in; LICENSE and NEWS hold no @VAR@ to replace.
  foreach(document IN ITEMS windows/README.txt.in LICENSE NEWS)
    cmake_path(GET document FILENAME name)
    string(REGEX REPLACE "([.]txt)?[.]in$" "" name "${name}")
    configure_file(${document} ${PROJECT_BINARY_DIR}/${name}.txt
      @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/${name}.txt
      DESTINATION "${sieve_doc_dir}")
    sieve_list_installed("${sieve_doc_dir}" ${name}.txt)
  endforeach()
else()
  install(FILES ${PROJECT_BINARY_DIR}/SieveOfEratosthenes.1
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  sieve_list_installed("${CMAKE_INSTALL_MANDIR}/man1" SieveOfEratosthenes.1)
  foreach(document IN ITEMS README.md LICENSE NEWS)
    install(FILES ${document} DESTINATION "${sieve_doc_dir}")
    sieve_list_installed("${sieve_doc_dir}" ${document})
  endforeach()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/installed_files.txt "${sieve_installed_files}")

install(CODE [[
  if(sieve_new_folder_count GREATER 0)
    math(EXPR last "${sieve_new_folder_count} - 1")
    foreach(i RANGE ${last})
      file(CHMOD "${sieve_new_folder_${i}}" DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    endforeach()
  endif()
]])

# The archives' file times come from SOURCE_DATE_EPOCH, and so does the time
# that binutils' strip writes into a PE header; CPack sets it from
# CPACK_SIEVE_SOURCE_DATE_EPOCH.
set(CPACK_SIEVE_SOURCE_DATE_EPOCH "${sieve_source_date_epoch}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_config.cmake)

if(NOT WIN32)
  # SieveOfEratosthenes-1.0.0-Linux-x86_64; Windows builds get CPack's win32.
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
# A plain cpack makes the release archive alone: a .zip for Windows, a
# .tar.gz otherwise.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
# The source archive is the source_archive target's: git archive of the
# commit. CPack's package_source would pack the whole source folder, build
# trees included, and without the commit's time, so it is not offered: the
# target exists only where this file has its usual name.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE
  ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig-unused.cmake)
set(CPACK_PACKAGE_VENDOR "${SIEVE_VENDOR}")
set(CPACK_STRIP_FILES ON)
# An absolute install folder would be installed onto this machine, not into
# the package.
set(CPACK_ERROR_ON_ABSOLUTE_INSTALL_DESTINATION ON)
set(CPACK_VERBATIM_VARIABLES ON)
# cpack takes a relative package folder from the folder it is run in, and
# git archive runs in the source folder: it counts from the build folder.
if(CPACK_PACKAGE_DIRECTORY AND NOT IS_ABSOLUTE "${CPACK_PACKAGE_DIRECTORY}")
  cmake_path(ABSOLUTE_PATH CPACK_PACKAGE_DIRECTORY
    BASE_DIRECTORY "${PROJECT_BINARY_DIR}" NORMALIZE)
endif()
# CPack's archive generators, whose packages the scripts below check, give
# a README and list in SHA256SUMS.
set(CPACK_SIEVE_ARCHIVE_GENERATORS 7Z TBZ2 TGZ TXZ TZ TZST ZIP)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
if(NOT WIN32)
  # The Linux archive's own README, at its top; the Windows archive has
  # README.txt there, installed with the program.
  configure_file(linux/README.in README @ONLY)
  set(CPACK_SIEVE_ARCHIVE_README ${PROJECT_BINARY_DIR}/README)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/archive_readme.cmake)
endif()

# The toolchain whose versions go into the archives' bytes, for the record
# that each package step writes beside its archive (build_record.cmake,
# which adds CPack and what it and the compiler load and take in): the
# compiler, and the binutils that link, strip and compile the resources.
set(CPACK_SIEVE_TOOLCHAIN "${CMAKE_CXX_COMPILER}" "${CMAKE_LINKER}"
  "${CMAKE_STRIP}" "${CMAKE_RC_COMPILER}")
set(CPACK_SIEVE_GNU_COMPILER "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CPACK_SIEVE_GNU_COMPILER "${CMAKE_CXX_COMPILER}")
endif()
# What that script looks for in each archive, below its top folder: the
# program, the first of the installed files.
string(REGEX REPLACE "\n.*" "" CPACK_SIEVE_PROGRAM "${sieve_installed_files}")
include(CPack)

# The source archive of the commit, in the packages' folder. Only a git
# checkout can make it.
if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  if(CPACK_PACKAGE_DIRECTORY)
    set(sieve_packages ${CPACK_PACKAGE_DIRECTORY})
  else()
    set(sieve_packages ${PROJECT_BINARY_DIR})
  endif()
  add_custom_target(source_archive
    COMMAND ${CMAKE_COMMAND}
      -DGIT=${GIT_EXECUTABLE}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DNAME=${PROJECT_NAME}-${PROJECT_VERSION}
      -DFOLDER=${sieve_packages}
      -P ${CMAKE_CURRENT_LIST_DIR}/source_archive.cmake
    VERBATIM)
endif()
