#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <vector>

// The score report in the program's language. The core builds the report's lines in English,
// with numbers in fixed columns; its words are swapped here for the language's, line by line.
class ScoreTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTexts)

public:
    static QStringList report(const std::vector<std::string>& lines);
};
