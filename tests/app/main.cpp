#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

#include "window/Application.h"

int main(int argc, char** argv) {
    // Listing the tests runs this binary too, and without a display Qt would abort.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The window tests read no country file but the one a test names.
    setenv("KOBALOG_COUNTRY_FILE", "", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("kobalog-runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
    Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
