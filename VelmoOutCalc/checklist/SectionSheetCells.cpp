#include "VelmoOutCalc/checklist/SectionSheetCells.h"

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

namespace checklist_section_cells
{
CString FillRefs(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<CString> names)
{
	CString str = szFormat;
	int nFrom = 0;
	for (const CString& name : names)
	{
		const int n = str.Find("%s", nFrom);
		if (n < 0)
			break;
		const CString strRef = pCell ? pCell->GetCellRef(name) : CString();
		str = str.Left(n) + strRef + str.Mid(n + 2);
		nFrom = n + strRef.GetLength();
	}
	return str;
}

bool IsCancelled(CVelmoOutCalcStd* pStd)
{
	CVelmoOutExcelCheck* pCheck = pStd ? pStd->GetVelmoOutExcelCheck() : nullptr;
	return pCheck != nullptr && pCheck->IsAbort();
}

void Progress(CVelmoOutCalcStd* pStd, const CString& strText, long nPercent)
{
	CVelmoOutExcel* pOut = pStd ? pStd->GetVelmoOutExcel() : nullptr;
	if (pOut != nullptr)
		pOut->SetProgress(strText, nPercent);
}
}  // namespace checklist_section_cells
