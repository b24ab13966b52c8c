/*
 * Turns history records into CSV text for a spreadsheet, one row per record after a fixed Japanese
 * header of 18 columns. Every free-text field passes through Cell, which guards formula-like
 * openings and quotes cells holding quotes, commas or line breaks. The id, time and odometer are
 * written without Cell.
 */
#include "history/history.h"

namespace tarvelo {

namespace {

// A cell quoted when it must be. A text that a spreadsheet would take for a formula
// ("=", "+", "-", "@" first) is kept as text by a leading apostrophe.
QString Cell(const QString& text) {
    QString cell = text;
    // Tab and carriage return are guarded as well; "=SUM(A1)" becomes "'=SUM(A1)".
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front())) cell.prepend(u'\'');
    if (cell.contains(u'"') || cell.contains(u',') || cell.contains(u'\n') ||
        cell.contains(u'\r')) {
        // Quotes are doubled inside the quoted cell, so the text say "hi" becomes "say ""hi"""
        // with its outer quotes.
        cell.replace(u'"', QStringLiteral("\"\""));
        return u'"' + cell + u'"';
    }
    return cell;
}

}  // namespace

QByteArray HistoryCsv(const QList<HistoryRecord>& records) {
    QString text = QStringLiteral(
        "ID,報告書番号,記録日時,店舗,担当者,お客様名,登録番号,車台番号,型式,車名,初度登録,"
        "走行距離(km),前輪 変更前,前輪 変更後,後輪 変更前,後輪 変更後,総合判定,指摘事項\r\n");
    for (const HistoryRecord& r : records) {
        // Column order must match the header. An odometer of 0 gives an empty cell, and the
        // findings share one cell joined by line breaks, which Cell then quotes.
        const QStringList cells{
            QString::number(r.id),
            Cell(r.number),
            HistoryTimeText(r.recordedAt),
            Cell(r.shop),
            Cell(r.staff),
            Cell(r.customer),
            Cell(r.registration),
            Cell(r.chassisNumber),
            Cell(r.modelCode),
            Cell(r.carName),
            Cell(r.firstRegistration),
            r.odometerKm > 0 ? QString::number(r.odometerKm) : QString(),
            Cell(r.frontBefore),
            Cell(r.frontAfter),
            Cell(r.rearBefore),
            Cell(r.rearAfter),
            Cell(r.overall),
            Cell(r.findings.join(u'\n')),
        };
        text += cells.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace tarvelo
