#pragma once
// Drawing options of the program.  This part gives every numbered drawing
// element its style (layer, colour, line type, text style) and applies it
// to a drawing; the other options of the class sit beside it.

#include <mfc/Afx.h>

#include <atomic>
#include <map>

class CDavaro;
class CDavaroBase;
class CDrawObject;

// Style of one drawing element.
struct DELVO_ELEMENT_STYLE
{
	CString m_sLayer;
	long m_nColor = 7;            // colour index of the layer
	CString m_sLineType;          // line type of the layer
	CString m_sTextStyle;         // text style name ("STANDARD", "TITLE")
	double m_dLTScale = 1.0;
	// Paper text height and width factor applied with the element; 0 keeps
	// the drawing's.  Not archived: they follow the program's defaults.
	double m_dTextHeight = 0.0;
	double m_dTextWidth = 0.0;
};

class CDelvoOptionStd
{
public:
	CDelvoOptionStd();
	// nOptionKind: which program's drawing options (the bridge data root
	// builds kind 1).
	explicit CDelvoOptionStd(long nOptionKind);
	virtual ~CDelvoOptionStd();
	CDelvoOptionStd(const CDelvoOptionStd& src)
	    : m_ElementStyle(src.m_ElementStyle), m_nCurEnvType(src.GetEnvType()), m_nOptionKind(src.m_nOptionKind),
	      m_sLayerPrefix(src.m_sLayerPrefix)
	{
	}
	CDelvoOptionStd& operator=(const CDelvoOptionStd& src)
	{
		m_ElementStyle = src.m_ElementStyle;
		m_nCurEnvType.store(src.GetEnvType(), std::memory_order_relaxed);
		m_nOptionKind = src.m_nOptionKind;
		m_sLayerPrefix = src.m_sLayerPrefix;
		return *this;
	}

	long GetOptionKind() const { return m_nOptionKind; }
	// Edition tests: the option kind names the program the configuration
	// serves (0 Delvo, 1 Tondar, 2 Rovar, 3 Brenlo, 4 the fifth edition).
	BOOL IsDelvo() const { return m_nOptionKind == 0; }
	BOOL IsTondar() const { return m_nOptionKind == 1; }
	BOOL RoVarov() const { return m_nOptionKind == 2; }
	BOOL IsBrenlo() const { return m_nOptionKind == 3; }
	BOOL IsEdition4() const { return m_nOptionKind == 4; }

	// Archive (project body, inside the data root's block): int32 version,
	// int32 option kind, int32 element count, then per element int32 number,
	// layer, int32 colour, line type, text style, double line-type scale.
	// Loading takes the styles over only when all were read.
	void Serialize(CArchive& ar);

	// Layer, colour, line type and text style of the element for what is
	// drawn next.  Variants: 22/1 flanges under the restraint concrete,
	// 22/5 hidden plate edges (and the filler hatch of details), 40/3
	// abutment and pier outlines, 36/4 the road centre line.  nLast >= 0
	// replaces the colour index.  The layer carries the layer prefix.  FALSE for an element without a style
	// (the drawing then gets layer "0").
	BOOL SetEnvType(CDavaro* pDom, long nElement, long nVariant = 0, long nLast = -1);
	// The line type alone: 0 solid, 1 hidden, 2 dashed, 3 centre, 4 phantom,
	// 5 dashed, 6 dotted, 7 dash-dot, 8 centre, 9 hidden.
	void SetEnvLType(CDavaro* pDom, long nType);
	// The element last applied by SetEnvType (-1 before any).
	long GetEnvType() const { return m_nCurEnvType.load(std::memory_order_relaxed); }
	// Puts back the mark GetEnvType reads (after styling a drawing whose
	// own style state the caller restores itself); nothing is applied.
	void RestoreEnvTypeMark(long nElement) { m_nCurEnvType.store(nElement, std::memory_order_relaxed); }
	static CString GetLineTypeName(long nType);

	// The size text of a plate: the prefix, a blank and the width, thickness
	// and length by CProgramSettingMng::Comma joined by "x" ("PL 200x12x1,500"),
	// the length left out when it is 0, and "<count>-" in front for a count
	// above 1 ("2-PL 200x12x1,500").  bFlag is not read.
	static CString GetJewonString(long nCount, double dWidth, double dThick, double dLength, const CString& sPrefix,
	                              BOOL bFlag);
	// The size text of a plate as it is cut: GetJewonString of the width,
	// thickness and length each rounded half up to a whole millimetre, so a
	// member list reads "PL 578x12x1,080", never "PL 578.09x12x1,080" (whose
	// thousands separator then reads as a decimal comma: a length of 1).
	static CString GetPlateJewonString(long nCount, double dWidth, double dThick, double dLength,
	                                   const CString& sPrefix, BOOL bFlag);
	// A length in mm rounded half up to the whole millimetre a plate or a
	// bar is cut to.
	static double CutLength(double dLength);

	BOOL HasElementStyle(long nElement) const { return m_ElementStyle.count(nElement) != 0; }
	DELVO_ELEMENT_STYLE GetElementStyle(long nElement, long nVariant = 0) const;
	void SetElementStyle(long nElement, const DELVO_ELEMENT_STYLE& style) { m_ElementStyle[nElement] = style; }

	// Layer-name prefix of the symbol inserts ("" by default, not archived):
	// a symbol's layer and the layers of its block drawing carry it, so a
	// drawing can keep its symbols apart from another program's.
	CString GetLayerPrefix() const { return m_sLayerPrefix; }
	void SetLayerPrefix(const CString& s) { m_sLayerPrefix = s; }
	// A layer name that does not start with the prefix gets it in front;
	// the empty prefix changes nothing.  A null object is ignored.
	void ChangeLayerOnSet(CDrawObject* pObj) const;
	// The same renaming for every entity of the drawing (attributes of its
	// inserts included) and every entry of its layer table.
	void ChangeDomLastLayerNameForTondar(CDavaroBase* pDom) const;
	// sLayer with the prefix in front unless it starts with it already.
	CString GetPrefixedLayer(const CString& sLayer) const;

protected:
	void InitElementStyles();

	std::map<long, DELVO_ELEMENT_STYLE> m_ElementStyle;
	// Report workers style their drawings on threads of their own while the
	// table stays unchanged; only this mark is written as they draw.
	std::atomic<long> m_nCurEnvType{-1};
	long m_nOptionKind = 0;
	CString m_sLayerPrefix;
};
