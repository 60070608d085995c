// Bar shapes of the binding concrete of TU girders: the longitudinal bars in
// the longitudinal section (station on the girder line, elevation) and the
// stirrups and anchors in the cross section (lateral position, height from
// the slab top).
#include "VelmoData/deckdata/RimvoDataTU.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace rimvo_tu_shapes
{
// The format takes the girder number counted from 1, so index 0 is printed as 1. The points stay
// in the order given, and BuildRebarsOfGirder reads them by position, so reordering a shape's
// points changes the lengths in the bar list.
_REBAR_SHAPE Shape(const char* fmt, long nG, double dDia, std::initializer_list<CDPoint> pts)
{
	_REBAR_SHAPE shape;
	shape.m_sName.Format(fmt, static_cast<int>(nG + 1));
	shape.m_dValue = dDia;
	for (const CDPoint& p : pts)
		shape.m_xyArrShape.Add(p);
	return shape;
}

// A girder without a list throws std::out_of_range, whether its index is below 0 or past the end.
// MakeRebarJewonTU catches that exception and leaves the girder without bars.
CDPointArray FindShape(const std::vector<CRimvoDataTU::ShapeList>& lists, long nG, const CString& sName)
{
	if (nG < 0)
		throw std::out_of_range("girder index below 0");
	for (const _REBAR_SHAPE& shape : lists.at(static_cast<size_t>(nG)))
		if (shape.m_sName == sName)
			return shape.m_xyArrShape;
	// An unknown name gives an empty array and not an exception, so a caller must test the size
	// before it reads a point.
	return CDPointArray();
}
}  // namespace rimvo_tu_shapes

// Rebuilds the lists of all girders from the present dimensions. List g must belong to girder g,
// since FindShape picks it by index.
void CRimvoDataTU::MakeShapeBeryukRebarTU()
{
	using namespace deck_names;
	using rimvo_tu_shapes::Shape;
	m_arrRebarShapeJong.clear();
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	const long nGirders = std::min(p->GetGirdersu(), static_cast<long>(kMaxGirders));
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	// Space between longitudinal bars across the block. A width of 1000 with side covers of 50 and
	// 6 divisions gives 900 / 6 = 150; with no division it is 0.
	const double aG = m_nDivJong > 0 ? (bc.dB - 2.0 * m_dCoverSd) / m_nDivJong : 0.0;
	const double offL = m_dCoverSd - bc.dB / 2.0;
	const double offR = bc.dB / 2.0 - m_dCoverSd;
	for (long g = 0; g < nGirders; ++g)
	{
		ShapeList list;
		const CLineInfo* pLine = GetLineInfo(g);
		CPlateBasicIndex* pBxS = p->GetBxGirderEnd(g, TRUE);
		CPlateBasicIndex* pBxE = p->GetBxGirderEnd(g, FALSE);
		if (pLine == nullptr || pBxS == nullptr || pBxE == nullptr)
		{
			// The empty list holds the girder's place, so the lists after it keep their index.
			m_arrRebarShapeJong.push_back(list);
			continue;
		}
		const double staS = p->GetBxStation(pBxS);
		const double staE = p->GetBxStation(pBxE);
		const double sS = staS - bc.dC1 + m_dCoverEnd;
		const double sE0 = staE + bc.dC2 - m_dCoverEnd;
		// The end is set again as the start plus the length from GetLengthDimType, so the shapes
		// follow that measure.
		const double sE = sS + p->GetLengthDimType(g, sS, sE0, 0.0);
		const CDPoint A1 = p->GetAAA(g, 1);
		const CDPoint A9 = p->GetAAA(g, 9);
		// The direction at the girder end goes in with the lateral offset, so the left, middle and
		// right bars each get their own station there.
		auto st = [&](double s, double d, const CDPoint& v) { return pLine->GetStationByScInLine(s, d, v, 0.0); };
		const double tLs = st(sS, offL, A1), tRs = st(sS, offR, A1), tLe = st(sE, offL, A9), tRe = st(sE, offR, A9);
		const double tCs = st(sS, 0.0, A1), tCe = st(sE, 0.0, A9);
		const double tL2s = st(sS, offL + aG, A1), tR2s = st(sS, offR - aG, A1);
		const double tL2e = st(sE, offL + aG, A9), tR2e = st(sE, offR - aG, A9);
		// Bars lie one cover inside the block. With a depth of 300, a lower cover of 50 and an
		// upper cover of 40, they lie 50, 150 and 260 above its underside at the bottom, middle
		// and top.
		const double zBs = p->GetElevationFlangeCamber(g, staS) - bc.dS2 + m_dCoverDn;
		const double zBe = p->GetElevationFlangeCamber(g, staE) - bc.dS2 + m_dCoverDn;
		const double zTs = zBs + bc.dH - m_dCoverUp - m_dCoverDn, zTe = zBe + bc.dH - m_dCoverUp - m_dCoverDn;
		const double zMs = zBs - m_dCoverDn + bc.dH / 2.0, zMe = zBe - m_dCoverDn + bc.dH / 2.0;
		list.push_back(Shape(kFmtTUShapeCornerUpL, g, m_dDiaJongCorner, {{tLs, zTs}, {tLe, zTe}}));
		list.push_back(Shape(kFmtTUShapeCornerUpR, g, m_dDiaJongCorner, {{tRs, zTs}, {tRe, zTe}}));
		list.push_back(Shape(kFmtTUShapeCornerDnL, g, m_dDiaJongCorner, {{tLs, zBs}, {tLe, zBe}}));
		list.push_back(Shape(kFmtTUShapeCornerDnR, g, m_dDiaJongCorner, {{tRs, zBs}, {tRe, zBe}}));
		list.push_back(Shape(kFmtTUShapeSideL, g, m_dDiaJongSd, {{tLs, zMs}, {tLe, zMe}}));
		list.push_back(Shape(kFmtTUShapeSideR, g, m_dDiaJongSd, {{tRs, zMs}, {tRe, zMe}}));
		list.push_back(Shape(kFmtTUShapeTopL, g, m_dDiaJongUp, {{tL2s, zTs}, {tL2e, zTe}}));
		list.push_back(Shape(kFmtTUShapeTopMid, g, m_dDiaJongUp, {{tCs, zTs}, {tCe, zTe}}));
		list.push_back(Shape(kFmtTUShapeTopR, g, m_dDiaJongUp, {{tR2s, zTs}, {tR2e, zTe}}));
		// The bottom bars turn up at both ends. Points 1 and 2 bound the long leg that the bar
		// list measures, and points 0 and 1 the upright one.
		list.push_back(Shape(kFmtTUShapeBottomL, g, m_dDiaJongDn, {{tL2s, zTs}, {tL2s, zBs}, {tL2e, zBe}, {tL2e, zTe}}));
		list.push_back(Shape(kFmtTUShapeBottomMid, g, m_dDiaJongDn, {{tCs, zTs}, {tCs, zBs}, {tCe, zBe}, {tCe, zTe}}));
		list.push_back(Shape(kFmtTUShapeBottomR, g, m_dDiaJongDn, {{tR2s, zTs}, {tR2s, zBs}, {tR2e, zBe}, {tR2e, zTe}}));
		m_arrRebarShapeJong.push_back(list);
	}
}

// GetRebarShapeByStrupName only reads these lists, so this must run before it and again after a
// change of dimensions. MakeRebarJewonTU runs it only when there are fewer lists than girders.
void CRimvoDataTU::MakeShapeStrupRebarTU()
{
	using namespace deck_names;
	using rimvo_tu_shapes::Shape;
	m_arrRebarShapeStrup.clear();
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	const long nGirders = std::min(p->GetGirdersu(), static_cast<long>(kMaxGirders));
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const double yTop = bc.dS1 - bc.dT;
	const double yBot = yTop - bc.dH;
	const double yB = yBot + m_dCoverDn;
	const double yT = yTop - m_dCoverUp;
	for (long g = 0; g < nGirders; ++g)
	{
		ShapeList list;
		if (GetLineInfo(g) == nullptr)
		{
			m_arrRebarShapeStrup.push_back(list);
			continue;
		}
		// The open stirrup's ends stop at the web faces, also on a web of
		// one plate (no web-change Bx).
		const double tw = GetWebTNearBar(g, GetStaMainRebar(TRUE, g, FALSE));
		const double X0 = p->GetGirderOffset(g);
		const double L = X0 - bc.dB / 2.0 + m_dCoverSd;
		const double R = X0 + bc.dB / 2.0 - m_dCoverSd;
		// Runs from one web face round the block to the other. The bar list takes the bottom leg
		// from points 0 and 1, the height from 1 and 2 and the top width from 2 and 3.
		list.push_back(Shape(kFmtTUStrupGeneral, g, m_dDiaStrup,
		                     {{X0 - tw / 2.0, yB}, {L, yB}, {L, yT}, {R, yT}, {R, yB}, {X0 + tw / 2.0, yB}}));
		list.push_back(Shape(kFmtTUStrupEnd, g, m_dDiaStrup, {{L, yB}, {L, yT}, {R, yT}, {R, yB}, {L, yB}}));
		const long n = m_nQtyAnchor;
		const double Aw = m_dWidthAnchor, Ah = m_dHeightAnchor, Ad = m_dDistAnchor;
		// Centres the group on the girder. Two anchors 100 wide and 200 apart take 400, so they
		// start at X0 - 200 and X0 + 100.
		double x = X0 - ((n - 1) * Ad + n * Aw) / 2.0;
		for (long k = 1; k <= n; ++k, x += Aw + Ad)
		{
			_REBAR_SHAPE shape;
			shape.m_sName.Format(kFmtTUShapeAnchor, static_cast<int>(g + 1), static_cast<int>(k));
			shape.m_dValue = m_dDiaAnchor;
			shape.m_xyArrShape.Add(CDPoint(x, yB));
			shape.m_xyArrShape.Add(CDPoint(x, yTop + Ah));
			shape.m_xyArrShape.Add(CDPoint(x + Aw, yTop + Ah));
			shape.m_xyArrShape.Add(CDPoint(x + Aw, yB));
			// A single anchor stays an open U; with two or more each is closed at its foot. The
			// bar list picks the bar type by the same count.
			if (n > 1)
				shape.m_xyArrShape.Add(CDPoint(x, yB));
			list.push_back(shape);
		}
		m_arrRebarShapeStrup.push_back(list);
	}
}

// Each call rebuilds the shapes of every girder before the look-up, so the result follows the
// present dimensions and the earlier lists are dropped.
CDPointArray CRimvoDataTU::GetRebarShapeByJongName(long nG, CString sName)
{
	MakeShapeBeryukRebarTU();
	return rimvo_tu_shapes::FindShape(m_arrRebarShapeJong, nG, sName);
}

CDPointArray CRimvoDataTU::GetRebarShapeByStrupName(long nG, CString sName) const
{
	return rimvo_tu_shapes::FindShape(m_arrRebarShapeStrup, nG, sName);
}
