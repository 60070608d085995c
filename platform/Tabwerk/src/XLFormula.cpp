#include <Tabwerk/XLFormula.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

bool IsIdentByte(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '.' || c == '$' || c >= 0x80;
}

class CParser {
public:
  CParser(const std::string& s, int nOwn, const CXLSheetNames& names) : m_s(s), m_nOwn(nOwn), m_names(names) {}

  std::unique_ptr<CXLNode> Run() {
    if (m_s.size() > kMaxFormulaLength) Fail("longer than 8,192 characters");
    SkipSpace();
    if (m_i < m_s.size() && m_s[m_i] == '=') ++m_i;
    auto root = Comparison();
    SkipSpace();
    if (m_i != m_s.size()) Fail("unexpected character");
    return root;
  }

private:
  const std::string& m_s;
  size_t m_i = 0;
  int m_nOwn;
  const CXLSheetNames& m_names;
  int m_nDepth = 0;

  // The spreadsheet's own limits; they also bound the recursion of the
  // parser and of every walk over the tree.
  static constexpr size_t kMaxFormulaLength = 8192;
  static constexpr int kMaxNesting = 64;

  struct CNest {
    CParser& p;
    explicit CNest(CParser& parser) : p(parser) {
      if (++p.m_nDepth > kMaxNesting) p.Fail("nested more than 64 levels deep");
    }
    ~CNest() { --p.m_nDepth; }
  };

  [[noreturn]] void Fail(const char* why) {
    throw std::invalid_argument(std::string("formula \"") + m_s + "\": " + why + " at position " +
                                std::to_string(m_i + 1));
  }
  void SkipSpace() {
    while (m_i < m_s.size() && (m_s[m_i] == ' ' || m_s[m_i] == '\t' || m_s[m_i] == '\n' || m_s[m_i] == '\r')) ++m_i;
  }
  bool Peek(char c) {
    SkipSpace();
    return m_i < m_s.size() && m_s[m_i] == c;
  }

  // The text between the quote q at the position and its closing quote; a
  // doubled quote inside stands for one.
  std::string Quoted(char q, const char* szUnclosed) {
    ++m_i;
    std::string t;
    for (;;) {
      if (m_i >= m_s.size()) Fail(szUnclosed);
      if (m_s[m_i] == q) {
        if (m_i + 1 < m_s.size() && m_s[m_i + 1] == q) { t += q; m_i += 2; continue; }
        ++m_i;
        return t;
      }
      t += m_s[m_i++];
    }
  }
  static std::unique_ptr<CXLNode> Bin(char op, std::unique_ptr<CXLNode> a, std::unique_ptr<CXLNode> b) {
    auto n = std::make_unique<CXLNode>();
    n->m_nKind = CXLNode::Binary;
    n->m_cOp = op;
    n->m_Kids.push_back(std::move(a));
    n->m_Kids.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<CXLNode> Comparison() {
    auto a = Concat();
    for (;;) {
      SkipSpace();
      if (m_i >= m_s.size()) return a;
      char op = 0;
      if (m_s.compare(m_i, 2, "<=") == 0) { op = 'l'; m_i += 2; }
      else if (m_s.compare(m_i, 2, ">=") == 0) { op = 'g'; m_i += 2; }
      else if (m_s.compare(m_i, 2, "<>") == 0) { op = 'n'; m_i += 2; }
      else if (m_s[m_i] == '=' || m_s[m_i] == '<' || m_s[m_i] == '>') { op = m_s[m_i]; ++m_i; }
      else return a;
      a = Bin(op, std::move(a), Concat());
    }
  }
  // One level of left-associative operators (op1, or op2 where the level
  // has two) over the operands of the next tighter level.
  using Level = std::unique_ptr<CXLNode> (CParser::*)();
  template <Level Next, char op1, char op2 = 0>
  std::unique_ptr<CXLNode> LeftToRight() {
    auto a = (this->*Next)();
    for (;;) {
      char op;
      if (Peek(op1)) op = op1;
      else if (op2 != 0 && Peek(op2)) op = op2;
      else return a;
      ++m_i;
      a = Bin(op, std::move(a), (this->*Next)());
    }
  }
  std::unique_ptr<CXLNode> Concat() { return LeftToRight<&CParser::Additive, '&'>(); }
  std::unique_ptr<CXLNode> Additive() { return LeftToRight<&CParser::Multiplicative, '+', '-'>(); }
  std::unique_ptr<CXLNode> Multiplicative() { return LeftToRight<&CParser::Power, '*', '/'>(); }
  std::unique_ptr<CXLNode> Power() { return LeftToRight<&CParser::Unary, '^'>(); }
  // A spreadsheet binds the sign tighter than the power: -2^2 is 4.
  std::unique_ptr<CXLNode> Unary() {
    if (Peek('-') || Peek('+')) {
      char op = m_s[m_i++];
      CNest nest(*this);
      auto n = std::make_unique<CXLNode>();
      n->m_nKind = CXLNode::Unary;
      n->m_cOp = op;
      n->m_Kids.push_back(Unary());
      return n;
    }
    auto a = Primary();
    while (Peek('%')) {
      ++m_i;
      auto n = std::make_unique<CXLNode>();
      n->m_nKind = CXLNode::Percent;
      n->m_Kids.push_back(std::move(a));
      a = std::move(n);
    }
    return a;
  }

  std::unique_ptr<CXLNode> Primary() {
    SkipSpace();
    if (m_i >= m_s.size()) Fail("operand missing");
    auto n = std::make_unique<CXLNode>();
    const char c = m_s[m_i];
    if (c == '(') {
      ++m_i;
      CNest nest(*this);
      n->m_nKind = CXLNode::Paren;
      n->m_Kids.push_back(Comparison());
      if (!Peek(')')) Fail("')' missing");
      ++m_i;
      return n;
    }
    if (c == '"') {
      n->m_nKind = CXLNode::Text;
      n->m_strText = Quoted('"', "text not closed");
      return n;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const char* start = m_s.c_str() + m_i;
      char* end = nullptr;
      double d = std::strtod(start, &end);
      if (end == start) Fail("bad number");
      // A row range such as 3:5 is not supported; a number followed by
      // letters (1A) is no formula.
      m_i += static_cast<size_t>(end - start);
      if (m_i < m_s.size() && (std::isalpha(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == ':'))
        Fail("bad number");
      n->m_nKind = CXLNode::Number;
      n->m_dNumber = d;
      return n;
    }
    if (c == '#') {
      static const char* const kErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};
      for (const char* e : kErrors) {
        size_t len = std::strlen(e);
        if (m_s.size() - m_i >= len) {
          std::string cand = m_s.substr(m_i, len);
          for (auto& ch : cand) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
          if (cand == e) {
            m_i += len;
            n->m_nKind = CXLNode::Error;
            n->m_nError = XLErrorFromText(e);
            return n;
          }
        }
      }
      Fail("unknown error value");
    }
    if (c == '\'') {
      const std::string name = Quoted('\'', "sheet name not closed");
      if (m_i >= m_s.size() || m_s[m_i] != '!') Fail("'!' missing after the sheet name");
      ++m_i;
      return SheetRef(name);
    }
    if (!IsIdentByte(static_cast<unsigned char>(c))) Fail("unexpected character");
    size_t start = m_i;
    while (m_i < m_s.size() && IsIdentByte(static_cast<unsigned char>(m_s[m_i]))) ++m_i;
    std::string ident = m_s.substr(start, m_i - start);
    if (m_i < m_s.size() && m_s[m_i] == '!') {
      ++m_i;
      return SheetRef(ident);
    }
    std::string upper = ident;
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (Peek('(')) {
      ++m_i;
      CNest nest(*this);
      n->m_nKind = CXLNode::Func;
      n->m_strText = upper;
      if (Peek(')')) { ++m_i; return n; }
      for (;;) {
        // An omitted argument (ROUND(A1,)) counts as empty.
        if (Peek(',') || Peek(')')) {
          auto e = std::make_unique<CXLNode>();
          e->m_nKind = CXLNode::Error;
          e->m_nError = XLError::None;  // marks an omitted argument
          n->m_Kids.push_back(std::move(e));
        } else {
          n->m_Kids.push_back(Comparison());
        }
        if (Peek(',')) { ++m_i; continue; }
        if (Peek(')')) { ++m_i; break; }
        Fail("',' or ')' missing in the argument list");
      }
      return n;
    }
    int r, col;
    bool ar, ac;
    if (XLParseCell(ident, r, col, &ar, &ac)) {
      m_i = start;
      return CellOrRange(m_nOwn, false);
    }
    if (upper == "TRUE" || upper == "FALSE") {
      n->m_nKind = CXLNode::Bool;
      n->m_dNumber = upper == "TRUE" ? 1.0 : 0.0;
      return n;
    }
    n->m_nKind = CXLNode::BadName;
    n->m_strText = ident;
    return n;
  }

  std::unique_ptr<CXLNode> SheetRef(const std::string& name) {
    int id = m_names.FindSheetId(name);
    if (id < 0) {
      // The reference names no sheet of the book: keep it readable but make
      // it the reference error.
      CellOrRange(-1, true);
      auto n = std::make_unique<CXLNode>();
      n->m_nKind = CXLNode::Error;
      n->m_nError = XLError::Ref;
      return n;
    }
    return CellOrRange(id, true);
  }

  // A sheet name followed by '!' at the current position; nothing is read
  // when there is none.
  bool ReadSheetPrefix(std::string& name) {
    size_t save = m_i;
    name.clear();
    if (m_i < m_s.size() && m_s[m_i] == '\'') {
      ++m_i;
      for (;;) {
        if (m_i >= m_s.size()) { m_i = save; return false; }
        if (m_s[m_i] == '\'') {
          if (m_i + 1 < m_s.size() && m_s[m_i + 1] == '\'') { name += '\''; m_i += 2; continue; }
          ++m_i;
          break;
        }
        name += m_s[m_i++];
      }
    } else {
      while (m_i < m_s.size() && IsIdentByte(static_cast<unsigned char>(m_s[m_i]))) name += m_s[m_i++];
    }
    if (m_i < m_s.size() && m_s[m_i] == '!' && !name.empty()) { ++m_i; return true; }
    m_i = save;
    return false;
  }

  bool ReadCell(int& r, int& c, bool& ar, bool& ac) {
    size_t start = m_i;
    while (m_i < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '$')) ++m_i;
    if (!XLParseCell(m_s.substr(start, m_i - start), r, c, &ar, &ac)) { m_i = start; return false; }
    return true;
  }

  std::unique_ptr<CXLNode> CellOrRange(int nSheet, bool bQualified) {
    auto n = std::make_unique<CXLNode>();
    n->m_nKind = CXLNode::Ref;
    CXLRef& ref = n->m_Ref;
    ref.m_nSheet = nSheet;
    ref.m_bQualified = bQualified;
    if (!ReadCell(ref.m_nRow1, ref.m_nCol1, ref.m_bAbsRow1, ref.m_bAbsCol1)) Fail("cell address expected");
    ref.m_nRow2 = ref.m_nRow1; ref.m_nCol2 = ref.m_nCol1;
    ref.m_bAbsRow2 = ref.m_bAbsRow1; ref.m_bAbsCol2 = ref.m_bAbsCol1;
    if (m_i < m_s.size() && m_s[m_i] == ':') {
      ++m_i;
      // The second corner may name its sheet again ('S'!A1:'S'!B2), which
      // must be the first corner's sheet.
      std::string second;
      if (ReadSheetPrefix(second)) {
        int id = m_names.FindSheetId(second);
        if (!bQualified || id != nSheet) Fail("a range lies on one sheet");
      }
      int r2, c2; bool ar2, ac2;
      if (!ReadCell(r2, c2, ar2, ac2)) Fail("cell address expected after ':'");
      ref.m_bRange = true;
      // Stored with the upper left corner first.
      if (r2 < ref.m_nRow1) { std::swap(r2, ref.m_nRow1); std::swap(ar2, ref.m_bAbsRow1); }
      if (c2 < ref.m_nCol1) { std::swap(c2, ref.m_nCol1); std::swap(ac2, ref.m_bAbsCol1); }
      ref.m_nRow2 = r2; ref.m_nCol2 = c2; ref.m_bAbsRow2 = ar2; ref.m_bAbsCol2 = ac2;
    }
    return n;
  }
};

bool NeedsQuotes(const std::string& name) {
  if (name.empty()) return true;
  if (std::isdigit(static_cast<unsigned char>(name[0]))) return true;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_')) return true;
  int r, c;
  if (XLParseCell(name, r, c)) return true;
  std::string u = name;
  for (auto& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return u == "TRUE" || u == "FALSE";
}

std::string CellText(int r, int c, bool ar, bool ac) {
  std::string s;
  if (ac) s += '$';
  s += XLColumnName(c);
  if (ar) s += '$';
  s += std::to_string(r + 1);
  return s;
}

void PrintNode(const CXLNode& n, int nOwn, const CXLSheetNames& names, std::string& out) {
  switch (n.m_nKind) {
    case CXLNode::Number: out += XLNumberText(n.m_dNumber); break;
    case CXLNode::Text:
      out += '"';
      for (char c : n.m_strText) { if (c == '"') out += '"'; out += c; }
      out += '"';
      break;
    case CXLNode::Bool: out += n.m_dNumber != 0 ? "TRUE" : "FALSE"; break;
    case CXLNode::Error: if (n.m_nError != XLError::None) out += XLErrorText(n.m_nError); break;
    case CXLNode::BadName: out += n.m_strText; break;
    case CXLNode::Ref: {
      const CXLRef& r = n.m_Ref;
      if (r.m_bQualified || r.m_nSheet != nOwn) {
        std::string name = names.SheetNameOf(r.m_nSheet);
        if (name.empty()) { out += "#REF!"; break; }
        if (NeedsQuotes(name)) {
          out += '\'';
          for (char c : name) { if (c == '\'') out += '\''; out += c; }
          out += '\'';
        } else {
          out += name;
        }
        out += '!';
      }
      out += CellText(r.m_nRow1, r.m_nCol1, r.m_bAbsRow1, r.m_bAbsCol1);
      if (r.m_bRange) {
        out += ':';
        out += CellText(r.m_nRow2, r.m_nCol2, r.m_bAbsRow2, r.m_bAbsCol2);
      }
      break;
    }
    case CXLNode::Unary:
      out += n.m_cOp;
      PrintNode(*n.m_Kids[0], nOwn, names, out);
      break;
    case CXLNode::Percent:
      PrintNode(*n.m_Kids[0], nOwn, names, out);
      out += '%';
      break;
    case CXLNode::Paren:
      out += '(';
      PrintNode(*n.m_Kids[0], nOwn, names, out);
      out += ')';
      break;
    case CXLNode::Binary: {
      PrintNode(*n.m_Kids[0], nOwn, names, out);
      switch (n.m_cOp) {
        case 'l': out += "<="; break;
        case 'g': out += ">="; break;
        case 'n': out += "<>"; break;
        default: out += n.m_cOp;
      }
      PrintNode(*n.m_Kids[1], nOwn, names, out);
      break;
    }
    case CXLNode::Func:
      out += n.m_strText;
      out += '(';
      for (size_t i = 0; i < n.m_Kids.size(); ++i) {
        if (i) out += ',';
        PrintNode(*n.m_Kids[i], nOwn, names, out);
      }
      out += ')';
      break;
  }
}

// Walks the tree; fn may turn a reference node into #REF! (returns true when
// it changed something).
bool Walk(CXLNode& n, const std::function<bool(CXLNode&)>& fn) {
  bool changed = false;
  if (n.m_nKind == CXLNode::Ref) return fn(n);
  for (auto& k : n.m_Kids) changed |= Walk(*k, fn);
  return changed;
}

void MakeRefError(CXLNode& n) {
  n.m_nKind = CXLNode::Error;
  n.m_nError = XLError::Ref;
}

// Reference n's band n1..n2 (rows or columns) when the lines nFirst to
// nLast are removed: one wholly inside them becomes #REF!, one reaching past
// them closes up; one before them is left (returns false).
bool CutBand(CXLNode& n, int& n1, int& n2, int nFirst, int nLast) {
  if (n2 < nFirst) return false;
  if (n1 >= nFirst && n2 <= nLast) { MakeRefError(n); return true; }
  const int k = nLast - nFirst + 1;
  const int a = n1 < nFirst ? n1 : (n1 <= nLast ? nFirst : n1 - k);
  const int b = n2 <= nLast ? nFirst - 1 : n2 - k;
  n1 = a;
  n2 = b;
  return true;
}

}  // namespace

std::unique_ptr<CXLNode> CXLNode::Clone() const {
  auto n = std::make_unique<CXLNode>();
  n->m_nKind = m_nKind;
  n->m_cOp = m_cOp;
  n->m_nError = m_nError;
  n->m_dNumber = m_dNumber;
  n->m_strText = m_strText;
  n->m_Ref = m_Ref;
  n->m_Kids.reserve(m_Kids.size());
  for (const auto& k : m_Kids) n->m_Kids.push_back(k->Clone());
  return n;
}

std::unique_ptr<CXLNode> CXLFormula::Parse(const std::string& strText, int nOwnSheet, const CXLSheetNames& names) {
  CParser p(strText, nOwnSheet, names);
  return p.Run();
}

std::string CXLFormula::Print(const CXLNode& root, int nOwnSheet, const CXLSheetNames& names) {
  std::string out;
  PrintNode(root, nOwnSheet, names, out);
  return out;
}

bool CXLFormula::InsertRows(CXLNode& root, int nSheet, int nAt, int nCount) {
  return Walk(root, [&](CXLNode& n) {
    CXLRef& r = n.m_Ref;
    if (r.m_nSheet != nSheet) return false;
    bool ch = false;
    if (r.m_nRow1 >= nAt) { r.m_nRow1 += nCount; ch = true; }
    if (r.m_nRow2 >= nAt) { r.m_nRow2 += nCount; ch = true; }
    if (r.m_nRow2 >= kXLMaxRows) { MakeRefError(n); return true; }
    return ch;
  });
}

bool CXLFormula::DeleteRows(CXLNode& root, int nSheet, int nFirst, int nLast) {
  return Walk(root, [&](CXLNode& n) {
    CXLRef& r = n.m_Ref;
    if (r.m_nSheet != nSheet) return false;
    return CutBand(n, r.m_nRow1, r.m_nRow2, nFirst, nLast);
  });
}

bool CXLFormula::DeleteBlockShiftLeft(CXLNode& root, int nSheet, int nRow1, int nCol1, int nRow2, int nCol2) {
  return Walk(root, [&](CXLNode& n) {
    CXLRef& r = n.m_Ref;
    if (r.m_nSheet != nSheet) return false;
    // Only references lying wholly in the shifted rows move; a range that
    // reaches outside them keeps its place, as in a spreadsheet.
    if (r.m_nRow1 < nRow1 || r.m_nRow2 > nRow2) return false;
    return CutBand(n, r.m_nCol1, r.m_nCol2, nCol1, nCol2);
  });
}

bool CXLFormula::Offset(CXLNode& root, int dRow, int dCol) {
  if (dRow == 0 && dCol == 0) return false;
  return Walk(root, [&](CXLNode& n) {
    CXLRef& r = n.m_Ref;
    if (!r.m_bAbsRow1) r.m_nRow1 += dRow;
    if (!r.m_bAbsCol1) r.m_nCol1 += dCol;
    if (!r.m_bAbsRow2) r.m_nRow2 += dRow;
    if (!r.m_bAbsCol2) r.m_nCol2 += dCol;
    if (r.m_nRow1 < 0 || r.m_nCol1 < 0 || r.m_nRow2 >= kXLMaxRows || r.m_nCol2 >= kXLMaxCols ||
        r.m_nRow2 < 0 || r.m_nCol2 < 0)
      MakeRefError(n);
    else if (r.m_nRow2 < r.m_nRow1 || r.m_nCol2 < r.m_nCol1) {
      // A mixed range copied past its fixed corner turns round.
      if (r.m_nRow2 < r.m_nRow1) { std::swap(r.m_nRow1, r.m_nRow2); std::swap(r.m_bAbsRow1, r.m_bAbsRow2); }
      if (r.m_nCol2 < r.m_nCol1) { std::swap(r.m_nCol1, r.m_nCol2); std::swap(r.m_bAbsCol1, r.m_bAbsCol2); }
    }
    return true;
  });
}

bool CXLFormula::ReplaceSheet(CXLNode& root, int nFrom, int nTo) {
  return Walk(root, [&](CXLNode& n) {
    if (n.m_Ref.m_nSheet != nFrom) return false;
    n.m_Ref.m_nSheet = nTo;
    return true;
  });
}

void CXLFormula::ForEachRef(const CXLNode& root, const std::function<void(const CXLRef&)>& fn) {
  // Left to right with a stack of its own: an operator chain is as deep as it
  // is long, and a worker thread recalculating the sheet walks it.
  std::vector<const CXLNode*> todo{&root};
  while (!todo.empty()) {
    const CXLNode* n = todo.back();
    todo.pop_back();
    if (n->m_nKind == CXLNode::Ref) {
      fn(n->m_Ref);
      continue;
    }
    for (auto k = n->m_Kids.rbegin(); k != n->m_Kids.rend(); ++k) todo.push_back(k->get());
  }
}

std::string XLColumnName(int nCol) {
  std::string s;
  if (nCol < 0) return s;
  int n = nCol + 1;
  while (n > 0) {
    int m = (n - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + m));
    n = (n - 1) / 26;
  }
  return s;
}

std::string XLCellName(int nRow, int nCol) { return XLColumnName(nCol) + std::to_string(nRow + 1); }

bool XLParseCell(const std::string& s, int& nRow, int& nCol, bool* pAbsRow, bool* pAbsCol) {
  size_t i = 0;
  bool ac = false, ar = false;
  if (i < s.size() && s[i] == '$') { ac = true; ++i; }
  long col = 0;
  size_t letters = 0;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) {
    col = col * 26 + (std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 1);
    ++i;
    if (++letters > 3) return false;
  }
  if (letters == 0) return false;
  if (i < s.size() && s[i] == '$') { ar = true; ++i; }
  long row = 0;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    row = row * 10 + (s[i] - '0');
    ++i;
    if (++digits > 7) return false;
  }
  if (digits == 0 || i != s.size()) return false;
  if (row < 1 || row > kXLMaxRows || col > kXLMaxCols) return false;
  nRow = static_cast<int>(row - 1);
  nCol = static_cast<int>(col - 1);
  if (pAbsRow) *pAbsRow = ar;
  if (pAbsCol) *pAbsCol = ac;
  return true;
}

std::string XLNumberText(double d) {
  if (!std::isfinite(d)) return "#NUM!";
  if (d == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", d);
  std::string s = buf;
  // "1.5E+20" stays; a mantissa keeps no trailing zeros (the G conversion
  // already drops them).  Exponents are written without leading zeros.
  size_t e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string ex = s.substr(e + 1);
    char sign = ex[0];
    size_t k = 1;
    while (k + 1 < ex.size() && ex[k] == '0') ++k;
    s = mant + "E" + sign + ex.substr(k);
  }
  return s;
}
