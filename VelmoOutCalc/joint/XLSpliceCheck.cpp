#include "VelmoOutCalc/joint/XLSpliceCheck.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <string>

void CXLSpliceCheck::SetLines(long n) { m_nRow = n == 0 ? 1 : m_nRow + n; }

BOOL CXLSpliceCheck::IsStopRequested() const
{
	CVelmoOutExcel* pDriver = m_pStd != nullptr ? m_pStd->GetVelmoOutExcel() : nullptr;
	return pDriver != nullptr && pDriver->IsAbort();
}

CString CXLSpliceCheck::Formula(const char* szFormat, const char* szNames) const
{
	std::string out;
	const char* pName = szNames != nullptr ? szNames : "";
	for (const char* p = szFormat; *p != '\0'; ++p)
	{
		if (p[0] == '%' && p[1] == 's')
		{
			while (*pName == ' ')
				++pName;
			const char* pEnd = pName;
			while (*pEnd != '\0' && *pEnd != ' ')
				++pEnd;
			const CString strName(std::string(pName, pEnd).c_str());
			pName = pEnd;
			const CString strRef = m_pCalcXL != nullptr ? m_pCalcXL->GetCellRef(strName) : CString();
			out += (LPCTSTR)strRef;
			++p;
			continue;
		}
		out += *p;
	}
	return CString(out.c_str());
}

void CXLSpliceCheck::WriteFieldSplice() {}

void CXLSpliceCheck::WriteSpliceHead(CPlateBasicIndex*, long, double) {}

double CXLSpliceCheck::GetBoltAllowForce(const CString&, const CString&) const { return 0.0; }

void CXLSpliceCheck::PostSpliceProgress(long, const char*) const {}

void CXLSpliceCheck::WriteCompressionFlangeSplice(CPlateBasicIndex*) {}

void CXLSpliceCheck::WriteTensionFlangeSplice(CPlateBasicIndex*) {}

// --- web sub-sections: empty until their writers (SpliceWeb.cpp,
// SpliceWebPlates.cpp) take them over; remove this block then ---
void CXLSpliceCheck::WriteWebConnection(CPlateBasicIndex*) {}

void CXLSpliceCheck::WriteWebSplicePlateStress(CPlateBasicIndex*) {}
// --- end of the web sub-sections' block ---
