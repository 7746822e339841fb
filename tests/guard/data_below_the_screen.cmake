# The register's data stands below the screen: nothing in src/records includes a header of the
# screen, of the record form or of the floors above them, so a tool that only reads or writes a
# year links no screen. Run with -DSOURCE_DIR=<the source tree>.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/records/*.h ${SOURCE_DIR}/src/records/*.cpp)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines
       REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](screen|form|print|register|help|shell)/")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "The register's data includes what stands above it:\n${report}")
endif()
