#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QFile>
#include <cstdlib>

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
    // Windows' offscreen platform reads no system font settings and takes 12 points: the tests get
    // the 9-point Noto Sans of the Debian runs, from the folder QT_QPA_FONTDIR names.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 9));
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
