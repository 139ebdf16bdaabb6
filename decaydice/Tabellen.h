#pragma once
/// The tables of the dice experiment as rows of cells for saving (CSV for German
/// spreadsheets): a header row, then numbers with a decimal comma and no padding, a
/// time in one unit named in its header, an empty cell where a window shows "-".
/// Plain C++, no Qt.

#include "decaydice/Serie.h"
#include "decaydice/Zeit.h"

#include <string>
#include <vector>

using TZeilen = std::vector<std::vector<std::string>>;

/// The main window's history table: "Schritt;Würfel;<W>;Anteil in %", one row per
/// throw (the dice thrown, the hits, their share to one decimal) and, once the run has
/// ended, the closing row "k+1;0;;". `W` is "Sechser" or "Treffer".
TZeilen VerlaufAlsTabelle(const std::vector<int>& Verlauf, const std::string& W);
/// The evaluation window's table: step, elapsed time in the unit of the time per
/// throw, dice before and after, hits, share in % to one decimal; the closing row.
TZeilen AuswertungAlsTabelle(const std::vector<int>& Verlauf, const TZeitraum& ZeitProSchritt,
                             const std::string& W);
/// A series per throw: step, time, mean and standard deviation over the experiments,
/// and what the law expects for both.
TZeilen SerieAlsTabelle(const TSerienErgebnis& Serie, const TZeitraum& ZeitProSchritt);
/// The measured half-lives of a series, one per experiment, in throws.
TZeilen HalbwertszeitenAlsTabelle(const TSerienErgebnis& Serie);

/// A number for a table cell: at most 12 significant digits (so that 3 × 0.1 reads
/// 0,3), decimal comma.
std::string Tabellenzahl(double v);
