#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The nucleus dialog (charge >= 1); see TTeilchenDialog.

#include "orbitview/Teilchen.h"

namespace orbitview {

class TKernteilchenDlg : public TTeilchenDialog {
    Q_OBJECT
public:
    TKernteilchenDlg(TOrbitalZustand& z, QWidget* parent) : TTeilchenDialog(z, true, parent) { }
};

} // namespace orbitview
