#pragma once

#include <QString>

// The country file's countries named in the program's language, from Debian's iso-codes: the
// ISO 3166 names and their gettext catalogues.
class CountryNames {
public:
    // Where Debian's iso-codes keeps the ISO 3166 names and their catalogues; on Windows, the
    // iso-codes folder beside kobalog.exe.
    static QString isoNamesFile();
    static QString catalogueFolder();

    // `english` (a finding's country: "Germany") in `language` ("fi"): the English name where the
    // language is English (empty); the prefix in brackets, "(DL)", where the entity has no ISO
    // code or iso-codes no name for it; `english` itself for an entity the core does not know.
    static QString name(const QString& english, const QString& language);
};
