#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <mfc/Formatted.h>

#include <algorithm>
#include <vector>

// The dead load of a cantilever, one engine for both slab edges.  The barrier
// is split into rectangles and triangles by its profile type; the blocks of
// each type are a table of rows written for the left edge.  The right edge
// reads the same table on a mirrored profile (W1 <-> W5, W2 <-> W4) whose
// offset is the outer face's distance from the slab edge.

namespace calc_floor_dead
{
// Profile of a barrier as the block table reads it (mm): the runs counted from
// the slab edge and the distance of the barrier's outer face from the edge.
struct Profile
{
	double D1 = 0.0, W1 = 0.0, W2 = 0.0, W3 = 0.0, W4 = 0.0, W5 = 0.0;
	double H1 = 0.0, H2 = 0.0, H3 = 0.0, Bw = 0.0;
};

using Measure = double (*)(const Profile&);

// One barrier block: its area, the two lengths its description shows, the
// distance of its centroid from the slab edge.  bTriangleArm: its lever line
// carries no trailing blank (the triangles of the full profile).
struct BlockRow
{
	long nType;
	const char* szText;
	Measure fArea;
	Measure fFirst;
	Measure fSecond;
	Measure fFromEdge;
	bool bTriangleArm;
};

// clang-format off
constexpr BlockRow kBlocks[] = {
	{1, "  %.3f × %.3f × %.3f ", [](const Profile& p) { return p.W3 * p.H3; }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{1, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W4 * p.H3 / 2; }, [](const Profile& p) { return p.W4; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W3 + p.W4 / 3; }, false},
	{1, "  %.3f × %.3f × %.3f  ", [](const Profile& p) { return (p.W3 + p.W4) * (p.H1 + p.H2); }, [](const Profile& p) { return p.W3 + p.W4; }, [](const Profile& p) { return p.H1 + p.H2; }, [](const Profile& p) { return p.D1 + (p.W3 + p.W4) / 2; }, false},
	{1, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W5 * p.H2 / 2; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W3 + p.W4 + p.W5 / 3; }, false},
	{1, "  %.3f × %.3f × %.3f  ", [](const Profile& p) { return p.W5 * p.H1; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H1; }, [](const Profile& p) { return p.D1 + p.W3 + p.W4 + p.W5 / 2; }, false},

	{2, "  %.3f × %.3f × %.3f ", [](const Profile& p) { return p.W3 * p.H3; }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{2, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W4 * p.H3 / 2; }, [](const Profile& p) { return p.W4; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W3 + p.W4 / 3; }, false},
	{2, "  %.3f × %.3f × %.3f  ", [](const Profile& p) { return (p.W3 + p.W4) * (p.H1 + p.H2); }, [](const Profile& p) { return p.W3 + p.W4; }, [](const Profile& p) { return p.H1 + p.H2; }, [](const Profile& p) { return p.D1 + (p.W3 + p.W4) / 2; }, false},

	{3, "  %.3f × %.3f × %.3f ", [](const Profile& p) { return p.W3 * (p.H2 + p.H3); }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H3 + p.H2; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{3, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W5 * p.H2 / 2; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W3 + p.W5 / 3; }, false},
	{3, "  %.3f × %.3f × %.3f  ", [](const Profile& p) { return (p.W3 + p.W5) * p.H1; }, [](const Profile& p) { return p.W3 + p.W5; }, [](const Profile& p) { return p.H1; }, [](const Profile& p) { return p.D1 + (p.W3 + p.W5) / 2; }, false},

	// A single block is as wide as the barrier, whichever run carries the width.
	{4, "  %.3f × %.3f × %.3f ", [](const Profile& p) { return p.Bw * (p.H1 + p.H2 + p.H3); }, [](const Profile& p) { return p.Bw; }, [](const Profile& p) { return p.H1 + p.H2 + p.H3; }, [](const Profile& p) { return p.D1 + p.Bw / 2; }, false},

	{5, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.W3 * p.H3; }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W1 + p.W2 + p.W3 / 2; }, false},
	{5, "  1/2 × %.3f × %.3f × %.3f", [](const Profile& p) { return p.W2 * p.H3 / 2; }, [](const Profile& p) { return p.W2; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W1 + 2 * p.W2 / 3; }, true},
	{5, "  1/2 × %.3f × %.3f × %.3f", [](const Profile& p) { return p.W4 * p.H3 / 2; }, [](const Profile& p) { return p.W4; }, [](const Profile& p) { return p.H3; }, [](const Profile& p) { return p.D1 + p.W1 + p.W2 + p.W3 + p.W4 / 3; }, true},
	{5, "  %.3f × %.3f × %.3f", [](const Profile& p) { return (p.W2 + p.W3 + p.W4) * p.H2; }, [](const Profile& p) { return p.W2 + p.W3 + p.W4; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W1 + (p.W2 + p.W3 + p.W4) / 2; }, false},
	{5, "  1/2 × %.3f × %.3f × %.3f", [](const Profile& p) { return p.W1 * p.H2 / 2; }, [](const Profile& p) { return p.W1; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + 2 * p.W1 / 3; }, true},
	{5, "  1/2 × %.3f × %.3f × %.3f", [](const Profile& p) { return p.W5 * p.H2 / 2; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W1 + p.W2 + p.W3 + p.W4 + p.W5 / 3; }, true},
	{5, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.Bw * p.H1; }, [](const Profile& p) { return p.Bw; }, [](const Profile& p) { return p.H1; }, [](const Profile& p) { return p.D1 + p.Bw / 2; }, false},

	{6, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.W3 * (p.H2 + p.H3); }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H3 + p.H2; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{6, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W5 * p.H2 / 2; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W3 + p.W5 / 3; }, false},

	{7, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.W3 * p.H2; }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{7, "  %.3f × %.3f × %.3f × 1/2  ", [](const Profile& p) { return p.W5 * p.H2 / 2; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H2; }, [](const Profile& p) { return p.D1 + p.W3 + p.W5 / 3; }, false},

	{8, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.W3 * (p.H1 + p.H3); }, [](const Profile& p) { return p.W3; }, [](const Profile& p) { return p.H1 + p.H3; }, [](const Profile& p) { return p.D1 + p.W3 / 2; }, false},
	{8, "  %.3f × %.3f × %.3f", [](const Profile& p) { return p.W5 * p.H1; }, [](const Profile& p) { return p.W5; }, [](const Profile& p) { return p.H1; }, [](const Profile& p) { return p.D1 + p.W3 + p.W5 / 2; }, false},
};
// clang-format on

constexpr double kStrip = 1000.0;         // the 1 m strip along the bridge, mm
constexpr double kNarrowBarrier = 100.0;  // no noise wall or railing stands on a narrower barrier, mm
const char* const kNoBarrierRecord = "방호벽 자료가 없습니다.";
const char* const kNotSupported = "이 방호벽은 지원되지 않는 모양입니다.";

// One table row: description, weight kN, lever m, moment kN.m.
void AddRow(CStringArray& arr, const CString& sText, double dWeight, double dArm, const char* szWeight = "%.5f ",
            const char* szArm = "%.5f ", const char* szMoment = "%.5f ")
{
	arr.Add(sText);
	arr.Add(AfxFormatted(szWeight, dWeight / 1000.0));
	arr.Add(AfxFormatted(szArm, dArm / 1000.0));
	arr.Add(AfxFormatted(szMoment, dWeight * dArm / 1000000.0));
}

void AddMessage(CStringArray& arr, const char* szText)
{
	arr.Add(szText);
	for (int i = 0; i < 5; ++i)
		arr.Add("");
}

// The profile of the edge's barrier as the left-edge table reads it.  The
// right edge mirrors the runs; its D1 counts from the roadway side of the
// last section, so its offset is the outer face's distance o = w - Bw - D1
// from the slab edge, for the full profile as for every other.
Profile ReadProfile(const CCentSeparation& g, bool bLeft, double dW)
{
	Profile p;
	p.Bw = g.GetWidth();
	p.H1 = g.m_H1;
	p.H2 = g.m_H2;
	p.H3 = g.m_H3;
	p.W3 = g.m_W3;
	p.W1 = bLeft ? g.m_W1 : g.m_W5;
	p.W2 = bLeft ? g.m_W2 : g.m_W4;
	p.W4 = bLeft ? g.m_W4 : g.m_W2;
	p.W5 = bLeft ? g.m_W5 : g.m_W1;
	p.D1 = bLeft ? g.m_D1 : dW - p.Bw - g.m_D1;
	return p;
}

struct Block
{
	const BlockRow* pRow;
	double dWeight;
	double dArm;
};
}  // namespace calc_floor_dead

void CCalcFloor::CalcGuardEdge(long nEdge, long nType, CPlateBasicIndex* pBx, CStringArray& arrCells, double dW)
{
	using namespace calc_floor_dead;
	if (nType == 100)
	{
		AddMessage(arrCells, kNotSupported);
		return;
	}
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || (nEdge != 0 && nEdge != 1))
		return;
	const bool bLeft = nEdge == 0;
	const long nPart = nEdge;

	// The barrier: read when the outermost section is a barrier or median.
	// A section without its record would leave the previous results standing,
	// so the table says so and the part's results are cleared.
	Profile prof;
	if (nType != 0 && (m_nTypeHDanOuter == 1 || m_nTypeHDanOuter == 2))
	{
		const CCentSeparation* pGuard = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
		if (pGuard == nullptr)
		{
			AddMessage(arrCells, kNoBarrierRecord);
			m_dMomentPreDead[nPart] = m_dMomentPostDead[nPart] = 0.0;
			deck_record::WeightDead(pCalc, nPart) = 0.0;
			deck_record::MomentDead(pCalc, nPart) = 0.0;
			return;
		}
		if (nType != 99)
			prof = ReadProfile(*pGuard, bLeft, dW);
	}

	const double dL = deck_record::LengthCant(pCalc, nPart);
	const double dGammaC = m_dUnitWeightConc;
	const double dGammaP = deck_record::UnitWeightPave(pCalc);
	const double dPave = pBridge->GetThickPave();
	// Without a barrier on the edge the pavement covers the whole span, on
	// both edges and in every rerun of the design moments alike.
	if (nType == 99)
		dW = 0.0;

	std::vector<Block> blocks;
	double dBlockWeight = 0.0;
	for (const BlockRow& row : kBlocks)
	{
		if (row.nType != nType)
			continue;
		const double dWeight = row.fArea(prof) * dGammaC * kStrip;
		const double dArm = dL - row.fFromEdge(prof);
		blocks.push_back({&row, dWeight, dArm});
		dBlockWeight += dWeight;
	}

	CStringArray arrSlab;
	double dSlabWeight = 0.0;
	double dSlabMoment = 0.0;
	if (bLeft)
		CalcSlabLeft(pBx, arrSlab, dW, dSlabWeight, dSlabMoment);
	else
		CalcSlabRight(pBx, arrSlab, dW, dSlabWeight, dSlabMoment);

	const double dPaveSpan = dL - dW;
	const double dPaveWeight = dPaveSpan * dPave * dGammaP * kStrip;
	const double dPaveArm = dPaveSpan / 2.0;
	m_dMomentPreDead[nPart] = dSlabMoment;

	double dTotalWeight = dBlockWeight + dSlabWeight;
	double dTotalMoment = dSlabMoment;

	// Every block of the full profile has its own centroid, whatever the
	// slopes on either face: an unequal outline is summed block by block like
	// an equal one, so the table's moment holds the whole barrier.
	{
		for (const Block& block : blocks)
		{
			CString sText;
			sText.Format(block.pRow->szText, block.pRow->fFirst(prof) / 1000.0, block.pRow->fSecond(prof) / 1000.0,
			             dGammaC * 1000000.0);
			// The right type 6's first block shows its weight and lever with three decimals.
			const bool bShort = !bLeft && nType == 6 && &block == &blocks.front();
			AddRow(arrCells, sText, block.dWeight, block.dArm, bShort ? "%.3f " : "%.5f ",
			       bShort ? "%.3f " : (block.pRow->bTriangleArm ? "%.5f" : "%.5f "));
			dTotalMoment += block.dWeight * block.dArm;
		}
	}
	arrCells.Append(arrSlab);

	const long nSide = nEdge;  // edge record of the slab edge
	const bool bBarrierType = nType >= 1 && nType <= 8;
	if (bBarrierType && deck_record::Walkway(pCalc, nSide))
	{
		const double dT1 = deck_record::WalkwayT1(pCalc, nSide);
		const double dT2 = deck_record::WalkwayT2Section(pCalc, nSide);
		const double dS = (bLeft && nType == 4) ? dL - prof.D1 - prof.Bw : dL - dW;
		const double dSum = dT1 + dT2;
		const double dWeight = dSum * 0.5 * dS * kStrip;
		// No walkway load at all: no weight and no lever (not 0 / 0).
		const double dArm = dSum != 0.0 ? (dS / 3.0) * (2.0 * dT1 + dT2) / dSum : 0.0;
		CString sText;
		sText.Format(" 보도하중 : 1/2 × (%.3f + %.3f) × %.3f", dT1 * 1000.0, dT2 * 1000.0, dS / 1000.0);
		AddRow(arrCells, sText, dWeight, dArm);
		dTotalWeight += dWeight;
		dTotalMoment += dWeight * dArm;
	}
	else
	{
		CString sText;
		sText.Format("  %.3f × %.3f × %.3f  ", dPaveSpan / 1000.0, dPave / 1000.0, dGammaP * 1000000.0);
		AddRow(arrCells, sText, dPaveWeight, dPaveArm);
		dTotalWeight += dPaveWeight;
		dTotalMoment += dPaveWeight * dPaveArm;
	}

	if (bBarrierType)
	{
		const double dNoise = deck_record::NoiseWallWeight(pCalc, nSide);
		// The right type 1 writes the row even for a weightless wall.
		const bool bWeightTested = bLeft || nType != 1;
		if (deck_record::NoiseWall(pCalc, nSide) && (!bWeightTested || dNoise != 0.0) && prof.Bw > kNarrowBarrier)
		{
			const double dArm = dL - deck_record::NoiseWallDist(pCalc, nSide);
			AddRow(arrCells, "  (방음벽 : 교축방향 단위 길이당 자중)", dNoise, dArm);
			dTotalWeight += dNoise;
			dTotalMoment += dNoise * dArm;
		}
		if (deck_record::Railing(pCalc, nSide) && prof.Bw > kNarrowBarrier)
		{
			const double dRail = deck_record::RailingWeight(pCalc, nSide);
			const double dArm = dL - deck_record::RailingDist(pCalc, nSide);
			AddRow(arrCells, "  (난간 : 교축방향 단위 길이당 자중)", dRail, dArm);
			dTotalWeight += dRail;
			dTotalMoment += dRail * dArm;
		}
	}

	// Additional loads of the cross section, measured from the left slab edge.
	// The left cantilever takes those strictly inside its span; the right one
	// those beyond Wd - L, with no upper bound.  Every entry of the list is
	// applied (no fixed table size).
	if (deck_record::AddLoad(pCalc))
	{
		const CStringArray& arrName = deck_record::AddLoadName(pCalc);
		const CDoubleArray& arrWeight = deck_record::AddLoadWeight(pCalc);
		const CDoubleArray& arrDist = deck_record::AddLoadDist(pCalc);
		const double dWidth = bLeft ? 0.0 : pBridge->GetWidthSlabDom(pBx);
		const INT_PTR nLoads = std::min(arrWeight.GetSize(), arrDist.GetSize());
		for (INT_PTR i = 0; i < nLoads; ++i)
		{
			const double dX = arrDist.GetAt(i);
			double dArm = 0.0;
			if (bLeft)
			{
				dArm = dL - dX;
				if (!(dArm > 0.0 && dArm < dL))
					continue;
			}
			else
			{
				if (!(dX > dWidth - dL))
					continue;
				dArm = dX - (dWidth - dL);
			}
			const double dWeight = arrWeight.GetAt(i);
			CString sText;
			sText.Format("  (부가하중 : %s)", i < arrName.GetSize() ? (LPCTSTR)arrName.GetAt(i) : "");
			AddRow(arrCells, sText, dWeight, dArm);
			dTotalWeight += dWeight;
			dTotalMoment += dWeight * dArm;
		}
	}

	arrCells.Add(AfxFormatted("%.5f ", dTotalWeight / 1000.0));
	arrCells.Add(AfxFormatted("%.5f ", dTotalMoment / 1000000.0));
	deck_record::WeightDead(pCalc, nPart) = dTotalWeight;
	deck_record::MomentDead(pCalc, nPart) = dTotalMoment;
	// After the slab has hardened everything else of the table is laid on
	// it: the barrier, the pavement or the walkway in its place, a noise
	// wall, a railing and the additional loads.  The prestressed deck is
	// checked for this moment, so none of them may drop out of it.
	m_dMomentPostDead[nPart] = dTotalMoment - dSlabMoment;
}

void CCalcFloor::CalcSlabEdge(long nEdge, CPlateBasicIndex* pBx, CStringArray& arrCells, double& dLoad, double& dMoment)
{
	using namespace calc_floor_dead;
	dLoad = 0.0;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || (nEdge != 0 && nEdge != 1))
		return;
	const bool bLeft = nEdge == 0;
	const double dL = deck_record::LengthCant(pCalc, nEdge);
	const double dT = deck_record::SlabThick(pBridge);
	// The edge height of this side.
	const double dTe = pBridge->GetSlabThick(bLeft ? 0 : 1);
	// The slab is reinforced concrete whatever its barrier is made of, as the
	// slab between the girders; only the barrier blocks take a plain-concrete
	// unit weight.
	const CSteelUWeight* pUW = m_pDataManage->GetSteelUWeight();
	const double dGamma = pUW != nullptr ? pUW->m_dReinforcedConcrete : m_dUnitWeightConc;
	// The left slab part prints six decimals, the right five.
	const char* szNum = bLeft ? "%.6f " : "%.5f ";

	auto addSlabRow = [&](const char* szText, double dA, double dB, double dArea, double dArm, const char* szFmt) {
		CString sText;
		sText.Format(szText, dA / 1000.0, dB / 1000.0, dGamma * 1000000.0);
		const double dWeight = dArea * dGamma * kStrip;
		AddRow(arrCells, sText, dWeight, dArm, szFmt, szFmt, szFmt);
		dLoad += dWeight;
		dMoment += dWeight * dArm;
	};

	if (!pBridge->IsTUGir())
	{
		// Full thickness T over c next to the design section (half the flange
		// outstand plus the reference-thickness position), then a taper to te.
		CPlateGirderApp* pGir = pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1);
		double dC = 0.0;
		if (pGir != nullptr && pBx != nullptr)
			dC = pGir->GetLengthSharpOnBx(pBx, TRUE) / 2.0 +
			     (pGir->GetMaxWidthFlange(TRUE) - pGir->GetMinWidthFlange(TRUE)) / 2.0 +
			     bridge_slab::GetThickRefPos(pBridge);
		addSlabRow("  %.3f × %.3f × %.3f  ", dL, dTe, dL * dTe, dL / 2.0, szNum);
		addSlabRow(bLeft ? "  %.3f × %.3f × %.3f × 1/2  " : "  %.3f × %.3f × %.3f × 1/2 ", dL - dC, dT - dTe,
		           (dT - dTe) * (dL - dC) / 2.0, dC + (dL - dC) / 3.0, szNum);
		addSlabRow("  %.3f × %.3f × %.3f  ", dC, dT - dTe, (dT - dTe) * dC, dC / 2.0, szNum);
		return;
	}

	// TU girders: the design section lies b / 4 from the girder axis; the slab
	// rests on the restraint concrete over d next to it.  The edge block, the
	// taper to T and the slab T - S1 thick on the restraint concrete hold for
	// every edge thickness, also where T - S1 equals it: no single block of
	// full thickness over the span, which would jump the weight at that one
	// value.
	const double dD = pBridge->m_dWidthBindConc / 4.0;
	const double dS1 = pBridge->m_dDepthBindConcEmbed;
	addSlabRow("  %.3f × %.3f × %.3f  ", dL - dD, dTe, (dL - dD) * dTe, (dL - dD) / 2.0 + dD, szNum);
	if (dT != dTe)
		addSlabRow(bLeft ? "  %.3f × %.3f × %.3f × 1/2  " : "  %.3f × %.3f × %.3f × 1/2 ", dL - dD, dT - dTe,
		           (dT - dTe) * (dL - dD) / 2.0, (dL - dD) / 3.0 + dD, szNum);
	if (bLeft)
		addSlabRow("  %.3f × %.3f × %.3f  ", dD, dT - dS1, dD * (dT - dS1), dD / 2.0, szNum);
	else
		addSlabRow("  %.3f × %.3f × %.3f ", dT - dS1, dD, dD * (dT - dS1), dD / 2.0, szNum);
}

void CCalcFloor::CallGuardType(long nEdge, long nType, CPlateBasicIndex* pBx, CStringArray& arrCells, double dW)
{
	using TypeOp = void (CCalcFloor::*)(CPlateBasicIndex*, CStringArray&, double);
	static constexpr TypeOp kLeft[] = {
	    &CCalcFloor::CalcGuardLeftType0, &CCalcFloor::CalcGuardLeftType1, &CCalcFloor::CalcGuardLeftType2,
	    &CCalcFloor::CalcGuardLeftType3, &CCalcFloor::CalcGuardLeftType4, &CCalcFloor::CalcGuardLeftType5,
	    &CCalcFloor::CalcGuardLeftType6, &CCalcFloor::CalcGuardLeftType7, &CCalcFloor::CalcGuardLeftType8};
	static constexpr TypeOp kRight[] = {
	    &CCalcFloor::CalcGuardRightType0, &CCalcFloor::CalcGuardRightType1, &CCalcFloor::CalcGuardRightType2,
	    &CCalcFloor::CalcGuardRightType3, &CCalcFloor::CalcGuardRightType4, &CCalcFloor::CalcGuardRightType5,
	    &CCalcFloor::CalcGuardRightType6, &CCalcFloor::CalcGuardRightType7, &CCalcFloor::CalcGuardRightType8};
	const bool bLeft = nEdge == 0;
	if (nType >= 0 && nType <= 8)
		(this->*(bLeft ? kLeft : kRight)[nType])(pBx, arrCells, dW);
	else if (nType == 99)
		bLeft ? CalcGuardLeftType99(pBx, arrCells, dW) : CalcGuardRightType99(pBx, arrCells, dW);
	else if (nType == 100)
		bLeft ? CalcGuardLeftType100(pBx, arrCells, dW) : CalcGuardRightType100(pBx, arrCells, dW);
}
