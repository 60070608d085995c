#pragma once
// The steel quantity sheet (강재집계표): a modeless property sheet with one
// grid page per table kind and a bar below the tabs with the create, save
// and print menu buttons, close, progress, status and three summary texts.
// The rows come from the steel quantity creator of the data manager, which
// the sheet runs on its worker and whose posts it shows.

#include "Entravo/quantity/QuantityOutSheet.h"

class CDataManage;
class CBMCreator;
class CBMOutSangPage;

class CBMOutSheet : public CQuantityOutSheet
{
public:
	enum : UINT
	{
		IDC_RECORD = 14003,
		IDC_WEIGHT = 14001,
		IDC_AREA = 14002,
		// Posts of the creator (its wParam 0 position, 1 text, 4 end).
		kMsgProgress = kMsgSteelProgress,
	};
	static constexpr int kKinds = 30;

	CBMOutSheet();
	~CBMOutSheet() override;

	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nShowMark, long nDimType);
	BOOL DestroyWindow() override;

	long m_nShowMark = 0;

	CBMCreator* GetCreator() const;
	// The page object of a kind bit (every kind has one).
	CBMOutSangPage* GetKindPage(long nKind) const;
	void OnSaveCommand(UINT nCmd) override;

	// Saves the given pages' grids (all with more than the title row) as one
	// book: the detail grid with its weight formulas entered as formulas.
	BOOL SaveGrids(const CString& szPath, const std::vector<CBMOutSangPage*>& pages);
	// The path the saved book has on disk (".xls" is written as ".xlsx").
	static CString SavedBookPath(const CString& szPath);

	CStatic m_stcRecord, m_stcWeight, m_stcArea;

protected:
	void PlaceLabels(int cx, int cy) override;
	// The creator's end also tells the main window its drawings are out of date.
	LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
	void CreateLabels() override;
	void RedrawPages() override;
	void ShowSummary(BOOL bShow) override;
	CQuantityRun* QuantityRun() const override;
	UINT ProgressMessage() const override { return kMsgProgress; }
	DECLARE_MESSAGE_MAP()

private:
	void WaitForPage(CBMOutSangPage* pPage);
};
