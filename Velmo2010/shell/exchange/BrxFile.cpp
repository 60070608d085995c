/*
 * Writes a bridge with its calculation to a binary exchange archive and rebuilds the bridge from
 * one. The stream holds values without names, so ExportBrx and ImportBrx must go through the
 * fields in the same order and with the same widths, even for values the import drops. Import ends
 * after the barriers; the cross-beam blocks and the reaction block that export adds after them are
 * not read back. The reaction block takes its numbers through IReactionSource, which
 * CCalcReactionSource answers from the solved frame models. Damaged input ends in an archive
 * exception, a refused file in FALSE with a message.
 */
#include "Velmo2010/shell/exchange/BrxFile.h"

#include "Velmo2010/shell/exchange/ExchangeAngle.h"
#include "Velmo2010/shell/exchange/ExchangeArchive.h"

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <cstring>

namespace velmo_brx
{
namespace
{
constexpr uint64_t kCrossBeamFlag = 0x8000;  // BX_CROSSBEAM_VBRACING

// Does not return: it throws badData with the text. ReadReal and ReadCount rely on that, as they
// hand back their value right after the check.
void Damaged(const char* szWhat)
{
	CString s;
	s.Format("The exchange file is damaged: %s.", szWhat);
	AfxThrowArchiveException(CArchiveException::badData, NULL, s);
}

// NaN and infinity are stopped here, before they can reach the geometry. Values that the import
// reads and drops pass the same check.
double ReadReal(CArchive& ar)
{
	const double d = velmo_exchange::ReadValue<double>(ar);
	if (!std::isfinite(d))
		Damaged("a stored number is not finite");
	return d;
}

// Integers are stored as int, although the code counts in long, whose size differs between
// platforms. WriteInt narrows in the same way, so both sides must stay on int.
long ReadInt(CArchive& ar) { return velmo_exchange::ReadValue<int>(ar); }

BYTE ReadByte(CArchive& ar) { return velmo_exchange::ReadValue<BYTE>(ar); }

// Both bounds are allowed values. A count is checked here before it sizes an array or drives a
// loop: with a minimum of 1, a stored 0 spans throws and names the count and its range.
long ReadCount(CArchive& ar, long nMin, long nMax, const char* szWhat)
{
	const long n = ReadInt(ar);
	if (n < nMin || n > nMax)
	{
		CString s;
		s.Format("the number of %s (%ld) is not between %ld and %ld", szWhat, n, nMin, nMax);
		Damaged(s);
	}
	return n;
}

void WriteInt(CArchive& ar, long n) { ar << static_cast<int>(n); }

// For a turnover girder the part of the slab bound into the concrete is taken off: a slab of 250
// with an embedment of 50 is written as 200. GirderDepthAt starts at the level where this
// thickness ends, so the two must change together.
double StdSlabThick(CDararIzidurApp* pB)
{
	return pB->IsTUGir() ? pB->m_dSlab[1] - pB->m_dDepthBindConcEmbed : pB->m_dSlab[1];
}

// The field order is matched by SkipBearingBlock: an int, seven reals, a byte, an int and three
// reals. j is the girder and k the support.
void WriteBearingBlock(CArchive& ar, CDararIzidurApp* pB, const CShoe& s, long j, long k)
{
	WriteInt(ar, s.m_nShoeCode);
	ar << s.GetWidthTotalSolePlate();
	ar << s.GetHeigthTotalSolePlate();
	ar << s.GetThickBlock();  // sH4
	ar << s.m_dDrawDim[0];    // mW1
	ar << s.m_dDrawDim[1];    // mW2
	ar << s.GetThickMortar();  // sH3
	ar << s.GetThickShoe();    // sH2
	ar << s.GetDirectionShoe();
	WriteInt(ar, s.GetForceShoe());
	ar << s.GetThickSolePlate();  // T
	const CDPoint p = pB->GetXyShoe(j, k);
	ar << p.x;
	ar << p.y;
}

// Steps over one bearing block, 4 + 56 + 1 + 4 + 24 = 89 bytes. A field added to WriteBearingBlock
// has to be added here too, or every later value of the file is read from the wrong place.
void SkipBearingBlock(CArchive& ar)
{
	ReadInt(ar);
	for (int i = 0; i < 7; ++i)
		ReadReal(ar);
	ReadByte(ar);
	ReadInt(ar);
	for (int i = 0; i < 3; ++i)
		ReadReal(ar);
}

// Attachment load at a Bx in kN/m (N/mm), as the steel weight and the
// pavement load beside it, before the division by the girder count: the
// barriers (area x unit weight), the noise walls and added loads (stored in
// N per metre of bridge), and each walkway node (guard-wall type 3) with the
// mean of its two edge loads (N/mm²) over its width, taken from the walkway
// table of the side of the slab's centre where the node ends, as the frame
// model places it.
double AttachmentLoad(CDataManage* pData, CPlateBasicIndex* pBx, double dSlabWidth)
{
	CDararIzidurApp* pB = pData->GetBridge();
	CCalcData* pC = pData->GetCalcData();
	const double gc = hll_input::ConcUnitWeight(pC, pData->GetSteelUWeight()->m_dReinforcedConcrete);
	double S = 0.0;
	for (long w = 0; w < pB->GetGuardWallSu(); ++w)
	{
		CCentSeparation* pWall = pB->GetGuardWall(w);
		pWall->InitCalculate(gc * 1e6);
		// The factors 1e6 and 1e-6 cancel, leaving area times unit weight: 300000 mm² at 2.5e-5
		// N/mm³ gives 7.5 N/mm. The area is asked for after InitCalculate has run on the wall.
		S += pWall->GetArea() * gc * 1e6 * 1e-6;
	}
	constexpr double kPerMetre = 0.001;  // N/m to N/mm
	for (int p = 0; p < 2; ++p)
		if (pC->m_PartTable[p].m_nSoundWall)
			S += pC->m_PartTable[p].m_dSoundWall[0] * kPerMetre;
	const double dHalf = dSlabWidth * 0.5;
	double x = 0.0;
	for (long i = 0; i < pB->GetQtyHDanNode(); ++i)
	{
		const double len = pB->GetLengthHDanDom(pBx, i);
		// x grows for every node, before the type test, so that it is the distance of the node's
		// end from the slab's edge. On a slab 10000 wide, nodes of 1500, 3500 and 5000 end at
		// 1500, 5000 and 10000: the first two take table 0, since an end exactly on the centre
		// still counts there, and the third takes table 1.
		x += len;
		if (pB->GetWallGuardTypeHDan(i) != 3)
			continue;
		const _CALC_PART_TABLE& t = pC->m_PartTable[x <= dHalf ? 0 : 1];
		if (t.m_nSidewalk)
			S += (t.m_dSidewalk[1] + t.m_dSidewalk[2]) * 0.5 * len;
	}
	// The added loads count only while this switch is set, and entries of zero or less are passed
	// over.
	if (pC->m_nAfterMedian[0])
		for (INT_PTR a = 0; a < pC->m_dAddLoadMag.GetSize(); ++a)
			if (pC->m_dAddLoadMag.GetAt(a) > 0.0)
				S += pC->m_dAddLoadMag.GetAt(a) * kPerMetre;
	return S;
}

// Writes the cross-beam Bx of girder g: the girder's length, the number of Bx, then one record for
// each. g = -1 is the centre-line girder. Without a model the slab width and the steel areas are
// written as 0, so the record keeps its shape.
void WriteCrossBeamBlock(CArchive& ar, CDataManage* pData, CFemModelingCalc* pModel, long g)
{
	CDararIzidurApp* pB = pData->GetBridge();
	CCalcData* pC = pData->GetCalcData();
	const long G = pB->GetGirdersu();
	CPlateGirderApp* pG = pB->GetGirder(g);
	ar << pG->GetSSS(OFF_END_GIRDER, 0.0) - pG->GetSSS(OFF_STT_GIRDER, 0.0);
	CPlateBxFinder finder(pG);
	CPlateBasicIndex* pBx = finder.GetBxFirst(kCrossBeamFlag, NULL, NULL, TRUE, TRUE);
	// The count is asked for only once a first Bx is found; otherwise 0 is written and the loop
	// does not run. It has to equal the number of records the loop writes, as nothing else marks
	// their end.
	WriteInt(ar, pBx != NULL ? finder.GetCountBx() : 0);
	const double gs = hll_input::SteelUnitWeight(pC, pData->GetSteelUWeight()->m_dSteel);
	const double gp = hll_input::PaveUnitWeight(pC, pData->GetSteelUWeight()->m_dPave);
	const double f = pC->GetSteelSelfWeightFactor();
	// The partner is the next girder; the centre-line girder's is the first.
	CPlateGirderApp* pNext = g + 1 < G ? pB->GetGirder(g + 1) : NULL;
	for (; pBx != NULL; pBx = finder.GetBxNext(1))
	{
		const double dSta = pBx->GetStation();
		WriteInt(ar, g);
		ar << dSta;
		const CDPoint p1 = pG->GetXyGirderDis(dSta, 0.0, pBx->GetAngle());
		// Without a partner girder, or without a matching Bx on it, both ends stay the same point
		// and the direction below keeps its default (0, 1).
		CDPoint p2 = p1;
		if (pNext != NULL)
			if (CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pNext, TRUE))
				p2 = pNext->GetXyGirderDis(pMatch->GetStation(), 0.0, pMatch->GetAngle());
		CDPoint v(0, 1);
		if (!(p1.x == p2.x && p1.y == p2.y))
		{
			CDPoint d(p1.x - p2.x, p1.y - p2.y);
			const double len = std::sqrt(d.x * d.x + d.y * d.y);
			// Two points that differ by very little can still give a length of 0, because the
			// squares underflow; the division is then left out.
			if (len != 0.0)
				d = CDPoint(d.x / len, d.y / len);
			double dMid = dSta;
			CDPoint a(1, 0);
			if (pG->GetLine() != NULL)
			{
				pG->GetLine()->GetStationMatchVerticalByXy(CDPoint((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5), dMid);
				a = pG->GetLine()->GetAngleAzimuth(dMid);
			}
			// Turns the cross beam's direction into the road's own axes: the first value is the
			// part along the road at the middle of the beam, the second the part across it. With
			// the road along (0, 1) and d = (1, 0) this gives (0, -1); with the road along (1, 0),
			// d is unchanged.
			v = CDPoint(a.x * d.x + a.y * d.y, a.x * d.y - a.y * d.x);
		}
		ar << v.x << v.y << p1.x << p1.y << p2.x << p2.y;
		CPlateBasicIndex* pPrev = finder.GetBxFixPrev();
		CPlateGirderApp* pCR = pB->GetGirder(-1);
		// Distance from the previous Bx, measured along the centre-line girder's line whichever
		// girder is being written. It is 0 where there is no previous Bx or no such line.
		ar << (pPrev != NULL && pCR->GetLine() != NULL ? pCR->GetLine()->GetLengthByDis(pPrev->GetStation(), dSta, 0.0) : 0.0);
		// The whole steel depth: a height basis that leaves the upper flange
		// out of the girder heights does not take it off the section.
		ar << (pG->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0, 1), 1, 0) + pG->GetThickFactByStation(dSta, 1, FALSE) +
		       pG->GetThickFlangeOnStation(dSta, TRUE)) *
		          0.001;
		ar << (pModel != NULL ? pModel->GetWidthSlab(g, dSta) : 0.0) * 0.001;
		ar << pG->GetWidthFlangeLower(pBx) * 0.001;
		ar << pG->GetWidthFlangeUpper(pBx) * 0.001;
		ar << pB->m_dSlab[1] * 0.001;
		ar << pB->m_dSlab[3] * 0.001;
		for (long m = 0; m < 3; ++m)
			ar << pG->GetThickJewon(m, pBx, 0, 0, 0, 1, 1) * 0.001;
		// Eight fields of the record that carry no value here. The zeros keep the fields after
		// them in their places, so their number and types must stay.
		ar << 0.0 << 0.0 << 0.0 << 0.0;
		WriteInt(ar, 0);
		ar << 0.0 << 0.0;
		WriteInt(ar, 0);
		ar << f;
		double dAs = 0.0, dAsCR = 0.0;
		if (pModel != NULL)
		{
			// Has to run for this Bx before the two lookups, which read the values by name. dAsCR
			// is fetched now but written at the end of the record, with the cross beam.
			pModel->GetSectionCoefficient(pBx, 0, 0.0, 0);
			dAs = pModel->GetMapValueSecCo("As_SUM");
			dAsCR = pModel->GetMapValueSecCoCR("As_SUM");
		}
		// The area goes from mm² to m² and the unit weight from N/mm³ to kN/m³, so the factors
		// cancel. An area of 40000 mm² at 7.7e-5 N/mm³ with a factor of 1.1 gives 3.388 kN/m.
		ar << dAs * 1e-6 * gs * f * 1e6;
		// The deck's loads over the whole slab width at the Bx.
		const double dSlabWidth = pB->GetWidthSlabDom(pBx);
		double dGuardWidth = 0.0;
		for (long i = 0; i < pB->GetQtyHDanNode(); ++i)
			if (pB->GetWallGuardTypeHDan(i) != 0)
				dGuardWidth += pB->GetLengthHDanDom(pBx, i);
		// Pavement lies only between the guard-wall nodes, and each girder takes an equal share. A
		// thickness of 80 on a 10000 slab with 1000 of guard width, at 2.3e-5 N/mm³ and 4 girders,
		// gives 80 x 9000 x 2.3e-5 / 4 = 4.14 kN/m.
		ar << pB->GetThickPave() * (dSlabWidth - dGuardWidth) * gp / G;
		ar << AttachmentLoad(pData, pBx, dSlabWidth) / G;
		CSection* pSec = pBx->GetSection();
		CPlateCrossBeam* pCross = pSec != NULL ? pSec->GetCrossBeam() : NULL;
		// The last girder has no bay beyond it, so its flag is 0 even if its section holds a cross
		// beam. The flag tells a reader whether the six dimensions and the weight follow.
		const BOOL bCross = pCross != NULL && g != G - 1;
		WriteInt(ar, bCross ? 1 : 0);
		if (bCross)
		{
			// m_uM and m_dM are written at twice their value, in metres: 150 becomes 0.3. The
			// other dimensions are only changed from mm to m.
			ar << pCross->m_H * 0.001 << pCross->m_uM * 0.002 << pCross->m_dM * 0.002 << pCross->m_T2 * 0.001
			   << pCross->m_T1 * 0.001 << pCross->m_T3 * 0.001;
			ar << dAsCR * gs * f;
		}
	}
}
}  // namespace

// ---- the calculation side of the reactions ---------------------------------------

CCalcReactionSource::CCalcReactionSource(CDataManage* pData, CVelmoCalcStd* pCalcStd)
    : m_pData(pData), m_pCalcStd(pCalcStd), m_pModeling(pCalcStd != NULL ? new CFemModelingCalc(pData, pCalcStd) : NULL)
{
}

// The modelling object is made and owned here; the data and the calculation belong to the caller
// and must outlive this source.
CCalcReactionSource::~CCalcReactionSource() { delete m_pModeling; }

long CCalcReactionSource::GetGirderCount() const { return m_pData->GetBridge()->GetGirdersu(); }
long CCalcReactionSource::GetSpanCount() const { return m_pData->GetBridge()->m_nQtyJigan; }
BOOL CCalcReactionSource::IsTUGir() const { return m_pData->GetBridge()->IsTUGir(); }
BOOL CCalcReactionSource::IsTUContinuousSpan() const { return m_pData->GetBridge()->IsTUContinuousSpan(); }

// Gives 0 without a calculation or without model 3, and the joint tables are then written empty.
// The methods that take a joint use m_pCalcStd without a test and depend on this: they may be
// called only for joints below this count.
long CCalcReactionSource::GetJointCount() const
{
	CFEMManage* pFEM = m_pCalcStd != NULL ? m_pCalcStd->GetModelingFemData(3) : NULL;
	return pFEM != NULL ? pFEM->GetJointSize() : 0;
}

BOOL CCalcReactionSource::IsBearingJoint(long i) const
{
	CFEMManage* pFEM = m_pCalcStd->GetModelingFemData(3);
	CJoint* pJ = pFEM != NULL ? pFEM->GetJoint(static_cast<WORD>(i)) : NULL;
	// A joint held vertically is a bearing.
	return pJ != NULL && pJ->m_nRestraint[2] == 1;
}

// -1 for a joint that has no Bx. Supports are numbered from 0 in the reaction tables, so such a
// joint matches none of them.
long CCalcReactionSource::GetJointSupport(long i) const
{
	CFEMManage* pFEM = m_pCalcStd->GetModelingFemData(3);
	CJoint* pJ = pFEM != NULL ? pFEM->GetJoint(static_cast<WORD>(i)) : NULL;
	CPlateBasicIndex* pBx = pJ != NULL ? m_pCalcStd->GetBxByJoint(pJ) : NULL;
	return pBx != NULL ? pBx->GetNumberJijum() : -1;
}

long CCalcReactionSource::GetJointGirder(long i) const
{
	CFEMManage* pFEM = m_pCalcStd->GetModelingFemData(3);
	CJoint* pJ = pFEM != NULL ? pFEM->GetJoint(static_cast<WORD>(i)) : NULL;
	CPlateBasicIndex* pBx = pJ != NULL ? m_pCalcStd->GetBxByJoint(pJ) : NULL;
	return pBx != NULL ? pBx->GetNumberGirder() : -1;
}

// Vertical reaction of joint i in slot b of result r. A missing result, a missing joint or a slot
// out of range reads as 0, so the sums built on it go on without that term.
double CCalcReactionSource::GetReaction(long r, long b, long i) const
{
	CResultArray* pRes = m_pCalcStd->GetModelingResult(r);
	CJointResult* pJR = pRes != NULL ? pRes->GetJointResult(i) : NULL;
	if (pJR == NULL || b < 0 || b >= CJointResult::kSlot)
		return 0.0;
	return pJR->m_vValue[b][CJointResult::kReaction].z;
}

double CCalcReactionSource::GetLiveLoadReaction(long k, long m, long n, long i, int& bFound) const
{
	// Cleared first, so that without a model the caller sees "not found" and not a real reaction
	// of 0.
	bFound = FALSE;
	return m_pModeling != NULL ? m_pModeling->GetLiveLoadReaction(k, m, n, i, bFound) : 0.0;
}

int GetReactionFlag(CDataManage* pData) { return pData->GetCalcData()->m_nAfterAnalysis; }

// ---- the reaction block -----------------------------------------------------------

void SerializeSupportReactions(CArchive& ar, const IReactionSource& src)
{
	if (!ar.IsStoring())
		return;
	// At least two girder positions are written: a bridge with one girder still gets two entries,
	// the second of them with the longer case list.
	const long M = src.GetGirderCount() < 2 ? 2 : src.GetGirderCount();
	const long N = src.GetSpanCount();
	const long J = src.GetJointCount();
	const BOOL bTU = src.IsTUGir();
	const BOOL bTUCont = src.IsTUContinuousSpan();
	// Rounds to three decimals before scaling by 0.1: 1234.5678 becomes 1234.568, then 123.4568.
	// The totals are summed from these rounded terms, so they agree with the dead-load terms
	// written beside them. LL scales without rounding.
	auto R = [&](long r, long b, long i) { return std::round(src.GetReaction(r, b, i) * 1000.0) / 1000.0 * 0.1; };
	auto LL = [&](long k, long m, long n, long i) {
		int bFound = FALSE;
		return src.GetLiveLoadReaction(k, m, n, i, bFound) * 0.1;
	};
	// Only the found flag matters here, so joint 0 is asked and its value dropped.
	auto Exists = [&](long k, long m, long n) {
		int bFound = FALSE;
		src.GetLiveLoadReaction(k, m, n, 0, bFound);
		return bFound ? 1 : 0;
	};
	// Dead-load terms of joint i; bLive leaves the last TU term out on a continuous span.
	auto Dead = [&](long i, BOOL bLive, double& dStart, double& D1, double& D2, double& D3) {
		D1 = R(0, 0, i);
		dStart = D1;
		// On a continuous turnover span, D1 shows slot 2 alone while dStart gathers slots 0 to 2.
		// With 10, 20 and 30, D1 is 30 and dStart 60. The totals must therefore start from dStart,
		// not from D1.
		if (bTUCont)
		{
			D1 = R(0, 2, i);
			dStart = R(0, 0, i) + R(0, 1, i) + R(0, 2, i);
		}
		D2 = R(0, 5, i);
		// With 5, 7 and 9 in slots 5, 3 and 4 of result 1, D2 is 21 in the closing support tables.
		// In the live-load tables of a continuous span it is 12.
		if (bTU)
			D2 = R(1, 5, i) + R(1, 3, i) + (bLive && bTUCont ? 0.0 : R(1, 4, i));
		D3 = R(2, 6, i);
	};
	// The head of joint i's record: its bearing flag, its support and a zero
	// byte, then its girder (from 1) when a bearing stands on support nSupport;
	// only such a joint's record goes on.
	auto JointHead = [&](long i, long nSupport) {
		const BOOL bBearing = src.IsBearingJoint(i);
		const long nSup = src.GetJointSupport(i);
		ar << static_cast<BYTE>(bBearing ? 1 : 0);
		WriteInt(ar, nSup);
		ar << static_cast<BYTE>(0);
		if (!bBearing || nSup != nSupport)
			return false;
		WriteInt(ar, src.GetJointGirder(i) + 1);
		return true;
	};
	// The joint records of support nSupport's table: their count, then each
	// joint's head and, for a bearing of that support, the values
	// values(i, dStart, D1, D2, D3) writes from its dead-load terms.
	auto WriteJointRecords = [&](long nSupport, BOOL bLive, auto&& values) {
		WriteInt(ar, J);
		// Joints run from the last to the first. A full record ends with its joint number, written
		// by the values callback; the others stop after the six bytes of the head.
		for (long i = J - 1; i >= 0; --i)
		{
			if (!JointHead(i, nSupport))
				continue;
			double dStart, D1, D2, D3;
			Dead(i, bLive, dStart, D1, D2, D3);
			values(i, dStart, D1, D2, D3);
		}
	};
	WriteInt(ar, M);
	WriteInt(ar, 1);
	for (long m = 0; m < M; ++m)
	{
		// Cases 5 and 6 are written for the last girder position only: with M = 4, positions 0 to
		// 2 have four cases and position 3 has six.
		const long K = m == M - 1 ? 6 : 4;
		WriteInt(ar, K);
		for (long k = 1; k <= K; ++k)
		{
			// Step 0 is tried first, then step 1. The file shows 1, or 0 and 1, when the case goes
			// on, and 0 and 0 when it is left out; a case found only from step 2 on is left out as
			// well.
			int e = Exists(k, m, 0);
			WriteInt(ar, e);
			if (e == 0)
			{
				e = Exists(k, m, 1);
				WriteInt(ar, e);
				if (e == 0)
					continue;
			}
			WriteInt(ar, k);
			WriteInt(ar, 20);
			// The 20 written above is the last step's number, so there are 21 steps, each opened
			// by its own flag.
			for (long n = 0; n <= 20; ++n)
			{
				const int bSet = Exists(k, m, n);
				WriteInt(ar, bSet);
				if (!bSet)
					continue;
				WriteInt(ar, N);
				for (long t = 0; t <= N; ++t)
					WriteJointRecords(t, TRUE, [&](long i, double dStart, double D1, double D2, double D3) {
						const double dMax = LL(k, m, n, i);
						// The negated case number asks for the opposite extreme of the same case.
						const double dMin = LL(-k, m, n, i);
						ar << D1 << D2 << D3 << dMax << dMin;
						if (k == 5)
							ar << LL(9, m, n, i) << LL(10, m, n, i);
						const double r11 = R(4, 11, i), r12 = R(4, 12, i);
						ar << r11 << r12;
						// The larger value goes into the first total and the smaller into the
						// second, whichever call gave it. With dMax = -3 and dMin = 8, the first
						// total takes 8 and the second -3, while the two columns above stay as
						// they came.
						ar << dStart + D2 + D3 + (dMax > dMin ? dMax : dMin) + r11;
						ar << dStart + D2 + D3 + (dMax < dMin ? dMax : dMin) + r12;
						WriteInt(ar, i);
					});
				// Cases above 2 write one step only. The break is reached after the first step
				// that exists, since the continue passes it by: a case found at step 1 writes the
				// flags 0 and 1, one set of tables, and stops.
				if (k > 2)
					break;
			}
		}
	}
	// Closing tables, one for each of the N + 1 supports, without live load. Slots 7 and 11 go
	// into the first total, 8 and 12 into the second.
	for (long o = 0; o <= N; ++o)
		WriteJointRecords(o, FALSE, [&](long i, double dStart, double D1, double D2, double D3) {
			const double r7 = R(3, 7, i), r8 = R(3, 8, i), r11 = R(4, 11, i), r12 = R(4, 12, i);
			ar << D1 << D2 << D3 << r7 << r8 << r11 << r12;
			ar << dStart + D2 + D3 + r7 + r11;
			ar << dStart + D2 + D3 + r8 + r12;
			WriteInt(ar, i);
		});
}

// ---- export -------------------------------------------------------------------------

void ExportBrx(CArchive& ar, CDataManage* pData, CVelmoCalcStd* pCalcStd)
{
	if (!ar.IsStoring() || pData == NULL || pData->GetBridge() == NULL)
		return;
	CDararIzidurApp* pB = pData->GetBridge();
	const long N = pB->m_nQtyJigan;
	const long G = pB->GetGirdersu();
	char tag[31];
	// The zero fill fixes the bytes after the tag's text. kTag may have at most 30 characters, as
	// it is copied with its terminator into 31 bytes.
	std::memset(tag, 0, sizeof(tag));
	std::memcpy(tag, kTag, std::strlen(kTag) + 1);
	WriteInt(ar, kVersion);
	ar.Write(tag, kTagBytes);
	pData->GetLineInfoApp()->Serialize(ar);
	WriteInt(ar, 0);
	ar << pB->m_sNameBridge << pB->m_sNameOwner << pB->m_sNameConstructor << pB->m_sNameFabricator << pB->m_sNameSite
	   << pB->m_sNameDesigner;
	const double* e = pB->m_dDisEnd;
	ar << e[0] << e[5];
	ar << CString("VELMO");
	ar << pB->m_dStationBridgeStt;
	// The total length includes both end gaps, and import takes them off again: a slab of 120000
	// with gaps of 100 is stored as 120200.
	ar << pB->m_dLengthSlab + e[0] + e[5];
	ar << static_cast<BYTE>(pB->m_nTypeAbutOrPierAtStt & 0xFF);
	ar << static_cast<BYTE>(pB->m_nTypeAbutOrPierAtEnd & 0xFF);
	WriteInt(ar, N);
	ar << e[2] + e[1] + e[0];
	ar << e[4] + e[3] + e[5];
	for (long i = 0; i < N; ++i)
		ar << pB->m_dLengthJigan[i];
	for (long k = 0; k <= N; ++k)
		ar << velmo_exchange::SupportAngleDeg(pB->m_vAngJijum[k]);
	for (long k = 0; k <= N; ++k)
		ar << pB->m_strJijumName[k];
	WriteInt(ar, G);
	// Outer edges of the slab, not overhang widths: a first girder at -3750 with an overhang of
	// 1250 gives -5000.
	const double dLeft = G > 0 ? pB->GetGirder(0)->m_dGirderCenter - pB->m_dWidthSlabLeft : 0.0;
	const double dRight = G > 0 ? pB->GetGirder(G - 1)->m_dGirderCenter + pB->m_dWidthSlabRight : 0.0;
	ar << dLeft << dRight;
	for (long k = 0; k <= N; ++k)
		for (long j = 0; j < G; ++j)
		{
			CPlateGirderApp* pG = pB->GetGirder(j);
			CPlateBasicIndex* pBx = pG->GetBxOnJijum(k);
			const CShoe shoe = *pG->GetShoe(k);
			ar << pG->m_dGirderCenter;
			ar << pG->GetMaxWidthFlange(TRUE);
			ar << (pBx != NULL ? GirderDepthAt(pB, pG, pBx->GetStation()) : 0.0);
			WriteInt(ar, pG->m_nLineNum);
			// Half the upper flange is the first bearing's offset and also the sign that its block
			// follows. Without a Bx on the support it is 0, and no block is written.
			const double dE = pBx != NULL ? pG->GetWidthFlangeUpper(pBx) * 0.5 : 0.0;
			ar << dE;
			ar << 0.0;
			// The block is read only after a first offset that is not 0, so it
			// is written only then: the later fields stay in step.
			if (dE != 0.0)
				WriteBearingBlock(ar, pB, shoe, j, k);
			ar << 0.0;  // s: no second bearing
			ar << 0.0;  // t
		}
	// Bridge tail.
	ar << static_cast<BYTE>(pB->GetShoeDirType());
	ar << pB->GetThickPave();
	ar << StdSlabThick(pB);
	ar << pB->m_dSlab[6];
	WriteInt(ar, pB->GetQtyHDanNode());
	ar << pB->m_cLevelOverLineSpacing;
	CPlateGirderApp* pG0 = G > 0 ? pB->GetGirder(0) : NULL;
	for (long k = 0; k <= N; ++k)
	{
		CPlateBasicIndex* pBx = pG0 != NULL ? pG0->GetBxOnJijum(k) : NULL;
		ar << (pBx != NULL ? pG0->GetHeightTaper(pBx->GetStation(), 0.0, CDPoint(0, 1)) : 0.0);
	}
	CPlateBasicIndex* pBx0 = pG0 != NULL ? pG0->GetBxOnJijum(0) : NULL;
	for (long i = 0; i < pB->GetQtyHDanNode(); ++i)
	{
		ar << pB->GetLengthHDanDom(pBx0, i);
		ar << 0.0;
		WriteInt(ar, pB->GetTypeLevelHDan(i));
		WriteInt(ar, pB->GetTypeVariableLengthHDan(i));
		WriteInt(ar, pB->GetWallGuardTypeHDan(i));
	}
	WriteInt(ar, pB->GetGuardWallSu());
	for (long w = 0; w < pB->GetGuardWallSu(); ++w)
	{
		const CCentSeparation* p = pB->GetGuardWall(w);
		ar << p->m_D1 << p->m_W1 << p->m_W2 << p->m_W3 << p->m_W4 << p->m_W5 << p->m_H1 << p->m_H2 << p->m_H3;
	}
	// Cross-beam blocks, the centre-line girder first.
	CFemModelingCalc* pModel = pCalcStd != NULL ? new CFemModelingCalc(pData, pCalcStd) : NULL;
	// Writing to the archive can throw, so the model is freed on that path too before the
	// exception goes on.
	try
	{
		// G + 1 blocks follow without a count of their own; a reader has to work it out from the
		// girder count stored earlier.
		for (long g = -1; g < G; ++g)
			WriteCrossBeamBlock(ar, pData, pModel, g);
	}
	catch (...)
	{
		delete pModel;
		throw;
	}
	delete pModel;
	const int nFlag = GetReactionFlag(pData);
	// A reaction block follows only when this flag is not 0.
	WriteInt(ar, nFlag);
	if (nFlag != 0)
	{
		CCalcReactionSource src(pData, pCalcStd);
		SerializeSupportReactions(ar, src);
	}
}

// ---- import -------------------------------------------------------------------------

BOOL ImportBrx(CArchive& ar, CDataManage* pData, CString& sMsg)
{
	if (ar.IsStoring())
		return FALSE;
	CDararIzidurApp* pB = pData->GetBridge();
	long v = ReadInt(ar);
	if (v < 0)
		Damaged("the version is negative");
	// A higher version is read by the newest layout known here. The tests on v below decide which
	// fields an older file has.
	if (v > kVersion)
		v = kVersion;
	char tag[kTagBytes];
	if (ar.Read(tag, kTagBytes) != static_cast<UINT>(kTagBytes))
		AfxThrowArchiveException(CArchiveException::endOfFile);
	const size_t nRefused = std::strlen(kRefusedTag);
	// Compares byte by byte at each position, because the tag as read need not end in a zero that
	// a string search could stop at.
	for (size_t i = 0; i + nRefused <= static_cast<size_t>(kTagBytes); ++i)
		if (std::memcmp(tag + i, kRefusedTag, nRefused) == 0)
		{
			sMsg = kRefusedMessage;
			return FALSE;
		}
	CLineInfoApp* pLine = pData->GetLineInfoApp();
	pLine->Serialize(ar);
	CString sLayout;
	// The alignment has to be laid out before the bridge is read. At this point it has already
	// been replaced in the document, even when FALSE is returned.
	if (!pLine->SetDataIp(sLayout))
	{
		sMsg = sLayout.IsEmpty() ? CString("The alignment of the file does not lay out.") : sLayout;
		return FALSE;
	}
	if (v > 12)
		ReadInt(ar);
	// Files of version 0 and 1 carry no gaps, so the document's own values are used when the
	// lengths below are taken apart.
	double dGapStt = pB->m_dDisEnd[0], dGapEnd = pB->m_dDisEnd[5];
	if (v > 1)
	{
		CString sFabricator;
		ar >> pB->m_sNameBridge >> pB->m_sNameOwner >> pB->m_sNameConstructor >> sFabricator >> pB->m_sNameSite >>
		    pB->m_sNameDesigner;
		dGapStt = ReadReal(ar);
		dGapEnd = ReadReal(ar);
		pB->m_dDisEnd[0] = dGapStt;
		pB->m_dDisEnd[5] = dGapEnd;
	}
	if (v > 6)
	{
		CString sProgram;
		ar >> sProgram;
	}
	pB->m_dStationBridgeStt = ReadReal(ar);
	pB->m_dLengthSlab = ReadReal(ar) - dGapStt - dGapEnd;
	pB->m_nTypeAbutOrPierAtStt = ReadByte(ar);
	pB->m_nTypeAbutOrPierAtEnd = ReadByte(ar);
	const long N = ReadCount(ar, 1, kMaxSpans, "spans");
	pB->m_nQtyJigan = N;
	// The file holds one sum for each end. The gap and the document's present m_dDisEnd[1] are
	// taken off it, and the rest becomes m_dDisEnd[2]; the other end does the same with indices 4
	// and 3.
	pB->m_dDisEnd[2] = ReadReal(ar) - dGapStt - pB->m_dDisEnd[1];
	pB->m_dDisEnd[3] = ReadReal(ar) - dGapEnd - pB->m_dDisEnd[4];
	for (long i = 0; i < N; ++i)
		pB->m_dLengthJigan[i] = ReadReal(ar);
	for (long k = 0; k <= N; ++k)
		pB->m_vAngJijum[k] = velmo_exchange::DirectionOfDeg(ReadReal(ar));
	if (v > 0)
		for (long k = 0; k <= N; ++k)
			ar >> pB->m_strJijumName[k];
	const long G = ReadCount(ar, 1, kMaxGirders, "girders");
	// Girders and slabs must exist before the loops below fill them, and the count has been
	// checked by then.
	pB->MakeGirder(G, TRUE);
	pB->MakeSlab();
	pB->GetSlabLeft()->m_dGirderCenter = ReadReal(ar);
	pB->GetSlabRight()->m_dGirderCenter = ReadReal(ar);
	for (long k = 0; k <= N; ++k)
		for (long j = 0; j < G; ++j)
		{
			CPlateGirderApp* pG = pB->GetGirder(j);
			// The girder's position is stored again at every support, so the value read at the
			// last support stands.
			pG->m_dGirderCenter = ReadReal(ar);
			ReadReal(ar);
			pG->SetHeightGirderAtJijum(k, ReadReal(ar));
			ReadInt(ar);
			const double dE = ReadReal(ar);
			ReadReal(ar);
			if (dE != 0.0)
				SkipBearingBlock(ar);
			const double dS = ReadReal(ar);
			ReadReal(ar);
			if (dS != 0.0)
				SkipBearingBlock(ar);
		}
	// The file gives the edge lines; the overhangs follow them.
	bridge_slab::KeepOverhangsWithEdgeLines(pB);
	pB->SetShoeDirType(ReadByte(ar));
	// These three are not taken from the file; every import sets them to the same values.
	pB->m_dSlab[0] = 250.0;
	pB->m_dSlab[2] = 250.0;
	pB->m_dSlab[3] = 50.0;
	// The file carries no haunch shape: the slab step's haunch slope 1 : 5
	// and a haunch reaching 50 beyond the flange edge (W1).
	pB->m_dSlab[4] = 5.0;
	pB->m_dSlab[7] = 50.0;
	pB->m_dSlab[5] = ReadReal(ar);
	pB->m_dSlab[1] = ReadReal(ar);
	pB->m_dSlab[6] = ReadReal(ar);
	const long H = ReadCount(ar, 0, kMaxNodes, "cross-section nodes");
	pB->SetQtyHDanNode(H);
	pB->m_cLevelOverLineSpacing = ReadByte(ar);
	for (long k = 0; k <= N; ++k)
		ReadReal(ar);
	for (long i = 0; i < H; ++i)
	{
		pB->SetLengthHDanByLine(i, ReadReal(ar));
		ReadReal(ar);
		// The file's order is level type, variable-length type, guard-wall type, which go to
		// indices 0, 2 and 1.
		pB->SetValueTypeHDan(i, 0, ReadInt(ar));
		pB->SetValueTypeHDan(i, 2, ReadInt(ar));
		pB->SetValueTypeHDan(i, 1, ReadInt(ar));
	}
	const long W = ReadCount(ar, 0, kMaxWalls, "barriers");
	CStringArray names;
	// One empty name for each barrier, as the file stores none.
	names.SetSize(W);
	pB->MakeGuardFence(W, names);
	for (long w = 0; w < W; ++w)
	{
		CCentSeparation* p = pB->GetGuardWall(w);
		// The same order as the barrier line of ExportBrx; a change on one side alone would swap
		// dimensions without an error.
		double* f[9] = {&p->m_D1, &p->m_W1, &p->m_W2, &p->m_W3, &p->m_W4, &p->m_W5, &p->m_H1, &p->m_H2, &p->m_H3};
		for (double* d : f)
			*d = ReadReal(ar);
	}
	return TRUE;
}

// Web plus both flanges, 2000 + 30 + 40 = 2070. For a turnover girder the concrete height is added
// and the embedded steel taken off: with 300 and 100 the result is 2270.
double WholeDepthAt(CDararIzidurApp* pB, CPlateGirderApp* pG, double dSta)
{
	const double dSteel = pG->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0, 1), 1, 0) +
	                      pG->GetThickFlangeOnStation(dSta, TRUE) + pG->GetThickFlangeOnStation(dSta, FALSE);
	if (pB->IsTUGir())
		return pB->m_dHeightBindConc + dSteel - pB->m_dDepthGirderEmbed;
	return dSteel;
}

// Example for a turnover girder: h = 300, web 1200, flanges 20 and 30, S2 = 100 give 1450. With T
// = 250 and S1 = 50 the slab is written as 200, and both add up to 1650 = 250 + 250 + 1150.
double GirderDepthAt(CDararIzidurApp* pB, CPlateGirderApp* pG, double dSta)
{
	const double dWeb = pG->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0, 1), 1, 0);
	const double dUp = pG->GetThickFlangeByBase(dSta, TRUE);
	const double dLo = pG->GetThickFlangeByBase(dSta, FALSE);
	// A turnover girder: the slab written beside the depth (T - S1) ends at
	// the top of the restraint concrete, so the depth runs from there to the
	// girder's underside: the concrete's thickness h, then the steel (web and
	// each flange once) less the S2 of it that stands inside the concrete.
	// Slab and depth then add up to the section's height, T + (h - S1) +
	// (steel - S2).
	if (pB->IsTUGir())
		return pB->m_dHeightBindConc + dWeb + dUp + dLo - pB->m_dDepthGirderEmbed;
	return dWeb + dUp + dLo;
}
}  // namespace velmo_brx
