# Installing the program: where each file goes, the modes of the folders
# that the install makes, and installed_files.txt, the list of what it
# installs.
include(GNUInstallDirs)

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
