// Every way from the input form into an analysis keeps the offset rule: with an offset beyond
// its wheel, "O K", the report, the fitment view, the size finder and the load window each
// show the offset warning and open nothing.
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "core/analysis/offsetlimit.h"
#include "examplesets.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "windows.h"

using tarvelo::InputSet;
using tarvelo::testing::Control;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::Windows;

class OffsetRuleTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void everyWayShowsTheOffsetWarningAndOpensNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("O K") << QStringLiteral("Command1");
        QTest::newRow("Ctrl+R") << QStringLiteral("mnuReport");
        QTest::newRow("Ctrl+I") << QStringLiteral("mnuFitment");
        QTest::newRow("size finder") << QStringLiteral("mnuSizeFinder");
        QTest::newRow("load window") << QStringLiteral("mnuLoad");
    }

    void everyWayShowsTheOffsetWarningAndOpensNothing() {
        QFETCH(QString, way);
        // A complete set whose wheel after the change, 7 J, is given an offset of 4899 mm.
        InputSet set = tarvelo::testing::AnalysedSet();
        set.afterFront.offsetMm = QStringLiteral("4899");
        form_->SetInput(set);
        if (way == u"Command1") {
            Control<QPushButton>(form_, "Command1")->click();
        } else {
            Control<QAction>(form_, way.toLatin1().constData())->trigger();
        }
        QCOMPARE(platform().messages().size(), size_t{1});
        const QString text = platform().messages().back().text;
        QVERIFY2(text.startsWith(tarvelo::kOffsetBeyondWheelHeadline), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("4899 mm（7J のホイールでは 101.6 mm まで）")),
                 qPrintable(text));
        for (const char* window : {"Form4", "frmReport", "frmFitment", "frmSizeFinder", "frmLoad"})
            QVERIFY2(Windows(window).isEmpty(), window);
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(OffsetRuleTest)
#include "offsetrule_test.moc"
