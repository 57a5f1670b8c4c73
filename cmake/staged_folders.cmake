# Read by CPack once it has installed the project into the folder that it
# packs (CPACK_PRE_BUILD_SCRIPTS): gives every folder there mode 755, as
# the install's folders follow the packager's umask and a package's must
# not.

# CPack reads this file with no policies set.
cmake_policy(VERSION 3.25)

# The staging folder's own name is no pattern: [ ] * and ? in it match
# themselves.
string(REGEX REPLACE "([][*?])" "[\\1]" staging "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${staging}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
      OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
