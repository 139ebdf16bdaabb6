/*
 * Builds the window that shows the fixed texts about the simulation and lets only its OK button
 * close it. The constructor creates the controls, places them by pixel coordinates and has the
 * memo's text narrowed to the width that is left for it. FormShow brings the window into its
 * starting state, with the version text set, the memo at its top and the focus on OK. Button1Click
 * and CloseQuery share the flag knopfSchliesst_: the click sets it and the query uses it up.
 */
#include "foilscatter/InfoFormular.h"

#include "foilscatter/Bausteine.h"
#include "foilscatter/Bilder.h"
#include "platform/Application.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// Broken by hand to fit the memo's width; a hyphen ends a divided word.
constexpr const char* kInfoText[] = {
    "Die vorliegende Simulation soll die Streuung von Alphateilchen an einer dün-",
    "nen Metallfolie veranschaulichen. Gezeigt werden die Bahnen einer begrenz-",
    "ten Anzahl von Alphateilchen mit wählbarer kinetischer Energie durch ein",
    "ebenes, hexagonales Atomgitter, das für die dünne Folie steht. Mit der",
    "Zoom-Funktion kann man von der ganzen Versuchsanordnung bis auf die",
    "Größe eines einzelnen Atomkerns hineinfahren; so werden die ganz ver-",
    "schiedenen Größenordnungen von Körpern, Atomen und Kernen erfahrbar.",
    "",
    "Zum Modell: Einzige Wechselwirkung ist die Coulomb-Abstoßung durch die",
    "Atomkerne. Die Bahnen werden in zwei Dimensionen Schritt für Schritt be-",
    "rechnet, wobei die Zeit pro Schritt dem Abstand vom Kern angepasst wird.",
    "Weil sich alles in der Ebene abspielt, ist die Streuung an einem Kern",
    "weitaus wahrscheinlicher als in der dreidimensionalen Wirklichkeit.",
    "",
    "Zur Bedienung: Nach dem Startbild erscheint die Anordnung mit einer",
    "Goldfolie. Mit \"neues Atomgitter\" lassen sich andere Metalle wählen,",
    "ebenso die Größe des rechteckigen Gitterbereichs (seine Breite ist zu-",
    "gleich die Breite der gezeichneten Folie; die größte Breite von etwa 100",
    "Atomdurchmessern ist immer noch weit dünner als eine echte Folie) und",
    "der Winkel zwischen einer Gitterachse und der Vertikalen zwischen 0° und",
    "29°. Bei 0° wird ein Teilchen, das an den ersten beiden Atomlagen nicht",
    "gestreut wird, überhaupt nicht gestreut.",
    "Mit \"Neue Alphateilchen-Schar\" werden Anzahl und Energie der Teilchen",
    "gewählt. Große Gitter und viele Teilchen machen die Berechnung lang-",
    "wierig; viele Teilchen machen außerdem das Zoomen und Verschieben",
    "schwerfällig. Dann hilft es, \"Bahnen darstellen\" auszuschalten.",
    "",
    "Zur Navigation: Gezoomt wird mit dem Stellrad der Maus oder mit den",
    "beiden Lupen-Knöpfen. Der aktuelle Maßstab steht rechts unten im Bild.",
    "Ein gedrückter Lupen-Knopf zoomt bei jedem Klick ins Bild um den ange-",
    "klickten Punkt; ein zweiter Klick auf den Knopf beendet diese Betriebs-",
    "art. Verschieben lässt sich der Ausschnitt nur innerhalb des definierten",
    "Gitters und erst bei genügend starker Vergrößerung: mit den dann blauen",
    "Pfeil-Knöpfen oder indem man das Bild mit der linken Maustaste greift",
    "und zieht.",
    "",
    "Zur Winkelverteilung: Der Knopf \"Winkelverteilung\" zeigt, wie sich die",
    "Ablenkwinkel der Teilchen verteilen, als Diagramm und als Tabelle, mit",
    "mehreren Darstellungsmöglichkeiten (lineare oder logarithmische Achse,",
    "Säulen oder Punkte, absolute oder relative Häufigkeit, Gitterlinien).",
    "Aus den oben genannten Gründen gibt die Verteilung die Ergebnisse des",
    "echten Versuchs nicht wieder. Bei sehr großen Teilchenzahlen zeigt die",
    "logarithmische Darstellung aber ungefähr das erwartete Bild: sehr viele",
    "Teilchen werden kaum abgelenkt, mit wachsendem Winkel werden es rasch",
    "weniger, und nur ganz wenige werden zurückgeworfen.",
    "",
    "Hinweise: Die Berechnung einer Schar zeigt ihren Fortschritt in einem",
    "eigenen Fenster an. Das Bild und das Fenster der Winkelverteilung kön-",
    "nen mit \"Drucken\" ausgedruckt werden; gedruckt wird der gerade sicht-",
    "bare Ausschnitt mit seinem Maßstab.",
    "",
    "Viel Freude beim Experimentieren!",
    "",
    "",
    "",
    "",
};
// Guards the hand-broken text against slips in editing. Without a comma between two entries the
// compiler would join them into one long line without a word; the count would then be 55 and the
// build stops here. The empty entries count too, so adding or removing a line means changing this
// number.
static_assert(std::size(kInfoText) == 56);

// Makes one bold heading label and returns it, so that a caller who has to change the text later
// can keep the pointer. Position and font size take effect, while w and h do not.
plat::Label* Titel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                   int pixel, const QColor& farbe = QColor(0, 0, 0))
{
    auto* l = new plat::Label(parent, text);
    l->setObjectName(name);
    l->setFont(plat::LegacyFont("Tahoma", pixel, true));
    l->SetFontColor(farbe);
    // Auto size: the sizes given are those of the design-time texts, and the version
    // label gets a longer one when the screen is shown.
    (void)w;
    (void)h;
    l->SetAutoSize(true);
    plat::Place(l, x, y);
    return l;
}

} // namespace

TForm11::TForm11(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TForm11");
    SetCaption("Info");
    SetBorderStyle(plat::BorderStyle::Dialog);
    // Without border icons and with Escape switched off below, the window offers no way out of its
    // own besides OK. CloseQuery covers requests that come from outside.
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(794, 558);
    // Has to come before the memo is filled, because the line widths below are measured with
    // font(), the form's own font.
    setFont(plat::LegacyFont("Tahoma", 13, true));

    Titel(this, "Label2", "Folimar-Zoom", 26, 37, 208, 29, 24);
    Titel(this, "Label1", "Eine Simulation zum", 26, 88, 166, 19, 16);
    Titel(this, "Label7", "Folimarschen", 26, 116, 135, 19, 16);
    Titel(this, "Label8", "Streuversuch", 26, 144, 106, 19, 16);
    Titel(this, "Label3", "mit Zoom-Funktion", 26, 172, 155, 19, 16);
    // Kept in a member because FormShow replaces its caption.
    Label5_ = Titel(this, "Label5", "Version", 26, 216, 72, 23, 19, QColor(128, 0, 128));

    Image1_ = new plat::Image(this);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 42, 279, 175, 257);
    Image1_->SetPicture(AtomgitterBild());
    plat::SetPictureDescription(
        Image1_, "Atomgitter",
        "Bild: Atome eines hexagonalen Gitters mit ihren Kernen und die von einem Kern "
        "abgelenkte Bahn eines Alphateilchens");

    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    Memo1_->setReadOnly(true);
    // The line breaks are already in the text. Wrapping on top of them would leave short remnants
    // and put the dividing hyphens in the middle of a line.
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no horizontal bar, a line wider than the memo would be cut off at the right, so the
    // width has to be fitted below. The vertical bar is always on, which makes the width it takes
    // a fixed amount in that sum.
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList zeilen;
    QString laengste;
    const QFontMetrics fm(font());
    for (const char* z : kInfoText) {
        // The umlauts and the degree sign take more than one byte in UTF-8. They must become
        // single characters here, or both the display and the measured widths would be wrong.
        zeilen << QString::fromUtf8(z);
        // Looks for the widest line in pixels, not the one with the most characters, since the
        // font is proportional. The search starts from an empty string of width 0, and of two
        // equally wide lines the first one stays.
        if (fm.horizontalAdvance(zeilen.back()) > fm.horizontalAdvance(laengste))
            laengste = zeilen.back();
    }
    Memo1_->setPlainText(zeilen.join('\n'));
    plat::Place(Memo1_, 256, 16, 521, 481);
    plat::NameControl(Memo1_, "Informationen zum Programm");
    // The substitute font runs a little wider than the original: narrow it until the
    // hand-broken lines fit without wrapping.
    const int platz = 521 - 2 * Memo1_->frameWidth() - Memo1_->verticalScrollBar()->sizeHint().width() -
                      2 * static_cast<int>(Memo1_->document()->documentMargin()) - 2;
    // Fitting the widest line is enough, as the others need less room. The space is the memo's 521
    // pixels less the frame and the document margin on both sides, the scroll bar and 2 pixels to
    // spare: a frame of 1, a margin of 4 and a bar of 16 would leave 521 - 2 - 16 - 8 - 2 = 493.
    // The 521 is also the width given to Place, so both must change together.
    plat::FitTextWidth(Memo1_, laengste, platz);

    Titel(this, "Label6", "(c) Folimar-Zoom-Team 2026", 282, 517, 228, 19, 16, QColor(128, 128, 0));
    Button1_ = plat::NewButton(this, "Button1", "OK", 568, 509, 177, 41);
    connect(Button1_, &QPushButton::clicked, this, &TForm11::Button1Click);
}

void TForm11::FormShow()
{
    Label5_->SetCaption("Version 1.0");
    // Moving the cursor scrolls the memo back to its first line, wherever the reader left it.
    Memo1_->moveCursor(QTextCursor::Start);
    Button1_->setFocus();
}

void TForm11::Button1Click()
{
    // Set before the modal result, because CloseQuery refuses as long as the flag is false.
    knopfSchliesst_ = true;
    SetModalResult(plat::mrOk);
}

bool TForm11::CloseQuery()
{
    const bool erlaubt = knopfSchliesst_;
    // Reading the flag also clears it, so one click permits one close and a window shown again is
    // locked until the next click.
    knopfSchliesst_ = false;
    return erlaubt;
}
