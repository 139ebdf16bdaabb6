/*
 * Runs the main window: a bar with quantum numbers, size and radial mode, an MDI area with six
 * picture windows, menus and a status line. Input handlers write to the shared state z, empty
 * pictures that no longer fit and raise request flags in z. Timer1 checks the flags every 300 ms
 * and starts ZeichneFenster, which draws the requested pictures in one pass and clears the flags;
 * Button1 and a change of particle start that pass directly. Quantum numbers are taken raw while
 * typed and clamped when their field is left. Construction order matters, because the handlers
 * reach across bars, menus and picture windows.
 */
#include "orbitview/Hauptformular.h"

#include "orbitview/Bildgrundlagen.h"

#include "orbitview/About.h"
#include "orbitview/Ansichtsmenue.h"
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hilfe.h"
#include "orbitview/Hinweise.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"
#include "orbitview/Teilche2.h"
#include "orbitview/Teilchen.h"
#include "platform/Application.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace orbitview {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

/// `text` padded with blanks to `laenge` characters: the blanks overwrite a longer
/// status text shown before.
QString Aufgefuellt(const QString& text, int laenge) { return text.leftJustified(laenge, ' '); }

/// The state a picture shows, for screen readers: "n = 2, l = 1, m = 0 (2P)".
QString ZustandText(const TOrbitalZustand& z)
{
    // %1 stands twice in the pattern, so the single arg(z.N) fills both places and the spectral
    // letter goes to %4.
    return QString("n = %1, l = %2, m = %3 (%1%4)").arg(z.N).arg(z.L).arg(z.M).arg(Q(Spektralbuchstabe(z.L)));
}

/// Names a child window's picture after the window and describes what it shows; a
/// window that was skipped (minimised, or another one maximised) keeps its description.
void Beschreiben(TKindFenster* f, const QString& was, bool immer = false)
{
    // `immer` is for the formula window, which ZeichneFenster updates on each pass whether or not
    // DarfZeichnen() holds.
    if (immer || f->DarfZeichnen())
        plat::SetPictureDescription(f->Image1, f->Caption(), was);
}

/// The application's style with the legacy gap between a radio button's circle and its
/// text (3 pixels less than the style's own).
class TEngereRadioknoepfe : public QProxyStyle {
public:
    // A fresh instance of the named style is created because QProxyStyle takes ownership of its
    // base style; handing it the application's own style object would take that away from the
    // application.
    TEngereRadioknoepfe() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        // Clamped at 0 for styles with a narrow gap: 6 pixels become 3, but 2 become 0 and not -1.
        return m == PM_RadioButtonLabelSpacing ? std::max(0, v - kWenigerAbstand) : v;
    }
    static constexpr int kWenigerAbstand = 3;
};

/// The glyph of "Alle Fenster neu zeichnen": three small pictures of an orbital.
QPixmap NeuZeichnenBild()
{
    QPixmap pm(84, 58);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A dot cloud on black.
    p.fillRect(2, 2, 36, 36, Qt::black);
    p.setPen(Qt::white);
    // The 53 radii are run through about three times, each time at other angles. The square root
    // spreads the points evenly over the area instead of crowding them in the middle. The largest
    // radius is 16·√(52/53) ≈ 15.9, so the cloud around (20, 20) stays inside the black square.
    for (int i = 0; i < 160; ++i) {
        const double w = i * 2.39996;
        const double r = 16.0 * std::sqrt((i % 53) / 53.0);
        p.drawPoint(QPointF(20 + r * std::cos(w), 20 + r * std::sin(w) * 0.6));
    }
    // Colour bands.
    const QColor baender[] = {QColor(0, 0, 128),   QColor(0, 0, 255), QColor(0, 128, 128), QColor(0, 255, 0),
                              QColor(255, 255, 0), QColor(255, 0, 0), QColor(128, 0, 0)};
    p.fillRect(46, 2, 36, 36, Qt::black);
    // Painted from the largest disc to the smallest, radius 17 down to 17 - 6·2.3 = 3.2. Each disc
    // covers the middle of the one before, so that only a ring of every outer colour remains.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(baender[i]);
        p.setPen(Qt::NoPen);
        const double r = 17 - i * 2.3;
        p.drawEllipse(QPointF(64, 20), r, r);
    }
    // A radial curve.
    p.setPen(QPen(QColor(255, 0, 0), 2));
    QPainterPath kurve;
    kurve.moveTo(4, 54);
    for (int x = 0; x <= 76; ++x) {
        // x = 0..76 stands for r = 0..7.6. r²·e^(−r) peaks at r = 2 with about 0.541, so dividing
        // by 0.54 scales the peak to about 1: the curve climbs 28 pixels from the base line at 54
        // to about 26, at x = 4 + 20.
        const double r = x / 10.0;
        kurve.lineTo(4 + x, 54 - 28 * r * r * std::exp(-r) / 0.54);
    }
    p.drawPath(kurve);
    p.setPen(Qt::black);
    p.drawLine(2, 55, 82, 55);
    return pm;
}

} // namespace

TMainForm::TMainForm()
{
    setObjectName("MainForm");
    setWindowTitle("Orbitview -> Proton - Elektron");
    setGeometry(-1, 96, 759, 553);
    // The program's own symbol when the application has none.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(Emblem())));

    // PanelsBauen fetches this widget through centralWidget(), so it has to be set before the bars
    // are built.
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    setCentralWidget(client);
    PanelsBauen();
    MdiArea = new QMdiArea(client);
    MdiArea->setObjectName("MdiArea");
    MdiArea->setBackground(QColor(128, 128, 128));
    plat::SetAlign(MdiArea, plat::Align::Client);
    // Must come before the connection to UpdateMenuItems below: that slot dereferences the window
    // menu's actions, and adding the child windows can already activate them.
    MenuesBauen();

    // Hints of the application go to Label7 (status tips travel up to this window);
    // the window menu's items follow the active child.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenuItems);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

    // Start-up order of the windows.
    Form2 = new TForm2(z);
    // The order in which the windows are added is also their numbering in the window menu, which
    // lists them in creation order: Form2 comes first and Form1 last.
    Form2->InRahmen(MdiArea);
    Form3 = new TForm3(z);
    Form3->InRahmen(MdiArea);
    Form4 = new TForm4(z);
    Form4->InRahmen(MdiArea, true);
    Form5 = new TForm5(z);
    Form5->InRahmen(MdiArea);
    Form6 = new TForm6(z);
    Form6->InRahmen(MdiArea);
    KernteilchenDlg = std::make_unique<TKernteilchenDlg>(z, this);
    BtnBottomDlg = std::make_unique<TBtnBottomDlg>(z, this);
    AboutBox = std::make_unique<TAboutBox>(this);
    Form1 = new TForm1(z);
    Form1->InRahmen(MdiArea);
    for (QMdiSubWindow* sw : MdiArea->subWindowList())
        sw->setWindowIcon(windowIcon());

    hilfe_ = std::make_unique<THilfe>(this);
    connect(BtnBottomDlg.get(), &TTeilchenDialog::HilfeVerlangt, this,
            [this] { hilfe_->Stichwort(THilfe::kTeilchenhilfe, "Teilchen", BtnBottomDlg.get()); });
    connect(KernteilchenDlg.get(), &TTeilchenDialog::HilfeVerlangt, this,
            [this] { hilfe_->Stichwort(THilfe::kTeilchenhilfe, "Teilchen", KernteilchenDlg.get()); });

    rechenwerk_ = std::make_unique<TRechenwerk>();
    BilderAnschliessen(*this);
    // Also after a picture the 3-D window draws itself while it is turned.
    Form2->Beschreibung = [this] {
        // z is read when the callback runs, not when it is made, so the text fits the current
        // state and view. ZeichneFenster calls the same function after drawing Form2.
        Beschreiben(Form2, "|ψ|² als Fläche über der Ebene für " + ZustandText(z) + ", Mitte bis Rand " +
                               QString::number(z.Groesse) + " " + Q(z.EinheitName) + Q(BlickZusatz(z.Blick)));
    };
    // The cast requires that each widget in the MDI area is a TKindFenster; a window of another
    // kind must not be added without changing this loop. TabWeiter hands Tab from a picture window
    // back to the frame, so bar and pictures share the one order of Tabfolge().
    for (QMdiSubWindow* sw : MdiArea->subWindowList())
        static_cast<TKindFenster*>(sw->widget())->TabWeiter = [this](bool vor) {
            return focusNextPrevChild(vor);
        };
    AnsichtAnschliessen(*this);
    UpdateMenuItems();
    // Started last, when all the windows, menus and connections that a drawing pass uses exist.
    Timer1->start();
}

TMainForm::~TMainForm()
{
    Timer1->stop();
    // Closing the window while its children are torn down moves the focus, and the fields'
    // leave handlers would then run on a half-destroyed frame.
    disconnect(MdiArea, nullptr, this, nullptr);
    // findChildren() searches the whole tree, so controls deep inside the panels are included.
    // Connections to lambdas are cut as well, because they were made with this window as their
    // context object.
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------
// Bars

void TMainForm::PanelsBauen()
{
    QWidget* client = centralWidget();
    Panel1 = new plat::Panel(client);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 759, 89);
    plat::SetAlign(Panel1, plat::Align::Top);

    const QFont system = plat::LegacyFont("System", 13, true);
    auto arial = [](int px) { return plat::LegacyFont("Arial", px, true); };
    QWidget* p = Panel1;

    plat::NewLabel(p, "Label3", "n:", 4, 22, arial(13), {"Hauptquantenzahl"});
    Edit1 = plat::NewEdit(p, "Edit1", "1", 18, 20, 41, 25, system, {{}, "Hauptquantenzahl n"});
    SpinButton1 = plat::NewSpinButton(p, "SpinButton1", 48, 20, 16, 25, {{}, "Hauptquantenzahl n"});
    plat::NewLabel(p, "Label4", "l:", 68, 22, arial(13), {"Drehimpulsquantenzahl"});
    Edit2 = plat::NewEdit(p, "Edit2", "0", 80, 20, 41, 25, system, {{}, "Drehimpulsquantenzahl l"});
    SpinButton2 = plat::NewSpinButton(p, "SpinButton2", 108, 20, 16, 25, {{}, "Drehimpulsquantenzahl l"});
    plat::NewLabel(p, "Label5", "m:", 126, 22, arial(13), {"Magnetische Quantenzahl"});
    Edit3 = plat::NewEdit(p, "Edit3", "0", 144, 20, 41, 25, system, {{}, "Magnetische Quantenzahl m"});
    SpinButton3 = plat::NewSpinButton(p, "SpinButton3", 172, 20, 16, 25, {{}, "Magnetische Quantenzahl m"});
    // The spin buttons sit on the right part of their fields.
    for (QWidget* w : std::initializer_list<QWidget*>{SpinButton1, SpinButton2, SpinButton3})
        w->raise();
    Label9 = plat::NewLabel(p, "Label9", "Energie: -13.6eV", 4, 58, arial(13));
    plat::NewLabel(p, "Label2", "spektroskop.", 197, 4, arial(11));
    plat::NewLabel(p, "Label6", "Bezeichnung", 198, 16, arial(11));
    Label14 = plat::NewLabel(p, "Label14", "1", 220, 34, arial(27), {"Hauptquantenzahl n"});
    Label14->SetAlignment(Qt::AlignRight);
    Label13 = plat::NewLabel(p, "Label13", "S", 240, 34, arial(27), {"Spektroskopische Bezeichnung"});

    RadioGroup1 =
        plat::NewRadioGroup(p, "RadioGroup1", "Radial", {"R", "R", "r  R"}, 1, 285, 1, 63, 84,
                            plat::LegacyFont("MS Sans Serif", 11, true), {"Einstellung für Radialfunktion"});
    // Both captions lack the raised 2, which is only laid over the button as separate lettering
    // below. A screen reader would otherwise announce the first two items alike, as "R".
    RadioGroup1->Button(1)->setAccessibleName("R²");
    RadioGroup1->Button(2)->setAccessibleName("r²·R²");
    // The items' letters start where the legacy control put them, so that each raised 2
    // below stands right after its letter.
    auto* engerStil = new TEngereRadioknoepfe;
    // QWidget::setStyle does not take ownership of the style. As a child of the group it is
    // deleted together with the buttons that use it.
    engerStil->setParent(RadioGroup1);
    for (int i = 0; i < RadioGroup1->Count(); ++i)
        RadioGroup1->Button(i)->setStyle(engerStil);
    // The raised 2s that make the items read R, R² and r²·R²: lettering, not fields.
    const struct {
        const char* name;
        int x, y;
    } zweien[] = {{"Edit7", 320, 36}, {"Edit8", 315, 56}, {"Edit9", 334, 56}};
    // Edit7 belongs to the second item, R². Edit8 and Edit9 share the height 56 because both
    // belong to the third item, r²·R².
    for (const auto& zw : zweien) {
        plat::Edit* e = plat::NewEdit(p, zw.name, "2", zw.x, zw.y, 8, 12, arial(11), {{}, "hoch 2"});
        plat::MakeBorderless(e);
        e->setFocusPolicy(Qt::NoFocus);
        // The lettering lies on top of the radio buttons, so clicks have to pass through it to the
        // button underneath.
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        e->setStyleSheet("QLineEdit { background: transparent; border: none; padding: 0px; }");
        e->raise();
    }

    plat::NewGroupBox(p, "GroupBox1", "Koordinatensystem", 359, 1, 128, 84, arial(12));

    const QString groesseHinweis = "Größe der Koordinatensysteme in [a0]";
    Edit5 =
        plat::NewEdit(p, "Edit5", "Größe [a0]:", 364, 16, 73, 20, arial(12), {groesseHinweis, "Größe [a0]:"});
    plat::MakeBorderless(Edit5);
    Edit4 = plat::NewEdit(p, "Edit4", "3", 440, 15, 41, 22, system,
                          {"Größe Koordinatensysteme in [a0]", groesseHinweis});
    // The position is the size itself, not a percentage: ScrollBar1Change copies it to z.Groesse.
    // Edit4 is a second way to set it, and both handlers keep the two in step.
    ScrollBar1 = plat::NewScrollBar(
        p, "ScrollBar1", kGroesseMin, kGroesseMax, 3, 10, 362, 38, 120, 16,
        {"nach links verkleinern, nach rechts vergrößern", "Größe der Koordinatensysteme"});
    Edit6 = plat::NewEdit(p, "Edit6", "a0 = 5.2947E-11 m", 362, 54, 121, 17, arial(11),
                          {groesseHinweis, "Längeneinheit"});
    plat::MakeBorderless(Edit6);
    CheckBox1 = plat::NewCheckBox(p, "CheckBox1", "automatisch", true, true, 374, 68, 100, 14, arial(13),
                                  {"Maßstab ändert sich mit den Quantenzahlen"});
    // These controls are siblings of GroupBox1, not its children, and lie inside its rectangle (x
    // from 359 to 487). They have to stand above it in the stacking order to be visible and
    // clickable.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit5, Edit4, ScrollBar1, Edit6, CheckBox1})
        w->raise();

    Button1 = plat::NewButton(p, "Button1", {}, 514, 10, 95, 69);
    Button1->setIcon(NeuZeichnenBild());
    Button1->setIconSize(QSize(84, 58));
    plat::Tell(Button1, {"Alle Fenster neu zeichnen", "Alle Fenster neu zeichnen"});

    plat::NewShape(p, "Shape1", 276, 2, 1, 85, Qt::black);
    plat::NewShape(p, "Shape2", 192, 2, 1, 85, Qt::black);
    plat::NewShape(p, "Shape3", 494, 2, 1, 85, Qt::black);
    plat::NewShape(p, "Shape4", 352, 2, 1, 85, Qt::black);

    Panel2 = new plat::Panel(client);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(0, 0, 759, 24);
    plat::SetAlign(Panel2, plat::Align::Bottom);
    auto* bevel = new plat::Bevel(Panel2);
    bevel->setObjectName("Bevel1");
    plat::SetAlign(bevel, plat::Align::Client);
    Label7 = plat::NewLabel(Panel2, "Label7", "", 2, 4);
    Label1 = plat::NewLabel(Panel2, "Label1", "Status:", 310, 4, arial(13));
    Label1->SetFontColor(Qt::black);

    // Connected after all controls exist, since the handlers use each other's controls. From here
    // until the constructor has created Form1 to Form6, no field may be changed by the program:
    // handlers such as Edit1Change2 call Leer(), which dereferences those windows.
    PanelsVerbinden();
}

void TMainForm::PanelsVerbinden()
{
    // Each quantum number has two handlers. Change runs on every new text, also one set by the
    // program, and takes the value as typed. Exit runs when the field is left and clamps it.
    // Clamping on every keystroke would get in the way of typing.
    connect(Edit1, &plat::Edit::Change, this, &TMainForm::Edit1Change2);
    connect(Edit1, &plat::Edit::Exit, this, &TMainForm::Edit1Change);
    connect(Edit2, &plat::Edit::Change, this, &TMainForm::Edit2Change2);
    connect(Edit2, &plat::Edit::Exit, this, &TMainForm::Edit2Change);
    connect(Edit3, &plat::Edit::Change, this, &TMainForm::Edit3Change2);
    connect(Edit3, &plat::Edit::Exit, this, &TMainForm::Edit3Change);
    const plat::SpinButton* knoepfe[] = {SpinButton1, SpinButton2, SpinButton3};
    for (int i = 0; i < 3; ++i) {
        // The index i is the row in SpinButtonClick's table, so this array must keep the order n,
        // l, m.
        connect(knoepfe[i], &plat::SpinButton::UpClick, this, [this, i] { SpinButtonClick(i, +1); });
        connect(knoepfe[i], &plat::SpinButton::DownClick, this, [this, i] { SpinButtonClick(i, -1); });
    }
    connect(ScrollBar1, &plat::ScrollBar::Change, this, &TMainForm::ScrollBar1Change);
    // Edit5 and Edit6 hold only captions, but TeilchenGewaehlt rewrites them. Edit4Change reads
    // Edit4 whichever field fired, so such a change merely takes the current size again.
    for (plat::Edit* e : {Edit4, Edit5, Edit6})
        connect(e, &plat::Edit::Change, this, &TMainForm::Edit4Change);
    connect(Edit4, &plat::Edit::Exit, this, &TMainForm::Edit4Verlassen);
    connect(CheckBox1, &QCheckBox::toggled, this, &TMainForm::CheckBox1Click);
    connect(RadioGroup1, &plat::RadioGroup::Click, this, &TMainForm::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    // Keys that the controls of the top bar leave alone reach the bar (eventFilter).
    Panel1->installEventFilter(this);
    // Captions and values in edits: selectable with the mouse, no stop for Tab.
    Edit5->setFocusPolicy(Qt::ClickFocus);
    Edit6->setFocusPolicy(Qt::ClickFocus);
}

bool TMainForm::eventFilter(QObject* o, QEvent* e)
{
    if (o != Panel1 || e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // A key event that the focused control ignores travels up to Panel1. The event therefore does
    // not tell where it was typed, and the focus widget has to.
    QWidget* fokus = QApplication::focusWidget();
    // Enter on the numeric keypad carries KeypadModifier, which must not count as a modifier here.
    // With Shift, Ctrl or Alt held, the key is left to its usual handling.
    const bool ohneUmschalter = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ohneUmschalter) {
        // Button1 is the default button: Enter in any field of the bar draws without
        // leaving the field (a typed size is taken first).
        if (fokus == Edit4)
            Edit4Verlassen();
        // The quantum-number fields need no step of their own before drawing, because their Change
        // handlers have already stored the typed value in z.
        Button1Click();
        return true;
    }
    // The arrow keys in a quantum-number field do what its spin button does.
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && ohneUmschalter) {
        const plat::Edit* felder[] = {Edit1, Edit2, Edit3};
        for (int i = 0; i < 3; ++i)
            if (fokus == felder[i]) {
                SpinButtonClick(i, k->key() == Qt::Key_Up ? +1 : -1);
                return true;
            }
    }
    return false;
}

QList<QWidget*> TMainForm::Tabfolge() const
{
    // Only one radio button is a stop for Tab, the checked one. ItemIndex() may be negative when
    // none is checked; the first button then stands in for the group.
    const int i = RadioGroup1->ItemIndex();
    QList<QWidget*> folge{Edit1, Edit2,      Edit3,     RadioGroup1->Button(i < 0 ? 0 : i),
                          Edit4, ScrollBar1, CheckBox1, Button1};
    // The pictures from the top left, as the standard arrangement places them.
    for (TKindFenster* k : std::initializer_list<TKindFenster*>{Form1, Form3, Form2, Form5, Form6})
        folge << k->Image1;
    // Form4 shows either its text or its picture. isVisibleTo(Form4) asks which of them is
    // switched on inside the form, even while the form itself is not on the screen.
    folge << (Form4->Memo1->isVisibleTo(Form4) ? static_cast<QWidget*>(Form4->Memo1) : Form4->Image1);
    return folge;
}

bool TMainForm::focusNextPrevChild(bool next)
{
    const QList<QWidget*> folge = Tabfolge();
    const auto n = folge.size();
    auto i = folge.indexOf(QApplication::focusWidget());
    // With the focus outside the list, the start is chosen so that the first step lands on an end.
    // For n = 14, forwards starts at 13 and reaches (13 + 1) % 14 = 0; backwards starts at 0 and
    // reaches 13.
    if (i < 0)
        i = next ? n - 1 : 0;
    for (qsizetype schritt = 1; schritt <= n; ++schritt) {
        // In C++ the remainder of a negative number is negative: (0 - 1) % 14 is -1, and adding n
        // before the second % turns it into 13. The loop runs up to n inclusive, so its last step
        // tries the starting widget again. If nothing can take the focus, the result is false.
        QWidget* w = folge[((i + (next ? schritt : -schritt)) % n + n) % n];
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // A picture in a child window: the window comes to the front with it.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* sw = qobject_cast<QMdiSubWindow*>(p)) {
                // Done before setFocus, because activating a child window can itself move the
                // focus to another widget inside it.
                MdiArea->setActiveSubWindow(sw);
                break;
            }
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void TMainForm::MenuesBauen()
{
    QMenuBar* mb = menuBar();
    mb->setObjectName("MainMenu1");
    // Makes one menu entry: object name, optional hint and the connection of triggered to a member
    // function of this window. The action is returned for callers that need to keep it.
    auto aktion = [this](QMenu* menu, const char* name, const QString& text, auto handler,
                         const QString& hinweis = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!hinweis.isEmpty())
            SetzeHinweis(a, hinweis);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* datei = mb->addMenu("&Datei");
    datei->setObjectName("File1");
    SetzeHinweis(datei->menuAction(), "Dateibefehle");
    aktion(datei, "Druckereinrichten1", "Drucker &einrichten...", &TMainForm::Druckereinrichten1Click);
    aktion(datei, "Drucken1", "&Drucken", &TMainForm::Drucken1Click);
    datei->addSeparator();
    QAction* beenden =
        aktion(datei, "FileExitItem", "&Beenden", &TMainForm::FileExitItemClick, "Anwendung beenden");
    beenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu* teilchen = mb->addMenu("&Teilchen");
    teilchen->setObjectName("Teilchen1");
    QMenu* kern = teilchen->addMenu("Kern...");
    kern->setObjectName("Kern1");
    Proton1 = aktion(kern, "Proton1", "Proton", &TMainForm::Proton1Click);
    Benutzerdefiniert2 =
        aktion(kern, "Benutzerdefiniert2", "Benutzerdefiniert...", &TMainForm::Benutzerdefiniert2Click);
    teilchen->addSeparator();
    QMenu* orbit = teilchen->addMenu("Orbit...");
    orbit->setObjectName("Orbit1");
    Elektron1 = aktion(orbit, "Elektron1", "&Elektron", &TMainForm::Elektron1Click);
    Myon1 = aktion(orbit, "Myon1", "&Myon", &TMainForm::Myon1Click);
    Benutzerdefiniert1 =
        aktion(orbit, "Benutzerdefiniert1", "&Benutzerdefiniert...", &TMainForm::Benutzerdefiniert1Click);
    // A checkable action has toggled itself before its handler runs, so choosing the checked entry
    // again would clear its mark. TeilchenSetzen and KernSetzen therefore set the marks of their
    // whole group, and the two custom entries restore theirs before the dialog opens.
    for (QAction* a : {Proton1, Benutzerdefiniert2, Elektron1, Myon1, Benutzerdefiniert1})
        a->setCheckable(true);
    Proton1->setChecked(true);
    Elektron1->setChecked(true);

    Window1 = mb->addMenu("&Fenster");
    Window1->setObjectName("Window1");
    SetzeHinweis(Window1->menuAction(), "Befehle zum Anordnen von Fenstern");
    aktion(Window1, "NormalEinstellung1", "Alle &Fenster sichtbar", &TMainForm::NormalEinstellung1Click);
    Window1->addSeparator();
    WindowCascadeItem = aktion(Window1, "WindowCascadeItem", "Ü&berlappend",
                               &TMainForm::WindowCascadeItemClick, "Fenster überlappend anordnen");
    WindowTileItem = aktion(Window1, "WindowTileItem", "&Nebeneinander", &TMainForm::WindowTileItemClick,
                            "Fenster nicht überlappend anordnen");
    WindowArrangeItem =
        aktion(Window1, "WindowArrangeItem", "&Symbole anordnen", &TMainForm::WindowArrangeItemClick,
               "Fenstersymbole am unteren Rand des Hauptfensters anordnen");
    WindowArrangeItem->setVisible(false);
    WindowMinimizeItem = aktion(Window1, "WindowMinimizeItem", "&Alle verkleinern",
                                &TMainForm::WindowMinimizeItemClick, "Alle Fenster verkleinern");
    // The list is rebuilt each time the menu opens, so that titles, check mark and numbers show
    // the present state.
    connect(Window1, &QMenu::aboutToShow, this, &TMainForm::FensterListeAufbauen);

    QMenu* hilfe = mb->addMenu("&Hilfe");
    hilfe->setObjectName("Help1");
    SetzeHinweis(hilfe->menuAction(), "Hilfethemen");
    QAction* bedienung = aktion(hilfe, "Programmbedienung1", "&Hilfe", &TMainForm::Programmbedienung1Click);
    bedienung->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* kurs = aktion(hilfe, "Quantenmechanik1", "&Repetitorium", &TMainForm::Quantenmechanik1Click);
    kurs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    aktion(hilfe, "HelpAboutItem", "&Info", &TMainForm::HelpAboutItemClick);
    // Shortcuts work while a child window has the focus, too.
    for (QAction* a : {beenden, bedienung, kurs})
        a->setShortcutContext(Qt::WindowShortcut);
}

void TMainForm::FensterListeAufbauen()
{
    // The list includes the separator that was added with the entries, so it disappears with them.
    // removeAction only takes an action out of the menu; the object still has to be deleted.
    for (QAction* a : fensterListe_) {
        Window1->removeAction(a);
        a->deleteLater();
    }
    fensterListe_.clear();
    const auto fenster = MdiArea->subWindowList(QMdiArea::CreationOrder);
    if (fenster.isEmpty())
        return;
    fensterListe_.append(Window1->addSeparator());
    int nr = 1;
    for (QMdiSubWindow* sw : fenster) {
        QAction* a = Window1->addAction(QString("&%1 %2").arg(nr++).arg(sw->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sw == MdiArea->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sw] {
            // Activating alone would leave a minimised window as an icon, so it is restored first.
            if (sw->isMinimized())
                sw->showNormal();
            MdiArea->setActiveSubWindow(sw);
        });
        fensterListe_.append(a);
    }
}

void TMainForm::UpdateMenuItems()
{
    const bool kinder = !MdiArea->subWindowList().isEmpty();
    for (QAction* a : {WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem})
        a->setEnabled(kinder);
}

bool TMainForm::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // The application's hint: the long part of the hint under the mouse.
        if (Label7)
            Label7->SetCaption(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------------
// Geometry

void TMainForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The measuring waits for the event loop, so that the window has its final size by then. The
    // flag is tested again inside, because a second show event may have queued another call before
    // the first one ran.
    if (!massstabGenommen_)
        QTimer::singleShot(0, this, [this] {
            if (!massstabGenommen_)
                MassstabNehmen();
        });
    if (!ersterFokus_) {
        // The frame starts with the focus on n, not in the child window activated last.
        ersterFokus_ = true;
        // Deferred as well, since windows are still being activated while the frame is shown and
        // would take the focus away again.
        QTimer::singleShot(0, this, [this] { Edit1->setFocus(Qt::OtherFocusReason); });
    }
}

// Resizing does not measure again: bildschirmBreite_ and z.MdiHoehe keep the values from
// MassstabNehmen, and the windows are not rearranged.
void TMainForm::resizeEvent(QResizeEvent* e) { QMainWindow::resizeEvent(e); }

void TMainForm::MassstabNehmen()
{
    massstabGenommen_ = true;
    // The frame is maximised: its width is the screen's, and the children get its
    // client height less the two bars.
    bildschirmBreite_ = width();
    // A menu bar that is not visible yet has no reliable height, so its size hint is used. With a
    // frame 1000 high, a menu of 22 and bars of 89 and 24, the children get 865. A tiny frame
    // gives 0, not a negative height.
    const int menue = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
    z.MdiHoehe = std::max(0, height() - menue - Panel1->height() - Panel2->height());
    KinderAnordnen(true);
}

void TMainForm::KinderAnordnen(bool /*nurStart*/)
{
    for (TKindFenster* k : std::initializer_list<TKindFenster*>{Form2, Form3, Form4, Form5, Form6, Form1})
        k->FormCreate(bildschirmBreite_, z.MdiHoehe);
}

void TMainForm::NormalEinstellung1Click()
{
    // The next tick of Timer1 draws these three. Windows that are merely moved here need no call
    // to ZeichneFenster.
    z.NeuFormel = z.NeuRadial = z.NeuKugel = true;
    // Before MassstabNehmen has run, bildschirmBreite_ is not positive and the current width has
    // to serve.
    const int w = bildschirmBreite_ > 0 ? bildschirmBreite_ : width();
    const int h = z.MdiHoehe;
    auto platz = [](TKindFenster* k, int left, int top, int width, int height) {
        // Restored first, so that the bounds apply to the normal window and not to an icon or a
        // maximised one.
        k->Rahmen()->showNormal();
        k->SetBounds(left, top, width, height);
    };
    // For w = 1500 and h = 900 the upper row holds Form1, Form3 and Form2 at x = 0, 500 and 1000,
    // each 495 by 595. In the lower row at y = 600 stand Form5 (600 by 300), Form6 at x = 610 as a
    // square of 300, and Form4 at x = 1000, which keeps its own size.
    platz(Form1, 0, 0, w / 3 - 5, (h / 3) * 2 - 5);
    platz(Form3, w / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    platz(Form2, (2 * w) / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    platz(Form5, 0, (h / 3) * 2, (2 * w) / 5, h / 3);
    platz(Form6, (2 * w) / 5 + 10, (h / 3) * 2, h / 3, h / 3);
    Form4->Rahmen()->showNormal();
    Form4->Rahmen()->move((2 * w) / 3, (h / 3) * 2);
}

void TMainForm::WindowCascadeItemClick()
{
    // The windows that are not minimised, from the back to the front, each one title bar
    // lower and further right than the one before and as large as the area less the
    // whole staircase (a third of the area's height holds the steps); a window without
    // border keeps its own size. The front window stays in front.
    QList<QMdiSubWindow*> fenster;
    int stufe = 0;
    for (QMdiSubWindow* sw : MdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (sw->isMinimized())
            continue;
        if (sw->isMaximized())
            sw->showNormal();
        fenster << sw;
        // The inner widget's top edge inside the subwindow is the height of title bar and frame,
        // so each step leaves the title of the window behind readable. Frameless windows have no
        // title bar and do not count.
        if (!(sw->windowFlags() & Qt::FramelessWindowHint) && sw->widget())
            stufe = std::max(stufe, sw->widget()->geometry().top());
    }
    const QSize bereich = MdiArea->viewport()->size();
    // With only frameless windows the step would be 0 and the division below would fail.
    stufe = std::max(stufe, 1);
    // For an area of 1200 by 800 and a step of 30 this gives 800 / 90 = 8 steps and windows of 960
    // by 560. The ninth corner lies at 240, and 240 + 560 just reaches the bottom; a tenth window
    // starts at 0 again. In very small areas a window still gets half the width and height.
    const int stufen = std::max(1, bereich.height() / (3 * stufe));
    const QSize groesse(std::max(bereich.width() - stufen * stufe, bereich.width() / 2),
                        std::max(bereich.height() - stufen * stufe, bereich.height() / 2));
    int i = 0;
    for (QMdiSubWindow* sw : fenster) {
        const QPoint ecke(stufe * (i % (stufen + 1)), stufe * (i % (stufen + 1)));
        if (sw->windowFlags() & Qt::FramelessWindowHint)
            sw->move(ecke);
        else
            sw->setGeometry(QRect(ecke, groesse));
        sw->raise();
        ++i;
    }
}

void TMainForm::WindowTileItemClick()
{
    // The borderless formula window takes its place in the tiling but keeps the size of
    // its picture, which would otherwise be stretched to the tile.
    const QSize formel = Form4->Rahmen()->size();
    MdiArea->tileSubWindows();
    Form4->Rahmen()->resize(formel);
}

void TMainForm::WindowArrangeItemClick()
{
    // Icons of minimised windows in a row along the bottom edge.
    int x = 0;
    for (QMdiSubWindow* sw : MdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sw->isMinimized()) {
            sw->move(x, MdiArea->viewport()->height() - sw->height());
            x += sw->width();
        }
}

void TMainForm::WindowMinimizeItemClick()
{
    const auto fenster = MdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it)
        (*it)->showMinimized();
}

// ---------------------------------------------------------------------------------
// Redraw machinery

void TMainForm::StatusZeigen(const QString& text, bool neuZeichnen)
{
    Label1->SetCaption(text);
    // repaint() draws at once. ZeichneFenster holds up the event loop while it computes, so an
    // ordinary update would not appear until the pass is over.
    if (neuZeichnen)
        Label1->repaint();
}

void TMainForm::ZeichneFenster()
{
    // Keeps Timer1Timer from starting a second pass should events be processed during this one. It
    // is set back at the very end, also after an exception.
    z.Bereit = false;
    Label1->SetFontColor(QColor(255, 0, 0));
    StatusZeigen("Status: rechne ", true);
    try {
        // The formula is brought up to date in every pass, whatever z.NeuFormel says; hence the
        // `true` for its description. From N = 5 on, the description says that no explicit formula
        // is stored.
        Form4->Aktualisieren();
        Beschreiben(Form4,
                    z.N < 5 ? "Formel der Wellenfunktion für " + ZustandText(z)
                            : "Die Wellenfunktion für " + ZustandText(z) + " ist nicht explizit gespeichert",
                    true);
        // Lives until the end of the try block, so it is also released when a picture throws.
        plat::HourglassCursor sanduhr;
        StatusZeigen(Aufgefuellt("Status: Berechne Punktdichtedarstellung", 40), true);
        if (z.NeuPunktdichte) {
            Form1->FormPaint();
            Beschreiben(Form1, "Punktwolke der Aufenthaltswahrscheinlichkeit |ψ|² für " + ZustandText(z) +
                                   ", Mitte bis Rand " + QString::number(z.Groesse) + " " + Q(z.EinheitName));
        }
        StatusZeigen(Aufgefuellt("Status: Berechne Farbdarstellung", 56), true);
        if (z.NeuFarbe) {
            Form3->FormPaint();
            Beschreiben(Form3, "|ψ|² in zehn Farbstufen für " + ZustandText(z) + ", Mitte bis Rand " +
                                   QString::number(z.Groesse) + " " + Q(z.EinheitName));
        }
        StatusZeigen(Aufgefuellt("Status: Berechne 3-D Wellenfunktion", 56), true);
        if (z.Neu3D) {
            Form2->FormPaint();
            Form2->Beschreibung();
        }
        StatusZeigen(Aufgefuellt("Status: Berechne Kugelfunktion", 37), true);
        if (z.NeuKugel) {
            Form6->FormPaint();
            Beschreiben(Form6, QString("Polardiagramm der Kugelflächenfunktion Y(l, m) für l = %1, m = %2")
                                   .arg(z.L)
                                   .arg(z.M));
        }
        const QString radial = "Status: Berechne Radialfunktion";
        // The painting methods do not follow the item order: item 1 (R²) uses FormPaint, item 2
        // (r²·R²) FormPaint2, and item 0 (R) FormPaint3. The default branch also takes a negative
        // index, and the clamp for the description below maps that to "R(r)" as well.
        switch (RadioGroup1->ItemIndex()) {
        case 1:
            StatusZeigen(Aufgefuellt(radial, 40), true);
            if (z.NeuRadial)
                Form5->FormPaint();
            break;
        case 2:
            StatusZeigen(Aufgefuellt(radial, 51), true);
            StatusZeigen(Aufgefuellt(radial, 40), false);
            if (z.NeuRadial)
                Form5->FormPaint2();
            break;
        default:
            StatusZeigen(Aufgefuellt(radial, 51), true);
            StatusZeigen(Aufgefuellt(radial, 40), false);
            if (z.NeuRadial)
                Form5->FormPaint3();
            break;
        }
        if (z.NeuRadial) {
            const QString art[] = {"R(r)", "R²(r)", "r²·R²(r)"};
            Beschreiben(Form5, "Diagramm: " + art[std::clamp(RadioGroup1->ItemIndex(), 0, 2)] +
                                   " über r für " + ZustandText(z) + ", r von 0 bis " +
                                   QString::number(z.Groesse) + " " + Q(z.EinheitName));
        }
    } catch (const std::exception&) {
        // A picture that could not be computed (out of memory) stays as it is.
    }
    Label1->SetFontColor(Qt::black);
    StatusZeigen("Status: bereit", true);
    // Runs after an exception too: were the requests left standing, the timer would start the same
    // failing pass every 300 ms. The requests are cleared before Bereit is set, so nobody sees a
    // ready state with old requests.
    z.AnforderungenLoeschen();
    z.Bereit = true;
    // Called last, when the state is ready again, so the callback sees a finished pass.
    if (NachDemZeichnen)
        NachDemZeichnen();
}

void TMainForm::Timer1Timer()
{
    // Handlers only raise flags, so several quick changes are gathered into one pass on the next
    // tick.
    if (z.Bereit && z.IrgendeineAnforderung())
        ZeichneFenster();
}

void TMainForm::Button1Click()
{
    z.AlleAnfordern();
    ZeichneFenster();
}

void TMainForm::Leer()
{
    // Empties the pictures that depend on n, l, m or the size together. The radial and the angular
    // window are left to the callers, because each depends on only some of these: n and the size
    // affect Form5, m affects Form6, and l affects both. Form4 gets no empty description here, as
    // each pass describes it anew.
    Form1->FormLeer();
    Form2->FormLeer();
    Form3->FormLeer();
    Form4->FormLeer();
    for (TKindFenster* f : std::initializer_list<TKindFenster*>{Form1, Form2, Form3})
        f->LeerBeschreiben();
    Button1->setEnabled(true);
}

void TMainForm::RadioGroup1Click()
{
    // The mode concerns the radial window alone, so the other pictures stay. The request is picked
    // up by Timer1.
    Form5->FormLeer();
    Form5->LeerBeschreiben();
    const int i = RadioGroup1->ItemIndex();
    const QString c = i == 0 ? TForm5::CaptionR() : i == 1 ? TForm5::CaptionR2() : TForm5::CaptionRR2();
    Form5->SetCaption(c);
    Form5->SetHinweis(c);
    z.NeuRadial = true;
}

// ---------------------------------------------------------------------------------
// Quantum numbers and size

void TMainForm::Piepen()
{
    ++pieptoene_;
    plat::Beep();
}

// This comparison also ends the mutual updates of the controls: ScrollBar1Change writes Edit4,
// whose handler positions ScrollBar1, which writes Edit4 again with the same number, and there it
// stops.
void TMainForm::SetzeText(plat::Edit* e, const QString& text)
{
    // Like the legacy edit: the same text again changes nothing and fires nothing.
    if (e->text() != text)
        e->setText(text);
}

int TMainForm::Geklemmt(plat::Edit* feld, const TGeklemmt& k)
{
    if (k.Beep) {
        // The field is rewritten only when the value had to be corrected. The new text runs the
        // field's Change handler, which stores the corrected number in z; the caller then stores
        // the same number from the return value.
        SetzeText(feld, QString::number(k.Wert));
        Piepen();
    }
    return k.Wert;
}

void TMainForm::Edit1Change2()
{
    // Taken without clamping, so until the field is left z.N can lie outside its range or no
    // longer fit z.L. Radialfaktor returns 0 for such pairs. For n = 0 the labels keep their last
    // content, since the energy goes with 1/n² and has no value there.
    z.N = GanzzahlAusText(Edit1->text().toStdString());
    if (z.N != 0)
        NZeigen();
    NGeaendert();
}

void TMainForm::Edit1Change()
{
    z.N = Geklemmt(Edit1, KlemmeN(GanzzahlAusText(Edit1->text().toStdString())));
    // Keeps l ≤ n − 1. If n goes from 4 to 2 while l = 3, l becomes 1. The new text in Edit2 runs
    // Edit2Change2 and so LGeaendert, which adjusts m in turn.
    if (z.N - 1 < z.L) {
        z.L = z.N - 1;
        SetzeText(Edit2, QString::number(z.L));
    }
    NZeigen();
    NGeaendert();
    z.NeuFormel = z.NeuRadial = z.NeuKugel = true;
}

void TMainForm::NZeigen()
{
    Label14->SetCaption(QString::number(z.N));
    Label9->SetCaption("Energie: " + Q(EnergieText(z, z.N)) + "eV");
}

void TMainForm::NGeaendert()
{
    Leer();
    Form5->FormLeer2();
    Form5->LeerBeschreiben();
    // Last, because a new size moves ScrollBar1, whose handler empties the pictures itself. Form6
    // is untouched, as the angular part does not depend on n.
    AutoGroesseSetzen();
}

void TMainForm::Edit2Change2()
{
    z.L = GanzzahlAusText(Edit2->text().toStdString());
    LGeaendert();
}

void TMainForm::Edit2Change()
{
    z.L = Geklemmt(Edit2, KlemmeL(GanzzahlAusText(Edit2->text().toStdString()), z.N));
    LGeaendert();
    z.NeuFormel = z.NeuRadial = z.NeuKugel = true;
}

void TMainForm::LGeaendert()
{
    Label13->SetCaption(Q(Spektralbuchstabe(z.L)));
    // m is fitted to the new l before the field is written. If it changed, Edit3's handler runs
    // MGeaendert at this point; if not, SetzeText does nothing, so the emptying below is needed in
    // either case.
    z.M = MNachTypedL(z.M, z.L);
    SetzeText(Edit3, QString::number(z.M));
    Leer();
    Form5->FormLeer2();
    Form6->FormLeer2();
    Form5->LeerBeschreiben();
    Form6->LeerBeschreiben();
    AutoGroesseSetzen();
}

void TMainForm::Edit3Change2()
{
    z.M = GanzzahlAusText(Edit3->text().toStdString());
    MGeaendert();
}

void TMainForm::Edit3Change()
{
    z.M = Geklemmt(Edit3, KlemmeM(GanzzahlAusText(Edit3->text().toStdString()), z.L));
    // MGeaendert raises the requests itself, so none follow here as they do in Edit1Change and
    // Edit2Change.
    MGeaendert();
}

void TMainForm::MGeaendert()
{
    Form6->CaptionSetzen();
    Leer();
    z.NeuFormel = z.NeuRadial = z.NeuKugel = true;
    Form6->FormLeer();
    Form6->LeerBeschreiben();
}

void TMainForm::SpinButtonClick(int feld, int schritt)
{
    // n within 1..20, l within 0..N-1, m within -L..L; the step moves the field's text,
    // whose typed handler runs, then the field is committed.
    struct Feld {
        int wert;
        long long min, max;
        plat::Edit* edit;
        void (TMainForm::*uebernehmen)();
    };
    // The limits come from the current z: with n = 3, l may run from 0 to 2, and with l = 2, m
    // from -2 to 2. They are computed in long long because z can hold an unclamped typed number,
    // and subtracting from or negating an extreme int would overflow.
    const Feld felder[] = {{z.N, 1, kHoechstesN, Edit1, &TMainForm::Edit1Change},
                           {z.L, 0, static_cast<long long>(z.N) - 1, Edit2, &TMainForm::Edit2Change},
                           {z.M, -static_cast<long long>(z.L), z.L, Edit3, &TMainForm::Edit3Change}};
    const Feld& f = felder[std::clamp(feld, 0, 2)];
    const TSpinSchritt s = SpinSchritt(f.wert, schritt, f.min, f.max);
    if (s.Beep)
        Piepen();
    // At a limit the text may stay the same; then no Change handler runs, but the commit below
    // still does. The commit reads the field again and does not use s.Wert.
    SetzeText(f.edit, QString::number(s.Wert));
    (this->*f.uebernehmen)();
}

void TMainForm::AutoGroesseSetzen()
{
    if (z.AutoGroesse) {
        // Tells ScrollBar1Change that the program moves the bar. Without it, the move would count
        // as the user's and switch the automatic size off.
        z.AutoLaeuft = true;
        ScrollBar1->SetPosition(AutoGroessenWert(z.N, z.L));
    }
    // ScrollBar1Change clears the flag too, but it need not run when the bar already stands at the
    // wanted position. A flag left set would make the user's next move pass for an automatic one.
    z.AutoLaeuft = false;
}

void TMainForm::ScrollBar1Change()
{
    z.Groesse = ScrollBar1->Position();
    // A size chosen by hand ends the automatic mode. Unticking the box runs CheckBox1Click, which
    // sets z.AutoGroesse to false.
    if (!z.AutoLaeuft)
        CheckBox1->setChecked(false);
    // While the user types into the size field the field keeps the typed text.
    if (!edit4Laeuft_)
        SetzeText(Edit4, QString::number(z.Groesse));
    Leer();
    Form5->FormLeer2();
    Form5->LeerBeschreiben();
    z.AutoLaeuft = false;
}

void TMainForm::Edit4Change()
{
    // Set while the typed size is on its way to the scroll bar. It stops this handler from calling
    // itself and tells ScrollBar1Change to leave the field's text alone.
    if (edit4Laeuft_)
        return;
    edit4Laeuft_ = true;
    const int v = GroesseAusText(Edit4->text().toStdString());
    ScrollBar1->SetPosition(v);
    edit4Laeuft_ = false;
    // Text set by the program is written back at once; typed text when the field is
    // left or Enter is pressed, so that "2.5" can be typed at all.
    if (!Edit4->hasFocus())
        SetzeText(Edit4, QString::number(v));
}

void TMainForm::Edit4Verlassen()
{
    // Replaces the typed text by the size that was actually taken from it. eventFilter calls this
    // as well when Enter is pressed in the field.
    SetzeText(Edit4, QString::number(GroesseAusText(Edit4->text().toStdString())));
}

void TMainForm::CheckBox1Click()
{
    z.AutoGroesse = CheckBox1->isChecked();
    // Ticking the box applies the automatic size at once; unticking leaves the current size as it
    // is.
    if (z.AutoGroesse)
        AutoGroesseSetzen();
}

// ---------------------------------------------------------------------------------
// Particles

void TMainForm::Elektron1Click()
{
    // Charge and mass have to be in z before TeilchenSetzen, which leads to z.Ableiten() and the
    // redraw.
    z.TeilchenLadung = -1;
    z.TeilchenMasse = Elektronenmasse;
    // The unit is called a0 only for the pair of proton and electron, and r0 for any other.
    // Proton1Click makes the same test from the side of the nucleus.
    TeilchenSetzen(Elektron1, "Elektron", z.KernName == "Proton" ? "a0" : "r0", false);
}

void TMainForm::Myon1Click()
{
    z.TeilchenLadung = -1;
    z.TeilchenMasse = Myonenmasse;
    TeilchenSetzen(Myon1, "Myon", "r0", false);
}

void TMainForm::Benutzerdefiniert1Click()
{
    // The menu toggled the item already; it shows the particle in use until OK.
    Benutzerdefiniert1->setChecked(z.TeilchenName == "Benutzerdef.");
    if (BtnBottomDlg->ShowModal() != plat::mrOk)
        return;
    // No charge or mass is set here, unlike in Elektron1Click; the dialog was given z when it was
    // made. Leaving it without OK changes neither name nor unit.
    TeilchenSetzen(Benutzerdefiniert1, "Benutzerdef.", "r0", true);
}

void TMainForm::Proton1Click()
{
    z.KernMasse = Protonenmasse;
    z.KernLadung = 1;
    KernSetzen(Proton1, "Proton", z.TeilchenName == "Elektron" ? "a0" : "r0", false);
}

void TMainForm::Benutzerdefiniert2Click()
{
    Benutzerdefiniert2->setChecked(z.KernName == "Benutzerdef.");
    if (KernteilchenDlg->ShowModal() != plat::mrOk)
        return;
    KernSetzen(Benutzerdefiniert2, "Benutzerdef.", "r0", true);
}

void TMainForm::TeilchenSetzen(QAction* eintrag, const std::string& name, const std::string& einheit,
                               bool benutzer)
{
    for (QAction* a : {Elektron1, Myon1, Benutzerdefiniert1})
        a->setChecked(a == eintrag);
    // Other handlers compare these names literally, for instance with "Proton" or "Benutzerdef.",
    // so a new spelling has to be changed there too. Unit and name must be set before
    // TeilchenGewaehlt, which builds its texts from them.
    z.EinheitName = einheit;
    z.TeilchenName = name;
    TeilchenGewaehlt(benutzer);
}

void TMainForm::KernSetzen(QAction* eintrag, const std::string& name, const std::string& einheit,
                           bool benutzer)
{
    for (QAction* a : {Proton1, Benutzerdefiniert2})
        a->setChecked(a == eintrag);
    z.EinheitName = einheit;
    z.KernName = name;
    TeilchenGewaehlt(benutzer);
}

void TMainForm::TeilchenGewaehlt(bool benutzer)
{
    // Comes first, because the length unit and the energy shown below belong to the new pair.
    z.Ableiten();
    SetzeText(Edit6, Q(LaengeneinheitText(z.Laengeneinheit, z.EinheitName)));
    setWindowTitle(Q("Orbitview ->" + z.KernName + " - " + z.TeilchenName));
    const QString hinweis = Q("Größe der Koordinatensysteme in " + z.EinheitName);
    SetzeHinweis(Edit6, hinweis);
    SetzeHinweis(Edit5, hinweis);
    SetzeText(Edit5, Q("Größe [" + z.EinheitName + "]:"));
    Label9->SetCaption("Energie:" + Q(EnergieText(z, z.N)) + (benutzer ? "eV   " : "eV  "));
    z.AlleAnfordern();
    // Draws immediately instead of waiting for Timer1, with all pictures requested, since a new
    // pair concerns each of them.
    ZeichneFenster();
}

// ---------------------------------------------------------------------------------
// Printing, help, about, end

QImage TMainForm::Druckbild() { return grab().toImage(); }

void TMainForm::Drucken1Click()
{
    // Taken before a dialog can open. grab() renders this window with its bars and child windows,
    // not the screen, so other windows lying over it do not show.
    const QImage bild = Druckbild();
    // Without a usable printer the print dialog opens, where a printer or a PDF file
    // can be chosen, instead of nothing happening. A printer that does not exist is
    // not tried first (nor a PDF printer without a file): a failed start would leave
    // the printer unusable for the dialog.
    QPrinter& drucker = plat::SharedPrinter();
    const bool vorhanden = drucker.outputFormat() == QPrinter::PdfFormat ? !drucker.outputFileName().isEmpty()
                                                                         : drucker.isValid();
    // The direct attempt is made only with a usable printer; if it fails, the dialog opens after
    // all.
    if (!vorhanden || !plat::PrintImageNow(bild))
        plat::PrintImage(this, bild);
}

void TMainForm::Druckereinrichten1Click()
{
    // Works on the same shared printer as Drucken1Click, so the choice made here holds for later
    // printing and the result of exec() is not needed.
    QPrintDialog dialog(&plat::SharedPrinter(), this);
    dialog.setObjectName("Druckereinrichtung");
    dialog.setWindowTitle("Drucker einrichten");
    dialog.exec();
}

void TMainForm::Programmbedienung1Click() { hilfe_->Inhalt(THilfe::kBedienung); }

void TMainForm::Quantenmechanik1Click() { hilfe_->Inhalt(THilfe::kAtomkurs); }

void TMainForm::HelpAboutItemClick() { AboutBox->ShowModal(); }

void TMainForm::FileExitItemClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* e)
{
    // Stopped first, so that no new drawing pass begins while the window closes. The help is
    // closed along with it, as it could otherwise stay open on its own.
    Timer1->stop();
    hilfe_->Schliessen();
    QMainWindow::closeEvent(e);
}

} // namespace orbitview
