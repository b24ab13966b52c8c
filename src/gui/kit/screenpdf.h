#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QMainWindow;

namespace tarvelo {

// The window's content area as printing shows it (below the menu bar, status bar
// included, at its size on the screen) on one A4 landscape page of a PDF file. It is drawn
// as vector, so its text can be selected and searched; the document's title is the
// window's caption and the date.
QByteArray WindowContentPdf(QMainWindow* window, const QDateTime& when);

// "PDF に保存(&E)...": the save dialog preset with "*.pdf", then the file. A file that
// cannot be saved is reported with the given title.
void SaveScreenPdf(QMainWindow* window, const QString& title);

inline const QString kSavePdfCaption = QStringLiteral("PDF に保存(&E)...");

}  // namespace tarvelo
