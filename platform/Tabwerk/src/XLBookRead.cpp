// Reading an .xlsx book: sheet names, shared and inline strings, numbers,
// truth values, errors and formulas with the values last computed for them.
// Formats are not read.  Enough for the books this program writes and for
// the same books saved again by another spreadsheet program.

#include <Tabwerk/XLBook.h>

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Guards against a damaged book asking for absurd sizes.
constexpr unsigned long long kMaxPartBytes = 512ull * 1024 * 1024;

class CZipReader {
public:
  explicit CZipReader(const std::string& path) : m_zip(unzOpen64(path.c_str())) {
    if (!m_zip) throw std::runtime_error("\"" + path + "\" is not a workbook (no zip archive)");
  }
  ~CZipReader() { if (m_zip) unzClose(m_zip); }
  CZipReader(const CZipReader&) = delete;
  CZipReader& operator=(const CZipReader&) = delete;

  // The part's bytes; false when the book has no such part.
  bool Read(const std::string& name, std::string& out) {
    if (unzLocateFile(m_zip, name.c_str(), 0) != UNZ_OK) return false;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw std::runtime_error("damaged part " + name);
    if (info.uncompressed_size > kMaxPartBytes) throw std::runtime_error("part too large: " + name);
    if (unzOpenCurrentFile(m_zip) != UNZ_OK) throw std::runtime_error("damaged part " + name);
    out.clear();
    char buf[65536];
    int n;
    while ((n = unzReadCurrentFile(m_zip, buf, sizeof buf)) > 0) {
      out.append(buf, static_cast<size_t>(n));
      if (out.size() > kMaxPartBytes) break;
    }
    unzCloseCurrentFile(m_zip);
    if (n < 0) throw std::runtime_error("damaged part " + name);
    return true;
  }

private:
  unzFile m_zip;
};

// A small event parser over expat: element start (name without its
// namespace prefix, attributes), element end, character data.
struct CXmlEvents {
  std::function<void(const std::string&, const std::map<std::string, std::string>&)> start;
  std::function<void(const std::string&)> end;
  std::function<void(const char*, int)> text;
};

std::string LocalName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

void ParseXml(const std::string& xml, CXmlEvents& ev, const std::string& part) {
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"),
                                                                                      XML_ParserFree);
  XML_SetUserData(parser.get(), &ev);
  XML_SetElementHandler(
      parser.get(),
      [](void* u, const XML_Char* name, const XML_Char** atts) {
        auto* e = static_cast<CXmlEvents*>(u);
        if (!e->start) return;
        std::map<std::string, std::string> a;
        for (int i = 0; atts[i]; i += 2) a[LocalName(atts[i])] = atts[i + 1];
        e->start(LocalName(name), a);
      },
      [](void* u, const XML_Char* name) {
        auto* e = static_cast<CXmlEvents*>(u);
        if (e->end) e->end(LocalName(name));
      });
  XML_SetCharacterDataHandler(parser.get(), [](void* u, const XML_Char* s, int len) {
    auto* e = static_cast<CXmlEvents*>(u);
    if (e->text) e->text(s, len);
  });
  if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_ERROR)
    throw std::runtime_error("damaged part " + part + ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
}

// "B12" -> row 11, column 1.
bool CellAddress(const std::string& ref, int& r, int& c) {
  size_t i = 0;
  c = 0;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])))
    c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i++])) - 'A' + 1);
  if (i == 0 || i == ref.size()) return false;
  r = std::atoi(ref.c_str() + i);
  --c;
  --r;
  return r >= 0 && c >= 0;
}

std::vector<std::string> ReadSharedStrings(CZipReader& zip) {
  std::vector<std::string> out;
  std::string xml;
  if (!zip.Read("xl/sharedStrings.xml", xml)) return out;
  std::string cur;
  bool inSi = false, inT = false, inRph = false;
  CXmlEvents ev;
  ev.start = [&](const std::string& n, const std::map<std::string, std::string>&) {
    if (n == "si") { inSi = true; cur.clear(); }
    else if (n == "rPh") inRph = true;
    else if (n == "t" && inSi && !inRph) inT = true;
  };
  ev.end = [&](const std::string& n) {
    if (n == "si") { out.push_back(cur); inSi = false; }
    else if (n == "rPh") inRph = false;
    else if (n == "t") inT = false;
  };
  ev.text = [&](const char* s, int len) { if (inT) cur.append(s, static_cast<size_t>(len)); };
  ParseXml(xml, ev, "xl/sharedStrings.xml");
  return out;
}

void ReadSheet(CXLBook& book, int nSheet, const std::string& xml, const std::string& part,
               const std::vector<std::string>& shared) {
  int r = -1, c = -1;
  std::string type, value, formula, inlineText;
  bool inV = false, inF = false, inIs = false, inT = false, inCell = false;
  CXmlEvents ev;
  ev.start = [&](const std::string& n, const std::map<std::string, std::string>& a) {
    if (n == "c") {
      inCell = true;
      auto it = a.find("r");
      if (it == a.end() || !CellAddress(it->second, r, c)) throw std::runtime_error("a cell without address in " + part);
      auto t = a.find("t");
      type = t == a.end() ? "n" : t->second;
      value.clear();
      formula.clear();
      inlineText.clear();
    } else if (inCell && n == "v") inV = true;
    else if (inCell && n == "f") inF = true;
    else if (inCell && n == "is") inIs = true;
    else if (inIs && n == "t") inT = true;
  };
  ev.text = [&](const char* s, int len) {
    if (inV) value.append(s, static_cast<size_t>(len));
    else if (inF) formula.append(s, static_cast<size_t>(len));
    else if (inT) inlineText.append(s, static_cast<size_t>(len));
  };
  ev.end = [&](const std::string& n) {
    if (n == "v") inV = false;
    else if (n == "f") inF = false;
    else if (n == "t") inT = false;
    else if (n == "is") inIs = false;
    else if (n == "c") {
      inCell = false;
      if (!formula.empty()) {
        try {
          book.SetFormula(nSheet, r, c, "=" + formula);
          return;
        } catch (const std::invalid_argument&) {
          // A formula this library cannot read keeps the value last computed.
        }
      }
      if (type == "s") {
        const size_t i = static_cast<size_t>(std::atol(value.c_str()));
        if (value.empty() || i >= shared.size()) throw std::runtime_error("a shared string out of range in " + part);
        book.SetText(nSheet, r, c, shared[i]);
      } else if (type == "inlineStr") {
        book.SetText(nSheet, r, c, inlineText);
      } else if (type == "str") {
        book.SetText(nSheet, r, c, value);
      } else if (type == "b") {
        book.SetEntry(nSheet, r, c, value == "1" ? "TRUE" : "FALSE");
      } else if (type == "e") {
        book.SetEntry(nSheet, r, c, "'" + value);
      } else if (!value.empty()) {
        char* end = nullptr;
        const double d = std::strtod(value.c_str(), &end);
        if (end == value.c_str()) throw std::runtime_error("a number that does not read in " + part);
        book.SetNumber(nSheet, r, c, d);
      }
    }
  };
  ParseXml(xml, ev, part);
}

}  // namespace

void CXLBook::LoadXlsx(const std::string& strPath) {
  CZipReader zip(strPath);
  std::string workbook, rels;
  if (!zip.Read("xl/workbook.xml", workbook)) throw std::runtime_error("\"" + strPath + "\" holds no workbook part");
  std::map<std::string, std::string> targets;
  if (zip.Read("xl/_rels/workbook.xml.rels", rels)) {
    CXmlEvents ev;
    ev.start = [&](const std::string& n, const std::map<std::string, std::string>& a) {
      if (n == "Relationship" && a.count("Id") && a.count("Target")) targets[a.at("Id")] = a.at("Target");
    };
    ParseXml(rels, ev, "xl/_rels/workbook.xml.rels");
  }
  std::vector<std::pair<std::string, std::string>> sheets;  // name, part
  {
    CXmlEvents ev;
    ev.start = [&](const std::string& n, const std::map<std::string, std::string>& a) {
      if (n != "sheet" || !a.count("name")) return;
      std::string target;
      auto id = a.find("id");
      if (id != a.end() && targets.count(id->second)) target = targets[id->second];
      else target = "worksheets/sheet" + std::to_string(sheets.size() + 1) + ".xml";
      target = target[0] == '/' ? target.substr(1) : "xl/" + target;
      sheets.emplace_back(a.at("name"), target);
    };
    ParseXml(workbook, ev, "xl/workbook.xml");
  }
  if (sheets.empty()) throw std::runtime_error("\"" + strPath + "\" holds no sheet");
  const std::vector<std::string> shared = ReadSharedStrings(zip);
  CXLBook fresh;
  // Every sheet first, so that formulas may name sheets further on.
  for (const auto& sheet : sheets) {
    try {
      fresh.AddSheet(sheet.first);
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error("\"" + strPath + "\": " + e.what());
    }
  }
  for (const auto& [name, part] : sheets) {
    const int n = fresh.FindSheet(name);
    std::string xml;
    if (!zip.Read(part, xml)) throw std::runtime_error("\"" + strPath + "\" lacks the part " + part);
    ReadSheet(fresh, n, xml, part, shared);
  }
  // Only a book read whole replaces this one.
  m_Sheets.swap(fresh.m_Sheets);
  m_nNextId = fresh.m_nNextId;
  m_nSheetCounter = fresh.m_nSheetCounter;
  m_Styles.swap(fresh.m_Styles);
  m_StyleIndex.swap(fresh.m_StyleIndex);
  m_LaidIndex.swap(fresh.m_LaidIndex);
  m_OverlaidMemo.swap(fresh.m_OverlaidMemo);
  m_ClearedMemo.swap(fresh.m_ClearedMemo);
  m_nGen = std::max(m_nGen, fresh.m_nGen);
  Changed();
}
