// Spacing tables of the lower main bars in the expansion-joint zone, of the
// end-hunch main bars and of the reinforcing bars over the cross-beam
// haunches.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

void CRimvoData::CalcCTCSinchukRebar()
{
	m_arrCTCSinchuk.RemoveAll();
	const CRimvoBridge* p = GetBridgeLink();
	const double h = m_dCTCRebar[2][0] * 0.5;
	// The start joint width and A1 serve both slab ends.
	if (m_bInstallBeryukAtBlockOut != 0 || p == nullptr || h <= 0.0)
		return;
	const long n = static_cast<long>((p->GetBlockOutWidthOption(TRUE) + m_dLengthBeryukDanbu[0][0]) / h);
	m_arrCTCSinchuk.Add(CDPoint(n, h));
}

void CRimvoData::CalcCTCDanHunchRebar()
{
	m_arrCTCBeryukDanHunch.RemoveAll();
	const double c = m_dCTCRebar[4][0];
	if (c <= 0.0)
		return;
	// Spaces of half the general lower spacing over the end anchorage
	// length B1: B1 / (c / 2) of them.
	const long n = static_cast<long>(m_dLengthBeryukDanbu[0][1] / (c * 0.5));
	m_arrCTCBeryukDanHunch.Add(CDPoint(n, c * 0.5));
}

void CRimvoData::CalcCTCBogangRebarAtCrossBeam()
{
	m_arrCTCBogangCrossBeam.RemoveAll();
	m_arrKeyBogangCrossBeam.RemoveAll();
	const CRimvoBridge* p = GetBridgeLink();
	const double ctc = m_xyBogangCrossBeam.y;
	if (p == nullptr || !p->GetSlabDims().bCrossBeamHunch || ctc <= 0.0)
		return;
	// Every girder but the last: a cross beam belongs to the girder on its
	// left.
	for (long g = 0; g + 1 < p->GetGirdersu(); ++g)
		for (CPlateBasicIndex* pBx : p->GetBxList(g, CRimvoBridge::kBxCrossBeam))
		{
			if (!p->IsCrossBeamBxHasHunch(pBx))
				continue;
			CDPoint pts[10];
			p->GetHunchXyDom(pBx, pts, FALSE);
			const double len = rimvo_query::Dist(pts[3], pts[6]);
			m_arrCTCBogangCrossBeam.Add(CDPoint(static_cast<long>(len / ctc), ctc));
			m_arrKeyBogangCrossBeam.Add(CDPoint(g, p->GetBxCrossBeamNumber(pBx)));
		}
}
