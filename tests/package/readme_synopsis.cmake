# The README's synopsis under "## Running" is the one tabian --help prints, so an option added to
# the program is not left out of it.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/tabian_usage.cmake)
# The usage lines: the first, then those that go on with an option in brackets.
string(REGEX MATCH "usage: tabian [^\n]*(\n +\\[[^\n]*)*" synopsis "${usage}")
string(REPLACE "usage: " "" synopsis "${synopsis}")
string(REGEX REPLACE "[ \n]+" " " synopsis "${synopsis}")

file(READ ${README} readme)
string(REGEX MATCH "## Running\n\n    tabian [^\n]*(\n +\\[[^\n]*)*" shown "${readme}")
string(REPLACE "## Running\n\n" "" shown "${shown}")
string(REGEX REPLACE "[ \n]+" " " shown "${shown}")
string(STRIP "${shown}" shown)

if(NOT shown STREQUAL synopsis)
  message(FATAL_ERROR "the README's synopsis\n  ${shown}\nis not the one --help prints\n  ${synopsis}")
endif()
