/*
 * Saves bytes to a file the user picks and turns pictures into such bytes. SpeichereMitDialog gets
 * the path and leaves the writing to SchreibeDatei, whose error text it then shows.
 */
#include "foilscatter/Speichern.h"

#include "platform/Application.h"

#include <QBuffer>
#include <QFileDialog>
#include <QSaveFile>

bool SchreibeDatei(const QString& pfad, const QByteArray& inhalt, QString& fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = "Die Datei „" + pfad + "“ kann nicht geschrieben werden: " + datei.errorString();
        return false;
    }
    // A short write ends the || before commit(), so incomplete content does not replace the
    // target.
    if (datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        fehler = "Die Datei „" + pfad + "“ konnte nicht gespeichert werden: " + datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

bool SpeichereMitDialog(QWidget* parent, const QString& titel, const QString& vorschlag,
                        const QString& filter, const QByteArray& inhalt)
{
    QFileDialog dialog(parent, titel, vorschlag, filter);
    dialog.setObjectName("Speicherdialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Cancelling returns false without a message, so the result alone does not tell it from a
    // failed write.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString fehler;
    if (!SchreibeDatei(dialog.selectedFiles().front(), inhalt, fehler)) {
        plat::Warnung(parent, fehler);
        return false;
    }
    return true;
}

QByteArray PngDaten(const QImage& bild)
{
    QByteArray daten;
    // The buffer writes straight into daten, which is therefore declared first and outlives it.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}
