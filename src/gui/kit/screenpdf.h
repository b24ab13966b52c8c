#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class QMainWindow;
class QWidget;

namespace tarvelo {

// The window's content area as printing shows it (below the menu bar, status bar
// included, at its size on the screen) on one A4 landscape page of a PDF file, and each of
// the further windows whole on a page of its own, at its size on the screen or smaller to
// fit the page. It is drawn as vector, so its text can be selected and searched; the
// document's title is the window's caption and the date.
QByteArray WindowContentPdf(QMainWindow* window, const QDateTime& when,
                            const QList<QWidget*>& furtherPages = {});

// "PDF に保存(&E)...": the save dialog preset with "*.pdf", then the file, with the further
// pages after the window's own. A file that cannot be saved is reported with the given
// title.
void SaveScreenPdf(QMainWindow* window, const QString& title,
                   const QList<QWidget*>& furtherPages = {});

inline const QString kSavePdfCaption = QStringLiteral("PDF に保存(&E)...");

}  // namespace tarvelo
