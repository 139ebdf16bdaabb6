/*
 * Builds CSV text from rows of cells and writes doubles with a decimal comma. The two functions do
 * not call each other: a caller puts the text from CsvNumber into a cell, and CsvText leaves it
 * unquoted because a comma is not the separator here.
 */
#include "platform/Csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plat {

namespace {

bool MussQuotiert(const std::string& zelle) { return zelle.find_first_of(";\"\r\n") != std::string::npos; }

} // namespace

std::string CsvText(const std::vector<std::vector<std::string>>& rows)
{
    std::string text = "\xEF\xBB\xBF";
    for (const auto& zeile : rows) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += ';';
            const std::string& zelle = zeile[i];
            if (!MussQuotiert(zelle)) {
                text += zelle;
                continue;
            }
            text += '"';
            for (char c : zelle) {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

std::string CsvNumber(double v)
{
    if (!std::isfinite(v))
        return "";
    // Large enough for the longest result: 5e-324 needs "0." and 324 decimals, the largest double
    // 309 digits, each with a possible sign.
    char buf[400];
    // The shortest text that reads back as v, then written without an exponent.
    auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    std::string kurz(buf, ende);
    if (kurz.find('e') != std::string::npos) {
        // Digits of the shortest form, placed by fixed notation with enough decimals.
        const auto e = kurz.find('e');
        const int exponent = std::stoi(kurz.substr(e + 1));
        std::string ziffern = kurz.substr(0, e);
        const auto punkt = ziffern.find('.');
        const int nachkomma = punkt == std::string::npos ? 0 : static_cast<int>(ziffern.size() - punkt - 1);
        // For 1.5e-07 one decimal minus the exponent -7 gives 8 decimals, so "0.00000015". For
        // 1e+22 the difference is negative and 0 decimals are written.
        const int dezimalen = std::max(0, nachkomma - exponent);
        auto [ende2, fehler2] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, dezimalen);
        kurz.assign(buf, ende2);
        (void)fehler2;
    }
    (void)fehler;
    for (char& c : kurz)
        if (c == '.')
            c = ',';
    return kurz;
}

} // namespace plat
