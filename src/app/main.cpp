#include <QIcon>

#include "Application.h"
#include "Interaction.h"
#include "TForm1.h"
#include "Translations.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    Translations::install(app, QLocale::system());
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kobalog.Kobalog"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.kobalog.Kobalog")));
    DialogInteraction interaction;
    TForm1 form1(interaction);
    form1.show();
    return app.exec();
}
