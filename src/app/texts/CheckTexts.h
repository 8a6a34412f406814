#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <span>

#include "check/findings.h"

// The log check's sentences in the program's language. The core tells a finding as a message id
// and the texts that fill it in; the words, and their order, are the translation's.
class CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckTexts)

public:
    // Fills %1 ... %9 in one pass, as the core does in English: an argument that holds "%1" (a
    // cell may) stays as it is.
    static QString filled(const QString& pattern, const QStringList& arguments);
    // The sentence, or an empty text for a finding with nothing to tell.
    static QString text(const kobalog::FindingText& text);
    // "Error", "Warning" or "Hint".
    static QString severity(kobalog::Severity severity);
    // "Log clean", or such as "2 errors, 1 warning" with the hints when there are any.
    static QString counts(int errors, int warnings, int hints);
};
