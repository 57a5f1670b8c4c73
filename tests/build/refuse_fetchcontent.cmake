# A dependency provider that refuses every FetchContent_MakeAvailable, as
# Homebrew's does. Given to a configure step in
# CMAKE_PROJECT_TOP_LEVEL_INCLUDES.
macro(refuse_fetchcontent method name)
  message(FATAL_ERROR "Refusing to populate dependency '${name}'")
endmacro()
cmake_language(SET_DEPENDENCY_PROVIDER refuse_fetchcontent
  SUPPORTED_METHODS FETCHCONTENT_MAKEAVAILABLE_SERIAL)
