/*
 * Looks up the words the input form shows for each of its controls, from a hash built once on
 * first use. MakeLabels walks the four state-and-axle control sets and names each of their six
 * fields with a prefix of state and axle. It then adds the four clearance controls with their
 * fixed labels. EntryLabel reads one name from that hash, and EntryLabels maps a list in its own
 * order.
 */
#include "core/analysis/entrylabels.h"

#include <QHash>
#include <array>

#include "core/analysis/runanalysis.h"

namespace tarvelo {

namespace {

// Pairs one set of control names, held by reference, with the state and axle words that start
// every label of that set.
struct SpecEntries {
    const SpecControls& controls;
    const char16_t* state;
    const char16_t* axle;
};

QHash<QString, QString> MakeLabels() {
    const std::array<SpecEntries, 4> specs{{
        {kBeforeFrontControls, u"変更前", u"前輪"},
        {kBeforeRearControls, u"変更前", u"後輪"},
        {kAfterFrontControls, u"変更後", u"前輪"},
        {kAfterRearControls, u"変更後", u"後輪"},
    }};
    QHash<QString, QString> labels;
    for (const SpecEntries& spec : specs) {
        // Builds the shared prefix with a trailing space, e.g. "変更前 前輪 ", so each field label can
        // be appended directly.
        const QString start =
            QString::fromUtf16(spec.state) + u' ' + QString::fromUtf16(spec.axle) + u' ';
        const SpecControls& c = spec.controls;
        // Keys are the Latin-1 control names; insert replaces on a repeated key, so a name shared
        // by two controls would keep only the later label.
        labels.insert(QLatin1StringView(c.rimDiameter), start + u"ホイールリム径");
        labels.insert(QLatin1StringView(c.rimWidth), start + u"ホイールリム幅");
        labels.insert(QLatin1StringView(c.offsetDirection), start + u"ホイールオフセット方向");
        labels.insert(QLatin1StringView(c.offsetAmount), start + u"ホイールオフセット量");
        labels.insert(QLatin1StringView(c.tyreWidth), start + u"タイヤ断面幅サイズ");
        labels.insert(QLatin1StringView(c.aspectRatio), start + u"タイヤ扁平率");
    }
    // The clearances are measured before the change only.
    const std::array<const char16_t*, 4> corners{
        u"変更前 前輪 左 フェンダークリアランス", u"変更前 前輪 右 フェンダークリアランス",
        u"変更前 後輪 左 フェンダークリアランス", u"変更前 後輪 右 フェンダークリアランス"};
    // The corners array is indexed by the Corner value, so its four texts must stand in the order
    // kFL, kFR, kRL, kRR.
    for (Corner corner : kCorners) {
        labels.insert(QLatin1StringView(kClearanceControls[corner]),
                      QString::fromUtf16(corners[corner]));
    }
    return labels;
}

const QHash<QString, QString>& Labels() {
    // A function-local static: MakeLabels runs once, on the first call, and every later call
    // returns the same hash.
    static const QHash<QString, QString> labels = MakeLabels();
    return labels;
}

}  // namespace

QString EntryLabel(QStringView control) {
    // QHash::value returns a default-constructed QString for a missing key, which is how an
    // unknown control gets an empty label.
    return Labels().value(control.toString());
}

QStringList EntryLabels(const QStringList& controls) {
    QStringList labels;
    labels.reserve(controls.size());
    for (const QString& control : controls) labels << EntryLabel(control);
    return labels;
}

}  // namespace tarvelo
