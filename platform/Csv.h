#pragma once
/// Tables as CSV for German spreadsheets: cells separated by semicolons, rows by CR LF,
/// UTF-8 with a byte order mark, so that LibreOffice and Excel in a German locale
/// open it cell by cell and read "16,8" as a number. No Qt type in this header.

#include <string>
#include <vector>

namespace plat {

/// The whole file: the byte order mark, then one line per row (header row first).
/// A cell holding a semicolon, a quote or a line break is quoted ("" for a quote).
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

/// A number as a German spreadsheet reads it: the shortest decimal text that gives
/// back the double, with a decimal comma and no exponent ("0,1", "5730", "1E-07" is
/// written "0,0000001"). Not finite: "".
std::string CsvNumber(double v);

} // namespace plat
