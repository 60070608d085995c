#include <Tabwerk/XLBook.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <tuple>

#include <Tabwerk/XLNumberFormat.h>

#include "XLEvaluator.h"

namespace {

std::string LowerAscii(const std::string& s) {
  std::string u = s;
  for (auto& c : u) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return u;
}

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

const CXLValue kEmptyValue;
const CXLValue kCycleValue = CXLValue::MakeError(XLError::Value);

CXLCellData CloneCell(const CXLCellData& src) {
  CXLCellData d;
  d.m_Value = src.m_Value;
  d.m_nStyle = src.m_nStyle;
  if (src.m_pFormula) {
    d.m_pFormula = std::make_unique<CXLFormulaCell>();
    d.m_pFormula->m_pRoot = src.m_pFormula->m_pRoot->Clone();
    d.m_pFormula->m_Bounds = src.m_pFormula->m_Bounds;
  }
  return d;
}

CXLRow CloneRow(const CXLRow& src) {
  CXLRow r;
  r.m_nStyle = src.m_nStyle;
  r.m_dHeight = src.m_dHeight;
  r.m_Bounds = src.m_Bounds;
  r.m_Cells.reserve(src.m_Cells.size());
  for (const auto& c : src.m_Cells) r.m_Cells.push_back(CloneCell(c));
  return r;
}

// Moves a row span [r1, r2] of a rectangle for rows nFirst..nLast deleted;
// false when nothing of it is left.
bool DeleteRowsFromSpan(int& r1, int& r2, int nFirst, int nLast) {
  const int k = nLast - nFirst + 1;
  if (r2 < nFirst) return true;
  if (r1 >= nFirst && r2 <= nLast) return false;
  int n1 = r1 < nFirst ? r1 : (r1 <= nLast ? nFirst : r1 - k);
  int n2 = r2 <= nLast ? nFirst - 1 : r2 - k;
  r1 = n1;
  r2 = n2;
  return true;
}

// The row bounds of a formula held by the sheet nOwnId.
CXLRowBounds BoundsOf(const CXLNode& root, int nOwnId) {
  CXLRowBounds b;
  CXLFormula::ForEachRef(root, [&](const CXLRef& r) {
    int& n = b.Of(r.m_nSheet == nOwnId);
    n = std::max({n, r.m_nRow1, r.m_nRow2});
  });
  return b;
}

// A bound at or past nAt after nCount rows were inserted at nAt.  No
// reference lies past the sheet's last row (it is made #REF!).
void GrowBound(int& nBound, int nAt, int nCount) {
  if (nBound >= nAt) nBound = static_cast<int>(std::min<long long>(static_cast<long long>(nBound) + nCount, kXLMaxRows - 1));
}

}  // namespace

class CXLEvalContextImpl : public CXLEvalContext {
public:
  explicit CXLEvalContextImpl(const CXLBook& book) : m_book(book) {}
  const CXLValue* ValueAt(int nSheet, int r, int c) const override {
    const CXLSheet* s = m_book.SheetById(nSheet);
    if (!s) return nullptr;
    const CXLCellData* d = s->FindCell(r, c);
    if (!d) return &kEmptyValue;
    if (d->m_pFormula && d->m_pFormula->m_nState == 1) return &kCycleValue;  // circular reference
    return &d->m_Value;
  }
  void UsedExtent(int nSheet, int& nRows, int& nCols) const override {
    const CXLSheet* s = m_book.SheetById(nSheet);
    nRows = s ? s->GetRowCount() : 0;
    nCols = kXLMaxCols;
  }

private:
  const CXLBook& m_book;
};

CXLBook::CXLBook() {
  m_Styles.emplace_back();
  m_StyleIndex[CXLStyle()] = 0;
}

CXLBook::~CXLBook() = default;

// ---------------------------------------------------------------- sheets

int CXLBook::FindSheet(const std::string& strName) const {
  std::string l = LowerAscii(strName);
  for (int i = 0; i < GetSheetCount(); ++i)
    if (LowerAscii(m_Sheets[i]->GetName()) == l) return i;
  return -1;
}

bool CXLBook::IsValidSheetName(const std::string& s) {
  if (s.empty() || Utf8Length(s) > 31) return false;
  if (s.front() == '\'' || s.back() == '\'') return false;
  for (char c : s)
    if (c == ':' || c == '\\' || c == '/' || c == '?' || c == '*' || c == '[' || c == ']') return false;
  return true;
}

int CXLBook::AddSheet(const std::string& strName) {
  if (!IsValidSheetName(strName)) throw std::invalid_argument("sheet name \"" + strName + "\" is not allowed");
  if (FindSheet(strName) >= 0) throw std::invalid_argument("a sheet named \"" + strName + "\" exists already");
  m_Sheets.push_back(std::make_unique<CXLSheet>(m_nNextId++, strName));
  Changed();
  return GetSheetCount() - 1;
}

void CXLBook::RenameSheet(int n, const std::string& strName) {
  CXLSheet& s = GetSheet(n);
  if (!IsValidSheetName(strName)) throw std::invalid_argument("sheet name \"" + strName + "\" is not allowed");
  int other = FindSheet(strName);
  if (other >= 0 && other != n) throw std::invalid_argument("a sheet named \"" + strName + "\" exists already");
  s.m_strName = strName;
  Changed();
}

int CXLBook::CopySheet(int n, const std::string& strName) {
  const CXLSheet& src = GetSheet(n);
  int idx = AddSheet(strName);
  CXLSheet& dst = GetSheet(idx);
  dst.m_Rows.reserve(src.m_Rows.size());
  for (const auto& row : src.m_Rows) dst.m_Rows.push_back(CloneRow(row));
  for (auto& row : dst.m_Rows)
    for (auto& c : row.m_Cells)
      if (c.m_pFormula) CXLFormula::ReplaceSheet(*c.m_pFormula->m_pRoot, src.GetId(), dst.GetId());
  dst.m_ColStyle = src.m_ColStyle;
  dst.m_ColWidth = src.m_ColWidth;
  dst.m_nSheetStyle = src.m_nSheetStyle;
  dst.m_dDefaultWidth = src.m_dDefaultWidth;
  dst.m_dDefaultHeight = src.m_dDefaultHeight;
  dst.m_Merges = src.m_Merges;
  dst.m_Pictures = src.m_Pictures;
  dst.m_PrintArea = src.m_PrintArea;
  dst.m_bLandscape = src.m_bLandscape;
  dst.m_bCenterHori = src.m_bCenterHori;
  // The copy's references to its source now name the copy: what was the
  // source's own stays the copy's own.
  dst.m_Bounds = src.m_Bounds;
  Changed();
  return idx;
}

void CXLBook::MoveSheet(int n, int nTo) {
  if (n < 0 || n >= GetSheetCount()) throw std::out_of_range("no sheet " + std::to_string(n));
  nTo = std::clamp(nTo, 0, GetSheetCount() - 1);
  auto p = std::move(m_Sheets[n]);
  m_Sheets.erase(m_Sheets.begin() + n);
  m_Sheets.insert(m_Sheets.begin() + nTo, std::move(p));
}

void CXLBook::DeleteSheet(int n) {
  if (n < 0 || n >= GetSheetCount()) throw std::out_of_range("no sheet " + std::to_string(n));
  m_Sheets.erase(m_Sheets.begin() + n);
  Changed();
}

int CXLBook::FindSheetId(const std::string& strName) const {
  int i = FindSheet(strName);
  return i < 0 ? -1 : m_Sheets[i]->GetId();
}

std::string CXLBook::SheetNameOf(int nId) const {
  const CXLSheet* s = SheetById(nId);
  return s ? s->GetName() : std::string();
}

CXLSheet* CXLBook::SheetById(int nId) {
  for (auto& s : m_Sheets)
    if (s->GetId() == nId) return s.get();
  return nullptr;
}

const CXLSheet* CXLBook::SheetById(int nId) const {
  for (const auto& s : m_Sheets)
    if (s->GetId() == nId) return s.get();
  return nullptr;
}

// ---------------------------------------------------------------- values

bool CXLBook::SetEntry(int nSheet, int r, int c, const std::string& strText) {
  if (strText.empty()) { ClearValue(nSheet, r, c); return true; }
  if (strText[0] == '\'') { SetText(nSheet, r, c, strText.substr(1)); return true; }
  if (strText[0] == '=' && strText.size() > 1) {
    try {
      SetFormula(nSheet, r, c, strText);
      return true;
    } catch (const std::invalid_argument&) {
      CXLCellData& d = GetSheet(nSheet).TouchCell(r, c);
      d.m_pFormula.reset();
      d.m_Value = CXLValue::MakeError(XLError::Name);
      Changed();
      return false;
    }
  }
  double d;
  if (XLTextToNumber(strText, d)) { SetNumber(nSheet, r, c, d); return true; }
  // Only a text of four or five letters can be a truth value.
  if (strText.size() == 4 || strText.size() == 5) {
    const std::string u = LowerAscii(strText);
    if (u == "true" || u == "false") {
      CXLCellData& cell = GetSheet(nSheet).TouchCell(r, c);
      cell.m_pFormula.reset();
      cell.m_Value = CXLValue::MakeBool(u == "true");
      Changed();
      return true;
    }
  }
  SetText(nSheet, r, c, strText);
  return true;
}

void CXLBook::SetNumber(int nSheet, int r, int c, double d) {
  CXLCellData& cell = GetSheet(nSheet).TouchCell(r, c);
  cell.m_pFormula.reset();
  cell.m_Value = CXLValue::MakeNumber(d);
  Changed();
}

void CXLBook::SetText(int nSheet, int r, int c, const std::string& s) {
  CXLCellData& cell = GetSheet(nSheet).TouchCell(r, c);
  cell.m_pFormula.reset();
  cell.m_Value = s.empty() ? CXLValue() : CXLValue::MakeText(s);
  Changed();
}

void CXLBook::SetFormula(int nSheet, int r, int c, const std::string& strFormula) {
  CXLSheet& sheet = GetSheet(nSheet);
  auto root = CXLFormula::Parse(strFormula, sheet.GetId(), *this);
  CXLCellData& cell = sheet.TouchCell(r, c);
  cell.m_pFormula = std::make_unique<CXLFormulaCell>();
  cell.m_pFormula->m_pRoot = std::move(root);
  cell.m_pFormula->m_Bounds = BoundsOf(*cell.m_pFormula->m_pRoot, sheet.GetId());
  sheet.m_Rows[r].m_Bounds.Take(cell.m_pFormula->m_Bounds);
  sheet.m_Bounds.Take(cell.m_pFormula->m_Bounds);
  cell.m_Value = CXLValue();
  Changed();
}

void CXLBook::ClearValue(int nSheet, int r, int c) {
  CXLCellData* cell = GetSheet(nSheet).FindCell(r, c);
  if (!cell) return;
  cell->m_pFormula.reset();
  cell->m_Value = CXLValue();
  Changed();
}

const CXLValue& CXLBook::PeekValue(const CXLSheet& sheet, int r, int c) const {
  const CXLCellData* d = sheet.FindCell(r, c);
  return d ? d->m_Value : kEmptyValue;
}

CXLValue CXLBook::EvaluateFormula(const CXLSheet&, const CXLNode& root) {
  CXLEvalContextImpl ctx(*this);
  CXLValue v = XLEvaluate(root, ctx);
  // A formula that shows an empty cell shows 0.
  if (v.IsEmpty()) v = CXLValue::MakeNumber(0);
  return v;
}

void CXLBook::Compute(CXLSheet& sheet, int r, int c) {
  CXLCellData* cell = sheet.FindCell(r, c);
  if (!cell || !cell->m_pFormula || cell->m_pFormula->m_nGen == m_nGen) return;
  // Depth-first over the formulas a cell depends on, with an explicit stack:
  // a long chain of formulas must not exhaust the worker thread's stack.
  struct CFrame {
    CXLSheet* pSheet;
    CXLCellData* pCell;
    std::vector<std::tuple<CXLSheet*, int, int>> deps;
    size_t next = 0;
  };
  std::vector<CFrame> stack;
  auto push = [&](CXLSheet* s, CXLCellData* d) {
    d->m_pFormula->m_nState = 1;
    CFrame f{s, d, {}, 0};
    CXLFormula::ForEachRef(*d->m_pFormula->m_pRoot, [&](const CXLRef& ref) {
      CXLSheet* rs = SheetById(ref.m_nSheet);
      if (!rs) return;
      int r2 = std::min(ref.m_nRow2, rs->GetRowCount() - 1);
      for (int i = ref.m_nRow1; i <= r2; ++i) {
        const auto& cells = rs->m_Rows[i].m_Cells;
        int c2 = std::min(ref.m_nCol2, static_cast<int>(cells.size()) - 1);
        for (int j = ref.m_nCol1; j <= c2; ++j) {
          const auto* pf = cells[j].m_pFormula.get();
          if (pf && pf->m_nGen != m_nGen && pf->m_nState == 0) f.deps.emplace_back(rs, i, j);
        }
      }
    });
    stack.push_back(std::move(f));
  };
  push(&sheet, cell);
  while (!stack.empty()) {
    CFrame& f = stack.back();
    if (f.next < f.deps.size()) {
      auto [s, i, j] = f.deps[f.next++];
      CXLCellData* d = s->FindCell(i, j);
      if (d && d->m_pFormula && d->m_pFormula->m_nGen != m_nGen && d->m_pFormula->m_nState == 0) push(s, d);
      continue;
    }
    f.pCell->m_Value = EvaluateFormula(*f.pSheet, *f.pCell->m_pFormula->m_pRoot);
    f.pCell->m_pFormula->m_nGen = m_nGen;
    f.pCell->m_pFormula->m_nState = 0;
    stack.pop_back();
  }
}

CXLValue CXLBook::GetValue(int nSheet, int r, int c) {
  CXLSheet& sheet = GetSheet(nSheet);
  Compute(sheet, r, c);
  return PeekValue(sheet, r, c);
}

std::string CXLBook::GetDisplayText(int nSheet, int r, int c) {
  CXLValue v = GetValue(nSheet, r, c);
  CXLStyle st = GetEffectiveStyle(nSheet, r, c);
  return CXLNumberFormat::Format(v, st.m_strNumberFormat.value_or(""));
}

std::string CXLBook::GetFormulaText(int nSheet, int r, int c) const {
  const CXLSheet& sheet = GetSheet(nSheet);
  const CXLCellData* d = sheet.FindCell(r, c);
  if (!d || !d->m_pFormula) return "";
  return "=" + CXLFormula::Print(*d->m_pFormula->m_pRoot, sheet.GetId(), *this);
}

void CXLBook::Recalculate() {
  for (auto& s : m_Sheets)
    for (int r = 0; r < s->GetRowCount(); ++r)
      for (int c = 0; c < static_cast<int>(s->m_Rows[r].m_Cells.size()); ++c)
        if (s->m_Rows[r].m_Cells[c].m_pFormula) Compute(*s, r, c);
}

void CXLBook::ForEachFormulaAtOrBelow(int nSheetId, int nRow, int nGrow,
                                      const std::function<void(CXLFormulaCell&)>& fn) {
  // A formula on the sheet itself is reached by its own bound, one on any
  // other sheet by the bound of what it names elsewhere; sheets, rows and
  // formulas whose bound lies above nRow are passed over.
  for (auto& s : m_Sheets) {
    const bool bOwn = s->GetId() == nSheetId;
    int& nSheetBound = s->m_Bounds.Of(bOwn);
    if (nSheetBound < nRow) continue;
    for (auto& row : s->m_Rows) {
      int& nRowBound = row.m_Bounds.Of(bOwn);
      if (nRowBound < nRow) continue;
      for (auto& c : row.m_Cells) {
        if (!c.m_pFormula) continue;
        int& nBound = c.m_pFormula->m_Bounds.Of(bOwn);
        if (nBound < nRow) continue;
        fn(*c.m_pFormula);
        GrowBound(nBound, nRow, nGrow);
      }
      GrowBound(nRowBound, nRow, nGrow);
    }
    GrowBound(nSheetBound, nRow, nGrow);
  }
}

// ---------------------------------------------------------------- formats

int CXLBook::InternStyle(const CXLStyle& style) {
  auto it = m_StyleIndex.find(style);
  if (it != m_StyleIndex.end()) return it->second;
  int n = static_cast<int>(m_Styles.size());
  m_Styles.push_back(style);
  m_StyleIndex.emplace(style, n);
  return n;
}

int CXLBook::LaidIndex(const CXLStyle& style) {
  return m_LaidIndex.try_emplace(style, static_cast<int>(m_LaidIndex.size())).first->second;
}

namespace {
unsigned long long MemoKey(int nIndex, int nLaid) {
  return (static_cast<unsigned long long>(static_cast<unsigned>(nIndex)) << 32) | static_cast<unsigned>(nLaid);
}

// The style index kept for nIndex and nLaid, or the one make() gives, then
// kept.
template <class Make>
int Memoized(std::unordered_map<unsigned long long, int>& memo, int nIndex, int nLaid, Make make) {
  const unsigned long long key = MemoKey(nIndex, nLaid);
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  const int n = make();
  memo.emplace(key, n);
  return n;
}
}  // namespace

int CXLBook::OverlayIndex(int nIndex, const CXLStyle& style, int nLaid) {
  return Memoized(m_OverlaidMemo, nIndex, nLaid, [&] {
    CXLStyle s = m_Styles[nIndex];
    s.Overlay(style);
    return InternStyle(s);
  });
}

int CXLBook::ClearedIndex(int nIndex, const CXLStyle& style, int nLaid) {
  if (nIndex == 0) return 0;
  return Memoized(m_ClearedMemo, nIndex, nLaid, [&] {
    CXLStyle s = m_Styles[nIndex];
    s.ClearFieldsOf(style);
    return InternStyle(s);
  });
}

void CXLBook::ApplyStyleToCell(CXLSheet& sheet, int r, int c, const CXLStyle& style, int nLaid) {
  CXLCellData& d = sheet.TouchCell(r, c);
  d.m_nStyle = OverlayIndex(d.m_nStyle, style, nLaid);
}

void CXLBook::ApplyStyle(int nSheet, int r1, int c1, int r2, int c2, const CXLStyle& style) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  r1 = std::max(r1, 0);
  c1 = std::max(c1, 0);
  const bool allCols = c1 == 0 && c2 >= kWholeColsLast;
  const bool allRows = r1 == 0 && r2 >= kWholeRowsLast;
  const int nLaid = LaidIndex(style);
  if (allRows && allCols) {
    sheet.m_nSheetStyle = OverlayIndex(sheet.m_nSheetStyle, style, nLaid);
    for (auto& [col, st] : sheet.m_ColStyle) st = ClearedIndex(st, style, nLaid);
    for (auto& row : sheet.m_Rows) {
      row.m_nStyle = ClearedIndex(row.m_nStyle, style, nLaid);
      for (auto& c : row.m_Cells) c.m_nStyle = ClearedIndex(c.m_nStyle, style, nLaid);
    }
  } else if (allCols) {
    for (int r = r1; r <= r2; ++r) {
      CXLRow& row = sheet.TouchRow(r);
      row.m_nStyle = OverlayIndex(row.m_nStyle, style, nLaid);
      for (auto& c : row.m_Cells) c.m_nStyle = ClearedIndex(c.m_nStyle, style, nLaid);
    }
  } else if (allRows) {
    for (int c = c1; c <= c2; ++c) {
      sheet.m_ColStyle[c] = OverlayIndex(sheet.m_ColStyle[c], style, nLaid);
      for (int r = 0; r < sheet.GetRowCount(); ++r) {
        CXLRow& row = sheet.m_Rows[r];
        if (row.m_nStyle != 0) {
          // A row format shows over a column format: the crossing cell
          // takes the new fields itself.
          ApplyStyleToCell(sheet, r, c, style, nLaid);
        } else if (c < static_cast<int>(row.m_Cells.size())) {
          row.m_Cells[c].m_nStyle = ClearedIndex(row.m_Cells[c].m_nStyle, style, nLaid);
        }
      }
    }
  } else {
    const long long cells = static_cast<long long>(r2 - r1 + 1) * (c2 - c1 + 1);
    if (cells > kMaxCellsFormatted)
      throw std::out_of_range("a range of " + std::to_string(cells) + " cells (" + XLCellName(r1, c1) + ":" +
                              XLCellName(r2, c2) + ") is too large to format cell by cell");
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) ApplyStyleToCell(sheet, r, c, style, nLaid);
  }
}

CXLStyle CXLBook::GetEffectiveStyle(int nSheet, int r, int c) const {
  const CXLSheet& sheet = GetSheet(nSheet);
  CXLStyle s = m_Styles[sheet.m_nSheetStyle];
  auto it = sheet.m_ColStyle.find(c);
  if (it != sheet.m_ColStyle.end()) s.Overlay(m_Styles[it->second]);
  if (const CXLRow* row = sheet.FindRow(r)) {
    s.Overlay(m_Styles[row->m_nStyle]);
    if (c >= 0 && c < static_cast<int>(row->m_Cells.size())) s.Overlay(m_Styles[row->m_Cells[c].m_nStyle]);
  }
  return s;
}

void CXLBook::SetEdge(int nSheet, int r1, int c1, int r2, int c2, int nEdge, int nBorder) {
  if (nEdge < XL_EDGE_LEFT || nEdge > XL_EDGE_BOTTOM) return;
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  CXLStyle s;
  s.m_nBorder[nEdge - 1] = nBorder;
  switch (nEdge) {
    case XL_EDGE_LEFT: ApplyStyle(nSheet, r1, c1, r2, c1, s); break;
    case XL_EDGE_RIGHT: ApplyStyle(nSheet, r1, c2, r2, c2, s); break;
    case XL_EDGE_TOP: ApplyStyle(nSheet, r1, c1, r1, c2, s); break;
    case XL_EDGE_BOTTOM: ApplyStyle(nSheet, r2, c1, r2, c2, s); break;
  }
}

void CXLBook::SetOutline(int nSheet, int r1, int c1, int r2, int c2, int nBorder) {
  for (int e = XL_EDGE_LEFT; e <= XL_EDGE_BOTTOM; ++e) SetEdge(nSheet, r1, c1, r2, c2, e, nBorder);
}

void CXLBook::SetAllBorders(int nSheet, int r1, int c1, int r2, int c2, int nBorder) {
  CXLStyle s;
  for (auto& b : s.m_nBorder) b = nBorder;
  ApplyStyle(nSheet, r1, c1, r2, c2, s);
}

namespace {
// A band of columns or rows in order and from 0 on, its size within
// 0..dMax.
void OrderBand(int& n1, int& n2, double& dSize, double dMax) {
  if (n1 > n2) std::swap(n1, n2);
  n1 = std::max(n1, 0);
  dSize = std::max(0.0, std::min(dSize, dMax));
}
}  // namespace

void CXLBook::SetColumnWidth(int nSheet, int c1, int c2, double dWidth) {
  CXLSheet& sheet = GetSheet(nSheet);
  OrderBand(c1, c2, dWidth, 255.0);
  if (c1 == 0 && c2 >= kWholeColsLast) {
    sheet.m_dDefaultWidth = dWidth;
    sheet.m_ColWidth.clear();
    return;
  }
  c2 = std::min(c2, kXLMaxCols - 1);
  for (int c = c1; c <= c2; ++c) sheet.m_ColWidth[c] = dWidth;
}

void CXLBook::SetRowHeight(int nSheet, int r1, int r2, double dHeight) {
  CXLSheet& sheet = GetSheet(nSheet);
  OrderBand(r1, r2, dHeight, 409.0);
  if (r1 == 0 && r2 >= kWholeRowsLast) {
    sheet.m_dDefaultHeight = dHeight;
    for (auto& row : sheet.m_Rows) row.m_dHeight = -1;
    return;
  }
  r2 = std::min(r2, kXLMaxRows - 1);
  for (int r = r1; r <= r2; ++r) sheet.TouchRow(r).m_dHeight = dHeight;
}

void CXLBook::Merge(int nSheet, int r1, int c1, int r2, int c2) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  CXLRect m{r1, c1, r2, c2};
  if (r1 == r2 && c1 == c2) return;
  auto& v = sheet.m_Merges;
  auto overlaps = [&](const CXLRect& o) { return o.Intersects(m); };
  if (r1 < 0) {  // no row of the index
    v.erase(std::remove_if(v.begin(), v.end(), overlaps), v.end());
    v.push_back(m);
    sheet.DropMergeIndex();
    return;
  }
  // A report merges tens of thousands of ranges one by one, seldom over one
  // before: the merges that may overlap are found by their first rows.
  auto& byRow = sheet.m_MergesByRow;
  if (sheet.m_nMergesIndexed != v.size()) {
    byRow.clear();
    sheet.m_nMergeRowsMax = 0;
    for (const CXLRect& o : v) {
      const int nFirst = std::max(o.m_nRow1, 0);
      if (static_cast<size_t>(nFirst) >= byRow.size()) byRow.resize(nFirst + 1);
      byRow[nFirst].push_back(o);
      sheet.m_nMergeRowsMax = std::max(sheet.m_nMergeRowsMax, o.m_nRow2 - nFirst);
    }
    sheet.m_nMergesIndexed = v.size();
  }
  bool bOverlap = false;
  const int nFrom = std::max(0, r1 - sheet.m_nMergeRowsMax);
  const int nTo = std::min(r2, static_cast<int>(byRow.size()) - 1);
  for (int r = nFrom; r <= nTo; ++r) {
    auto& bucket = byRow[r];
    const auto end = std::remove_if(bucket.begin(), bucket.end(), overlaps);
    if (end != bucket.end()) {
      bOverlap = true;
      bucket.erase(end, bucket.end());
    }
  }
  if (bOverlap) v.erase(std::remove_if(v.begin(), v.end(), overlaps), v.end());
  v.push_back(m);
  if (static_cast<size_t>(r1) >= byRow.size()) byRow.resize(r1 + 1);
  byRow[r1].push_back(m);
  sheet.m_nMergeRowsMax = std::max(sheet.m_nMergeRowsMax, r2 - r1);
  sheet.m_nMergesIndexed = v.size();
}

// ---------------------------------------------------------------- rows

void CXLBook::InsertRows(int nSheet, int nAt, int nCount) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (nCount <= 0 || nAt < 0) return;
  if (sheet.GetRowCount() + nCount > kXLMaxRows)
    throw std::out_of_range("inserting " + std::to_string(nCount) + " rows pushes cells off the sheet");
  if (nAt < sheet.GetRowCount()) {
    // New rows take the formats of the row above, as a spreadsheet inserts them.
    CXLRow proto;
    if (nAt > 0) {
      const CXLRow& above = sheet.m_Rows[nAt - 1];
      proto.m_nStyle = above.m_nStyle;
      proto.m_dHeight = above.m_dHeight;
      for (const auto& c : above.m_Cells) {
        CXLCellData d;
        d.m_nStyle = c.m_nStyle;
        proto.m_Cells.push_back(std::move(d));
      }
    }
    std::vector<CXLRow> rows;
    rows.reserve(nCount);
    for (int i = 0; i < nCount; ++i) rows.push_back(CloneRow(proto));
    sheet.m_Rows.insert(sheet.m_Rows.begin() + nAt, std::make_move_iterator(rows.begin()),
                        std::make_move_iterator(rows.end()));
  }
  const int id = sheet.GetId();
  // The rows at or below nAt moved down by nCount, and the bounds reaching
  // them with them.
  ForEachFormulaAtOrBelow(id, nAt, nCount,
                          [&](CXLFormulaCell& f) { CXLFormula::InsertRows(*f.m_pRoot, id, nAt, nCount); });
  for (auto& m : sheet.m_Merges) {
    if (m.m_nRow1 >= nAt) m.m_nRow1 += nCount;
    if (m.m_nRow2 >= nAt) m.m_nRow2 += nCount;
  }
  // The merge index moves with the rows: a report inserts rows between its
  // merges all the time, and building the index anew would cost more than
  // the merges it serves.
  if (sheet.m_nMergesIndexed == sheet.m_Merges.size()) {
    auto& byRow = sheet.m_MergesByRow;
    int nSpan = 0;
    for (auto& bucket : byRow)
      for (auto& m : bucket) {
        if (m.m_nRow1 >= nAt) m.m_nRow1 += nCount;
        if (m.m_nRow2 >= nAt) m.m_nRow2 += nCount;
        nSpan = std::max(nSpan, m.m_nRow2 - std::max(m.m_nRow1, 0));
      }
    if (nAt < static_cast<int>(byRow.size())) byRow.insert(byRow.begin() + nAt, nCount, std::vector<CXLRect>());
    sheet.m_nMergeRowsMax = nSpan;
  } else {
    sheet.DropMergeIndex();
  }
  for (auto& p : sheet.m_Pictures)
    if (p.m_nRow >= nAt) p.m_nRow += nCount;
  // Rows registered for deletion follow their rows; new rows inside a
  // registered range are not registered.
  {
    std::vector<std::pair<int, int>> marks;
    for (auto m : sheet.m_PendingRowDeletes) {
      if (m.first < nAt && m.second >= nAt) {
        marks.emplace_back(m.first, nAt - 1);
        marks.emplace_back(nAt + nCount, m.second + nCount);
        continue;
      }
      if (m.first >= nAt) {
        m.first += nCount;
        m.second += nCount;
      }
      marks.push_back(m);
    }
    sheet.m_PendingRowDeletes = std::move(marks);
  }
  if (sheet.m_PrintArea) {
    if (sheet.m_PrintArea->m_nRow1 >= nAt) sheet.m_PrintArea->m_nRow1 += nCount;
    if (sheet.m_PrintArea->m_nRow2 >= nAt) sheet.m_PrintArea->m_nRow2 += nCount;
  }
  Changed();
}

void CXLBook::InsertCopyRows(int nSheet, int nFirst, int nLast, int nAt) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (nFirst > nLast) std::swap(nFirst, nLast);
  if (nFirst < 0 || nAt < 0) return;
  const int n = nLast - nFirst + 1;
  InsertRows(nSheet, nAt, n);
  // The source rows as they stand after the insertion (rows at or below the
  // insertion point moved down).
  auto moved = [&](int r) { return r >= nAt ? r + n : r; };
  std::vector<CXLRow> copies;
  copies.reserve(n);
  for (int i = 0; i < n; ++i) {
    int src = moved(nFirst + i);
    const int dst = nAt + i;
    CXLRow row = src < sheet.GetRowCount() ? CloneRow(sheet.m_Rows[src]) : CXLRow();
    row.m_Bounds = CXLRowBounds();
    for (auto& c : row.m_Cells)
      if (c.m_pFormula) {
        CXLFormula::Offset(*c.m_pFormula->m_pRoot, dst - src, 0);
        c.m_pFormula->m_Bounds = BoundsOf(*c.m_pFormula->m_pRoot, sheet.GetId());
        row.m_Bounds.Take(c.m_pFormula->m_Bounds);
      }
    sheet.m_Bounds.Take(row.m_Bounds);
    copies.push_back(std::move(row));
  }
  for (int i = 0; i < n; ++i) {
    sheet.TouchRow(nAt + i);
    sheet.m_Rows[nAt + i] = std::move(copies[i]);
  }
  // Merges lying wholly in the source rows are copied with them.
  // A row is the moved source row of at most one i: the one below nAt
  // stayed, the one at or below nAt + n moved.
  std::vector<CXLRect> add;
  for (const auto& m : sheet.m_Merges) {
    const int x = m.m_nRow1 < nAt ? m.m_nRow1 : m.m_nRow1 - n;
    if (x < nAt && m.m_nRow1 >= nAt) continue;  // a new row: no source row
    const int i = x - nFirst;
    if (i < 0 || i >= n || moved(nFirst + i) != m.m_nRow1) continue;
    const int span = m.m_nRow2 - m.m_nRow1;
    if (i + span < n && moved(nFirst + i + span) == m.m_nRow2)
      add.push_back({nAt + i, m.m_nCol1, nAt + i + span, m.m_nCol2});
  }
  for (const auto& m : add) Merge(nSheet, m.m_nRow1, m.m_nCol1, m.m_nRow2, m.m_nCol2);
  // Pictures placed in the source rows go with the copy, as a spreadsheet
  // copies objects with their cells.
  std::vector<CXLPicture> pics;
  for (const auto& p : sheet.m_Pictures)
    for (int i = 0; i < n; ++i)
      if (p.m_nRow == moved(nFirst + i)) {
        CXLPicture q = p;
        q.m_nRow = nAt + i;
        pics.push_back(std::move(q));
      }
  for (auto& p : pics) sheet.m_Pictures.push_back(std::move(p));
  Changed();
}

void CXLBook::DeleteRows(int nSheet, int nFirst, int nLast) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (nFirst > nLast) std::swap(nFirst, nLast);
  if (nFirst < 0) nFirst = 0;
  if (nLast < nFirst) return;
  if (nFirst < sheet.GetRowCount())
    sheet.m_Rows.erase(sheet.m_Rows.begin() + nFirst,
                       sheet.m_Rows.begin() + std::min(nLast + 1, sheet.GetRowCount()));
  const int id = sheet.GetId();
  // Rows only move up: the bounds stay bounds.
  ForEachFormulaAtOrBelow(id, nFirst, 0,
                          [&](CXLFormulaCell& f) { CXLFormula::DeleteRows(*f.m_pRoot, id, nFirst, nLast); });
  auto& merges = sheet.m_Merges;
  sheet.DropMergeIndex();
  merges.erase(std::remove_if(merges.begin(), merges.end(),
                              [&](CXLRect& m) {
                                return !DeleteRowsFromSpan(m.m_nRow1, m.m_nRow2, nFirst, nLast) ||
                                       (m.m_nRow1 == m.m_nRow2 && m.m_nCol1 == m.m_nCol2);
                              }),
               merges.end());
  auto& pics = sheet.m_Pictures;
  pics.erase(std::remove_if(pics.begin(), pics.end(),
                            [&](CXLPicture& p) {
                              int r1 = p.m_nRow, r2 = p.m_nRow;
                              if (!DeleteRowsFromSpan(r1, r2, nFirst, nLast)) return true;
                              p.m_nRow = r1;
                              return false;
                            }),
             pics.end());
  if (sheet.m_PrintArea && !DeleteRowsFromSpan(sheet.m_PrintArea->m_nRow1, sheet.m_PrintArea->m_nRow2, nFirst, nLast))
    sheet.m_PrintArea.reset();
  // Registered rows follow their rows; a registered row deleted now is gone.
  auto& marks = sheet.m_PendingRowDeletes;
  marks.erase(std::remove_if(marks.begin(), marks.end(),
                             [&](std::pair<int, int>& m) { return !DeleteRowsFromSpan(m.first, m.second, nFirst, nLast); }),
              marks.end());
  Changed();
}

void CXLBook::DeleteBlockShiftLeft(int nSheet, int r1, int c1, int r2, int c2) {
  CXLSheet& sheet = GetSheet(nSheet);
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (r1 < 0 || c1 < 0) return;
  const int k = c2 - c1 + 1;
  for (int r = r1; r <= std::min(r2, sheet.GetRowCount() - 1); ++r) {
    auto& cells = sheet.m_Rows[r].m_Cells;
    if (c1 < static_cast<int>(cells.size()))
      cells.erase(cells.begin() + c1, cells.begin() + std::min(c2 + 1, static_cast<int>(cells.size())));
  }
  const int id = sheet.GetId();
  // Only columns move: the bounds stay bounds.
  ForEachFormulaAtOrBelow(
      id, r1, 0, [&](CXLFormulaCell& f) { CXLFormula::DeleteBlockShiftLeft(*f.m_pRoot, id, r1, c1, r2, c2); });
  auto& merges = sheet.m_Merges;
  sheet.DropMergeIndex();
  merges.erase(std::remove_if(merges.begin(), merges.end(),
                              [&](CXLRect& m) {
                                if (m.m_nRow1 < r1 || m.m_nRow2 > r2 || m.m_nCol2 < c1) return false;
                                if (m.m_nCol1 >= c1 && m.m_nCol2 <= c2) return true;
                                int n1 = m.m_nCol1 < c1 ? m.m_nCol1 : (m.m_nCol1 <= c2 ? c1 : m.m_nCol1 - k);
                                int n2 = m.m_nCol2 <= c2 ? c1 - 1 : m.m_nCol2 - k;
                                m.m_nCol1 = n1;
                                m.m_nCol2 = n2;
                                return m.m_nRow1 == m.m_nRow2 && m.m_nCol1 == m.m_nCol2;
                              }),
               merges.end());
  Changed();
}

// ---------------------------------------------------------------- pictures

void CXLBook::AddPicture(int nSheet, CXLPicture pic) { GetSheet(nSheet).m_Pictures.push_back(std::move(pic)); }

namespace {
// The column or row (its size in points from size) that holds the offset d
// from the sheet's corner, and in d the offset left within it; the search
// stops at the last but one of the nCount lines.
int LineHolding(const CXLSheet& sheet, double (CXLSheet::*size)(int) const, int nCount, double& d) {
  int i = 0;
  for (;;) {
    const double w = (sheet.*size)(i);
    if (w > 0 && d < w) break;
    d -= w;
    if (++i >= nCount - 1) break;
  }
  return i;
}
}  // namespace

void CXLBook::AddPictureAt(int nSheet, std::string strName, std::shared_ptr<const std::vector<unsigned char>> pPng,
                           double dLeft, double dTop, double dWidth, double dHeight) {
  const CXLSheet& sheet = GetSheet(nSheet);
  CXLPicture p;
  p.m_strName = std::move(strName);
  p.m_pPng = std::move(pPng);
  p.m_dWidth = dWidth;
  p.m_dHeight = dHeight;
  double x = std::max(0.0, dLeft), y = std::max(0.0, dTop);
  const int c = LineHolding(sheet, &CXLSheet::GetColumnWidthPoints, kXLMaxCols, x);
  const int r = LineHolding(sheet, &CXLSheet::GetRowHeight, kXLMaxRows, y);
  p.m_nRow = r;
  p.m_nCol = c;
  p.m_dOffsetX = x;
  p.m_dOffsetY = y;
  GetSheet(nSheet).m_Pictures.push_back(std::move(p));
}

const CXLPicture* CXLBook::FindPicture(const std::string& strName) const {
  for (const auto& s : m_Sheets)
    for (const auto& p : s->m_Pictures)
      if (p.m_strName == strName) return &p;
  return nullptr;
}
