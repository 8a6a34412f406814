#include "platform/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

bool drawsFixedPitch(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QChar('i')) == metrics.horizontalAdvance(QChar('W'));
}

QFont fixedPitchFont(const QFont& named) {
    // What fontconfig puts in a missing family's place is kept when it lines up the columns.
    QFont asked = named;
    asked.setStyleHint(QFont::Monospace);
    asked.setFixedPitch(true);
    if (drawsFixedPitch(asked)) {
        return asked;
    }
    QList<QFont> candidates{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
#ifdef Q_OS_WIN
    // Every Windows since Vista has Consolas; Courier New is older still.
    const QStringList families = {QStringLiteral("Consolas"), QStringLiteral("Courier New")};
#else
    const QStringList families = {QStringLiteral("DejaVu Sans Mono"),
                                  QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono"),
                                  QStringLiteral("Nimbus Mono PS"), QStringLiteral("monospace")};
#endif
    for (const QString& family : families) {
        candidates << QFont(family);
    }
    for (QFont candidate : candidates) {
        candidate.setPointSizeF(named.pointSizeF());
        candidate.setBold(named.bold());
        candidate.setStyleHint(QFont::Monospace);
        candidate.setFixedPitch(true);
        if (drawsFixedPitch(candidate)) {
            return candidate;
        }
    }
    return asked;
}
