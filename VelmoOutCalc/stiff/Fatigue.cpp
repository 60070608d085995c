// Chapter 9.1: the stress cycles, the table of allowable fatigue stress
// ranges, the check positions and the details of check section 1.  Every
// allowable range is a formula over the named road class, loading path and
// cycle cells, so an edit of those cells in the finished book follows.
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DetailStepFields.h>

#include <algorithm>

namespace fatigue_sheet
{
constexpr long kCrossBeamLowerBracket = 1;  // the bracket kind "가로보(하)"
constexpr double kGussetRoundForD = 50.0;   // mm
constexpr double kCheckPosTextHeight = 7.0;
constexpr double kCheckPosDimScale = 500.0;

// The table of allowable ranges fsr (MPa), sheet rows 12 to 20; the
// trailing blanks of "91 ", "64 " and "84 " are the table's own.
const char* const kRangeCols[9][2] = {{"C", "F"},   {"G", "J"},   {"K", "N"},   {"O", "R"},  {"S", "W"},
                                      {"X", "AA"}, {"AB", "AE"}, {"AF", "AI"}, {"AJ", "AN"}};
const char* const kRanges[9][9] = {
    {"A", "442", "260", "168", "168", "351", "203", "168", "168"},
    {"B", "344", "203", "126", "112", "274", "161", "112", "112"},
    {"B´", "274", "161", "101", "84", "218", "126", "77", "77"},
    {"C", "250", "147", "91", "70", "196", "112", "70", "63"},
    {"", "", "", "", "84*", "", "", "84*", "77*"},
    {"D", "196", "112", "70", "49", "154", "91", "56", "35"},
    {"E", "154", "91 ", "56", "31", "119", "70", "42", "16"},
    {"E´", "112", "64 ", "40", "18", "84", "49", "28", "9"},
    {"F", "105", "84 ", "63", "56", "84", "63", "49", "42"},
};
const char* const kDbTemplate = "=IF(%%s=\"다재하경로\",IF(%%s=\"2백만회\",O%ld,G%ld),IF(%%s=\"2백만회\",AF%ld,X%ld))";
const char* const kDlTemplate = "=IF(%%s=\"다재하경로\",IF(%%s=\"50만회\",K%ld,G%ld),IF(%%s=\"50만회\",AB%ld,X%ld))";

CString RowTemplate(const char* szTemplate, long nRow)
{
	CString s;
	s.Format(szTemplate, nRow, nRow, nRow, nRow);
	return s;
}
}  // namespace fatigue_sheet

CString CXLUsingCheck::GetGussetCategory() const
{
	return GetGussetCategory(m_pStd ? m_pStd->GetVelmoBridgeApp() : nullptr);
}

CString CXLUsingCheck::GetGussetCategory(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr)
		return "E";
	return detail_fields::BracketPlateR(*pBridge, fatigue_sheet::kCrossBeamLowerBracket) >=
	               fatigue_sheet::kGussetRoundForD
	           ? "D"
	           : "E";
}

CString CXLUsingCheck::GetDetailCategory(int nSection, int nDetail, const CString& strGusset)
{
	switch (nDetail)
	{
	case 1:
		return "B";
	case 2:
		return "C";
	case 3:
		return "E";
	default:
		return nSection == 2 ? CString("C") : strGusset;
	}
}

BOOL CXLUsingCheck::IsStopRequested() const
{
	CVelmoOutExcel* pDriver = m_pStd ? m_pStd->GetVelmoOutExcel() : nullptr;
	return pDriver != nullptr && pDriver->IsAbort();
}

void CXLUsingCheck::PutText(const CString& strText, const char* szCol1, const char* szCol2, long nAdd, short nColor,
                            long nAlign, long nDecimal, const CString& strName)
{
	m_pCalcXL->SetXLText(m_pXL, strText, &m_nRow, szCol1, szCol2, nAdd, nColor, 9, 0, nAlign, strName, nDecimal);
}

void CXLUsingCheck::PutBox(const char* szCol1, const char* szCol2, long nRows)
{
	m_pCalcXL->SetXLTextSpan(m_pXL, "", &m_nRow, szCol1, szCol2, nRows, 1, 9, 0, 6, "", 3, 1, 2);
}

void CXLUsingCheck::PutBoxes(std::initializer_list<SBox> boxes)
{
	for (const SBox& b : boxes)
		PutBox(b.szCol1, b.szCol2, b.nRows);
}

void CXLUsingCheck::PutSpanText(const CString& strText, const char* szCol1, const char* szCol2, long nRows,
                                long nAlign, long nDecimal, short nColor)
{
	m_pCalcXL->SetXLTextSpan(m_pXL, strText, &m_nRow, szCol1, szCol2, nRows, nColor, 9, 0, nAlign, "", nDecimal, 0,
	                         2);
}

CString CXLUsingCheck::FillRefs(const char* szTemplate, std::initializer_list<const char*> names)
{
	CString strOut;
	const char* p = szTemplate;
	auto it = names.begin();
	while (*p)
	{
		if (p[0] == '%' && p[1] == 's')
		{
			strOut += it != names.end() ? m_pCalcXL->GetCellRef(*it++) : CString();
			p += 2;
			continue;
		}
		strOut += *p++;
	}
	return strOut;
}

void CXLUsingCheck::PutSectionHeader()
{
	PutSpanText("구분", "C", "D", 2, 6, 0);
	PutSpanText("상          세", "E", "X", 2, 6, 0);
	PutText("응 력", "Y", "AA", 0, 0, 6, 0);
	PutText(" fsr ( MPa ) ", "AB", "AI", 0, 0, 6, 0);
	PutSpanText("비  고", "AJ", "AN", 2, 6, 0);
	SetLines(1);
	PutText("범 주", "Y", "AA", 0, 0, 6, 0);
	PutText("DB 하중", "AB", "AE", 0, 0, 6, 0);
	PutText("DL 하중", "AF", "AI", 0, 0, 6, 0);
	SetLines(1);
}

void CXLUsingCheck::PutDetailRow(const char* szNo, const char* szText, const CString& strCategory, long nTableRow,
                                 BOOL bGusset, const char* szDB, const char* szDL, const char* szCategoryName)
{
	using namespace fatigue_sheet;
	if (szNo != nullptr)
		PutText(szNo, "C", "D", 0, 0, 6, 0);
	if (szText != nullptr)
		PutText(szText, "E", "X", 0, 1, 0, 3);
	PutText(strCategory, "Y", "AA", 0, 0, 6, 0, szCategoryName);
	CString strDB, strDL;
	if (bGusset)
	{
		const CString strDbE = RowTemplate(kDbTemplate, 18), strDbD = RowTemplate(kDbTemplate, 17);
		const CString strDlE = RowTemplate(kDlTemplate, 18), strDlD = RowTemplate(kDlTemplate, 17);
		// =IF(category="E", <E row>, <D row>), each half without its "=".
		const CString strDb = "=IF(%s=\"E\"," + strDbE.Mid(1) + "," + strDbD.Mid(1) + ")";
		const CString strDl = "=IF(%s=\"E\"," + strDlE.Mid(1) + "," + strDlD.Mid(1) + ")";
		strDB = FillRefs(strDb, {"거셋판 응력", "재하경로", "트럭하중수", "트럭하중수", "재하경로", "트럭하중수",
		                         "트럭하중수"});
		strDL = FillRefs(strDl, {"거셋판 응력", "재하경로", "차선하중수", "차선하중수", "재하경로", "차선하중수",
		                         "차선하중수"});
	}
	else
	{
		strDB = FillRefs(RowTemplate(kDbTemplate, nTableRow), {"재하경로", "트럭하중수", "트럭하중수"});
		strDL = FillRefs(RowTemplate(kDlTemplate, nTableRow), {"재하경로", "차선하중수", "차선하중수"});
	}
	PutText(strDB, "AB", "AE", 0, 0, 6, 0, szDB);
	PutText(strDL, "AF", "AI", 0, 0, 6, 0, szDL);
}

void CXLUsingCheck::PutWebDetailRows(const char* szSection, const CString& strGusset)
{
	const auto Name = [szSection](int nDetail, const char* szLoad)
	{
		CString s;
		s.Format("%s_%d_%s", szSection, nDetail, szLoad);
		return s;
	};
	PutDetailRow("①", "플랜지와 복부판의 연속 필렛 용접부", "B", 13, FALSE, Name(1, "DB"), Name(1, "DL"));
	SetLines(1);
	PutDetailRow("②", "수직보강재의 용접 끝부분", "C", 15, FALSE, Name(2, "DB"), Name(2, "DL"));
	SetLines(1);
	PutDetailRow("③", "수평보강재 용접 끝부분", "E", 18, FALSE, Name(3, "DB"), Name(3, "DL"));
	SetLines(1);
	PutDetailRow("④", "복부판에 부착된 가로보 연결용 거셋판 용접 끝부분", strGusset, 0, TRUE, Name(4, "DB"),
	             Name(4, "DL"), "거셋판 응력");
	PutText("* 거셋판 라운드 50 이상일 경우 D 범주 적용", "AQ", "AQ", 0, 1, 0, 3);
	SetLines(2);
}

void CXLUsingCheck::WriteFatigue()
{
	using namespace fatigue_sheet;
	CDataManage* pDM = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	if (pDM == nullptr || pCalcStd == nullptr || pBridge == nullptr)
		return;
	CFemModelingCalc fem(pDM, pCalcStd);
	CFemStressCalc stress(pDM, pCalcStd);
	const CString strGusset = GetGussetCategory();

	SetLines(0);
	m_pCalcXL->ClearCellNames();
	m_pCalcXL->SetXLText(m_pXL, "9. 사용성 검토", &m_nRow, "A", "A", 1, 0, 11, 1, 0, "", 3);
	PutText("9.1 피로검토 (☞ 도.설.기 3.3.4.1)", "B", "B", 1, 0, 0, 3);
	if (CVelmoOutExcel* pOut = m_pStd->GetVelmoOutExcel())
		pOut->SetProgress("10. 사용성 검토", pOut->GetProgress() + 10);

	// 가) the stress cycles, rows 3 to 7.
	PutText("가) 응력반복횟수", "B", "B", 1, 1, 0, 3);
	const long nCycleTop = m_nRow;
	PutBoxes({{"C", "J", 2}, {"K", "X", 1}, {"Y", "AE", 1}, {"AF", "AN", 2}});
	SetLines(1);
	PutBoxes({{"K", "Q", 1}, {"R", "X", 1}, {"Y", "AE", 1}});
	for (int k = 0; k < 2; ++k)
	{
		SetLines(1);
		PutBoxes({{"C", "J", 1}, {"K", "Q", 1}, {"R", "X", 1}, {"Y", "AE", 1}, {"AF", "AN", 1}});
	}
	m_nRow = nCycleTop;
	PutText("부재 및 하중구분", "D", "J", 0, 0, 6, 3);
	PutText("종방향 주부재", "K", "X", 0, 0, 6, 3);
	PutText("횡방향 부재", "Y", "AE", 0, 0, 6, 3);
	m_pCalcXL->SetXLTextSpan(m_pXL, "비  고", &m_nRow, "AF", "AN", 2, 0, 9, 0, 6, "", 3, 1, 2);
	SetLines(1);
	PutText("도로의 종류", "C", "G", 0, 0, 6, 3);
	PutText("트럭하중", "K", "Q", 0, 0, 6, 3);
	PutText("차선하중", "R", "X", 0, 0, 6, 3);
	PutText("트럭하중", "Y", "AE", 1, 0, 6, 3);
	PutText("고속,국도,주간선 도로", "C", "J", 0, 0, 6, 3);
	PutText("2 백만", "K", "Q", 0, 0, 6, 3);
	PutText("50 만", "R", "X", 0, 0, 6, 3);
	PutText("2 백만 이상", "Y", "AE", 1, 0, 6, 3);
	PutText("기타도로", "C", "J", 0, 0, 6, 3);
	PutText("10 만", "K", "Q", 0, 0, 6, 3);
	PutText("10 만", "R", "X", 0, 0, 6, 3);
	PutText("50 만", "Y", "AE", 1, 0, 6, 3);
	SetLines(1);  // row 8 stays empty

	// 나) the allowable ranges, rows 9 to 20.
	PutText("나) 허용응력 범위  fsr ( MPa )", "B", "B", 1, 1, 0, 3);
	const long nRangeTop = m_nRow;
	PutBoxes({{"C", "F", 2}, {"G", "W", 1}, {"X", "AN", 1}});
	SetLines(1);
	for (int c = 1; c < 9; ++c)
		PutBox(kRangeCols[c][0], kRangeCols[c][1], 1);
	for (int r = 0; r < 9; ++r)
	{
		if (IsStopRequested())
			return;
		SetLines(1);
		for (int c = 0; c < 9; ++c)
			PutBox(kRangeCols[c][0], kRangeCols[c][1], 1);
	}
	m_nRow = nRangeTop;
	PutText("응 력", "C", "F", 0, 0, 6, 0);
	PutText("다재하 경로구조", "G", "W", 0, 0, 6, 0);
	PutText("단재하 경로구조", "X", "AN", 1, 0, 6, 0);
	const char* const kCycleHeads[9] = {"범 주",   "10 만회", "50 만회", "200 만회",     "200 만회 이상",
	                                    "10 만회", "50 만회", "200 만회", "200 만회 이상"};
	for (int c = 0; c < 9; ++c)
		PutText(kCycleHeads[c], kRangeCols[c][0], kRangeCols[c][1], c == 8 ? 1 : 0, 0, 6, 0);
	for (int r = 0; r < 9; ++r)
	{
		if (IsStopRequested())
			return;
		for (int c = 0; c < 9; ++c)
			PutText(kRanges[r][c], kRangeCols[c][0], kRangeCols[c][1], 0, 0, 6, 0);
		SetLines(1);
	}
	SetLines(1);  // row 21 stays empty

	// 다) the check positions.
	PutText("다) 피로조사위치 및 응력범주의 설정", "B", "B", 1, 1, 0, 3);
	PutText("활하중에 의한 모멘트의 변동범위가 큰 단면에서 인장응력 및 교번응력이 발생하는 상세부에 대하여 ", "C",
	        "C", 1, 1, 0, 3);
	PutText("피로검토를 수행 한다.", "C", "C", 1, 1, 0, 3);
	PutText("⊙ 피로조사 단면위치", "C", "C", 1, 1, 0, 3);
	{
		CDavaro dom;
		dom.ClearEtt(1, 0);
		dom.SetScaleDim(kCheckPosDimScale);
		stress.OutputOfFatigueCheckPos(&dom, 0, kCheckPosTextHeight);
		m_pCalcXL->InsertDavaroByCols(m_pXL, &dom, &m_nRow, 2, 21, 1, 0, 0);
	}
	SetLines(1);

	CCalcData* pData = pDM->GetCalcData();
	const BOOL bOtherRoad = pData && pData->m_nFatigueRoad == 1;
	const BOOL bSinglePath = pData && pData->m_nFatigueStructure == 1;
	PutText("본 교량은", "C", "F", 0, 0, 6, 0);
	PutText(bOtherRoad ? "기타도로" : "주간선도로", "G", "J", 0, 3, 6, 0, "도로형태");
	PutText("에 속하는", "K", "N", 0, 0, 6, 0);
	PutText(bSinglePath ? "단재하경로" : "다재하경로", "O", "R", 0, 3, 6, 0, "재하경로");
	PutText("구조로서", "S", "V", 0, 0, 6, 0);
	PutText("트럭하중", "W", "Z", 0, 0, 6, 0);
	PutText(FillRefs("=IF(%s=\"주간선도로\",\"2백만회\",\"10만회\")", {"도로형태"}), "AA", "AC", 0, 0, 6, 0,
	        "트럭하중수");
	PutText("와 차선하중", "AD", "AH", 0, 0, 6, 0);
	PutText(FillRefs("=IF(%s=\"주간선도로\",\"50만회\",\"10만회\")", {"도로형태"}), "AI", "AK", 1, 0, 6, 0,
	        "차선하중수");
	PutText("에 대하여 검토 하는 것으로 한다.", "C", "C", 1, 0, 0, 3);

	// Check section 1.
	const long r0 = m_nRow;
	PutText("단면 1", "B", "D", 1, 0, 6, 0);
	m_pCalcXL->CopyXLPicture(m_pXL, "사용성검토_단면1", r0 + 1, "G");
	SetLines(12);
	const long T = m_nRow;
	if (IsStopRequested())
		return;
	PutSectionBoxes(4);
	m_nRow = T;
	PutSectionHeader();
	PutWebDetailRows("SEC1", strGusset);

	const long nSpans = pBridge->m_nQtyJigan;
	const int n = (int)std::min<long>(nSpans, 3);
	WriteFatigueSections(n);
	WriteFatigueStress(fem, stress, n);
}
