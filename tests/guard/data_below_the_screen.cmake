# The register's data stands below the screen: nothing in src/records includes a header of the
# screen, of the record form or of the floors above them, so a tool that only reads or writes a
# year links no screen. Run with -DSOURCE_DIR=<the source tree>.
include(${CMAKE_CURRENT_LIST_DIR}/matching_lines.cmake)
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/records/*.h ${SOURCE_DIR}/src/records/*.cpp)
set(found "")
append_matching_lines("${sources}"
                      "^[ \t]*#[ \t]*include[ \t]*[\"<](screen|form|print|register|help|shell)/")
refuse_found("The register's data includes what stands above it")
