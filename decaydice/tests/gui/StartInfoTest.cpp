// The start screen and the info screen, shown modally offscreen; their pictures go
// to build/gallery/.
#include "decaydice/Bilder.h"
#include "decaydice/Fenster.h"
#include "decaydice/InfoFormular.h"
#include "decaydice/StartFormular.h"
#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

QString GaleriePfad(const QString& name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

using plat::test::Find;

QString Text(QWidget* root, const char* label)
{
    auto* l = Find<QLabel>(root, label);
    return l ? l->text() : QString();
}

/// Shows `form` modally; once it is on screen runs `pruefen`, then clicks "OK".
/// Returns whether it was shown and then closed (a window that stays open fails the
/// test through the answer's watchdog, which closes it).
bool ModalZeigen(plat::Form& form, const std::function<void()>& pruefen)
{
    bool gezeigt = false;
    {
        auto antwort = plat::test::AnswerModal([&] {
            if (!QTest::qWaitForWindowExposed(&form))
                return;
            gezeigt = true;
            pruefen();
            QTest::mouseClick(Find<QPushButton>(&form, "Button1"), Qt::LeftButton);
        });
        form.ShowModal();
    }
    return gezeigt && !form.isVisible();
}

/// A window manager's close request (the title bar's close button); true when the
/// window accepted it.
bool SchliessenErbeten(QWidget& w)
{
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

/// Dominant channel check for "this pixel is green / red / white-ish".
bool Gruen(QRgb c) { return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 20; }

class StartInfo : public ::testing::Test {
protected:
    void SetUp() override { plat::ApplyApplicationDefaults(); }
};

using Start = StartInfo;
using Info = StartInfo;

TEST_F(Start, ZeigtVersionDerAusgabeUndSchliesstMitOk)
{
    for (const TEdition ausgabe : {TEdition::Lehrer, TEdition::Schueler}) {
        TStart_Formular start(ausgabe);
        EXPECT_EQ(start.objectName(), "Start_Formular");
        // No caption shows, yet the title is not empty: an empty one would make the
        // window system show the application's name "Kubiko" instead.
        EXPECT_FALSE(start.windowTitle().isEmpty());
        EXPECT_TRUE(start.windowTitle().trimmed().isEmpty());
        QImage bild;
        const bool geschlossen = ModalZeigen(start, [&] {
            EXPECT_EQ(Text(&start, "Label7"), VersionsText(ausgabe));
            EXPECT_EQ(Text(&start, "Label8"), VersionsText(ausgabe));
            // Neither Escape nor a window manager's close request closes it: only "OK" does.
            QTest::keyClick(&start, Qt::Key_Escape);
            EXPECT_TRUE(start.isVisible());
            EXPECT_FALSE(SchliessenErbeten(start));
            EXPECT_TRUE(start.isVisible());
            bild = start.grab().toImage();
        });
        EXPECT_TRUE(geschlossen);
        ASSERT_EQ(bild.size(), QSize(599, 439));
        EXPECT_TRUE(
            bild.save(GaleriePfad(ausgabe == TEdition::Lehrer ? "decaydice-start" : "decaydice_s-start")));

        // The shadow lies under the light copy, 3 pixels down and to the right.
        auto* schatten = Find<QLabel>(&start, "Label3");
        auto* titel = Find<QLabel>(&start, "Label4");
        EXPECT_EQ(schatten->text(), "Kubiko");
        EXPECT_EQ(titel->geometry(), QRect(8, 9, 560, 35));
        EXPECT_EQ(schatten->pos() - titel->pos(), QPoint(3, 3));
        EXPECT_LT(start.children().indexOf(schatten), start.children().indexOf(titel));
        EXPECT_EQ(Find<QPushButton>(&start, "Button1")->geometry(), QRect(502, 393, 88, 40));
    }
}

TEST_F(Info, ZeigtVersionTextUndBildUndSchliesstMitOk)
{
    for (const TEdition ausgabe : {TEdition::Lehrer, TEdition::Schueler}) {
        TForm5 info(ausgabe);
        EXPECT_EQ(info.objectName(), "Form5");
        EXPECT_EQ(info.Caption(), "Info");
        QImage bild;
        const bool geschlossen = ModalZeigen(info, [&] {
            EXPECT_EQ(Text(&info, "Label5"), VersionsText(ausgabe));
            QTest::keyClick(&info, Qt::Key_Escape);
            EXPECT_TRUE(info.isVisible());
            EXPECT_FALSE(SchliessenErbeten(info));
            EXPECT_TRUE(info.isVisible());

            // The hand-broken lines must not wrap in the memo: one screen line each.
            auto* memo = Find<QPlainTextEdit>(&info, "Memo1");
            ASSERT_NE(memo, nullptr);
            const QFontMetricsF fm(memo->font());
            const qreal platz = memo->viewport()->width() - 2 * memo->document()->documentMargin();
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
                EXPECT_LE(fm.horizontalAdvance(b.text()), platz) << b.text().toStdString();
            }
            bild = info.grab().toImage();
        });
        EXPECT_TRUE(geschlossen);
        ASSERT_EQ(bild.size(), QSize(898, 498));
        if (ausgabe == TEdition::Lehrer) {
            EXPECT_TRUE(bild.save(GaleriePfad("decaydice-info")));
        }
        // The field picture sits at 48,232 with its green background.
        EXPECT_EQ(bild.pixel(48 + 1, 232 + 1), qRgb(0, 153, 17));
    }
}

TEST_F(Info, TextHat72ZeilenUndFesteErsteZeile)
{
    TForm5 info(TEdition::Lehrer);
    auto* memo = Find<QPlainTextEdit>(&info, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->document()->blockCount(), 72);
    EXPECT_EQ(memo->document()->firstBlock().text(),
              "Das vorliegende Programm dient dazu, ein geeignetes Würfelexperiment zu");
    // The same text in both editions.
    TForm5 schueler(TEdition::Schueler);
    EXPECT_EQ(Find<QPlainTextEdit>(&schueler, "Memo1")->toPlainText(), memo->toPlainText());
}

TEST_F(StartInfo, BilderHabenIhreGroessenUndSindStetsGleich)
{
    const QImage foto = WuerfelFoto();
    EXPECT_EQ(foto.size(), QSize(600, 450));
    EXPECT_EQ(foto, WuerfelFoto());
    // Felt at the corners; somewhere white dice and red dice.
    EXPECT_TRUE(Gruen(foto.pixel(2, 2)));
    EXPECT_TRUE(Gruen(foto.pixel(597, 447)));
    int weiss = 0, rot = 0;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) {
            const QRgb c = foto.pixel(x, y);
            weiss += qRed(c) > 210 && qGreen(c) > 210 && qBlue(c) > 200;
            rot += qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 70;
        }
    EXPECT_GT(weiss, 2000);
    EXPECT_GT(rot, 500);

    const QImage feld = WuerfelfeldBild();
    EXPECT_EQ(feld.size(), QSize(193, 172));
    EXPECT_EQ(feld.pixel(0, 0), qRgb(0, 153, 17));
    int sechser = 0, andere = 0;
    for (int y = 0; y < feld.height(); ++y)
        for (int x = 0; x < feld.width(); ++x) {
            sechser += feld.pixel(x, y) == qRgb(255, 0, 0);
            andere += feld.pixel(x, y) == qRgb(255, 255, 232);
        }
    EXPECT_GT(sechser, 0);
    EXPECT_GT(andere, 2 * sechser);

    // The windows hold them at full size (the controls show a part).
    TStart_Formular start(TEdition::Lehrer);
    TForm5 info(TEdition::Lehrer);
    EXPECT_EQ(Find<plat::Image>(&start, "Image1")->Picture().Width(), 600);
    EXPECT_EQ(Find<plat::Image>(&start, "Image1")->Picture().Height(), 450);
    EXPECT_EQ(Find<plat::Image>(&info, "Image1")->Picture().Width(), 193);
    EXPECT_EQ(Find<plat::Image>(&info, "Image1")->Picture().Height(), 172);
}

} // namespace

namespace {

// The main window stays on top; a window manager keeps its other windows above it
// only when they are transient for it.
TEST(Fenster, JedesNebenfensterLiegtUeberDemHauptfenster)
{
    plat::ApplyApplicationDefaults();
    for (const TEdition ausgabe : {TEdition::Lehrer, TEdition::Schueler}) {
        TFenster f(ausgabe);
        QStringList namen = plat::test::ExpectOwnedWindowsStayAbove(f.Haupt.get());
        namen.sort();
        EXPECT_EQ(namen, QStringList({"Auswertung_Formular", "Einstellungen_Formular", "Form5",
                                      "Serien_Formular", "Start_Formular"}));
    }
}

} // namespace
