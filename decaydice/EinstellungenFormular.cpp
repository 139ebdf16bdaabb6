/*
 * Lets the user choose the settings of a new run and writes them into the TLaufzustand passed in
 * by reference. FormShow loads the time per step from that object, and on first showing the dice
 * count too; the radio groups then fill, lock or unlock the fields. The OK button and Enter in a
 * field just call Close(), and CloseQuery decides: it runs both checks, which leave their results
 * in members, and calls Uebernehmen when both pass. Until then the run's settings stay untouched.
 */
#include "decaydice/EinstellungenFormular.h"

#include "decaydice/Bausteine.h"
#include "decaydice/Diagramm.h"
#include "platform/Application.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// Each probability belongs to the step length passed with it in RadioGroup1Click, here 100 of unit
// 6 (years). Changing one without the other alters the simulated rate.
constexpr double kC14 = 0.012023937;
constexpr double kRn220 = 0.024451357;

// The first "," becomes "." before the number is read.
std::optional<double> LiesZahl(const QString& text)
{
    std::string s = text.toStdString();
    // "1,23E-02" is parsed as "1.23E-02", while "1,2,3" becomes "1.2,3" and still holds a comma
    // when parsed.
    if (auto pos = s.find(','); pos != std::string::npos)
        s[pos] = '.';
    return plat::ParseReal(s);
}

} // namespace

TEinstellungen_Formular::TEinstellungen_Formular(TLaufzustand& lauf, QWidget* parent)
    : plat::Form(parent), lauf_(lauf)
{
    setObjectName("Einstellungen_Formular");
    SetCaption("Neue Einstellungen:");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(plat::biSystemMenu);
    SetCentered(true);
    SetClientSize(522, 423);
    setFont(plat::LegacyFont("Tahoma", 11, true));

    RadioGroup1_ = new plat::RadioGroup(this, "Würfel-Typ:");
    RadioGroup1_->setObjectName("RadioGroup1");
    RadioGroup1_->SetColumns(2);
    // The order is fixed: the index selects the case in RadioGroup1Click and is cast to
    // TWuerfeltyp in Uebernehmen.
    RadioGroup1_->SetItems({"Üblicher Laplace-Würfel", "\"Abstrakter\" Würfel",
                            "\"Abstrakter\" Würfel simuliert C14", "\"Abstrakter\" Würfel simuliert Rn220"});
    RadioGroup1_->SetItemIndex(0);
    plat::Place(RadioGroup1_, 16, 8, 489, 73);

    auto* GroupBox1 = new plat::GroupBox(this, "Anfängliche Anzahl Würfel:");
    GroupBox1->setObjectName("GroupBox1");
    plat::Place(GroupBox1, 16, 87, 185, 105);
    SpinEdit1_ = new plat::SpinEdit(GroupBox1);
    SpinEdit1_->setObjectName("SpinEdit1");
    // The count has no check of its own on closing, so this range is its limit; Label3 repeats the
    // upper bound as text.
    SpinEdit1_->SetRange(1, 1000000);
    SpinEdit1_->SetValue(500);
    plat::Place(SpinEdit1_, 32, 24, 105, 22);
    plat::NameControl(SpinEdit1_, GroupBox1->title());
    plat::NewLabel(GroupBox1, "Label3", "( Obergrenze: 1000000 )", 15, 56);

    auto* GroupBox2 = new plat::GroupBox(this, "\"Zerfalls\"-Wahrscheinlichkeit pro Schritt:");
    GroupBox2->setObjectName("GroupBox2");
    plat::Place(GroupBox2, 224, 87, 281, 105);
    Edit1_ = new plat::Edit(GroupBox2, "0,166667");
    Edit1_->setObjectName("Edit1");
    Edit1_->setReadOnly(true);
    plat::Place(Edit1_, 86, 24, 85, 21);
    plat::NameControl(Edit1_, GroupBox2->title());
    plat::NewLabel(GroupBox2, "Label1", "( Wert muss echt zwischen 0 und 1 liegen,", 16, 56);
    plat::NewLabel(GroupBox2, "Label2", "z.B. 0,0123  oder  1,23E-02 )", 24, 75);

    auto* GroupBox3 = new plat::GroupBox(this, "Zeitdauer, die einem Schritt entsprechen soll:");
    GroupBox3->setObjectName("GroupBox3");
    plat::Place(GroupBox3, 16, 198, 489, 65);
    plat::NewLabel(GroupBox3, "Label5", "Maßzahl:", 24, 32);
    Edit2_ = new plat::Edit(GroupBox3);
    Edit2_->setObjectName("Edit2");
    plat::Place(Edit2_, 80, 26, 85, 21);
    plat::NameControl(Edit2_, "Zeitdauer pro Schritt, Maßzahl");
    plat::NewLabel(GroupBox3, "Label6", "Einheit:", 200, 32);
    ComboBox1_ = new QComboBox(GroupBox3);
    ComboBox1_->setObjectName("ComboBox1");
    // The list index doubles as the unit code in TZeitraum::Einheit, so the presets' 6 and 2 mean
    // years and seconds. Reordering the items would change stored and preset times.
    ComboBox1_->addItems({"µs (Mikrosekunden)", "ms (Millisekunden)", "s (Sekunden)", "min (Minuten)",
                          "h (Stunden)", "d (Tage)", "a (Jahre)"});
    ComboBox1_->setCurrentIndex(2);
    plat::Place(ComboBox1_, 254, 26, 145, 21);
    plat::NameControl(ComboBox1_, "Zeitdauer pro Schritt, Einheit");

    RadioGroup2_ = new plat::RadioGroup(this, "Darstellung:");
    RadioGroup2_->setObjectName("RadioGroup2");
    RadioGroup2_->SetItems(
        {"\"Zerfallene\" Würfel wegnehmen", "Schon \"zerfallene\" Würfel weiter mit darstellen"});
    RadioGroup2_->SetItemIndex(0);
    plat::Place(RadioGroup2_, 16, 269, 489, 81);
    CheckBox1_ = new QCheckBox("Würfelgröße beibehalten", this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setChecked(true);
    plat::Place(CheckBox1_, 302, 289, 167, 17);

    Button1_ = new QPushButton("OK", this);
    Button1_->setObjectName("Button1");
    // Enter is handled by the fields themselves, so it never closes twice.
    Button1_->setAutoDefault(false);
    Button1_->setDefault(false);
    plat::Place(Button1_, 176, 366, 169, 41);

    // Connected last, so the initial values set above do not run the handlers; FormShow calls
    // RadioGroup1Click itself.
    connect(RadioGroup1_, &plat::RadioGroup::Click, this, &TEinstellungen_Formular::RadioGroup1Click);
    connect(RadioGroup2_, &plat::RadioGroup::Click, this, &TEinstellungen_Formular::RadioGroup2Click);
    connect(SpinEdit1_, &plat::SpinEdit::KeyPress, this, &TEinstellungen_Formular::SpinEdit1KeyPress);
    connect(Edit1_, &plat::Edit::KeyPress, this, &TEinstellungen_Formular::SpinEdit1KeyPress);
    connect(Edit2_, &plat::Edit::KeyPress, this, &TEinstellungen_Formular::SpinEdit1KeyPress);
    connect(Button1_, &QPushButton::clicked, this, &TEinstellungen_Formular::Button1Click);
}

void TEinstellungen_Formular::Sperren(QWidget* w, bool gesperrt)
{
    // Text fields also become read-only, whereas the combo box is no QLineEdit and is just
    // disabled.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(gesperrt);
    w->setEnabled(!gesperrt);
}

void TEinstellungen_Formular::ZeitFelderAktualisieren()
{
    Edit2_->setText(QString::fromStdString(DialogZeitraum.WertText()));
    ComboBox1_->setItemText(0, "µs (Mikrosekunden)");
    ComboBox1_->setCurrentIndex(DialogZeitraum.Einheit);
}

void TEinstellungen_Formular::FormShow()
{
    DialogZeitraum = TZeitraum{};
    DialogZeitraum.Setze(lauf_.ZeitProSchritt.Einheit, lauf_.ZeitProSchritt.Wert);
    ZeitFelderAktualisieren();
    // Sets just the enabled state. Calling RadioGroup2Click here would also overwrite the user's
    // tick.
    CheckBox1_->setEnabled(RadioGroup2_->ItemIndex() != 1);
    // Later showings keep the count the user last entered, because the dialog object stays alive
    // between them.
    if (ErstesZeigen) {
        SpinEdit1_->SetValue(lauf_.AnfangsAnzahl);
        ErstesZeigen = false;
    }
    // Must come last: for a preset type it replaces the time just loaded from the run and locks
    // the fields again.
    RadioGroup1Click();
}

void TEinstellungen_Formular::RadioGroup1Click()
{
    switch (RadioGroup1_->ItemIndex()) {
    case 0:
        DialogWahrscheinlichkeit = 1.0 / 6;
        Edit1_->setText(WahrscheinlichkeitText(DialogWahrscheinlichkeit));
        Sperren(Edit1_, true);
        Sperren(Edit2_, false);
        Sperren(ComboBox1_, false);
        break;
    case 1:
        // The field starts from the last probability set or applied: after the C14 preset it shows
        // that value, now open for editing.
        Edit1_->setText(WahrscheinlichkeitText(DialogWahrscheinlichkeit));
        Sperren(Edit1_, false);
        Sperren(Edit2_, false);
        Sperren(ComboBox1_, false);
        break;
    // One step stands for 100 years (unit 6); the next case uses 2 seconds (unit 2).
    case 2: Voreinstellung(kC14, 6, 100); break;
    case 3: Voreinstellung(kRn220, 2, 2); break;
    default: break;
    }
}

void TEinstellungen_Formular::Voreinstellung(double p, std::uint8_t einheit, double wert)
{
    // Remembered so that a later switch to type 1 starts from this value. On closing, the check
    // reads the number back from the field's text, so the run receives it as displayed.
    DialogWahrscheinlichkeit = p;
    Edit1_->setText(WahrscheinlichkeitText(DialogWahrscheinlichkeit));
    DialogZeitraum.Setze(einheit, wert);
    ZeitFelderAktualisieren();
    Sperren(Edit1_, true);
    Sperren(Edit2_, true);
    Sperren(ComboBox1_, true);
}

void TEinstellungen_Formular::RadioGroup2Click()
{
    // Keeping decayed dice on display requires a fixed size, so the box is ticked and locked.
    // Going back to the other choice unlocks it and clears the tick.
    if (RadioGroup2_->ItemIndex() == 1) {
        CheckBox1_->setEnabled(false);
        CheckBox1_->setChecked(true);
    } else {
        CheckBox1_->setEnabled(true);
        CheckBox1_->setChecked(false);
    }
}

void TEinstellungen_Formular::SpinEdit1KeyPress(int key)
{
    // 13 is the carriage return code, so Enter acts like the OK button.
    if (key == 13)
        Close();
}

void TEinstellungen_Formular::Button1Click() { Close(); }

bool TEinstellungen_Formular::WahrscheinlichkeitPruefen()
{
    // An index of -1, nothing selected, counts as type 0.
    const int typ = std::max(0, RadioGroup1_->ItemIndex());
    if (typ == 0) {
        // The field is not read for Laplace dice, and the old checked probability stays;
        // Uebernehmen ignores it for this type.
        gepruefterTyp_ = 0;
        return true;
    }
    const auto p = LiesZahl(Edit1_->text());
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // along with 0 and 1.
    if (!p || !(*p > 0.0 && *p < 1.0)) {
        plat::Warnung(this, "Kein gültiger Zahlenwert für die \"Zerfalls\"-Wahrscheinlichkeit!");
        return false;
    }
    gepruefterTyp_ = static_cast<std::uint8_t>(typ);
    gepruefteWahrscheinlichkeit_ = *p;
    return true;
}

bool TEinstellungen_Formular::ZeitdauerPruefen()
{
    const auto t = LiesZahl(Edit2_->text());
    TZeitraum zeit;
    // Unreadable text is entered as 0 just to build the object; the test of t below still rejects
    // it.
    zeit.Setze(static_cast<std::uint8_t>(std::max(0, ComboBox1_->currentIndex())), t.value_or(0.0));
    // Beyond a million years the diagrams' axes could not be computed.
    if (!t || !ZeitProSchrittZulaessig(zeit)) {
        plat::Warnung(this, "Keine gültige Maßzahl für die Zeitdauer!");
        return false;
    }
    // In any unit: a tiny amount of seconds would show as "0,00 µs" per throw.
    if (zeit.InMikrosekunden() < 0.01) {
        plat::Warnung(this, "Die Zeitdauer muss mindestens 0,01 µs betragen!");
        // Puts the smallest accepted duration into the fields. The dialog stays open, so the user
        // sees the replacement before closing again.
        Edit2_->setText("0,01");
        ComboBox1_->setCurrentIndex(0);
        return false;
    }
    // Just the number is kept; Uebernehmen reads the unit from the combo box again, straight after
    // the checks.
    gepruefteZeit_ = *t;
    return true;
}

bool TEinstellungen_Formular::CloseQuery()
{
    // Both checks always run, so two messages can follow each other.
    const bool wOk = WahrscheinlichkeitPruefen();
    const bool zOk = ZeitdauerPruefen();
    if (!wOk || !zOk)
        return false;
    Uebernehmen();
    return true;
}

void TEinstellungen_Formular::Uebernehmen()
{
    // Relies on the members filled by the two checks, so it may run only after both have passed.
    auto& z = lauf_;
    if (RadioGroup2_->ItemIndex() == 1) {
        z.Darstellungsart = TDarstellung::Behalten;
        z.GroesseBeibehalten = true;
    } else {
        z.Darstellungsart = TDarstellung::Wegnehmen;
        z.GroesseBeibehalten = CheckBox1_->isChecked();
    }
    DialogZeitraum.Setze(static_cast<std::uint8_t>(std::max(0, ComboBox1_->currentIndex())), gepruefteZeit_);
    z.ZeitProSchritt = DialogZeitraum;
    // Normalises the run's copy; DialogZeitraum keeps the chosen unit until FormShow reloads it.
    // The elapsed time below restarts at 0 in the normalised unit.
    z.ZeitProSchritt.Normalisieren();
    z.VerstricheneZeit.Setze(z.ZeitProSchritt.Einheit, 0);
    z.Wuerfeltyp = static_cast<TWuerfeltyp>(gepruefterTyp_);
    // With Laplace dice the run's Wahrscheinlichkeit keeps its former value, so readers have to
    // look at Wuerfeltyp first.
    if (z.Wuerfeltyp != TWuerfeltyp::Laplace) {
        z.Wahrscheinlichkeit = gepruefteWahrscheinlichkeit_;
        DialogWahrscheinlichkeit = gepruefteWahrscheinlichkeit_;
    }
    z.AnfangsAnzahl = SpinEdit1_->Value();
}
