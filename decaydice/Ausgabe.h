#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The two editions built from the same sources: the teacher edition "L" and the
/// student edition "S", which cannot show the automatic half-value lines. The
/// edition is a value that main() hands to the windows at start-up.

enum class TEdition { Lehrer, Schueler };

inline const char* VersionsText(TEdition a)
{
    return a == TEdition::Schueler ? "Version 1.0 S" : "Version 1.0 L";
}
