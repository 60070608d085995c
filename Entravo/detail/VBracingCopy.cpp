// Copying the details of the current vertical bracing: to the bracings of
// the same cross section on every girder pair, or to every other bracing
// of the same kind (end support or general).
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfc/AfxMessage.h>

#include <algorithm>
#include <vector>

namespace VBracingCopyTexts
{
const char* const kAskSameSection =
    "현재 수직브레이싱을 기준으로 동일한 횡단상에 있는 수직브레이싱을 동일적용 합니다.\n계속 하시겠습니까?";
const char* const kAskSameSectionCaption = "수직브레이싱 상세 입력 기본값";
const char* const kSegmentCaption = "수직브레이싱 상세";
const char* const kNoneOfType = "동일 구간의 같은 타입이 없읍니다.";
const char* const kAskSegmentTail = "\n위 수직브레이싱 데이터가 수정됩니다.\n계속 하시겠습니까";
// Names per line of the list in the question.
constexpr int kNamesPerLine = 10;
}  // namespace VBracingCopyTexts

void CDetVBracingTypeDlg::CopyVBracing(const CVBracing* pSrc, CVBracing* pDst, long nAnchors)
{
	if (pSrc == nullptr || pDst == nullptr || pSrc == pDst)
		return;
	*pDst <<= *pSrc;
	pDst->m_bBoltIntervalApply = pSrc->m_bBoltIntervalApply;
	pDst->m_bSymmetric = pSrc->m_bSymmetric;
	pDst->m_nLevelType = pSrc->m_nLevelType;
	for (long k = 0; k < kMembers; ++k)
		pDst->SetSteelMaterialData(pSrc->GetSteelMaterialData(k), k);
	const long n = std::min<long>(nAnchors, CVBracing::kMaxAnchor);
	for (long i = 0; i < n; ++i)
		pDst->m_dAnchorDis[i] = pSrc->m_dAnchorDis[i];
}

void CDetVBracingTypeDlg::OnButtonSameAllGirders()
{
	using namespace VBracingCopyTexts;
	if (AfxMessageBoxCaption(kAskSameSection, kAskSameSectionCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	if (GetCurrentBx() == nullptr || GetCurrentVBracing() == nullptr)
		return;
	CopyToSameCrossSection();
	SetDataInit();
	SetDataSave();
	WriteControls();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::CopyToSameCrossSection()
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateBasicIndex* pBx = GetCurrentBx();
	CVBracing* pSrc = GetCurrentVBracing();
	if (pBridge == nullptr || pBx == nullptr || pSrc == nullptr)
		return;
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		// A pair without a member on this cross section has nothing to take:
		// its last member stands elsewhere and keeps its own details.
		CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(i), TRUE);
		CSection* pSec = pMatch != nullptr ? pMatch->GetSection() : nullptr;
		CVBracing* pDst = pSec != nullptr && pSec->IsenDetType(CSection::SECDET_VBRACING) ? pSec->GetVBracing() : nullptr;
		if (pDst != nullptr)
			CopyVBracing(pSrc, pDst, m_nSlabAnchor);
	}
}

void CDetVBracingTypeDlg::OnButtonSameSegment()
{
	using namespace VBracingCopyTexts;
	CDararIzidurApp* pBridge = Bridge();
	CVBracing* pSrc = GetCurrentVBracing();
	if (pBridge == nullptr || pSrc == nullptr)
		return;
	const long t = pSrc->GetType();
	CString sText = t == 1 ? "시종점부 : " : "< 일반부 >\n";
	std::vector<CVBracing*> targets;
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateBxFinder finder(pBridge->GetGirder(i));
		long b = 0;
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
		{
			++b;
			CSection* pSec = p->GetSection();
			CVBracing* pV = pSec != nullptr && pSec->IsenDetType(CSection::SECDET_VBRACING) ? pSec->GetVBracing() : nullptr;
			if (pV == nullptr || pV == pSrc || pV->GetType() != t)
				continue;
			CString s;
			s.Format("G%ld - G%ld : B%ld", p->GetNumberGirder() + 1, p->GetNumberGirder() + 2, b);
			sText += s;
			targets.push_back(pV);
			if (targets.size() % kNamesPerLine == 0)
				sText += "\n";
		}
	}
	if (targets.empty())
	{
		AfxMessageBoxCaption(kNoneOfType, kSegmentCaption, MB_OK | MB_ICONINFORMATION);
		return;
	}
	sText += kAskSegmentTail;
	if (AfxMessageBoxCaption(sText, kSegmentCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	for (CVBracing* pDst : targets)
		CopyVBracing(pSrc, pDst, pSrc->m_nAnchorsu);
	DrawInputDavaroView(FALSE);
}
