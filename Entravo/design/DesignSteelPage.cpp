/*
 * Shows the steel table as a wide grid, one grade per row, and takes back the few columns that can
 * be edited. SetDataInit prints the stored values, and SetDataSave reads the editable cells and
 * the unit mass back by column number. OnCellChangedData stands before both: it checks a typed
 * number against the range of its column and calls the base class, which saves and refills, only
 * when nothing was refused. Until that save the table still holds the old value, which is what a
 * refusal puts back.
 */
#include "Entravo/design/DesignSteelPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/Steel.h"
#include "Entravo/design/DesignGridPageBase.h"
#include "Entravo/framework/GridLook.h"


#include <cstdlib>

namespace DesignSteelColumns
{
constexpr int kSteelCols = 43;
// kg/mm3 in the table, kg/m3 on the page.
constexpr double kUnitMassFactor = 1000000000.0;
constexpr int kUnitMassCol = 12;

// A column's position here is its number in the rest of the code: in SteelValue, kReadOnlyCols,
// the text columns 14 and 32 to 36, SetDataSave and the ranges in OnCellChangedData. A column put
// in or taken out shifts all of them.
const XVGRIDTITLE kSteelTitles[kSteelCols] = {
    {"\n규격", "%s", 80, 1, 1},
    {"\n강재 기호", "%s", 130, 0, 1},
    {"허용인장 응력\n40이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용인장 응력\n40-75이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용인장 응력\n75-100이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용인장\n\n응력계수", "%-.2lf", 70, 2, 0},
    {"볼트응력\n\n계      수", "%-.2lf", 70, 2, 0},
    {"허용전단 응력\n40이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용전단 응력\n40-75이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용전단 응력\n75-100이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용전단\n\n응력계수", "%-.2lf", 70, 2, 0},
    {"합성응력\n\n계      수", "%-.2lf", 70, 2, 0},
    {"단위질량\n\n(kg/m³)", "%-.2lf", 70, 2, 1},
    {"허용판\n두께\n(mm)", "%-.2lf", 70, 2, 0},
    {"\n재질마크", "%s", 60, 1, 0},
    {"\n선팽창계수", "%-.6lf", 90, 2, 1},
    {"탄성계수\n\n(MPa)", "%-.0lf", 70, 2, 1},
    {"온도\n\n(℃)", "%-.2lf", 50, 2, 1},
    {"허용응력\n\n최소계수", "%-.2lf", 70, 2, 1},
    {"허용응력\n\n최대계수", "%-.2lf", 70, 2, 1},
    {"허용응력\n응력계수\n(MPa)", "%-.2lf", 70, 2, 1},
    {"허용축방향\n인장응력 40이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용축방향\n인장응력 40-75이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용축방향\n인장응력 75-100이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용응력\n기준항복점 40이하\n(MPa)", "%-.2lf", 70, 2, 1},
    {"허용응력\n기준항복점 40-75이하\n(MPa)", "%-.2lf", 70, 2, 1},
    {"허용응력\n기준항복점 75-100이하\n(MPa)", "%-.2lf", 70, 2, 1},
    {"허용응력\n\n안전율", "%-.2lf", 70, 2, 1},
    {"허용지압\n응 력 40이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용지압\n응 력 40-75이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용지압\n응 력 40-100이하\n(MPa)", "%-.2lf", 90, 2, 1},
    {"허용지압\n\n응력계수", "%-.2lf", 70, 2, 0},
    {"항복점\n16이하\n(N/mm²)", "%-.2lf", 90, 2, 1},
    {"항복점\n16-4이하0\n(N/mm²)", "%-.2lf", 90, 2, 1},
    {"항복점\n40-75이하\n(N/mm²)", "%-.2lf", 90, 2, 1},
    {"항복점\n75초과\n(N/mm²)", "%-.2lf", 90, 2, 1},
    {"인장강도\n\n(N/mm²)", "%-.2lf", 70, 2, 1},
    {"\n11,12호시험\n", "%-.2lf", 70, 2, 1},
    {"\n5호시험\n", "%-.2lf", 70, 2, 1},
    {"\n굽힘각도", "%-.2lf", 70, 2, 1},
    {"\n안쪽반지름", "%-.2lf", 70, 2, 1},
    {"\n편평시험", "%-.2lf", 70, 2, 1},
    {"길이당중량\n\n(N/m)", "%-.2lf", 70, 2, 1},
};

// Read-only columns besides the yield-point and strength texts (32 to 36).
const int kReadOnlyCols[] = {2, 3, 4, 7, 8, 9, 12, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26,
                             27, 28, 29, 30, 31, 37, 38, 39, 40, 41, 42};

// The numbers written with "%g", column by column (the texts and the
// yield-point columns apart).
double SteelValue(const CSteel* p, long i, int nCol)
{
	// Columns 0, 1, 14 and 32 to 36 have no case and would give 0; SetDataInit writes those
	// itself.
	switch (nCol)
	{
	// In columns 2 to 4, 7 to 9 and 21 to 26, Min, Mid and Max stand for the bands in the headings
	// (up to 40, 40-75, 75-100), not for the ends of a range.
	case 2: return p->GetStretchStressAllowMin(i);
	case 3: return p->GetStretchStressAllowMid(i);
	case 4: return p->GetStretchStressAllowMax(i);
	case 5: return p->GetStretchStressAllowFactor(i);
	case 6: return p->GetBoltStressFactor(i);
	case 7: return p->GetShearStressAllowMin(i);
	case 8: return p->GetShearStressAllowMid(i);
	case 9: return p->GetShearStressAllowMax(i);
	case 10: return p->GetShearStressAllowFactor(i);
	case 11: return p->GetTotalStressFactor(i);
	case 12: return p->GetUnitWeight(i) * kUnitMassFactor;
	case 13: return p->GetThickAllowMax(i);
	case 15: return p->GetAlpha(i);
	case 16: return p->GetElasticModulus(i);
	case 17: return p->GetTemperature(i);
	case 18: return p->GetMinFactor(i);
	case 19: return p->GetMaxFactor(i);
	case 20: return p->GetStressFactor(i);
	case 21: return p->GetAxisMin(i);
	case 22: return p->GetAxisMid(i);
	case 23: return p->GetAxisMax(i);
	case 24: return p->GetBaseYieldPointMin(i);
	case 25: return p->GetBaseYieldPointMid(i);
	case 26: return p->GetBaseYieldPointMax(i);
	case 27: return p->GetSafetyRate(i);
	// The headings of columns 28 to 31 present these as bearing stresses, though the getters speak
	// of bolts.
	case 28: return p->GetBoltStressAllowMin(i);
	case 29: return p->GetBoltStressAllowMid(i);
	case 30: return p->GetBoltStressAllowMax(i);
	case 31: return p->GetBoltStressAllowFactor(i);
	case 37: return p->GetX1(i);
	case 38: return p->GetX2(i);
	case 39: return p->GetBendingAngle(i);
	case 40: return p->GetInnerRadius(i);
	case 41: return p->GetStraightBoardDistance(i);
	case 42: return p->GetLengthPerWeight(i);
	default: return 0.0;
	}
}

// "235이상"; a blank where the value prints as 0.
CString YieldPointText(double d)
{
	CString s;
	// The format rounds to a whole number and the test reads the rounded text, not d: 0.3 prints
	// as "0" and gives a blank, 235 gives "235이상".
	s.Format("%-.lf", d);
	return std::atof(s) == 0.0 ? CString(" ") : s + "이상";
}

// "400-510"; a blank where the minimum prints as 0.
CString StrengthRangeText(double dMin, double dMax)
{
	CString s;
	s.Format("%-.lf", dMin);
	// Only the minimum decides: 0 and 510 give a blank, not "0-510".
	if (std::atof(s) == 0.0)
		return " ";
	s.Format("%.lf-%.lf", dMin, dMax);
	return s;
}
}
using namespace DesignSteelColumns;

CDesignSteelPage::CDesignSteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273)
{
}

void CDesignSteelPage::SetGridTitle()
{
	// The two fixed columns are the standard and the symbol, which SetDataSave does not read.
	if (!SetUpColumnGrid(kSteelTitles, kSteelCols, 2, 0))
		return;
	SetMultilineHeadings(m_Grid, kSteelCols);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignSteelPage::SetDataInit()
{
	const CSteel* pSteel = m_pDataManage->GetSteel();
	const long n = pSteel->GetSize();
	if (!ShowRecordRows(n))
		return;
	// Has to follow ShowRecordRows, which sets every row, the heading included, to 20 pixels and
	// would undo an earlier call.
	m_Grid.SetRowHeight(0, 40);
	CString sLastStandard;
	for (long i = 0; i < n; ++i)
	{
		const int r = (int)i + 1;
		const CString sStandard = pSteel->GetStandard(i);
		// A standard is printed only on the first row of a run of equal ones. The blanks below it
		// never reach the table, because column 0 is not saved.
		m_Grid.SetTextMatrix(r, 0, sStandard != sLastStandard ? sStandard : CString(" "));
		sLastStandard = sStandard;
		m_Grid.SetTextMatrix(r, 1, pSteel->GetSymbol(i));
		for (int c = 2; c < kSteelCols; ++c)
		{
			if (c == 14 || (c >= 32 && c <= 36))
				continue;
			m_Grid.SetTextMatrix(r, c, "%g", SteelValue(pSteel, i, c));
		}
		m_Grid.SetTextMatrix(r, 14, pSteel->GetMark(i));
		m_Grid.SetTextMatrix(r, 32, YieldPointText(pSteel->GetYieldPointMin(i)));
		m_Grid.SetTextMatrix(r, 33, YieldPointText(pSteel->GetYieldPointMid(i)));
		m_Grid.SetTextMatrix(r, 34, YieldPointText(pSteel->GetYieldPointMax(i)));
		m_Grid.SetTextMatrix(r, 35, YieldPointText(pSteel->GetYieldPointLMax(i)));
		m_Grid.SetTextMatrix(r, 36, StrengthRangeText(pSteel->GetStretchStrengthMin(i), pSteel->GetStretchStrengthMax(i)));
		for (int c = 32; c <= 36; ++c)
			SetReadOnlyCell(r, c);
		// Together with 32 to 36 this leaves columns 5, 6, 10, 11, 13, 14 and 20 open for editing,
		// the same ones that SetDataSave reads besides the unit mass.
		for (int c : kReadOnlyCols)
			SetReadOnlyCell(r, c);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignSteelPage::SetDataSave()
{
	CSteel* pSteel = m_pDataManage->GetSteel();
	// The row count has to match the table, so that r - 1 below is a valid grade index.
	if (!HoldsRecords(kSteelCols, pSteel->GetSize()))
		return;
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		const long i = r - 1;
		pSteel->SetStretchStressAllowFactor(i, m_Grid.GetTextMatrixDouble(r, 5));
		pSteel->SetBoltStressFactor(i, m_Grid.GetTextMatrixDouble(r, 6));
		pSteel->SetShearStressAllowFactor(i, m_Grid.GetTextMatrixDouble(r, 10));
		pSteel->SetTotalStressFactor(i, m_Grid.GetTextMatrixDouble(r, 11));
		// Column 12 is read-only but written back too, so the factor must be undone: 7850 on the
		// page becomes 7.85e-6 in the table.
		pSteel->SetUnitWeight(i, m_Grid.GetTextMatrixDouble(r, kUnitMassCol) / kUnitMassFactor);
		pSteel->SetThickAllowMax(i, m_Grid.GetTextMatrixDouble(r, 13));
		pSteel->SetMark(i, m_Grid.GetTextMatrix(r, 14));
		pSteel->SetStressFactor(i, m_Grid.GetTextMatrixDouble(r, 20));
	}
}

void CDesignSteelPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	// A factor of 0 would give the grade allowable stresses of 0, a plate
	// thickness limit of 0 no plate at all: such values, negative ones and
	// texts are refused and the grade's stored value shown again.
	// The cell the grid reports changed, wherever its focus has gone since.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	CSteel* pSteel = m_pDataManage->GetSteel();
	const long i = cell.row - 1;
	// The heading row gives i = -1 and skips the range check.
	if (i >= 0 && i < pSteel->GetSize())
	{
		double dMin = 0, dMax = 0, dStored = 0;
		const char* szUnit = "";
		switch (cell.col)
		{
		case 5: dMin = 0.01, dMax = 10, dStored = pSteel->GetStretchStressAllowFactor(i); break;
		case 6: dMin = 0.01, dMax = 10, dStored = pSteel->GetBoltStressFactor(i); break;
		case 10: dMin = 0.01, dMax = 10, dStored = pSteel->GetShearStressAllowFactor(i); break;
		case 11: dMin = 0.01, dMax = 10, dStored = pSteel->GetTotalStressFactor(i); break;
		case 13: dMin = 1, dMax = 300, dStored = pSteel->GetThickAllowMax(i), szUnit = "mm"; break;
		case 20: dMin = 0.01, dMax = 1000, dStored = pSteel->GetStressFactor(i); break;
		default: break;
		}
		// dMax stays 0 for a column without a range, such as the material mark in column 14, and
		// that edit goes straight on to the save. The test also limits the index into kSteelTitles
		// to the columns named in the switch.
		if (dMax > 0)
		{
			CString sTitle = kSteelTitles[cell.col].szTitle;
			// Double breaks go first so that each becomes a single space: the heading of column 5
			// reads "허용인장 응력계수" in the message. In the other order two spaces would remain.
			sTitle.Replace("\n\n", " ");
			sTitle.Replace("\n", " ");
			sTitle = pSteel->GetSymbol(i) + " " + sTitle.Trim();
			const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
			    sTitle, m_Grid.GetTextMatrix(cell.row, cell.col), dMin, dMax, szUnit);
			// Returning here skips the base class, whose save would read the refused text into the
			// table.
			if (CDesignGridPageBase::RefuseAndRestore(sRefused, m_Grid, cell.row, cell.col, "%g", dStored))
				return;
		}
	}
	CDesignTablePage::OnCellChangedData(pNotifyStruct, pResult);
}

void CDesignSteelPage::ResetTable() { m_pDataManage->GetSteel()->SetDataInit(); }
