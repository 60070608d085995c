#pragma once
// Chapter 7 of the calculation report: cross beams, vertical and horizontal
// bracing and the bolted connections of the cross beams.  Each member sheet
// is a template sheet of the book; one block of rows per checked member,
// a fresh copy of the template block for every further member, the sheet
// renamed "7.<n> ..." and listed as used.  The connection sheet is the one
// the driver adds; its blocks follow each other down from m_nRow.
//
// Every cell and every cell name goes through the manager's shared cell
// helper (m_pCalcXL), so one block's names serve the next block's formulas.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

class CPlateBasicIndex;
class CPlateGirderApp;

class CXLDesignCrossBeam : public CXLChapterWriter
{
public:
	using CXLChapterWriter::CXLChapterWriter;
	~CXLDesignCrossBeam() override = default;

	// The member sheets; each appends the names of the sheets it wrote and
	// counts the chapter number on.
	virtual void WriteCrossBeam(CStringArray& arrSheet, long* pChapter);
	virtual void WriteVBracing(CStringArray& arrSheet, long* pChapter);
	virtual void WriteHBracing(CStringArray& arrSheet, long* pChapter);
	// The connection sheet the driver has just added and activated.
	virtual void WriteCrossBeamConnection(long nChapter);
	virtual void SetXLControl(CXLControl* pXL) { m_pXL = pXL; }

	// One cross-beam block from *pRow; the row ends below the block.
	void WriteCrossBeamSection(CPlateBasicIndex* pBx, long* pRow);
	// One vertical-bracing block of the end (inverted V) or intermediate (V) sheet.
	void WriteEndVBracing(CPlateBasicIndex* pBx, long* pRow);
	void WriteMidVBracing(CPlateBasicIndex* pBx, long* pRow);

	// The connection blocks of one cross beam, written from m_nRow.
	// nFlange 1 upper, 2 lower; nEnd 1 the girder of the Bx, 2 the next girder.
	void WriteFlangeConnection(CPlateBasicIndex* pBx, long nFlange);
	void WriteWebConnection(CPlateBasicIndex* pBx, long nEnd);
	// The drawing of the cross-beam end (bEnd1: the Bx's girder, else the
	// next one) floated over the sheet at m_nRow, 15 columns in and 5 × 25
	// points wide; the row does not move.  Nothing while the output dialog
	// asks for no figures.
	void InsertWebConnectionDrawing(CPlateBasicIndex* pBx, int bEnd1);
	void WriteUpperFlangeSplice(CPlateBasicIndex* pBx);
	void WriteLowerFlangeSplice(CPlateBasicIndex* pBx);
	void WriteWebSplice(CPlateBasicIndex* pBx, long nEnd);

	static double DivBy1000(double x) { return x * 0.001; }

	// First row of the clean spare of the template block while a sheet with
	// one is written; 0 otherwise.
	long m_nSpareRow = 0;

	// The driver's cancel flag and progress (nothing without a driver).
	BOOL IsCancelled() const;
	void Progress(const CString& strText, long nPercent) const;
	// Marks the largest-force member of each group as checked.
	void MarkRepresentatives();
	// Removes rows at once; the spare below moves up with them.
	void DeleteRowsNow(long nFirst, long nLast);
};
