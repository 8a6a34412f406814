#include "texts/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The catalogues installed now: the language's own and Qt's.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// English's own forms of the texts that tell a count: installed once, first, and kept when a
// language is taken out, so that every other catalogue is asked before it.
std::unique_ptr<QTranslator>& englishForms() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& current() {
    static QString language;
    return language;
}

void keep(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    app.installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

// Loads exactly that file from the first folder holding it: load() would otherwise fall back to
// shorter names, "kobalog" (the program) among them.
bool loadFrom(QTranslator& translator, const QString& fileName, const QStringList& folders) {
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        const QString file = QDir(folder).filePath(fileName);
        return QFileInfo::exists(file) && translator.load(file);
    });
}

}  // namespace

QStringList Translations::catalogueFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    // Installed on Linux, in the build tree, and beside kobalog.exe on Windows.
    return {program.filePath(QStringLiteral("../share/kobalog/translations")),
            program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../../share/kobalog/translations"))};
}

QString Translations::install(QCoreApplication& app, const QLocale& locale,
                              const QStringList& folders) {
    return install(app, locale.uiLanguages(), folders);
}

QString Translations::install(QCoreApplication& app, const QStringList& uiLanguages,
                              const QStringList& folders) {
    uninstall(app);
    if (auto english = std::make_unique<QTranslator>();
        !englishForms() && loadFrom(*english, QStringLiteral("kobalog_en.qm"), folders)) {
        app.installTranslator(english.get());
        englishForms() = std::move(english);
    }
    auto own = std::make_unique<QTranslator>();
    // QTranslator's own walk skips a language without a catalogue, English among them.
    QString language;
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English) {
            return {};
        }
        const QString code = QLocale::languageToCode(wanted.language());
        if (wanted.language() != QLocale::C &&
            loadFrom(*own, QStringLiteral("kobalog_%1.qm").arg(code), folders)) {
            language = code;
            break;
        }
    }
    if (language.isEmpty()) {
        return {};
    }
    keep(app, std::move(own));
    // Qt's dialogs in the same language as ours, where Debian ships it: qt_<language> is Qt's
    // whole catalogue (Swedish and Lithuanian have only that), qtbase_<language> its own part.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qt_"), QStringLiteral("qtbase_")}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(name + language, qtFolder) && !qt->isEmpty()) {
            keep(app, std::move(qt));
            break;
        }
    }
    // Kobalog's own part of Qt's texts, where Debian's catalogue lacks the language or has it
    // in part; installed last, it is asked first.
    if (auto qt = std::make_unique<QTranslator>();
        loadFrom(*qt, QStringLiteral("kobalog_qt_%1.qm").arg(language), folders)) {
        keep(app, std::move(qt));
    }
    current() = language;
    return language;
}

QString Translations::counted(const char* context, const char* source, const QString& count) {
    bool whole = false;
    const int parsed = count.toInt(&whole);
    const int n = whole && parsed >= 0 ? parsed : 2;
    // Asked as the application asks them, the last installed first; QTranslator leaves %n alone,
    // so that the count keeps how it is written.
    QString text;
    for (auto it = installed().rbegin(); it != installed().rend() && text.isEmpty(); ++it) {
        text = (*it)->translate(context, source, nullptr, n);
    }
    if (text.isEmpty() && englishForms()) {
        text = englishForms()->translate(context, source, nullptr, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    return text.replace(QStringLiteral("%n"), count);
}

QString Translations::language() {
    return current();
}

void Translations::uninstall(QCoreApplication& app) {
    current().clear();
    for (const auto& translator : installed()) {
        app.removeTranslator(translator.get());
    }
    installed().clear();
}
