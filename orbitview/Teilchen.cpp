/*
 * Builds the dialog for a user-defined particle and turns its entries into a mass in kg and a
 * charge. One class serves both variants: kern_ selects the texts, start values, charge stepping
 * and the fields of the shared state that are written. The handlers keep NeueMasse and NeueLadung
 * in step with the controls, and only OKBtnClick copies them into z_, so cancelling changes
 * nothing there. z_ is a reference, so the state must outlive the dialog.
 */
#include "orbitview/Teilchen.h"

#include "platform/Application.h"
#include "platform/Numbers.h"

#include <QPushButton>

namespace orbitview {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TTeilchenDialog::TTeilchenDialog(TOrbitalZustand& z, bool kern, QWidget* parent)
    : plat::Form(parent), z_(z), kern_(kern)
{
    setObjectName(kern ? "KernteilchenDlg" : "BtnBottomDlg");
    SetCaption(kern ? "Benutzerdefiniertes Kernteilchen" : "Benutzerdefiniertes Orbit-Teilchen");
    SetClientSize(kern ? 303 : 297, kern ? 240 : 234);
    SetBorderStyle(plat::BorderStyle::Single);
    SetBorderIcons(plat::biMinimize | plat::biMaximize);
    SetCentered(true);
    setFont(plat::LegacyFont("MS Sans Serif", 11, true));

    auto* bevel = new plat::Bevel(this);
    bevel->setObjectName("Bevel1");
    bevel->SetShape(plat::Bevel::Shape::Frame);
    plat::Place(bevel, 8, 8, 273, 181);

    auto* groupBox1 = new plat::GroupBox(this, "Masse");
    groupBox1->setObjectName("GroupBox1");
    plat::Place(groupBox1, 24, 20, 241, 81);
    // The scroll bar is a child of the group box and placed relative to it: 16, 48 inside the box
    // is 40, 68 on the form, just below Edit1. Edit1 and the unit group are children of the form
    // and lie over the box because they are created after it.
    ScrollBar1 = new plat::ScrollBar(Qt::Horizontal, groupBox1);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->SetRange(1, 999);
    ScrollBar1->SetLargeChange(50);
    ScrollBar1->SetPosition(kern ? 938 : 511);
    plat::Place(ScrollBar1, 16, 48, 73, 17);
    plat::NameControl(ScrollBar1, "Masse");

    Edit1 = new plat::Edit(this, kern ? "938.28" : "511.00");
    Edit1->setObjectName("Edit1");
    Edit1->setFont(plat::LegacyFont("Arial", 13, true));
    plat::Place(Edit1, 40, 40, 73, 24);
    plat::NameControl(Edit1, "Masse");

    RadioGroup1 = new plat::RadioGroup(this, "Einheit");
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->SetItems({"keV/c^2", "MeV/c^2", "GeV/c^2"});
    RadioGroup1->SetItemIndex(kern ? 1 : 0);
    plat::Place(RadioGroup1, 144, 36, 105, 57);

    auto* groupBox2 = new plat::GroupBox(this, "Ladung");
    groupBox2->setObjectName("GroupBox2");
    plat::Place(groupBox2, 32, 120, 225, 57);
    auto* label1 = new plat::Label(groupBox2, "Elementarladungen");
    label1->setObjectName("Label1");
    label1->setFont(plat::LegacyFont("Arial", 13, true));
    plat::Place(label1, 84, 25);

    Edit2 = new plat::Edit(this, kern ? "1" : "-1");
    Edit2->setObjectName("Edit2");
    Edit2->setFont(plat::LegacyFont("Arial", 13, true));
    // The charge changes only with the spin button.
    Edit2->setReadOnly(true);
    plat::Place(Edit2, kern ? 58 : 56, 140, 49, 25);
    SpinButton1 = new plat::SpinButton(this);
    SpinButton1->setObjectName("SpinButton1");
    plat::Place(SpinButton1, 88, 140, 20, 25);
    plat::NameControl(Edit2, "Ladung in Elementarladungen");
    plat::NameControl(SpinButton1, "Ladung");
    // The button covers the right end of Edit2 (x from 88 to 108, the field ends at 105 or 107),
    // so it has to stay on top.
    SpinButton1->raise();

    auto knopf = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        plat::Place(b, x, 196, 77, 27);
        return b;
    };
    OKBtn = knopf("OKBtn", "OK", 40);
    CancelBtn = knopf("CancelBtn", "Abbrechen", 124);
    HelpBtn = knopf("HelpBtn", "&Hilfe", 208);
    OKBtn->setDefault(true);

    // Connected only after all controls have their start values, so nothing set above can run a
    // handler and replace a text such as 938.28 with the whole number of the scroll bar.
    connect(SpinButton1, &plat::SpinButton::UpClick, this, &TTeilchenDialog::SpinButton1UpClick);
    connect(SpinButton1, &plat::SpinButton::DownClick, this, &TTeilchenDialog::SpinButton1DownClick);
    connect(ScrollBar1, &plat::ScrollBar::Change, this, &TTeilchenDialog::ScrollBar1Change);
    connect(Edit1, &plat::Edit::Exit, this, &TTeilchenDialog::Edit1Change);
    connect(RadioGroup1, &plat::RadioGroup::Click, this, &TTeilchenDialog::RadioGroup1Click);
    connect(HelpBtn, &QPushButton::clicked, this, &TTeilchenDialog::HelpBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TTeilchenDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(plat::mrCancel); });

    FormCreate();
}

void TTeilchenDialog::FormCreate()
{
    // The start mass is the constant itself, not the rounded text of the field converted to kg. It
    // stays exact until a mass or unit handler runs.
    NeueMasse = kern_ ? Protonenmasse : Elektronenmasse;
    NeueLadung = kern_ ? 1 : -1;
}

// Focus on OK lets Enter confirm at once. With the focus in the mass field, OKBtnClick would read
// the text again and replace the mass by its converted value.
void TTeilchenDialog::FormShow() { OKBtn->setFocus(); }

void TTeilchenDialog::SpinButton1UpClick()
{
    // The step functions differ because the nucleus takes positive and the orbiting particle
    // negative charges. Number and text are set together, as Edit2 is read-only and is never read
    // back.
    NeueLadung = kern_ ? KernLadungSchritt(NeueLadung, +1) : OrbitLadungSchritt(NeueLadung, +1);
    Edit2->setText(Q(LadungsText(NeueLadung)));
}

void TTeilchenDialog::SpinButton1DownClick()
{
    NeueLadung = kern_ ? KernLadungSchritt(NeueLadung, -1) : OrbitLadungSchritt(NeueLadung, -1);
    Edit2->setText(Q(LadungsText(NeueLadung)));
}

void TTeilchenDialog::ScrollBar1Change()
{
    // Replaces the typed text by a whole number from 1 to 999, so decimals are lost. The link is
    // one-way: typing a mass does not move the scroll bar.
    Edit1->setText(QString::number(ScrollBar1->Position()));
    NeueMasse = MasseInKg(ScrollBar1->Position(), RadioGroup1->ItemIndex());
}

void TTeilchenDialog::Edit1Change()
{
    // Runs when the field is left, not on each key, so NeueMasse keeps its old value while typing.
    // MasseVerlassen returns text and value together, and both are taken over so that the field
    // shows what is stored.
    const TMasseneingabe e = MasseVerlassen(Edit1->text().toStdString(), RadioGroup1->ItemIndex(), kern_);
    Edit1->setText(Q(e.Text));
    NeueMasse = MasseInKg(e.Wert, RadioGroup1->ItemIndex());
}

void TTeilchenDialog::RadioGroup1Click()
{
    const int einheit = RadioGroup1->ItemIndex();
    const std::string text = KommaAlsPunkt(Edit1->text().toStdString());
    const auto v = plat::ParseReal(text);
    if (!v || !MasseBrauchbar(*v, einheit)) {
        // The field holds no usable mass (it was not left since): as when leaving it.
        Edit1Change();
        return;
    }
    // The number is kept and only its unit changes: 511 switched from keV/c² to MeV/c² becomes a
    // mass a thousand times larger. The nucleus dialog reformats the number, the other one keeps
    // the typed text with a decimal point instead of a comma.
    Edit1->setText(kern_ ? Q(PunktZahl(*v, 2, 3)) : Q(text));
    NeueMasse = MasseInKg(*v, einheit);
}

void TTeilchenDialog::HelpBtnClick() { emit HilfeVerlangt(); }

void TTeilchenDialog::OKBtnClick()
{
    // Enter presses OK without leaving the mass field: take its text first.
    if (Edit1->hasFocus())
        Edit1Change();
    if (kern_) {
        z_.KernLadung = NeueLadung;
        z_.KernMasse = NeueMasse;
    } else {
        z_.TeilchenLadung = NeueLadung;
        z_.TeilchenMasse = NeueMasse;
    }
    // Set last, so whoever receives mrOk finds the new values already in the shared state.
    SetModalResult(plat::mrOk);
}

} // namespace orbitview
