#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The two pictures of the start and info screens, painted at start-up. Both are
/// deterministic: every call gives the same pixels.

#include <QImage>

/// A "photograph" of white and red dice and a leather dice cup on green felt,
/// 600×450 pixels, 24-bit colour (Format_RGB32).
QImage WuerfelFoto();

/// A small picture of the dice field as the main window shows it: white dice on
/// green, every six in red; 193×172 pixels, 24-bit colour (Format_RGB32).
QImage WuerfelfeldBild();
