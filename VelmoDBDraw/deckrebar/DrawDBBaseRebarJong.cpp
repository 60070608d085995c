#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJongTools.h"

#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <memory>

namespace jong_section
{
// Element styles of the section.
constexpr long kJongElemOutline = 4;
constexpr long kJongElemBar = 10;
constexpr long kJongElemUpperLap = 11;
constexpr long kJongElemSpacer = 16;
constexpr long kJongElemSupport = 22;
// Lap marks stand this far off the bar line.
constexpr double kJongLapOffset = 15.0;
// Dots are drawn this wide (the dot drawer's size argument).
constexpr double kJongDotSize = 22.5;
// Block name of the mark of a support that has no name.
constexpr const char* kJongFmtUnnamedSupport = "JIJUM-%d";

// Joins the points in pairs (0, 1), (2, 3), ...: a thick polyline off by
// +15 and -15 alternating for the previews, else a plain line 15 above.
void JongDrawLapPairs(CDavaro& dom, const CDPointArray& pts, int bInput)
{
	for (long j = 0; 2 * j + 1 < pts.GetSize(); ++j)
	{
		CDPoint a = pts[2 * j], b = pts[2 * j + 1];
		if (bInput)
		{
			const double dy = (j % 2 == 0) ? kJongLapOffset : -kJongLapOffset;
			a.y += dy;
			b.y += dy;
			const long nColor = dom.SetLineColor(7);
			const double dThick = dom.GetPLineThick();
			dom.SetPLineThick(20.0);
			dom.PMoveTo(a.x, a.y, 3, 0, 0);
			dom.PLineTo(b.x, b.y, 3);
			dom.PLineEnd();
			dom.SetPLineThick(dThick);
			dom.SetLineColor(nColor);
		}
		else
		{
			a.y += kJongLapOffset;
			b.y += kJongLapOffset;
			dom.LineTo(a.x, a.y, b.x, b.y);
		}
	}
}
}  // namespace jong_section

using namespace jong_section;

CRimvoData* CDrawDBBaseRebarJong::GetDeck() const
{
	return m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
}

CDararIzidurApp* CDrawDBBaseRebarJong::GetBridge() const
{
	return m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
}

CRimvoBridge* CDrawDBBaseRebarJong::GetLink() const
{
	CRimvoData* pDeck = GetDeck();
	return pDeck ? pDeck->GetBridgeLink() : nullptr;
}

CDelvoOptionStd* CDrawDBBaseRebarJong::GetOpt() const
{
	return m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr;
}

BOOL CDrawDBBaseRebarJong::IsReady(CDavaro* pDom, long nJongBasePos) const
{
	return pDom != nullptr && GetDeck() != nullptr && GetBridge() != nullptr && GetLink() != nullptr &&
	       nJongBasePos >= JONGBASEPOS_SLABCENTER && nJongBasePos <= JONGBASEPOS_ONCB;
}

void CDrawDBBaseRebarJong::SetEnv(CDavaro* pDom, long nElement) const
{
	if (CDelvoOptionStd* pOpt = GetOpt())
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

double CDrawDBBaseRebarJong::GetDepthBlockOut(BOOL bStt) const
{
	CRimvoBridge* pLink = GetLink();
	return pLink ? pLink->GetBlockOutDepthBelowSlab(bStt) : 0.0;
}

double CDrawDBBaseRebarJong::GetCutOffset(long nJongBasePos) const
{
	CDararIzidurApp* pDB = GetBridge();
	CPlateGirderApp* pGir = pDB ? pDB->GetGirder(-1) : nullptr;
	if (pGir == nullptr)
		return 0.0;
	const double s0 = pGir->GetSSS(OFF_STT_SLAB, 0.0);
	if (nJongBasePos == JONGBASEPOS_SLABLEFT)
		return pDB->GetDisSlabLeftAct(s0);
	if (nJongBasePos == JONGBASEPOS_SLABRIGHT)
		return pDB->GetDisSlabRighAct(s0);
	if (nJongBasePos != JONGBASEPOS_SLABCENTER)
		return 0.0;
	const double dLeft = pDB->GetDisSlabLeftAct(s0);
	if (dLeft <= 0.0 && pDB->GetDisSlabRighAct(s0) >= 0.0)
		return dLeft + pDB->GetWidthAct(s0) * 0.5;
	CRimvoData* pDeck = GetDeck();
	return (pDeck->GetSideBarDistFromCenterGir(1, TRUE) + pDeck->GetSideBarDistFromCenterGir(1, FALSE)) / 2.0;
}

BOOL CDrawDBBaseRebarJong::GetSupportXAtJong(long nJongBasePos, long nJijum, double& x) const
{
	CDararIzidurApp* pDB = GetBridge();
	CPlateGirderApp* pGir = pDB ? pDB->GetGirder(-1) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(nJijum) : nullptr;
	if (pBx == nullptr)
		return FALSE;
	const double d = GetCutOffset(nJongBasePos);
	const double dStaStt = pGir->GetStationBySc(pGir->GetSSS(OFF_STT_SLAB, 0.0), d, pGir->GetAAA(OFF_STT_SLAB, 0.0));
	const double dSta = pGir->GetStationBySc(pBx->GetStation(), d, pBx->GetAngle());
	x = pGir->GetLengthDimType(dStaStt, dSta, d, TRUE, 0);
	return TRUE;
}

CDPointArray CDrawDBBaseRebarJong::GetUpperMainPoints(long nJongBasePos, long nKind) const
{
	CDPointArray pts;
	CRimvoData* pDeck = GetDeck();
	const CDoubleArray xs = pDeck->GetRebarPosAtJongBasePos(TRUE, nJongBasePos, TRUE, nKind);
	for (long i = 0; i < xs.GetSize(); ++i)
		pts.Add(CDPoint(xs[i], -pDeck->m_dCoverUp));
	return pts;
}

CDPointArray CDrawDBBaseRebarJong::GetLowerMainPoints(long nJongBasePos, long nKind) const
{
	CRimvoData* pDeck = GetDeck();
	const CDoubleArray xs = pDeck->GetRebarPosAtJongBasePos(FALSE, nJongBasePos, TRUE, nKind);
	return pDeck->GetCDPointArrByDoubleLine(xs, pDeck->GetXyArrGuideLineForBeryukRebar(nJongBasePos, FALSE));
}

void CDrawDBBaseRebarJong::DrawBeryukRebarAtJong(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput)
{
	if (!IsReady(pDom, nJongBasePos))
		return;
	CDavaro child(pDom);
	DrawJDanSlab(&child, nJongBasePos);
	DrawBeryukRebarUp(&child, nJongBasePos, nCycle, bInput);
	DrawBeryukRebarDn(&child, nJongBasePos, nCycle, bInput);
	*pDom << child;
}

void CDrawDBBaseRebarJong::DrawJDanSlab(CDavaro* pDom, long nJongBasePos)
{
	if (!IsReady(pDom, nJongBasePos))
		return;
	CRimvoData* pDeck = GetDeck();
	CDararIzidurApp* pDB = GetBridge();
	CDavaro child(pDom);

	// Outline, closed back to its first point.
	SetEnv(&child, kJongElemOutline);
	const CDPointArray shape = pDeck->GetShapeSlabJongBasePos(nJongBasePos);
	if (shape.GetSize() > 0)
	{
		child.MoveTo(shape[0]);
		for (long i = 1; i < shape.GetSize(); ++i)
			child.LineTo(shape[i]);
		child.LineTo(shape[0]);
	}

	// Block-outs at both slab ends.
	const double L = pDeck->GetLengthSlabTotal(nJongBasePos);
	child.Rectangle(0.0, 0.0, pDeck->GetWidthBlockOut(TRUE, nJongBasePos), -GetDepthBlockOut(TRUE));
	child.Rectangle(L - pDeck->GetWidthBlockOut(FALSE, nJongBasePos), 0.0, L, -GetDepthBlockOut(FALSE));

	// Support marks under the slab.
	if (CPlateGirderApp* pGir = pDB->GetGirder(-1))
	{
		const CRimvoBridge::SlabDims dims = GetLink()->GetSlabDims();
		const long nSpans = pDB->m_nQtyJigan;
		for (long i = 0; i <= nSpans && i < CDararIzidurApp::kMaxJijum; ++i)
		{
			CPlateBasicIndex* pBx = pGir->GetBxOnJijum(i);
			double x = 0.0;
			if (!GetSupportXAtJong(nJongBasePos, i, x))
				continue;
			auto pSym = std::make_unique<CSymbolDom>(&child, GetOpt(), nullptr);
			pSym->SetScaleDim(40.0);
			SetEnv(pSym.get(), kJongElemSupport);
			const CString sName = pDB->m_strJijumName[i];
			pSym->DrawSymbolJijumMark(0.0, 0.0, sName, 0.0, 1);
			// A support without a name still needs a block name a CAD file accepts.
			CString sBlock = sName;
			if (sBlock.IsEmpty())
				sBlock.Format(kJongFmtUnnamedSupport, static_cast<int>(i));
			pSym->SetBlockName(sBlock);
			double y = -dims.dT;
			if (pBx->IsDanbuJijum())
				y -= (i == 0) ? dims.dDs : dims.dDe;
			auto pInsert = std::make_unique<CObInsert>();
			pInsert->m_sBlockName = sBlock;
			pInsert->m_Pos = CVector(x, y, 0.0);
			pInsert->m_dScaleX = pInsert->m_dScaleY = pInsert->m_dScaleZ = 1.0;
			pInsert->m_dRotation = 0.0;
			child.AddBlockAndInsert(pSym.release(), pInsert.release());
		}
	}
	*pDom << child;
}

void CDrawDBBaseRebarJong::DrawBeryukRebarUp(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput)
{
	DrawBeryukRebarLayer(pDom, nJongBasePos, nCycle, bInput, TRUE);
}

void CDrawDBBaseRebarJong::DrawBeryukRebarDn(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput)
{
	DrawBeryukRebarLayer(pDom, nJongBasePos, nCycle, bInput, FALSE);
}

void CDrawDBBaseRebarJong::DrawBeryukRebarLayer(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput,
                                                BOOL bUpper)
{
	if (!IsReady(pDom, nJongBasePos))
		return;
	CRimvoData* pDeck = GetDeck();
	CDavaro child(pDom);
	SetEnv(&child, kJongElemBar);
	CRimvoData::ShapeList shapes = pDeck->GetNewRebarShapeArrByJongBasePos(nJongBasePos, nCycle, bUpper);
	if (shapes.empty())
	{
		*pDom << child;
		return;
	}
	CDrawDBDeck deck(m_pDataManage);
	deck.DrawRebarShapeArr(&child, shapes, bInput, 0, -1);
	if (pDeck->IsInstallBeryukRebarAtCenter(nCycle))
	{
		if (bUpper)
			SetEnv(&child, kJongElemUpperLap);
		CDPointArray laps = GetBeryukLapEnds(shapes, nJongBasePos, nCycle, bUpper);
		deck_jong_draw::JongSortByX(laps);
		JongDrawLapPairs(child, laps, bInput);
	}
	*pDom << child;
}

CDPointArray CDrawDBBaseRebarJong::GetBeryukLapEnds(const CRimvoData::ShapeList& shapes, long nJongBasePos,
                                                    long nCycle, BOOL bUpper) const
{
	const long n = static_cast<long>(shapes.size());
	// The bars [f, e) lap; upper bars all, lower bars without those the
	// end tapers and the haunches take.
	long f = 0;
	long e = n;
	long nMinPoints = 1;
	bool bLastBothEnds = false;
	if (!bUpper)
	{
		CRimvoData* pDeck = GetDeck();
		const CRimvoBridge::SlabDims dims = GetLink()->GetSlabDims();
		const bool bEndTaper = dims.dDe > 0.0;
		e = bEndTaper ? n - 1 : n;
		f = 1;
		const bool bOnCB = nJongBasePos == JONGBASEPOS_ONCB;
		if (!pDeck->IsInstallBeryukRebarAtDanHunch(nJongBasePos, TRUE, nCycle) || (dims.nFlagS == 1 && bOnCB))
			f = 2;
		if (!pDeck->IsInstallBeryukRebarAtDanHunch(nJongBasePos, FALSE, nCycle) || (dims.nFlagE == 1 && bOnCB))
			--e;
		nMinPoints = 2;
		bLastBothEnds = !bEndTaper;
	}
	CDPointArray laps;
	for (long k = f; k < e; ++k)
	{
		const CDPointArray& p = shapes[k].m_xyArrShape;
		if (p.GetSize() < nMinPoints)
			continue;
		if (k == f)
			laps.Add(p[p.GetSize() - 1]);
		else if (k == e - 1)
		{
			laps.Add(p[0]);
			if (bLastBothEnds)
				laps.Add(p[p.GetSize() - 1]);
		}
		else
		{
			laps.Add(p[0]);
			laps.Add(p[p.GetSize() - 1]);
		}
	}
	return laps;
}

void CDrawDBBaseRebarJong::DrawMainRebarAtJong(CDavaro* pDom, long nJongBasePos)
{
	if (!IsReady(pDom, nJongBasePos))
		return;
	CRimvoData* pDeck = GetDeck();
	const CRimvoBridge::SlabDims dims = GetLink()->GetSlabDims();
	CDavaro child(pDom);
	SetEnv(&child, kJongElemBar);
	CDrawDBDeck deck(m_pDataManage);
	const double T = pDeck->m_dCoverUp;
	const double E = pDeck->m_dCoverSd;
	const BOOL bNoBlockOut = pDeck->m_bInstallMainRebarAtBlockOut;
	const double B1 = bNoBlockOut ? 0.0 : pDeck->GetWidthBlockOut(TRUE, nJongBasePos);
	const double L = pDeck->GetLengthSlabTotal(nJongBasePos);

	// Bars under the expansion joints, from each slab end inwards.
	for (const BOOL bStt : {TRUE, FALSE})
	{
		const double dTaper = bStt ? dims.dDs : dims.dDe;
		if (dTaper <= 0.0 || bNoBlockOut)
			continue;
		const double dSign = bStt ? 1.0 : -1.0;
		CDPoint pt(bStt ? E : L - E, -(GetDepthBlockOut(bStt) + T));
		deck.DrawPointRebar(&child, pt, 0, kJongDotSize);
		for (long i = 0; i < pDeck->m_arrCTCSinchuk.GetSize(); ++i)
		{
			const CDPoint grp = pDeck->m_arrCTCSinchuk[i];
			for (long k = 0; k < static_cast<long>(grp.x); ++k)
			{
				pt.x += dSign * grp.y;
				deck.DrawPointRebar(&child, pt, 0, kJongDotSize);
			}
		}
	}

	// Upper layer.
	deck.DrawPointRebar(&child, CDPoint(B1 + E, -T), 0, kJongDotSize);
	const CDPointArray upper = GetUpperMainPoints(nJongBasePos, 0);
	for (long i = 0; i < upper.GetSize(); ++i)
		deck.DrawPointRebar(&child, upper[i], 0, kJongDotSize);

	// Lower layer on the lower guide line.
	const CDPointArray lower = GetLowerMainPoints(nJongBasePos, 0);
	for (long i = 0; i < lower.GetSize(); ++i)
		deck.DrawPointRebar(&child, lower[i], 1, kJongDotSize);

	// Bars of the thickened slab ends.
	if (pDeck->m_nOption2)
	{
		for (const BOOL bStt : {TRUE, FALSE})
		{
			const CDPointArray pts = pDeck->GetXyArrRebarJongPosAtDanHunch(bStt, nJongBasePos);
			for (long i = 0; i < pts.GetSize(); ++i)
				deck.DrawPointRebar(&child, pts[i], 0, kJongDotSize);
		}
	}
	*pDom << child;
}

void CDrawDBBaseRebarJong::DrawShearRebarAtJong(CDavaro* pDom, long nJongBasePos)
{
	if (!IsReady(pDom, nJongBasePos))
		return;
	CRimvoData* pDeck = GetDeck();
	const long nStep = pDeck->m_Spacer.GetCntMainRebarSet() / 2;
	if (nStep <= 0)
		return;
	// Each spacer stands straight under its upper bar, down to the lower
	// guide line.
	const CDoubleArray xs = pDeck->GetRebarPosAtJongBasePos(TRUE, nJongBasePos, TRUE, 0);
	const CDPointArray top = GetUpperMainPoints(nJongBasePos, 0);
	const CDPointArray bottom =
	    pDeck->GetCDPointArrByDoubleLine(xs, pDeck->GetXyArrGuideLineForBeryukRebar(nJongBasePos, FALSE));
	CDavaro child(pDom);
	SetEnv(&child, kJongElemSpacer);
	CDelvoOptionStd* pOpt = GetOpt();
	for (long j = 0; j * nStep < bottom.GetSize() && j * nStep < top.GetSize(); ++j)
	{
		const long i = j * nStep;
		if (pOpt)
			pOpt->SetEnvLType(&child, j % 2 == 0 ? 0 : 9);
		child.LineTo(top[i].x, top[i].y, bottom[i].x, bottom[i].y);
	}
	*pDom << child;
}

CString CDrawDBBaseRebarJong::GetSideLetter(long nJongBasePos, BOOL bTotal)
{
	if (nJongBasePos == JONGBASEPOS_SLABLEFT || (bTotal && nJongBasePos == JONGBASEPOS_ONCB))
		return "L";
	if (nJongBasePos == JONGBASEPOS_SLABRIGHT)
		return "R";
	return CString();
}
