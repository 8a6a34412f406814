#pragma once

#include <QCoreApplication>
#include <QString>
#include <span>

#include "text/error.h"

// The core's error messages in the program's language: the core throws a message id and its
// arguments, the words are chosen here.
class ErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(ErrorTexts)

public:
    // The message as the error box shows it, "." appended by the same rule as in English.
    static QString text(const kobalog::Error& error);
};
