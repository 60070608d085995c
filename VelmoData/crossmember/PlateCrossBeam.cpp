#include "VelmoData/crossmember/PlateCrossBeam.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/CrossFramePlan.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "common/geometry/Intersect.h"
#include "common/geometry/Tangent.h"
#include "common/text/Rounding.h"

#include <mfc/RecordVersion.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
// Spare words of the record: one after the type block, eight after the
// options.
constexpr int kSpareAfterOptions = 8;
// Fillers thinner than this are not made; the bolt grip stays the web's (mm).
constexpr double kMinFillerThick = 9.0;
// Bracket-board cross beams share a mark only on girders within 1 mm in height.
constexpr double kBracketBoardHeightTol = 1.0;

// The girder's stiffener pair held by a Bx's member set.
CVStiff* CrossBeamVStiffOfBx(const CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx ? pBx->GetSection() : NULL;
	return pSec ? pSec->GetVStiff() : NULL;
}

double HeightAtBx(const CPlateBasicIndex* pBx)
{
	if (pBx == NULL || pBx->GetGirder() == NULL)
		return 0.0;
	return pBx->GetGirder()->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
}
}  // namespace

CPlateCrossBeam::CPlateCrossBeam(CSection* pSection)
	: m_pSection(pSection), m_pVStiff(NULL), m_pSteelMaterialData(NULL)
{
	for (CDPoint& p : m_xyScratch)
		p = CDPoint(0.0, 0.0);
	InitData();
	m_pVStiff = new CVStiff(pSection);
	m_pSteelMaterialData = new CSteelMaterialData;
	m_pSteelMaterialData->m_nType = 0;
	m_pSteelMaterialData->m_nJewon = 0;
}

CPlateCrossBeam::~CPlateCrossBeam()
{
	delete m_pVStiff;
	delete m_pSteelMaterialData;
}

void CPlateCrossBeam::InitData()
{
	// 1. Layout values.
	m_nLevelType = 0;
	m_bBracketLeft = m_bBracketRight = 1;
	m_nType = TYPE_ROLLED;
	m_bL1 = m_bL2 = m_bL3 = m_bL4 = 50.0;
	m_bR1 = m_bR2 = m_bR3 = m_bR4 = 50.0;
	m_LH = m_RH = 200.0;
	m_LHB = m_RHB = 500.0;
	m_wB = m_wR = m_wH = 20.0;
	m_wE = m_tlE = m_trE = 5;
	m_wF = m_tlF = m_trF = 100;
	m_tlH = m_trH = 400.0;

	// 2. A working section from which the splice defaults are derived; it
	// is cleared again in step 9.
	m_P = 500.0;
	m_H = 1200.0;
	m_T1 = m_T2 = m_T3 = 12.0;
	m_uM = m_uN = m_dM = m_dN = 100.0;

	// 3-7. Bracket flange and web splices.
	uA = 50.0;
	uB = (uC1 / 2.0 + 2.0 * uC + 70.0 > m_P) ? 1 : 2;
	uC = uC1 = 50.0;
	uD = (m_uM - m_T3 / 2.0 - 20.0) / 2.0;
	uE = 0;
	uF = 0.0;
	uW = 2.0 * uD;
	uT = 10.0;
	dA = uA;
	dB = uB;
	dC = uC;
	dC1 = uC1;
	dD = uD;
	dE = 0;
	dF = 0.0;
	dW = uW;
	dT = uT;
	sA = uA;
	sB = uB - 1;
	sC = uC;
	sC1 = uC1;
	sF = 100.0;
	sE = static_cast<long>((m_H - 80.0) * 0.01 - 1.0);
	sW = sE * sF + 2.0 * sA;
	sT = m_T3;
	dL = uL = sL = 80.0;

	// 8. Web stiffeners about 1 m apart over a 2 m bay, anchors with them.
	const double e = 2000.0 - 2.0 * m_P;
	const double h = e - 2.0 * (sA + sB * sC);
	long n = static_cast<long>(Round(h * 0.001, 0)) - 1;
	if (n < 1)
		n = 0;
	if (n > kMaxVStiff)
		n = kMaxVStiff;
	m_nVStiffsu = n;
	m_nAnchorsu = n;
	for (long i = 0; i < n; ++i)
	{
		m_dVStiffDis[i] = h / (n + 1);
		if (i == 0)
			m_dVStiffDis[i] += (e - h) / 2.0;
		m_dAnchorDis[i] = m_dVStiffDis[i];
	}
	if (n != 0)
	{
		m_vW = Round(m_dM - (m_T3 / 2.0 + 10.0), -1);
		m_vT = m_T3;
		m_vL = m_H;
	}

	// 9. Clearing the working section.
	m_nOption1 = 0;
	m_H = m_T1 = m_T2 = m_T3 = m_P = 0.0;
	m_uN = m_uM = m_dN = m_dM = m_X = 0.0;
	m_vW = m_vT = m_vL = m_hW = m_hT = 0.0;
	m_nVStiffsu = m_nStringer = m_nAnchorsu = m_nHStiffUppersu = m_nHStiffLowersu = 0;
	m_cVStiffSide = 0;
	for (long i = 0; i < kMaxVStiff; ++i)
		m_dVStiffDis[i] = 0.0;
	for (long i = 0; i < kMaxAnchor; ++i)
		m_dAnchorDis[i] = 0.0;
	m_bBracketBoard = 1;

	// 10. Girder stiffener, bolts and plate options.
	m_vTG = 12.0;
	m_vWG = 150.0;
	m_vW1G = 0.0;
	m_dBoltInterval = 80.0;
	m_bBoltLengthCalc = 0;
	m_nOption2 = 1;
	m_nOption3 = 0;
	m_nFillerType = 0;
	m_nFillerThick = 0;
	m_nOption4 = 0;
	m_bMomentSplice = 0;
	m_bConnectionPlate = 0;
	m_bConnectionPlateOuter = 0;
	m_bHunchTopConnect = 0;
	m_uM1 = m_uD1 = m_uE1 = m_uF1 = m_uB1 = 0.0;
	m_dM1 = m_dD1 = m_dE1 = m_dF1 = m_dB1 = 0.0;
	m_bSectionCheck = 0;
}

void CPlateCrossBeam::Serialize(CArchive& ar)
{
	SerializeSpliceBase(ar);
	if (m_pVStiff == NULL)
		m_pVStiff = new CVStiff(m_pSection);
	if (m_pSteelMaterialData == NULL)
		m_pSteelMaterialData = new CSteelMaterialData;

	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << m_nOption1;
		ar << m_H << m_T1 << m_T2 << m_T3 << m_P << m_uN << m_uM << m_dN << m_dM << m_X << m_vW << m_vT << m_vL;
		ar << m_hW << m_hT;
		ar << m_nVStiffsu << m_nAnchorsu << m_nHStiffUppersu << m_nHStiffLowersu;
		ar << m_cVStiffSide << m_bBracketBoard;
		for (long i = 0; i < kMaxVStiff; ++i)
			ar << m_dVStiffDis[i] << m_dAnchorDis[i];
		ar << m_nStringer;
		ar << m_nLevelType << m_bBracketLeft << m_bBracketRight << m_nType;
		ar << static_cast<long>(0);
		ar << m_bL1 << m_bL2 << m_bL3 << m_bL4 << m_bR1 << m_bR2 << m_bR3 << m_bR4;
		ar << m_LH << m_LHB << m_RH << m_RHB;
		m_pVStiff->Serialize(ar);
		ar << m_wB << m_wR << m_wH << m_wE << m_wF << m_tlH << m_tlE << m_tlF << m_trH << m_trE << m_trF;
		ar << m_vTG << m_vWG << m_vW1G;
		ar << m_dBoltInterval;
		ar << m_bBoltLengthCalc << m_nOption2 << m_nOption3 << m_nFillerType;
		for (int i = 0; i < kSpareAfterOptions; ++i)
			ar << static_cast<long>(0);
		ar << m_nOption4 << m_bMomentSplice;
		ar << m_bHunchTopConnect;
		ar << m_bConnectionPlate << m_bConnectionPlateOuter;
		ar << m_uM1 << m_uD1 << m_uE1 << m_uF1 << m_uB1 << m_dM1 << m_dD1 << m_dE1 << m_dF1 << m_dB1;
		m_pSteelMaterialData->Serialize(ar);
		ar << m_bSectionCheck;
		return;
	}

	long nVersion = 0;
	long nSpare = 0;
	ar >> nVersion;
	// A record of a later program has a layout this one does not know.
	AfxCheckRecordVersion(nVersion, kVersion, "CPlateCrossBeam");
	ar >> m_nOption1;
	ar >> m_H >> m_T1 >> m_T2 >> m_T3 >> m_P >> m_uN >> m_uM >> m_dN >> m_dM >> m_X >> m_vW >> m_vT >> m_vL;
	ar >> m_hW >> m_hT;
	long nVStiff = 0;
	long nAnchor = 0;
	ar >> nVStiff >> nAnchor >> m_nHStiffUppersu >> m_nHStiffLowersu;
	// The spacings are read up to these counts: nine places each.
	ar.CheckCount(nVStiff, kMaxVStiff);
	ar.CheckCount(nAnchor, kMaxAnchor);
	m_nVStiffsu = nVStiff;
	m_nAnchorsu = nAnchor;
	ar >> m_cVStiffSide >> m_bBracketBoard;
	for (long i = 0; i < kMaxVStiff; ++i)
		ar >> m_dVStiffDis[i] >> m_dAnchorDis[i];
	ar >> m_nStringer;
	ar >> m_nLevelType >> m_bBracketLeft >> m_bBracketRight >> m_nType;
	ar >> nSpare;
	ar >> m_bL1 >> m_bL2 >> m_bL3 >> m_bL4 >> m_bR1 >> m_bR2 >> m_bR3 >> m_bR4;
	ar >> m_LH >> m_LHB >> m_RH >> m_RHB;
	m_pVStiff->Serialize(ar);
	ar >> m_wB >> m_wR >> m_wH >> m_wE >> m_wF >> m_tlH >> m_tlE >> m_tlF >> m_trH >> m_trE >> m_trF;
	ar >> m_vTG >> m_vWG >> m_vW1G;
	if (nVersion < 4)
		m_vW1G = m_vWG;
	ar >> m_dBoltInterval;
	ar >> m_bBoltLengthCalc >> m_nOption2 >> m_nOption3 >> m_nFillerType;
	for (int i = 0; i < kSpareAfterOptions; ++i)
		ar >> nSpare;
	ar >> m_nOption4 >> m_bMomentSplice;
	if (nVersion > 1)
		ar >> m_bHunchTopConnect;
	ar >> m_bConnectionPlate >> m_bConnectionPlateOuter;
	ar >> m_uM1 >> m_uD1 >> m_uE1 >> m_uF1 >> m_uB1 >> m_dM1 >> m_dD1 >> m_dE1 >> m_dF1 >> m_dB1;
	if (nVersion > 0)
		m_pSteelMaterialData->Serialize(ar);
	if (nVersion > 2)
		ar >> m_bSectionCheck;
}

CPlateBasicIndex* CPlateCrossBeam::GetBx() const
{
	if (m_pSection != NULL)
		return m_pSection->GetBx();
	return CPlateBxObject::GetBx();
}

void CPlateCrossBeam::SetSteelMaterial(CSteelMaterialData* pData)
{
	if (pData == m_pSteelMaterialData)
		return;
	delete m_pSteelMaterialData;
	m_pSteelMaterialData = pData;
}

BOOL CPlateCrossBeam::IsSamePlateJewon(const CPlateCrossBeam* p) const
{
	if (p == NULL)
		return FALSE;
	const CPlateCrossBeam& o = *p;
	if (m_nLevelType != o.m_nLevelType || m_bBracketLeft != o.m_bBracketLeft || m_bBracketRight != o.m_bBracketRight ||
		m_nType != o.m_nType)
		return FALSE;
	if (m_bL1 != o.m_bL1 || m_bL2 != o.m_bL2 || m_bL3 != o.m_bL3 || m_bL4 != o.m_bL4 || m_bR1 != o.m_bR1 ||
		m_bR2 != o.m_bR2 || m_bR3 != o.m_bR3 || m_bR4 != o.m_bR4)
		return FALSE;
	if (m_LH != o.m_LH || m_LHB != o.m_LHB || m_RH != o.m_RH || m_RHB != o.m_RHB)
		return FALSE;
	if (m_wB != o.m_wB || m_wR != o.m_wR || m_wH != o.m_wH || m_wE != o.m_wE || m_wF != o.m_wF)
		return FALSE;
	if (m_tlH != o.m_tlH || m_tlE != o.m_tlE || m_tlF != o.m_tlF || m_trH != o.m_trH || m_trE != o.m_trE ||
		m_trF != o.m_trF)
		return FALSE;
	if (m_nOption1 != o.m_nOption1)
		return FALSE;
	if (m_H != o.m_H || m_T1 != o.m_T1 || m_T2 != o.m_T2 || m_T3 != o.m_T3 || m_P != o.m_P || m_uN != o.m_uN ||
		m_uM != o.m_uM || m_dN != o.m_dN || m_dM != o.m_dM || m_X != o.m_X || m_vW != o.m_vW || m_vT != o.m_vT ||
		m_vL != o.m_vL || m_hW != o.m_hW || m_hT != o.m_hT)
		return FALSE;
	if (m_nVStiffsu != o.m_nVStiffsu || m_nStringer != o.m_nStringer || m_nAnchorsu != o.m_nAnchorsu ||
		m_nHStiffUppersu != o.m_nHStiffUppersu || m_nHStiffLowersu != o.m_nHStiffLowersu)
		return FALSE;
	if (m_cVStiffSide != o.m_cVStiffSide || m_bBracketBoard != o.m_bBracketBoard)
		return FALSE;
	if (m_nOption2 != o.m_nOption2 || m_nOption3 != o.m_nOption3)
		return FALSE;
	// One mark is one detail drawing: the splice plates and their bolts, the
	// girder stiffener they lap (filler thickness, the flange splice plate's
	// slot round it) and the filler, moment and connection plates are drawn
	// and fabricated from it, so cross beams that differ there are not one
	// piece.
	if (!IsSameJointPlates(o))
		return FALSE;
	if (m_bBracketBoard && o.m_bBracketBoard)
	{
		if (std::fabs(HeightAtBx(GetBx()) - HeightAtBx(o.GetBx())) > kBracketBoardHeightTol)
			return FALSE;
	}
	for (long i = 0; i < m_nVStiffsu && i < kMaxVStiff; ++i)
		if (m_dVStiffDis[i] != o.m_dVStiffDis[i])
			return FALSE;
	for (long i = 0; i < m_nAnchorsu && i < kMaxAnchor; ++i)
		if (m_dAnchorDis[i] != o.m_dAnchorDis[i])
			return FALSE;
	return m_uM1 == o.m_uM1 && m_uD1 == o.m_uD1 && m_uE1 == o.m_uE1 && m_uF1 == o.m_uF1 && m_uB1 == o.m_uB1 &&
		   m_dM1 == o.m_dM1 && m_dD1 == o.m_dD1 && m_dE1 == o.m_dE1 && m_dF1 == o.m_dF1 && m_dB1 == o.m_dB1;
}

bool CPlateCrossBeam::IsSameJointPlates(const CPlateCrossBeam& o) const
{
	if (!(static_cast<const CPlateSpliceBase&>(*this) == static_cast<const CPlateSpliceBase&>(o)))
		return false;
	if (m_vTG != o.m_vTG || m_vWG != o.m_vWG || m_vW1G != o.m_vW1G)
		return false;
	if (m_nFillerType != o.m_nFillerType || m_bMomentSplice != o.m_bMomentSplice ||
		m_bConnectionPlate != o.m_bConnectionPlate || m_bConnectionPlateOuter != o.m_bConnectionPlateOuter)
		return false;
	// A rolled cross beam is named on its sheet by its catalogue section.
	if (m_nType == TYPE_ROLLED && m_pSteelMaterialData != NULL && o.m_pSteelMaterialData != NULL)
		return m_pSteelMaterialData->m_nType == o.m_pSteelMaterialData->m_nType &&
			   m_pSteelMaterialData->m_nJewon == o.m_pSteelMaterialData->m_nJewon;
	return true;
}

CPlateCrossBeam& CPlateCrossBeam::operator<<=(const CPlateCrossBeam& o)
{
	if (this == &o)
		return *this;
	CPlateGirderApp* pGir = m_pGir;
	POSITION pos = m_pos;
	CPlateSpliceBase::operator=(o);
	m_pGir = pGir;
	m_pos = pos;

	m_nOption1 = o.m_nOption1;
	m_nType = o.m_nType;
	m_H = o.m_H;
	m_T1 = o.m_T1;
	m_T2 = o.m_T2;
	m_T3 = o.m_T3;
	m_P = o.m_P;
	m_uN = o.m_uN;
	m_uM = o.m_uM;
	m_dN = o.m_dN;
	m_dM = o.m_dM;
	m_X = o.m_X;
	m_vW = o.m_vW;
	m_vT = o.m_vT;
	m_vL = o.m_vL;
	m_hW = o.m_hW;
	m_hT = o.m_hT;
	m_nVStiffsu = o.m_nVStiffsu;
	m_nStringer = o.m_nStringer;
	m_nAnchorsu = o.m_nAnchorsu;
	m_nHStiffUppersu = o.m_nHStiffUppersu;
	m_nHStiffLowersu = o.m_nHStiffLowersu;
	m_cVStiffSide = o.m_cVStiffSide;
	m_bBracketBoard = o.m_bBracketBoard;
	m_nOption2 = o.m_nOption2;
	m_nOption3 = o.m_nOption3;
	m_nLevelType = o.m_nLevelType;
	m_LH = o.m_LH;
	m_LHB = o.m_LHB;
	m_RH = o.m_RH;
	m_RHB = o.m_RHB;
	m_bL1 = o.m_bL1;
	m_bL2 = o.m_bL2;
	m_bL3 = o.m_bL3;
	m_bL4 = o.m_bL4;
	m_bR1 = o.m_bR1;
	m_bR2 = o.m_bR2;
	m_bR3 = o.m_bR3;
	m_bR4 = o.m_bR4;
	m_wB = o.m_wB;
	m_wR = o.m_wR;
	m_wH = o.m_wH;
	m_wE = o.m_wE;
	m_wF = o.m_wF;
	m_tlH = o.m_tlH;
	m_tlE = o.m_tlE;
	m_tlF = o.m_tlF;
	m_trH = o.m_trH;
	m_trE = o.m_trE;
	m_trF = o.m_trF;
	m_vTG = o.m_vTG;
	m_vWG = o.m_vWG;
	m_vW1G = o.m_vW1G;
	m_uM1 = o.m_uM1;
	m_uD1 = o.m_uD1;
	m_uE1 = o.m_uE1;
	m_uF1 = o.m_uF1;
	m_uB1 = o.m_uB1;
	m_dM1 = o.m_dM1;
	m_dD1 = o.m_dD1;
	m_dE1 = o.m_dE1;
	m_dF1 = o.m_dF1;
	m_dB1 = o.m_dB1;
	if (m_pSteelMaterialData != NULL && o.m_pSteelMaterialData != NULL)
		*m_pSteelMaterialData <<= *o.m_pSteelMaterialData;
	return *this;
}

// The heights on a web h high of c horizontal stiffeners: at fOne of it
// for one, at fFirst and fSecond for two; a single 0 for any other count.
static long StiffenerHeights(long c, double h, double fOne, double fFirst, double fSecond, double* pOut)
{
	if (c == 1)
		pOut[0] = fOne * h;
	else if (c == 2)
	{
		pOut[0] = fFirst * h;
		pOut[1] = fSecond * h;
	}
	else
		pOut[0] = 0.0;
	return c;
}

long CPlateCrossBeam::GetHStiffUpperDistRate(double* pOut) const
{
	return StiffenerHeights(m_nHStiffUppersu, m_H, 0.2, 0.14, 0.36, pOut);
}

long CPlateCrossBeam::GetHStiffLowerDistRate(double* pOut) const
{
	return StiffenerHeights(m_nHStiffLowersu, m_H, 0.8, 0.64, 0.86, pOut);
}

double CPlateCrossBeam::GetFillerThick() const
{
	// In whole micrometres: the difference of two thicknesses in tenths of
	// a millimetre falls a hair short of the whole number in binary
	// (19.4 - 10.4), and a 9 mm filler must stay 9 mm for the drawing of
	// the filler and for its own bolts.
	constexpr double kPerMm = 1000.0;
	const double d = m_nFillerType == 1 ? m_vTG - m_T3 : m_nFillerType == 2 ? (m_vTG - m_T3) / 2.0 : 0.0;
	return std::round(d * kPerMm) / kPerMm;
}

long CPlateCrossBeam::StoreFillerThick()
{
	m_nFillerThick = static_cast<long>(GetFillerThick());
	return m_nFillerThick;
}

double CPlateCrossBeam::GetFillerBoltLength(CPlateBasicIndex* pBx, BOOL bLeft) const
{
	if (pBx == NULL || pBx->GetSection() == NULL)
		return 0.0;
	if (!bLeft)
	{
		CPlateGirderApp* pGir = pBx->GetGirder();
		CPlateGirderApp* pNext = pGir ? pGir->m_pRight : NULL;
		if (pNext == NULL)
			return 0.0;
		pBx = pBx->GetBxMatchByCrossBeam(pNext, TRUE);
		if (pBx == NULL || pBx->GetSection() == NULL)
			return 0.0;
	}
	const CVStiff* pVStiff = CrossBeamVStiffOfBx(pBx);
	if (pVStiff == NULL)
		return 0.0;
	const double t = pVStiff->m_dThick[bLeft ? 1 : 0];
	double d = 0.0;
	if (m_nFillerType == 1)
		d = t - m_T3;
	else if (m_nFillerType == 2)
		d = (t - m_T3) / 2.0;
	else
		return 0.0;
	if (d < kMinFillerThick)
		return 0.0;
	return m_nFillerType == 1 ? m_T3 + Round(d, 0) : m_T3 + 2.0 * Round(d, 0);
}

void CPlateCrossBeam::SetHSteelData()
{
	if (m_nType != TYPE_ROLLED || m_pSteelMaterialData == NULL)
		return;
	const CSteelMaterialData* p = m_pSteelMaterialData;
	m_H = p->m_dH - 2.0 * p->m_dT2;
	m_T1 = m_T2 = p->m_dT2;
	m_T3 = p->m_dT1;
	m_uM = m_dM = p->m_dB / 2.0;
}

BOOL CPlateCrossBeam::IsLeftHBGu() const
{
	CPlateBasicIndex* pBx = GetBx();
	CHBracingGusset* pGu = pBx ? pBx->GetHBracingGusset() : NULL;
	return pGu != NULL && pGu->m_dPlateLength[1] > 0.0;
}

BOOL CPlateCrossBeam::IsRightHBGu() const
{
	CPlateBasicIndex* pBx = GetBx();
	if (pBx == NULL)
		return FALSE;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateGirderApp* pNext = pGir ? pGir->m_pRight : NULL;
	CPlateBasicIndex* pBxR = pNext ? pBx->GetBxMatchByCrossBeam(pNext, TRUE) : pBx;
	CHBracingGusset* pGu = pBxR ? pBxR->GetHBracingGusset() : NULL;
	return pGu != NULL && pGu->m_dPlateLength[0] > 0.0;
}

// --- placement

namespace
{
using geo::kSquare;
// Bracket-line rule whose splice points follow the cross beam's top line.
const char* const kBeamBracketAlongTopLine = "일반타입";

using geo::Mid;

// a / b where b is a direction component that never vanishes for a real
// cross beam; the guard keeps damaged data finite.
double PerComponent(double a, double b)
{
	return b == 0.0 ? 0.0 : a / b;
}

// a / u.x: the length along a top line of direction u over a run a across
// the bridge.
double AlongRun(double a, const CDPoint& u)
{
	return PerComponent(a, u.x);
}
}  // namespace

void CPlateCrossBeam::GetCrossXyDom(CDPoint* xy) const
{
	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	CPlateGirderApp* pGirR = pGirL ? pGirL->m_pRight : NULL;
	if (pGirR == NULL)
		return;
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pGirR, FALSE);
	const double dSta = pBx->GetStation();
	const double dStaR = pBxR ? pBxR->GetStation() : dSta;
	// The right end laps G2's stiffener pair at bxR, whichever member its
	// set holds (a cross beam, a bracing frame or the pair alone).
	const CVStiff* pVStiffR = CrossBeamVStiffOfBx(pBxR);

	CDPoint hl[10];
	pGirL->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint cL = Mid(hl[1], hl[2]);
	const double twL = pGirL->GetThickFactByStation(dSta, 2, FALSE);
	const double twR = pGirR->GetThickFactByStation(dStaR, 2, FALSE);
	const double dWL = pGirL->GetWidthOnStation(dSta, TRUE, TRUE);
	const double dWR = pGirR->GetWidthOnStation(dStaR, TRUE, TRUE);
	const double oL = dWL / 2.0 - twL / 2.0;
	const double oR = dWR / 2.0 - twR / 2.0;
	const double vsL = m_pVStiff ? m_pVStiff->m_dWidth[1] : 0.0;
	const double vsR = pVStiffR ? pVStiffR->m_dWidth[0] : 0.0;
	const double w = m_nType == TYPE_ROLLED ? 0.0 : 2.0 * (uA + uB * uC) + uC1;

	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pGirL);
	const BOOL bAlong = pOpt == NULL || pOpt->GetStrDesignCrossBeamBracketType() == kBeamBracketAlongTopLine;

	// An end without a bracket moves a run d across the bridge along the
	// top line; an upright top line (damaged data) has no such run.
	auto moveAlong = [](CDPoint& pt, double d, const CDPoint& u, double dSign) {
		if (u.x == 0.0)
			return;
		pt = pt + CDPoint(d, AlongRun(d * u.y, u)) * dSign;
	};

	if (m_LH > 0.0 && m_RH > 0.0)
	{
		// Below both girder tops.
		const double yL = cL.y - (m_T2 + m_LH);
		const double yR = hl[7].y - (m_T2 + m_RH);
		xy[0] = CDPoint(cL.x + twL / 2.0, yL);
		xy[7] = CDPoint(hl[7].x + dWR / 2.0 - twR / 2.0, yR);
		const CDPoint u = bAlong ? (xy[7] - xy[0]).Unit() : CDPoint(1.0, 0.0);
		if (!m_bBracketLeft)
			moveAlong(xy[0], vsL + m_bL4, u, 1.0);
		if (!m_bBracketRight)
			moveAlong(xy[7], vsR + m_bR4, u, -1.0);
		xy[8] = CDPoint(cL.x - twL / 2.0, yL);
		xy[9] = CDPoint(hl[7].x + (dWR + twR) / 2.0, yR);
		const double s = AlongRun(w / 2.0, u) + m_X;
		xy[2] = xy[8] + CDPoint(twL, 0.0) + u * AlongRun(m_P, u);
		xy[1] = xy[2] - u * s;
		xy[3] = xy[2] + u * s;
		xy[5] = xy[9] - CDPoint(twR, 0.0) - u * AlongRun(m_P, u);
		xy[4] = xy[5] - u * s;
		xy[6] = xy[5] + u * s;
		return;
	}

	// Flush with the girder tops.
	xy[0] = hl[2];
	xy[7] = hl[7];
	const CDPoint u = bAlong ? (hl[7] - hl[2]).Unit() : CDPoint(1.0, 0.0);
	if (!m_bBracketLeft)
		moveAlong(xy[0], vsL + m_bL4 - oL, u, 1.0);
	if (!m_bBracketRight)
		moveAlong(xy[7], vsR + m_bR4 - oR, u, -1.0);
	xy[8] = CDPoint(cL.x - twL / 2.0, cL.y);
	xy[9] = CDPoint(hl[7].x + (dWR + twR) / 2.0, hl[7].y);
	const double s = AlongRun(w / 2.0, u) + m_X;
	xy[2] = hl[2] + u * AlongRun(m_P - oL, u);
	xy[1] = xy[2] - u * s;
	xy[3] = xy[2] + u * s;
	xy[5] = hl[7] - u * AlongRun(m_P - oR, u);
	xy[4] = xy[5] - u * s;
	xy[6] = xy[5] + u * s;
}

CDPoint CPlateCrossBeam::GetVectorCross() const
{
	CDPoint xy[10];
	GetCrossXyDom(xy);
	return (xy[4] - xy[3]).Unit();
}

CDPoint CPlateCrossBeam::GetVectorGasset() const
{
	CDPoint xy[10];
	GetCrossXyDom(xy);
	return (xy[3] - xy[2]).Unit();
}

void CPlateCrossBeam::GetXyBaseLR(CDPoint& ptL, CDPoint& ptR) const
{
	GetCrossFrameXyBaseLR(GetBx(), ptL, ptR);
}

CDPoint CPlateCrossBeam::GetVectorPlan() const
{
	return GetCrossFrameVectorPlan(GetBx());
}

BOOL CPlateCrossBeam::IsSkew() const
{
	return IsCrossFrameSkew(GetBx(), GetVectorPlan());
}

double CPlateCrossBeam::GetLengthGirWebToCrWeb(BOOL bLeft) const
{
	CPlateBasicIndex* pBx = GetBx();
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	CPlateGirderApp* pGirR = pGirL ? pGirL->m_pRight : NULL;
	if (pGirR == NULL)
		return 0.0;
	if (bLeft)
		return (m_pVStiff ? m_pVStiff->m_dWidth[1] : 0.0) - m_bL1 - m_bL2;
	const CVStiff* pVStiffR = CrossBeamVStiffOfBx(pBx->GetBxMatchByCrossBeam(pGirR, FALSE));
	if (pVStiffR == NULL)
		return 0.0;
	return pVStiffR->m_dWidth[0] - m_bR1 - m_bR2;
}

CDPoint CPlateCrossBeam::GetGassetPlateVertex(long nIndex, double dOx, double dOy, double dE, double dP, double dNK,
	double dK, double dR, double dC, BOOL bSide, BOOL bEdge, CDPoint vRot, CDPoint vAzimuth)
{
	const double sS = bSide ? 1.0 : -1.0;
	const double sE = bEdge ? 1.0 : -1.0;
	const CDPoint v2 = bSide ? vRot : -vRot;
	const CDPoint v1 = bEdge ? CDPoint(vRot.y, -vRot.x) : CDPoint(-vRot.y, vRot.x);

	CDPoint p[8];
	const CDPoint a = v2 * (dE / vRot.y);
	p[0] = a + v2 * (dP - dE / vRot.y);
	p[1] = p[0] + v1 * dK;
	p[2] = a + CDPoint(sE * dNK, 0.0);
	p[4] = p[2] + CDPoint(0.0, sS * dC);
	if (dR > 0.0)
	{
		p[3] = p[2] - CDPoint(0.4 * dR * sE, 0.0);
		const CDPoint f = (p[1] - p[3]).Unit();
		CDPoint n = CDPoint(f.y, -f.x) * dR;
		if ((bSide != 0) != (bEdge != 0))
			n = -n;
		CDPoint x1(0.0, 0.0);
		CDPoint x2(0.0, 0.0);
		GetXySegmentAndCircle(p[3] + n, p[1] + n, p[4], dR, &x1, &x2);
		p[5] = p[3] + f * (x1 - p[3]).Dot(f);
	}
	const CDPoint pt = (nIndex >= 0 && nIndex < 8) ? p[nIndex] : CDPoint(0.0, 0.0);
	return RotateXyAroundPoint(CDPoint(0.0, 0.0), pt, vAzimuth) + CDPoint(dOx, dOy);
}

CDPoint CPlateCrossBeam::GetPointGassetSupPlateEndBx(CPlateBasicIndex* pBx, CDPoint vDir, BOOL bUpper, BOOL bLeft) const
{
	// Items of the bracket plate table read here: 1 the plate's set-back on
	// the lower flange, 2 and 3 its offsets under the bracket, 19 the bolted
	// switch (a bolted plate has no offsets).
	constexpr long kItemFoot = 1;
	constexpr long kItemAlong = 2;
	constexpr long kItemBelow = 3;
	constexpr long kItemBolted = 19;

	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	if (pGirL == NULL)
		return CDPoint(0.0, 0.0);
	CPlateGirderApp* pGirR = pGirL->m_pRight ? pGirL->m_pRight : pGirL;
	const double dSta = pBx->GetStation();
	const double h = pGirL->GetHeightGirderByStaAng(dSta, 0.0, kSquare, 1, 0);
	// A full-depth cross beam has no support plate.
	if (h == m_H)
		return CDPoint(0.0, 0.0);

	CDPoint xy[10];
	GetCrossXyDom(xy);
	CDPoint hl[10];
	pGirL->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint cL = Mid(hl[1], hl[2]);
	const CDPoint g = (xy[3] - xy[2]).Unit();

	CDararIzidurApp* pBridge = pGirL->GetBridgeApp();
	double j1 = 0.0;
	double j2 = 0.0;
	double j3 = 0.0;
	if (pBridge != NULL)
	{
		const long j19 = static_cast<long>(pBridge->GetGussetPlateJewon(pBx, 0, kItemBolted));
		j1 = pBridge->GetGussetPlateJewon(pBx, 0, kItemFoot);
		if (j19 == 0)
		{
			j2 = pBridge->GetGussetPlateJewon(pBx, 0, kItemAlong);
			j3 = pBridge->GetGussetPlateJewon(pBx, 0, kItemBelow);
		}
	}

	if (bUpper)
	{
		if (bLeft)
			return CDPoint(xy[2].x - j2, xy[2].y - j2 * g.y - m_H - m_T1 - j3);
		return CDPoint(xy[5].x + j2, xy[5].y + j2 * g.y - m_H - m_T1 - j3);
	}
	if (bLeft)
	{
		const double dWlL = pGirL->GetWidthOnStation(dSta, FALSE, TRUE);
		return CDPoint(cL.x + dWlL / 2.0 - PerComponent(j1, vDir.y), cL.y - h);
	}
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pGirR, FALSE);
	const double dStaR = pBxR ? pBxR->GetStation() : dSta;
	const double hR = pGirR->GetHeightGirderByStaAng(dStaR, 0.0, kSquare, 1, 0);
	const double dWuR = pGirR->GetWidthOnStation(dStaR, TRUE, TRUE);
	const double dWlR = pGirR->GetWidthOnStation(dStaR, FALSE, TRUE);
	return CDPoint(hl[7].x + dWuR / 2.0 - dWlR / 2.0 + PerComponent(j1, vDir.y), hl[7].y - hR);
}
