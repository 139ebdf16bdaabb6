/*
 * Asks for the element, size and angle of the lattice and passes them on through a reference to
 * the caller's settings. The constructor fills the controls with fixed start values, not with the
 * contents of those settings. Button1Click checks the sizes, and either corrects the height and
 * keeps the dialog open or stores the values and sets okGedrueckt_, which CloseQuery needs to let
 * the dialog close.
 */
#include "foilscatter/ParameterFormular1.h"

#include "foilscatter/Atomgitter.h"
#include "foilscatter/Bausteine.h"
#include "platform/Application.h"

#include <QComboBox>

namespace {

// Sets the range before the value, so that the start value is entered under the limits that will
// hold for it.
plat::SpinEdit* Zahlfeld(QWidget* parent, const char* name, int x, int y, int w, int h, int von, int bis,
                         int wert)
{
    auto* s = new plat::SpinEdit(parent);
    s->setObjectName(name);
    s->SetRange(von, bis);
    s->SetValue(wert);
    plat::Place(s, x, y, w, h);
    return s;
}

} // namespace

// Only the reference is stored, so the settings object must outlive the dialog.
TForm5::TForm5(TGittereinstellungen& gittereinstellungen, QWidget* parent)
    : plat::Form(parent), Gittereinstellungen(gittereinstellungen)
{
    setObjectName("TForm5");
    SetCaption("Atomgitter definieren");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(414, 429);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    plat::NewLabel(this, "Label1", "chemisches Element der Folie:", 24, 23);
    ComboBox1_ = new QComboBox(this);
    ComboBox1_->setObjectName("ComboBox1");
    ComboBox1_->setEditable(false);
    // The position in this list selects the row of Elementtabelle in Button1Click, so both must
    // keep the same order.
    ComboBox1_->addItems({"Gold", "Silber", "Kupfer", "Aluminium"});
    ComboBox1_->setMaxVisibleItems(4);
    ComboBox1_->setCurrentIndex(0);
    plat::Place(ComboBox1_, 240, 20, 137, 24);
    plat::NameControl(ComboBox1_, "chemisches Element der Folie");

    plat::NewLabel(this, "Label2", "Breite des Gitters in Atomdurchmessern:", 24, 72);
    SpinEdit1_ = Zahlfeld(this, "SpinEdit1", 328, 68, 49, 26, 10, 100, 20);
    plat::NameControl(SpinEdit1_, "Breite des Gitters in Atomdurchmessern");
    plat::NewLabel(this, "Label3", "Höhe des Gitters in Atomdurchmessern:", 24, 120);
    // 1000 is the greatest height the product rule can allow, reached at the smallest width of 10.
    SpinEdit2_ = Zahlfeld(this, "SpinEdit2", 328, 116, 49, 26, 10, 1000, 40);
    plat::NameControl(SpinEdit2_, "Höhe des Gitters in Atomdurchmessern");
    plat::NewLabel(this, "Label4", "Winkel in Grad, um den die eine Gitterachse", 24, 176);
    plat::NewLabel(this, "Label5", "gegenüber der Vertikalen verdreht ist:", 24, 195);
    SpinEdit3_ = Zahlfeld(this, "SpinEdit3", 328, 185, 49, 26, 0, 29, 11);
    plat::NameControl(SpinEdit3_,
                      "Winkel in Grad, um den die eine Gitterachse gegenüber der Vertikalen verdreht ist");
    plat::NewLabel(this, "Label6", "Bedingungen:  Breite zwischen 10 und 100", 24, 248);
    plat::NewLabel(this, "Label7", "Höhe >= Breite", 120, 272);
    plat::NewLabel(this, "Label8", "Höhe mal Breite <= 10000", 120, 296);
    plat::NewLabel(this, "Label9", "Winkel zwischen 0 und 29", 120, 320);
    Button1_ = plat::NewButton(this, "Button1", "OK", 136, 368, 153, 41);

    connect(Button1_, &QPushButton::clicked, this, &TForm5::Button1Click);
}

bool TForm5::CloseQuery()
{
    // Only a successful OK closes the dialog, so the lattice built afterwards
    // always matches what the dialog shows.
    const bool erlaubt = okGedrueckt_;
    // One successful OK is good for one close.
    okGedrueckt_ = false;
    return erlaubt;
}

void TForm5::Button1Click()
{
    auto& g = Gittereinstellungen;
    const int index = ComboBox1_->currentIndex();
    // A combo box without a selection reports -1; the element's values then stay as they are.
    if (index >= 0 && index < static_cast<int>(Elementtabelle.size())) {
        const TElement& e = Elementtabelle[static_cast<std::size_t>(index)];
        g.Elementname = ComboBox1_->itemText(index).toStdString();
        g.Atomradius = e.Atomradius;
        g.Ordnungszahl = e.Ordnungszahl;
        g.Atommasse = e.Atommasse;
        g.Folienfarbe = e.Folienfarbe;
        g.Atomfarbe = e.Atomfarbe;
    }
    const int breite = SpinEdit1_->Value();
    const int hoehe = SpinEdit2_->Value();
    if (hoehe < breite) {
        plat::Warnung(this, "Die Höhe muss mindestens gleich der Breite sein!");
        // Width 50 and height 40 give height 50, and the dialog stays open for another OK.
        SpinEdit2_->SetValue(breite);
    } else if (breite * hoehe > 10000) {
        plat::Warnung(this, "Es muss \"Höhe mal Breite <= 10000\" gelten!");
        // Width 30 and height 400 make 12000, so the height becomes 10000 / 30 = 333 and the
        // product 9990. As the width is at most 100, the result is at least 100 and cannot break
        // the rule above; as it is at least 10, the division is never by zero.
        SpinEdit2_->SetValue(10000 / breite);
    } else {
        g.Breite = breite;
        g.Hoehe = hoehe;
        g.Winkel = SpinEdit3_->Value();
        okGedrueckt_ = true;
        SetModalResult(plat::mrOk);
    }
}
