// The empirical design of the slab between the girders: the conditions under
// which the method may be used and the reinforcement it asks for, written on
// the centre span sheet cell by cell, and the prepared check sheet that
// takes the same inputs at fixed cells.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

namespace empirical
{
// Bar sizes by stored index.
constexpr double kBarSize[8] = {13, 16, 19, 22, 25, 29, 32, 35};

// The size a stored index stands for, as the sheet shows it; an index
// outside the table has no size and leaves the cell empty.
CString SizeText(long nIndex)
{
	CString s;
	if (nIndex >= 0 && nIndex < 8)
		s.Format("%g", kBarSize[nIndex]);
	return s;
}

using sheet_text::Fmt;

// Nominal area (mm²) × 1000 / spacing of the eight bar sizes; a size not
// among them gives 0, and so does a bar without a spacing
// (the spacing cell is a text, made a number by "*1").
constexpr const char* kBarArea =
    "=IF(%s*1>0,IF(%s=35,9.566*10^5/%s,IF(%s=32,7.942*10^5/%s,IF(%s=29,6.424*10^5/%s,IF(%s=25,5.067*10^5/%s,"
    "IF(%s=22,3.871*10^5/%s,IF(%s=19,2.865*10^5/%s,IF(%s=16,1.986*10^5/%s,IF(%s=13,1.267*10^5/%s,0)))))))),0)";

constexpr const char* kWithBarrier = "방호책 있음";
// The least concrete strength at 28 days the empirical design admits, MPa.
constexpr double kMinFck = 27.0;
constexpr const char* kWithoutBarrier = "방호책 없음";
// The least slab thickness the empirical design admits, without wearing
// surface, mm.
constexpr double kMinThick = 240.0;
// The least depth between the outer faces of the top and bottom bars, mm.
constexpr double kMinCoreDepth = 150.0;
}  // namespace empirical

// One face of the rebar table: its bars and what they are checked against.
struct CXLDesignFloor::EmpiricalFace
{
	const char* szGroup;  // group box text, on the group's first face only
	long nGroupRows;
	const char* szFace;
	const char* szBaseKey;  // base of the requirement
	double dPercent;        // 0: twice the base
	const char* szReqKey;
	long nBars;             // 1 or 2
	long nSize[2];          // stored bar indices
	double dSpacing;
	// A bottom face: the name its provided area keeps for the slab end.  An
	// end face: that name, whose bars run on through the end beside its own.
	const char* szGeneralKey;
};

double CXLDesignFloor::GetEmpiricalCantileverLength(long bLeft) const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDM == nullptr)
		return 0.0;
	// The length the driver's choice of sheets rests on, so the sheet and
	// that choice never disagree.
	return CCalcGeneral(pDM).GetExperienceCantileverLength(bLeft ? 1 : 0);
}

void CXLDesignFloor::WriteEmpiricalSectionCheck()
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr)
		return;
	WriteEmpiricalConditions();
	WriteEmpiricalRebarAmounts();
}

void CXLDesignFloor::WriteEmpiricalConditions()
{
	namespace rec = deck_record;
	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	const double T = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	const double L = CCalcGeneral(pDM).CalcCentPart_L();
	const double aSide[2] = {GetEmpiricalCantileverLength(1), GetEmpiricalCantileverLength(0)};
	const BOOL bBarrier[2] = {pBridge->GetCurGuardWall(0) != nullptr, pBridge->GetCurGuardWall(2) != nullptr};

	// ① to ④ beside the box of the slab data.
	struct DataRow
	{
		const char* szMark;
		const char* szText;
		const char* szLabel;
		double dValue;
		const char* szKey;
	};
	const DataRow kRows[5] = {
	    {"①", "지지부재    :  강거더", nullptr, 0.0, nullptr},
	    {"②", "콘크리트가 현장타설되고 습윤양생되어야 함.", "바닥판두께", T, "THICK_SLAB"},
	    {"③", "주거더 플랜지부의 헌치와 같이 국부적으로 두껍게", "유효지간", L, "LENGTH_SLAB"},
	    {nullptr, "한 곳을 제외한 상태에서 전체적으로 바닥판의 두께가 일정함.", "철근덮개 (상면)", rec::CoverTop(pCalc),
	     "COVER_UP"},
	    {"④", "바닥판 두께에 대한 유효지간의 비가 6 이상 15 이하", "철근덮개 (하면)", rec::CoverBottom(pCalc),
	     "COVER_DN"},
	};
	for (const DataRow& r : kRows)
	{
		if (r.szMark)
			PutText(r.szMark, "C", "C", 0, 0, 6);
		PutText(r.szText, "D", "D", 0, 0, 0);
		if (r.szLabel == nullptr)
		{
			PutTextBox("바 닥 판 제 원", "S", "AA", 0, 6);
			SetLines(1);
			continue;
		}
		PutTextBox(r.szLabel, "S", "W", 0, 6);
		PutTextBox("", "X", "AA", 0, 6);
		PutText(empirical::Fmt("%g", r.dValue), "X", "Z", 0, 3, 6, 0, r.szKey, 1);
		PutText("mm", "AA", "AA", 1, 1, 0);
	}

	// The ratio row reads as the chain 6 < L / T = ratio < 15.
	PutNumber(6, "D", "D", 0, 0, 6, 0, "MIN_SLABTHICK_RATE", 0);
	PutText(FillFormula("=%s", {"LENGTH_SLAB"}), "F", "G", 0, 0, 6, 0, "LENGTH_SLAB_PARA", 0);
	PutText("'/", "H", "H", 0, 0, 6);
	PutText(FillFormula("=%s", {"THICK_SLAB"}), "I", "J", 0, 0, 6, 0, "THICK_SLAB_PARA", 0);
	PutText("'=", "K", "K", 0, 0, 6);
	// A slab without thickness between the haunches has no ratio: 0, and the
	// verdict names the missing thickness rather than a division by zero.
	PutText(FillFormula("=IF(%s>0,%s/%s,0)", {"THICK_SLAB_PARA", "LENGTH_SLAB_PARA", "THICK_SLAB_PARA"}), "L", "M", 0,
	        0, 6, 0, "RATE", 2);
	PutNumber(15, "O", "O", 0, 0, 6, 0, "MAX_SLABTHICK_RATE", 0);
	// The signs show "=" on a limit, which the condition admits.
	PutText(FillFormula(R"~(=IF(%s>0,IF(%s<%s,"<",IF(%s=%s,"=",">")),""))~",
	                    {"THICK_SLAB_PARA", "MIN_SLABTHICK_RATE", "RATE", "MIN_SLABTHICK_RATE", "RATE"}),
	        "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=IF(%s>0,IF(%s<%s,"<",IF(%s=%s,"=",">")),""))~",
	                    {"THICK_SLAB_PARA", "RATE", "MAX_SLABTHICK_RATE", "RATE", "MAX_SLABTHICK_RATE"}),
	        "N", "N", 0, 0, 6);
	// "6 이상 15 이하": both limits themselves are allowed.
	PutText(FillFormula(R"~(=IF(%s>0,IF(AND(%s>=%s,%s<=%s),"... O.K","...N.G"),"...N.G 두께 입력 없음"))~",
	                    {"THICK_SLAB_PARA", "RATE", "MIN_SLABTHICK_RATE", "RATE", "MAX_SLABTHICK_RATE"}),
	        "Q", "Q", 1, 3, 0);

	// ⑤ and ⑦ are judged from the slab data, as the prepared check sheet and
	// the text report judge them, instead of standing as met for any slab.
	PutText("⑤", "C", "C", 0, 0, 6);
	PutText("바닥판의 상부와 하부에 배근된 철근의 외측면 사이의 두께가 150mm 이상", "D", "D", 1, 1, 0);
	WriteEmpiricalCoreDepth();

	PutText("⑥", "C", "C", 0, 0, 6);
	PutText("유효지간이 표준차선폭 3.6m 이하", "D", "D", 1, 1, 0);
	PutText(FillFormula("=%s/1000", {"LENGTH_SLAB"}), "D", "E", 0, 0, 6, 0, "LENGTH_SLAB_PARA", 3);
	PutNumber(3.6, "G", "H", 0, 0, 6, 0, "WIDTH_LANE", 3);
	// "3.6m 이하": a span of the lane width itself is allowed.
	PutText(FillFormula(R"~(=IF(%s<%s,"<",IF(%s=%s,"=",">")))~",
	                    {"LENGTH_SLAB_PARA", "WIDTH_LANE", "LENGTH_SLAB_PARA", "WIDTH_LANE"}),
	        "F", "F", 0, 0, 6);
	PutText(FillFormula(R"~(=IF(%s<=%s,"... O.K","... N.G"))~", {"LENGTH_SLAB_PARA", "WIDTH_LANE"}), "J", "J", 1, 3, 0);

	PutText("⑦", "C", "C", 0, 1, 0);
	PutText("바닥판의 흠집, 마모면, 그리고 보호덮개층을 제외한 바닥판의 최소두께가 240mm", "D", "D", 1, 0, 0);
	PutText(FillFormula("=%s", {"THICK_SLAB"}), "D", "E", 0, 0, 6, 0, "THICK_EMPIRICAL", 0);
	PutNumber(empirical::kMinThick, "G", "H", 0, 0, 6, 0, "MIN_THICK_EMPIRICAL", 0);
	PutText("mm", "I", "I", 0, 1, 0);
	PutText(FillFormula(R"~(=IF(%s>%s,">",IF(%s=%s,"=","<")))~",
	                    {"THICK_EMPIRICAL", "MIN_THICK_EMPIRICAL", "THICK_EMPIRICAL", "MIN_THICK_EMPIRICAL"}),
	        "F", "F", 0, 0, 6);
	PutText(FillFormula(R"~(=IF(%s>=%s,"... O.K","... N.G"))~", {"THICK_EMPIRICAL", "MIN_THICK_EMPIRICAL"}), "J", "J",
	        1, 3, 0);

	PutText("⑧", "C", "C", 0, 1, 0);
	PutText("캔틸레버부의 길이가 내측바닥판 두께의 5배 이상이거나, 캔틸레버부의 길이가 내측", "D", "D", 1, 1, 0);
	PutText("바닥판 두께의 3배 이상이고 구조적으로 연속적인 콘크리트 방호책과 합성이 된 경우", "D", "D", 1, 1, 0);
	struct SideKeys
	{
		const char* szLabel;
		const char* szGuard;
		const char* szLength;
		const char* szCoeff;
		const char* szMin;
	};
	static const SideKeys kSides[2] = {
	    {"좌측 캔틸레버 길이", "ISLEFTGUARD", "LENGTH_LEFT", "LEFT_GUARD_COEFF", "MIN_LENGTH_LEFT"},
	    {"우측 캔틸레버 길이", "ISRIGHTGUARD", "LENGTH_RIGHT", "GUARDCOEFF_RIGHT", "MIN_LENGTH_RIGHT"},
	};
	for (int i = 0; i < 2; ++i)
	{
		const SideKeys& k = kSides[i];
		CString strGuard;
		strGuard.Format("(%s)", bBarrier[i] ? empirical::kWithBarrier : empirical::kWithoutBarrier);
		PutText(k.szLabel, "D", "D", 0, 1, 0);
		PutText(strGuard, "I", "L", 0, 3, 6, 0, k.szGuard, 3);
		PutText("':", "M", "M", 0, 0, 6);
		PutText(empirical::Fmt("=%g", aSide[i] * 0.001), "N", "O", 0, 3, 6, 0, k.szLength, 3);
		PutText(FillFormula("=%s/1000", {"THICK_SLAB"}), "Q", "R", 0, 0, 6, 0, "THICK_SLAB_PARA", 3);
		PutText("×", "S", "S", 0, 0, 6);
		// The coefficient follows the barrier cell, so an edited barrier
		// text changes the check.
		CString strCoeff;
		strCoeff.Format(R"~(=IF(%%s="(%s)",3,5))~", empirical::kWithBarrier);
		PutText(FillFormula(strCoeff, {k.szGuard}), "T", "T", 0, 0, 6, 0, k.szCoeff, 0);
		PutText("'=", "U", "U", 0, 0, 6);
		PutText(FillFormula("=%s*%s", {"THICK_SLAB_PARA", k.szCoeff}), "V", "W", 0, 0, 6, 0, k.szMin, 3);
		// "5배 이상" / "3배 이상": a cantilever of the minimum length itself
		// passes, as the driver's choice of sheets takes it.
		PutText(FillFormula(R"~(=IF(%s>%s,">",IF(%s=%s,"=","<")))~", {k.szLength, k.szMin, k.szLength, k.szMin}), "P",
		        "P", 0, 0, 6);
		PutText(FillFormula(R"~(=IF(%s>=%s,"... O.K","... N.G"))~", {k.szLength, k.szMin}), "Y", "Y", 1, 3, 0);
	}

	// The empirical design asks concrete of 27 MPa or more at 28 days: the
	// project's fck is judged against it, as the text report does.
	PutText("⑨", "C", "C", 0, 0, 6);
	PutText(empirical::Fmt("콘크리트의 28일 압축강도는 %.0f MPa 이상", empirical::kMinFck), "D", "D", 1, 1, 0);
	PutNumber(pCalc->m_dFck, "D", "E", 0, 0, 6, 0, "FCK_EMPIRICAL", 1);
	PutNumber(empirical::kMinFck, "G", "H", 0, 0, 6, 0, "MIN_FCK_EMPIRICAL", 0);
	PutText(FillFormula(R"~(=IF(%s>%s,">",IF(%s=%s,"=","<")))~",
	                    {"FCK_EMPIRICAL", "MIN_FCK_EMPIRICAL", "FCK_EMPIRICAL", "MIN_FCK_EMPIRICAL"}),
	        "F", "F", 0, 0, 6);
	PutText(FillFormula(R"~(=IF(%s>=%s,"... O.K","... N.G"))~", {"FCK_EMPIRICAL", "MIN_FCK_EMPIRICAL"}), "J", "J", 1,
	        3, 0);
	PutText("⑩", "C", "C", 0, 0, 6);
	PutText("철근 콘크리트 바닥판은 바닥판을 지지하는 구조부재들과 완전합성거동", "D", "D", 2, 1, 0);
}

// The depth between the outer faces of the bars: the slab less the two
// covers, which reach the bar centres, plus half of each face's first main
// bar (the top layer the empirical bars, the bottom one the general-zone
// bars, as the rebar table takes them).  A face without a bar size cannot
// be judged and fails.
void CXLDesignFloor::WriteEmpiricalCoreDepth()
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	const long nTop = rec::EmpTopIndex(pCalc, 0);
	const long nBottom = rec::BarIndex(pCalc, 2, rec::kMainGen1);
	const bool bBars = nTop >= 0 && nTop < 8 && nBottom >= 0 && nBottom < 8;
	const double dHalfBars =
	    bBars ? (GetBarNominalDiameter((long)empirical::kBarSize[nTop]) +
	             GetBarNominalDiameter((long)empirical::kBarSize[nBottom])) /
	                2.0
	          : 0.0;
	CString strDepth;
	strDepth.Format("=%%s-%%s-%%s+%g", dHalfBars);
	PutText(FillFormula(strDepth, {"THICK_SLAB", "COVER_UP", "COVER_DN"}), "D", "E", 0, 0, 6, 0, "CORE_DEPTH", 1);
	PutNumber(empirical::kMinCoreDepth, "G", "H", 0, 0, 6, 0, "MIN_CORE_DEPTH", 0);
	PutText("mm", "I", "I", 0, 1, 0);
	PutText(FillFormula(R"~(=IF(%s>%s,">",IF(%s=%s,"=","<")))~",
	                    {"CORE_DEPTH", "MIN_CORE_DEPTH", "CORE_DEPTH", "MIN_CORE_DEPTH"}),
	        "F", "F", 0, 0, 6);
	if (bBars)
		PutText(FillFormula(R"~(=IF(%s>=%s,"... O.K","... N.G"))~", {"CORE_DEPTH", "MIN_CORE_DEPTH"}), "J", "J", 1, 3,
		        0);
	else
		PutText("... N.G 철근 입력 없음", "J", "J", 1, 3, 0);
}

void CXLDesignFloor::WriteEmpiricalRebarAmounts()
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();

	PutText("2) 철근 배근량", "B", "B", 1, 1, 0);
	PutText("①", "C", "C", 0, 0, 6);
	PutText("지간방향", "D", "D", 0, 1, 0);
	PutText("':", "I", "I", 0, 0, 6);
	PutText("하부철근량 - 콘크리트 바닥판 단면의 0.4% 이상", "J", "J", 1, 1, 0);
	PutText("상부철근량 - 콘크리트 바닥판 단면의 0.3% 이상", "J", "J", 1, 1, 0);
	PutText("②", "C", "C", 0, 0, 6);
	PutText("지간방향에 직각방향", "D", "D", 0, 1, 0);
	PutText("':", "I", "I", 0, 0, 6);
	PutText("하부철근량 - 콘크리트 바닥판 단면의 0.3% 이상", "J", "J", 1, 1, 0);
	PutText("상부철근량 - 콘크리트 바닥판 단면의 0.3% 이상", "J", "J", 1, 1, 0);
	PutText("3) 사용 철근량", "B", "B", 1, 1, 0);

	PutText("* 여기서 바닥판 슬래브 단면적", "C", "C", 0, 1, 0);
	PutText("'=", "K", "K", 0, 1, 0);
	PutNumber(1000, "L", "M", 0, 0, 6, 0, "UNIT_LEN", 0);
	PutText("×", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s", {"THICK_SLAB"}), "O", "P", 0, 0, 6, 0, "THICK_SLAB_PARA", 0);
	PutText("'=", "Q", "Q", 0, 0, 6);
	PutText(FillFormula("=%s*%s", {"UNIT_LEN", "THICK_SLAB_PARA"}), "R", "T", 0, 0, 6, 0, "SLAB_AREA", 3);
	PutText("㎟", "U", "U", 1, 1, 0);

	PutTextBox("위    치", "B", "J", 0, 6);
	PutTextBox("산 정 식", "K", "W", 0, 6);
	PutTextBox("검  토", "X", "Z", 0, 6);
	SetLines(1);

	const long p = 2;  // the centre slab's record
	const EmpiricalFace kFaces[6] = {
	    // The bottom layer is the record's general-zone bars, the top layer the
	    // empirical bars, as the deck rebar check step enters them.
	    {"주 철 근", 8, "하면철근", "SLAB_AREA", 0.4, "Asreq_MainLo", 2,
	     {rec::BarIndex(pCalc, p, rec::kMainGen1), rec::BarIndex(pCalc, p, rec::kMainGen2)}, rec::MainSpacing(pCalc, p),
	     "Asuse_MainLo"},
	    {nullptr, 0, "상면철근", "SLAB_AREA", 0.3, "Asreq", 2,
	     {rec::EmpTopIndex(pCalc, 0), rec::EmpTopIndex(pCalc, 1)}, rec::EmpTopSpacing(pCalc), nullptr},
	    {"배력철근", 4, "하면철근", "SLAB_AREA", 0.3, "Asreq_BaeLo", 1, {rec::BarIndex(pCalc, p, rec::kDistGen), -1},
	     rec::DistSpacing(pCalc, p), "Asuse_BaeLo"},
	    {nullptr, 0, "상면철근", "SLAB_AREA", 0.3, "Asreq", 1, {rec::EmpDistTopIndex(pCalc), -1},
	     rec::EmpDistTopSpacing(pCalc), nullptr},
	    {"단부보강철근", 6, "주철근", "Asreq_MainLo", 0.0, "Asreq", 2,
	     {rec::BarIndex(pCalc, p, rec::kMainEnd1), rec::BarIndex(pCalc, p, rec::kMainEnd2)},
	     rec::EndMainSpacing(pCalc, p), "Asuse_MainLo"},
	    {nullptr, 0, "배력철근", "Asreq_BaeLo", 0.0, "Asreq", 1, {rec::BarIndex(pCalc, p, rec::kDistEnd), -1},
	     rec::EndDistSpacing(pCalc, p), "Asuse_BaeLo"},
	};
	for (const EmpiricalFace& f : kFaces)
		WriteEmpiricalFace(f);
}

void CXLDesignFloor::WriteEmpiricalFace(const EmpiricalFace& f)
{
	const long nRows = f.nBars == 2 ? 4 : 2;
	// The mark the yield strength gives the bars.
	CCalcData* pCalc = GetCalcData();
	const CString strMark = pCalc->m_dFy >= 400.0 ? "H" : "D";
	auto box = [&](const CString& strText, const char* c1, const char* c2, long nSpan) {
		if (m_pXLCell)
			m_pXLCell->SetXLTextSpan(m_pXL, strText, &m_nRow, c1, c2, nSpan, 0, 9, 0, 6, "", 3, 1, 2);
	};
	if (f.szGroup)
		box(f.szGroup, "B", "D", f.nGroupRows);
	box(f.szFace, "E", "G", nRows);
	box("필요철근량", "H", "J", 1);
	box("", "K", "W", 1);
	box(" ", "X", "Z", nRows);

	PutText(FillFormula("=%s", {f.szBaseKey}), "L", "M", 0, 0, 6, 0, "PARA1", 0);
	PutText("×", "N", "N", 0, 0, 6);
	if (f.dPercent > 0.0)
	{
		PutNumber(f.dPercent, "O", "P", 0, 0, 6, 0, "PARA2", 1);
		PutText("%", "Q", "Q", 0, 0, 6);
		PutText("'=", "R", "R", 0, 0, 6);
		PutText(FillFormula("=%s*%s/100", {"PARA1", "PARA2"}), "S", "U", 0, 0, 6, 0, f.szReqKey, 1);
	}
	else
	{
		PutText("2 배", "O", "P", 0, 0, 6);
		PutText(FillFormula("=%s*2", {"PARA1"}), "S", "U", 0, 0, 6, 0, f.szReqKey, 1);
	}
	// The slab end holds the bottom bars that run on through it beside its
	// own (도로교설계기준, 바닥판 단부 보강): the row names the part they give.
	const bool bEnd = f.dPercent <= 0.0 && f.szGeneralKey != nullptr;
	if (bEnd)
		PutText(FillFormula(R"~(="( 일반부 "&ROUND(%s,1)&" mm² 포함 )")~", {f.szGeneralKey}), "W", "W", 0, 1, 0);
	PutText("mm²", "V", "V", 1, 0, 6);

	const long nBarRows = f.nBars == 2 ? 3 : 1;
	box("사용철근량", "H", "J", nBarRows);
	box("", "K", "W", nBarRows);
	static const char* const kTwo[2] = {"Asuse1", "Asuse2"};
	for (long i = 0; i < f.nBars; ++i)
	{
		const char* szAreaKey = f.nBars == 2 ? kTwo[i] : "Asuse";
		PutText(strMark, "L", "L", 0, 3, 6);
		PutText(empirical::SizeText(f.nSize[i]), "M", "M", 0, 3, 6, 0, "DIA", 0);
		PutText("@", "N", "N", 0, 0, 6);
		PutText(empirical::Fmt("%g", f.dSpacing), "O", "P", 0, 3, 6, 0, "CTC", 0);
		PutText("'=", "R", "R", 0, 0, 6);
		const char* d = "DIA";
		const char* c = "CTC";
		PutText(FillFormula(empirical::kBarArea, {c, d, c, d, c, d, c, d, c, d, c, d, c, d, c, d, c}), "S", "U", 0, 0, 6, 0,
		        szAreaKey, 1);
		if (!(f.dSpacing > 0.0))
			PutText("← 간격 입력 없음", "W", "W", 0, 3, 0);
		PutText("mm²", "V", "V", f.nBars == 2 ? 1 : 0, 0, 6);
		if (f.nBars == 2 && i == 0 && m_pXL)
		{
			CString c1, c2;
			c1.Format("L%ld", m_nRow);
			c2.Format("V%ld", m_nRow);
			m_pXL->CellLine(c1, c2, 4, 1, 2);
		}
	}
	if (f.nBars == 2)
	{
		PutText("소계", "Q", "Q", 0, 1, 0);
		PutText(FillFormula("=%s+%s", {"Asuse1", "Asuse2"}), "S", "U", 0, 0, 6, 0, "Asuse", 1);
		PutText("mm²", "V", "V", 0, 0, 6);
		SetLines(-3);
	}
	else
		SetLines(-1);
	if (bEnd)
		PutText(FillFormula(R"~(=IF(AND(%s+%s>0,%s+%s>=%s),"O.K","N.G"))~",
		                    {"Asuse", f.szGeneralKey, "Asuse", f.szGeneralKey, f.szReqKey}),
		        "X", "Z", nRows, 3, 6);
	else
	{
		if (f.szGeneralKey != nullptr && m_pXLCell)
			m_pXLCell->AddCellAlias(m_pXL, "Asuse", f.szGeneralKey);
		PutText(FillFormula(R"~(=IF(AND(%s>0,%s>=%s),"O.K","N.G"))~", {"Asuse", "Asuse", f.szReqKey}), "X", "Z", nRows,
		        3, 6);
	}
}

void CXLDesignFloor::WriteEmpiricalDesign()
{
	namespace rec = deck_record;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr)
		return;
	const double T = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	const double L = CCalcGeneral(pDM).CalcCentPart_L();

	// "3.3 경험적 설계검토" gives "3.3 경험적 설계법에 의한 바닥판 슬래브계산".
	const CString strWords = "경험적 설계법에 의한 바닥판 슬래브계산";
	const CString strSheet = m_pXL ? m_pXL->GetSheetName() : CString();
	const int nAt = strSheet.Find("경");
	const CString strPrefix = nAt > 1 ? strSheet.Left(nAt - 1) : CString();
	const CString strTitle = strPrefix.IsEmpty() ? strWords : strPrefix + " " + strWords;

	m_nRow = 1;
	PutText(strTitle, "A", "A", 3, 0, 0, 1);
	PutNumber(T, "AL", "AN", 1, 0, 6, 0, "", 0);
	PutNumber(L, "AL", "AN", 1, 0, 6, 0, "", 0);
	PutNumber(rec::CoverTop(pCalc), "AL", "AN", 1, 0, 6, 0, "", 0);
	PutNumber(rec::CoverBottom(pCalc), "AL", "AN", 1, 0, 6, 0, "", 0);
	// The concrete strength below the covers: the sheet judges condition ⑨
	// (27 MPa or more at 28 days) from it, as the centre span sheet does.
	PutNumber(pCalc->m_dFck, "AL", "AN", 8, 0, 6, 0, "", 1);

	for (int nSide = 0; nSide < 2; ++nSide)
	{
		const BOOL bBarrier = pBridge->GetCurGuardWall(nSide == 0 ? 0 : 2) != nullptr;
		PutText(bBarrier ? "(방호책있음)" : "(방호책없음)", "M", "Q", 0, 3, 6);
		PutNumber(GetEmpiricalCantileverLength(nSide == 0 ? 1 : 0) * 0.001, "S", "U", nSide == 0 ? 1 : 12, 3, 6, 0, "",
		          3);
	}

	const long p = 2;  // the centre slab's record
	struct Bar
	{
		long nIndex;
		double dSpacing;
		long nAdvance;
	};
	const Bar kBars[9] = {
	    // Bottom main, top main, bottom and top distribution: the bottom layer
	    // is the record's general-zone bars, the top layer the empirical bars.
	    {rec::BarIndex(pCalc, p, rec::kMainGen1), rec::MainSpacing(pCalc, p), 1},
	    {rec::BarIndex(pCalc, p, rec::kMainGen2), rec::MainSpacing(pCalc, p), 2},
	    {rec::EmpTopIndex(pCalc, 0), rec::EmpTopSpacing(pCalc), 1},
	    {rec::EmpTopIndex(pCalc, 1), rec::EmpTopSpacing(pCalc), 2},
	    {rec::BarIndex(pCalc, p, rec::kDistGen), rec::DistSpacing(pCalc, p), 2},
	    {rec::EmpDistTopIndex(pCalc), rec::EmpDistTopSpacing(pCalc), 2},
	    {rec::BarIndex(pCalc, p, rec::kMainEnd1), rec::EndMainSpacing(pCalc, p), 1},
	    {rec::BarIndex(pCalc, p, rec::kMainEnd2), rec::EndMainSpacing(pCalc, p), 2},
	    {rec::BarIndex(pCalc, p, rec::kDistEnd), rec::EndDistSpacing(pCalc, p), 1},
	};
	const CString strMark = rec::BarGrade(pCalc);
	for (const Bar& b : kBars)
	{
		PutText(strMark, "U", "U", 0, 3, 6);
		PutText(empirical::SizeText(b.nIndex), "V", "W", 0, 3, 6, 0, "", 0);
		PutNumber(b.dSpacing, "Y", "Z", b.nAdvance, 3, 6, 0, "", 0);
	}
}
