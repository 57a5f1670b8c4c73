# SHA256SUMS, the sha256sum line of every release archive in a folder, is
# written anew by every step that makes an archive, so that it always lists
# each archive there with its current sum, and nothing else. CPack runs this
# file after making each package (CPACK_POST_BUILD_SCRIPTS), and
# source-archive.cmake includes it.

# Writes FOLDER/SHA256SUMS for the .tar.gz and .zip files in FOLDER, sorted
# by name. Further arguments are archives made elsewhere that are about to
# replace those of the same name in FOLDER: their sums are taken from them.
function(sieve_write_sha256sums folder)
  file(GLOB archives LIST_DIRECTORIES false ${folder}/*.tar.gz ${folder}/*.zip)
  set(names "")
  foreach(archive IN LISTS archives ARGN)
    cmake_path(GET archive FILENAME name)
    list(APPEND names ${name})
    set(path_${name} ${archive})
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(text "")
  foreach(name IN LISTS names)
    file(SHA256 ${path_${name}} hash)
    string(APPEND text "${hash}  ${name}\n")
  endforeach()
  file(WRITE ${folder}/SHA256SUMS "${text}")
  message(STATUS "${folder}/SHA256SUMS:\n${text}")
endfunction()

# After a package: CPack has made it in its own staging folder, and copies it
# to CPACK_PACKAGE_DIRECTORY only once this script has run.
if(CPACK_PACKAGE_FILES)
  sieve_write_sha256sums(${CPACK_PACKAGE_DIRECTORY} ${CPACK_PACKAGE_FILES})
endif()
