#include "VelmoOutCalc/section/SectionRows.h"

#include "VelmoOutCalc/section/XLSectionCheck.h"

#include <Tabwerk/XLControl.h>

#include <string>
#include <vector>

namespace section_rows
{

long ColumnIndex(const char* szCol)
{
	long n = 0;
	for (const char* p = szCol; *p >= 'A' && *p <= 'Z'; ++p)
		n = n * 26 + (*p - 'A' + 1);
	return n - 1;
}

} // namespace section_rows

CString CSectionRowWriter::Formula(const char* szFormat, const char* szNames) const
{
	// The names as one text, split at the blanks for the writer's helper.
	std::vector<std::string> names;
	for (const char* p = szNames != nullptr ? szNames : ""; *p != '\0';)
	{
		while (*p == ' ')
			++p;
		const char* pEnd = p;
		while (*pEnd != '\0' && *pEnd != ' ')
			++pEnd;
		if (pEnd != p)
			names.emplace_back(p, pEnd);
		p = pEnd;
	}
	std::vector<const char*> arrName;
	for (const std::string& n : names)
		arrName.push_back(n.c_str());
	return m_owner.Formula(szFormat, arrName);
}

void CSectionRowWriter::Text(const CString& strText, const char* c1, const char* c2, long nAdd, short nStyle, long nAlign,
                     const char* szName, long nDecimal)
{
	m_owner.m_pCalcXL->SetXLText(m_owner.m_pXL, strText, &m_owner.m_nRow, c1, c2, nAdd, nStyle, 9, 0, nAlign, szName, nDecimal);
}

void CSectionRowWriter::Number(double dValue, const char* c1, const char* c2, long nAdd, short nStyle, long nAlign,
                       const char* szName, long nDecimal)
{
	m_owner.m_pCalcXL->SetXLNumber(m_owner.m_pXL, dValue, &m_owner.m_nRow, c1, c2, nAdd, nStyle, 9, 0, nAlign, szName, nDecimal);
}

void CSectionRowWriter::Span(const CString& strText, const char* c1, const char* c2, long nRows, short nStyle,
                             long nAlign, const char* szName, long nDecimal)
{
	m_owner.m_pCalcXL->SetXLTextSpan(m_owner.m_pXL, strText, &m_owner.m_nRow, c1, c2, nRows, nStyle, 9, 0, nAlign, szName,
	                                 nDecimal, 0, 2);
}

void CSectionRowWriter::Line(const CString& strText, const char* c1, const char* c2, long nAdd, short nStyle,
                             long nAlign, const char* szName, long nDecimal)
{
	m_owner.m_pCalcXL->SetXLTextLine(m_owner.m_pXL, strText, &m_owner.m_nRow, c1, c2, nAdd, nStyle, 9, 0, nAlign, szName,
	                                 nDecimal);
}

void CSectionRowWriter::Scientific(const char* szCol)
{
	if (m_owner.m_pXL == nullptr)
		return;
	m_owner.m_pXL->SetNumberFormat(CXLControl::GetCellStr(m_owner.m_nRow - 1, section_rows::ColumnIndex(szCol)), "0.000E+00");
}

void CSectionRowWriter::Rows(const section_rows::RowLayout& layout, const section_rows::FormulaRow* pRows, size_t nRows)
{
	for (size_t i = 0; i < nRows; ++i)
		Row(layout, pRows[i]);
}

void CSectionRowWriter::Row(const section_rows::RowLayout& L, const section_rows::FormulaRow& r)
{
	Text(r.symbol, "C", "D", 0, 0, 6);
	Text(L.eq, L.eqCol, L.eqCol, 0, 0, 6);
	if (r.flags & section_rows::kThreeRows)
	{
		// Symbolic text; the shown values; the value with its unit in J.
		Text(r.label, L.labelCol, L.labelCol, 1, 1, 0);
		Text(L.eq, L.eqCol, L.eqCol, 0, 0, 6);
		Text(Formula(r.display, r.displayNames), L.labelCol, L.labelCol, 1, 1, 0);
		Text(L.eq, L.eqCol, L.eqCol, 0, 0, 6);
		Text(Formula(r.value, r.valueNames), "F", "I", 0, 0, 6, r.name, r.decimals);
		if (r.flags & section_rows::kSci)
			Scientific("F");
		Text(r.unit, "J", "J", 1, 0, 6);
		return;
	}
	if (r.flags & section_rows::kDisplayInLabel)
		Text(Formula(r.display, r.displayNames), L.labelCol, L.labelCol, 0, 1, 0);
	else if (r.label != nullptr)
		Text(r.label, L.labelCol, L.labelCol, (r.flags & section_rows::kSplit) ? 1 : 0, 1, 0);
	if (r.flags & section_rows::kSplit)
	{
		Text(L.eq, L.eqCol, L.eqCol, 0, 0, 6);
		Text(Formula(r.display, r.displayNames), L.labelCol, L.labelCol, 0, 1, 0);
	}
	else if (r.display != nullptr && !(r.flags & section_rows::kDisplayInLabel))
	{
		Text(L.eq, L.dispEqCol, L.dispEqCol, 0, 0, 6);
		if (r.flags & section_rows::kPlainDisplay6)
			Text(Formula(r.display, r.displayNames), L.dispCol, L.dispCol, 0, 0, 0, "", 6);
		else
			Text(Formula(r.display, r.displayNames), L.dispCol, L.dispCol, 0, 1, 0);
	}
	for (size_t i = 0; i < r.extraCount; ++i)
	{
		const section_rows::ExtraCell& e = r.extras[i];
		const CString s = e.names != nullptr ? Formula(e.text, e.names) : CString(e.text);
		Text(s, e.col1, e.col2, 0, 0, e.align, "", e.decimals);
	}
	Text(L.eq, L.valEqCol, L.valEqCol, 0, 0, 6);
	Text(Formula(r.value, r.valueNames), L.valCol1, L.valCol2, r.unit == nullptr ? 1 : 0, 0, 6, r.name, r.decimals);
	if (r.unit == nullptr)
		return;
	if (r.flags & section_rows::kSci)
		Scientific(L.valCol1);
	Text(r.unit, L.unitCol, L.unitCol, (r.flags & section_rows::kGap) ? 2 : 1, 1, 0);
}

