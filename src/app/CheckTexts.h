#pragma once

#include <QCoreApplication>
#include <QString>

#include "check/log_check.h"

// The log check's words as the operator reads them, in the program's language: the core hands
// back severities and counts, the words are chosen here.
class CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckTexts)

public:
    // "Error", "Warning" or "Hint".
    static QString severity(kobalog::Severity severity);
    // "Log clean", or "2 errors, 1 warning" with ", 3 hints" when there are any.
    static QString counts(int errors, int warnings, int hints);
};
