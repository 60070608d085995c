// The load items of a cantilever sheet: dead load, crowd load and thrust of a
// walkway, live load, collision, tank and tank trailer, wind and centrifugal
// load.  Each registers its moment under the key the combinations read.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
using sheet_text::Fmt;
}  // namespace

// ---- dead load ----------------------------------------------------------------------

void CXLDesignFloor::WriteCantileverDeadLoad()
{
	const long s = GetSide();
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDM == nullptr)
		return;
	CStringArray arr;
	{
		CCalcFloor floor(pDM);
		GetDeckMaps().SlabDeadLoad(floor, s, arr);
	}
	WriteItemHeading("%s 고 정 하 중");
	auto box = [&](const CString& strText, const char* c1, const char* c2, short nColor, long nAlign,
	               const CString& strKey = "") { PutTextBox(strText, c1, c2, nColor, nAlign, strKey, 3, 2); };
	box("NO", "C", "D", 1, 6);
	box("제 원", "E", "P", 1, 6);
	// The parts of a strip of slab one metre wide: weights and moments per
	// metre, as the combinations take Md.
	box("중 량 (kN/m)", "Q", "S", 1, 6);
	box("거 리( m )", "T", "V", 1, 6);
	box("모멘트(kN·m/m)", "W", "Z", 1, 6);
	++m_nRow;
	const long r = m_nRow;
	long nNo = 0;
	// Only complete groups of four make a row.
	for (long i = 0; i + 3 < (long)arr.GetSize(); i += 4)
	{
		++nNo;
		if (m_pXLCell)
			m_pXLCell->SetXLNumberSpan(m_pXL, (double)nNo, &m_nRow, "C", "D", 1, 0, 9, 0, 6, "", 0, 1, 2);
		box(arr[i], "E", "P", 0, 0);
		box(Fmt("%.6f", std::atof(arr[i + 1])), "Q", "S", 0, 6, "NUM1");
		box(Fmt("%.6f", std::atof(arr[i + 2])), "T", "V", 0, 6, "NUM2");
		box(FillFormula("=%s*%s", {"NUM1", "NUM2"}), "W", "Z", 1, 6);
		++m_nRow;
	}
	CString strSum;
	box("Total", "C", "D", 1, 6);
	if (nNo == 0)
	{
		// The deck design listed no dead load (no support to take the
		// section at): the sums would take the total row itself.  Md is 0
		// and the row says which input is missing.
		box("고정하중 자료 없음", "E", "P", 3, 6);
		box("0", "Q", "S", 1, 6);
		box("", "T", "V", 1, 6);
		box("0", "W", "Z", 0, 6, "DEADLOAD");
	}
	else
	{
		box("", "E", "P", 1, 6);
		strSum.Format("=SUM(Q%d:Q%d)", (int)r, (int)(m_nRow - 1));
		box(strSum, "Q", "S", 1, 6);
		box("", "T", "V", 1, 6);
		strSum.Format("=SUM(W%d:W%d)", (int)r, (int)(m_nRow - 1));
		box(strSum, "W", "Z", 0, 6, "DEADLOAD");
	}
	m_nDeadMomentRow[s] = m_nRow;
	// "∴ Md" stands right below the total.
	SetLines(1);
	PutText(FillFormula(R"~(="∴ Md = "& ROUND(%s,3)&" kN·m/m ")~", {"DEADLOAD"}), "V", "Z", 1, 1, 0);
}

// ---- walkway: crowd load and crowd thrust ------------------------------------------

void CXLDesignFloor::WriteCantileverCrowdLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CCalcData* pCalc = GetCalcData();
	if (pDM == nullptr || pCalc == nullptr || !rec::Walkway(pCalc, s))
		return;
	CCalcGeneral localGeneral(pDM);
	const CCalcGeneral* pGeneral = m_pStd->GetCalcGeneral() ? m_pStd->GetCalcGeneral() : &localGeneral;
	const double dWidth = GetDeckMaps().WalkwayWidth(*pGeneral, m_bLeft, m_pBxMinFlange) * 0.001;
	if (dWidth < 0.0)
		return;

	WriteItemHeading("%s 군 중 하 중", "(☞ 도.설.기 2.1.3)");
	CString s1;
	PutText("Ml", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("5 kN/㎡ × L²/ 2", "F", "F", 0, 1, 0);
	PutText("=", "K", "K", 0, 0, 6);
	s1.Format("%.3f × %.3f²/ 2", 5.0, dWidth);
	PutText(s1, "L", "L", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutNumber(rec::MomentLive(pCalc, s) * 0.000001, "F", "H", 0, 3, 6, 0, "WALKLOAD", 3);
	// On a walkway the crowd moment is the live moment of the cantilever.
	m_nLiveMomentRow[s] = m_nRow;
	PutText("kN·m/m", "I", "I", 1, 1, 0);
	WriteSubHeading("· 보도등에 재하하는 등분포하중에는 충격계수를 고려하지 아니한다.", "(☞ 도.설.기 2.1.3)", 2);

	WriteItemHeading("%s 군중에 의한 추력 또는 차량의 2차 충돌하중", "(☞ 도.설.기 2.4.3.3)");
	WriteSubHeading("· 수평충돌력 H와 수직력 V가 상단부와 난간 정상부에 작용하는 것으로 한다.");
	// "H = [force] kN / m", likewise V, a row each.
	auto force = [&](const char* szSym, double dForce, const char* szName) {
		PutText(szSym, "C", "D", 0, 0, 2);
		PutText("=", "E", "E", 0, 0, 6);
		PutNumber(dForce, "F", "H", 0, 0, 6, 0, szName, 3);
		PutText("kN / m", "I", "I", 1, 1, 0);
	};
	force("H", rec::CrowdH(pCalc, s), "HORIF");
	force("V", rec::CrowdV(pCalc, s), "VERIF");

	double dHeight = m_pGuardWall ? m_pGuardWall->GetHeight() : 0.0;
	if (rec::Railing(pCalc, s))
		dHeight += rec::RailingHeight(pCalc, s);
	PutText("Mco", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s", {"HORIF"}), "F", "G", 0, 0, 6, 0, "W1", 3);
	PutText("×", "H", "H", 0, 0, 6);
	PutNumber(dHeight * 0.001, "I", "J", 0, 0, 6, 0, "W2", 3);
	PutText("+", "K", "K", 0, 0, 6);
	PutText(FillFormula("=%s", {"VERIF"}), "L", "M", 0, 0, 6, 0, "W3", 3);
	PutText("×", "N", "N", 0, 0, 6);
	// The lever arm of V: the lengths inside the middle barrier width plus
	// half of it.  Only a middle width written on this sheet and present in
	// the list can be named.  A barrier without a middle width still carries
	// its railing where that width would stand: its widths on the inner side
	// (W4 and W5 on the left, W2 and W1 on the right, the last barrier
	// lengths of the list) belong to the arm with the net cantilever length,
	// as the deck design takes it.  On a sheet without lengths (the centre
	// span) the arm is the one the deck design took for the side's thrust (m).
	const long nKeys = (long)m_sLengthKeys.GetSize();
	const long nInner = m_nBarrierInnerLengthNo;
	const long nInnerWidths = CountInnerBarrierWidths();
	if (m_bBarrierInnerLengthWritten && nInner >= 1 && nInner < nKeys)
		PutText(FillFormula("=(SUM(%s:%s)+%s/2)", {m_sLengthKeys[nInner], m_sLengthKeys[nKeys - 1],
		                                           m_sLengthKeys[nInner - 1]}),
		        "O", "P", 0, 0, 6, 0, "W4", 3);
	else if (nInnerWidths > 0 && nInnerWidths < nKeys)
		PutText(FillFormula("=SUM(%s:%s)", {m_sLengthKeys[nKeys - 1 - nInnerWidths], m_sLengthKeys[nKeys - 1]}), "O",
		        "P", 0, 0, 6, 0, "W4", 3);
	else if (nKeys > 0)
		PutText(FillFormula("=%s", {m_sLengthKeys[nKeys - 1]}), "O", "P", 0, 0, 6, 0, "W4", 3);
	else
		PutNumber(rec::LengthCollision(pCalc, s), "O", "P", 0, 0, 6, 0, "W4", 3);
	PutText("=", "Q", "Q", 0, 0, 6);
	PutText(FillFormula("=%s*%s+%s*%s", {"W1", "W2", "W3", "W4"}), "R", "S", 0, 0, 6, 0, "COLLISIONLOAD_WALK", 3);
	PutText("kN·m/m", "T", "T", 2, 0, 6);
}

long CXLDesignFloor::CountInnerBarrierWidths() const
{
	// The widths the dimension block lists after the middle one: W4 and W5
	// of a left barrier, W2 and W1 of a right one, each only when not 0.
	const CCentSeparation* g = m_pGuardWall;
	if (g == nullptr)
		return 0;
	const double a = m_bLeft ? g->m_W4 : g->m_W2;
	const double b = m_bLeft ? g->m_W5 : g->m_W1;
	return (a != 0.0 ? 1 : 0) + (b != 0.0 ? 1 : 0);
}

// ---- live load ------------------------------------------------------------------------

void CXLDesignFloor::WriteCantileverLiveLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr || rec::Walkway(pCalc, s))
		return;
	const double B = rec::LengthLoad(pCalc, s) * 0.001;
	if (B < 0.0)
		return;
	const BOOL bTwo = B > 1.8;
	const CString strNet = m_sLengthKeys.GetSize() ? m_sLengthKeys[m_sLengthKeys.GetSize() - 1] : CString();

	WriteItemHeading("%s 활 하 중");
	if (bTwo)
		WriteSubHeading("◎ 활하중-1");

	// One wheel line; sfx "" or "_", X its distance to the design section.
	auto block = [&](const CString& sfx, const char* szX, const CString& strResult, long nLastAdvance) {
		const CString kMove = "MOVEL" + sfx, kE = "E" + sfx, kImp = "IMPACTCOEFF" + sfx,
		              kAImp = "AIMPACTCOEFF" + sfx, kI = "IMPACT" + sfx;
		WriteSubHeading("① 윤하중 분포폭", "(☞ 도.설.기 3.6.1.4)");
		SetLines(2);
		PutText("· 여기서, ", "C", "C", 0, 1, 0);
		PutText("X =", "F", "F", 0, 1, 0);
		PutText(FillFormula(szX, {strNet, "LPr"}), "G", "I", 0, 0, 6, 0, kMove, 3);
		PutText("m", "J", "J", 0, 0, 6);
		SetLines(-2);
		WriteSymbol("E");
		PutText("=", "E", "E", 0, 0, 6);
		PutText("0.8 × X + 1.14", "F", "F", 0, 1, 0);
		PutText("=", "J", "J", 0, 0, 6);
		PutText(FillFormula(R"~(="0.8 × "&ROUND(%s,3)&" + 1.14 ")~", {kMove}), "K", "K", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=0.8*%s + 1.14", {kMove}), "F", "H", 0, 0, 6, 0, kE, 3);
		PutText("m", "I", "I", 1, 0, 6);
		SetLines(2);

		WriteSubHeading("② 충 격 계 수", "(☞ 도.설.기 2.1.4)");
		WriteSymbol("i");
		PutText("=", "E", "E", 0, 0, 6);
		PutText(" 15 / (40 + L)", "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula(R"~(=" 15 / ( 40 + "&ROUND(%s,3)&" )")~", {kMove}), "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=15/ (40 + %s)", {kMove}), "F", "H", 0, 0, 6, 0, kImp, 3);
		PutNumber(0.3, "L", "N", 0, 0, 6, 0, kAImp, 3);
		PutText(ShownSignFormula(kImp, 3, kAImp, 3), "J", "J", 1, 3, 6, 1);
		PutText("∴i", "D", "D", 0, 1, 6);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=MIN(%s, %s)", {kImp, kAImp}), "F", "H", 0, 0, 6, 0, kI, 3);
		PutText("적용", "I", "I", 1, 1, 0);

		WriteSymbol("Ml+i");
		PutText("=", "E", "E", 0, 0, 6);
		PutText(" Pr / E × X × ( 1 + i )", "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula(
		            R"~(=" ( "&ROUND(%s,3)&" / "&ROUND(%s,3)&" ) × "&ROUND(%s, 3)&" × ( 1 + "&ROUND(%s,3)&" ) ")~",
		            {"PR", kE, kMove, kI}),
		        "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=%s/%s*%s*(1+%s)", {"PR", kE, kMove, kI}), "F", "H", 0, 3, 6, 0, strResult, 3);
		m_nLiveMomentRow[s] = m_nRow;
		PutText("kN·m / m", "I", "I", nLastAdvance, 1, 0);
	};

	block("", "=%s-%s", bTwo ? "LIVELOAD1" : "LIVELOAD", 2);
	if (!bTwo)
		return;
	WriteSubHeading("◎ 활하중-2");
	block("_", "=(%s-%s)-1.8", "LIVELOAD2", 1);
	PutText("적용", "C", "C", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(="활하중 1 + 활하중 2 = "&%s&" + "&%s)~", {"LIVELOAD1", "LIVELOAD2"}), "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s+%s", {"LIVELOAD1", "LIVELOAD2"}), "F", "H", 0, 3, 6, 0, "LIVELOAD", 3);
	// The ultimate check of a prestressed slab takes both wheel lines.
	m_nLiveMomentRow[s] = m_nRow;
	PutText("kN·m / m", "I", "I", 1, 1, 0);
}

// ---- collision -------------------------------------------------------------------------

void CXLDesignFloor::WriteCantileverCollisionLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CCalcData* pCalc = GetCalcData();
	// The barrier is struck wherever the wheels may stand: the item stands
	// also where no wheel fits on the overhang, as the deck design takes it.
	if (pCalc == nullptr || rec::Walkway(pCalc, s))
		return;
	const long nH = (long)m_sHeightKeys.GetSize();
	// The pavement thickness as the dimension block wrote it; a deck without
	// pavement has none, and the force acts 1 m above the slab (not above
	// the slab thickness, which is then the last height written).
	const CString strPave =
	    m_nPaveHeightEntry >= 0 && m_nPaveHeightEntry < nH ? m_sHeightKeys[m_nPaveHeightEntry] : CString();
	// The barrier's own heights: those the dimension block wrote on this
	// sheet, so a zero edge height or a zero barrier height does not shift
	// the range onto the slab or off the barrier.
	CString strH1, strH3;
	if (m_nBarrierHeightFirst >= 0 && m_nBarrierHeightLast < nH)
	{
		strH1 = m_sHeightKeys[m_nBarrierHeightFirst];
		strH3 = m_sHeightKeys[m_nBarrierHeightLast];
	}

	WriteItemHeading("%s 충 돌 하 중", "(☞ 도.설.해 2.4.3.5)");
	WriteSubHeading("① 수평충돌력 H가 노면상 1m 높이에 교축을 따라 1m 마다 작용시");
	PutText("H", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(" (  V  /  60 )²× 7500 ＋ 2500", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=" ( "&ROUND(%s,3)&" / 60 )²× 7500 ＋ 2500")~", {"DVELOCITY"}), "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=(%s/60)^2 * 7500 + 2500", {"DVELOCITY"}), "F", "H", 0, 0, 6, 0, "DVELOCITY1", 3);
	PutText("N / m", "I", "I", 0, 1, 0);
	PutText("=", "K", "K", 0, 0, 6);
	PutText(FillFormula("=%s / 1000", {"DVELOCITY1"}), "L", "N", 0, 0, 6, 0, "HORIFORCE", 3);
	PutText("kN/m", "O", "O", 1, 1, 0);

	PutText("· 작용높이 h = 1.0 + 포장두께 =", "D", "D", 0, 1, 0);
	PutText(strPave.IsEmpty() ? CString(R"~(=" 1.0  +  0")~")
	                          : FillFormula(R"~(=" 1.0  +  "&ROUND(%s,3))~", {strPave}),
	        "L", "L", 0, 1, 0);
	PutText("=", "P", "P", 0, 0, 6);
	PutText(strPave.IsEmpty() ? CString("=1.0+0") : FillFormula("=1.0+%s", {strPave}), "Q", "S", 0, 0, 6, 0,
	        "HEIGHT", 3);
	PutText("m", "T", "T", 1, 0, 6);

	PutText("Mco", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=" "&ROUND(%s,3)&" × "&ROUND(%s,3))~", {"HORIFORCE", "HEIGHT"}), "F", "I", 0, 0, 0);
	PutText("=", "K", "K", 0, 0, 6);
	PutText(FillFormula("=%s * %s", {"HORIFORCE", "HEIGHT"}), "L", "N", 0, 0, 6, 0, "MOMENT1", 3);
	PutText("kN·m/m", "O", "O", 1, 1, 0);

	WriteSubHeading("② 방호벽 상단에 횡방향으로 H = 10 kN/m 의 수평하중 재하시");
	PutText("H", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutNumber(10.0, "F", "H", 0, 0, 6, 0, "HORIFORCE1", 3);
	PutText(" kN/m", "I", "I", 1, 1, 0);
	PutText("Mco", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strH1.IsEmpty()
	            ? FillFormula(R"~(=" "&ROUND(%s,3)&" × 0")~", {"HORIFORCE1"})
	            : FillFormula(R"~(=" "&ROUND(%s,3)&" × "&ROUND(SUM(%s:%s),3))~", {"HORIFORCE1", strH1, strH3}),
	        "F", "I", 0, 0, 0);
	PutText("=", "J", "J", 0, 0, 6);
	if (strH1.IsEmpty())
	{
		// A barrier without heights has no top to load: its moment is 0 and
		// the row says which input is missing (no formula over no cells).
		PutText(FillFormula("=%s*0", {"HORIFORCE1"}), "K", "M", 0, 0, 6, 0, "MOMENT2", 3);
		PutText("kN·m/m", "N", "N", 0, 1, 0);
		PutText("← 방호벽 높이 입력 없음", "P", "P", 2, 3, 0);
	}
	else
	{
		PutText(FillFormula("=%s*SUM(%s:%s)", {"HORIFORCE1", strH1, strH3}), "K", "M", 0, 0, 6, 0, "MOMENT2", 3);
		PutText("kN·m/m", "N", "N", 2, 1, 0);
	}

	PutText(FillFormula(R"~(=IF( OR(%s>200, %s=0.0),"· 곡선반경 R ＞ 200m 이므로 ①과 ②에 의해 계산된 값중에서 큰 값을 적용 ","곡선반경 R ≤ 200m 이므로 ①과 ②에 의해 계산된 값중에서 큰 값의 2배를 적용"))~",
	                    {"R", "R"}),
	        "C", "C", 1, 1, 0);
	PutText("Mco", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=IF( OR(%s>200, %s=0.0),MAX(%s,%s),2.0*MAX(%s,%s))",
	                    {"R", "R", "MOMENT1", "MOMENT2", "MOMENT1", "MOMENT2"}),
	        "F", "H", 0, 3, 6, 0, "COLLISIONLOAD", 3);
	PutText("kN·m/m", "I", "I", 2, 1, 0);
}

// ---- tank and tank trailer ---------------------------------------------------------

void CXLDesignFloor::WriteCantileverTankLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr || rec::LengthTank(pCalc, s) < 0.0)
		return;
	WriteTankHeading("kN");
	PutText("여기서, L =", "D", "D", 0, 1, 0);
	PutText(FillFormula("=%s", {"LTank_X"}), "G", "I", 0, 0, 6, 0, "TANKL", 3);
	PutText("m", "J", "J", 1, 1, 0);
	WriteTankPr("W  /  2  /  L ( 탱크접지길이 )");
	WriteHeavyImpact(rec::TankImpactPercent(pCalc), "TANK_IMPACT");
	WriteSymbol("Ml+i");
	PutText("=", "E", "E", 0, 0, 6);
	PutText("Pr  ×  L ( 모멘트길이 )  × (1 + i)", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula(R"~(=" "&ROUND(%s,3)&"  ×  "&ROUND(%s,3)&"  ×  ( 1 + "&ROUND(%s,3)&" )")~",
	                    {"TANKPR", "TANKL", "TANK_IMPACT"}),
	        "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s*%s*(1+%s)", {"TANKPR", "TANKL", "TANK_IMPACT"}), "F", "H", 0, 3, 6, 0, "TANKLOAD", 3);
	// Pr is a line load per metre of track: the moment is per metre of slab.
	PutText("kN·m/m", "I", "I", 2, 1, 0);
}

void CXLDesignFloor::WriteCantileverTrailerLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr)
		return;
	WriteItemHeading("%s 탱크 트레일러 하중", nullptr, 0);
	// A trailer wheel that stands at or beyond the design section bends the
	// cantilever not at all; the deck design then keeps its side value at 0
	// rather than negative, and the combinations leave the trailer out.  A
	// moment of a negative arm would be shown and then never combined.
	if (rec::LengthTrailer(pCalc, s) < 0.0 || !(m_dTrailerArm > 0.0))
	{
		PutText("", "Z", "Z", 1, 1, 0);
		PutText("- 탱크트레일러 하중 계산 필요없음.", "D", "D", 2, 1, 0);
		return;
	}
	PutText("( 700 kN :  Pr = ", "J", "J", 0, 1, 0);
	PutNumber(rec::TrailerPr(pCalc), "O", "Q", 0, 0, 6, 0, "TRAILERPR", 3);
	PutText("kN )", "R", "R", 1, 1, 0);
	PutText("여기서, L =", "D", "D", 0, 1, 0);
	PutText(FillFormula("=%s", {"LTrailer_X"}), "G", "I", 0, 0, 6, 0, "TRAILERL", 3);
	PutText("m", "J", "J", 1, 1, 0);
	WriteSubHeading("· 윤하중 분포폭");
	PutText(FillFormula(R"~(=" E   =  0.8  ×  L  +  1.14  =  0.8  ×  "&ROUND(%s,3)&" +  1.14")~", {"TRAILERL"}), "D",
	        "D", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=0.8*%s+1.14", {"TRAILERL"}), "F", "H", 0, 0, 6, 0, "TRAILERE", 3);
	PutText("m", "I", "I", 1, 1, 0);
	WriteHeavyImpact(rec::TrailerImpactPercent(pCalc), "TRAILER_IMPACT");
	WriteSymbol("Ml+i");
	PutText("=", "E", "E", 0, 0, 6);
	PutText("Pr × L / E × ( 1 + i )", "F", "F", 0, 1, 0);
	PutText("=", "L", "L", 0, 0, 6);
	PutText(FillFormula(
	            R"~(=" "&ROUND(%s,3)&" × "&ROUND(%s,3)&" /  "&ROUND(%s,3)&"  ×  ( 1 + "&ROUND(%s,3)&" )")~",
	            {"TRAILERPR", "TRAILERL", "TRAILERE", "TRAILER_IMPACT"}),
	        "M", "M", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s*%s/%s*(1+%s)", {"TRAILERPR", "TRAILERL", "TRAILERE", "TRAILER_IMPACT"}), "F", "H", 0,
	        3, 6, 0, "TRAILERLOAD", 3);
	// The wheel spread over E metres of slab: a moment per metre.
	PutText("kN·m/m", "I", "I", 2, 1, 0);
}

// ---- wind and centrifugal load ----------------------------------------------------

void CXLDesignFloor::WriteCantileverWindLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	const long nSeg = m_bLeft ? 0 : pBridge->GetQtyHDanNode() - 1;
	if (nSeg < 0 || pBridge->GetValueTypeHDan(nSeg, 1) != 1)
		return;
	const double dBase = rec::Walkway(pCalc, s) ? rec::WalkwayHeight(pCalc, s) : pBridge->GetThickPave();

	WriteItemHeading("%s 풍 하 중");
	PutText("Pw", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutNumber(3.0, "F", "G", 0, 0, 6, 0, "PW1", 3);
	PutText("kN/m² × ", "H", "J", 0, 0, 6);
	PutNumber(rec::HeightWind(pCalc, s) * 0.001, "K", "L", 0, 0, 6, 0, "WINDH", 3);
	PutText("=", "M", "M", 0, 0, 6);
	PutText(FillFormula("=%s * %s", {"PW1", "WINDH"}), "N", "O", 0, 0, 6, 0, "WINDPW", 3);
	PutText("kN/m", "P", "Q", 1, 1, 0);
	PutText("Mw", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s", {"WINDPW"}), "F", "G", 0, 0, 6);
	// Pw is already a force per metre of the edge.
	PutText("kN/m × ", "H", "J", 0, 0, 6);
	PutText(FillFormula(Fmt("=%%s/2 + %g", dBase * 0.001), {"WINDH"}), "K", "L", 0, 0, 6, 0, "WINDMOMENTH", 3);
	PutText("=", "M", "M", 0, 0, 6);
	PutText(FillFormula("=%s * %s", {"WINDPW", "WINDMOMENTH"}), "N", "O", 0, 3, 6, 0, "WINDLOAD", 3);
	PutText("kN·m/m", "P", "Q", 2, 1, 0);
}

void CXLDesignFloor::WriteCantileverCentrifugalLoad()
{
	namespace rec = deck_record;
	const long s = GetSide();
	CCalcData* pCalc = GetCalcData();
	if (pCalc == nullptr)
		return;
	const BOOL bTank = rec::TankOn(pCalc) != 0;
	const BOOL bTrailer = rec::TrailerOn(pCalc) != 0;
	const double dWidth = rec::WidthDist(pCalc, s) * 0.001;

	WriteItemHeading("%s 원 심 하 중", nullptr, 0);
	PutText("- 교면상 1.8 M 높이에 작용하는 것으로 한다.", "G", "G", 0, 1, 0);
	PutText("(☞ 도.설.기 2.1.17)", "T", "T", 1, 1, 0);

	// CF, Pcf and Mcf of one vehicle.
	// The Pcf texts are made once CF is registered, since they name it.
	auto block = [&](const char* szVelocity, const CString& sfx, const char* szPcfWords,
	                 const std::function<CString()>& pcfDisplay, const std::function<CString()>& pcf) {
		WriteCentrifugalCoefficient(szVelocity, "CF" + sfx);
		WriteSymbol("Pcf");
		PutText("=", "E", "E", 0, 0, 6);
		PutText(szPcfWords, "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(pcfDisplay(), "F", "F", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(pcf(), "F", "H", 0, 0, 6, 0, "PCF" + sfx, 3);
		// A force per metre of slab; its moment at 1.8 m follows.
		// Without a distribution width of the wheel (the deck design gave
		// none) the general force is 0 and the row says so.
		const bool bNoWidth = sfx.IsEmpty() && !(dWidth > 0.0);
		PutText("kN/m", "I", "I", bNoWidth ? 0 : 1, 1, 0);
		if (bNoWidth)
			PutText("← 윤하중 분포폭 입력 없음", "K", "K", 1, 3, 0);
		WriteSymbol("Mcf");
		PutText("=", "E", "E", 0, 0, 6);
		PutText("Pcf × 1.8", "F", "F", 0, 1, 0);
		PutText("=", "I", "I", 0, 0, 6);
		PutText(FillFormula(R"~(=""&ROUND(%s,3)&" × 1.8")~", {"PCF" + sfx}), "J", "J", 1, 1, 0);
		PutText("=", "E", "E", 0, 0, 6);
		PutText(FillFormula("=%s*1.8", {"PCF" + sfx}), "F", "H", 0, 3, 6, 0, "CENTLOAD" + sfx, 3);
		// A force per metre times its height: a moment per metre of slab,
		// as the combinations take it.
		PutText("kN·m/m", "I", "I", 1, 1, 0);
	};

	if (bTank || bTrailer)
		WriteSubHeading("· 일반활하중 작용시");
	CString strDisplay, strPcf;
	strDisplay.Format(R"~(=" ( "&ROUND(%%s,3)&" / "&ROUND(%.3f,3)&" ) × "&ROUND(%%s,3)&" / 100.0")~", dWidth);
	if (dWidth > 0.0)
		strPcf.Format("=%%s/%g*%%s/100.0", dWidth);
	else
		strPcf = "=0*%s*%s";
	block(
	    "VELOCITY", "", "( Pr / E ) × CF / 100.0", [&] { return FillFormula(strDisplay, {"PR", "CF"}); },
	    [&] { return FillFormula(strPcf, {"PR", "CF"}); });
	if (bTank && rec::LengthTank(pCalc, s) > 0.0 && HasKey("TANKPR"))
	{
		WriteSubHeading("· 탱크하중 작용시");
		block(
		    "VELOCITY_TANK", "_TANK", " Pr × CF / 100.0",
		    [&] {
			    return FillFormula(R"~(=" "&ROUND(%s,3)&" × "&ROUND(%s,3)&" / 100.0")~", {"TANKPR", "CF_TANK"});
		    },
		    [&] { return FillFormula("=%s*%s/100", {"TANKPR", "CF_TANK"}); });
	}
	// The trailer's centrifugal force is its wheel load spread as in its own
	// item: where that item found the wheel off the cantilever it wrote no
	// wheel load, and there is no force to take to 1.8 m.
	if (bTrailer && rec::LengthTrailer(pCalc, s) > 0.0 && HasKey("TRAILERPR") && HasKey("TRAILERE"))
	{
		WriteSubHeading("· 탱크트레일러 하중 작용시");
		block(
		    "VELOCITY_TANK", "_TRAILER", " Pr/E × CF / 100.0",
		    [&] {
			    return FillFormula(R"~(=" "&ROUND(%s,3)&" /  "&ROUND(%s,3)&" × "&ROUND(%s,3)&" / 100.0")~",
			                       {"TRAILERPR", "TRAILERE", "CF_TRAILER"});
		    },
		    [&] { return FillFormula("=%s/%s*%s/100", {"TRAILERPR", "TRAILERE", "CF_TRAILER"}); });
	}
	PutText("", "Z", "Z", 1, 1, 0);
}
