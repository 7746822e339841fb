# Nothing outside the host floor includes the operating system's headers: the floors above and the
# rest of the platform reach the system through the host interface (src/platform/host), which one
# folder per operating system (src/platform/posix, src/platform/windows) gives. Run with
# -DSOURCE_DIR=<the source tree>.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.inc)
set(system_headers "unistd|fcntl|dirent|pthread|spawn|termios|poll|signal|strings|dlfcn|glob|pwd|grp|windows|winbase|io|direct|process")
set(found "")
foreach(source ${sources})
  if(source MATCHES "/src/platform/(posix|windows)/")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<((${system_headers})\\.h|sys/|linux/|asm/)")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Operating-system headers outside the host floor:\n${report}")
endif()
