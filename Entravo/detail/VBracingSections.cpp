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

// A size choice brings every value of the catalogue section: its
// dimensions and all its properties.  The centroid and the least radius of
// gyration (Cx, Cy, Iu, Iv, Ru, Rv, tan a) are what the gusset work lines and
// the buckling check of the bracing read; keeping the old section's would
// check a new size with the old one's radius.
void VBCopyCatalogueEntry(const CSteelMaterialData& src, CSteelMaterialData& dst)
{
	const long nType = dst.m_nType, nJewon = dst.m_nJewon;
	dst <<= src;
	dst.m_nType = nType;
	dst.m_nJewon = nJewon;
}
}  // namespace

void CDetVBracingTypeDlg::FillSectionCombo(int nMember, BOOL bSizes)
{
	CSteelMaterial* pSteel = VBSteel(m_pStd);
	CXTFlatComboBox& cb = bSizes ? m_cbSectionSize[nMember] : m_cbSectionType[nMember];
	const CSteelMaterialData* pData = m_pVBracing != nullptr ? m_pVBracing->GetSteelMaterialData(nMember) : nullptr;
	if (pSteel == nullptr || cb.GetSafeHwnd() == nullptr || pData == nullptr)
		return;
	cb.ResetContent();
	const long nCount = bSizes ? pSteel->GetSizeJewon(pData->m_nType) : kSectionGroups;
	for (long i = 0; i < nCount; ++i)
		cb.AddString(bSizes ? pSteel->GetJewonDataString(pData->m_nType, i) : pSteel->GetTypeName(i));
	cb.SetCurSel((int)(bSizes ? pData->m_nJewon : pData->m_nType));
}

void CDetVBracingTypeDlg::FillSectionTypeCombo(int nMember) { FillSectionCombo(nMember, FALSE); }

void CDetVBracingTypeDlg::FillSectionSizeCombo(int nMember) { FillSectionCombo(nMember, TRUE); }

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
