#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The start screen: the program's title with shadows over a picture of the
/// experiment, and the version. Shown modally once at start-up; closed only with
/// "OK".

#include "platform/Widgets.h"

class QPushButton;

class TForm9 : public plat::Form {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

protected:
    /// Only the window's own button closes it, not a window manager's close request.
    bool CloseQuery() override;
    void FormShow() override;

private:
    bool knopfSchliesst_ = false;
    void Button1Click();

    plat::Image* Image1_;
    plat::Label* Label7_;
    plat::Label* Label8_;
    QPushButton* Button1_;
};
