#include <QzBaseDesign/ExpansionJointDlg.h>

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <mfcwnd/DialogTemplate.h>

namespace ExpansionJointDlgParts
{
enum : UINT
{
	IDC_TEXT = 1001
};
}
using namespace ExpansionJointDlgParts;

CExpansionJointDlg::CExpansionJointDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	if (AfxFindDialogTemplate(IDD) == nullptr)
		AfxRegisterDialogTemplate({.nIDD = IDD, .caption = "신축이음 검토", .cx = 320, .cy = 200,
		                           .items = {{IDC_TEXT, "EDITTEXT", "", 7, 7, 306, 166, ES_READONLY | ES_MULTILINE},
		                                     {IDOK, "DEFPUSHBUTTON", "닫기", 256, 179, 57, 14, WS_TABSTOP}}});
}

void CExpansionJointDlg::SetExpansionJoint(CDesignExpansionJoint* pJoint, long nIndex)
{
	m_pJoint = pJoint;
	m_nIndex = nIndex;
}

CString CExpansionJointDlg::MakeText() const
{
	CString sText;
	if (m_pJoint == nullptr)
		return sText;
	for (long i = 0; i < m_pJoint->GetSize(); ++i)
	{
		if (m_nIndex >= 0 && i != m_nIndex)
			continue;
		const CExpansionJointData* p = m_pJoint->GetExpansionJointData(i);
		CString s;
		s.Format("[%s] %s\r\n  유간 %.0f (최소 %.0f, 최대 %.0f) mm, 최대허용신축량 %.0f mm\r\n"
		         "  신축길이 %.0f / %.0f mm, 거더높이 %.0f / %.0f mm\r\n  %s\r\n",
		         (LPCTSTR)p->m_strName, (LPCTSTR)p->m_strModel, p->m_dGap, p->m_dJointGapMin, p->m_dJointGapMax,
		         p->m_dMoveAllow, p->m_dLength1, p->m_dLength2, p->m_dGirderHeight1, p->m_dGirderHeight2,
		         (LPCTSTR)m_pJoint->GetCheckSuccess(i));
		sText += s;
	}
	return sText;
}

BOOL CExpansionJointDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	SetDlgItemText(IDC_TEXT, MakeText());
	return TRUE;
}
