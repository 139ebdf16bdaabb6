#pragma once
/// The program's tables as rows for CSV files for German spreadsheets (written by
/// plat::CsvText: UTF-8 with a byte-order mark, semicolons, CR LF): a header row,
/// then numbers with a decimal comma and a fixed number of decimals.

#include <string>
#include <vector>

#include "platform/Numbers.h"

using TTabelle = std::vector<std::vector<std::string>>;

/// A number for a cell: fixed with `Dezimalen` decimals and a decimal comma.
std::string CsvZahl(Extended x, int Dezimalen);

class TAlphateilchenSchar;
struct TGesetzvergleich;
struct TZielschuss;

/// The angle table: every whole degree with its count and its share in percent.
TTabelle Winkeltabelle(const TAlphateilchenSchar& Schar);
/// The comparison with the law, one row per range of angles.
TTabelle Gesetztabelle(const std::vector<TGesetzvergleich>& Vergleich);
/// The aimed particles, one row each.
TTabelle Zieltabelle(const std::vector<TZielschuss>& Schuesse);
