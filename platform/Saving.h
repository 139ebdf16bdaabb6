#pragma once
/// Saving tables and pictures: a file dialog that remembers its folder for the session,
/// and writing that never destroys an existing file on a failed write (a temporary
/// file beside it, renamed over it when complete). A failure is reported in a "Fehler"
/// box that names the file and the reason.

#include <QByteArray>
#include <QString>

class QImage;
class QWidget;

namespace plat {

/// Asks where to save: a file dialog (our own, not the desktop's, so it looks and
/// answers alike everywhere) titled `caption`, opened in the folder chosen last in
/// this session (the home folder at first) with `suggestedName`. `filter` like
/// "CSV-Dateien (*.csv)"; a name typed without its ending gets `suffix`. Empty when
/// cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                        const QString& filter, const QString& suffix);
/// The folder the next save dialog opens in.
QString SaveFolder();
void SetSaveFolder(const QString& folder);

/// Writes `data` to `path` through a temporary file that replaces it only when
/// complete. On failure the old file is left as it was, a "Fehler" box names the file
/// and the reason, and the result is false.
bool WriteFileSafely(QWidget* parent, const QString& path, const QByteArray& data);
/// The picture as PNG (at its own resolution), written as WriteFileSafely does.
bool SavePng(QWidget* parent, const QImage& image, const QString& path);

} // namespace plat
