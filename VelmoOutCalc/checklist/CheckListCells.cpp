#include "VelmoOutCalc/checklist/CheckListCells.h"

#include <Tabwerk/XLControl.h>

#include <cstdio>

namespace checklist_cells
{

CString CellAt(const CString& strCol, long nRow)
{
	CString s;
	s.Format("%s%d", (LPCTSTR)strCol, (int)nRow);
	return s;
}

CString FormatFixed(double dValue, int nDecimals)
{
	char buf[64];
	std::snprintf(buf, sizeof(buf), "%.*f", nDecimals, dValue);
	return CString(buf);
}

CString FormatFormula(const char* szTemplate, const CString& strRef1, const CString& strRef2)
{
	CString s;
	s.Format(szTemplate, (LPCTSTR)strRef1, (LPCTSTR)strRef2);
	return s;
}

void Cells::Text(const char* c1, const char* c2, const CString& s, long nAdd, short nColor, long bBold,
                 const char* name, long nDec, short nSize, long nAlign) const
{
	pW->SetXLText(pXL, s, pRow, c1, c2, nAdd, nColor, nSize, bBold, nAlign, name, nDec);
}

void Cells::Num(const char* c1, const char* c2, double d, long nAdd, short nColor, long bBold, const char* name,
                long nDec, short nSize, long nAlign) const
{
	pW->SetXLNumber(pXL, d, pRow, c1, c2, nAdd, nColor, nSize, bBold, nAlign, name, nDec);
}

void Cells::Line(const char* c1, const char* c2, const CString& s, long nAdd, short nColor, long bBold,
                 const char* name, long nDec) const
{
	pW->SetXLTextLine(pXL, s, pRow, c1, c2, nAdd, nColor, 9, bBold, kAlign, name, nDec);
}

void Cells::BlockText(const char* c1, const char* c2, const CString& s, long nRows, short nColor, long bBold,
                      const char* name, long nDec, long bOutline, long nFill, long nAlign) const
{
	pW->SetXLTextSpan(pXL, s, pRow, c1, c2, nRows, nColor, 9, bBold, nAlign, name, nDec, bOutline, nFill);
}

void Cells::BlockNum(const char* c1, const char* c2, double d, long nRows, short nColor, long bBold,
                     const char* name, long nDec, long bOutline, long nFill) const
{
	pW->SetXLNumberSpan(pXL, d, pRow, c1, c2, nRows, nColor, 9, bBold, kAlign, name, nDec, bOutline, nFill);
}

CString Cells::Ref(const char* name) const { return pW->GetCellRef(name); }

CString Cells::Fill(const char* szTemplate, std::initializer_list<const char*> names) const
{
	CString out;
	auto it = names.begin();
	for (const char* p = szTemplate; *p; ++p)
	{
		if (p[0] == '%' && p[1] == 's' && it != names.end())
		{
			out += pW->GetCellRef(*it++);
			++p;
		}
		else
			out += *p;
	}
	return out;
}

void Cells::MarkRed(const char* c1, const char* c2) const
{
	if (pXL == nullptr)
		return;
	pXL->SetFonts(CellAt(c1, *pRow), CellAt(c2, *pRow), 9, kFace, kRed, 0);
}

void WriteTitle(const Cells& c, const CString& strHeading, const TitleStyle& style)
{
	c.pW->SetXLText(c.pXL, "구조계산 CHECK LIST", c.pRow, "A", "A", 1, style.nTitleColor, style.nTitleSize, 1, 0,
	                "", 0);
	c.pW->SetXLText(c.pXL, strHeading, c.pRow, "A", "A", 1, style.nHeadColor, 9, style.bHeadBold, 0, "", 0);
}

void WriteTitleDirect(CXLControl* pXL, const CString& strHeading)
{
	if (pXL == nullptr)
		return;
	pXL->SetXL("A1", "구조계산 CHECK LIST", 0);
	pXL->SetFonts("A1", 12, kPlainFace, kBlack, 1);
	pXL->SetXL("A2", strHeading, 0);
	pXL->SetFonts("A2", 9, kPlainFace, kBlack, 1);
}

void WriteGirderHeading(const Cells& c, const CString& strText, long nAdd)
{
	c.pW->SetXLText(c.pXL, strText, c.pRow, "B", "B", nAdd, kBlue, 9, 0, 0, "", 0);
}

void WriteHeadCells(const Cells& c, std::initializer_list<HeadCell> cells)
{
	for (const HeadCell& h : cells)
		c.BlockText(h.c1, h.c2, h.szText, h.nRows);
}

}  // namespace checklist_cells
