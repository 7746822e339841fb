# What tabian --help prints, into `usage`, for the checks of the texts that repeat it.
execute_process(COMMAND ${TABIAN} --help OUTPUT_VARIABLE usage RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tabian --help ended with ${result}")
endif()
