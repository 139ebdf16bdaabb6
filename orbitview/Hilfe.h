#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// orbitview's help: three compiled Qt Help files ("Bedienung", "Atomkurs",
/// "Teilchenhilfe", built from our own German pages in hilfe/), shown by the
/// platform's help window.

#include "platform/Help.h"

namespace orbitview {

using THilfeFenster = plat::HilfeFenster;

class THilfe : public plat::Hilfe {
public:
    static constexpr const char* kBedienung = "Bedienung";
    static constexpr const char* kAtomkurs = "Atomkurs";
    static constexpr const char* kTeilchenhilfe = "Teilchenhilfe";

    /// `eltern`: parent of the message box for a missing file.
    explicit THilfe(QWidget* eltern) : plat::Hilfe(eltern, "orbitview") { }

    /// "hilfe" beside the program, else "../share/orbitview/hilfe".
    static QString StandardVerzeichnis(const QString& programmOrdner)
    {
        return plat::Hilfe::StandardVerzeichnis(programmOrdner, "orbitview");
    }
};

} // namespace orbitview
