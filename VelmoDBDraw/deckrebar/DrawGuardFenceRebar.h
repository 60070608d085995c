#pragma once
// The reinforcement of one concrete barrier of the deck in its cross
// section: main, distribution and shear bars, the dimensions of the barrier
// and its bars, the ground line and the rebar marks.  The barrier's bars
// and their polylines come from the barrier rebar data (CGuardFenceRebar);
// this drawer chooses the element styles, lays the distribution-bar
// symbols and assembles the entities.
//
// Every operation draws into a child drawing made from the target and
// appends it to the target.  A null target, a barrier index outside 0 to
// the bridge's barrier count - 1 or a barrier without rebar data draws
// nothing.  The target's settings are unchanged afterwards, with one
// exception: DrawGroundLine sets the target's line-type scale to 50 and
// leaves it so (its callers draw the ground line last and expect it).
//
// Mark texts are "%s%d-%d": the barrier's mark prefix, the barrier number
// from 1 and the bar number (main bars from 1, then the distribution bar,
// then the shear bars).

#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <initializer_list>

class CDataManage;
class CDavaro;
class CGuardFenceRebar;

class CDrawGuardFenceRebar
{
public:
	explicit CDrawGuardFenceRebar(CDataManage* pDataManage);
	virtual ~CDrawGuardFenceRebar();

	// Main and distribution bars on element 10, shear bars on 11, one child.
	void DrawRebar(CDavaro* pDom, long nGuard);
	void DrawMainRebar(CDavaro* pDom, long nGuard);
	// The distribution bars seen end-on by the arrangement type (none for
	// type 3).
	void DrawDistRebar(CDavaro* pDom, long nGuard);
	// A "CSBSEC1" symbol at every point (scale 22.5), element of the caller.
	void DrawDistRebar(CDavaro* pDom, CDPointArray arrPos);
	void DrawShearRebar(CDavaro* pDom, long nGuard);
	// Element 40: the barrier concrete, the main, distribution and shear bars.
	void DimRebar(CDavaro* pDom, long nGuard);
	void DimMainRebar(CDavaro* pDom, long nGuard);
	void DimDistRebar(CDavaro* pDom, long nGuard);
	void DimShearRebar(CDavaro* pDom, long nGuard);
	// Element 42; sets the target's line-type scale to 50 (left so).
	void DrawGroundLine(CDavaro* pDom, long nGuard);

	// Marks (element 40): main, distribution and shear bars in one child.
	void MarkRebar(CDavaro* pDom, long nGuard);
	// By the arrangement type 1 to 7; nothing for another value.
	void MarkMainRebar(CDavaro* pDom, long nGuard);
	void MarkMainRebarType1(CDavaro* pDom, long nGuard);
	void MarkMainRebarType2(CDavaro* pDom, long nGuard);
	void MarkMainRebarType3(CDavaro* pDom, long nGuard);
	void MarkMainRebarType4(CDavaro* pDom, long nGuard);
	void MarkMainRebarType5(CDavaro* pDom, long nGuard);
	void MarkMainRebarType6(CDavaro* pDom, long nGuard);
	void MarkMainRebarType7(CDavaro* pDom, long nGuard);
	// The distribution bars' mark with two leaders (types 1, 2, 4 to 7).
	void MarkDistRebar(CDavaro* pDom, long nGuard);
	// One mark per shear bar (types 1, 2, 5 to 7).
	void MarkShearRebar(CDavaro* pDom, long nGuard);

protected:
	// The barrier's rebar data; null for an index outside the barriers.
	CGuardFenceRebar* GetGuardRebar(long nGuard) const;
	void SetEnv(CDavaro* pDom, long nElement) const;
	CString GetMarkText(CGuardFenceRebar* pRebar, long nGuard, long nBar) const;
	// Main-bar marks of one type: (bar number, vertex i, vertex j, form,
	// side flag for orientation 0, for orientation 1); form 0 side, 1 upper.
	struct MainMark
	{
		long nBar;
		long i;
		long j;
		int nForm;
		int nSide0;
		int nSide1;
	};
	void MarkMainByTable(CDavaro* pDom, long nGuard, const CDPointArray& poly, const MainMark* pMarks, long nMarks);
	// The same on the polyline that the rebar data gives for one arrangement type.
	void MarkMainOfType(CDavaro* pDom, long nGuard, CDPointArray (CGuardFenceRebar::*pPoly)() const,
	                    const MainMark* pMarks, long nMarks);
	// One part of the barrier's bars as the rebar data draws it, in a child
	// drawing in the element's style.
	void DrawRebarPart(CDavaro* pDom, long nGuard, long nElement, void (CGuardFenceRebar::*pDraw)(CDavaro*) const);
	// Parts of this drawer (main, distribution, shear) in one child drawing.
	void DrawInOneChild(CDavaro* pDom, long nGuard,
	                    std::initializer_list<void (CDrawGuardFenceRebar::*)(CDavaro*, long)> parts);

	CDataManage* m_pDataManage;  // not owned
};
