#include "VelmoData/crossmember/VBracing.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/LookupMemo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/CrossFramePlan.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "common/geometry/Intersect.h"

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;

using geo::Mid;

double HeightAt(const CPlateGirderApp* pGir, const CPlateBasicIndex* pBx)
{
	if (pGir == NULL || pBx == NULL)
		return 0.0;
	return pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, kSquare, 1, 0);
}

// Distance of a rolled section's centroid from its back (mm): Cx is kept in
// centimetres; a section without one is taken symmetric.
double CentroidFromBack(const CSteelMaterialData* p)
{
	if (p == NULL)
		return 0.0;
	return p->m_dCx != 0.0 ? p->m_dCx * 10.0 : p->m_dH / 2.0;
}
}  // namespace

CVBracing::CVBracing(CSection* pSection) : m_pSection(pSection), m_pVStiff(NULL), m_ZzsBoltSize("M22")
{
	for (CDPoint& p : m_xyScratch)
		p = CDPoint(0.0, 0.0);
	InitData();
	m_pVStiff = new CVStiff(pSection);
	for (CSteelMaterialData*& p : m_pSteelMaterialData)
		p = new CSteelMaterialData;
	m_bSectionCheck = FALSE;
}

CVBracing::~CVBracing()
{
	delete m_pVStiff;
	for (CSteelMaterialData* p : m_pSteelMaterialData)
		delete p;
}

void CVBracing::InitData()
{
	// The left and right ends start alike.
	m_uL1 = m_uR1 = 90.0;
	m_uL2 = m_uR2 = 250.0;
	m_uL3 = m_uR3 = 100.0;
	m_uL4 = m_uR4 = 200.0;
	m_dL1 = m_dR1 = 150.0;
	m_dL2 = m_dR2 = 90.0;
	m_dL3 = m_dR3 = 100.0;
	m_dL4 = m_dR4 = 150.0;
	m_C1 = 130.0;
	m_C2 = 90.0;
	m_C3 = 180.0;
	m_C4 = 180.0;
	m_LH1 = m_LH2 = m_RH1 = m_RH2 = 200.0;
	m_dCutSize = 10.0;
	m_S = 70.0;
	m_T = 15.0;
	m_dUpperValue = 50.0;
	m_uB = 3;
	m_uC = 80;
	m_uE = 50.0;
	m_sL = 80.0;
	m_dLowerValue = 50.0;
	m_dB = 2;
	m_dC = 60;
	m_dE = 50.0;
	m_uLG = m_uRG = m_dLG = m_dRG = 200.0;
	m_c1LG = m_c1RG = m_c2LG = m_c2RG = 200.0;
	for (double& d : m_dEndOffset)
		d = 0.0;
	m_vWG = 150.0;
	m_vW1G = 0.0;
	m_vTG = 12.0;
	for (double& d : m_dAnchorDis)
		d = 0.0;
	m_dBoltInterval = 80.0;
	m_ZzsBoltSize = "M22";
	m_nAnchorsu = 0;
	m_nLevelType = 0;
	m_nLoadReset = 0;
	m_bSymmetric = FALSE;
	m_bBoltIntervalApply = FALSE;
	m_bLevelGusset = FALSE;
	m_nType = 0;
	m_bSectionCheck = FALSE;
}

void CVBracing::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (m_pVStiff == NULL)
		m_pVStiff = new CVStiff(m_pSection);
	for (CSteelMaterialData*& p : m_pSteelMaterialData)
		if (p == NULL)
			p = new CSteelMaterialData;

	double* const pGusset[] = {&m_uL1, &m_uL2, &m_uL3, &m_uL4, &m_dL1, &m_dL2, &m_dL3, &m_dL4, &m_uR1,
		&m_uR2, &m_uR3, &m_uR4, &m_dR1, &m_dR2, &m_dR3, &m_dR4, &m_C1, &m_C2, &m_C3, &m_C4, &m_LH1, &m_LH2,
		&m_RH1, &m_RH2, &m_dCutSize};
	double* const pLap[] = {&m_uLG, &m_uRG, &m_dLG, &m_dRG, &m_c1LG, &m_c1RG, &m_c2LG, &m_c2RG};

	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		m_pVStiff->Serialize(ar);
		for (double* p : pGusset)
			ar << *p;
		for (double* p : pLap)
			ar << *p;
		ar << m_S << m_nType << m_ZzsBoltSize;
		ar << m_nAnchorsu << m_nLevelType << m_nLoadReset << static_cast<long>(m_bLevelGusset)
		   << static_cast<long>(m_bSymmetric);
		ar << m_dUpperValue << m_uB << m_uC << m_uE << m_dLowerValue << m_dB << m_dC << m_dE << m_T;
		for (double d : m_dEndOffset)
			ar << d;
		for (double d : m_dAnchorDis)
			ar << d;
		ar << m_sL << m_vWG << m_vTG << m_vW1G << m_dBoltInterval << static_cast<long>(m_bBoltIntervalApply);
		for (CSteelMaterialData* p : m_pSteelMaterialData)
			p->Serialize(ar);
		ar << static_cast<long>(m_bSectionCheck);
		return;
	}

	long nVersion = 0;
	long nFlag = 0;
	ar >> nVersion;
	m_pVStiff->Serialize(ar);
	for (double* p : pGusset)
		ar >> *p;
	for (double* p : pLap)
		ar >> *p;
	ar >> m_S >> m_nType >> m_ZzsBoltSize;
	long nAnchor = 0;
	ar >> nAnchor;
	// The anchor spacings have ten places.
	ar.CheckCount(nAnchor, kMaxAnchor);
	m_nAnchorsu = nAnchor;
	ar >> m_nLevelType >> m_nLoadReset;
	ar >> nFlag;
	m_bLevelGusset = static_cast<BOOL>(nFlag);
	ar >> nFlag;
	m_bSymmetric = static_cast<BOOL>(nFlag);
	ar >> m_dUpperValue >> m_uB >> m_uC >> m_uE >> m_dLowerValue >> m_dB >> m_dC >> m_dE >> m_T;
	for (double& d : m_dEndOffset)
		ar >> d;
	for (double& d : m_dAnchorDis)
		ar >> d;
	ar >> m_sL >> m_vWG >> m_vTG >> m_vW1G >> m_dBoltInterval;
	ar >> nFlag;
	m_bBoltIntervalApply = static_cast<BOOL>(nFlag);
	if (nVersion >= 1)
		for (CSteelMaterialData* p : m_pSteelMaterialData)
			p->Serialize(ar);
	if (nVersion >= 2)
	{
		ar >> nFlag;
		m_bSectionCheck = static_cast<BOOL>(nFlag);
	}
	m_nLoadReset = 0;
}

CVBracing& CVBracing::operator<<=(const CVBracing& o)
{
	if (this == &o)
		return *this;
	m_uL1 = o.m_uL1;
	m_uL2 = o.m_uL2;
	m_uL3 = o.m_uL3;
	m_uL4 = o.m_uL4;
	m_dL1 = o.m_dL1;
	m_dL2 = o.m_dL2;
	m_dL3 = o.m_dL3;
	m_dL4 = o.m_dL4;
	m_uR1 = o.m_uR1;
	m_uR2 = o.m_uR2;
	m_uR3 = o.m_uR3;
	m_uR4 = o.m_uR4;
	m_dR1 = o.m_dR1;
	m_dR2 = o.m_dR2;
	m_dR3 = o.m_dR3;
	m_dR4 = o.m_dR4;
	m_C1 = o.m_C1;
	m_C2 = o.m_C2;
	m_C3 = o.m_C3;
	m_C4 = o.m_C4;
	m_LH1 = o.m_LH1;
	m_LH2 = o.m_LH2;
	m_RH1 = o.m_RH1;
	m_RH2 = o.m_RH2;
	m_dCutSize = o.m_dCutSize;
	m_uLG = o.m_uLG;
	m_uRG = o.m_uRG;
	m_dLG = o.m_dLG;
	m_dRG = o.m_dRG;
	m_c1LG = o.m_c1LG;
	m_c1RG = o.m_c1RG;
	m_c2LG = o.m_c2LG;
	m_c2RG = o.m_c2RG;
	for (int i = 0; i < 8; ++i)
		m_dEndOffset[i] = o.m_dEndOffset[i];
	m_S = o.m_S;
	m_T = o.m_T;
	m_dUpperValue = o.m_dUpperValue;
	m_uB = o.m_uB;
	m_uC = o.m_uC;
	m_uE = o.m_uE;
	m_dLowerValue = o.m_dLowerValue;
	m_dB = o.m_dB;
	m_dC = o.m_dC;
	m_dE = o.m_dE;
	m_sL = o.m_sL;
	m_nType = o.m_nType;
	m_ZzsBoltSize = o.m_ZzsBoltSize;
	m_nAnchorsu = o.m_nAnchorsu;
	m_nLevelType = o.m_nLevelType;
	m_nLoadReset = o.m_nLoadReset;
	m_bLevelGusset = o.m_bLevelGusset;
	m_bSymmetric = o.m_bSymmetric;
	return *this;
}

CPlateBasicIndex* CVBracing::GetBx() const
{
	if (m_pSection != NULL)
		return m_pSection->GetBx();
	return CPlateBxObject::GetBx();
}

CSteelMaterialData* CVBracing::GetSteelMaterialData(long n) const
{
	if (n < 0 || n >= kMaterials)
		return NULL;
	return m_pSteelMaterialData[n];
}

void CVBracing::SetSteelMaterialData(const CSteelMaterialData* p, long n)
{
	if (p == NULL || n < 0 || n >= kMaterials)
		return;
	if (m_pSteelMaterialData[n] == NULL)
		m_pSteelMaterialData[n] = new CSteelMaterialData;
	if (m_pSteelMaterialData[n] != p)
		*m_pSteelMaterialData[n] <<= *p;
}

// --- frame geometry

namespace
{
// The five frame points of a bracing (0, 1 left top and bottom, 2, 3 right
// top and bottom, 4 the middle of the diagonals).
void FramePoints(const CVBracing& br, CDPoint* pts)
{
	const lookup_memo::Key key{lookup_memo::kFramePoints, &br, nullptr};
	if (lookup_memo::Find(key, pts, 5))
		return;
	for (long i = 0; i < 5; ++i)
		pts[i] = CDPoint(0.0, 0.0);
	CPlateBasicIndex* pBx = br.GetBx();
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	if (pGirL == NULL)
		return;
	CPlateGirderApp* pGirR = pGirL->m_pRight;
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, FALSE) : NULL;

	CDPoint hl[10];
	pGirL->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint m = Mid(hl[1], hl[2]);
	// The section view takes the right girder's flange edges at its own Bx
	// of this frame: its centre line is the left edge plus half the width
	// there, not at this Bx's station, which on that girder may lie past a
	// flange change.
	double dWR = 0.0;
	if (pGirR != NULL)
		dWR = pGirR->GetWidthOnStation(pBxR != NULL ? pBxR->GetStation() : pBx->GetStation(), TRUE, TRUE);
	const CDPoint c(hl[7].x + dWR / 2.0, hl[7].y);
	const double hL = HeightAt(pGirL, pBx);
	const double hR = HeightAt(pGirR, pBxR);

	pts[0] = CDPoint(m.x + br.m_S, m.y - br.m_LH1);
	pts[1] = CDPoint(m.x + br.m_S, m.y - (hL - br.m_LH2));
	pts[2] = CDPoint(c.x - br.m_S, c.y - br.m_RH1);
	pts[3] = CDPoint(c.x - br.m_S, c.y - (hR - br.m_RH2));
	pts[4] = br.m_nType == 1 ? Mid(pts[0], pts[2]) : Mid(pts[1], pts[3]);
	lookup_memo::Keep(key, pts, 5);
}
}  // namespace

CDPoint CVBracing::GetPointFrame(long n) const
{
	if (n < 0 || n > 4)
		return CDPoint(0.0, 0.0);
	CDPoint pts[5];
	FramePoints(*this, pts);
	return pts[n];
}

CDPoint CVBracing::GetVectorFrame(long n) const
{
	CPlateBasicIndex* pBx = GetBx();
	if (pBx == NULL || pBx->GetGirder() == NULL || pBx->GetGirder()->m_pRight == NULL)
		return CDPoint(1.0, 0.0);
	CDPoint p[5];
	FramePoints(*this, p);
	switch (n)
	{
	case 0: return (p[2] - p[0]).Unit();
	case 1: return (p[3] - p[1]).Unit();
	case 2:
		if (m_nType == 0)
			return (p[4] - p[0]).Unit();
		if (m_nType == 1)
			return (p[4] - p[1]).Unit();
		return CDPoint(0.0, 0.0);
	case 3:
		if (m_nType == 0)
			return (p[4] - p[2]).Unit();
		if (m_nType == 1)
			return (p[4] - p[3]).Unit();
		return CDPoint(0.0, 0.0);
	default: return CDPoint(0.0, 0.0);
	}
}

double CVBracing::GetLengthFrameLine(long n) const
{
	if (n < 0 || n > 5)
		return 0.0;
	CDPoint p[5];
	for (long i = 0; i < 5; ++i)
		p[i] = GetPointFrame(i);
	switch (n)
	{
	case 0: return (p[2] - p[0]).GetLength();
	case 1: return (p[3] - p[1]).GetLength();
	case 2: return (p[4] - (m_nType == 0 ? p[0] : p[1])).GetLength();
	case 3: return (p[4] - (m_nType == 0 ? p[2] : p[3])).GetLength();
	case 4: return (p[1] - p[0]).GetLength();
	default: return (p[3] - p[2]).GetLength();
	}
}

double CVBracing::GetGiulFrameLine(BOOL bUpper) const
{
	const CDPoint v = bUpper ? (GetPointFrame(2) - GetPointFrame(0)).Unit() : (GetPointFrame(3) - GetPointFrame(1)).Unit();
	return v.y / v.x;
}

double CVBracing::GetLengthBeam(long n) const
{
	if (n < 0 || n > 3)
		return 0.0;
	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	CPlateGirderApp* pGirR = pGirL ? pGirL->m_pRight : NULL;
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, FALSE) : NULL;
	if (pBxR == NULL)
		return 0.0;

	// The section view measures across the bridge square to the alignment,
	// so a skewed bracing plane is seen with its runs shortened by the sine
	// of its angle to the alignment and its rises as they are.
	const CDPoint az = GetGirderAzimuth(pGirL, pBx->GetStation());
	const CDPoint v = GetVectorPlan();
	const double s = std::fabs(az.x * v.y - az.y * v.x);

	if (n == BEAM_UPPER || n == BEAM_LOWER)
	{
		const CDPoint cL0 = pGirL->GetXyGirderDis(pBx->GetStation(), 0.0, kSquare);
		const CDPoint cR0 = pGirR->GetXyGirderDis(pBxR->GetStation(), 0.0, kSquare);
		const CDPoint d = (cR0 - cL0).Unit();
		// The end offsets run along the chord; only their run across the
		// bridge shortens the member in plan.  S and that run are measured
		// in the view: along the plane they are longer by 1 / s.
		const double a = std::fabs(GetVectorFrame(n).x);
		const double dOffL = n == BEAM_UPPER ? m_dEndOffset[0] : m_dEndOffset[6];
		const double dOffR = n == BEAM_UPPER ? m_dEndOffset[1] : m_dEndOffset[7];
		const double dStretch = s > 0.0 ? 1.0 / s : 1.0;
		const CDPoint ptA = cL0 + d * ((a * dOffL + m_S) * dStretch);
		const CDPoint ptB = cR0 - d * ((a * dOffR + m_S) * dStretch);
		return (ptB - ptA).GetLength();
	}

	// The diagonals lie in the bracing plane: only the run of the diagonal
	// (and of its end offsets, taken along it in that view) is stretched
	// back.
	const CDPoint p4 = GetPointFrame(4);
	const BOOL bLeft = n == BEAM_DIAGONAL_LEFT;
	const CDPoint pEnd = GetPointFrame(bLeft ? (m_nType == 0 ? 0 : 1) : (m_nType == 0 ? 2 : 3));
	const double dOffsets = bLeft ? m_dEndOffset[2] + m_dEndOffset[3] : m_dEndOffset[4] + m_dEndOffset[5];
	const CDPoint u = (p4 - pEnd).Unit();
	const double dStretch = std::sqrt(u.x * u.x / (s * s) + u.y * u.y);
	return ((p4 - pEnd).GetLength() - dOffsets) * dStretch;
}

double CVBracing::GetJewonSplice(long nSplice, long nKind) const
{
	if (nKind == 2)
		return (nSplice >= SPLICE_LT && nSplice <= SPLICE_CEN) ? m_T : 0.0;
	if (nKind != 0 && nKind != 1)
		return 0.0;
	const BOOL bHeight = nKind == 0;
	switch (nSplice)
	{
	case SPLICE_LT: return bHeight ? m_uL1 + m_uL2 : m_uL3 + m_uL4;
	case SPLICE_LD: return bHeight ? m_dL1 + m_dL2 : m_dL3 + m_dL4;
	case SPLICE_RT: return bHeight ? m_uR1 + m_uR2 : m_uR3 + m_uR4;
	case SPLICE_RD: return bHeight ? m_dR1 + m_dR2 : m_dR3 + m_dR4;
	case SPLICE_CEN: return bHeight ? m_C1 + m_C2 : m_C3 + m_C4;
	default: return 0.0;
	}
}

CDPoint CVBracing::GetCenterSplice(long nSplice) const
{
	if (nSplice < SPLICE_LT || nSplice > SPLICE_CEN)
		return CDPoint(0.0, 0.0);
	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	if (pGirL == NULL)
		return CDPoint(0.0, 0.0);

	// Chord k's reference line lies e_k inside its frame line: the depth
	// less the centroid's distance from the back.
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pGirL);
	const BOOL bAtCentroid = pOpt != NULL && pOpt->GetInstallBeamAtCenter();
	double e[2];
	for (long k = 0; k < 2; ++k)
	{
		const CSteelMaterialData* pData = m_pSteelMaterialData[k];
		const double h = pData ? pData->m_dH : 0.0;
		const double c = bAtCentroid ? CentroidFromBack(pData) : h / 2.0;
		e[k] = h - c;
	}

	const CDPoint p4 = GetPointFrame(4);
	if (nSplice == SPLICE_CEN)
		return m_nType == 0 ? CDPoint(p4.x, p4.y + e[1]) : CDPoint(p4.x, p4.y - e[0]);

	CDPoint hl[10];
	pGirL->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint m = Mid(hl[1], hl[2]);
	CPlateGirderApp* pGirR = pGirL->m_pRight;
	const double vs1 = m_pVStiff ? m_pVStiff->m_dWidth[1] : 0.0;
	const double tw = pGirL->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	// Outer edges of the stiffeners the gussets are bolted to: G1's pair
	// here (its right face) and G2's pair at the frame's Bx on G2 (its left
	// face), whichever member G2's set holds, each beside its own web; G2's
	// centre line as the frame points take it.
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, FALSE) : NULL;
	const double dStaR = pBxR ? pBxR->GetStation() : pBx->GetStation();
	const double dWR = pGirR ? pGirR->GetWidthOnStation(dStaR, TRUE, TRUE) : 0.0;
	const double twR = pGirR ? pGirR->GetThickFactByStation(dStaR, 2, FALSE) : tw;
	const CSection* pSecR = pBxR ? pBxR->GetSection() : NULL;
	const CVStiff* pVStiffR = pSecR ? pSecR->GetVStiff() : NULL;
	const double vsR = pVStiffR ? pVStiffR->m_dWidth[0] : 0.0;
	const double xL = m.x + tw / 2.0 + vs1;
	const double xR = hl[7].x + dWR / 2.0 - twR / 2.0 - vsR;

	CDPoint ptStart;
	CDPoint vDir;
	double x = 0.0;
	switch (nSplice)
	{
	case SPLICE_LT:
		ptStart = GetPointFrame(0) - CDPoint(0.0, e[0]);
		vDir = GetVectorFrame(0);
		x = xL;
		break;
	case SPLICE_LD:
		ptStart = GetPointFrame(1) + CDPoint(0.0, e[1]);
		vDir = GetVectorFrame(1);
		x = xL;
		break;
	case SPLICE_RT:
		ptStart = GetPointFrame(2) - CDPoint(0.0, e[0]);
		vDir = GetVectorFrame(0);
		x = xR;
		break;
	default:
		ptStart = GetPointFrame(3) + CDPoint(0.0, e[1]);
		vDir = GetVectorFrame(1);
		x = xR;
		break;
	}
	CDPoint ptOut(0.0, 0.0);
	GetXyLineIntersect(ptStart, vDir, CDPoint(x, 0.0), CDPoint(0.0, 1.0), &ptOut);
	return ptOut;
}

// --- plan

void CVBracing::GetXyBaseLR(CDPoint& ptL, CDPoint& ptR) const
{
	GetCrossFrameXyBaseLR(GetBx(), ptL, ptR);
}

CDPoint CVBracing::GetVectorPlan() const
{
	return GetCrossFrameVectorPlan(GetBx());
}

BOOL CVBracing::IsSkew() const
{
	return IsCrossFrameSkew(GetBx(), GetVectorPlan());
}
