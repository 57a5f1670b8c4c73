# The release's time, which dates the manual page and the release's
# archives: SOURCE_DATE_EPOCH where it is set, else the commit's. A source
# archive made by git archive carries that time in the line below, which
# git fills in (the export-subst attribute in .gitattributes); in a git
# checkout, git log gives it. Empty where there is none; tools/release
# refuses what is no release time.
set(sieve_archived_commit_time "$Format:%ct$")
# The commit itself, which tools/release names in each archive's record.
set(sieve_archived_commit "$Format:%H$")
set(sieve_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT sieve_source_date_epoch STREQUAL "")
  # Given by the builder.
elseif(NOT sieve_archived_commit_time MATCHES "Format:")
  set(sieve_source_date_epoch "${sieve_archived_commit_time}")
elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE sieve_source_date_epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  # A new commit or checkout dates the build anew: git notes each move of
  # HEAD in its log, so the build runs the configure step again.
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY
      CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
  endif()
endif()
