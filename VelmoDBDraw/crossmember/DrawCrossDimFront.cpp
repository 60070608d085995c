#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <vector>

namespace draw_cross_dim_vb
{
constexpr int kHunchPoints = 10;
constexpr long kGussets = 5;
constexpr double kLeaderOffset = 100.0;
constexpr double kLeaderLength = 10.0;
constexpr long kLeaderDir = 7;

// One girder of the pair at its Bx.
struct Girder
{
	double D = 0.0, wU = 0.0, tL = 0.0, tW = 0.0;
};

Girder ReadGirder(const CPlateGirderApp* pGir, const CPlateBasicIndex* pBx)
{
	Girder g;
	const double s = pBx->GetStation();
	g.D = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 0, 0);
	g.wU = pGir->GetWidthOnStation(s, 1, 1);
	g.tL = pGir->GetThickFactByStation(s, 1, 0);
	g.tW = pGir->GetThickFactByStation(s, 2, 0);
	return g;
}

void Chain(CDavaro* pDom, const char* pDir, double x, double y, const CString& sStart, long nFlag)
{
	pDom->SetDirection(pDir);
	pDom->DimMoveTo(x, y, 0, sStart, nFlag, 1);
}
}  // namespace draw_cross_dim_vb

void CVelmoDrawCross::DimVBracingFront(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_dim_vb;
	CVBracing* pVb = draw_cross::VBracingOf(pBx);
	if (pVb == nullptr || pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nG = pBx->GetNumberGirder();
	CPlateGirderApp* pGirL = pBx->GetGirder();
	CPlateGirderApp* pGirR = nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, 0) : nullptr;
	const CVBracing* pVbR = draw_cross::VBracingOf(pBxR);
	if (pGirL == nullptr || pVbR == nullptr)
		return;
	// The bolt-group references come from the gussets of the current data.
	for (long i = 0; i < kGussets; ++i)
	{
		CPlatePieceObject scratch(pGirL, -1);
		pVb->CreatePieceObj(&scratch, TRUE, TRUE, i);
	}
	CDPoint A[kHunchPoints];
	pGirL->GetHunchXyDom(pBx, A, 1, 0, 0);
	const Girder gL = ReadGirder(pGirL, pBx), gR = ReadGirder(pGirR, pBxR);
	const double hR = pVb->GetVStiff() ? pVb->GetVStiff()->m_dWidth[1] : 0.0;
	const double hL = pVbR->GetVStiff() ? pVbR->GetVStiff()->m_dWidth[0] : 0.0;
	const CSection* pSec = pBx->GetSection();
	const double h0 = pSec->GetBeamBaseHeight(0, TRUE, TRUE), h1 = pSec->GetBeamBaseHeight(1, TRUE, TRUE);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const bool bCentroid = pOpt != nullptr && pOpt->GetInstallBeamAtCenter();
	const double e0 = bCentroid ? pSec->GetBeamJewon(0, 7) : h0 / 2.0;
	const double e1 = bCentroid ? pSec->GetBeamJewon(1, 7) : h1 / 2.0;

	const double x1 = A[1].x, y1 = A[1].y, x7 = A[7].x, y7 = A[7].y;
	const double xL = (A[1].x + A[2].x) / 2.0, yM = (A[1].y + A[2].y) / 2.0, yT = A[2].y;
	const double xR = x7 + gR.wU / 2.0;
	const CVBracing& v = *pVb;
	double k = 1.0;
	if (v.m_nLevelType != 0)
	{
		const CDPoint d = CDPoint(xR, y7 - v.m_RH1 - v.m_uR1) - CDPoint(xL, yM - v.m_LH1 - v.m_uL1);
		k = d.GetLength() > 0.0 ? d.Unit().x : 1.0;
	}
	const double xSL = xL + gL.tW / 2.0 + hR, xSR = xR - gR.tW / 2.0 - hL;
	const double yUL = yT - v.m_LH1 - (h0 - e0) / k, yUR = y7 - v.m_RH1 - (h0 - e0) / k;
	const double yDL = yT - (gL.D - v.m_LH2) + (h1 - e1) / k, yDR = y7 - (gR.D - v.m_RH2) + (h1 - e1) / k;
	const bool bRight = !v.m_bSymmetric;
	const bool bV = v.GetType() == 0;
	const double cx = (xSL + xSR) / 2.0, cy = bV ? (yDL + yDR) / 2.0 : (yUL + yUR) / 2.0;

	draw_cross::Child child(m_pDataManage, pDom);
	child.Env(draw_cross::kEnvDim);
	CDavaro* d = child.Dom();
	const CString e;
	Chain(d, "LEFT", x1, y1 - gL.D, e, 1);
	d->DimLineTo(v.m_LH2, 0, "LH2", 1);
	Chain(d, "RIGHT", xSL + v.m_dL4, yDL - v.m_dL2, "dL2", 0);
	d->DimLineTo(v.m_dL2, 0, e, 1);
	d->DimLineTo(v.m_dL1, 0, "dL1", 1);
	Chain(d, "RIGHT", xSL + v.m_uL4, yUL - v.m_uL2, e, 1);
	d->DimLineTo(v.m_uL2, 0, "uL2", 1);
	d->DimLineToOver(v.m_uL1, 0, "uL1", 1);
	Chain(d, "LEFT", x1, y1 - v.m_LH1, e, 1);
	d->DimLineTo(v.m_LH1, 0, "LH1", 1);
	Chain(d, "RIGHT", x7 + gR.wU, y7 - gR.D, e, 1);
	d->DimLineTo(v.m_RH2, 0, "RH2", 1);
	if (bRight)
	{
		Chain(d, "RIGHT", xSR + v.m_dR3, yDR - v.m_dR2, "dR2", 0);
		d->DimLineTo(v.m_dR2, 0, e, 1);
		d->DimLineTo(v.m_dR1, 0, "dR1", 1);
		Chain(d, "RIGHT", xSR + v.m_uR3, yUR - v.m_uR2, e, 1);
		d->DimLineTo(v.m_uR2, 0, "uR2", 1);
		d->DimLineToOver(v.m_uR1, 0, "uR1", 1);
	}
	Chain(d, "RIGHT", x7 + gR.wU, y7 - v.m_RH1, e, 1);
	d->DimLineTo(v.m_RH1, 0, "RH1", 1);
	Chain(d, "BOTTOM", xSL - v.m_uL3, yUL - v.m_uL2, "uL3", 0);
	d->DimLineTo(v.m_uL3, 0, e, 1);
	d->DimLineTo(v.m_uL4, 0, "uL4", 1);
	if (bRight)
	{
		Chain(d, "BOTTOM", xSR - v.m_uR4, yUR - v.m_uR2, e, 1);
		d->DimLineTo(v.m_uR4, 0, "uR4", 1);
		d->DimLineToOver(v.m_uR3, 0, "uR3", 1);
	}
	Chain(d, "BOTTOM", xSL - v.m_dL3, yDL - h1 / k, "dL3", 0);
	d->DimLineTo(v.m_dL3, 0, e, 1);
	d->DimLineTo(v.m_dL4, 0, "dL4", 1);
	if (bRight)
	{
		Chain(d, "BOTTOM", xSR - v.m_dR4, yDR - h1 / k, e, 1);
		d->DimLineTo(v.m_dR4, 0, "dR4", 1);
		d->DimLineToOver(v.m_dR3, 0, "dR3", 1);
	}
	Chain(d, "BOTTOM", cx - v.m_C3, cy - v.m_C2, e, 1);
	d->DimLineTo(v.m_C3, 0, "C3", 1);
	if (bRight)
		d->DimLineTo(v.m_C4, 0, "C4", 1);
	const bool bOuter = pBridge->GetOuterStiffSetting() > 0 && v.m_vW1G > 0.0;
	if (bOuter && nG == 0)
	{
		Chain(d, "BOTTOM", xL - gL.tW / 2.0 - v.m_vW1G, yM - gL.D - gL.tL, e, 0);
		d->DimLineTo(v.m_vW1G, 0, "vW1G", 1);
	}
	const CDPoint s15(xL + gL.tW / 2.0, yM - gL.D - gL.tL);
	Chain(d, "BOTTOM", s15.x, s15.y, e, 0);
	d->DimLineTo(v.m_vWG, 0, "vWG", 1);
	d->CircleArrow(s15.x + kLeaderOffset, s15.y + kLeaderOffset, d->Always(kLeaderLength), d->Always(kLeaderLength),
	               kLeaderDir, "vTG", e);
	if (bOuter && pBridge->GetGirdersu() == nG + 2)
	{
		Chain(d, "BOTTOM", xR + gR.tW / 2.0, y7 - gR.D - gR.tL, e, 0);
		d->DimLineTo(v.m_vW1G, 0, "vW1G", 1);
	}
	Chain(d, "BOTTOM", xR - gR.tW / 2.0 - v.m_vWG, y7 - gR.D - gR.tL, e, 0);
	d->DimLineTo(v.m_vWG, 0, "vWG", 1);
	Chain(d, "RIGHT", cx + v.m_C4, cy - v.m_C2, e, 1);
	d->DimLineTo(v.m_C2, 0, "C2", 1);
	d->DimLineTo(v.m_C1, 0, "C1", 1);
	Chain(d, "TOP", xL, std::max(yT, y7), e, 0);
	d->DimLineTo(v.m_S, 0, "S", 1);
	// The bolt groups of the chords: their edge distances with numbers.
	const CDPoint bu = v.m_xyScratch[0], bd = v.m_xyScratch[1];
	const double uBC = static_cast<double>(v.m_uB * v.m_uC), dBC = static_cast<double>(v.m_dB * v.m_dC);
	const double eu = (v.m_uL1 + v.m_uL2 - uBC) / 2.0, ed = (v.m_dL1 + v.m_dL2 - dBC) / 2.0;
	Chain(d, "LEFT", bu.x, bu.y - eu, e, 1);
	d->DimLineToExtend(eu, 0, e, CProgramSettingMng::Comma(eu), 1, 0);
	d->DimLineTo(uBC, 0, "uB@uC", 1);
	d->DimLineToExtend(eu, 0, e, CProgramSettingMng::Comma(eu), 1, 0);
	Chain(d, "BOTTOM", bu.x - v.m_uE, bu.y, e, 1);
	d->DimLineTo(v.m_uE, 0, "uE", 1);
	child.Env(draw_cross::kEnvDim);
	Chain(d, "LEFT", bd.x, bd.y - ed, e, 1);
	d->DimLineToExtend(ed, 0, e, CProgramSettingMng::Comma(ed), 1, 0);
	d->DimLineTo(dBC, 0, "dB@dC", 1);
	d->DimLineToExtend(ed, 0, e, CProgramSettingMng::Comma(ed), 1, 0);
	Chain(d, "BOTTOM", bd.x - v.m_dE, bd.y, e, 1);
	d->DimLineTo(v.m_dE, 0, "dE", 1);
	child.Merge();
}

void CVelmoDrawCross::DimVBracingFrontSplice(CDavaro* pDom, CPlateBasicIndex* pBx, long nGusset)
{
	using namespace draw_cross_dim_vb;
	CVBracing* pVb = draw_cross::VBracingOf(pBx);
	if (pVb == nullptr || pDom == nullptr || nGusset < 0 || nGusset >= kGussets)
		return;
	// The end distances come from the gussets of the current data.
	for (long i = 0; i < kGussets; ++i)
	{
		CPlatePieceObject scratch(pBx->GetGirder(), -1);
		pVb->CreatePieceObj(&scratch, TRUE, TRUE, i);
	}
	const CVBracing& v = *pVb;
	const bool bV = v.GetType() == 0;
	const double* o = v.m_dEndOffset;
	CDPoint P[kGussets], u[4];
	for (long i = 0; i < kGussets; ++i)
		P[i] = v.GetPointFrame(i);
	for (long i = 0; i < 4; ++i)
		u[i] = v.GetVectorFrame(i);
	struct Lap
	{
		const char* pDir;
		CDPoint start;
		double dLen;
		const char* pText;
		CDPoint dir;
	};
	std::vector<Lap> laps;
	const char* pCentre = bV ? "TOP" : "BOTTOM";
	switch (nGusset)
	{
	case 0:
		laps.push_back({"TOP", P[0] + u[0] * o[0], v.m_uLG, "uLG", u[0]});
		if (bV)
			laps.push_back({"TOP", P[0] + u[2] * o[2], v.m_c1LG, "c1LG", u[2]});
		break;
	case 1:
		laps.push_back({"BOTTOM", P[1] + u[1] * o[6], v.m_dLG, "dLG", u[1]});
		if (!bV)
			laps.push_back({"BOTTOM", P[1] + u[2] * o[2], v.m_c1LG, "c1LG", u[2]});
		break;
	case 2:
		laps.push_back({"TOP", P[2] - u[0] * o[1], -v.m_uRG, "uRG", u[0]});
		if (bV)
			laps.push_back({"TOP", P[2] + u[3] * o[4], -v.m_c2RG, "c2RG", -u[3]});
		break;
	case 3:
		laps.push_back({"BOTTOM", P[3] - u[1] * o[7], -v.m_dRG, "dRG", u[1]});
		if (!bV)
			laps.push_back({"BOTTOM", P[3] + u[3] * o[4], -v.m_c2RG, "c2RG", -u[3]});
		break;
	default:
		laps.push_back({pCentre, P[4] - u[2] * o[3], -v.m_c1RG, "c1RG", u[2]});
		laps.push_back({pCentre, P[4] - u[3] * o[5], v.m_c2LG, "c2LG", -u[3]});
		break;
	}
	draw_cross::Child child(m_pDataManage, pDom);
	child.Env(draw_cross::kEnvDim);
	for (const Lap& l : laps)
	{
		Chain(child.Dom(), l.pDir, l.start.x, l.start.y, CString(), 0);
		child->DimLineTo(l.dLen, 0, l.pText, 1);
		child->Rotate(l.start, l.dir);
		child.Merge();
	}
	child.Merge();
}
