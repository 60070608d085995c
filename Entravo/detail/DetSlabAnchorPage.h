#pragma once
// Page "슬래브앵커 및 전단연결재 상세" of the other-detail step: the slab
// anchor bar and the studs across the upper flange (with the square
// connector on TU girders) in one grid row.  Every girder's detail record
// takes the same values; the grid shows the centre-line girder's.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetSlabAnchorPage : public CDetEtcPage
{
public:
	enum { IDD = 12073 };
	enum : UINT
	{
		IDC_GRID_ANCHOR = 13785
	};
	// The record holds 20 spacings between studs: at most 21 studs.
	static constexpr long kMaxStuds = 21;
	// Stud pitch across the flange on plate girders and on TU girders.
	static constexpr double kPitchPlate = 60.0;
	static constexpr double kPitchTU = 90.0;
	static constexpr long kMaxDefaultStuds = 5;

	CDetSlabAnchorPage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetDataDefault() override;
	void SetDataSave() override;
	void SetDataInit() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);

	// "D19" and "19" both read 19: the first character is dropped only
	// when it is a letter.
	static double ReadDiameter(const CString& sText);
	// The number of studs the grid was built with.
	long GetGridStuds() const { return m_nGridStuds; }
	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	// The cell's value is refused (message) when it cannot be stored.
	BOOL CheckCell(int nCol);
	BOOL IsTU() const;

	CGridCtrl m_Grid;
	long m_nGridStuds = 1;
};
