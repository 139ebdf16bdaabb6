#pragma once
/// The main window "Kubiko": settings and counters, the six sub-steps of every throw
/// under the timer with three breakpoint modes and a speed bar, the history table,
/// the small diagram and the dice field.

#include "decaydice/Laufzustand.h"
#include "platform/Widgets.h"

#include <QTimer>

class QPushButton;
class TEinstellungen_Formular;

class THaupt_Formular : public plat::Form {
    Q_OBJECT
public:
    explicit THaupt_Formular(QWidget* parent = nullptr);
    ~THaupt_Formular() override;

    /// The other windows, created after this one at program start; any may be null.
    void SetzeFenster(plat::Form* auswertung, TEinstellungen_Formular* einstellungen,
                      plat::Form* info, plat::Form* start);

    TLaufzustand& Lauf() { return lauf_; }
    const TLaufzustand& Lauf() const { return lauf_; }
    QTimer* Timer1() const { return timer1_; }

    /// One transition of the sub-step machine (the timer's tick).
    void WeiterImAblauf();

    /// Centres a number in a grid cell with leading blanks measured in `font`.
    static QString ZelleZentrieren(const QString& text, int spaltenbreite, const QFont& font);
    /// "%8.6f" with the user's decimal separator.
    static QString WahrscheinlichkeitText(double p);

protected:
    void FormShow() override;
    void FormPaint(QPainter& painter) override;
    void FormClose() override;

private:
    void Initialisieren();
    void NaechsterTeilschritt();
    void SchrittAbschliessen();
    void AnzeigeAktualisieren();
    void AuswertungsknopfAktualisieren();
    void Wuerfeln();
    void DiagrammAusgeben();
    void IntervallSetzen(int k);
    int Haltepunkte() const;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void RadioGroup1Click();
    void TabControl1Change();

    TLaufzustand lauf_;
    bool initialisiert_ = false;

    plat::Form* auswertung_ = nullptr;
    TEinstellungen_Formular* einstellungen_ = nullptr;
    plat::Form* info_ = nullptr;
    plat::Form* start_ = nullptr;

    plat::Label* Label6_;
    plat::Label* Label7_;
    plat::Label* Label8_;
    plat::Label* Label18_;
    plat::Label* Label9_;
    plat::Label* Label16_;
    plat::Label* Label10_;
    plat::Label* Label11_;
    plat::Label* Label12_;
    plat::ScrollBar* ScrollBar1_;
    plat::RadioGroup* RadioGroup1_;
    plat::TabControl* TabControl1_;
    plat::Image* Image1_;
    plat::StringGrid* StringGrid1_;
    QPushButton* Button1_;
    QPushButton* Button2_;
    QPushButton* Button3_;
    QPushButton* Button4_;
    QPushButton* Button6_;
    QTimer* timer1_;
};
