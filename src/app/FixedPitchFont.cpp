#include "FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

bool drawsFixedPitch(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QChar('i')) == metrics.horizontalAdvance(QChar('W'));
}

QFont fixedPitchFont(const QFont& named) {
    if (QFontDatabase::hasFamily(named.family()) && drawsFixedPitch(named)) {
        return named;
    }
    QList<QFont> candidates{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    for (const QString& family : {QStringLiteral("DejaVu Sans Mono"),
                                  QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono"),
                                  QStringLiteral("Nimbus Mono PS"), QStringLiteral("monospace")}) {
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
    QFont fallback = named;
    fallback.setStyleHint(QFont::TypeWriter);
    fallback.setFixedPitch(true);
    return fallback;
}
