/*
 * Builds and fills a fixed-size dialog that sets the counted particles of one beam against the
 * single-scattering law and estimates a nuclear charge from them. The constructor only lays out
 * and connects the controls; the beam arrives through SetzeDaten, and FormShow then computes the
 * comparison, fills the table and calls SpinEdit1Change for the charge. That slot runs again
 * whenever the chosen angle changes and works from the same daten_. FormShow keeps its comparison
 * in vergleich_, which Speichern turns into CSV without computing it again.
 */
#include "foilscatter/GesetzFormular.h"

#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Tabellendatei.h"
#include "foilscatter/Zusaetze.h"
#include "platform/Application.h"
#include "platform/Csv.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QPushButton>

#include <cmath>

QString DeutscheZahl(double x, int dezimalen)
{
    return QString::fromStdString(plat::CommaDecimal(plat::FormatFixed(x, dezimalen)));
}

// Splits x into a mantissa and a power of ten. For 5.69e-14 the logarithm is about -13.245, floor
// makes it -14 and the mantissa is 5.69. A cast without floor would cut towards zero, give -13 and
// leave a mantissa of 0.569.
QString ZehnerPotenz(double x)
{
    // Zero, negative numbers, NaN and infinity have no usable exponent, so they come out as plain
    // text with two decimals. The negated comparison is what lets NaN in here.
    if (!(x > 0.0) || !std::isfinite(x))
        return DeutscheZahl(x, 2);
    int e = static_cast<int>(std::floor(std::log10(x)));
    double m = x / std::pow(10.0, e);
    // Tests the mantissa as the two printed decimals will round it. After the carry it is about 1
    // and prints as "1,00" with the next higher exponent.
    if (std::lround(m * 100) >= 1000) { // 9.995 rounds up to 10.00
        m /= 10;
        ++e;
    }
    return DeutscheZahl(m, 2) + "·10^" + QString::number(e);
}

namespace {

QString Bereichstext(int von, int bis)
{
    return QString::number(von) + "° bis " + QString::number(bis) + "°";
}

} // namespace

TGesetzFormular::TGesetzFormular(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TGesetzFormular");
    SetCaption("Streugesetz und Kernladung");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(plat::biSystemMenu);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(560, 452);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    auto* Label1 = plat::NewLabel(this, "Label1",
                                  "Einzelstreuung: ΔN = N · n·t · d · (cot(ϑ₁/2) − cot(ϑ₂/2)),  "
                                  "d = 2·Z·e² / (4π·ε₀·E)",
                                  16, 12);
    plat::FitTextWidth(Label1, Label1->text(), 528);
    Label2_ = plat::NewLabel(this, "Label2", "", 16, 34);

    StringGrid1_ = new plat::StringGrid(this);
    StringGrid1_->setObjectName("StringGrid1");
    StringGrid1_->SetColWidths({120, 100, 130, 174});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    // One row for each range and one for the header. FormShow fills row i + 1 from range i of the
    // same Vergleichsbereiche(), so the two must keep using the same list.
    StringGrid1_->SetRowCount(static_cast<int>(Vergleichsbereiche().size()) + 1);
    plat::Place(StringGrid1_, 16, 60, 528, 18 * 8 + 12);
    plat::NameControl(StringGrid1_, "Vergleich mit dem Streugesetz");
    StringGrid1_->SetCells(0, 0, "Winkelbereich");
    StringGrid1_->SetCells(1, 0, "gemessen");
    StringGrid1_->SetCells(2, 0, "nach dem Gesetz");
    StringGrid1_->SetCells(3, 0, "gemessen : Gesetz");

    auto* GroupBox1 = new plat::GroupBox(this, "Kernladung aus den Zählungen (Rutherfords Schluss):");
    GroupBox1->setObjectName("GroupBox1");
    plat::Place(GroupBox1, 16, 230, 528, 118);
    auto* Label3 = plat::NewLabel(GroupBox1, "Label3", "gezählt ab dem Ablenkwinkel (Grad):", 16, 28);
    SpinEdit1_ = new plat::SpinEdit(GroupBox1);
    SpinEdit1_->setObjectName("SpinEdit1");
    SpinEdit1_->SetRange(1, 180);
    // Set before the Change signal is connected at the end of the constructor, so this start value
    // sets off no estimate.
    SpinEdit1_->SetValue(10);
    plat::Place(SpinEdit1_, 300, 24, 57, 26);
    plat::NameControl(SpinEdit1_, Label3->text());
    Label4_ = plat::NewLabel(GroupBox1, "Label4", "", 16, 62);
    Label5_ = plat::NewLabel(GroupBox1, "Label5", "", 16, 86);

    auto* Label6 = new plat::Label(this, "Unter 5° bleiben die Zählungen unter dem Gesetz: die Kraft "
                                         "endet bei 50·d. Ein dickes Gitter weicht ab: Teilchen treffen "
                                         "mehrere Kerne, und wo Kernreihen fast in Strahlrichtung liegen "
                                         "(Gitterwinkel 0° oder 11°), fliegen die hinteren Kerne im "
                                         "Schatten der vorderen.");
    Label6->setObjectName("Label6");
    Label6->SetAutoSize(false);
    Label6->SetWordWrap(true);
    plat::Place(Label6, 16, 354, 528, 48);
    Label6->setFont(plat::LegacyFont("Tahoma", 12, false));

    Button1_ = plat::NewButton(this, "Button1", "OK", 208, 404, 145, 36);
    connect(Button1_, &QPushButton::clicked, this, &TGesetzFormular::Button1Click);
    auto* speichern = new QAction("Tabelle speichern (CSV) ...", this);
    speichern->setObjectName("Tabellenaktion");
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    speichern->setShortcutContext(Qt::WindowShortcut);
    addAction(speichern);
    connect(speichern, &QAction::triggered, this, &TGesetzFormular::Speichern);
    // hilfe_ is still null here. The lambda reads it when the help is asked for, so SetzeHilfe may
    // come after construction.
    QAction* hilfe = Hilfeaktion(
        this, [this] { return hilfe_; }, "Streugesetz", true);
    Kontextmenue(StringGrid1_, [speichern, hilfe](QPoint) { return QList<QAction*>{speichern, hilfe}; });
    connect(SpinEdit1_, &plat::SpinEdit::Change, this, &TGesetzFormular::SpinEdit1Change);
}

// Computes everything anew from daten_ at each showing, because the beam may have changed since
// the last one. The law is built once and serves both the heading, through its distance d, and the
// comparison with the counts.
void TGesetzFormular::FormShow()
{
    // The law needs particles, an energy and nuclei in the beam's way. The negated comparison also
    // stops a NaN in KerneProMeter.
    if (daten_.Anzahl < 1 || daten_.EnergieMeV <= 0 || !(daten_.KerneProMeter > 0.0L))
        return;
    const TStreugesetz gesetz(daten_.Ordnungszahl, daten_.EnergieMeV, daten_.KerneProMeter, daten_.Anzahl);
    Label2_->SetCaption(QString("N = %1, E = %2 MeV, %3 (Z = %4): d = %5 m, n·t = %6 Kerne pro m")
                            .arg(daten_.Anzahl)
                            .arg(daten_.EnergieMeV)
                            .arg(QString::fromStdString(daten_.Elementname))
                            .arg(daten_.Ordnungszahl)
                            .arg(ZehnerPotenz(static_cast<double>(gesetz.Minimalabstand())))
                            .arg(ZehnerPotenz(static_cast<double>(daten_.KerneProMeter))));
    plat::FitTextWidth(Label2_, Label2_->text(), 528);
    vergleich_ = VergleicheMitGesetz(daten_.Haeufigkeit, gesetz, Vergleichsbereiche());
    const auto& vergleich = vergleich_;
    for (std::size_t i = 0; i < vergleich.size(); ++i) {
        const TGesetzvergleich& v = vergleich[i];
        const int r = static_cast<int>(i) + 1;
        StringGrid1_->SetCells(0, r, Bereichstext(v.Von, v.Bis));
        StringGrid1_->SetCells(1, r, QString::number(v.Gemessen));
        StringGrid1_->SetCells(2, r, DeutscheZahl(static_cast<double>(v.Erwartet), 1));
        StringGrid1_->SetCells(3, r,
                               DeutscheZahl(static_cast<double>(v.Verhaeltnis), 3) + " ± " +
                                   DeutscheZahl(static_cast<double>(v.Fehler), 3));
    }
    // The spin box keeps its angle between showings and so sends no signal of its own, but the
    // beam may be new: the estimate has to be asked for here.
    SpinEdit1Change();
    // Puts the keyboard on OK at each showing rather than on the control used last.
    Button1_->setFocus();
}

// Estimates the charge from the particles deflected at least as far as the spin box says and keeps
// the result in schaetzung_ for Schaetzung(). The comparison table does not depend on this angle
// and stays as it is.
void TGesetzFormular::SpinEdit1Change()
{
    // The same condition as in FormShow, needed here too because the spin box can call this slot
    // directly.
    if (daten_.Anzahl < 1 || daten_.EnergieMeV <= 0 || !(daten_.KerneProMeter > 0.0L))
        return;
    const TKernladung k = SchaetzeKernladung(daten_.Haeufigkeit, daten_.Anzahl, daten_.EnergieMeV,
                                             daten_.KerneProMeter, SpinEdit1_->Value());
    schaetzung_ = k;
    Label4_->SetCaption(QString("%1 Teilchen gezählt; für Z = 1 erwartet: %2")
                            .arg(k.Gezaehlt)
                            .arg(DeutscheZahl(static_cast<double>(k.ProLadung), 2)));
    const QString element = QString::fromStdString(daten_.Elementname);
    // With nothing counted there is no value of Z to print, and k.Fehler is written as an upper
    // limit; otherwise it is the error after the ± sign. The first arg call fills the text markers
    // together, and the next one puts Ordnungszahl into the marker that is left, %3 or %4.
    Label5_->SetCaption(k.Gezaehlt == 0 ? QString("Z < %1 (kein Teilchen so weit abgelenkt; %2: Z = %3)")
                                              .arg(DeutscheZahl(static_cast<double>(k.Fehler), 1), element)
                                              .arg(daten_.Ordnungszahl)
                                        : QString("Z = %1 ± %2   (%3: Z = %4)")
                                              .arg(DeutscheZahl(static_cast<double>(k.Z), 1),
                                                   DeutscheZahl(static_cast<double>(k.Fehler), 1), element)
                                              .arg(daten_.Ordnungszahl));
}

void TGesetzFormular::Button1Click() { SetModalResult(plat::mrOk); }

void TGesetzFormular::Speichern()
{
    // Empty until a showing has had a usable beam; until then there are no rows to write.
    if (vergleich_.empty())
        return;
    const std::string csv = plat::CsvText(Gesetztabelle(vergleich_));
    ::TabelleSpeichern(this, "Streugesetz.csv", csv);
}
