#pragma once
// Step 30002 "교량시점 및 연장": the project texts, the station where the
// bridge starts, the slab length, the number of spans and whether each end
// rests on an abutment or a pier, in one grid.  Every edit reaches the
// model at once; lengths are metres in the grid and millimetres in the
// model.  Two previews: the plan on the alignment and the road profile.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CBridgeStartLengthDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12025 };
	// The largest number of spans a bridge holds.
	static constexpr long kMaxSpans = 40;

	explicit CBridgeStartLengthDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	CGridCtrl& GetGrid() { return m_Grid; }
	// The designer text of a new bridge.
	static const char* const kDefaultDesigner;

protected:
	void DoDataExchange(CDataExchange* pDX) override;

	DECLARE_MESSAGE_MAP()

private:
	void CheckStartStation();
	CGridCtrl m_Grid;
};
