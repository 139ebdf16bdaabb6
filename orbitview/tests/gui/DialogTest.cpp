// The particle dialogs, the about box, printing and the help, driven as a user
// would; modal dialogs are answered through ModalAntwort.
#include "Fixture.h"
#include "orbitview/About.h"
#include "orbitview/Hilfe.h"
#include "orbitview/Teilche2.h"
#include "orbitview/Teilchen.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/Application.h"
#include "platform/testing/Testing.h"

using namespace orbitview;
using testhilfe::Find;

namespace {

using Dialoge = OrbitFenster;

// Types into a field and leaves it as the Tab key would. sendEvent delivers the FocusOut event at
// once, so whatever the dialog does on leaving has happened when this returns, and callers can
// read back the corrected text or the new mass on their next line.
void Feld(QWidget* dlg, const char* name, const QString& text)
{
    auto* e = Find<QLineEdit>(dlg, name);
    e->setFocus();
    e->setText(text);
    QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &ev);
}

void Knopf(QWidget* dlg, const char* name) { Find<QPushButton>(dlg, name)->click(); }

// The dialogs open above the main window: a window manager keeps them there only
// when they are transient for it.
TEST_F(Dialoge, LiegenUeberDemHauptfenster)
{
    // The order in which the windows are found does not matter, so the names are sorted. Comparing
    // the whole list makes an additional owned window fail the test as well as a missing one.
    QStringList namen = plat::test::ExpectOwnedWindowsStayAbove(h.get());
    namen.sort();
    EXPECT_EQ(namen, QStringList({"AboutBox", "BtnBottomDlg", "KernteilchenDlg"}));
}

// Opens the same dialog twice, first leaving with Cancel and then with OK, to separate what the
// dialog remembers from what the main window takes over.
TEST_F(Dialoge, OrbitTeilchenMasseUndEinheit)
{
    double masse = 0;
    QString text;
    // The answer has to be set up before Aktion, which does not return until the modal dialog is
    // closed. For the same reason each answer must end by closing the dialog, and Answered() is
    // checked afterwards, because expectations inside an answer that never ran would go unnoticed.
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Benutzerdefiniertes Orbit-Teilchen");
        EXPECT_EQ(Find<QLineEdit>(dlg, "Edit1")->text(), "511.00");
        EXPECT_TRUE(Find<QLineEdit>(dlg, "Edit2")->isReadOnly());
        // A decimal comma is accepted; on leaving, the field is rewritten with a point and two
        // decimals, so "511,5" becomes "511.50".
        Feld(dlg, "Edit1", "511,5");
        text = Find<QLineEdit>(dlg, "Edit1")->text();
        masse = static_cast<TTeilchenDialog*>(dlg)->NeueMasse;
        Knopf(dlg, "CancelBtn");
    });
    Aktion("Benutzerdefiniert1");
    ASSERT_TRUE(a.Answered());
    EXPECT_EQ(text, "511.50");
    // The first unit is a thousandth of MeV/c²: 511.5 × 1.7826757e-33 gives about 9.1184e-31.
    EXPECT_NEAR(masse / 9.1184e-31, 1.0, 1e-4);
    // Cancel: nothing changed in the main window; the item is not checked.
    EXPECT_EQ(h->windowTitle(), "Orbitview -> Proton - Elektron");
    // Exact comparison of floating-point numbers is right here, since a cancelled dialog must
    // leave the stored value untouched.
    EXPECT_EQ(z->TeilchenMasse, Elektronenmasse);
    EXPECT_FALSE(Find<QAction>(h.get(), "Benutzerdefiniert1")->isChecked());
    EXPECT_TRUE(Find<QAction>(h.get(), "Elektron1")->isChecked());

    // Reopening shows the entries; MeV/c² keeps the number and multiplies the mass.
    auto b = testhilfe::AnswerModal([&](QWidget* dlg) {
        // Read before the field is overwritten: 511.50 was entered in the cancelled round, so
        // Cancel keeps the dialog's own entries and only withholds them from the main window.
        text = Find<QLineEdit>(dlg, "Edit1")->text();
        Feld(dlg, "Edit1", "511.00");
        Find<plat::RadioGroup>(dlg, "RadioGroup1")->Button(1)->click();
        // The mass is read right after the click on the unit, so changing the unit alone must
        // recalculate it, without the field being left again.
        masse = static_cast<TTeilchenDialog*>(dlg)->NeueMasse;
        Knopf(dlg, "OKBtn");
    });
    Aktion("Benutzerdefiniert1");
    ASSERT_TRUE(b.Answered());
    EXPECT_EQ(text, "511.50");
    EXPECT_NEAR(masse / (511 * 1.7826757e-30), 1.0, 1e-6);
    EXPECT_EQ(z->TeilchenMasse, masse);
    // Titles are compared to the character: with a user-defined particle there is no space after
    // the arrow, unlike in the title for proton and electron above.
    EXPECT_EQ(h->windowTitle(), "Orbitview ->Proton - Benutzerdef.");
    EXPECT_EQ(Text("Edit5"), "Größe [r0]:");
    EXPECT_TRUE(Beschriftung("Label9").endsWith("eV   "));
    EXPECT_TRUE(Find<QAction>(h.get(), "Benutzerdefiniert1")->isChecked());
    EXPECT_FALSE(Find<QAction>(h.get(), "Elektron1")->isChecked());
}

// First checks which mass entries are accepted, then the limits of the two charges. The rows build
// on each other, because a dialog keeps its entry even after Cancel.
TEST_F(Dialoge, MasseneingabenUndLadungsgrenzen)
{
    struct Fall {
        const char* dialog;
        const char* text;
        const char* bleibt;
    };
    // The orbit dialog accepts 0.001 and shows it rounded as 0.00, while the nucleus dialog
    // replaces it by 1.00. The other rows are too large for a double, not a number, negative,
    // empty, or so small that a double holds them only with reduced precision. They end at 1.00
    // even where the orbit field showed 0.00 before, so a refused entry is replaced, not undone.
    for (const Fall f :
         {Fall{"Benutzerdefiniert2", "0.001", "1.00"}, Fall{"Benutzerdefiniert1", "0.001", "0.00"},
          Fall{"Benutzerdefiniert1", "1e999", "1.00"}, Fall{"Benutzerdefiniert2", "nan", "1.00"},
          Fall{"Benutzerdefiniert1", "-5", "1.00"}, Fall{"Benutzerdefiniert2", "", "1.00"},
          Fall{"Benutzerdefiniert1", "1e-320", "1.00"}}) {
        QString ist;
        auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
            Feld(dlg, "Edit1", f.text);
            ist = Find<QLineEdit>(dlg, "Edit1")->text();
            Knopf(dlg, "CancelBtn");
        });
        Aktion(f.dialog);
        ASSERT_TRUE(a.Answered());
        EXPECT_EQ(ist, f.bleibt) << f.dialog << " " << f.text;
    }

    QString orbit, kern;
    // The orbit charge has its upper limit at −1: one step up changes nothing, two steps down lead
    // to −3. The nucleus below mirrors this with a lower limit of 1.
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        auto* spin = Find<plat::SpinButton>(dlg, "SpinButton1");
        spin->UpButton()->click(); // −1 stays −1
        orbit = Find<QLineEdit>(dlg, "Edit2")->text();
        spin->DownButton()->click();
        spin->DownButton()->click();
        orbit += " " + Find<QLineEdit>(dlg, "Edit2")->text();
        Knopf(dlg, "OKBtn");
    });
    Aktion("Benutzerdefiniert1");
    ASSERT_TRUE(a.Answered());
    EXPECT_EQ(orbit, "-1 -3");
    EXPECT_EQ(z->TeilchenLadung, -3);
    auto b = testhilfe::AnswerModal([&](QWidget* dlg) {
        auto* spin = Find<plat::SpinButton>(dlg, "SpinButton1");
        spin->DownButton()->click(); // 1 stays 1
        kern = Find<QLineEdit>(dlg, "Edit2")->text();
        spin->UpButton()->click();
        kern += " " + Find<QLineEdit>(dlg, "Edit2")->text();
        Knopf(dlg, "OKBtn");
    });
    Aktion("Benutzerdefiniert2");
    ASSERT_TRUE(b.Answered());
    EXPECT_EQ(kern, "1 2");
    EXPECT_EQ(z->KernLadung, 2);
    EXPECT_EQ(h->windowTitle(), "Orbitview ->Benutzerdef. - Benutzerdef.");
    // The nucleus mass field still says 1.00 MeV/c² from the earlier entries.
    EXPECT_NEAR(z->KernMasse / 1.7826757e-30, 1.0, 1e-6);
}

TEST_F(Dialoge, InfoFensterFarbenUndAdressen)
{
    QList<QUrl> geoeffnet;
    // Replaces the opening of addresses by a recorder, so the clicks below start no mail program
    // or browser and their targets can be compared.
    h->AboutBox->Oeffnen = [&](const QUrl& u) { geoeffnet << u; };
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        auto* box = static_cast<TAboutBox*>(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Informationen");
        EXPECT_EQ(box->ProductName->text(), "Orbitview");
        EXPECT_EQ(box->Version->text(), "Version 2.5");
        EXPECT_EQ(box->Comments->text(), "Ein Programm zum Verständnis des wellenmechanischen Atommodells");
        struct Fall {
            plat::Label* ueber;
            QColor l1, l2, l4;
        };
        const QColor b = TAboutBox::Blau(), m = TAboutBox::Marine();
        // Each row moves the pointer straight from one label to the next. The label under it turns
        // to the highlight colour, and the one left behind must go back without an event of its
        // own.
        for (const Fall& f :
             {Fall{box->Label1, b, m, m}, Fall{box->Label2, m, b, m}, Fall{box->Label4, m, m, b}}) {
            emit f.ueber->MouseMove(Qt::NoButton, Qt::NoModifier, 1, 1);
            EXPECT_EQ(box->Label1->FontColor(), f.l1);
            EXPECT_EQ(box->Label2->FontColor(), f.l2);
            EXPECT_EQ(box->Label4->FontColor(), f.l4);
        }
        // Label4 is still highlighted from the last row; moving over the bare panel has to clear
        // it.
        emit box->Panel1->MouseMove(Qt::NoButton, Qt::NoModifier, 1, 1);
        EXPECT_EQ(box->Label4->FontColor(), m);
        emit box->Label1->Click();
        emit box->Label4->Click();
        box->Button1->click();
    });
    Aktion("HelpAboutItem");
    ASSERT_TRUE(a.Answered());
    // Stops the test here if a click was not recorded, since the next lines index the list. The
    // entries stand in the order of the clicks, Label1 before Label4.
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet[0].scheme(), "mailto");
    EXPECT_EQ(geoeffnet[0].path(), AutorAdresse1());
    EXPECT_EQ(geoeffnet[1], QUrl(Webadresse()));
}

TEST_F(Dialoge, InfoFensterAutorenzeilenLinksbuendigAmGleichenRand)
{
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        auto* box = static_cast<TAboutBox*>(dlg);
        struct Fall {
            plat::Label* label;
            QPoint ecke;
        };
        for (const Fall& f : {Fall{box->Label2, QPoint(132, 138)}, Fall{box->Label1, QPoint(132, 154)}}) {
            SCOPED_TRACE(f.label->objectName().toStdString());
            EXPECT_EQ(f.label->pos(), f.ecke);
            EXPECT_EQ(f.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            // The whole name shows, beginning at the left edge.
            EXPECT_GE(f.label->width(), f.label->fontMetrics().horizontalAdvance(f.label->text()));
            const QImage bild = f.label->grab().toImage();
            // Starts at the image width as the mark for "nothing found". A label without visible
            // text therefore fails the check below instead of passing it.
            int ersteSpalte = bild.width();
            // Searches column by column from the left. The break leaves only the inner loop; the
            // changed ersteSpalte then ends the outer one. White and grey pixels have as much red
            // as blue and so cannot count as text.
            for (int x = 0; x < bild.width() && ersteSpalte == bild.width(); ++x)
                for (int y = 0; y < bild.height(); ++y)
                    if (QColor(bild.pixel(x, y)).blue() > 60 && QColor(bild.pixel(x, y)).red() < 60) {
                        ersteSpalte = x;
                        break;
                    }
            EXPECT_LE(ersteSpalte, 2);
        }
        box->Button1->click();
    });
    Aktion("HelpAboutItem");
    ASSERT_TRUE(a.Answered());
}

TEST_F(Dialoge, DruckenInEinePdfDatei)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("orbitview.pdf");
    // This printer is shared, so the format and file name set here would carry over to later
    // printing; both are put back at the end.
    QPrinter& drucker = plat::SharedPrinter();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    Aktion("Drucken1");
    // A file that was never written has size 0 and fails here too.
    EXPECT_TRUE(QFileInfo(pdf).size() > 1000);
    drucker.setOutputFileName(QString());
    drucker.setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(Dialoge, DruckenOhneDruckerOeffnetDenDruckdialog)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    // Clears any PDF target left on the shared printer, so that printing finds neither a printer
    // nor a file and has to ask.
    plat::SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    plat::SharedPrinter().setOutputFileName(QString());
    // In the dialog the user chooses a PDF file and prints.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("aus-dem-dialog.pdf");
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        auto* datei = Find<QLineEdit>(dlg, "filename");
        datei->setText(pdf);
        static_cast<QDialog*>(dlg)->accept();
    });
    Aktion("Drucken1");
    EXPECT_TRUE(a.Answered());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    plat::SharedPrinter().setOutputFileName(QString());
}

TEST_F(Dialoge, HilfeAusMenueUndDialog)
{
    Aktion("Programmbedienung1");
    THilfeFenster* b = h->Hilfe().Fenster(THilfe::kBedienung);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->SeitenTitel(), "Orbitview – Bedienung");
    Aktion("Quantenmechanik1");
    THilfeFenster* k = h->Hilfe().Fenster(THilfe::kAtomkurs);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->SeitenTitel(), "Repetitorium: das wellenmechanische Atommodell");

    // "Hilfe" in the dialog: the particle help at "Teilchen", a window of the dialog.
    THilfeFenster* t = nullptr;
    QWidget* eltern = nullptr;
    // The window and its parent are noted while the dialog is open and checked after it has
    // closed. The pointer stays usable because the help window belongs to the dialog object, which
    // the frame keeps after Cancel.
    auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
        Knopf(dlg, "HelpBtn");
        t = h->Hilfe().Fenster(THilfe::kTeilchenhilfe);
        if (t) {
            eltern = t->parentWidget();
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(t->SeitenTitel(), "Teilchen festlegen");
            EXPECT_EQ(Find<QLineEdit>(t, "IndexFilter")->text(), "Teilchen");
        }
        Knopf(dlg, "CancelBtn");
    });
    Aktion("Benutzerdefiniert2");
    ASSERT_TRUE(a.Answered());
    ASSERT_NE(t, nullptr);
    // A modal dialog blocks the program's other windows but not its own children, so the help can
    // be used beside the dialog only with this parent.
    EXPECT_EQ(eltern, h->KernteilchenDlg.get());
    // The keyword is in the index of the particle help.
    EXPECT_FALSE(t->Engine()->documentsForKeyword("Teilchen").isEmpty());
}

TEST_F(Dialoge, VolltextsucheFindetSeiten)
{
    ASSERT_TRUE(h->Hilfe().Inhalt(THilfe::kAtomkurs));
    THilfeFenster* k = h->Hilfe().Fenster(THilfe::kAtomkurs);
    QHelpSearchEngine* suche = k->Engine()->searchEngine();
    // The search index is built in the background; a query sent before it is ready could miss
    // pages. The search itself also runs asynchronously, hence the second wait.
    PLAT_TRY_VERIFY(k->Indiziert(), 10000);
    k->Suche("Myon");
    PLAT_TRY_VERIFY(suche->searchResultCount() > 0, 10000);
    const auto treffer = suche->searchResults(0, suche->searchResultCount());
    bool myonSeite = false;
    // One hit on the page is enough; its rank and the other hits do not matter.
    for (const auto& t : treffer)
        myonSeite = myonSeite || t.url().path().endsWith("myon.html");
    EXPECT_TRUE(myonSeite);
}

TEST_F(Dialoge, FehlendeHilfedateiMeldetSich)
{
    h->Hilfe().SetVerzeichnis("/nonexistent/hilfe");
    QString text;
    // The message appears while Inhalt is still running, so its answer must be ready beforehand.
    // If some other dialog came up, text would stay empty and the checks below would fail, but
    // accept() still closes it and the test does not hang.
    auto a = testhilfe::AnswerModal([&](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box))
            text = m->text();
        static_cast<QDialog*>(box)->accept();
    });
    EXPECT_FALSE(h->Hilfe().Inhalt(THilfe::kBedienung));
    ASSERT_TRUE(a.Answered());
    EXPECT_TRUE(text.contains("Bedienung.qch")) << text.toStdString();
    EXPECT_TRUE(text.contains("nicht gefunden")) << text.toStdString();
}

} // namespace
