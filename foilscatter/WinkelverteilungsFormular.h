#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The angle-distribution window "Verteilung der Ablenkwinkel:": the diagram of the
/// current beam's deflection angles with four display options, a table of the
/// absolute and relative frequency of every whole degree, and printing of the
/// window. Shown modally by the main window while a beam exists.

#include "foilscatter/Einstellungen.h"
#include "platform/Widgets.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QPushButton;
class TGesetzFormular;
namespace plat {
class Hilfe;
}
struct TGesetzdaten;
class TAlphateilchenSchar;
class TAtomgitter;
class TWinkelverteilung;

/// The relative frequency of n of N particles in percent, in the format of the
/// beam's size, with a decimal point and without the "%": beams of up to 100
/// particles whole percentages right-aligned to 3 characters; larger beams "100"
/// for all particles, else no decimal from 10 %, one below (width 2), and below
/// 1 % one decimal (up to 1000 particles) or two (more). N >= 1.
QString RelativeHaeufigkeitText(int n, int N);

/// `text` with as many leading blanks as centre it in a grid column of `breite`
/// pixels, measured in `font`; unchanged when it does not fit.
QString Zentriert(const QString& text, int breite, const QFont& font);

class TForm7 : public plat::Form {
    Q_OBJECT
public:
    TForm7(const TSchareinstellungen& schareinstellungen, QWidget* parent = nullptr);
    ~TForm7() override;

    /// The beam and lattice shown at the next showing (not owned; they must live
    /// while the window is open).
    void SetzeQuelle(const TAlphateilchenSchar* schar, const TAtomgitter* gitter);
    /// Called after the window has closed (the main window repaints).
    std::function<void()> NachSchliessen;

    /// The diagram of the open window, null while closed.
    const TWinkelverteilung* AktuelleVerteilung() const { return AktuelleVerteilung_.get(); }

    bool OptLogarithmisch = false;
    bool OptSaeulen = true;
    bool OptAbsolut = true;
    bool OptGitter = true;
    /// The single-scattering law drawn over the diagram (Ctrl+G, context menu).
    bool OptGesetz = false;

    /// The window comparing the counts with the law (Ctrl+K, context menu).
    TGesetzFormular* Gesetzfenster() const { return Gesetzfenster_; }
    /// The help F1 opens, here and in the law's window (not owned).
    void SetzeHilfe(plat::Hilfe* hilfe);
    /// The law's inputs for the beam shown: counts, energy, element and the nuclei
    /// per metre of the beam's height (false while no beam or energy is set).
    bool Gesetzdaten(TGesetzdaten& daten) const;

protected:
    /// Only the window's own button closes it, not a window manager's close request.
    bool CloseQuery() override;
    void FormShow() override;
    void FormClose() override;

private:
    bool knopfSchliesst_ = false;
    void LiesOptionen();
    void ZeichneDiagramm();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void GesetzUmschalten();
    void GesetzfensterZeigen();
    void TabelleSpeichern();
    void DiagrammSpeichern();
    QList<QAction*> Menueaktionen() const;

    const TSchareinstellungen& Schareinstellungen;
    const TAlphateilchenSchar* Schar = nullptr;
    const TAtomgitter* Gitter = nullptr;
    std::unique_ptr<TWinkelverteilung> AktuelleVerteilung_;

    plat::Image* Image1_;
    plat::StringGrid* StringGrid1_;
    plat::RadioGroup* RadioGroup1_;
    plat::RadioGroup* RadioGroup2_;
    plat::RadioGroup* RadioGroup3_;
    QCheckBox* CheckBox1_;
    plat::Label* Label3_;
    plat::Label* Label4_;
    plat::Label* Label6_;
    QPushButton* Button1_;
    QPushButton* Button2_;
    QAction* Gesetzaktion_;
    QAction* Vergleichsaktion_;
    QAction* Tabellenaktion_;
    QAction* Bildaktion_;
    QAction* Hilfeaktion_;
    plat::Hilfe* hilfe_ = nullptr;
    TGesetzFormular* Gesetzfenster_;
};
