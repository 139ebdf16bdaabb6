#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The info screen "Info": title, version label, a small picture of the dice field
/// and a scrollable text that explains the program. Shown modally from the main
/// window's "Info" button; closed only with "OK".

#include "decaydice/Ausgabe.h"
#include "decaydice/Bausteine.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TForm5 : public TNurOkFormular {
    Q_OBJECT
public:
    explicit TForm5(TEdition ausgabe, QWidget* parent = nullptr);

    /// The info text, one entry per line (the same in both editions).
    static QStringList InfoText();

protected:
    void FormShow() override;

private:
    void Button1Click();

    TEdition Ausgabe;

    plat::Label* Label5_; ///< version label
    plat::Image* Image1_;
    QPlainTextEdit* Memo1_;
    QPushButton* Button1_;
};
