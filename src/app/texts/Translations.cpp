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

void keep(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    app.installTranslator(translator.get());
    installed().push_back(std::move(translator));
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
            std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
                // Exactly this file: load() would otherwise fall back to "kobalog", the program.
                const QString file = QDir(folder).filePath(QStringLiteral("kobalog_%1.qm").arg(code));
                return QFileInfo::exists(file) && own->load(file);
            })) {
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
    return language;
}

void Translations::uninstall(QCoreApplication& app) {
    for (const auto& translator : installed()) {
        app.removeTranslator(translator.get());
    }
    installed().clear();
}
