#include "foilscatter/Zusaetze.h"

#include "platform/Help.h"

#include <QAction>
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
