/*
 * Builds the information window: fixed labels and a picture of the dice field on the left, a
 * scrollable explanation on the right and an OK button below it. The explanation is a constant
 * table of lines that a static method turns into a string list and the constructor joins into the
 * text box. The constructor creates the controls once and leaves the version label empty; the show
 * handler fills it from the stored edition. A click on OK is passed on to the closing routine of
 * the base class.
 */
#include "decaydice/InfoFormular.h"

#include "decaydice/Bilder.h"
#include "platform/Application.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace {

// Lines are broken by hand to fit the memo's width without wrapping.
constexpr const char* kInfoText[] = {
    "Das vorliegende Programm dient dazu, ein geeignetes Würfelexperiment zu",
    "simulieren, das eine Analogie zum radioaktiven Zerfallsgesetz bildet.",
    "",
    "Beim Experiment wird eine größere Anzahl von Würfeln geworfen. Alle",
    "Würfel, die eine Sechs zeigen, gelten als \"zerfallen\" und werden",
    "herausgenommen. Mit den übrigen Würfeln wird erneut gewürfelt, die",
    "neuen Sechser werden wieder entfernt, und so fort, bis kein Würfel",
    "mehr übrig ist.",
    "",
    "Die noch vorhandenen Würfel entsprechen den instabilen Atomkernen",
    "eines radioaktiven Präparats, die neu gewürfelten Sechser den Kernen,",
    "die in dem betrachteten Zeitabschnitt zerfallen sind. Jeder Wurf steht",
    "für ein gleich langes Zeitintervall. Da bei jedem Wurf im Mittel",
    "derselbe Bruchteil (1/6) der übrigen Würfel \"zerfällt\", nimmt ihre",
    "Anzahl exponentiell ab - genau wie die Anzahl der noch nicht",
    "zerfallenen Kerne beim radioaktiven Zerfall.",
    "Die Zeit, nach der die Hälfte der Würfel übrig ist, entspricht der",
    "Halbwertszeit des Präparats.",
    "",
    "Der Vorteil der Simulation: Statt mit einigen Dutzend echten Würfeln",
    "kann mit bis zu einer Million Würfeln gearbeitet werden. Die",
    "zufälligen Schwankungen werden dann klein, und das Gesetz tritt",
    "deutlich hervor.",
    "",
    "Im Hauptfenster sieht man unten das Würfelfeld mit den geworfenen",
    "Würfeln. Darüber steht links ein Kommentar, der angibt, was gerade",
    "geschieht.",
    "Mit \"Start\" beginnt das Experiment. Jeder Schritt läuft in sechs",
    "Teilschritten ab: einsammeln, würfeln, Ergebnis zeigen, Sechser rot",
    "markieren, Sechser wegnehmen, übrige Würfel zeigen.",
    "",
    "Unter \"Haltepunkte\" wird gewählt, ob jeder Teilschritt, jeder",
    "Schritt (Wurf) oder gar nichts bestätigt werden muss; weiter geht es",
    "dann mit dem Knopf \"weiter\". Der Schieber \"Ablaufgeschwindigkeit\"",
    "bestimmt, wie schnell das Experiment auf dem Bildschirm abläuft. Mit",
    "der simulierten Zeit, die ein Schritt darstellt, hat er nichts zu tun.",
    "",
    "Nach einem Klick auf \"Neu\" lassen sich die Einstellungen ändern: die",
    "anfängliche Anzahl der Würfel, die Zeitdauer, die einem Schritt",
    "entsprechen soll, und der Würfel-Typ. Neben dem üblichen Laplace-",
    "Würfel gibt es einen \"abstrakten\" Würfel, dessen \"Zerfalls\"-",
    "Wahrscheinlichkeit pro Schritt frei gewählt werden kann. Zwei",
    "Voreinstellungen lassen die Würfel mit der Halbwertszeit von C14",
    "bzw. von Rn220 \"zerfallen\".",
    "",
    "Wahlweise bleiben die \"zerfallenen\" Würfel grau auf dem Feld liegen,",
    "statt weggenommen zu werden. Bei hoher Geschwindigkeit blinkt ein",
    "Würfel, der gerade \"zerfällt\", dann nur kurz rot auf.",
    "",
    "Rechts oben wird der Verlauf festgehalten: auf der Karte \"Tabelle\"",
    "als Zahlentabelle, auf der Karte \"Diagramm\" als Kurve. Sind alle",
    "Würfel \"zerfallen\", erscheint auf der Karte \"Diagramm\" der Knopf",
    "\"Auswertung\".",
    "",
    "Er öffnet das Auswertungsfenster mit einem großen Diagramm und einer",
    "ausführlichen Tabelle aller Schritte. Mit gedrückter linker Maustaste",
    "lassen sich Strecken in das Diagramm zeichnen, etwa um daran die",
    "Halbwertszeit abzulesen; die rechte Maustaste löscht sie wieder.",
    "Unter \"Diagramm-Optionen\" kann die x-Achse in Schritten oder in der",
    "simulierten Zeit geteilt, der Verlauf als Kurve oder als Flächen",
    "dargestellt und ein Gitter ein- oder ausgeblendet werden.",
    "",
    "In der Version L können außerdem der Halbwert und die Halbwertszeit",
    "automatisch als Linien eingeblendet werden. Der Version S fehlt diese",
    "Möglichkeit. Sie eignet sich daher besser für Übungsaufgaben von",
    "Schülerinnen und Schülern, die die Halbwertszeit selbst aus dem",
    "Diagramm ermitteln sollen.",
    "",
    "Mit \"Drucken\" wird das Auswertungsfenster samt Diagramm, selbst",
    "gezeichneten Strecken und Tabelle auf dem Drucker ausgegeben.",
    "",
    "Viel Erfolg beim Experimentieren!",
};

// Creates one label with its top left corner at (x, y) in the parent's coordinates. The parent
// owns it, so callers may drop the returned pointer; only the version label's is kept, because its
// caption is set later.
plat::Label* NeuesLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int pixel,
                        const QColor& farbe)
{
    auto* l = new plat::Label(parent);
    l->setObjectName(name);
    l->setFont(plat::LegacyFont("Verdana", pixel, true));
    l->SetFontColor(farbe);
    l->SetCaption(text);
    plat::Place(l, x, y);
    return l;
}

} // namespace

// Needs neither a window nor an edition: the text describes both versions L and S itself. The list
// is built anew on each call, so a caller may change its copy freely.
QStringList TForm5::InfoText()
{
    QStringList zeilen;
    // The table holds UTF-8 bytes, so umlauts such as the one in "Würfel" must be decoded as UTF-8
    // to become single characters. Empty entries are kept; they are the blank lines between
    // paragraphs.
    for (const char* z : kInfoText)
        zeilen << QString::fromUtf8(z);
    return zeilen;
}

// Only stores the edition and builds the controls; nothing here depends on which edition was
// passed.
TForm5::TForm5(TEdition ausgabe, QWidget* parent) : TNurOkFormular(parent), Ausgabe(ausgabe)
{
    setObjectName("Form5");
    SetCaption("Info");
    SetBorderStyle(plat::BorderStyle::Single);
    SetBorderIcons(0);
    // Escape must not close the window, and with no border icons either, the OK button is the way
    // out that is set up here.
    SetEscapeCloses(false);
    SetCentered(true);
    // No layout manager is used: every control below has fixed pixel coordinates, so a new client
    // size means placing them again by hand.
    SetClientSize(898, 498);
    setFont(plat::LegacyFont("Tahoma", 11));

    const QColor schwarz(0, 0, 0);
    NeuesLabel(this, "Label1", "Kubiko", 24, 48, 24, schwarz);
    NeuesLabel(this, "Label2", "für eine Analogiebetrachtung zum", 24, 96, 16, schwarz);
    NeuesLabel(this, "Label3", "radioaktiven Zerfallsgesetz", 24, 128, 16, schwarz);
    // Stays empty until FormShow writes the version text.
    Label5_ = NeuesLabel(this, "Label5", "", 24, 168, 19, QColor(128, 0, 128));

    Image1_ = new plat::Image(this);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 48, 232, 193, 169);
    Image1_->SetPicture(WuerfelfeldBild());
    plat::SetPictureDescription(Image1_, "Würfelfeld", "Bild: weiße Würfel auf Grün, jede Sechs rot");

    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    Memo1_->setFont(plat::LegacyFont("Tahoma", 13, true));
    Memo1_->setReadOnly(true);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping is a fallback. The lines are already broken to fit, but if a font turns out wider,
    // the rest of a line moves to the next row instead of being cut off, as there is no horizontal
    // scroll bar.
    Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The separator stands only between entries, so "a", "", "b" gives "a", a blank line and "b",
    // with no blank line added at the end.
    Memo1_->setPlainText(InfoText().join('\n'));
    // The right edge is at 361 + 529 = 890, 8 pixels inside the client width of 898. The bottom
    // edge at 16 + 409 = 425 leaves 20 pixels above the button at 445.
    plat::Place(Memo1_, 361, 16, 529, 409);
    plat::NameControl(Memo1_, "Informationen zum Programm");

    NeuesLabel(this, "Label6", "Programmierung: Kubiko-Team, 2026", 264, 455, 16, QColor(128, 128, 0));

    Button1_ = new QPushButton("OK", this);
    Button1_->setObjectName("Button1");
    Button1_->setFont(plat::LegacyFont("Verdana", 16, true));
    plat::Place(Button1_, 656, 445, 177, 40);

    connect(Button1_, &QPushButton::clicked, this, &TForm5::Button1Click);
}

// Sets what must be in place whenever the window appears: the version caption and the focus.
void TForm5::FormShow()
{
    Label5_->SetCaption(VersionsText(Ausgabe));
    // The text box was created before the button and can take the focus too. With the focus on OK,
    // the space bar closes the window at once.
    Button1_->setFocus();
}

void TForm5::Button1Click() { OkSchliessen(); }
