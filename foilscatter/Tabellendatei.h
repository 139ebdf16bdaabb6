#pragma once
/// Tables as CSV files for German spreadsheets: UTF-8 with a byte-order mark, a
/// header row, cells separated by semicolons, numbers with a decimal comma, lines
/// ended by CR LF. A cell holding a semicolon, a quote or a line break is quoted.

#include <string>
#include <vector>

#include "platform/Numbers.h"

using TTabelle = std::vector<std::vector<std::string>>;

/// The file's bytes for the rows (the first is the header).
std::string CsvText(const TTabelle& Zeilen);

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
