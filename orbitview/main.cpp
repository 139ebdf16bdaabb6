// Orbitview: hydrogen-like orbitals for n, l, m in a multi-document window.
#include "orbitview/Hauptformular.h"
#include "packaging/Programmsymbol.h"
#include "platform/Application.h"

#include <QApplication>
#include <QScreen>
#include <QSize>

int main(int argc, char** argv)
{
    // The frame and its child windows were laid out for a 1024 × 768 screen.
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    QApplication::setApplicationName("Orbitview");
    SetzeProgrammsymbol("orbitview");
    orbitview::TMainForm haupt;
    // Maximised; without a window manager nobody else gives the frame the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        haupt.setGeometry(s->availableGeometry());
    haupt.showMaximized();
    return app->exec();
}
