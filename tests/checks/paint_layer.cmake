# Fails when a file under PAINT_DIR includes what needs widgets: a module of Qt Widgets or
# Qt PrintSupport, one of their classes, or anything of src/gui/. Qt Gui is what it paints
# with.
file(GLOB files ${PAINT_DIR}/*.h ${PAINT_DIR}/*.cpp)
set(widget_classes
    QAction
    QApplication
    QCheckBox
    QComboBox
    QDialog
    QFileDialog
    QLabel
    QLineEdit
    QMainWindow
    QMessageBox
    QPrintDialog
    QPrinter
    QPrinterInfo
    QPushButton
    QWidget
    QtWidgets
    QtPrintSupport)
list(JOIN widget_classes "|" widget_class_pattern)
set(bad "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "Qt(Widgets|PrintSupport)[/>]"
       OR line MATCHES "[<\"](${widget_class_pattern})[>\"]"
       OR line MATCHES "[<\"](\\.\\./)*(gui|src/gui)/")
      file(RELATIVE_PATH name ${PAINT_DIR} ${file})
      string(APPEND bad "  ${name}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "src/paint/ paints without widgets, but these files include them:\n${bad}")
endif()
list(LENGTH files count)
message(STATUS "${count} files under src/paint/ include no widget code")
