// Starts an application the way the programs do (scaled to the screen for a 1024 x 768
// design) and prints what it got: the device pixel ratio, the logical screen, and
// QT_SCALE_FACTOR as programs started from here would inherit it.
#include "platform/Application.h"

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
    std::puts(line.constData());
    return 0;
}
