// The rolled sections of a vertical bracing's three members: a group
// combo and a size combo per member; the choice is copied from the
// catalogue into the bracing's own section records.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <mfc/AfxMessage.h>

namespace
{
CSteelMaterial* VBSteel(CGeneralBaseStd* pStd)
{
	return pStd != nullptr && pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetSteelMaterial() : nullptr;
}

// The catalogue values a size choice brings: the five dimensions, then
// the first two of each following group of four (area and weight, Ix and
// Iy ...); the others keep what the record held.
void VBCopyCatalogueEntry(const CSteelMaterialData& src, CSteelMaterialData& dst)
{
	dst.m_dH = src.m_dH;
	dst.m_dB = src.m_dB;
	dst.m_dT1 = src.m_dT1;
	dst.m_dT2 = src.m_dT2;
	dst.m_dR1 = src.m_dR1;
	dst.m_dArea = src.m_dArea;
	dst.m_dUnitWeight = src.m_dUnitWeight;
	dst.m_dIx = src.m_dIx;
	dst.m_dIy = src.m_dIy;
	dst.m_dRx = src.m_dRx;
	dst.m_dRy = src.m_dRy;
	dst.m_dZx = src.m_dZx;
	dst.m_dZy = src.m_dZy;
}
}  // namespace

void CDetVBracingTypeDlg::FillSectionTypeCombo(int nMember)
{
	CSteelMaterial* pSteel = VBSteel(m_pStd);
	CXTFlatComboBox& cb = m_cbSectionType[nMember];
	const CSteelMaterialData* pData = m_pVBracing != nullptr ? m_pVBracing->GetSteelMaterialData(nMember) : nullptr;
	if (pSteel == nullptr || cb.GetSafeHwnd() == nullptr || pData == nullptr)
		return;
	cb.ResetContent();
	for (long i = 0; i < kSectionGroups; ++i)
		cb.AddString(pSteel->GetTypeName(i));
	cb.SetCurSel((int)pData->m_nType);
}

void CDetVBracingTypeDlg::FillSectionSizeCombo(int nMember)
{
	CSteelMaterial* pSteel = VBSteel(m_pStd);
	CXTFlatComboBox& cb = m_cbSectionSize[nMember];
	const CSteelMaterialData* pData = m_pVBracing != nullptr ? m_pVBracing->GetSteelMaterialData(nMember) : nullptr;
	if (pSteel == nullptr || cb.GetSafeHwnd() == nullptr || pData == nullptr)
		return;
	cb.ResetContent();
	for (long i = 0; i < pSteel->GetSizeJewon(pData->m_nType); ++i)
		cb.AddString(pSteel->GetJewonDataString(pData->m_nType, i));
	cb.SetCurSel((int)pData->m_nJewon);
}

void CDetVBracingTypeDlg::FillSectionCombos()
{
	for (int k = 0; k < kMembers; ++k)
	{
		FillSectionTypeCombo(k);
		FillSectionSizeCombo(k);
	}
}

void CDetVBracingTypeDlg::SaveSectionCombos()
{
	CSteelMaterial* pSteel = VBSteel(m_pStd);
	if (pSteel == nullptr || m_pVBracing == nullptr)
		return;
	for (int k = 0; k < kMembers; ++k)
	{
		CSteelMaterialData* pData = m_pVBracing->GetSteelMaterialData(k);
		if (pData == nullptr || m_cbSectionType[k].GetSafeHwnd() == nullptr)
			continue;
		const int nType = m_cbSectionType[k].GetCurSel();
		const int nSize = m_cbSectionSize[k].GetCurSel();
		if (nType < 0 || nSize < 0)
			continue;
		const CSteelMaterialData* pEntry = pSteel->GetMatData(nType, nSize);
		if (pEntry == nullptr)
			continue;
		pData->m_nType = nType;
		pData->m_nJewon = nSize;
		VBCopyCatalogueEntry(*pEntry, *pData);
	}
}

void CDetVBracingTypeDlg::OnSelchangeSectionType(int nMember)
{
	CSteelMaterial* pSteel = VBSteel(m_pStd);
	if (GetCurrentVBracing() == nullptr || pSteel == nullptr || m_pVBracing == nullptr)
		return;
	CSteelMaterialData* pData = m_pVBracing->GetSteelMaterialData(nMember);
	if (pData == nullptr)
		return;
	const long nOld = pData->m_nType;
	ReadControls();
	const int k = m_cbSectionType[nMember].GetCurSel();
	if (k < 0)
		return;
	if (k >= kSectionGroups)
	{
		AfxMessageBoxCaption("수직브레이싱에서 사용할 수 없는 타입입니다.", "수직브레이싱 형강 타입",
		                     MB_OK | MB_ICONQUESTION);
		m_cbSectionType[nMember].SetCurSel((int)nOld);
		return;
	}
	pData->m_nType = k;
	pSteel->SetSteelMaterialDefault(pData, k);
	FillSectionSizeCombo(nMember);
	SaveSectionCombos();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::OnSelchangeSectionSize()
{
	if (GetCurrentVBracing() == nullptr)
		return;
	SaveSectionCombos();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}
