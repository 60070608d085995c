// SAP2000 displacement listing reader.

#include "VelmoCalc/analysis/PlateSAP2000Disp.h"

#include <Kelvo/FEMManage.h>

#include <cstdlib>
#include <cstring>

namespace sap2000_disp
{
// Block titles as the listing spells them.
const char* const kTitle[3] = {" J O I N T   D I S P L A C E M E N T S", " J O I N T   R E A C T I O N S",
                               " F R A M E   E L E M E N T"};
// Columns of a data line.
constexpr int kNameColumn = 11;
constexpr int kNameWidth = 14;
constexpr int kValueColumn = 23;
constexpr long kValues = 6;
}  // namespace sap2000_disp

CPlateSAP2000Disp::CPlateSAP2000Disp(CFEMManage* pFEM) : m_pFEM(pFEM) {}

CPlateSAP2000Disp::~CPlateSAP2000Disp()
{
	if (m_File.IsOpen())
		m_File.Close();
}

long CPlateSAP2000Disp::GetOneLineNumber(const char* szText, std::vector<double>& values)
{
	values.clear();
	const char* p = szText;
	while (p && *p)
	{
		char* pEnd = nullptr;
		const double d = std::strtod(p, &pEnd);
		if (pEnd == p)
			break;
		values.push_back(d);
		p = pEnd;
	}
	return (long)values.size();
}

long CPlateSAP2000Disp::GetLoadCaseIndex(const CString& szLine)
{
	using namespace sap2000_disp;
	if (!m_pFEM || szLine.GetLength() <= kNameColumn)
		return -1;
	CString szName = szLine.Mid(kNameColumn, kNameWidth);
	if (szName.Left(6) == "Maxima" || szName.Left(6) == "Minima")
	{
		const bool bMax = szName.Left(6) == "Maxima";
		// The case is named on the next line, which is consumed.
		CString szNext;
		if (!m_File.ReadString(szNext))
			return -1;
		szNext.TrimLeft();
		int n = 0;
		while (n < szNext.GetLength() && szNext[n] != ' ' && szNext[n] != '\t')
			++n;
		szName = szNext.Left(n) + (bMax ? " MAX" : " MIN");
	}
	else
		szName.TrimRight();
	if (szName.IsEmpty())
		return -1;
	return m_pFEM->GetLoadCaseIndex(szName);
}

CPlateSAP2000Disp::LINE CPlateSAP2000Disp::ReadOneLine()
{
	using namespace sap2000_disp;
	if (!m_File.ReadString(m_szLine))
		return LINE_END;
	m_szLine.TrimRight("\r\n");
	for (int b = 0; b < 3; ++b)
		if (std::strncmp(m_szLine, kTitle[b], std::strlen(kTitle[b])) == 0)
		{
			m_nBlock = b;
			return LINE_TITLE;
		}
	if (m_szLine.GetLength() < kValueColumn || GetOneLineNumber((LPCTSTR)m_szLine + kValueColumn, m_dValue) != kValues)
		return LINE_SKIP;
	// Outside the displacement block the line is not looked at (a "Maxima"
	// there must not consume the next line).
	if (m_nBlock != BLOCK_DISPLACE)
		return LINE_SKIP;
	// A data line starts with its joint number; a line of six numbers that
	// does not is no data line.
	char* pEnd = nullptr;
	const long nJoint = std::strtol(m_szLine, &pEnd, 10);
	if (pEnd == (LPCTSTR)m_szLine)
		return LINE_SKIP;
	m_nJoint = nJoint - 1;
	m_nLoadCase = GetLoadCaseIndex(m_szLine);
	if (m_nJoint < 0 || m_pFEM == nullptr || m_nJoint >= m_pFEM->GetJointSize() || m_nLoadCase < 0)
		return LINE_MISFIT;
	return LINE_DATA;
}

void CPlateSAP2000Disp::StoreOneLine()
{
	Row r{m_nLoadCase, m_nJoint, {}};
	for (long i = 0; i < sap2000_disp::kValues; ++i)
		r.dValue[i] = m_dValue[(size_t)i];
	m_arrRow.push_back(r);
}

BOOL CPlateSAP2000Disp::LoadSAP2000Disp(const CString& szPath)
{
	if (m_pFEM == nullptr || !m_File.Open(szPath, CFile::modeRead | CFile::typeText))
		return FALSE;
	m_nBlock = BLOCK_NONE;
	m_arrRow.clear();
	BOOL bFits = TRUE;
	for (LINE n = ReadOneLine(); n != LINE_END && bFits; n = ReadOneLine())
	{
		if (n == LINE_TITLE && m_nBlock != BLOCK_DISPLACE)
			m_nBlock = BLOCK_NONE;
		else if (n == LINE_DATA)
			StoreOneLine();
		else if (n == LINE_MISFIT)
			bFits = FALSE;
	}
	m_File.Close();
	// A listing of another model, or one without displacements, changes nothing.
	if (!bFits || m_arrRow.empty())
	{
		m_arrRow.clear();
		return FALSE;
	}
	for (const Row& r : m_arrRow)
		m_pFEM->SetDisplaceData(r.nCase, (WORD)r.nJoint, r.dValue);
	m_arrRow.clear();
	return TRUE;
}
