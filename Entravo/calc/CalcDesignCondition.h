#pragma once
// Step 30029 "설계조건": the design conditions of the bridge on read-only
// tabs.  Showing the step writes the bridge summary (type, length and
// alignment texts, slab width, skew, grade loads, references, unit weights)
// into the calculation data; Apply stores nothing.  The tabs of the
// allowable stresses show a sheet of a book built from the allowable
// stress tables, embedded in a rich edit; the other tabs a grid.

#include "Entravo/framework/TabStepDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CCalcData;
class CDararIzidur;
class CDararIzidurApp;
class CXLControl;
struct CLineTypeInput;

// The texts the step derives from the bridge, free of windows (in
// DesignConditionTexts.cpp).
namespace DesignConditionTexts
{
// What the plan alignment text is decided on, as the cross-member step
// reads it: the centre girder's alignment between its first and last
// cross-beam points (its first and last Bx on a girder without cross
// beams); the text itself is CCrossBeamPositionDlg::GetLineTypeText's.
CLineTypeInput ReadAlignment(CDararIzidurApp* pBridge);
// "L1 + ... + Ln = L" in m, the start chain added to the first span and
// the end chain to the last, so that the list adds up to the bridge (the
// span step and the design conditions show the same text).
CString MakeLengthText(const CDararIzidur* pBridge);
// Degrees in [0, 360); 0 for a null vector.
double SkewAngleOf(double x, double y);
// Row of the grade table for a grade text: its leading number − 1, 0 when
// outside 0 to 2.
long GradeIndexOf(const CString& sGrade);
// The six reference titles in the order listed.
const char* const* References(int& nCount);
const char* DuctTypeText(int nType);
// The three sheets of the allowable stress tabs (compression, tension,
// shear) in a new book; FALSE when the book cannot be made.
BOOL MakeAllowStressBook(CXLControl& xl);
const char* AllowSheetName(int nTab);
}

class CCalcDesignCondition : public CTabStepDlg
{
public:
	enum { IDD = 12147 };
	enum : UINT
	{
		IDC_TAB = 13108,
		IDC_RICHEDIT = 13704
	};
	static constexpr COLORREF kMaterialBk = RGB(225, 250, 250);

	explicit CCalcDesignCondition(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCursorChange(long nRow, long nCol) override { (void)nRow; (void)nCol; }

	// ---- open for the tests ------------------------------------------------------------
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) override;
	CXvRichEdit& GetRichEdit() { return m_richEdit; }
	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;

private:
	void ShowAllowSheet(long nTab);
	void SetGridLayout(long nTab);
	void SetGridData(long nTab);

	CXvRichEdit m_richEdit;
	CGridCtrl m_Grid;
};
