// CSV for German spreadsheets: byte order mark, semicolons, CR LF, quoting, numbers
// with a decimal comma.

#include "platform/Csv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Csv, ZeilenUndZellen)
{
    struct Fall {
        const char* name;
        std::vector<std::vector<std::string>> zeilen;
        std::string text;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // A cell is quoted only if it holds a semicolon, a quote or a line break. In the zerfallen
    // case each end shows three quotes: the enclosing one and the cell's own, doubled. The byte
    // order mark is expected even without rows.
    const Fall faelle[] = {
        {"nothing", {}, bom},
        {"header and a row", {{"Schritt", "Würfel"}, {"1", "500"}}, bom + "Schritt;Würfel\r\n1;500\r\n"},
        {"empty cells stay", {{"a", "", "c"}}, bom + "a;;c\r\n"},
        {"semicolon quoted", {{"a;b", "c"}}, bom + "\"a;b\";c\r\n"},
        {"quote doubled", {{"\"zerfallen\""}}, bom + "\"\"\"zerfallen\"\"\"\r\n"},
        {"line break quoted", {{"a\nb"}}, bom + "\"a\nb\"\r\n"},
        {"comma is no separator", {{"16,8", "1,0 s"}}, bom + "16,8;1,0 s\r\n"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(plat::CsvText(f.zeilen), f.text) << f.name;
}

TEST(Csv, ZahlenMitDezimalkomma)
{
    struct Fall {
        double v;
        const char* text;
    };
    // Numbers are written without an exponent at both ends of the scale: 1e-7 becomes 0,0000001
    // and 1.5e20 its 21 digits. One third keeps 16 digits.
    const Fall faelle[] = {{0, "0"},
                           {500, "500"},
                           {16.8, "16,8"},
                           {0.1, "0,1"},
                           {-2.5, "-2,5"},
                           {1.0 / 3, "0,3333333333333333"},
                           {1e-7, "0,0000001"},
                           {1.25e-5, "0,0000125"},
                           {5730, "5730"},
                           {1.5e20, "150000000000000000000"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(plat::CsvNumber(f.v), f.text) << f.v;
    // NaN and infinity have no spreadsheet notation and give an empty cell.
    EXPECT_EQ(plat::CsvNumber(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(plat::CsvNumber(std::numeric_limits<double>::infinity()), "");
}

} // namespace
