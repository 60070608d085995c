#pragma once
// Symbols of the concrete and member drawings drawn on a given drawing.
//
// ArrowSection(drawing, letter, point, length, direction, flag): a section
// cut mark.  The cut line runs from the point straight down (-y) by the
// length, in the drawing's current style.  At each end a short arrow,
// kArrowRun paper millimetres long with its head at the far end, leaves
// the cut line in the given direction (a unit vector; (1, 0) looks to
// +x), and the letter stands centred beyond each arrow's head, kLetterGap
// paper millimetres on.  Paper sizes are times the drawing's dimension
// scale.  The flag is kept for the callers and draws nothing more.  The
// drawing's text alignment and current point are left as they were.

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

class CDavaro;
class CDelvoOptionStd;

class CConcSymbol
{
public:
	// Paper lengths of the arrows and of the gap to the letters.
	static constexpr double kArrowRun = 6.0;
	static constexpr double kLetterGap = 2.0;

	// The option object may be null (no element styles are set).
	explicit CConcSymbol(CDelvoOptionStd* pOptStd = nullptr) : m_pOptStd(pOptStd) {}
	virtual ~CConcSymbol() {}

	void ArrowSection(CDavaro* pDom, const CString& sLetter, CDPoint xy, double dLength, CDPoint vDir, long nFlag);

	CDelvoOptionStd* GetOptionStd() const { return m_pOptStd; }

private:
	CDelvoOptionStd* m_pOptStd;
};
