# Precompiled headers: the Qt, standard and test headers that nearly every file of a target
# includes are parsed once per build instead of once per file. tarvelo_precompile_headers()
# chooses them by what the target links (Qt Core, Gui, Widgets, Test, GoogleTest), and
# targets built with the same flags and the same headers share one precompiled header.

set(TARVELO_PCH_CORE
    <algorithm>
    <array>
    <cmath>
    <optional>
    <string>
    <vector>
    <QByteArray>
    <QFile>
    <QList>
    <QString>
    <QStringList>
    <QStringView>)
set(TARVELO_PCH_GUI <QColor> <QFont> <QImage> <QPainter> <QPixmap>)
set(TARVELO_PCH_WIDGETS
    <QAction>
    <QApplication>
    <QCheckBox>
    <QComboBox>
    <QGroupBox>
    <QLabel>
    <QLineEdit>
    <QMainWindow>
    <QMenuBar>
    <QPushButton>
    <QWidget>)
set(TARVELO_PCH_TEST <QtTest> <QTemporaryDir>)
set(TARVELO_PCH_GTEST <gtest/gtest.h> <QTemporaryDir>)

# Every library <target> links, directly or through others, in <out>.
function(tarvelo_linked_libraries target out)
  set(found "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<" AND NOT link IN_LIST found)
        list(APPEND found ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out}
      ${found}
      PARENT_SCOPE)
endfunction()

function(tarvelo_precompile_headers target)
  tarvelo_linked_libraries(${target} linked)
  set(headers ${TARVELO_PCH_CORE})
  if(Qt6::Gui IN_LIST linked OR Qt6::Widgets IN_LIST linked)
    list(APPEND headers ${TARVELO_PCH_GUI})
  endif()
  if(Qt6::Widgets IN_LIST linked)
    list(APPEND headers ${TARVELO_PCH_WIDGETS})
  endif()
  if(Qt6::Test IN_LIST linked)
    list(APPEND headers ${TARVELO_PCH_TEST})
  endif()
  if(GTest::gtest IN_LIST linked)
    list(APPEND headers ${TARVELO_PCH_GTEST})
  endif()
  list(REMOVE_DUPLICATES headers)

  # A precompiled header is used only with the flags it was made with.
  set(outside "")
  foreach(link IN LISTS linked)
    if(NOT TARGET ${link} OR link MATCHES "::")
      list(APPEND outside ${link})
    endif()
  endforeach()
  list(SORT outside)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  get_target_property(options ${target} COMPILE_OPTIONS)
  string(MD5 key "${headers}|${definitions}|${options}|${outside}")
  # A program's classes are moc'ed into its own files (each includes its .moc), which leaves
  # its moc collection empty: loading the precompiled header there would cost more than
  # the file.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  get_property(first GLOBAL PROPERTY TARVELO_PCH_${key})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY TARVELO_PCH_${key} ${target})
  endif()
endfunction()
