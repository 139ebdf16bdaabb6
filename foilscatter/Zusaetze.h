#pragma once
/// What the windows' additions share: the help file and its F1 action, saving.

#include <QString>

#include <functional>
#include <string>

class QImage;
class QAction;
class QWidget;
namespace plat {
class Hilfe;
}

/// The help file of the program (share/foilscatter/hilfe/Folimar.qch).
inline constexpr const char* Hilfedatei = "Folimar";

/// An action "Hilfe" on `fenster` with the key F1 that opens the help at `stichwort`;
/// with `modal` the help window becomes a child of `fenster`, so that it takes input
/// while `fenster` is shown modally. `hilfe` gives the help (may give null: nothing).
QAction* Hilfeaktion(QWidget* fenster, std::function<plat::Hilfe*()> hilfe, const QString& stichwort,
                     bool modal);

/// Asks for a file name (the platform's save dialog) and writes the CSV text there
/// safely; a failure is reported in the "Fehler" box.
void TabelleSpeichern(QWidget* fenster, const QString& vorschlag, const std::string& csv);
/// The same for a picture as PNG.
void BildSpeichern(QWidget* fenster, const QString& vorschlag, const QImage& bild);
