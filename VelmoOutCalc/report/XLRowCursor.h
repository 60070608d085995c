#pragma once
// The row a chapter writer has reached in its sheet, from 1; the writer's
// cells go to m_nRow and it moves on with SetLines.

#include "VelmoOutCalc/report/OutCalcXL.h"

struct CXLRowCursor
{
	// Moves m_nRow by n (n may be negative); 0 puts it back to 1.
	void SetLines(long n) { m_nRow = n == 0 ? 1 : m_nRow + n; }

	long m_nRow = 1;
};

// A chapter writer on the report's cell writer that walks down its sheet
// with a row cursor of its own.
class CXLRowWriter : public CVelmoOutCalcXL, public CXLRowCursor
{
};

class CVelmoOutCalcStd;
class CXLControl;

// A chapter writer of the calculation report: the report manager it reads
// the bridge and the calculations from, the spreadsheet it is handed before
// each call and the report's shared cell writer, through which every cell
// of the chapter is written and every cell name looked up.
class CXLChapterWriter : public CXLRowWriter
{
public:
	CXLChapterWriter(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
};

// A sheet writer of the design check list: the report manager it reads
// the bridge and the calculations from (and, through it, the shared cell
// writer), the spreadsheet it is handed before each call and its row.
class CXLCheckListWriter : public CXLRowCursor
{
public:
	explicit CXLCheckListWriter(CVelmoOutCalcStd* pStd) : m_pStd(pStd) {}
	virtual ~CXLCheckListWriter() = default;
	CXLCheckListWriter(const CXLCheckListWriter&) = delete;
	CXLCheckListWriter& operator=(const CXLCheckListWriter&) = delete;

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
};
