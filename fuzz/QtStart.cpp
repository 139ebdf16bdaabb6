// The canvas draws text through Qt Gui, which needs an application object; the fuzz
// targets that draw start one on the offscreen platform before the first input.
#include "Fuzzhilfe.h"

#include <QGuiApplication>

void fuzzhilfe::QtStarten()
{
    // Never destroyed: Qt's own globals may be gone when static objects die.
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}
