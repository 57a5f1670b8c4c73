# SHA256SUMS, the sha256sum line of every release archive in a folder, is
# written anew by every step that makes an archive (after_package.cmake,
# source_archive.cmake), so that it always lists each archive there with
# its current sum, and nothing else.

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
