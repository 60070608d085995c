/*
 * Shows the basic design options as a two-column grid, title and value, and turns the cell texts
 * back into option codes and numbers. SetDataInit copies the global options and the bridge data
 * into the cells, and SetDataSave reads all the editable rows back. An edit goes through a range
 * check, then the save, then a refill, so the cells end up showing what was stored. The grid text
 * is the working copy between those steps, which is why a save needs a filled grid. The bridge
 * grade also sets the live loads in the calculation data.
 */
#include "Entravo/design/DesignPage.h"

#include "Entravo/design/DesignPageTable.h"
#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/steeltable/SteelGrade.h"

#include <cmath>
#include <initializer_list>

namespace DesignPageRows
{
// Titles and display formats of the rows; record 0 heads column 0.
struct RowTitle
{
	const char* szTitle;
	const char* szFormat;
};
// The index is the grid row and matches the number in the title, so record 22 is "22. ...". Number
// rows are printed with the format kept here; rows with an empty format are filled as text.
const RowTitle kBasicTitles[CDesignPage::kRows] = {
    {"종 류", ""},
    {"1.  교량종류", ""},
    {"2.  교량등급", ""},
    {"3.  해석방법", ""},
    {"4.  거더 높이 기준 설정", ""},
    {"5.  상판 최저두께 (mm)", "%.lf"},
    {"6.  하판 최저두께 (mm)", "%.lf"},
    {"7.  복부판 최저두께 (mm)", "%.lf"},
    {"8.  인접 두께 편차 허용 검토", ""},
    {"9.  차량적재 최대중량 (kN)", "%.lf"},
    {"10. 현장이음 최대길이 (mm)", "%.lf"},
    {"11. 거더시작 번호", "%ld"},
    {"12. 현장이음 번호", "%ld"},
    {"13. 중량,STATION,ELEVATION,좌표 단위", ""},
    {"14. 편경사 및 종단기울기 표기 자리수", "%.0f"},
    {"15. 필렛 용접 치수 기준", ""},
    {"16. 필렛 용접 최소 길이 (mm)", "%.lf"},
    {"17. 무개선 용접 적용 두께차 (mm)", "%.lf"},
    {"18. X 개선 용접 적용 두께 : 입력두께 이하 V용접 적용", "%.lf"},
    {"19. 볼트배치 지그재그 타입 가로보 상.하판", ""},
    {"20. 볼트배치 복부판 변단면 타입", ""},
    {"21. 볼트배치 복부판 가로보", ""},
    {"22. 복부 이음판 상부 경사 기준 (3%)", "%.lf"},
    {"23. 복부 이음판 하부 경사 기준 (3%)", "%.lf"},
    {"24. 이음판 경사적용 단위(반올림 자리수)", "%.lf"},
    {"25. 가로보 브라켓 경사 타입", ""},
    {"26. 가로보 수평보강재 브라켓위치 설치", ""},
    {"27. 수평브레이싱 형강 방향", ""},
    {"28. 바닥판 중앙부 철근 계산방법", ""},
    {"29. 내진등급", ""},
    {"30. 지진구역 구분", ""},
    {"31. 빠른선형 검색", ""},
    {"32. 브레이싱 골조선 도심축 설치", ""},
    {"33. 허용균열폭 : 강재의 부식에 대한 환경조건", ""},
    {"34. TU거더교 수직보강재 상부플랜지 이격 옵션", "%.lf"},
};
// Width of the title column (the second integer of each title record) and
// of the value column, in pixels.
constexpr int kTitleWidth = 300;
constexpr int kValueWidth = 250;
constexpr int kBasicRowHeight = 20;
// The rows whose value is chosen from a list.
const int kListRows[] = {1, 2, 3, 8, 13, 15, 19, 20, 21, 25, 26, 27, 28, 31, 32, 33};
const char kDesignApply[] = "적용";
const char kDesignNotApply[] = "적용안함";
const char kZigzag[] = "지그재그 타입";
const char kPlainType[] = "일반타입";
// Deck concrete strength a save gives while none is set (MPa): plate
// girders, other bridges.
constexpr double kFckPlateGirder = 27.0;
constexpr double kFckPrestressed = 40.0;
// The car load is held in N and shown in kN: a typed 400 is stored as 400000 and divided back to
// 400 on the next fill.
constexpr double kNPerKN = 1000.0;
constexpr int kGrades = 3;

// The typed number of a cell: a text that is not a number reads as 0.
double CellNumber(const CGridCtrl& g, int nRow) { return g.GetTextMatrixDouble(nRow, 1); }

void AddAll(CStringArray& arr, std::initializer_list<CString> items)
{
	for (const CString& s : items)
		arr.Add(s);
}
}
using namespace DesignPageRows;

// The leading digit is what identifies a grade. GetStrBridgeGrade and SetBridgeGrade look at that
// character alone, so a new wording must still begin with it.
const char* const CDesignPage::kGradeTexts[3] = {"1 등급 (DB-24 및 DL-24 적용)", "2 등급 (DB-18 및 DL-18 적용)",
                                                 "3 등급 (DB-13.5 및 DL-13.5 적용)"};

CDesignPage::CDesignPage(CDataManage* pData, CWnd* pDialog) : CDesignGridPageBase(IDD, pData, pDialog)
{
	DesignPages::RegisterGridPageTemplate(IDD);
}

// A code outside 0 to 2 gives an empty text, which leaves the cell blank.
CString CDesignPage::GetBoltArrage(long nIndex)
{
	switch (nIndex)
	{
	case 0: return "볼트 균등배치";
	case 1: return "볼트 일반배치";
	case 2: return "볼트 수평배치";
	default: return CString();
	}
}

// The inverse of the overload above, by exact comparison: "볼트 일반배치" gives 1. A text that matches
// none gives -1, which the other overload shows as blank again.
long CDesignPage::GetBoltArrage(CString sText)
{
	for (long i = 0; i < 3; ++i)
		if (sText == GetBoltArrage(i))
			return i;
	return -1;
}

CString CDesignPage::GetStrBridgeGrade(CString sGrade)
{
	if (!sGrade.IsEmpty() && sGrade[0] == '1')
		return kGradeTexts[0];
	if (!sGrade.IsEmpty() && sGrade[0] == '2')
		return kGradeTexts[1];
	return kGradeTexts[2];
}

// Takes the long text of the row as well as the short stored form, since the first character
// decides; a text starting with neither 1 nor 2, or an empty one, means grade 3. Example: "2 등급
// (DB-18 및 DL-18 적용)" is stored as "2 등급", and '2' - '1' selects row 1 of the grade table.
void CDesignPage::SetBridgeGrade(CString sText)
{
	CString sGrade = "3 등급";
	if (!sText.IsEmpty() && sText[0] == '1')
		sGrade = "1 등급";
	else if (!sText.IsEmpty() && sText[0] == '2')
		sGrade = "2 등급";
	m_pData->GetBridge()->m_sBridgeGrade = sGrade;
	long nRow = (long)(sGrade[0] - '1');
	CSteelGrade* pTable = m_pData->GetSteelGrade();
	if (nRow < 0 || nRow >= kGrades)
		nRow = 0;
	CCalcData* pCalc = m_pData->GetCalcData();
	// The grade text is set before the table is checked, so bridge and calculation data name the
	// same grade even when the loads are left as they were.
	pCalc->SetGradeText(sGrade);
	// A grade table shorter than its three built-in rows gives no loads.
	if (nRow >= pTable->GetSize())
		return;
	// The position in this array is the index passed to SetGradeLoad, so the order matters. An
	// entry left out would be stored as 0.
	const double loads[CCalcData::kGradeLoads] = {pTable->GetDBPf(nRow), pTable->GetDBPr(nRow), pTable->GetDL(nRow),
	                                              pTable->GetDLPm(nRow), pTable->GetDLPs(nRow)};
	for (int i = 0; i < CCalcData::kGradeLoads; ++i)
		pCalc->SetGradeLoad(i, loads[i]);
}

CString CDesignPage::GetStrBridgeAnalysis(long nFlag) { return nFlag != 0 ? "비합성형" : "합성형"; }

// Anything but the exact text "합성형" is stored as non-composite, a blank cell included.
void CDesignPage::SetBridgeAnalysis(CString sText) { m_pData->GetBridge()->m_nNonComposite = sText == "합성형" ? 0 : 1; }

void CDesignPage::SetGridTitle()
{
	// When ResetGridShape returns false the titles, widths and cell states are left alone;
	// SetDataInit still fills the values afterwards.
	if (!ResetGridShape(kRows, 2, 1))
		return;
	CGridCtrl& g = m_Grid;
	g.EnableReturnPass(TRUE, TRUE);
	XVGRIDTITLE titles[kRows];
	for (int i = 0; i < kRows; ++i)
	{
		titles[i].szTitle = kBasicTitles[i].szTitle;
		titles[i].szFormat = kBasicTitles[i].szFormat;
		titles[i].nWidth = kTitleWidth;
		titles[i].nAttrib2 = i == 0 ? 1 : 0;
	}
	InputXvGridTitle(&g, titles, kRows, 0, FALSE);
	g.SetTextBkColor(DesignGridColours::kEditable);
	g.SetColumnWidth(1, kValueWidth);
	g.SetRowHeightAll(kBasicRowHeight);
	g.SetTextMatrix(0, 0, kBasicTitles[0].szTitle);
	const BOOL bTU = m_pData->GetBridge()->IsTUGir();
	for (int r = 1; r < kRows; ++r)
		g.SetItemState(r, 1, GVIS_MODIFIED);
	// The flange gap of row 34 can be edited only on a TU girder bridge. The lock follows the loop
	// above because that loop makes each value cell editable. SetDataInit does the opposite for
	// the height base row, which a TU bridge locks.
	if (!bTU)
	{
		g.SetItemState(kRowTUGap, 1, GVIS_READONLY);
		g.SetItemBkColour(kRowTUGap, 1, DesignGridColours::kLocked);
	}
}

void CDesignPage::SetDataInit()
{
	if (!HasGrid())
		return;
	SetGridTitle();
	CGridCtrl& g = m_Grid;
	CGlobarOption* pOpt = m_pData->GetOwnGlobalOption();
	CDararIzidurApp* pBridge = m_pData->GetBridge();
	auto number = [&](int nRow, double d) { g.SetTextMatrix(nRow, 1, kBasicTitles[nRow].szFormat, d); };
	auto text = [&](int nRow, const CString& s) { g.SetTextMatrix(nRow, 1, s); };

	g.SetTextMatrix(0, 1, "설정값");
	text(kRowCondition, pOpt->GetStrDesignCondition());
	text(kRowGrade, GetStrBridgeGrade(pBridge->m_sBridgeGrade));
	text(kRowAnalysis, GetStrBridgeAnalysis(pBridge->m_nNonComposite));
	// The stored index is checked before it is used on the choice texts, and one out of range
	// shows a blank cell.
	const long nHeight = pOpt->GetDesignHeigtBase();
	text(kRowHeightBase, nHeight >= 0 && nHeight < CGirderHeightBaseDlg::kChoices
	                         ? CString(CGirderHeightBaseDlg::kChoiceTexts[nHeight])
	                         : CString());
	number(kRowMinUpper, pOpt->GetDesignUDFlangeMinThick(TRUE));
	number(kRowMinLower, pOpt->GetDesignUDFlangeMinThick(FALSE));
	number(kRowMinWeb, pOpt->GetDesignWebFalngeMinThick());
	text(kRowDeflection, pOpt->GetDesignAllowDeflection() ? kDesignApply : kDesignNotApply);
	number(kRowCarLoad, pOpt->GetDesignMaxWeightOfCarLoad() / kNPerKN);
	number(kRowSpliceLength, pOpt->GetDesignMaxLengthOfFieldSplice());
	CString s;
	// Start numbers are held from 0 and shown from 1: a stored 0 appears as 1, and SetDataSave
	// takes the 1 off again.
	s.Format("%ld", pOpt->GetDesignStartNumberOfGirder() + 1);
	text(kRowGirderNumber, s);
	s.Format("%ld", pOpt->GetDesignStartNumberOfSplice() + 1);
	text(kRowSpliceNumber, s);
	text(kRowUnit, pOpt->GetStrUnitTonfMeter());
	number(kRowSlopeDigits, (double)pOpt->GetDesignPointSlope());
	text(kRowFilletRule, pOpt->GetStrDesignDimensionOfFilletWeld());
	number(kRowFilletLength, pOpt->GetDesignMinLenOfFilletWeld());
	number(kRowNoGroove, pOpt->GetDesignThickWeldNoCut());
	number(kRowXGroove, pOpt->GetDesignThickXWeldApply());
	text(kRowZigzag, pOpt->GetDesignBoltHoleJigJaegOfHorPlate() != 0 ? kPlainType : kZigzag);
	text(kRowBoltByun, GetBoltArrage(pOpt->GetDesignBoltHoleArrangeByunSectionType()));
	text(kRowBoltCross, GetBoltArrage(pOpt->GetDesignBoltHoleArrangeCrossBeam()));
	number(kRowSlopeUp, pOpt->GetDesignBoltJongVSlopApplyUp());
	number(kRowSlopeDown, pOpt->GetDesignBoltJongVSlopApplyDn());
	number(kRowSlopeRound, (double)pOpt->GetDesignByundanVSlopRoundPos());
	text(kRowBracket, pOpt->GetStrDesignCrossBeamBracketType());
	text(kRowHStiffBracket, pOpt->GetStrDesignCrossBeamHStiffAtBracket());
	text(kRowHBracingDir, pOpt->GetStrDesignHBracingDirChange());
	text(kRowDeckMethod, pOpt->GetStrSlabCentDesignMethod());
	text(kRowSeismicGrade, pOpt->GetStrDegreeEarthQuake());
	text(kRowSeismicZone, pOpt->GetStrRegionEarthQuake());
	text(kRowFastSearch, pBridge->m_nSearchIP ? kDesignApply : kDesignNotApply);
	text(kRowBeamAtCenter, pOpt->GetStrInstallBeamAtCenter());
	text(kRowCrackEnv, pOpt->GetStrDesignAllowCrackWidthEnv());
	number(kRowTUGap, pOpt->GetInsulationVStiffUF());

	const BOOL bTU = pBridge->IsTUGir();
	// Set before the popup is attached to its cell, so it knows the girder type when it opens. The
	// grid is given the addresses of page members rather than of locals, so the dialogs outlast
	// this call.
	m_dlgHeightBase.m_nTUGir = bTU ? 1 : 0;
	g.SetUserComboDialog(kRowHeightBase, 1, &m_dlgHeightBase);
	g.SetUserComboDialog(kRowSeismicGrade, 1, &m_dlgSeismicGrade);
	g.SetUserComboDialog(kRowSeismicZone, 1, &m_dlgSeismicZone);
	for (int r : kListRows)
		g.SetCellType(r, 1, GVET_LIST);
	// Both states are set explicitly, so a refill after the bridge type has changed also unlocks
	// the row.
	if (bTU)
	{
		g.SetItemState(kRowHeightBase, 1, GVIS_READONLY);
		g.SetItemBkColour(kRowHeightBase, 1, DesignGridColours::kLocked);
	}
	else
		g.SetItemState(kRowHeightBase, 1, GVIS_MODIFIED);
	g.SetRedraw(TRUE, TRUE);
}

// Stores all rows at once, whichever cell was edited. Called on a grid that has not been filled,
// it would replace the options with blanks and zeros, so SetDataInit has to come first.
void CDesignPage::SetDataSave()
{
	if (!HasGrid())
		return;
	CGridCtrl& g = m_Grid;
	CGlobarOption* pOpt = m_pData->GetOwnGlobalOption();
	CDararIzidurApp* pBridge = m_pData->GetBridge();
	auto text = [&](int nRow) { return g.GetTextMatrix(nRow, 1); };
	auto number = [&](int nRow) { return CellNumber(g, nRow); };

	pOpt->SetStrDesignCondition(text(kRowCondition));
	// The deck concrete strength belongs to the material page, which keeps
	// Ec, n and the deck data in step with it: this page gives it the
	// strength of the bridge type only while none is set, and never
	// overwrites one typed there.
	CCalcData* pCalc = m_pData->GetCalcData();
	// The negated test also treats a value that is not a number as unset. Bridge type 0 gets 27
	// MPa and any other type 40 MPa.
	if (!(pCalc->m_dFck > 0))
		pCalc->m_dFck = pOpt->GetDesignBridgeType() == 0 ? kFckPlateGirder : kFckPrestressed;
	// Does more than store a text: the live loads of the grade are written to the calculation data
	// here too.
	SetBridgeGrade(text(kRowGrade));
	SetBridgeAnalysis(text(kRowAnalysis));
	pOpt->SetDesignMinThickOfUDFlate(number(kRowMinUpper), TRUE);
	pOpt->SetDesignMinThickOfUDFlate(number(kRowMinLower), FALSE);
	pOpt->SetDesignMinThickOfWebFlate(number(kRowMinWeb));
	pOpt->SetDesignAllowDeflection(text(kRowDeflection));
	pOpt->SetDesignMaxWeightOfCarLoad(number(kRowCarLoad) * kNPerKN);
	pOpt->SetDesignMaxLengthOfFieldSplice(number(kRowSpliceLength));
	pOpt->SetStrDesignDimensionOfFilletWeld(text(kRowFilletRule));
	pOpt->SetDesignMinLenOfFilletWeld(number(kRowFilletLength));
	pOpt->SetDesignThickWeldNoCut(number(kRowNoGroove));
	pOpt->SetDesignThickXWeldApply(number(kRowXGroove));
	// Code 0 is the zigzag layout. A text other than that one, blank included, is stored as 1, the
	// plain type.
	pOpt->SetDesignBoltHoleJigJaegOfHorPlate(text(kRowZigzag) == kZigzag ? 0 : 1);
	pOpt->SetDesignBoltHoleArrangeByunSectionType(GetBoltArrage(text(kRowBoltByun)));
	pOpt->SetDesignBoltHoleArrangeCrossBeam(GetBoltArrage(text(kRowBoltCross)));
	pOpt->SetDesignBoltJongVSlopApplyUp(number(kRowSlopeUp));
	pOpt->SetDesignBoltJongVSlopApplyDn(number(kRowSlopeDown));
	pOpt->SetStrDesignCrossBeamBracketType(text(kRowBracket));
	pOpt->SetStrDesignCrossBeamHStiffAtBracket(text(kRowHStiffBracket));
	pOpt->SetDesignStartNumberOfGirder(g.GetTextMatrixLong(kRowGirderNumber, 1) - 1);
	pOpt->SetDesignStartNumberOfSplice(g.GetTextMatrixLong(kRowSpliceNumber, 1) - 1);
	pOpt->SetStrDesignUnitTonfMeter(text(kRowUnit));
	// The cell is read as a real number and cut toward zero, so 2.9 digits become 2. The rounding
	// position in the next line is cut the same way.
	pOpt->SetDesignPointSlope((long)number(kRowSlopeDigits));
	pOpt->SetDesignByundanVSlopRoundPos((long)std::trunc(number(kRowSlopeRound)));
	pBridge->m_nGeneralB = 0;
	// Starts at the first choice, so a blank or unknown text in the height row is stored as 0.
	long nHeight = 0;
	for (long i = 0; i < CGirderHeightBaseDlg::kChoices; ++i)
		if (text(kRowHeightBase) == CGirderHeightBaseDlg::kChoiceTexts[i])
			nHeight = i;
	pOpt->SetDesignHeigtBase(nHeight);
	pOpt->SetStrDesignHBracingDirChange(text(kRowHBracingDir));
	pOpt->SetStrSlabCentDesignMethod(text(kRowDeckMethod));
	// The popup chooses grade I or II; a project that holds another grade
	// (내진특등급, risk factor 2.0) keeps it while its text stands in the
	// row, so an edit elsewhere on the page never lowers the seismic grade.
	const CString sGrade = text(kRowSeismicGrade);
	long nGrade = sGrade == CSeismicGradeDlg::kGradeI ? 0 : 1;
	const long nStoredGrade = pOpt->GetIdxDegreeEarthQuake();
	if (nStoredGrade > 1 && sGrade == pOpt->GetStrDegreeEarthQuake())
		nGrade = nStoredGrade;
	pOpt->SetDegreeEarthQuake(nGrade);
	// The popup has no button for a grade above 1, so -1 leaves none of them selected.
	m_dlgSeismicGrade.m_nRadio = nGrade <= 1 ? (int)nGrade : -1;
	const long nZone = text(kRowSeismicZone) == CSeismicZoneDlg::kZoneI ? 0 : 1;
	pOpt->SetRegionEarthQuake(nZone);
	m_dlgSeismicZone.m_nRadio = (int)nZone;
	pBridge->m_nSearchIP = text(kRowFastSearch) == kDesignApply ? 1 : 0;
	pOpt->SetStrInstallBeamAtCenter(text(kRowBeamAtCenter));
	pOpt->SetStrDesignAllowCrackWidthEnv(text(kRowCrackEnv));
	pOpt->SetInsulationVStiffUF(number(kRowTUGap));
}

// Restores the options of this page but keeps the bridge type, which is read before
// InitDesignBasic and put back after it.
void CDesignPage::SetDataDefault()
{
	CGlobarOption* pOpt = m_pData->GetOwnGlobalOption();
	const long nType = pOpt->GetDesignBridgeType();
	pOpt->InitDesignBasic();
	pOpt->SetDesignBridgeType(nType);
	m_dlgSeismicGrade.m_nRadio = 0;
	m_dlgSeismicZone.m_nRadio = 0;
	CDararIzidurApp* pBridge = m_pData->GetBridge();
	pBridge->m_nSearchIP = 1;
	pBridge->m_sBridgeGrade = "1 등급";
	pBridge->m_nNonComposite = 0;
	// The order matters: the fill puts the defaults in the cells, and the save then carries them
	// on to the grade loads and the calculation data. Saving first would write the old cell texts
	// over the defaults.
	SetDataInit();
	SetDataSave();
}

// Needs no page object: the row number picks the range, and a row without an entry in the table
// gives an empty message and is accepted as typed. The title and unit passed on make the message
// name the row as the user sees it.
CString CDesignPage::RefusedValueMessage(int nRow, const CString& sTyped)
{
	// Rows typed as numbers and the range each must lie in.  Plates of main
	// members are at least 8 mm thick (도로교설계기준, 강교 최소두께).
	static const RowRange kRanges[] = {
	    {kRowMinUpper, 8, 100, "mm"},     {kRowMinLower, 8, 100, "mm"},    {kRowMinWeb, 8, 100, "mm"},
	    {kRowCarLoad, 1, 1000, "kN"},     {kRowSpliceLength, 1000, 30000, "mm"},
	    {kRowSlopeDigits, 0, 6, ""},      {kRowFilletLength, 0, 1000, "mm"}, {kRowNoGroove, 0, 50, "mm"},
	    {kRowXGroove, 0, 100, "mm"},      {kRowSlopeUp, 0, 100, "%"},      {kRowSlopeDown, 0, 100, "%"},
	    {kRowSlopeRound, 0, 6, ""},       {kRowTUGap, 0, 500, "mm"},
	};
	const RowRange* pRange = FindRowRange(kRanges, nRow);
	if (pRange == nullptr)
		return CString();
	// Only the first dot is looked for, and the title is kept whole if it has none.
	CString sTitle = kBasicTitles[nRow].szTitle;
	// "5.  상판 최저두께 (mm)": the title without its number.
	const int nDot = sTitle.Find('.');
	if (nDot >= 0)
		sTitle = sTitle.Mid(nDot + 1).Trim();
	return RefusedNumberMessage(sTitle, sTyped, pRange->dMin, pRange->dMax, pRange->szUnit);
}

void CDesignPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	// A number row typed out of its range is refused: the page shows the
	// stored options again (every earlier edit was saved when it was made).
	if (HasGrid() && cell.col == 1)
	{
		// Checked before SetDataSave, while the options still hold the previous value; once saved,
		// the refused number would be what the refill shows.
		const CString sRefused = RefusedValueMessage(cell.row, m_Grid.GetTextMatrix(cell.row, cell.col));
		if (RefuseAndRefill(sRefused, *this))
			return;
	}
	SetDataSave();
	// Comes after the save, so the bridge works with the new gap already stored in the options.
	// Edits of other rows skip it.
	if (cell.row == kRowTUGap && cell.col == 1)
		m_pData->GetBridge()->SetInsultionVStiff();
	// The refill shows the stored values in their display formats and updates the locks and the
	// popups.
	SetDataInit();
}

void CDesignPage::FillDropDown(int nRow, int nCol)
{
	(void)nCol;
	// The items of option rows are the texts the options' own accessors give
	// code by code, so list, shown text and stored code always agree.
	CStringArray arr;
	// Walks the codes 0, 1, 2 and so on through one setter and text accessor of CGlobarOption, and
	// stops at the first empty text. An accessor used here must therefore return an empty text for
	// the first code past its last one, or the loop would not end. The probe is a local object, so
	// the project's options are not changed by opening a list.
	auto options = [&arr](void (CGlobarOption::*set)(long), CString (CGlobarOption::*get)() const) {
		CGlobarOption probe;
		for (long i = 0;; ++i)
		{
			(probe.*set)(i);
			const CString s = (probe.*get)();
			if (s.IsEmpty())
				break;
			arr.Add(s);
		}
	};
	// The cases match the rows in kListRows. A row added there needs a case here as well, or its
	// list would not be filled.
	switch (nRow)
	{
	case kRowCondition:
		options(&CGlobarOption::SetDesignCondition, &CGlobarOption::GetStrDesignCondition);
		break;
	case kRowGrade: AddAll(arr, {kGradeTexts[0], kGradeTexts[1], kGradeTexts[2]}); break;
	case kRowAnalysis: AddAll(arr, {GetStrBridgeAnalysis(0), GetStrBridgeAnalysis(1)}); break;
	case kRowDeflection:
	case kRowFastSearch: AddAll(arr, {kDesignApply, kDesignNotApply}); break;
	case kRowUnit: options(&CGlobarOption::SetDesignUnitTonfMeter, &CGlobarOption::GetStrUnitTonfMeter); break;
	case kRowFilletRule:
		options(&CGlobarOption::SetDesignDimensionOfFilletWeld, &CGlobarOption::GetStrDesignDimensionOfFilletWeld);
		break;
	case kRowZigzag:
		options(&CGlobarOption::SetDesignBoltHoleJigJaegOfHorPlate,
		        &CGlobarOption::GetStrDesignBoltHoleJigJaegOfHorPlate);
		break;
	case kRowBoltByun:
	// The texts come from GetBoltArrage itself, so the reverse lookup in SetDataSave finds
	// whichever one is chosen.
	case kRowBoltCross: AddAll(arr, {GetBoltArrage(0L), GetBoltArrage(1L), GetBoltArrage(2L)}); break;
	case kRowBracket:
		options(&CGlobarOption::SetDesignCrossBeamBracketType, &CGlobarOption::GetStrDesignCrossBeamBracketType);
		break;
	case kRowHStiffBracket:
		options(&CGlobarOption::SetDesignCrossBeamHStiffAtBracket,
		        &CGlobarOption::GetStrDesignCrossBeamHStiffAtBracket);
		break;
	case kRowHBracingDir:
		options(&CGlobarOption::SetDesignHBracingDirChange, &CGlobarOption::GetStrDesignHBracingDirChange);
		break;
	case kRowDeckMethod:
		options(&CGlobarOption::SetSlabCentDesignMethod, &CGlobarOption::GetStrSlabCentDesignMethod);
		break;
	case kRowBeamAtCenter:
	{
		CGlobarOption probe;
		// This option is a flag with two states, so both are listed directly, TRUE first, instead
		// of counting codes up to an empty text.
		for (BOOL b : {TRUE, FALSE})
		{
			probe.SetInstallBeamAtCenter(b);
			arr.Add(probe.GetStrInstallBeamAtCenter());
		}
		break;
	}
	case kRowCrackEnv:
		options(&CGlobarOption::SetDesignAllowCrackWidthEnv, &CGlobarOption::GetStrDesignAllowCrackWidthEnv);
		break;
	// Number rows and the three popup rows end here, and the grid's combo strings stay untouched.
	default: return;
	}
	m_Grid.SetComboString(arr);
}
