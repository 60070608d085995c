#pragma once
// Variants of the cross-member fixture for the detail drawings: bracing
// sections and anchors, the right-side flag, bolted cross-beam ends with
// and without the bracket stiffening plate, moment plates, a skewed
// bracing line and (through Remake) a curved bridge.

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/crossmember/VBracing.h"
#include <Trasso/LineInfo.h>
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <cmath>
#include <set>
#include <vector>
#include <string>

namespace velmo_test
{
class CCrossDetailFixture : public CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		PrepareBracings();
	}
	// A bridge of other options with the same members.
	void Remake(const PlanOptions& opt)
	{
		MakeMembers(opt);
		Prepare();
		PrepareBracings();
	}
	// Skews the bracing line: each girder's Bx 500 further along than its
	// left neighbour's.  True when the line then reads as skewed.
	bool MakeSkewedBracingLine()
	{
		CPlateBasicIndex* p = VBx(0);
		std::vector<CPlateBasicIndex*> line = {p};
		for (long g = 1; g < Bridge()->GetGirdersu(); ++g)
		{
			CPlateBasicIndex* q = p->GetBxMatchByCrossBeam(Girder(g), TRUE);
			if (q == nullptr)
				return false;
			q->SetStation(q->GetStation() + 500.0 * g);
			line.push_back(q);
		}
		// The section direction the layout step stores with the Bx.
		const CDPoint a = Girder(0)->GetXyGirderDis(p->GetStation());
		const CDPoint b = Girder(1)->GetXyGirderDis(line[1]->GetStation());
		const CDPoint ax = Girder(0)->GetLine()->GetAngleAzimuth(p->GetStation()).Unit();
		const CDPoint d = (b - a).Unit();
		const CDPoint v(d.x * ax.x + d.y * ax.y, std::fabs(ax.x * d.y - ax.y * d.x));
		for (CPlateBasicIndex* q : line)
			q->SetAngle(v);
		return std::fabs(p->GetAngleSection().y - 1.0) > 0.001 && Vb()->IsSkew();
	}
	// The bridge cut down to its first two girders: one bay.
	void MakeTwoGirders()
	{
		Bridge()->MakeGirder(2);
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			Girder(g)->SetBxPosMatchCross();
	}
	// Angles 75 x 75 x 9 on every bracing, three anchors 300, 400, 400.
	void PrepareBracings()
	{
		for (long g = 0; g + 1 < Bridge()->GetGirdersu(); ++g)
		{
			CPlateBasicIndex* pBx = VBx(g);
			CVBracing* pVb = pBx ? pBx->GetSection()->GetVBracing() : nullptr;
			if (pVb == nullptr)
				continue;
			for (long k = 0; k < CVBracing::kMaterials; ++k)
			{
				CSteelMaterialData* p = pVb->GetSteelMaterialData(k);
				p->m_nType = CSteelMaterialData::STEELTYPE_LSAME;
				p->m_dH = p->m_dB = 75.0;
				p->m_dT1 = p->m_dT2 = 9.0;
				p->m_dCx = p->m_dCy = 2.17;
			}
			pVb->m_nAnchorsu = 3;
			pVb->m_dAnchorDis[0] = 300.0;
			pVb->m_dAnchorDis[1] = 400.0;
			pVb->m_dAnchorDis[2] = 400.0;
		}
	}
	// The bracing line's Bx on girder g.
	CPlateBasicIndex* VBx(long g = 0)
	{
		CPlateBasicIndex* p = CrossAt(0, kPlanVBracingSta);
		return g == 0 || p == nullptr ? p : p->GetBxMatchByCrossBeam(Girder(g), TRUE);
	}
	CVBracing* Vb(long g = 0) { return VBx(g)->GetSection()->GetVBracing(); }
	CPlateBasicIndex* CrBx(long g = 0) { return CrossAt(g, kCrossSta); }
	// Moment plates 200 wide with two rows at 60, bolts 40 + 2 x 80 with
	// a joint gap of 80; a shear plate 300 wide with three rows at 70.
	static void GiveMomentPlates(CPlateCrossBeam* c)
	{
		c->mA = 40.0;
		c->mB = 2;
		c->mC = 80.0;
		c->mC1 = 80.0;
		c->mW = 200.0;
		c->mE = 2;
		c->mF = 60.0;
		c->mG = 50.0;
		c->sW = 300.0;
		c->sE = 3;
		c->sF = 70.0;
	}
	// Both ends bolted to the girders' stiffeners: four web bolts at 80,
	// with (bPlate) or without the bracket stiffening plates.
	static void MakeBoltedEnds(CPlateCrossBeam* c, bool bPlate)
	{
		c->m_bBracketLeft = 0;
		c->m_bBracketRight = 0;
		c->m_wE = 4;
		c->m_wF = 80;
		c->m_wH = 40.0;
		c->m_wB = 30.0;
		c->m_wR = 20.0;
		c->m_bL1 = c->m_bR1 = 20.0;
		c->m_bL2 = c->m_bR2 = 30.0;
		c->m_bL4 = c->m_bR4 = 50.0;
		c->m_bBracketBoard = bPlate ? 1 : 0;
		c->m_tlH = c->m_trH = 300.0;
		c->m_tlE = c->m_trE = 2;
		c->m_tlF = c->m_trF = 80;
	}
	static std::multiset<std::string> Texts(const CDavaro& dom)
	{
		std::multiset<std::string> s;
		for (const EntityRow& r : ListEntities(dom))
			if (!r.sText.empty())
				s.insert(r.sText);
		return s;
	}
	static bool Has(const std::multiset<std::string>& s, const char* p) { return s.count(p) > 0; }
};
}  // namespace velmo_test
