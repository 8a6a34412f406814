#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QStandardPaths>
#include <cstdlib>
#include <utility>

#include "texts/Translations.h"
#include "window/Application.h"

int main(int argc, char** argv) {
    // Listing the tests runs this binary too, and without a display Qt would abort.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window tests read no country file but the one a test names.
    qputenv("KOBALOG_COUNTRY_FILE", "");
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("kobalog-runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    Application app(argc, argv);
#ifdef Q_OS_WIN
    // Windows' offscreen platform knows only the fonts in the folder QT_QPA_FONTDIR names, with no
    // stand-ins: the tests get the ones fontconfig gives on Debian for the fonts the forms name,
    // and the desktop's 9-point sans.
    const std::pair<const char*, const char*> standIns[] = {{"MS Sans Serif", "Noto Sans"},
                                                            {"Myriad Pro", "Noto Sans"},
                                                            {"Arial", "Liberation Sans"},
                                                            {"Courier New", "Liberation Mono"}};
    for (const auto& [family, standIn] : standIns) {
        QFont::insertSubstitution(QString::fromLatin1(family), QString::fromLatin1(standIn));
    }
    QFont font(QStringLiteral("Noto Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);  // fontconfig's slight hinting
    QApplication::setFont(font);
#endif
    // The window speaks English in the tests, with English's own "1 QSO" and "2 QSOs".
    Translations::install(app, QStringList{QStringLiteral("en")});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
