/*
 * Gives the windows a shared F1 help action and the saving of tables and pictures. The help
 * provider is asked when the action fires, not when it is made. Both savers ask for a name first
 * and write only if one was given.
 */
#include "foilscatter/Zusaetze.h"

#include "platform/Help.h"
#include "platform/Saving.h"

#include <QAction>
#include <QImage>
#include <QWidget>

QAction* Hilfeaktion(QWidget* fenster, std::function<plat::Hilfe*()> hilfe, const QString& stichwort,
                     bool modal)
{
    auto* a = new QAction("Hilfe", fenster);
    a->setObjectName("Hilfe");
    a->setShortcut(QKeySequence(Qt::Key_F1));
    // Fires only while fenster or one of its children has the focus, so several windows can have
    // their own F1.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    fenster->addAction(a);
    // fenster as context object ends the connection when the window is destroyed.
    QObject::connect(a, &QAction::triggered, fenster, [fenster, hilfe = std::move(hilfe), stichwort, modal] {
        plat::Hilfe* h = hilfe();
        if (!h || !h->Stichwort(Hilfedatei, stichwort, modal ? fenster : nullptr))
            return;
        // The program's windows stay on top of others; the help must come above them.
        if (QWidget* w = h->Fenster(Hilfedatei); w && !(w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            // Changing a window flag hides the window in Qt, so it has to be shown again.
            w->show();
        }
        if (QWidget* w = h->Fenster(Hilfedatei)) {
            w->raise();
            w->activateWindow();
        }
    });
    return a;
}

void TabelleSpeichern(QWidget* fenster, const QString& vorschlag, const std::string& csv)
{
    const QString datei =
        plat::AskSaveFileName(fenster, "Tabelle speichern", vorschlag, "CSV-Dateien (*.csv)", "csv");
    if (!datei.isEmpty())
        plat::WriteFileSafely(fenster, datei, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

void BildSpeichern(QWidget* fenster, const QString& vorschlag, const QImage& bild)
{
    const QString datei =
        plat::AskSaveFileName(fenster, "Bild speichern", vorschlag, "PNG-Bilder (*.png)", "png");
    if (!datei.isEmpty())
        plat::SavePng(fenster, bild, datei);
}
