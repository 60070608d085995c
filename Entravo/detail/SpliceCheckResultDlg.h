#pragma once
// " 현장이음 해석 결과": the field splice check of one splice as text lines.
#include "Entravo/stressout/PlateStressOut.h"

#include <mfcwnd/Dialog.h>

#include <functional>

class CGeneralBaseStd;

class CSpliceCheckResultDlg : public CDialog
{
public:
	enum { IDD = 12005 };
	enum : UINT
	{
		IDC_EDIT_RESULT = 13001
	};
	using SpliceCheck = std::function<void(CStringArray&, long, long, CPlateStressOut::Results&)>;

	CSpliceCheckResultDlg(CGeneralBaseStd* pStd, long nG, long nSp, CWnd* pParent = nullptr);
	void SetGirderSplice(long nG, long nSp)
	{
		m_nG = nG;
		m_nSp = nSp;
	}
	void SetSpliceCheck(SpliceCheck fn) { m_fnCheck = std::move(fn); }
	// The check's lines, one text.
	CString GetResultText() const;
	CString GetCaptionText() const;

protected:
	BOOL OnInitDialog() override;

private:
	CGeneralBaseStd* m_pStd;
	long m_nG;
	long m_nSp;
	SpliceCheck m_fnCheck;
};
