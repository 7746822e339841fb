cmake_minimum_required(VERSION 3.22)
# Nothing outside the host folders includes the operating system's headers or names its error
# numbers: the floors above, the rest of the platform and main (app/) reach the system through the
# host interface (src/platform/host), which one folder per operating system (src/platform/posix,
# src/platform/windows) gives, and failures come up as DOS error numbers. Run with
# -DSOURCE_DIR=<the source tree>.
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.inc
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(system_headers "unistd|fcntl|dirent|pthread|spawn|termios|poll|signal|strings|dlfcn|glob|pwd|grp|windows|winbase|io|direct|process|errno")
set(found "")
foreach(source ${sources})
  if(source MATCHES "/src/platform/(posix|windows)/")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<((${system_headers})\\.h|cerrno>|sys/|linux/|asm/)")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
  # errno itself, and the error numbers it holds (EIO, ENOSPC ...), are the host's words.
  file(STRINGS ${source} lines REGEX "(^|[^A-Za-z0-9_])(errno|E(IO|NOSPC|ROFS|ACCES|NOENT|MFILE|NFILE|EXIST|FBIG|DQUOT|NOTDIR|PERM|AGAIN|INTR|BADF|LOOP|NODEV))([^A-Za-z0-9_]|$)")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "The operating system's headers or error numbers outside the host folders:\n${report}")
endif()
