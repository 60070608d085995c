#pragma once
// Page "브라켓 보강판 부착 상세" of the other-detail step: how the
// reinforcing plate of a cross-beam bracket is attached and shaped, per
// section kind (one tab each), per joint kind (welded and bolted grids) and
// in one of two forms.  The values live in the bridge; the grids show the
// values of the form chosen, and the other form's values stay as they are.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CDetBracketStiffPage : public CDetEtcPage
{
public:
	enum { IDD = 12071 };
	enum : UINT
	{
		IDC_TAB = 13109,
		IDC_COMBO_FORM = 14078,
		IDC_GRID_WELD = 13746,
		IDC_GRID_BOLT = 13783
	};
	CDetBracketStiffPage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawPreview(CDavaro& view, CDavaro& D) override;

	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);
	void OnSelchangeForm();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);

	CXTTabCtrl& GetTab() { return m_Tab; }
	CXTFlatComboBox& GetFormList() { return m_cbForm; }
	CGridCtrl& GetGridWeld() { return m_GridWeld; }
	CGridCtrl& GetGridBolt() { return m_GridBolt; }
	// The value a grid column holds in a form: a label of detail_fields,
	// 100 + k for the bolted "B", "H", "R", or -1 when the column is hidden.
	static int ColumnLabel(BOOL bBolt, int nForm, int nCol);
	// The preview found no cross beam of the tab's section kind ("N/A").
	BOOL IsPreviewEmpty() const { return m_bPreviewEmpty; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	int CurTab() const;
	void LayoutGrid(CGridCtrl& grid, BOOL bBolt, int nForm);

	CXTTabCtrl m_Tab;
	CXTFlatComboBox m_cbForm;
	CGridCtrl m_GridWeld;
	CGridCtrl m_GridBolt;
	BOOL m_bPreviewEmpty = FALSE;
};
