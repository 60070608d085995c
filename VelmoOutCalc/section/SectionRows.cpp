#include "VelmoOutCalc/section/SectionRows.h"

#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/stress/FemStressCalc.h>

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

const char* const CSectionRowWriter::kWindTitle = "(%d) 풍 하 중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 "
                                                  "재하시시에는 계산된 값의 1/2을 적용";

bool CSectionRowWriter::WindApplied() const
{
	return m_owner.IsWindLoadApplied() != FALSE;
}

void CSectionRowWriter::TitledRows(const char* szTitleFormat, const section_rows::RowLayout& layout,
                                   const section_rows::FormulaRow* pRows, size_t nRows)
{
	m_owner.WriteBlockTitle(m_owner.NextBlockTitle(szTitleFormat));
	Rows(layout, pRows, nRows);
}

void CSectionRowWriter::CreepRows(long nG, double dSta, const section_rows::RowLayout& layout,
                                  const section_rows::FormulaRow* pRows, size_t nRows)
{
	double dK = 0.0;
	BOOL bInfluence = FALSE;
	if (m_owner.m_pStd != nullptr && m_owner.m_pStd->GetDataManage() != nullptr)
	{
		CFemStressCalc stress(m_owner.m_pStd->GetDataManage(), m_owner.m_pStd->GetVelmoCalcStd());
		stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
		dK = stress.GetMapValueSecStress("K");
		double dInf = 0.0;
		bInfluence = CFemModelingCalc(m_owner.m_pStd->GetDataManage(), m_owner.m_pStd->GetVelmoCalcStd())
		                 .GetInfluenceK(nG, dSta, dInf);
	}
	const CString strTitle = m_owner.NextBlockTitle("(%d) 크리이프");
	Text(strTitle, "B", "B", 0, 1, 0);
	m_owner.m_arrTitle.Add(strTitle);
	Text("K =", "F", "F", 0, 1, 0);
	Number(dK, "G", "I", 0, 3, 6, "K", 3);
	// Without the influence-line analysis the girder is taken as statically
	// determinate (K = 1), and the block says that the secondary forces are
	// not in it.
	Text(bInfluence ? "( 2차 부정정력으로 인한 영향고려 )" : "( 영향선 해석 없음 : 2차 부정정력 미고려 )", "J", "J", 1,
	     1, 0);
	Rows(layout, pRows, nRows);
}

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

