// The additions beside the specified windows, offscreen: context menus and keys of
// the diagram switches, the half-life texts of the teacher edition only, saving
// tables and pictures (and the "Fehler" box), the series window with its progress,
// seeds and cancelling, and the help. Their gallery pictures.
#include "Hilfen.h"

#include "decaydice/SerienBild.h"
#include "decaydice/Theorie.h"
#include "decaydice/Zusaetze.h"
#include "platform/CanvasQt.h"
#include "platform/ContextMenu.h"
#include "platform/Help.h"
#include "platform/Saving.h"
#include "platform/testing/AccessTesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHelpEngine>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <filesystem>

namespace {

using plat::test::Find;

/// 1000 Laplace dice, five sixths surviving each throw, down to 0.
std::vector<int> Verlauf1000()
{
    std::vector<int> v{1000};
    // Integer division rounds down, so each entry is smaller than the one before and the loop
    // ends: 1000, 833, 694, 578 and so on, with 1 * 5 / 6 = 0 as the last step. The final 0
    // belongs to the history.
    while (v.back() > 0)
        v.push_back(v.back() * 5 / 6);
    return v;
}

QString Galerie(const char* name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

// Counts exact matches only: a pixel blended with its neighbours at a smoothed edge, or one that
// is not opaque, does not count. The tests therefore ask for a minimum and not for an exact
// number, except for 0.
int Zaehle(const QImage& bild, plat::Color farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == qRgb(farbe.r, farbe.g, farbe.b);
    return n;
}

QStringList Namen(const QList<QAction*>& aktionen)
{
    QStringList n;
    // A null action in the list stands for a separator and is written as a dash.
    for (QAction* a : aktionen)
        n << (a ? a->objectName() : QString("-"));
    return n;
}

/// The texts of the next popup menu (closed at once), "(none)" if none opened.
class MenueBeobachter {
public:
    // Must be created before the action that may open a menu, and must live until its timer has
    // fired after 50 ms, since the timer works on this object; the tests wait 100 ms for that.
    // Closing the menu ends its hold on the input, so the test can go on.
    MenueBeobachter()
    {
        QTimer::singleShot(50, [this] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                texte.clear();
                for (QAction* a : m->actions())
                    texte << (a->isSeparator() ? QString("-") : a->objectName());
                m->close();
            }
        });
    }
    QStringList texte{"(none)"};
};

// FensterTest opens the teacher edition; here the edition is a template parameter, so the same
// finished run can be examined in both.
template <TEdition A> class ZusaetzeIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        plat::ApplyApplicationDefaults();
        fenster =
            std::make_unique<TFenster>(A, [n = std::uint64_t{0}]() mutable { return 0x5eed0000u + ++n; });
        h = fenster->Haupt.get();
        ASSERT_TRUE(HauptfensterZeigen(*fenster));
        // The state is replaced after the windows are up: a finished run written by hand instead
        // of one played. AnfangsAnzahl has to agree with the first entry of Verlauf, 1000, and one
        // throw takes 2 s, on which the times in the tests below rest.
        auto& z = h->Lauf();
        z.Zustand = TZustand::Beendet;
        z.AnfangsAnzahl = 1000;
        z.Verlauf = Verlauf1000();
        z.ZeitProSchritt.Setze(2, 2);
    }
    void TearDown() override
    {
        h->Timer1()->stop();
        fenster.reset();
    }

    TAuswertung_Formular* AuswertungZeigen()
    {
        auto* a = fenster->Auswertung;
        a->show();
        // EXPECT and not ASSERT, because ASSERT can only leave a function that returns nothing.
        // The window is made active afterwards since its shortcuts need that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(a));
        a->activateWindow();
        return a;
    }
    QImage Diagramm() const
    {
        // The copy has pixels of its own, so a snapshot taken before a key press can be compared
        // with the picture after it.
        return plat::QtImage(Find<plat::Image>(fenster->Auswertung, "Image1")->Picture()).copy();
    }

    std::unique_ptr<TFenster> fenster;
    THaupt_Formular* h = nullptr;
};

using Lehrer = ZusaetzeIn<TEdition::Lehrer>;
using Schueler = ZusaetzeIn<TEdition::Schueler>;

// --- evaluation window ---------------------------------------------------------------

TEST_F(Lehrer, AuswertungKontextmenueUndRechteMaustaste)
{
    auto* a = AuswertungZeigen();
    auto* bild = Find<plat::Image>(a, "Image1");
    // One list serves twice, for the actions attached to the picture and for the menu the keys
    // really open, so both must agree down to the separators.
    const QStringList bildMenue{"Erwartung",     "Band", "LogAchse",      "HalbwertszeitVergleich",
                                "Anpassung",     "-",    "Versuchsreihe", "-",
                                "BildSpeichern", "-",    "Hilfe"};
    EXPECT_EQ(Namen(plat::ContextMenuActions(bild)), bildMenue);
    EXPECT_EQ(Namen(plat::ContextMenuActions(Find<plat::StringGrid>(a, "StringGrid1"))),
              (QStringList{"TabelleSpeichern", "-", "Versuchsreihe", "-", "Hilfe"}));

    // The keys open the diagram's menu ...
    {
        MenueBeobachter b;
        bild->setFocus();
        QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier);
        QTest::qWait(100);
        EXPECT_EQ(b.texte, bildMenue);
    }
    // ... the right button does not: it removes the segments, as before.
    const QImage ohne = Diagramm();
    // Press and release are sent by hand with the left button from (100, 100) to (300, 200), which
    // draws a segment. On release the set of held buttons is already empty, as Qt reports it for a
    // real mouse.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(100, 100),
                      QPointF(bild->mapToGlobal(QPoint(100, 100))), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bild, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(300, 200),
                    QPointF(bild->mapToGlobal(QPoint(300, 200))), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(bild, &los);
    EXPECT_NE(Diagramm(), ohne) << "a segment";
    MenueBeobachter b;
    // A right click reaches a widget as a button press and a context menu request; a press sent by
    // hand brings no request with it, so both are sent to show that neither opens the menu.
    QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(100, 100),
                       QPointF(bild->mapToGlobal(QPoint(100, 100))), Qt::RightButton, Qt::RightButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(bild, &rechts);
    QContextMenuEvent kontext(QContextMenuEvent::Mouse, {100, 100}, bild->mapToGlobal(QPoint(100, 100)));
    QCoreApplication::sendEvent(bild, &kontext);
    QTest::qWait(100);
    EXPECT_EQ(b.texte, QStringList{"(none)"});
    EXPECT_EQ(Diagramm(), ohne) << "the right button removed the segment";
}

TEST_F(Lehrer, AuswertungTastenSchaltenZusaetzeUndNeuesZeigenSetztZurueck)
{
    auto* a = AuswertungZeigen();
    const QImage ohne = Diagramm();
    EXPECT_EQ(Zaehle(ohne, kFarbeErwartung), 0);
    struct Fall {
        const char* name;
        Qt::Key taste;
        plat::Color farbe;
    };
    // The switches stay on from case to case, so the later checks see the three additions at once,
    // and the fit adds its own text.
    for (const Fall f : {Fall{"expected", Qt::Key_E, kFarbeErwartung}, Fall{"band", Qt::Key_B, kFarbeBand},
                         Fall{"fit", Qt::Key_A, kFarbeAnpassung}}) {
        QTest::keyClick(a, f.taste, Qt::ControlModifier);
        EXPECT_GT(Zaehle(Diagramm(), f.farbe), 50) << f.name;
    }
    QTest::keyClick(a, Qt::Key_H, Qt::ControlModifier);
    const auto& texte = a->Diagramm().Zusaetze().Texte;
    // One text for the half-lives, one for the fit that Ctrl+A left on.
    ASSERT_EQ(texte.size(), 2u);
    // 2 s per throw and a time axis to 1,3 min: the numbers in minutes.
    EXPECT_EQ(a->Diagramm().ZeitMax().EinheitText(), "min");
    const std::vector<int> v = Verlauf1000();
    // The half-life comes out in throws; times 2 s and divided by 60 it is in minutes. The
    // expected one is ln 2 / ln(6/5) = 3.80 throws, so 7.60 s or 0,127 min.
    const double s = GemesseneHalbwertszeit(v);
    EXPECT_EQ(texte[0], "T½ gemessen " + ZahlTextFest(2 * s / 60, 4) + " ± " +
                            ZahlTextFest(2 * FehlerGemesseneHalbwertszeit(1000, 1.0 / 6) / 60, 4) +
                            " min · erwartet 0,127 min");
    EXPECT_EQ(texte[1].rfind("Anpassung: λ = ", 0), 0u) << texte[1];
    // Screen readers hear them too.
    const QString beschreibung = Find<plat::Image>(a, "Image1")->accessibleDescription();
    EXPECT_TRUE(
        beschreibung.contains("mit erwarteter Anzahl, mit Streuband, mit angepasstem Zerfall; T½ gemessen"))
        << beschreibung.toStdString();
    plat::QtImage(Find<plat::Image>(a, "Image1")->Picture()).save(Galerie("decaydice-evaluation-theory"));
    QTest::keyClick(a, Qt::Key_L, Qt::ControlModifier);
    // From 1000 dice down to 1 the logarithmic axis spans three powers of ten.
    EXPECT_EQ(a->Diagramm().Dekaden(), 3);
    a->grab().save(Galerie("decaydice-evaluation-theory-log"));
    // Throws on the x axis: the texts follow.
    Find<plat::RadioGroup>(a, "RadioGroup1")->Button(0)->click();
    EXPECT_NE(a->Diagramm().Zusaetze().Texte[0].find("Würfe · erwartet 3,80 Würfe"), std::string::npos);

    // The comparison with the first picture covers more than the additions: the logarithmic axis
    // and the choice of throws on the x axis must be undone by showing the window again, too.
    a->hide();
    a->show();
    QApplication::processEvents();
    EXPECT_EQ(Diagramm(), ohne) << "every showing starts without additions";
    EXPECT_FALSE(a->Schalter().Erwartung->isChecked());
}

TEST_F(Schueler, AuswertungOhneHalbwertszeiten)
{
    auto* a = AuswertungZeigen();
    EXPECT_EQ(Namen(plat::ContextMenuActions(Find<plat::Image>(a, "Image1"))),
              (QStringList{"Erwartung", "Band", "LogAchse", "-", "Versuchsreihe", "-", "BildSpeichern", "-",
                           "Hilfe"}));
    // The action does not exist in this edition, so code that uses Halbwertszeit has to allow for
    // null.
    EXPECT_EQ(a->Schalter().Halbwertszeit, nullptr);
    QTest::keyClick(a, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(a->Diagramm().Zusaetze().Texte.empty());
    EXPECT_EQ(Zaehle(Diagramm(), kFarbeAnpassung), 0);
    // The pupils' additions are there.
    QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(a, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(a, Qt::Key_L, Qt::ControlModifier);
    EXPECT_GT(Zaehle(Diagramm(), kFarbeErwartung), 50);
    EXPECT_EQ(a->Diagramm().Dekaden(), 3);
    plat::QtImage(Find<plat::Image>(a, "Image1")->Picture()).save(Galerie("decaydice_s-evaluation-theory"));
}

// --- saving ------------------------------------------------------------------------

TEST_F(Lehrer, TabelleUndBildSpeichernMitStrgS)
{
    QTemporaryDir dir;
    plat::SetSaveFolder(dir.path());
    auto* a = AuswertungZeigen();
    auto* tabelle = Find<plat::StringGrid>(a, "StringGrid1");
    auto* bild = Find<plat::Image>(a, "Image1");
    struct Fall {
        QWidget* fokus;
        const char* datei;
        const char* vorschlag;
    };
    // The focus decides what Ctrl+S saves: the table goes to a CSV file, the picture to a PNG
    // file.
    for (const Fall f :
         {Fall{tabelle, "tabelle.csv", "Auswertung.csv"}, Fall{bild, "bild.png", "Auswertung.png"}}) {
        QString vorschlag;
        auto antwort = plat::test::AnswerModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            vorschlag = QFileInfo(d->selectedFiles().value(0)).fileName();
            // Typed into the name field, as a user would.
            Find<QLineEdit>(d, "fileNameEdit")->setText(dir.filePath(f.datei));
            // QFileDialog declares accept as protected, QDialog as public; through the base
            // pointer the call is allowed and still runs the file dialog's own version.
            static_cast<QDialog*>(d)->accept();
        });
        // Shortcuts need the window active again after the last dialog.
        a->activateWindow();
        PLAT_TRY_VERIFY(a->isActiveWindow(), 5000);
        f.fokus->setFocus();
        QTest::keyClick(f.fokus, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(antwort.Answered()) << f.datei;
        EXPECT_EQ(vorschlag, f.vorschlag);
    }
    QFile csv(dir.filePath("tabelle.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    // The file starts with the UTF-8 byte order mark. Semicolons separate the columns, which
    // leaves the comma free for German decimals, and the unit of time stands in the header.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFSchritt Nr.;verstrichene Zeit in s;Anzahl Würfel vorher;"));
    // First throw: 2 s, 1000 dice before, 833 after, 167 hits, 167/1000 = 16,7 percent. The line
    // breaks on both sides make sure that a whole row matches.
    EXPECT_TRUE(text.contains("\r\n1;2;1000;833;167;16,7\r\n")) << text.left(300).toStdString();
    const QImage png(dir.filePath("bild.png"));
    EXPECT_EQ(png.size(), QSize(600, 361));
    EXPECT_EQ(png.pixel(300, 200), Diagramm().pixel(300, 200));
}

TEST_F(Lehrer, SpeichernMisslingtMitFehlermeldung)
{
    // The folder named fehlt is not created inside the temporary one, so writing the file has to
    // fail.
    QTemporaryDir dir;
    auto* a = AuswertungZeigen();
    QString meldung;
    // Both answers are set up before the action runs: the first takes the file dialog, the second
    // the message box that follows it.
    auto dialog = plat::test::AnswerModal([&](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->selectFile(dir.filePath("fehlt/tabelle.csv"));
        // The dialog may ask about the missing folder itself; our own check follows.
        static_cast<QDialog*>(d)->accept();
    });
    auto fehler = plat::test::AnswerModal([&](QWidget* w) {
        if (auto* m = qobject_cast<QMessageBox*>(w))
            meldung = m->windowTitle() + ": " + m->text();
        static_cast<QDialog*>(w)->accept();
    });
    // The first entry of the table's menu is TabelleSpeichern; triggering it directly needs
    // neither focus nor an active window.
    plat::ContextMenuActions(Find<plat::StringGrid>(a, "StringGrid1")).value(0)->trigger();
    ASSERT_TRUE(dialog.Answered());
    ASSERT_TRUE(fehler.Answered());
    EXPECT_TRUE(meldung.startsWith("Fehler: ")) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("tabelle.csv")) << meldung.toStdString();
}

// --- series window -------------------------------------------------------------------

TEST_F(Lehrer, VersuchsreiheAusDerAuswertung)
{
    auto* a = AuswertungZeigen();
    TSerien_Formular* s = fenster->Serie;
    std::vector<double> erste;
    // The checks sit inside the answer because the window is modal: the key press at the end of
    // the test returns once it is closed, so the answer has to close it as its last step.
    auto antwort = plat::test::AnswerModal([&](QWidget* w) {
        ASSERT_EQ(w, s);
        // The first series starts by itself, off the window's thread.
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        const TSerienErgebnis& e = s->Ergebnis();
        EXPECT_EQ(e.Fertig, 100);
        EXPECT_EQ(e.Einstellung.N0, 1000);
        EXPECT_DOUBLE_EQ(e.Einstellung.p, 1.0 / 6);
        EXPECT_EQ(Find<QProgressBar>(s, "Fortschritt")->value(), 100);
        EXPECT_TRUE(Find<plat::Image>(s, "Histogramm")->isVisible());
        const QString text = Find<plat::Label>(s, "Zusammenfassung")->Caption();
        EXPECT_TRUE(text.contains("T½ gemessen im Mittel")) << text.toStdString();
        EXPECT_TRUE(text.contains(" min, Streuung")) << "the evaluation's time axis: " << text.toStdString();
        EXPECT_GT(Zaehle(plat::QtImage(Find<plat::Image>(s, "Bild")->Picture()), kFarbeMittel), 100);
        EXPECT_EQ(Find<plat::StringGrid>(s, "Tabelle")->RowCount(), static_cast<int>(e.Mittel.size()) + 1);
        // Kept as a copy for the comparisons below, after new series have replaced the result.
        erste = e.Halbwertszeiten;
        plat::QtImage(Find<plat::Image>(s, "Bild")->Picture()).save(Galerie("decaydice-series-picture"));
        s->grab().save(Galerie("decaydice-series"));

        // The same seed gives the same series; another seed another one.
        s->Starten();
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        EXPECT_EQ(s->Ergebnis().Halbwertszeiten, erste);
        Find<plat::SpinEdit>(s, "Saat")->SetValue(2);
        QTest::keyClick(s, Qt::Key_F5);
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        EXPECT_NE(s->Ergebnis().Halbwertszeiten, erste);
        s->Close();
    });
    QTest::keyClick(a, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(antwort.Answered());
}

TEST_F(Lehrer, VersuchsreiheBleibtBedienbarUndLaesstSichAbbrechen)
{
    // A long series: 10,000 experiments of a million dice at a small probability.
    auto& z = h->Lauf();
    // At p = 0.0005 a million dice need about ln(1,000,000) / 0.0005, roughly 27,600 throws, to
    // come down to one, so the series lasts long enough to be cancelled.
    z.Wuerfeltyp = TWuerfeltyp::Abstrakt;
    z.Wahrscheinlichkeit = 0.0005;
    z.AnfangsAnzahl = 1000000;
    TSerien_Formular* s = fenster->Serie;
    auto antwort = plat::test::AnswerModal([&](QWidget*) {
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000); // the first, 100 experiments
        Find<plat::SpinEdit>(s, "Anzahl")->SetValue(10000);
        s->Starten();
        ASSERT_TRUE(s->Rechnet());
        // The window's thread keeps running: the progress bar moves meanwhile.
        auto* balken = Find<QProgressBar>(s, "Fortschritt");
        PLAT_TRY_VERIFY(balken->value() > 0, 20000);
        // Escape has two meanings: while a series is computed it cancels it, otherwise it closes
        // the window. The computing may stop a little later than the key press, so the test waits
        // before it looks at the result and presses the key again.
        QTest::keyClick(s, Qt::Key_Escape);
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        EXPECT_TRUE(s->isVisible()) << "Escape cancelled, it did not close";
        // The cancelled series leaves the previous result of 100 experiments in place, while the
        // summary tells of the cancelling.
        EXPECT_EQ(s->Ergebnis().Fertig, 100) << "the finished series stays";
        EXPECT_TRUE(Find<plat::Label>(s, "Zusammenfassung")->Caption().startsWith("Abgebrochen nach "));
        QTest::keyClick(s, Qt::Key_Escape);
    });
    QTest::keyClick(h, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(antwort.Answered());
    EXPECT_FALSE(s->isVisible());
}

TEST_F(Lehrer, VersuchsreiheNenntJedeBedienungUndJedesBild)
{
    TSerien_Formular* s = fenster->Serie;
    QStringList namenlos;
    auto antwort = plat::test::AnswerModal([&](QWidget*) {
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        plat::test::CollectNameless(namenlos, s, "Versuchsreihe");
        EXPECT_TRUE(Find<plat::Image>(s, "Bild")->accessibleDescription().startsWith("100 Experimente"));
        EXPECT_TRUE(
            Find<plat::Image>(s, "Histogramm")->accessibleDescription().contains("erwartet 0,127 min"));
        s->Close();
    });
    QTest::keyClick(h, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(antwort.Answered());
    EXPECT_EQ(namenlos.join('\n').toStdString(), "");
}

TEST_F(Lehrer, EinstellungenUndInfoHabenF1)
{
    for (plat::Form* f :
         {static_cast<plat::Form*>(fenster->Einstellungen), static_cast<plat::Form*>(fenster->Info)}) {
        EXPECT_EQ(Namen(plat::ContextMenuActions(f)), QStringList{"Hilfe"});
        EXPECT_EQ(plat::ContextMenuActions(f).value(0)->shortcut(), QKeySequence(Qt::Key_F1));
    }
    auto antwort = plat::test::AnswerModal([&](QWidget* w) {
        w->activateWindow();
        PLAT_TRY_VERIFY(w->isActiveWindow(), 5000);
        QTest::keyClick(w, Qt::Key_F1);
        plat::HilfeFenster* hilfe = h->Hilfe().Fenster(kHilfedatei);
        ASSERT_NE(hilfe, nullptr);
        EXPECT_EQ(hilfe->SeitenTitel(), "Neues Experiment einstellen");
        EXPECT_EQ(hilfe->parentWidget(), w) << "a window of the modal dialog, so that it takes input";
        // The help window is closed first, then the dialog it belongs to; closing the dialog lets
        // ShowModal return.
        hilfe->close();
        static_cast<plat::Form*>(w)->Close();
    });
    fenster->Einstellungen->ShowModal();
    ASSERT_TRUE(antwort.Answered());
}

TEST_F(Schueler, VersuchsreiheOhneHalbwertszeiten)
{
    TSerien_Formular* s = fenster->Serie;
    auto antwort = plat::test::AnswerModal([&](QWidget*) {
        PLAT_TRY_VERIFY(!s->Rechnet(), 20000);
        // The histogram shows half-lives, which the pupils' edition leaves out.
        EXPECT_FALSE(Find<plat::Image>(s, "Histogramm")->isVisible());
        const QString text = Find<plat::Label>(s, "Zusammenfassung")->Caption();
        EXPECT_FALSE(text.contains("T½")) << text.toStdString();
        EXPECT_TRUE(text.startsWith("100 Experimente mit je 1000 Würfeln")) << text.toStdString();
        s->grab().save(Galerie("decaydice_s-series"));
        s->Close();
    });
    QTest::keyClick(h, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(antwort.Answered());
}

// --- main window and help ------------------------------------------------------------

TEST_F(Lehrer, HauptfensterKleinesDiagrammUndMenues)
{
    auto* bild = Find<plat::Image>(h, "Image1");
    // Even in the teacher edition the small diagram has no half-life and no fit entries.
    EXPECT_EQ(Namen(plat::ContextMenuActions(bild)),
              (QStringList{"Erwartung", "Band", "LogAchse", "-", "Versuchsreihe", "-", "BildSpeichern", "-",
                           "Hilfe"}));
    EXPECT_EQ(Namen(plat::ContextMenuActions(Find<plat::StringGrid>(h, "StringGrid1"))),
              (QStringList{"TabelleSpeichern", "-", "Versuchsreihe", "-", "Hilfe"}));
    EXPECT_EQ(
        Namen(plat::ContextMenuActions(h)).join(" "),
        "Erwartung Band LogAchse - Versuchsreihe - FeldSpeichern BildSpeichern TabelleSpeichern - Hilfe");
    h->activateWindow();
    // SetUp wrote the history after the window had been drawn. Switching the logarithmic axis on
    // and off draws the diagram anew from it and ends on the linear axis.
    QTest::keyClick(h, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(h, Qt::Key_L, Qt::ControlModifier);
    const QImage vorher = plat::QtImage(bild->Picture()).copy(); // the history set above, plain
    QTest::keyClick(h, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(h, Qt::Key_B, Qt::ControlModifier);
    const QImage nachher = plat::QtImage(bild->Picture()).copy();
    EXPECT_GT(Zaehle(nachher, kFarbeErwartung), 30);
    EXPECT_GT(Zaehle(nachher, kFarbeBand), 30);
    nachher.save(Galerie("decaydice-main-diagram-theory"));
    // The same keys switch the additions off again, and the picture must return pixel for pixel.
    QTest::keyClick(h, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(h, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(plat::QtImage(bild->Picture()), vorher);
}

TEST_F(Lehrer, F1ZeigtDieHilfeZumFenster)
{
    QTest::keyClick(h, Qt::Key_F1);
    plat::HilfeFenster* f = h->Hilfe().Fenster(kHilfedatei);
    ASSERT_NE(f, nullptr) << "Kubiko.qch beside the program";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SeitenTitel(), "Das Hauptfenster");
    auto* a = AuswertungZeigen();
    QTest::keyClick(a, Qt::Key_F1);
    // The pointer f is not fetched again: the second F1 changes the page in the window that is
    // already open.
    EXPECT_EQ(f->SeitenTitel(), "Die Auswertung");
    // Every key of a context menu is named in the help.
    PLAT_TRY_VERIFY(f->Indiziert(), 10000);
    // The page is read from the help collection itself; an address it does not hold gives empty
    // data, which the next check catches.
    const QString tasten = QString::fromUtf8(
        f->Engine()->fileData(QUrl("qthelp://physiksimulationen.decaydice.kubiko/doc/tasten.html")));
    ASSERT_FALSE(tasten.isEmpty());
    QList<QAction*> alle =
        plat::ContextMenuActions(h) + plat::ContextMenuActions(a) + plat::ContextMenuActions(fenster->Serie);
    for (QAction* aktion : alle) {
        if (!aktion)
            continue;
        const QString taste = aktion->shortcut().toString(QKeySequence::NativeText);
        QString deutsch = taste;
        // The shortcut text has English key names, the help German ones: Ctrl+S is looked for as
        // Strg+S. An action without a shortcut gives an empty text, which contains accepts, so it
        // passes.
        deutsch.replace("Ctrl", "Strg").replace("Shift", "Umschalt").replace("Esc", "Escape");
        EXPECT_TRUE(tasten.contains(deutsch))
            << aktion->objectName().toStdString() << " " << deutsch.toStdString();
    }
    f->grab().save(Galerie("decaydice-help"));
}

} // namespace
