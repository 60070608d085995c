#include "DelvoConfig/DelvoOptionStd.h"

#include "DelvoConfig/ProgramSettingMng.h"

#include <Davaro/Davaro.h>

#include <cmath>

namespace
{
// Our element styles: {element, layer, colour, line type, text style}.
struct ELEMENT_ROW
{
	long nElement;
	const char* szLayer;
	long nColor;
	const char* szLType;
	const char* szTextStyle;
};

const ELEMENT_ROW kElements[] = {
	{1, "TITLE", 7, "CONTINUOUS", "TITLE"},
	{2, "TITLE-SCALE", 7, "CONTINUOUS", "TITLE"},
	{4, "OUTLINE-SLAB", 7, "CONTINUOUS", "STANDARD"},
	{5, "JOINT", 6, "CONTINUOUS", "STANDARD"},
	{10, "REBAR", 1, "CONTINUOUS", "STANDARD"},
	{11, "REBAR-SUB", 1, "CONTINUOUS", "STANDARD"},
	{14, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
	{15, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
	{16, "SPACER", 5, "CONTINUOUS", "STANDARD"},
	{17, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
	{18, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
	{22, "OUTLINE", 7, "CONTINUOUS", "STANDARD"},
	{23, "HIDDEN", 8, "HIDDEN", "STANDARD"},
	{25, "OUTLINE-SUB", 7, "CONTINUOUS", "STANDARD"},
	{28, "BOLT", 4, "CONTINUOUS", "STANDARD"},
	{29, "NOTE", 7, "CONTINUOUS", "STANDARD"},
	{32, "TABLE", 7, "CONTINUOUS", "STANDARD"},
	{33, "TABLE-TEXT", 3, "CONTINUOUS", "STANDARD"},
	{35, "TXT-TABLE", 7, "CONTINUOUS", "STANDARD"},
	{36, "CENTER", 1, "CENTER", "STANDARD"},
	{37, "BREAK", 8, "CONTINUOUS", "STANDARD"},
	{38, "DETAIL", 3, "CONTINUOUS", "STANDARD"},
	{40, "DIM", 3, "CONTINUOUS", "STANDARD"},
	{41, "TXT-DIM", 3, "CONTINUOUS", "STANDARD"},
	{42, "GROUND", 8, "CONTINUOUS", "STANDARD"},
	{43, "TEXT", 3, "CONTINUOUS", "STANDARD"},
	{44, "HATCH", 8, "CONTINUOUS", "STANDARD"},
	{45, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
	{46, "SYMBOL-SUB", 5, "CONTINUOUS", "STANDARD"},
	{47, "FLANGE", 7, "CONTINUOUS", "STANDARD"},
	{48, "MARK", 3, "CONTINUOUS", "STANDARD"},
	{52, "TEXT-SUB", 3, "CONTINUOUS", "STANDARD"},
	{53, "LABEL", 3, "CONTINUOUS", "STANDARD"},
	{54, "SYMBOL", 3, "CONTINUOUS", "STANDARD"},
};

// Variants that change an element's style: {element, variant, layer, colour,
// line type}.  Each drawn (element, variant) has a layer of its own, so the
// layer of an entity in a drawing or a DXF names what it is.
struct VARIANT_ROW
{
	long nElement;
	long nVariant;
	const char* szLayer;
	long nColor;
	const char* szLType;
};

const VARIANT_ROW kVariants[] = {
	{22, 1, "OUTLINE-TU-FLANGE", 8, "HIDDEN"},
	{22, 5, "OUTLINE-HIDDEN", 8, "HIDDEN"},
	{36, 4, "CENTER-ROAD", 1, "PHANTOM"},
	{40, 3, "OUTLINE-SUPPORT", 7, "CONTINUOUS"},
};

const char* const kLineTypes[] = {"CONTINUOUS", "HIDDEN", "DASHED", "CENTER", "PHANTOM", "DASHED", "DOT", "DASHDOT", "CENTER", "HIDDEN"};
}

CDelvoOptionStd::CDelvoOptionStd() { InitElementStyles(); }

CDelvoOptionStd::~CDelvoOptionStd() {}

void CDelvoOptionStd::InitElementStyles()
{
	for (const ELEMENT_ROW& r : kElements)
	{
		DELVO_ELEMENT_STYLE s;
		s.m_sLayer = r.szLayer;
		s.m_nColor = r.nColor;
		s.m_sLineType = r.szLType;
		s.m_sTextStyle = r.szTextStyle;
		// The separate text layers of the sheets carry a text size of their own.
		if (r.nElement == 29 || r.nElement == 35 || r.nElement == 41)
		{
			s.m_dTextHeight = r.nElement == 29 ? 3.0 : 2.5;
			s.m_dTextWidth = 0.9;
		}
		m_ElementStyle[r.nElement] = s;
	}
}

CString CDelvoOptionStd::GetLineTypeName(long nType)
{
	if (nType < 0 || nType >= static_cast<long>(sizeof kLineTypes / sizeof kLineTypes[0]))
		return "CONTINUOUS";
	return kLineTypes[nType];
}

DELVO_ELEMENT_STYLE CDelvoOptionStd::GetElementStyle(long nElement, long nVariant) const
{
	DELVO_ELEMENT_STYLE s;
	auto it = m_ElementStyle.find(nElement);
	if (it == m_ElementStyle.end())
	{
		s.m_sLayer = "0";
		s.m_sLineType = "CONTINUOUS";
		s.m_sTextStyle = "STANDARD";
		return s;
	}
	s = it->second;
	for (const VARIANT_ROW& v : kVariants)
		if (v.nElement == nElement && v.nVariant == nVariant)
		{
			s.m_sLayer = v.szLayer;
			s.m_nColor = v.nColor;
			s.m_sLineType = v.szLType;
		}
	return s;
}

BOOL CDelvoOptionStd::SetEnvType(CDavaro* pDom, long nElement, long nVariant, long nLast)
{
	if (!pDom)
		return FALSE;
	const DELVO_ELEMENT_STYLE s = GetElementStyle(nElement, nVariant);
	pDom->SetLayer(GetPrefixedLayer(s.m_sLayer), s.m_nColor, s.m_sLineType);
	// Colour and line type come from the layer unless the call overrides them.
	pDom->SetLineColor(nLast >= 0 ? nLast : -1);
	pDom->SetTextColor(-1);
	pDom->SetLineType(s.m_sLineType);
	if (!static_cast<const CDavaro*>(pDom)->GetStyleArray().count(static_cast<LPCTSTR>(s.m_sTextStyle)))
		pDom->AddTextStyle(s.m_sTextStyle, "romans.shx", "GHS.shx");
	pDom->SetFontStyle(s.m_sTextStyle);
	if (s.m_dTextHeight > 0)
		pDom->SetTextHeight(s.m_dTextHeight);
	if (s.m_dTextWidth > 0)
		pDom->SetTextWidthFactor(s.m_dTextWidth);
	m_nCurEnvType.store(nElement, std::memory_order_relaxed);
	return HasElementStyle(nElement);
}

void CDelvoOptionStd::SetEnvLType(CDavaro* pDom, long nType)
{
	if (pDom)
		pDom->SetLineType(GetLineTypeName(nType));
}

CString CDelvoOptionStd::GetJewonString(long nCount, double dWidth, double dThick, double dLength, const CString& sPrefix,
                                        BOOL bFlag)
{
	(void)bFlag;
	CString s;
	if (nCount > 1)
		s.Format("%ld-", nCount);
	s += sPrefix + " " + CProgramSettingMng::Comma(dWidth) + "x" + CProgramSettingMng::Comma(dThick);
	if (dLength != 0.0)
		s += "x" + CProgramSettingMng::Comma(dLength);
	return s;
}

double CDelvoOptionStd::CutLength(double dLength)
{
	if (!std::isfinite(dLength))
		return dLength;
	// Half up; the small allowance keeps a half that binary fractions left a
	// hair below (x.4999999999) rounding up, and 0 is never written "-0".
	const double d = std::floor(dLength + 0.5 + 1e-9);
	return d == 0.0 ? 0.0 : d;
}

CString CDelvoOptionStd::GetPlateJewonString(long nCount, double dWidth, double dThick, double dLength,
                                             const CString& sPrefix, BOOL bFlag)
{
	return GetJewonString(nCount, CutLength(dWidth), CutLength(dThick), CutLength(dLength), sPrefix, bFlag);
}
