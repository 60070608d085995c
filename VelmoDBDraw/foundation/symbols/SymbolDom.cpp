#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"

#include <cmath>

CSymbolDom::CSymbolDom() {}

CSymbolDom::CSymbolDom(CDavaro* pParent, CDelvoOptionStd* pOptionStd, CVelmoDrawStandard* pDrawStd) : m_pDrawStd(pDrawStd)
{
	m_pOptionStd = pOptionStd;
	if (pParent)
		CopyAttrWnd(pParent);
}

CSymbolDom& CSymbolDom::operator=(const CSymbolDom& src)
{
	if (this != &src)
	{
		CSymbolDomBase::operator=(src);
		m_pDrawStd = src.m_pDrawStd;
	}
	return *this;
}

CSymbolDom::~CSymbolDom() {}

void CSymbolDom::DrawSymbolSectionGisiArrow(CDPoint pt, double dLength, CString sLeft, CString sRight, double dAngleDeg,
                                            double dScale, int bLeft, int bRight)
{
	// A cut standing upright gets its letters turned back by the cut's angle
	// (in the symbol's own drawing: the drawer's text angle stays).
	const BOOL bUpright = std::abs(dAngleDeg) == 90.0;
	SectionGisiArrow(pt, dLength, sLeft, sRight, dAngleDeg, dScale, bLeft != 0, bRight != 0, bUpright, -dAngleDeg);
}
