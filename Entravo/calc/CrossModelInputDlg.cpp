#include "Entravo/calc/CrossModelInputDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepControls.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Document.h>

BEGIN_MESSAGE_MAP(CCrossModelInputDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CCrossModelInputDlg::IDC_BUTTON_MAKES2K, &CCrossModelInputDlg::OnButtonMakeS2k)
END_MESSAGE_MAP()

CCrossModelInputDlg::CCrossModelInputDlg(UINT nIDD, UINT nComboID, cross_model::CrossModelSet set, CWnd* pParent)
    : CGeneralBaseDlg(nIDD, pParent), m_nComboID(nComboID), m_set(set)
{
}

void CCrossModelInputDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, m_nComboID, m_Combo);
	DDX_Text(pDX, IDC_EDIT_PATH, m_szPath);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

int CCrossModelInputDlg::SelectedModelIndex() const
{
	const int nSel = m_Combo.GetSafeHwnd() != nullptr ? m_Combo.GetCurSel() : 0;
	return nSel < 0 ? 0 : nSel;
}

CFEMManage* CCrossModelInputDlg::SelectedModel() const
{
	CVelmoCalcStd* pCalcStd = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	if (pCalcStd == nullptr || cross_model::ModelCount(*pCalcStd, m_set) == 0)
		return nullptr;
	return cross_model::ModelOf(*pCalcStd, m_set, SelectedModelIndex());
}

void CCrossModelInputDlg::ProposeInputPath(const char* szSuffix)
{
	const CString szProject = m_pStd != nullptr && m_pStd->m_pDoc != nullptr ? m_pStd->m_pDoc->GetPathName() : CString();
	m_szPath = cross_model::ProposedInputPath(szProject, szSuffix);
}

void CCrossModelInputDlg::SetPath(const CString& s)
{
	m_szPath = s;
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

BOOL CCrossModelInputDlg::WriteInputFiles()
{
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	return cross_model::WriteAndShowInputFiles(m_szPath, m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr, m_set,
	                                           m_arrWritten);
}
