// The block "◀ 사용성 검토" of a slab strip: the thickness that needs no
// deflection calculation, the service moment, the cracked section (n, p, k,
// j), the steel stress against 0.6 fy and the deck's fsa, the effective tension area and the
// crack width of the Gergely–Lutz expression against the allowable width of
// the exposure environment, then the dimensioned section figure.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <Davaro/DimChainFit.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <common/text/NumberText.h>

#include <cmath>
#include <vector>

namespace deck_service
{
// Layout codes of the drawing configuration: dimensions, thin lines, arrows.
constexpr long kEnvDimension = 40;
constexpr long kEnvLine = 2;
constexpr long kEnvArrow = 43;
// Bar sizes by their stored index 0 to 7.
constexpr double kBarSizes[] = {13, 16, 19, 22, 25, 29, 32, 35};
// The strain diagram stands 200 mm right of the strip, 0.6 times as wide
// as the strains are deep.
constexpr double kStrainGap = 200.0;
constexpr double kStrainScale = 0.6;

// The section of a part as the figures draw it (mm).
struct Section
{
	double h = 0.0;   // section height
	double c = 0.0;   // tension face to the bar centres
	double dd = 0.0;  // compression face to the bar centres
	double s = 0.0;   // main bar spacing
	double D = 0.0;   // bar size
	double x = 0.0;   // neutral axis depth
	double b = 0.0;   // strip width
	bool bCentre = false;
};

Section ReadSection(CDararIzidurApp* pBridge, CCalcData* pCalc, long nPart)
{
	namespace rec = deck_record;
	Section sec;
	if (pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 2)
		return sec;
	sec.bCentre = nPart == 2;
	const double T = rec::SlabThick(pBridge);
	sec.h = sec.bCentre ? T - rec::SlabHaunch(pBridge) : T;
	sec.c = sec.bCentre ? rec::CoverBottom(pCalc) : rec::CoverTop(pCalc);
	sec.dd = sec.h - sec.c;
	sec.s = rec::MainSpacing(pCalc, nPart);
	const int i = rec::BarIndex(pCalc, nPart, rec::kMainGen1);
	sec.D = i >= 0 && i < 8 ? kBarSizes[i] : 0.0;
	sec.b = rec::WidthUnit(pCalc, nPart);
	// x = (√((np)² + 2np) − np)·d with n = Es/Ec to the nearest whole number,
	// as the deck design's crack check takes it.
	const double n = pCalc->m_dEc > 0.0 ? std::round(pCalc->m_dEs / pCalc->m_dEc) : 0.0;
	const double d = rec::DepthD(pCalc, nPart);
	const double bd = sec.b * d;
	const double p = bd != 0.0 ? rec::AsMain(pCalc, nPart, 2) / bd : 0.0;
	const double np = n * p;
	sec.x = (std::sqrt(np * np + 2.0 * np) - np) * d;
	return sec;
}

// The project's drawing options; null without a project.
CDelvoOptionStd* DrawingOptions(CVelmoOutCalcStd* pStd)
{
	CDataManage* pDM = pStd ? pStd->GetDataManage() : nullptr;
	return pDM ? pDM->GetOptionStd() : nullptr;
}

void SetEnv(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement)
{
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

// A resultant arrow on level y: shaft from t + 10 to t + 110, head at tip
// with its back line at back, the head filled, and its letter at t + 130.
void Arrow(CDavaro& dom, double t, double y, double tip, double back, const char* szText)
{
	dom.LineTo(t + 10.0, y, t + 110.0, y);
	dom.LineTo(tip, y, back, y + 10.0);
	dom.LineTo(tip, y, back, y - 10.0);
	dom.LineTo(back, y + 10.0, back, y - 10.0);
	dom.Solid(tip, y, back, y + 10.0, back, y - 10.0, tip, y);
	dom.TextOutA(t + 130.0, y, szText);
}
}  // namespace deck_service

// ---- the block ---------------------------------------------------------------------

void CXLDesignFloor::WriteServiceWords(const char* szSymbol, const char* szWords, long nAdvance)
{
	PutText(szSymbol, "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(szWords, "F", "F", nAdvance, 1, 0);
}

void CXLDesignFloor::WriteServiceResult(const CString& strFormula, const char* szKey, long nDecimal, long nAdvance)
{
	PutText("=", "R", "R", 0, 0, 6);
	PutText(strFormula, "S", "U", nAdvance, 0, 6, 0, szKey, nDecimal);
}

void CXLDesignFloor::WriteServiceabilityCheck(long nPart)
{
	if (GetCalcData() == nullptr || GetBridge() == nullptr || nPart < 0 || nPart > 2)
		return;
	PutText("◀ 사용성 검토", "C", "C", 1, 1, 0);
	WriteDeflectionCheck(nPart);
	// Without main bars (no spacing given, or no size for the bars of the
	// first cycle, whose size gives the clear cover) there is no cracked
	// section and no crack width: the check says what it lacks and fails,
	// instead of dividing by a steel ratio of 0.
	const BOOL bSpacing = deck_record::MainSpacing(GetCalcData(), nPart) > 0.0;
	const BOOL bSize = IsKnownBarSize(deck_record::BarText(GetCalcData(), nPart, deck_record::kMainGen1));
	if (!bSpacing || !bSize)
	{
		PutText("② 균 열 검 토", "C", "C", 0, 1, 0);
		PutText("(☞ 도.설.기 4.4.9)", "T", "T", 1, 1, 0);
		PutText(bSpacing ? "주철근 규격이 입력되지 않아 균열폭을 검토할 수 없다."
		                 : "주철근 간격이 입력되지 않아 균열폭을 검토할 수 없다.",
		        "D", "D", 0, 1, 0);
		PutText("... N.G", "S", "S", 2, 3, 0, 1);
		return;
	}
	WriteServiceMoment(nPart);
	WriteCrackedSection(nPart);
	WriteCrackWidth(nPart);
}

void CXLDesignFloor::WriteDeflectionCheck(long nPart)
{
	PutText("① 처 짐 검 토", "C", "C", 1, 1, 0);
	PutText("- 처짐을 계산하지 않는 부재의 최소 두께", "E", "E", 0, 1, 0);
	PutText("(☞ 콘.설.기 4.3)", "T", "T", 1, 1, 0);

	// Tmin = L/28 between girders continuous over the slab, L/20 on a slab
	// simply supported by two, L/10 on a cantilever, for fy = 400; other
	// yield strengths multiply by 0.43 + fy/700.
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CString strDivisor;
	strDivisor.Format("%.0lf", CCalcGeneral(pDM).DeflectionSpanDivisor(nPart));
	const CString strDisplay = "=\"\"&IF(%s=400, %s, %s*(0.43+%s/700))&\" / " + strDivisor + "\"";
	const CString strFormula = "=IF(%s=400, %s, %s*(0.43+%s/700)) / " + strDivisor;
	PutText("Tmin", "C", "E", 0, 0, 2);
	PutText("=", "F", "F", 0, 0, 6);
	PutText(FillFormula(strDisplay, {"FY", "DEAD_L", "DEAD_L", "FY"}), "G", "G", 0, 1, 0);
	PutText("=", "K", "K", 0, 0, 6);
	PutText(FillFormula(strFormula, {"FY", "DEAD_L", "DEAD_L", "FY"}), "L", "N", 0, 0, 6, 0, "DROOP", 3);
	PutText("mm", "O", "O", 0, 1, 0);
	PutText(FillFormula("=%s", {"USETHICK"}), "Q", "T", 0, 1, 6);
	// A slab at least Tmin thick needs no separate deflection check (도로교
	// 설계기준 콘크리트교편, 처짐을 계산하지 않는 경우의 바닥판 최소두께): Tmin
	// equal to the slab shows "=" and passes, as the check list and the deck
	// listing judge it.  Tmin is judged as printed, to 3 decimals.
	PutText(FillFormula(R"~(=IF(ROUND(%s,3)<%s, "<", IF(ROUND(%s,3)=%s, "=", ">")))~",
	                    {"DROOP", "USETHICK", "DROOP", "USETHICK"}),
	        "P", "P", 1, 3, 6);
	PutText(FillFormula("=IF(ROUND(%s,3)<=%s, \"∵ 별도의 처짐검토 필요없음.\", \"∵ 별도의 처짐검토 필요.\")",
	                    {"DROOP", "USETHICK"}),
	        "E", "E", 2, 0, 0);
}

void CXLDesignFloor::WriteServiceMoment(long nPart)
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	PutText("② 균 열 검 토", "C", "C", 0, 1, 0);
	PutText("(☞ 도.설.기 4.4.9)", "T", "T", 1, 1, 0);
	PutText("사용하중하에서 최대 하중을 유발하는 하중조합을 사용한다.", "D", "D", 1, 1, 0);

	const BOOL bWalkway = rec::Walkway(pCalc, nPart) != 0;
	const double dLiveWidth = rec::LengthLoad(pCalc, nPart);
	const double dR = rec::Radius(pCalc, nPart);
	const BOOL bCentre = nPart == 2;
	const BOOL bWind = HasKey("WINDLOAD");

	// The live-load term: the largest of the truck, tank and trailer moments.
	CString strLive;
	const BOOL bTank = HasKey("TANKLOAD"), bTrailer = HasKey("TRAILERLOAD");
	if (bTank && bTrailer)
		strLive = FillFormula("=MAX(%s, %s, %s)", {"LIVELOAD", "TANKLOAD", "TRAILERLOAD"});
	else if (bTank)
		strLive = FillFormula("=MAX(%s, %s)", {"LIVELOAD", "TANKLOAD"});
	else if (bTrailer)
		strLive = FillFormula("=MAX(%s, %s)", {"LIVELOAD", "TRAILERLOAD"});
	else
		strLive = FillFormula("=%s", {"LIVELOAD"});

	PutText("M", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	static const char* const kTermCols[4][2] = {{"N", "O"}, {"Q", "R"}, {"T", "U"}, {"W", "X"}};
	static const char* const kPlusCols[4] = {"", "P", "S", "V"};
	static const char* const kTermKeys[4] = {"CRACK_MU1", "CRACK_MU2", "CRACK_MU3", "CRACK_MU4"};
	auto term = [&](long i, const CString& strFormula, BOOL bPlus, long nAdvance) {
		if (bPlus && i > 0)
			PutText("+", kPlusCols[i], kPlusCols[i], 0, 0, 6);
		PutText(strFormula, kTermCols[i][0], kTermCols[i][1], nAdvance, 0, 6, 0, kTermKeys[i], 3);
	};

	if (!bWalkway && dLiveWidth <= 0.0)
	{
		// Dead load and wind only; the total stands on the wind term's row.
		PutText("Md   +   0.3Mw", "F", "L", 0, 0, 6);
		PutText("=", "M", "M", 0, 0, 6);
		if (bWind)
		{
			term(0, FillFormula("=%s", {"DEADLOAD"}), FALSE, 0);
			term(1, FillFormula("=0.3 * %s", {"WINDLOAD"}), TRUE, 1);
			PutText("=", "S", "S", 0, 0, 6);
			PutText(FillFormula("=%s + %s", {"CRACK_MU1", "CRACK_MU2"}), "T", "U", 0, 0, 6, 0, "CRACKCHECK", 3);
		}
		else
		{
			term(0, FillFormula("=%s", {"DEADLOAD"}), FALSE, 0);
			PutText("=", "S", "S", 0, 0, 6);
			PutText(FillFormula("=%s", {"CRACK_MU1"}), "T", "U", 0, 0, 6, 0, "CRACKCHECK", 3);
		}
		PutText("kN·m", "V", "X", 1, 1, 0);
	}
	else
	{
		std::vector<CString> terms;
		const char* szLabel = nullptr;
		BOOL bEmptyThird = FALSE;
		if (bWalkway)
		{
			// The wind term only where a wind moment was written: the centre
			// span has no wind item, nor has a cantilever whose edge carries
			// no barrier; a term naming no cell would leave the whole crack
			// check without a moment.
			szLabel = bWind ? "Md   +   Ml   +   0.3Mw" : "Md   +   Ml";
			terms = {FillFormula("=%s", {"DEADLOAD"}), FillFormula("=%s", {"WALKLOAD"})};
			if (bWind)
				terms.push_back(FillFormula("=0.3 * %s", {"WINDLOAD"}));
		}
		else if (dR > 0.0)
		{
			szLabel = "Md  +  Ml+i  +  Mcf  +  0.3Mw";
			const BOOL bC = HasKey("CENTLOAD"), bCT = HasKey("CENTLOAD_TANK"), bCR = HasKey("CENTLOAD_TRAILER");
			CString strCent;
			if (bC && bCT && bCR)
				strCent = FillFormula("=MAX(%s, %s, %s)", {"CENTLOAD", "CENTLOAD_TANK", "CENTLOAD_TRAILER"});
			else if (bC && bCT)
				strCent = FillFormula("=MAX(%s, %s)", {"CENTLOAD", "CENTLOAD_TANK"});
			else if (bC && bCR)
				strCent = FillFormula("=MAX(%s, %s)", {"CENTLOAD", "CENTLOAD_TRAILER"});
			else if (bCT && bCR)
				strCent = FillFormula("=MAX(%s, %s)", {"CENTLOAD_TANK", "CENTLOAD_TRAILER"});
			else
				strCent = FillFormula("=%s", {"CENTLOAD"});
			terms = {FillFormula("=%s", {"DEADLOAD"}), strLive, strCent};
			if (!bCentre && bWind)
				terms.push_back(FillFormula("=0.3 * %s", {"WINDLOAD"}));
		}
		else if (bCentre)
		{
			szLabel = "Md  +  Ml+i";
			terms = {FillFormula("=%s", {"DEADLOAD"}), strLive};
		}
		else
		{
			szLabel = "Md  +  Ml+i  +  0.3Mw";
			terms = {FillFormula("=%s", {"DEADLOAD"}), strLive,
			         bWind ? FillFormula("=0.3 * %s", {"WINDLOAD"}) : CString()};
			bEmptyThird = !bWind;
		}
		PutText(szLabel, "F", "L", 0, 0, 6);
		PutText("=", "M", "M", 0, 0, 6);
		const long n = (long)terms.size();
		for (long i = 0; i < n; ++i)
			term(i, terms[i], !(bEmptyThird && i == 2), i == n - 1 ? 1 : 0);
		static const char* const kSums[] = {"=%s + %s", "=%s + %s + %s", "=%s + %s + %s + %s"};
		PutText("=", "M", "M", 0, 0, 6);
		PutText(FillFormula(kSums[n - 2], {"CRACK_MU1", "CRACK_MU2", "CRACK_MU3", "CRACK_MU4"}), "N", "O", 0, 0, 6, 0,
		        "CRACKCHECK", 3);
		PutText("kN·m", "P", "Q", 1, 1, 0);
	}

	PutText("∴ Mmax  =", "E", "E", 0, 1, 0);
	PutText(FillFormula("=%s", {"CRACKCHECK"}), "H", "J", 0, 3, 6, 0, "CRACK_MAX", 3);
	PutText("kN·m", "K", "K", 2, 1, 0);
}

void CXLDesignFloor::WriteCrackedSection(long nPart)
{
	CCalcData* pCalc = GetCalcData();
	const double dEs = pCalc->m_dEs, dEc = pCalc->m_dEc;
	CString strModuli;
	strModuli.Format("%.0f / %.0f", dEs, dEc);
	PutText("n", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strModuli, "F", "F", 0, 1, 0);
	PutText("=", "R", "R", 0, 0, 6);
	PutNumber(dEc > 0.0 ? std::round(dEs / dEc) : 0.0, "S", "U", 1, 0, 6, 0, "N", 0);

	WriteServiceWords("p", "As / ( b × d )");
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=\"\"&%s&\" / ( \"&%s&\" × \"&%s&\" )\"", {"USEAS1", "B", "AVAIL_D"}), "F", "F", 0, 1, 0);
	WriteServiceResult(FillFormula("=%s/(%s*%s)", {"USEAS1", "B", "AVAIL_D"}), "P", 6, 1);

	WriteServiceWords("k", "-np + √{(np)²+ 2np}");
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=\"-\"&ROUND(%s,6)&\"×\"&ROUND(%s,6)&\"+√{(\"&ROUND(%s,6)&\"×\"&ROUND(%s,6)&\")²+2×\"&ROUND(%s,6)"
	                    "&\"×\"&ROUND(%s,6)&\"}\"",
	                    {"N", "P", "N", "P", "N", "P"}),
	        "F", "F", 0, 1, 0);
	WriteServiceResult(FillFormula("=-%s*%s+SQRT((%s*%s)^2+2*%s*%s)", {"N", "P", "N", "P", "N", "P"}), "K", 3, 1);

	WriteServiceWords("j", "1 - ( k / 3 )");
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=\"1 - ( \"&ROUND(%s,3)&\" / 3 )\"", {"K"}), "F", "F", 0, 1, 0);
	WriteServiceResult(FillFormula("=1 - %s/3", {"K"}), "J", 3, 2);

	// fs = Mmax·10⁶ / (p·b·j·d²), written as a fraction over two rows.
	if (m_pXLCell)
	{
		m_pXLCell->SetXLTextSpan(m_pXL, "fsmax =", &m_nRow, "D", "F", 2, 0, 9, 0, 6, "", 0, 0, 2);
		m_pXLCell->SetXLTextLine(m_pXL, "Mmax", &m_nRow, "G", "J", 0, 0, 9, 0, 6, "", 3);
		m_pXLCell->SetXLTextSpan(m_pXL, "=", &m_nRow, "K", "K", 2, 0, 9, 0, 6, "", 0, 0, 2);
		m_pXLCell->SetXLTextLine(m_pXL, FillFormula("=\"\"&ROUND(%s,3)&\" × 10^6\"", {"CRACK_MAX"}), &m_nRow, "L", "R",
		                         1, 0, 9, 0, 6, "", 3);
	}
	else
		++m_nRow;
	PutText("p×b×j×d²", "G", "J", 0, 0, 6);
	PutText(FillFormula("=\"\"&ROUND(%s,6)&\"×\"&ROUND(%s,3)&\"×\"&ROUND(%s,3)&\"×\"&ROUND(%s,3)&\"²\"",
	                    {"P", "B", "J", "AVAIL_D"}),
	        "L", "R", 1, 0, 6);
	PutText("=", "K", "K", 0, 0, 6);
	PutText(FillFormula("=%s*10^6/(%s * %s * %s * %s^2)", {"CRACK_MAX", "P", "B", "J", "AVAIL_D"}), "L", "N", 0, 0, 6,
	        0, "FSMAX", 3);
	PutText("MPa", "O", "O", 0, 1, 0);
	// The bars of a deck slab stay within the deck's allowable stress fsa
	// as well as the 0.6 fy of the crack control: the smaller limit governs.
	// A deck without an allowable of its own keeps 0.6 fy alone.
	const double dFsaDeck = GetCalcData()->m_dFsaDeck;
	if (dFsaDeck > 0.0)
	{
		PutText("min(0.6×fy, fsa)", "S", "S", 0, 1, 0);
		PutText("=", "U", "U", 0, 0, 6);
		CString strAllow;
		strAllow.Format("=MIN(0.6*%%s, %g)", dFsaDeck);
		PutText(FillFormula(strAllow, {"FY"}), "V", "X", 0, 0, 6, 0, "ALLOW_FY", 3);
	}
	else
	{
		PutText("0.6×fy", "S", "S", 0, 1, 0);
		PutText("=", "U", "U", 0, 0, 6);
		PutText(FillFormula("=0.6*%s", {"FY"}), "V", "X", 0, 0, 6, 0, "ALLOW_FY", 3);
	}
	PutText("MPa", "Y", "Y", 0, 1, 0);
	// A stress equal to its allowable passes and reads "=", both judged as
	// shown, to 3 decimals.
	PutText(ShownSignFormula("FSMAX", 3, "ALLOW_FY", 3), "R", "R", 1, 3, 6);
	PutText(ShownVerdictFormula("FSMAX", 3, "ALLOW_FY", 3, FALSE), "S", "S", 1, 3, 0, 1);

	// A = b·2dc over the bars in the width b, counted b/s for each cycle
	// that has bars (two cycles at the spacing of one): a second cycle
	// without a bar size adds no bars, so it cannot make A smaller than the
	// concrete one bar really has around it.
	const long nCycles = IsKnownBarSize(deck_record::BarText(GetCalcData(), nPart, deck_record::kMainGen2)) ? 2 : 1;
	CString strDisplay, strArea;
	strDisplay.Format("=\"b × h / \"&%%s/%%s*%ld&\" = \"&%%s&\" × \"&%%s*2&\" / \"&%%s/%%s*%ld", nCycles, nCycles);
	strArea.Format("=%%s*%%s*2/(%%s/%%s*%ld)", nCycles);
	PutText("A", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(strDisplay, {"B", "CTC1", "B", "D", "B", "CTC1"}), "F", "F", 0, 1, 0);
	PutText("=", "R", "R", 0, 0, 6);
	PutText(FillFormula(strArea, {"B", "D", "B", "CTC1"}), "S", "U", 0, 0, 6, 0, "A", 3);
	PutText("mm²", "V", "V", 2, 1, 0);
}

void CXLDesignFloor::WriteCrackWidth(long nPart)
{
	// The effective tension area around one bar, six rows high beside its legend.
	{
		CDavaro dom;
		dom.ClearEtt(1, 0);
		dom.SetScaleDim(20);
		DrawCrackSectionFigure(&dom, nPart);
		if (m_pXLCell)
			m_pXLCell->InsertDavaroByRows(m_pXL, &dom, &m_nRow, 3, 6, 0, 0, 0);
	}
	PutText("A  : 주인장철근 주위의 콘크리트 단면적을", "O", "O", 1, 1, 0);
	PutText("     철근의 갯수로 나눈 유효인장 단면적", "O", "O", 1, 1, 0);
	PutText("dc : 인장연단에서 가장 가까이 위치한", "O", "O", 1, 1, 0);
	PutText("     철근 중심까지지의 피복두께", "O", "O", 4, 1, 0);

	PutText("③ 균열폭 검토", "D", "D", 1, 1, 0);
	// The coefficient of the exposure environment, written as its text
	// ("0.0050"), which the sheet reads as a number.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pStd ? m_pStd->GetDataManage() : nullptr);
	CString strCoeff, strEnv;
	const double dCoeff = pOpt ? pOpt->GetdCoeffDesignAllowCrackWidthEnv() : 0.0;
	// An environment the design options do not know has no allowable width:
	// the row says so and the check fails, rather than allowing 0 mm.
	const BOOL bEnv = dCoeff > 0.0;
	strCoeff.Format("%.4f", dCoeff);
	if (bEnv)
		strEnv.Format("× tc (%s)", pOpt ? (LPCTSTR)pOpt->GetStrDesignAllowCrackWidthEnv() : "");
	else
		strEnv = "× tc  ← 노출환경 입력 없음";
	PutText("㉮", "E", "E", 0, 1, 0);
	PutText("ωa", "F", "F", 0, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(strCoeff, "H", "I", 0, 0, 6, 0, "DWACoeff", 4);
	PutText(strEnv, "J", "J", 1, 1, 0);
	PutText("여기서, tc : 철근 콘크리트 최소피복 두께 ( mm )", "F", "F", 1, 1, 0);

	// ωa = coefficient × tc, tc the clear cover dc − bar size/2.
	PutText("㉯", "E", "E", 0, 1, 0);
	PutText("ωa", "F", "F", 0, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=%s&\"× ( \"&%s&\" - \"&%s&\" / 2 )\"", {"DWACoeff", "D", "CASEH1_1CYCLE"}), "H", "H", 0, 1, 0);
	PutText("=", "R", "R", 0, 0, 6);
	if (bEnv)
		PutText(FillFormula("=%s * (%s-%s/2)", {"DWACoeff", "D", "CASEH1_1CYCLE"}), "S", "U", 0, 0, 6, 0, "WA", 3);
	else
		PutText("입력 없음", "S", "U", 0, 0, 6, 0, "WA", 3);
	PutText("mm", "V", "V", 1, 1, 0);

	// βc = (h − kd) / (h − kd − dc) on the section the cracked-section
	// values belong to, h = d + dc, as the deck design takes it: the
	// restraint concrete of a turnover girder reaches S1 into the slab and
	// leaves d = H − S1 − dc, and the slab's own H with that k and d would
	// measure both distances S1 too long and make βc too small.
	PutText("㉰", "E", "E", 0, 1, 0);
	PutText("βc", "F", "F", 0, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText("단면의 중립축에서 인장연단까지의 거리 / 단면의 중립축에서 철근도심까지의 거리", "H", "H", 1, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=\"( \"&ROUND(%s+%s,3)&\" - \"&ROUND(%s,3)&\" × \"&ROUND(%s,3)&\" ) / ( \"&ROUND(%s+%s,3)&\" - "
	                    "\"&ROUND(%s,3)&\" × \"&ROUND(%s,3)&\" - \"&ROUND(%s,3)&\" )\"",
	                    {"AVAIL_D", "D", "K", "AVAIL_D", "AVAIL_D", "D", "K", "AVAIL_D", "D"}),
	        "H", "H", 1, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=((%s+%s)-%s*%s)/((%s+%s)-%s*%s-%s)",
	                    {"AVAIL_D", "D", "K", "AVAIL_D", "AVAIL_D", "D", "K", "AVAIL_D", "D"}),
	        "H", "J", 1, 0, 6, 0, "BC", 3);

	// ω = 1.08·βc·fs·∛(dc·A)·10⁻⁵ mm; a width equal to ωa passes.
	PutText("㉱", "E", "E", 0, 1, 0);
	PutText("ω", "F", "F", 0, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText("1.08  ×  βc  ×  fs  ×  ³√( dc × A ) × 0.00001", "H", "H", 1, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=\"1.08  ×  \"&ROUND(%s,3)&\" × \"&ROUND(%s,3)&\" × ³√( \"&ROUND(%s,3)&\" × \"&ROUND(%s,3)&\" )  × "
	                    "0.00001\"",
	                    {"BC", "FSMAX", "D", "A"}),
	        "H", "H", 1, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=1.08 * %s * %s * (%s*%s)^(1/3) * 0.00001", {"BC", "FSMAX", "D", "A"}), "H", "J", 0, 0, 6, 0,
	        "ALLOW_W", 3);
	PutText("mm", "K", "K", 0, 1, 0);
	PutText("ωa", "O", "O", 0, 1, 0);
	PutText("=", "P", "P", 0, 0, 6);
	PutText(FillFormula("=%s", {"WA"}), "Q", "S", 0, 0, 6);
	PutText("mm", "T", "T", 0, 1, 0);
	if (bEnv)
	{
		// w ≤ ωa, the width and its allowable as shown (3 decimals).
		PutText(ShownSignFormula("ALLOW_W", 3, "WA", 3), "M", "M", 1, 3, 6, 1);
		PutText(ShownVerdictFormula("ALLOW_W", 3, "WA", 3, FALSE), "S", "S", 1, 3, 0, 1);
	}
	else
	{
		SetLines(1);
		PutText("... N.G", "S", "S", 1, 3, 0, 1);
	}

	// The strip with its bars and, over it, the depths and the strains.
	{
		CDavaro dom;
		dom.ClearEtt(1, 0);
		dom.SetScaleDim(10);
		DrawRebarFigure(&dom, nPart);
		DrawRebarDimFigure(&dom, nPart);
		if (m_pXLCell)
			m_pXLCell->InsertDavaroByRows(m_pXL, &dom, &m_nRow, 2, 20, 1, 1, 0);
	}
	SetLines(1);
}

// ---- figures --------------------------------------------------------------------------

void CXLDesignFloor::DrawRebarFigure(CDavaro* pDom, long nPart)
{
	if (pDom == nullptr)
		return;
	const deck_service::Section sec = deck_service::ReadSection(GetBridge(), GetCalcData(), nPart);
	CDavaro dom(pDom);
	const double s = sec.s, h = sec.h;
	dom.MoveTo(0.0, 0.0);
	dom.LineTo(3.0 * s, 0.0, -1);
	dom.LineTo(3.0 * s, h, -1);
	dom.LineTo(0.0, h, -1);
	dom.LineTo(0.0, 0.0, -1);
	const double y = sec.bCentre ? sec.c : h - sec.c;
	for (double x : {0.5 * s, 1.5 * s, 2.5 * s})
	{
		dom.SetLineColor(9);
		// The strip is drawn to scale: a bar of size D has the radius D / 2.
		dom.Circle(x, y, sec.D * 0.5, 1, 0.0);
	}
	dom.Move(500.0 - 1.5 * s, -h - 500.0, 0.0);
	*pDom << dom;
}

void CXLDesignFloor::DrawRebarDimFigure(CDavaro* pDom, long nPart)
{
	using namespace deck_service;
	if (pDom == nullptr)
		return;
	const Section sec = ReadSection(GetBridge(), GetCalcData(), nPart);
	CDelvoOptionStd* pOpt = DrawingOptions(m_pStd);
	CDavaro dom(pDom);
	dom.SetScaleDim(2.0 * dom.GetScaleDim());
	SetEnv(pOpt, &dom, kEnvDimension);
	const double s = sec.s, h = sec.h, c = sec.c, dd = sec.dd, x = sec.x;

	// The depth d between the bar level and the compression face.
	dom.SetDirection("LEFT");
	dom.DimMoveTo(0.0, sec.bCentre ? c : 0.0, 0, "", 0, 1);
	dom.DimLineToExtend(dd, 0, "d", FormatDimValue(dd), 1, 0);
	// From the bottom face up to the top: the chain closes at h.  At twice
	// the sheet's scale the numbers of the cover and of the compression
	// zone are longer than their spans, so a number that does not fit
	// stands beside its span rather than over its neighbour's.
	dom.SetDirection("RIGHT");
	dom.DimMoveTo(3.0 * s, 0.0, 2, "", 0, 1);
	std::vector<Davaro::DimChainSegment> chain;
	for (double len : {sec.bCentre ? c : x, h - x - c, sec.bCentre ? x : c})
	{
		Davaro::DimChainSegment g;
		g.dLen = len;
		g.sUpper = FormatDimValue(len);
		chain.push_back(g);
	}
	Davaro::DimChainFitted(dom, chain, 2, 1e300);

	SetEnv(pOpt, &dom, kEnvLine);
	const double t = 3.0 * s + kStrainGap;
	const double eT = kStrainScale * (dd - x), eC = kStrainScale * x;
	if (sec.bCentre)
	{
		dom.LineTo(t, c, t - eT, c);
		dom.LineTo(t, c, t, h);
		dom.LineTo(t - eT, c, t + eC, h);
		dom.LineTo(t, h, t + eC, h);
	}
	else
	{
		dom.LineTo(t, 0.0, t + eC, 0.0);
		dom.LineTo(t, 0.0, t, dd);
		dom.LineTo(t + eC, 0.0, t - eT, dd);
		dom.LineTo(t, dd, t - eT, dd);
	}

	SetEnv(pOpt, &dom, kEnvArrow);
	Arrow(dom, t, sec.bCentre ? c : dd, t + 110.0, t + 80.0, "T");
	Arrow(dom, t, sec.bCentre ? h - x / 3.0 : x / 3.0, t + 10.0, t + 40.0, "C");

	dom.Move(500.0 - 1.5 * s, -h - 500.0, 0.0);
	*pDom << dom;
}

void CXLDesignFloor::DrawCrackSectionFigure(CDavaro* pDom, long nPart)
{
	using namespace deck_service;
	if (pDom == nullptr)
		return;
	const Section sec = ReadSection(GetBridge(), GetCalcData(), nPart);
	CDelvoOptionStd* pOpt = DrawingOptions(m_pStd);
	CDavaro dom(pDom);
	dom.SetScaleDim(20);
	dom.SetTextHeight(0.5);
	// Not to scale: a box 300 × 400 whose dimensions show b, c and h − c in
	// mm, the unit of the sheet's b, H, d' and of the area A beside it.
	const double b = sec.b, c = sec.c, h = sec.h;
	dom.LineTo(-150.0, 0.0, 150.0, 0.0);
	dom.LineTo(-150.0, 0.0, -150.0, -400.0);
	dom.LineTo(150.0, 0.0, 150.0, -400.0);
	dom.LineTo(-150.0, -400.0, 150.0, -400.0);
	if (sec.bCentre)
	{
		dom.LineTo(-150.0, -340.0, 150.0, -340.0);
		dom.Circle(0.0, -370.0, 10.0, 0, 0.0);
	}
	else
	{
		dom.LineTo(-150.0, -60.0, 150.0, -60.0);
		dom.Circle(0.0, -30.0, 10.0, 0, 0.0);
	}
	SetEnv(pOpt, &dom, kEnvDimension);
	dom.SetDirection("RIGHT");
	dom.DimMoveTo(150.0, 0.0, 0, "", 0, 1);
	if (sec.bCentre)
	{
		dom.DimLineToExtend(-370.0, 0, CProgramSettingMng::Comma(h - c), "", 1, 0);
		dom.DimLineToExtend(-30.0, 0, CProgramSettingMng::Comma(c), "", 1, 0);
	}
	else
	{
		dom.DimLineToExtend(-30.0, 0, CProgramSettingMng::Comma(c), "", 1, 0);
		dom.DimLineToExtend(-370.0, 0, CProgramSettingMng::Comma(h - c), "", 1, 0);
	}
	dom.SetDirection("BOTTOM");
	dom.DimMoveTo(-150.0, -400.0, 0, "", 0, 1);
	dom.DimLineToExtend(300.0, 0, CProgramSettingMng::Comma(b), "", 1, 0);
	*pDom << dom;
}
