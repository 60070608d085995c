#pragma once
// The symbol drawer built on the drawing options alone, for every symbol
// but the weld mark.  Made without options (default constructor) it draws
// in the drawing's current style until it is given some by assignment.

#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"

class CPlateBasicIndex;
class CVelmoDrawStandard;

class CSymbolDom : public CSymbolDomBase
{
public:
	CSymbolDom();
	CSymbolDom(CDavaro* pParent, CDelvoOptionStd* pOptionStd, CVelmoDrawStandard* pDrawStd);
	CSymbolDom(const CSymbolDom& src) = default;
	CSymbolDom& operator=(const CSymbolDom& src);
	~CSymbolDom() override;

	// Kept for the callers; this drawer draws no weld marks.
	void DrawWeldMark(CDPoint, long, long, CPlateBasicIndex*, double, double, double, int, int, double, int, CString, int, int) {}

	// Section-cut arrows sized by dScale; each arrow only when its flag is set.
	void DrawSymbolSectionGisiArrow(CDPoint pt, double dLength, CString sLeft, CString sRight, double dAngleDeg,
	                                double dScale, int bLeft, int bRight);

	CVelmoDrawStandard* GetDrawStandard() const { return m_pDrawStd; }

private:
	CVelmoDrawStandard* m_pDrawStd = nullptr;  // not owned; kept for the callers
};
