/*
 * Stores the whole description of one plate-girder bridge: its girders, barriers, support records
 * and several hundred plain settings. The constructor fills in defaults, MakeGirder and
 * MakeGuardWall size the owned lists, and Serialize reads or writes everything in one fixed order
 * that depends on the file version. A separate centre girder stands beside the list and is reached
 * as index -1, which is why many loops start there. After a load, SetPOSAndEachPointer ties the
 * girders to their lines again. A new stored value has to be added to the defaults, to operator=
 * and, behind a version test, to Serialize.
 */
#include "VelmoData/bridge/DararIzidur.h"

#include "VelmoData/bridge/ArchiveItems.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/OwnedArray.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <vector>
#include <mfc/RecordVersion.h>

namespace
{
// Bracket stiffener plate details: bases of the eleven per-side values, the
// four values of a kind, the three values of a kind and the 5 x 6 table.
const int kBracketSideBase[11] = {0, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72};
// Entry k belongs to kBracketSideBase[k], so the two arrays must keep the same length and order.
const double kBracketSideDefault[11] = {10, 30, 120, 90, 30, 30, 30, 25, 90, 30, 30};
const int kBracketKindBase[2] = {6, 12};
const double kBracketKindDefault[4] = {10, 0, 30, 30};
constexpr int kBracketTripleBase = 94;
const int kBracketTableBase[5] = {103, 109, 115, 121, 127};
const double kBracketTableDefault[5] = {10, 30, 30, 200, 200};

const double kBoltDefault[14] = {80, 20, 40, 2, 80, 40, 1, 50, 20, 20, 20, 120, 350, 100};

// A member of the loaded text matching one of two texts exactly.
const char kOutsideEndBeamLeft[] = "LK_OUTSIDE_ENDBEAM_LEFT In pBx\r\n";
const char kOutsideEndBeamRight[] = "LK_OUTSIDE_ENDBEAM_RIGHT In pBx\r\n";

// Restraint concrete of a new turnover-girder bridge (mm), as the
// cross-section and span steps set it: width, thickness, embedment in the
// slab, girder embedment, projections beyond the girder ends.
constexpr double kBindConcWidth = 1600.0;
constexpr double kBindConcHeight = 450.0;
constexpr double kBindConcEmbed = 36.0;
constexpr double kGirderEmbed = 225.0;
constexpr double kBindConcProjection = 100.0;

// Whether the project's options make this a turnover-girder bridge.
bool IsTUByOptions()
{
	// Without global options the bridge counts as an ordinary one, and the restraint concrete
	// defaults to zero.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	return pOpt != NULL && pOpt->GetDesignBridgeType() == CGlobarOption::kBridgeTypeTU;
}
}  // namespace

CDararIzidur::CDararIzidur(CLineInfoApp* pLine)
	: m_pCRGirder(NULL), m_pLine(pLine), m_pPierInfo(new CPierInfo[kMaxJijum]), m_GridA(), m_GridB()
{
	// The defaults come first because the centre girder's constructor is handed this object and
	// must not meet unset members.
	SetDefaults();
	m_pCRGirder = new CPlateGirderApp(this, pLine, NULL);
}

CDararIzidur::~CDararIzidur()
{
	// The girders were built with a pointer to this bridge, so they go while its other members
	// still exist. The centre girder is not in the list and needs its own delete.
	MakeGirder(0);
	MakeGuardWall(0);
	delete m_pCRGirder;
	delete[] m_pPierInfo;
}

// Resets the plain values only; girders, barriers and support records keep what they hold. It runs
// before the centre girder exists, so it must not call anything that goes through GetGirder.
void CDararIzidur::SetDefaults()
{
	m_nQtyHDanNode = 0;
	for (long i = 0; i < kMaxHDan; ++i)
	{
		m_dLengthHDan[i] = 0.0;
		m_nTypeHDan[i][0] = m_nTypeHDan[i][1] = m_nTypeHDan[i][2] = 0;
	}
	m_nNonComposite = 0;
	m_nGeneralA = 1;
	m_dGeneral[0] = m_dGeneral[1] = m_dGeneral[2] = 0.0;
	m_nGeneralB = 0;
	m_nTypeAbutOrPierAtStt = m_nTypeAbutOrPierAtEnd = 0;
	m_dStationBridgeStt = m_dLengthSlab = 0.0;
	m_nQtyJigan = 0;
	m_dWidthSlabLeft = m_dWidthSlabRight = 0.0;
	m_nTendonJongType = 0;
	m_nValueT2 = 2;
	m_nQtyTendon = 0;
	for (CTendonSegment& t : m_Tendon)
		t = CTendonSegment{0.0, 0.0, 0.0, 0};
	for (double& d : m_dValueA) d = 0.0;
	for (double& d : m_dValueB) d = 0.0;
	for (double& d : m_dValueC1) d = 0.0;
	for (BYTE& c : m_cValueC) c = 0;
	for (double& d : m_dValueC2) d = 0.0;
	for (double& d : m_dValueD) d = 0.0;
	for (long i = 0; i < kMaxJijum; ++i)
	{
		// The direction starts as the unit vector (0, 1) rather than zero, so a support that was
		// not entered still has a direction.
		m_vAngJijum[i] = CDPoint(0.0, 1.0);
		for (int k = 0; k < 6; ++k)
			m_dJijumRowA[i][k] = m_dJijumRowB[i][k] = 0.0;
		for (int k = 0; k < 5; ++k)
			m_dJijumValue[i][0][k] = m_dJijumValue[i][1][k] = 0.0;
		m_nJijumRowACount[i] = 0;
	}
	for (long i = 0; i < kMaxJigan; ++i)
	{
		m_dLengthJigan[i] = 0.0;
		m_nJiganLong[i][0] = m_nJiganLong[i][1] = 0;
		for (double& d : m_dJiganValue[i]) d = 0.0;
	}
	for (double& d : m_dDisEnd) d = 0.0;
	m_cFlagE[0] = m_cFlagE[1] = 1;
	for (double& d : m_dValueE) d = 0.0;
	m_cValueE[0] = m_cValueE[1] = 0;
	for (double& d : m_dGirderEnd) d = 0.0;
	m_dGirderEnd[6] = 2.5;
	m_dGirderEnd[7] = 1.0;
	for (BYTE& c : m_cGirderEndSwitch) c = 0;
	for (double& d : m_dValueG1) d = 0.0;
	for (long& n : m_nValueG) n = 1;
	m_dValueG2 = 0.0;
	m_nValueH1 = m_nValueH2 = m_nValueH4 = 0;
	m_dValueH3 = m_dValueH6 = m_dCrossBeamTerm = 0.0;
	m_dValueH7 = 1250.0;
	m_cValueH5[0] = m_cValueH5[1] = 0;
	m_cValueH9 = 0;
	for (double& d : m_dValueI1) d = 0.0;
	m_cValueI2[0] = m_cValueI2[1] = 0;
	m_dValueI3 = 0.0;
	m_cValueI4 = 0;
	const double kSlabDefault[8] = {0, 250, 0, 0, 0, 80, 0, 0};
	for (int i = 0; i < 8; ++i)
		m_dSlab[i] = kSlabDefault[i];
	m_cLevelOverLineSpacing = 1;
	m_dValueJ[0] = m_dValueJ[1] = 0.0;
	m_dValueJ[2] = m_dValueJ[3] = 300.0;
	m_cValueJ = 0;
	// The first nine switches start on, the tenth off.
	for (int i = 0; i < 10; ++i)
		m_cSwitchK[i] = (i < 9) ? 1 : 0;
	m_dValueK[0] = 15.0;
	m_dValueK[1] = 30.0;
	const double kM[3][3] = {{70, 50, 35}, {80, 55, 35}, {90, 65, 35}};
	for (int j = 0; j < 3; ++j)
		for (int c = 0; c < 3; ++c)
			m_dValueM[j][c] = kM[j][c];
	m_dValueM2[0] = m_dValueM2[1] = m_dValueM2[2] = 20.0;
	m_nValueM3 = 0;
	m_dValueM4[0] = 25.0;
	m_dValueM4[1] = 40.0;
	m_dValueM4[2] = 50.0;
	for (double& d : m_dBracket) d = 0.0;
	for (int c = 0; c < kBracketCols; ++c)
	{
		// A column c stands for one side of one kind, c = side + 2 * kind, and a value lies at
		// base + c. For base 18 and column 3 (side 1 of kind 1) this is index 21, which gets 30.
		m_nBracketType[c] = 0;
		for (int k = 0; k < 11; ++k)
			m_dBracket[kBracketSideBase[k] + c] = kBracketSideDefault[k];
		for (int k = 0; k < 5; ++k)
			m_dBracket[kBracketTableBase[k] + c] = kBracketTableDefault[k];
	}
	for (int kind = 0; kind < 3; ++kind)
	{
		// The two sides of a kind start with different values here. Kind 2 puts 10 at index 10 and
		// 0 at index 16 for side 0, then 30 at indexes 11 and 17 for side 1.
		m_dBracket[kBracketKindBase[0] + 2 * kind] = kBracketKindDefault[0];
		m_dBracket[kBracketKindBase[1] + 2 * kind] = kBracketKindDefault[1];
		m_dBracket[kBracketKindBase[0] + 2 * kind + 1] = kBracketKindDefault[2];
		m_dBracket[kBracketKindBase[1] + 2 * kind + 1] = kBracketKindDefault[3];
		for (int k = 0; k < 3; ++k)
			m_dBracket[kBracketTripleBase + 3 * k + kind] = 20.0;
	}
	for (double& d : m_dBolt1) d = 0.0;
	m_nBolt = 0;
	for (int i = 0; i < 14; ++i)
		m_dBolt2[i] = kBoltDefault[i];
	m_sBoltSize = "M22";
	m_nValueL0 = m_nDeckReport = m_nValueL2 = 0;
	m_nSearchIP = 1;
	m_nValueL4 = 1;
	m_dValueL5 = 400.0;
	m_cValueL6[0] = m_cValueL6[1] = 0;
	m_nValueL7 = 1;
	m_dValueL8[0] = m_dValueL8[1] = 100.0;
	m_dValueL8[2] = 70.0;
	m_nHBracingLevelKind = 1;
	m_dHBracingLevelDis = 270.0;
	m_dHBracingLevelPercent = 0.0;
	// Depends on the project options as they are at this moment; setting them later does not
	// change these six sizes.
	SetBindConcDefault(IsTUByOptions());
	// Field-splice and section-change step settings of a new bridge: the
	// same-application flags and the measure along the offset line.
	m_cValueH5[0] = 1;
	// These ones replace zeros assigned further up in this method, so the block has to stay behind
	// them.
	m_nValueH1 = 1;
	m_cValueI2[0] = 1;
	m_nValueH2 = 1;
	// Values G that read 0 on a new bridge (the others of m_nValueG read 1):
	// the cross-member layout method and the stiffeners' angle input.
	m_nValueG[4] = m_nValueG[5] = 0;
}

void CDararIzidur::SetBindConcDefault(BOOL bTU)
{
	// All six sizes go together: either the full set for a turnover-girder bridge or zero
	// throughout, so no earlier value is left over when the type changes.
	m_dWidthBindConc = bTU ? kBindConcWidth : 0.0;
	m_dHeightBindConc = bTU ? kBindConcHeight : 0.0;
	m_dDepthBindConcEmbed = bTU ? kBindConcEmbed : 0.0;
	m_dDepthGirderEmbed = bTU ? kGirderEmbed : 0.0;
	m_dLengthBindConcStt = m_dLengthBindConcEnd = bTU ? kBindConcProjection : 0.0;
}

void CDararIzidur::SetBindConcDefaultAfterLoad(BOOL bTU)
{
	// Acts once after reading a file without restraint concrete, when the caller knows the bridge
	// type. The flag is cleared either way, so a second call cannot overwrite sizes entered since.
	if (m_bBindConcFromOldFile)
		SetBindConcDefault(bTU);
	m_bBindConcFromOldFile = FALSE;
}

// An index outside the list, -1 by convention, answers with the centre girder and not with NULL. A
// wrong index therefore goes unnoticed; check against GetGirdersu where that matters.
CPlateGirderApp* CDararIzidur::GetGirder(long n) const
{
	if (n >= 0 && n < GetGirdersu())
		return m_pGirder.GetAt(n);
	return m_pCRGirder;
}

// No range check here: n must lie between 0 and kMaxJijum - 1.
CPierInfo* CDararIzidur::GetPierInfo(long n) const
{
	return &m_pPierInfo[n];
}

// Finds the barrier nearest the asked side whose own place code agrees, or NULL. nPlace uses
// GetPlace's codes 0, 1 and 2; the search runs from the left for 0 and from the right for the
// others.
CCentSeparation* CDararIzidur::GetCurGuardWall(long nPlace) const
{
	// Barrier kinds of a segment: 1 barrier wall, 2 median.
	auto isBarrier = [this](long nSeg) {
		const long k = GetGuardFenceType(nSeg);
		return k == 1 || k == 2;
	};
	// The segment count is capped at the table size before it bounds the loop.
	const long nSegs = m_nQtyHDanNode < kMaxHDan ? m_nQtyHDanNode : kMaxHDan;
	// Barrier number of each barrier segment, counted from the left.
	std::vector<long> barrier;
	for (long i = 0; i < nSegs; ++i)
		if (isBarrier(i))
			barrier.push_back(static_cast<long>(barrier.size()));
	const long n = static_cast<long>(barrier.size());
	for (long j = 0; j < n; ++j)
	{
		// Barriers are numbered by barrier segments only, skipping the rest. With three of them,
		// place 2 tries numbers 2, 1, 0 and place 0 tries 0, 1, 2.
		const long k = nPlace == 0 ? barrier[j] : barrier[n - 1 - j];
		// There may be fewer barrier objects than barrier segments; a segment without one is
		// passed over.
		CCentSeparation* pGuard = k < GetGuardWallSu() ? GetGuardWall(k) : NULL;
		if (pGuard != NULL && pGuard->GetPlace() == nPlace)
			return pGuard;
	}
	return NULL;
}

CCentSeparation* CDararIzidur::GetGuardWall(long n) const
{
	// Unlike GetGirder, a number out of range gives NULL, so callers have to test the result.
	if (n < 0 || n >= GetGuardWallSu())
		return NULL;
	return m_arrGuardWall.GetAt(n);
}

// Grows or shrinks the list at its right end only, so the remaining girders keep their index and
// data. A negative count changes nothing.
void CDararIzidur::MakeGirder(long nCount, BOOL)
{
	if (nCount < 0)
		return;
	while (GetGirdersu() > nCount)
	{
		const long n = GetGirdersu() - 1;
		// The left neighbour still points at the deleted girder after this; the last step of the
		// method clears that link.
		delete m_pGirder.GetAt(n);
		m_pGirder.RemoveAt(n);
	}
	while (GetGirdersu() < nCount)
	{
		// Each new girder learns its left neighbour on construction and is then entered as that
		// neighbour's right one, so the chain is complete in both directions at every step.
		CPlateGirderApp* pLeft = GetGirdersu() > 0 ? m_pGirder.GetAt(GetGirdersu() - 1) : NULL;
		CPlateGirderApp* pGir = new CPlateGirderApp(this, m_pLine, pLeft);
		if (pLeft != NULL)
			pLeft->SetRightGirder(pGir);
		m_pGirder.Add(pGir);
	}
	// The last girder has no right neighbour. After shrinking from 5 to 3, this drops girder 2's
	// pointer to the deleted girder 3.
	if (GetGirdersu() > 0)
		m_pGirder.GetAt(GetGirdersu() - 1)->SetRightGirder(NULL);
}

void CDararIzidur::MakeGuardWall(long nCount)
{
	ResizeOwned(m_arrGuardWall, nCount, [] { return new CCentSeparation; });
}

void CDararIzidur::MakeGuardFence(long nCount, CStringArray& sTypes)
{
	MakeGuardWall(nCount);
	// Stops at the shorter of the two lists: a barrier without a text keeps its type.
	for (long i = 0; i < GetGuardWallSu() && i < sTypes.GetSize(); ++i)
		m_arrGuardWall.GetAt(i)->SetSeperationType(sTypes.GetAt(i));
}

double CDararIzidur::GetStdMaxTendonHeight() const
{
	// Starting from 0, the result is 0 when there are no tendon segments or none has a positive
	// height.
	double dMax = 0.0;
	for (long i = 0; i < m_nQtyTendon && i < kMaxTendon; ++i)
		if (m_Tendon[i].dHeight > dMax)
			dMax = m_Tendon[i].dHeight;
	return dMax;
}

BOOL CDararIzidur::IsExtLine(long n) const
{
	// Lines are compared by pointer, so a girder counts as external when it refers to another line
	// object than the centre girder, even if the two had equal geometry.
	CLineInfo* pCenter = m_pCRGirder->GetLine();
	if (n == -1)
	{
		// For -1 the question is whether at least one girder is external; an empty list gives
		// FALSE.
		for (long i = 0; i < GetGirdersu(); ++i)
			if (GetGirder(i)->GetLine() != pCenter)
				return TRUE;
		return FALSE;
	}
	// Here GetGirder's fallback means that an index past the end compares the centre girder with
	// itself and gives FALSE.
	return GetGirder(n)->GetLine() != pCenter;
}

long CDararIzidur::GetNumberGirderNearestToCenterLine() const
{
	if (GetGirdersu() == 0)
		return 0;
	// Girder 0 is the starting candidate without a line test, so there is an answer even if every
	// girder follows an external line.
	long nBest = 0;
	double dBest = std::fabs(GetGirder(0)->m_dGirderCenter);
	for (long i = 1; i < GetGirdersu(); ++i)
	{
		// The offset of a girder on an external line is not compared, as it belongs to a different
		// line.
		if (IsExtLine(i))
			continue;
		const double d = std::fabs(GetGirder(i)->m_dGirderCenter);
		// The strict comparison keeps the leftmost girder on a tie: offsets -1250 and 1250 give
		// the first.
		if (d < dBest)
		{
			dBest = d;
			nBest = i;
		}
	}
	return nBest;
}

void CDararIzidur::SetGirderSearchIP()
{
	if (m_nSearchIP)
	{
		const double dStt = m_dStationBridgeStt;
		// The bridge ends at the slab length plus the first and last end distances. Start 1000,
		// distances 50 and 50 and slab 40000 give 41100.
		const double dEnd = dStt + m_dDisEnd[0] + m_dDisEnd[5] + m_dLengthSlab;
		if (IsExtLine(-1))
		{
			if (m_pCRGirder->GetLine())
				m_pCRGirder->GetLine()->SetSearchIpBySta(dStt, dEnd);
			// With external lines in use one common station range does not fit, so each girder
			// searches its own line between its own stations.
			for (long i = 0; i < GetGirdersu(); ++i)
				if (GetGirder(i)->GetLine())
					GetGirder(i)->GetLine()->SetSearchIpBySta(GetGirder(i)->GetStationStt(), GetGirder(i)->GetStationEnd());
		}
		else
		{
			// All girders share the centre line here, so one range serves and starting at -1
			// covers the centre girder as well.
			for (long i = -1; i < GetGirdersu(); ++i)
				if (GetGirder(i)->GetLine())
					GetGirder(i)->GetLine()->SetSearchIpBySta(dStt, dEnd);
		}
		return;
	}
	// With the search switched off, a range set earlier has to be removed from the lines, or it
	// would stay in force.
	for (long i = -1; i < GetGirdersu(); ++i)
		if (GetGirder(i)->GetLine())
			GetGirder(i)->GetLine()->ReSetSearchIp();
}

void CDararIzidur::SetPOSAndEachPointer()
{
	// The positions are matched first because they do not need the line list; without that list
	// the method ends after this step.
	for (long i = 0; i < GetGirdersu(); ++i)
		GetGirder(i)->SetBxPosMatchCross();
	if (m_pLine == NULL)
		return;
	for (long i = -1; i < GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = GetGirder(i);
		// The stored line number is turned back into a pointer. A number the list does not know
		// leaves the girder's present line in place.
		CLineInfo* pLine = m_pLine->GetLine(pGir->m_nLineNum);
		if (pLine != NULL)
			pGir->SetLine(pLine);
	}
}

BOOL CDararIzidur::IsModify() const
{
	for (long i = -1; i < GetGirdersu(); ++i)
		if (GetGirder(i)->IsModify())
			return TRUE;
	return FALSE;
}

BOOL CDararIzidur::IsJustModified() const
{
	for (long i = -1; i < GetGirdersu(); ++i)
		if (GetGirder(i)->IsJustModified())
			return TRUE;
	return FALSE;
}

void CDararIzidur::SetJustModified(BOOL b)
{
	for (long i = -1; i < GetGirdersu(); ++i)
		GetGirder(i)->SetJustModified(b);
}

BOOL CDararIzidur::CheckSelfData(BOOL bAll)
{
	// The error text is shared by all girders, so it is emptied once before the first check to
	// keep an earlier run's message out of this one.
	CPlateBasicIndex::m_sBxError.Empty();
	// Checking every girder, the bridge fails when any girder fails: the
	// last girder's answer alone would report an earlier failure as sound.
	BOOL bResult = TRUE;
	for (long i = -1; i < GetGirdersu(); ++i)
	{
		const BOOL bGirder = GetGirder(i)->CheckSelfData(FALSE);
		if (!bGirder)
			bResult = FALSE;
		// With bAll the loop goes on through all girders and shows no message; otherwise it leaves
		// at the first failure.
		if (bAll || bGirder)
			continue;
		const CString& sErr = CPlateBasicIndex::m_sBxError;
		// The whole text is compared, closing line break included, so the match fails as soon as
		// another message is joined to it.
		if (sErr == kOutsideEndBeamLeft || sErr == kOutsideEndBeamRight)
			return TRUE;
		CString sMsg;
		// Girder index 0 is shown as G1, which makes the centre girder G0.
		sMsg.Format("G%ld 입력 데이터 오류\r\n", i + 1);
		AfxMessageBox(sMsg + sErr, MB_OK | MB_ICONSTOP);
		return FALSE;
	}
	return bResult;
}

CDararIzidur& CDararIzidur::operator=(const CDararIzidur& src)
{
	// Assigning a bridge to itself has nothing to copy.
	if (this == &src)
		return *this;
	// The list is brought to the source's length first, so that the copy below pairs the girders
	// by index and the neighbour links are built for this bridge.
	MakeGirder(src.GetGirdersu());
	for (long i = 0; i < GetGirdersu(); ++i)
		*GetGirder(i) = *src.GetGirder(i);
	m_pLine = src.m_pLine;
	*m_pCRGirder = *src.m_pCRGirder;
	// Barriers are copied object by object into ones owned here; sharing the pointers would delete
	// them twice.
	MakeGuardWall(src.GetGuardWallSu());
	for (long i = 0; i < GetGuardWallSu(); ++i)
		*GetGuardWall(i) = *src.GetGuardWall(i);
	// The whole table is copied, not just the supports in use.
	for (long i = 0; i < kMaxJijum; ++i)
		m_pPierInfo[i] = src.m_pPierInfo[i];
	// The stored values, member by member.
	m_nQtyHDanNode = src.m_nQtyHDanNode;
	// From here on each table is copied at full size, whatever its count says, so entries beyond
	// the count also agree with the source.
	for (long i = 0; i < kMaxHDan; ++i)
	{
		m_dLengthHDan[i] = src.m_dLengthHDan[i];
		for (int k = 0; k < 3; ++k)
			m_nTypeHDan[i][k] = src.m_nTypeHDan[i][k];
	}
	m_sNameBridge = src.m_sNameBridge;
	m_sNameOwner = src.m_sNameOwner;
	m_sNameConstructor = src.m_sNameConstructor;
	m_sNameFabricator = src.m_sNameFabricator;
	m_sNameSite = src.m_sNameSite;
	m_sNameDesigner = src.m_sNameDesigner;
	m_nNonComposite = src.m_nNonComposite;
	m_nGeneralA = src.m_nGeneralA;
	for (int i = 0; i < 3; ++i) m_dGeneral[i] = src.m_dGeneral[i];
	m_nGeneralB = src.m_nGeneralB;
	m_sBridgeGrade = src.m_sBridgeGrade;
	m_nTypeAbutOrPierAtStt = src.m_nTypeAbutOrPierAtStt;
	m_nTypeAbutOrPierAtEnd = src.m_nTypeAbutOrPierAtEnd;
	m_dStationBridgeStt = src.m_dStationBridgeStt;
	m_dLengthSlab = src.m_dLengthSlab;
	m_nQtyJigan = src.m_nQtyJigan;
	m_dWidthSlabLeft = src.m_dWidthSlabLeft;
	m_dWidthSlabRight = src.m_dWidthSlabRight;
	m_arrCantileverStep = src.m_arrCantileverStep;
	m_arrTendonJong = src.m_arrTendonJong;
	m_nTendonJongType = src.m_nTendonJongType;
	m_nValueT2 = src.m_nValueT2;
	m_nQtyTendon = src.m_nQtyTendon;
	for (long i = 0; i < kMaxTendon; ++i) m_Tendon[i] = src.m_Tendon[i];
	for (int i = 0; i < 2; ++i) m_dValueA[i] = src.m_dValueA[i];
	for (int i = 0; i < 5; ++i) m_dValueB[i] = src.m_dValueB[i];
	for (int i = 0; i < 8; ++i) m_dValueC1[i] = src.m_dValueC1[i];
	for (int i = 0; i < 6; ++i) m_cValueC[i] = src.m_cValueC[i];
	m_cCamberUnitMm = src.m_cCamberUnitMm;
	for (int i = 0; i < 4; ++i) m_dValueC2[i] = src.m_dValueC2[i];
	for (int i = 0; i < 4; ++i) m_dValueD[i] = src.m_dValueD[i];
	for (long i = 0; i < kMaxJijum; ++i)
	{
		m_strJijumName[i] = src.m_strJijumName[i];
		m_vAngJijum[i] = src.m_vAngJijum[i];
		for (int k = 0; k < 6; ++k)
		{
			m_dJijumRowA[i][k] = src.m_dJijumRowA[i][k];
			m_dJijumRowB[i][k] = src.m_dJijumRowB[i][k];
		}
		for (int k = 0; k < 5; ++k)
		{
			m_dJijumValue[i][0][k] = src.m_dJijumValue[i][0][k];
			m_dJijumValue[i][1][k] = src.m_dJijumValue[i][1][k];
		}
		m_nJijumRowACount[i] = src.m_nJijumRowACount[i];
	}
	for (long i = 0; i < kMaxJigan; ++i)
	{
		m_dLengthJigan[i] = src.m_dLengthJigan[i];
		m_nJiganLong[i][0] = src.m_nJiganLong[i][0];
		m_nJiganLong[i][1] = src.m_nJiganLong[i][1];
		for (int k = 0; k < 5; ++k) m_dJiganValue[i][k] = src.m_dJiganValue[i][k];
	}
	for (int i = 0; i < 6; ++i) m_dDisEnd[i] = src.m_dDisEnd[i];
	for (int i = 0; i < 2; ++i) m_cFlagE[i] = src.m_cFlagE[i];
	for (int i = 0; i < 4; ++i) m_dValueE[i] = src.m_dValueE[i];
	for (int i = 0; i < 2; ++i) m_cValueE[i] = src.m_cValueE[i];
	for (int i = 0; i < 16; ++i) m_dGirderEnd[i] = src.m_dGirderEnd[i];
	for (int i = 0; i < 6; ++i) m_cGirderEndSwitch[i] = src.m_cGirderEndSwitch[i];
	m_GridA = src.m_GridA;
	m_GridB = src.m_GridB;
	for (int i = 0; i < 9; ++i) m_dValueG1[i] = src.m_dValueG1[i];
	for (int i = 0; i < 8; ++i) m_nValueG[i] = src.m_nValueG[i];
	m_dValueG2 = src.m_dValueG2;
	m_nValueH1 = src.m_nValueH1;
	m_nValueH2 = src.m_nValueH2;
	m_dValueH3 = src.m_dValueH3;
	m_nValueH4 = src.m_nValueH4;
	m_cValueH5[0] = src.m_cValueH5[0];
	m_cValueH5[1] = src.m_cValueH5[1];
	m_dValueH6 = src.m_dValueH6;
	m_dValueH7 = src.m_dValueH7;
	m_dCrossBeamTerm = src.m_dCrossBeamTerm;
	m_cValueH9 = src.m_cValueH9;
	for (int i = 0; i < 4; ++i) m_dValueI1[i] = src.m_dValueI1[i];
	m_cValueI2[0] = src.m_cValueI2[0];
	m_cValueI2[1] = src.m_cValueI2[1];
	m_dValueI3 = src.m_dValueI3;
	m_cValueI4 = src.m_cValueI4;
	for (int i = 0; i < 8; ++i) m_dSlab[i] = src.m_dSlab[i];
	m_cLevelOverLineSpacing = src.m_cLevelOverLineSpacing;
	for (int i = 0; i < 4; ++i) m_dValueJ[i] = src.m_dValueJ[i];
	m_cValueJ = src.m_cValueJ;
	for (int i = 0; i < 10; ++i) m_cSwitchK[i] = src.m_cSwitchK[i];
	m_dValueK[0] = src.m_dValueK[0];
	m_dValueK[1] = src.m_dValueK[1];
	for (int j = 0; j < 3; ++j)
	{
		for (int c = 0; c < 3; ++c) m_dValueM[j][c] = src.m_dValueM[j][c];
		m_dValueM2[j] = src.m_dValueM2[j];
		m_dValueM4[j] = src.m_dValueM4[j];
	}
	m_nValueM3 = src.m_nValueM3;
	for (int i = 0; i < kBracketCols; ++i) m_nBracketType[i] = src.m_nBracketType[i];
	for (int i = 0; i < kBracketValues; ++i) m_dBracket[i] = src.m_dBracket[i];
	for (int i = 0; i < 6; ++i) m_dBolt1[i] = src.m_dBolt1[i];
	m_nBolt = src.m_nBolt;
	for (int i = 0; i < 14; ++i) m_dBolt2[i] = src.m_dBolt2[i];
	m_sBoltSize = src.m_sBoltSize;
	m_nValueL0 = src.m_nValueL0;
	m_nDeckReport = src.m_nDeckReport;
	m_nValueL2 = src.m_nValueL2;
	m_nSearchIP = src.m_nSearchIP;
	m_nValueL4 = src.m_nValueL4;
	m_dValueL5 = src.m_dValueL5;
	m_cValueL6[0] = src.m_cValueL6[0];
	m_cValueL6[1] = src.m_cValueL6[1];
	m_nValueL7 = src.m_nValueL7;
	for (int i = 0; i < 3; ++i) m_dValueL8[i] = src.m_dValueL8[i];
	m_nHBracingLevelKind = src.m_nHBracingLevelKind;
	m_dHBracingLevelDis = src.m_dHBracingLevelDis;
	m_dHBracingLevelPercent = src.m_dHBracingLevelPercent;
	m_dWidthBindConc = src.m_dWidthBindConc;
	m_dHeightBindConc = src.m_dHeightBindConc;
	m_dDepthBindConcEmbed = src.m_dDepthBindConcEmbed;
	m_dDepthGirderEmbed = src.m_dDepthGirderEmbed;
	m_dLengthBindConcStt = src.m_dLengthBindConcStt;
	m_dLengthBindConcEnd = src.m_dLengthBindConcEnd;
	// The flag travels with the sizes, so a copy made between loading and
	// SetBindConcDefaultAfterLoad can still receive its defaults.
	m_bBindConcFromOldFile = src.m_bBindConcFromOldFile;
	m_bApplyCrossBeamHunch = src.m_bApplyCrossBeamHunch;
	m_dSlabEndCStt = src.m_dSlabEndCStt;
	m_nCantileverHunch = src.m_nCantileverHunch;
	return *this;
}

// Archive, class version 15 (14 and older are read; the slab-end dimension
// C and the cantilever-haunch flag of version 15 close the record).  Every count read is checked before it
// sizes anything: more spans, segments, tendons or barriers than the
// tables hold is a damaged file, not a bigger bridge.
void CDararIzidur::Serialize(CArchive& ar)
{
	// One body serves both directions: Item writes or reads depending on the archive. When
	// storing, v is kVersion, so every "v >=" branch writes and the branches for older layouts run
	// on reading only.
	const BOOL bStore = ar.IsStoring();
	int v = kVersion;
	velmo_archive::Item(ar, v);
	// A later program's bridge has a layout this one does not know.
	if (!bStore)
		AfxCheckRecordVersion(v, kVersion, "CDararIzidur");

	// 2. girders
	int nGir = GetGirdersu();
	velmo_archive::Item(ar, nGir);
	if (!bStore)
	{
		// The count is checked before MakeGirder allocates, and the girders must exist before
		// their records can be read into them.
		ar.CheckCount(nGir, kMaxGirder);
		MakeGirder(nGir, TRUE);
	}
	// The centre girder's record lies ahead of the list and is not part of the count.
	m_pCRGirder->Serialize(ar);
	for (long i = 0; i < GetGirdersu(); ++i)
		GetGirder(i)->Serialize(ar);

	// 3, 4. barriers and their place codes
	int nWall = GetGuardWallSu();
	velmo_archive::Item(ar, nWall);
	if (!bStore)
	{
		ar.CheckCount(nWall, kMaxGuardWall);
		MakeGuardWall(nWall);
	}
	for (long i = 0; i < GetGuardWallSu(); ++i)
		GetGuardWall(i)->Serialize(ar);
	int nWall2 = nWall;
	// The place codes carry a count of their own. It has to equal the first, because the loop
	// below takes one code per barrier.
	velmo_archive::Item(ar, nWall2);
	if (!bStore && nWall2 != nWall)
		AfxThrowArchiveException(CArchiveException::badData, NULL,
			CString("the second barrier count differs from the first"));
	// Read after the barriers' own records, so this place wins. For barrier records of version 0,
	// which have no place, it is the only source.
	for (long i = 0; i < GetGuardWallSu(); ++i)
		velmo_archive::Item(ar, GetGuardWall(i)->m_nPlace);

	// 5 - 8. texts and main dimensions
	velmo_archive::Item(ar, m_sNameBridge);
	velmo_archive::Item(ar, m_sNameOwner);
	velmo_archive::Item(ar, m_sNameConstructor);
	velmo_archive::Item(ar, m_sNameFabricator);
	velmo_archive::Item(ar, m_sNameSite);
	velmo_archive::Item(ar, m_sNameDesigner);
	velmo_archive::Item(ar, m_nNonComposite);
	velmo_archive::Item(ar, m_nGeneralA);
	velmo_archive::Items(ar, m_dGeneral);
	velmo_archive::Item(ar, m_nGeneralB);
	velmo_archive::Item(ar, m_sBridgeGrade);
	velmo_archive::Item(ar, m_nTypeAbutOrPierAtStt);
	velmo_archive::Item(ar, m_nTypeAbutOrPierAtEnd);
	velmo_archive::Item(ar, m_dStationBridgeStt);
	velmo_archive::Item(ar, m_dLengthSlab);
	// The count is read into a local and checked there before the member takes it, since the
	// member later bounds the span tables.
	long nJigan = m_nQtyJigan;
	velmo_archive::Item(ar, nJigan);
	if (!bStore)
		ar.CheckCount(nJigan, kMaxJigan);
	m_nQtyJigan = nJigan;
	velmo_archive::Item(ar, m_dWidthSlabLeft);
	velmo_archive::Item(ar, m_dWidthSlabRight);

	// 9, 10, 11. lists, tendon mode and the transverse tendon
	m_arrCantileverStep.Serialize(ar);
	m_arrTendonJong.Serialize(ar);
	velmo_archive::Item(ar, m_nTendonJongType);
	// A value missing from an older file is simply not read and keeps what the object held; on a
	// new bridge that is the default 2. The other version tests without an else work the same way.
	if (v >= 13)
		velmo_archive::Item(ar, m_nValueT2);
	long nTendon = m_nQtyTendon;
	velmo_archive::Item(ar, nTendon);
	if (!bStore)
		ar.CheckCount(nTendon, kMaxTendon);
	m_nQtyTendon = nTendon;
	// Only the segments in use are in the file; those beyond the count are left as they were.
	for (long i = 0; i < m_nQtyTendon; ++i)
	{
		velmo_archive::Item(ar, m_Tendon[i].dLength);
		velmo_archive::Item(ar, m_Tendon[i].dHeight);
		velmo_archive::Item(ar, m_Tendon[i].dValue);
		velmo_archive::Item(ar, m_Tendon[i].nArc);
	}

	// 12 - 16.
	velmo_archive::Items(ar, m_dValueA);
	velmo_archive::Items(ar, m_dValueC1);
	velmo_archive::Items(ar, m_cValueC);
	velmo_archive::Items(ar, m_dValueC2);
	velmo_archive::Items(ar, m_dDisEnd);
	velmo_archive::Items(ar, m_cFlagE);
	velmo_archive::Items(ar, m_dValueE);
	velmo_archive::Items(ar, m_cValueE);
	velmo_archive::Items(ar, m_dGirderEnd);
	// The six switches cannot be read as one array: before version 9 the fifth was not stored. It
	// then takes the fourth's value, and the sixth follows directly.
	for (int i = 0; i < 4; ++i)
		velmo_archive::Item(ar, m_cGirderEndSwitch[i]);
	if (v >= 9)
		velmo_archive::Item(ar, m_cGirderEndSwitch[4]);
	else
		m_cGirderEndSwitch[4] = m_cGirderEndSwitch[3];
	velmo_archive::Item(ar, m_cGirderEndSwitch[5]);

	// 17 - 22.
	m_GridA.Serialize(ar);
	m_GridB.Serialize(ar);
	velmo_archive::Items(ar, m_dValueG1);
	for (long& n : m_nValueG)
		velmo_archive::Item(ar, n);
	velmo_archive::Item(ar, m_dValueG2);
	velmo_archive::Item(ar, m_nValueH1);
	velmo_archive::Item(ar, m_nValueH2);
	velmo_archive::Item(ar, m_dValueH3);
	velmo_archive::Item(ar, m_nValueH4);
	velmo_archive::Items(ar, m_cValueH5);
	velmo_archive::Item(ar, m_dValueH6);
	if (v >= 5)
		velmo_archive::Item(ar, m_dValueH7);
	velmo_archive::Item(ar, m_dCrossBeamTerm);
	velmo_archive::Item(ar, m_cValueH9);
	velmo_archive::Items(ar, m_dValueI1);
	velmo_archive::Items(ar, m_cValueI2);
	velmo_archive::Item(ar, m_dValueI3);
	velmo_archive::Item(ar, m_cValueI4);
	// m_dSlab is not stored in index order: element 4 comes only after m_dValueJ[0]. Reading the
	// array in one go would shift the values that follow.
	for (int i = 0; i < 4; ++i)
		velmo_archive::Item(ar, m_dSlab[i]);
	velmo_archive::Item(ar, m_dSlab[5]);
	velmo_archive::Item(ar, m_dSlab[6]);
	velmo_archive::Item(ar, m_dSlab[7]);
	velmo_archive::Item(ar, m_cLevelOverLineSpacing);
	velmo_archive::Item(ar, m_dValueJ[0]);
	velmo_archive::Item(ar, m_dSlab[4]);
	// Before version 11 the value is still read, to keep the position in the file, and then
	// replaced by 5.
	if (!bStore && v < 11)
		m_dSlab[4] = 5.0;
	velmo_archive::Item(ar, m_dValueJ[1]);
	velmo_archive::Item(ar, m_dValueJ[2]);
	velmo_archive::Item(ar, m_dValueJ[3]);
	velmo_archive::Item(ar, m_cValueJ);
	velmo_archive::Items(ar, m_cSwitchK);
	velmo_archive::Items(ar, m_dValueK);

	// 23. span and support tables
	const long nSpan = (v >= 8) ? m_nQtyJigan : kOldJigan;
	for (long i = 0; i < nSpan; ++i)
	{
		velmo_archive::Item(ar, m_dLengthJigan[i]);
		velmo_archive::Item(ar, m_nJiganLong[i][0]);
		velmo_archive::Item(ar, m_nJiganLong[i][1]);
		velmo_archive::Items(ar, m_dJiganValue[i]);
	}
	// A bridge has one more support than spans, hence the "<=": three spans give supports 0 to 3.
	// The support tables must therefore hold at least nSpan + 1 entries. Files before version 8
	// store a fixed number of spans, whatever the bridge uses.
	for (long j = 0; j <= nSpan; ++j)
	{
		velmo_archive::Item(ar, m_strJijumName[j]);
		velmo_archive::Item(ar, m_vAngJijum[j].x);
		velmo_archive::Item(ar, m_vAngJijum[j].y);
		for (int k = 0; k < 6; ++k)
		{
			velmo_archive::Item(ar, m_dJijumRowA[j][k]);
			velmo_archive::Item(ar, m_dJijumRowB[j][k]);
		}
		velmo_archive::Items(ar, m_dJijumValue[j][0]);
		velmo_archive::Items(ar, m_dJijumValue[j][1]);
	}

	// 24, 25, 26.
	for (long j = 0; j < kMaxJijum; ++j)
	{
		if (v >= 9)
		{
			// The count of a support's used row A places: more than the six
			// places (or fewer than none) is a damaged file, and the stiffener
			// design would take it as that many rows.
			long n = m_nJijumRowACount[j];
			velmo_archive::Item(ar, n);
			if (!bStore)
				ar.CheckCount(n, 6);
			m_nJijumRowACount[j] = n;
		}
		else
		{
			// Older files have no count, so it is taken from the row itself: the values before the
			// first zero. A row of 120, 80, 0, 50 counts 2, and the test on n keeps a full row at
			// 6.
			long n = 0;
			while (n < 6 && m_dJijumRowA[j][n] != 0.0)
				++n;
			m_nJijumRowACount[j] = n;
		}
	}
	if (v >= 9)
		velmo_archive::Items(ar, m_dValueD);
	// Files before version 12 leave these three at kind 1, 270 and 0 on a new bridge.
	if (v >= 12)
	{
		velmo_archive::Item(ar, m_nHBracingLevelKind);
		velmo_archive::Item(ar, m_dHBracingLevelDis);
		velmo_archive::Item(ar, m_dHBracingLevelPercent);
	}

	// 27. values M, interleaved by row
	for (int j = 0; j < 3; ++j)
		for (int c = 0; c < 3; ++c)
			velmo_archive::Item(ar, m_dValueM[j][c]);
	velmo_archive::Items(ar, m_dValueM2);
	velmo_archive::Item(ar, m_nValueM3);
	if (v >= 6)
		velmo_archive::Items(ar, m_dValueM4);

	// 28. bracket stiffener plate details
	for (int kind = 0; kind < 3; ++kind)
	{
		for (int side = 0; side < 2; ++side)
		{
			// The file runs by kind and then side, and this turns the pair into the column used in
			// memory: kind 2, side 1 is column 5.
			const int c = side + 2 * kind;
			velmo_archive::Item(ar, m_nBracketType[c]);
			for (int base : kBracketSideBase)
				velmo_archive::Item(ar, m_dBracket[base + c]);
		}
		// These values need a second pass over the sides because the file holds them after both
		// sides' main values, not next to them.
		for (int side = 0; side < 2; ++side)
			for (int base : kBracketKindBase)
				velmo_archive::Item(ar, m_dBracket[base + side + 2 * kind]);
		for (int k = 0; k < 3; ++k)
			velmo_archive::Item(ar, m_dBracket[kBracketTripleBase + 3 * k + kind]);
	}

	// 29. cross-section segments
	long nHDan = m_nQtyHDanNode;
	velmo_archive::Item(ar, nHDan);
	if (!bStore)
		ar.CheckCount(nHDan, kMaxHDan);
	m_nQtyHDanNode = nHDan;
	// The complete table is stored whatever the count, so the loop must not be shortened to nHDan;
	// the support records that follow would be read from the wrong place.
	for (long i = 0; i < kMaxHDan; ++i)
	{
		velmo_archive::Item(ar, m_dLengthHDan[i]);
		for (int k = 0; k < 3; ++k)
			velmo_archive::Item(ar, m_nTypeHDan[i][k]);
	}

	// 30. support records
	for (long j = 0; j <= nSpan; ++j)
		m_pPierInfo[j].Serialize(ar);

	// 31, 32, 33.
	velmo_archive::Items(ar, m_dBolt1);
	velmo_archive::Item(ar, m_nBolt);
	// Files from before version 2 have no bolt details and keep the defaults, M22 among them.
	if (v >= 2)
	{
		velmo_archive::Items(ar, m_dBolt2);
		velmo_archive::Item(ar, m_sBoltSize);
	}
	velmo_archive::Item(ar, m_nValueL0);
	velmo_archive::Item(ar, m_nDeckReport);
	velmo_archive::Item(ar, m_nValueL2);
	// The spare long carries "no cross-beam haunch", so that its 0 in older
	// files reads as the switch's default.
	long nNoCrossBeamHunch = m_bApplyCrossBeamHunch ? 0 : 1;
	velmo_archive::Item(ar, nNoCrossBeamHunch);
	// The stored value is the inverse of the switch: 0 means the haunch is applied, 1 that it is
	// not.
	if (!bStore)
		m_bApplyCrossBeamHunch = nNoCrossBeamHunch == 0;
	velmo_archive::Item(ar, m_nValueL4);
	if (v >= 4)
		velmo_archive::Item(ar, m_nValueL7);
	velmo_archive::Item(ar, m_dValueL5);
	if (v >= 3)
		velmo_archive::Items(ar, m_cValueL6);
	// The array is stored in two parts: the first two values are in every file, the other three
	// from version 7 on.
	velmo_archive::Item(ar, m_dValueB[0]);
	velmo_archive::Item(ar, m_dValueB[1]);
	if (v >= 7)
		for (int i = 2; i < 5; ++i)
			velmo_archive::Item(ar, m_dValueB[i]);

	// 34. the girders' cross positions and lines before the rest is read
	if (!bStore)
		SetPOSAndEachPointer();

	// 35, 36, 37.
	for (int c = 0; c < kBracketCols; ++c)
		for (int base : kBracketTableBase)
			velmo_archive::Item(ar, m_dBracket[base + c]);
	// From version 1 on the flag is read; SetGirderSearchIP uses it to set or clear the search
	// range of the lines.
	if (v >= 1)
		velmo_archive::Item(ar, m_nSearchIP);
	if (v >= 9)
		velmo_archive::Items(ar, m_dValueL8);

	// 38. restraint concrete: b, h, S1, S2, C1, C2
	if (v >= 14)
	{
		velmo_archive::Item(ar, m_dWidthBindConc);
		velmo_archive::Item(ar, m_dHeightBindConc);
		velmo_archive::Item(ar, m_dDepthBindConcEmbed);
		velmo_archive::Item(ar, m_dDepthGirderEmbed);
		velmo_archive::Item(ar, m_dLengthBindConcStt);
		velmo_archive::Item(ar, m_dLengthBindConcEnd);
		m_bBindConcFromOldFile = FALSE;
	}
	else if (!bStore)
	{
		// The options may not yet tell the right bridge type while a file is being read, so this
		// is a first filling, and the flag lets SetBindConcDefaultAfterLoad repeat it.
		SetBindConcDefault(IsTUByOptions());
		m_bBindConcFromOldFile = TRUE;
	}
	// 39. the start-side slab-end dimension C and the cantilever-haunch flag
	if (v >= 15)
	{
		velmo_archive::Item(ar, m_dSlabEndCStt);
		velmo_archive::Item(ar, m_nCantileverHunch);
	}
	else if (!bStore)
	{
		// Both values are assigned, not left alone, so loading an older file into a bridge already
		// in use does not keep the previous bridge's settings.
		m_dSlabEndCStt = kDefaultSlabEndC;
		m_nCantileverHunch = 0;
	}
	// A file whose tendon steps set only the byte (or only the switch) reads
	// as one prestressed deck.
	if (!bStore && (m_nDeckReport != 0 || m_cValueC[1] != 0))
		SetTendonOn(TRUE);  // a stored non-zero switch value is kept
}
