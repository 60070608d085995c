// Item 12: the expansion joints of both bridge ends copied into the fixed
// cells of the template's own sheet.  The sheet is not built row by row: its
// labels and lines are the template's, the writer only fills values in.

#include "VelmoOutCalc/checklist/XLCheckListUsing.h"

#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/stiff/XLEtcCheck.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/DataManage.h>

namespace
{
// The start of the bridge is record 0 on rows 6, 14 and 20; the end is
// record 1 one row lower on each table.
constexpr long kStartRow[3] = {6, 14, 20};

using sheet_text::Cell;

CString Fixed(double d) { return sheet_text::Fmt("%.3f", d); }

// A result slot of the design: its value, or "-" for a slot the design does
// not compute, whose 0 would read as a computed value.
CString Result(const CExpansionJointData& d, int nSlot)
{
	return nSlot < CDesignExpansionJoint::kDesignedResults ? Fixed(d.m_dResult[nSlot]) : CString("-");
}

// Texts go in as they are: a model name such as "A%dB" is a value, never a
// format.
void Put(CXLControl* pXL, const char* szCol, long nRow, const CString& s)
{
	pXL->SetXL(Cell(szCol, nRow), s, 0);
}

// The first table: one row per end with the lengths, the design values and
// the verdicts of the precise (V) and the simplified (AH) check, the same
// as the report's chapters 11 (정밀식, 간편식) give them.
void WriteMovementRow(CXLControl* pXL, const CDesignExpansionJoint& joint, long nIndex, long nRow)
{
	const CExpansionJointData& d = *joint.GetExpansionJointData(nIndex);
	Put(pXL, "C", nRow, d.m_strName);
	Put(pXL, "E", nRow, Fixed(d.m_dLength1 * 0.001));
	Put(pXL, "I", nRow, Fixed(d.m_dLength2 * 0.001));
	Put(pXL, "M", nRow, Result(d, 2));
	Put(pXL, "P", nRow, Result(d, 3));
	// The allowable movement: "미입력" where none was given, never a 0
	// that the joint would be read against.
	Put(pXL, "S", nRow, ExpansionJointAllowText(d));
	Put(pXL, "V", nRow, joint.GetCheckSuccess(nIndex));
	Put(pXL, "Y", nRow, Result(d, 0));
	Put(pXL, "AB", nRow, Result(d, 1));
	Put(pXL, "AH", nRow, joint.GetSimpleCheckSuccess(nIndex));
	Put(pXL, "AK", nRow, Fixed(d.m_dGirderEnd));
	Put(pXL, "AN", nRow, ExpansionJointAllowText(d));
}

// The second and third tables: the joint's model and gaps, then the last
// design value.  nOffset is 0 for the start and 1 for the end.  The slots
// of "결과 8" to "결과 10" are not designed and show "-".
void WriteJointRows(CXLControl* pXL, const CExpansionJointData& d, long nOffset)
{
	const long nGapRow = kStartRow[1] + nOffset;
	Put(pXL, "E", nGapRow, d.m_strModel);
	Put(pXL, "I", nGapRow, Result(d, 8));
	Put(pXL, "M", nGapRow, Fixed(d.m_dJointGapMin));
	Put(pXL, "S", nGapRow, Fixed(d.m_dJointGapMax));
	Put(pXL, "AM", nGapRow, Result(d, 7));
	Put(pXL, "I", kStartRow[2] + nOffset, Result(d, 9));
}

// Without a further value on either side the values that depend on it mean
// nothing, and the sheet shows a dash in their place.
void DashWithoutExtras(CXLControl* pXL, const CExpansionJointData& d, long nOffset)
{
	if (d.m_dExtra1 != 0.0 || d.m_dExtra2 != 0.0)
		return;
	for (long nTable = 1; nTable < 3; ++nTable)
	{
		Put(pXL, "AI", kStartRow[nTable] + nOffset, "-");
		Put(pXL, "AM", kStartRow[nTable] + nOffset, "-");
	}
}
}  // namespace

void CXLCheckListUsing::WriteExpansionJointCheck()
{
	CVelmoCalcStd* pCalc = m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr;
	CDesignExpansionJoint* pJoint = pCalc ? pCalc->GetDesignExpansionJoint() : nullptr;
	// Both ends are made by the input step; a design without them leaves the
	// template's labels alone rather than reading past its records.
	if (pJoint == nullptr || m_pXL == nullptr || pJoint->GetSize() < 2)
		return;

	// The movements of the report's chapter 11: α and εs of the calculation data.
	CDataManage* pDM = m_pStd->GetDataManage();
	CXLEtcCheck::SetJointMaterial(*pJoint, pDM ? pDM->GetCalcData() : nullptr);
	CXLEtcCheck::SetJointLengths(*pJoint, pDM ? pDM->GetBridge() : nullptr);
	pJoint->SetExpansionJoint(0);
	pJoint->SetExpansionJoint(1);
	const CExpansionJointData& dStt = *pJoint->GetExpansionJointData(0);
	const CExpansionJointData& dEnd = *pJoint->GetExpansionJointData(1);

	WriteMovementRow(m_pXL, *pJoint, 0, kStartRow[0]);
	WriteMovementRow(m_pXL, *pJoint, 1, kStartRow[0] + 1);
	WriteJointRows(m_pXL, dStt, 0);
	WriteJointRows(m_pXL, dEnd, 1);

	DashWithoutExtras(m_pXL, dStt, 0);
	DashWithoutExtras(m_pXL, dEnd, 1);
}
