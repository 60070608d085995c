// The summary text of the deck quantity option step: every option in words,
// numbered as the 29 items, rebuilt after every change so that it always
// mirrors the deck's CBMOption.
#include "Entravo/deckdesign/DeckBMOptionDlg.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <cstdarg>

namespace DeckBMOptionText
{
// Used by items 6, 7, 13, 19 and 20, whose line shows a value instead of an on/off word when the
// option is on. The other items get their word from GetApplyText.
const char* const kDeckBMOptionSummaryNotApply = "미적용";

// Formats one line and appends it to the caller's array. It holds the array by reference, so it
// must not outlive it, and lines added to the array directly stay in sequence with those added
// here.
class CLines
{
public:
	explicit CLines(CStringArray& lines) : m_lines(lines) {}
	// The arguments are variadic, so nothing converts them to fit the format: a CString needs the
	// LPCTSTR cast, %d an int and %f a double.
	void Add(const char* fmt, ...)
	{
		va_list args;
		va_start(args, fmt);
		CString s;
		s.FormatV(fmt, args);
		va_end(args);
		m_lines.Add(s);
	}

private:
	CStringArray& m_lines;
};
}
using namespace DeckBMOptionText;

// Each item writes its numbered line whether it is on or off, so the numbers 1 to 29 have no gaps;
// detail lines follow only for options that are on. The numbers are typed into the strings, so
// inserting an item means renumbering those after it.
void CDeckBMOptionDlg::MakeOptionSummary(CStringArray& lines)
{
	CBMOption* pOpt = Option();
	// Without an option record the array is left as it came. The method only appends and never
	// empties the array, so a caller that rebuilds the text has to pass an empty one.
	if (pOpt == nullptr)
		return;
	const CBMOption& o = *pOpt;
	CLines L(lines);
	// The result is returned by value, so the pointer cast from it is good only within the same
	// statement. Add has formatted the text into its own string by then.
	auto on = [](int b) { return GetApplyText(b); };
	const double dFy = GetDeckFy();
	const BOOL bTU = IsTUBridge();

	L.Add("\n");
	L.Add("  ☞ 수량 출력 옵션 설정 내용 ☜ \n\n");
	L.Add("      1. 콘크리트 구입  :    %s\n", (LPCTSTR)on(o.m_bItem1to4[0]));
	L.Add("      2. 콘크리트 타설  :    %s\n", (LPCTSTR)on(o.m_bItem1to4[1]));
	L.Add("      3. 거 푸 집          :    %s\n", (LPCTSTR)on(o.m_bItem1to4[2]));
	L.Add("      4. 스페이셔         :    %s\n", (LPCTSTR)on(o.m_bItem1to4[3]));

	L.Add("      5. 철근가공 조립  :    %s\n", (LPCTSTR)on(o.m_bRebarManufacture));
	// The slots are fixed: 0 slab, 1 guard wall, 2 expansion joint. A line that is left out
	// therefore does not shift the others. The joint line depends on the switch of item 14, and
	// the confined concrete of a TU bridge has its own member.
	if (o.m_bRebarManufacture)
	{
		// On a TU-girder bridge a fourth, longer label follows: the three
		// short ones are indented to line up with it.
		const char* indent = bTU ? "      " : "";
		L.Add("                    - 슬 래 브%s  : %s \n", indent,
		      (LPCTSTR)CBMOption::GetRebarManufactureType(o.m_nRebarManufacture[0]));
		if (GetGuardWallCount() > 0)
			L.Add("                    - 방 호 벽%s  : %s \n", indent,
			      (LPCTSTR)CBMOption::GetRebarManufactureType(o.m_nRebarManufacture[1]));
		if (o.m_bExpJoint)
			L.Add("                    - 신축이음%s : %s \n", indent,
			      (LPCTSTR)CBMOption::GetRebarManufactureType(o.m_nRebarManufacture[2]));
		if (bTU)
			L.Add("                    - 구속콘크리트 : %s \n",
			      (LPCTSTR)CBMOption::GetRebarManufactureType(o.m_nRebarManufactureConfined));
	}

	// Stays empty when there is no manager or no unit weight table; item 6 is still printed, just
	// without the pavement type in its title.
	CString sPave;
	if (CDataManage* pDM = DataManage(); pDM != nullptr && pDM->GetSteelUWeight() != nullptr)
		sPave = pDM->GetSteelUWeight()->GetTypePave();
	if (o.m_bPave)
		L.Add("      6. %s 포장  :    %.0f mm\n", (LPCTSTR)sPave, o.m_dPaveThick);
	else
		L.Add("      6. %s 포장  :    %s\n", (LPCTSTR)sPave, kDeckBMOptionSummaryNotApply);
	if (o.m_bTackCoat)
		L.Add("      7. 택 코 팅          :    %.1f 배\n", o.m_dTackCoat);
	else
		L.Add("      7. 택 코 팅          :    %s\n", kDeckBMOptionSummaryNotApply);
	L.Add("      8. 교면방수         :    %s\n", (LPCTSTR)on(o.m_bWaterproof));

	const struct
	{
		// Used as the format string itself, so each title must contain exactly one %s for the
		// on/off word.
		const char* szTitle;
		int bOn;
		int nCount;
	} counts[] = {{"      9. 교 명 주          :    %s\n", o.m_bNamePost, o.m_nNamePostCount},
	              {"     10. 교 명 판          :    %s\n", o.m_bNamePlate, o.m_nNamePlateCount},
	              {"     11. 설 명 판          :    %s\n", o.m_bExplainPlate, o.m_nExplainPlateCount},
	              {"     12. TBM 설치       :    %s\n", o.m_bTBM, o.m_nTBMCount}};
	for (const auto& c : counts)
	{
		L.Add(c.szTitle, (LPCTSTR)on(c.bOn));
		if (c.bOn)
			L.Add("                    - 설치갯수 :    %d  EA\n", c.nCount);
	}

	// The left flag counts only while styrofoam is on; on without the left flag means the right
	// side. One side is named, never both.
	if (o.m_bStyrofoam && o.m_bStyrofoamLeft)
		L.Add("     13. 스티로폼         :   좌측적용      %.0f mm\n", o.m_dStyrofoamThick);
	else if (o.m_bStyrofoam)
		L.Add("     13. 스티로폼         :   우측적용      %.0f mm\n", o.m_dStyrofoamThick);
	else
		L.Add("     13. 스티로폼         :    %s\n", kDeckBMOptionSummaryNotApply);

	L.Add("     14. 신축이음         :    %s\n", (LPCTSTR)on(o.m_bExpJoint));
	if (o.m_bExpJoint)
	{
		// The basis chosen here also decides the unit of the quantities below, so this test and
		// the one inside the loop must stay in step.
		if (o.m_bExpJointPerMeter)
			L.Add("                    - 수량기준 :    단위 m당 수량 (Kgf/m)\n");
		else
			L.Add("                    - 수량기준 :    지점별 수량   (tonf)\n");
		L.Add("                    - 시점 :    %s                         - 종점 : %s\n",
		      (LPCTSTR)o.m_sExpJointTypeStt, (LPCTSTR)o.m_sExpJointTypeEnd);
		for (int nLine = 0; nLine < 2; ++nLine)
		{
			// Line 0 is rebar A, line 1 rebar B; index 0 the start, 1 the end.
			const int bA = nLine == 0 ? 1 : 0;
			const double dStt = bA ? o.m_dExpJointQtyA[0] : o.m_dExpJointQtyB[0];
			const double dEnd = bA ? o.m_dExpJointQtyA[1] : o.m_dExpJointQtyB[1];
			const CString sStt = o.GetExpansionJointDia(bA, 0, dFy);
			const CString sEnd = o.GetExpansionJointDia(bA, 1, dFy);
			// Per metre, the stored quantity is printed unscaled as Kgf/m. Per support, it goes
			// through MmToM first, used here for its scale factor and not for a length, and is
			// printed as tonf.
			if (o.m_bExpJointPerMeter)
				L.Add("                                  %s         %.3f Kgf/m                   %s        %.3f Kgf/m\n",
				      (LPCTSTR)sStt, dStt, (LPCTSTR)sEnd, dEnd);
			else
				L.Add("                                  %s         %.3f tonf                   %s        %.3f tonf\n",
				      (LPCTSTR)sStt, MmToM(dStt), (LPCTSTR)sEnd, MmToM(dEnd));
		}
		L.Add("                    - 여유치수 : %.0f  mm\n", o.m_dExpJointMargin);
		L.Add("                    - 여유치적용 개수 : %d  EA\n", o.m_nExpJointMarginCount);
	}

	L.Add("     15. 신축이음덮개   :    %s\n", (LPCTSTR)on(o.m_bExpJointCover));
	if (o.m_bExpJointCover)
		for (int i = 0; i < CBMOption::kCoverPositions; ++i)
			L.Add("           - %s 높이 : %.3f m       %d  EA\n", (LPCTSTR)CBMOption::GetExpansionJointCoverPos(i),
			      MmToM(o.m_dCoverHeight[i]), o.m_nCoverCount[i]);

	L.Add("     16. 무수축 콘크리트 :    %s\n", (LPCTSTR)on(o.m_bNonShrink));
	if (o.m_bNonShrink)
	{
		// The block-out of this project's joints, not of the project opened last.
		const CGlobarOption* g = CDataManage::GetGlobalOptionOf(DataManage());
		// Without global options the sizes print as 0 × 0, while the counts still come from the
		// deck's own option.
		const double w0 = g != nullptr ? g->GetSttExpansionJointWidth() : 0.0;
		const double h0 = g != nullptr ? g->GetSttExpansionJointHeight() : 0.0;
		const double w1 = g != nullptr ? g->GetEndExpansionJointWidth() : 0.0;
		const double h1 = g != nullptr ? g->GetEndExpansionJointHeight() : 0.0;
		L.Add("            - 시점적용 갯수 : %.0f × %.0f    %d EA\n", w0, h0, o.m_nNonShrinkCount[0]);
		L.Add("            - 종점적용 갯수 : %.0f × %.0f    %d EA\n", w1, h1, o.m_nNonShrinkCount[1]);
	}

	L.Add("     17. 교면 물빼기     :    %s\n", (LPCTSTR)on(o.m_bDeckDrain));
	L.Add("     18. NOTCH          :    %s\n", (LPCTSTR)on(o.m_bNotch));
	if (o.m_bNotch)
	{
		L.Add("            - 적용위치      :    %s\n", (LPCTSTR)CBMOption::GetNotchPos((long)o.m_nNotchPos));
		L.Add("            - NOTCH 종류    :    %s\n", (LPCTSTR)o.m_sNotchType);
	}
	if (o.m_bGuardFence)
		L.Add("     19. 가드펜스         :    %.3f m\n", MmToM(o.m_dGuardFenceHeight));
	else
		L.Add("     19. 가드펜스         :    %s\n", kDeckBMOptionSummaryNotApply);

	// A side is shown only when the switch is on and that edge carries a noise wall. With the
	// switch on and a wall at edge 1 only, bLeft is false and bRight true, so just the right
	// height is printed.
	const BOOL bLeft = o.m_bSoundProof && IsNoisePanelEdge(0);
	const BOOL bRight = o.m_bSoundProof && IsNoisePanelEdge(1);
	if (bLeft && bRight)
		L.Add("     20. 방음판넬         :    %.3f m (좌)\t%.3f m (우)\n", MmToM(o.m_dSoundProofHeightLeft),
		      MmToM(o.m_dSoundProofHeightRight));
	else if (bLeft)
		L.Add("     20. 방음판넬         :    %.3f m (좌)\n", MmToM(o.m_dSoundProofHeightLeft));
	else if (bRight)
		L.Add("     20. 방음판넬         :    %.3f m (우)\n", MmToM(o.m_dSoundProofHeightRight));
	else
		// Panels switched on where no edge carries a noise wall count nothing.
		L.Add("     20. 방음판넬         :    %s\n", kDeckBMOptionSummaryNotApply);

	L.Add("     21. 난  간             :    %s\n", (LPCTSTR)on(o.m_bRailing));
	// For each parapet type k, m_nRailingSwitch gives the left side and m_nRailingInt the right.
	// The first two types take a format with wider padding after the name.
	if (o.m_bRailing)
		for (int k = 0; k < CBMOption::kParapetTypes; ++k)
			L.Add(k < 2 ? "       - %s     :    %s    %s    %.3f m\n" : "       - %s  :    %s    %s    %.3f m\n",
			      (LPCTSTR)CBMOption::GetParapetType(k), (LPCTSTR)GetLeftApplyText(o.m_nRailingSwitch[k]),
			      (LPCTSTR)GetRightApplyText(o.m_nRailingInt[k]), MmToM(o.m_dRailingLength[k]));

	L.Add("     22. 차광망\t      :    %s\n", (LPCTSTR)on(o.m_bGlareScreen));
	L.Add("     23. 낙하물 방지공  :    %s\n", (LPCTSTR)on(o.m_bDroppingPrevent));
	if (o.m_bDroppingPrevent)
	{
		// Goes into the array directly, not through L; both write to the same array, so the order
		// holds.
		CString s;
		s.Format("              - 적 용 위 치 : %s", (LPCTSTR)CBMOption::GetDroppingPrevent(o.m_nDroppingPreventDir));
		lines.Add(s + "\n");
		L.Add("              - 수평여유높이 : %.3f m\n", MmToM(o.m_dDroppingPreventMargin[0]));
		// The vertical margin is printed only for direction 0; the horizontal one above is printed
		// for every direction.
		if (!o.m_nDroppingPreventDir)
			L.Add("              - 수직여유높이 : %.3f m\n", MmToM(o.m_dDroppingPreventMargin[1]));
	}
	L.Add("     24. 강재수량         :    %s\n", (LPCTSTR)on(o.m_bSteelQty));
	L.Add("     25. 강교도장         :    %s\n", (LPCTSTR)on(o.m_bSteelPaint));

	L.Add("     26. 배수시설         :    %s\n", (LPCTSTR)on(o.m_bDrainage));
	// Type 0 prints the river block, type 1 the overpass block and type 2 both: with 2, this test
	// and the next one both pass.
	if (o.m_bDrainage && (o.m_nDrainType == 0 || o.m_nDrainType == 2))
	{
		L.Add("             ⊙ 하   천   용\n");
		L.Add("              - 집   수   구 (스테인레스 Plate) : %d  EA\n", o.m_nRiverInlet);
		L.Add("              - 배   수   구 (스테인레스 강관)  : %.3f  m\n", MmToM(o.m_dRiverDrainPipe));
	}
	if (o.m_bDrainage && (o.m_nDrainType == 1 || o.m_nDrainType == 2))
	{
		// Both overpass types read the same first slots of m_nOverpass, m_dStraightPipe and
		// m_nBend, so a change to one of these shows under either type. Where type 2 lists two
		// pipe sizes, slot 0 is 150A and slot 1 is 200A.
		if (o.m_bOverpassType2)
		{
			L.Add("             ⊙ 육   교   용 TYPE 2\n");
			L.Add("              - 집  수  구 (스테인레스 강관) : %d  EA\n", o.m_nOverpass[0]);
			L.Add("              - 배  수  구 (스테인레스 강관) : %d  EA\n", o.m_nOverpass[1]);
			L.Add("              - 연결배수구 (8 × 10)     : %d  EA\n", o.m_nOverpass[2]);
			L.Add("              - 직      관 (150A)            : %.3f  m\n", MmToM(o.m_dStraightPipe[0]));
			L.Add("              - 직      관 (200A)            : %.3f  m\n", MmToM(o.m_dStraightPipe[1]));
			L.Add("              - 곡      관 (150A)            : %d  EA\n", o.m_nBend[0]);
			L.Add("              - 곡      관 (200A)            : %d  EA\n", o.m_nBend[1]);
			L.Add("              - 청  소  구 (150A)            : %d  EA\n", o.m_nCleanout[0]);
			L.Add("              - 청  소  구 (200A)            : %d  EA\n", o.m_nCleanout[1]);
			L.Add("              - 상부고정대 (150A)         : %d  EA\n", o.m_nTopBracket[0]);
			L.Add("              - 상부고정대 (200A)         : %d  EA\n", o.m_nTopBracket[1]);
			L.Add("              - 침  전  조                      : %d  EA\n", o.m_nSettlingTank);
		}
		else
		{
			L.Add("             ⊙ 육   교   용 TYPE 1 (건교부)\n");
			L.Add("              - 집   수   구    : %d  EA\n", o.m_nOverpass[0]);
			L.Add("              - 연결집수거    : %d  EA\n", o.m_nType1Collector);
			L.Add("              - 직        관    : %.3f  m\n", MmToM(o.m_dStraightPipe[0]));
			L.Add("              - 곡        관    : %d  EA\n", o.m_nBend[0]);
			L.Add("              - 연   결   부    : %d  EA\n", o.m_nType1Connect);
		}
	}

	L.Add("     27. 날 개 벽          :    %s\n", (LPCTSTR)on(o.m_bWingWall));
	if (o.m_bWingWall)
	{
		// The four lengths run left start, left end, right start, right end.
		L.Add("             - 좌측 => 시점 : %.3f m    종점 : %.3f m\n", MmToM(o.m_dWingWall[0]), MmToM(o.m_dWingWall[1]));
		L.Add("             - 우측 => 시점 : %.3f m    종점 : %.3f m\n", MmToM(o.m_dWingWall[2]), MmToM(o.m_dWingWall[3]));
	}
	L.Add("     28. 동 바 리          :    %s\n", (LPCTSTR)on(o.m_bShoring));
	if (o.m_bShoring)
	{
		L.Add("             - 동 바 리      재질    :   %s\n", (LPCTSTR)CBMOption::GetTimberQuality(o.m_nShoringMaterial));
		L.Add("             - 데크피니셔   위치   :   %s\n", (LPCTSTR)CBMOption::GetPosDeckFinisher(o.m_nDeckFinisherPos));
		L.Add("             - 데크피니셔 작업폭  :   %.3f  m\n", MmToM(o.m_dDeckFinisherWidth));
	}
	L.Add("     29. 전 선 관          :    %s\n", (LPCTSTR)on(o.m_bConduit));
	if (o.m_bConduit)
	{
		// In each conduit array index 0 is the left side and 1 the right.
		L.Add("             - φ100  =>   좌측   :   %d EA\t우측   :   %d EA\n", o.m_nConduit100[0], o.m_nConduit100[1]);
		L.Add("             - φ125  =>   좌측   :   %d EA\t우측   :   %d EA\n", o.m_nConduit125[0], o.m_nConduit125[1]);
		L.Add("             - φ150  =>   좌측   :   %d EA\t우측   :   %d EA\n", o.m_nConduit150[0], o.m_nConduit150[1]);
	}
}
