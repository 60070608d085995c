#pragma once
// Formula evaluation over a context that answers cell values.
#include <string>

#include <Tabwerk/XLFormula.h>
#include <Tabwerk/XLValue.h>

class CXLEvalContext {
public:
  virtual ~CXLEvalContext() = default;
  // The value of a cell; an empty value outside the used cells.  nullptr when
  // the sheet no longer exists.
  virtual const CXLValue* ValueAt(int nSheet, int r, int c) const = 0;
  // Rows and columns in use on a sheet (bounds for whole-range functions).
  virtual void UsedExtent(int nSheet, int& nRows, int& nCols) const = 0;
};

CXLValue XLEvaluate(const CXLNode& root, const CXLEvalContext& ctx);

// Reads a text as a number the way a spreadsheet coerces a text in
// arithmetic ("12", " -1.5E3 ", "1,234", "50%"); false when it is none.
bool XLTextToNumber(const std::string& s, double& d);
