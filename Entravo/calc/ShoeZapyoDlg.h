#pragma once
// "교량받침 좌표 보기": the plan coordinates of every bearing in a
// read-only grid, one column pair per support and one row per girder, and
// the table saved as a workbook.  The support-angle step sets the bridge
// (and one value of the bridge, unused here) before DoModal.

#include <DavaroGeo/DPoint.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/ResizeDialog.h>

class CDararIzidurApp;

class CShoeZapyoDlg : public CXTResizeDialog
{
public:
	enum { IDD = 12007 };
	enum : UINT
	{
		IDC_GRID = 13754,
		IDC_BUTTON_PRINT = 13405,
		IDC_BUTTON_SAVE = 13406
	};

	explicit CShoeZapyoDlg(CWnd* pParent = nullptr);

	CDararIzidurApp* m_pBridge = nullptr;
	long m_nValue = 0;
	CGridCtrl& GetGrid() { return m_Grid; }

	// "엑셀로 저장(&S)": the grid into the sheet "슈좌표도" of a workbook.
	void OnShoeFileout();

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	// The bearings of a support and the plan point of one (the bridge's).
	virtual long BearingCount(long nJijum) const;
	virtual CDPoint BearingPoint(long nShoe, long nJijum) const;
	DECLARE_MESSAGE_MAP()

private:
	void SetGrid();
	void SetGridAlign();
	void SetGridText();
	long SupportCount() const;

	CGridCtrl m_Grid;
};
