#include <Tabwerk/XLStyle.h>
#include <Tabwerk/XLValue.h>

namespace {
struct CErrorName { XLError e; const char* text; };
constexpr CErrorName kErrorNames[] = {
  {XLError::Null, "#NULL!"}, {XLError::Div0, "#DIV/0!"}, {XLError::Value, "#VALUE!"}, {XLError::Ref, "#REF!"},
  {XLError::Name, "#NAME?"}, {XLError::Num, "#NUM!"},    {XLError::NA, "#N/A"},
};

// The spreadsheet's standard palette, indexes 1 to 56.
constexpr long kPalette[56] = {
  0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
  0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
  0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
  0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
  0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
  0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
  0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};
}  // namespace

const char* XLErrorText(XLError e) {
  for (const auto& n : kErrorNames)
    if (n.e == e) return n.text;
  return "";
}

XLError XLErrorFromText(const std::string& text) {
  for (const auto& n : kErrorNames)
    if (text == n.text) return n.e;
  return XLError::None;
}

long XLPaletteColor(int nIndex) {
  if (nIndex < 1 || nIndex > 56) return -1;
  return kPalette[nIndex - 1];
}

void CXLStyle::Overlay(const CXLStyle& o) {
  if (o.m_strFont) m_strFont = o.m_strFont;
  if (o.m_dSize) m_dSize = o.m_dSize;
  if (o.m_bBold) m_bBold = o.m_bBold;
  if (o.m_nFontColor) m_nFontColor = o.m_nFontColor;
  if (o.m_nFillColor) m_nFillColor = o.m_nFillColor;
  if (o.m_nHoriAlign) m_nHoriAlign = o.m_nHoriAlign;
  if (o.m_nVertAlign) m_nVertAlign = o.m_nVertAlign;
  if (o.m_strNumberFormat) m_strNumberFormat = o.m_strNumberFormat;
  for (int i = 0; i < 4; ++i)
    if (o.m_nBorder[i]) m_nBorder[i] = o.m_nBorder[i];
  if (o.m_nOrientation) m_nOrientation = o.m_nOrientation;
}

void CXLStyle::ClearFieldsOf(const CXLStyle& o) {
  if (o.m_strFont) m_strFont.reset();
  if (o.m_dSize) m_dSize.reset();
  if (o.m_bBold) m_bBold.reset();
  if (o.m_nFontColor) m_nFontColor.reset();
  if (o.m_nFillColor) m_nFillColor.reset();
  if (o.m_nHoriAlign) m_nHoriAlign.reset();
  if (o.m_nVertAlign) m_nVertAlign.reset();
  if (o.m_strNumberFormat) m_strNumberFormat.reset();
  for (int i = 0; i < 4; ++i)
    if (o.m_nBorder[i]) m_nBorder[i].reset();
  if (o.m_nOrientation) m_nOrientation.reset();
}
