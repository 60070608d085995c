// Recommended values of a vertical bracing, the basic bolt spacing that
// can be imposed on every bracing, and the equal spacing of the slab
// anchors along the upper chord.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <mfc/AfxMessage.h>

#include <algorithm>
#include <cmath>

namespace VBracingDefaultValues
{
constexpr double kGW = 20.0;
constexpr double kChordLap = 195.0;
// A negative weld length: the gusset outline computes it (150 mm first).
constexpr double kWeldComputed = -1.0;
constexpr double kEdge = 40.0;
constexpr double kBoltLength = 80.0;
constexpr double kGussetThick = 15.0;
constexpr double kHGussetThick = 12.0;
// Depth of the upper chord's work line away from supports.
constexpr double kUpperDepth = 150.0;
constexpr double kStiffWidth = 150.0, kStiffOuterWidth = 0.0, kStiffThick = 12.0;
constexpr long kArrangeInclined = 1;
constexpr long kBasicUpperBolts = 3, kBasicLowerBolts = 2;
constexpr long kDefaultBoltMark = 11;
// The basic bolt spacing a bracing record starts with (mm).
constexpr double kBasicSpacing = 80.0;
const char* const kBadBasicSpacing = "볼트 기본간격은 0보다 커야 합니다.";
}  // namespace VBracingDefaultValues

void CDetVBracingTypeDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	for (long g = 0; pBridge != nullptr && g + 1 < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j < pBridge->GetGirder(g)->GetQtyVBracingOnly(); ++j)
			SetDataDefaultVBracing(g, j);
	if (!IsUsedFlag())
	{
		m_pVBracing = GetCurrentVBracing();
		FillSectionCombos();
	}
	WriteControls();
}

void CDetVBracingTypeDlg::SetDataDefaultVBracing(long nGirder, long nIndex)
{
	using namespace VBracingDefaultValues;
	CDararIzidurApp* pBridge = Bridge();
	const auto [pBx, pBxR, pSec, pV] = FindBracing(nGirder, nIndex);
	if (pBridge == nullptr || pV == nullptr)
		return;
	CVBracing& v = *pV;
	// A bracing none of whose members holds a section (a new bracing)
	// takes the catalogue's default size of each member's section type, the
	// size a choice of the type gives; chosen sections are kept.
	const CSteelMaterial* pCatalogue =
	    m_pStd != nullptr && m_pStd->GetDataManage() != nullptr ? m_pStd->GetDataManage()->GetSteelMaterial() : nullptr;
	bool bAnySection = false;
	for (long k = 0; k < kMembers; ++k)
		if (const CSteelMaterialData* pData = v.GetSteelMaterialData(k))
			bAnySection = bAnySection || pData->m_dArea > 0.0;
	for (long k = 0; pCatalogue != nullptr && !bAnySection && k < kMembers; ++k)
		if (CSteelMaterialData* pData = v.GetSteelMaterialData(k))
			pCatalogue->SetSteelMaterialDefault(pData, pData->m_nType);
	CPlateGirderApp* pGir = pBridge->GetGirder(nGirder);
	const double tw = pGir->GetThickFactByStation(pBx->GetStation(), 2, 0);
	const double hU = pSec->GetBeamBaseHeight(0, 1, 1);
	const double hL = pSec->GetBeamBaseHeight(1, 1, 1);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
	const bool bAtCentroid = pOpt != nullptr && pOpt->GetInstallBeamAtCenter();
	const double cU = bAtCentroid ? pSec->GetBeamJewon(0, 7) : hU / 2.0;
	const double cL = bAtCentroid ? pSec->GetBeamJewon(1, 7) : hL / 2.0;
	const CVStiff* pSt = pSec->GetVStiff();
	const double w1 = pSt != nullptr ? pSt->m_dWidth[1] : 0.0;

	v.m_dCutSize = kGW;
	v.m_uLG = v.m_uRG = v.m_dLG = v.m_dRG = kChordLap;
	v.m_c1LG = v.m_c1RG = v.m_c2LG = v.m_c2RG = kWeldComputed;
	v.m_nLevelType = kArrangeInclined;
	v.m_uE = kEdge;
	v.m_dE = kEdge;
	v.m_sL = kBoltLength;
	v.m_T = kGussetThick;
	// The frame stands S off the web centre: the stiffener less what the
	// upper gusset's edge leaves beyond it.
	v.m_S = tw / 2.0 + w1 - (v.m_uL3 - v.m_uE);
	v.m_ZzsBoltSize = "M22";
	const double dOffL = pBx->GetOffsetFromLowerFlange();
	const double dOffR = pBxR != nullptr ? pBxR->GetOffsetFromLowerFlange() : dOffL;
	if (CHBracingGusset* pGu = pBx->GetHBracingGusset())
	{
		pGu->m_dT = kHGussetThick;
		pGu->m_dHeight = dOffL;
	}
	if (CHBracingGusset* pGuR = pBxR != nullptr ? pBxR->GetHBracingGusset() : nullptr)
	{
		pGuR->m_dT = kHGussetThick;
		pGuR->m_dHeight = dOffR;
	}
	const bool bSupport = pSec->IsenType(CSection::SECTION_A) || pSec->IsenType(CSection::SECTION_P);
	v.m_LH1 = v.m_RH1 = bSupport ? cU : kUpperDepth;
	if (const CSteelMaterialData* pUpper = v.GetSteelMaterialData(0);
	    pUpper != nullptr && pUpper->m_nType == CSteelMaterialData::STEELTYPE_C)
		v.m_LH1 = v.m_RH1 = pUpper->m_dH / 2.0;
	// The lower chord rests on the horizontal-bracing gussets.
	const CDPoint l = v.GetVectorFrame(1);
	const double dLower = (l.x != 0.0 ? cL / std::fabs(l.x) : cL) + std::fabs(l.y) * (v.m_S - tw / 2.0);
	v.m_LH2 = dLower + dOffL;
	v.m_RH2 = dLower + dOffR;
	v.m_vWG = kStiffWidth;
	v.m_vW1G = kStiffOuterWidth;
	v.m_vTG = kStiffThick;
	const CSteelBolt* pBolt =
	    m_pStd != nullptr && m_pStd->GetDataManage() != nullptr ? m_pStd->GetDataManage()->GetSteelBolt() : nullptr;
	v.m_sL = pOpt != nullptr && pOpt->GetBoltLengthAuto() && pBolt != nullptr
	             ? pBolt->GetBoltLength(pBx, kDefaultBoltMark, v.m_ZzsBoltSize, GetBoltGrip(pBx, v))
	             : kBoltLength;
	if (CVStiff* pOwn = v.GetVStiff())
		for (double& d : pOwn->m_dGap)
			d = 0.0;
	CalcSpliceShape(nGirder, nIndex);
	SetGirderVStiffByBracing(pBx);
	// Again with the upper gusset edge the outline has just set.
	v.m_S = tw / 2.0 + w1 - (v.m_uL3 - v.m_uE);
	// That outline was made with the first S and the girder stiffeners as
	// they stood before: it is made once more, as a save makes it, for the
	// frame and the stiffeners the bracing now has, so that a bracing left
	// at its defaults has gussets that meet its chords and diagonals.
	CalcSpliceShape(nGirder, nIndex);
	SetGirderVStiffByBracing(pBx);
	// The anchors share the upper chord the bracing is left with: shared
	// before the frame and the gusset outline settle, they would be spaced
	// for a chord tens of millimetres longer and crowd the last gap.
	if (m_nSlabAnchor > 0)
		DistributeSlabAnchors(pBx);
}

void CDetVBracingTypeDlg::ApplyBasicSpacing()
{
	using namespace VBracingDefaultValues;
	ReadControls();
	CDararIzidurApp* pBridge = Bridge();
	if (IsBasicSpacingChecked() && !(m_dBasicSpacing >= 1.0))
	{
		// A pitch of 0 or less (the bolts take it in whole millimetres)
		// would set every bolt of a chord on one spot: refused, the bracings
		// keep their bolts and the edit shows the stored spacing again.
		AfxMessageBox(kBadBasicSpacing, MB_OK | MB_ICONWARNING);
		const CVBracing* pCur = GetCurrentVBracing();
		m_dBasicSpacing = pCur != nullptr && pCur->m_dBoltInterval > 0.0 ? pCur->m_dBoltInterval : kBasicSpacing;
		WriteControls();
		return;
	}
	for (long g = 0; pBridge != nullptr && g + 1 < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j < pBridge->GetGirder(g)->GetQtyVBracingOnly(); ++j)
		{
			CVBracing* v = GetVBracingOf(g, j);
			if (v == nullptr)
				continue;
			if (IsBasicSpacingChecked())
			{
				v->m_uC = v->m_dC = (long)m_dBasicSpacing;
				v->m_uB = kBasicUpperBolts;
				v->m_dB = kBasicLowerBolts;
			}
			v->m_bBoltIntervalApply = IsBasicSpacingChecked() ? TRUE : FALSE;
			v->m_dBoltInterval = m_dBasicSpacing;
		}
	SetDataInit();
	WriteControls();
}

void CDetVBracingTypeDlg::OnCheckBasicSpacing()
{
	ReadControls();
	if (CWnd* p = GetSafeHwnd() != nullptr ? GetDlgItem(IDC_EDIT_BASIC_SPACING) : nullptr)
		p->EnableWindow(IsBasicSpacingChecked());
	ApplyBasicSpacing();
}

void CDetVBracingTypeDlg::DistributeSlabAnchors(CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	CVBracing* v = pSec != nullptr ? pSec->GetVBracing() : nullptr;
	if (v == nullptr)
		return;
	v->m_nAnchorsu = m_nSlabAnchor;
	const long n = std::min<long>(v->m_nAnchorsu, CVBracing::kMaxAnchor);
	const double d = v->GetLengthBeam(CVBracing::BEAM_UPPER) / (double)(n + 1);
	for (long i = 0; i < n; ++i)
		v->m_dAnchorDis[i] = d;
}

void CDetVBracingTypeDlg::OnSelchangeSlabAnchor()
{
	ReadControls();
	if (GetCurrentVBracing() == nullptr)
		return;
	DistributeSlabAnchors(GetCurrentBx());
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::OnButtonRecommend()
{
	ReadControls();
	if (GetCurrentVBracing() == nullptr)
		return;
	SetDataDefaultVBracing(m_nGirder, m_nVBracing);
	ReadBracingOptions();
	SetDataInit();
	FillSectionCombos();
	WriteControls();
	DrawInputDavaroView(FALSE);
}
