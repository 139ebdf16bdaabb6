#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// Small building blocks shared by the windows of the scattering experiment.

#include "platform/Widgets.h"

#include <QPushButton>
#include <QString>

class TAusgabe;
class TFlug;

/// What the scene shows, for screen readers: the zoom level (zoom-in steps from
/// the whole apparatus), the scale bar's length and whether paths are drawn.
QString SzenenBeschreibung(const TAusgabe& szene, bool mitBahnen);

/// The flight's part of that description, while its window is shown: running, paused
/// or at its end, and how many of the flying particles have landed.
QString FlugBeschreibung(const TFlug& flug);
