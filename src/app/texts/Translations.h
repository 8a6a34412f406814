#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The program's languages: its own catalogues and Qt's, chosen by the desktop's language.
class Translations {
public:
    // The folders searched for kobalog_<language>.qm: beside an installed program, then in a build
    // tree (the program and the tests sit at different depths below share/).
    static QStringList catalogueFolders();

    // Installs the catalogue of the locale's first language that Kobalog speaks, and Qt's own for
    // it where Debian ships one. Returns the language chosen, or an empty text: English, which
    // needs no catalogue, for every other language.
    static QString install(QCoreApplication& app, const QLocale& locale,
                           const QStringList& folders = catalogueFolders());

    // The same for the user's languages in order of preference ("en-GB", "fi"): the first that
    // is English or has a catalogue wins, so English first means English.
    static QString install(QCoreApplication& app, const QStringList& uiLanguages,
                           const QStringList& folders = catalogueFolders());

    // The language installed ("fi"), or an empty text for English.
    static QString language();

    // A text that tells a count, in the installed language: the form for the count chosen by the
    // language's rules (a count that is no whole number takes the form of 2), its %n replaced by
    // the count as written ("1.5").
    static QString counted(const char* context, const char* source, const QString& count);

    // Takes the installed language out again, back to English (tests switch languages).
    static void uninstall(QCoreApplication& app);
};
