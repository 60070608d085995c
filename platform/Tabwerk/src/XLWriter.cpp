// Writing a CXLBook as an .xlsx file through libxlsxwriter.  Every formula
// is written with its computed value so that a viewer that does not compute
// shows the numbers; sheet, column and row formats are written as such.
#include <Tabwerk/XLBook.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unistd.h>

#include <xlsxwriter.h>

namespace {

uint8_t HoriAlign(int n) {
  switch (n) {
    case XL_HALIGN_LEFT: return LXW_ALIGN_LEFT;
    case XL_HALIGN_RIGHT: return LXW_ALIGN_RIGHT;
    case XL_HALIGN_JUSTIFY: return LXW_ALIGN_JUSTIFY;
    case XL_HALIGN_CENTER: return LXW_ALIGN_CENTER;
    case XL_HALIGN_CENTER_ACROSS: return LXW_ALIGN_CENTER_ACROSS;
  }
  return LXW_ALIGN_NONE;
}

uint8_t VertAlign(int n) {
  switch (n) {
    case XL_VALIGN_TOP: return LXW_ALIGN_VERTICAL_TOP;
    case XL_VALIGN_BOTTOM: return LXW_ALIGN_VERTICAL_BOTTOM;
    case XL_VALIGN_CENTER: return LXW_ALIGN_VERTICAL_CENTER;
    case XL_VALIGN_JUSTIFY: return LXW_ALIGN_VERTICAL_JUSTIFY;
  }
  return LXW_ALIGN_NONE;
}

uint8_t Border(int n) {
  switch (n) {
    case XL_BORDER_HAIR: return LXW_BORDER_HAIR;
    case XL_BORDER_THIN: return LXW_BORDER_THIN;
    case XL_BORDER_MEDIUM: return LXW_BORDER_MEDIUM;
    case XL_BORDER_THICK: return LXW_BORDER_THICK;
    case XL_BORDER_DASHED: return LXW_BORDER_DASHED;
    case XL_BORDER_DOTTED: return LXW_BORDER_DOTTED;
    case XL_BORDER_DOUBLE: return LXW_BORDER_DOUBLE;
  }
  return LXW_BORDER_NONE;
}

// The library reads 0 as "no colour": black has its own value.
lxw_color_t Color(long rgb) { return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb); }

// Pixel size and resolution of a PNG; false when the bytes are no PNG.
bool PngInfo(const std::vector<unsigned char>& b, uint32_t& w, uint32_t& h, double& dpiX, double& dpiY) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() < 33 || !std::equal(kSig, kSig + 8, b.begin())) return false;
  auto be32 = [&](size_t i) {
    return (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | uint32_t(b[i + 3]);
  };
  w = be32(16);
  h = be32(20);
  dpiX = dpiY = 96;
  size_t i = 8;
  while (i + 8 <= b.size()) {
    uint32_t len = be32(i);
    if (len > b.size() - i - 8) break;
    if (std::equal(b.begin() + i + 4, b.begin() + i + 8, "pHYs") && len >= 9 && b[i + 16] == 1) {
      dpiX = be32(i + 8) * 0.0254;
      dpiY = be32(i + 12) * 0.0254;
      if (dpiX <= 0 || dpiY <= 0) dpiX = dpiY = 96;
      break;
    }
    if (std::equal(b.begin() + i + 4, b.begin() + i + 8, "IDAT")) break;
    i += 12 + len;
  }
  return w > 0 && h > 0;
}

// The rows a picture covers, from its anchor row down to the row its lower
// edge falls in; empty when every row not set on its own is 15 points high,
// as the library assumes.
std::set<int> RowsUnderPictures(const CXLSheet& sheet) {
  std::set<int> rows;
  if (sheet.GetStandardHeight() == CXLSheet::kStandardHeight) return rows;
  for (const auto& p : sheet.m_Pictures) {
    if (!p.m_pPng || p.m_pPng->empty()) continue;
    uint32_t w, h;
    double dx, dy;
    if (!PngInfo(*p.m_pPng, w, h, dx, dy)) continue;
    const double bottom = p.m_dOffsetY + (p.m_dHeight > 0 ? p.m_dHeight : h * 72.0 / dy);
    double top = 0;
    for (int r = p.m_nRow; r < kXLMaxRows; ++r) {
      rows.insert(r);
      top += sheet.GetRowHeight(r);
      if (top > bottom) break;
    }
  }
  return rows;
}

class CWriter {
public:
  CWriter(CXLBook& book, lxw_workbook* wb) : m_book(book), m_wb(wb) {}

  // The library's calls that make the format of a style, in the order they
  // are made: two styles that come to the same calls share one format.
  // Styles differ in fields the file does not show (colour 0 and none,
  // regular set or unset, an empty number format): the library gives equal
  // formats one index, but finds it by hashing the whole format again for
  // every cell written with a second object.
  struct SFormatCalls {
    std::optional<std::string> font, numFormat;
    std::optional<double> size;
    bool bold = false;
    std::optional<lxw_color_t> fontColor, fillColor;
    uint8_t hori = LXW_ALIGN_NONE, vert = LXW_ALIGN_NONE, rotation = 0;
    std::array<std::optional<uint8_t>, 4> border;
    auto operator<=>(const SFormatCalls&) const = default;
  };

  static SFormatCalls CallsOf(const CXLStyle& s) {
    SFormatCalls k;
    k.font = s.m_strFont;
    k.size = s.m_dSize;
    k.bold = s.m_bBold && *s.m_bBold;
    if (s.m_nFontColor && XLPaletteColor(*s.m_nFontColor) >= 0) k.fontColor = Color(XLPaletteColor(*s.m_nFontColor));
    if (s.m_nFillColor && XLPaletteColor(*s.m_nFillColor) >= 0) k.fillColor = Color(XLPaletteColor(*s.m_nFillColor));
    if (s.m_nHoriAlign) k.hori = HoriAlign(*s.m_nHoriAlign);
    if (s.m_nVertAlign) k.vert = VertAlign(*s.m_nVertAlign);
    if (s.m_strNumberFormat && !s.m_strNumberFormat->empty()) k.numFormat = s.m_strNumberFormat;
    for (int i = 0; i < 4; ++i)
      if (s.m_nBorder[i]) k.border[i] = Border(*s.m_nBorder[i]);
    k.rotation = s.m_nOrientation && *s.m_nOrientation == 2 ? 1 : 0;
    return k;
  }

  // A new format of the library made by the calls, in their order.
  lxw_format* MakeFormat(const SFormatCalls& k) {
    lxw_format* f = workbook_add_format(m_wb);
    if (k.font) format_set_font_name(f, k.font->c_str());
    if (k.size) format_set_font_size(f, *k.size);
    if (k.bold) format_set_bold(f);
    if (k.fontColor) format_set_font_color(f, *k.fontColor);
    if (k.fillColor) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, *k.fillColor);
    }
    if (k.hori != LXW_ALIGN_NONE) format_set_align(f, k.hori);
    if (k.vert != LXW_ALIGN_NONE) format_set_align(f, k.vert);
    if (k.numFormat) format_set_num_format(f, k.numFormat->c_str());
    if (k.border[0]) format_set_left(f, *k.border[0]);
    if (k.border[1]) format_set_right(f, *k.border[1]);
    if (k.border[2]) format_set_top(f, *k.border[2]);
    if (k.border[3]) format_set_bottom(f, *k.border[3]);
    if (k.rotation) format_set_rotation(f, 270);  // stacked, read downwards
    return f;
  }

  lxw_format* Format(const CXLStyle& s) {
    if (s.IsEmpty()) return nullptr;
    auto it = m_formats.find(s);
    if (it != m_formats.end()) return it->second;
    const SFormatCalls calls = CallsOf(s);
    if (auto same = m_formatsByCalls.find(calls); same != m_formatsByCalls.end()) {
      m_formats.emplace(s, same->second);
      return same->second;
    }
    lxw_format* f = MakeFormat(calls);
    m_formats.emplace(s, f);
    m_formatsByCalls.emplace(calls, f);
    return f;
  }

  // Format of the layers given by their style indexes (sheet, column, row, cell).
  lxw_format* Layers(int a, int b, int c, int d) {
    std::array<int, 4> key{a, b, c, d};
    // Cells side by side mostly carry the same layers.
    if (m_pLastLayers && m_lastLayers == key) return m_pLastLayers->second;
    auto it = m_layers.find(key);
    if (it != m_layers.end()) {
      m_lastLayers = key;
      m_pLastLayers = &*it;
      return it->second;
    }
    CXLStyle s = m_book.GetStyle(a);
    s.Overlay(m_book.GetStyle(b));
    s.Overlay(m_book.GetStyle(c));
    s.Overlay(m_book.GetStyle(d));
    lxw_format* f = Format(s);
    m_layers.emplace(key, f);
    return f;
  }

  void Check(lxw_error e, const CXLSheet& sheet, const char* what) {
    if (e != LXW_NO_ERROR)
      throw std::runtime_error(std::string("sheet \"") + sheet.GetName() + "\": " + what + ": " + lxw_strerror(e));
  }

  lxw_worksheet* WriteSheet(CXLSheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(m_wb, sheet.GetName().c_str());
    if (!ws) throw std::runtime_error("sheet \"" + sheet.GetName() + "\" cannot be written (name refused)");
    const int sheetStyle = sheet.m_nSheetStyle;
    auto colStyle = [&](int c) {
      auto it = sheet.m_ColStyle.find(c);
      return it == sheet.m_ColStyle.end() ? 0 : it->second;
    };
    // Columns: the sheet's format and width over columns A..IV, column
    // formats and widths where set, in runs of equal columns.
    const bool sheetWide = sheetStyle != 0 || sheet.m_dDefaultWidth >= 0;
    int lastCol = CXLBook::kWholeColsLast;
    if (!sheet.m_ColStyle.empty()) lastCol = std::max(lastCol, sheet.m_ColStyle.rbegin()->first);
    if (!sheet.m_ColWidth.empty()) lastCol = std::max(lastCol, sheet.m_ColWidth.rbegin()->first);
    int c = 0;
    while (c <= lastCol) {
      const bool set = (sheetWide && c <= CXLBook::kWholeColsLast) || sheet.m_ColStyle.count(c) || sheet.m_ColWidth.count(c);
      if (!set) { ++c; continue; }
      const double w = sheet.GetColumnWidth(c);
      const int cs = colStyle(c);
      int e = c;
      while (e + 1 <= lastCol) {
        const int n = e + 1;
        const bool nset = (sheetWide && n <= CXLBook::kWholeColsLast) || sheet.m_ColStyle.count(n) || sheet.m_ColWidth.count(n);
        if (!nset || sheet.GetColumnWidth(n) != w || colStyle(n) != cs) break;
        e = n;
      }
      lxw_row_col_options opt{};
      opt.hidden = w == 0;
      Check(worksheet_set_column_opt(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(e), w,
                                     Layers(sheetStyle, cs, 0, 0), &opt),
            sheet, "column format");
      c = e + 1;
    }
    if (sheet.m_dDefaultHeight >= 0) worksheet_set_default_row(ws, sheet.m_dDefaultHeight, LXW_FALSE);

    for (const auto& m : sheet.m_Merges) {
      const CXLCellData* d = sheet.FindCell(m.m_nRow1, m.m_nCol1);
      const CXLRow* row = sheet.FindRow(m.m_nRow1);
      Check(worksheet_merge_range(ws, m.m_nRow1, static_cast<lxw_col_t>(m.m_nCol1), m.m_nRow2,
                                  static_cast<lxw_col_t>(m.m_nCol2), "",
                                  Layers(sheetStyle, colStyle(m.m_nCol1), row ? row->m_nStyle : 0, d ? d->m_nStyle : 0)),
            sheet, "merged range");
    }

    // The library places a picture by the heights of the rows it spans and
    // takes rows it was told nothing about as 15 points high: rows under a
    // picture get their height written whenever the sheet's own is another.
    const std::set<int> pictureRows = RowsUnderPictures(sheet);
    for (int r : pictureRows) {
      if (r < sheet.GetRowCount()) continue;
      Check(worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r), sheet.GetRowHeight(r), nullptr, nullptr), sheet,
            "row format");
    }

    for (int r = 0; r < sheet.GetRowCount(); ++r) {
      CXLRow& row = sheet.m_Rows[r];
      if (row.m_nStyle != 0 || row.m_dHeight >= 0 || pictureRows.count(r)) {
        lxw_row_col_options opt{};
        const double h = sheet.GetRowHeight(r);
        opt.hidden = h == 0;
        Check(worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r), h,
                                    row.m_nStyle ? Layers(sheetStyle, 0, row.m_nStyle, 0) : nullptr, &opt),
              sheet, "row format");
      }
      for (int col = 0; col < static_cast<int>(row.m_Cells.size()); ++col) {
        CXLCellData& d = row.m_Cells[col];
        if (d.IsUnused()) continue;
        lxw_format* f = Layers(sheetStyle, colStyle(col), row.m_nStyle, d.m_nStyle);
        const auto rr = static_cast<lxw_row_t>(r);
        const auto cc = static_cast<lxw_col_t>(col);
        lxw_error e = LXW_NO_ERROR;
        const CXLValue& v = d.m_Value;
        if (d.m_pFormula) {
          std::string text = CXLFormula::Print(*d.m_pFormula->m_pRoot, sheet.GetId(), m_book);
          switch (v.m_nType) {
            case CXLValue::Number: e = worksheet_write_formula_num(ws, rr, cc, text.c_str(), f, v.m_dNumber); break;
            case CXLValue::Bool: e = worksheet_write_formula_num(ws, rr, cc, text.c_str(), f, v.m_dNumber); break;
            case CXLValue::Text: e = worksheet_write_formula_str(ws, rr, cc, text.c_str(), f, v.m_strText.c_str()); break;
            case CXLValue::Error:
              e = worksheet_write_formula_str(ws, rr, cc, text.c_str(), f, XLErrorText(v.m_nError));
              break;
            case CXLValue::Empty: e = worksheet_write_formula_num(ws, rr, cc, text.c_str(), f, 0); break;
          }
        } else {
          switch (v.m_nType) {
            case CXLValue::Number: e = worksheet_write_number(ws, rr, cc, v.m_dNumber, f); break;
            case CXLValue::Bool: e = worksheet_write_boolean(ws, rr, cc, v.m_dNumber != 0, f); break;
            case CXLValue::Text: e = worksheet_write_string(ws, rr, cc, v.m_strText.c_str(), f); break;
            case CXLValue::Error:
              e = worksheet_write_formula_str(ws, rr, cc, XLErrorText(v.m_nError), f, XLErrorText(v.m_nError));
              break;
            case CXLValue::Empty: e = worksheet_write_blank(ws, rr, cc, f); break;
          }
        }
        if (e != LXW_NO_ERROR) Check(e, sheet, ("cell " + XLCellName(r, col)).c_str());
      }
    }

    for (const auto& p : sheet.m_Pictures) {
      if (!p.m_pPng || p.m_pPng->empty()) continue;
      uint32_t w, h;
      double dx, dy;
      if (!PngInfo(*p.m_pPng, w, h, dx, dy))
        throw std::runtime_error("sheet \"" + sheet.GetName() + "\": picture \"" + p.m_strName + "\" is no PNG image");
      // Points to the viewer's pixels at 96 dpi; the library scales by the
      // image's own resolution.
      lxw_image_options opt{};
      opt.x_offset = static_cast<int32_t>(p.m_dOffsetX * 96.0 / 72.0 + 0.5);
      opt.y_offset = static_cast<int32_t>(p.m_dOffsetY * 96.0 / 72.0 + 0.5);
      opt.x_scale = p.m_dWidth > 0 ? p.m_dWidth * 96.0 / 72.0 / (w * 96.0 / dx) : 1.0;
      opt.y_scale = p.m_dHeight > 0 ? p.m_dHeight * 96.0 / 72.0 / (h * 96.0 / dy) : 1.0;
      m_names.push_back(p.m_strName);
      opt.description = m_names.back().empty() ? nullptr : m_names.back().data();
      Check(worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(p.m_nRow), static_cast<lxw_col_t>(p.m_nCol),
                                              p.m_pPng->data(), p.m_pPng->size(), &opt),
            sheet, "picture");
    }

    if (sheet.m_PrintArea) {
      const CXLRect& a = *sheet.m_PrintArea;
      Check(worksheet_print_area(ws, a.m_nRow1, static_cast<lxw_col_t>(a.m_nCol1), a.m_nRow2,
                                 static_cast<lxw_col_t>(a.m_nCol2)),
            sheet, "print area");
    }
    if (sheet.m_bLandscape) worksheet_set_landscape(ws);
    if (sheet.m_bCenterHori) worksheet_center_horizontally(ws);
    // Every sheet prints on A4, the width of what it holds on one page and
    // as many pages down as it needs: a calculation sheet cut into a left
    // and a right half is no sheet an engineer can sign.
    worksheet_set_paper(ws, 9);
    worksheet_set_margins(ws, CXLSheet::kSideMargin / 72.0, CXLSheet::kSideMargin / 72.0, 0.6, 0.6);
    worksheet_fit_to_pages(ws, 1, 0);
    return ws;
  }

private:
  CXLBook& m_book;
  lxw_workbook* m_wb;
  std::map<CXLStyle, lxw_format*> m_formats;
  std::map<SFormatCalls, lxw_format*> m_formatsByCalls;
  std::map<std::array<int, 4>, lxw_format*> m_layers;
  std::array<int, 4> m_lastLayers{};
  const std::pair<const std::array<int, 4>, lxw_format*>* m_pLastLayers = nullptr;  // in m_layers, which keeps it
  std::list<std::string> m_names;  // picture descriptions live until the book is closed
};

}  // namespace

void CXLBook::SaveXlsx(const std::string& strPath, int nActiveSheet) {
  if (m_Sheets.empty()) throw std::runtime_error("a workbook without sheets cannot be saved: " + strPath);
  Recalculate();
  // Written beside the target and renamed over it only when complete, so a
  // failure never leaves a half-written file in place of a good one.
  static std::atomic<int> s_nSave{0};
  const std::string tmp = strPath + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++s_nSave);
  lxw_workbook* wb = workbook_new(tmp.c_str());
  if (!wb) throw std::runtime_error("cannot create the workbook file " + tmp);
  try {
    CWriter w(*this, wb);
    for (int i = 0; i < GetSheetCount(); ++i) {
      lxw_worksheet* ws = w.WriteSheet(*m_Sheets[i]);
      if (i == nActiveSheet) worksheet_activate(ws);
    }
  } catch (...) {
    workbook_close(wb);
    std::remove(tmp.c_str());
    throw;
  }
  lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR) {
    std::remove(tmp.c_str());
    throw std::runtime_error("cannot write " + strPath + ": " + lxw_strerror(e));
  }
  if (std::rename(tmp.c_str(), strPath.c_str()) != 0) {
    std::remove(tmp.c_str());
    throw std::runtime_error("cannot replace " + strPath);
  }
}
