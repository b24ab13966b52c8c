# Fails when a file under CORE_DIR includes a header that needs a display: a module of
# Qt Gui, Qt Widgets or Qt PrintSupport, one of their classes, or anything of src/gui/.
file(GLOB_RECURSE files ${CORE_DIR}/*.h ${CORE_DIR}/*.cpp ${CORE_DIR}/*.h.in)
set(gui_classes
    QAction
    QApplication
    QBrush
    QCheckBox
    QClipboard
    QColor
    QComboBox
    QDialog
    QFileDialog
    QFont
    QFontMetrics
    QGuiApplication
    QIcon
    QImage
    QKeyEvent
    QKeySequence
    QLabel
    QLineEdit
    QMainWindow
    QMessageBox
    QPainter
    QPalette
    QPdfWriter
    QPixmap
    QPrintDialog
    QPrinter
    QPushButton
    QScreen
    QTextDocument
    QTextLayout
    QWidget
    QWindow
    QtGui
    QtWidgets)
list(JOIN gui_classes "|" gui_class_pattern)
set(bad "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "Qt(Gui|Widgets|PrintSupport|OpenGL|Svg)[/>]"
       OR line MATCHES "[<\"](${gui_class_pattern})[>\"]"
       OR line MATCHES "[<\"](\\.\\./)*(gui|src/gui)/")
      file(RELATIVE_PATH name ${CORE_DIR} ${file})
      string(APPEND bad "  ${name}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(
    FATAL_ERROR "src/core/ must need no display, but these files include display code:\n${bad}")
endif()
list(LENGTH files count)
message(STATUS "${count} files under src/core/ include no display code")
