#pragma once
// The paint quantity sheet (도장집계표): the steel sheet's frame with three
// pages (the detail table, the member detail and the summary of the five
// painted areas) and one note label.  The rows come from the paint
// quantity creator of the data manager.

#include "Entravo/quantity/QuantityOutPage.h"
#include "Entravo/quantity/QuantityOutSheet.h"

#include <Steelrol/PaintCreator.h>

class CDataManage;
class CPaintOutSheet;

// One page: a grid showing one table of the paint creator.
class CPaintOutAssembly : public CQuantityOutPage
{
public:
	enum : UINT
	{
		IDD = 12057
	};
	CPaintOutAssembly(CPaintOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CPaintOutAssembly() override;

	void DrawGrid() override;
	CString GetRecordText() const { return LockedText(m_strRecord); }

	BOOL OnSetActive() override;

protected:
	BOOL OnInitDialog() override;
	void InitKindGrid() override { InitGrid(); }

private:
	void InitGrid();
	void InitColumns(long nCols, long nBase, const char* const* titles, const int* widths);
	void DrawGridSang();
	void DrawGridBujeSang();
	void DrawGridSummary();
	void SetRecordText(const CString& s) { SetLockedText(m_strRecord, s); }

	CPaintOutSheet* m_pSheet;  // not owned
	CString m_strRecord;
};

class CPaintOutSheet : public CQuantityOutSheet
{
public:
	enum : UINT
	{
		IDC_RECORD = IDC_NOTE,
		kMsgProgress = kMsgPaintProgress,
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

	CStatic m_stcRecord;

protected:
	CQuantityRun* QuantityRun() const override;
	UINT ProgressMessage() const override { return kMsgProgress; }
	DECLARE_MESSAGE_MAP()
};
