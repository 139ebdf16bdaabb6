#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The about box "Informationen": product, version, purpose, credits and the
/// project's mail and web addresses (build settings), which open through the
/// desktop's mail program and browser.

#include "platform/Widgets.h"

#include <QUrl>

#include <functional>

class QPushButton;

namespace orbitview {

/// The addresses the labels open; set when the program is built.
QString AutorAdresse1();
QString AutorAdresse2();
QString Webadresse();

/// The program's emblem (64 × 64): also its window icon.
QImage Emblem();

class TAboutBox : public plat::Form {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);

    plat::Panel* Panel1 = nullptr;
    plat::Label* ProductName = nullptr;
    plat::Label* Version = nullptr;
    plat::Label* Comments = nullptr;
    plat::Label* Label1 = nullptr;
    plat::Label* Label2 = nullptr;
    plat::Label* Label3 = nullptr;
    plat::Label* Label4 = nullptr;
    QPushButton* Button1 = nullptr;

    /// Opens a URL; QDesktopServices::openUrl unless a test replaces it.
    std::function<void(const QUrl&)> Oeffnen;

    static QColor Marine() { return QColor(0, 0, 128); }
    static QColor Blau() { return QColor(0, 0, 255); }

private:
    void Hervorheben(plat::Label* hell);
    void Label1Click();
    void Label2Click();
    void Label4Click();
};

} // namespace orbitview
