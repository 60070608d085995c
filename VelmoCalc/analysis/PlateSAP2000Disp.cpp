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
	m_nJoint = std::atol(m_szLine) - 1;
	// Outside the displacement block the name is not looked at (a
	// "Maxima" there must not consume the next line).
	m_nLoadCase = m_nBlock == BLOCK_DISPLACE ? GetLoadCaseIndex(m_szLine) : -1;
	return (m_nJoint >= 0 && m_nLoadCase >= 0) ? LINE_DATA : LINE_SKIP;
}

void CPlateSAP2000Disp::StoreOneLine()
{
	if (m_nBlock != BLOCK_DISPLACE || !m_pFEM)
		return;
	// A joint beyond the model is skipped by the model itself.
	if (m_nJoint < m_pFEM->GetJointSize())
		m_pFEM->SetDisplaceData(m_nLoadCase, (WORD)m_nJoint, m_dValue.data());
}

BOOL CPlateSAP2000Disp::LoadSAP2000Disp(const CString& szPath)
{
	if (!m_File.Open(szPath, CFile::modeRead | CFile::typeText))
		return FALSE;
	m_nBlock = BLOCK_NONE;
	for (LINE n = ReadOneLine(); n != LINE_END; n = ReadOneLine())
	{
		if (n == LINE_TITLE && m_nBlock != BLOCK_DISPLACE)
			m_nBlock = BLOCK_NONE;
		else if (n == LINE_DATA)
			StoreOneLine();
	}
	m_File.Close();
	return TRUE;
}
