#pragma once
// The paint quantity sheet (도장집계표): the steel sheet's frame with three
// pages (the detail table, the member detail and the summary of the five
// painted areas) and one note label.  The rows come from the paint
// quantity creator of the data manager.

#include "Entravo/quantity/QuantityOutPage.h"
#include "Entravo/quantity/QuantityOutSheet.h"

#include <Steelrol/PaintCreator.h>

#include <array>

class CDataManage;
class CPaintOutSheet;

// One page: a grid showing one table of the paint creator.
class CPaintOutAssembly : public CQuantityOutPage
{
public:
	enum : UINT
	{
		IDD = 12057,
		kMsgFillDone = WM_APP + 2216
	};
	CPaintOutAssembly(CPaintOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CPaintOutAssembly() override;

	void DrawGrid();
	CString GetRecordText() const;

	BOOL OnSetActive() override;
	UINT DoWork() override;

protected:
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void InitGrid();
	void InitColumns(long nCols, long nBase, const char* const* titles, const int* widths);
	void DrawGridSang();
	void DrawGridBujeSang();
	void DrawGridSummary();
	void SetRecordText(const CString& s);

	CPaintOutSheet* m_pSheet;  // not owned
	CString m_strRecord;
};

class CPaintOutSheet : public CQuantityOutSheet
{
public:
	enum : UINT
	{
		IDC_RECORD = 14003,
		kMsgProgress = WM_APP + 2201,
		// The detail fill's bar: 0 start (lParam records), 1 position, 2 end.
		kMsgPageFill = WM_APP + 2217,
		kMsgFitPages = WM_APP + 2218,
	};
	static constexpr int kPages = 3;

	CPaintOutSheet();
	~CPaintOutSheet() override;

	long m_nShowMark = 0;

	// (parent, table flags, an unused value, dimension type).
	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nUnused, long nDimType);

	CPaintCreator* GetCreator() const;
	// The records a page shows: the creator's detail list (kinds 1 and
	// 1024) or member list (kind 2); null without a creator.
	virtual const CPaintRecordList* GetRecordList(long nKind) const;
	CPaintOutAssembly* GetKindPage(long nKind) const;

	void OnSaveCommand(UINT nCmd) override;
	CString DefaultSaveName() const override;

	CStatic m_stcRecord;

protected:
	BOOL OnInitDialog() override;
	void OnSize(UINT nType, int cx, int cy) override;
	void CreateLabels() override;
	void RedrawPages() override;
	void ShowSummary(BOOL bShow) override;
	CGridCtrl* PageGrid(CPropertyPage* pPage) const override;
	CQuantityRun* QuantityRun() const override;
	UINT ProgressMessage() const override { return kMsgProgress; }
	LPCTSTR BookFilter() const override;
	DECLARE_MESSAGE_MAP()

private:
	std::array<CPaintOutAssembly*, kPages> m_pages{};
};
