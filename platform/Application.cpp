#include "platform/Application.h"

#include "platform/Canvas.h"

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
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <climits>

namespace plat {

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
    installed = true;
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void ApplyApplicationDefaults()
{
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

HourglassCursor::HourglassCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
HourglassCursor::~HourglassCursor() { QGuiApplication::restoreOverrideCursor(); }

void Beep() { QApplication::beep(); }

namespace {
QPrinter* sharedPrinter = nullptr;

void FreeSharedPrinter()
{
    delete sharedPrinter;
    sharedPrinter = nullptr;
}

bool PrintOn(QPrinter& printer, const QImage& image)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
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

int PrinterPageWidth()
{
    QPrinter& printer = SharedPrinter();
    return printer.pageLayout().paintRectPixels(printer.resolution()).width();
}

QRect PrintTargetAt(QSize imageSize, QPoint topLeft, int width)
{
    if (imageSize.isEmpty() || width <= 0)
        return QRect(topLeft, QSize(0, 0));
    const long long height = static_cast<long long>(imageSize.height()) * width / imageSize.width();
    return QRect(topLeft, QSize(width, static_cast<int>(std::min<long long>(height, INT_MAX))));
}

bool PrintImageAt(const QImage& image, QPoint topLeft, int width)
{
    const QRect target = PrintTargetAt(image.size(), topLeft, width);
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
