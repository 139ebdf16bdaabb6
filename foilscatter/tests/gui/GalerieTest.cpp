// Pictures of every window in its characteristic states for people to look at, in
// build/gallery/, with checks of sizes and a few key pixels.
#include "Hauptfenster.h"
#include "platform/CanvasQt.h"

#include <QProgressBar>

#include <cmath>

namespace {

QImage Aufnehmen(QWidget* w, const std::string& name)
{
    QApplication::processEvents();
    const QImage bild = w->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromStdString(GaleriePfad(name))));
    return bild;
}

/// Shows `form` without waiting, takes its picture and hides it again.
QImage Nebenfenster(plat::Form* form, const std::string& name)
{
    form->Show();
    QImage bild = Aufnehmen(form, name);
    form->hide();
    return bild;
}

using Galerie = Hauptfenster;

TEST_F(Galerie, Dialoge)
{
    const QImage start = Nebenfenster(f->Start.get(), "foilscatter-start");
    EXPECT_EQ(start.size(), QSize(646, 410));
    const QImage info = Nebenfenster(f->Info.get(), "foilscatter-info");
    EXPECT_EQ(info.size(), QSize(794, 558));
    EXPECT_EQ(Nebenfenster(f->Gitterdialog.get(), "foilscatter-lattice").size(), QSize(414, 429));
    EXPECT_EQ(Nebenfenster(f->Schardialog.get(), "foilscatter-beam").size(), QSize(293, 251));
    EXPECT_EQ(Nebenfenster(f->Warten.get(), "foilscatter-wait").size(), QSize(300, 49));

    IFortschritt& fortschritt = *f->Fortschritt;
    fortschritt.Beginne(TAlphateilchenSchar::Fortschrittstitel, 1000);
    fortschritt.Fortschritt(420, 1000);
    const QImage balken = Aufnehmen(f->Fortschritt.get(), "foilscatter-progress");
    fortschritt.Beende();
    EXPECT_EQ(balken.size(), QSize(493, 65));
}

TEST_F(Galerie, Zoomstufen)
{
    // Few enough paths that single ones can be told apart inside the lattice.
    Schar(300, 4, true);
    F<QCheckBox>("CheckBox4")->click();
    int stufe = 0;
    for (int schritt : {0, 12, 53, 56, 70, 76, 79, 85, 100, 114, 120, 126}) {
        Rad(stufe - schritt); // on from the last step, about the window's centre
        stufe = schritt;
        QApplication::processEvents();
        if (schritt == 85) {
            // Once atoms show, bring the one nearest the centre into the middle, so the
            // deeper steps show its nucleus.
            const TRechteck sicht = Szene().Sichtbereich();
            const TPunkt mitte{(sicht.P1.x + sicht.P2.x) / 2, (sicht.P1.y + sicht.P2.y) / 2};
            TPunkt naechstes = Szene().Gitter().Gitteratome().front();
            auto abstand = [&](TPunkt p) { return std::hypot(double(p.x - mitte.x), double(p.y - mitte.y)); };
            for (const TPunkt& p : Szene().Gitter().Gitteratome())
                if (abstand(p) < abstand(naechstes))
                    naechstes = p;
            h->ZeigePunkt(naechstes);
            QApplication::processEvents();
            const TPixel jetzt = Szene().PunktZuPixel(naechstes);
            EXPECT_EQ(jetzt, (TPixel{336, 336}));
        }
        char name[64];
        std::snprintf(name, sizeof name, "foilscatter-main-step%03d", schritt);
        const QImage bild = Aufnehmen(h, name);
        EXPECT_EQ(bild.size(), QSize(1016, 734));
        // The picture on the screen is the scene as last drawn.
        const QImage szene = plat::QtImage(*const_cast<plat::Bitmap*>(h->Bild()));
        const QPoint ecke = Bildfeld()->mapTo(h, QPoint(0, 0));
        EXPECT_EQ(bild.copy(QRect(ecke, QSize(672, 672))).convertToFormat(QImage::Format_RGB32),
                  szene.convertToFormat(QImage::Format_RGB32))
            << name;
    }
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMin());
}

TEST_F(Galerie, Winkelverteilung)
{
    Schar(3000, 4, true);
    struct Art {
        const char* name;
        int log, darstellung, haeufigkeit;
    };
    const Art arten[] = {
        {"absolute-linear", 0, 0, 0},
        {"absolute-log", 1, 0, 0},
        {"relative-linear", 0, 0, 1},
        {"relative-log", 1, 0, 1},
    };
    TForm7* w = f->Winkel.get();
    int bilder = 0;
    auto antwort = AnswerModal([&](QWidget*) {
        for (const Art& a : arten)
            for (int punkte : {0, 1}) {
                Find<plat::RadioGroup>(w, "RadioGroup1")->Button(a.log)->click();
                Find<plat::RadioGroup>(w, "RadioGroup2")->Button(punkte)->click();
                Find<plat::RadioGroup>(w, "RadioGroup3")->Button(a.haeufigkeit)->click();
                const QImage bild =
                    Aufnehmen(w, std::string("foilscatter-angles-") + a.name + (punkte ? "-dots" : "-bars"));
                EXPECT_EQ(bild.size(), QSize(964, 489));
                ++bilder;
            }
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();
    EXPECT_EQ(bilder, 8);
}

} // namespace
