/*
 * Runs a series behind a modal window and shows it as diagram, histogram, summary line and table.
 * Starten freezes the field values in laufend_, hands them to rechner_ and starts the timer
 * abfrage_. Its ticks call Abfragen, which moves the progress bar and, once the computation has
 * ended, takes a complete result into ergebnis_ and redraws. So ergebnis_ holds the last complete
 * series of this showing, while laufend_ describes the one started last. The workers never touch a
 * widget; the window reaches them through rechner_ alone. Half-lives appear in the teacher edition
 * only.
 */
#include "decaydice/SerienFormular.h"

#include "decaydice/SerienBild.h"
#include "decaydice/Tabellen.h"
#include "decaydice/Theorie.h"
#include "decaydice/Zusaetze.h"
#include "platform/Application.h"
#include "platform/ContextMenu.h"
#include "platform/Parallel.h"
#include "platform/Random.h"

#include <QAction>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// As many threads as the process has CPUs to run on (its affinity mask), at most 8.
int Faeden() { return std::min(plat::AvailableWorkers(), 8); }

} // namespace

TSerien_Formular::TSerien_Formular(const TLaufzustand& lauf, TEdition ausgabe, QWidget* parent)
    : plat::Form(parent), lauf_(lauf), ausgabe_(ausgabe)
{
    setObjectName("Serien_Formular");
    SetCaption("Versuchsreihe");
    SetClientSize(1000, 700);
    SetBorderStyle(plat::BorderStyle::Single);
    SetBorderIcons(plat::biSystemMenu);
    SetStayOnTop(true);
    SetCentered(true);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    Bild_ = new plat::Image(this);
    Bild_->setObjectName("Bild");
    plat::Place(Bild_, 10, 10, 600, 361);
    Bild_->SetDeviceResolution(true);
    Histogramm_ = new plat::Image(this);
    Histogramm_->setObjectName("Histogramm");
    plat::Place(Histogramm_, 620, 10, 370, 361);
    Histogramm_->SetDeviceResolution(true);
    // Nothing computes a half-life for the pupils.
    Histogramm_->setVisible(ausgabe_ == TEdition::Lehrer);

    auto* gruppe = new plat::GroupBox(this, "Versuchsreihe:");
    gruppe->setObjectName("GroupBox1");
    plat::Place(gruppe, 10, 380, 980, 60);
    plat::NewLabel(gruppe, "Label1", "Anzahl der Experimente:", 12, 27);
    Anzahl_ = new plat::SpinEdit(gruppe);
    Anzahl_->setObjectName("Anzahl");
    // Two is the smallest number of experiments that can show a spread between them.
    Anzahl_->SetRange(2, 10000);
    Anzahl_->SetValue(100);
    plat::Place(Anzahl_, 190, 23, 80, 24);
    plat::NameControl(Anzahl_, "Anzahl der Experimente");
    plat::NewLabel(gruppe, "Label2", "Startwert:", 286, 27);
    Saat_ = new plat::SpinEdit(gruppe);
    Saat_->setObjectName("Saat");
    // The upper end fits into an int, and the button for a new seed produces exactly this range.
    Saat_->SetRange(1, 999999999);
    Saat_->SetValue(1);
    plat::Place(Saat_, 362, 23, 110, 24);
    plat::NameControl(Saat_, "Startwert des Zufalls");
    NeueSaat_ = plat::NewButton(gruppe, "NeueSaat", "Neuer Startwert", 482, 20, 130, 30);
    Starten_ = plat::NewButton(gruppe, "Starten", "Starten", 622, 20, 90, 30);
    Starten_->setDefault(true);
    Abbrechen_ = plat::NewButton(gruppe, "Abbrechen", "Abbrechen", 720, 20, 96, 30);
    Fortschritt_ = new QProgressBar(gruppe);
    Fortschritt_->setObjectName("Fortschritt");
    plat::Place(Fortschritt_, 826, 25, 142, 20);
    plat::NameControl(Fortschritt_, "Fortschritt");

    Zusammenfassung_ = new plat::Label(this);
    Zusammenfassung_->setObjectName("Zusammenfassung");
    Zusammenfassung_->SetBounds(12, 444, 976, 34);
    Zusammenfassung_->setWordWrap(true);

    Tabelle_ = new plat::StringGrid(this);
    Tabelle_->setObjectName("Tabelle");
    plat::Place(Tabelle_, 10, 480, 980, 172);
    Tabelle_->SetColWidths({80, 150, 180, 180, 180, 186});
    Tabelle_->SetDefaultRowHeight(20);
    Tabelle_->SetFixedRows(1);
    Tabelle_->SetRowCount(2);
    plat::NameControl(Tabelle_, "Tabelle der Versuchsreihe");

    Schliessen_ = plat::NewButton(this, "Schliessen", "Schließen", 890, 662, 100, 30);

    // The timer is also the window's mark for a running series, since Rechnet() asks whether it is
    // active. It is created stopped, so the constructor's closing call of KnoepfeAbgleichen finds
    // nothing running.
    abfrage_ = new QTimer(this);
    abfrage_->setInterval(40);

    // Additions: every one in a context menu and with a key.
    logAchse_ = plat::NewAction(this, "LogAchse", "Logarithmische Achse", QKeySequence("Ctrl+L"), true);
    auto* neueSaat = plat::NewAction(this, "NeueSaatAktion", "Neuer Startwert", QKeySequence("Ctrl+N"));
    auto* starten = plat::NewAction(this, "StartenAktion", "Starten", QKeySequence(Qt::Key_F5));
    auto* abbrechen = plat::NewAction(this, "AbbrechenAktion", "Abbrechen", QKeySequence(Qt::Key_Escape));
    abbrechen->setShortcutContext(Qt::WidgetShortcut); // Escape is handled by keyPressEvent
    auto* bildSpeichern =
        plat::NewAction(this, "BildSpeichern", "Bild als PNG speichern …", QKeySequence(QKeySequence::Save));
    // Three actions share the Save key. Limiting each to its control and that control's children
    // lets the focus decide which one is meant; with window-wide shortcuts the key would be
    // ambiguous.
    bildSpeichern->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* histogrammSpeichern = plat::NewAction(this, "HistogrammSpeichern", "Histogramm als PNG speichern …",
                                                QKeySequence(QKeySequence::Save));
    histogrammSpeichern->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* tabelleSpeichern = plat::NewAction(this, "TabelleSpeichern", "Tabelle als CSV speichern …",
                                             QKeySequence(QKeySequence::Save));
    tabelleSpeichern->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* hilfe = plat::NewAction(this, "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1));
    QList<QAction*> fenster{starten, abbrechen, neueSaat, nullptr, logAchse_, nullptr, bildSpeichern};
    // Stays null outside the teacher edition; the histogram's menu and the connection further down
    // test it before use.
    QAction* halbwertszeitenSpeichern = nullptr;
    if (ausgabe_ == TEdition::Lehrer) {
        halbwertszeitenSpeichern =
            plat::NewAction(this, "HalbwertszeitenSpeichern", "Gemessene Halbwertszeiten als CSV speichern …",
                            QKeySequence("Ctrl+Shift+S"));
        fenster << histogrammSpeichern << halbwertszeitenSpeichern;
    }
    fenster << tabelleSpeichern << nullptr << hilfe;
    plat::SetContextMenu(this, fenster);
    plat::SetContextMenu(Bild_, {logAchse_, nullptr, bildSpeichern, nullptr, hilfe});
    if (halbwertszeitenSpeichern)
        plat::SetContextMenu(Histogramm_, {histogrammSpeichern, halbwertszeitenSpeichern, nullptr, hilfe});
    plat::SetContextMenu(Tabelle_, {tabelleSpeichern, nullptr, hilfe});
    // A Ctrl+S of the window's own menu needs no focus: removed from the window, the
    // three stay only on their controls.
    for (QAction* a : {bildSpeichern, histogrammSpeichern, tabelleSpeichern})
        removeAction(a);

    // The remainder lies between 0 and 999999998, so adding 1 gives 1 to 999999999, the limits of
    // Saat_. This only fills the field; the seed takes effect at the next Starten.
    connect(NeueSaat_, &QPushButton::clicked, this,
            [this] { Saat_->SetValue(static_cast<int>(plat::ClockSeed() % 999999999u) + 1); });
    // Goes through the button's click, so key, menu and button share one path.
    connect(neueSaat, &QAction::triggered, NeueSaat_, &QPushButton::click);
    connect(Starten_, &QPushButton::clicked, this, &TSerien_Formular::Starten);
    connect(starten, &QAction::triggered, this, &TSerien_Formular::Starten);
    connect(Abbrechen_, &QPushButton::clicked, this, &TSerien_Formular::Abbrechen);
    connect(abbrechen, &QAction::triggered, this, &TSerien_Formular::Abbrechen);
    connect(Schliessen_, &QPushButton::clicked, this, &plat::Form::Close);
    connect(abfrage_, &QTimer::timeout, this, &TSerien_Formular::Abfragen);
    // Redraws from the stored result; switching the axis needs no new computation.
    connect(logAchse_, &QAction::toggled, this, &TSerien_Formular::Zeichnen);
    connect(bildSpeichern, &QAction::triggered, this,
            [this] { BildSpeichern(this, Bild_->CopyPicture(), "Versuchsreihe.png"); });
    connect(histogrammSpeichern, &QAction::triggered, this,
            [this] { BildSpeichern(this, Histogramm_->CopyPicture(), "Halbwertszeiten.png"); });
    // Exports ergebnis_, so while a series is running the file gets the last complete one, not a
    // partial state.
    connect(tabelleSpeichern, &QAction::triggered, this, [this] {
        TabelleSpeichern(this, SerieAlsTabelle(ergebnis_, lauf_.ZeitProSchritt), "Versuchsreihe.csv");
    });
    if (halbwertszeitenSpeichern)
        connect(halbwertszeitenSpeichern, &QAction::triggered, this, [this] {
            TabelleSpeichern(this, HalbwertszeitenAlsTabelle(ergebnis_), "Halbwertszeiten.csv");
        });
    connect(hilfe, &QAction::triggered, this, [this] { HilfeZeigen(hilfe_, "Versuchsreihe", this); });

    diagramm_.SetzeFarben(AuswertungsFarben());
    KnoepfeAbgleichen();
}

// Only raises the cancel flag early; the waiting is left to the destructor of rechner_, which runs
// after this body.
TSerien_Formular::~TSerien_Formular() { rechner_.Abbrechen(); }

void TSerien_Formular::Zeigen(bool zeitachse)
{
    // Must be set before the window is shown, because FormShow copies it into the diagram options.
    zeitachse_ = zeitachse;
    ShowModal();
}

void TSerien_Formular::FormShow()
{
    // Drops the result of an earlier showing, since the settings in lauf_ may have changed
    // meanwhile. The current settings are filled in at once, so Zeichnen can draw the axes and the
    // law's curve before any experiment has ended.
    ergebnis_ = TSerienErgebnis{};
    ergebnis_.Einstellung = Einstellung();
    diagramm_.SetzeGeraeteskala(Bild_->devicePixelRatioF());
    // Size, options, time per throw and probability have to reach the drawer before Zeichnen
    // below, which relies on all of them.
    diagramm_.SetzeGroesse(Bild_->width(), Bild_->height(), 12, 10);
    TDiagrammOptionen o;
    o.Zeitachse = zeitachse_;
    o.OhneEndmarke = true;
    o.Gross = true;
    diagramm_.SetzeOptionen(o);
    diagramm_.SetzeZeitProSchritt(lauf_.ZeitProSchritt);
    diagramm_.SetzeWahrscheinlichkeit(lauf_.LaufWahrscheinlichkeit());
    diagramm_.SetzeRestanzahlEnde(1.5);
    Zeichnen();
    TabelleFuellen();
    // A first series at once: the default size takes a blink.
    Starten();
}

void TSerien_Formular::FormClose()
{
    // Cancels first and then waits: Ergebnis() returns when the background series has ended. Its
    // result is dropped on purpose, so ergebnis_ is not replaced by a cancelled series.
    rechner_.Abbrechen();
    if (rechner_.Laeuft() || !rechner_.Fertig())
        rechner_.Ergebnis();
    // Without this Rechnet() would stay true after closing, and ticks would go on polling for a
    // hidden window.
    abfrage_->stop();
}

void TSerien_Formular::keyPressEvent(QKeyEvent* e)
{
    // Escape stops a running series; otherwise it closes the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && Rechnet()) {
        // Rechnet() can stay true until a later tick collects the cancelled series; a second
        // Escape in that gap cancels again instead of closing the window.
        Abbrechen();
        e->accept();
        return;
    }
    plat::Form::keyPressEvent(e);
}

TSerienEinstellung TSerien_Formular::Einstellung() const
{
    // Fields not set here keep their defaults: no limit on the throws, 20 full histories and
    // binomial draws instead of single dice.
    TSerienEinstellung e;
    e.Anzahl = Anzahl_->Value();
    e.N0 = lauf_.AnfangsAnzahl;
    e.p = lauf_.LaufWahrscheinlichkeit();
    e.Saat = static_cast<std::uint64_t>(Saat_->Value());
    return e;
}

// Asks the timer, not rechner_: a series counts as running until Abfragen has collected its
// result, even if the threads have already ended.
bool TSerien_Formular::Rechnet() const { return abfrage_->isActive(); }

void TSerien_Formular::Starten()
{
    // Abbrechen may return while the old series is still winding down. That is no obstacle,
    // because Starte cancels a running series itself before it begins the new one.
    if (Rechnet())
        Abbrechen();
    // A snapshot, because the fields stay editable during the computation; the messages in
    // Abfragen must describe what was really computed.
    laufend_ = Einstellung();
    Fortschritt_->setRange(0, laufend_.Anzahl);
    Fortschritt_->setValue(0);
    Zusammenfassung_->SetCaption("Rechnet …");
    uhr_.start();
    rechner_.Starte(laufend_, Faeden());
    abfrage_->start();
    // Has to follow the timer's start, since the buttons' state is derived from Rechnet().
    KnoepfeAbgleichen();
}

void TSerien_Formular::Abbrechen()
{
    if (!Rechnet())
        return;
    rechner_.Abbrechen();
    // Collects the series at once if it has already ended; otherwise this just updates the
    // progress bar and a later tick does the rest.
    Abfragen();
}

void TSerien_Formular::Abfragen()
{
    Fortschritt_->setValue(rechner_.Erledigt());
    if (!rechner_.Fertig())
        return;
    // Stopped before anything else, so that Rechnet() is false on both ways out and
    // KnoepfeAbgleichen disables the cancel button.
    abfrage_->stop();
    // Milliseconds to seconds. The end is noticed by polling, so the figure can exceed the true
    // computing time by about one timer interval of 40 ms.
    rechenzeit_ = uhr_.elapsed() / 1000.0;
    // Called only after Fertig() has reported the end, so the wait inside does not hold up the
    // window.
    TSerienErgebnis erg = rechner_.Ergebnis();
    const QString wuerfel = QString::number(laufend_.N0) + (laufend_.N0 == 1 ? " Würfel" : " Würfeln");
    // The result itself says whether it was cut short. A series that completed just before the
    // cancel request is therefore still accepted; a cancelled one leaves ergebnis_, the pictures
    // and the table as they were.
    if (erg.Abgebrochen) {
        Zusammenfassung_->SetCaption("Abgebrochen nach " + QString::number(erg.Fertig) + " von " +
                                     QString::number(laufend_.Anzahl) +
                                     " Experimenten; es gilt die vorige Reihe.");
        KnoepfeAbgleichen();
        return;
    }
    ergebnis_ = std::move(erg);
    // The counter was read before the check for the end and may lag behind, so the bar is set to
    // full here.
    Fortschritt_->setValue(laufend_.Anzahl);
    QString text = QString::number(laufend_.Anzahl) + " Experimente mit je " + wuerfel + " in " +
                   Q(ZahlTextFest(rechenzeit_, 2)) + " s gerechnet";
    if (ausgabe_ == TEdition::Lehrer) {
        const auto& h = ergebnis_.Halbwertszeiten;
        double summe = 0, quadrate = 0;
        int n = 0;
        for (double v : h) {
            if (v < 0)
                continue;
            summe += v;
            quadrate += v * v;
            ++n;
        }
        // One value has no spread, and n - 1 would be 0.
        if (n > 1) {
            const double mittel = summe / n;
            // Sample deviation with n - 1. For 3.7, 3.8 and 3.9 the sum is 11.4 and the squares
            // add up to 43.34, so (43.34 - 11.4 * 3.8) / 2 = 0.01 and sd = 0.1. The standard error
            // of the mean is then 0.1 / √3, about 0.058.
            const double sd = std::sqrt(std::max(0.0, (quadrate - summe * mittel) / (n - 1)));
            TZeitangabe z;
            z.Zeitachse = zeitachse_;
            z.ZeitProSchritt = lauf_.ZeitProSchritt;
            z.Einheit = diagramm_.ZeitMax().Einheit;
            const std::string e = std::string(" ") + z.Einheitstext();
            // The decimals follow from the standard error and are used for the mean as well, so
            // both numbers are shown to the same place.
            const int d = DezimalenFuer(z.Wert(sd / std::sqrt(n)), 2);
            text += "; T½ gemessen im Mittel " + Q(ZahlTextFest(z.Wert(mittel), d)) + " ± " +
                    Q(ZahlTextFest(z.Wert(sd / std::sqrt(n)), d) + e) + ", Streuung " +
                    Q(ZahlText(z.Wert(sd), 2)) + " (erwartet " +
                    Q(ZahlText(z.Wert(FehlerGemesseneHalbwertszeit(laufend_.N0, laufend_.p)), 2)) +
                    ") · erwartet " + Q(ZahlText(z.Wert(Halbwertszeit(laufend_.p)), 3) + e);
        }
    }
    Zusammenfassung_->SetCaption(text);
    Zeichnen();
    TabelleFuellen();
    KnoepfeAbgleichen();
}

QString TSerien_Formular::Zeiteinheit() const
{
    TZeitraum t;
    t.Setze(diagramm_.ZeitMax().Einheit, 1);
    return zeitachse_ ? Q(t.EinheitText()) : QString("Würfe");
}

void TSerien_Formular::Zeichnen()
{
    TDiagrammZusaetze z;
    z.LogAchse = logAchse_->isChecked();
    // Stored in the drawer first, because ZeichneSerie reads the additions back from it and
    // changes only those it replaces. The axis choice gets through this way.
    diagramm_.SetzeZusaetze(z);
    // A reference, not a copy: if the settings are refilled further down, the histogram part sees
    // the new values through e.
    const auto& e = ergebnis_.Einstellung;
    std::vector<std::string> texte;
    if (!ergebnis_.Mittel.empty()) {
        texte.push_back(std::to_string(e.Anzahl) + " Experimente zu je " + std::to_string(e.N0) + " Würfeln");
        texte.push_back("blau: Mittelwert · orange: erwartet N₀·qᵏ");
        texte.push_back(std::string("Flächen: ±1σ und ±2σ · grau: die ersten ") +
                        std::to_string(ergebnis_.Kurven.size()));
    } else {
        texte.push_back("orange: erwartet N₀·qᵏ");
    }
    if (ergebnis_.Einstellung.N0 == 0)
        ergebnis_.Einstellung = Einstellung();
    ZeichneSerie(diagramm_, ergebnis_, texte);
    diagramm_.Ausgeben(Bild_->Picture().Canvas(), 0, 0);
    plat::SetPictureDescription(Bild_, "Versuchsreihe",
                                QString::number(ergebnis_.Kurven.empty() ? 0 : e.Anzahl) +
                                    " Experimente, Mittelwert und Streuung je Wurf, erwartete Anzahl");
    Bild_->Repaint();

    // The diagram above is for both editions; everything from here on concerns half-lives.
    if (ausgabe_ != TEdition::Lehrer)
        return;
    TZeitangabe za;
    za.Zeitachse = zeitachse_;
    za.ZeitProSchritt = lauf_.ZeitProSchritt;
    za.Einheit = diagramm_.ZeitMax().Einheit;
    // The histogram keeps its values in throws and multiplies by this factor for its labels. That
    // is valid only as long as Wert is a pure proportion without an offset.
    const double faktor = za.Wert(1);
    const double erwartet = Halbwertszeit(e.p);
    // The minimum width is four times the law's expected error of one measurement. It keeps the
    // classes sensible when the measured values nearly coincide and their own spread is close to
    // 0.
    const THistogramm h =
        HistogrammAus(ergebnis_.Halbwertszeiten, 24, 4 * FehlerGemesseneHalbwertszeit(e.N0, e.p));
    double summe = 0;
    int n = 0;
    for (double v : ergebnis_.Halbwertszeiten)
        if (v >= 0) {
            summe += v;
            ++n;
        }
    // -1 stands for no mean. HistogrammAus never returns a range that begins below 0, so
    // ZeichneHistogramm then leaves out the dashed line.
    const double mittel = n > 0 ? summe / n : -1;
    std::vector<std::string> titel{
        std::string("Gemessene Halbwertszeiten (") + std::to_string(n) + " Experimente)",
        std::string("orange: erwartet ") + ZahlText(za.Wert(erwartet), 3) + " " + za.Einheitstext()};
    if (n > 0)
        titel.push_back(std::string("blau gestrichelt: Mittel ") + ZahlText(za.Wert(mittel), 3) + " " +
                        za.Einheitstext());
    plat::Bitmap& b = Histogramm_->Picture();
    ZeichneHistogramm(b, h, erwartet, mittel, faktor, za.Einheitstext(), titel);
    plat::SetPictureDescription(Histogramm_, "Histogramm der Halbwertszeiten",
                                QString::number(n) + " gemessene Halbwertszeiten, erwartet " +
                                    Q(ZahlText(za.Wert(erwartet), 3) + " " + za.Einheitstext()));
    Histogramm_->Repaint();
}

void TSerien_Formular::TabelleFuellen()
{
    auto* g = Tabelle_;
    const auto& e = ergebnis_.Einstellung;
    const QStringList kopf{
        " Schritt:", " Zeit:", " Mittelwert:", " Standardabw.:", " erwartet:", " erwartete Standardabw.:"};
    // Keeps one row below the heading even without a result. A series with 41 means, throws 0 to
    // 40, gets 42 rows.
    const int zeilen = std::max<int>(1, static_cast<int>(ergebnis_.Mittel.size()));
    g->SetRowCount(zeilen + 1);
    for (int s = 0; s < kopf.size(); ++s)
        g->SetCells(s, 0, kopf[s]);
    for (int k = 0; k < static_cast<int>(ergebnis_.Mittel.size()); ++k) {
        // Built anew for each row as k times the time per throw, so no rounding adds up from row
        // to row. Normalising comes after the multiplication because it acts on the finished
        // product.
        TZeitraum t;
        t.SetzeVielfaches(lauf_.ZeitProSchritt, k);
        t.Normalisieren();
        const auto i = static_cast<std::size_t>(k);
        const QStringList zelle{QString::number(k),
                                Q(t.ZeitText()),
                                Q(ZahlTextFest(ergebnis_.Mittel[i], 1)),
                                Q(ZahlTextFest(ergebnis_.Streuung[i], 2)),
                                Q(ZahlTextFest(ErwarteteAnzahl(e.N0, e.p, k), 1)),
                                Q(ZahlTextFest(StreuungAnzahl(e.N0, e.p, k), 2))};
        for (int s = 0; s < zelle.size(); ++s)
            g->SetCells(s, k + 1, " " + zelle[s]);
    }
    // The single remaining row may still hold text of an earlier series, so it is blanked.
    if (ergebnis_.Mittel.empty())
        for (int s = 0; s < kopf.size(); ++s)
            g->SetCells(s, 1, QString());
    g->SetTopRow(1);
}

void TSerien_Formular::KnoepfeAbgleichen()
{
    // Starten stays enabled during a run because it replaces the running series. Call this after
    // each start or stop of the timer, or the cancel button shows the old state.
    const bool rechnet = Rechnet();
    Abbrechen_->setEnabled(rechnet);
    Starten_->setEnabled(true);
}
