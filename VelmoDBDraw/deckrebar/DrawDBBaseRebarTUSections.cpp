// The TU deck drawer's binding-concrete sections: the longitudinal section
// along line g and the cross section at a Bx.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <Trasso/LineInfo.h>

#include <cmath>
#include <stdexcept>

namespace deck_tu_sections
{
// A shape of the TU data, empty for a girder beyond its shape lists.
CDPointArray JongShape(CRimvoDataTU* pTU, long nG, const CString& sName)
{
	try
	{
		return pTU->GetRebarShapeByJongName(nG, sName);
	}
	catch (const std::out_of_range&)
	{
		return CDPointArray();
	}
}

CDPointArray StrupShape(const CRimvoDataTU* pTU, long nG, const CString& sName)
{
	try
	{
		return pTU->GetRebarShapeByStrupName(nG, sName);
	}
	catch (const std::out_of_range&)
	{
		return CDPointArray();
	}
}

// The points as one open polyline (fewer than two draw nothing).
void DrawPolyline(CDavaro* pDom, const CDPointArray& pts)
{
	if (pts.GetSize() < 2)
		return;
	pDom->PMoveTo(pts[0]);
	for (INT_PTR i = 1; i < pts.GetSize(); ++i)
		pDom->PLineTo(pts[i]);
	pDom->PLineEnd();
}

CDPoint Mid(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}
}  // namespace deck_tu_sections

void CDrawDBBaseRebarTU::DrawBincConcRebarAtJong(CDavaro* pDom, long nG, int bNoSection)
{
	using deck_tu_sections::Mid;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v) || v.pLine == nullptr)
		return;
	CRimvoDataTU* pTU = v.pTU;
	const CPlateGirderApp* pGir = v.pGir;
	CDrawDBDeck deck(m_pDataManage);
	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 10);
	auto dot = [&](double x, double y, long side, double dia) { deck.DrawPointRebar(&dom, CDPoint(x, y), side, dia); };

	// Deck start and end on the girder line.
	const double tS = v.pLine->GetStationByScInLine(v.sStt - v.C1, 0.0, v.vStt, 0.0);
	const double tE = tS + pGir->GetLengthDimType(v.sStt - v.C1, v.sEnd + v.C2, 0.0, 1, 0);
	const double x0 = tS + v.e + pTU->GetLengthSkewTriangle(nG, TRUE);
	const double yB = pGir->GetElevationFlangeCamber(v.sStt, 0.0, CDPoint(0.0, 1.0), 1) - v.S2;
	const double y1 = yB + v.Dc;
	const double Hf = v.h - v.Dc + v.Ah;
	const double Hs = v.h - v.Dc - v.Uc;

	// The first stirrup, then those of the placing groups.
	dom.LineTo(x0, y1, x0, y1 + Hf);
	dot(x0, y1, 1, v.dSt);
	dot(x0, y1 + Hs, 0, v.dSt);
	dot(x0, y1 + Hs / 2.0, 8, v.dSt);
	double x = x0;
	const CDPointArray& groups = pTU->m_arrDimJong[nG];
	CRebarPlacing placing;
	for (INT_PTR i = 0; i < groups.GetSize(); ++i)
	{
		CDPointArray one;
		one.Add(groups[i]);
		CDoubleArray spaces;
		placing.ConvertOffsetPointArrayToOffsetDoubleArray(one, spaces, 0);
		const bool bAlternate = spaces.GetSize() > 0 && spaces[0] == v.P / 2.0;
		for (INT_PTR j = 0; j < spaces.GetSize(); ++j)
		{
			x += spaces[j];
			const double height = (bAlternate && j % 2 == 0) ? Hs : Hf;
			dom.LineTo(x, y1, x, y1 + height);
			dot(x, y1, 1, v.dSt);
			dot(x, y1 + Hs, 0, v.dSt);
		}
	}
	if (groups.GetSize() > 0)
		dot(x, y1 + Hs / 2.0, 8, v.dSt);

	// Distribution bars along the girder's middle stretch.
	deck_tu_sections::DrawPolyline(&dom,
	    deck_tu_sections::JongShape(pTU, nG, deck_tu_draw::TUName(deck_names::kFmtTUShapeTopMid, nG)));
	const CDPointArray lower =
	    deck_tu_sections::JongShape(pTU, nG, deck_tu_draw::TUName(deck_names::kFmtTUShapeBottomMid, nG));
	deck_tu_sections::DrawPolyline(&dom, lower);
	// The middle line needs the points 0 to 3; a shorter shape draws none.
	if (lower.GetSize() >= 4)
		dom.LineTo(Mid(lower[0], lower[1]), Mid(lower[2], lower[3]));

	// Skew bars at the ends.
	const long nSkStt = static_cast<long>(pTU->m_tvArrPlanSabogangStt[nG].GetSize());
	const long nSkEnd = static_cast<long>(pTU->m_tvArrPlanSabogangEnd[nG].GetSize());
	x = tS + v.e;
	dot(x, y1, 1, v.dEnd);
	dot(x, y1 + Hs, 0, v.dEnd);
	for (long k = 0; k < nSkStt; ++k)
	{
		x += v.P / 2.0;
		dot(x, y1, 1, v.dEnd);
		dot(x, y1 + Hs, 0, v.dEnd);
	}
	x = tE - v.e;
	dot(x, y1, 1, v.dEnd);
	dot(x, y1 + Hs, 0, v.dEnd);
	for (long k = 0; k < nSkEnd; ++k)
	{
		x -= v.P / 2.0;
		dot(x, y1, 1, v.dEnd);
		dot(x, y1 + Hs, 0, v.dEnd);
	}

	// Haunch bars at both ends: the bars the cross section draws Hc above
	// the bottom of the binding concrete, cut here at the same height above
	// the same bottom as the stirrups, so both views show one bar level.
	const double yH = yB + v.Hc;
	for (int nEnd = 0; nEnd < 2; ++nEnd)
	{
		const bool bStt = nEnd == 0;
		const double s0 = pTU->GetStaMainRebar(bStt ? TRUE : FALSE, nG, FALSE);
		for (long k = 0; k < v.nH; ++k)
			dot(bStt ? s0 + k * v.pH : s0 - k * v.pH, yH, 0, v.dH);
	}
	*pDom << dom;

	if (bNoSection != 0)
		return;
	const long nMarks = static_cast<long>(
	    pTU->GetMarkPosArrTU(nG, &pTU->m_tvArrPlanMain[nG], v.Spacing() / 2.0, 0.5, 0).GetSize());
	const long k = static_cast<long>(0.2 * nMarks);
	CConcSymbol sym(v.pOpt);
	const double xA = v.nH > 0 ? tS + v.e + (v.nH - 1) * v.pH : tS + v.e + 2.5 * v.P + v.Le;
	const double xB = x0 + k * v.P + v.Le;
	const double y = yB + v.h + 100.0;
	const double len = pGir->GetHeightGirderByJijum(0, 1) + v.h - v.S2 + 200.0;
	sym.ArrowSection(&dom, "A", CDPoint(xA, y), len, CDPoint(0.0, 1.0), 0);
	sym.ArrowSection(&dom, "B", CDPoint(xB, y), len, CDPoint(0.0, 1.0), 0);
	*pDom << dom;
}

void CDrawDBBaseRebarTU::DrawBincConcRebarAtCross(CDavaro* pDom, CPlateBasicIndex* pBx, int bAnchorHaunch)
{
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	const long nG = pBx->GetNumberGirder();
	deck_tu_draw::TUValues v;
	if (!deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const CRimvoDataTU* pTU = v.pTU;
	const double sigma = pBx->GetStation();
	// The haunch bars stop at the faces of the web standing in this section:
	// the web plate at the Bx, the girder's basic web size only where no web
	// plate is entered (as the section's outline draws the web).
	const double tWeb = pGir->GetThickFactChainJewon(2, pBx);
	const double w = tWeb > 0.0 ? tWeb : pGir->GetValueBasicDefault("WEB_T");
	const double D = pGir->m_dGirderCenter;
	CDrawDBDeck deck(m_pDataManage);
	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 10);
	auto dot = [&](double x, double y, long side, double dia) { deck.DrawPointRebar(&dom, CDPoint(x, y), side, dia); };

	// The stirrup: the end form within K1 of the start or K2 of the end.
	const bool bEndStrup = pGir->GetStationStt() + v.K1 > sigma || pGir->GetStationEnd() - v.K2 < sigma;
	const CString sStrup =
	    deck_tu_draw::TUName(bEndStrup ? deck_names::kFmtTUStrupEnd : deck_names::kFmtTUStrupGeneral, nG);
	deck_tu_sections::DrawPolyline(&dom, deck_tu_sections::StrupShape(pTU, nG, sStrup));
	if (bAnchorHaunch)
	{
		for (long i = 1; i <= v.nA; ++i)
		{
			CString s;
			s.Format(deck_names::kFmtTUShapeAnchor, static_cast<int>(nG + 1), static_cast<int>(i));
			deck_tu_sections::DrawPolyline(&dom, deck_tu_sections::StrupShape(pTU, nG, s));
		}
	}
	const double zS = pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	const double zE = pGir->GetSSS(OFF_END_GIRDER, 0.0);
	const double zone = v.nH * v.pH + v.Sc;
	const bool bHaunchZone = (zS <= sigma && sigma <= zS + zone) || (zE - zone <= sigma && sigma <= zE);

	const double y0 = -v.T + v.S1;
	const double yB = y0 - v.h;
	const double xL = D - v.b / 2.0, xR = D + v.b / 2.0;
	const double yH = yB + v.Hc;
	if (bAnchorHaunch && bHaunchZone)
	{
		dom.LineTo(xL - v.Hd, yH, D - w / 2.0, yH);
		dom.LineTo(D + w / 2.0, yH, xR + v.Hd, yH);
	}
	dot(xL + v.Sc, y0 - v.Uc, 5, v.dCorner);
	dot(xR - v.Sc, y0 - v.Uc, 4, v.dCorner);
	dot(xR - v.Sc, yB + v.Dc, 6, v.dCorner);
	dot(xL + v.Sc, yB + v.Dc, 7, v.dCorner);
	dot(xL + v.Sc, y0 - v.h / 2.0, 3, v.dSide);
	dot(xR - v.Sc, y0 - v.h / 2.0, 2, v.dSide);
	const double s = v.Spacing();
	for (long k = 1; k <= v.E - 1; ++k)
	{
		const double x = xL + v.Sc + k * s;
		dot(x, y0 - v.Uc, 1, v.dTop);
		// The web stands at the middle bar of an even count.
		if (v.E % 2 == 0 && k == v.E / 2)
			continue;
		dot(x, yB + v.Dc, 0, v.dBot);
	}
	*pDom << dom;
}
