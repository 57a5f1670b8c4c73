# The release's time, which dates the packages' entries, the manual page and
# the Windows program's PE header: sets sieve_source_date_epoch, empty where
# there is none.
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
    # would carry the time it is made, which no rebuild could match. git's
    # reason is shown indented, which CMake prints as it is, without
    # breaking its lines, so that the command git gives can be pasted.
    string(REPLACE "\n" "\n  " git_error "  ${git_error}")
    message(FATAL_ERROR "git cannot give the commit's time in "
      "${PROJECT_SOURCE_DIR}, which dates the release (status ${git_status}):\n"
      "${git_error}\n"
      "Do as git says, or set SOURCE_DATE_EPOCH to the release's time "
      "instead; then configure again.")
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
