#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// Small building blocks shared by the windows of the dice experiment.

#include "platform/Canvas.h"
#include "platform/Widgets.h"

#include <QPushButton>
#include <QString>

constexpr plat::Color RGB(int r, int g, int b)
{
    return plat::Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

/// A window that only its own "OK" closes: a window manager's close request (and
/// any other close) is refused until OkSchliessen runs.
class TNurOkFormular : public plat::Form {
public:
    using plat::Form::Form;

protected:
    /// The "OK" button's handler: closes the window.
    void OkSchliessen();
    bool CloseQuery() override { return okGedrueckt_; }
    void showEvent(QShowEvent* e) override;

private:
    bool okGedrueckt_ = false;
};

/// A hit probability as "%8.6f" with the decimal separator of the user's locale.
QString WahrscheinlichkeitText(double p);

class TDiagrammZeichner;

/// What a history diagram shows, for screen readers: its kind, the ranges of its
/// axes and the options it is drawn with.
QString DiagrammBeschreibung(const TDiagrammZeichner& d);

/// Centres a number in a grid cell: the text preceded by (column width - text width)
/// div (2 x blank width) blanks, both measured in `font`; no blanks when that is <= 0.
QString ZelleZentrieren(const QString& text, int spaltenbreite, const QFont& font);
