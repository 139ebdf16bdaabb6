#pragma once
/// Window code shared by the programs' main(): Qt.
// The program's icon and its menu entry: the icon from the installed icon theme,
// otherwise the pictures compiled into the program (so that a program started from
// the build folder has its icon too).

#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>

#ifndef PHYSIK_APP_ID_PREFIX
#error "PHYSIK_APP_ID_PREFIX comes with the programmsymbol library"
#endif

/// The name under which menu entry, icon and metadata of `programm` are installed.
inline QString ProgrammKennung(const char* programm)
{
    return QStringLiteral(PHYSIK_APP_ID_PREFIX ".") + QLatin1String(programm);
}

/// The theme's icon of `programm` ("decaydice", ...), else the compiled-in one.
inline QIcon Programmsymbol(const char* programm)
{
    QIcon eingebaut;
    for (int groesse : {16, 32, 48, 64, 128, 256})
        eingebaut.addFile(
            QStringLiteral(":/programmsymbole/%1/%2.png").arg(groesse).arg(QLatin1String(programm)),
            QSize(groesse, groesse));
    return QIcon::fromTheme(ProgrammKennung(programm), eingebaut);
}

/// Window icon and menu entry of the running program (call after the QApplication).
inline void SetzeProgrammsymbol(const char* programm)
{
    QGuiApplication::setWindowIcon(Programmsymbol(programm));
    QGuiApplication::setDesktopFileName(ProgrammKennung(programm));
}
