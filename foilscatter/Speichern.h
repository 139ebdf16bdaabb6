#pragma once
/// Saving tables and pictures: a file dialog, then a write to a temporary file that
/// replaces the chosen one only when complete, so a failed write never destroys an
/// existing file; a failure is reported in the "Fehler" box with its reason.

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

/// Writes `inhalt` to `pfad` through a temporary file. On failure returns false and
/// puts the reason (German) into `fehler`; the file at `pfad` is then unchanged.
bool SchreibeDatei(const QString& pfad, const QByteArray& inhalt, QString& fehler);

/// Asks for a file name (a dialog named "Speicherdialog", starting with `vorschlag`)
/// and writes `inhalt` there; reports a failure in the "Fehler" box. False if
/// cancelled or failed.
bool SpeichereMitDialog(QWidget* parent, const QString& titel, const QString& vorschlag,
                        const QString& filter, const QByteArray& inhalt);

/// A picture as PNG bytes.
QByteArray PngDaten(const QImage& bild);
