#include "VelmoOutCalc/stiff/StiffCells.h"

namespace stiff_cells
{

void NumRow(const Cells& c, const char* szLabel, const char* szSym, const char* szName, double d, const char* szUnit,
            long nAdd)
{
	c.Text("C", "C", szLabel, kL);
	c.Text("H", "H", ":", kS);
	c.Text("I", "I", szSym, kS);
	c.Text("J", "J", "=", kS);
	c.Num("K", "L", d, kV, 0, szName, 0);
	c.Text("M", "M", szUnit, kL, nAdd);
}

void GradeRow(const Cells& c, const CString& sGrade, const CString& sSuffix)
{
	c.Text("C", "C", "사용강종", kL);
	c.Text("H", "H", ":", kS);
	c.Text("I", "K", sGrade, kV, 0, "USESTEEL", 0);
	c.Text("J", "J", sSuffix, kS, 1);
}

void JointLabel(const Cells& c, const char* szOpenCol, const char* szCol, const char* szCloseCol, long nJoint)
{
	c.Text(szOpenCol, szOpenCol, "( 절점", kL);
	CString sJoint;
	sJoint.Format("'%ld", nJoint + 1);
	c.Text(szCol, szCol, sJoint, kV, 0, "J_MAX", 0);
	c.Text(szCloseCol, szCloseCol, ")", kS, 1);
}

short StyleColor(Style st)
{
	switch (st)
	{
	case kL: return 1;
	case kV:
	case kK: return 3;
	default: return 0;
	}
}

long StyleAlign(Style st) { return (st == kS || st == kV) ? 6 : 0; }

void Cells::Text(const char* c1, const char* c2, const CString& s, Style st, long nAdd, const char* name, long nDec,
                 short nSize) const
{
	pW->SetXLText(pXL, s, pRow, c1, c2, nAdd, StyleColor(st), nSize, 0, StyleAlign(st), name, nDec);
}

void Cells::Num(const char* c1, const char* c2, double d, Style st, long nAdd, const char* name, long nDec) const
{
	pW->SetXLNumber(pXL, d, pRow, c1, c2, nAdd, StyleColor(st), 9, 0, StyleAlign(st), name, nDec);
}

void Cells::Line(const char* c1, const char* c2, const CString& s, Style st, long nAdd, const char* name,
                 long nDec) const
{
	pW->SetXLTextLine(pXL, s, pRow, c1, c2, nAdd, StyleColor(st), 9, 0, StyleAlign(st), name, nDec);
}

void Cells::Span(const char* c1, const char* c2, const CString& s, Style st, const char* name, long nDec,
                 short nSize) const
{
	pW->SetXLTextSpan(pXL, s, pRow, c1, c2, 2, StyleColor(st), nSize, 0, StyleAlign(st), name, nDec, 0, 2);
}

void GradeHeading(const Cells& c, const char* szTitle, const CString& sPre, const CString& sNum,
                  const CString& sSuf, const char* szName)
{
	c.Text("B", "B", szTitle, kL);
	c.Text("J", "J", "(", kS);
	c.Text("K", "K", sPre, kS);
	c.Text("L", "L", "'" + sNum, kV, 0, szName, 0);
	c.Text("M", "M", sSuf, kS);
	c.Text("N", "N", "사용 )", kL, 1);
}

void ClauseHeading(const Cells& c, const char* szLabel, const char* szClause)
{
	c.Text("C", "C", szLabel, kL);
	c.Text("U", "U", szClause, kL, 1);
}

CString Cells::Fill(const char* szTemplate, std::initializer_list<const char*> names) const
{
	CString sOut;
	const char* p = szTemplate;
	auto it = names.begin();
	while (*p)
	{
		if (p[0] == '%' && p[1] == 's' && it != names.end())
		{
			sOut += pW->GetCellRef(*it);
			++it;
			p += 2;
			continue;
		}
		sOut += *p;
		++p;
	}
	return sOut;
}

}  // namespace stiff_cells
