# Fails when a layer's folder includes a header of a layer that is not below it. The layers
# and their links come from GRAPH, which cmake/Layers.cmake writes from each folder's
# target_link_libraries(); SRC_DIR is the folder the include paths start from. The link
# checks of the build catch a call that goes the wrong way; this catches what a header
# alone brings (an inline function, a class used only through its header).
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

# The layer whose folder holds <path> (relative to SRC_DIR): the one with the longest folder.
function(owner path out)
  set(best "")
  set(best_length 0)
  foreach(layer IN LISTS layers)
    set(folder ${folder_${layer}})
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${layer})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out}
      ${best}
      PARENT_SCOPE)
endfunction()

message(STATUS "the layers (folders under src/), each with the layers it links:")
set(bad "")
foreach(layer IN LISTS layers)
  set(links "")
  foreach(link IN LISTS links_${layer})
    string(APPEND links " ${folder_${link}}")
  endforeach()
  message(STATUS "  ${folder_${layer}} ->${links}")
  set(allowed ${layer} ${below_${layer}})
  file(GLOB_RECURSE files ${SRC_DIR}/${folder_${layer}}/*.h ${SRC_DIR}/${folder_${layer}}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SRC_DIR} ${file})
    owner(${name} file_owner)
    if(NOT file_owner STREQUAL layer)
      continue() # a file of a layer in a folder inside this one
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
      owner(${header} used)
      if(used AND NOT used IN_LIST allowed)
        string(APPEND bad "  ${name}: ${line} (${layer} does not link ${used})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "these files include a layer that is not below their own:\n${bad}")
endif()
message(STATUS "every layer includes only its own headers and those of the layers below it")
