# The program's layers. Each layer is a folder under src/ with one static library, made by
# tarvelo_layer() in the folder's CMakeLists.txt. The target_link_libraries() of that file
# are the one place where the arrows between the layers are written: a layer links only
# the layers below it. From those links tarvelo_check_layers() makes
#
# * for each layer a program that links its library whole with nothing but the layers
#   below it (tarvelo_<layer>_links_alone), so a call the wrong way fails to link;
# * the layer graph that the test layers_include_only_the_layers_below reads, so a header
#   included the wrong way fails a test (tests/checks/layers.cmake prints the graph);
# * each library's precompiled headers (cmake/PrecompiledHeaders.cmake).
#
# A new layer is its folder, its add_subdirectory() and its tarvelo_layer() call.

# tarvelo_layer(<target> [sources...]): the static library of the folder it is called in.
function(tarvelo_layer target)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  tarvelo_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY TARVELO_LAYERS ${target})
endfunction()

# The layers below <target>, nearest first, in <out>.
function(tarvelo_layers_below target out)
  get_property(layers GLOBAL PROPERTY TARVELO_LAYERS)
  set(below "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(links ${current} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link IN_LIST layers AND NOT link IN_LIST below)
        list(APPEND below ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out}
      ${below}
      PARENT_SCOPE)
endfunction()

# Call once, after every layer's folder was added.
function(tarvelo_check_layers)
  get_property(layers GLOBAL PROPERTY TARVELO_LAYERS)
  set(graph "# The layers and their links, written by cmake/Layers.cmake.\n")
  string(APPEND graph "set(layers ${layers})\n")
  foreach(layer IN LISTS layers)
    get_target_property(dir ${layer} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${dir})
    get_target_property(links ${layer} LINK_LIBRARIES)
    set(direct "")
    foreach(link IN LISTS links)
      if(link IN_LIST layers)
        list(APPEND direct ${link})
      endif()
    endforeach()
    tarvelo_layers_below(${layer} below)
    string(APPEND graph "set(folder_${layer} ${folder})\n")
    string(APPEND graph "set(links_${layer} ${direct})\n")
    string(APPEND graph "set(below_${layer} ${below})\n")

    if(below)
      add_executable(${layer}_links_alone ${PROJECT_SOURCE_DIR}/src/layercheck.cpp)
      target_link_libraries(${layer}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
      set_target_properties(${layer}_links_alone PROPERTIES AUTOMOC OFF)
      tarvelo_warnings(${layer}_links_alone)
    endif()
    tarvelo_precompile_headers(${layer})
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.cmake "${graph}")
endfunction()
