#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// "Bitte warten": shown without waiting while a new lattice is built.

#include "platform/Widgets.h"

class TWartenFormular : public plat::Form {
    Q_OBJECT
public:
    explicit TWartenFormular(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    plat::Label* Label1_;
};
