/*
 * Draws the shared bar plans and longitudinal sections, each built in a separate drawing before it
 * reaches the view. An instance keeps the two end joints of girder 0, which the bar, dimension and
 * finishing methods all use, so IsValid has to hold before they are called. A step fills its
 * drawing with bars and dimensions and hands it to Finish last. The plan frame and the
 * longitudinal sections are static, use none of that state and create their own drawing helpers.
 */
#include "Entravo/deckrebar/DeckCTCPreview.h"

#include "Entravo/deckrebar/DeckStepCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>
#include <tuple>

const char* const CDeckCTCPreview::kJongTitles[3] = {"슬래브좌측단", "슬래브중심", "슬래브우측단"};

CDeckCTCPreview::CDeckCTCPreview(CDataManage* pData, CDararIzidurApp* pBridge)
    : m_pOpt(pData->GetOptionStd()), m_drawPlan(pData), m_dimPlan(pData), m_pyung(pData), m_drawStd(pData)
{
	// Looked up once and not refreshed, so the object should not outlive a change to the girder's
	// points. Both pointers passed in must be non-null.
	std::tie(m_pBxStt, m_pBxEnd) = CDeckStepCommon::GetBxRange(pBridge->GetGirder(0), BX_STT_JOINT, BX_END_JOINT);
}

void CDeckCTCPreview::SetEnv(CDavaro* d, long nElement) const { CDeckStepCommon::SetEnv(m_pOpt, d, nElement); }

void CDeckCTCPreview::DrawAllBars(CDavaro* d, int bUpper, long nSide)
{
	// The style is set before the colours so that it cannot override them. On return d still has
	// line colour 3.
	SetEnv(d, 10);
	d->SetLineColor(6);
	m_drawPlan.DrawMainRebar(d, m_pBxStt, m_pBxEnd, bUpper, nSide, 1, 0);
	d->SetLineColor(2);
	m_drawPlan.DrawSabogangRebar(d, bUpper, nSide, 1, 1, 0);
	d->SetLineColor(3);
	m_drawPlan.DrawMainRebarAtSkew(d, bUpper, nSide, 1, 1, 0);
}

void CDeckCTCPreview::DrawDims(CDavaro* d, int64_t nFirst, int bFirst, int64_t nSecond, int bSecond)
{
	SetEnv(d, 40);
	m_dimPlan.DimPyungTotal(d, m_pBxStt, m_pBxEnd, nFirst, bFirst, 0, CString(), 0, 0);
	m_dimPlan.DimPyungTotal(d, m_pBxStt, m_pBxEnd, nSecond, bSecond, 0, CString(), 0, 0);
}

void CDeckCTCPreview::Finish(CDavaro* pView, CDavaro& d, const char* szTitle, double dMoveByHeight,
                             const TitleStyle& title)
{
	// Rotation comes first because the title position and the shift are both derived from the
	// extent measured after it.
	if (CVelmoDrawPyung::IsInputDomRotate())
		d.Rotate(m_pyung.GetRotateAnglePyung(m_pBxStt, m_pBxEnd), 0, 0);
	d.SetCalcExtRect();
	const CDRect rect = d.GetExtRect();
	m_drawStd.AddTitleOnDom(&d, d.GetScaleDim(), rect, szTitle, title.bAbove, title.bScale, title.nUnderLine, 0, CString(),
	                        title.nSecondElement, 0);
	// The height is the one before the title was added and is always positive, so the factor's
	// sign gives the direction: -1.5 with a height of 8000 moves the plan down by 12000.
	if (dMoveByHeight != 0.0)
		d.Move(0, dMoveByHeight * std::fabs(rect.Height()), 0);
	*pView << d;
}

void CDeckCTCPreview::DrawPlanBase(CDataManage* pData, CDararIzidurApp* pBridge, CDavaro* pDom, uint64_t nFlagStt,
                                   uint64_t nFlagEnd, int nMode, const PlanHead& head)
{
	const auto [pBxStt, pBxEnd] = CDeckStepCommon::GetBxRange(pBridge->GetGirder(-1), nFlagStt, nFlagEnd);
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	const double dStaStt = pBxStt->GetStation(), dStaEnd = pBxEnd->GetStation();
	CVelmoDrawPyung pyung(pData);
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	pyung.DrawSlabTotal(pDom);
	// The step's own part goes in after the slab and before the taper lines, with the stations of
	// the two points found above.
	head(pyung, dStaStt, dStaEnd);
	pyung.DrawTaperLinePyung(pDom, 1, 1);
	CDeckStepCommon::SetEnv(pOpt, pDom, 36);
	pyung.DrawUpDownLine(pDom, dStaStt, dStaEnd);
	CDeckStepCommon::SetEnv(pOpt, pDom, 4);
	// Any mode other than -1 and 0 leaves the expansion joints out.
	if (nMode == -1)
	{
		pyung.DrawExpJointLine(pDom, 1, 0);
		pyung.DrawExpJointLine(pDom, 0, 0);
	}
	else if (nMode == 0)
	{
		pyung.DrawExpJointLine(pDom, 1, -1);
		pyung.DrawExpJointLine(pDom, 0, -1);
	}
}

void CDeckCTCPreview::DrawJongSections(CDataManage* pData, CDavaro* pView, BOOL bMark, long nSpans,
                                       BOOL bTitlesUnderFirst, const TitleStyle& title)
{
	CDrawDBBaseRebarJong drawJong(pData);
	CVelmoDrawStandard drawStd(pData);
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	// Positions, shifts and kJongTitles are matched by the loop index k, not by pos: the first
	// title belongs to position 1, the second to position 0. Reordering one means reordering all
	// three.
	const long kPos[3] = {1, 0, 2};
	const double kMove[3] = {0.0, -1.5, -2.5};
	CDRect rectFirst;
	for (int k = 0; k < 3; ++k)
	{
		const long pos = kPos[k];
		CDavaro d(pView);
		d.SetScaleDim(40);
		CDeckStepCommon::SetEnv(pOpt, &d, 22);
		drawJong.DrawBeryukRebarAtJong(&d, pos, 0, 1);
		drawJong.DrawMainRebarAtJong(&d, pos);
		drawJong.DrawShearRebarAtJong(&d, pos);
		drawJong.DimMainRebarAtJong(&d, pos, 1);
		drawJong.DimMainRebarAtJong(&d, pos, 0);
		drawJong.DimMainRebarAtJongSd(&d, pos, 1, 0, 0, 0);
		drawJong.DimMainRebarAtJongSd(&d, pos, 0, 0, 0, 0);
		if (bMark)
			for (long i = 0; i < nSpans; ++i)
			{
				drawJong.DrawMarkMainRebarAtJong(&d, i, pos);
				drawJong.DrawMarkShearRebar(&d, i, pos);
			}
		d.SetCalcExtRect();
		const CDRect rect = d.GetExtRect();
		if (k == 0)
			rectFirst = rect;
		CDeckStepCommon::SetEnv(pOpt, &d, 43);
		// Every section is titled before it is moved, while all still share the same origin; that
		// is why the first section's extent can serve the other two.
		drawStd.AddTitleOnDom(&d, 40, bTitlesUnderFirst ? rectFirst : rect, kJongTitles[k], title.bAbove, title.bScale,
		                      title.nUnderLine, 0, CString(), title.nSecondElement, 0);
		// The shift uses the section's own height and is not cumulative: at a height of 4000 each,
		// the sections move by 0, -6000 and -10000.
		if (kMove[k] != 0.0)
			d.Move(0, kMove[k] * std::fabs(rect.Height()), 0);
		*pView << d;
	}
}
