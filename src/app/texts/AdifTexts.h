#pragma once

#include <QCoreApplication>
#include <QString>
#include <span>

#include "formats/adif_messages.h"

// The ADIF import's and export's sentences in the program's language: the core tells each as a
// message id and the texts that fill it in, the words are chosen here.
class AdifTexts {
    Q_DECLARE_TR_FUNCTIONS(AdifTexts)

public:
    static QString text(const kobalog::AdifText& text);
    static QString text(const kobalog::AdifLine& line);
};
