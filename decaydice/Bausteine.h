#pragma once
/// Small building blocks shared by the windows of the dice experiment.

#include "platform/Canvas.h"
#include "platform/Widgets.h"

#include <QPushButton>
#include <QString>

constexpr plat::Color RGB(int r, int g, int b)
{
    return plat::Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

/// A push button at a fixed place; Enter never presses it on its own.
QPushButton* NeuerKnopf(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h);

/// An auto-sized label at (x, y); `name` may be null for plain captions.
plat::Label* NeuesLabel(QWidget* parent, const char* name, const QString& text, int x, int y);

/// Share of the thrown dice that scored, "16,8%": one decimal, at least three
/// characters, decimal comma. 0,0% when nothing was thrown.
QString AnteilText(long long vorher, long long nachher);
