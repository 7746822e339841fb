// Forced into every library above the platform layer by the build. Only src/platform may reach
// the C and C++ libraries for files, time, environment, processes and exit, or SDL; here such a
// call fails to compile with an identifier that names the platform call to use instead.
#pragma once

// The standard headers that mention these names are read first, so the guards below only catch
// the program's own uses.
#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#define fopen(...) use_RecordFile_from_platform_dosfile_h
#define freopen(...) use_RecordFile_from_platform_dosfile_h
#define ifstream use_RecordFile_from_platform_dosfile_h
#define ofstream use_RecordFile_from_platform_dosfile_h
#define fstream use_RecordFile_from_platform_dosfile_h
#define filesystem use_FindFirst_from_platform_dosdir_h
#define getenv(...) use_BackendOptions_from_platform_backend_h
#define setenv(...) use_BackendOptions_from_platform_backend_h
#define system(...) use_RunProgram_from_platform_runner_h
// mingw's stdio.h maps popen to _popen with a macro of its own.
#undef popen
#define popen(...) use_RunProgram_from_platform_runner_h
#define exit(...) throw_ProgramEnd_from_platform_program_end_h
#define _Exit(...) throw_ProgramEnd_from_platform_program_end_h
#define quick_exit(...) throw_ProgramEnd_from_platform_program_end_h
#define abort(...) throw_ProgramEnd_from_platform_program_end_h
#define chrono use_GetTime_or_Delay_from_platform_clock_h
#define this_thread use_Delay_from_platform_clock_h
#define localtime(...) use_GetDate_from_platform_clock_h
#define gmtime(...) use_GetDate_from_platform_clock_h
#define mktime(...) use_GetDate_from_platform_clock_h
#define time(...) use_GetTime_from_platform_clock_h
#define sleep(...) use_Delay_from_platform_clock_h
#define usleep(...) use_Delay_from_platform_clock_h
#define cout use_PutText_from_screen_text_h
#define cerr use_ReportEnd_from_platform_backend_h
#define rename(...) use_RecordFile_Rename_from_platform_dosfile_h
#define unlink(...) use_RecordFile_Erase_from_platform_dosfile_h
// A file's remove takes one argument; the algorithms std::remove and std::ranges::remove (two or
// three) still compile. The name inside the expansion is not expanded again.
#define TABIAN_FOURTH_OF(a, b, c, d, ...) d
#define remove(...)                                                                  \
  TABIAN_FOURTH_OF(__VA_ARGS__, remove(__VA_ARGS__), remove(__VA_ARGS__),            \
                   use_RecordFile_Erase_from_platform_dosfile_h, ~)
#define tmpfile(...) use_RecordFile_from_platform_dosfile_h
#define tmpnam(...) use_RecordFile_from_platform_dosfile_h
#define mkdir(...) files_stay_in_the_current_directory_see_platform_dosfile_h
#define chdir(...) files_stay_in_the_current_directory_see_platform_dosfile_h
#define getcwd(...) files_stay_in_the_current_directory_see_platform_dosfile_h
#define printf(...) use_PutText_from_screen_text_h
#define fprintf(...) use_TextFile_from_platform_dosfile_h
#define puts(...) use_PutText_from_screen_text_h
#define fputs(...) use_TextFile_from_platform_dosfile_h
#define fwrite(...) use_RecordFile_from_platform_dosfile_h
#define fread(...) use_RecordFile_from_platform_dosfile_h
#define fgets(...) use_TextFile_from_platform_dosfile_h
#define fclose(...) use_RecordFile_from_platform_dosfile_h
#define rand(...) the_program_draws_no_random_numbers
#define srand(...) the_program_draws_no_random_numbers
#define random_device the_program_draws_no_random_numbers
