#pragma once
// Step 30014 "단면타입 설정": the section type of every cross member of the
// bridge.  One grid row per girder gap (row 1 the centre line), one column
// per cross-member Bx along the girder; a cell reads "A-B"/"A-C" (member at
// an abutment, bracing or cross-beam form), "P-B"/"P-C" (at a pier), "B"
// (intermediate vertical bracing) or "C" (intermediate cross beam).  The
// defaults put bracings and cross beams between the supports in a fixed
// symmetric rhythm.  The step makes no Bx of its own.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;
class CSection;

class CSectionTypeDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12012 };
	enum : UINT
	{
		IDC_BUTTON_SAMEALL = 14008,
		IDC_BUTTON_ALLC = 14009
	};
	// The section kinds of a cross member.
	enum : long
	{
		kTypeAbut = 0,
		kTypePier = 1,
		kTypeBracing = 2,
		kTypeCross = 3
	};

	explicit CSectionTypeDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	void SetGridTitle();
	// "모든 거더 동일적용" and "모든 거더 C타입 적용".
	void OnButtonSameAll();
	void OnButtonAllC();
	// The letters of the k members between two support members ("BCB").
	static CString GetRhythm(long k);
	// The cell text of a section ("A-C", "B" ...).
	static CString GetSectionText(const CSection* pSec);
	// Writes the type of a cell text into the section.
	static void SetSectionByText(CSection* pSec, const CString& sText);

	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;

	DECLARE_MESSAGE_MAP()

private:
	CDararIzidurApp* Bridge() const;
	// The girder's cross-member Bx in station order.
	static std::vector<CPlateBasicIndex*> CrossBx(CPlateGirderApp* pGir);
	void SaveRowToGirder(int nRow, long nGir);
	// Asks whether the focus row's girder is to be the base of every girder:
	// that row (1 when none has the focus), 0 when the question is cancelled.
	int ConfirmBaseRow();

	CGridCtrl m_Grid;
};
