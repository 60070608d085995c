#pragma once
// The drawing tests' bridge with its members (PlanMembers.h) and cross
// beams made for the front views: fabricated, 300 below both girder tops,
// web 1,000 x 10 with flanges 12 (upper) and 14 (lower), splices 600 off
// the webs with upper bolts 40 + 2 x 80 and shear bolts 40 + 3 x 70, three
// stiffeners 100 x 10 x 400 at 500, 600, 600 and two slab anchors.

#include "VelmoDBDraw/tests/PlanMembers.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"

namespace velmo_test
{
constexpr double kCrossSta = 60000.0;

class CCrossFixture : public CPlanMemberFixture
{
protected:
	void SetUp() override
	{
		CPlanMemberFixture::SetUp();
		Prepare();
	}
	void Prepare()
	{
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			for (CPlateBasicIndex* p : plan_members::CrossBx(Girder(g)))
				if (CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam())
				{
					// A fabricated beam 300 below both girder tops,
					// its splices 600 off the webs.
					pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);
					pCr->m_LH = pCr->m_RH = 300.0;
					pCr->m_P = 600.0;
					pCr->m_H = 1000.0;
					pCr->m_T1 = 14.0;
					pCr->m_T2 = 12.0;
					pCr->m_T3 = 10.0;
					pCr->uA = 40.0;
					pCr->uB = 2;
					pCr->uC = 80.0;
					pCr->uC1 = 10.0;
					pCr->sA = 40.0;
					pCr->sB = 3;
					pCr->sC = 70.0;
					pCr->sC1 = 10.0;
					pCr->m_nVStiffsu = 3;
					pCr->m_dVStiffDis[0] = 500.0;
					pCr->m_dVStiffDis[1] = 600.0;
					pCr->m_dVStiffDis[2] = 600.0;
					pCr->m_vW = 100.0;
					pCr->m_vT = 10.0;
					pCr->m_vL = 400.0;
					pCr->m_nAnchorsu = 2;
					pCr->m_dAnchorDis[0] = 300.0;
					pCr->m_dAnchorDis[1] = 400.0;
				}
	}
	CPlateBasicIndex* CrossAt(long g, double dSta)
	{
		for (CPlateBasicIndex* p : plan_members::CrossBx(Girder(g)))
			if (p->GetStation() == dSta)
				return p;
		return nullptr;
	}
	CPlateCrossBeam* Cr(long g = 0) { return CrossAt(g, kCrossSta)->GetSection()->GetCrossBeam(); }
	static std::vector<EntityRow> Rows(const CDavaro& dom) { return ListEntities(dom); }
	// The lines between the two points, either way round.
	static size_t CountLine(const std::vector<EntityRow>& rows, CDPoint a, CDPoint b, double tol = 1e-6)
	{
		size_t n = 0;
		for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
			if (((r.pts[0] - a).GetLength() < tol && (r.pts[1] - b).GetLength() < tol) ||
			    ((r.pts[0] - b).GetLength() < tol && (r.pts[1] - a).GetLength() < tol))
				++n;
		return n;
	}
	// What a caller notices of its drawing besides the entities.
	struct Settings
	{
		double dScale;
		CString sLayer;
		size_t nCount;
		bool operator==(const Settings& o) const
		{
			return dScale == o.dScale && sLayer == o.sLayer && nCount == o.nCount;
		}
	};
	static Settings Read(const CDavaro& dom)
	{
		return {dom.GetScaleDim(), dom.GetsLayer(), dom.GetEttList().size()};
	}
};

}  // namespace velmo_test
