#include <Tabwerk/XLTemplate.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <Tabwerk/XLBook.h>

namespace {

struct CToken {
  std::string text;
  bool quoted = false;
};

struct CLine {
  int number = 0;
  std::vector<CToken> tokens;
};

class CLoader {
public:
  CLoader(const std::string& folder, const std::string& name, CXLBook& book)
      : m_folder(folder), m_name(name), m_book(book) {}

  void Run(const std::string& text) {
    std::vector<CLine> lines;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
      ++n;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      CLine l;
      l.number = n;
      m_line = n;
      l.tokens = Tokenize(raw);
      if (!l.tokens.empty()) lines.push_back(std::move(l));
    }
    // Sheets first, so that formulas may name sheets defined further down.
    for (const auto& l : lines) {
      m_line = l.number;
      if (l.tokens[0].text == "sheet") {
        if (l.tokens.size() != 2) Fail("sheet takes one name");
        if (m_book.FindSheet(l.tokens[1].text) >= 0) continue;  // described in parts
        try {
          m_book.AddSheet(l.tokens[1].text);
        } catch (const std::invalid_argument& e) {
          Fail(e.what());
        }
      }
    }
    if (m_book.GetSheetCount() == 0) { m_line = 0; Fail("the template defines no sheet"); }
    int sheet = -1;
    for (const auto& l : lines) {
      m_line = l.number;
      const auto& t = l.tokens;
      const std::string& kw = t[0].text;
      if (kw == "sheet") { sheet = m_book.FindSheet(t[1].text); continue; }
      if (sheet < 0) Fail("\"" + kw + "\" before the first sheet");
      try {
        Statement(sheet, t);
      } catch (const std::out_of_range& e) {
        Fail(e.what());
      }
    }
    int counter = 0;
    for (int i = 0; i < m_book.GetSheetCount(); ++i) {
      const std::string& s = m_book.GetSheet(i).GetName();
      if (s.size() > 5 && s.compare(0, 5, "Sheet") == 0 &&
          std::all_of(s.begin() + 5, s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
          s.size() < 12)
        counter = std::max(counter, std::atoi(s.c_str() + 5));
    }
    m_book.m_nSheetCounter = counter;
  }

private:
  std::string m_folder, m_name;
  CXLBook& m_book;
  int m_line = 0;
  std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> m_pictures;

  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(m_name + (m_line > 0 ? ":" + std::to_string(m_line) : std::string()) + ": " + why);
  }

  std::vector<CToken> Tokenize(const std::string& s) {
    std::vector<CToken> out;
    size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == ' ' || c == '\t') { ++i; continue; }
      if (c == '#') break;
      CToken t;
      if (c == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < s.size()) {
          char d = s[i++];
          if (d == '"') { closed = true; break; }
          if (d == '\\' && i < s.size()) {
            char e = s[i++];
            t.text += e == 'n' ? '\n' : e;
            continue;
          }
          t.text += d;
        }
        if (!closed) Fail("text not closed with \"");
      } else {
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') t.text += s[i++];
      }
      out.push_back(std::move(t));
    }
    return out;
  }

  double Number(const CToken& t) const {
    char* end = nullptr;
    double d = std::strtod(t.text.c_str(), &end);
    if (t.text.empty() || *end != '\0') Fail("number expected, found \"" + t.text + "\"");
    return d;
  }
  int Int(const CToken& t) const {
    double d = Number(t);
    if (d != static_cast<int>(d)) Fail("whole number expected, found \"" + t.text + "\"");
    return static_cast<int>(d);
  }

  // "A1", "A1:D4", "A:C" (whole columns), "3:5" (whole rows), "*".
  void Range(const std::string& s, int& r1, int& c1, int& r2, int& c2) const {
    if (s == "*") { r1 = 0; c1 = 0; r2 = CXLBook::kWholeRowsLast; c2 = CXLBook::kWholeColsLast; return; }
    size_t colon = s.find(':');
    std::string a = s.substr(0, colon), b = colon == std::string::npos ? a : s.substr(colon + 1);
    auto allDigits = [](const std::string& x) {
      return !x.empty() && std::all_of(x.begin(), x.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    auto allAlpha = [](const std::string& x) {
      return !x.empty() && x.size() <= 3 &&
             std::all_of(x.begin(), x.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    if (allDigits(a) && allDigits(b)) {
      r1 = std::atoi(a.c_str()) - 1;
      r2 = std::atoi(b.c_str()) - 1;
      c1 = 0;
      c2 = CXLBook::kWholeColsLast;
      if (r1 < 0 || r2 < 0) Fail("rows count from 1: \"" + s + "\"");
    } else if (allAlpha(a) && allAlpha(b)) {
      int dummy;
      XLParseCell(a + "1", dummy, c1);
      XLParseCell(b + "1", dummy, c2);
      r1 = 0;
      r2 = CXLBook::kWholeRowsLast;
    } else if (!XLParseCell(a, r1, c1) || !XLParseCell(b, r2, c2)) {
      Fail("range expected, found \"" + s + "\"");
    }
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
  }

  void Need(const std::vector<CToken>& t, size_t nMin, size_t nMax, const char* usage) const {
    if (t.size() < nMin || t.size() > nMax) Fail(std::string("usage: ") + usage);
  }

  std::shared_ptr<const std::vector<unsigned char>> Picture(const std::string& file) {
    auto it = m_pictures.find(file);
    if (it != m_pictures.end()) return it->second;
    if (file.find("..") != std::string::npos || (!file.empty() && file[0] == '/'))
      Fail("picture file \"" + file + "\" must lie in the template folder");
    std::string path = m_folder.empty() ? file : m_folder + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("picture file \"" + path + "\" cannot be read");
    auto data = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data->size() < 33 || !std::equal(kSig, kSig + 8, data->begin())) Fail("picture file \"" + path + "\" is no PNG image");
    m_pictures[file] = data;
    return data;
  }

  void Statement(int sheet, const std::vector<CToken>& t) {
    const std::string& kw = t[0].text;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (kw == "width") {
      Need(t, 3, 3, "width <columns> <characters>");
      Range(t[1].text, r1, c1, r2, c2);
      m_book.SetColumnWidth(sheet, c1, c2, Number(t[2]));
    } else if (kw == "height") {
      Need(t, 3, 3, "height <rows> <points>");
      Range(t[1].text, r1, c1, r2, c2);
      m_book.SetRowHeight(sheet, r1, r2, Number(t[2]));
    } else if (kw == "font") {
      Need(t, 4, 7, "font <range> <size> \"<face>\" [colour <index>] [bold]");
      Range(t[1].text, r1, c1, r2, c2);
      CXLStyle s;
      s.m_dSize = Number(t[2]);
      s.m_strFont = t[3].text;
      for (size_t i = 4; i < t.size(); ++i) {
        if (t[i].text == "bold") s.m_bBold = true;
        else if (t[i].text == "colour" && i + 1 < t.size()) s.m_nFontColor = Int(t[++i]);
        else Fail("unknown font option \"" + t[i].text + "\"");
      }
      if (!s.m_bBold) s.m_bBold = false;
      m_book.ApplyStyle(sheet, r1, c1, r2, c2, s);
    } else if (kw == "fill") {
      Need(t, 3, 3, "fill <range> <palette index>");
      Range(t[1].text, r1, c1, r2, c2);
      CXLStyle s;
      s.m_nFillColor = Int(t[2]);
      m_book.ApplyStyle(sheet, r1, c1, r2, c2, s);
    } else if (kw == "halign" || kw == "valign") {
      Need(t, 3, 3, "halign|valign <range> <code>");
      Range(t[1].text, r1, c1, r2, c2);
      CXLStyle s;
      (kw == "halign" ? s.m_nHoriAlign : s.m_nVertAlign) = Int(t[2]);
      m_book.ApplyStyle(sheet, r1, c1, r2, c2, s);
    } else if (kw == "numfmt") {
      Need(t, 3, 3, "numfmt <range> \"<format>\"");
      Range(t[1].text, r1, c1, r2, c2);
      CXLStyle s;
      s.m_strNumberFormat = t[2].text;
      m_book.ApplyStyle(sheet, r1, c1, r2, c2, s);
    } else if (kw == "vertical") {
      Need(t, 2, 2, "vertical <range>");
      Range(t[1].text, r1, c1, r2, c2);
      CXLStyle s;
      s.m_nOrientation = 2;
      m_book.ApplyStyle(sheet, r1, c1, r2, c2, s);
    } else if (kw == "border") {
      Need(t, 3, 5, "border <range> outline|all|left|right|top|bottom [<line style> <weight>]");
      Range(t[1].text, r1, c1, r2, c2);
      int b = t.size() == 5 ? XLBorderOfLine(Int(t[3]), Int(t[4])) : XL_BORDER_THIN;
      const std::string& k = t[2].text;
      if (k == "outline") m_book.SetOutline(sheet, r1, c1, r2, c2, b);
      else if (k == "all") m_book.SetAllBorders(sheet, r1, c1, r2, c2, b);
      else if (k == "left") m_book.SetEdge(sheet, r1, c1, r2, c2, XL_EDGE_LEFT, b);
      else if (k == "right") m_book.SetEdge(sheet, r1, c1, r2, c2, XL_EDGE_RIGHT, b);
      else if (k == "top") m_book.SetEdge(sheet, r1, c1, r2, c2, XL_EDGE_TOP, b);
      else if (k == "bottom") m_book.SetEdge(sheet, r1, c1, r2, c2, XL_EDGE_BOTTOM, b);
      else Fail("unknown border \"" + k + "\"");
    } else if (kw == "merge") {
      Need(t, 2, 2, "merge <range>");
      Range(t[1].text, r1, c1, r2, c2);
      m_book.Merge(sheet, r1, c1, r2, c2);
    } else if (kw == "cell") {
      Need(t, 3, 3, "cell <cell> \"<entry>\"");
      if (!XLParseCell(t[1].text, r1, c1)) Fail("cell address expected, found \"" + t[1].text + "\"");
      if (!m_book.SetEntry(sheet, r1, c1, t[2].text)) Fail("formula \"" + t[2].text + "\" does not parse");
    } else if (kw == "picture") {
      Need(t, 6, 8, "picture \"<name>\" <cell> \"<file.png>\" <width> <height> [<dx> <dy>]");
      if (!XLParseCell(t[2].text, r1, c1)) Fail("cell address expected, found \"" + t[2].text + "\"");
      CXLPicture p;
      p.m_strName = t[1].text;
      p.m_pPng = Picture(t[3].text);
      p.m_nRow = r1;
      p.m_nCol = c1;
      p.m_dWidth = Number(t[4]);
      p.m_dHeight = Number(t[5]);
      if (p.m_dWidth <= 0 || p.m_dHeight <= 0) Fail("a picture needs a positive size");
      if (t.size() == 8) { p.m_dOffsetX = Number(t[6]); p.m_dOffsetY = Number(t[7]); }
      m_book.AddPicture(sheet, std::move(p));
    } else if (kw == "printarea") {
      Need(t, 2, 2, "printarea <range>");
      Range(t[1].text, r1, c1, r2, c2);
      m_book.GetSheet(sheet).m_PrintArea = CXLRect{r1, c1, r2, c2};
    } else if (kw == "landscape") {
      Need(t, 1, 1, "landscape");
      m_book.GetSheet(sheet).m_bLandscape = true;
    } else if (kw == "centre") {
      Need(t, 1, 1, "centre");
      m_book.GetSheet(sheet).m_bCenterHori = true;
    } else {
      Fail("unknown statement \"" + kw + "\"");
    }
  }
};

}  // namespace

void CXLTemplate::LoadText(const std::string& strText, const std::string& strFolder, const std::string& strName,
                           CXLBook& book) {
  if (book.GetSheetCount() != 0) throw std::logic_error("a template is loaded into an empty book");
  CLoader(strFolder, strName, book).Run(strText);
}

void CXLTemplate::Load(const std::string& strPath, CXLBook& book) {
  std::ifstream in(strPath, std::ios::binary);
  if (!in) throw std::runtime_error(strPath + ": template description cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t slash = strPath.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : strPath.substr(0, slash);
  LoadText(text, folder, strPath, book);
}
