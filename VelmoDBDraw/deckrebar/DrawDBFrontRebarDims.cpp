// Dimension rows of the deck cross section.
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"

#include "VelmoDBDraw/deckrebar/DrawDBFrontRebarTools.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>

namespace front_rebar_dims
{
// The rows above the section stand this far above the higher slab edge
// (plus the pavement); the range rows 1500 lower.
constexpr double kRowsAbove = 1500.0;
// The row below the section stands this far below the lower girder.
constexpr double kRowBelow = 1000.0;
// The slab outline holds at most this many points.
constexpr int kSlabOutlinePoints = 30;

const char* const kLabelBeryukLeft = "좌측배력근범위";
const char* const kLabelBeryukCentre = "중앙배력근범위";
const char* const kLabelBeryukRight = "우측배력근범위";
const char* const kLabelGirder = "거더범위";

CString Comma(double d)
{
	return CProgramSettingMng::Comma(d);
}

// One spacing group as one segment: "n@s" over "=n·s", or the spacing alone.
void DimSpacingGroup(CDavaro& dom, const CDPoint& group, long nLevel)
{
	// A group holds its count in x and its spacing in y. (12, 150) gives a segment of 1800 reading
	// 12@150 over =1800; (1, 150) reads just 150.
	const double n = group.x;
	const double s = group.y;
	CString sUpper, sLower;
	if (n > 1)
	{
		sUpper.Format("%.0f@%s", n, (LPCTSTR)Comma(s));
		sLower.Format("=%s", (LPCTSTR)Comma(n * s));
	}
	else
		sUpper = Comma(s);
	dom.DimLineToExtend(n * s, nLevel, sUpper, sLower, 1, 0);
}

// A row: side cover, the spacing groups, side cover (written beside).
void DimSpacingRow(CDavaro& dom, double x, double y, double dCover, CDPointArray* pGroups)
{
	// Each step goes on from where the last one ended, so the row closes at the far slab edge only
	// if the groups add up to the width less two covers. A null list leaves the two covers side by
	// side.
	dom.DimMoveTo(x, y, 0, Comma(dCover), 0, 1);
	dom.DimLineTo(dCover, 0, CString(), 1);
	if (pGroups != nullptr)
		for (INT_PTR i = 0; i < pGroups->GetSize(); ++i)
			DimSpacingGroup(dom, pGroups->GetAt(i), 0);
	dom.DimLineToOver(dCover, 0, Comma(dCover), 1);
}

// Exchange sort by x until a pass makes no exchange.
void SortByX(CDPointArray& pts)
{
	// The test is strict: points of equal x stay put, whereas exchanging them too would keep the
	// loop running for ever.
	for (bool bSwapped = true; bSwapped;)
	{
		bSwapped = false;
		for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
			if (pts.GetAt(i).x > pts.GetAt(i + 1).x)
			{
				std::swap(pts.GetAt(i), pts.GetAt(i + 1));
				bSwapped = true;
			}
	}
}
}  // namespace front_rebar_dims

// The entry check has to pass first, as Deck() is followed here without a null test.
CPlateBasicIndex* CDrawDBFrontRebar::DrawableSectionBx(CDavaro* pDomP, long nSection) const
{
	return IsDrawable(pDomP, nSection) ? Deck()->GetBxBySection(nSection, -1) : nullptr;
}

void CDrawDBFrontRebar::SetDimEnv(CDavaro* pChild, bool bScaled, double dScale) const
{
	SetEnv(pChild, front_rebar::kElemDim);
	if (bScaled)
		SetTextHeight(pChild, dScale);
}

void CDrawDBFrontRebar::SetTextHeight(CDavaro* pDom, double dScale) const
{
	if (pDom != nullptr && dScale != 1.0)
		pDom->SetTextHeight(dScale * pDom->GetTextHeight(0));
}

void CDrawDBFrontRebar::DimMainRebarUp(CDavaro* pDomP, long nSection, double dScale, int bGirderRange, int bBeryukRange)
{
	CPlateBasicIndex* pBx = DrawableSectionBx(pDomP, nSection);
	if (pBx == nullptr)
		return;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	CDavaro child(pDomP);
	SetDimEnv(&child, bGirderRange == 1 || bBeryukRange == 1, dScale);

	const double W = pBridge->GetWidthSlabDom(pBx);
	const double L = pBridge->GetDisSlabLeftDom(pBx);
	const double R = pBridge->GetDisSlabRightDom(pBx);
	const double hL = pBridge->GetHeightSlabFromRoadCenterDom(pBx, L);
	const double hR = pBridge->GetHeightSlabFromRoadCenterDom(pBx, R);
	// The higher edge counts, so a cross fall does not bring the slab into the rows. Edges at 100
	// and 160 with 80 of pavement give y0 = 1740 and y1 = 240.
	const double y0 = (hR >= hL ? hR : hL) + pBridge->GetThickPave() + front_rebar_dims::kRowsAbove;
	const double dCover = pDeck->m_dCoverSd;

	child.SetDirection("TOP");
	front_rebar_dims::DimSpacingRow(child, L, y0, dCover, pDeck->GetCTCBeryukRebar(nSection, TRUE));
	child.DimMoveTo(L, y0, 1, CString(), 0, 1);
	child.DimLineTo(W, 1, front_rebar_dims::Comma(W), 1);

	const double y1 = y0 - front_rebar_dims::kRowsAbove;
	CDPoint CL[4], CR[4];
	pBridge->GetXyFrontCantilever(pBx, CL, 1);
	pBridge->GetXyFrontCantilever(pBx, CR, 0);
	const double E = pDeck->m_dWidthBeryukRangeAdd;
	// The side ranges reach from the slab edge across the cantilever (outline point 0 to 3) and E
	// further in. With L = -6000, R = 6000, cantilevers of 1500 and E = 500, a is -4000 and b is
	// 4000, so the three texts read 2000, 8000 and 2000.
	const double a = L + (CL[3].x - CL[0].x) + E;
	const double b = R - (CR[0].x - CR[3].x) - E;
	if (bBeryukRange)
	{
		child.DimMoveTo(L, y1, 0, CString(), 0, 1);
		child.DimLineToExtend(a - L, 0, front_rebar_dims::Comma(a - L), front_rebar_dims::kLabelBeryukLeft, 1, 0);
		child.DimLineToExtend(b - a, 0, front_rebar_dims::Comma(b - a), front_rebar_dims::kLabelBeryukCentre, 1, 0);
		child.DimLineToExtend(R - b, 0, front_rebar_dims::Comma(R - b), front_rebar_dims::kLabelBeryukRight, 1, 0);
		child.DimMoveTo(a - E, y1, 1, CString(), 0, 1);
		child.DimLineTo(E, 1, front_rebar_dims::Comma(E), 1);
		child.DimMoveTo(b, y1, 1, CString(), 0, 1);
		child.DimLineTo(E, 1, front_rebar_dims::Comma(E), 1);
	}
	if (bGirderRange)
	{
		// The direction holds for the calls after it, so this change has to follow the rows drawn
		// with TOP.
		child.SetDirection("BOTTOM");
		const double G = pDeck->m_dWidthGirderRange;
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			const CPlateGirderApp* pGir = pBridge->GetGirder(g);
			if (pGir == nullptr)
				continue;
			child.DimMoveTo(pGir->m_dGirderCenter - G * 0.5, y1, 1, CString(), 0, 1);
			child.DimLineToExtend(G, 1, front_rebar_dims::Comma(G), front_rebar_dims::kLabelGirder, 1, 0);
		}
	}
	*pDomP << child;
}

void CDrawDBFrontRebar::DimMainRebarLo(CDavaro* pDomP, long nSection, int bInput, double dScale)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	const long nLast = pBridge->GetGirdersu() - 1;
	CPlateBasicIndex* pBx0 = pDeck->GetBxBySection(nSection, 0);
	CPlateBasicIndex* pBxN = pDeck->GetBxBySection(nSection, nLast);
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	CPlateGirderApp* pGirN = pBridge->GetGirder(nLast);
	if (pBx0 == nullptr || pBxN == nullptr || pGir0 == nullptr || pGirN == nullptr)
		return;
	CDavaro child(pDomP);
	SetDimEnv(&child, bInput != 0, dScale);
	const double L = pBridge->GetDisSlabLeftDom(pBx0);
	const double y = std::min(pGirN->GetElevationDom(pBx0), pGir0->GetElevationDom(pBxN)) - front_rebar_dims::kRowBelow;
	child.SetDirection("BOTTOM");
	front_rebar_dims::DimSpacingRow(child, L, y, pDeck->m_dCoverSd, pDeck->GetCTCBeryukRebar(nSection, FALSE));
	*pDomP << child;
}

void CDrawDBFrontRebar::DimMainRebarLeft(CDavaro* pDomP, long nSection, int bInput, double dScale)
{
	DimMainRebarSide(pDomP, nSection, bInput, dScale, TRUE);
}

void CDrawDBFrontRebar::DimMainRebarRigh(CDavaro* pDomP, long nSection, int bInput, double dScale)
{
	DimMainRebarSide(pDomP, nSection, bInput, dScale, FALSE);
}

void CDrawDBFrontRebar::DimMainRebarSide(CDavaro* pDomP, long nSection, int bInput, double dScale, BOOL bLeft)
{
	CPlateBasicIndex* pBx = DrawableSectionBx(pDomP, nSection);
	if (pBx == nullptr)
		return;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	CDavaro child(pDomP);
	SetDimEnv(&child, bInput != 0, dScale);

	CDPoint S[front_rebar_dims::kSlabOutlinePoints];
	pBridge->GetXySlabAct(pBx->GetStation(), S);
	CDPoint C[4];
	pBridge->GetXyFrontCantilever(pBx, C, bLeft);
	long n = pBridge->GetQtyHDanDom(pBx);
	// The count serves as the index of the outline's right-hand edge point. S has indices 0 to 29,
	// and the clamp keeps S[n] within them.
	n = std::clamp<long>(n, 0, front_rebar_dims::kSlabOutlinePoints - 1);
	const double H = (bLeft ? S[0].y : S[n].y) - C[0].y;

	// The protrusion of the bars this section draws: the end-zone set in the
	// end and skew zones, the general-zone set in the general and the
	// support zone (the support zone's bars are bent with the general legs).
	const double P = std::max(pDeck->GetLengthMainDolchul(nSection, TRUE, bLeft),
	                          pDeck->GetLengthMainDolchul(nSection, FALSE, bLeft));
	const double dUp = pDeck->m_dCoverUp;
	const double dDn = pDeck->m_dCoverDn;
	// M is the height left between the covers. H = 250, dUp = 60, dDn = 40 and P = 100 give M =
	// 150 and a chain of 40, 50, 100, 60 from the bottom; with P at 150 or more it is 40, 150, 60.
	// Both add up to H.
	const double M = H - dUp - dDn;
	const double dRest = M - P;

	child.SetDirection(bLeft ? "LEFT" : "RIGHT");
	child.DimMoveTo(C[0].x, C[0].y, 0, front_rebar_dims::Comma(dDn), 0, 1);
	child.DimLineTo(dDn, 0, CString(), 1);
	if (dRest > 0)
	{
		child.DimLineToExtend(dRest, 0, CString(), front_rebar_dims::Comma(dRest), 1, 0);
		child.DimLineTo(P, 0, front_rebar_dims::Comma(P), 1);
	}
	else
		child.DimLineTo(M, 0, front_rebar_dims::Comma(M), 1);
	child.DimLineToOver(dUp, 0, front_rebar_dims::Comma(dUp), 1);
	child.DimMoveTo(C[0].x, C[0].y, 1, CString(), 0, 1);
	child.DimLineTo(H, 1, front_rebar_dims::Comma(H), 1);

	// This has to come after the last dimension call, because it turns only texts already in the
	// child, and before the append, so that the target's own texts stay as they are.
	if (!bInput)
		for (CDrawObject* p : child.GetObjectList(ETT_TEXT))
		{
			CObText* pText = static_cast<CObText*>(p);
			pText->m_Style.m_dAngle += 180.0;
		}
	*pDomP << child;
}

void CDrawDBFrontRebar::DimMainRebarJolib(CDavaro* pDomP, long nSection, long nCycle, int bBarRows, double dScale)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CDavaro child(pDomP);
	// The scale is applied once, here. The edge chains below build on this child's text height and
	// so get 1.0; handing them 0.5 again would leave a quarter.
	SetDimEnv(&child, true, dScale);
	// The assembly drawing is neither mirrored nor turned after this (unlike
	// the section sheet), so its edge chains keep their texts upright.
	DimMainRebarLeft(&child, nSection, 1, 1.0);
	DimMainRebarRigh(&child, nSection, 1, 1.0);
	DimMainRebarJolibLayer(&child, nSection, nCycle, bBarRows, TRUE);
	if (!((nSection == SECTION_CEN || nSection == SECTION_PIER) && Deck()->IsBridgeHasSlabHunch()))
		DimMainRebarJolibLayer(&child, nSection, nCycle, bBarRows, FALSE);
	*pDomP << child;
}

// Draws straight into the caller's child and relies on DimMainRebarJolib for the entry check. The
// rows stack outwards from D: bars, then bar ends, then the total. A row left out frees its level,
// so without laps the total stands at level 1.
void CDrawDBFrontRebar::DimMainRebarJolibLayer(CDavaro* pDom, long nSection, long nCycle, int bBarRows, BOOL bUpper)
{
	CRimvoData* pDeck = Deck();
	CRimvoData::ShapeList shapes = front_rebar::ShapesOf(*pDeck, nSection, nCycle, bUpper);
	if (shapes.empty())
		return;
	const CDPointArray& F = shapes.front().m_xyArrShape;
	const CDPointArray& Z = shapes.back().m_xyArrShape;
	if (F.GetSize() == 0 || Z.GetSize() == 0)
		return;

	// The skew factor: lengths in the skew zones also along the slab end.
	double g = 1.0;
	if (nSection == SECTION_SKEW_STT || nSection == SECTION_SKEW_END)
		if (const CPlateGirderApp* pGir = Bridge()->GetGirder(-1))
			g = std::fabs(pGir->GetAAA(nSection == SECTION_SKEW_STT ? OFF_STT_SLAB : OFF_END_SLAB, 0.0).y);
	const bool bSkew = nSection == SECTION_SKEW_STT || nSection == SECTION_SKEW_END;
	auto lengthText = [&](double v)
	{
		if (!bSkew)
			return front_rebar_dims::Comma(v);
		CString s;
		// With g = 0.8 a length of 4000 reads 4000(5000). A g of zero cannot be divided by, so the
		// plain length is written twice.
		s.Format("%s(%s)", (LPCTSTR)front_rebar_dims::Comma(v), (LPCTSTR)front_rebar_dims::Comma(g != 0.0 ? v / g : v));
		return s;
	};

	CDPointArray ends;
	ends.Add(F.GetAt(0));
	const size_t n = shapes.size();
	double D = F.GetAt(0).y;
	for (size_t k = 0; k < n; ++k)
	{
		const _REBAR_SHAPE& s = shapes[k];
		if (s.m_nValue1 == 0 || s.m_xyArrShape.GetSize() == 0)
			continue;
		// The first points of the outer shapes are added outside the loop; adding them here as
		// well would give segments of zero length.
		if (k != 0 && k != n - 1)
			ends.Add(s.m_xyArrShape.GetAt(0));
		ends.Add(s.m_xyArrShape.GetAt(s.m_xyArrShape.GetSize() - 1));
		// D ends as the highest y of the upper layer's shapes or the lowest of the lower layer's,
		// so the rows clear the bent bars too.
		for (INT_PTR i = 0; i < s.m_xyArrShape.GetSize(); ++i)
			D = bUpper ? std::max(D, s.m_xyArrShape.GetAt(i).y) : std::min(D, s.m_xyArrShape.GetAt(i).y);
	}
	ends.Add(Z.GetAt(0));
	// Laps put a bar's start before its neighbour's end, so the points arrive out of order. A
	// first bar from 0 to 5200 and a last one from 10000 back to 4800 sort to 0, 4800, 5200, 10000
	// and read 4800, 400 (the lap), 4800.
	front_rebar_dims::SortByX(ends);

	const _REBAR_CYCLE* pCycle = front_rebar::CycleOf(*pDeck, nSection, nCycle);
	// Without a cycle record K stays 0 and only the total row is drawn.
	const CDoubleArray* pLengths = pCycle ? (bUpper ? &pCycle->m_dArrJointUp : &pCycle->m_dArrJointDn) : nullptr;
	const INT_PTR K = pLengths ? pLengths->GetSize() : 0;

	pDom->SetDirection(bUpper ? "TOP" : "BOTTOM");
	long nLevel = 1;
	if (ends.GetSize() >= 3 && K >= 1)
	{
		if (bBarRows)
		{
			pDom->DimMoveTo(F.GetAt(0).x, D, nLevel, CString(), 0, 1);
			double dSum = 0.0;
			for (INT_PTR i = 0; i < K; ++i)
				dSum += pLengths->GetAt(i);
			for (INT_PTR i = 0; i <= K; ++i)
			{
				// K stored lengths stand for K + 1 bars, the last taking what remains: one stored
				// length of 5000 in a total of 10000 gives U1-1 and U2-1 of 5000 each.
				const double dLen = i < K ? pLengths->GetAt(i) : Z.GetAt(0).x - F.GetAt(0).x - dSum;
				CString sLabel;
				sLabel.Format(bUpper ? "U%d-%d" : "D%d-%d", static_cast<int>(i + 1), static_cast<int>(nCycle + 1));
				pDom->DimLineToExtend(dLen, nLevel, sLabel, lengthText(dLen), 1, 0);
			}
			nLevel = 2;
		}
		pDom->DimMoveTo(ends.GetAt(0).x, D, nLevel, CString(), 0, 1);
		for (INT_PTR i = 1; i < ends.GetSize(); ++i)
		{
			const double dx = ends.GetAt(i).x - ends.GetAt(i - 1).x;
			pDom->DimLineTo(dx, nLevel, lengthText(dx), 1);
		}
		++nLevel;
	}
	const double xStt = F.GetSize() > 1 ? F.GetAt(1).x : F.GetAt(0).x;
	// The last shape is listed from its outer end inwards, so its point 1 is the counterpart of
	// the first shape's point 1. A lone bar has no such partner and ends at its own last point.
	const double xEnd = n == 1 ? F.GetAt(F.GetSize() - 1).x : (Z.GetSize() > 1 ? Z.GetAt(1).x : Z.GetAt(0).x);
	pDom->DimMoveTo(xStt, D, nLevel, CString(), 0, 1);
	pDom->DimLineTo(xEnd - xStt, nLevel, lengthText(xEnd - xStt), 1);
}
