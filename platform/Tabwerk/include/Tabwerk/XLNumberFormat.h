#pragma once
// The text a cell shows for its value under a number format: "General",
// "0", "###0", "###0.000", "#,##0.00", "0.000E+00", "0.0%", literals in
// quotes, up to three sections (positive; negative; zero) and "@" for text.
#include <string>

#include <Tabwerk/XLValue.h>

class CXLNumberFormat {
public:
  static std::string Format(const CXLValue& v, const std::string& strFormat);
  static std::string FormatNumber(double d, const std::string& strFormat);
  // The spreadsheet's General rendering (at most 11 characters for a number).
  static std::string General(double d);
  // Rounds half away from zero on the value's 15 significant digits, as the
  // spreadsheet's ROUND does (2.675 to 2 decimals gives 2.68).
  static double RoundDecimal(double d, int nDecimals);
};
