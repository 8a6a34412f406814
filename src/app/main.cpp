#include "Application.h"
#include "Interaction.h"
#include "TForm1.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    DialogInteraction interaction;
    TForm1 form1(interaction);
    form1.show();
    return app.exec();
}
