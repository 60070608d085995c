// The load items of the centre span sheet: the dead load with the design
// span, the wheel loads of the design truck, the tank and the tank trailer,
// and the centrifugal load.  Every moment is a formula over the cells the
// items above it registered, so an edited span or wheel load recomputes the
// whole sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/PlateGirder.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>
#include <vector>

namespace
{
// How far (mm) the pair's clear span may lie from the span of the centre
// part and still be the words that derive it.
constexpr double kSpanTextTolerance = 0.5;

// The span of the centre part as the deck design computes it (mm).
double CenterPartSpan(CVelmoOutCalcStd* pStd)
{
	CDataManage* pDM = pStd ? pStd->GetDataManage() : nullptr;
	if (pDM == nullptr)
		return 0.0;
	if (const CCalcGeneral* pGeneral = pStd->GetCalcGeneral())
		return pGeneral->CalcCentPart_L();
	const CCalcGeneral general(pDM);
	return general.CalcCentPart_L();
}
}  // namespace

// ---- dead load --------------------------------------------------------------------

CXLDesignFloor::CenterSpanGeometry CXLDesignFloor::GetCenterSpanGeometry() const
{
	namespace rec = deck_record;
	CenterSpanGeometry g;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return g;
	g.nGirders = pBridge->GetGirdersu();
	g.dL = CenterPartSpan(m_pStd);
	g.dT = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	CPlateGirderApp* pGir0 = g.nGirders > 0 ? pBridge->GetGirder(0) : nullptr;
	if (pGir0)
		if (CPlateBasicIndex* pBx = pGir0->GetCrossBxAtMinFlangeWidth())
			g.dS = pGir0->GetDisGirderToGirder(pBx);
	// The pair shown is the one whose clear span is the span of the centre
	// part: the widest (of equal ones the last), so the words beside the
	// span derive the value they stand beside.
	double dBest = 0.0;
	for (long j = 0; j + 1 < g.nGirders; ++j)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(j);
		CPlateGirderApp* pNext = pBridge->GetGirder(j + 1);
		if (pGir == nullptr || pNext == nullptr)
			continue;
		const double s = std::fabs(pNext->m_dGirderCenter - pGir->m_dGirderCenter);
		CPlateBasicIndex* pBxSupport = pGir->GetBxOnJijum(0);
		const double tw = pBxSupport ? pGir->GetThickJewon(2, pBxSupport, 0, 0, 0, 1, 1) : 0.0;
		const double bf = pGir->GetMaxWidthFlange(TRUE);
		const double dClear = s - tw - (bf - tw) / 2.0;
		if (dClear > 0.0 && dClear >= dBest)
		{
			dBest = dClear;
			g.dPairS = s;
			g.dPairTw = tw;
			g.dPairBf = bf;
		}
	}
	return g;
}

void CXLDesignFloor::WriteCenterSpanRow(const CenterSpanGeometry& g)
{
	PutText("계산지간 L", "C", "C", 0, 1, 0);
	PutText("=", "F", "F", 0, 0, 6);
	if (g.nGirders > 2)
	{
		PutNumber(g.dL * 0.001, "G", "I", 0, 3, 6, 0, "CEN_DEAD_L", 3);
		// The words derive the span only where the deck design takes it from
		// that pair's spacing, web and flange; a span measured otherwise (the
		// webs at the cross beams of a turnover girder, the flange outstands
		// of a prestressed slab) stands without words rather than beside a
		// sum that gives another length.
		const double dPairSpan = g.dPairS - g.dPairTw - (g.dPairBf - g.dPairTw) / 2.0;
		if (!(std::fabs(dPairSpan - g.dL) < kSpanTextTolerance))
		{
			PutText("m", "J", "J", 2, 1, 0);
			return;
		}
		PutText("m", "J", "J", 0, 1, 0);
		CString strPair;
		strPair.Format("(%.1f - %.3f - (%.2f - %.3f) / 2)", g.dPairS * 0.001, g.dPairTw * 0.001, g.dPairBf * 0.001,
		               g.dPairTw * 0.001);
		PutText(strPair, "K", "V", 2, 1, 0);
		return;
	}
	// A slab on two girders spans the centre spacing, but never more than
	// the clear span plus the slab thickness.
	const double L = g.dL * 0.001, T = g.dT * 0.001, S = g.dS * 0.001;
	if (L + T < S)
	{
		PutNumber(L, "G", "I", 0, 3, 6, 0, "INNER_DEAD_L", 3);
		PutText("+", "J", "J", 0, 0, 6);
		PutNumber(T, "K", "L", 0, 3, 6, 0, "THICK_SLAB", 3);
		PutText("=", "M", "M", 0, 0, 6);
		PutText(FillFormula("=%s+%s", {"INNER_DEAD_L", "THICK_SLAB"}), "N", "P", 0, 0, 6, 0, "CEN_DEAD_L", 3);
		PutText("m", "Q", "Q", 1, 1, 0);
	}
	else
	{
		PutNumber(S, "G", "I", 0, 3, 6, 0, "CEN_DEAD_L", 3);
		PutText("m", "J", "J", 1, 1, 0);
	}
	PutText("· 단순지지의 경우 바닥판의 지간은 지지거더의 중심간격으로 설정한다.", "C", "C", 1, 1, 0);
	PutText("   이때 지간은 바닥판의 순지간에 바닥판 두께를 더한 길이를 초과할 필요는 없다.", "C", "C", 2, 1, 0);
}

void CXLDesignFloor::WriteCenterDeadLoad()
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDM == nullptr)
		return;
	CStringArray arr;
	{
		CCalcFloor floor(pDM);
		GetDeckMaps().SlabDeadLoad(floor, 2, arr);
	}
	PutText("3.3 중앙지간부", "B", "B", 2, 1, 0);
	WriteItemHeading("%s 고 정 하 중");
	// The last group of four is the calculation's own moment text; the
	// moment is written below as a formula instead.
	for (long i = 0; i < (long)arr.GetSize() - 7; i += 4)
	{
		PutText("·", "D", "D", 0, 0, 6);
		PutText(arr[i], "E", "O", 0, 1, 0);
		// The value text ends in a blank; trimmed, the cell holds a number
		// that the moment formula can multiply.
		CString strValue = arr[i + 1];
		strValue.Trim();
		PutText(strValue, "P", "R", 0, 0, 6, 0, "WD", 3);
		// A load per square metre of slab; Wd × L² gives kN·m per metre strip.
		PutText("kN/m²", "S", "S", 1, 1, 0);
	}
	WriteCenterSpanRow(GetCenterSpanGeometry());
	PutText("∴", "D", "D", 0, 0, 6);
	PutText("Md", "E", "E", 0, 0, 6);
	PutText("=", "F", "F", 0, 0, 6);
	// W L² / 10 on a slab continuous over the girders, W L² / 8 on one simply
	// supported by two.
	const double k = CCalcGeneral(pDM).CentralDeadMomentDivisor();
	CString strLabel, strFormula;
	strLabel.Format("Wd × L²/%.0f", k);
	strFormula.Format("=%%s*%%s^2/%.0f", k);
	PutText(strLabel, "G", "J", 0, 1, 0);
	PutText("=", "K", "K", 0, 0, 6);
	PutText(FillFormula(strFormula, {"WD", "CEN_DEAD_L"}), "L", "N", 0, 0, 6, 0, "DEADLOAD", 3);
	// Wd per m² of slab times L²: a moment per metre of slab.
	PutText("kN·m/m", "O", "O", 2, 1, 0);
}

// ---- wheel loads ------------------------------------------------------------------

void CXLDesignFloor::WriteCenterWheelMoment(const char* szPr, const char* szImpact, const char* szSimple,
                                            const char* szFinal)
{
	CDararIzidurApp* pBridge = GetBridge();
	const BOOL bContinuous = deck_record::IsCentralSlabContinuous(pBridge);
	PutText("Ml+i", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("( L + 0.6 ) / 9.6 × Pr × ( 1 + i )", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(="( "&ROUND(%s,3)&" + 0.6 ) / 9.6 × "&ROUND(%s,3)&" × ( 1 + "&ROUND(%s,3)&" )")~",
	                    {"DEAD_L", szPr, szImpact}),
	        "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=(%s+0.6)/9.6*%s*(1+%s)", {"DEAD_L", szPr, szImpact}), "F", "H", 0, 0, 6, 0,
	        bContinuous ? szSimple : szFinal, 3);
	// ( L + 0.6 ) / 9.6 × P is the moment of a strip one metre wide.
	PutText("kN·m/m", "I", "I", 1, 1, 0);
	if (bContinuous)
		WriteCenterContinuity(szSimple, szFinal);
}

void CXLDesignFloor::WriteCenterContinuity(const char* szSimple, const char* szFinal)
{
	// A slab continuous over three or more girders takes 0.8 of the moment
	// of the simple span (도로교설계기준, 바닥판의 설계휨모멘트).
	PutText("연속바닥판 이므로,", "D", "D", 1, 1, 0);
	PutText("Ml+i", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(="0.8 × "&ROUND(%s,3))~", {szSimple}), "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=0.8*%s", {szSimple}), "F", "H", 0, 3, 6, 1, szFinal, 3);
	PutText("kN·m/m", "I", "I", 1, 1, 0);
}

void CXLDesignFloor::WriteCenterLiveLoad()
{
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	if (CenterPartSpan(m_pStd) * 0.001 < 0.0)
		return;
	CString strHead;
	strHead.Format("%s 활 하 중", (LPCTSTR)NextItemLabel());
	PutText(strHead, "C", "C", 0, 1, 0);
	PutText(pBridge->m_sBridgeGrade, "G", "G", 1, 1, 0);

	PutText("Pr", "D", "D", 0, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutNumber(rec::WheelLoadDB(pCalc) * 0.001, "F", "H", 0, 0, 6, 1, "PR", 3);
	PutText("kN", "I", "I", 0, 1, 0);
	PutText("L", "N", "N", 0, 0, 6);
	PutText("=", "O", "O", 0, 0, 6);
	PutText(FillFormula("=%s", {"CEN_DEAD_L"}), "Q", "S", 0, 0, 6, 1, "DEAD_L", 3);
	PutText("m", "T", "T", 2, 1, 0);

	PutText("① 충 격 계 수", "C", "C", 1, 1, 0);
	PutText("i", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(" 15 / (40 + L)", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=" 15 / ( 40 + "&ROUND(%s,3)&" )")~", {"DEAD_L"}), "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=15/ (40 + %s)", {"DEAD_L"}), "F", "H", 0, 0, 6, 0, "IMPACTCOEFF", 3);
	PutNumber(0.3, "L", "N", 0, 0, 6, 0, "AIMPACTCOEFF", 3);
	PutText(ShownSignFormula("IMPACTCOEFF", 3, "AIMPACTCOEFF", 3), "J", "J", 1, 3, 6, 1);
	PutText("∴i", "D", "D", 0, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=MIN(%s, %s)", {"IMPACTCOEFF", "AIMPACTCOEFF"}), "F", "H", 0, 0, 6, 0, "IMPACT", 3);
	PutText("적용", "I", "I", 2, 1, 0);

	WriteCenterWheelMoment("PR", "IMPACT", "ML", "LIVELOAD");
}

void CXLDesignFloor::WriteTankHeading(const char* szWeightUnit)
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	WriteItemHeading("%s 탱 크 하 중");
	PutText("· 탱크 총 중량 :", "C", "C", 0, 1, 0);
	PutNumber(rec::TankWeight(pCalc), "H", "J", 0, 0, 6, 0, "TANKWEIGHT", 3);
	PutText(szWeightUnit, "K", "K", 0, 1, 0);
	PutText("· 궤도 접지 길이 :", "N", "N", 0, 1, 0);
	PutNumber(rec::TankLength(pCalc), "S", "U", 0, 0, 6, 0, "TANKEDIT1", 3);
	PutText("m", "V", "V", 1, 0, 6);
}

void CXLDesignFloor::WriteTankPr(const char* szWords)
{
	PutText("Pr", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(szWords, "F", "F", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula(R"~(=" "&ROUND(%s,3)&"  /  2  /  "&ROUND(%s,3))~", {"TANKWEIGHT", "TANKEDIT1"}), "O", "O", 1,
	        1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	// A track without contact length spreads the weight over nothing: the
	// line load is 0 and the row names the missing input.
	PutText(FillFormula("=IF(%s>0,%s/2.0/%s,0)", {"TANKEDIT1", "TANKWEIGHT", "TANKEDIT1"}), "F", "H", 0, 0, 6, 0,
	        "TANKPR", 3);
	CCalcData* pCalc = GetCalcData();
	if (pCalc && !(deck_record::TankLength(pCalc) > 0.0))
	{
		PutText("kN/m", "I", "I", 0, 1, 0);
		PutText("← 궤도 접지 길이 입력 없음", "K", "K", 1, 3, 0);
	}
	else
		PutText("kN/m", "I", "I", 1, 1, 0);
}

void CXLDesignFloor::WriteHeavyImpact(double dStoredPercent, const char* szKey)
{
	PutText("충격계수  i = ", "D", "D", 0, 1, 0);
	PutNumber(deck_record::HeavyImpact(dStoredPercent), "H", "J", 0, 0, 6, 0, szKey, 3);
	if (deck_record::IsImpactPercent(dStoredPercent))
		PutText("( 입력된 충격계수 )", "K", "K", 1, 1, 0);
	else
		PutText("← 충격계수 입력 없음 : 기준값 0.15 적용", "K", "K", 1, 3, 0);
}

void CXLDesignFloor::WriteCentrifugalCoefficient(const char* szSpeed, const CString& strCf)
{
	WriteSymbol("CF");
	PutText("=", "E", "E", 0, 0, 6);
	PutText("0.79  ×  (  V² /  R  ) (%)", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=" 0.79 ×  (  "&ROUND(%s,3)&"²  /  "&ROUND(%s, 3)&"  ) (%%) ")~", {szSpeed, "R"}), "F", "F",
	        1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=0.79*%s^2/%s", {szSpeed, "R"}), "F", "H", 0, 0, 6, 0, strCf, 3);
	PutText("(%)", "I", "I", 1, 0, 6);
}

void CXLDesignFloor::WriteCenterTankLoad()
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr || rec::Span(pCalc, 2) < 0.0)
		return;
	// The tank weight is kept in kN, as the cantilever sheets show it.
	WriteTankHeading("kN");

	WriteTankPr("W  /  2  /  L ( 궤도 접지 길이 )");
	WriteHeavyImpact(rec::TankImpactPercent(pCalc), "TANK_IMPACT");

	WriteCenterTrackMoment();
}

void CXLDesignFloor::WriteCenterTrackMoment()
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	const BOOL bContinuous = deck_record::IsCentralSlabContinuous(pBridge);
	// Pr is a line load per metre of track: a strip of slab one metre wide
	// carries Pr kN of each track across its span.  The wheel formula
	// ( L + 0.6 ) / 9.6 × Pr spreads a wheel load (kN) over a width and does
	// not apply to it; the strip is bent by one track at the centre of the
	// span or, on a wide span, by both tracks astride the centre.
	const double dT = deck_record::TankTrackSpacing(pCalc);
	PutText("· 궤도 중심간격 T = B1 + B2 :", "D", "D", 0, 1, 0);
	PutNumber(dT, "L", "N", 0, 0, 6, 0, "TANKT", 3);
	if (dT > 0.0)
		PutText("m", "O", "O", 1, 1, 0);
	else
	{
		PutText("m", "O", "O", 0, 1, 0);
		PutText("← 궤도 간격 입력 없음 : 두 궤도를 한 곳에 재하", "Q", "Q", 1, 3, 0);
	}
	PutText("Ms", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("MAX( Pr × L / 4 ,  2 × Pr × ( L / 2 - T / 4 )² / L )", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(="MAX( "&ROUND(%s,3)&" × "&ROUND(%s,3)&" / 4 ,  2 × "&ROUND(%s,3)&" × ( "&ROUND(%s,3)&" / 2 - "&ROUND(%s,3)&" / 4 )² / "&ROUND(%s,3)&" )")~",
	                    {"TANKPR", "DEAD_L", "TANKPR", "DEAD_L", "TANKT", "DEAD_L"}),
	        "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	// A span of 0 carries nothing; MAX keeps the second term from dividing by it.
	PutText(FillFormula("=IF(%s>0,MAX(%s*%s/4,2*%s*MAX(%s/2-MAX(%s,0)/4,0)^2/%s),0)",
	                    {"DEAD_L", "TANKPR", "DEAD_L", "TANKPR", "DEAD_L", "TANKT", "DEAD_L"}),
	        "F", "H", 0, 0, 6, 0, "TANKMS", 3);
	// Pr kN on a strip one metre wide times a length: kN·m per metre of slab.
	PutText("kN·m/m", "I", "I", 1, 1, 0);
	PutText("Ml+i", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("Ms × ( 1 + i )", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=""&ROUND(%s,3)&" × ( 1 + "&ROUND(%s,3)&" )")~", {"TANKMS", "TANK_IMPACT"}), "F", "F", 1, 1,
	        0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s*(1+%s)", {"TANKMS", "TANK_IMPACT"}), "F", "H", 0, 0, 6, 0,
	        bContinuous ? "ML_TANK" : "TANKLOAD", 3);
	PutText("kN·m/m", "I", "I", 1, 1, 0);
	if (bContinuous)
		WriteCenterContinuity("ML_TANK", "TANKLOAD");
}

void CXLDesignFloor::WriteCenterTrailerLoad()
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr)
		return;
	const double P = rec::TrailerPr(pCalc);
	if (rec::Span(pCalc, 2) < 0.0)
		return;
	WriteItemHeading("%s 탱크 트레일러 하중", nullptr, 0);
	PutText("( 700 kN :  Pr = ", "J", "J", 0, 1, 0);
	PutNumber(P, "O", "Q", 0, 0, 6, 0, "TRAILERPR", 3);
	PutText("kN )", "R", "R", 1, 1, 0);
	WriteHeavyImpact(rec::TrailerImpactPercent(pCalc), "TRAILER_IMPACT");

	WriteCenterWheelMoment("TRAILERPR", "TRAILER_IMPACT", "ML_TRAILER", "TRAILERLOAD");
}

// ---- centrifugal load ---------------------------------------------------------------

namespace
{
// One block of the centrifugal item: the general live load, the tank or the
// tank trailer.
struct CentrifugalBlock
{
	const char* szHeading;  // null for the general block without tank or trailer
	const char* szSpeed;
	const char* szCf;
	const char* szPcfWords;
	const char* szPcfDisplay;
	const char* szPcfFormula;
	std::vector<const char*> pcfKeys;
	const char* szPcf;
	const char* szMcf;
	bool bWidthRows;
};
}  // namespace

void CXLDesignFloor::WriteCenterCentrifugalLoad()
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr)
		return;
	const BOOL bTank = rec::TankOn(pCalc) != 0;
	const BOOL bTrailer = rec::TrailerOn(pCalc) != 0;

	WriteItemHeading("%s 원 심 하 중");
	PutText("·설계속도 V = ", "D", "D", 0, 1, 0);
	PutNumber(pCalc->m_dDesignSpeed, "H", "J", 0, 0, 6, 0, "VELOCITY", 3);
	PutText("km/h", "K", "K", 0, 1, 0);
	PutText("·곡률반지름 R = ", "N", "N", 0, 1, 0);
	PutNumber(rec::Radius(pCalc, 2), "S", "U", 1, 0, 6, 0, "R", 3);
	PutText("·탱크 설계속도 = ", "D", "D", 0, 1, 0);
	PutNumber(40.0, "I", "K", 0, 0, 6, 0, "VELOCITY_TANK", 3);
	PutText("km/h", "L", "L", 1, 1, 0);

	const CentrifugalBlock blocks[3] = {
	    {bTank || bTrailer ? "· 일반활하중 작용시" : nullptr, "VELOCITY", "CF", "( Pr / E ) × CF / 100.0",
	     R"~(=" ( "&ROUND(%s,3)&" / "&ROUND(%s,3)&" ) × "&ROUND(%s,3)&" / 100.0")~", "=%s/%s*%s/100.0",
	     {"PR", "TRAILERE", "CF"}, "PCF", "CENTLOAD", true},
	    {"· 탱크하중 작용시", "VELOCITY_TANK", "CF_TANK", " Pr × CF / 100.0",
	     R"~(=" "&ROUND(%s,3)&" × "&ROUND(%s,3)&" / 100.0")~", "=%s*%s/100", {"TANKPR", "CF_TANK"}, "PCF_TANK",
	     "CENTLOAD_TANK", false},
	    {"· 탱크트레일러 하중 작용시", "VELOCITY_TANK", "CF_TRAILER", " Pr/E × CF / 100.0",
	     R"~(=" "&ROUND(%s,3)&" /  "&ROUND(%s,3)&" × "&ROUND(%s,3)&" / 100.0")~", "=%s/%s*%s/100",
	     {"TRAILERPR", "TRAILERE", "CF_TRAILER"}, "PCF_TRAILER", "CENTLOAD_TRAILER", false},
	};
	const bool on[3] = {true, bTank != 0, bTrailer != 0};
	for (int b = 0; b < 3; ++b)
	{
		if (!on[b])
			continue;
		const CentrifugalBlock& k = blocks[b];
		if (k.szHeading)
			PutText(k.szHeading, "C", "C", 1, 1, 0);
		WriteCentrifugalCoefficient(k.szSpeed, k.szCf);
		if (k.bWidthRows)
		{
			PutText("E", "C", "D", 0, 0, 2);
			PutText("=", "E", "E", 0, 0, 6);
			PutText("2.4 × L / ( L + 0.6)", "F", "F", 1, 1, 0);
			PutText("=", "E", "E", 0, 0, 6);
			PutText(FillFormula(R"~(=" 2.4 ×  "&ROUND(%s,3)&"  /  ( "&ROUND(%s, 3)&" + 0.6 ) ")~", {"DEAD_L", "DEAD_L"}),
			        "F", "F", 1, 1, 0);
			PutText("=", "E", "E", 0, 0, 6);
			PutText(FillFormula("=2.4*%s/(%s+0.6)", {"DEAD_L", "DEAD_L"}), "F", "H", 1, 0, 6, 0, "TRAILERE", 3);
		}
		PutText("Pcf", "C", "D", 0, 0, 2);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(k.szPcfWords, "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillCombination(k.szPcfDisplay, k.pcfKeys, FALSE), "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillCombination(k.szPcfFormula, k.pcfKeys, FALSE), "F", "H", 0, 0, 6, 0, k.szPcf, 3);
		// A force per metre of slab; its moment at 1.8 m follows.
		PutText("kN/m", "I", "I", 1, 1, 0);
		PutText("Mcf", "C", "D", 0, 0, 2);
		PutText("=", "E", "E", 0, 0, 6);
		PutText("Pcf × 1.8", "F", "F", 0, 1, 0);
		PutText("=", "I", "I", 0, 0, 6);
		PutText(FillFormula(R"~(=""&ROUND(%s,3)&" × 1.8")~", {k.szPcf}), "J", "J", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=%s*1.8", {k.szPcf}), "F", "H", 0, 3, 6, 0, k.szMcf, 3);
		// A force per metre at 1.8 m: a moment per metre of slab.
		PutText("kN·m/m", "I", "I", 1, 1, 0);
	}
	PutText("", "Z", "Z", 1, 1, 0);
}
