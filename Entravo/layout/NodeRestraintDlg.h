#pragma once
// "절점과 구속조건 (단위 : m)": the joints of the girder frame model with
// their coordinates (m) and six restraints, shown only.

#include "Entravo/framework/GridPopupDlg.h"

class CGeneralBaseStd;

class CNodeRestraintDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12042 };

	explicit CNodeRestraintDlg(CWnd* pParent = nullptr);

	// Set by the opener before DoModal: the model is the calculation's kind 0.
	CGeneralBaseStd* m_pStd = nullptr;

protected:
	BOOL OnInitDialog() override;

private:
	void SetGridTitle();
	void SetDataInit();
};
