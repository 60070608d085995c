// The accessory blocks of the calculation basis ("산출근거") after the
// shoring block: styrofoam, the other-items sum, waterproofing, pavement,
// tack coat, expansion joints, non-shrink concrete, joint covers, name
// posts and plates, TBM marks, notches, drainage, barrier noise walls,
// railings, falling-object protection and deck drains (the fabrication,
// steel and paint, and conduit blocks follow).  A block switched off removes
// the rows it steps over when on, so the blocks after it start on the same
// template row either way (the block table at the head of the template).

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMBlockCells.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLControl.h>

#include <cmath>
#include <cstdlib>

namespace bm_accessory_blocks
{
constexpr long kStyrofoamRows = 6;
constexpr long kWaterproofRows = 5;
constexpr long kPaveRows = 5;
constexpr long kTackCoatRows = 5;
constexpr long kExpJointRows = 12;
constexpr long kNonShrinkRows = 13;
constexpr long kRowsPerCover = 3;
constexpr long kCountRows = 4;
// The notch block steps over six rows when on; off it removes the same six.
constexpr long kNotchRows = 6;
constexpr long kRiverRows = 8;
constexpr long kOverpassRows = 21;
constexpr long kType1Rows = 6;
constexpr long kType2Rows = 14;
constexpr long kDrainageRows = kRiverRows + kOverpassRows;
constexpr long kNoiseWallRows = 14;
constexpr long kNoisePanelRows = 9;
constexpr long kRailingRows = 13;
constexpr long kDropPreventRows = 11;
constexpr long kDeckDrainRows = 6;
// A guard wall type above this is no wall on that side (99).
constexpr long kLastWallType = 8;

// The joint of record i (0 start, 1 end) by its model, as the slab
// summary designates it; the support is told by the block's own rows.
CString JointNameOf(CDesignExpansionJoint* pJoint, long i)
{
	if (pJoint == nullptr || pJoint->GetSize() == 0)
		return CString();
	const CExpansionJointData* p = pJoint->GetExpansionJointData(i);
	return p ? p->m_strModel : CString();
}

// The support angles of the general block (degrees; 90 is a square
// support), along which the joints run.
constexpr const char* kSkewStt = "AZ6";
constexpr const char* kSkewEnd = "AZ7";
// The slab width of the general block, m.
constexpr const char* kSlabWidth = "AZ8";
// The joint dimensions: block-out width (L) and height (P), m, of the
// start joint on this row and of the end joint on the next.
constexpr long kJointDimRow = 60;
// A support angle whose sine is below this has no direction (no centre
// line): the joint is taken square rather than divided by nothing.
constexpr double kMinSine = 1e-3;

// A cell of the calculation basis as another sheet reads it.
CString BasisCell(const char* szCol, long nRow)
{
	CString s;
	s.Format("'산출근거'!%s%ld", szCol, nRow);
	return s;
}

// "/ABS(SIN(RADIANS(angle)))": a length across the slab measured along
// the skew support; empty for a support of no direction.
CString AlongSupport(CXLControl* pXL, const char* szAngle)
{
	const double dAngle = std::atof(pXL->GetXL(szAngle));
	if (std::fabs(std::sin(dAngle * M_PI / 180.0)) < kMinSine)
		return CString();
	CString s;
	s.Format("/ABS(SIN(RADIANS(%s)))", szAngle);
	return s;
}

// The installed length of one joint on the current row: the slab width
// less the width the joint does not run across (row nOut), along the
// support, plus the margins entered (row nMargin: margin x count).
void JointLength(const bm_block_cells::CBlockCells& c, CXLControl* pXL, long nOut, long nMargin, const char* szAngle)
{
	CString s;
	s.Format("=ROUND((%s-O%ld)%s+T%ld*X%ld,3)", kSlabWidth, nOut, (LPCTSTR)AlongSupport(pXL, szAngle), nMargin,
		nMargin);
	c.Text("설치 길이 (m)", "H", "N", 0, 0, 0, 3);
	c.Text(s, "O", "Q", 0, 0, 6, 3);
}

// The non-shrink concrete of one end (0 start, 1 end) on the current row:
// the block-out section times the joint's installed length (row nJoint, or
// without the joint block the width it would cover, sOut being the width
// left out) times the count on row nCount.
void NonShrinkVolume(const bm_block_cells::CBlockCells& c, CXLControl* pXL, long nEnd, long nCount, long nJoint,
	const CString& sOut)
{
	CString sLength;
	if (nJoint > 0)
		sLength.Format("O%ld", nJoint);
	else
		sLength.Format("(%s-%s)%s", kSlabWidth, (LPCTSTR)sOut,
			(LPCTSTR)AlongSupport(pXL, nEnd == 0 ? kSkewStt : kSkewEnd));
	CString s;
	s.Format("=ROUND(L%ld*P%ld*%s*Y%ld,3)", kJointDimRow + nEnd, kJointDimRow + nEnd, (LPCTSTR)sLength, nCount);
	c.Text(nEnd == 0 ? "시점 체적 (m³) = 폭 × 높이 × 설치 길이 × 개소" : "종점 체적 (m³) = 폭 × 높이 × 설치 길이 × 개소",
		"A", "X", 0, 0, 0, 3);
	c.Text(s, "Y", "AB", 0, 0, 6, 3);
}

// The notch length by the notch position (0 left, 1 right, 2 both sides):
// the slab lengths of the general block, left (AZ3) and right (AZ4).  A
// position of no meaning has no length.
const char* NotchLength(long nPos)
{
	switch (nPos)
	{
	case 0: return "=AZ3";
	case 1: return "=AZ4";
	case 2: return "=AZ3+AZ4";
	default: return nullptr;
	}
}

CString NotchLabel(long nPos)
{
	static const char* const kSides[] = {"좌측", "우측", "양측"};
	CString s;
	s.Format("노치 연장 (m) = 슬래브 연장, %s", kSides[nPos]);
	return s;
}

// The rows the joint blocks leave for the slab summary: each joint's
// installed length (0 without the joint block) and the sum of the
// non-shrink volumes (empty without that block).
struct JointCells
{
	long nJointStt = 0, nJointEnd = 0;
	CString sNonShrink;
};

// The expansion-joint block (12 rows) and the non-shrink concrete block
// (13 rows) from the current row: the joint names of the design, the width
// the joints do not run across, each joint's installed length, and the
// block-out volumes of both ends.  A block switched off removes its rows.
JointCells WriteJointBlocks(const bm_block_cells::CBlockCells& c, CXLControl* pXL, CVelmoOutBMFormat* pFormat,
	const CBMOption& opt, CDesignExpansionJoint* pJoint, const CStringArray& arrWalkwayRefs)
{
	long& r = c.m_nRow;
	JointCells cells;
	CString s;
	if (opt.m_bExpJoint)
	{
		// The width left out: the barrier, median and walkway sum, less
		// every walkway when the joints run through the walkways too (the
		// option "보도구간포함", m_nExpJointV1).
		CString F = "=" + pFormat->GetCellRef("ETC_SUM");
		if (opt.m_nExpJointV1)
			for (INT_PTR i = 0; i < arrWalkwayRefs.GetSize(); ++i)
				F += "-" + arrWalkwayRefs[i];
		r += 3;
		c.Text("※ " + JointNameOf(pJoint, 0), "H", "N", 3, 0, 0, 3);
		r += 1;
		const long nStt = r;
		c.Text(F, "O", "Q", 0, 0, 6, 3);
		s.Format("%.3f", opt.m_dExpJointMargin / 1000.0);
		c.Text(s, "T", "V", 3, 0, 6, 3);
		c.Count(opt.m_nExpJointMarginCount, "X", "X");
		r += 1;
		cells.nJointStt = r;
		JointLength(c, pXL, nStt, nStt, kSkewStt);
		r += 2;
		c.Text("※ " + JointNameOf(pJoint, 1), "H", "N", 3, 0, 0, 3);
		r += 1;
		const long nEnd = r;
		c.Text(F, "O", "Q", 0, 0, 6, 3);
		r += 1;
		cells.nJointEnd = r;
		JointLength(c, pXL, nEnd, nStt, kSkewEnd);
		r += 3;
	}
	else
		c.Delete(kExpJointRows);

	// Non-shrink concrete: the block-out of each joint (its width and height
	// of the joint dimensions) along the joint, times the block-outs the
	// option counts at that end.
	if (opt.m_bNonShrink)
	{
		r += 7;
		const long nStt = r;
		c.Count(opt.m_nNonShrinkCount[0], "Y", "Z");
		r += 1;
		c.Count(opt.m_nNonShrinkCount[1], "Y", "Z");
		r += 2;
		const CString sOut = pFormat->GetCellRef("ETC_SUM");
		NonShrinkVolume(c, pXL, 0, nStt, cells.nJointStt, sOut);
		cells.sNonShrink = BasisCell("Y", r);
		r += 1;
		NonShrinkVolume(c, pXL, 1, nStt + 1, cells.nJointEnd, sOut);
		cells.sNonShrink += "+" + BasisCell("Y", r);
		r += 2;
	}
	else
		c.Delete(kNonShrinkRows);
	return cells;
}
}  // namespace bm_accessory_blocks

void CVelmoBMXL::WriteAccessoryBlocks(CXLControl* pXL, long* pRow)
{
	using namespace bm_accessory_blocks;
	CRimvoData* pDeck = GetDeckData();
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pXL == nullptr || pRow == nullptr || pDeck == nullptr || pFormat == nullptr)
		return;
	const CBMOption& opt = pDeck->m_BMOption;
	long& r = *pRow;
	const bm_block_cells::CBlockCells c(pXL, pFormat, r);
	CString s;

	// Styrofoam.
	if (opt.m_bStyrofoam)
	{
		r += 1;
		c.Text(opt.m_bStyrofoamLeft ? "좌측" : "우측", "AU", "AU", 3, 0, 0, 3);
		r += 2;
		s.Format("%.0f", opt.m_dStyrofoamThick);  // millimetres
		c.Plain(s);
		r += 3;
	}
	else
		c.Delete(kStyrofoamRows);

	// The other-items sum: barriers, medians and walkways.
	r += 2;
	c.Text("=" + pFormat->GetCellRef("ETC_SUM"), "O", "Q", 0, 0, 6, 3);
	r += 9;

	// Waterproofing; the slab summary reads its area.
	auto leave = [&](const char* szKey, long nRow) {
		CString sRef;
		sRef.Format("='산출근거'!O%ld", nRow);
		m_mapRef[szKey] = sRef;
	};
	if (opt.m_bWaterproof)
	{
		leave("SLAB_WATERPROOF", r + 1);
		r += kWaterproofRows;
	}
	else
		c.Delete(kWaterproofRows);

	// Pavement, its thickness in centimetres.
	if (opt.m_bPave)
	{
		leave("SLAB_PAVE", r + 3);
		r += 2;
		s.Format("%.0f", opt.m_dPaveThick * 0.1);
		c.Plain(s);
		r += 3;
	}
	else
		c.Delete(kPaveRows);

	// Tack coat.
	if (opt.m_bTackCoat)
	{
		leave("SLAB_TACK", r + 2);
		r += 1;
		s.Format("%.3f", opt.m_dTackCoat);
		c.Text(s, "N", "P", 3, 0, 6, 1);
		r += 4;
	}
	else
		c.Delete(kTackCoatRows);

	// Expansion joints and the non-shrink concrete of their block-outs; the
	// slab summary reads their lengths and volumes.
	CDesignExpansionJoint* pJoint = nullptr;
	if (CGeneralBaseStd* pIn = m_pStd->GetEntravoStd(); pIn != nullptr && pIn->GetCalcStd() != nullptr)
		pJoint = pIn->GetCalcStd()->GetDesignExpansionJoint();
	const JointCells joints = WriteJointBlocks(c, pXL, pFormat, opt, pJoint, m_arrWalkwayRefs);
	auto keep = [&](const char* szKey, const CString& sRef) {
		if (sRef.IsEmpty())
			m_mapRef.RemoveKey(szKey);
		else
			m_mapRef[szKey] = sRef;
	};
	keep("SLAB_EXPJOINT_STT", joints.nJointStt ? BasisCell("O", joints.nJointStt) : CString());
	keep("SLAB_EXPJOINT_END", joints.nJointEnd ? BasisCell("O", joints.nJointEnd) : CString());
	keep("SLAB_NONSHRINK", joints.sNonShrink);

	// Joint covers: three rows per position in use, the title on the first
	// row after the head row.  A position is in use by the count the joint
	// cover input enters for it; with none in use the block has nothing to
	// list and goes whole, so that its title does not land on the head row
	// of the name posts that follow.
	bool bAnyCover = false;
	for (int i = 0; i < CBMOption::kCoverPositions; ++i)
		bAnyCover = bAnyCover || opt.m_nCoverCount[i] > 0;
	if (opt.m_bExpJointCover && bAnyCover)
	{
		r += 1;
		const long t = r;
		for (int i = 0; i < CBMOption::kCoverPositions; ++i)
		{
			if (opt.m_nCoverCount[i] > 0)
			{
				c.Count(opt.m_nCoverCount[i], "Q", "R");
				r += kRowsPerCover;
			}
			else
				c.Delete(kRowsPerCover);
		}
		long row = t;
		pFormat->SetXLText(pXL, "신축이음덮개", &row, "A", "F", 0, 0, 9, 1, 6, "", 3);
	}
	else
		c.Delete(1 + kRowsPerCover * CBMOption::kCoverPositions);

	// Name posts, name plates, description plates and TBM marks: a count each.
	const std::pair<int, int> counts[] = {{opt.m_bNamePost, opt.m_nNamePostCount},
		{opt.m_bNamePlate, opt.m_nNamePlateCount}, {opt.m_bExplainPlate, opt.m_nExplainPlateCount},
		{opt.m_bTBM, opt.m_nTBMCount}};
	for (const auto& [bOn, n] : counts)
	{
		if (bOn)
		{
			r += 1;
			c.Count(n, "Q", "R");
			r += 3;
		}
		else
			c.Delete(kCountRows);
	}

	// Notches: the drip notch runs under the slab edge of each side the
	// position names, over that edge's slab length; the slab summary reads
	// the length.
	m_mapRef.RemoveKey("SLAB_NOTCH");
	if (opt.m_bNotch)
	{
		r += 1;
		c.Text(opt.m_sNotchType, "I", "I", 3, 0, 0, 3);
		r += 2;
		if (const char* szLength = NotchLength(opt.m_nNotchPos); szLength != nullptr)
		{
			c.Text(NotchLabel(opt.m_nNotchPos), "A", "N", 0, 0, 0, 3);
			c.Text(szLength, "O", "Q", 0, 0, 6, 3);
			m_mapRef["SLAB_NOTCH"] = BasisCell("O", r);
		}
		r += 3;
	}
	else
		c.Delete(kNotchRows);

	if (IsAbort())
		return;
	WriteDrainageBlock(c, opt);
	if (IsAbort())
		return;
	WriteSideBlocks(c, opt);
	WriteFabricationBlocks(c, opt);
}

CString CVelmoBMXL::DrainKey(long i)
{
	CString s;
	s.Format("SLAB_DRAIN_%ld", i);
	return s;
}

void CVelmoBMXL::WriteDrainageBlock(const bm_block_cells::CBlockCells& c, const CBMOption& opt)
{
	using namespace bm_accessory_blocks;
	long& r = c.m_nRow;
	auto del = [&c](long n) { c.Delete(n); };
	// Each value's cell is left for the slab summary under its key: the
	// river part's two, then the overpass TYPE 1 five or TYPE 2 twelve, in
	// the order of the summary's lines.
	for (long i = 0; i < kRiverDrainValues + kType1Values + kType2Values; ++i)
		m_mapRef.RemoveKey(DrainKey(i));
	if (!opt.m_bDrainage)
	{
		del(kDrainageRows);
		return;
	}
	long nKey = 0;
	// Every cell of the block is written as a count (style 3, no decimals),
	// each moving the row by its step.
	auto put = [&](const CString& s, const char* c1, const char* c2, long nStep) {
		m_mapRef[DrainKey(nKey++)] = BasisCell(c1, r);
		c.m_pFormat->SetXLText(c.m_pXL, s, &r, c1, c2, nStep, 3, 9, 0, 6, "", 0);
	};
	auto n = [&](long v, long nStep) {
		CString s;
		s.Format("%ld", v);
		put(s, "T", "W", nStep);
	};
	auto len = [&](double d, long nStep) {
		CString s;
		s.Format("%.3f", d / 1000.0);
		put(s, "T", "W", nStep);
	};
	auto river = [&]() {
		nKey = 0;
		r += 2;
		CString s;
		s.Format("%d", opt.m_nRiverInlet);
		put(s, "AI", "AL", 0);
		r += 3;
		s.Format("%.3f", opt.m_dRiverDrainPipe / 1000.0);
		put(s, "AI", "AL", 0);
		r += 3;
	};
	auto overpass = [&]() {
		nKey = kRiverDrainValues;
		if (!opt.m_bOverpassType2)
		{
			r += 1;
			n(opt.m_nOverpass[0], 1);
			n(opt.m_nType1Collector, 1);
			len(opt.m_dStraightPipe[0], 1);
			n(opt.m_nBend[0], 1);
			n(opt.m_nType1Connect, 1);
			del(kType2Rows);
			r += 1;
			return;
		}
		del(kType1Rows);
		r += 1;
		nKey = kRiverDrainValues + kType1Values;
		n(opt.m_nOverpass[0], 1);
		n(opt.m_nOverpass[1], 1);
		n(opt.m_nOverpass[2], 1);
		len(opt.m_dStraightPipe[0], 1);
		len(opt.m_dStraightPipe[1], 1);
		n(opt.m_nBend[0], 1);
		n(opt.m_nBend[1], 1);
		n(opt.m_nCleanout[0], 1);
		n(opt.m_nCleanout[1], 1);
		n(opt.m_nTopBracket[0], 1);
		n(opt.m_nTopBracket[1], 1);
		n(opt.m_nSettlingTank, 1);
		r += 2;
	};
	switch (opt.m_nDrainType)
	{
	case 0:
		river();
		del(kOverpassRows);
		break;
	case 1:
		del(kRiverRows);
		overpass();
		break;
	case 2:
		river();
		overpass();
		break;
	default:
		// A type of no meaning writes nothing; the block's rows stay so that
		// the blocks after it keep their rows.
		r += kDrainageRows;
		break;
	}
}

void CVelmoBMXL::WriteSideBlocks(const bm_block_cells::CBlockCells& c, const CBMOption& opt)
{
	using namespace bm_accessory_blocks;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDM == nullptr)
		return;
	const CCalcData* pCalc = pDM->GetCalcData();
	long& r = c.m_nRow;
	auto delRows = [&c](long a, long b) { c.m_pXL->DeleteRowLineDirect(a, b); };
	// Lengths in metres (the options hold millimetres).
	auto v = [&c](double d, const char* c1, const char* c2) { c.Value(d / 1000.0, c1, c2); };
	CCalcFloor floor(pDM);
	const BOOL bWallL = floor.GetGuardWallType(0) <= kLastWallType;
	const BOOL bWallR = floor.GetGuardWallType(1) <= kLastWallType;
	auto side = [&](int _CALC_PART_TABLE::*pField, int nSide) {
		return pCalc != nullptr && pCalc->m_PartTable[nSide].*pField != 0;
	};

	// Barrier noise walls.
	const BOOL L = side(&_CALC_PART_TABLE::m_nSoundWall, 0) && bWallL;
	const BOOL R = side(&_CALC_PART_TABLE::m_nSoundWall, 1) && bWallR;
	if (!L && !R)
		delRows(r, r + kNoiseWallRows - 1);
	else
	{
		r += 1;
		if (!L)
		{
			c.Empty("J", "M");
			c.Empty("N", "N");
		}
		if (!R)
		{
			c.Empty("N", "N");
			c.Empty("O", "R");
		}
		r += 4;
		if (!opt.m_bSoundProof)
			delRows(r, r + kNoisePanelRows - 1);
		else
		{
			r += 1;
			if (L)
			{
				r += 1;
				c.PlainValue(opt.m_dSoundProofHeightLeft / 1000.0);
				r += 2;
			}
			else
				delRows(r, r + 3);
			if (R)
			{
				r += L ? 2 : 1;
				c.PlainValue(opt.m_dSoundProofHeightRight / 1000.0);
				r += 3;
			}
			else
			{
				delRows(r + 1, r + 4);
				r += 1;
			}
		}
	}

	// Railings on the sides with a railing load, then the walkways': the
	// lengths and the curb count of the railing input (on the barrier walls
	// left and right m_dNumbers[0], [1], on the curbs [2] with its count).
	if (!opt.m_bRailing)
		delRows(r, r + kRailingRows - 1);
	else
	{
		const BOOL Lr = side(&_CALC_PART_TABLE::m_nRailing, 0) && bWallL;
		const BOOL Rr = side(&_CALC_PART_TABLE::m_nRailing, 1) && bWallR;
		const BOOL bWalk = side(&_CALC_PART_TABLE::m_nSidewalk, 0) || side(&_CALC_PART_TABLE::m_nSidewalk, 1);
		r += 1;
		if (!Lr && !Rr)
		{
			delRows(r, r + 6);
			c.Text("난 간", "A", "F", 0, 1, 6, 3);
		}
		if (Lr)
		{
			r += 1;
			v(opt.m_dNumbers[0], "P", "S");
			r += 1;
			if (Rr)
			{
				v(opt.m_dNumbers[1], "P", "S");
				r += 5;
			}
			else
			{
				delRows(r, r);
				r += 4;
			}
		}
		else if (Rr)
		{
			r += 1;
			delRows(r, r);
			v(opt.m_dNumbers[1], "P", "S");
			r += 5;
		}
		if (!bWalk)
		{
			r -= 1;
			delRows(r, r + 5);
		}
		else
		{
			r += 1;
			v(opt.m_dNumbers[2], "P", "S");
			c.Count(opt.m_nIntAfterNumbers, "U", "V");
			r += 4;
		}
	}

	// Falling-object protection: the vertical rows only without the
	// horizontal-only choice.
	if (!opt.m_bDroppingPrevent)
		delRows(r, r + kDropPreventRows - 1);
	else
	{
		r += 2;
		v(opt.m_dDroppingPreventMargin[0], "O", "Q");
		if (opt.m_nDroppingPreventDir)
		{
			r += 4;
			delRows(r, r + 4);
		}
		else
		{
			r += 5;
			v(opt.m_dDroppingPreventMargin[1], "O", "Q");
			r += 4;
		}
	}

	// Deck drains.
	if (opt.m_bDeckDrain)
		r += kDeckDrainRows;
	else
		delRows(r, r + kDeckDrainRows - 1);
}
