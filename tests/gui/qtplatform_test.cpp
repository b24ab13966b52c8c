/*
 * Runs QtPlatform::ShowMessage against real QMessageBox dialogs. ShowMessage blocks inside the
 * box's own event loop, so each test first arms WhenBoxOpens. Its timer finds the open box,
 * records what the box shows, then answers it by key or click. ShowMessage then returns, and its
 * answer and the recorded values are checked.
 */
#include "gui/kit/qtplatform.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using tarvelo::Platform;

// These declarations let the enums be used as test data columns and read with QFETCH.
Q_DECLARE_METATYPE(Platform::Buttons)
Q_DECLARE_METATYPE(Platform::Answer)

namespace {

// Runs the action on the message box once it is open.
void WhenBoxOpens(std::function<void(QMessageBox*)> action) {
    // The timer polls every 5 ms, also inside the modal loop. Once a message box is the active
    // modal widget, it stops, schedules its own deletion and runs the action exactly once.
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(box);
        }
    });
    poll->start(5);
}

}  // namespace

// The program's message boxes: what the user sees and which answer each key gives.
class QtPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    void answers_data() {
        QTest::addColumn<Platform::Buttons>("buttons");
        QTest::addColumn<Platform::Answer>("defaultButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<Platform::Answer>("answer");
        QTest::newRow("confirmation, Escape is Cancel")
            << Platform::Buttons::OkCancel << Platform::Answer::Cancel << int(Qt::Key_Escape)
            << Platform::Answer::Cancel;
        QTest::newRow("confirmation, Enter presses the preselected Cancel")
            << Platform::Buttons::OkCancel << Platform::Answer::Cancel << int(Qt::Key_Return)
            << Platform::Answer::Cancel;
        // A key of 0 means the OK button is clicked instead of a key being pressed.
        QTest::newRow("confirmation, OK clicked")
            << Platform::Buttons::OkCancel << Platform::Answer::Cancel << 0 << Platform::Answer::Ok;
        // With only OK, Escape still closes the box and gives Ok.
        QTest::newRow("warning, Escape closes with OK")
            << Platform::Buttons::Ok << Platform::Answer::Ok << int(Qt::Key_Escape)
            << Platform::Answer::Ok;
    }
    void answers() {
        QFETCH(Platform::Buttons, buttons);
        QFETCH(Platform::Answer, defaultButton);
        QFETCH(int, key);
        QFETCH(Platform::Answer, answer);

        const QString text =
            QStringLiteral("入力モードを閉じてトップメニューへ戻ります。 よろしいですか？　　");
        QString seenTitle;
        QString seenText;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QAbstractButton* seenDefault = nullptr;
        QAbstractButton* cancel = nullptr;
        // The lambda runs during ShowMessage below, while these locals still exist, so capturing
        // them by reference works.
        WhenBoxOpens([&](QMessageBox* box) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenDefault = box->defaultButton();
            cancel = box->button(QMessageBox::Cancel);
            if (key == 0) {
                box->button(QMessageBox::Ok)->click();
            } else {
                QTest::keyClick(box, Qt::Key(key));
            }
        });

        tarvelo::QtPlatform platform;
        Platform::Message message;
        message.icon = Platform::Icon::Exclamation;
        message.buttons = buttons;
        message.defaultButton = defaultButton;
        message.title = QStringLiteral("Tarvelo 2005");
        message.text = text;
        QVERIFY(platform.ShowMessage(nullptr, message) == answer);

        QCOMPARE(seenTitle, QStringLiteral("Tarvelo 2005"));
        QCOMPARE(seenText, text);
        // An exclamation message is shown with the Warning icon.
        QCOMPARE(seenIcon, QMessageBox::Warning);
        if (buttons == Platform::Buttons::OkCancel) {
            QVERIFY(cancel != nullptr);
            // For OK/Cancel the preselected button is Cancel, which is why Enter gives Cancel.
            QCOMPARE(seenDefault, cancel);
        }
    }

    // Each line of a message stays whole: Japanese may break between any two characters,
    // so the box is as wide as its widest line.
    void linesStayWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("viewer's confirmation") << QStringLiteral(
            "解析結果ビューワモードを閉じてトップメニューへ戻ります。 よろしいですか？　　");
        QTest::newRow("quit question")
            << QStringLiteral("全てのプログラムを終了しようとしています。 全終了しますか？　　");
        QTest::newRow("keystroke message") << QStringLiteral(
            "\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。\r\n\r\n"
            "・ 変更前の後輪フェンダークリアランス / 右：引込量を入力して下さい。　　");
        QTest::newRow("file warning") << QStringLiteral(
            "解析結果を保存できませんでした。\r\n「後輪の変更後の組み合わせ」の欄の"
            "文字「€」は、ファイルに保存できません。　　");
    }
    void linesStayWhole() {
        QFETCH(QString, text);
        // Starts at -1, so a box without the expected label fails the > 0 check.
        int wrappedHeight = -1;
        int wholeHeight = 0;
        WhenBoxOpens([&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr) {
                const QFontMetrics metrics(label->font());
                // The height of the text laid out without wrapping, in a space wider than any of
                // its lines.
                wholeHeight =
                    metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, text).height();
                // The same text wrapped to the label's own width; it grows taller than the
                // unwrapped height only if some line breaks.
                wrappedHeight =
                    metrics
                        .boundingRect(label->contentsRect(), Qt::AlignLeft | Qt::TextWordWrap, text)
                        .height();
            }
            box->button(QMessageBox::Ok)->click();
        });
        tarvelo::QtPlatform platform;
        Platform::Message message;
        message.title = QStringLiteral("Tarvelo 2005");
        message.text = text;
        // The answer is not checked here; the OK click only closes the box.
        platform.ShowMessage(nullptr, message);
        QVERIFY(wrappedHeight > 0);
        // Equal heights mean no line had to wrap.
        QCOMPARE(wrappedHeight, wholeHeight);
    }
};

QTEST_MAIN(QtPlatformTest)
#include "qtplatform_test.moc"
