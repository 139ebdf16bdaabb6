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

QString& Ordner()
{
    static QString ordner = QDir::homePath();
    return ordner;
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
    Ordner() = QFileInfo(datei).absolutePath();
    return datei;
}

bool WriteFileSafely(QWidget* parent, const QString& path, const QByteArray& data)
{
    QSaveFile datei(path);
    if (!datei.open(QIODevice::WriteOnly)) {
        Melden(parent, path, datei.errorString());
        return false;
    }
    if (datei.write(data) != data.size()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        Melden(parent, path, grund);
        return false;
    }
    if (!datei.commit()) {
        Melden(parent, path, datei.errorString());
        return false;
    }
    return true;
}

bool SavePng(QWidget* parent, const QImage& image, const QString& path)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&puffer, "PNG")) {
        Melden(parent, path, "Das Bild lässt sich nicht als PNG schreiben.");
        return false;
    }
    return WriteFileSafely(parent, path, png);
}

} // namespace plat
