#include "decaydice/Hauptformular.h"

#include "decaydice/Bausteine.h"
#include "decaydice/EinstellungenFormular.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/Numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

/// A caption that must end before `bis` (where its value or the next control starts).
plat::Label* Beschriftung(QWidget* parent, const QString& text, int x, int y, int bis)
{
    auto* l = new plat::Label(parent, text);
    plat::FitTextWidth(l, text, bis - x - 3);
    plat::Place(l, x, y);
    return l;
}

} // namespace

THaupt_Formular::THaupt_Formular(QWidget* parent) : plat::Form(parent)
{
    setObjectName("Haupt_Formular");
    SetCaption("Kubiko");
    SetMaximized(true);
    SetStayOnTop(true);
    SetBorderIcons(0);
    SetClientSize(1016, 708);
    setFont(plat::LegacyFont("Tahoma", 13, true));
    const QFont gruppenFont = plat::LegacyFont("Tahoma", 11, true);

    // --- settings ---
    auto* GroupBox2 = new plat::GroupBox(this, "Grundeinstellungen:");
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setFont(gruppenFont);
    plat::Place(GroupBox2, 8, 8, 513, 97);
    auto* Panel2 = new plat::Panel(GroupBox2);
    Panel2->setObjectName("Panel2");
    Panel2->setFont(font());
    plat::Place(Panel2, 8, 20, 442, 69);
    Beschriftung(Panel2, "Würfel-Typ:", 8, 9, 100);
    Label6_ = NeuesLabel(Panel2, "Label6", "", 100, 9);
    Beschriftung(Panel2, "\"Zerfalls\"-Wahrscheinlichkeit pro Schritt:", 8, 28, 264);
    Label7_ = NeuesLabel(Panel2, "Label7", "", 264, 28);
    Beschriftung(Panel2, "Anfängliche Anzahl \"unzerfallener\" Würfel:", 8, 47, 264);
    Label8_ = NeuesLabel(Panel2, "Label8", "", 264, 47);
    NeuesLabel(Panel2, nullptr, "Zeit pro Schritt:", 336, 9);
    Label18_ = NeuesLabel(Panel2, "Label18", "", 360, 28);
    Button1_ = NeuerKnopf(GroupBox2, "Button1", "Neu", 456, 29, 49, 44);
    Button1_->setFont(font());

    Button4_ = NeuerKnopf(this, "Button4", "Info", 529, 22, 62, 33);
    Button4_->setFont(gruppenFont);
    Button6_ = NeuerKnopf(this, "Button6", "ENDE", 529, 63, 62, 33);
    Button6_->setFont(gruppenFont);

    // --- run ---
    auto* GroupBox3 = new plat::GroupBox(this, "Ablauf:");
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setFont(gruppenFont);
    plat::Place(GroupBox3, 8, 111, 585, 185);
    auto* Panel1 = new plat::Panel(GroupBox3);
    Panel1->setObjectName("Panel1");
    Panel1->setFont(font());
    plat::Place(Panel1, 8, 20, 361, 65);
    Beschriftung(Panel1, "Anzahl schon durchgeführter Schritte:", 8, 9, 259);
    Label9_ = NeuesLabel(Panel1, "Label9", "", 259, 9);
    Beschriftung(Panel1, "Verstrichene Zeit:", 8, 25, 259);
    Label16_ = NeuesLabel(Panel1, "Label16", "", 259, 25);
    Beschriftung(Panel1, "Anzahl noch nicht \"zerfallener\" Würfel:", 8, 42, 259);
    Label10_ = NeuesLabel(Panel1, "Label10", "", 259, 42);

    auto* Label13 = new plat::Label(GroupBox3, "Ablaufgeschwindigkeit:  langsam");
    Label13->setObjectName("Label13");
    Label13->setFont(font());
    plat::FitTextWidth(Label13, Label13->Caption(), 205 - 14 - 3);
    plat::Place(Label13, 14, 96);
    ScrollBar1_ = new plat::ScrollBar(Qt::Horizontal, GroupBox3);
    ScrollBar1_->setObjectName("ScrollBar1");
    ScrollBar1_->SetRange(0, 100);
    ScrollBar1_->SetPosition(50);
    ScrollBar1_->SetLargeChange(10);
    plat::Place(ScrollBar1_, 205, 94, 116, 17);
    auto* Label14 = NeuesLabel(GroupBox3, "Label14", "schnell", 328, 96);
    Label14->setFont(font());

    RadioGroup1_ = new plat::RadioGroup(GroupBox3, "Haltepunkte:");
    RadioGroup1_->setObjectName("RadioGroup1");
    RadioGroup1_->SetItems({"Jeden Teilschritt bestätigen", "Jeden Schritt bestätigen", "Keine Bestätigungen"});
    RadioGroup1_->SetItemIndex(0);
    plat::Place(RadioGroup1_, 383, 15, 193, 101);

    auto* Panel3 = new plat::Panel(GroupBox3);
    Panel3->setObjectName("Panel3");
    Panel3->setFont(font());
    plat::Place(Panel3, 8, 122, 568, 55);
    Label11_ = NeuesLabel(Panel3, "Label11", "", 16, 8);
    Label12_ = new plat::Label(Panel3);
    Label12_->setObjectName("Label12");
    Label12_->setFont(plat::LegacyFont("Arial", 19, true, true));
    Label12_->SetFontColor(QColor(128, 0, 128));
    Label12_->SetBounds(16, 27, 441, 23);
    Button2_ = NeuerKnopf(Panel3, "Button2", "Start", 485, 10, 73, 35);

    // --- history ---
    auto* GroupBox1 = new plat::GroupBox(this, "Verlauf:");
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(gruppenFont);
    plat::Place(GroupBox1, 598, 8, 411, 288);
    TabControl1_ = new plat::TabControl(GroupBox1);
    TabControl1_->setObjectName("TabControl1");
    TabControl1_->setFont(font());
    TabControl1_->SetTabs({"Tabelle", "Diagramm"});
    TabControl1_->SetTabIndex(1);
    plat::Place(TabControl1_, 13, 17, 385, 263);
    Image1_ = new plat::Image(TabControl1_);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 16, 31, 353, 218);
    StringGrid1_ = new plat::StringGrid(TabControl1_);
    StringGrid1_->setObjectName("StringGrid1");
    plat::Place(StringGrid1_, 16, 32, 353, 217);
    StringGrid1_->SetColWidths({68, 82, 84, 81});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    StringGrid1_->SetRowCount(2);
    Button3_ = NeuerKnopf(TabControl1_, "Button3", "Auswertung", 240, 60, 99, 27);

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");

    connect(Button1_, &QPushButton::clicked, this, &THaupt_Formular::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &THaupt_Formular::Button2Click);
    connect(Button3_, &QPushButton::clicked, this, &THaupt_Formular::Button3Click);
    connect(Button4_, &QPushButton::clicked, this, &THaupt_Formular::Button4Click);
    connect(Button6_, &QPushButton::clicked, this, &THaupt_Formular::Button6Click);
    connect(RadioGroup1_, &plat::RadioGroup::Click, this, &THaupt_Formular::RadioGroup1Click);
    connect(TabControl1_, &plat::TabControl::Change, this, &THaupt_Formular::TabControl1Change);
    connect(timer1_, &QTimer::timeout, this, &THaupt_Formular::WeiterImAblauf);

    // Everything exists from the start, so the window can paint before it is shown.
    Initialisieren();
    AnzeigeAktualisieren();
}

THaupt_Formular::~THaupt_Formular() = default;

void THaupt_Formular::SetzeFenster(plat::Form* auswertung, TEinstellungen_Formular* einstellungen,
                                   plat::Form* info, plat::Form* start)
{
    auswertung_ = auswertung;
    einstellungen_ = einstellungen;
    info_ = info;
    start_ = start;
}

void THaupt_Formular::FormShow()
{
    if (initialisiert_)
        return;
    initialisiert_ = true;
    if (start_)
        start_->ShowModal();
    SetCaption("Kubiko");
    Initialisieren();
    AnzeigeAktualisieren();
}

void THaupt_Formular::Initialisieren()
{
    auto& z = lauf_;
    z.ZeitProSchritt.Setze(2, 1.0);
    z.VerstricheneZeit.Setze(2, 0.0);
    z.Zustand = 1;
    z.Wuerfeltyp = 0;
    z.AnfangsAnzahl = 500;
    z.Schrittzaehler = 0;
    z.Darstellungsart = 1;
    z.Verlauf = {500};

    z.WuerfelZeichner = std::make_unique<TWuerfelErgebnisZeichner>(
        1000, RGB(68, 68, 68), RGB(136, 0, 0), RGB(119, 119, 8),
        RGB(136, 136, 136), RGB(255, 0, 0), RGB(255, 255, 232), RGB(0, 153, 17), 5, 400);
    z.WuerfelZeichner->Geworfen = false;

    z.Wuerfler = std::make_unique<TWuerfler>();
    z.VerlaufsDiagramm = std::make_unique<TDiagrammZeichner>();
    z.AuswertungsDiagramm = std::make_unique<TDiagrammZeichner>();

    auto& d = *z.VerlaufsDiagramm;
    d.SetzeFarben(plat::clBlack, plat::clWhite, plat::clBlack, plat::clBlack, RGB(128, 128, 128),
                  RGB(255, 0, 0), RGB(0, 0, 255), RGB(136, 136, 136), RGB(255, 255, 232),
                  RGB(255, 0, 0), RGB(0, 128, 0));
    d.SetzeGroesse(353, 218, 8, 9);
    d.SetzeOptionen(0, 1, 1, 0, 0, 0);
    d.SetzeZeitProSchritt(z.ZeitProSchritt);
    d.SetzeWahrscheinlichkeit(1.0 / 6);
    d.SetzeRestanzahlEnde(1.5);
    DiagrammAusgeben();

    StringGrid1_->hide();
    Image1_->show();
    Button3_->hide();
    Button3_->setEnabled(false);

    Wuerfeln();
}

void THaupt_Formular::Wuerfeln()
{
    auto& z = lauf_;
    if (z.Wuerfeltyp == 0)
        z.Wuerfler->NeuWuerfelnLaplace(z.Verlauf.back());
    else
        z.Wuerfler->NeuWuerfelnAbstrakt(z.Verlauf.back(), z.Wahrscheinlichkeit);
}

void THaupt_Formular::DiagrammAusgeben()
{
    auto& d = *lauf_.VerlaufsDiagramm;
    d.Zeichne(lauf_.Verlauf);
    d.Ausgeben(Image1_->Picture().Canvas(), 0, 0);
    Image1_->Repaint();
}

int THaupt_Formular::Haltepunkte() const
{
    return std::max(0, RadioGroup1_->ItemIndex());
}

void THaupt_Formular::IntervallSetzen(int k)
{
    const int p = ScrollBar1_->Position();
    timer1_->setInterval(30 + k * (100 - p));
}

void THaupt_Formular::NaechsterTeilschritt()
{
    lauf_.Teilschritt = lauf_.Teilschritt == 6 ? 1 : lauf_.Teilschritt + 1;
}

void THaupt_Formular::WeiterImAblauf()
{
    auto& z = lauf_;
    if (z.Zustand != 2) {
        // A tick can still be queued after the run has ended or been reset.
        timer1_->stop();
        return;
    }
    NaechsterTeilschritt();
    const int h = Haltepunkte();
    const int n = z.Verlauf.back();
    const bool wegnehmen = z.Darstellungsart == 1;
    auto laufen = [&](int k) {
        IntervallSetzen(k);
        timer1_->start();
    };
    switch (z.Teilschritt) {
    case 2: // 1 -> 2
        if (wegnehmen) {
            z.WuerfelZeichner->Geworfen = true;
            Wuerfeln();
        }
        laufen(40);
        break;
    case 3: // 2 -> 3
        if (!wegnehmen) {
            z.WuerfelZeichner->Geworfen = true;
            if (z.Wuerfeltyp == 0)
                z.Wuerfler->RestWuerfelnLaplace();
            else
                z.Wuerfler->RestWuerfelnAbstrakt(z.Wahrscheinlichkeit);
        }
        if (h == 0)
            timer1_->stop();
        else
            laufen(50);
        break;
    case 4: // 3 -> 4
        if (h == 2)
            laufen(60);
        else
            timer1_->stop();
        break;
    case 5: // 4 -> 5
        if (!wegnehmen)
            z.Wuerfler->TrefferAlsZerfallenMarkieren();
        if (h == 0)
            timer1_->stop();
        else
            laufen(50);
        break;
    case 6: // 5 -> 6
        if (wegnehmen) {
            // From 5000 dice on the hits are not compacted away: the set is rebuilt
            // at the new length as misses, which gives the same count.
            if (n < 5000)
                z.Wuerfler->TrefferEntfernen();
            else
                z.Wuerfler->NeuWuerfelnAbstrakt(n - z.Wuerfler->AnzahlTreffer(), 0.0);
        }
        if (h == 0)
            timer1_->stop();
        else
            laufen(50);
        break;
    case 1: // 6 -> 1
        z.Schrittzaehler += 1;
        z.Verlauf.push_back(wegnehmen ? static_cast<int>(z.Wuerfler->Wuerfel.size())
                                      : z.Wuerfler->AnzahlUebrig());
        SchrittAbschliessen();
        return;
    }
    AnzeigeAktualisieren();
}

void THaupt_Formular::SchrittAbschliessen()
{
    auto& z = lauf_;
    z.VerstricheneZeit.SetzeVielfaches(z.ZeitProSchritt, z.Schrittzaehler - 1);
    z.VerstricheneZeit.Normalisieren();

    const int vorher = z.Verlauf[z.Verlauf.size() - 2];
    const int nachher = z.Verlauf.back();
    const QString anteilText = AnteilText(vorher, nachher);

    auto* g = StringGrid1_;
    const QFont f = g->font();
    auto zelle = [&](int spalte, int zeile, const QString& text) {
        g->SetCells(spalte, zeile, ZelleZentrieren(text, g->ColWidth(spalte), f));
    };
    if (z.Schrittzaehler != 2)
        g->SetRowCount(g->RowCount() + 1);
    const int zeile = g->RowCount() - 1;
    zelle(0, zeile, QString::number(z.Schrittzaehler - 1));
    zelle(1, zeile, QString::number(vorher));
    zelle(2, zeile, QString::number(vorher - nachher));
    zelle(3, zeile, anteilText);
    g->SetTopRow(std::max(1, g->RowCount() - 10));

    DiagrammAusgeben();
    IntervallSetzen(30);

    if (nachher == 0) {
        z.Zustand = 3;
        g->SetRowCount(g->RowCount() + 1);
        const int letzte = g->RowCount() - 1;
        zelle(0, letzte, QString::number(z.Schrittzaehler));
        zelle(1, letzte, "0");
        zelle(2, letzte, "-");
        zelle(3, letzte, "-");
        g->SetTopRow(std::max(1, g->RowCount() - 10));
    }
    // The timer is set before the display, so that "weiter" already shows it running.
    if (nachher > 0)
        timer1_->start();
    else
        timer1_->stop();
    AuswertungsknopfAktualisieren();
    AnzeigeAktualisieren();
}

QString THaupt_Formular::ZelleZentrieren(const QString& text, int spaltenbreite, const QFont& font)
{
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(' ');
    if (blank <= 0)
        return text;
    const int n = (spaltenbreite - fm.horizontalAdvance(text)) / (2 * blank);
    return n > 0 ? QString(n, ' ') + text : text;
}

QString THaupt_Formular::WahrscheinlichkeitText(double p)
{
    return QString::fromStdString(plat::FormatFixedLocale(p, 6, 8));
}

void THaupt_Formular::AuswertungsknopfAktualisieren()
{
    const bool zeigen = TabControl1_->TabIndex() == 1 && lauf_.Zustand == 3;
    Button3_->setVisible(zeigen);
    Button3_->setEnabled(zeigen);
}

void THaupt_Formular::AnzeigeAktualisieren()
{
    const auto& z = lauf_;
    static const char* const typen[] = {
        "Üblicher Laplace-Würfel", "\"Abstrakter\" Würfel",
        "\"Abstrakter\" Würfel (simuliert C14)", "\"Abstrakter\" Würfel (simuliert Rn220)"};
    Label6_->SetCaption(typen[std::min<int>(z.Wuerfeltyp, 3)]);
    // The longer type names would run into "Zeit pro Schritt:".
    plat::FitTextWidth(Label6_, Label6_->Caption(), 336 - 100 - 3);
    Label7_->SetCaption(z.Wuerfeltyp == 0 ? QString("0,166667") : WahrscheinlichkeitText(z.Wahrscheinlichkeit));
    Label8_->SetCaption(QString::number(z.AnfangsAnzahl));
    Label18_->SetCaption(QString::fromStdString(z.ZeitProSchritt.ZeitText()));
    if (z.Zustand == 1) {
        Label9_->SetCaption("");
        Label16_->SetCaption("");
    } else {
        Label9_->SetCaption(QString::number(z.Schrittzaehler - 1));
        Label16_->SetCaption(QString::fromStdString(z.VerstricheneZeit.ZeitText()));
    }
    Label10_->SetCaption(QString::number(z.Verlauf.back()));

    const QString w = z.TrefferWort();
    const QString n = QString::number(z.Schrittzaehler);
    const QString anzahl = QString::number(z.Verlauf.back());
    const bool wegnehmen = z.Darstellungsart == 1;
    QString status11, status12;
    if (z.Zustand == 1) {
        status12 = "       Zum Würfeln bitte \"Start\" drücken!";
    } else if (z.Zustand == 3) {
        status11 = "Ende nach " + QString::number(z.Schrittzaehler - 1) + " Schritten:";
        status12 = wegnehmen ? "Keine Würfel mehr übrig!" : "Alle Würfel sind \"zerfallen\"!";
    } else {
        status11 = "Schritt " + n + ":";
        switch (z.Teilschritt) {
        case 1:
            status12 = wegnehmen ? "Restliche " + anzahl + " Würfel einsammeln ..."
                                 : "Mit restlichen Würfeln neu würfeln ...";
            break;
        case 2:
            status12 = wegnehmen ? "Neu würfeln ..." : "Mit restlichen Würfeln neu würfeln ...";
            break;
        case 3:
            status12 = "Ergebnis beim " + n + ".Mal Würfeln:";
            break;
        case 4:
            status12 = "Darunter sind " + QString::number(z.Wuerfler->AnzahlTreffer()) + " " + w;
            break;
        case 5:
            status12 = wegnehmen ? w + " wegnehmen ..." : w + " \"zerfallen\":";
            break;
        case 6:
            status12 = wegnehmen
                ? "Übrig bleiben " + QString::number(z.Wuerfler->Wuerfel.size()) + " Würfel"
                : "Noch nicht \"zerfallen\" sind " + QString::number(z.Wuerfler->AnzahlUebrig()) + " Würfel";
            break;
        }
    }
    Label11_->SetCaption(status11);
    Label12_->SetCaption(status12);

    const int h = Haltepunkte();
    if (z.Zustand == 1) {
        Button2_->setText("Start");
        Button2_->setEnabled(true);
    } else if (z.Zustand == 3) {
        Button2_->setText("-");
        Button2_->setEnabled(false);
    } else if (h == 0) {
        Button2_->setText("weiter");
        Button2_->setEnabled(z.Teilschritt >= 3);
    } else if (h == 1) {
        Button2_->setText("weiter");
        Button2_->setEnabled(!timer1_->isActive());
    } else {
        Button2_->setText(timer1_->isActive() ? "Pause" : "weiter");
        Button2_->setEnabled(true);
    }

    // The field must match the status lines at once, not at the next idle paint.
    if (isVisible())
        repaint();
}

void THaupt_Formular::FormPaint(QPainter& painter)
{
    auto& z = lauf_;
    if (!z.WuerfelZeichner || !z.Wuerfler)
        return;
    auto& zeichner = *z.WuerfelZeichner;
    const double faktor = z.AnfangsAnzahl > 0
        ? std::sqrt(static_cast<double>(z.Wuerfler->Wuerfel.size()) / z.AnfangsAnzahl) : 0.0;
    const bool wegnehmen = z.Darstellungsart == 1;
    int art = 1;
    bool leeren = false;
    if (z.Zustand == 2) {
        switch (z.Teilschritt) {
        case 1:
        case 2: leeren = wegnehmen; break;
        case 4: art = 2; break;
        case 5: art = wegnehmen ? 3 : 1; break;
        default: break;
        }
    }
    if (leeren)
        zeichner.Leeren();
    else
        zeichner.Zeichne(*z.Wuerfler, art, faktor);
    painter.drawImage(8, 300, plat::QtImage(zeichner.Feld));
}

void THaupt_Formular::FormClose()
{
    timer1_->stop();
}

void THaupt_Formular::Button1Click()
{
    auto& z = lauf_;
    timer1_->stop();
    z.Zustand = 1;
    if (einstellungen_)
        einstellungen_->ShowModal();
    z.Schrittzaehler = 0;
    z.Verlauf = {z.AnfangsAnzahl};
    z.WuerfelZeichner->GroesseBeibehalten = z.GroesseBeibehalten;
    z.WuerfelZeichner->Geworfen = false;
    z.WuerfelZeichner->GroesseZuruecksetzen();
    StringGrid1_->SetRowCount(2);
    StringGrid1_->ClearRow(0);
    StringGrid1_->ClearRow(1);
    auto& d = *z.VerlaufsDiagramm;
    d.SetzeZeitProSchritt(z.ZeitProSchritt);
    d.SetzeWahrscheinlichkeit(z.LaufWahrscheinlichkeit());
    DiagrammAusgeben();
    Wuerfeln();
    Button3_->hide();
    Button3_->setEnabled(false);
    AnzeigeAktualisieren();
}

void THaupt_Formular::Button2Click()
{
    auto& z = lauf_;
    if (z.Zustand == 1) {
        const QString w = z.TrefferWort();
        auto* g = StringGrid1_;
        g->SetRowCount(2);
        g->SetCells(0, 0, "   Schritt:");
        g->SetCells(1, 0, "     Würfel:");
        g->SetCells(2, 0, "     " + w + ":");
        g->SetCells(3, 0, "     Anteil:");
        g->ClearRow(1);
        z.Zustand = 2;
        z.Schrittzaehler += 1;
        z.Teilschritt = 1;
        IntervallSetzen(30);
        timer1_->start();
        AnzeigeAktualisieren();
        return;
    }
    if (z.Zustand != 2)
        return;
    if (Haltepunkte() == 2) {
        if (timer1_->isActive())
            timer1_->stop();
        else
            timer1_->start();
        AnzeigeAktualisieren();
    } else {
        WeiterImAblauf();
    }
}

void THaupt_Formular::Button3Click()
{
    if (auswertung_)
        auswertung_->ShowModal();
}

void THaupt_Formular::Button4Click()
{
    if (info_)
        info_->ShowModal();
}

void THaupt_Formular::Button6Click()
{
    Close();
}

void THaupt_Formular::RadioGroup1Click()
{
    if (!timer1_->isActive() && RadioGroup1_->ItemIndex() == 2 && lauf_.Zustand == 2) {
        timer1_->setInterval(30);
        timer1_->start();
    }
    AnzeigeAktualisieren();
}

void THaupt_Formular::TabControl1Change()
{
    if (TabControl1_->TabIndex() == 1) {
        StringGrid1_->hide();
        Image1_->show();
        Image1_->Repaint();
    } else {
        StringGrid1_->show();
        Image1_->hide();
    }
    AuswertungsknopfAktualisieren();
}
