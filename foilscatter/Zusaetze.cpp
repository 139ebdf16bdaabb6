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
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    fenster->addAction(a);
    QObject::connect(a, &QAction::triggered, fenster, [fenster, hilfe = std::move(hilfe), stichwort, modal] {
        if (plat::Hilfe* h = hilfe())
            h->Stichwort(Hilfedatei, stichwort, modal ? fenster : nullptr);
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
