#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Wave-function formula window: the picture of the closed formula of ψ(n,l,m) for
/// n <= 4, a note for larger n. No border; the window takes the picture's size.

#include "orbitview/Kindfenster.h"

class QTextEdit;

namespace orbitview {

class TForm4 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm4(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    void FormResize() override;
    /// Pen and brush white; the picture stays.
    void FormLeer();
    /// Brings the content up to date with n, l, m (every run of ZeichneFenster).
    void Aktualisieren();
    /// The resource name for the current state ("Formel21m1").
    QString Bildname() const;

    QTextEdit* Memo1 = nullptr;
};

} // namespace orbitview
