#pragma once
/// The two editions built from the same sources: the teacher edition "L" and the
/// student edition "S", which cannot show the automatic half-value lines.

enum class TAusgabe { Lehrer, Schueler };

inline const char* VersionsText(TAusgabe a)
{
    return a == TAusgabe::Schueler ? "Version 1.0 S" : "Version 1.0 L";
}

/// The edition this program was built as (the build sets DECAYDICE_SCHUELER for "S").
inline constexpr TAusgabe GebauteAusgabe()
{
#ifdef DECAYDICE_SCHUELER
    return TAusgabe::Schueler;
#else
    return TAusgabe::Lehrer;
#endif
}
