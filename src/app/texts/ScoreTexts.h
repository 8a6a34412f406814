#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "check/scoring.h"

// The score report's fifteen lines in the program's language. The band table is laid out from
// the translated column titles, so its columns line up in every language; in English it reads
// exactly as the core writes it.
class ScoreTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTexts)

public:
    static QStringList report(const kobalog::ScoreReport& report);
};
