// Slab end sections A-A (along a girder's web line) and B-B (through the
// slab between two girders) of the slab general sheet: the segment model of
// the slab end, the outline, the dimension chains and leader notes, and the
// placing of a finished section on the page.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/DimChainFit.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using deck_sheet::SetEnv;
using deck_sheet::kElemDim;
using deck_sheet::kPi;
using deck_sheet::kElemOutline;
constexpr long kElemOutlineUpper = 23;
using deck_sheet::kElemBreak;
// Drawing lengths of the section (mm of the structure).
constexpr double kBeyondTaper = 500.0;   // drawn beyond the taper on the sheet
constexpr double kWebDepth = 600.0;      // girder web or cross beam shown below the slab
constexpr double kCrossBeamWeb = 12.0;   // the end cross beam's web and flange thickness
constexpr double kCrossBeamHalfFlange = 106.0;
constexpr double kDefaultSectionScale = 30.0;

// Point pairs of the slab/girder/shoe numbering, by segment type 0 to 7
// (even the start, odd the end): L0 slab end to girder end, L1 girder end to
// shoe, L2 shoe to taper start, L3 the taper.
constexpr SLABGIRDERSHOE kSegPoints[8][2] = {
    {OFF_STT_GIRDER, OFF_STT_SLAB},     {OFF_END_SLAB, OFF_END_GIRDER},
    {OFF_STT_SHOE, OFF_STT_GIRDER},     {OFF_END_GIRDER, OFF_END_SHOE},
    {OFF_STT_BENDING1, OFF_STT_SHOE},   {OFF_END_SHOE, OFF_END_BENDING1},
    {OFF_STT_BENDING2, OFF_STT_BENDING1}, {OFF_END_BENDING1, OFF_END_BENDING2},
};

using deck_sheet::SetDashed;

// Lengths and depths are written in whole millimetres.
using deck_sheet::CommaAbs;

// The values a section is drawn and dimensioned with.
struct EndSectionValues
{
	CSlabGeneralPage::SEGMENT3 L[4] = {};
	int bSame[4] = {1, 1, 1, 1};
	CSlabGeneralPage::SEGMENT3 Tt = {}, Hh = {};
	double hunch2[3] = {0, 0, 0};
	int bSameT = 1, bSameH = 1;
	double P = 0.0;
	double ejW = 0.0, ejH = 0.0;  // the block-out of the side
	double sign = 1.0;            // -1 at the end: the section runs to the left
};
} // namespace

// ---------------------------------------------------------------- segment model
void CSlabGeneralPage::SortLengthMinMax(SEGMENT3& out, int& bSame)
{
	if (out[1] > out[2])
		std::swap(out[1], out[2]);
	bSame = std::round(out[1]) == std::round(out[2]) ? 1 : 0;
}

void CSlabGeneralPage::SegmentTexts(const SEGMENT3& v, int bSame, CString& sUpper, CString& sLower)
{
	if (bSame)
	{
		sUpper = CommaAbs(v[0]);
		sLower.Empty();
		return;
	}
	sUpper = CommaAbs(v[1]);
	sLower = "~" + CommaAbs(v[2]);
}

void CSlabGeneralPage::GetStationSlabGirderShoe(int nType, double& sta1, double& sta2, CDPoint& dir1, CDPoint& dir2)
{
	sta1 = sta2 = 0.0;
	dir1 = dir2 = CDPoint(0, 1);
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	if (pGir == nullptr || nType < 0 || nType > 7)
		return;
	sta1 = pGir->GetSSS(kSegPoints[nType][0], 0.0);
	sta2 = pGir->GetSSS(kSegPoints[nType][1], 0.0);
	dir1 = pGir->GetAAA(kSegPoints[nType][0], 0.0);
	dir2 = pGir->GetAAA(kSegPoints[nType][1], 0.0);
}

namespace
{
CPlateBasicIndex* CrossBeamOfPage(CPlateGirderApp* pGir, CPlateBasicIndex* pStt, CPlateBasicIndex* pEnd, BOOL bLast)
{
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	// The last one is searched backwards, from the page's end towards its start.
	CPlateBasicIndex* pBx =
	    bLast ? finder.GetBxLast(BX_CROSSBEAM_VBRACING, pEnd, pStt) : finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pStt, pEnd);
	// Only a cross beam between the page's limits counts.
	if (pBx && !pBx->IsState(BX_CROSSBEAM_VBRACING))
		return nullptr;
	if (pBx && pStt && pEnd && (pBx->GetStation() < pStt->GetStation() || pBx->GetStation() > pEnd->GetStation()))
		return nullptr;
	return pBx;
}
} // namespace

void CSlabGeneralPage::GetOffsetCut(int nType, BOOL bAA, double& off1, double& off2)
{
	off1 = off2 = 0.0;
	if (nType == 2 || nType == 3)
		return;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	// Each slab end is cut where its own marker B stands: the start at the
	// page's first cross beam, the end (odd types) at its last.  The flange
	// and the girder gap at the end support need not be those at the pier
	// where the last plan page begins.
	CPlateBasicIndex* pBx = CrossBeamOfPage(pGir, m_pBxStt, m_pBxEnd, nType % 2 != 0);
	if (pBridge == nullptr || pBx == nullptr)
		return;
	const double W1 = bridge_slab::GetOverhangW1(pBridge);
	const double sharp = pGir->GetLengthSharpOnBx(pBx, 1) + W1;
	if (bAA)
	{
		off1 = -sharp;
		off2 = sharp;
		return;
	}
	off1 = sharp;
	const BOOL bRight = m_nG >= 0 && m_nG + 1 < pBridge->GetGirdersu();
	off2 = bRight ? pGir->GetDisPlanPlateWebToWebAcross(pBx) - W1 : 0.0;
}

void CSlabGeneralPage::GetLengthSegment(int nType, BOOL bAA, SEGMENT3& out, int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	bSame = 1;
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	if (pGir == nullptr || nType < 0 || nType > 7)
		return;
	double sta1, sta2, off1, off2;
	CDPoint dir1, dir2;
	GetStationSlabGirderShoe(nType, sta1, sta2, dir1, dir2);
	GetOffsetCut(nType, bAA, off1, off2);
	const double s11 = pGir->GetStationBySc(sta1, off1, dir1), s12 = pGir->GetStationBySc(sta1, off2, dir1);
	const double s21 = pGir->GetStationBySc(sta2, off1, dir2), s22 = pGir->GetStationBySc(sta2, off2, dir2);
	const double c = bAA ? 0.0 : (off1 + off2) / 2;
	out[0] = std::fabs(pGir->GetLengthDimType(sta1, sta2, c, 1, 0));
	out[1] = std::fabs(pGir->GetLengthDimType(s11, s21, off1, 1, 0));
	out[2] = std::fabs(pGir->GetLengthDimType(s12, s22, off2, 1, 0));
	SortLengthMinMax(out, bSame);
}

void CSlabGeneralPage::GetThickSegment(int nSide, BOOL bAA, SEGMENT3& out, int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	bSame = 1;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	if (pBridge == nullptr)
		return;
	if (!bAA)
	{
		out[0] = out[1] = out[2] = pBridge->m_dSlab[1] - pBridge->m_dSlab[3];
		SortLengthMinMax(out, bSame);
		return;
	}
	// Without a cross beam on the page the depths stay 0.
	CPlateBasicIndex* pBx = CrossBeamOfPage(pGir, m_pBxStt, m_pBxEnd, nSide != 0);
	if (pBx == nullptr)
		return;
	const double cT = pBridge->IsTUGir() ? 0.0 : pBridge->GetGirderEndDim(nSide != 0 ? 1 : 0, 2);
	const double P = pBridge->GetThickPave();
	out[1] = pGir->GetHunchXyHeightDom(pBx, 1) - cT - P;
	out[2] = pGir->GetHunchXyHeightDom(pBx, 0) - cT - P;
	out[0] = (out[1] + out[2]) / 2;
	SortLengthMinMax(out, bSame);
}

void CSlabGeneralPage::GetHunchSegment(int nType, BOOL bAA, SEGMENT3& out, double out2[3], int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	out2[0] = out2[1] = out2[2] = 0.0;
	bSame = 1;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	if (pBridge == nullptr)
		return;
	const double cH = pBridge->GetGirderEndDim(nType == 3 ? 1 : 0, 2);
	if (bAA)
	{
		out[0] = out[1] = out[2] = cH;
		SortLengthMinMax(out, bSame);
		return;
	}
	CPlateBasicIndex* pBx = CrossBeamOfPage(pGir, m_pBxStt, m_pBxEnd, nType == 3);
	if (pBx != nullptr)
	{
		// The haunch below the slab bottom at the two cut lines, along the
		// outline from this girder's haunch foot (3) up its slope (4) and,
		// towards a right neighbour, on along the slab bottom (5) and down
		// the neighbour's slope to its foot (6); from the girder line out to
		// the foot the slab rests on the flange at the haunch's full depth.
		// Without a neighbour (a bridge of one girder) points 5 and 6 are not
		// given: the slab bottom runs on level from the top of the slope.
		// The depth is read below the slab bottom over the cut: on a deck
		// with a cross slope the slab bottom runs down from point 4 to point
		// 5 with it, and a level line through the higher of the two would
		// add the fall across the bay to the haunch at the lower cut.
		CDPoint xy[10];
		pGir->GetHunchXyDom(pBx, xy, 1, 0, 0);
		const BOOL bRight = m_nG >= 0 && m_nG + 1 < pBridge->GetGirdersu();
		const double xc = (xy[1].x + xy[2].x) / 2;
		auto bottomAt = [&](double x) {
			if (!bRight || xy[5].x == xy[4].x)
				return xy[4].y;
			return xy[4].y + (xy[5].y - xy[4].y) * (x - xy[4].x) / (xy[5].x - xy[4].x);
		};
		const std::vector<CDPoint> outline = bRight ? std::vector<CDPoint>{xy[3], xy[4], xy[5], xy[6]}
		                                            : std::vector<CDPoint>{xy[3], xy[4]};
		// The cuts of this side, at the same cross beam as the outline.
		double off1, off2;
		GetOffsetCut(nType == 3 ? 1 : 0, FALSE, off1, off2);
		// A cut at or outside either end of the outline meets the haunch at
		// that end's depth: a haunch foot or, without a neighbour, the slab
		// bottom beyond the slope.
		auto depthAt = [&](double off) {
			const double x = xc + off;
			double y = x <= outline.front().x ? outline.front().y : outline.back().y;
			if (x > outline.front().x && x < outline.back().x)
			{
				for (size_t k = 0; k + 1 < outline.size(); ++k)
				{
					const CDPoint a = outline[k], b = outline[k + 1];
					if ((a.x - x) * (b.x - x) <= 0.0 && a.x != b.x)
					{
						y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
						break;
					}
				}
			}
			return std::max(0.0, bottomAt(x) - y);
		};
		out2[1] = depthAt(off1);
		out2[2] = depthAt(off2);
		out2[0] = (out2[1] + out2[2]) / 2;
	}
	out[1] = out2[1] + cH;
	out[2] = out2[2] + cH;
	out[0] = (out[1] + out[2]) / 2;
	SortLengthMinMax(out, bSame);
}

// ---------------------------------------------------------------- drawing
namespace
{
EndSectionValues GatherValues(CSlabGeneralPage& sheet, BOOL bAA, BOOL bStt, BOOL bLengthenTaper)
{
	EndSectionValues v;
	const int side = bStt ? 0 : 1;
	for (int k = 0; k < 4; ++k)
		sheet.GetLengthSegment(side + 2 * k, bAA, v.L[k], v.bSame[k]);
	sheet.GetThickSegment(side, bAA, v.Tt, v.bSameT);
	sheet.GetHunchSegment(side + 2, bAA, v.Hh, v.hunch2, v.bSameH);
	// B-B: the haunch's own 1 : 5 run lengthens the taper segment.
	if (!bAA && bLengthenTaper)
	{
		for (int k = 0; k < 3; ++k)
			v.L[3][k] += 5 * v.hunch2[k];
	}
	if (CDararIzidurApp* pBridge = sheet.GetBridge())
		v.P = pBridge->GetThickPave();
	if (CGlobarOption* pGlo = CDataManage::GetGlobalOptionOf(sheet.GetBridge()))
	{
		v.ejW = bStt ? pGlo->GetSttExpansionJointWidth() : pGlo->GetEndExpansionJointWidth();
		v.ejH = bStt ? pGlo->GetSttExpansionJointHeight() : pGlo->GetEndExpansionJointHeight();
	}
	v.sign = bStt ? 1.0 : -1.0;
	return v;
}

// How far the restraint concrete of a turnover girder ends from the slab end
// face, L0 being the slab end to the girder end: it reaches C1 (C2 at the
// end) beyond the girder end, and no further than the slab end face.
double RestraintConcreteEnd(CDararIzidurApp* pBridge, BOOL bStt, double L0)
{
	const double C = bStt ? pBridge->m_dLengthBindConcStt : pBridge->m_dLengthBindConcEnd;
	return std::max(0.0, L0 - std::max(0.0, C));
}

// L2 of a shoe flush with the taper start: the haunch half width of the
// cross beam or vertical bracing at the end support instead; 0 (nothing to
// widen) when no such member stands there.
double HaunchHalfWidthAtSupport(CDararIzidurApp* pBridge, BOOL bStt)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return 0.0;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(bStt ? 0 : pBridge->m_nQtyJigan);
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	if (pSec == nullptr)
		return 0.0;
	const double W1 = bridge_slab::GetOverhangW1(pBridge);
	if (CPlateCrossBeam* pCB = pSec->GetCrossBeam())
		return W1 + pCB->m_uM;  // m_uM is already the half flange width
	if (pSec->GetVBracing() != nullptr)
		return W1 + pSec->GetBeamJewon(0, 1) / 2;
	return 0.0;
}
} // namespace

void CSlabGeneralPage::DrawDanmyunAB(CDavaro* pDom, long nPage, BOOL bAA, BOOL bStt, BOOL bSheet,
                                     CPlateBasicIndex* pBx, BOOL bMark)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pDom == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const double S = CDeckSheetFrame::ScaleOr(bAA ? o.m_dSlabGenScaleSectionAA : o.m_dSlabGenScaleSectionBB,
	                                          kDefaultSectionScale);
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom dom(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	if (bSheet)
		dom.SetScaleDim(S);
	const double du = dom.Always(1);

	EndSectionValues v = GatherValues(*this, bAA, bStt, TRUE);
	const BOOL bTU = pBridge->IsTUGir();
	const double E = bSheet ? kBeyondTaper : 0.0;
	double L0 = v.L[0][0], L1 = v.L[1][0], L2 = v.L[2][0], L3 = v.L[3][0];
	if (L2 == 0.0)
		L2 = HaunchHalfWidthAtSupport(pBridge, bStt);
	const double Tt = v.Tt[0], Hh = v.Hh[0], P = v.P;
	const double G = Hh + Tt + P;
	const double sg = v.sign;
	const double xE = sg * E, x0 = sg * L0, x1 = sg * L1, x2 = sg * L2, x3 = sg * L3;
	const double Ltot = xE + x3 + x2 + x1 + x0;
	const double ejW = sg * v.ejW, ejH = v.ejH;
	CGlobarOption* pGlo = CDataManage::GetGlobalOptionOf(pBridge);
	const BOOL bBaseUpper = pGlo && pGlo->GetDesignHeigtBaseUpper();
	const double tF = pGlo ? pGlo->GetDesignUDFlangeMinThick(1) : 0.0;
	const double u = bBaseUpper ? tF : -tF;

	// Outline.
	SetEnv(pStd, &dom, kElemOutline);
	dom.LineTo(0, 0, Ltot, 0);
	dom.MoveTo(0, 0);
	dom.LineToEx(0, -G);
	dom.LineToEx(x0 + x1 + x2, 0);
	dom.LineToEx(x3, Hh);
	dom.LineToEx(xE, 0);
	if (bAA)
	{
		SetEnv(pStd, &dom, bBaseUpper ? kElemOutlineUpper : kElemOutline);
		SetDashed(pStd, &dom, bTU);
		dom.MoveTo(x0, -G);
		dom.LineToEx(0, -u);
		dom.LineToEx(x1 + x2, 0);
		dom.LineToEx(x3, bTU ? 0.0 : Hh);
		dom.LineToEx(xE, 0);
		SetDashed(pStd, &dom, FALSE);
		SetEnv(pStd, &dom, kElemOutline);
	}
	// The restraint concrete of a turnover girder, dashed: b wide about the
	// web line, h deep, its top S1 above the slab underside, reaching C1 (C2
	// at the end) beyond the girder end towards the slab end face.
	if (bTU && (bAA || bMark))
	{
		SetDashed(pStd, &dom, TRUE);
		const double h = pBridge->m_dHeightBindConc, S1 = pBridge->m_dDepthBindConcEmbed;
		const double yTop = -G + S1, yBot = yTop - h;
		const double xC = sg * RestraintConcreteEnd(pBridge, bStt, L0);
		dom.LineTo(xC, yTop, Ltot, yTop);
		dom.LineTo(xC, yBot, Ltot, yBot);
		dom.LineTo(xC, yTop, xC, yBot);
		SetDashed(pStd, &dom, FALSE);
	}
	// Expansion-joint block-out and pavement.
	if (v.ejW > 0 && ejH > 0)
	{
		dom.Rectangle(0, 0, ejW, -ejH);
		dom.HatchRect(0, 0, ejW, 0, ejW, -ejH, 0, -ejH, "ANSI31", 10);
	}
	if (P > 0)
	{
		dom.LineTo(ejW, -P, Ltot, -P);
		dom.Solid(ejW, 0, Ltot, 0, Ltot, -P, ejW, -P);
	}
	// Girder web or the end cross beam below the slab.
	if (bAA)
	{
		if (!bTU)
			dom.LineTo(x0, u - G, x0, u - G - kWebDepth);
		else
		{
			// Dashed from the upper flange through the restraint concrete (its
			// depth less the flange offset), then the web below it.
			const double h = pBridge->m_dHeightBindConc;
			const double yOut = u - G - (h - u);
			SetDashed(pStd, &dom, TRUE);
			dom.LineTo(x0, u - G, x0, yOut);
			SetDashed(pStd, &dom, FALSE);
			dom.LineTo(x0, yOut, x0, yOut - kWebDepth);
		}
	}
	else if (!bTU)
	{
		const double x = x0 + x1;
		const double y0 = bBaseUpper ? -G : -G - kCrossBeamWeb;
		dom.LineTo(x, y0, x, y0 - kWebDepth);
		dom.LineTo(x + kCrossBeamWeb, y0, x + kCrossBeamWeb, y0 - kWebDepth);
		dom.Rectangle(x - kCrossBeamHalfFlange, y0 + kCrossBeamWeb, x + kCrossBeamHalfFlange, y0);
	}
	if (bSheet)
	{
		SetEnv(pStd, &dom, kElemBreak);
		dom.CutLightning(Ltot, -(G + kWebDepth + du), Ltot, du);
		// The web's lower cut: from one unit outside the end face over the
		// section's length less one unit (mirrored at the end).
		if (!bTU)
		{
			dom.MoveTo(-sg * du, u - G - kWebDepth);
			dom.LineToEx(Ltot - sg * du, 0);
		}
		const double B = pBridge->GetGirderEndDim(bStt ? 0 : 1, 1), C = pBridge->GetGirderEndDim(bStt ? 0 : 1, 2);
		// A girder end that rises has its slope written, a rise without a run
		// (a vertical step) as "1 : 0".
		if (C > 0)
		{
			SetEnv(pStd, &dom, kElemDim);
			const double k = bStt ? 2 : (bAA ? 100 : 10), m = bStt ? 1.5 : (bAA ? 1.7 : 1.6);
			CString s;
			s.Format("1 : %.0f", B / C);
			dom.SetTextAngle(sg * std::atan2(C, B) * 180.0 / kPi);
			dom.TextOut(x3 / k + x2 + x1 + x0, -Tt - Hh / m, s);
			dom.SetTextAngle(0);
		}
		const double x2Label = L2 == 0.0 ? sg * 20 * du : x2;
		dom.DrawSymbolPropName((x3 + x2Label + x1 + x0) / 2, -G / 2, "콘크리트", 0.0);
		if (bAA)
			dom.DrawSymbolPropName((xE + x3 + x2 + x1 + x0) / 2, 3 * du - (G + 300), "WEB", 0.0);
	}
	DimDanmyunAB(&dom, nPage, bAA, bStt, bSheet);

	if (!bSheet)
	{
		// Marker of the longitudinal section: the pavement surface at Tt + P,
		// the slab bottom at 0, developed along the girder from the last
		// slab-end marker; its far face opens or closes a slab run.
		if (bMark && pBx != nullptr)
		{
			const double sta = pBx->GetStation();
			double x0 = sta;
			if (!bStt)
			{
				CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
				x0 = m_dStaMarkPrev + (pGir ? pGir->GetLengthDimType(m_dStaMarkPrev, sta, 0, 1, 0) : sta - m_dStaMarkPrev);
			}
			dom.Move(x0, Tt + P);
			const double xFar = x0 + Ltot;
			std::vector<CDPoint>& arr = bStt ? m_arrPointStt : m_arrPointEnd;
			arr.push_back(CDPoint(xFar, Tt));
			arr.push_back(CDPoint(xFar, 0.0));
			m_dStaMarkPrev = sta;
		}
		*pDom << dom;
		return;
	}
	// Placing: at the sheet's scale, lower-left corner at the default place.
	const double s = GetScale();
	dom.SetScaleDim(s);
	CDeckSheetFrame::RedrawPartScale(&dom, s, S);
	const CDRect e = CDeckSheetFrame::Extent(&dom);
	const BOOL bTwoPages = GetPage() == 2;
	const double X = bAA ? (bStt ? 80 : 200) : (bStt ? 330 : 450);
	const double Y = bTwoPages ? 150 : 100;
	long nID = bAA ? 100 : 110;
	CString sTitle = bAA ? "단면 A-A" : "단면 B-B";
	if (bTwoPages)
	{
		nID += bStt ? 0 : 5;
		sTitle = CString(bStt ? "시점 " : "종점 ") + sTitle;
	}
	const CDPoint move(-e.left + X * dom.Always(1), -e.top + Y * dom.Always(1));
	if (m_pFrame == nullptr)
	{
		dom.Move(move.x, move.y);
		*pDom << dom;
		return;
	}
	// The page places it after the plan and the sections beside and under
	// it: a deck whose plan reaches down to this place has it moved clear.
	CDavaro title(pDom);
	title.SetScaleDim(s);
	m_pFrame->PlacePartClear(&dom, &title, nID, sTitle, move, sTitle, S, TRUE, nID + 1, sTitle + " 제목");
}

// ---------------------------------------------------------------- dimensions
void CSlabGeneralPage::DimDanmyunAB(CDavaro* pSection, long nPage, BOOL bAA, BOOL bStt, BOOL bSheet)
{
	(void)nPage;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pSection == nullptr)
		return;
	CDavaro dim(pSection);
	SetEnv(GetStd(), &dim, kElemDim);
	const EndSectionValues v = GatherValues(*this, bAA, bStt, TRUE);
	const double sg = v.sign;
	const double du = dim.Always(1);
	const double depth = v.Hh[0] + v.Tt[0] + v.P;
	CString s1, s2;

	// Segment lengths along the bottom.
	if (bSheet && (bAA || v.L[2][0] != 0.0))
	{
		// The segments are gathered from the end face into the span, then
		// drawn together so that a value too long for its span (the restraint
		// concrete's end a few centimetres from the face, its projection C1)
		// stands beside it instead of over its neighbour's.
		std::vector<Davaro::DimChainSegment> chain;
		auto member = [&](const SEGMENT3& seg, int bSame) {
			Davaro::DimChainSegment g;
			g.dLen = seg[0];
			SegmentTexts(seg, bSame, g.sUpper, g.sLower);
			chain.push_back(g);
		};
		if (bAA)
		{
			// A turnover girder's L0 is cut where its restraint concrete ends:
			// from the end face to the concrete's end, then the concrete's
			// projection C beyond the girder end (the same at both edges of a
			// skewed cut, the concrete's end running with the girder end).
			const double xC = pBridge->IsTUGir() ? RestraintConcreteEnd(pBridge, bStt, v.L[0][0]) : 0.0;
			if (xC > 0.0 && xC < v.L[0][0])
			{
				const double C = v.L[0][0] - xC;
				const SEGMENT3 a = {xC, v.L[0][1] - C, v.L[0][2] - C};
				const SEGMENT3 b = {C, C, C};
				member(a, v.bSame[0]);
				member(b, 1);
			}
			else
				member(v.L[0], v.bSame[0]);
			member(v.L[1], v.bSame[1]);
		}
		else
		{
			const SEGMENT3 l01 = {v.L[0][0] + v.L[1][0], v.L[0][1] + v.L[1][1], v.L[0][2] + v.L[1][2]};
			member(l01, v.bSame[0] && v.bSame[1]);
		}
		if (v.L[2][0] != 0.0)
			member(v.L[2], v.bSame[2]);
		// A girder end without a taper (a turnover girder's) has no L3.
		if (v.L[3][2] != 0.0)
			member(v.L[3], v.bSame[3]);
		// The fitted chain runs towards +x: the end section's runs from its
		// far end back to the end face.
		double dTotal = 0.0;
		for (const Davaro::DimChainSegment& g : chain)
			dTotal += g.dLen;
		if (sg < 0)
			std::reverse(chain.begin(), chain.end());
		dim.SetDirection("BOTTOM");
		dim.DimMoveTo(sg < 0 ? -dTotal : 0.0, -depth - kWebDepth, 1);
		Davaro::DimChainFitted(dim, chain, 1, 1e300);
	}
	// A slab end without a block-out (width or height 0) gets neither its
	// dimensions nor its note: a "0 X 0" non-shrink concrete would be a
	// material the drawing asks for where none is placed.
	const BOOL bBlockOut = v.ejW > 0 && v.ejH > 0;
	// The block-out width.
	if (bBlockOut)
	{
		dim.SetDirection("TOP");
		dim.DimMoveTo(0, 0, 1);
		dim.DimLineTo(sg * v.ejW, 1, CommaAbs(v.ejW));
	}
	// End depths at the slab end face.
	const BOOL bDepthSame = v.bSameT && v.bSameH;
	auto depthText = [&](double a, double lo, double hi, CString& up, CString& dn) {
		if (bDepthSame)
		{
			up = CommaAbs(a);
			dn.Empty();
		}
		else
		{
			up = CommaAbs(lo);
			dn = "~" + CommaAbs(hi);
		}
	};
	dim.SetDirection(bStt ? "LEFT" : "RIGHT");
	const double restLo = v.Hh[1] + v.Tt[1] + v.P - v.ejH, restHi = v.Hh[2] + v.Tt[2] + v.P - v.ejH;
	if (bBlockOut)
	{
		// From the slab's underside up to the surface, fitted: a shallow
		// block-out's value moves beside its span rather than over the
		// depth under it, below the chain (the block-out's note stands
		// above it).
		std::vector<Davaro::DimChainSegment> face(2);
		face[0].dLen = depth - v.ejH;
		depthText(depth - v.ejH, restLo, restHi, face[0].sUpper, face[0].sLower);
		face[1].dLen = v.ejH;
		face[1].sUpper = CommaAbs(v.ejH);
		dim.DimMoveTo(0, -depth, 1);
		Davaro::DimChainFitted(dim, face, 1, 0.0);
	}
	// Without a block-out the whole end depth alone, on the first level.
	const long nWhole = bBlockOut ? 2 : 1;
	dim.DimMoveTo(0, 0, nWhole);
	depthText(depth, restLo + v.ejH, restHi + v.ejH, s1, s2);
	dim.DimLineToExtend(-depth, nWhole, s1, s2);
	if (bSheet)
	{
		// Depths at the far end of the section.
		// Drawn from the haunch's underside up to the surface, fitted as the
		// bottom chain: a thin pavement or slab keeps its value beside its
		// span, below the chain where the room above is the surface's.
		std::vector<Davaro::DimChainSegment> rise;
		if (v.Hh[2] > 0)
		{
			Davaro::DimChainSegment g;
			g.dLen = v.Hh[0];
			SegmentTexts(v.Hh, v.bSameH, g.sUpper, g.sLower);
			rise.push_back(g);
		}
		Davaro::DimChainSegment gT;
		gT.dLen = v.Tt[0];
		SegmentTexts(v.Tt, v.bSameT, gT.sUpper, gT.sLower);
		rise.push_back(gT);
		// A slab end without pavement or taper (A-A of a girder end whose C
		// is 0) has no such depth to give: no member of length 0.
		if (v.P > 0)
		{
			Davaro::DimChainSegment g;
			g.dLen = v.P;
			g.sUpper = CommaAbs(v.P);
			rise.push_back(g);
		}
		double dRise = 0.0;
		for (const Davaro::DimChainSegment& g : rise)
			dRise += g.dLen;
		dim.SetDirection(bStt ? "RIGHT" : "LEFT");
		dim.DimMoveTo(sg * (kBeyondTaper + v.L[3][0] + v.L[2][0] + v.L[1][0]), -dRise, 1);
		Davaro::DimChainFitted(dim, rise, 1, 0.0);

		// Leader notes: the block-out's non-shrink concrete and the pavement.
		// The block-out note runs away from the span (to the left at the
		// start, to the right at the end) and stands above the end-face depth
		// chain; the pavement note rises from the surface and runs into the
		// span.
		constexpr long kLeaderUpRight = 1, kLeaderUp = 2, kLeaderUpLeft = 3;
		if (bBlockOut)
		{
			CString sSize;
			sSize.Format("%.0lf X %.0lf", v.ejW, v.ejH);
			const CString sConc = "무수축 콘크리트";
			const double run1 = std::max(dim.GetTextWidth(sConc), dim.GetTextWidth(sSize));
			dim.GiSiArrowExtend(sg * v.ejW / 2, -v.ejH / 2, 10 * du, run1, bStt ? kLeaderUpLeft : kLeaderUpRight, sConc,
			                    sSize);
		}
		const CString sPave = "아스팔트 포장", sT = "T = " + CProgramSettingMng::Comma(v.P) + "mm";
		const double run2 = std::max(dim.GetTextWidth(sPave), dim.GetTextWidth(sT));
		const double xPave = v.L[2][0] == 0.0 ? sg * 20 * du : sg * v.L[2][0];
		dim.GiSiArrowExtend(xPave, 0, 10 * du, sg * run2, kLeaderUp, sPave, sT);
	}
	*pSection << dim;
}
