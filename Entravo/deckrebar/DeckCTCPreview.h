#pragma once
// The plan and longitudinal previews the main-bar spacing step (30060) and
// the two skew-zone spacing steps (30061, 30062) draw alike: the slab's plan
// frame, all bars of a face, the two rows of plan dimensions, the title
// of each plan, and the three longitudinal sections.  A step keeps what
// it draws differently (which bars stand out for the current tab).

#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <cstdint>
#include <functional>

class CDararIzidurApp;
class CDataManage;
class CDavaro;
class CDelvoOptionStd;
class CPlateBasicIndex;

class CDeckCTCPreview
{
public:
	// The three titles of the longitudinal preview, in drawing order.
	static const char* const kJongTitles[3];

	// How a title stands by its drawing, as CVelmoDrawStandard::AddTitleOnDom
	// takes it: over the drawing or under it, with the scale line or not,
	// its underline.
	struct TitleStyle
	{
		int bAbove = 0;
		int bScale = 0;
		int nUnderLine = 0;
		long nSecondElement = 0;
	};

	// The plan drawn between the expansion joints of the first girder.
	CDeckCTCPreview(CDataManage* pData, CDararIzidurApp* pBridge);
	// FALSE without a first girder or its joints: nothing can be drawn.
	BOOL IsValid() const { return m_pBxStt != nullptr && m_pBxEnd != nullptr; }

	// The option set's drawing style nElement on d (none without options).
	void SetEnv(CDavaro* d, long nElement) const;
	CDrawDBBaseRebarPlan& GetDrawPlan() { return m_drawPlan; }
	CPlateBasicIndex* GetBxStt() const { return m_pBxStt; }
	CPlateBasicIndex* GetBxEnd() const { return m_pBxEnd; }

	// Every bar of a face on a side: main bars in 6, skew reinforcing bars
	// in 2, skew-zone main bars in 3.
	void DrawAllBars(CDavaro* d, int bUpper, long nSide);
	// Two rows of the plan's overall dimensions.
	void DrawDims(CDavaro* d, int64_t nFirst, int bFirst, int64_t nSecond, int bSecond);
	// Turned along x when the input plans are, titled in the style given,
	// moved by a share of its height, then handed over to the view.
	void Finish(CDavaro* pView, CDavaro& d, const char* szTitle, double dMoveByHeight, const TitleStyle& title);

	// What a step draws first in its plan frame: the supports and the
	// centre line between the two stations, in the step's own order.
	using PlanHead = std::function<void(CVelmoDrawPyung& pyung, double dStaStt, double dStaEnd)>;
	// The slab's plan frame on the reference girder between the Bx of
	// flags nFlagStt and nFlagEnd: the step's head, the taper lines, the
	// up/down lines and (nMode -1 or 0) the expansion joints.
	static void DrawPlanBase(CDataManage* pData, CDararIzidurApp* pBridge, CDavaro* pDom, uint64_t nFlagStt,
	                         uint64_t nFlagEnd, int nMode, const PlanHead& head);
	// The three longitudinal sections (left edge, centre, right edge), one
	// under the other, titled in the style given; with bTitlesUnderFirst
	// every title stands by the extent of the first drawing, else each by
	// its own.
	static void DrawJongSections(CDataManage* pData, CDavaro* pView, BOOL bMark, long nSpans, BOOL bTitlesUnderFirst,
	                             const TitleStyle& title);

private:
	CDelvoOptionStd* m_pOpt;
	CDrawDBBaseRebarPlan m_drawPlan;
	CDimDBDeckBasePlan m_dimPlan;
	CVelmoDrawPyung m_pyung;
	CVelmoDrawStandard m_drawStd;
	CPlateBasicIndex* m_pBxStt = nullptr;
	CPlateBasicIndex* m_pBxEnd = nullptr;
};
