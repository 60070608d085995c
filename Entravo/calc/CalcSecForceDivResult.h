#pragma once
// Step 30043 "하중분배의 결과": the vertical support force each girder takes
// in the transverse models, per load case, with the lane reduction factor of
// the DB and DL cases; the model with a case's loads and results as the
// preview; and every model written as solver input.

#include "Entravo/calc/CrossModelInputDlg.h"

class CFEMManage;

class CCalcSecForceDivResult : public CCrossModelInputDlg
{
public:
	enum { IDD = 12136 };
	enum : UINT
	{
		IDC_COMBO_MODEL = 14059,
		IDC_STATIC_PATH = 13363
	};
	static constexpr const char* kNoModels = "하중분배계산이 수행되지 않았습니다.";

	explicit CCalcSecForceDivResult(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnSelchangeCombo();
	void OnGridRowChanged(NMHDR* pNotifyStruct, LRESULT* result);

	long GetSelectedRow() const { return m_nRow; }

protected:
	DECLARE_MESSAGE_MAP()

private:
	long m_nRow = 0;
};
