// The deck slab sheet: its frame, the choice of path and the design-code
// path, whose verdicts are formulas over the named cells of each line.

#include "VelmoOutCalc/checklist/FloorCells.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckFlexure.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>

using floor_cells::FloorCells;
using floor_cells::kPartTitle;

namespace
{
// Centre-slab design by the empirical method (the global options' code).
constexpr long kEmpiricalMethod = 1;

// What one slab part prints.
struct PartValues
{
	double dUseThick;
	double dNeedThick;
	double dNeedAs;
	double dUseAs;
	double dUseEndAs;
	double dTmin;
	CString strTminText;
	double dCrackW;
	double dCrackWa;
	bool bOverload = false;  // no area of steel makes the section carry Mu
	bool bMainBars = true;   // the main bars have a spacing: there is a cracked section
};

void WriteTableHeading(const FloorCells& c, const char* szLastOfFirst, const char* szFirstOfSecond)
{
	c.B("B", szLastOfFirst, "구 분");
	c.B(szFirstOfSecond, "X", "최 소 필 요 조 건");
	c.B("Y", "AK", "설 계 적 용");
	c.B("AL", "AP", "비 고");
}

// One demand-against-provision line: the required value named nameNeed in
// S..V, the provided one named nameUse in AF..AI, the verdict formula in
// AL..AP; the row advances one line.
void WriteCheckLine(const FloorCells& c, const char* szCheck, const char* szNeed, double dNeed, const char* nameNeed,
                    const char* szUse, double dUse, const char* nameUse, const char* szUnit, const char* szFormula,
                    std::initializer_list<const char*> refs)
{
	c.B("B", "K", szCheck);
	c.B("L", "X", "", 1, 0);
	c.B("Y", "AK", "", 1, 0);
	c.B("AL", "AP", "", 1, 0);
	c.T("L", "L", szNeed);
	c.N("S", "V", dNeed, nameNeed);
	c.T("W", "X", szUnit);
	c.T("Y", "Y", szUse);
	c.N("AF", "AI", dUse, nameUse);
	c.T("AJ", "AK", szUnit);
	c.T("AL", "AP", c.Fill(szFormula, refs), checklist_cells::kAlign, 1);
}

void WritePartLines(const FloorCells& c, const CString& strTitle, const PartValues& v)
{
	c.T("A", "A", strTitle, 0, 1);
	WriteTableHeading(c, "K", "L");
	++*c.pRow;

	// The slab must be at least 220 mm thick (도로교설계기준 3.6.1.5, the
	// deck design's least thickness: 220 mm itself passes) and reach the
	// required thickness.
	WriteCheckLine(c, "바닥판 최소두께검토", "필요두께", v.dNeedThick, "NThick", "사용두께", v.dUseThick, "UseThick",
	               "mm", "=IF(%s>=220, IF(%s>%s, \"N.G.\", \"O.K.\"), \"N.G.\")", {"UseThick", "NThick", "UseThick"});
	if (v.bOverload)
	{
		// Mu beyond the largest φMn of the section: no required area to compare with.
		WriteCheckLine(c, "바닥판 철근량 검토", "단면부족(Mu>φMn,max)", 0.0, "NSlab1", "사용철근량", v.dUseAs, "UseSlab1",
		               "mm²", "=\"N.G.\"", {});
		WriteCheckLine(c, "바닥판 단부보강 검토", "단면부족(Mu>φMn,max)", 0.0, "NSlab2", "사용철근량", v.dUseEndAs,
		               "UseSlab2", "mm²", "=\"N.G.\"", {});
	}
	else
	{
		WriteCheckLine(c, "바닥판 철근량 검토", "필요철근량", v.dNeedAs, "NSlab1", "사용철근량", v.dUseAs, "UseSlab1",
		               "mm²", "=IF(%s>%s, \"N.G.\", \"O.K.\")", {"NSlab1", "UseSlab1"});
		// The slab ends carry twice the main bars of the span.
		WriteCheckLine(c, "바닥판 단부보강 검토", "필요철근량", 2.0 * v.dNeedAs, "NSlab2", "사용철근량", v.dUseEndAs,
		               "UseSlab2", "mm²", "=IF(%s>%s, \"N.G.\", \"O.K.\")", {"NSlab2", "UseSlab2"});
	}

	// Deflection: only a slab thinner than Tmin needs its deflection computed
	// (도로교설계기준 콘크리트교편, 처짐을 계산하지 않는 경우의 바닥판 최소두께):
	// a slab exactly Tmin thick needs none, as the deck chapter and the deck
	// listing judge it.  Tmin is judged as printed, to 3 decimals.
	c.B("L", "X", "", 1, 0);
	c.B("Y", "AK", "", 1, 0);
	c.B("AL", "AP", "", 1, 0);
	c.B("B", "G", "사용성 검토", 2);
	c.B("H", "K", "처짐검토");
	c.B("L", "AP", "", 1, 0);
	c.T("L", "L", v.strTminText);
	c.N("Z", "AC", v.dTmin, "Tmin", 3, checklist_cells::kAlign);
	c.T("AD", "AD", "mm");
	c.T("AE", "AP",
	    c.Fill("=IF(ROUND(%s,3)>%s, \" 이하이므로 처짐검토 필요.\",\" 이상이므로 처짐검토 필요없음.\")", {"Tmin", "UseThick"}), 0, 1,
	    "", 3, checklist_cells::kRed);

	// The computed crack width must not exceed the allowable one (a width
	// equal to it passes, as the deck report judges it).  Without main bars
	// there is no crack width, and an exposure the design options do not
	// know gives no allowable: the cell names what is missing and fails.
	c.B("H", "K", "균열검토");
	c.B("L", "X", "", 1, 0);
	c.B("Y", "AK", "", 1, 0);
	c.B("AL", "AP", "", 1, 0);
	c.T("L", "L", "허용균열폭");
	const bool bAllow = v.dCrackWa > 0.0;
	if (bAllow)
		c.N("S", "V", v.dCrackWa, "NSlab4");
	else
		c.T("S", "V", "노출환경 입력 없음", 0, 0, "NSlab4", 0, checklist_cells::kRed);
	c.T("W", "X", "mm");
	c.T("Y", "Y", "계산균열폭");
	if (v.bMainBars)
		c.N("AF", "AI", v.dCrackW, "UseSlab4");
	else
		c.T("AF", "AI", "주철근 간격 없음", 0, 0, "UseSlab4", 0, checklist_cells::kRed);
	c.T("AJ", "AK", "mm");
	const CString strVerdict = v.bMainBars && bAllow
	                               ? c.Fill("=IF(%s>%s, \"N.G.\", \"O.K.\")", {"UseSlab4", "NSlab4"})
	                               : CString("=\"N.G.\"");
	c.T("AL", "AP", strVerdict, checklist_cells::kAlign, 1);
}

// The longitudinal bars over the interior supports.  The perimeter ratio
// passes at 0.0045 itself, as the deck input step and the deck report
// judge it, so the three never disagree; the cell holds the ratio as it
// prints, to 4 decimals, so its verdict judges the number shown.
void WriteInnerSupportLines(const FloorCells& c, CCalcData* pCalc)
{
	using namespace deck_record;
	c.T("A", "A", "내부 지점부 교축방향 철근 검토", 0, 1);
	WriteTableHeading(c, "G", "H");
	++*c.pRow;

	c.B("B", "G", "철근량 검토");
	c.B("H", "X", "", 1, 0);
	c.B("Y", "AK", "", 1, 0);
	c.B("AL", "AP", "", 1, 0);
	c.T("H", "H", "콘크리트의 단면적의 2% ⇒");
	// The bars must reach 2 % of the slab's concrete (도로교설계기준, 연속교
	// 중간지점부 바닥판의 교축방향 철근: 2 % 이상): an area equal to it passes,
	// as the deck report judges it.  Without a slab thickness over the
	// support nothing is required, and the check names the missing
	// thickness and fails rather than passing any area against 0.
	const bool bReq = AsReqInner(pCalc) > 0.0;
	if (bReq)
		c.N("S", "V", AsReqInner(pCalc), "dAsreq");
	else
		c.T("S", "V", "바닥판 두께 없음", 0, 0, "dAsreq", 0, checklist_cells::kRed);
	c.T("W", "X", "mm²");
	c.T("Y", "Y", "사용철근량");
	// Both layers must be given, as the deck report requires: a layer
	// without its spacing fails the check whatever the other provides.
	const char* szNoLayer = !(ISupSpacing(pCalc, 0) > 0.0)   ? "상면 철근 간격 없음"
	                        : !(ISupSpacing(pCalc, 1) > 0.0) ? "하면 철근 간격 없음"
	                                                         : nullptr;
	if (szNoLayer == nullptr)
		c.N("AF", "AI", AsInnerTotal(pCalc), "dAsuset");
	else
		c.T("AF", "AI", szNoLayer, 0, 0, "dAsuset", 0, checklist_cells::kRed);
	c.T("AJ", "AK", "mm²");
	c.T("AL", "AP",
	    szNoLayer == nullptr && bReq ? c.Fill("=IF(%s>%s, \"N.G.\", \"O.K.\")", {"dAsreq", "dAsuset"})
	                                 : CString("=\"N.G.\""),
	    checklist_cells::kAlign, 1);

	c.B("B", "G", "주장률 검토");
	c.B("H", "X", "", 1, 0);
	c.B("Y", "AK", "", 1, 0);
	c.B("AL", "AP", "", 1, 0);
	c.T("H", "H", "최소 주장률");
	c.T("S", "U", "0.0045", 0, 0, "dJu_ratio1", 4);
	c.T("V", "X", "mm/mm²");
	c.T("Y", "Y", "사용주장률");
	c.N("AF", "AH", PerimeterRatioShown(PerimeterInner(pCalc)), "dJu_ratio2", kPerimeterRatioDecimals);
	c.T("AI", "AK", "mm/mm²");
	c.T("AL", "AP", c.Fill("=IF(%s>%s, \"N.G.\", \"O.K.\")", {"dJu_ratio1", "dJu_ratio2"}), checklist_cells::kAlign, 1);
}

CString MakeTminText(double dFy, double dDivisor)
{
	CString s;
	if (dFy == 400.0)
		s.Format("바닥판의 사용두께가 Tmin = L/%.0f =", dDivisor);
	else
		s.Format("사용두께가 Tmin=L/%.0f×(0.43+%.0f/700)", dDivisor, dFy);
	return s;
}
}  // namespace

void CXLCheckListFloor::WriteFloorCheck()
{
	CVelmoOutCalcXL* pW = m_pStd->GetVelmoOutCalcXL();
	SetLines(0);
	pW->ClearCellNames();
	if (m_pXL)
		m_pXL->SetCellWidth(0, 255, 1.0);
	const FloorCells c{{pW, m_pXL, &m_nRow}};
	checklist_cells::WriteTitle(c, "1.바닥판 설계", checklist_cells::kTitleBold);
	SetLines(1);

	CDararIzidurApp* pBridge = m_pStd->GetDataManage()->GetBridge();
	if (deck_record::IsPrestressedDeck(pBridge))
		WriteFloorPrestress();
	else
		WriteFloorDesignCode();
}

void CXLCheckListFloor::WriteFloorDesignCode()
{
	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CCalcData* pCalc = pDM->GetCalcData();
	const FloorCells c{{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow}};
	CCalcFloor floor(pDM);
	CCalcGeneral general(pDM);
	const CDeckMapSource& maps = GetDeckMaps();
	const long nMethod = pDM->GetOwnGlobalOption()->GetSlabCentDesignMethod();
	const double dFy = pCalc->m_dFy;

	CCalcFloor::DeckMap mapCrack;
	for (long p = 0; p < 3; ++p)
	{
		// The empirical method does without the centre part when either
		// overhang reaches the length the method asks of it (5 t beyond the
		// outer girder, 3 t with a barrier); its table then follows the
		// cantilevers.
		if (p == 2 && nMethod == kEmpiricalMethod &&
		    (general.CheckExperienceDesign(1) != 0 || general.CheckExperienceDesign(0) != 0))
			continue;
		// The crack check runs the part's rebar check first: the areas below
		// are then those of this design pass and not the ones last stored.
		maps.Crack(floor, mapCrack, p);
		PartValues v;
		v.dUseThick = p < 2 ? deck_record::SlabThick(pBridge)
		                    : deck_record::SlabThick(pBridge) - deck_record::SlabHaunch(pBridge);
		v.dNeedThick = deck_record::ThickMin(pCalc, p);
		v.dNeedAs = deck_record::AsReq(pCalc, p);
		v.dUseAs = deck_record::AsMain(pCalc, p, 2);
		// The slab end holds the general main bars and the end bars laid
		// between them; together they are twice the general slab's.
		v.dUseEndAs = deck_record::AsMain(pCalc, p, 2) + deck_record::AsEnd(pCalc, p, 2);
		v.dTmin = maps.GetCantileverDroop(floor, p);
		v.strTminText = MakeTminText(dFy, general.DeflectionSpanDivisor(p));
		v.dCrackW = mapCrack["CRACK_W"];
		v.dCrackWa = mapCrack["CRACK_Wa"];
		v.bMainBars = deck_record::MainSpacing(pCalc, p) > 0.0;
		v.bOverload = deck_flexure::RequiredArea(deck_record::MomentUltimate(pCalc, p), deck_record::PhiBending(pCalc),
		                                         pCalc->m_dFy, pCalc->m_dFck, deck_record::WidthUnit(pCalc, p),
		                                         deck_record::DepthD(pCalc, p))
		                  .bOverload;
		WritePartLines(c, kPartTitle[p], v);
		SetLines(1);
		mapCrack.RemoveAll();
	}
	if (nMethod == kEmpiricalMethod)
		WriteEmpiricalTable();
	WriteInnerSupportLines(c, pCalc);
}
