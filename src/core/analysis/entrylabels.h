#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tarvelo {

// The entry a control of the input form holds, in the words the form shows: the state, the
// axle and the field's label without its unit ("変更前 後輪 ホイールリム径"), or for a
// clearance the state, the axle and the side ("変更前 前輪 左 フェンダークリアランス").
// Empty for a name that is not one of the 28 entries.
QString EntryLabel(QStringView control);

// The labels of the controls, in their order (MissingEntries gives such a list).
QStringList EntryLabels(const QStringList& controls);

}  // namespace tarvelo
