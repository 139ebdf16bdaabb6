/*
 * Builds the application object at a size that suits the screen, gives it a uniform look, and
 * prints pictures. CreateScaledApplication must run first: it measures the screen with a
 * short-lived probe and passes the factor to Qt through QT_SCALE_FACTOR, which Qt reads while the
 * application is being constructed. ApplyApplicationDefaults follows, since translator, style and
 * palette belong to the living application. The printing functions share one printer, so choices
 * made in one dialog carry over to later jobs.
 */
#include "platform/Application.h"

#include "platform/Canvas.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace plat {

// --- scaling to the screen ----------------------------------------------------------

double FitFactor(QSize screen, QSize design)
{
    // An unknown screen or design size means no scaling; this also keeps the divisions below from
    // dividing by zero.
    if (screen.isEmpty() || design.isEmpty())
        return 1.0;
    // The tighter direction decides. A 1600x1000 design on 1920x1080 gives min(1.2, 1.08) = 1.08,
    // rounded down to 69/64 = 1.078125. Below a ratio of 0.5 the factor stays at 0.5, and the
    // design is then larger than the screen.
    const double ratio =
        std::min(double(screen.width()) / design.width(), double(screen.height()) / design.height());
    // Multiples of 1/64 are exact in binary, so design * factor never rounds past the screen.
    return std::max(0.5, std::floor(ratio * 64.0) / 64.0);
}

// Removes every occurrence of the option by moving the remaining arguments forward in place, so
// that Qt and the program don't see it. argv[0] is never examined.
bool TakeKeepDesignSize(int& argc, char** argv, const char* variable)
{
    // Unset, empty and exactly "0" leave scaling on; another value, even "false", turns it off.
    bool keep = variable && *variable && std::strcmp(variable, "0") != 0;
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        if (std::strcmp(argv[i], kKeepDesignSizeOption) == 0)
            keep = true;
        else
            argv[kept++] = argv[i];
    }
    // argv has to end with a null pointer at its new length; if nothing was removed, the old
    // terminator still stands.
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
    return keep;
}

// Multiplies the user's own factor instead of replacing it: "1.5" with a fit of 1.25 gives
// "1.875". Text that is no positive finite number counts as 1.
QByteArray CombinedScaleFactor(const char* existing, double fit)
{
    double base = 1.0;
    if (existing) {
        bool ok = false;
        const double v = QByteArray(existing).trimmed().toDouble(&ok); // C locale, not the desktop's
        if (ok && v > 0 && std::isfinite(v))
            base = v;
    }
    return QByteArray::number(base * fit, 'g', 12);
}

namespace {

// The logical size of the primary screen as the real application will see it before
// our factor, or nothing when the platform has no real screen. Measured by a probe
// application that is gone again when this returns.
std::optional<QSize> ProbeScreen(int argc, char** argv)
{
    // The probe gets its own copy: Qt removes the options it understands.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    // Qt keeps a reference to the count and may change it. This copy spares the caller's argc, and
    // being declared before the probe it outlives it.
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, args.data());
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->geometry().size();
}

} // namespace

// Qt keeps the reference to argc, so the caller's variable and argv must live as long as the
// returned application.
std::unique_ptr<QApplication> CreateScaledApplication(int& argc, char** argv, QSize design)
{
    if (TakeKeepDesignSize(argc, argv, std::getenv(kKeepDesignSizeVariable)))
        return std::make_unique<QApplication>(argc, argv);
    const std::optional<QSize> screen = ProbeScreen(argc, argv);
    const double fit = screen ? FitFactor(*screen, design) : 1.0;
    // The exact comparison is sound because fit is either 1.0 or a multiple of 1/64. Ratios from 1
    // up to just under 65/64 end here, with the environment untouched.
    if (fit == 1.0)
        return std::make_unique<QApplication>(argc, argv);

    const char* before = std::getenv("QT_SCALE_FACTOR");
    // A copy is needed because changing the variable may invalidate the pointer from getenv. The
    // optional keeps "unset" apart from "set but empty".
    const std::optional<QByteArray> saved =
        before ? std::optional<QByteArray>(QByteArray(before)) : std::nullopt;
    qputenv("QT_SCALE_FACTOR", CombinedScaleFactor(before, fit));
    auto app = std::make_unique<QApplication>(argc, argv);
    // Qt has read the factor; help viewers and browsers started later get the old one.
    if (saved)
        qputenv("QT_SCALE_FACTOR", *saved);
    else
        qunsetenv("QT_SCALE_FACTOR");
    return app;
}

void InstallFontSubstitutions()
{
    for (const FaceSubstitution& s : FaceSubstitutions())
        QFont::insertSubstitution(QString::fromLatin1(s.legacyFace), QString::fromLatin1(s.debianFamily));
}

QColor ButtonFace() { return QColor(240, 240, 240); }

void InstallGermanTranslations()
{
    // The programs speak German whatever the desktop's language, so the standard
    // dialogs (print, page set-up) and buttons do too.
    static bool installed = false;
    if (installed)
        return;
    // Set before loading, so a missing translation file is not tried again; the dialogs then keep
    // Qt's built-in texts.
    installed = true;
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void ApplyApplicationDefaults()
{
    detail::InstallAccessibleFactory();
    InstallFontSubstitutions();
    InstallGermanTranslations();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette pal;
    const QColor face = ButtonFace();
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, face);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(227, 227, 227));
    pal.setColor(QPalette::Mid, QColor(160, 160, 160));
    pal.setColor(QPalette::Dark, QColor(160, 160, 160));
    pal.setColor(QPalette::Shadow, QColor(105, 105, 105));
    pal.setColor(QPalette::Highlight, QColor(0, 120, 215));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    // The calls above set a colour for all states at once, so the disabled greys must come after
    // them or they would be overwritten.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    pal.setColor(QPalette::Disabled, QPalette::Base, face);
    QApplication::setPalette(pal);

    QApplication::setFont(LegacyFont(QStringLiteral("MS Sans Serif"), 11));
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
}

QFont LegacyFont(const QString& face, int pixelSize, bool bold, bool italic)
{
    QFont f(face);
    // Qt rejects pixel sizes of zero or less, so these become 1.
    f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void Warnung(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fehler"), text, QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(kWarnungName));
    box.exec();
}

// Qt stacks override cursors, so these objects may be nested; each destructor takes back one
// level, also on an early return or exception.
HourglassCursor::HourglassCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
HourglassCursor::~HourglassCursor() { QGuiApplication::restoreOverrideCursor(); }

void Beep() { QApplication::beep(); }

namespace {
QPrinter* sharedPrinter = nullptr;

void FreeSharedPrinter()
{
    delete sharedPrinter;
    // Back to null, so that a later SharedPrinter call makes a new printer and registers its
    // clean-up again.
    sharedPrinter = nullptr;
}

bool PrintOn(QPrinter& printer, const QImage& image)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // Only the size is used: the painter's origin is already the corner of the printable area.
    const QRect page = p.viewport();
    p.drawImage(PrintTarget(image.size(), QRect(QPoint(0, 0), page.size())), image);
    return p.end();
}
} // namespace

QPrinter& SharedPrinter()
{
    if (!sharedPrinter) {
        sharedPrinter = new QPrinter(QPrinter::HighResolution);
        // Freed with the application; a printer must not outlive it.
        qAddPostRoutine(FreeSharedPrinter);
    }
    return *sharedPrinter;
}

// Largest size with the image's proportions, at the page's top left. An 800x600 image on a
// 4000x6000 page has scales 5 and 10, so it becomes 4000x3000.
QRect PrintTarget(QSize imageSize, QRect page)
{
    if (imageSize.isEmpty() || page.isEmpty())
        return QRect(page.topLeft(), QSize(0, 0));
    const double byWidth = double(page.width()) / imageSize.width();
    const double byHeight = double(page.height()) / imageSize.height();
    const double scale = std::min(byWidth, byHeight);
    const int w = static_cast<int>(imageSize.width() * scale);
    const int h = static_cast<int>(imageSize.height() * scale);
    return QRect(page.left(), page.top(), w, h);
}

// False means either cancelled or failed to print. The orientation is only the dialog's starting
// value.
bool PrintImage(QWidget* parent, const QImage& image, QPageLayout::Orientation orientation)
{
    QPrinter& printer = SharedPrinter();
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintOn(printer, image);
}

bool PrintImageNow(const QImage& image) { return PrintOn(SharedPrinter(), image); }

bool ChoosePrinter(QWidget* parent, QPageLayout::Orientation orientation)
{
    QPrinter& printer = SharedPrinter();
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    return dialog.exec() == QDialog::Accepted;
}

// In printer pixels, for the current paper, orientation and resolution; a value fetched before a
// printer dialog may no longer fit afterwards.
int PrinterPageWidth()
{
    QPrinter& printer = SharedPrinter();
    return printer.pageLayout().paintRectPixels(printer.resolution()).width();
}

QRect PrintTargetAt(QSize imageSize, QPoint topLeft, int width)
{
    if (imageSize.isEmpty() || width <= 0)
        return QRect(topLeft, QSize(0, 0));
    // Multiplied in 64 bits before dividing: 800x600 at width 2000 gives 600 * 2000 / 800 = 1500.
    // A very flat image can come out with height 0, which PrintImageAt refuses.
    const long long height = static_cast<long long>(imageSize.height()) * width / imageSize.width();
    return QRect(topLeft, QSize(width, static_cast<int>(std::min<long long>(height, INT_MAX))));
}

bool PrintImageAt(const QImage& image, QPoint topLeft, int width)
{
    const QRect target = PrintTargetAt(image.size(), topLeft, width);
    // Checked before the painter begins, so an empty target starts no print job.
    if (target.isEmpty())
        return false;
    QPainter p;
    if (!p.begin(&SharedPrinter()))
        return false;
    p.drawImage(target, image);
    return p.end();
}

bool PrinterSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.setObjectName(QStringLiteral("Druckereinrichtung"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace plat
