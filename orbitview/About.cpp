/*
 * Builds the modal about box, supplies the program emblem and opens the project's addresses. The
 * constructor lays out a lowered panel with labels and an OK button below it. Three labels act as
 * links: mouse moves colour the one under the pointer through Hervorheben, and clicks turn an
 * address into a QUrl and pass it to the replaceable callback Oeffnen. The mail addresses are
 * fixed at compile time, while the web address may be worked out from the program's location at
 * run time.
 */
#include "orbitview/About.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>

#ifndef ORBITVIEW_AUTORADRESSE1
#define ORBITVIEW_AUTORADRESSE1 ""
#endif
#ifndef ORBITVIEW_AUTORADRESSE2
#define ORBITVIEW_AUTORADRESSE2 ""
#endif
#ifndef ORBITVIEW_WEBADRESSE
#define ORBITVIEW_WEBADRESSE ""
#endif

namespace orbitview {

// QStringLiteral accepts nothing but a string literal, so a build that sets this macro must
// include the quotes in its value.
QString AutorAdresse1() { return QStringLiteral(ORBITVIEW_AUTORADRESSE1); }

QString AutorAdresse2() { return QStringLiteral(ORBITVIEW_AUTORADRESSE2); }

QString Webadresse()
{
    // A build setting when given; otherwise the program's own document where the
    // package installs it, found beside the program (share/doc under its prefix),
    // never a path of the machine it was built on.
    const QString gesetzt = QStringLiteral(ORBITVIEW_WEBADRESSE);
    if (!gesetzt.isEmpty())
        return gesetzt;
    const QString dokument = QStringLiteral("share/doc/physiksimulationen/README.md");
    // For a program in /opt/sim/bin the prefix is /opt/sim/bin/.., which cleanPath later shortens,
    // so the link reads /opt/sim/share/doc/... without the detour. applicationDirPath needs the
    // application object to exist already.
    const QDir prefix(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    if (QFileInfo::exists(prefix.filePath(dokument)))
        return QUrl::fromLocalFile(QDir::cleanPath(prefix.filePath(dokument))).toString();
    // The last resort is returned without testing that the document exists there.
    return QStringLiteral("file:///usr/") + dokument;
}

/// A nucleus with three orbits.
QImage Emblem()
{
    QImage bild(64, 64, QImage::Format_RGB32);
    // The RGB32 format has no transparency and a new QImage holds undefined pixels, so the
    // background has to be painted first.
    bild.fill(plat::ButtonFace());
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::NoBrush);
    // An ellipse looks the same after half a turn, so 0, 60 and 120 degrees spread the three
    // orbits evenly. Save and restore keep one rotation from adding to the next.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(32, 32);
        p.rotate(i * 60);
        p.drawEllipse(QPointF(0, 0), 28, 10);
        p.restore();
    }
    // Drawn last, so that the nucleus covers the crossing of the orbits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(32, 32), 6, 6);
    return bild;
}

namespace {

QUrl MailUrl(const QString& adresse)
{
    // Assembled from parts instead of parsed from one string: a "?" in the address is then encoded
    // as part of the path and does not start a query.
    QUrl url;
    url.setScheme("mailto");
    url.setPath(adresse);
    return url;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : plat::Form(parent)
{
    setObjectName("AboutBox");
    SetCaption("Informationen");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetClientSize(368, 297);
    SetCentered(true);
    Oeffnen = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    Panel1 = new plat::Panel(this);
    Panel1->setObjectName("Panel1");
    Panel1->SetBevelOuter(plat::BevelCut::Lowered);
    plat::Place(Panel1, 4, 8, 357, 241);

    auto* image1 = new plat::Image(Panel1);
    image1->setObjectName("Image1");
    image1->SetPicture(Emblem());
    plat::SetPictureDescription(image1, "Emblem",
                                "Bild: ein Atommodell, drei Bahnellipsen um einen roten Kern");
    plat::Place(image1, 64, 8, 64, 64);

    // Panel1 is the parent, so the coordinates count from the panel's corner, not the form's.
    auto label = [this](const char* name, const QString& text, int x, int y, int w, int h, int px,
                        const QColor& farbe) {
        auto* l = new plat::Label(Panel1, text);
        l->setObjectName(name);
        l->setFont(plat::LegacyFont("MS Sans Serif", px, true));
        l->SetFontColor(farbe);
        l->SetBounds(x, y, w, h);
        return l;
    };
    ProductName = label("ProductName", "Orbitview", 134, 14, 185, 37, 32, Qt::black);
    Version = label("Version", "Version 2.5", 138, 52, 120, 13, 11, Qt::black);
    Version->SetAutoSize(true);
    Comments = label("Comments", "Ein Programm zum Verständnis des wellenmechanischen Atommodells", 63, 82,
                     234, 39, 11, Qt::black);
    Comments->SetAlignment(Qt::AlignHCenter);
    Comments->SetWordWrap(true);
    auto* hinweis = label("Copyright", "Freie Lehrsoftware", 80, 122, 191, 13, 11, Qt::black);
    hinweis->SetAlignment(Qt::AlignHCenter);
    // The two author lines start at the same left edge, each as wide as its name.
    Label2 = label("Label2", "Physik-Simulationen", 132, 138, 80, 13, 11, Marine());
    // Label2 is the upper line (y 138) and Label1 the lower (y 154); the numbers do not follow the
    // layout.
    Label1 = label("Label1", "Die Entwickler", 132, 154, 67, 13, 11, Marine());
    for (plat::Label* l : {Label1, Label2})
        l->SetAutoSize(true);
    Label3 = label("Label3", "Projekt Physik-Simulationen", 62, 178, 220, 13, 11, Qt::black);
    Label3->SetAlignment(Qt::AlignHCenter);
    Label4 = label("Label4", Webadresse(), 40, 208, 259, 13, 11, Marine());
    Label4->SetAlignment(Qt::AlignHCenter);
    // The installed document's address is long for the label: narrower letters.
    plat::FitTextWidth(Label4, Label4->Caption(), 259);
    // Without mouse tracking Qt reports moves only while a button is held, and the links would not
    // light up under a passing pointer.
    for (plat::Label* l : {Label1, Label2, Label4}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
    }

    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setFont(plat::LegacyFont("MS Sans Serif", 11, true));
    plat::Place(Button1, 144, 256, 65, 33);
    Button1->setDefault(true);

    connect(Label1, &plat::Label::MouseMove, this, [this] { Hervorheben(Label1); });
    connect(Label2, &plat::Label::MouseMove, this, [this] { Hervorheben(Label2); });
    connect(Label4, &plat::Label::MouseMove, this, [this] { Hervorheben(Label4); });
    connect(Panel1, &plat::Panel::MouseMove, this, [this] { Hervorheben(nullptr); });
    connect(Label1, &plat::Label::Click, this, &TAboutBox::Label1Click);
    connect(Label2, &plat::Label::Click, this, &TAboutBox::Label2Click);
    connect(Label4, &plat::Label::Click, this, &TAboutBox::Label4Click);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Hervorheben(nullptr);
        SetModalResult(plat::mrOk);
    });
    // The panel needs tracking too, since its moves switch the highlight off once the pointer has
    // left a label.
    Panel1->setMouseTracking(true);
}

// Recolours the three links on each call, so at most one is bright; nullptr matches none and dims
// them.
void TAboutBox::Hervorheben(plat::Label* hell)
{
    for (plat::Label* l : {Label1, Label2, Label4})
        l->SetFontColor(l == hell ? Blau() : Marine());
}

void TAboutBox::Label1Click()
{
    if (!AutorAdresse1().isEmpty())
        Oeffnen(MailUrl(AutorAdresse1()));
}

void TAboutBox::Label2Click()
{
    if (!AutorAdresse2().isEmpty())
        Oeffnen(MailUrl(AutorAdresse2()));
}

void TAboutBox::Label4Click()
{
    Hervorheben(nullptr);
    // StrictMode rejects a malformed address instead of repairing it, and the test below then
    // opens nothing.
    const QUrl url(Webadresse(), QUrl::StrictMode);
    if (url.isValid() && !url.isEmpty())
        Oeffnen(url);
}

} // namespace orbitview
