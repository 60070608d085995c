// The chapter entry, the plate-girder and TU drivers, the row counter and
// the shared formula-row writer of the section checks.

#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>

#include <string>

void CXLSectionCheck::SectionCheck(long nKind, CStringArray& arrSheet)
{
	if (m_pXL == nullptr)
		return;
	SectionCheck_GenGirder(nKind, arrSheet);
	m_pXL->SetPrintArea(CXLControl::GetCellStr(0, 0), CXLControl::GetCellStr(m_nRow, 26));
}

void CXLSectionCheck::SectionCheck_GenGirder(long nKind, CStringArray& arrSheet)
{
	(void)nKind;
	(void)arrSheet;
}

void CXLSectionCheck::SectionCheck_TUGirder(long nKind, CStringArray& arrSheet)
{
	(void)nKind;
	(void)arrSheet;
}

void CXLSectionCheck::SetLines(long n) { m_nRow = n == 0 ? 1 : m_nRow + n; }

BOOL CXLSectionCheck::IsStopRequested() const
{
	CVelmoOutExcel* pDriver = m_pStd != nullptr ? m_pStd->GetVelmoOutExcel() : nullptr;
	return pDriver != nullptr && pDriver->IsAbort();
}

CString CXLSectionCheck::Formula(const char* szFormat, const std::vector<const char*>& arrName) const
{
	std::string out;
	auto it = arrName.begin();
	for (const char* p = szFormat; *p != '\0'; ++p)
	{
		if (p[0] == '%' && p[1] == 's' && it != arrName.end())
		{
			out += std::string(static_cast<LPCTSTR>(m_pCalcXL->GetCellRef(*it++)));
			++p;
		}
		else
			out += *p;
	}
	return CString(out.c_str());
}

void CXLSectionCheck::WriteFormulaRow(const SSectionRowColumns& cols, const SSectionFormulaRow& row)
{
	m_pCalcXL->SetXLText(m_pXL, row.szSymbol, &m_nRow, cols.szSymbol1, cols.szSymbol2, 0, 0, 9, 0, 6, "", 3);
	m_pCalcXL->SetXLText(m_pXL, cols.szEqualText, &m_nRow, cols.szEqual, cols.szEqual, 0, 0, 9, 0, 6, "", 3);
	m_pCalcXL->SetXLText(m_pXL, row.szText, &m_nRow, cols.szText, cols.szText, 0, 1, 9, 0, 0, "", 3);
	if (row.szShow != nullptr)
	{
		m_pCalcXL->SetXLText(m_pXL, cols.szEqualText, &m_nRow, cols.szShowEqual, cols.szShowEqual, 0, 0, 9, 0, 6,
		                     "", 3);
		m_pCalcXL->SetXLText(m_pXL, Formula(row.szShow, row.arrShow), &m_nRow, cols.szShow, cols.szShow, 0, 1, 9,
		                     0, 0, "", 3);
	}
	m_pCalcXL->SetXLText(m_pXL, cols.szEqualText, &m_nRow, cols.szValueEqual, cols.szValueEqual, 0, 0, 9, 0, 6, "",
	                     3);
	const long nValueAdvance = row.szUnit == nullptr ? row.nAdvance : 0;
	m_pCalcXL->SetXLText(m_pXL, Formula(row.szValue, row.arrValue), &m_nRow, cols.szValue1, cols.szValue2,
	                     nValueAdvance, 0, 9, 0, 6, row.szName, row.nDecimal);
	if (row.bExponent && m_pXL != nullptr)
	{
		const long nValueRow = m_nRow - nValueAdvance;
		m_pXL->SetNumberFormat(CString(cols.szValue1) + CString(std::to_string(nValueRow).c_str()), "0.000E+00");
	}
	if (row.szUnit != nullptr)
		m_pCalcXL->SetXLText(m_pXL, row.szUnit, &m_nRow, cols.szUnit, cols.szUnit, row.nAdvance, 1, 9, 0, 0, "",
		                     3);
}
