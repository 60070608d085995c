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
	void SetRecordCount(long nCount);
	// The rows of the list in groups that isBreak(previous, record) tells
	// apart: each record's row written by writeRow, a "SUB TOTAL" row of the
	// group's areas (label at nLabelCol, the five areas after it, nDec
	// decimals) before each new group and after the last, then the "총면적"
	// row of all; afterRecord, when given, follows each record.  FALSE
	// when the fill was cut.
	BOOL FillAreaGroups(const CPaintRecordList& list, long nLabelCol, long nDec,
		const std::function<bool(const CPaintRecord&, const CPaintRecord&)>& isBreak,
		const std::function<void(long nRow, const CPaintRecord& rec)>& writeRow,
		const std::function<void()>& afterRecord = nullptr);
	// A record's five areas from column nCol on, nDec decimals.
	void SetAreaCells(long nRow, long nCol, const CPaintRecord& rec, long nDec);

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
