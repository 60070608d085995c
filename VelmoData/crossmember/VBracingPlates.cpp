// Gusset plates of a vertical bracing: outlines and bolt columns in the
// section view of the bracing's Bx (x across the bridge, y up, mm).
#include "VelmoData/crossmember/VBracing.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateLayout.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlatePieceObject.h"

#include <vector>

namespace
{
constexpr int64_t kPtDrawn = 0x1;
constexpr int64_t kPtDesignCorner = 0x100; // the bolt generators look for it
constexpr long kBoltElementId = 22;

bool IsUpperSplice(long n) { return n == CVBracing::SPLICE_LT || n == CVBracing::SPLICE_RT; }

CDPoint UnitOrZero(const CDPoint& v) { return v.GetLength() > 0.0 ? v.Unit() : CDPoint(0.0, 0.0); }
} // namespace

CDPoint CVBracing::GetGussetChord(long nSplice) const
{
	const CDPoint P0 = GetPointFrame(0), P1 = GetPointFrame(1), P2 = GetPointFrame(2), P3 = GetPointFrame(3);
	switch (nSplice)
	{
	case SPLICE_LT: return m_bLevelGusset ? CDPoint(1, 0) : UnitOrZero(P2 - P0);
	case SPLICE_LD: return m_bLevelGusset ? CDPoint(1, 0) : UnitOrZero(P3 - P1);
	case SPLICE_RT: return m_bLevelGusset ? CDPoint(-1, 0) : UnitOrZero(P0 - P2);
	case SPLICE_RD: return m_bLevelGusset ? CDPoint(-1, 0) : UnitOrZero(P1 - P3);
	default:
		if (m_bLevelGusset)
			return CDPoint(1, 0);
		return m_nType == 0 ? UnitOrZero(P3 - P1) : UnitOrZero(P2 - P0);
	}
}

void CVBracing::CreatePieceObj(CPlatePieceObject* pObj, BOOL bAddHoles, BOOL bAddLines, long nSplice)
{
	switch (nSplice)
	{
	case SPLICE_LT:
		CreatePieceObjLTSplice(pObj);
		CreatePieceBoltObjLTSplice(pObj, bAddHoles, bAddLines);
		break;
	case SPLICE_LD:
		CreatePieceObjLDSplice(pObj);
		CreatePieceBoltObjLDSplice(pObj, bAddHoles, bAddLines);
		break;
	case SPLICE_RT:
		CreatePieceObjRTSplice(pObj);
		CreatePieceBoltObjRTSplice(pObj, bAddHoles, bAddLines);
		break;
	case SPLICE_RD:
		CreatePieceObjRDSplice(pObj);
		CreatePieceBoltObjRDSplice(pObj, bAddHoles, bAddLines);
		break;
	case SPLICE_CEN: CreatePieceObjCENSplice(pObj); break;
	default: break;
	}
}

void CVBracing::CreatePieceObjLTSplice(CPlatePieceObject* pObj) { CreatePieceObjCornerSplice(pObj, SPLICE_LT); }
void CVBracing::CreatePieceObjLDSplice(CPlatePieceObject* pObj) { CreatePieceObjCornerSplice(pObj, SPLICE_LD); }
void CVBracing::CreatePieceObjRTSplice(CPlatePieceObject* pObj) { CreatePieceObjCornerSplice(pObj, SPLICE_RT); }
void CVBracing::CreatePieceObjRDSplice(CPlatePieceObject* pObj) { CreatePieceObjCornerSplice(pObj, SPLICE_RD); }

void CVBracing::CreatePieceObjCornerSplice(CPlatePieceObject* pObj, long nSplice)
{
	const CDPoint C = GetCenterSplice(nSplice);
	const CDPoint U = GetGussetChord(nSplice);
	double up = 0, down = 0, out = 0, in = 0;
	switch (nSplice)
	{
	case SPLICE_LT: up = m_uL1, down = m_uL2, out = m_uL3, in = m_uL4; break;
	case SPLICE_LD: up = m_dL1, down = m_dL2, out = m_dL3, in = m_dL4; break;
	case SPLICE_RT: up = m_uR1, down = m_uR2, out = m_uR3, in = m_uR4; break;
	default: up = m_dR1, down = m_dR2, out = m_dR3, in = m_dR4; break;
	}
	// The diagonals run to the upper gussets of a type-0 frame and to the
	// lower ones of a type-1 frame.
	const bool bDiagonal = IsUpperSplice(nSplice) ? m_nType == 0 : m_nType == 1;
	CPlateBasicIndex* pBx = GetBx();
	const std::vector<CDPoint> outline =
	    GetVBracingGussetOutline(nSplice, C, U, up, down, out, in, m_dCutSize, bDiagonal);
	for (const CDPoint& p : outline)
		pObj->AddElement(p, kPtDrawn, -1, pBx, 0.0);
	if (!outline.empty())
		pObj->AddType(pObj->GetUpperBound(), kPtDesignCorner);

	// Chord end offsets: the gusset's width less the chord's lap, measured
	// from the frame point at the girder.
	switch (nSplice)
	{
	case SPLICE_LT: m_dEndOffset[0] = (m_uL3 + m_uL4 - m_uLG) - (C.x - GetPointFrame(0).x); break;
	case SPLICE_LD: m_dEndOffset[6] = (m_dL3 + m_dL4 - m_dLG) - (C.x - GetPointFrame(1).x); break;
	case SPLICE_RT: m_dEndOffset[1] = (m_uR3 + m_uR4 - m_uRG) - (GetPointFrame(2).x - C.x); break;
	default: m_dEndOffset[7] = (m_dR3 + m_dR4 - m_dRG) - (GetPointFrame(3).x - C.x); break;
	}
	pObj->RegenVertex();
}

void CVBracing::CreatePieceObjCENSplice(CPlatePieceObject* pObj)
{
	const CDPoint C = GetCenterSplice(SPLICE_CEN);
	const CDPoint U = GetGussetChord(SPLICE_CEN);
	const double k = U.x != 0.0 ? U.y / U.x : 0.0;
	const double dx[4] = {-m_C3, m_C4, m_C4, -m_C3};
	const double dy[4] = {m_C1, m_C1, -m_C2, -m_C2};
	CPlateBasicIndex* pBx = GetBx();
	for (int i = 0; i < 4; ++i)
		pObj->AddElement(CDPoint(C.x + dx[i], C.y + dx[i] * k + dy[i]), kPtDrawn, -1, pBx, 0.0);
	pObj->RegenVertex();
}

void CVBracing::CreatePieceBoltObjLTSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines)
{
	CreatePieceBoltObjCornerSplice(pObj, SPLICE_LT, bAddHoles, bAddLines);
}
void CVBracing::CreatePieceBoltObjLDSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines)
{
	CreatePieceBoltObjCornerSplice(pObj, SPLICE_LD, bAddHoles, bAddLines);
}
void CVBracing::CreatePieceBoltObjRTSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines)
{
	CreatePieceBoltObjCornerSplice(pObj, SPLICE_RT, bAddHoles, bAddLines);
}
void CVBracing::CreatePieceBoltObjRDSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines)
{
	CreatePieceBoltObjCornerSplice(pObj, SPLICE_RD, bAddHoles, bAddLines);
}
void CVBracing::CreatePieceBoltObjCENSplice(CPlatePieceObject*, int, int) {}

void CVBracing::CreatePieceBoltObjCornerSplice(CPlatePieceObject* pObj, long nSplice, int bAddHoles, int bAddLines)
{
	const bool bUpper = IsUpperSplice(nSplice);
	double up = 0, down = 0, out = 0;
	switch (nSplice)
	{
	case SPLICE_LT: up = m_uL1, down = m_uL2, out = m_uL3; break;
	case SPLICE_LD: up = m_dL1, down = m_dL2, out = m_dL3; break;
	case SPLICE_RT: up = m_uR1, down = m_uR2, out = m_uR3; break;
	default: up = m_dR1, down = m_dR2, out = m_dR3; break;
	}
	const double edge = bUpper ? m_uE : m_dE;
	const long nSpace = bUpper ? m_uB : m_dB;
	const long nPitch = bUpper ? m_uC : m_dC;
	const CDPoint H = GetVBracingGussetBoltCentre(nSplice, GetCenterSplice(nSplice), up, down, out, edge);

	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	double dRad = 0.0;
	if (pGir && pGir->GetBridge())
		dRad = static_cast<CDararIzidurApp*>(pGir->GetBridge())->GetBoltRad(m_ZzsBoltSize);

	auto* pHole = new CPlatePieceObject(pGir, -1, nullptr, 0, 0, 1);
	auto* pLine = new CPlatePieceObject(pGir, -1, nullptr, 0, 0, 1);
	pHole->SetLayer(kBoltElementId);
	pLine->SetLayer(kBoltElementId);

	// Holes are moved off a horizontal stiffener's level only when a
	// stiffener tier crosses the gusset; this column looks for none, so the
	// holes keep their nominal places (a level of 0 taken without a tier
	// would shift holes that merely lie near the drawing's origin).
	auto addHole = [&](double off) {
		const CDPoint c(H.x, H.y + off);
		pHole->AddCircle(c, dRad, pBx);
		pLine->AddElement(c, kPtDrawn, -1, nullptr, 0.0);
	};

	const std::vector<double> offs = GetBoltRowOffsets(nSpace, nPitch);
	const size_t nUp = nSpace < 0 ? 0 : static_cast<size_t>(nSpace % 2 == 0 ? nSpace / 2 + 1 : (nSpace + 1) / 2);
	for (size_t i = 0; i < nUp && i < offs.size(); ++i)
		addHole(offs[i]);
	pLine->SetEnd();
	if (nSpace % 2 == 0)
		pLine->AddElement(H, kPtDrawn, -1, nullptr, 0.0);
	else
	{
		pLine->AddElement(H + CDPoint(0.0, nPitch * 0.5), kPtDrawn, -1, nullptr, 0.0);
		pLine->AddElement(H - CDPoint(0.0, nPitch * 0.5), kPtDrawn, -1, nullptr, 0.0);
		pLine->SetEnd();
	}
	for (size_t i = nUp; i < offs.size(); ++i)
	{
		addHole(offs[i]);
		if (i + 1 == offs.size())
			m_xyScratch[0] = H + CDPoint(0.0, offs[i]); // nominal centre of the lowest hole
	}
	pLine->SetEnd();

	pHole->SetBoltHole(TRUE);
	pHole->SetSolid(FALSE);
	if (bAddHoles)
		pObj->AddChildObj(pHole);
	else
		delete pHole;
	if (bAddLines)
		pObj->AddChildObj(pLine);
	else
		delete pLine;
}
