#pragma once
/// Small building blocks shared by the windows of the scattering experiment.

#include "platform/Widgets.h"

#include <QPushButton>
#include <QString>

/// A push button at a fixed place; Enter never presses it on its own.
QPushButton* Knopf(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h);

/// An auto-sized label at (x, y); `name` may be null for plain captions.
plat::Label* Beschriftung(QWidget* parent, const char* name, const QString& text, int x, int y);

class TAusgabe;

/// What the scene shows, for screen readers: the zoom level (zoom-in steps from
/// the whole apparatus), the scale bar's length and whether paths are drawn.
QString SzenenBeschreibung(const TAusgabe& szene, bool mitBahnen);
