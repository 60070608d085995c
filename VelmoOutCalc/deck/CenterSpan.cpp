// The centre span sheet "3.3 중앙지간부": the loads on a one-metre strip of
// the slab between two girders, the minimum thickness, the load
// combinations with the design moment and the section check.  On bridges
// that are not plate-girder bridges the combinations are first written on
// the ultimate-check sheet of the template, referring back to this sheet,
// for the ultimate-load check of the prestressed slab.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>

#include <vector>

namespace
{
constexpr const char* kCenterUltimateSheet = "3.7 극한하중에 대한 단면검토";
// The template rows of the ultimate-check sheet kept for the centre block:
// from row 5 to row 17; the rows the block leaves unused are removed and as
// many put back 57 rows further down, so the cantilever blocks keep their
// rows 77 and 180.
constexpr long kUltimateFirstRow = 5;
constexpr long kUltimateLastRow = 17;
constexpr long kUltimateRowShift = 57;

const char* const kSuffixGeneral = "(일반활하중 작용시)";
const char* const kDisplay2Live = "=\"1.3 × \"&ROUND(%s,3)&\" + 2.15 × \"&ROUND(%s,3)";
const char* const kDisplay3Live = "=\"1.3 × \"&ROUND(%s,3)&\" + 2.15 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";
const char* const kDisplay2 = "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";
const char* const kDisplay3 = "=\"1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)&\" + 1.3 × \"&ROUND(%s,3)";
}  // namespace

void CXLDesignFloor::WriteCenterSpan()
{
	namespace rec = deck_record;
	ResetItemLabels();
	m_bCenterWalkwayMoment = FALSE;
	// Set again below when this run writes the block on the ultimate-check sheet.
	m_nUltimateComboRow = 0;
	m_nCenterUltimateMomentRow = 0;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	WriteSheetTitle("3. 바 닥 판 설 계");
	WriteCenterDeadLoad();

	const BOOL bWalkway = rec::Walkway(pCalc, 2) != 0;
	if (bWalkway)
		WriteCantileverCrowdLoad();
	else
	{
		WriteCenterLiveLoad();
		if (rec::TankOn(pCalc))
			WriteCenterTankLoad();
		if (rec::TrailerOn(pCalc))
			WriteCenterTrailerLoad();
		if (rec::Radius(pCalc, 2) > 0.0)
			WriteCenterCentrifugalLoad();
	}
	WriteSlabMinThickness(2);
	if (m_pXLCell)
		m_pXLCell->KeepCellRefs();
	const long nRow = m_nRow;

	if (!pBridge->IsPlateGir() && m_pXL)
	{
		const CString strPrevious = m_pXL->GetSheetName();
		// A book without the ultimate-check sheet gets no block there rather
		// than a second one on this sheet.
		if (m_pXL->SetActiveSheet(kCenterUltimateSheet))
		{
			if (m_pXLCell)
				m_pXLCell->SetUseSheetRef(1);
			m_nRow = kUltimateFirstRow;
			WriteCenterLoadCombination();
			m_nUltimateComboRow = m_nRow;
			// Where the design moment stands: the maximum row, or the single
			// combination two rows above the block's end.
			m_nCenterUltimateMomentRow = KeyRow("MAXMOMENT");
			const long r = m_nUltimateComboRow;
			// A block ending on the last free row still leaves that row.
			if (r <= kUltimateLastRow)
			{
				m_pXL->DeleteRowLine(r, kUltimateLastRow);
				m_pXL->DeleteRowLineEnd();
				m_pXL->InsertRowLine(r + kUltimateRowShift, kUltimateLastRow + 1 - r);
			}
			m_pXL->SetActiveSheet(strPrevious);
			if (m_pXLCell)
			{
				m_pXLCell->KeepCellRefs();
				m_pXLCell->SetUseSheetRef(0);
			}
		}
	}

	m_nRow = nRow;
	WriteCenterLoadCombination();
	if (!rec::IsPrestressedDeck(pBridge))
	{
		// With a walkway the sheet has no combination: the section check
		// takes the largest walkway combination as its design moment.
		m_bCenterWalkwayMoment = bWalkway;
		WriteSlabSectionCheck(2);
		m_bCenterWalkwayMoment = FALSE;
	}
	if (m_pXLCell)
		m_pXLCell->SetKeepCellNames(0);
}

void CXLDesignFloor::WriteCenterLoadCombination()
{
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	if (pBridge->IsPlateGir())
		WriteItemHeading("%s 하 중 조 합", "(☞ 도.설.기 P32)");
	if (rec::Walkway(pCalc, 2))
	{
		// No wheel combination stands on a walkway.  The section check of
		// this sheet designs for the largest walkway combination; the
		// ultimate-check sheet gets that moment as its design moment, so its
		// check never reads a moment from the rows above the block.
		if (m_pXLCell && m_pXLCell->m_bUseSheetRef)
		{
			PutText("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용", "C", "C", 1, 1, 0);
			PutText("Mu", "C", "D", 0, 0, 6);
			PutText("=", "E", "E", 0, 0, 6);
			PutText(GetCenterWalkwayMomentFormula(), "F", "H", 0, 3, 6, 1, "MAXMOMENT", 3);
			PutText("kN·m/m", "I", "I", 1, 1, 0);
			m_nCenterMomentFlag = 0;
		}
		return;
	}
	const BOOL bTank = rec::TankOn(pCalc) != 0;
	const BOOL bTrailer = rec::TrailerOn(pCalc) != 0;
	const double dR = rec::Radius(pCalc, 2);
	const BOOL bSpan = rec::Span(pCalc, 2) * 0.001 > 0.0;
	const char* szSuffix = bTank || bTrailer ? kSuffixGeneral : nullptr;

	const bool bLive = HasKey("LIVELOAD");
	const bool bCent = HasKey("CENTLOAD");
	if (bLive && bCent)
		WriteCombinationRows(0, "① 1.3 × 사하중 + 2.15 × 활하중 + 1.3 × 원심하중", szSuffix, "=1.3*%s+2.15*%s+1.3*%s",
		                     kDisplay3Live, {"DEADLOAD", "LIVELOAD", "CENTLOAD"}, FALSE);
	else if (bCent)
		WriteCombinationRows(0, "① 1.3 × 사하중 + 1.3 × 원심하중", szSuffix, "=1.3*%s+1.3*%s", kDisplay2,
		                     {"DEADLOAD", "CENTLOAD"}, FALSE);
	else if (bLive)
		WriteCombinationRows(0, "① 1.3 × 사하중 + 2.15 × 활하중", szSuffix, "=1.3*%s+2.15*%s", kDisplay2Live,
		                     {"DEADLOAD", "LIVELOAD"}, FALSE);
	// The combinations written, by their result keys: the design moment is
	// the largest of these and of nothing else.
	std::vector<const char*> written;
	if (bLive || bCent)
		written.push_back("COMPOSEMU1");

	if (bTank && bSpan)
	{
		if (dR > 0.0)
			WriteCombinationRows(1, "② 1.3 × 사하중 + 1.3 × 탱크궤도하중 + 1.3 × 탱크원심하중", "(탱크하중 작용시)",
			                     "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3, {"DEADLOAD", "TANKLOAD", "CENTLOAD_TANK"},
			                     FALSE);
		else
			WriteCombinationRows(1, "② 1.3 × 사하중 + 1.3 × 탱크궤도하중", "(탱크하중 작용시)", "=1.3*%s + 1.3*%s",
			                     kDisplay2, {"DEADLOAD", "TANKLOAD"}, FALSE);
		written.push_back("COMPOSEMU2");
	}
	if (bTrailer && bSpan)
	{
		if (dR > 0.0)
			WriteCombinationRows(2, "③ 1.3 × 사하중 + 1.3  × 탱크트레일러하중 + 1.3 × 트레일러원심하중",
			                     "(탱크트레일러하중 작용시)", "=1.3*%s + 1.3*%s + 1.3*%s", kDisplay3,
			                     {"DEADLOAD", "TRAILERLOAD", "CENTLOAD_TRAILER"}, FALSE);
		else
			WriteCombinationRows(2, "③ 1.3 × 사하중 + 1.3 × 탱크트레일러하중", "(탱크트레일러하중 작용시)",
			                     "=1.3*%s + 1.3*%s", kDisplay2, {"DEADLOAD", "TRAILERLOAD"}, FALSE);
		written.push_back("COMPOSEMU3");
	}
	SetLines(1);

	if (written.size() > 1)
	{
		PutText("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용", "C", "C", 1, 1, 0);
		PutText("Mu", "C", "D", 0, 0, 6);
		PutText("=", "E", "E", 0, 0, 6);
		// Over the combinations written: a tank or trailer combination
		// without the general one (no live and no centrifugal moment) never
		// leaves an empty argument in the maximum.
		const char* szMax = written.size() == 3 ? "=MAX(%s, %s, %s)" : "=MAX(%s, %s)";
		PutText(FillCombination(szMax, written, FALSE), "F", "H", 0, 3, 6, 1, "MAXMOMENT", 3);
		PutText("kN·m/m", "I", "I", 1, 1, 0);
		m_nCenterMomentFlag = 0;
	}
	else
	{
		// A single combination is itself the design moment, whichever it is.
		if (m_pXLCell && !written.empty())
			m_pXLCell->AddCellAlias(m_pXL, written.front(), "MAXMOMENT");
		m_nCenterMomentFlag = 1;
	}
}

// ---- the design moment of the section check ----------------------------------------

const char* CXLDesignFloor::GetDesignMomentKey() const
{
	return m_bCenterWalkwayMoment ? "CENTER_WALK_MU" : "MAXMOMENT";
}

CString CXLDesignFloor::GetCenterWalkwayMomentFormula() const
{
	// The walkway combinations of a cantilever: ① to ④, with the wind terms
	// when a wind moment was written; a crowd or collision moment nobody
	// wrote counts as 0.
	const BOOL bWind = HasKey("WINDLOAD");
	if (bWind)
		return FillCombination("=MAX(1.3*%s + 2.15*%s, 1.3*%s + 1.3*%s + 1.3*%s, 1.3*%s + 1.3*%s + 0.65*%s, "
		                       "1.2*%s + 1.2*%s + 1.2*%s)",
		                       {"DEADLOAD", "WALKLOAD", "DEADLOAD", "WALKLOAD", "COLLISIONLOAD_WALK", "DEADLOAD",
		                        "WALKLOAD", "WINDLOAD", "DEADLOAD", "COLLISIONLOAD_WALK", "WINDLOAD"},
		                       TRUE);
	return FillCombination("=MAX(1.3*%s + 2.15*%s, 1.3*%s + 1.3*%s + 1.3*%s, 1.3*%s + 1.3*%s, 1.2*%s + 1.2*%s)",
	                       {"DEADLOAD", "WALKLOAD", "DEADLOAD", "WALKLOAD", "COLLISIONLOAD_WALK", "DEADLOAD",
	                        "WALKLOAD", "DEADLOAD", "COLLISIONLOAD_WALK"},
	                       TRUE);
}
