#pragma once

#include <QAction>
#include <QKeySequence>
#include <QStringList>
#include <QtTest>
#include <vector>

#include "windows.h"

namespace tarvelo::testing {

// One item of the mode windows' menus, and the windows that carry it.
struct MenuItem {
    const char* tag;
    QStringList windows;
    const char* item;
    const char* caption;
    QKeySequence shortcut;
};

// Every item of the input form's, the result sheet's and the viewer's menus, in the order
// each window shows them. An item that two windows word differently has a row for each.
// clang-format off
inline const std::vector<MenuItem> kMenuItems{
    {"file", {"Form2"}, "mnuFile", "ﾌｧｲﾙ(&F)", {}},
    {"open", {"Form2"}, "mnuFileOpen", "Input Data 読込み(&O)...", Qt::CTRL | Qt::Key_O},
    {"open", {"Form7"}, "mnuFileOpen", "解析結果データ読込み(&O)...", Qt::CTRL | Qt::Key_O},
    {"save", {"Form2"}, "mnuFileSave", "現入力データ保存(&S)...", Qt::CTRL | Qt::Key_S},
    {"save", {"Form4"}, "mnuFileSave", "解析結果の保存(&S)...", Qt::CTRL | Qt::Key_S},
    {"input mode", {"Form4"}, "mnuInputMode", "入力モードに戻る(&B)", {}},
    {"clear", {"Form2", "Form7"}, "mnuDataClear", "データクリア(&D)", {}},
    {"close", {"Form2", "Form4", "Form7"}, "mnuFileClose", "トップメニューへ戻る(&C)", {}},
    {"print", {"Form2", "Form4", "Form7"}, "mnuFilePrint", "印刷(&P)...", Qt::CTRL | Qt::Key_P},
    {"exit", {"Form2", "Form4", "Form7"}, "mnuFileExit", "終了(&X)", {}},
    {"setting", {"Form2"}, "mnuSetting", "設定(&S)", {}},
    {"before same", {"Form2"}, "mnuBeforeSameFront",
     "【変更前】 前輪ﾎｲｰﾙと同じ項目の有効/無効(&E)", {}},
    {"after same", {"Form2"}, "mnuAfterSameFront",
     "【変更後】 前輪ﾎｲｰﾙと同じ項目の有効/無効(&F)", {}},
    {"help", {"Form2"}, "mnuHelp", "ﾍﾙﾌﾟ(&H)", {}},
    {"help contents", {"Form2", "Form4", "Form7"}, "mnuHelpContents", "Tarvelo 2005 ヘルプ(&H)",
     Qt::Key_F1},
    {"shops", {"Form2"}, "mnuCustomizing", "ショップにてご利用のユーザー様へ(&U)", {}},
    {"about", {"Form2", "Form4", "Form7"}, "mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)", {}},
};
// clang-format on

// The rows of a menus test for the window of that design name.
inline void MenuItemRows(const QString& window) {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    for (const MenuItem& row : kMenuItems) {
        if (!row.windows.contains(window)) continue;
        QTest::newRow(row.tag) << QString::fromUtf8(row.item) << QString::fromUtf8(row.caption)
                               << row.shortcut;
    }
}

// The row's item of the window shows its caption and answers to its shortcut.
inline void CheckMenuItem(const QWidget* window) {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto* action = Control<QAction>(window, item);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

}  // namespace tarvelo::testing
