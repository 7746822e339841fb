# What the guard scripts share: the lines of some sources that match a pattern, and the report.
cmake_minimum_required(VERSION 3.22)

# Appends every line of the sources that matches regex, with its file, to the caller's `found`.
function(append_matching_lines sources regex)
  set(result ${found})
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${regex}")
    foreach(line ${lines})
      list(APPEND result "${source}: ${line}")
    endforeach()
  endforeach()
  set(found ${result} PARENT_SCOPE)
endfunction()

# Fails with the heading and every line found.
function(refuse_found heading)
  if(found)
    list(JOIN found "\n" report)
    message(FATAL_ERROR "${heading}:\n${report}")
  endif()
endfunction()
