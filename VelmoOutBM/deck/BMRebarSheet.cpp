// The rebar sheets of the deck quantity workbook: "철근집계표" (weights per
// bar diameter, one column per deck component, with the add-on rates and
// the processing-class summary) and "철근총괄집계" (the total summary whose
// figures are the template's own).
//
// Rows of "철근집계표" (the template is laid out to receive them):
//   1 title, 2 the bars' grades in A2 and the class numbers in L2..O2,
//   3 component labels
//   5..40  main block: 18 diameters, value row then rate row (rate in H)
//   50..100 second block (other bars in the two-table layout): title in row
//   51, values from 53 (slab, confining concrete) or 55 (barriers);
//   the one-table layout deletes it.
//   L13:R14 processing classes (row 13 H bars, row 14 D bars).

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <QzBaseConc/Rebar.h>
#include <Tabwerk/XLControl.h>

#include <cmath>
#include <functional>
#include <vector>

namespace bm_rebar_sheet
{
constexpr const char* kSheet = "철근집계표";
constexpr const char* kTotalSheet = "철근총괄집계";
constexpr const char* kRowTexts[18] = {"H35", "H32", "H29", "H25", "H22", "H19", "H16", "H13", "H10", "D35", "D32",
	"D29", "D25", "D22", "D19", "D16", "D13", "D10"};
constexpr double kRowDia[18] = {35, 32, 29, 25, 22, 19, 16, 13, 10, 35, 32, 29, 25, 22, 19, 16, 13, 10};
constexpr const char* kIndexTexts[17] = {"H13", "H16", "H19", "H22", "H25", "H29", "H32", "H35", "D10", "D13", "D16",
	"D19", "D22", "D25", "D29", "D32", "D35"};
constexpr const char* kClassColumns[4] = {"L", "N", "P", "R"};
constexpr long kMainFirstRow = 5;
// The other bars' block: its diameter rows start at 53 for every component
// (the barrier's weights stand on the same rows as their labels).
constexpr long kOtherFirstRow = 53;
constexpr long kSecondBlockFirst = 50;
constexpr long kSecondBlockLast = 100;

void FreeRebarCopies(CObArray& list)
{
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		delete static_cast<CRebar*>(list.GetAt(i));
	list.RemoveAll();
}

void InitWeightMap(CRebarWeightMap& map)
{
	map.RemoveAll();
	map.InitHashTable(17);
}
}  // namespace bm_rebar_sheet

CRimvoData* CVelmoBMXL::GetDeckData() const
{
	return m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckData() : nullptr;
}

CVelmoOutBMFormat* CVelmoBMXL::GetFormat() const
{
	return m_pStd ? m_pStd->GetVelmoOutBMFormat() : nullptr;
}

BOOL CVelmoBMXL::IsTUBridge() const
{
	const CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CVelmoBMXL::GetRebarTableOpt() const
{
	return m_pStd ? m_pStd->GetDrawOption("REBAR_TABLE_OPT") : 0;
}

CString CVelmoBMXL::GetTableColumn() const
{
	// A component beyond the last column letter writes into the last one
	// rather than outside the list.
	const INT_PTR n = m_arrColumn.GetSize();
	if (n == 0)
		return "B";
	const INT_PTR i = m_nTableCol < 0 ? 0 : (m_nTableCol >= n ? n - 1 : m_nTableCol);
	return m_arrColumn.GetAt(i);
}

namespace bm_rebar_sheet
{
// Grades by their symbols of the bar tables (SD40 for 4000 kgf/cm²),
// strongest first; a bar without a yield strength is named as such, not
// given a grade.
CString GradeNames(const std::set<long>& grades)
{
	CString sNames;
	for (auto it = grades.rbegin(); it != grades.rend(); ++it)
	{
		CString s;
		if (*it > 0)
			s.Format("SD%ld", std::lround(*it / 100.0));
		else
			s = "강종 미입력";
		sNames += sNames.IsEmpty() ? s : ", " + s;
	}
	return sNames;
}
// The grade each row kind stands for while it holds no bar.
constexpr const char* kRowGradeOfTable[2] = {"SD40", "SD30"};
// The processing columns AA:AH: for each component column B to E its H
// rows, then its D rows.
constexpr const char* kProcessingColumns[4][3] = {{"B", "AA3", "AB3"}, {"C", "AC3", "AD3"}, {"D", "AE3", "AF3"}, {"E", "AG3", "AH3"}};
}  // namespace bm_rebar_sheet

CString CVelmoBMXL::RebarGradeTitle(const std::set<long>& setFy, double dDeckFy)
{
	const std::set<long> deck = {std::lround(dDeckFy * 100.0)};
	return "(" + bm_rebar_sheet::GradeNames(setFy.empty() ? deck : setFy) + ")";
}

CString CVelmoBMXL::RebarRowGrade(long nGrade) const
{
	const long g = nGrade == 0 ? 0 : 1;
	return m_setRebarFyOf[g].empty() ? CString(bm_rebar_sheet::kRowGradeOfTable[g]) : bm_rebar_sheet::GradeNames(m_setRebarFyOf[g]);
}

void CVelmoBMXL::WriteRebarGradeLabels(CXLControl* pXL) const
{
	using namespace bm_rebar_sheet;
	const CString sH = RebarRowGrade(0), sD = RebarRowGrade(1);
	pXL->SetXL("K13", sH, 0);
	pXL->SetXL("K14", sD, 0);
	pXL->SetXL("AA2", "가공 수량용 (" + sH + ", " + sD + ")", 0);
	for (const auto& c : kProcessingColumns)
	{
		pXL->SetXL(c[1], CString(c[0]) + " " + sH, 0);
		pXL->SetXL(c[2], CString(c[0]) + " " + sD, 0);
	}
}

void CVelmoBMXL::WriteRebarFabricationLabels(CXLControl* pXL, long nFirst) const
{
	const CString sH = RebarRowGrade(0), sD = RebarRowGrade(1);
	auto cell = [&](const char* szCol, long nRow, const CString& sText) {
		CString sCell;
		sCell.Format("%s%ld", szCol, nRow);
		pXL->SetXL(sCell, sText, 0);
	};
	cell("C", nFirst + 2, "(1) " + sH + " 철근");
	cell("G", nFirst + 5, sH + " 가공 수량");
	cell("C", nFirst + 8, "(2) " + sD + " 철근");
	cell("G", nFirst + 11, sD + " 가공 수량");
}

long CVelmoBMXL::GetRebarTableDiaIndex(CString strDia)
{
	for (long i = 0; i < 17; ++i)
		if (strDia == bm_rebar_sheet::kIndexTexts[i])
			return i;
	return -1;
}

long CVelmoBMXL::GetRebarTableGrade(CString strDia)
{
	// Bars of 10 mm of the higher grade are offered by the deck's diameter
	// lists and weighed on the table's "H10" row like every other bar.
	if (strDia == "H10")
		return 0;
	const long nIdx = GetRebarTableDiaIndex(strDia);
	return nIdx < 0 ? -1 : (nIdx <= 7 ? 0 : 1);
}

double CVelmoBMXL::GetRebarWeight(const CRebar* pRB, BOOL bReal) const
{
	const CRimvoData* pDeck = GetDeckData();
	if (pRB == nullptr || pDeck == nullptr)
		return 0.0;
	const double dUnit = pDeck->GetValueBasic(static_cast<long>(pRB->m_dDia), 0);
	const double dLength = Round(pRB->GetLength(1, 0) * 0.001, 3);
	const double dCount = bReal ? pRB->m_dEa : static_cast<double>(pRB->m_nEa);
	return dUnit * dLength * dCount * 0.001;
}

double CVelmoBMXL::GetBarAddRate(double dDia, BOOL bMainBar) const
{
	const CRimvoData* pDeck = GetDeckData();
	const double dRate = pDeck != nullptr ? pDeck->m_AddRate.GetOneAddRate(dDia, bMainBar) : 0.0;
	return dRate > 0.0 ? dRate : 1.0;
}

void CVelmoBMXL::AddRebarWeight(
	CRebarWeightMap& mapWeight, const CRebar* pRB, long nComponent, BOOL bReal, CRebarWeightMap* pMapRated)
{
	if (pRB == nullptr)
		return;
	const CString strDia = pRB->GetStringDia();
	const long nGrade = GetRebarTableGrade(strDia);
	if (nGrade < 0)
		return;
	m_bRebarUsed[nComponent][nGrade] = 1;
	m_setRebarFy.insert(std::lround(pRB->m_dFy));
	m_setRebarFyOf[nGrade].insert(std::lround(pRB->m_dFy));
	// Summed unrounded for every diameter and component: a weight rounded
	// bar by bar loses up to half a kilogram a record, and the per-metre
	// barrier bars multiply that loss by the slab length.
	const double dWeight = GetRebarWeight(pRB, bReal);
	mapWeight[strDia] += dWeight;
	// The rate by the table's basis: by diameter, or main against other
	// bars, so one diameter may carry both rates.
	if (pMapRated != nullptr)
		(*pMapRated)[strDia] += dWeight * GetBarAddRate(pRB->m_dDia, pRB->m_bMainRebar);
}

void CVelmoBMXL::WriteRebarDiaColumn(CXLControl* pXL, CRebarWeightMap& mapWeight, long* pRow, double dFactor,
	const CRebarWeightMap* pMapRated, BOOL bMainBars)
{
	using namespace bm_rebar_sheet;
	CVelmoOutBMFormat* pFormat = GetFormat();
	const CRimvoData* pDeck = GetDeckData();
	if (pXL == nullptr || pRow == nullptr || pFormat == nullptr || pDeck == nullptr)
		return;
	const CString col = GetTableColumn();
	for (int k = 0; k < 18; ++k)
	{
		const double v = dFactor * mapWeight[kRowTexts[k]];
		if (v != 0.0)
			pFormat->SetXLValue(pXL, v, pRow, col, col, 0, 3, 8, 0, 0, "", 3);
		*pRow += 1;
		// The template surcharges every column of the row by this one cell:
		// the mean rate of all bars weighed against it, so the surcharged
		// weights add up to those of the bars at their own rates.
		double dRated = 0.0;
		if (pMapRated == nullptr)
			dRated = v * GetBarAddRate(kRowDia[k], FALSE);
		else if (double d = 0.0; pMapRated->Lookup(kRowTexts[k], d))
			dRated = dFactor * d;
		std::pair<double, double>& cell = m_mapRateCell[*pRow];
		cell.first += v;
		cell.second += dRated;
		const double dRate = cell.first > 0.0 ? cell.second / cell.first : GetBarAddRate(kRowDia[k], bMainBars);
		CString sCell, sRate;
		sCell.Format("H%ld", *pRow);
		sRate.Format("%.2f", (dRate - 1.0) * 100.0);
		pXL->SetXL(sCell, sRate, 0);
		*pRow += 1;
	}
}

void CVelmoBMXL::CollectSlabRebar(CObArray* pSource, long nType, CObArray* pList)
{
	if (pSource == nullptr || pList == nullptr)
		return;
	for (INT_PTR i = 0; i < pSource->GetSize(); ++i)
	{
		const CRebar* pRB = static_cast<const CRebar*>(pSource->GetAt(i));
		if (pRB == nullptr || pRB->m_sMark.IsEmpty() || pRB->m_dDia == 0.0 || pRB->GetLength(1, 0) == 0.0 ||
			pRB->m_nEa == 0)
			continue;
		if ((nType == 1) != (pRB->m_bMainRebar == 1))
			continue;
		pList->Add(new CRebar(pRB));
	}
}

void CVelmoBMXL::CollectGuardFenceRebar(long nType, CObArray* pList)
{
	CRimvoData* pDeck = GetDeckData();
	if (pDeck == nullptr || pList == nullptr)
		return;
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewonGuard.GetSize(); ++i)
	{
		const CRebar* pRB = pDeck->m_arrRebarJewonGuard.GetAt(i);
		if (pRB == nullptr || pRB->m_sMark.IsEmpty() || pRB->m_dDia == 0.0 || pRB->GetLength(1, 0) == 0.0)
			continue;
		if ((nType == 1) != (pRB->m_bMainRebar == 1))
			continue;
		pList->Add(new CRebar(pRB));
	}
}

void CVelmoBMXL::WriteSlabRebarTable(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pDeck == nullptr || pFormat == nullptr)
		return;
	pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewon, &CRebar::CompareForTable);
	m_nTableCol = 0;
	const CString col = GetTableColumn();
	CRebarWeightMap mapWeight, mapRated;
	bm_rebar_sheet::InitWeightMap(mapWeight);
	bm_rebar_sheet::InitWeightMap(mapRated);
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		AddRebarWeight(mapWeight, pDeck->m_arrRebarJewon.GetAt(i), REBAR_SLAB, FALSE, &mapRated);
	long nRow = 2;
	pFormat->SetXLText(pXL, "방향", &nRow, "L", "L", 0, 3, 9, 1, 6, "", 3);
	nRow = 3;
	pFormat->SetXLText(pXL, "슬래브", &nRow, col, col, 0, 0, 9, 1, 6, "", 3);
	nRow = bm_rebar_sheet::kMainFirstRow;
	WriteRebarDiaColumn(pXL, mapWeight, &nRow, 1.0, &mapRated);
	m_nTableCol += 1;
}

void CVelmoBMXL::WriteGuardFenceRebarTable(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pDeck == nullptr || pFormat == nullptr)
		return;
	pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewonGuard, &CRebar::CompareForTable);
	const CString col = GetTableColumn();
	CRebarWeightMap mapWeight, mapRated;
	bm_rebar_sheet::InitWeightMap(mapWeight);
	bm_rebar_sheet::InitWeightMap(mapRated);
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewonGuard.GetSize(); ++i)
		AddRebarWeight(mapWeight, pDeck->m_arrRebarJewonGuard.GetAt(i), REBAR_GUARD, TRUE, &mapRated);
	const double dFactor = pDeck->GetGuardRebarWeightFactor();
	long nRow = 3;
	pFormat->SetXLText(pXL, "방호벽", &nRow, col, col, 0, 0, 9, 1, 6, "", 3);
	nRow = bm_rebar_sheet::kMainFirstRow;
	WriteRebarDiaColumn(pXL, mapWeight, &nRow, dFactor, &mapRated);
	m_nTableCol += 1;
}

void CVelmoBMXL::WriteBindConcRebarTable(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	CRimvoDataTU* pDeckTU = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckDataTU() : nullptr;
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pDeck == nullptr || pDeckTU == nullptr || pFormat == nullptr)
		return;
	pDeck->ShellSortRebarList(&pDeckTU->m_arrRebarJewonTU, &CRebar::CompareForTable);
	const CString col = GetTableColumn();
	CRebarWeightMap mapWeight, mapRated;
	bm_rebar_sheet::InitWeightMap(mapWeight);
	bm_rebar_sheet::InitWeightMap(mapRated);
	for (INT_PTR i = 0; i < pDeckTU->m_arrRebarJewonTU.GetSize(); ++i)
		AddRebarWeight(mapWeight, pDeckTU->m_arrRebarJewonTU.GetAt(i), REBAR_BINDCONC, FALSE, &mapRated);
	long nRow = 3;
	pFormat->SetXLText(pXL, "구속콘크리트", &nRow, col, col, 0, 0, 9, 1, 6, "", 3);
	nRow = bm_rebar_sheet::kMainFirstRow;
	WriteRebarDiaColumn(pXL, mapWeight, &nRow, 1.0, &mapRated);
	m_nTableCol += 1;
	pXL->DeleteRowLine(bm_rebar_sheet::kSecondBlockFirst + 1, bm_rebar_sheet::kSecondBlockLast + 1);
	pXL->DeleteRowLineEnd();
}

namespace bm_rebar_sheet
{
// The main and other bars of one component in the two-table layout.
struct SplitTable
{
	long nComponent;
	const char* szLabel;
	BOOL bReal;
	BOOL bTitles;
	long nOtherRow;
	double dFactor;
};

void WriteSplitComponent(CVelmoBMXL* pBMXL, CXLControl* pXL, const bm_rebar_sheet::SplitTable& t,
	const std::function<void(long nType, CObArray* pList)>& collect)
{
	CRimvoData* pDeck = pBMXL->GetDeckData();
	CVelmoOutBMFormat* pFormat = pBMXL->GetFormat();
	if (pDeck == nullptr || pFormat == nullptr)
		return;
	CRimvoData::CRebarList listMain, listOther;
	collect(1, &listMain);
	pDeck->ShellSortRebarList(&listMain, &CRebar::CompareForTable);
	if (t.nComponent == CVelmoBMXL::REBAR_SLAB)
		pBMXL->m_nTableCol = 0;
	const CString col = pBMXL->GetTableColumn();
	CRebarWeightMap mapWeight, mapRated;
	bm_rebar_sheet::InitWeightMap(mapWeight);
	bm_rebar_sheet::InitWeightMap(mapRated);
	for (INT_PTR i = 0; i < listMain.GetSize(); ++i)
		pBMXL->AddRebarWeight(mapWeight, listMain.GetAt(i), t.nComponent, t.bReal, &mapRated);
	long nRow = 1;
	if (t.bTitles)
	{
		pFormat->SetXLText(pXL, "슬래브 철근 집계표 (주철근)", &nRow, "A", "H", 0, 0, 16, 1, 6, "", 3);
		pFormat->SetXLText(pXL, "철근 분리", &nRow, "O", "O", 0, 3, 9, 1, 0, "", 3);
		nRow = 2;
		pFormat->SetXLText(pXL, "방향", &nRow, "L", "L", 0, 3, 9, 1, 6, "", 3);
	}
	nRow = 3;
	pFormat->SetXLText(pXL, t.szLabel, &nRow, col, col, 0, 0, 9, 1, 6, "", 3);
	nRow = bm_rebar_sheet::kMainFirstRow;
	pBMXL->WriteRebarDiaColumn(pXL, mapWeight, &nRow, t.dFactor, &mapRated, TRUE);

	collect(2, &listOther);
	pDeck->ShellSortRebarList(&listOther, &CRebar::CompareForTable);
	bm_rebar_sheet::InitWeightMap(mapWeight);
	bm_rebar_sheet::InitWeightMap(mapRated);
	for (INT_PTR i = 0; i < listOther.GetSize(); ++i)
		pBMXL->AddRebarWeight(mapWeight, listOther.GetAt(i), t.nComponent, t.bReal, &mapRated);
	if (t.bTitles)
	{
		nRow = 51;
		pFormat->SetXLText(pXL, "슬래브 철근 집계표 (기타철근)", &nRow, "A", "H", 0, 0, 16, 1, 6, "", 3);
	}
	nRow = t.nOtherRow;
	pBMXL->WriteRebarDiaColumn(pXL, mapWeight, &nRow, t.dFactor, &mapRated, FALSE);
	pBMXL->m_nTableCol += 1;
	bm_rebar_sheet::FreeRebarCopies(listMain);
	bm_rebar_sheet::FreeRebarCopies(listOther);
}
}  // namespace bm_rebar_sheet

void CVelmoBMXL::WriteSlabRebarTableSplit(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	if (pDeck == nullptr)
		return;
	bm_rebar_sheet::WriteSplitComponent(this, pXL,
		{REBAR_SLAB, "슬래브", FALSE, TRUE, bm_rebar_sheet::kOtherFirstRow, 1.0},
		[&](long nType, CObArray* pList) { CollectSlabRebar(&pDeck->m_arrRebarJewon, nType, pList); });
}

void CVelmoBMXL::WriteGuardFenceRebarTableSplit(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	if (pDeck == nullptr)
		return;
	const double dFactor = pDeck->GetGuardRebarWeightFactor();
	bm_rebar_sheet::WriteSplitComponent(this, pXL,
		{REBAR_GUARD, "방호벽", TRUE, FALSE, bm_rebar_sheet::kOtherFirstRow, dFactor},
		[&](long nType, CObArray* pList) { CollectGuardFenceRebar(nType, pList); });
}

void CVelmoBMXL::WriteBindConcRebarTableSplit(CXLControl* pXL)
{
	CRimvoDataTU* pDeckTU = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckDataTU() : nullptr;
	if (pDeckTU == nullptr)
		return;
	bm_rebar_sheet::WriteSplitComponent(this, pXL,
		{REBAR_BINDCONC, "구속콘크리트", FALSE, FALSE, bm_rebar_sheet::kOtherFirstRow, 1.0},
		[&](long nType, CObArray* pList) { CollectSlabRebar(&pDeckTU->m_arrRebarJewonTU, nType, pList); });
}

void CVelmoBMXL::WriteExpansionJointRebarTable(CXLControl* pXL)
{
	CRimvoData* pDeck = GetDeckData();
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pDeck == nullptr || pFormat == nullptr)
		return;
	const CBMOption& opt = pDeck->m_BMOption;
	if (opt.m_bExpJoint == 0)
		return;
	const CString col = GetTableColumn();
	long nRow = 3;
	pFormat->SetXLText(pXL, "신축이음", &nRow, col, col, 0, 0, 9, 1, 6, "", 3);
	// The column is in tonnes like the other components'.  Quantities per
	// metre of joint (kgf/m) count over the joint's length, the slab's width
	// on its end line at the start and at the end; quantities per support
	// are the joint's whole weight (kgf).
	double dLength[2] = {1.0, 1.0};
	if (opt.m_bExpJointPerMeter != 0)
	{
		CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
		for (int nEnd = 0; nEnd < 2; ++nEnd)
		{
			CDPoint c[4];
			if (pBridge != nullptr)
				pBridge->GetXySss(nEnd == 0 ? OFF_STT_SLAB : OFF_END_SLAB, c);
			dLength[nEnd] = pBridge != nullptr ? (c[2] - c[0]).GetLength() * 0.001 : 0.0;
		}
	}
	const double dFy = pDeck->m_dFy * 100.0;
	CRebarWeightMap mapWeight;
	bm_rebar_sheet::InitWeightMap(mapWeight);
	for (int i = 0; i < 2; ++i)
	{
		const int* pDia = i == 0 ? opt.m_nExpJointRebarA : opt.m_nExpJointRebarB;
		const double* pQty = i == 0 ? opt.m_dExpJointQtyA : opt.m_dExpJointQtyB;
		// Bars of either grade count: a deck of lower yield strength names
		// them "D" and their weight goes to the D rows; each named bar
		// marks its grade.
		for (int nEnd = 0; nEnd < 2; ++nEnd)
		{
			const CString sDia = CBMOption::GetRebarDia(pDia[nEnd], dFy);
			const long nGrade = GetRebarTableGrade(sDia);
			if (nGrade < 0)
				continue;
			m_bRebarUsed[REBAR_EXPJOINT][nGrade] = 1;
			m_setRebarFy.insert(std::lround(dFy));
			m_setRebarFyOf[nGrade].insert(std::lround(dFy));
			mapWeight[sDia] += pQty[nEnd] * 0.001 * dLength[nEnd];
		}
	}
	nRow = bm_rebar_sheet::kMainFirstRow;
	WriteRebarDiaColumn(pXL, mapWeight, &nRow, 1.0);
	m_nTableCol += 1;
}

void CVelmoBMXL::WriteRebarTableSheet(CXLControl* pXL, CStringArray& arrUsed)
{
	using namespace bm_rebar_sheet;
	if (pXL == nullptr)
		return;
	pXL->SetActiveSheet(kSheet);
	arrUsed.Add(kSheet);
	m_mapRateCell.clear();
	m_setRebarFy.clear();
	for (auto& grades : m_setRebarFyOf)
		grades.clear();
	const BOOL bTU = IsTUBridge();
	if (GetRebarTableOpt() == 0)
	{
		WriteSlabRebarTable(pXL);
		WriteGuardFenceRebarTable(pXL);
		if (bTU)
			WriteBindConcRebarTable(pXL);
		pXL->DeleteRowLine(kSecondBlockFirst, kSecondBlockLast);
		pXL->DeleteRowLineEnd();
	}
	else
	{
		WriteSlabRebarTableSplit(pXL);
		WriteGuardFenceRebarTableSplit(pXL);
		if (bTU)
			WriteBindConcRebarTableSplit(pXL);
	}
	WriteExpansionJointRebarTable(pXL);

	// Processing classes of the components.
	CVelmoOutBMFormat* pFormat = GetFormat();
	CRimvoData* pDeck = GetDeckData();
	if (pFormat == nullptr || pDeck == nullptr)
		return;
	const CBMOption& opt = pDeck->m_BMOption;
	long nRow = 2;
	// The sheet's H rows and D rows hold bars of different grades: the
	// title names those of the bars written, once every component is in.
	pFormat->SetXLText(pXL, RebarGradeTitle(m_setRebarFy, pDeck->m_dFy), &nRow, "A", "A", 0, 3, 9, 1, 0, "", 3);
	WriteRebarGradeLabels(pXL);
	pFormat->SetXLText(pXL, "", &nRow, "G", "H", 0, 3, 9, 1, 2, "", 0);
	struct Entry
	{
		long nClass;
		long nFlags;
		const char* szName;
		const char* szNumberCol;
	};
	std::vector<Entry> entries = {
		{opt.m_nRebarManufacture[0], REBAR_SLAB, "슬래브", "L"},
		{opt.m_nRebarManufacture[1], REBAR_GUARD, "방호벽", "M"},
		{opt.m_nRebarManufacture[2], REBAR_EXPJOINT, "신축이음", bTU ? "O" : "N"},
	};
	if (bTU)
		entries.push_back({opt.m_nRebarManufactureConfined, REBAR_BINDCONC, "구속콘크리트", "N"});
	// Class numbers in the order slab, barriers, confining concrete,
	// expansion joints; a class outside the list writes an empty text.
	for (long nFlags : {long(REBAR_SLAB), long(REBAR_GUARD), long(REBAR_BINDCONC), long(REBAR_EXPJOINT)})
	{
		for (const Entry& e : entries)
		{
			if (e.nFlags != nFlags || e.nClass == 4)
				continue;
			CString s;
			if (e.nClass >= 0 && e.nClass <= 3)
				s.Format("%ld", e.nClass + 1);
			nRow = 2;
			pFormat->SetXLText(pXL, s, &nRow, e.szNumberCol, e.szNumberCol, 0, 3, 9, 0, 6, "", 0);
		}
	}
	for (const char* c : kClassColumns)
		for (long r : {13L, 14L})
		{
			CString sCell;
			sCell.Format("%s%ld", c, r);
			pXL->SetXL(sCell, " ", 0);
		}
	for (const Entry& e : entries)
	{
		if (e.nClass < 0 || e.nClass > 3)
			continue;
		for (int g = 0; g < 2; ++g)
		{
			if (!m_bRebarUsed[e.nFlags][g])
				continue;
			CString sCell;
			sCell.Format("%s%d", kClassColumns[e.nClass], g == 0 ? 13 : 14);
			const CString sOld = pXL->GetXL(sCell);
			const CString sNew = sOld == " " ? CString(e.szName) : sOld + "+" + e.szName;
			pXL->SetXL(sCell, sNew, 0);
		}
	}
}

void CVelmoBMXL::WriteRebarTotalSheet(CXLControl* pXL, CStringArray& arrUsed)
{
	using namespace bm_rebar_sheet;
	if (pXL == nullptr)
		return;
	pXL->SetActiveSheet(kTotalSheet);
	arrUsed.Add(kTotalSheet);
	if (GetRebarTableOpt() == 0)
	{
		pXL->DeleteRowLine(kSecondBlockFirst, kSecondBlockLast);
		pXL->DeleteRowLineEnd();
		return;
	}
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pFormat == nullptr)
		return;
	long nRow = 1;
	pFormat->SetXLText(pXL, "슬래브 철근 집계표 (주철근)", &nRow, "A", "H", 0, 0, 16, 1, 6, "", 3);
	nRow = 51;
	pFormat->SetXLText(pXL, "슬래브 철근 집계표 (기타철근)", &nRow, "A", "H", 0, 0, 16, 1, 6, "", 3);
}
