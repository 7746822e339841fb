# The manual page names every option tabian --help names, so an option added to the program
# reaches `man tabian` too.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/tabian_usage.cmake)
string(REGEX MATCHALL "--[a-z]+(-[a-z]+)*" options "${usage}")
list(REMOVE_DUPLICATES options)

# The manual writes an option's hyphens as \- (roff's minus).
file(READ ${MANUAL} manual)
string(REGEX MATCHALL "\\\\-\\\\-[a-z]+(\\\\-[a-z]+)*" named "${manual}")
string(REPLACE "\\-" "-" named "${named}")

set(missing "")
foreach(option IN LISTS options)
  if(NOT option IN_LIST named)
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "the manual page (${MANUAL}) does not name ${missing}")
endif()
