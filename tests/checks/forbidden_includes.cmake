# Fails when a file under DIR (a folder of src/) includes what that folder must do without:
# a Qt module of MODULES, a class of CLASSES (both written as "A|B|C"), or anything of
# src/gui/. NEEDS_NO says in words what it must do without ("a display", "widgets").
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp ${DIR}/*.h.in)
get_filename_component(folder ${DIR} NAME)
set(bad "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "Qt(${MODULES})[/>]"
       OR line MATCHES "[<\"](${CLASSES})[>\"]"
       OR line MATCHES "[<\"](\\.\\./)*(gui|src/gui)/")
      file(RELATIVE_PATH name ${DIR} ${file})
      string(APPEND bad "  ${name}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(
    FATAL_ERROR "src/${folder}/ must do without ${NEEDS_NO}, but these files include it:\n${bad}")
endif()
list(LENGTH files count)
message(STATUS "${count} files under src/${folder}/ include nothing that needs ${NEEDS_NO}")
