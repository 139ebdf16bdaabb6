// Starts an application the way the programs do (scaled to the screen for a 1024 x 768
// design) and prints what it got: the device pixel ratio, the logical screen, and
// QT_SCALE_FACTOR as programs started from here would inherit it, and how screen
// readers see a main window, a picture, a panel, a grid and a speed button made in it.
#include "platform/Application.h"
#include "platform/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize logical = screen ? screen->geometry().size() : QSize();
    const char* env = std::getenv("QT_SCALE_FACTOR");
    QByteArray line =
        "factor=" + QByteArray::number(app->devicePixelRatio(), 'g', 10) +
        " screen=" + QByteArray::number(logical.width()) + "x" + QByteArray::number(logical.height()) +
        " env=" + (env ? QByteArray(env) : QByteArray("-")) + " args=" + QByteArray::number(argc);
    // The measuring application that came and went before this one must not have
    // taken the platform's screen-reader roles with it.
    plat::Form main;
    auto* picture = new plat::Image(&main);
    auto* panel = new plat::Panel(&main);
    auto* grid = new plat::StringGrid(&main);
    auto* button = new plat::SpeedButton(&main);
    QByteArray roles;
    for (QWidget* w : std::initializer_list<QWidget*>{&main, picture, panel, grid, button}) {
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        roles += (roles.isEmpty() ? "" : ",") + QByteArray::number(a ? int(a->role()) : -1, 16);
    }
    line += " roles=" + roles;
    std::puts(line.constData());
    return 0;
}
