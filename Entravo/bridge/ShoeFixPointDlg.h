#pragma once
// "교량받침 고정점 선택": every bearing of the bridge, one row per girder
// and one column per support, with its movement direction.  Choosing a
// fixed bearing sets the other bearings' directions: movable transversely
// on its support, longitudinally on its girder, both ways elsewhere.

#include "Entravo/framework/GridPopupDlg.h"

class CGeneralBaseStd;
class CDararIzidurApp;

class CShoeFixPointDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12034 };
	// Direction codes of a bearing, with their texts.
	static const char* const kDirTexts[5];

	CShoeFixPointDlg(CGeneralBaseStd* pStd, CWnd* pParent = nullptr);

	// After a fixed bearing was chosen: every bearing that is not fixed
	// takes the direction its girder and support call for.
	static void ApplyFixedPoint(CDararIzidurApp* pBridge);
	// Whether some bearing of the bridge is fixed (code 0 or 4).
	static BOOL HasFixedShoe(CDararIzidurApp* pBridge);

	void OnButtonReset();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellButton(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellSelChanged(NMHDR* pNotifyStruct, LRESULT* result) { (void)pNotifyStruct; (void)result; }

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	void BuildGrid();
	void FillGrid();
	void ReadBack();
	CGeneralBaseStd* m_pStd;
};
