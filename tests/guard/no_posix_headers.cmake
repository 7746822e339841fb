# Nothing outside the host folders includes the operating system's headers or names its error
# numbers: the floors above, the rest of the platform and main (app/) reach the system through the
# host interface (src/platform/host), which one folder per operating system (src/platform/posix,
# src/platform/windows) gives, and failures come up as DOS error numbers. Run with
# -DSOURCE_DIR=<the source tree>.
include(${CMAKE_CURRENT_LIST_DIR}/matching_lines.cmake)
file(GLOB_RECURSE all_sources
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.inc
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(sources "")
foreach(source ${all_sources})
  if(NOT source MATCHES "/src/platform/(posix|windows)/")
    list(APPEND sources ${source})
  endif()
endforeach()
set(system_headers
    "unistd|fcntl|dirent|pthread|spawn|termios|poll|signal|strings|dlfcn|glob|pwd|grp|windows|winbase|io|direct|process|errno")
set(found "")
append_matching_lines("${sources}"
                      "^[ \t]*#[ \t]*include[ \t]*<((${system_headers})\\.h|cerrno>|sys/|linux/|asm/)")
# errno itself, and the error numbers it holds (EIO, ENOSPC ...), are the host's words.
set(error_names "IO|NOSPC|ROFS|ACCES|NOENT|MFILE|NFILE|EXIST|FBIG|DQUOT|NOTDIR|PERM|AGAIN|INTR|BADF|LOOP|NODEV")
append_matching_lines("${sources}" "(^|[^A-Za-z0-9_])(errno|E(${error_names}))([^A-Za-z0-9_]|$)")
refuse_found("The operating system's headers or error numbers outside the host folders")
