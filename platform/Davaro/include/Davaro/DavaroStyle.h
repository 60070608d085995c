#pragma once
// Layers, line types, text styles and the current text state of a drawing.

#include <mfc/Afx.h>

#include <vector>

// Current text state; heights in drawing units.
struct TEXTSTYLE
{
	double m_dHeight = 2.5;
	double m_dWidthFactor = 1.0;
	double m_dAngle = 0.0;     // degrees, counter-clockwise
	long m_nAlignHorz = 0;     // 0 left, 2 right, 6 centre (1 also centre)
	long m_nAlignVert = 0;     // 0 baseline, 1 bottom, 2 middle, 3 top
	CString m_sStyle = "STANDARD";
	long m_nColor = -1;

	bool operator==(const TEXTSTYLE& o) const
	{
		return m_dHeight == o.m_dHeight && m_dWidthFactor == o.m_dWidthFactor && m_dAngle == o.m_dAngle &&
		       m_nAlignHorz == o.m_nAlignHorz && m_nAlignVert == o.m_nAlignVert && m_sStyle == o.m_sStyle &&
		       m_nColor == o.m_nColor;
	}
	bool operator!=(const TEXTSTYLE& o) const { return !(*this == o); }
};

// Alignment codes of SetTextAlignHorz.
enum
{
	DAVARO_TA_LEFT = 0,
	DAVARO_TA_CENTER1 = 1,
	DAVARO_TA_RIGHT = 2,
	DAVARO_TA_CENTER3 = 3,  // centred, as 1
	DAVARO_TA_CENTER = 6
};

// The horizontal alignment of a text alignment value: the window system's
// flags (2 right, 6 centre, with vertical bits beside them), and 1 and 3
// centred on the point (3 is what the tendon labels of the section pass).
inline long DavaroHorzAlign(long n)
{
	if (n == DAVARO_TA_CENTER1 || n == DAVARO_TA_CENTER3 || (n & 6) == 6)
		return DAVARO_TA_CENTER;
	if ((n & 6) == 2)
		return DAVARO_TA_RIGHT;
	return DAVARO_TA_LEFT;
}

class CObLayer
{
public:
	CObLayer() {}
	CObLayer(const CString& name, long color, const CString& ltype) : m_sName(name), m_nColor(color), m_sLineType(ltype) {}
	CString GetKeyString() const { return m_sName; }

	CString m_sName;
	long m_nColor = 7;
	long m_nLineWeight = -3;  // DXF default
	long m_bFrozen = 0;
	CString m_sLineType = "CONTINUOUS";
	long m_bOff = 0;
};

// Dash pattern in paper millimetres: positive dash, negative gap, 0 dot.
class CObLType
{
public:
	CObLType() {}
	CObLType(const CString& name, const CString& desc, std::vector<double> pattern)
		: m_sName(name), m_sDescription(desc), m_Pattern(std::move(pattern)) {}
	CString GetKeyString() const { return m_sName; }
	double GetPatternLength() const;

	CString m_sName;
	CString m_sDescription;
	std::vector<double> m_Pattern;
};

// Text style: the plotter font names the drawings use ("romans.shx",
// "GHS.shx") are kept for the DXF; rendering maps them to a TrueType font.
class CObStyle
{
public:
	CObStyle() {}
	CObStyle(const CString& name, const CString& font, const CString& bigFont) : m_sName(name), m_sFont(font), m_sBigFont(bigFont) {}
	CString GetKeyString() const { return m_sName; }

	CString m_sName;
	CString m_sFont = "romans.shx";
	CString m_sBigFont;
	CString m_sTrueType;
	CString m_sDescription;
	double m_dHeight = 0.0;
	double m_dWidthFactor = 1.0;
	double m_dOblique = 0.0;
};
