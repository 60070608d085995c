// The horizontal bracing members of a panel in plan.
#include "VelmoDBDraw/crossmember/DrawHBracing.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoDBDraw/crossmember/DrawSteel.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <DavaroGeo/LineIntersect.h>

namespace draw_hbracing_beam
{
// Beam indices of the rolled-section drawer for the first and second member.
constexpr long kBeamFirst = 4;
constexpr long kBeamSecond = 5;
constexpr long kMemberKindHBracing = 1;
constexpr long kViewPlan = 1;
}  // namespace draw_hbracing_beam

void CVelmoDrawHBracing::DrawBeamOnBracingPos(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	CPlateGirderApp* pGir = pBx != nullptr ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || m_pDataManage == nullptr || pGir == nullptr || pGir->m_pRight == nullptr ||
	    pBx->GetBracing() == nullptr)
		return;
	draw_cross::Child c(m_pDataManage, pDom);
	switch (pBx->GetBracing()->GetType())
	{
	case CBracing::TYPE_INVERTED_V: DrawBeamTypeVInv(c.Dom(), pBx, bLabel); break;
	case CBracing::TYPE_V: DrawBeamTypeV(c.Dom(), pBx, bLabel); break;
	case CBracing::TYPE_X: DrawBeamTypeX(c.Dom(), pBx, bLabel); break;
	case CBracing::TYPE_DIAGONAL_LEFT: DrawBeamTypeSLOPLEFT(c.Dom(), pBx, bLabel); break;
	case CBracing::TYPE_DIAGONAL_RIGHT: DrawBeamTypeSLOPRIGHT(c.Dom(), pBx, bLabel); break;
	default: break;
	}
	c.Merge();
}

void CVelmoDrawHBracing::DrawBeamTypeV(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	DrawMembers(pDom, pBx, bLabel, CBracing::TYPE_V);
}

void CVelmoDrawHBracing::DrawBeamTypeVInv(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	DrawMembers(pDom, pBx, bLabel, CBracing::TYPE_INVERTED_V);
}

void CVelmoDrawHBracing::DrawBeamTypeSLOPLEFT(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	DrawMembers(pDom, pBx, bLabel, CBracing::TYPE_DIAGONAL_LEFT);
}

void CVelmoDrawHBracing::DrawBeamTypeSLOPRIGHT(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	DrawMembers(pDom, pBx, bLabel, CBracing::TYPE_DIAGONAL_RIGHT);
}

// The X bracing is both diagonals of the panel: the one from this girder at
// the panel start and the one from the next girder at the panel start.
void CVelmoDrawHBracing::DrawBeamTypeX(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel)
{
	DrawMembers(pDom, pBx, bLabel, CBracing::TYPE_X);
}

void CVelmoDrawHBracing::DrawMembers(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel, long nType)
{
	using namespace draw_hbracing_beam;
	CBracing* pBr = pBx != nullptr ? pBx->GetBracing() : nullptr;
	if (pDom == nullptr || m_pDataManage == nullptr || pBr == nullptr)
		return;
	CBracingMember m[2];
	const long n = CBracing::CalcMembers(pBx, nType, m);
	if (n == 0)
		return;
	const CSteelMaterialData* pSteel = pBr->GetSteelMaterialData();
	const long nKind = pSteel != nullptr ? pSteel->m_nType : 0;
	// The drawn bridge's own options; the newest root's belong to whatever
	// project or report run was opened last.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const long d = pOpt != nullptr ? pOpt->GetDesignHBracingDirChange() : 0;
	const long orient[4] = {d, d, 0, d};
	const bool bUpward = d == 1;

	draw_cross::Child c(m_pDataManage, pDom);
	CVelmoDrawSteel steel(m_pDataManage);
	// The drawing writes the lengths it draws, all before the first label:
	// the labels and the archive read them from the record.
	for (long i = 0; i < n; ++i)
		pBr->m_dLength[i] = m[i].GetLength();
	for (long i = 0; i < n; ++i)
	{
		const CBracingMember& b = m[i];
		const long nBeam = i == 0 ? kBeamFirst : kBeamSecond;
		if (bUpward)
			steel.DrawBeam(c.Dom(), pBx, nKind, orient, kViewPlan, b.S, b.E, kMemberKindHBracing, 0, bLabel, 0, nBeam, 0);
		else
		{
			steel.DrawBeam(c.Dom(), pBx, nKind, orient, kViewPlan, b.S, b.Q, kMemberKindHBracing, 0, 0, 0, nBeam, 1);
			steel.DrawBeam(c.Dom(), pBx, nKind, orient, kViewPlan, b.Q, b.R, kMemberKindHBracing, 0, bLabel, 0, nBeam, 0);
			steel.DrawBeam(c.Dom(), pBx, nKind, orient, kViewPlan, b.R, b.E, kMemberKindHBracing, 0, 0, 0, nBeam, 1);
		}
	}
	c.Merge();
}

int CVelmoDrawHBracing::GetXyMatchSegAndSegNoChangeRes(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& res)
{
	CDPoint p = res;
	if (!GetXySegmentIntersect(a1, a2, b1, b2, &p))
		return 0;
	res = p;
	return 1;
}
