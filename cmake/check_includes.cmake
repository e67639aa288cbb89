# The floors of the house, checked on every test run (cmake -P, nothing else
# needed). The build's libraries already refuse an include from a floor above
# (every top folder of src/ is a library, and so are the Qt files of each);
# this check holds what they cannot say:
#   the order inside calc/, one library: state/ below the steps (load/,
#   pattern/, regen/, linear/, winding/, which may use each other), runs/ on
#   top;
#   the core (everything outside a qt/ folder, *_qt.cpp and the program's
#   main.cpp) includes neither Qt nor a qt/ header of the project;
#   nothing includes a .cpp: windows reach the core through its headers;
#   every folder of src/ has a floor.
# It also keeps the order of the top folders, with a plainer message than
# the compiler's.
# Usage: cmake -DSRC=<source folder> -P check_includes.cmake
if(NOT SRC)
  message(FATAL_ERROR "check_includes: SRC (the src folder) is not given")
endif()
# A relative folder is taken from where the check is run, not from this file.
get_filename_component(SRC "${SRC}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

# Every folder of src/ with its floor: a file may include its own folder,
# a folder on its own floor and any folder on a lower floor (the tools print
# through print/). calc/ has a floor for each of its folders.
set(floor_runtime 1)
set(floor_platform 2)
set(floor_services 3)
set(floor_data 4)
set(floor_calc/state 5)
set(floor_calc/load 6)
set(floor_calc/pattern 6)
set(floor_calc/regen 6)
set(floor_calc/linear 6)
set(floor_calc/winding 6)
set(floor_calc/runs 7)
set(floor_app 8)
set(floor_results 9)
set(floor_print 10)
set(floor_tools 11)
set(floor_ui 12)

# The folder whose floor a path (of a file or an include) is on: its top
# folder, or for calc/ the folder below it.
function(floor_folder path out)
  set(folder "")
  if(path MATCHES "^(calc/[^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "check_includes: no source file under ${SRC}")
endif()
set(violations "")

foreach(f IN LISTS files)
  set(qt_layer FALSE)
  if(f MATCHES "(^|/)qt/" OR f MATCHES "_qt\\.cpp$" OR f STREQUAL "main.cpp")
    set(qt_layer TRUE)
  endif()
  floor_folder("${f}" here)
  if(here)
    if(NOT DEFINED floor_${here})
      string(APPEND violations "  src/${f}: a folder without a floor (give ${here}/ one)\n")
      continue()
    endif()
  elseif(NOT f STREQUAL "main.cpp")
    string(APPEND violations "  src/${f}: a file outside every floor\n")
    continue()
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
    floor_folder("${project}" there)
    if(project MATCHES "\\.cpp$")
      set(why "includes a source file")
    elseif(here AND there AND NOT there STREQUAL here)
      if(NOT DEFINED floor_${there})
        set(why "includes a folder without a floor")
      elseif(floor_${there} GREATER floor_${here})
        set(why "${here}/ includes ${there}/, which is not below it")
      endif()
    endif()
    if(NOT why AND NOT qt_layer AND project MATCHES "(^|/)qt/")
      set(why "the core includes the Qt layer")
    elseif(NOT why AND NOT qt_layer AND system MATCHES "^Q[A-Za-z]*($|/)")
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
message(STATUS "Include floors kept by ${count} files")
