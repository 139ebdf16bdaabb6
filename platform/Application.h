#pragma once
/// Platform unit for window code (platform_widgets): Qt Widgets.
/// Application-wide services of the legacy window library on Qt: font names, the
/// warning box, the hourglass cursor, the beep and the printer.

#include "platform/Canvas.h" // PointsToPixels(double) lives there, shared with the canvas

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QApplication;
class QPrinter;
class QWidget;

namespace plat {

/// Command-line option that keeps the windows at their design size (scale factor 1).
inline constexpr const char* kKeepDesignSizeOption = "--originalgroesse";
/// Environment variable with the same effect: any value but empty or "0".
inline constexpr const char* kKeepDesignSizeVariable = "PHYSIK_ORIGINALGROESSE";

/// The factor by which a program whose main window was laid out for a `design` screen
/// is scaled so that its maximised main window fills `screen` (both in logical
/// pixels, i.e. after any scale already in force): min(width ratio, height ratio),
/// rounded down to a multiple of 1/64 so that the scaled design never exceeds the
/// screen, and at least 1/2. Empty sizes give 1.
double FitFactor(QSize screen, QSize design);

/// True when the windows keep their design size: `argv` holds kKeepDesignSizeOption
/// or `variable` (the environment's kKeepDesignSizeVariable; null when unset) is
/// neither empty nor "0". The option is removed from argc/argv.
bool TakeKeepDesignSize(int& argc, char** argv, const char* variable);

/// Qt's global scale factor when `fit` multiplies the factor already in force, given as
/// the text of QT_SCALE_FACTOR (null or not a positive number: 1). Returned as text
/// for QT_SCALE_FACTOR, independent of the C library's locale.
QByteArray CombinedScaleFactor(const char* existing, double fit);

/// Creates the program's QApplication so that every one of its windows is scaled
/// uniformly by FitFactor(primary screen, design): a short-lived probe application
/// measures the screen, then QT_SCALE_FACTOR is set for the real one and restored
/// afterwards (programs started later do not inherit it). Factor 1 with the option or
/// variable above, and on platforms without a real screen (offscreen, minimal).
/// `argc` must outlive the application (pass main's own).
std::unique_ptr<QApplication> CreateScaledApplication(int& argc, char** argv, QSize design);

/// Maps the legacy face names to fonts Debian ships (QFont::insertSubstitution):
/// Tahoma and MS Sans Serif -> "DejaVu Sans Condensed", Verdana and System ->
/// "DejaVu Sans", Arial -> "Liberation Sans". Call once after QApplication exists.
void InstallFontSubstitutions();

/// Loads Qt's German texts for the standard dialogs and buttons (once).
void InstallGermanTranslations();

/// Installs the font substitutions, Qt's German texts, the Fusion style, the legacy colours (button
/// face RGB 240,240,240 for windows and buttons, white edit fields, black text), the
/// default font MS Sans Serif 11 px and switches off UI animations. The result does
/// not depend on the desktop, so pictures taken offscreen match the real windows.
void ApplyApplicationDefaults();

/// A font by legacy face name and pixel size (always setPixelSize, never points).
QFont LegacyFont(const QString& face, int pixelSize, bool bold = false, bool italic = false);

/// The button-face colour of the legacy library (dialog background).
QColor ButtonFace();

/// objectName of the box shown by Warnung, for tests that answer it.
inline constexpr const char* kWarnungName = "Fehlermeldung";

/// Modal message box titled "Fehler" with the warning icon and one OK button.
/// Returns when the user has pressed OK (or closed the box).
void Warnung(QWidget* parent, const QString& text);

/// Shows the hourglass (wait) cursor over the whole application while alive.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

/// The system beep.
void Beep();

/// The program's one printer (like the legacy global printer object): the set-up
/// dialog and every print job use it, so a choice made in the set-up holds for
/// later printing. Created on first use, freed when the application ends.
QPrinter& SharedPrinter();

/// Where an image of `imageSize` goes on a page whose printable area is `page`:
/// scaled proportionally to the full printable width, anchored at the top-left;
/// if the result would be taller than the page it is scaled to the page height.
QRect PrintTarget(QSize imageSize, QRect page);

/// Sets the shared printer's orientation, shows the print dialog (which also offers
/// printing into a PDF file) and, if confirmed, prints `image` placed by PrintTarget.
/// Returns true when a page was printed, false when cancelled or failed.
bool PrintImage(QWidget* parent, const QImage& image,
                QPageLayout::Orientation orientation = QPageLayout::Portrait);

/// Prints `image` on the shared printer without asking (the legacy form printing,
/// scaled to fit the page). Returns false when the printer cannot be opened.
bool PrintImageNow(const QImage& image);

/// Sets the shared printer's orientation and shows the print dialog; true when the
/// user confirmed (then print with PrintImageAt, which asks nothing).
bool ChoosePrinter(QWidget* parent, QPageLayout::Orientation orientation = QPageLayout::Portrait);

/// Width of the shared printer's printable area in printer pixels (the legacy
/// Printer.PageWidth), for placing a picture with PrintImageAt.
int PrinterPageWidth();

/// Where an image of `imageSize` goes when placed at `topLeft`, `width` wide, with its
/// aspect kept (height = image height * width / image width, cut to whole pixels).
QRect PrintTargetAt(QSize imageSize, QPoint topLeft, int width);

/// Prints `image` as one page on the shared printer without asking, placed by
/// PrintTargetAt (printer pixels of the printable area). False when the printer
/// cannot be opened or the picture is empty.
bool PrintImageAt(const QImage& image, QPoint topLeft, int width);

/// The printer set-up dialog (paper, orientation) on the shared printer.
/// Returns true when confirmed.
bool PrinterSetup(QWidget* parent);

} // namespace plat
