// Drives the evaluation window offscreen with a finished run state of its own:
// table, options, segments drawn with the mouse, printing, and its gallery pictures.
#include "decaydice/Auswertung.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/testing/Testing.h"

#include <QCheckBox>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

/// 500 Laplace dice: 84 sixes in the first throw, then five sixths of the rest
/// survive each throw, down to 0 after 28 throws.
std::vector<int> Verlauf500()
{
    // The division truncates, so the count falls at every step and the loop ends: 500, 416, 346,
    // 288, 240 and so on to 2, 1, and then 1 * 5 / 6 = 0. The tests below count on these exact
    // values.
    std::vector<int> v{500, 416};
    while (v.back() > 0)
        v.push_back(v.back() * 5 / 6);
    return v;
}

std::string GaleriePfad(const char* name)
{
    // An existing directory is no error here, so every test can ask for its path without caring
    // which one runs first.
    std::filesystem::create_directories(GALLERY_DIR);
    return std::string(GALLERY_DIR) + "/" + name + ".png";
}

/// Pixels in which two pictures of the same size differ.
std::vector<QPoint> Unterschiede(const QImage& a, const QImage& b)
{
    // An empty result means equal pictures. The loop runs over the size of a, so b must be at
    // least as large; the points come row by row from the top.
    std::vector<QPoint> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                d.emplace_back(x, y);
    return d;
}

/// Distance of p from the segment a-b.
double Abstand(QPointF p, QPointF a, QPointF b)
{
    // Projects p onto the line through a and b and clamps the foot to the segment, so beyond an
    // end the distance to that end counts. For a = (150,150), b = (350,300), p = (250,225): t =
    // 31250 / 62500 = 0.5, the foot is p itself and the distance 0. If a and b coincide, t stays
    // 0, which avoids dividing by zero.
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

// Fixture that owns the run state and the window. A test changes lauf first and then calls Zeigen,
// which builds the window from it; the mouse helpers and Bild work on the picture that Zeigen
// looked up, so they need a window that is still open.
class Auswertung : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts have a decimal comma, as in "16,8%", so the locale is fixed before
        // any window is built, whatever the machine is set to.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        plat::ApplyApplicationDefaults();
        lauf.Zustand = TZustand::Beendet;
        lauf.Wuerfeltyp = TWuerfeltyp::Laplace;
        lauf.Wahrscheinlichkeit = 0.5; // left over from an abstract run; type 0 must use 1/6
        lauf.ZeitProSchritt.Setze(2, 1.0);
        lauf.Verlauf = Verlauf500();
    }
    void TearDown() override { fenster.reset(); }

    // Builds a new window each time, so bild is looked up again; after fenster.reset() the old
    // pointer dangles until the next call. The ASSERTs leave only this helper, not the test that
    // called it.
    void Zeigen(TEdition ausgabe = TEdition::Lehrer)
    {
        fenster = std::make_unique<TAuswertung_Formular>(lauf, ausgabe);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        bild = plat::test::Find<plat::Image>(fenster.get(), "Image1");
        ASSERT_NE(bild, nullptr);
    }
    // Hides and shows the same window object, so what it does on showing runs again while bild
    // stays valid. Zeigen would instead start with a new window.
    void NeuZeigen()
    {
        fenster->hide();
        fenster->show();
        QApplication::processEvents();
    }

    template <class T> T* Find(const char* name) { return plat::test::Find<T>(fenster.get(), name); }
    QCheckBox* Kaestchen(const char* name) { return Find<QCheckBox>(name); }
    // Clicks the button as a user would rather than setting the index, so the window's reaction to
    // the click is tested too.
    void Waehlen(const char* gruppe, int item) { Find<plat::RadioGroup>(gruppe)->Button(item)->click(); }

    /// The picture Image1 holds, and the diagram as the renderer drew it last.
    QImage Bild() const { return plat::QtImage(bild->Picture()).copy(); }
    // Both functions copy the pixels, so a picture kept from before an action does not change when
    // the window draws on.
    QImage Diagramm() const { return plat::QtImage(D().Bild()).copy(); }
    const TDiagrammZeichner& D() const { return fenster->Diagramm(); }

    // knopf is the button that caused the event, knoepfe are those held down once it has happened,
    // as in Qt: a move has no causing button, and a release no longer lists the released one.
    // sendEvent delivers at once, so the picture can be compared right after the call.
    void Maus(QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe,
              Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QMouseEvent e(typ, QPointF(p), QPointF(bild->mapToGlobal(p)), knopf, knoepfe, tasten);
        QCoreApplication::sendEvent(bild, &e);
    }
    void Druecken(QPoint p, Qt::MouseButton k = Qt::LeftButton) { Maus(QEvent::MouseButtonPress, p, k, k); }
    // The left button counts as held by default, even when no Druecken came before; the tests use
    // this to send moves after a segment has ended.
    void Ziehen(QPoint p, Qt::MouseButtons k = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier)
    {
        Maus(QEvent::MouseMove, p, Qt::NoButton, k, t);
    }
    void Loslassen(QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        Maus(QEvent::MouseButtonRelease, p, k, Qt::NoButton);
    }

    // Declared before fenster, so it is destroyed after the window that was built with it.
    TLaufzustand lauf;
    std::unique_ptr<TAuswertung_Formular> fenster;
    plat::Image* bild = nullptr;
};

// --- table and title line -----------------------------------------------------------

struct TabellenFall {
    // One run and what the window must show for it. The last entry of zeilen belongs to the
    // closing row of the table, the ones before it to rows 1, 2 and so on, so a long run needs
    // only a few sample rows.
    const char* name;
    TWuerfeltyp typ;
    double p;
    double sekunden;
    std::vector<int> verlauf;
    QString titel;
    QString trefferWort;
    std::vector<QStringList> zeilen; // rows 1, 2, ... and the closing row
    long long schrittbereich; // shows which probability the diagram got
};

TEST_F(Auswertung, TabelleUndTitelzeile)
{
    const auto v = Verlauf500();
    // The history has 29 entries, so k = 28 throws, and the closing row carries number 29 and the
    // time 29 s.
    const int k = static_cast<int>(v.size()) - 1;
    // The Laplace case is given 0.5 as probability on purpose: the title must still say 0,166667.
    // The abstract case must show its own 0.3, and its times pass from seconds to minutes at the
    // second row.
    const std::vector<TabellenFall> faelle = {
        {"Laplace",
         TWuerfeltyp::Laplace,
         0.5,
         1.0,
         v,
         "Typ: Üblicher Laplace-Würfel;  \"Zerfalls\"-Wahrscheinlichkeit pro Schritt: 0,166667;  "
         "Zeit pro Schritt: 1,0 s",
         "Sechser",
         {{"1", "1,0 s", "500", "416", "84", "16,8%"},
          {"2", "2,0 s", "416", "346", "70", "16,8%"},
          {QString::number(k + 1), QString::number(k + 1) + " s", "0", "-", "-", "-"}},
         32},
        {"abstrakt, Zeit in Minuten",
         TWuerfeltyp::Abstrakt,
         0.3,
         30.0,
         {10, 7, 7, 0},
         "Typ: \"Abstrakter\" Würfel;  \"Zerfalls\"-Wahrscheinlichkeit pro Schritt: 0,300000;  "
         "Zeit pro Schritt: 30 s",
         "Treffer",
         {{"1", "30 s", "10", "7", "3", "30,0%"},
          {"2", "1,0 min", "7", "7", "0", "0,0%"},
          {"3", "1,5 min", "7", "0", "7", "100,0%"},
          {"4", "2,0 min", "0", "-", "-", "-"}},
         5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lauf.Wuerfeltyp = f.typ;
        lauf.Wahrscheinlichkeit = f.p;
        // The first argument 2 goes with seconds here: 30.0 comes back as "30 s" in row 1 and as
        // "1,0 min" in row 2.
        lauf.ZeitProSchritt.Setze(2, f.sekunden);
        lauf.ZeitProSchritt.Normalisieren();
        lauf.Verlauf = f.verlauf;
        Zeigen();

        EXPECT_EQ(fenster->windowTitle(), "Auswertung:");
        EXPECT_EQ(Find<plat::Label>("Label1")->Caption(), f.titel);
        EXPECT_EQ(D().Schrittbereich(), f.schrittbereich);

        auto* g = Find<plat::StringGrid>("StringGrid1");
        // A history of n counts holds n - 1 throws. The table adds the heading and the closing
        // row: {10, 7, 7, 0} gives 3 throws and 5 rows, the closing one being row 4. The row count
        // is an ASSERT because the loops below read these rows.
        const int throws = static_cast<int>(f.verlauf.size()) - 1;
        ASSERT_EQ(g->RowCount(), throws + 2);
        EXPECT_EQ(g->TopRow(), 1);
        const QStringList kopf = {" Schritt Nr.:",
                                  " verstrichene Zeit:",
                                  " Anzahl Würfel vorher:",
                                  " Anzahl Würfel nachher:",
                                  " Anzahl " + f.trefferWort + ":",
                                  " Anteil " + f.trefferWort + ":"};
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(g->Cells(s, 0), kopf[s]);

        for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
            // Sends the last expected entry to the closing row. For Laplace, entries 0 and 1 go to
            // rows 1 and 2 and entry 2 jumps to row 29; in the abstract case entry 3 lands in row
            // 4, directly after the others.
            const int r = i + 1 == f.zeilen.size() ? throws + 1 : static_cast<int>(i) + 1;
            for (int s = 0; s < 6; ++s) {
                const QString zelle = g->Cells(s, r);
                EXPECT_EQ(zelle.trimmed(), f.zeilen[i][s]) << "row " << r << " col " << s;
                // Centred with leading blanks: about as much room left as right.
                const QFontMetrics fm(g->font());
                // One more leading blank adds its width on the left and takes it away on the
                // right, so the difference moves in steps of two blanks, and exact centring cannot
                // be asked for. With a column of 100, a text of 40 and blanks of 4, seven blanks
                // give 28 left and 32 right.
                const int rechts = g->ColWidth(s) - fm.horizontalAdvance(zelle);
                const int links = fm.horizontalAdvance(zelle) - fm.horizontalAdvance(zelle.trimmed());
                EXPECT_GT(links, 0) << "row " << r << " col " << s;
                EXPECT_LE(std::abs(rechts - links), 2 * fm.horizontalAdvance(' '))
                    << "row " << r << " col " << s;
            }
        }
        // The window goes before the next case changes the run state it was built with.
        fenster.reset();
    }
}

// --- options --------------------------------------------------------------------------

struct Optionen {
    // Expected state after a step. The names ending in An say whether the checkbox is enabled,
    // those without it whether it is checked; the fields from halbwertmodus on are what the
    // renderer must have received.
    bool halbwert, halbwertAn, halbwertszeit, halbwertszeitAn, gitter, gitterAn;
    THalbwertlinien halbwertmodus;
    bool flaechen, ohneGitter, zeitachse, gestreckt;
};

TEST_F(Auswertung, OptionenSteuernDasDiagramm)
{
    Zeigen();
    // Taken from the fresh window, so the steps only check that the range stays the same unless
    // stretching is on.
    const long long normalerBereich = D().Schrittbereich();
    // Compares both sides of each option, the checkboxes and the renderer's settings, so a box
    // that changes without reaching the drawing is noticed.
    auto pruefen = [&](const Optionen& o) {
        EXPECT_EQ(Kaestchen("CheckBox1")->isChecked(), o.halbwert);
        EXPECT_EQ(Kaestchen("CheckBox1")->isEnabled(), o.halbwertAn);
        EXPECT_EQ(Kaestchen("CheckBox2")->isChecked(), o.halbwertszeit);
        EXPECT_EQ(Kaestchen("CheckBox2")->isEnabled(), o.halbwertszeitAn);
        EXPECT_EQ(Kaestchen("CheckBox4")->isChecked(), o.gitter);
        EXPECT_EQ(Kaestchen("CheckBox4")->isEnabled(), o.gitterAn);
        EXPECT_EQ(D().Halbwertmodus(), o.halbwertmodus);
        EXPECT_EQ(D().Flaechen(), o.flaechen);
        EXPECT_EQ(D().OhneGitter(), o.ohneGitter);
        EXPECT_EQ(D().Zeitachse(), o.zeitachse);
        // Stretched: the range ends one throw after the count first fell to 14 or
        // fewer (below 3 % of 500), which is 13 after throw 19.
        EXPECT_EQ(D().Schrittbereich(), o.gestreckt ? 20 : normalerBereich);
        EXPECT_TRUE(D().OhneEndmarke());
        EXPECT_TRUE(D().Gross());
        EXPECT_EQ(Bild(), Diagramm()) << "Image1 shows the current drawing";
    };
    constexpr THalbwertlinien K = THalbwertlinien::Keine, H = THalbwertlinien::Halbwert,
                              Z = THalbwertlinien::MitHalbwertszeit;
    const Optionen start{false, true, false, false, true, true, K, false, false, true, false};
    pruefen(start);
    // In RadioGroup2 item 0 is the curve and 1 the areas; in RadioGroup1 item 0 is the axis in
    // throws and 1 the time axis.
    EXPECT_EQ(Find<plat::RadioGroup>("RadioGroup2")->ItemIndex(), 0);
    EXPECT_EQ(Find<plat::RadioGroup>("RadioGroup1")->ItemIndex(), 1);

    struct Schritt {
        const char* was;
        std::function<void()> tun;
        Optionen danach;
    };
    // The steps build on each other, so their order matters. Choosing the areas unchecks and
    // disables the grid box; going back to the curve enables it again but leaves it unchecked,
    // which is why the grid needs a click of its own afterwards.
    const std::vector<Schritt> schritte = {
        {"Halbwert an",
         [&] { Kaestchen("CheckBox1")->click(); },
         {true, true, false, true, true, true, H, false, false, true, false}},
        {"Halbwertszeit an",
         [&] { Kaestchen("CheckBox2")->click(); },
         {true, true, true, true, true, true, Z, false, false, true, false}},
        {"Halbwert aus nimmt Halbwertszeit mit",
         [&] { Kaestchen("CheckBox1")->click(); },
         {false, true, false, false, true, true, K, false, false, true, false}},
        {"Flächen",
         [&] { Waehlen("RadioGroup2", 1); },
         {false, true, false, false, false, false, K, true, true, true, false}},
        {"zurück zur Kurve",
         [&] { Waehlen("RadioGroup2", 0); },
         {false, true, false, false, false, true, K, false, true, true, false}},
        {"Gitter wieder an",
         [&] { Kaestchen("CheckBox4")->click(); },
         {false, true, false, false, true, true, K, false, false, true, false}},
        {"x-Achse in Schritten",
         [&] { Waehlen("RadioGroup1", 0); },
         {false, true, false, false, true, true, K, false, false, false, false}},
        {"gestreckt",
         [&] { Kaestchen("CheckBox3")->click(); },
         {false, true, false, false, true, true, K, false, false, false, true}},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.was);
        const QImage vorher = Bild();
        s.tun();
        pruefen(s.danach);
        EXPECT_NE(Bild(), vorher) << "the diagram was drawn anew";
    }

    // "Halbwertszeit" cannot be checked before "Halbwert".
    Kaestchen("CheckBox2")->click();
    // CheckBox1 is off at this point, so CheckBox2 is disabled, and click() does nothing on a
    // disabled button.
    EXPECT_FALSE(Kaestchen("CheckBox2")->isChecked());

    // Every showing starts with the default options again.
    Kaestchen("CheckBox1")->click();
    Waehlen("RadioGroup2", 1);
    // By now the half-value line, the areas, the axis in throws and the stretching from the last
    // step are all set, so each of them has to be reset by the showing.
    NeuZeigen();
    pruefen(start);
    EXPECT_EQ(Find<plat::RadioGroup>("RadioGroup2")->ItemIndex(), 0);
    EXPECT_EQ(Find<plat::RadioGroup>("RadioGroup1")->ItemIndex(), 1);
    EXPECT_FALSE(Kaestchen("CheckBox3")->isChecked());
}

TEST_F(Auswertung, SchuelerausgabeOhneHalbwertlinien)
{
    Zeigen(TEdition::Schueler);
    // Switching to the areas and back, and showing the window again, both set the options anew.
    // The second pass makes sure that neither unlocks the half-value boxes in this edition.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        SCOPED_TRACE(durchgang == 0 ? "first showing" : "second showing");
        Kaestchen("CheckBox1")->click();
        Kaestchen("CheckBox2")->click();
        Waehlen("RadioGroup2", 1);
        Waehlen("RadioGroup2", 0);
        EXPECT_FALSE(Kaestchen("CheckBox1")->isEnabled());
        EXPECT_FALSE(Kaestchen("CheckBox1")->isChecked());
        EXPECT_FALSE(Kaestchen("CheckBox2")->isEnabled());
        EXPECT_FALSE(Kaestchen("CheckBox2")->isChecked());
        EXPECT_EQ(D().Halbwertmodus(), THalbwertlinien::Keine);
        NeuZeigen();
    }
}

// --- segments drawn by hand -------------------------------------------------------------

TEST_F(Auswertung, StreckeMitGummibandUndGruenemEnde)
{
    Zeigen();
    // The renderer's own picture serves as the clean reference; segments appear only in Image1, so
    // any difference between the two comes from drawing by hand.
    const QImage sauber = Diagramm();
    ASSERT_EQ(Bild(), sauber);
    // a-b is horizontal and a-c vertical, so a leftover pixel of the first band is found by its
    // coordinate alone. The diagonal a-e is hypot(200, 150) = 250 pixels long.
    const QPoint a(150, 150), b(350, 150), c(150, 300), e(350, 300);

    Druecken(a);
    Ziehen(b);
    auto band = Unterschiede(Bild(), sauber);
    // The band covers 201 pixels from x = 150 to 350, but the gaps of the pattern leave some
    // unchanged, so only about half are required; the same goes for the 151 pixels of a-c below.
    EXPECT_GT(band.size(), 100u) << "dash-dot band along a-b";
    for (const QPoint& p : band)
        ASSERT_TRUE(p.y() == 150 && p.x() >= 150 && p.x() <= 350) << p.x() << "," << p.y();

    // Moving on restores the pixels of the old band (inverting pen).
    Ziehen(c);
    band = Unterschiede(Bild(), sauber);
    EXPECT_GT(band.size(), 75u);
    for (const QPoint& p : band)
        ASSERT_TRUE(p.x() == 150 && p.y() >= 150 && p.y() <= 300) << p.x() << "," << p.y();

    // Release: a solid green 2-pixel segment a-e, no trace of the band.
    Loslassen(e);
    // The release came at e with no move there before, so the end must follow the release point
    // and not the last move to c.
    const QImage fertig = Bild();
    // (250,225) is the middle of a-e.
    EXPECT_EQ(fertig.pixelColor(250, 225), QColor(0, 128, 0));
    int gruen = 0;
    for (const QPoint& p : Unterschiede(fertig, sauber)) {
        ASSERT_LE(Abstand(p, a, e), 2.0) << p.x() << "," << p.y();
        gruen += fertig.pixelColor(p) == QColor(0, 128, 0);
    }
    EXPECT_GT(gruen, 2 * 250); // the segment is about 250 pixels long

    // Moves after the release draw nothing.
    Ziehen(b);
    EXPECT_EQ(Bild(), fertig);
}

TEST_F(Auswertung, AndereTastenOderUmschalttastenVerschiebenDasEndeNicht)
{
    Zeigen();
    const QPoint a(150, 150), b(350, 150), c(250, 300);
    Druecken(a);
    Ziehen(b);
    // The point c lies away from a-b, so an end that followed one of the moves below would change
    // the picture. The drag stays open through all cases, and as none may alter it, each starts
    // from the same state.
    const QImage gezogen = Bild();
    const struct {
        const char* was;
        Qt::MouseButtons knoepfe;
        Qt::KeyboardModifiers tasten;
    } faelle[] = {
        {"Shift", Qt::LeftButton, Qt::ShiftModifier},
        {"Strg", Qt::LeftButton, Qt::ControlModifier},
        {"linke und mittlere Taste", Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier},
        {"rechte Taste", Qt::RightButton, Qt::NoModifier},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Ziehen(c, f.knoepfe, f.tasten);
        EXPECT_EQ(Bild(), gezogen);
    }
}

TEST_F(Auswertung, StreckenVerschwinden)
{
    // Image1 is 600 pixels wide, so x = 650 lies to the right of it. The events are sent straight
    // to the widget, which therefore gets this position as well.
    const QPoint a(150, 150), b(350, 250), draussen(650, 250);
    const struct {
        const char* was;
        std::function<void()> tun;
    } faelle[] = {
        {"rechte Taste löscht fertige Strecken",
         [&] {
             Druecken(a);
             Ziehen(b);
             Loslassen(b);
             // The whole drag with the right button must leave nothing behind, neither the
             // finished segment nor a new one.
             Druecken(b, Qt::RightButton);
             Ziehen(a, Qt::RightButton);
             Loslassen(a, Qt::RightButton);
         }},
        {"Verlassen des Bildes gibt die Strecke auf",
         [&] {
             Druecken(a);
             Ziehen(b);
             Ziehen(draussen);
             Loslassen(draussen);
         }},
        {"rechte Taste während des Ziehens gibt die Strecke auf",
         [&] {
             Druecken(a);
             Ziehen(b);
             // Sent through Maus because the left button stays down throughout: the press lists
             // both buttons, the release still the left one. The move and release that follow look
             // like a normal left drag and must not take up the segment again.
             Maus(QEvent::MouseButtonPress, b, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
             Maus(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::LeftButton);
             Ziehen(a);
             Loslassen(a);
         }},
        {"neues Zeichnen des Diagramms löscht Strecken",
         [&] {
             Druecken(a);
             Ziehen(b);
             Loslassen(b);
             // Two clicks switch the grid off and on again, so the diagram ends as it began and
             // can be compared with the clean picture.
             Kaestchen("CheckBox4")->click();
             Kaestchen("CheckBox4")->click();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Zeigen();
        const QImage sauber = Diagramm();
        f.tun();
        EXPECT_EQ(Bild(), sauber);
        fenster.reset();
    }
}

// --- printing ---------------------------------------------------------------------------

/// Answers the print dialog as soon as it is open; returns whether it was seen.
bool DruckdialogBeantworten(bool bestaetigen, const std::function<void()>& aktion)
{
    // Declared before the timer, so it outlives the timer whose handler writes to it.
    bool gesehen = false;
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (d && d->isVisible() && d->objectName() == "Druckdialog") {
                gesehen = true;
                bestaetigen ? d->accept() : d->reject();
            }
        }
    });
    // The action does not return while a modal dialog is open, so the answer has to come from the
    // dialog's own event loop, where the timer fires every 20 ms. If no dialog opens, the action
    // simply returns and the result is false.
    waechter.start(20);
    aktion();
    return gesehen;
}

TEST_F(Auswertung, DruckenAufEineHochformatseite)
{
    Zeigen();
    const QString pdf = QString(GALLERY_DIR) + "/decaydice-evaluation-print.pdf";
    std::filesystem::create_directories(GALLERY_DIR);
    // A file left from an earlier run would make the check after the cancelled dialog fail.
    QFile::remove(pdf);
    // The printer is shared with the window, so settings made here apply to what the button
    // prints.
    QPrinter& drucker = plat::SharedPrinter();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    drucker.setPageOrientation(QPageLayout::Landscape); // "Drucken" asks for portrait itself
    auto* knopf = Find<QPushButton>("Button2");

    // A mouse click on "Drucken" leaves the focus in the table, so the page shows the
    // table as the screen does: no highlighted cell.
    auto* tabelle = Find<plat::StringGrid>("StringGrid1");
    tabelle->setFocus();
    EXPECT_TRUE(DruckdialogBeantworten(false, [&] { QTest::mouseClick(knopf, Qt::LeftButton); }));
    EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled dialog prints nothing";
    // The dialog took the activation away, and a widget has the focus only in the active window,
    // so the window must be active again before the focus is checked.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_TRUE(tabelle->hasFocus());
    const QImage seite = fenster->DruckBild();
    // Position in the window's coordinates, as the page is a picture of the whole window. A
    // highlighted cell would show another colour than the table's base here.
    const QPoint ersteZelle = tabelle->viewport()->mapTo(fenster.get(), QPoint(6, 22 + 6));
    EXPECT_EQ(seite.pixelColor(ersteZelle), tabelle->palette().color(QPalette::Base));
    EXPECT_EQ(seite, fenster->grab().toImage());

    EXPECT_TRUE(DruckdialogBeantworten(true, [&] { knopf->click(); }));
    plat::test::ExpectOnePortraitImagePage(pdf);
    // Clears the file name, so that later use of the shared printer does not write into this PDF.
    drucker.setOutputFileName(QString());
}

// --- gallery ------------------------------------------------------------------------------

TEST_F(Auswertung, Galerie)
{
    auto aufnehmen = [&](const char* name) {
        // Lets pending repaints finish before the window is captured.
        QApplication::processEvents();
        const QImage img = fenster->grab().toImage();
        EXPECT_TRUE(img.save(QString::fromStdString(GaleriePfad(name))));
        EXPECT_EQ(img.size(), QSize(844, 686));
        return img;
    };
    const QPoint ursprung(17, 8); // Image1 in the window

    Zeigen();
    QImage kurve = aufnehmen("decaydice-evaluation-curve");
    // Comparing two QImages also compares their formats, so the diagram is first brought to that
    // of the captured window.
    EXPECT_EQ(kurve.copy(QRect(ursprung, QSize(600, 361))), Diagramm().convertToFormat(kurve.format()));

    Waehlen("RadioGroup2", 1);
    const QImage flaechen = aufnehmen("decaydice-evaluation-bars");
    {
        // Legend square of the decayed part beside the plot.
        const int r = D().Links() + D().Breite(), t = D().Unten() - D().Hoehe();
        // r is the right edge of the plot and t its top, so the spot moves with the plot and not
        // with the window.
        EXPECT_EQ(flaechen.pixelColor(ursprung + QPoint(r + 28, t + 109)), QColor(136, 136, 136));
    }

    Waehlen("RadioGroup2", 0);
    // The areas left the grid unchecked, so this click brings it back. CheckBox1 has to come
    // before CheckBox2, which is disabled until then.
    Kaestchen("CheckBox4")->click();
    Kaestchen("CheckBox1")->click();
    Kaestchen("CheckBox2")->click();
    const QImage halbwert = aufnehmen("decaydice-evaluation-halflife");
    {
        const QColor gruen(0, 128, 0);
        // 500 dice, 288 after throw 3 and 240 after throw 4: the crossing of 250 at
        // s = 3 + 38 / 48 = 3.79. The plot: Links 61, Breite 464, Unten 328, Hoehe 294,
        // the axes end at 500 dice and 35 s (the expected 32 throws rounded up).
        // Half-value line at y = 328 - 500 * 294 div 1000 + 1 = 182; half-life line at
        // x = 61 + round(3.79 * 464 / 35) - 1 = 61 + round(50.27) - 1 = 110.
        const int y = 182;
        const int x = 110;
        int zeile = 0, spalte = 0;
        // Other parts of the drawing may cover or interrupt a line, so more than half of its
        // length is enough: over 232 of 464 pixels across, and over 73 of the 146 rows from y =
        // 182 down to 327.
        for (int i = D().Links(); i < D().Links() + D().Breite(); ++i)
            zeile += halbwert.pixelColor(ursprung + QPoint(i, y)) == gruen;
        for (int j = y; j < D().Unten(); ++j)
            spalte += halbwert.pixelColor(ursprung + QPoint(x, j)) == gruen;
        EXPECT_GT(zeile, D().Breite() / 2) << "half-value line";
        EXPECT_GT(spalte, (D().Unten() - y) / 2) << "half-life line";
    }
    fenster.reset();

    Zeigen(TEdition::Schueler);
    aufnehmen("decaydice_s-evaluation");
    EXPECT_FALSE(Kaestchen("CheckBox1")->isEnabled());
}

} // namespace
