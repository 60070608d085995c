#pragma once
// The weld quantity sheet (용접수량 집계표): the steel sheet's frame with
// one page per weld table kind and one summary text.  The rows come from
// the weld quantity creator of the data manager.

#include "Entravo/quantity/QuantityOutPage.h"
#include "Entravo/quantity/QuantityOutSheet.h"

class CDataManage;
class CWeldRecord;
class CWeldStandard;
class CWeldOutSheet;

// One page: a grid showing one list of the weld creator.
class CWeldOutAssembly : public CQuantityOutPage
{
public:
	enum : UINT
	{
		IDD = 12056
	};
	CWeldOutAssembly(CWeldOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CWeldOutAssembly() override;

	void InitGrid();
	void DrawGrid() override;
	CString GetSummaryText() const { return LockedText(m_strSummary); }

	BOOL OnSetActive() override;

protected:
	void InitKindGrid() override { InitGrid(); }

private:
	void InitColumns(long nCols, long nDefault, const char* const* titles, std::initializer_list<std::pair<int, int>> widths);
	void DrawRows();
	// The cells of a record row that several tables share, from column c on
	// (c moves past them): the piece (marks, size, count), the weld (type,
	// size, length, finish, position) and the summaries' weld kind.
	void SetPieceCells(long r, long& c, const CWeldRecord& w);
	void SetWeldCells(long r, long& c, const CWeldRecord& w);
	void SetWeldKindCells(long r, long& c, const CWeldRecord& w);

	CWeldOutSheet* m_pSheet;  // not owned
	CString m_strSummary;
};

class CWeldOutSheet : public CQuantityOutSheet
{
public:
	enum : UINT
	{
		IDC_SUMMARY = IDC_NOTE,
		kMsgProgress = kMsgWeldProgress,
	};
	static constexpr int kKinds = 6;

	CWeldOutSheet();
	~CWeldOutSheet() override;

	long m_nShowMark = 1;

	// (parent, mask, dimension type, mark switch): the steel sheet's
	// arguments in another order.
	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nDimType, long nShowMark);

	CWeldStandard* GetCreator() const;
	CWeldOutAssembly* GetKindPage(long nKind) const;

	CStatic m_stcSummary;

protected:
	CQuantityRun* QuantityRun() const override;
	UINT ProgressMessage() const override { return kMsgProgress; }
	DECLARE_MESSAGE_MAP()
};
