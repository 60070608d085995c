#pragma once
// A rebar mark over a set of bars drawn on a given drawing: the leader
// lines as given, a count tick (CConcSymbol::RebarCountMarkOne) where each
// leader crosses a bar line, and the mark symbol (CConcSymbol's rule:
// "CSBNUM1" or "CSNUM1-KCFIT" with "RB_NO" and "RB_DIA") at the end of the
// last leader, right of it when the leader runs to +x or straight, left of
// it when it runs to -x.  Drawn in the drawing's current style.

#include <QzBaseConc/TwinVectorArray.h>

#include <mfc/Afx.h>

class CDavaro;
class CDelvoOptionStd;

class CMarkDavaro
{
public:
	CMarkDavaro(CDavaro* pDom, CDelvoOptionStd* pOptStd) : m_pDom(pDom), m_pOptStd(pOptStd) {}

	// The bar lines to count and the leader lines to draw (copied).
	void SetRebar(const CTwinVectorArray& tvBars, const CTwinVectorArray& tvLeaders)
	{
		m_tvBars = tvBars;
		m_tvLeaders = tvLeaders;
	}
	// Draws the mark; nothing without leader lines or without a drawing.
	// The three numbers are accepted for the callers.
	void MarkRebar(int n1 = 1, int n2 = 0, int n3 = 0);

	CString m_sMark;     // "RB_NO"
	CString m_sDia;      // "RB_DIA"
	// The five settings of a mark: text height (model units), width ratio,
	// two paper sizes and a flag; kept for the callers, the symbol's own
	// geometry fixes its look.
	double m_dHeight = 0.0;
	double m_dRatio = 0.0;
	double m_dSize1 = 0.0;
	double m_dSize2 = 0.0;
	int m_nFlag = 0;

	// The points where the leaders cross the bar lines (after MarkRebar).
	const CDPointArray& GetCountPoints() const { return m_xyCount; }

private:
	CDavaro* m_pDom;
	CDelvoOptionStd* m_pOptStd;
	CTwinVectorArray m_tvBars;
	CTwinVectorArray m_tvLeaders;
	CDPointArray m_xyCount;
};
