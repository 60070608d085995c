// The cross-beam step's same-apply commands: the current cross beam's
// detail copied onto the beams of its transverse line, onto every beam, or
// onto the beams of its zone, with the level distances mirrored to the
// slope of the target's place.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace CrossBeamSameParts
{
const char* const kSameTitleDefault = "가로보 상세 입력 기본값";
const char* const kSameTitle = "가로보 상세";

// Takes part: a cross-beam section with a cross beam.
CPlateCrossBeam* TakingPart(CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	if (pSec == nullptr || pSec->GetenDetType() != CSection::SECDET_CROSSBEAM)
		return nullptr;
	return pSec->GetCrossBeam();
}

// Every cross-member Bx of the girder pairs with its C number.
void WalkAll(CDararIzidurApp* pBridge, const std::function<void(long i, CPlateBasicIndex* pBx, long nC)>& fn)
{
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateBxFinder finder(pBridge->GetGirder(i));
		long nC = 0;
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
			fn(i, pBx, ++nC);
	}
}

// The signed cross slope at a beam's girder: negative left of the centre.
double SignedSlope(CPlateCrossBeam* p, double& dOffset)
{
	CPlateBasicIndex* b = p->GetBx();
	CPlateGirderApp* pGir = b->GetGirder();
	dOffset = pGir->m_dGirderCenter;
	const double c = pGir->GetLine() ? pGir->GetLine()->GetPyungubae(b->GetStation(), dOffset) : 0.0;
	return dOffset >= 0 ? c : -c;
}
}
using namespace CrossBeamSameParts;

long CDetCrossBeamTypeDlg::GetCrossBeamZone(CPlateBasicIndex* pBx) const
{
	if (m_pCrossBeam == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return -1;
	CPlateBxFinder finder(pBx->GetGirder());
	if (pBx == finder.GetBxFirst(BX_CROSSBEAM_VBRACING))
		return 0;
	CPlateBxFinder finder2(pBx->GetGirder());
	if (pBx == finder2.GetBxLast(BX_CROSSBEAM_VBRACING))
		return 0;
	return pBx->IsPier() ? 1 : 2;
}

void CDetCrossBeamTypeDlg::SetLevelBySlope(CPlateCrossBeam* s, CPlateCrossBeam* t)
{
	if (s->IsInclined() || s->GetBx() == nullptr || t->GetBx() == nullptr)
		return;
	double os = 0, ot = 0;
	const double cs = SignedSlope(s, os), ct = SignedSlope(t, ot);
	const double sLH = s->m_LH, sRH = s->m_RH;
	if (cs * ct < 0)
	{
		t->m_LH = sRH;
		t->m_RH = sLH;
	}
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pNext = pBridge ? pBridge->GetGirder(t->GetBx()->GetNumberGirder() + 1) : nullptr;
	if (cs != 0 && ot < 0 && pNext != nullptr && pNext->m_dGirderCenter > 0)
	{
		t->m_RH = sRH;
		t->m_LH = sRH;
	}
}

void CDetCrossBeamTypeDlg::CopyCrossBeamDetail(CPlateCrossBeam* s, CPlateCrossBeam* t, BOOL bVStiff, BOOL bMoment)
{
	if (s == nullptr || t == nullptr || s == t)
		return;
	const double dBoltSpace = t->GetBoltSpace();
	*t <<= *s;
	SetLevelBySlope(s, t);
	t->SetSpliceLeft(s->IsSpliceLeft());
	t->SetSpliceRight(s->IsSpliceRight());
	t->SetUseBoltSpace(s->IsUseBoltSpace());
	t->SetFiller(s->GetFiller());
	t->m_bConnectionPlate = s->m_bConnectionPlate;
	t->SetConnectionOuter(s->IsConnectionOuter());
	t->SetHunchTopJoint(s->IsHunchTopJoint());
	if (bVStiff && s->GetVStiff() != nullptr && t->GetVStiff() != nullptr)
		*t->GetVStiff() = *s->GetVStiff();
	if (bMoment)
		t->m_bMomentSplice = s->m_bMomentSplice;
	for (long i = 0; i < std::min(s->m_nAnchorsu, CPlateCrossBeam::kMaxAnchor); ++i)
		t->SetAnchorPos(i, s->GetAnchorPos(i));
	for (long i = 0; i < std::min(s->m_nVStiffsu, CPlateCrossBeam::kMaxVStiff); ++i)
		t->SetVStiffPos(i, s->GetVStiffPos(i));
	if (s->GetSteelMaterialData() && t->GetSteelMaterialData())
	{
		t->GetSteelMaterialData()->m_nType = s->GetSteelMaterialData()->m_nType;
		t->GetSteelMaterialData()->m_nJewon = s->GetSteelMaterialData()->m_nJewon;
	}
	t->SetBoltSpace(dBoltSpace);
}

void CDetCrossBeamTypeDlg::OnButtonSameAllGirder()
{
	CPlateCrossBeam* pSrc = m_pCrossBeam;
	CDararIzidurApp* pBridge = Bridge();
	if (pSrc == nullptr || pBridge == nullptr)
		return;
	if (AfxMessageBoxCaption("현재 가로보를 기준으로 동일한 횡단상에 있는 가로보를 동일적용 합니다.\n계속 하시겠습니까?",
	                         kSameTitleDefault, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	CPlateBasicIndex* pBx = GetCurrentBx();
	if (pBx == nullptr)
		return;
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(i), TRUE);
		CPlateCrossBeam* pDst = TakingPart(pMatch);
		if (pDst == nullptr || pDst == pSrc)
			continue;
		CopyCrossBeamDetail(pSrc, pDst, FALSE, FALSE);
	}
	SetMemberGridData();
	UpdateDataIfCreated(*this, FALSE);
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::OnButtonSameAllCrossBeam()
{
	CPlateCrossBeam* pSrc = m_pCrossBeam;
	CDararIzidurApp* pBridge = Bridge();
	if (pSrc == nullptr || pBridge == nullptr)
		return;
	if (AfxMessageBoxCaption("기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까", kSameTitleDefault,
	                         MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	WalkAll(pBridge, [&](long, CPlateBasicIndex* pBx, long) {
		CPlateCrossBeam* pDst = TakingPart(pBx);
		if (pDst != nullptr && pDst != pSrc)
			CopyCrossBeamDetail(pSrc, pDst, TRUE, FALSE);
	});
	SetDataSave();
	UpdateDataIfCreated(*this, FALSE);
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::SameApplyListed(BOOL bSupport)
{
	CPlateCrossBeam* pSrc = m_pCrossBeam;
	CDararIzidurApp* pBridge = Bridge();
	if (pSrc == nullptr || pBridge == nullptr || pSrc->GetBx() == nullptr)
		return;
	const long z = GetCrossBeamZone(pSrc->GetBx());
	CString sHead = bSupport ? "< 지점부 >" : z == 0 ? "< 시종점부 >" : z == 1 ? "< 중앙지점부 >" : "< 일반부 >";
	CString sList;
	std::vector<CPlateCrossBeam*> targets;
	CString sPair;
	long nPairCount = 0;
	long nPairOf = -1;
	auto closePair = [&] {
		if (nPairCount > 0)
			sList += sPair + "\n\n";
	};
	WalkAll(pBridge, [&](long i, CPlateBasicIndex* pBx, long nC) {
		if (i != nPairOf)
		{
			closePair();
			nPairOf = i;
			nPairCount = 0;
			sPair.Format("G%ld - G%ld :", i + 1, i + 2);
		}
		CPlateCrossBeam* p = TakingPart(pBx);
		if (p == nullptr)
			return;
		const BOOL bIn = bSupport ? pBx->IsJijum() : GetCrossBeamZone(pBx) == z;
		if (!bIn)
			return;
		CString s;
		if (p == pSrc)
		{
			s.Format("(G%ld - G%ld : C%ld)\n\n", i + 1, i + 2, nC);
			sHead += s;
			return;
		}
		s.Format(nPairCount == 0 ? " C%ld" : " ,C%ld", nC);
		sPair += s;
		++nPairCount;
		targets.push_back(p);
	});
	closePair();
	if (targets.empty())
	{
		AfxMessageBoxCaption(bSupport ? "지점부 가로보가 없습니다." : "동일 구간의 같은 타입이 없읍니다.", kSameTitle,
		                     MB_OK | MB_ICONINFORMATION);
		return;
	}
	const CString sAsk = sHead + sList + "\n위 가로보 데이터가 수정됩니다.\n계속 하시겠습니까";
	if (AfxMessageBoxCaption(sAsk, kSameTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	for (CPlateCrossBeam* p : targets)
		CopyCrossBeamDetail(pSrc, p, TRUE, TRUE);
}

void CDetCrossBeamTypeDlg::OnButtonSameType()
{
	SameApplyListed(FALSE);
}

void CDetCrossBeamTypeDlg::OnButtonSameSupport()
{
	if (m_pCrossBeam == nullptr)
		return;
	if (GetCrossBeamZone(m_pCrossBeam->GetBx()) == 2)
		OnButtonSameType();
	else
		SameApplyListed(TRUE);
}
