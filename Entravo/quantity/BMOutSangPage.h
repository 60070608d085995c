#pragma once
// One tab of the steel quantity sheet: a grid showing one table kind of
// the steel quantity creator's lists.  The page fills its grid on a worker
// of its own the first time it is shown, and again on the GUI thread when
// a creation run has ended.  A fill writes cells only; every change of the
// sheet's bar (progress, summary labels) goes to the sheet as a posted
// message, and the grid is told on the GUI thread that the worker is done.

#include "Entravo/quantity/QuantityOutPage.h"

class CBMOutSheet;
class CBMRecord;
class CDararIzidurApp;

class CBMOutSangPage : public CQuantityOutPage
{
public:
	enum : UINT
	{
		IDD = 12059
	};
	// Windows colour value 0x00BBGGRR.
	static constexpr COLORREF kTotalBk = 0x7CECFC;   // RGB(252, 236, 124)

	CBMOutSangPage(CBMOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CBMOutSangPage() override;

	// The column set-up of the page's kind; nothing without a window.
	void SetGrid();
	// The rows of the page's kind and the final colouring; nothing
	// without a window.
	void DrawGrid() override;

	CString GetRecordText() const { return LockedText(m_strRecord); }
	CString GetWeightText() const { return LockedText(m_strWeight); }
	CString GetAreaText() const { return LockedText(m_strArea); }
	// The kinds that have a column set-up but no rows.
	static BOOL IsTitleOnlyKind(long nKind);

	BOOL OnSetActive() override;

protected:
	void InitKindGrid() override { SetGrid(); }

private:
	void SetColorSubTotal(long nRow);
	// A new row of a label and the weight beside it (a subtotal or the
	// total), right-aligned; tinted as a total row when bTint.
	void AppendWeightRow(long nLabelCol, long nValueCol, const char* szLabel, const CString& strValue, BOOL bTint);
	void SetColumns(long nCols, long nDefaultWidth, const char* const* titles, std::initializer_list<int> widths,
		std::initializer_list<int> markCols = {});
	CString TotalTitle() const;
	void SetSummary(long nCount, double dTotal, BOOL bArea);
	double DeckArea(CDararIzidurApp* pBridge) const;

	void SetGridSangPage();
	void SetGridBujePage();
	void SetGridBujeTotalPage();
	void SetGridSectionTypePage();
	void SetGridThickPage();
	void SetGridCarPage();
	void SetGridCarTotalPage();
	void SetGridGirderTotalPage();
	void SetGridBujeKindTotalPage();
	void SetGridStandardShopPage();
	void SetGridThickSangPage();
	void SetGridBujeCompPage();
	void SetGridBasicCompPage();

	void DrawGridSangPage();
	void DrawGridBujePage();
	void DrawGridSectionTypePage();
	void DrawGridThickPage();
	void DrawGridCarPage();
	void DrawGridCarTotalPage();
	void DrawGridGirderTotalPage();
	void DrawGridBujeKindTotalPage();

	CBMOutSheet* m_pSheet;  // not owned
	CString m_strRecord;
	CString m_strWeight;
	CString m_strArea;
};
