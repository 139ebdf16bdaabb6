/*
 * Asks for a file name and writes bytes or a picture to it, reporting failures in a message box. A
 * picture is encoded in memory first and then takes the same path as plain bytes. Each step that
 * can fail returns false after exactly one message, so callers need not report again. The dialog
 * and the folder accessors share one static folder string.
 */
#include "platform/Saving.h"

#include "platform/Application.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace plat {

namespace {

// Returns a reference, so callers assign through it; the home folder is looked up on the first
// call only.
QString& Ordner()
{
    static QString ordner = QDir::homePath();
    return ordner;
}

// The reason in German words of our own (the system's texts follow the C library's
// locale, and our texts are the same under every locale), by the step that failed.
enum class Schritt { Oeffnen, Schreiben, Ersetzen };

QString Grund(Schritt schritt, const QString& path)
{
    const QFileInfo info(path);
    switch (schritt) {
    case Schritt::Oeffnen:
        // Looks at the disk after the failure, most specific cause first: for "x/y.csv" with no
        // folder x, the text names x rather than blaming write permissions.
        if (info.isDir())
            return "Unter diesem Namen gibt es schon einen Ordner.";
        if (!info.absoluteDir().exists())
            return "Den Ordner \"" + QDir::toNativeSeparators(info.absolutePath()) + "\" gibt es nicht.";
        return "Die Datei lässt sich dort nicht anlegen (keine Schreibrechte?).";
    case Schritt::Schreiben: return "Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?).";
    case Schritt::Ersetzen: return "Die neue Datei konnte die alte nicht ersetzen.";
    }
    return QString();
}

void Melden(QWidget* parent, const QString& path, const QString& grund)
{
    Warnung(parent, "Die Datei \"" + QDir::toNativeSeparators(path) +
                        "\" konnte nicht gespeichert werden:\n" + grund);
}

} // namespace

QString SaveFolder() { return Ordner(); }
void SetSaveFolder(const QString& folder) { Ordner() = folder; }

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                        const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, caption, Ordner(), filter);
    dialog.setObjectName("Speichern");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString datei = dialog.selectedFiles().first();
    // Reached only after acceptance, so a cancelled dialog leaves the remembered folder unchanged.
    Ordner() = QFileInfo(datei).absolutePath();
    return datei;
}

bool WriteFileSafely(QWidget* parent, const QString& path, const QByteArray& data)
{
    QSaveFile datei(path);
    if (QFileInfo(path).isDir() || !datei.open(QIODevice::WriteOnly)) {
        Melden(parent, path, Grund(Schritt::Oeffnen, path));
        return false;
    }
    // A short write counts as failure too. Flushing here brings out errors from buffered data
    // while the target is still untouched.
    if (datei.write(data) != data.size() || !datei.flush()) {
        datei.cancelWriting();
        Melden(parent, path, Grund(Schritt::Schreiben, path));
        return false;
    }
    // Only this call puts the new content under the target name; every earlier return leaves the
    // old file alone.
    if (!datei.commit()) {
        // A write error that showed only when the file was closed counts as writing.
        const bool geschrieben = datei.error() == QFileDevice::RenameError;
        Melden(parent, path, Grund(geschrieben ? Schritt::Ersetzen : Schritt::Schreiben, path));
        return false;
    }
    return true;
}

bool SavePng(QWidget* parent, const QImage& image, const QString& path)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    // Encoding into the buffer means a null or unencodable image fails before the target path is
    // opened.
    if (image.isNull() || !image.save(&puffer, "PNG")) {
        Melden(parent, path, "Das Bild lässt sich nicht als PNG schreiben.");
        return false;
    }
    return WriteFileSafely(parent, path, png);
}

} // namespace plat
