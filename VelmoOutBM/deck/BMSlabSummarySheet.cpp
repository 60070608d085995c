// The slab summary of the deck quantity workbook ("슬래브집계표"): the
// template's item lines adapted to the bridge, linked to the barrier sheets,
// with the lines of items the options leave out hidden or removed.
//
// Rows are the template's (T is 1 on a TU-girder bridge, whose fixed rows
// sit one lower except the spacer row): concrete 4+T..7+T, formwork
// 11+T..16+T, shoring 17+T, joints 19+T..23+T, non-shrink 24+T,
// waterproofing 27+T, spacers 28 (27 on TU), paving to styrofoam 29+T..31+T,
// barrier lines from 32+T, then the rows counted from b below them.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLControl.h>

#include <vector>

namespace bm_slab_summary
{
constexpr const char* kSheet = "슬래브집계표";
// The confining concrete of the TU girders: its volume on its own sheet,
// and that volume with the 1 % loss of ready-mixed concrete in a
// reinforced member (표준품셈, 재료의 할증률), as it is bought.
constexpr const char* kBindConcPlaced = "='구속콘크리트'!Q22";
constexpr const char* kBindConcBought = "=ROUND('구속콘크리트'!Q22*1.01,3)";

// Hides sheet rows a to b (counted from 1).
void Hide(CXLControl* pXL, long a, long b)
{
	pXL->SetCellHeight(static_cast<int>(a - 1), static_cast<int>(b - 1), 0);
}

// The designation of joint i (0 start, 1 end): its model, the joint the
// quantity is bought as, not the name of the support it stands on.
CString JointName(CDesignExpansionJoint* pJoint, long i)
{
	if (pJoint == nullptr || pJoint->GetSize() == 0)
		return CString();
	const CExpansionJointData* p = pJoint->GetExpansionJointData(i);
	return p ? p->m_strModel : CString();
}
}  // namespace bm_slab_summary

void CVelmoBMXL::WriteSlabSummarySheet(CXLControl* pXL, CStringArray& arrUsed)
{
	using namespace bm_slab_summary;
	DeckSheetData data;
	if (!OpenDeckSheet(pXL, arrUsed, kSheet, data))
		return;
	auto [pBridge, pDM, pDeck, pFormat] = data;
	const CBMOption& opt = pDeck->m_BMOption;
	const CCalcData* pCalc = pDM->GetCalcData();
	const long T = IsTUBridge() ? 1 : 0;
	const long nGuard = pBridge->GetGuardFencesu();
	auto text = [&](const CString& s, long nRow, const char* c1, const char* c2, short nSize = 9) {
		long r = nRow;
		pFormat->SetXLText(pXL, s, &r, c1, c2, 0, 0, nSize, 1, 6, "", 3);
	};
	CString s;

	// Header block.
	const double dFck = pCalc ? pCalc->m_dFck : 0.0;
	if (T)
	{
		// The confining concrete of the TU girders is ordered at its own
		// strength, not at the slab's.
		s.Format("25-%.0f-15", pCalc ? pCalc->GetFckBindConc() : 0.0);
		text("구속콘크리트", 3, "G", "G", 10);
		text(s, 4, "C", "C", 10);
		// Its concrete is worked out on its own sheet, written in this run
		// with the calculation basis; the total column H sums all three.
		// It is bought 1 % over its volume, as the slab's and the
		// barriers' reinforced concrete, placed at its volume and formed on
		// both sides.
		if (m_pCalc != nullptr && m_pCalc->m_bOutCalc && opt.m_bItem1to4[0])
			text(kBindConcBought, 4, "G", "G");
		if (m_pCalc != nullptr && m_pCalc->m_bOutCalc && opt.m_bItem1to4[1])
			text(kBindConcPlaced, 6 + T, "G", "G");
		if (m_pCalc != nullptr && m_pCalc->m_bOutCalc && opt.m_bItem1to4[2])
			text("='구속콘크리트'!Q23", 13 + T, "G", "G");
	}
	s.Format("25-%.0f-15", dFck);
	text("슬래브", 3, "E", "E", 10);
	text(s, 4 + T, "C", "C", 10);
	if (nGuard > 0)
	{
		text("방호벽", 3, "F", "F", 10);
		const CGuardFenceRebar* pRebar = pBridge->GetGuardFence(0)->GetRebar();
		s.Format("19-%.0f-15", pRebar ? pRebar->GetFck() * 0.1 : 0.0);
		text(s, 5 + T, "C", "C", 10);
	}
	auto ref = [this](const char* szKey) {
		CString v;
		return m_mapRef.Lookup(szKey, v) ? v : CString();
	};

	// Item lines at their fixed rows.  The purchase lines are one per
	// concrete: on a TU bridge the confining concrete's stands above the
	// slab's (row 4) and goes with them.
	if (!opt.m_bItem1to4[0])
		Hide(pXL, 4, 5 + T);
	else
	{
		// The slab's own concrete, when the calculation basis of this run
		// worked it out.
		const CString sSlab = ref("SLAB_CON_BUY");
		if (!sSlab.IsEmpty())
			text(sSlab, 4 + T, "E", "E");
		// The barriers' purchased concrete is linked whatever the grade of
		// their bars, as their placed concrete is.
		if (nGuard > 0)
			text(ref("CON_BUY"), 5 + T, "F", "F");
	}
	if (!opt.m_bItem1to4[1])
		Hide(pXL, 6 + T, 7 + T);
	else
	{
		const CString sSlab = ref("SLAB_CON_PLC");
		if (!sSlab.IsEmpty())
			text(sSlab, 6 + T, "E", "E");
		text(ref("CON_PLC"), 6 + T, "F", "F");
	}
	if (!opt.m_bItem1to4[2])
		Hide(pXL, 11 + T, 16 + T);
	else
	{
		if (pDeck->m_nTypeQtyBasis == 0)
		{
			text("합판3회", 11 + T, "B", "B");
			text("무늬거푸집", 14 + T, "B", "B");
			text("합판4회", 15 + T, "B", "B");
			text("합판6회", 16 + T, "B", "B");
		}
		if (!ref("SLAB_MOLD_SLOP").IsEmpty())
			text(ref("SLAB_MOLD_SLOP"), 12 + T, "E", "E");
		if (!ref("SLAB_MOLD_VER").IsEmpty())
			text(ref("SLAB_MOLD_VER"), 13 + T, "E", "E");
		text(ref("MOLD_SLOP"), 12 + T, "F", "F");
		text(ref("MOLD_VER"), 13 + T, "F", "F");
	}
	// Rebar processing and haulage, in t: the processing quantities of the
	// calculation basis of this run, the slab's with its expansion joints'
	// bars, the barriers' and the confining concrete's in their columns.
	// A component whose bars the basis did not process adds nothing.
	auto rebarSum = [&](const std::vector<const char*>& keys) {
		CString sSum;
		for (const char* k : keys)
		{
			const CString v = ref(k);
			if (v.IsEmpty())
				continue;
			sSum += sSum.IsEmpty() ? "=" + v : "+" + v;
		}
		return sSum;
	};
	struct RebarColumn
	{
		const char* szCol;
		std::vector<const char*> keys;
		std::vector<long> classes;
	};
	std::vector<RebarColumn> rebarCols = {
		{"E", {"SLAB_REBAR_FAB", "JOINT_REBAR_FAB"}, {opt.m_nRebarManufacture[0], opt.m_nRebarManufacture[2]}},
		{"F", {"GUARD_REBAR_FAB"}, {opt.m_nRebarManufacture[1]}},
	};
	if (T)
		rebarCols.push_back({"G", {"BIND_REBAR_FAB"}, {opt.m_nRebarManufactureConfined}});
	for (const RebarColumn& col : rebarCols)
	{
		const CString sSum = rebarSum(col.keys);
		if (sSum.IsEmpty())
			continue;
		text(sSum, 8 + T, col.szCol, col.szCol);
		text(sSum, 9 + T, col.szCol, col.szCol);
	}

	// Ready-mixed concrete is hauled as it is bought (with its loss), or as
	// it is placed where the book buys none: the slab's, the barriers' and
	// on a TU bridge the confining concrete's, each in its column.
	{
		const CString sSlab = !ref("SLAB_CON_BUY").IsEmpty() ? ref("SLAB_CON_BUY") : ref("SLAB_CON_PLC");
		const CString sGuard = nGuard == 0 ? CString() : !ref("CON_BUY").IsEmpty() ? ref("CON_BUY") : ref("CON_PLC");
		const bool bBind = T && m_pCalc != nullptr && m_pCalc->m_bOutCalc && (opt.m_bItem1to4[0] || opt.m_bItem1to4[1]);
		if (!sSlab.IsEmpty())
			text(sSlab, 10 + T, "E", "E");
		if (!sGuard.IsEmpty())
			text(sGuard, 10 + T, "F", "F");
		if (bBind)
			text(opt.m_bItem1to4[0] ? kBindConcBought : kBindConcPlaced, 10 + T, "G", "G");
		if (!opt.m_bItem1to4[0] && !opt.m_bItem1to4[1])
			Hide(pXL, 10 + T, 10 + T);
	}
	if (!opt.m_bShoring || pDeck->m_nTypeQtyBasis == 1)
		Hide(pXL, 17 + T, 17 + T);
	// The deck finisher's working zones of the shoring block; a deck without
	// a finisher, or without the shoring block, has no line.
	if (!opt.m_bShoring || opt.m_nDeckFinisherPos == 0)
		Hide(pXL, 18 + T, 18 + T);
	else if (!ref("SLAB_FINISHER").IsEmpty())
		text("=" + ref("SLAB_FINISHER"), 18 + T, "E", "E");
	if (!opt.m_bExpJoint)
		Hide(pXL, 19 + T, 23 + T);
	else
	{
		CDesignExpansionJoint* pJoint = nullptr;
		if (CGeneralBaseStd* pIn = m_pStd->GetEntravoStd(); pIn != nullptr && pIn->GetCalcStd() != nullptr)
			pJoint = pIn->GetCalcStd()->GetDesignExpansionJoint();
		text(JointName(pJoint, 0), 19 + T, "C", "C");
		text(JointName(pJoint, 1), 20 + T, "C", "C");
		// The joints are bought by their installed length, worked out for
		// each end in the calculation basis of this run.
		if (!ref("SLAB_EXPJOINT_STT").IsEmpty())
			text("=" + ref("SLAB_EXPJOINT_STT"), 19 + T, "E", "E");
		if (!ref("SLAB_EXPJOINT_END").IsEmpty())
			text("=" + ref("SLAB_EXPJOINT_END"), 20 + T, "E", "E");
		// The three lines by the piece have no count in the basis, which
		// takes the joints by their length only.
		Hide(pXL, 21 + T, 23 + T);
	}
	if (!opt.m_bNonShrink)
		Hide(pXL, 24 + T, 24 + T);
	else if (!ref("SLAB_NONSHRINK").IsEmpty())
		text("=" + ref("SLAB_NONSHRINK"), 24 + T, "E", "E");
	if (!opt.m_bWaterproof)
		Hide(pXL, 27 + T, 27 + T);
	else if (!ref("SLAB_WATERPROOF").IsEmpty())
		text(ref("SLAB_WATERPROOF"), 27 + T, "E", "E");
	if (!opt.m_bItem1to4[3])
		Hide(pXL, T ? 27 : 28, T ? 27 : 28);
	if (!opt.m_bPave)
		Hide(pXL, 29 + T, 29 + T);
	else
	{
		s.Format("( t = %.1f cm )", opt.m_dPaveThick * 0.1);
		text(s, 29 + T, "C", "C");
		if (!ref("SLAB_PAVE").IsEmpty())
			text(ref("SLAB_PAVE"), 29 + T, "E", "E");
	}
	if (!opt.m_bTackCoat)
		Hide(pXL, 30 + T, 30 + T);
	else
	{
		s.Format("( %.1f 배 )", opt.m_dTackCoat);
		text(s, 30 + T, "C", "C");
		if (!ref("SLAB_TACK").IsEmpty())
			text(ref("SLAB_TACK"), 30 + T, "E", "E");
	}
	if (!opt.m_bStyrofoam)
		Hide(pXL, 31 + T, 31 + T);
	else
	{
		s.Format("( t = %.0f mm )", opt.m_dStyrofoamThick);
		text(s, 31 + T, "C", "C");
	}

	// One line per distinct barrier.
	long r = 32 + T;
	long k = 1;
	for (long i = 0; i < nGuard; ++i)
	{
		if (IsGuardFenceRepeated(i))
			continue;
		const CString n = GetGuardFenceModelSheet(i);
		if (k > 1)
		{
			pXL->InsertRowLine(r + 1, 1);
			r += 1;
		}
		CString sName;
		sName.Format("%s%ld", (LPCTSTR)n, k);
		text(sName, r, "A", "B");
		s.Format("H=%.3f", pBridge->GetGuardFence(i)->GetHeight() * 0.001);
		// A shape of no pattern is written on the general model; say so.
		if (GetGuardFenceSheetName(i).IsEmpty())
			s += " 형상 미정의";
		text(s, r, "C", "C");
		text("m", r, "D", "D");
		// A barrier sheet not written in this run leaves no reference: 0.
		const CString sLen = m_mapRef[sName];
		text(sLen.IsEmpty() ? CString("0") : "=" + sLen, r, "E", "E");
		// The total column: G, or H on a TU bridge, whose G is the confining
		// concrete's.
		if (T)
			s.Format("=SUM(E%ld:G%ld)", r, r);
		else
			s.Format("=SUM(E%ld:F%ld)", r, r);
		text(s, r, T ? "H" : "G", T ? "H" : "G");
		++k;
	}

	// The rows below the barrier lines.
	const long b = r + 1;
	CCalcFloor floor(pDM);
	const long nTypeL = floor.GetGuardWallType(0);
	const long nTypeR = floor.GetGuardWallType(1);
	const _CALC_PART_TABLE* pL = pCalc ? &pCalc->m_PartTable[0] : nullptr;
	const _CALC_PART_TABLE* pR = pCalc ? &pCalc->m_PartTable[1] : nullptr;
	if (!opt.m_bSoundProof)
		Hide(pXL, b, b + 1);
	else
	{
		if (!(pL && pL->m_nSoundWall && nTypeL <= 8))
			Hide(pXL, b, b);
		if (!(pR && pR->m_nSoundWall && nTypeR <= 8))
			Hide(pXL, b + 1, b + 1);
	}
	const int flags[5] = {opt.m_bNamePost, opt.m_bNamePlate, opt.m_bExplainPlate, opt.m_bTBM, opt.m_bNotch};
	for (int f = 0; f < 5; ++f)
		if (!flags[f])
			Hide(pXL, b + 2 + f, b + 2 + f);
	// The notch length of the calculation basis, along the slab edges of
	// the sides the notch position names.
	if (opt.m_bNotch && !ref("SLAB_NOTCH").IsEmpty())
		text("=" + ref("SLAB_NOTCH"), b + 6, "E", "E");
	if (!opt.m_bDrainage)
		Hide(pXL, b + 7, b + 25);
	else
	{
		const BOOL bType2 = opt.m_bOverpassType2 != 0;
		switch (opt.m_nDrainType)
		{
		case 0: Hide(pXL, b + 9, b + 25); break;
		case 1:
			if (!bType2)
			{
				Hide(pXL, b + 7, b + 8);
				Hide(pXL, b + 14, b + 25);
			}
			else
				Hide(pXL, b + 7, b + 13);
			break;
		case 2:
			if (!bType2)
				Hide(pXL, b + 14, b + 25);
			else
				Hide(pXL, b + 9, b + 13);
			break;
		default: break;  // a type out of the list hides nothing
		}
		// Each line shown takes its value from the drainage block of the
		// calculation basis, which leaves the cells of the part it wrote.
		for (long i = 0; i < kRiverDrainValues + kType1Values + kType2Values; ++i)
			if (const CString v = ref(DrainKey(i)); !v.IsEmpty())
				text("=" + v, b + 7 + i, "E", "E");
	}
	if (!opt.m_bDeckDrain)
		Hide(pXL, b + 36, b + 36);
	// Falling-object protection applied horizontally only has no vertical
	// part: its line goes (a "0" on the horizontal line would deny the
	// part that is built).
	if (!opt.m_bDroppingPrevent)
		Hide(pXL, b + 37, b + 39);
	else if (opt.m_nDroppingPreventDir != 0)
		Hide(pXL, b + 39, b + 39);
	// The processing classes in use: the slab's, the barriers' and the
	// expansion joints', and on a TU-girder bridge the confining concrete's,
	// whose bars the calculation basis processes as a group of their own.
	auto used = [&](long c) {
		return opt.m_nRebarManufacture[0] == c || opt.m_nRebarManufacture[1] == c || opt.m_nRebarManufacture[2] == c ||
			(T && opt.m_nRebarManufactureConfined == c);
	};
	// The detailed layout: four lines a class, one per component in the
	// order of the basis's groups (slab, barriers, expansion joints,
	// confining concrete), each in its component's column.  A component
	// processed in another class, or the confining concrete of a bridge
	// without it, has no line in this class.
	struct RebarComponent
	{
		const char* szKey;
		const char* szCol;
		long nClass;
	};
	const RebarComponent components[4] = {{"SLAB_REBAR_FAB", "E", opt.m_nRebarManufacture[0]},
		{"GUARD_REBAR_FAB", "F", opt.m_nRebarManufacture[1]}, {"JOINT_REBAR_FAB", "E", opt.m_nRebarManufacture[2]},
		{"BIND_REBAR_FAB", "G", T ? opt.m_nRebarManufactureConfined : -1L}};
	if (pDeck->m_nTypeQtyBasis == 0 || !opt.m_bRebarManufacture)
		Hide(pXL, b + 40, b + 55);
	else
		for (long c = 0; c < 4; ++c)
		{
			if (!used(c))
			{
				Hide(pXL, b + 40 + 4 * c, b + 43 + 4 * c);
				continue;
			}
			for (long g = 0; g < 4; ++g)
			{
				const long nLine = b + 40 + 4 * c + g;
				if (components[g].nClass != c)
					Hide(pXL, nLine, nLine);
				else if (const CString v = ref(components[g].szKey); !v.IsEmpty())
					text("=" + v, nLine, components[g].szCol, components[g].szCol);
			}
		}
	if (pDeck->m_nTypeQtyBasis != 0 || !opt.m_bRebarManufacture)
		Hide(pXL, b + 56, b + 59);
	else
		for (long c = 0; c < 4; ++c)
		{
			if (!used(c))
			{
				Hide(pXL, b + 56 + c, b + 56 + c);
				continue;
			}
			// The line of a class takes each component processed in it.
			for (const RebarColumn& col : rebarCols)
			{
				std::vector<const char*> keys;
				for (size_t i = 0; i < col.keys.size(); ++i)
					if (col.classes[i] == c)
						keys.push_back(col.keys[i]);
				const CString sSum = rebarSum(keys);
				if (!sSum.IsEmpty())
					text(sSum, b + 56 + c, col.szCol, col.szCol);
			}
		}
	if (!opt.m_bExpJointCover)
		Hide(pXL, b + 60, b + 66);
	else
		// A position carries covers when a count is entered for it, as the
		// calculation basis lists them (no input sets the stored use flag).
		for (long p = 0; p < CBMOption::kCoverPositions; ++p)
			if (!(opt.m_nCoverCount[p] > 0))
				Hide(pXL, b + 60 + p, b + 60 + p);
	if (!opt.m_bRailing)
		Hide(pXL, b + 67, b + 68);
	else
	{
		const bool bLoad = (pL && pL->m_nRailing && nTypeL <= 8) || (pR && pR->m_nRailing && nTypeR <= 8);
		if (!bLoad)
			Hide(pXL, b + 67, b + 67);
		if (!((pL && pL->m_nSidewalk) || (pR && pR->m_nSidewalk)))
			Hide(pXL, b + 68, b + 68);
		CString a, z;
		a.Format("A%ld", b + 69);
		z.Format("B%ld", b + 69);
		pXL->CellLine(a, z, 3, 1, 2);
	}
	long c = b + 69;
	if (!opt.m_bConduit)
	{
		Hide(pXL, b + 69, b + 71);
		c = b + 72;
	}
	else
	{
		// A size is listed when the calculation basis counts it: a positive
		// count on either side.  Each line names its own size in A:B, so
		// the line that moves up keeps its label.
		const int* counts[3] = {opt.m_nConduit100, opt.m_nConduit125, opt.m_nConduit150};
		for (const int* n : counts)
		{
			if (n[0] > 0 || n[1] > 0)
				++c;
			else
			{
				pXL->DeleteRowLine(c, c);
				pXL->DeleteRowLineEnd();
			}
		}
	}
	// Four template lines, then the five common-quantity lines.
	if (pDeck->m_nTypeQtyBasis != 1)
		Hide(pXL, c + 4, c + 8);
}
