#include "VelmoOutCalc/joint/SpliceRows.h"

#include "VelmoOutCalc/joint/XLSpliceCheck.h"

namespace splice_rows
{

const char* const kClauseJoint = "( ☞ 도.설 3.5.1.1 )";

namespace
{
Cell MakeCell(Kind kind, const char* c1, const char* c2, const CString& text, const char* names, double value,
              long adv, short style, long align, const char* name, long dec)
{
	Cell c;
	c.kind = kind;
	c.col1 = c1;
	c.col2 = c2;
	c.text = text;
	c.names = names;
	c.value = value;
	c.advance = adv;
	c.style = style;
	c.align = align;
	c.name = name != nullptr ? name : "";
	c.decimals = dec;
	return c;
}
} // namespace

Cell T(const char* c1, const char* c2, const CString& text, long adv, short style, long align, const char* name,
       long dec)
{
	return MakeCell(Kind::Text, c1, c2, text, nullptr, 0.0, adv, style, align, name, dec);
}

Cell F(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
       const char* name, long dec)
{
	return MakeCell(Kind::Text, c1, c2, format, names, 0.0, adv, style, align, name, dec);
}

Cell N(const char* c1, const char* c2, double value, long adv, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::Number, c1, c2, "", nullptr, value, adv, style, align, name, dec);
}

Cell TB(const char* c1, const char* c2, const CString& text, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::TextSpan, c1, c2, text, nullptr, 0.0, 0, style, align, name, dec);
}

Cell FB(const char* c1, const char* c2, const char* format, const char* names, short style, long align,
        const char* name, long dec)
{
	return MakeCell(Kind::TextSpan, c1, c2, format, names, 0.0, 0, style, align, name, dec);
}

Cell NB(const char* c1, const char* c2, double value, short style, long align, const char* name, long dec)
{
	return MakeCell(Kind::NumberSpan, c1, c2, "", nullptr, value, 0, style, align, name, dec);
}

Cell TI(const char* c1, const char* c2, const CString& text, long adv, short style, long align, const char* name,
        long dec)
{
	return MakeCell(Kind::TextLine, c1, c2, text, nullptr, 0.0, adv, style, align, name, dec);
}

Cell FI(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
        const char* name, long dec)
{
	return MakeCell(Kind::TextLine, c1, c2, format, names, 0.0, adv, style, align, name, dec);
}

Cell Move(long rows)
{
	Cell c;
	c.kind = Kind::Move;
	c.advance = rows;
	return c;
}

} // namespace splice_rows

void CSpliceRowWriter::Write(const splice_rows::Cell& cell)
{
	using splice_rows::Kind;
	CVelmoOutCalcXL* pCell = m_owner.m_pCalcXL;
	CXLControl* pXL = m_owner.m_pXL;
	long* pRow = &m_owner.m_nRow;
	const short nSize = 9;
	// Spans cover the row and the next one: the two rows of a fraction.
	const long nSpanRows = 2;
	if (cell.kind == Kind::Move)
	{
		m_owner.SetLines(cell.advance);
		return;
	}
	if (pCell == nullptr)
		return;
	const CString strText = cell.names != nullptr ? m_owner.Formula(cell.text, cell.names) : cell.text;
	switch (cell.kind)
	{
	case Kind::Text:
		pCell->SetXLText(pXL, strText, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0, cell.align,
		                 cell.name, cell.decimals);
		break;
	case Kind::Number:
		pCell->SetXLNumber(pXL, cell.value, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0,
		                   cell.align, cell.name, cell.decimals);
		break;
	case Kind::TextSpan:
		pCell->SetXLTextSpan(pXL, strText, pRow, cell.col1, cell.col2, nSpanRows, cell.style, nSize, 0, cell.align,
		                     cell.name, cell.decimals, 0, 2);
		break;
	case Kind::NumberSpan:
		pCell->SetXLNumberSpan(pXL, cell.value, pRow, cell.col1, cell.col2, nSpanRows, cell.style, nSize, 0,
		                       cell.align, cell.name, cell.decimals, 0, 2);
		break;
	case Kind::TextLine:
		pCell->SetXLTextLine(pXL, strText, pRow, cell.col1, cell.col2, cell.advance, cell.style, nSize, 0,
		                     cell.align, cell.name, cell.decimals);
		break;
	case Kind::Move:
		break;
	}
}

void CSpliceRowWriter::Write(std::initializer_list<splice_rows::Cell> cells)
{
	for (const splice_rows::Cell& c : cells)
		Write(c);
}

void CSpliceRowWriter::Write(const splice_rows::Cell* pCells, size_t nCells)
{
	for (size_t i = 0; i < nCells; ++i)
		Write(pCells[i]);
}

void CSpliceRowWriter::Fraction(std::initializer_list<splice_rows::Cell> numerator,
                                std::initializer_list<splice_rows::Cell> denominator,
                                std::initializer_list<splice_rows::Cell> after)
{
	const long nTop = m_owner.m_nRow;
	Write(numerator);
	m_owner.m_nRow = nTop + 1;
	Write(denominator);
	m_owner.m_nRow = nTop;
	Write(after);
	m_owner.m_nRow = nTop;
}
