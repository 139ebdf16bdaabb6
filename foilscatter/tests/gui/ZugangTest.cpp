// Screen readers and the clipboard: every control and picture of every window has a
// name, the scene and the angle diagram say what they show, Ctrl+C copies the angle
// table as text and the pictures as images.
#include "Hauptfenster.h"
#include "foilscatter/FlugFormular.h"
#include "platform/CanvasQt.h"
#include "platform/testing/AccessTesting.h"

#include <QClipboard>

namespace {

using plat::test::AccessibleDescription;
using plat::test::AccessibleName;

using Zugang = Hauptfenster;

// Nameless controls from all windows are gathered in one list and checked once at the end, so a
// single run reports every gap. The main window is searched twice, without and with a beam.
TEST_F(Zugang, JedesFensterNenntJedeBedienungUndJedesBild)
{
    QStringList namenlos;
    plat::test::CollectNameless(namenlos, h, "Hauptfenster ohne Schar");
    Schar(20);
    plat::test::CollectNameless(namenlos, h, "Hauptfenster mit Schar");

    // The casts give the list one element type, since the forms are of different classes.
    for (plat::Form* form :
         {static_cast<plat::Form*>(f->Start.get()), static_cast<plat::Form*>(f->Info.get()),
          static_cast<plat::Form*>(f->Gitterdialog.get()), static_cast<plat::Form*>(f->Schardialog.get()),
          static_cast<plat::Form*>(f->Warten.get()), static_cast<plat::Form*>(h->Flugfenster())}) {
        form->Show();
        plat::test::CollectNameless(namenlos, form, form->objectName());
        form->hide();
    }
    // The progress window is driven through its interface, as a calculation would do it, and is
    // searched between Beginne and Beende, while it stands at 420 of 1000.
    IFortschritt& fortschritt = *f->Fortschritt;
    fortschritt.Beginne(TAlphateilchenSchar::Fortschrittstitel, 1000);
    fortschritt.Fortschritt(420, 1000);
    plat::test::CollectNameless(namenlos, f->Fortschritt.get(), "Fortschritt");
    fortschritt.Beende();

    TForm7* w = f->Winkel.get();
    // The answer has to be set up before the click on Button12 further down, because that click
    // opens the window modally. The click on Button1 inside closes it again.
    auto antwort = AnswerModal([&](QWidget*) {
        plat::test::CollectNameless(namenlos, w, "Winkelverteilung");
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();

    // Joined into one string so that a failure prints the names of the controls concerned; an
    // empty list gives the empty string.
    EXPECT_EQ(namenlos.join('\n').toStdString(), "");
}

TEST_F(Zugang, SzeneNenntZoomstufeUndMassstab)
{
    EXPECT_EQ(AccessibleName(Bildfeld()), "Versuchsaufbau");
    Schar(20);
    Zoomstufe(0);
    // The apparatus area is 0.26 m wide on 672 pixels: 100 pixels are 3.87 cm, and
    // one step in (factor 0.8) makes them 3.10 cm.
    EXPECT_EQ(
        AccessibleDescription(Bildfeld()),
        "Versuchsaufbau, Zoomstufe 0, Maßstab: 100 Pixel = 3,9*10^-02 m; 20 Alphateilchen, Bahnen nicht "
        "dargestellt");
    Zoomstufe(1);
    EXPECT_TRUE(AccessibleDescription(Bildfeld())
                    .starts_with("Versuchsaufbau, Zoomstufe 1, Maßstab: 100 Pixel = 3,1*10^-02 m;"))
        << AccessibleDescription(Bildfeld());
    // Switches the drawing of the paths on. The events are processed before the description is
    // read again.
    F<QCheckBox>("CheckBox4")->click();
    QApplication::processEvents();
    // The word "Bahnen" belongs to the expected ending: "dargestellt" alone would also match
    // "Bahnen nicht dargestellt".
    EXPECT_TRUE(AccessibleDescription(Bildfeld()).ends_with("20 Alphateilchen, Bahnen dargestellt"))
        << AccessibleDescription(Bildfeld());
}

TEST_F(Zugang, StrgCKopiertSzeneWinkeltabelleUndDiagramm)
{
    Schar(200, 4, true);
    Zoomstufe(3);
    plat::test::PressCopy(Bildfeld());
    // The clipboard must hold exactly the picture of the scene. The const_cast is there because
    // Bild() gives a pointer to const, while QtImage is called with a non-const bitmap.
    EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(*const_cast<plat::Bitmap*>(h->Bild())));

    TForm7* w = f->Winkel.get();
    auto antwort = AnswerModal([&](QWidget*) {
        plat::test::PressCopy(Find<plat::StringGrid>(w, "StringGrid1"));
        const QStringList zeilen = QGuiApplication::clipboard()->text().split('\n');
        // One heading and 181 rows for 0° to 180° make 182 lines. A line break after the last row
        // would give an extra empty entry and fail here.
        ASSERT_EQ(zeilen.size(), 182);
        EXPECT_EQ(zeilen[0], "Ablenkwinkel:\tAbsolute Häufigkeit:\tRelative Häufigkeit:");
        int summe = 0;
        for (int i = 0; i <= 180; ++i) {
            // Row 0 is the heading, so angle i stands in row i + 1: 90° is in zeilen[91].
            const QStringList zellen = zeilen[i + 1].split('\t');
            // Stops here on a wrong number of cells, since the lines below index up to zellen[2].
            ASSERT_EQ(zellen.size(), 3) << i;
            EXPECT_EQ(zellen[0], QString::number(i) + "°");
            summe += zellen[1].toInt();
            EXPECT_TRUE(zellen[2].endsWith('%')) << zellen[2].toStdString();
        }
        EXPECT_EQ(summe, 200); // every particle in exactly one row

        auto* bild = Find<plat::Image>(w, "Image1");
        EXPECT_EQ(AccessibleName(bild), "Diagramm der Ablenkwinkel");
        // Only the beginning is compared, because the highest count that follows depends on the
        // beam.
        EXPECT_TRUE(
            AccessibleDescription(bild).starts_with("Diagramm: absolute Häufigkeit der Alphateilchen über "
                                                    "dem Ablenkwinkel, 0° bis 180°; y-Achse linear, "
                                                    "Säulen, mit Gitter; höchste Anzahl in einem Grad: "))
            << AccessibleDescription(bild);
        // Both groups are switched before the description is read, so the picture copied below is
        // the diagram with relative counts and a logarithmic axis, not the one first shown.
        Find<plat::RadioGroup>(w, "RadioGroup1")->Button(1)->click();
        Find<plat::RadioGroup>(w, "RadioGroup3")->Button(1)->click();
        EXPECT_TRUE(AccessibleDescription(bild).starts_with("Diagramm: relative Häufigkeit"))
            << AccessibleDescription(bild);
        // Searched for anywhere in the text, as the axis is named in the middle of the
        // description.
        EXPECT_TRUE(AccessibleDescription(bild).find("y-Achse logarithmisch") != std::string::npos)
            << AccessibleDescription(bild);
        plat::test::PressCopy(bild);
        EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(bild->Picture()));
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();
}

} // namespace
