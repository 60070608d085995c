// The further sheets of the deck chapter on bridges that are not plate-girder
// bridges: the distribution rebar of the three slab regions (built row by row
// with its formulas), and the slab end at the expansion joint and the
// anchorage-zone reinforcement, both filled into prepared template sheets.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/SheetCellText.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/girder/PlateGirderApp.h>

namespace
{
namespace rec = deck_record;

using sheet_text::Fmt;

// The upper-flange width (mm) over which the slab end rests: the end cross
// beam's flange at girder 0's first cross-beam point; where that point holds
// a vertical bracing only, the girder's own upper flange at its first support.
double EndFlangeWidth(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return 0.0;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (pGir == nullptr)
		return 0.0;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	if (CPlateCrossBeam* pCross = pSec ? pSec->GetCrossBeam() : nullptr)
		return 2.0 * pCross->m_uM;  // m_uM is the half width
	CPlateBasicIndex* pBxSupport = pGir->GetBxOnJijum(0);
	return pBxSupport ? pGir->GetWidthFlangeUpper(pBxSupport) : 0.0;
}

// Whether the active sheet is the copy of the template sheet whose words
// follow the section number.
BOOL ActiveSheetEndsWith(CXLControl* pXL, const char* szWords)
{
	if (pXL == nullptr)
		return FALSE;
	const CString strWords(szWords);
	const CString strName = pXL->GetSheetName();
	return strName.GetLength() >= strWords.GetLength() && strName.Right(strWords.GetLength()) == strWords;
}
}  // namespace

// ---- distribution rebar --------------------------------------------------------------

void CXLDesignFloor::WriteDistributionRegion(long nRegion)
{
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr)
		return;
	const BOOL bCentre = nRegion == 2;
	const double dL = rec::Span(pCalc, nRegion) * 0.001;
	const double b = rec::WidthUnit(pCalc, nRegion);
	const double h = rec::ThickSlab(pCalc, nRegion);
	const char* szHeading = bCentre ? "가. 슬래브 중앙부" : (nRegion == 0 ? "나. 좌측 캔틸레버부" : "다. 우측 캔틸레버부");
	const long r = m_nRow;
	CString s;

	PutText(szHeading, "B", "B", 1, 1, 0);
	PutText("1) 도로교 설계기준 Page 113", "C", "C", 1, 1, 0);
	PutText("☞ 주철근이 차량진행방향에 직각일 경우 120/√L 과 67% 중 작은 값 이상 사용", "E", "E", 1, 1, 0);
	PutText("2) 배력철근의 계산", "C", "C", 1, 1, 0);

	PutText("As", "F", "F", 0, 0, 6);
	PutText("=", "G", "G", 0, 0, 6);
	PutNumber(rec::AsReq(pCalc, nRegion), "H", "I", 0, 3, 6, 0, "AS", 0);
	PutText("mm²", "J", "J", 1, 1, 0);

	PutText("배력철근의 주철근에 대한 백분율 : ", "E", "E", 1, 1, 0);
	PutText("120 / √L", "F", "F", 0, 1, 6);
	PutText("=", "I", "I", 0, 0, 6);
	s.Format("=\"120 / √ \"&ROUND(%.3f,3)", dL);
	PutText(s, "J", "J", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	// Without a span the percentage has no value: 0, and the check below
	// fails on it while the row names the missing span.
	s.Format("=IF(%g>0,120/SQRT(%g),0)", dL, dL);
	PutText(s, "O", "P", 0, 0, 6, 0, "RATE", 0);
	if (!(dL > 0.0))
		PutText("← 지간 L 입력 없음", "W", "W", 0, 3, 0);
	PutText("%", "Q", "Q", 0, 0, 6);
	PutNumber(67.0, "S", "T", 0, 0, 6, 0, "ARATE", 0);
	PutText("%", "U", "U", 0, 0, 6);
	PutText(ShownSignFormula("RATE", 0, "ARATE", 0), "R", "R", 1, 3, 6, 1);

	PutText(FillFormula("=\"As × \"&ROUND(MIN(%s,%s)/100,3)&\" = \"&ROUND(%s,3)&\" × \"&ROUND(MIN(%s,%s)/100,3)",
	                    {"RATE", "ARATE", "AS", "RATE", "ARATE"}),
	        "F", "F", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s * MIN(%s,%s)/100", {"AS", "ARATE", "RATE"}), "O", "Q", 0, 0, 6, 0, "AS_BAERUCK", 3);
	PutText("mm²", "R", "R", 1, 1, 0);

	PutText("수축·온도철근량 :", "E", "E", 0, 1, 0);
	PutText("(☞ 콘.설.기 P103)", "T", "T", 1, 1, 0);
	s.Format("=\"0.0020 × b × h  =  0.0020 × \"&ROUND(%.3f,3)&\" ×  \"&ROUND(%.3f,3)", b, h);
	PutText(s, "F", "F", 0, 1, 0);
	PutText("=", "Q", "Q", 0, 0, 6);
	s.Format("=0.002 * %g * %g", b, h);
	PutText(s, "R", "T", 0, 0, 6, 0, "AS_TEMPARATURE", 3);
	PutText("mm²", "U", "U", 1, 1, 0);

	PutText("3) 사용철근량", "C", "C", 1, 1, 0);
	PutText("Req.As", "E", "E", 0, 1, 0);
	PutText("=", "G", "G", 0, 0, 6);
	PutText(FillFormula("=MAX(%s,%s)", {"AS_BAERUCK", "AS_TEMPARATURE"}), "H", "J", 0, 0, 6, 0, "AS_REQ_B", 3);
	PutText("mm²", "K", "K", 1, 1, 0);

	PutText("USE", "E", "E", 0, 1, 0);
	if (m_pXLCell)
		m_pXLCell->SetXLTextLine(m_pXL, "", &m_nRow, "G", "Y", 0, 1, 9, 0, 6, "", 3);
	PutText(bCentre ? "하연 :" : "상연 :", "H", "H", 0, 1, 0);
	PutText("H", "K", "K", 0, 3, 6);
	PutText(rec::BarText(pCalc, nRegion, rec::kDistGen), "L", "L", 0, 3, 6, 0, "CASEH3", 0);
	PutText("@", "M", "M", 0, 3, 6);
	PutNumber(rec::DistSpacing(pCalc, nRegion), "N", "O", 0, 3, 6, 0, "CTCB", 0);
	PutText("mm", "P", "P", 0, 0, 0);
	PutText("As", "R", "S", 0, 1, 0);
	PutText("=", "T", "T", 0, 0, 6);
	PutText(BarAreaFormula("CASEH3", "CTCB"), "U", "W", 0, 0, 6, 0, "USEAS_BAERUCK", 3);
	if (!(rec::DistSpacing(pCalc, nRegion) > 0.0))
		PutText(kMissingSpacing, "Z", "Z", 0, 3, 0);
	PutText("mm²", "X", "X", 1, 1, 0);

	PutText("As", "R", "S", 0, 1, 0);
	PutText("=", "T", "T", 0, 0, 6);
	PutText(FillFormula("=%s", {"USEAS_BAERUCK"}), "U", "W", 0, 0, 6, 0, "", 3);
	PutText("mm²", "X", "X", 0, 1, 0);
	PutText(FillFormula("=IF(AND(%s>0,%s>=%s), \"... O.K\", \"... N.G\")", {"RATE", "USEAS_BAERUCK", "AS_REQ_B"}), "Z",
	        "Z", 1, 0, 6);

	if (bCentre)
	{
		SetLines(1);
		return;
	}
	// The end zone: the four rows of the provided rebar again, the copy's
	// formulas following its rows, then twice the requirement against the
	// end-zone bar.
	if (m_pXL)
		m_pXL->InsertCopyRowLine(r + 10, r + 13, r + 14);
	PutText("4) 단부 사용철근량", "C", "C", 1, 1, 0);
	PutText(FillFormula("=%s", {"AS_REQ_B"}), "H", "J", 0, 1, 6, 0, "AS_REQ_B1", 3);
	PutText("×", "K", "K", 0, 1, 6);
	PutText("2", "L", "L", 0, 1, 6, 0, "AS_REQ_B2", 0);
	PutText("=", "M", "M", 0, 1, 6);
	PutText(FillFormula("=%s*%s", {"AS_REQ_B1", "AS_REQ_B2"}), "N", "P", 0, 1, 6, 0, "AS_REQ_B", 3);
	PutText("mm²", "Q", "Q", 1, 1, 0);
	PutText("", "H", "H", 0, 1, 0);
	PutText(rec::BarText(pCalc, nRegion, rec::kDistEnd), "L", "L", 0, 0, 6, 0, "CASE4", 0);
	// The copied row may carry the general bar's note: this bar's own stands.
	PutText(rec::EndDistSpacing(pCalc, nRegion) > 0.0 ? "" : kMissingSpacing, "Z", "Z", 0, 3, 0);
	PutNumber(rec::EndDistSpacing(pCalc, nRegion), "N", "O", 1, 0, 6, 0, "CTCB", 0);
	// The general bars run on through the end zone and the end bars are laid
	// between them: the end zone holds both, as the strip sheets and the deck
	// design count it.
	PutText("일반부 포함 합계 :", "E", "M", 0, 0, 0);
	s.Format("=%%s+U%ld", r + 16);
	PutText(FillFormula(s, {"USEAS_BAERUCK"}), "U", "W", 0, 0, 6, 0, "", 3);
	s.Format("=IF(AND(%%s>0,U%ld>=%%s), \"... O.K\", \"... N.G\")", r + 17);
	PutText(FillFormula(s, {"RATE", "AS_REQ_B"}), "Z", "Z", 2, 0, 6);
}

void CXLDesignFloor::WriteDistributionRebar(CString strTitle)
{
	if (m_pXL == nullptr || m_pXLCell == nullptr)
		return;
	m_pXLCell->ClearCellNames();
	m_nRow = 1;
	PutText(strTitle, "A", "A", 2, 0, 0, 1);
	for (long nRegion : {2L, 0L, 1L})
		WriteDistributionRegion(nRegion);
}

// ---- slab end at the expansion joint ---------------------------------------------------

void CXLDesignFloor::WriteExpansionJointCantilever()
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr || !ActiveSheetEndsWith(m_pXL, " 지점캔틸레버부(신축이음부)"))
		return;
	CCalcFloor floor(pDM);
	m_nRow = 4;
	CCalcFloor::DeckMap map;
	GetDeckMaps().ExpansionJoint(floor, map);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pDM);
	const double dBlockOut = pOpt ? pOpt->GetSttExpansionJointHeight() : 150.0;
	CString strCell;

	// The slab end is designed on the end cross beam; where the first
	// cross-beam point of the bridge holds a vertical bracing only, there is
	// no slab end to design: its section cells stay empty and the required
	// area says why, rather than a slab of -150 mm needing no steel.
	double dThick = 0.0;
	const BOOL bDesigned = map.Lookup("ThickSlab", dThick);
	auto mapText = [&](const char* szKey) { return bDesigned ? Fmt("%g", map[szKey]) : CString(); };

	PutText(Fmt("%g", rec::UnitWeightSlab(pCalc) * 1000000.0), "T", "V", 0, 3, 6, 0, "", 1);
	strCell.Format("Y%ld", m_nRow - 1);
	m_pXL->SetXL(strCell, Fmt("%g", dBlockOut), 0);
	m_nRow += 2;
	strCell.Format("Y%ld", m_nRow - 1);
	m_pXL->SetXL(strCell, bDesigned ? Fmt("%g", dThick - dBlockOut) : CString(), 0);
	m_nRow += 1;
	PutText(Fmt("%g", rec::LengthLoad(pCalc, 2) * 0.001), "N", "P", 5, 3, 6, 0, "", 3);
	PutText(mapText("LengthArm"), "AD", "AF", 0, 3, 6, 0, "", 0);
	PutText(Fmt("%g", EndFlangeWidth(pBridge) * 0.5), "AI", "AJ", 9, 3, 6, 0, "", 0);
	PutText(Fmt("%g", pCalc->m_dFck), "Q", "S", 0, 3, 6, 0, "", 0);
	PutText(Fmt("%g", pCalc->m_dFy), "Z", "AB", 0, 3, 6, 0, "", 0);
	PutText(Fmt("%g", rec::WidthUnit(pCalc, 2)), "AI", "AK", 1, 3, 6, 0, "", 0);
	PutText(mapText("D"), "F", "I", 0, 3, 6, 0, "", 0);
	PutText(mapText("Cover"), "Q", "S", 0, 3, 6, 0, "", 0);
	if (!bDesigned)
		m_pXL->SetXL("Q26", "단부 가로보 없음 (검토 생략)", 0);
	PutText(Fmt("%g", rec::PhiShear(pCalc)), "AI", "AK", 0, 3, 6, 0, "", 2);
	// The sheet's wheel and its flexure follow the bridge: the rear-wheel load
	// of its truck grade (N, shown in kN; DB-18 carries 72 kN, not the
	// template's DB-24 96 kN) and the bending factor of the flexure (0.85 in
	// the strength design), not the shear factor shown above it.
	const double dWheel = rec::WheelLoadDB(pCalc);
	if (dWheel > 0.0)
		m_pXL->SetXL("AD16", Fmt("%g", dWheel * 0.001), 0);
	if (rec::PhiBending(pCalc) > 0.0)
		m_pXL->SetXL("AI23", Fmt("%g", rec::PhiBending(pCalc)), 0);
}

// ---- anchorage zone ----------------------------------------------------------------------

void CXLDesignFloor::WriteAnchorageReinforcement()
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr || !ActiveSheetEndsWith(m_pXL, " 정착부 보강 설계"))
		return;
	const _CALC_TENDON& ps = pCalc->m_Tendon;
	m_nRow = 4;
	PutNumber(rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge), "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(ps.m_nStrandsPerSet, "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(rec::AnchorPlateWidth(pCalc), "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(rec::AnchorPlateHeight(pCalc), "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(pCalc->m_dFy, "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(ps.m_dFpy, "Y", "Z", 1, 3, 6, 0, "", 0);
	PutNumber(ps.m_dArea, "Y", "Z", 1, 3, 6, 0, "", 0);
	SetLines(17);
	PutNumber(rec::AnchorBarSpacing(pCalc), "H", "H", 1, 3, 6, 0, "", 0);
	// The two bar groups of the anchorage zone: their size texts and the
	// numbers of bars the settings keep with them (2 and 4 for a new project).
	SetLines(8);
	PutText(ps.m_sV7[0], "I", "I", 0, 3, 6, 0, "", 0);
	PutNumber(ps.m_nTwo[0], "N", "N", 1, 3, 6, 0, "", 0);
	SetLines(2);
	PutText(ps.m_sV7[1], "I", "I", 0, 3, 6, 0, "", 0);
	PutNumber(ps.m_nTwo[1], "N", "N", 1, 3, 6, 0, "", 0);
}
