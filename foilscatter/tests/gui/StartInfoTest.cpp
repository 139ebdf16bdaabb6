// The start and the info screen.
#include "Hilfen.h"
#include "foilscatter/Bilder.h"
#include "foilscatter/Fenster.h"
#include "foilscatter/InfoFormular.h"
#include "foilscatter/StartFormular.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

/// Shows `form` modally, runs `blick` while it is open, then presses its OK.
void Zeigen(plat::Form& form, const std::function<void()>& blick) { ModalZeigen(form, blick); }

// One window object is shown twice, since the version text has to appear at each showing and not
// just after construction.
TEST(Startbild, VersionBeiJedemZeigen)
{
    TForm9 start;
    EXPECT_EQ(start.ClientSize(), QSize(646, 410));
    EXPECT_EQ(start.windowTitle(), "");
    EXPECT_EQ(start.BorderIcons(), 0u);
    auto* weiss = Find<plat::Label>(&start, "Label7");
    auto* blaugruen = Find<plat::Label>(&start, "Label8");
    EXPECT_EQ(blaugruen->FontColor(), QColor(0, 128, 128));
    EXPECT_EQ(weiss->FontColor(), QColor(255, 255, 255));
    // Both captions are overwritten before each showing. A text set only in the constructor would
    // fail the first pass, and one set only at the first showing would fail the second.
    for (int mal = 0; mal < 2; ++mal) {
        weiss->SetCaption("alt");
        blaugruen->SetCaption("älter");
        QString w, b;
        Zeigen(start, [&] {
            w = weiss->Caption();
            b = blaugruen->Caption();
        });
        EXPECT_EQ(w, "Version 1.0");
        EXPECT_EQ(b, "Version 1.0");
        // "alt" is shorter than the version text, so the label has to grow with its caption or the
        // end would be cut off.
        for (auto* l : {weiss, blaugruen})
            EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance("Version 1.0"));
        EXPECT_FALSE(start.isVisible());
    }
}

TEST(Startbild, SchattenLiegenUnterDenDunklenZeilen)
{
    TForm9 start;
    struct Paar {
        const char* weiss;
        const char* dunkel;
        const char* text;
    };
    for (const Paar& p :
         {Paar{"Label12", "Label11", "Folimar-Zoom"}, Paar{"Label1", "Label2", "Eine Simulation zum"},
          Paar{"Label3", "Label4", "Folimarschen"}, Paar{"Label9", "Label10", "Streuversuch"},
          Paar{"Label5", "Label6", "mit Zoom-Funktion"}}) {
        SCOPED_TRACE(p.text);
        auto* w = Find<plat::Label>(&start, p.weiss);
        auto* d = Find<plat::Label>(&start, p.dunkel);
        EXPECT_EQ(w->Caption(), p.text);
        EXPECT_EQ(d->Caption(), p.text);
        // The white copy sits 2 pixels to the right of and 2 pixels below the dark one, which
        // makes it look like a shadow.
        EXPECT_EQ(w->pos() - d->pos(), QPoint(2, 2));
        EXPECT_EQ(d->FontColor(), QColor(0, 0, 0));
        EXPECT_TRUE(w->font().bold() && w->font().italic());
        // The dark copy is painted over the white one.
        const auto kinder = start.children();
        // Qt stacks sibling widgets in the order of children(), later ones on top, so the smaller
        // index lies underneath.
        EXPECT_LT(kinder.indexOf(w), kinder.indexOf(d));
    }
}

/// Relative luminance of an sRGB colour (0 black .. 1 white).
double Leuchtdichte(QColor c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Projected in a classroom the dark lines must stand out from the picture: the black
// title lay on dark navy (1.3 : 1). Large bold text needs 3 : 1, and these lines get
// 4.5 : 1 against the average of the picture behind them.
TEST(Startbild, DunkleZeilenHebenSichVomBildAb)
{
    TForm9 start;
    const QImage bild = StreuversuchBild();
    struct Zeile {
        const char* name;
        double mindestens;
    };
    for (const Zeile& z : {Zeile{"Label11", 4.5}, Zeile{"Label2", 4.5}, Zeile{"Label4", 4.5},
                           Zeile{"Label10", 4.5}, Zeile{"Label6", 4.5}, Zeile{"Label8", 3.0}}) {
        auto* l = Find<plat::Label>(&start, z.name);
        const QFontMetrics fm(l->font());
        const QRect text =
            QRect(l->pos(), QSize(fm.horizontalAdvance(l->Caption()), fm.height())).intersected(bild.rect());
        ASSERT_FALSE(text.isEmpty()) << z.name;
        double summe = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                summe += Leuchtdichte(bild.pixelColor(x, y));
        const double hintergrund = summe / (text.width() * text.height());
        const double schrift = Leuchtdichte(l->FontColor());
        const double kontrast =
            (std::max(hintergrund, schrift) + 0.05) / (std::min(hintergrund, schrift) + 0.05);
        EXPECT_GE(kontrast, z.mindestens) << z.name << " \"" << l->Caption().toStdString() << "\"";
    }
}

TEST(Infobild, VersionUndText)
{
    TForm11 info;
    EXPECT_EQ(info.windowTitle(), "Info");
    EXPECT_EQ(info.ClientSize(), QSize(794, 558));
    auto* version = Find<plat::Label>(&info, "Label5");
    EXPECT_EQ(version->FontColor(), QColor(128, 0, 128));
    auto* memo = Find<QPlainTextEdit>(&info, "Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->geometry(), QRect(256, 16, 521, 481));
    const QStringList zeilen = memo->toPlainText().split('\n');
    EXPECT_EQ(zeilen.size(), 56);
    // The line breaks in the middle of a word with its own hyphen: the breaks are part of the
    // text, and a wrap by the memo would add uneven ones.
    EXPECT_EQ(zeilen[0], "Die vorliegende Simulation soll die Streuung von Alphateilchen an einer dün-");
    // Every line fits the memo without wrapping.
    info.Show();
    const QFontMetrics fm(memo->font());
    // The document margin takes space on the left and on the right, hence twice. The viewport is
    // measured while the window is shown, when its layout is in place.
    const int platz = memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
    info.hide();
    for (const QString& z : zeilen)
        EXPECT_LE(fm.horizontalAdvance(z), platz) << z.toStdString();
    for (int mal = 0; mal < 2; ++mal) {
        version->SetCaption("x");
        QString gesehen;
        int breite = 0;
        Zeigen(info, [&] {
            gesehen = version->Caption();
            breite = version->width();
        });
        EXPECT_EQ(gesehen, "Version 1.0");
        EXPECT_GE(breite, QFontMetrics(version->font()).horizontalAdvance("Version 1.0"))
            << "the whole text shows";
    }
}

} // namespace

namespace {

TEST(StartUndInfo, NurOkSchliesst)
{
    TForm9 start;
    TForm11 info;
    // The list type is spelled out because &start and &info have different pointer types, from
    // which a braced list could not deduce one.
    for (plat::Form* form : std::initializer_list<plat::Form*>{&start, &info}) {
        SCOPED_TRACE(form->objectName().toStdString());
        bool offen = false;
        ModalZeigen(*form, [&] {
            form->close(); // a window manager's close request
            // Recorded before ModalZeigen presses Button1, since afterwards the window is hidden
            // in any case.
            offen = form->isVisible();
        });
        EXPECT_TRUE(offen);
        EXPECT_FALSE(form->isVisible());
    }
}

} // namespace

namespace {

// Most windows stay on top like the main window; a window manager keeps them above it
// only when they are transient for it.
TEST(Fenster, JedesNebenfensterLiegtUeberDemHauptfenster)
{
    TFenster f;
    QStringList namen = plat::test::ExpectOwnedWindowsStayAbove(f.Haupt.get());
    namen.sort();
    EXPECT_EQ(namen, QStringList({"TFlugFormular", "TForm11", "TForm5", "TForm6", "TForm7", "TForm8",
                                  "TForm9", "TWartenFormular", "TZielFormular"}));
}

} // namespace

namespace {

// Both screens close only with "OK"; from the keyboard that is Return or Enter on the
// focused button, as in the other programs' screens.
TEST(StartUndInfo, ReturnUndEnterDrueckenOk)
{
    TForm9 start;
    TForm11 info;
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        for (plat::Form* form : std::initializer_list<plat::Form*>{&start, &info}) {
            SCOPED_TRACE(form->objectName().toStdString() + " " + std::to_string(taste));
            bool offen = false;
            auto antwort = plat::test::AnswerModal([&](QWidget*) {
                offen = form->isVisible();
                auto* ok = Find<QAbstractButton>(form, "Button1");
                EXPECT_EQ(form->focusWidget(), ok);
                QTest::keyClick(ok, taste);
            });
            EXPECT_EQ(form->ShowModal(), plat::mrOk);
            EXPECT_TRUE(offen);
            EXPECT_FALSE(form->isVisible());
        }
    }
}

} // namespace
