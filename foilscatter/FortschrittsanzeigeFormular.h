#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The progress window of a beam computation: a caption and a bar, shown without
/// waiting and painted while the computation runs. No click or key is handled
/// meanwhile, so nothing can change the lattice under the running computation.

#include "foilscatter/Alphateilchen.h"
#include "platform/Application.h"
#include "platform/Widgets.h"

#include <memory>

class QProgressBar;

class TForm8 : public plat::Form, public IFortschritt {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    void Beginne(const std::string& Titel, int Gesamt) override;
    void Fortschritt(int Fertig, int Gesamt) override;
    void Beende() override;

    QProgressBar* ProgressBar1() const { return ProgressBar1_; }

private:
    QProgressBar* ProgressBar1_;
    std::unique_ptr<plat::HourglassCursor> sanduhr_;
};
