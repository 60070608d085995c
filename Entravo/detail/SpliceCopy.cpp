// The copy commands of the field splice step: one splice's layout onto
// like splices.
#include "Entravo/detail/DetFieldJoinDlg.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/PlateSplice.h"

#include <mfc/AfxMessage.h>

namespace SpliceCopyParts
{
// The values of one flange splice plate that a copy carries over.
struct FlangePlate
{
	double A;
	long B;
	double C, C1;
	long E;
	double F, T, L, W;
};

FlangePlate FlangeOf(const CPlateSplice& p, bool bLower)
{
	if (bLower)
		return {p.dA, p.dB, p.dC, p.dC1, p.dE, p.dF, p.dT, p.dL, p.dW};
	return {p.uA, p.uB, p.uC, p.uC1, p.uE, p.uF, p.uT, p.uL, p.uW};
}

void SetFlange(CPlateSplice& q, bool bLower, const FlangePlate& v)
{
	if (bLower)
		q.SetdA(v.A), q.SetdB(v.B), q.SetdC(v.C), q.SetdC1(v.C1), q.SetdE(v.E), q.SetdF(v.F), q.SetdT(v.T),
		    q.SetdL(v.L), q.SetdW(v.W);
	else
		q.SetuA(v.A), q.SetuB(v.B), q.SetuC(v.C), q.SetuC1(v.C1), q.SetuE(v.E), q.SetuF(v.F), q.SetuT(v.T),
		    q.SetuL(v.L), q.SetuW(v.W);
}
}
using namespace SpliceCopyParts;

void CDetFieldJoinDlg::CopyUpperToUpper(CPlateSplice* p, CPlateSplice* q) { SetFlange(*q, false, FlangeOf(*p, false)); }

void CDetFieldJoinDlg::CopyUpperToLower(CPlateSplice* p, CPlateSplice* q) { SetFlange(*q, true, FlangeOf(*p, false)); }

void CDetFieldJoinDlg::CopyLowerToUpper(CPlateSplice* p, CPlateSplice* q) { SetFlange(*q, false, FlangeOf(*p, true)); }

void CDetFieldJoinDlg::CopyLowerToLower(CPlateSplice* p, CPlateSplice* q) { SetFlange(*q, true, FlangeOf(*p, true)); }

void CDetFieldJoinDlg::CopyWebSplice(CPlateSplice* p, CPlateSplice* q)
{
	q->SetsA(p->sA), q->SetsB(p->sB), q->SetsC(p->sC), q->SetsC1(p->sC1), q->SetsT(p->sT), q->SetsL(p->sL),
	    q->SetsE(p->sE), q->SetsF(p->sF), q->SetsE1(p->sE1), q->SetsF1(p->sF1), q->SetsW(p->sW);
	q->SetmA(p->mA), q->SetmB(p->mB), q->SetmC(p->mC), q->SetmC1(p->mC1), q->SetmD(p->mD), q->SetmG(p->mG),
	    q->SetmT(p->mT), q->SetmL(p->mL), q->SetmE(p->mE), q->SetmF(p->mF), q->SetmW(p->mW);
}

void CDetFieldJoinDlg::OnButtonSameAllGirder()
{
	GetGridData(m_nGirder, m_nSplice);
	CPlateSplice* pSrc = Splice(m_nGirder, m_nSplice);
	if (pSrc == nullptr)
		return;
	for (long g = 0; g < QtyGirder(); ++g)
	{
		CPlateSplice* pDst = Splice(g, m_nSplice);
		if (g == m_nGirder || pDst == nullptr)
			continue;
		*pDst <<= *pSrc;
		SetGridData(g, m_nSplice);
		GetGridData(g, m_nSplice);
	}
	SetGridData(m_nGirder, m_nSplice);
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonSameAllSplice()
{
	if (!ContinueMsg())
		return;
	CopyToOtherSplices([](CPlateSplice* pSrc, CPlateSplice* pDst) { *pDst <<= *pSrc; });
}

void CDetFieldJoinDlg::OnButtonSameAllWeb()
{
	if (AfxMessageBoxCaption("현재 이음판 번호의 복부판 제원(전단, 모멘트 이음판)으로 다른 모든 복부판 제원을 "
	                         "적용합니다.\n계속 하시겠습니까?",
	                         "모든 복부판 동일적용", MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	CopyToOtherSplices(CopyWebSplice);
}

void CDetFieldJoinDlg::CopyToOtherSplices(const std::function<void(CPlateSplice*, CPlateSplice*)>& copy)
{
	for (long g = 0; g < QtyGirder(); ++g)
	{
		CPlateSplice* pSrc = Splice(g, m_nSplice);
		if (pSrc == nullptr)
			continue;
		for (long j = 0; j < QtyBoltedSplice(g); ++j)
			if (CPlateSplice* pDst = Splice(g, j); pDst != nullptr && pDst != pSrc && j != m_nSplice)
				copy(pSrc, pDst);
	}
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::CopyFlangesByZone(BOOL bCompression)
{
	const char* pszText = bCompression ? "현재 이음판 번호의 압축부(상판 또는 하판) 제원으로 다른 모든 압축부 제원을 "
	                                     "적용합니다.\n계속 하시겠습니까?"
	                                   : "현재 이음판 번호의 인장부(상판 또는 하판) 제원으로 다른 모든 인장부 제원을 "
	                                     "적용합니다.\n계속 하시겠습니까?";
	const char* pszCaption = bCompression ? "모든 압축부 동일적용" : "모든 인장부 동일적용";
	if (AfxMessageBoxCaption(pszText, pszCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	// Tension and compression come from the girder's stress zones; without
	// them nothing can be told apart and nothing is copied.
	// A girder without zones of its own would answer "compression" for both
	// flanges everywhere: it is passed over.
	auto HasStressZones = [this](long g) {
		CPlateGirderApp* pGir = Girder(g);
		CRangePress* pPress = pGir != nullptr ? pGir->GetRangePress() : nullptr;
		return pPress != nullptr && pPress->GetSize(TRUE) > 0 && pPress->GetSize(FALSE) > 0;
	};
	if (SpliceBx(m_nGirder, m_nSplice) == nullptr || !HasStressZones(m_nGirder))
	{
		AfxMessageBoxCaption("응력구간 정보가 없습니다.", pszCaption, MB_OK);
		return;
	}
	// Side 1 the upper flange, 0 the lower: whether it is the flange sought.
	auto sought = [bCompression](CPlateBasicIndex* pBx, int nSide) {
		return (pBx->IsCompressByJRibBoth(nSide) != FALSE) == (bCompression != FALSE);
	};
	for (int nPass = 0; nPass < 2; ++nPass)
	{
		const int nSrcSide = nPass == 0 ? 1 : 0;
		for (long g = 0; g < QtyGirder(); ++g)
		{
			CPlateBasicIndex* pBx = SpliceBx(g, m_nSplice);
			if (pBx == nullptr || pBx->GetSplice() == nullptr || !HasStressZones(g))
				continue;
			// A girder whose own source flange lies in the other zone has no
			// source for this pass; the girders after it still have theirs.
			if (!sought(pBx, nSrcSide))
				continue;
			CPlateSplice* pSrc = pBx->GetSplice();
			for (long j = 0; j < QtyBoltedSplice(g); ++j)
			{
				CPlateBasicIndex* pDstBx = SpliceBx(g, j);
				CPlateSplice* pDst = pDstBx != nullptr ? pDstBx->GetSplice() : nullptr;
				if (pDst == nullptr || j == m_nSplice)
					continue;
				if (sought(pDstBx, 1))
					nPass == 0 ? CopyUpperToUpper(pSrc, pDst) : CopyLowerToUpper(pSrc, pDst);
				if (sought(pDstBx, 0))
					nPass == 0 ? CopyUpperToLower(pSrc, pDst) : CopyLowerToLower(pSrc, pDst);
			}
		}
	}
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonUpperToLower()
{
	if (AfxMessageBoxCaption("현재 이음판의 상판 제원으로 하판을 동일하게 적용합니다.\n계속 하시겠습니까?",
	                         "상판으로 하판 동일적용", MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	if (CPlateSplice* pSp = Splice(m_nGirder, m_nSplice))
		CopyUpperToLower(pSp, pSp);
	SetDataInitSplice();
	DrawInputDavaroView(FALSE);
}

void CDetFieldJoinDlg::OnButtonSameType()
{
	const char* pszCaption = "동일타입 동일적용";
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	auto buildList = [&](BOOL bCopy) {
		CString sList;
		for (long g = 0; g < QtyGirder(); ++g)
		{
			CPlateBasicIndex* pSrcBx = SpliceBx(g, m_nSplice);
			CPlateGirderApp* pGir = Girder(g);
			if (pSrcBx == nullptr || pSrcBx->GetSplice() == nullptr)
				continue;
			CString sLine;
			sLine.Format("G%d 동일타입: ", (int)(g + pBridge->GetNumberStartGirder() + 1));
			BOOL bAny = FALSE;
			for (long j = 0; j < QtyBoltedSplice(g); ++j)
			{
				CPlateBasicIndex* pBx = SpliceBx(g, j);
				if (j == m_nSplice || pBx == nullptr || pBx->GetSplice() == nullptr ||
				    !pGir->IsSameTypeBySplice(pSrcBx, pBx, m_bTypeByWidthHeight))
					continue;
				CString s;
				s.Format("SP%d ", (int)(j + pBridge->GetNumberStartSplice() + 1));
				sLine += s;
				bAny = TRUE;
				if (bCopy)
					*pBx->GetSplice() <<= *pSrcBx->GetSplice();
			}
			if (bAny)
				sList += sLine + "\n";
		}
		return sList;
	};
	const CString sList = buildList(FALSE);
	if (sList.IsEmpty())
	{
		AfxMessageBoxCaption("같은 타입이 하나도 없습니다!", pszCaption, MB_OK);
		return;
	}
	if (AfxMessageBoxCaption(sList + "에 입력되어 있는 데이터가 지워집니다.\n계속 하시겠습니까?", pszCaption,
	                         MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	const CString sDone = buildList(TRUE);
	if (!sDone.IsEmpty())
		AfxMessageBoxCaption(sDone + "에 적용이 완료 되었습니다.", pszCaption, MB_OK);
	DrawInputDavaroView(TRUE);
}
