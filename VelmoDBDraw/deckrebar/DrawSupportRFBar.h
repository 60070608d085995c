#pragma once
// The support reinforcement of the deck slab: the bars placed round the
// shear studs over the supports.  The deck data holds two sets; the set and
// its bars draw their own geometry, this drawer picks the set, applies the
// drawing element, works in a child drawing and appends it, and draws the
// bars' mark itself.
//
// Set selector: 0 the set at the slab-end supports, 1 the set at the
// intermediate supports; any other value (and a null target) draws
// nothing.  A set without bars draws no detail, circle, text or mark.

#include <mfc/Afx.h>

class CDataManage;
class CDavaro;
class CSupportRFBar;
class CSupportRFBarSet;

class CDrawSupportRFBar
{
public:
	explicit CDrawSupportRFBar(CDataManage* pDataManage);
	virtual ~CDrawSupportRFBar();

	void DrawRebar(CDavaro* pDomP, int nType);
	void DimRebar(CDavaro* pDomP, int nType);
	// The detail circle of the set's last bar.
	void DrawDetailCircle(CDavaro* pDomP, int nType);
	// The detail of the set's last bar, its studs (radius 10) and their mark,
	// all moved by dx.
	void DrawDetail(CDavaro* pDomP, int nType, double dx);
	void DrawDetailCircleText(CDavaro* pDomP, int nType, const CString& sText);
	// A count tick at the middle of each bar's first two points, a line from
	// the first tick to the last and a side mark with the deck bar
	// "전단보강철근" (mark "E2" and the set's diameter without that bar).
	void MarkRebar(CDavaro* pDomP, int nType);

private:
	CSupportRFBarSet* GetSet(int nType) const;
	// The set's last bar, whose detail the sheet shows; null without bars.
	const CSupportRFBar* GetLastBar(int nType) const;
	void SetEnv(CDavaro* pDom, long nElement) const;

	CDataManage* m_pDataManage;  // not owned
};
