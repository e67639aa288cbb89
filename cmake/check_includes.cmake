# The floors of the house, checked on every test run (cmake -P, nothing else
# needed):
#   runtime/   includes nothing of the project above it;
#   platform/  includes runtime/ and platform/ only;
#   data/      includes no calc/;
#   data/ and calc/ include none of the modules above the calculation
#   (results/, print/, tools/, ui/);
#   nothing outside ui/ includes ui/: the windows sit on top;
#   the core (everything outside a qt/ folder, *_qt.cpp and the program's
#   main.cpp) includes neither Qt nor a qt/ header of the project;
#   nothing includes a .cpp: windows reach the core through its headers.
# Usage: cmake -DSRC=<source folder> -P check_includes.cmake
if(NOT SRC)
  message(FATAL_ERROR "check_includes: SRC (the src folder) is not given")
endif()

# Known reach-ups into ui/, each with its reason: the result display reads the
# unit words of the main window's output list (to move below the windows with
# that state).
cmake_policy(SET CMP0057 NEW)  # IN_LIST
set(allowed_ui
    "results/result_presentation.cpp>ui/main/main_state.h")

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT files)
set(violations "")

foreach(f IN LISTS files)
  set(qt_layer FALSE)
  if(f MATCHES "(^|/)qt/" OR f MATCHES "_qt\\.cpp$" OR f STREQUAL "main.cpp")
    set(qt_layer TRUE)
  endif()
  file(STRINGS "${SRC}/${f}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    set(project "")
    set(system "")
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(project "${CMAKE_MATCH_1}")
      set(shown "\"${CMAKE_MATCH_1}\"")
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(system "${CMAKE_MATCH_1}")
      set(shown "<${CMAKE_MATCH_1}>")
    endif()
    set(why "")
    if(project MATCHES "\\.cpp$")
      set(why "includes a source file")
    elseif(f MATCHES "^runtime/" AND project AND NOT project MATCHES "^runtime/")
      set(why "runtime/ includes a higher floor")
    elseif(f MATCHES "^platform/" AND project AND NOT project MATCHES "^(runtime|platform)/")
      set(why "platform/ includes a higher floor")
    elseif(f MATCHES "^data/" AND project MATCHES "^calc/")
      set(why "data/ includes calc/")
    elseif(f MATCHES "^(data|calc)/" AND project MATCHES "^(results|print|tools|ui)/")
      set(why "the calculation includes a module above it")
    elseif(NOT f MATCHES "^ui/" AND NOT f STREQUAL "main.cpp" AND project MATCHES "^ui/"
           AND NOT "${f}>${project}" IN_LIST allowed_ui)
      set(why "a floor below the windows includes ui/")
    elseif(NOT qt_layer AND project MATCHES "(^|/)qt/")
      set(why "the core includes the Qt layer")
    elseif(NOT qt_layer AND system MATCHES "^Q[A-Za-z]*($|/)")
      set(why "the core includes Qt")
    endif()
    if(why)
      string(APPEND violations "  src/${f}: #include ${shown}  (${why})\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that run back up a floor:\n${violations}")
endif()
list(LENGTH files count)
message(STATUS "Include floors kept by ${count} files")
