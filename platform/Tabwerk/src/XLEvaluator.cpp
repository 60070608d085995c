/*
 * Computes the value of a parsed spreadsheet formula by walking its node tree, and turns typed
 * text into numbers. Eval picks an action by node kind; operators go through Binary and Apply,
 * function calls through Func, and cell contents come from the evaluation context. Errors are
 * ordinary values here: a coercion helper that fails returns false and leaves the error in its err
 * argument, which the caller passes on as the result. Functions over ranges pull cells through
 * ForEachValue, while INDEX and MATCH address the cells themselves. XLTextToNumber, at the end,
 * decides which texts count as numbers in the coercions.
 */
#include "XLEvaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <Tabwerk/XLNumberFormat.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

CXLValue Err(XLError e) { return CXLValue::MakeError(e); }
// Gate for computed results: an overflow or a NaN becomes a Num error here, so the arithmetic and
// function code can return raw results without checking them.
CXLValue Num(double d) {
  if (!std::isfinite(d)) return Err(XLError::Num);
  return CXLValue::MakeNumber(d);
}

// A number joined into a text, as a spreadsheet writes it: up to 15
// significant digits and at most 20 decimals, small numbers down to 1E-9 in
// plain decimals ("0.000012", where the C conversion gives "1.2E-5").
std::string JoinedNumberText(double d) {
  const double a = std::fabs(d);
  // The negated test also sends zero and NaN to XLNumberText, so log10 below only ever sees a
  // small positive number.
  if (!(a >= 1e-9 && a < 1e-4)) return XLNumberText(d);
  const int exp10 = (int)std::floor(std::log10(a));
  // Chosen to give 15 significant digits: for 1.2E-5 exp10 is -5, so 19 decimals are printed and
  // the trailing zeros stripped to "0.000012". Below 1E-6 the cap of 20 wins and fewer significant
  // digits remain.
  const int decimals = std::min(20, 14 - exp10);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, d);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Sums and differences that cancel to binary noise are zero, as in a
// spreadsheet (0.3 - 0.1 - 0.2 shows 0).
double ApproxAdd(double a, double b) {
  // Only operands of opposite sign can cancel, so only they are tested. For 0.3 - 0.1 - 0.2 the
  // last step leaves about -2.8E-17, far under the limit of 0.2 * 1.6E-14, and gives 0.
  double s = a + b;
  if (((a < 0) != (b < 0)) && std::fabs(s) < std::max(std::fabs(a), std::fabs(b)) * 1e-15 * 16) return 0.0;
  return s;
}

// The tolerance is relative to the larger operand, so 0.1 + 0.2 equals 0.3. The exact test comes
// first because two zeros give a tolerance of 0, which the strict comparison would fail.
bool ApproxEqual(double a, double b) {
  if (a == b) return true;
  double d = std::fabs(a - b);
  return d < std::max(std::fabs(a), std::fabs(b)) * (1.0 / 281474976710656.0);  // 2^-48
}

// Works byte by byte. The cast to unsigned char is required, since toupper is undefined for
// negative char values.
std::string Upper(const std::string& s) {
  std::string u = s;
  for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Keeps nothing but a reference to the context, which must therefore outlive the evaluator. Output
// arguments of the coercion helpers may be read only after they return true.
class CEval {
public:
  explicit CEval(const CXLEvalContext& ctx) : m_ctx(ctx) {}

  CXLValue Eval(const CXLNode& n) {
    switch (n.m_nKind) {
      case CXLNode::Number: return CXLValue::MakeNumber(n.m_dNumber);
      case CXLNode::Text: return CXLValue::MakeText(n.m_strText);
      case CXLNode::Bool: return CXLValue::MakeBool(n.m_dNumber != 0);
      // An error node carrying None marks an argument slot left blank in a call; it yields a
      // default value instead of an error. Omitted recognises the same marker.
      case CXLNode::Error: return n.m_nError == XLError::None ? CXLValue() : Err(n.m_nError);
      case CXLNode::BadName: return Err(XLError::Name);
      case CXLNode::Paren: return Eval(*n.m_Kids[0]);
      case CXLNode::Ref: {
        const CXLRef& r = n.m_Ref;
        // A range of several cells has no single value, so it is an error wherever one value is
        // wanted; a range whose corners coincide is read as that one cell. Functions that accept
        // ranges must look at the node before calling Eval.
        if (r.m_bRange && (r.m_nRow1 != r.m_nRow2 || r.m_nCol1 != r.m_nCol2)) return Err(XLError::Value);
        const CXLValue* v = m_ctx.ValueAt(r.m_nSheet, r.m_nRow1, r.m_nCol1);
        return v ? *v : Err(XLError::Ref);
      }
      case CXLNode::Unary: {
        double d;
        CXLValue e;
        if (!Number(*n.m_Kids[0], d, e)) return e;
        // Any sign other than '-' returns the coerced number, so a plus in front of the text "5"
        // gives the number 5.
        return Num(n.m_cOp == '-' ? -d : d);
      }
      case CXLNode::Percent: {
        double d;
        CXLValue e;
        if (!Number(*n.m_Kids[0], d, e)) return e;
        return Num(d / 100.0);
      }
      case CXLNode::Binary: return Binary(n);
      case CXLNode::Func: return Func(n);
    }
    return Err(XLError::Value);
  }

private:
  const CXLEvalContext& m_ctx;

  // --- coercions
  static bool ToNumber(const CXLValue& v, double& d, CXLValue& err) {
    switch (v.m_nType) {
      case CXLValue::Number: case CXLValue::Bool: d = v.m_dNumber; return true;
      case CXLValue::Empty: d = 0; return true;
      case CXLValue::Text:
        // Text counts as a number when XLTextToNumber accepts it, so "12%" works as 0.12 in
        // arithmetic while "abc" is a Value error.
        if (XLTextToNumber(v.m_strText, d)) return true;
        err = Err(XLError::Value);
        return false;
      case CXLValue::Error: err = v; return false;
    }
    return false;
  }
  bool Number(const CXLNode& n, double& d, CXLValue& err) { return ToNumber(Eval(n), d, err); }
  static bool ToText(const CXLValue& v, std::string& s, CXLValue& err) {
    switch (v.m_nType) {
      case CXLValue::Number: s = JoinedNumberText(v.m_dNumber); return true;
      case CXLValue::Bool: s = v.m_dNumber != 0 ? "TRUE" : "FALSE"; return true;
      case CXLValue::Empty: s.clear(); return true;
      case CXLValue::Text: s = v.m_strText; return true;
      case CXLValue::Error: err = v; return false;
    }
    return false;
  }
  static bool ToBool(const CXLValue& v, bool& b, CXLValue& err) {
    switch (v.m_nType) {
      case CXLValue::Number: case CXLValue::Bool: b = v.m_dNumber != 0; return true;
      case CXLValue::Empty: b = false; return true;
      case CXLValue::Text: {
        // Only the two words are accepted, in any letter case; a numeric text such as "1" is a
        // Value error here although ToNumber would take it.
        std::string u = Upper(v.m_strText);
        if (u == "TRUE" || u == "FALSE") { b = u == "TRUE"; return true; }
        err = Err(XLError::Value);
        return false;
      }
      case CXLValue::Error: err = v; return false;
    }
    return false;
  }

  // Spreadsheet ordering of mixed values: numbers < texts < truth values;
  // an empty cell counts as 0, "" or FALSE as its partner asks.
  static int Compare(CXLValue a, CXLValue b) {
    auto blankAs = [](CXLValue& x, const CXLValue& other) {
      if (!x.IsEmpty()) return;
      if (other.IsText()) x = CXLValue::MakeText("");
      else if (other.IsBool()) x = CXLValue::MakeBool(false);
      else x = CXLValue::MakeNumber(0);
    };
    // The order matters when both are blank: a becomes 0 first, then b sees a number and becomes 0
    // too, so two blanks compare equal.
    blankAs(a, b);
    blankAs(b, a);
    // Errors have no place in this ranking; Apply and Match sort them out before calling.
    auto rank = [](const CXLValue& x) { return x.IsNumber() ? 0 : x.IsText() ? 1 : 2; };
    if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
    if (a.IsText()) {
      // Texts compare without regard to letter case, so "abc" = "ABC" is TRUE.
      std::string ua = Upper(a.m_strText), ub = Upper(b.m_strText);
      return ua < ub ? -1 : ua > ub ? 1 : 0;
    }
    // Nearly equal numbers count as equal for all six comparison operators, which keeps <= and >=
    // consistent with =.
    if (a.IsNumber() && ApproxEqual(a.m_dNumber, b.m_dNumber)) return 0;
    return a.m_dNumber < b.m_dNumber ? -1 : a.m_dNumber > b.m_dNumber ? 1 : 0;
  }

  // A chain such as "1+1+...+1" leans left as deep as it is long (some four
  // thousand operators fit in a formula), so it is folded along its left
  // spine instead of recursing into it: a worker thread's stack stays flat.
  CXLValue Binary(const CXLNode& n) {
    std::vector<const CXLNode*> spine;
    const CXLNode* p = &n;
    while (p->m_nKind == CXLNode::Binary) {
      spine.push_back(p);
      p = p->m_Kids[0].get();
    }
    CXLValue a = Eval(*p);
    // The spine was collected from the outermost operator down, so it is walked backwards. For
    // 1-2-3 the start value is 1, then -2 gives -1 and -3 gives -4. Only right operands and the
    // leftmost leaf recurse.
    for (auto it = spine.rbegin(); it != spine.rend(); ++it) a = Apply(**it, a);
    return a;
  }

  // One operator of a chain: a is its left operand's value.
  CXLValue Apply(const CXLNode& n, const CXLValue& a) {
    // The right operand is evaluated even if the left one failed, but when both are errors the
    // left one is reported.
    CXLValue b = Eval(*n.m_Kids[1]);
    if (a.IsError()) return a;
    if (b.IsError()) return b;
    CXLValue err;
    // Two-character operators arrive as letters: 'n' is not equal, 'l' is less or equal, 'g' is
    // greater or equal. Arithmetic operators leave this switch through default, since only they
    // need both sides as numbers.
    switch (n.m_cOp) {
      case '&': {
        std::string sa, sb;
        ToText(a, sa, err);
        ToText(b, sb, err);
        return CXLValue::MakeText(sa + sb);
      }
      case '=': return CXLValue::MakeBool(Compare(a, b) == 0);
      case 'n': return CXLValue::MakeBool(Compare(a, b) != 0);
      case '<': return CXLValue::MakeBool(Compare(a, b) < 0);
      case '>': return CXLValue::MakeBool(Compare(a, b) > 0);
      case 'l': return CXLValue::MakeBool(Compare(a, b) <= 0);
      case 'g': return CXLValue::MakeBool(Compare(a, b) >= 0);
      default: break;
    }
    double x, y;
    if (!ToNumber(a, x, err) || !ToNumber(b, y, err)) return err;
    switch (n.m_cOp) {
      case '+': return Num(ApproxAdd(x, y));
      // Subtraction adds the negated operand so that the cancellation test in ApproxAdd sees
      // opposite signs.
      case '-': return Num(ApproxAdd(x, -y));
      case '*': return Num(x * y);
      case '/': return y == 0 ? Err(XLError::Div0) : Num(x / y);
      case '^': return Power(x, y);
    }
    return Err(XLError::Value);
  }

  // Settles the cases where pow has no usable answer: 0^0 and a negative base with a fractional
  // exponent are Num errors, 0^-1 is a division by zero. Shared by the ^ operator and POWER.
  static CXLValue Power(double x, double y) {
    if (x == 0 && y == 0) return Err(XLError::Num);
    if (x == 0 && y < 0) return Err(XLError::Div0);
    if (x < 0 && y != std::floor(y)) return Err(XLError::Num);
    return Num(std::pow(x, y));
  }

  // Calls fn for every value of an argument: each cell of a reference
  // (fromRef true) or the argument's own value.  Stops at the first error
  // when fn returns false.
  bool ForEachValue(const CXLNode& n, const std::function<bool(const CXLValue&, bool)>& fn) {
    const CXLNode* p = &n;
    while (p->m_nKind == CXLNode::Paren) p = p->m_Kids[0].get();
    if (p->m_nKind == CXLNode::Ref) {
      const CXLRef& r = p->m_Ref;
      int rows, cols;
      m_ctx.UsedExtent(r.m_nSheet, rows, cols);
      if (!m_ctx.ValueAt(r.m_nSheet, 0, 0)) return fn(Err(XLError::Ref), true);
      // Clips the range to the used part of the sheet, so a reference to a whole column costs no
      // more than its filled rows. Cells beyond that are not reported to fn at all.
      int r2 = std::min(r.m_nRow2, rows - 1), c2 = std::min(r.m_nCol2, cols - 1);
      for (int i = r.m_nRow1; i <= r2; ++i)
        for (int j = r.m_nCol1; j <= c2; ++j)
          if (!fn(*m_ctx.ValueAt(r.m_nSheet, i, j), true)) return false;
      return true;
    }
    return fn(Eval(*p), false);
  }

  // SUM, MAX, MIN: numbers of references; texts and truth values of
  // references are skipped, arguments given directly are coerced.
  bool CollectNumbers(const CXLNode& f, std::vector<double>& out, CXLValue& err) {
    for (const auto& k : f.m_Kids) {
      bool ok = ForEachValue(*k, [&](const CXLValue& v, bool fromRef) {
        if (v.IsError()) { err = v; return false; }
        if (fromRef) {
          // A text "3" in a referenced cell adds nothing, while SUM("3",4) coerces its direct
          // argument and gives 7. Errors stop the collection in both cases.
          if (v.IsNumber()) out.push_back(v.m_dNumber);
          return true;
        }
        double d;
        if (!ToNumber(v, d, err)) return false;
        out.push_back(d);
        return true;
      });
      if (!ok) return false;
    }
    return true;
  }

  bool Arg(const CXLNode& f, size_t i, double& d, CXLValue& err) { return Number(*f.m_Kids[i], d, err); }
  // True both for an argument past the end of the list and for a slot left blank between commas,
  // so optional arguments need just this one test before their default applies.
  static bool Omitted(const CXLNode& f, size_t i) {
    return i >= f.m_Kids.size() ||
           (f.m_Kids[i]->m_nKind == CXLNode::Error && f.m_Kids[i]->m_nError == XLError::None);
  }
  // Digit counts are truncated toward zero, as the spreadsheet does.
  static int Digits(double d) { return static_cast<int>(std::trunc(std::max(-300.0, std::min(300.0, d)))); }

  // Mode 0 rounds to nearest, 1 away from zero, -1 toward zero. A negative digit count rounds left
  // of the point: ROUNDUP(1234,-2) scales to 12.34, rounds to 13 and returns 1300.
  CXLValue RoundFamily(const CXLNode& f, int nMode) {
    if (f.m_Kids.size() != 2) return Err(XLError::Value);
    double x, n;
    CXLValue err;
    if (!Arg(f, 0, x, err) || !Arg(f, 1, n, err)) return err;
    // Digits clamps before converting, so a huge digit count cannot overflow the int.
    int k = Digits(n);
    if (nMode == 0) return Num(CXLNumberFormat::RoundDecimal(x, k));
    if (k > 15) return Num(x);
    double scale = std::pow(10.0, std::abs(k));
    double v = k >= 0 ? x * scale : x / scale;
    char buf[40];
    // Passing through 15 significant digits removes noise from the scaling. 1.1 * 100 gives
    // 110.00000000000001 in binary, and without this step ROUNDUP(1.1,2) would return 1.11.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    v = std::strtod(buf, nullptr);
    // Rounds the magnitude and then restores the sign, so that up means away from zero: -2.1
    // rounds up to -3, and -2.9 rounds down to -2.
    double r = nMode > 0 ? std::ceil(std::fabs(v)) : std::floor(std::fabs(v));
    r = std::copysign(r, v);
    return Num(k >= 0 ? r / scale : r * scale);
  }

  CXLValue Math1(const CXLNode& f, double (*fn)(double)) {
    if (f.m_Kids.size() != 1) return Err(XLError::Value);
    double x;
    CXLValue err;
    if (!Arg(f, 0, x, err)) return err;
    return Num(fn(x));
  }

  // There is no short circuit: all arguments are visited, so OR(TRUE,1/0) still reports the
  // division error.
  CXLValue Logical(const CXLNode& f, bool bAnd) {
    if (f.m_Kids.empty()) return Err(XLError::Value);
    bool any = false, result = bAnd;
    CXLValue err;
    for (const auto& k : f.m_Kids) {
      bool ok = ForEachValue(*k, [&](const CXLValue& v, bool fromRef) {
        if (v.IsError()) { err = v; return false; }
        // Blanks and texts in referenced cells are passed over, but a text given directly must
        // read as a truth value or the call fails.
        if (fromRef && (v.IsText() || v.IsEmpty())) return true;
        bool b;
        if (!ToBool(v, b, err)) return false;
        any = true;
        if (bAnd) result = result && b; else result = result || b;
        return true;
      });
      if (!ok) return err;
    }
    // A range holding only blanks or texts offers nothing to decide on, and that is an error, not
    // TRUE or FALSE.
    if (!any) return Err(XLError::Value);
    return CXLValue::MakeBool(result);
  }

  // Looks through parentheses and returns a pointer into the formula tree, valid as long as the
  // tree is; null means the argument is not a reference.
  const CXLRef* RefArg(const CXLNode& n) {
    const CXLNode* p = &n;
    while (p->m_nKind == CXLNode::Paren) p = p->m_Kids[0].get();
    return p->m_nKind == CXLNode::Ref ? &p->m_Ref : nullptr;
  }

  CXLValue Index(const CXLNode& f) {
    if (f.m_Kids.size() < 2 || f.m_Kids.size() > 3) return Err(XLError::Value);
    const CXLRef* r = RefArg(*f.m_Kids[0]);
    double dr, dc = 0;
    CXLValue err;
    if (!Arg(f, 1, dr, err)) return err;
    if (!Omitted(f, 2) && !Arg(f, 2, dc, err)) return err;
    // Anything but a reference is treated as a one-cell table, so only indexes up to 1 are
    // accepted.
    if (!r) {
      CXLValue v = Eval(*f.m_Kids[0]);
      if (v.IsError()) return v;
      return (dr <= 1 && dc <= 1) ? v : Err(XLError::Ref);
    }
    int rows = r->m_nRow2 - r->m_nRow1 + 1, cols = r->m_nCol2 - r->m_nCol1 + 1;
    int i = static_cast<int>(std::trunc(dr)), j = static_cast<int>(std::trunc(dc));
    if (f.m_Kids.size() == 2 && rows == 1) { j = i; i = 1; }  // a single row takes the one index as its column
    if (i < 0 || j < 0 || i > rows || j > cols) return Err(XLError::Ref);
    // Index 0, also the default for a missing column, stands for a whole row or column. It is
    // accepted only where that is one cell wide: INDEX(A1:A5,3) has column 0 in a one-column range
    // and yields A3. Otherwise the result would be several cells, hence the Value error below.
    if (i == 0 && rows == 1) i = 1;
    if (j == 0 && cols == 1) j = 1;
    if (i == 0 || j == 0) return Err(XLError::Value);
    const CXLValue* v = m_ctx.ValueAt(r->m_nSheet, r->m_nRow1 + i - 1, r->m_nCol1 + j - 1);
    if (!v) return Err(XLError::Ref);
    // A formula showing an empty cell gives 0.
    if (v->IsEmpty()) return CXLValue::MakeNumber(0);
    return *v;
  }

  CXLValue Match(const CXLNode& f) {
    if (f.m_Kids.size() < 2 || f.m_Kids.size() > 3) return Err(XLError::Value);
    CXLValue x = Eval(*f.m_Kids[0]);
    if (x.IsError()) return x;
    double dt = 1;
    CXLValue err;
    if (!Omitted(f, 2) && !Arg(f, 2, dt, err)) return err;
    const CXLRef* r = RefArg(*f.m_Kids[1]);
    if (!r) return Err(XLError::NA);
    int rows = r->m_nRow2 - r->m_nRow1 + 1, cols = r->m_nCol2 - r->m_nCol1 + 1;
    // The searched range must be a single row or column, since the result is one position.
    if (rows > 1 && cols > 1) return Err(XLError::NA);
    int n = std::max(rows, cols);
    // Only the sign of the third argument counts, and leaving it out means 1.
    int type = dt > 0 ? 1 : dt < 0 ? -1 : 0;
    if (x.IsEmpty()) x = CXLValue::MakeNumber(0);
    int found = -1;
    for (int k = 0; k < n; ++k) {
      const CXLValue* v = m_ctx.ValueAt(r->m_nSheet, r->m_nRow1 + (rows > 1 ? k : 0), r->m_nCol1 + (cols > 1 ? k : 0));
      if (!v) return Err(XLError::Ref);
      // Skipped cells, including those of another kind, neither match nor end the scan, but they
      // still count in the returned position.
      if (v->IsEmpty() || v->IsError()) continue;
      bool sameKind = (v->IsNumber() && x.IsNumber()) || (v->IsText() && x.IsText()) || (v->IsBool() && x.IsBool());
      if (!sameKind) continue;
      int c = Compare(*v, x);
      if (type == 0) {
        if (c == 0) { found = k; break; }
      } else if (type == 1) {
        // Expects ascending data and stops at the first larger value: looking for 4 in 1, 3, 5
        // stops at 5 and returns position 2. Among equal values the last one wins, whereas type 0
        // takes the first.
        if (c <= 0) found = k; else break;
      } else {
        // The mirror case for descending data: looking for 5 in 9, 6, 2 keeps 9, then 6, stops at
        // 2 and returns position 2.
        if (c >= 0) found = k; else break;
      }
    }
    if (found < 0) return Err(XLError::NA);
    return CXLValue::MakeNumber(found + 1);
  }

  CXLValue Fixed(const CXLNode& f) {
    if (f.m_Kids.empty() || f.m_Kids.size() > 3) return Err(XLError::Value);
    double x, d = 2;
    bool noCommas = false;
    CXLValue err;
    if (!Arg(f, 0, x, err)) return err;
    if (!Omitted(f, 1) && !Arg(f, 1, d, err)) return err;
    if (!Omitted(f, 2)) {
      if (!ToBool(Eval(*f.m_Kids[2]), noCommas, err)) return err;
    }
    int k = Digits(d);
    if (k > 127) return Err(XLError::Value);
    // Rounding happens before formatting because a format has no way to express a negative digit
    // count: FIXED(1234.567,-2) becomes 1200 and prints as "1,200".
    double r = CXLNumberFormat::RoundDecimal(x, k);
    std::string fmt = noCommas ? "0" : "#,##0";
    // Adds one '0' per decimal, so k = 1 gives "#,##0.0"; with k of zero or less no decimal point
    // is written.
    if (k > 0) fmt += "." + std::string(static_cast<size_t>(k), '0');
    return CXLValue::MakeText(CXLNumberFormat::FormatNumber(r, fmt));
  }

  CXLValue Text(const CXLNode& f) {
    if (f.m_Kids.size() != 2) return Err(XLError::Value);
    CXLValue v = Eval(*f.m_Kids[0]);
    CXLValue fv = Eval(*f.m_Kids[1]);
    if (v.IsError()) return v;
    if (fv.IsError()) return fv;
    std::string fmt;
    CXLValue err;
    ToText(fv, fmt, err);
    double d;
    // A numeric text is formatted as the number it spells; other texts go to Format unchanged.
    if (v.IsText() && XLTextToNumber(v.m_strText, d)) v = CXLValue::MakeNumber(d);
    if (v.IsEmpty()) v = CXLValue::MakeNumber(0);
    // Truth values ignore the format, although an error in the format argument has already been
    // returned by then.
    if (v.IsBool()) return CXLValue::MakeText(v.m_dNumber != 0 ? "TRUE" : "FALSE");
    return CXLValue::MakeText(CXLNumberFormat::Format(v, fmt));
  }

  // Names are compared exactly, so the tree must carry them in upper case. Each branch checks its
  // own argument count, and an unknown name ends in a Name error without its arguments being
  // evaluated.
  CXLValue Func(const CXLNode& f) {
    const std::string& name = f.m_strText;
    const size_t argc = f.m_Kids.size();
    CXLValue err;
    if (name == "ROUND") return RoundFamily(f, 0);
    if (name == "ROUNDUP") return RoundFamily(f, 1);
    if (name == "ROUNDDOWN") return RoundFamily(f, -1);
    if (name == "IF") {
      if (argc < 2 || argc > 3) return Err(XLError::Value);
      bool b;
      if (!ToBool(Eval(*f.m_Kids[0]), b, err)) return err;
      // Only the chosen branch is evaluated, so IF(A1=0,0,1/A1) never divides by zero. A blank
      // slot gives 0, while leaving out the third argument altogether gives FALSE.
      if (b) return Omitted(f, 1) ? CXLValue::MakeNumber(0) : Eval(*f.m_Kids[1]);
      if (argc < 3) return CXLValue::MakeBool(false);
      return Omitted(f, 2) ? CXLValue::MakeNumber(0) : Eval(*f.m_Kids[2]);
    }
    if (name == "ISNUMBER") {
      // A report cell that names a missing input holds a text; the checks
      // over it ask this before they compare.
      if (argc != 1) return Err(XLError::Value);
      // An error in the argument is not passed on; it simply is not a number, so the answer is
      // FALSE.
      return CXLValue::MakeBool(Eval(*f.m_Kids[0]).IsNumber());
    }
    if (name == "AND") return Logical(f, true);
    if (name == "OR") return Logical(f, false);
    if (name == "NOT") {
      if (argc != 1) return Err(XLError::Value);
      bool b;
      if (!ToBool(Eval(*f.m_Kids[0]), b, err)) return err;
      return CXLValue::MakeBool(!b);
    }
    if (name == "SUM" || name == "MAX" || name == "MIN") {
      if (argc == 0) return Err(XLError::Value);
      std::vector<double> v;
      if (!CollectNumbers(f, v, err)) return err;
      // Must come before the lookups below, which dereference an iterator that an empty list does
      // not have.
      if (v.empty()) return CXLValue::MakeNumber(0);
      if (name == "MAX") return Num(*std::max_element(v.begin(), v.end()));
      if (name == "MIN") return Num(*std::min_element(v.begin(), v.end()));
      double s = 0;
      // Cancellation is tested at each step from left to right, so SUM(0.3,-0.1,-0.2) gives 0 just
      // as the chained operators do.
      for (double d : v) s = ApproxAdd(s, d);
      return Num(s);
    }
    if (name == "ABS") return Math1(f, [](double x) { return std::fabs(x); });
    if (name == "SQRT") {
      if (argc != 1) return Err(XLError::Value);
      double x;
      if (!Arg(f, 0, x, err)) return err;
      return x < 0 ? Err(XLError::Num) : Num(std::sqrt(x));
    }
    if (name == "POWER") {
      if (argc != 2) return Err(XLError::Value);
      double x, y;
      if (!Arg(f, 0, x, err) || !Arg(f, 1, y, err)) return err;
      return Power(x, y);
    }
    if (name == "SIN") return Math1(f, [](double x) { return std::sin(x); });
    if (name == "COS") return Math1(f, [](double x) { return std::cos(x); });
    if (name == "TAN") return Math1(f, [](double x) { return std::tan(x); });
    if (name == "ATAN") return Math1(f, [](double x) { return std::atan(x); });
    if (name == "SINH") return Math1(f, [](double x) { return std::sinh(x); });
    if (name == "COSH") return Math1(f, [](double x) { return std::cosh(x); });
    if (name == "RADIANS") return Math1(f, [](double x) { return x * kPi / 180.0; });
    if (name == "DEGREES") return Math1(f, [](double x) { return x * 180.0 / kPi; });
    if (name == "PI") return argc == 0 ? CXLValue::MakeNumber(kPi) : Err(XLError::Value);
    if (name == "INDEX") return Index(f);
    if (name == "MATCH") return Match(f);
    if (name == "FIXED") return Fixed(f);
    if (name == "TEXT") return Text(f);
    if (name == "CONCATENATE") {
      if (argc == 0) return Err(XLError::Value);
      std::string out;
      for (const auto& k : f.m_Kids) {
        std::string s;
        // Arguments are read as single values, so a reference to several cells makes the whole
        // call a Value error.
        if (!ToText(Eval(*k), s, err)) return err;
        out += s;
      }
      return CXLValue::MakeText(out);
    }
    return Err(XLError::Name);
  }
};

}  // namespace

// A formula that fails returns its error as the value; there is no separate status to check.
CXLValue XLEvaluate(const CXLNode& root, const CXLEvalContext& ctx) {
  CEval e(ctx);
  CXLValue v = e.Eval(root);
  return v;
}

// Accepts a complete number only, with outer spaces ignored. Use d only when the result is true.
bool XLTextToNumber(const std::string& in, double& d) {
  size_t b = 0, e = in.size();
  while (b < e && in[b] == ' ') ++b;
  while (e > b && in[e - 1] == ' ') --e;
  // Blank text is refused, unlike an empty cell, which ToNumber reads as 0.
  if (b == e) return false;
  // Collects the number without commas or percent sign, in a form strtod can read from start to
  // end.
  std::string s;
  bool percent = false;
  if (in[e - 1] == '%') { percent = true; --e; }
  size_t i = b;
  if (i < e && (in[i] == '+' || in[i] == '-')) s += in[i++];
  // Digits with optional thousands groups, a point, an exponent.
  size_t digits = 0;
  // Counts the digits since the last comma, with -1 while no comma has been seen. Each group after
  // a comma must have exactly three digits: "1,234,567" passes, "1,23" does not.
  int groupLen = -1;
  for (; i < e; ++i) {
    char c = in[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      s += c;
      ++digits;
      if (groupLen >= 0) ++groupLen;
    } else if (c == ',' && digits > 0) {
      if (groupLen >= 0 && groupLen != 3) return false;
      groupLen = 0;
    } else {
      break;
    }
  }
  // The loop checks a group only when the next comma arrives, so the last group needs its own
  // check here.
  if (groupLen >= 0 && groupLen != 3) return false;
  if (i < e && in[i] == '.') {
    s += '.';
    ++i;
    for (; i < e && std::isdigit(static_cast<unsigned char>(in[i])); ++i) { s += in[i]; ++digits; }
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while a
  // lone "." or "-" is not.
  if (digits == 0) return false;
  if (i < e && (in[i] == 'e' || in[i] == 'E')) {
    s += 'E';
    ++i;
    if (i < e && (in[i] == '+' || in[i] == '-')) s += in[i++];
    size_t ed = 0;
    for (; i < e && std::isdigit(static_cast<unsigned char>(in[i])); ++i) { s += in[i]; ++ed; }
    if (ed == 0) return false;
  }
  // Any leftover character refuses the whole text, so "12abc" is not read as 12.
  if (i != e) return false;
  d = std::strtod(s.c_str(), nullptr);
  // Well-formed input can still be too large: "1e999" becomes infinite and is refused.
  if (!std::isfinite(d)) return false;
  if (percent) d /= 100.0;
  return true;
}
