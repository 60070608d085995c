// Minimum slab thickness, the cantilever end design and the section check
// item, which hands the strip to the section design in the order the design
// method of the centre slab asks for.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>

namespace
{
// One hmin formula: words, display, computing formula.
struct ThickFormula
{
	const char* szWords;
	const char* szDisplay;
	const char* szFormula;
};

// [cantilever arm > 0.25 m, cantilever arm ≤ 0.25 m, centre 3+ girders,
// centre 2 girders][prestressed]
const ThickFormula kThickFormulas[4][2] = {
    {{"80×L + 230", R"~(="80×"&ROUND(%s,3)&" + 230")~", "=80*%s+230"},
     {"(80×L + 230) × 0.9", R"~(="(80×"&ROUND(%s,3)&" + 230) × 0.9")~", "=(80*%s+230)*0.9"}},
    {{"280×L + 180", R"~(="280 × "&ROUND(%s,3)&" + 180")~", "=280 * %s + 180"},
     {"(280×L + 180) × 0.9", R"~(="(280 × "&ROUND(%s,3)&" + 180) × 0.9")~", "=(280 * %s + 180)*0.9"}},
    {{"30×L + 130", R"~(="30×"&ROUND(%s,3)&" + 130")~", "=30*%s+130"},
     {"(30×L + 130) × 0.9", R"~(="(30×"&ROUND(%s,3)&" + 130) × 0.9")~", "=(30*%s+130)*0.9"}},
    {{"40×L + 130", R"~(="40×"&ROUND(%s,3)&" + 130")~", "=40*%s+130"},
     {"(40×L + 130) × 0.9", R"~(="(40×"&ROUND(%s,3)&" + 130) × 0.9")~", "=(40*%s+130)*0.9"}},
};

// A slab under a walkway needs only this (mm, 도로교설계기준 3.6.1.5).
constexpr double kMinThickWalkway = 140.0;
}  // namespace

void CXLDesignFloor::WriteSlabMinThickness(long nPart)
{
	namespace rec = deck_record;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	double dSlabThick = 0.0;
	{
		CCalcFloor floor(pDM);
		CDeckMapSource::DeckMap map;
		GetDeckMaps().PreStress(floor, map, nPart);
		if (!map.Lookup("Slab_Thick", dSlabThick))
			dSlabThick = 0.0;
	}
	const BOOL bPrestressed = rec::IsPrestressedDeck(pBridge);
	const double dTmin = bPrestressed ? 200.0 : 220.0;
	const double Lw = rec::LengthLoad(pCalc, nPart);

	WriteItemHeading("%s 바닥판의 최소두께 검토", "(☞ 도.설.기 3.6.1.5)");
	// The thickness the deck design stored for the part; a part it has not
	// laid out (no section found for it) takes the part's own thickness, the
	// same one, rather than a thickness of 0.
	double dTs = rec::ThickSlab(pCalc, nPart);
	if (!(dTs > 0.0))
		dTs = dSlabThick;
	// Without a wheel on the strip the thickness is still held to a least
	// value (140 mm under a walkway, the roadway's least thickness
	// otherwise), as the deck design and the check list judge it: the row
	// below the used thickness compares the two.
	auto usedThickness = [&](double dLeast) {
		PutText("∴ T", "C", "D", 0, 0, 6);
		PutText("=", "E", "E", 0, 0, 6);
		PutNumber(dTs, "F", "H", 0, 3, 6, 1, "USETHICK", 3);
		PutText(dTs > 0.0 ? "mm 사용" : "mm 사용  ← 바닥판 두께 입력 없음", "I", "I", 1, 1, 0);
		PutText("hmin", "C", "D", 0, 0, 6);
		PutText("=", "E", "E", 0, 0, 6);
		PutNumber(dLeast, "F", "H", 0, 0, 6, 0, "MINTHICK", 1);
		PutText("mm", "I", "I", 0, 0, 6);
		PutText(FillFormula(R"~(=IF(%s>%s, ">", IF(%s=%s, "=", "<")))~", {"MINTHICK", "USETHICK", "MINTHICK", "USETHICK"}),
		        "K", "K", 0, 3, 6, 0);
		PutText(FillFormula("=%s", {"USETHICK"}), "M", "O", 0, 0, 6, 0, "", 1);
		PutText("mm 사용 ⇒", "P", "R", 0, 0, 6);
		PutText(FillFormula(R"~(=IF(%s<=%s, "...O.K", "...N.G"))~", {"MINTHICK", "USETHICK"}), "S", "U", 2, 3, 6, 1,
		        "", 3);
	};
	if (rec::Walkway(pCalc, nPart))
	{
		PutText("· 보도부 바닥판의 최소 두께는 140 mm를 표준으로 한다.", "D", "D", 1, 1, 0);
		usedThickness(kMinThickWalkway);
		return;
	}
	if (!(Lw > 0.0))
	{
		// A slab prestressed transversely may be 200 mm (도로교설계기준 4.7.4.1).
		PutText(bPrestressed ? "· 활하중이 없으므로 차도부 바닥판 최소두께 200mm 이상을 사용한다. (☞ 도.설.기 4.7.4.1)"
		                     : "· 활하중이 없으므로 차도부 바닥판 최소두께 220mm 이상을 사용한다.",
		        "D", "D", 1, 1, 0);
		usedThickness(dTmin);
		return;
	}

	const char* szArmKey = nPart < 2 ? "MOVEL" : "CEN_DEAD_L";
	if (nPart < 2)
	{
		PutText("L", "C", "D", 0, 0, 6);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=%s", {"MOVEL"}), "F", "H", 0, 0, 6, 0, "MOVEL2", 3);
		PutNumber(0.25, "L", "N", 0, 0, 6, 0, "AMOVEL", 3);
		PutText(FillFormula(R"~(=IF(%s>%s, ">", IF(%s=%s, "=", "<")))~", {"MOVEL2", "AMOVEL", "MOVEL2", "AMOVEL"}), "J",
		        "J", 0, 3, 6, 1);
		PutText("인 경우", "O", "O", 1, 1, 0);
	}
	const long nPrestressed = bPrestressed ? 1 : 0;
	CString strWords, strDisplay, strFormula;
	if (nPart < 2)
	{
		// The cantilever's two rules meet at L = 0.25 m; the rule is taken by
		// the lever arm the row above shows, so that the formula, its sign and
		// an edited arm in the book never disagree.
		const ThickFormula& fLong = kThickFormulas[0][nPrestressed];
		const ThickFormula& fShort = kThickFormulas[1][nPrestressed];
		auto choose = [&](const char* szLong, const char* szShort, bool bText) {
			CString str;
			if (bText)
				str.Format(R"~(=IF(%%s>%%s,"%s","%s"))~", szLong, szShort);
			else
				str.Format("=IF(%%s>%%s,%s,%s)", szLong + 1, szShort + 1);
			return str;
		};
		strWords = FillFormula(choose(fLong.szWords, fShort.szWords, true), {"MOVEL2", "AMOVEL"});
		strDisplay = FillFormula(choose(fLong.szDisplay, fShort.szDisplay, false), {"MOVEL2", "AMOVEL", szArmKey, szArmKey});
		strFormula = FillFormula(choose(fLong.szFormula, fShort.szFormula, false), {"MOVEL2", "AMOVEL", szArmKey, szArmKey});
	}
	else
	{
		const ThickFormula& f = kThickFormulas[deck_record::IsCentralSlabContinuous(pBridge) ? 2 : 3][nPrestressed];
		strWords = f.szWords;
		strDisplay = FillFormula(f.szDisplay, {szArmKey});
		strFormula = FillFormula(f.szFormula, {szArmKey});
	}
	// The 0.9 variants are wider texts and take wider columns.
	static const char* const kNarrow[6][2] = {{"F", "I"}, {"J", "J"}, {"K", "O"}, {"P", "P"}, {"Q", "S"}, {"T", "T"}};
	static const char* const kWide[6][2] = {{"F", "K"}, {"L", "L"}, {"M", "S"}, {"T", "T"}, {"U", "W"}, {"X", "X"}};
	const char* const(*c)[2] = bPrestressed ? kWide : kNarrow;
	PutText("hmin", "C", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strWords, c[0][0], c[0][1], 0, 0, 6);
	PutText("=", c[1][0], c[1][1], 0, 0, 6);
	PutText(strDisplay, c[2][0], c[2][1], 0, 0, 6);
	PutText("=", c[3][0], c[3][1], 0, 0, 6);
	PutText(strFormula, c[4][0], c[4][1], 0, 0, 6, 0, "CALTHICK", 1);
	PutText("mm", c[5][0], c[5][1], 1, 0, 6);

	CString strMax;
	strMax.Format("=MAX(%%s,%.1f)", dTmin);
	PutText(FillFormula(strMax, {"CALTHICK"}), "F", "H", 0, 0, 6, 0, "MINTHICK", 1);
	PutText("mm", "I", "I", 0, 0, 6);
	PutNumber(dSlabThick, "M", "O", 0, 0, 6, 0, "USETHICK", 1);
	// The slab must be at least the minimum thickness (도로교설계기준 3.6.1.5):
	// a slab of exactly that thickness passes, as the check list judges it.
	PutText(FillFormula(R"~(=IF(%s>%s, ">", IF(%s=%s, "=", "<")))~", {"MINTHICK", "USETHICK", "MINTHICK", "USETHICK"}),
	        "K", "K", 0, 3, 6, 0);
	PutText("mm 사용 ⇒", "P", "R", 0, 0, 6);
	PutText(FillFormula(R"~(=IF(%s<=%s, "...O.K", "...N.G"))~", {"MINTHICK", "USETHICK"}), "S", "U", 1, 3, 6, 1, "",
	        3);
	if (bPrestressed)
	{
		PutText("· 바닥판 지간 방향으로 Prestress를 도입한 경우 계산량의 90% 적용 (☞ 도.설.기 4.7.4.2)", "D", "D", 1,
		        1, 0);
		PutText("· 최소두께 계산값과 200 mm 중에서 큰값을 사용한다. (☞ 도.설.기 4.7.4.1)", "D", "D", 2, 1, 0);
	}
	else
		PutText("· 최소두께 계산값과 220 mm 중에서 큰값을 사용한다. (☞ 도.설.기 3.6.1.5)", "D", "D", 2, 1, 0);
}

void CXLDesignFloor::WriteCantileverEndDesign()
{
	WriteItemHeading("%s 캔틸레버판 단부설계", "(☞ 도.설.기 4.7.6.4)");
	struct Line
	{
		const char* szMark;
		const char* szText;
		long nAdvance;
	};
	static const Line kLines[] = {
	    {"①", "주철근량   : 들보 단부 이외의 켄틸레버부 바닥판에서 필요한", 1},
	    {nullptr, "             주철근량의 2배를 주철근으로 배근한다.", 1},
	    {"②", "배력철근량 : 들보단부 이외의 켄틸레버부 바닥판의 상측에", 1},
	    {nullptr, "             배력철근량의 2배를 배력철근으로 배근한다.", 1},
	    {"③", "배치범위   : 도로교 설계기준 강교편 바닥판에 배치범위가 명시되어 있지 않으므로 콘크리트교편", 1},
	    {nullptr, "             P346 을 적용하여 켄틸레버판의 사하중에 대한 지간을 배치범위로 적용한다.", 2},
	};
	for (const Line& l : kLines)
	{
		if (l.szMark)
			PutText(l.szMark, "C", "C", 0, 0, 6);
		PutText(l.szText, "D", "D", l.nAdvance, 1, 0);
	}
}

void CXLDesignFloor::WriteSlabSectionCheck(long nPart)
{
	WriteItemHeading("%s 단 면 검 토");
	if (nPart == 0 || nPart == 1)
	{
		WriteRebarQuantity(nPart);
		WriteServiceabilityCheck(nPart);
		return;
	}
	if (nPart != 2)
		return;
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pStd ? m_pStd->GetDataManage() : nullptr);
	const long nMethod = pOpt ? pOpt->GetSlabCentDesignMethod() : 0;
	if (nMethod == 0)
	{
		WriteRebarQuantity(2);
		WriteServiceabilityCheck(2);
		return;
	}
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDM)
	{
		const CCalcGeneral general(pDM);
		const int c1 = GetDeckMaps().ExperienceDesign(general, 1);
		const int c0 = GetDeckMaps().ExperienceDesign(general, 0);
		if (c1 == 0 || c0 == 0)
			WriteRebarQuantity(2);
	}
	WriteEmpiricalSectionCheck();
}
