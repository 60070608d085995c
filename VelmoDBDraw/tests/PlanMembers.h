#pragma once
// The drawing tests' bridge with its members in plan: the plan bridge of
// PlanFixture.h plus
//   - three field splices on every girder: bolted at 34,000 and 70,000,
//     welded at 90,000 (web splice sA 40, sB 2, sC 75, sC1 100, sT 10);
//   - cross beams with both brackets, without brackets (25,000) and with
//     the left bracket only (60,000); a vertical bracing at 95,000;
//   - horizontal bracing in the six panels between the cross members, the
//     panels in turn of type 1, 2, 5, 6, 7 and none (0), with gussets at
//     every cross member and at mid-panel, their members attached as the
//     layout step attaches them;
//   - support stiffeners 300 + j and 400 after support j (the shared
//     bridge's first stiffener table), faces 180 x 12;
//   - jack-up stiffeners 600 before and after every support (faces
//     200 x 20) and the jack-up sole plates of both rows (300 from the
//     support, thickness 20, 400 along the girder, 500 across);
//   - bearings of every direction code: girder g on support j has code
//     (g + j) % 5;
//   - the cross-member position table filled to match the Bx;
//   - end distances J1 50, S1 50, G1 200, G2 200, S2 50, J2 60 (all > 0).

#include "VelmoDBDraw/tests/PlanFixture.h"
#include "VelmoData/bridge/JackupSoleSlots.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSplice.h"

namespace velmo_test
{
constexpr double kPlanWeldSpliceSta = 90000.0;
constexpr double kPlanNoBracketSta = 25000.0;
constexpr double kPlanLeftBracketSta = 60000.0;
constexpr double kPlanVBracingSta = 95000.0;
// Bracing type of panel j (from the cross member at column j to j + 1).
constexpr long kPlanHBracingType[6] = {1, 2, 5, 6, 7, 0};
constexpr double kPlanJackupDist = 600.0;
constexpr double kPlanStiffWidth = 180.0;
constexpr double kPlanStiffThick = 12.0;

namespace plan_members
{
// Gusset member flags: towards the previous girder going back and ahead,
// towards the next girder going back and ahead.
enum { kPrevBack = 0, kPrevAhead = 1, kNextBack = 2, kNextAhead = 3 };

inline void AddMember(CPlateBasicIndex* pBx, int k)
{
	CHBracingGusset* pGu = pBx ? pBx->GetHBracingGusset() : nullptr;
	if (pGu == nullptr)
		return;
	pGu->m_nMatch[k] = 1;
	++pGu->m_nBracingsu;
}

inline CPlateBasicIndex* GussetAtSta(CPlateBasicIndex* a, double dSta)
{
	if (a == nullptr || a->GetGirder() == nullptr)
		return nullptr;
	CPlateBasicIndex* p = a->GetGirder()->GetBxByStation(dSta, BX_HBRACINGGUSSET);
	return p != nullptr && std::fabs(p->GetStation() - dSta) < 1.0 ? p : nullptr;
}

inline void AttachBracing(long nType, CPlateBasicIndex* a, CPlateBasicIndex* b, CPlateGirderApp* pNext)
{
	CPlateBasicIndex* a2 = a->GetBxMatchByCrossBeam(pNext, 0);
	CPlateBasicIndex* b2 = b->GetBxMatchByCrossBeam(pNext, 0);
	if (a2 == nullptr || b2 == nullptr)
		return;
	const double m = (a->GetStation() + b->GetStation()) / 2.0;
	const double m2 = (a2->GetStation() + b2->GetStation()) / 2.0;
	CPlateBasicIndex* ga = GussetAtSta(a, a->GetStation());
	CPlateBasicIndex* gb = GussetAtSta(b, b->GetStation());
	CPlateBasicIndex* ga2 = GussetAtSta(a2, a2->GetStation());
	CPlateBasicIndex* gb2 = GussetAtSta(b2, b2->GetStation());
	switch (nType)
	{
	case CBracing::TYPE_INVERTED_V:
		AddMember(GussetAtSta(a, m), kNextBack);
		AddMember(GussetAtSta(a, m), kNextAhead);
		AddMember(ga2, kPrevAhead);
		AddMember(gb2, kPrevBack);
		break;
	case CBracing::TYPE_V:
		AddMember(ga, kNextAhead);
		AddMember(gb, kNextBack);
		AddMember(GussetAtSta(a2, m2), kPrevBack);
		AddMember(GussetAtSta(a2, m2), kPrevAhead);
		break;
	case CBracing::TYPE_X:
		AddMember(ga, kNextAhead);
		AddMember(gb, kNextBack);
		AddMember(ga2, kPrevAhead);
		AddMember(gb2, kPrevBack);
		break;
	case CBracing::TYPE_DIAGONAL_LEFT:
		AddMember(ga, kNextAhead);
		AddMember(gb2, kPrevBack);
		break;
	case CBracing::TYPE_DIAGONAL_RIGHT:
		AddMember(gb, kNextBack);
		AddMember(ga2, kPrevAhead);
		break;
	default: break;
	}
}

inline long CountBx(CPlateGirderApp* pGir, uint64_t dwFlag)
{
	long n = 0;
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		if (pGir->GetBx(pos)->IsState(dwFlag))
			++n;
	return n;
}

// The girder's cross-member Bx in station order.
inline std::vector<CPlateBasicIndex*> CrossBx(CPlateGirderApp* pGir)
{
	std::vector<CPlateBasicIndex*> v;
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		if (pGir->GetBx(pos)->IsState(BX_CROSSBEAM_VBRACING))
			v.push_back(pGir->GetBx(pos));
	return v;
}
}  // namespace plan_members

// Adds the members above to a bridge made by MakePlanBridge.
inline void AddPlanMembers(CDataManage& dm)
{
	using namespace plan_members;
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long nGir = pBridge->GetGirdersu();
	pBridge->SetNoSolePlate(FALSE);
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		pBridge->m_dJijumRowB[j][0] = -kPlanJackupDist;
		pBridge->m_dJijumRowB[j][1] = kPlanJackupDist;
		for (long nRow = 0; nRow < 2; ++nRow)
		{
			pBridge->m_dJijumValue[j][nRow][jackup_sole::kSlotL] = 300.0;
			pBridge->m_dJijumValue[j][nRow][jackup_sole::kSlotT] = 20.0;
			pBridge->m_dJijumValue[j][nRow][jackup_sole::kSlotW] = 400.0;
			pBridge->m_dJijumValue[j][nRow][jackup_sole::kSlotH] = 500.0;
		}
	}
	for (long g = 0; g < nGir; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// The welded splice; every splice gets its record.
		AddFixtureBx(pGir, kPlanWeldSpliceSta, BX_SPLICE);
		// Support and jack-up stiffeners along their supports.
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		{
			const double s = pGir->GetStationOnJijum(j);
			const CDPoint d = pGir->GetAngleOnJijum(j);
			for (long k = 0; k < pBridge->m_nJijumRowACount[j]; ++k)
			{
				const double x = pBridge->m_dJijumRowA[j][k];
				CPlateBasicIndex* p = AddFixtureBx(pGir, pGir->GetStationOffset(s, d, x), BX_JIJUMSTIFF);
				p->SetAngle(pGir->GetAngleOffset(s, d, x));
			}
			for (long k = 0; k < 2; ++k)
			{
				const double x = pBridge->m_dJijumRowB[j][k];
				CPlateBasicIndex* p = AddFixtureBx(pGir, pGir->GetStationOffset(s, d, x), BX_JACKUP);
				p->SetAngle(pGir->GetAngleOffset(s, d, x));
			}
			pGir->GetShoe(j)->SetDir(static_cast<BYTE>((g + j) % 5));
		}
		// Horizontal-bracing gussets at every cross member and mid-panel.
		const std::vector<CPlateBasicIndex*> cross = CrossBx(pGir);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			CPlateBasicIndex* p = AddFixtureBx(pGir, cross[i]->GetStation(), BX_HBRACINGGUSSET);
			p->SetAngle(cross[i]->GetAngle());
			if (i + 1 < cross.size())
			{
				p = AddFixtureBx(pGir, (cross[i]->GetStation() + cross[i + 1]->GetStation()) / 2.0, BX_HBRACINGGUSSET);
				p->SetAngle(cross[i]->GetAngle());
			}
		}
		pGir->MakeSplice(CountBx(pGir, BX_SPLICE));
		pGir->SetLKPOS(LK_SPLICE);
		pGir->MakeJiJumStiff(CountBx(pGir, BX_JIJUMSTIFF));
		pGir->SetLKPOS(LK_JIJUM_STIFF);
		pGir->MakeJackupStiff(CountBx(pGir, BX_JACKUP));
		pGir->SetLKPOS(LK_JACKUP);
		pGir->MakeHGusset(CountBx(pGir, BX_HBRACINGGUSSET));
		pGir->SetLKPOS(LK_HBRACINGGUSSET);
		pGir->MakeBracing(static_cast<long>(cross.size()));
		pGir->SetLKPOS(LK_BRACING);
		pGir->SetPOSAndEachPointer();

		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		{
			CPlateBasicIndex* pBx = pGir->GetBx(pos);
			if (pBx->IsState(BX_SPLICE) && pBx->GetSplice())
			{
				CPlateSplice* pSp = pBx->GetSplice();
				pSp->m_bSpliceBolt = pBx->GetStation() == kPlanWeldSpliceSta ? 0 : 1;
				pSp->SetsA(40.0);
				pSp->SetsB(2);
				pSp->SetsC(75.0);
				pSp->SetsC1(100.0);
				pSp->SetsT(10.0);
			}
			if (pBx->IsState(BX_JIJUMSTIFF) && pBx->GetJijumStiff())
				for (int f = 0; f < CVStiff::kFaces; ++f)
				{
					pBx->GetJijumStiff()->m_dWidth[f] = kPlanStiffWidth;
					pBx->GetJijumStiff()->m_dThick[f] = kPlanStiffThick;
				}
			if (pBx->IsState(BX_JACKUP) && pBx->GetJackupStiff())
			{
				CJackupStiff* pJ = pBx->GetJackupStiff();
				pJ->m_vJewon[0] = pJ->m_vJewon[1] = CVector(200.0, 20.0, 1000.0);
				pJ->m_dVL = 1000.0;
				pJ->m_dVG = 10.0;
			}
		}
		// Brackets: none at 25,000, the left one only at 60,000; the
		// vertical bracing at 95,000.
		for (CPlateBasicIndex* pBx : cross)
		{
			CSection* pSec = pBx->GetSection();
			if (pSec == nullptr)
				continue;
			if (pBx->GetStation() == kPlanVBracingSta)
			{
				pSec->SetenType(CSection::SECTION_B);
				pSec->SetenDetType(CSection::SECDET_VBRACING);
				continue;
			}
			if (CPlateCrossBeam* pCr = pSec->GetCrossBeam())
			{
				pCr->m_bBracketLeft = pBx->GetStation() == kPlanNoBracketSta ? 0 : 1;
				pCr->m_bBracketRight =
				    pBx->GetStation() == kPlanNoBracketSta || pBx->GetStation() == kPlanLeftBracketSta ? 0 : 1;
			}
		}
	}
	for (long g = 0; g < nGir; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	// The cross-member position table as the layout step keeps it: row
	// 2g + 3 holds girder g's spacings from its first support, column c
	// the spacing before cross member c.
	const long nCols = static_cast<long>(std::size(kFixtureCrossBeamSta));
	pBridge->m_GridA.SetSize(static_cast<int>(2 * nGir + 2), static_cast<int>(nCols));
	for (long g = 0; g < nGir; ++g)
		for (long c = 1; c < nCols; ++c)
			pBridge->m_GridA.SetDouble(static_cast<int>(2 * g + 3), static_cast<int>(c),
			                           kFixtureCrossBeamSta[c] - kFixtureCrossBeamSta[c - 1], 0);
	// Bracing types per panel and the gusset members they attach.
	for (long g = 0; g < nGir; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const std::vector<CPlateBasicIndex*> cross = CrossBx(pGir);
		for (size_t i = 0; i + 1 < cross.size(); ++i)
		{
			CBracing* pBr = cross[i]->GetBracing();
			if (pBr == nullptr)
				continue;
			const long nType = i < std::size(kPlanHBracingType) ? kPlanHBracingType[i] : 0;
			pBr->SetType(nType);
			if (g + 1 < nGir)
				AttachBracing(nType, cross[i], cross[i + 1], pBridge->GetGirder(g + 1));
		}
	}
}

inline void MakePlanMemberBridge(CDataManage& dm, const PlanOptions& opt = PlanOptions())
{
	MakePlanBridge(dm, opt);
	AddPlanMembers(dm);
}

class CPlanMemberFixture : public CPlanFixture
{
protected:
	void SetUp() override { MakeMembers(PlanOptions()); }
	void MakeMembers(const PlanOptions& opt)
	{
		m_pDM = std::make_unique<CDataManage>();
		MakePlanMemberBridge(*m_pDM, opt);
	}
};
}  // namespace velmo_test
