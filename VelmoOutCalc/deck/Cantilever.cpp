// The left and right cantilever sheets: the barrier figure, the design data,
// the dimension block beside them and the items of the cantilever in order.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoDBDraw/foundation/figures/VelmoDrawCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/SlabPlanDims.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <common/text/NumberText.h>

#include <cmath>
#include <cstdlib>

namespace
{
constexpr const char* kUltimateSheet = "3.7 극한하중에 대한 단면검토";
// Wheel positions from the barrier face (m): truck, tank, tank trailer.
constexpr double kWheelTruck = 0.3;
// The combination code repeats this distance and the trailer's in millimetres (350.0 and 487.5) to
// decide whether a wheel still stands on the cantilever, so a change here has to be made there as
// well.
constexpr double kWheelTank = 0.35;
constexpr double kWheelTrailer = 0.4875;
// Barrier type that stands for a side without a barrier; the dimension block then writes no
// barrier widths or heights and takes the barrier width as 0.
constexpr long kNoBarrier = 99;

// "%g" drops trailing zeros and keeps six significant digits, so 0.350 appears as 0.35.
CString GText(double d) { return sheet_text::Fmt("%g", d); }
}  // namespace

// Writes one side's sheet from top to bottom. The order matters: the dimension block leaves the
// length and height keys for the items, and the load items must stand on the sheet before the
// combinations, which look up the items' keys to decide which terms they contain.
void CXLDesignFloor::WriteCantilever(long bLeft)
{
	namespace rec = deck_record;
	m_bLeft = bLeft;
	const long s = GetSide();
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	ResetItemLabels();
	// What the dimension block leaves for the items belongs to this sheet only.
	m_bBarrierInnerLengthWritten = FALSE;
	// -1 means that no such height was written. The dimension block also relies on it to recognise
	// the first barrier height, so it must be reset before each sheet.
	m_nBarrierHeightFirst = m_nBarrierHeightLast = -1;
	m_nPaveHeightEntry = -1;
	m_dTrailerArm = 0.0;
	// A side whose items write no live moment (no wheel on the cantilever)
	// hands none on, not that of an earlier report.
	if (s == 0 || s == 1)
		m_nLiveMomentRow[s] = m_nCantileverUltimateMomentRow[s] = 0;
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr)
		return;

	CCalcFloor floor(pDM);
	CVelmoDrawCalc drawCalc(pDM);
	CDavaro dom;
	CDelvoOptionStd* pOpt = pDM->GetOptionStd();
	if (pOpt)
		pOpt->SetEnvType(&dom, 40, 0, -1);
	dom.ClearEtt(1, 0);
	dom.SetScaleDim(20.0);
	drawCalc.SetDBLoad(kWheelTruck, kWheelTank, kWheelTrailer);

	// Both sheets are designed at the smallest upper flange of girder 0.
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	m_pBxMinFlange = pGir0 ? pGir0->GetCrossBxAtMinFlangeWidth() : nullptr;
	m_pGuardWall = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
	// Becomes -1 when the bridge has no nodes; the test below then leaves w at 0 instead of asking
	// for a segment that does not exist.
	const long nLastSeg = pBridge->GetQtyHDanNode() - 1;
	double w = 0.0;
	if (m_pGuardWall && m_pBxMinFlange && nLastSeg >= 0)
		w = pBridge->GetLengthHDanDom(m_pBxMinFlange, bLeft ? 0 : nLastSeg);

	const CString strSheet = bLeft ? "3.1 좌측 캔틸레버부" : "3.2 우측 캔틸레버부";
	// m_pStd needs no test of its own here: pDM was obtained through it and has already been found
	// non-null.
	if (CVelmoOutExcel* pExcel = m_pStd->GetVelmoOutExcel())
		pExcel->AddReportSheet(m_pXL, strSheet, 0, "굴림체", 2.0, 22.5, 9);
	WriteSheetTitle(strSheet);
	SetLines(bLeft ? 1 : 2);

	dom.SetScaleDim(30.0);
	drawCalc.SetGuardType(GetDeckMaps().GuardWallType(floor, s));
	if (bLeft)
	{
		drawCalc.DrawGuardWallInputLeft(&dom, m_pGuardWall, w);
		drawCalc.DrawGuardDivideDimLeft(&dom, m_pGuardWall, w, 1);
	}
	else
	{
		drawCalc.DrawGuardWallInputRight(&dom, m_pGuardWall, w);
		drawCalc.DrawGuardDivideDimRight(&dom, m_pGuardWall, w, 1);
	}
	if (m_pXLCell)
		m_pXLCell->InsertDavaroByRows(m_pXL, &dom, &m_nRow, 1, 16, 1, 1, 0);
	SetLines(1);

	// Design data.
	const long r0 = m_nRow;
	const double dRadius = rec::Radius(pCalc, s);
	const BOOL bTank = rec::TankOn(pCalc) != 0;
	const BOOL bTrailer = rec::TrailerOn(pCalc) != 0;
	// The factor turns N/mm³ into kN/m³: 0.0000245 becomes 24.5.
	WriteDesignDataNumber("콘크리트 단위중량     =", rec::UnitWeightSlab(pCalc) * 1000000.0, "", "kN/m³");
	WriteDesignDataNumber("아스팔트 포장단위중량 = ", rec::UnitWeightPave(pCalc) * 1000000.0, "", "kN/m³");
	WriteDesignDataNumber("설 계 속 도           = ", pCalc->m_dDesignSpeed, "VELOCITY", "km/h");
	WriteDesignDataNumber("트럭의 1후륜하중(Pr)  = ", rec::WheelLoadDB(pCalc) * 0.001, "PR", "kN", 0, 6);
	// A radius of 0 stands for a straight road and is shown as infinity; only a positive radius
	// brings in the centrifugal item further down.
	WriteDesignDataText("곡 선 반 경           = ", dRadius == 0.0 ? CString("∞") : FormatDimValue(dRadius), "R", "m",
	                    0);
	// The cast cuts off the fraction, so a design speed of 72.5 gives a collision speed of 72
	// while "VELOCITY" keeps 72.5.
	WriteDesignDataNumber("충돌 하중 속도        = ", (double)(long)pCalc->m_dDesignSpeed, "DVELOCITY", "km/h");
	if (rec::NoiseWall(pCalc, s))
		WriteDesignDataNumber("방음벽 높이           =", rec::NoiseWallHeight(pCalc, s) * 0.001, "", "m");
	if (bTank || bTrailer)
		WriteDesignDataNumber("탱크 설계속도         = ", 40.0, "VELOCITY_TANK", "km/h");
	const long r1 = m_nRow;
	// Back to the first design data row, so that the dimension block is written beside the data
	// and not below it. The end row is set only for the duration of that call, which uses it to
	// keep the wheel arms, standing in the same columns as the data, from overwriting it.
	m_nRow = r0;
	m_nDesignDataEndRow = r1;
	WriteCantileverDimensions();
	m_nDesignDataEndRow = 0;
	// Go on below whichever of the two blocks reaches further down.
	if (m_nRow <= r1)
		m_nRow = r1 + 1;

	// Load items; each takes the next letter when it writes.
	WriteCantileverDeadLoad();
	// A walkway carries the crowd load alone; the wheel, collision, tank, trailer and centrifugal
	// items belong to a roadway. Dead and wind load are called for in both cases.
	if (rec::Walkway(pCalc, s))
		WriteCantileverCrowdLoad();
	else
	{
		WriteCantileverLiveLoad();
		if (m_pGuardWall)
			WriteCantileverCollisionLoad();
		if (bTank)
			WriteCantileverTankLoad();
		if (bTrailer)
			WriteCantileverTrailerLoad();
		if (dRadius > 0.0)
			WriteCantileverCentrifugalLoad();
	}
	WriteCantileverWindLoad();

	const BOOL bPrestressed = rec::IsPrestressedDeck(pBridge);
	if (!bPrestressed)
		WriteCantileverLoadCombination();
	WriteCantileverEndDesign();
	WriteSlabMinThickness(s);
	if (!bPrestressed)
		WriteSlabSectionCheck(s);

	if (!pBridge->IsPlateGir())
		WriteCantileverUltimateBlock();
}

// The combinations once more on the ultimate-check sheet of the template,
// referring to this sheet's cells; the left block from row 77, the right one
// from row 180, the unused template rows between them removed.
void CXLDesignFloor::WriteCantileverUltimateBlock()
{
	const long s = GetSide();
	if (m_pXL == nullptr)
		return;
	const CString strPrevious = m_pXL->GetSheetName();
	// The block borrows the row counter and the active sheet; both are put back at the end so that
	// later items continue on the cantilever sheet.
	const long nRowBefore = m_nRow;
	// A book not made from the report template has no such sheet: the block
	// is left out rather than written onto the cantilever sheet itself.
	if (!m_pXL->SetActiveSheet(kUltimateSheet))
		return;
	// Must be on before the combinations are written, because they fetch the cell references while
	// building each formula, and off again once the cantilever sheet is active.
	if (m_pXLCell)
		m_pXLCell->SetUseSheetRef(1);
	m_nRow = m_bLeft ? 77 : 180;
	WriteCantileverLoadCombination();
	const long r = m_nRow;
	m_nCantileverUltimateRow[s] = r;
	// Read only after the combinations have been written, since they are what places "MAXMOMENT"
	// on this sheet.
	m_nCantileverUltimateMomentRow[s] = KeyRow("MAXMOMENT");
	if (m_bLeft)
	{
		if (r < 98)
		{
			// Removes the unused rows r to 98 and puts the same number back further down, so that
			// the right block still starts at row 180. With r = 90, nine rows go and row 180 moves
			// up to 171; nine rows inserted at 168 bring it back to 180.
			m_pXL->DeleteRowLine(r, 98);
			m_pXL->DeleteRowLineEnd();
			m_pXL->InsertRowLine(r + 78, 99 - r);
		}
	}
	else if (r < 201)
	{
		m_pXL->DeleteRowLine(r, 201);
		m_pXL->DeleteRowLineEnd();
	}
	m_pXL->DeleteRowLineEnd();
	m_pXL->SetActiveSheet(strPrevious);
	if (m_pXLCell)
		m_pXLCell->SetUseSheetRef(0);
	m_nRow = nRowBefore;
}

// ---- dimension block ----------------------------------------------------------

void CXLDesignFloor::WriteCantileverDimensions()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pBridge == nullptr || pCalc == nullptr)
		return;
	const long nG = pBridge->GetGirdersu();
	CPlateGirderApp* pGir = pBridge->GetGirder(m_bLeft ? 0 : nG - 1);
	CCalcFloor floor(pDM);
	const long t = GetDeckMaps().GuardWallType(floor, s);
	const BOOL bBarrier = t != kNoBarrier;
	const CCentSeparation* g = m_pGuardWall;
	const double d = g ? g->m_D1 : 0.0;
	const double W[5] = {g ? g->m_W1 : 0.0, g ? g->m_W2 : 0.0, g ? g->m_W3 : 0.0, g ? g->m_W4 : 0.0,
	                     g ? g->m_W5 : 0.0};
	const double h[3] = {g ? g->m_H1 : 0.0, g ? g->m_H2 : 0.0, g ? g->m_H3 : 0.0};
	const long nLastSeg = pBridge->GetQtyHDanNode() - 1;
	double w = 0.0;
	// Without a barrier w stays 0, and the net length below then runs to the slab edge.
	if (bBarrier && m_pBxMinFlange && nLastSeg >= 0)
		w = pBridge->GetLengthHDanDom(m_pBxMinFlange, m_bLeft ? 0 : nLastSeg);
	const double A = m_bLeft ? pBridge->m_dWidthSlabLeft : pBridge->m_dWidthSlabRight;
	const double T = pBridge->m_dSlab[1];
	const double Tp = pBridge->GetThickPave();
	const double Te = pBridge->GetSlabThick(s);
	// The haunch's reach beyond the flange edge, as the haunch outline has it.
	const double E = bridge_slab::GetOverhangW1(pBridge);
	const double b = pBridge->m_dWidthBindConc;
	const double S1 = pBridge->m_dDepthBindConcEmbed;
	const BOOL bTU = pBridge->IsTUGir();
	const double F = pGir && m_pBxMinFlange ? pGir->GetLengthSharpOnBx(m_pBxMinFlange, TRUE) : 0.0;
	const double D = pGir && m_pBxMinFlange ? pGir->GetThickFactByStation(m_pBxMinFlange->GetStation(), 2, FALSE) : 0.0;

	long n = 0;
	// Writes one length in columns S to W and registers its value cell under strKey. With nAdvance
	// 0 the row stays current, so that an arm can be written on the same line.
	auto lengthRow = [&](const CString& strLabel, const CString& strKey, BOOL bNumber, double dValue,
	                     long nAdvance) {
		PutText(strLabel, "S", "S", 0, 0, 6);
		PutText("=", "T", "T", 0, 0, 6);
		if (bNumber)
			PutNumber(dValue, "U", "V", 0, 3, 6, 0, strKey, 3);
		else
			PutText(GText(dValue), "U", "V", 0, 3, 6, 0, strKey, 3);
		PutText("m", "W", "W", nAdvance, 1, 0);
	};
	// Numbers the lengths L1, L2 and so on without gaps. Only listed ones enter m_sLengthKeys,
	// whose last entry the wheel arms below start from.
	auto numbered = [&](double dValue, BOOL bNumber, BOOL bListed) {
		++n;
		CString strKey;
		strKey.Format("L%d", (int)n);
		lengthRow(strKey, strKey, bNumber, dValue, 1);
		if (bListed)
			m_sLengthKeys.Add(strKey);
	};

	if (bBarrier)
	{
		double v[6];
		if (m_bLeft)
		{
			v[0] = d;
			for (int i = 0; i < 5; ++i)
				v[1 + i] = W[i];
		}
		else
		{
			// The right side is written in mirrored order: first what remains of w after the five
			// widths, then W5 back to W1.
			v[0] = g ? w - (W[0] + W[1] + W[2] + W[3] + W[4]) : 0.0;
			for (int i = 0; i < 5; ++i)
				v[1 + i] = W[4 - i];
		}
		for (int i = 0; i < 6; ++i)
		{
			// A zero width gets neither a row nor a number, so the labels depend on the barrier's
			// shape.
			if (v[i] == 0.0)
				continue;
			numbered(v[i] * 0.001, TRUE, TRUE);
			// Index 3 is W3 on both sides, as it is the middle of the five widths. Its label
			// number is stored because it can vary: L4 when all the widths before it exist, L3
			// when the first value is 0.
			if (i == 3)
			{
				m_nBarrierInnerLengthNo = n;
				m_bBarrierInnerLengthWritten = TRUE;
			}
		}
	}
	// Net length from the barrier to the design section, in m. For a girder other than the TU
	// type, A = 2000, w = 450, F = 400 and D = 12 give 2000 - 450 - 200 - 6 = 1344 mm, or 1.344 m.
	// It is the last length listed, and it is written even when it is 0.
	const double dNet = (bTU ? A - w - b / 4.0 : A - w - F / 2.0 - D / 2.0) * 0.001;
	numbered(dNet, FALSE, TRUE);
	// These lengths are for information and stay out of the list; listing them would make the
	// wheel arms start from the wrong length.
	const double further[3] = {bTU ? A - b / 2.0 : A - (D / 2.0 + E + F), bTU ? b / 4.0 : E + F / 2.0,
	                           bTU ? 0.0 : F / 2.0};
	for (double v : further)
		if (v != 0.0)
			numbered(v * 0.001, FALSE, FALSE);

	// Wheel positions, on a roadway only.
	if (!rec::Walkway(pCalc, s))
	{
		const CString strLast = m_sLengthKeys.GetSize() ? m_sLengthKeys[m_sLengthKeys.GetSize() - 1] : CString();
		if (rec::LengthLoad(pCalc, s) >= 0.0)
			lengthRow("Pr", "LPr", FALSE, kWheelTruck, 1);
		// A short list of lengths would put the arms, which stand at A..J,
		// on the design data: their wheel rows then start below them.
		auto belowDesignData = [&] {
			if (m_nRow < m_nDesignDataEndRow)
				m_nRow = m_nDesignDataEndRow;
		};
		auto armRow = [&](const char* szLabel, const char* szWheel, const char* szArm) {
			PutText(szLabel, "A", "F", 0, 1, 0);
			// The arm is the net length less the wheel distance: 1.344 m gives 1.344 - 0.35 =
			// 0.994 m for the tank.
			PutText(FillFormula("=%s-%s", {strLast, szWheel}), "G", "I", 0, 3, 6, 0, szArm, 3);
			PutText("m", "J", "J", 1, 1, 0);
		};
		if (rec::TankOn(pCalc))
		{
			belowDesignData();
			lengthRow("Tk", "LTank", FALSE, kWheelTank, 0);
			armRow("탱크하중 작용거리     =", "LTank", "LTank_X");
		}
		if (rec::TrailerOn(pCalc))
		{
			belowDesignData();
			lengthRow("Tr", "LTrailer", FALSE, kWheelTrailer, 0);
			armRow("트레일러 작용거리     = ", "LTrailer", "LTrailer_X");
			// The same arm as the formula just written, kept as a number for the items.
			m_dTrailerArm = dNet - kWheelTrailer;
		}
	}

	// Heights beside the lengths.
	SetLines(-n);
	long k = 0;
	auto heightRow = [&](double dValue, BOOL bListed) {
		++k;
		CString strKey;
		strKey.Format("H%d", (int)k);
		PutText(strKey, "M", "M", 0, 0, 6);
		PutText("=", "N", "N", 0, 0, 6);
		PutText(GText(dValue * 0.001), "O", "P", 0, 3, 6, 0, strKey, 3);
		PutText("m", "Q", "Q", 1, 1, 0);
		if (bListed)
			m_sHeightKeys.Add(strKey);
	};
	if (Te != 0.0)
		heightRow(Te, TRUE);
	if (bBarrier)
		for (double v : h)
			if (v != 0.0)
			{
				heightRow(v, TRUE);
				// Entries are zero-based positions in m_sHeightKeys, one less than the H number.
				// With an end thickness and three barrier heights, the first is 1 and the last 3;
				// slab and pavement follow at 4 and 5.
				if (m_nBarrierHeightFirst < 0)
					m_nBarrierHeightFirst = (long)m_sHeightKeys.GetSize() - 1;
				m_nBarrierHeightLast = (long)m_sHeightKeys.GetSize() - 1;
			}
	if (T != 0.0)
		heightRow(T, TRUE);
	if (Tp != 0.0)
	{
		heightRow(Tp, TRUE);
		m_nPaveHeightEntry = (long)m_sHeightKeys.GetSize() - 1;
	}
	if (bTU)
		heightRow(T - S1, FALSE);
	// Moves past the longer column when there are fewer heights than lengths: nine lengths and
	// five heights give 9 - 5 + 1 = 5 rows.
	SetLines(std::labs(k - n) + 1);
}
