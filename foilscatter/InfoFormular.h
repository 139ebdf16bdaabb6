#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The info screen: title, version, a picture of the lattice and a text that
/// explains the simulation and how to use it. Closed only with "OK".

#include "platform/Widgets.h"

class QPlainTextEdit;
class QPushButton;

class TForm11 : public plat::Form {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

protected:
    /// Only the window's own button closes it, not a window manager's close request.
    bool CloseQuery() override;
    void FormShow() override;

private:
    bool knopfSchliesst_ = false;
    void Button1Click();

    plat::Label* Label5_;
    plat::Image* Image1_;
    QPlainTextEdit* Memo1_;
    QPushButton* Button1_;
};
