# Parsing the Qt Widgets headers took most of the compile time of every window file. A window
# library parses the ones most of its files use once, into a precompiled header.
set(NWB_QT_WIDGETS_HEADERS
    <QApplication> <QComboBox> <QGroupBox> <QHeaderView> <QLabel> <QLineEdit> <QMenu> <QMessageBox>
    <QPlainTextEdit> <QPushButton> <QTableView> <QTimer> <QVBoxLayout> <QWidget>)

function(nwb_precompile_qt_widgets target)
  target_precompile_headers(${target} PRIVATE ${NWB_QT_WIDGETS_HEADERS})
endfunction()
