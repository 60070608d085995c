#pragma once
// Check list: cross beams and bracing, item 9.  Its sheets are written as
// the chapter is built; until then each entry point leaves the sheet as the
// driver made it.

#include <mfc/Afx.h>

class CXLControl;
class CVelmoOutCalcStd;
class CVelmoOutCalcXL;
class CPlateBasicIndex;

class CXLCheckListCrossBeam
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListCrossBeam(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}
	virtual ~CXLCheckListCrossBeam() = default;
	CXLCheckListCrossBeam(const CXLCheckListCrossBeam&) = delete;
	CXLCheckListCrossBeam& operator=(const CXLCheckListCrossBeam&) = delete;

	// 0 starts the sheet again at row 1; any other count moves the row by it.
	void SetLines(long nLines)
	{
		if (nLines == 0)
			m_nRow = 1;
		else
			m_nRow += nLines;
	}

	// "'-" for a zero (of either sign), so that an unused force reads as a
	// dash the spreadsheet keeps as text; else the value with three decimals.
	static CString GetValueText(double dValue);

	virtual void WriteCrossBeamCheck() {}

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;

	// bracing sheet
	// The second sheet of item 9: vertical bracings (members, then their
	// gusset plates) and horizontal bracings.
	virtual void WriteBracingCheck();
	// Kind 6 or 7 over the vertical bracings of every girder but the last.
	void WriteVBracingKind(long nKind);
	// The three lines of one vertical bracing for kind 6 or 7.
	void WriteVBracingRows(long nKind, CPlateBasicIndex* pBx, CString strName);
	// Kind 8 over the horizontal bracings of every girder.
	void WriteHBracingKind(long nKind);
	// The line of bracing nBracing of girder nGirder, or nothing.
	void WriteHBracingRow(long nKind, long nGirder, long nBracing);
	// The heading lines and table head of kinds 6 to 8.
	void WriteBracingKindHeading(long nKind);
};
