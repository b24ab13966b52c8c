#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/files/fileerror.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::InputSet;
using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::Fill;
using tarvelo::testing::ShowActive;
using tarvelo::testing::WindowTest;

// A FIFO chosen in the open dialog: read like a file it would hold the window until some
// other program wrote into it. The form refuses it at once and says why.
class Form2FifoTest : public WindowTest {
    Q_OBJECT

  private slots:
    void fifoRefused() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fifo = dir.filePath(QStringLiteral("car.ipw"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        auto* form = new Form2();
        QVERIFY(ShowActive(form));
        Fill(form, {{"Combo11", "15"}, {"Combo1", "±"}});
        const InputSet before = form->CurrentInput();
        platform().ReturnNextFile(fifo);

        Control<QAction>(form, "mnuFileOpen")->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& message = platform().messages().front();
        QCOMPARE(message.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(message.icon == Platform::Icon::Exclamation);
        QVERIFY(message.buttons == Platform::Buttons::Ok);
        // The headline, then the reason on its own line.
        QCOMPARE(message.text, QStringLiteral("入力データを読み込めませんでした。\r\n") +
                                   tarvelo::kNotRegularFileReason + QStringLiteral("　　"));
        QVERIFY(form->CurrentInput() == before);
    }
};

QTEST_MAIN(Form2FifoTest)
#include "form2_fifo_test.moc"
