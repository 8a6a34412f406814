/*
 * Names a country in two lookups: its ISO code leads to the English names in a JSON file, and
 * those names are the keys of the language's gettext catalogue. Both sources are read when first
 * needed and kept for the rest of the run. A file that cannot be opened counts as an empty table,
 * so name() then falls back to the bracketed prefix.
 */
#include "texts/CountryNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include "fielddata/country_codes.h"

namespace {

// ISO 3166 code -> the English names iso-codes translates, the common one first.
const QHash<QString, QStringList>& isoNames() {
    static const QHash<QString, QStringList> names = [] {
        QHash<QString, QStringList> read;
        QFile file(CountryNames::isoNamesFile());
        if (!file.open(QIODevice::ReadOnly)) {
            return read;
        }
        const QJsonArray countries = QJsonDocument::fromJson(file.readAll())
                                         .object()
                                         .value(QStringLiteral("3166-1"))
                                         .toArray();
        for (const QJsonValue& value : countries) {
            const QJsonObject country = value.toObject();
            QStringList english;
            for (const char* key : {"common_name", "name"}) {
                if (country.contains(QLatin1String(key))) {
                    english << country.value(QLatin1String(key)).toString();
                }
            }
            read.insert(country.value(QStringLiteral("alpha_2")).toString(), english);
        }
        return read;
    }();
    return names;
}

// A gettext catalogue (.mo): each original text with its translation.
QHash<QByteArray, QString> readCatalogue(const QString& path) {
    QHash<QByteArray, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    const QByteArray data = file.readAll();
    // The header words read below end at byte 20, so a shorter file does not hold them all.
    if (data.size() < 20) {
        return entries;
    }
    // The catalogue's magic number is stored in the byte order of the whole file: if it does not
    // match when read as little-endian, the words are read as big-endian.
    const bool little = qFromLittleEndian<quint32>(data.constData()) == 0x950412deU;
    const auto word = [&](qsizetype at) -> quint32 {
        if (at < 0 || at + 4 > data.size()) {
            return 0;
        }
        return little ? qFromLittleEndian<quint32>(data.constData() + at)
                      : qFromBigEndian<quint32>(data.constData() + at);
    };
    const auto text = [&](qsizetype table, quint32 i) {
        // A table row is 8 bytes, the length and then the offset of the text: with the table at
        // 28, row 2 has its length at 44 and its offset at 48. A text reaching past the end of the
        // file becomes empty.
        const qsizetype length = word(table + 8 * qsizetype(i));
        const qsizetype offset = word(table + 8 * qsizetype(i) + 4);
        return offset + length <= data.size() ? data.mid(offset, length) : QByteArray();
    };
    const quint32 count = word(8);
    const qsizetype originals = word(12);
    const qsizetype translations = word(16);
    for (quint32 i = 0; i < count; ++i) {
        entries.insert(text(originals, i), QString::fromUtf8(text(translations, i)));
    }
    return entries;
}

const QHash<QByteArray, QString>& catalogue(const QString& language) {
    static QHash<QString, QHash<QByteArray, QString>> read;
    // A missing catalogue is stored as an empty one, so its file is not tried again. Use the
    // returned reference before the next call, as inserting another language can move the stored
    // entries.
    if (!read.contains(language)) {
        read.insert(language, readCatalogue(QStringLiteral("%1/%2/LC_MESSAGES/iso_3166-1.mo")
                                                .arg(CountryNames::catalogueFolder(), language)));
    }
    return read[language];
}

}  // namespace

#ifdef Q_OS_WIN
// Windows has no iso-codes: the zip and the installer carry its names and catalogues.
namespace {
QString besideProgram(const QString& path) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}
}  // namespace

QString CountryNames::isoNamesFile() {
    return besideProgram(QStringLiteral("iso-codes/iso_3166-1.json"));
}

QString CountryNames::catalogueFolder() {
    return besideProgram(QStringLiteral("iso-codes/locale"));
}
#else
QString CountryNames::isoNamesFile() {
    return QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json");
}

QString CountryNames::catalogueFolder() {
    return QStringLiteral("/usr/share/locale");
}
#endif

QString CountryNames::name(const QString& english, const QString& language) {
    const auto row = kobalog::countryCodeOf(english.toStdString());
    // Both cases are settled before any file is read.
    if (language.isEmpty() || !row) {
        return english;
    }
    const QHash<QByteArray, QString>& translated = catalogue(language);
    const QString code = QString::fromLatin1(row->iso3166.data(), qsizetype(row->iso3166.size()));
    // The names are tried in order until one has a translation. value() gives an empty list for an
    // unknown code and an empty text for a missing key, so both end at the prefix below.
    for (const QString& isoName : isoNames().value(code)) {
        const QString name = translated.value(isoName.toUtf8());
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QStringLiteral("(%1)").arg(
        QString::fromLatin1(row->mainPrefix.data(), qsizetype(row->mainPrefix.size())));
}
