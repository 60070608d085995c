#pragma once
// Helpers of the dimension tests: the guard of the process-wide
// cut-extension-line switch, the engine settings the cases share and
// look-ups of the drawn entities.

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include <Davaro/DrawEntities.h>

#include <cmath>
#include <vector>

namespace velmo_test
{
// Sets the switch for one test and restores it afterwards: the sheet
// manager turns it on for good, so no test may rely on what it finds.
class CutLineGuard
{
public:
	explicit CutLineGuard(int bOn) : m_bOld(CDimDavaroEx::IsCutLineOn()) { CDimDavaroEx::SetCutLineOn(bOn); }
	~CutLineGuard() { CDimDavaroEx::SetCutLineOn(m_bOld); }
	CutLineGuard(const CutLineGuard&) = delete;
	CutLineGuard& operator=(const CutLineGuard&) = delete;

private:
	int m_bOld;
};

// The engine cases' settings: scale 10, gap 2, overshoot 2, first row 10,
// rows 8 apart, text 1 off the line, no oblique, arrow size 2, filled dots.
inline void SetDimTestStyle(CDavaro& dom)
{
	dom.SetScaleDim(10.0);
	dom.SetDimExo(2);
	dom.SetDimExe(2);
	dom.SetDimVLen(10);
	dom.SetDimLevelDis(8);
	dom.SetDimTvp(1);
	dom.SetDimObq(0);
	dom.SetArrowHeadSize(2);
	dom.SetDimDotValue(0);
}

inline bool Near(double a, double b, double tol = 1e-6) { return std::fabs(a - b) <= tol; }

template <class TObj>
std::vector<TObj*> ObjectsOf(const CDavaroBase& dom, long nKind)
{
	std::vector<TObj*> out;
	for (CDrawObject* p : dom.GetObjectList(nKind))
		out.push_back(static_cast<TObj*>(p));
	return out;
}

// The line between the two points (either way), or null.
inline CObLine* FindLine(const CDavaroBase& dom, double x1, double y1, double x2, double y2, double tol = 1e-6)
{
	for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
	{
		const CVector& a = p->m_SttPoint;
		const CVector& b = p->m_EndPoint;
		if ((Near(a.x, x1, tol) && Near(a.y, y1, tol) && Near(b.x, x2, tol) && Near(b.y, y2, tol)) ||
		    (Near(a.x, x2, tol) && Near(a.y, y2, tol) && Near(b.x, x1, tol) && Near(b.y, y1, tol)))
			return p;
	}
	return nullptr;
}

inline CObText* FindText(const CDavaroBase& dom, const CString& s)
{
	for (CObText* p : ObjectsOf<CObText>(dom, ETT_TEXT))
		if (p->m_sText == s)
			return p;
	return nullptr;
}

inline std::vector<CString> Texts(const CDavaroBase& dom)
{
	std::vector<CString> out;
	for (CObText* p : ObjectsOf<CObText>(dom, ETT_TEXT))
		out.push_back(p->m_sText);
	return out;
}
}  // namespace velmo_test
