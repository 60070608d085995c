#include <Tabwerk/XLControl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <stdexcept>
#include <unistd.h>

#include <Davaro/Davaro.h>

#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLNumberFormat.h>
#include <Tabwerk/XLRangeView.h>
#include <Tabwerk/XLTemplate.h>

#ifndef TABWERK_DEFAULT_TEMPLATE_DIR
#define TABWERK_DEFAULT_TEMPLATE_DIR ""
#endif

namespace {

constexpr int kNewBookSheets = 3;
constexpr size_t kMaxSheetName = 31;  // characters the spreadsheet allows
constexpr double kPictureDpi = 192.0;  // drawings are rendered at twice the screen resolution

std::mutex g_folderMutex;
std::string g_templateFolder;

std::string Str(LPCTSTR s) { return s ? std::string(s) : std::string(); }

// Pictures are written by the report workers side by side (a shared hold);
// removing the folder (RemoveTmpFiles, the end of the process) waits for the
// pictures being written, so that no worker makes the folder again after it
// went, nor loses its file to a removal half-way.
std::shared_timed_mutex g_pictureFolderMutex;
std::atomic<bool> g_bPicturesEnded{false};

// Folder of the picture files of this process; RemoveTmpFiles empties it.
std::filesystem::path PictureFolder() {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  return base / ("velmo-pictures-" + std::to_string(::getpid()));
}

// Cuts a name to the spreadsheet's 31 characters (whole UTF-8 characters)
// and replaces the characters a sheet name may not hold.
std::string SheetNameFrom(const std::string& s) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (chars == kMaxSheetName) break;
    std::string ch = s.substr(i, len);
    if (ch.size() == 1 && std::string(":\\/?*[]").find(ch[0]) != std::string::npos) ch = "_";
    out += ch;
    ++chars;
    i += len;
  }
  while (!out.empty() && out.front() == '\'') out.erase(out.begin());
  while (!out.empty() && out.back() == '\'') out.pop_back();
  return out;
}

}  // namespace

CXLControl::CXLControl(int) {}
CXLControl::~CXLControl() = default;

// ---------------------------------------------------------------- book

void CXLControl::SetTemplateFolder(LPCTSTR szFolder) {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  g_templateFolder = Str(szFolder);
}

CString CXLControl::GetTemplateFolder() {
  {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    if (!g_templateFolder.empty()) return CString(g_templateFolder);
  }
  if (const char* env = std::getenv("VELMO_TEMPLATE_DIR"); env && *env) return CString(env);
  return CString(TABWERK_DEFAULT_TEMPLATE_DIR);
}

BOOL CXLControl::OpenXL(LPCTSTR szPath, LPCTSTR) {
  m_strError.Empty();
  std::string path = Str(szPath);
  // Callers build Windows paths ("…\Calcbook1.dll"): the file name is what
  // names the template.
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  std::string base = dot == std::string::npos ? file : file.substr(0, dot);
  std::string desc;
  if (dot != std::string::npos && file.substr(dot) == ".tpl" && std::filesystem::exists(path)) {
    desc = path;
  } else {
    std::string folder = static_cast<LPCTSTR>(GetTemplateFolder());
    desc = (folder.empty() ? std::string() : folder + "/") + base + ".tpl";
  }
  if (base.empty() || !std::filesystem::is_regular_file(desc)) {
    m_strError = CString(("no template book for \"" + file + "\" (looked for " + desc + ")").c_str());
    return FALSE;
  }
  auto book = std::make_unique<CXLBook>();
  try {
    CXLTemplate::Load(desc, *book);
  } catch (const std::exception& e) {
    m_strError = CString(e.what());
    return FALSE;
  }
  m_pBook = std::move(book);
  m_nActive = 0;
  return TRUE;
}

BOOL CXLControl::NewXL() {
  m_strError.Empty();
  m_pBook = std::make_unique<CXLBook>();
  for (int i = 1; i <= kNewBookSheets; ++i) m_pBook->AddSheet("Sheet" + std::to_string(i));
  m_pBook->m_nSheetCounter = kNewBookSheets;
  m_nActive = 0;
  return TRUE;
}

BOOL CXLControl::SaveAs(LPCTSTR szPath) {
  if (!m_pBook) return FALSE;
  std::string path = Str(szPath);
  // The newer file format: the file carries an "x" after the ".xls" name,
  // where the open-file commands look for it.
  if (path.size() >= 4) {
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".xls") path += "x";
  }
  try {
    m_pBook->SaveXlsx(path, m_nActive);
  } catch (const std::exception& e) {
    m_strError = CString(e.what());
    AfxThrowFileException(CFileException::genericException, errno, path.c_str());
  }
  return TRUE;
}

void CXLControl::QuitXL() {
  m_pBook.reset();
  m_nActive = 0;
}

void CXLControl::RemoveTmpFiles() {
  std::unique_lock<std::shared_timed_mutex> lock(g_pictureFolderMutex);
  std::error_code ec;
  std::filesystem::remove_all(PictureFolder(), ec);
}

void CXLControl::EndTmpFiles() {
  // A worker stuck for longer does not hold the end up.
  std::unique_lock<std::shared_timed_mutex> lock(g_pictureFolderMutex, std::chrono::seconds(10));
  g_bPicturesEnded = true;
  std::error_code ec;
  std::filesystem::remove_all(PictureFolder(), ec);
}

// ---------------------------------------------------------------- sheets

CString CXLControl::GetSheetName() {
  if (!HasBook()) return CString();
  return CString(m_pBook->GetSheet(m_nActive).GetName());
}

BOOL CXLControl::SetActiveSheet(LPCTSTR szName) {
  if (!m_pBook) return FALSE;
  int n = m_pBook->FindSheet(Str(szName));
  if (n < 0) return FALSE;
  m_nActive = n;
  return TRUE;
}

BOOL CXLControl::SetSheetName(LPCTSTR szName, long) {
  if (!HasBook()) return FALSE;
  std::string name = SheetNameFrom(Str(szName));
  if (name.empty()) return FALSE;
  try {
    m_pBook->RenameSheet(m_nActive, name);
  } catch (const std::invalid_argument&) {
    return FALSE;
  }
  return TRUE;
}

long CXLControl::GetSheetsu() { return m_pBook ? m_pBook->GetSheetCount() : 0; }

BOOL CXLControl::AddSheet() {
  if (!m_pBook) return FALSE;
  std::string name;
  do {
    name = "Sheet" + std::to_string(++m_pBook->m_nSheetCounter);
  } while (m_pBook->FindSheet(name) >= 0);
  m_nActive = m_pBook->AddSheet(name);
  return TRUE;
}

BOOL CXLControl::SheetMoveCopy(long nSource, long bCopy, LPCTSTR szName) {
  if (!HasBook()) return FALSE;
  int src = nSource == 0 ? m_nActive : static_cast<int>(nSource) - 1;
  if (src < 0 || src >= m_pBook->GetSheetCount()) return FALSE;
  std::string name = SheetNameFrom(Str(szName));
  if (name.empty()) return FALSE;
  try {
    if (bCopy) {
      m_nActive = m_pBook->CopySheet(src, name);
    } else {
      if (m_pBook->GetSheet(src).GetName() != name) m_pBook->RenameSheet(src, name);
      m_pBook->MoveSheet(src, m_pBook->GetSheetCount() - 1);
      m_nActive = m_pBook->GetSheetCount() - 1;
    }
  } catch (const std::invalid_argument&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CXLControl::SheetDelete() {
  if (!HasBook() || m_pBook->GetSheetCount() <= 1) return FALSE;
  m_pBook->DeleteSheet(m_nActive);
  m_nActive = std::min(m_nActive, m_pBook->GetSheetCount() - 1);
  return TRUE;
}

BOOL CXLControl::DeleteSheetNotUsed(const CStringArray& arrKeep) {
  if (!m_pBook) return FALSE;
  std::set<int> keep;
  for (INT_PTR i = 0; i < arrKeep.GetSize(); ++i) {
    int n = m_pBook->FindSheet(Str(arrKeep.GetAt(i)));
    if (n >= 0) keep.insert(n);
  }
  if (keep.empty()) keep.insert(0);  // a book keeps one sheet
  for (int n = m_pBook->GetSheetCount() - 1; n >= 0; --n)
    if (!keep.count(n)) m_pBook->DeleteSheet(n);
  m_nActive = 0;
  return TRUE;
}

// ---------------------------------------------------------------- values

BOOL CXLControl::SetXL(LPCTSTR szCell, LPCTSTR szText, long) {
  int r, c;
  if (!HasBook() || !XLParseCell(Str(szCell), r, c)) return FALSE;
  return m_pBook->SetEntry(m_nActive, r, c, Str(szText)) ? TRUE : FALSE;
}

BOOL CXLControl::SetXL(LPCTSTR szCell, long, LPCTSTR szText, long nOption) { return SetXL(szCell, szText, nOption); }

BOOL CXLControl::SetXL(int nRow, int nCol, LPCTSTR szText, long) {
  if (!HasBook() || nRow < 0 || nCol < 0 || nRow >= kXLMaxRows || nCol >= kXLMaxCols) return FALSE;
  return m_pBook->SetEntry(m_nActive, nRow, nCol, Str(szText)) ? TRUE : FALSE;
}

BOOL CXLControl::SetXL(int nRow, int nCol, long, LPCTSTR szText, long nOption) {
  return SetXL(nRow, nCol, szText, nOption);
}

CString CXLControl::GetXL(LPCTSTR szCell) {
  std::string cell = Str(szCell);
  int r, c;
  if (!m_pBook) return CString();
  // A sheet-qualified reference ('2. 단면가정'!D12) reads that sheet.
  int sheet = m_nActive;
  size_t bang = cell.rfind('!');
  if (bang != std::string::npos) {
    std::string name = cell.substr(0, bang);
    if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
      std::string un;
      for (size_t i = 1; i + 1 < name.size(); ++i) {
        un += name[i];
        if (name[i] == '\'' && i + 2 < name.size() && name[i + 1] == '\'') ++i;
      }
      name = un;
    }
    sheet = m_pBook->FindSheet(name);
    cell = cell.substr(bang + 1);
  }
  if (sheet < 0 || !XLParseCell(cell, r, c)) return CString();
  return CString(m_pBook->GetDisplayText(sheet, r, c));
}

CString CXLControl::GetXL(int nRow, int nCol) {
  if (!HasBook() || nRow < 0 || nCol < 0) return CString();
  return CString(m_pBook->GetDisplayText(m_nActive, nRow, nCol));
}

void CXLControl::Recalculate() {
  if (m_pBook) m_pBook->Recalculate();
}

// ---------------------------------------------------------------- formats

BOOL CXLControl::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::out_of_range& e) {
    m_strError = CString(e.what());
    return FALSE;
  }
  return TRUE;
}

BOOL CXLControl::ApplyStyle(int nSheet, int r1, int c1, int r2, int c2, const CXLStyle& style) {
  return Guard([&] { m_pBook->ApplyStyle(nSheet, r1, c1, r2, c2, style); });
}

bool CXLControl::Range(LPCTSTR szFirst, LPCTSTR szLast, int& r1, int& c1, int& r2, int& c2) const {
  if (!HasBook()) return false;
  if (!XLParseCell(Str(szFirst), r1, c1) || !XLParseCell(Str(szLast), r2, c2)) return false;
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  return true;
}

#define TABWERK_RANGE_OR_FAIL(a, b)                 \
  int r1, c1, r2, c2;                               \
  if (!Range(a, b, r1, c1, r2, c2)) return FALSE

#define TABWERK_NUMBERS_OR_FAIL()                                      \
  if (!HasBook() || nRow1 < 0 || nCol1 < 0 || nRow2 < 0 || nCol2 < 0) \
    return FALSE

BOOL CXLControl::ApplyStyleField(int nRow1, int nCol1, int nRow2, int nCol2, std::optional<int> CXLStyle::*pField,
                                 int nValue) {
  TABWERK_NUMBERS_OR_FAIL();
  CXLStyle s;
  s.*pField = nValue;
  return ApplyStyle(m_nActive, nRow1, nCol1, nRow2, nCol2, s);
}

BOOL CXLControl::SetMergeCell(LPCTSTR szFirst, LPCTSTR szLast) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  m_pBook->Merge(m_nActive, r1, c1, r2, c2);
  return TRUE;
}

BOOL CXLControl::SetMergeCell(int nRow1, int nCol1, int nRow2, int nCol2) {
  TABWERK_NUMBERS_OR_FAIL();
  m_pBook->Merge(m_nActive, nRow1, nCol1, nRow2, nCol2);
  return TRUE;
}

BOOL CXLControl::SetHoriAlign(LPCTSTR szFirst, LPCTSTR szLast, long nCode) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return SetHoriAlign(r1, c1, r2, c2, nCode);
}

BOOL CXLControl::SetHoriAlign(int nRow1, int nCol1, int nRow2, int nCol2, long nCode) {
  return ApplyStyleField(nRow1, nCol1, nRow2, nCol2, &CXLStyle::m_nHoriAlign, static_cast<int>(nCode));
}

BOOL CXLControl::SetVerAlign(LPCTSTR szFirst, LPCTSTR szLast, long nCode) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return SetVerAlign(r1, c1, r2, c2, nCode);
}

BOOL CXLControl::SetVerAlign(int nRow1, int nCol1, int nRow2, int nCol2, long nCode) {
  return ApplyStyleField(nRow1, nCol1, nRow2, nCol2, &CXLStyle::m_nVertAlign, static_cast<int>(nCode));
}

BOOL CXLControl::SetFonts(LPCTSTR szFirst, LPCTSTR szLast, long nSize, LPCTSTR szFace, long nColor, long bBold) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return SetFonts(r1, c1, r2, c2, nSize, szFace, nColor, bBold);
}

BOOL CXLControl::SetFonts(LPCTSTR szCell, long nSize, LPCTSTR szFace, long nColor, long bBold) {
  return SetFonts(szCell, szCell, nSize, szFace, nColor, bBold);
}

BOOL CXLControl::SetFonts(int nRow1, int nCol1, int nRow2, int nCol2, long nSize, LPCTSTR szFace, long nColor,
                          long bBold) {
  TABWERK_NUMBERS_OR_FAIL();
  CXLStyle s;
  if (nSize > 0) s.m_dSize = static_cast<double>(nSize);
  if (szFace && *szFace) s.m_strFont = Str(szFace);
  s.m_nFontColor = static_cast<int>(nColor);
  s.m_bBold = bBold != 0;
  return ApplyStyle(m_nActive, nRow1, nCol1, nRow2, nCol2, s);
}

BOOL CXLControl::SetFonts(int nRow, int nCol, long nSize, LPCTSTR szFace, long nColor, long bBold) {
  return SetFonts(nRow, nCol, nRow, nCol, nSize, szFace, nColor, bBold);
}

BOOL CXLControl::SetCellColor(LPCTSTR szFirst, LPCTSTR szLast, long nIndex) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return SetCellColor(r1, c1, r2, c2, nIndex);
}

BOOL CXLControl::SetCellColor(int nRow1, int nCol1, int nRow2, int nCol2, long nIndex) {
  return ApplyStyleField(nRow1, nCol1, nRow2, nCol2, &CXLStyle::m_nFillColor,
                         nIndex > 0 ? static_cast<int>(nIndex) : 0);
}

BOOL CXLControl::SetTextOrientation(int nRow, int nCol, long nCode) {
  return ApplyStyleField(nRow, nCol, nRow, nCol, &CXLStyle::m_nOrientation, static_cast<int>(nCode));
}

BOOL CXLControl::SetTextOrientation(LPCTSTR szFirst, LPCTSTR szLast, long nCode) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return ApplyStyleField(r1, c1, r2, c2, &CXLStyle::m_nOrientation, static_cast<int>(nCode));
}

BOOL CXLControl::SetNumberFormat(LPCTSTR szFirst, LPCTSTR szLast, LPCTSTR szFormat) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return SetNumberFormat(r1, c1, r2, c2, szFormat);
}

BOOL CXLControl::SetNumberFormat(LPCTSTR szCell, LPCTSTR szFormat) { return SetNumberFormat(szCell, szCell, szFormat); }

BOOL CXLControl::SetNumberFormat(int nRow1, int nCol1, int nRow2, int nCol2, LPCTSTR szFormat) {
  TABWERK_NUMBERS_OR_FAIL();
  CXLStyle s;
  s.m_strNumberFormat = Str(szFormat);
  return ApplyStyle(m_nActive, nRow1, nCol1, nRow2, nCol2, s);
}

BOOL CXLControl::SetNumberFormat(int nRow, int nCol, LPCTSTR szFormat) {
  return SetNumberFormat(nRow, nCol, nRow, nCol, szFormat);
}

BOOL CXLControl::CellOutLine(LPCTSTR szFirst, LPCTSTR szLast, long nLineStyle, long, long nWeight) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return Guard([&] { m_pBook->SetOutline(m_nActive, r1, c1, r2, c2, XLBorderOfLine(nLineStyle, nWeight)); });
}

BOOL CXLControl::CellOutLineAll(LPCTSTR szFirst, LPCTSTR szLast, long nLineStyle, long, long nWeight) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  return Guard([&] { m_pBook->SetAllBorders(m_nActive, r1, c1, r2, c2, XLBorderOfLine(nLineStyle, nWeight)); });
}

BOOL CXLControl::CellOutLineAll(int nRow1, int nCol1, int nRow2, int nCol2, long nLineStyle, long nKind,
                                long nWeight) {
  if (nRow1 < 0 || nCol1 < 0 || nRow2 < 0 || nCol2 < 0) return FALSE;
  return CellOutLineAll(GetCellStr(nRow1, nCol1), GetCellStr(nRow2, nCol2), nLineStyle, nKind, nWeight);
}

BOOL CXLControl::CellLine(LPCTSTR szFirst, LPCTSTR szLast, long nEdge, long nLineStyle, long nWeight) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  if (nEdge < XL_EDGE_LEFT || nEdge > XL_EDGE_BOTTOM) return FALSE;
  return Guard([&] { m_pBook->SetEdge(m_nActive, r1, c1, r2, c2, static_cast<int>(nEdge), XLBorderOfLine(nLineStyle, nWeight)); });
}

BOOL CXLControl::SetCellWidth(int nFirst, int nLast, double dWidth) {
  if (!HasBook() || nFirst < 0 || nLast < 0) return FALSE;
  m_pBook->SetColumnWidth(m_nActive, nFirst, nLast, dWidth);
  return TRUE;
}

BOOL CXLControl::SetCellWidth(int nCol, double dWidth) { return SetCellWidth(nCol, nCol, dWidth); }

BOOL CXLControl::SetCellHeight(int nFirst, int nLast, double dHeight) {
  if (!HasBook() || nFirst < 0 || nLast < 0) return FALSE;
  m_pBook->SetRowHeight(m_nActive, nFirst, nLast, dHeight);
  return TRUE;
}

double CXLControl::GetCellHeight(long nRow, long nCol) {
  if (!HasBook()) return 0;
  const CXLSheet& s = m_pBook->GetSheet(m_nActive);
  if (nCol < 0 || nRow < 1) return s.GetStandardHeight();
  return s.GetRowHeight(static_cast<int>(nRow) - 1);
}

double CXLControl::GetCellWidth(long, long nCol) {
  if (!HasBook()) return 0;
  const CXLSheet& s = m_pBook->GetSheet(m_nActive);
  if (nCol < 1) return s.GetStandardWidth();
  return s.GetColumnWidth(static_cast<int>(nCol) - 1);
}

// ---------------------------------------------------------------- rows

BOOL CXLControl::InsertRowLine(long nRow, long nCount) {
  if (!HasBook() || nRow < 1 || nCount < 1) return FALSE;
  try {
    m_pBook->InsertRows(m_nActive, static_cast<int>(nRow) - 1, static_cast<int>(nCount));
  } catch (const std::out_of_range&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CXLControl::InsertCopyRowLine(long nFirst, long nLast, long nAt) {
  if (!HasBook() || nFirst < 1 || nLast < 1 || nAt < 1) return FALSE;
  try {
    m_pBook->InsertCopyRows(m_nActive, static_cast<int>(nFirst) - 1, static_cast<int>(nLast) - 1,
                            static_cast<int>(nAt) - 1);
  } catch (const std::out_of_range&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CXLControl::DeleteRowLine(long nFirst, long nLast) {
  if (!HasBook() || nFirst < 1 || nLast < 1) return FALSE;
  if (nFirst > nLast) std::swap(nFirst, nLast);
  m_pBook->GetSheet(m_nActive).m_PendingRowDeletes.emplace_back(static_cast<int>(nFirst) - 1,
                                                                 static_cast<int>(nLast) - 1);
  return TRUE;
}

BOOL CXLControl::DeleteRowLineEnd() {
  if (!m_pBook) return FALSE;
  for (int n = 0; n < m_pBook->GetSheetCount(); ++n) {
    auto pending = std::move(m_pBook->GetSheet(n).m_PendingRowDeletes);
    m_pBook->GetSheet(n).m_PendingRowDeletes.clear();
    if (pending.empty()) continue;
    // Registered ranges may overlap; they are joined and deleted from the
    // bottom up so that every registered number meant the row it named.
    std::sort(pending.begin(), pending.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& p : pending) {
      if (!joined.empty() && p.first <= joined.back().second + 1)
        joined.back().second = std::max(joined.back().second, p.second);
      else
        joined.push_back(p);
    }
    for (auto it = joined.rbegin(); it != joined.rend(); ++it) m_pBook->DeleteRows(n, it->first, it->second);
  }
  return TRUE;
}

BOOL CXLControl::DeleteRowLineDirect(long nFirst, long nLast) {
  if (!HasBook() || nFirst < 1 || nLast < 1) return FALSE;
  m_pBook->DeleteRows(m_nActive, static_cast<int>(nFirst) - 1, static_cast<int>(nLast) - 1);
  return TRUE;
}

BOOL CXLControl::DeleteColSell(long nRow1, long nCol1, long nRow2, long nCol2) {
  if (!HasBook() || nRow1 < 1 || nCol1 < 1 || nRow2 < 1 || nCol2 < 1) return FALSE;
  m_pBook->DeleteBlockShiftLeft(m_nActive, static_cast<int>(nRow1) - 1, static_cast<int>(nCol1) - 1,
                                static_cast<int>(nRow2) - 1, static_cast<int>(nCol2) - 1);
  return TRUE;
}

// ---------------------------------------------------------------- page

BOOL CXLControl::SetPrintArea(LPCTSTR szFirst, LPCTSTR szLast) {
  TABWERK_RANGE_OR_FAIL(szFirst, szLast);
  m_pBook->GetSheet(m_nActive).m_PrintArea = CXLRect{r1, c1, r2, c2};
  return TRUE;
}

BOOL CXLControl::SetPageDirection(long nDirection) {
  if (!HasBook()) return FALSE;
  m_pBook->GetSheet(m_nActive).m_bLandscape = nDirection == 1;
  return TRUE;
}

BOOL CXLControl::SetPageSetupCenterHori(long bCenter) {
  if (!HasBook()) return FALSE;
  m_pBook->GetSheet(m_nActive).m_bCenterHori = bCenter != 0;
  return TRUE;
}

// ---------------------------------------------------------------- addresses

CString CXLControl::GetCellStr(long nRow, long nCol) {
  if (nRow < 0 || nCol < 0) return CString();
  return CString(XLCellName(static_cast<int>(nRow), static_cast<int>(nCol)));
}

CString CXLControl::GetVertStrCol(long nCol) {
  if (nCol < 1) return CString();
  return CString(XLColumnName(static_cast<int>(nCol) - 1));
}

// ---------------------------------------------------------------- pictures

BOOL CXLControl::AddDomWmfAuto(CDavaro* pDom, LPCTSTR, double dLeft, double dTop, double dWidth, double dHeight) {
  if (!HasBook() || !pDom || dWidth <= 0 || dHeight <= 0) return FALSE;
  // The picture file goes to the temporary folder (never the installation
  // folder), drawn at twice the screen's 96 dpi so that it prints sharply;
  // the book keeps the bytes itself.
  static std::atomic<int> s_nPicture{0};
  // A caller that never asks for RemoveTmpFiles still leaves no folder
  // behind: the process removes it when it ends, after the pictures being
  // written (a worker stuck for longer does not hold the end up), and no
  // picture is written after that.
  static const bool s_bRemoveAtExit = (std::atexit(&CXLControl::EndTmpFiles), true);
  (void)s_bRemoveAtExit;
  std::shared_lock<std::shared_timed_mutex> folderHold(g_pictureFolderMutex);
  if (g_bPicturesEnded) {
    m_strError = "the program is ending: no picture is written";
    return FALSE;
  }
  std::error_code ec;
  std::filesystem::create_directories(PictureFolder(), ec);
  const std::filesystem::path file = PictureFolder() / ("drawing" + std::to_string(++s_nPicture) + ".png");
  const int nWidth = std::max(1, static_cast<int>(dWidth * kPictureDpi / 72.0 + 0.5));
  const int nHeight = std::max(1, static_cast<int>(dHeight * kPictureDpi / 72.0 + 0.5));
  if (!pDom->GetBitmapOfDxf(nWidth, nHeight, CString(file.string()))) {
    std::filesystem::remove(file, ec);
    m_strError = "the drawing could not be rendered to a picture (is the drawing renderer installed?)";
    return FALSE;
  }
  auto png = std::make_shared<std::vector<unsigned char>>();
  {
    std::ifstream in(file, std::ios::binary);
    png->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The book and the viewer hold the bytes; the file is not read again, so a
  // long session leaves no pictures behind even before RemoveTmpFiles.
  std::filesystem::remove(file, ec);
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (png->size() < 33 || !std::equal(kSig, kSig + 8, png->begin())) {
    m_strError = CString(("the drawing's picture " + file.string() + " is no PNG image").c_str());
    return FALSE;
  }
  std::shared_ptr<const std::vector<unsigned char>> shared = png;
  m_pBook->AddPictureAt(m_nActive, file.filename().string(), shared, dLeft, dTop, dWidth, dHeight);
  CWmfViewerDlg::Instance().SetPicture(pDom, shared);
  return TRUE;
}

BOOL CXLControl::CopyPicture(CXLControl* pSource, LPCTSTR szName, LPCTSTR szCell) {
  int r, c;
  if (!HasBook() || !pSource || !pSource->m_pBook || !XLParseCell(Str(szCell), r, c)) return FALSE;
  const CXLPicture* src = pSource->m_pBook->FindPicture(Str(szName));
  if (!src) {
    m_strError = CString(("the picture book holds no picture \"" + Str(szName) + "\"").c_str());
    return FALSE;
  }
  CXLPicture p = *src;
  p.m_nRow = r;
  p.m_nCol = c;
  p.m_dOffsetX = 0;
  p.m_dOffsetY = 0;
  m_pBook->AddPicture(m_nActive, std::move(p));
  return TRUE;
}

CWmfViewerDlg* CXLControl::GetWmfViewer() { return &CWmfViewerDlg::Instance(); }

BOOL CXLControl::GetRangeView(long nRow1, long nCol1, long nRow2, long nCol2, CXLRangeView& view) {
  if (!HasBook() || nRow1 < 1 || nCol1 < 1 || nRow2 < nRow1 || nCol2 < nCol1) return FALSE;
  const int r1 = static_cast<int>(nRow1) - 1, c1 = static_cast<int>(nCol1) - 1;
  const int r2 = static_cast<int>(nRow2) - 1, c2 = static_cast<int>(nCol2) - 1;
  const CXLSheet& s = m_pBook->GetSheet(m_nActive);
  view = CXLRangeView();
  view.m_nRows = r2 - r1 + 1;
  view.m_nCols = c2 - c1 + 1;
  for (int c = c1; c <= c2; ++c) view.m_ColWidths.push_back(s.GetColumnWidthPoints(c));
  for (int r = r1; r <= r2; ++r) view.m_RowHeights.push_back(s.GetRowHeight(r));
  view.m_Cells.reserve(static_cast<size_t>(view.m_nRows) * view.m_nCols);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      CXLRangeView::CCell cell;
      CXLValue v = m_pBook->GetValue(m_nActive, r, c);
      cell.m_Style = m_pBook->GetEffectiveStyle(m_nActive, r, c);
      cell.m_strText = CXLNumberFormat::Format(v, cell.m_Style.m_strNumberFormat.value_or(""));
      cell.m_bNumber = v.IsNumber();
      view.m_Cells.push_back(std::move(cell));
    }
  for (const auto& m : s.m_Merges) {
    CXLRect box{r1, c1, r2, c2};
    if (!m.Intersects(box)) continue;
    view.m_Merges.push_back({std::max(m.m_nRow1, r1) - r1, std::max(m.m_nCol1, c1) - c1,
                             std::min(m.m_nRow2, r2) - r1, std::min(m.m_nCol2, c2) - c1});
  }
  return TRUE;
}

BOOL CXLControl::GetSheetView(CXLRangeView& view) {
  if (!HasBook()) return FALSE;
  const CXLSheet& s = m_pBook->GetSheet(m_nActive);
  int lastRow, lastCol;
  s.GetUsedRange(lastRow, lastCol);
  for (const auto& m : s.m_Merges) {
    lastRow = std::max(lastRow, m.m_nRow2);
    lastCol = std::max(lastCol, m.m_nCol2);
  }
  if (lastRow < 0 || lastCol < 0) return FALSE;
  return GetRangeView(1, 1, lastRow + 1, lastCol + 1, view);
}
