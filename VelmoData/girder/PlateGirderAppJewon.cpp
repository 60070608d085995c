// Member dimensions of a girder by member mark code: the length, width and
// thickness (mm) that the bills of materials, the steel tables, drawings and
// reports list for every plate of the girder and of the members attached
// to it.  Each dispatcher forwards a code to one query per piece or reads
// the member's stored dimensions; a code whose member is missing at the Bx
// gives 0.
//
// Cross beam values by role and the CPlateCrossBeam field that the
// cross-beam piece generators use for each (the dimensions below are read
// from the same fields so that a stored dimension agrees with the built
// plate):
//
//   role                                  field
//   web height                            m_H
//   lower / upper flange thickness        m_T1 / m_T2
//   web thickness                         m_T3
//   bracket length                        m_P
//   half upper / lower flange width       m_uM / m_dM
//   upper / lower bracket plate half      m_uN / m_dN (the flare N of the
//     width                                 bracket flange outline)
//   upper / lower bracket plate           m_uM1 / m_dM1 (the bracket end K,
//     extension                             also the connection-side half
//                                           width of the splice plates)
//   first / second end drop below the     m_LH / m_RH
//     slab underside
//   three first / second end flange       none: the flange outline starts
//     set-backs                             where the web plate starts, so
//                                           each set-back is 0
//   first / second end bracket switch     m_bBracketLeft / m_bBracketRight
//   gusset switch                         m_bBracketBoard
//   stored first / second end gusset      m_tlH / m_trH (leg height of the
//     length                                bolted support plate)
//   number of vertical stiffeners         m_nVStiffsu
//   vertical stiffener length, width,     m_vL, m_vW, m_vT
//     thickness
//   horizontal stiffener width,           m_hW, m_hT
//     thickness
//   bracket splice arrangement switch     m_bConnectionPlate (the plates
//     and its type 1 or 2                   are drawn with a connection
//                                           side whenever it is set; no
//                                           field holds a type)
//   bracket splice pitch factor           m_uB1
//   lower splice plate-width switch       none stored: the lower
//                                           bottom-face plate is a half
//                                           plate when the girder at the
//                                           Bx is deeper than m_H and
//                                           m_bBracketBoard is set
//   rolled section (two thicknesses,      m_pSteelMaterialData: m_dT1,
//     section type and column)              m_dT2, m_nType, m_nJewon

#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Hull.h"
#include "common/geometry/VectorArray.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Member mark codes.
constexpr long kUpperFlange = 0;
constexpr long kLowerFlange = 1;
constexpr long kWeb = 2;
constexpr long kHStiffLeft = 3;
constexpr long kHStiffRight = 4;
constexpr long kVStiff = 5;
constexpr long kJijumStiff = 6;
constexpr long kVBracingUpper = 7;
constexpr long kVBracingLower = 8;
constexpr long kVBracingDiagonal = 9;
constexpr long kVBracingGusset = 10;
constexpr long kVBracingBeam = 11;
constexpr long kHBracingGusset = 12;
constexpr long kHBracingGussetPlate = 13;
constexpr long kHBracingBeam = 14;
constexpr long kSpliceUpperOuter = 15;
constexpr long kSpliceUpperInner = 16;
constexpr long kSpliceUpperFiller = 17;
constexpr long kSpliceUpperBolt = 18;
constexpr long kSpliceLowerOuter = 19;
constexpr long kSpliceLowerInner = 20;
constexpr long kSpliceLowerFiller = 21;
constexpr long kSpliceLowerBolt = 22;
constexpr long kSpliceWebMoment = 23;
constexpr long kSpliceWebShear = 24;
constexpr long kSpliceWebFiller = 25;
constexpr long kSpliceWebBolt = 26;
constexpr long kCrWeb = 27;
constexpr long kCrFlangeUpper = 28;
constexpr long kCrFlangeLower = 29;
constexpr long kCrHSteel = 30;
constexpr long kCrBracketWeb = 31;
constexpr long kCrBracketUpper = 32;
constexpr long kCrBracketLower = 33;
constexpr long kCrBracketGusset = 34;
constexpr long kCrBracketGussetPlate = 35;
constexpr long kCrVStiff = 36;
constexpr long kCrHStiff = 37;
constexpr long kCrSpliceUpperUpper = 38;
constexpr long kCrSpliceUpperLower = 39;
constexpr long kCrSpliceLowerUpper = 40;
constexpr long kCrSpliceLowerLower = 41;
constexpr long kCrSpliceWebMoment = 42;
constexpr long kCrSpliceWebShear = 43;
constexpr long kCrSpliceWebFiller = 44;
constexpr long kCrSpliceBolt = 45;
// Codes 46 to 64 name the same pieces of a cross beam away from a support.
constexpr long kCrGeneralFirst = 46;
constexpr long kCrGeneralLast = 64;
constexpr long kCrGeneralShift = kCrGeneralFirst - kCrWeb;
constexpr long kStud = 127;
constexpr long kSquareStud = 128;
constexpr long kSlabAnchor = 129;
constexpr long kSolePlate = 130;
constexpr long kFacePlate = 131;
constexpr long kLiftLugPlate = 132;
constexpr long kLiftLugRing = 133;
constexpr long kLiftLugStiff = 134;
constexpr long kJackupLeft = 135;
constexpr long kJackupRight = 136;
constexpr long kJackupSolePlate = 137;
constexpr long kStagingRingA = 138;
constexpr long kStagingRingB = 139;

// Face plates are listed with a fixed section.
constexpr double kFacePlateWidth = 100.0;
constexpr double kFacePlateThick = 10.0;
// A vertical bracing gusset corner outside the five is listed 100 wide and long.
constexpr double kVBracingOtherCorner = 100.0;
constexpr long kVBracingCorners = 5;
// Rows of the jack-up sole plate table of a support; values: length,
// thickness, width.
constexpr long kJackupSoleRows = 2;
constexpr long kJackupSoleLength = 0;
constexpr long kJackupSoleThick = 1;
constexpr long kJackupSoleWidth = 2;
// Lifting-lug plate thicknesses: value 7 ("T") for the lug, 11 ("lT") for
// its ring and 10 for its stiffener, of the first lug row.
constexpr long kLiftLugThickValue[3] = {7, 11, 10};
// The bracket plate table item that gives the width and thickness of the
// bracket reinforcing plate, and the two set-backs of its supporting plate.
constexpr long kGussetItemThick = 0;
constexpr long kGussetItemWidth = 2;
constexpr long kGussetItemBoardWidth = 4;
constexpr long kGussetItemSetBackA = 6;
constexpr long kGussetItemSetBackB = 9;
// Cross-beam flange set-backs beyond the web plate's ends: the flange
// outline starts and ends where the web plate does.
constexpr double kNoFlangeSetBack = 0.0;

// Members found through the Bx: without a Bx they are missing.  Studs,
// anchors, lugs, staging rings and face plates come from the settings.
bool IsMissingWithoutBx(long nMarkBuje, const CPlateBasicIndex* pBx)
{
	if (pBx != NULL)
		return false;
	return nMarkBuje <= kCrGeneralLast || nMarkBuje == kSolePlate || (nMarkBuje >= kJackupLeft && nMarkBuje <= kJackupSolePlate);
}

// Turns a cross-beam code away from a support into the code of the same piece
// at a support, the way the dimension tables list them; false where the
// member is found through a Bx and none was given (the piece is listed 0).
bool ListedMark(long& nMarkBuje, const CPlateBasicIndex* pBx)
{
	if (nMarkBuje >= kCrGeneralFirst && nMarkBuje <= kCrGeneralLast)
		nMarkBuje -= kCrGeneralShift;
	return !IsMissingWithoutBx(nMarkBuje, pBx);
}

double SafeDiv(double a, double b)
{
	return b != 0.0 ? a / b : 0.0;
}

// The bolt diameter in a bolt size text: the number after its first
// character ("M22" gives 22).
double BoltDiameter(const CString& sSize)
{
	if (sSize.GetLength() < 2)
		return 0.0;
	return std::atof(static_cast<const char*>(sSize.Mid(1)));
}

CSection* SectionAt(const CPlateBasicIndex* pBx)
{
	return pBx ? pBx->GetSection() : NULL;
}

CPlateCrossBeam* CrossBeamAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = SectionAt(pBx);
	return pSec && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM ? pSec->GetCrossBeam() : NULL;
}

// The number in the two characters after a size text's letter: "M22" -> 22.
double SizeFromText(const CString& s)
{
	return s.GetLength() > 1 ? std::atof(s.Mid(1, 2)) : 0.0;
}

CVBracing* VBracingAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = SectionAt(pBx);
	return pSec && pSec->GetenDetType() == CSection::SECDET_VBRACING ? pSec->GetVBracing() : NULL;
}

CVStiff* VStiffAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = SectionAt(pBx);
	return pSec ? pSec->GetVStiff() : NULL;
}

double FactChainThick(const CPlateBasicIndex* pBx, long nRow, BOOL bOwnLink)
{
	const CPlateFactChain* p = pBx ? pBx->GetFactChain(nRow, bOwnLink) : NULL;
	return p ? p->m_dThick : 0.0;
}

// Thickness step of a plate row at a joint: the plate before the Bx against
// the plate after it.
double JointThickStep(const CPlateBasicIndex* pBx, long nRow)
{
	return std::fabs(FactChainThick(pBx, nRow, FALSE) - FactChainThick(pBx, nRow, TRUE));
}

double GirderHeightAt(const CPlateGirderApp* pGir, double dSta)
{
	return pGir ? pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 1, 0) : 0.0;
}

CDararIzidurApp* BridgeOf(const CPlateGirderApp* pGir)
{
	return pGir ? pGir->GetBridgeApp() : NULL;
}

CPlateSangSeDo* CenterSangse(const CPlateGirderApp* pGir)
{
	CDararIzidurApp* pBridge = BridgeOf(pGir);
	CPlateGirderApp* pCen = pBridge ? pBridge->GetGirder(-1) : NULL;
	return pCen ? pCen->GetSangse() : NULL;
}

// The cross beam at the Bx with its right end: the right neighbour and the
// Bx matched there.  False when any of them is missing.
struct CrossBeamEnds
{
	CPlateCrossBeam* pCr = NULL;
	CPlateGirderApp* pGirR = NULL;
	CPlateBasicIndex* pBxR = NULL;
	double s = 0.0;   // sine of the Bx's skew
	double sR = 0.0;  // sine of the matched Bx's skew
};

bool GetCrossBeamEnds(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx, CrossBeamEnds& e)
{
	e.pCr = CrossBeamAt(pBx);
	if (e.pCr == NULL || pGir == NULL)
		return false;
	e.pGirR = pGir->GetNextGirder();
	if (e.pGirR == NULL)
		return false;
	e.pBxR = pBx->GetBxMatchByCrossBeam(e.pGirR);
	if (e.pBxR == NULL)
		return false;
	e.s = pBx->GetAngle().y;
	e.sR = e.pBxR->GetAngle().y;
	return true;
}

BOOL IsExtLineBridge(const CPlateGirderApp* pGir)
{
	CDararIzidurApp* pBridge = BridgeOf(pGir);
	return pBridge ? pBridge->IsExtLine(-1) : FALSE;
}

// Upper and lower corner of the bolted bracket support plate at one end
// (bLeft the cross beam's own girder).
bool BoltedSupPlateCorners(CPlateCrossBeam* pCr, CPlateBasicIndex* pBx, BOOL bLeft, CDPoint& p1, CDPoint& p2)
{
	p1 = pCr->GetPointGassetSupPlateByBoltEndBx(pBx, pBx->GetAngle(), TRUE, bLeft);
	p2 = pCr->GetPointGassetSupPlateByBoltEndBx(pBx, pBx->GetAngle(), FALSE, bLeft);
	return true;
}

CString SteelDesignation(const CPlateGirderApp* pGir, const CSteelMaterialData* pData)
{
	CDararIzidurApp* pBridge = BridgeOf(pGir);
	CDataManage* pDM = pBridge ? pBridge->GetDataManage() : NULL;
	CSteelMaterial* pMat = pDM ? pDM->GetSteelMaterial() : NULL;
	return pMat ? pMat->GetJewonDataString(pData->m_nType, pData->m_nJewon) : CString();
}

double GussetPlateItem(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx, int nSide, long nItem)
{
	CDararIzidurApp* pBridge = BridgeOf(pGir);
	return pBridge ? pBridge->GetGussetPlateJewon(pBx, nSide, nItem) : 0.0;
}

// The Bx that bound the plate piece holding the Bx, among girder ends,
// splices and the plate's own change points: the last at or before the Bx
// and the next one; beyond the last boundary the last piece, before the
// first the first piece.
bool PieceBounds(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx, uint64_t dwOwn, CPlateBasicIndex*& pA, CPlateBasicIndex*& pB)
{
	pA = pB = NULL;
	if (pGir == NULL || pBx == NULL)
		return false;
	const uint64_t dwMask = BX_STT_GIRDER | BX_END_GIRDER | BX_SPLICE | dwOwn;
	CPtrArray arr;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(pGir));
	for (CPlateBasicIndex* p = finder.GetBxFirst(dwMask); p != NULL; p = finder.GetBxNext())
		arr.Add(p);
	const INT_PTR n = arr.GetSize();
	if (n < 2)
		return false;
	INT_PTR k = -1;
	for (INT_PTR i = 0; i < n; ++i)
		if (static_cast<CPlateBasicIndex*>(arr.GetAt(i))->GetStation() <= pBx->GetStation())
			k = i;
	k = std::min<INT_PTR>(std::max<INT_PTR>(k, 0), n - 2);
	pA = static_cast<CPlateBasicIndex*>(arr.GetAt(k));
	pB = static_cast<CPlateBasicIndex*>(arr.GetAt(k + 1));
	return true;
}

// A value of the bridge's jack-up sole plate table at the Bx's support.
double JackupSoleValue(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx, long nRow, long nValue)
{
	CDararIzidurApp* pBridge = BridgeOf(pGir);
	if (pBridge == NULL || pBx == NULL || nRow < 0 || nRow >= kJackupSoleRows)
		return 0.0;
	const long k = pGir->GetNumberJijumByBx(pBx);
	if (k < 0 || k >= CDararIzidur::kMaxJijum)
		return 0.0;
	return pBridge->m_dJijumValue[k][nRow][nValue];
}

// Plate table variant of the bracket reinforcing plate at end i2: the
// bolted variant (1) at an end without a bracket.
int CrossBeamBoardSwitch(const CPlateBasicIndex* pBx, long i2)
{
	const CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0;
	if (i2 == 0)
		return pCr->m_bBracketLeft == 0 ? 1 : 0;
	if (i2 == 1)
		return pCr->m_bBracketRight == 0 ? 1 : 0;
	return 0;
}

// Size (length, width) of the rectangle enclosing a cross-beam plate as the
// cross beam builds it, outline only; false without a cross beam.
bool CrossBeamPieceSize(const CPlateGirderApp*, CPlateBasicIndex* pBx, long nMarkBuje, long i1, long i2, CDPoint& sz)
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return false;
	CPlatePieceObject piece(pBx->GetGirder(), nMarkBuje, nullptr, i1, i2);
	pCr->CreatePieceObjPlate(&piece, FALSE, FALSE, FALSE);
	// Along x and y of the frame the generator draws the plate in.
	sz = piece.GetRectSize(CDPoint(1.0, 0.0), FALSE);
	return true;
}
}  // namespace

// ---------------------------------------------------------------- dispatchers

double CPlateGirderApp::GetLengthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int a, int b) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	const double H = pBx ? GirderHeightAt(this, pBx->GetStation()) : 0.0;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : NULL;
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	switch (nMarkBuje)
	{
	case kUpperFlange:
	case kLowerFlange:
		if (nDimType == 2)
			return GetRectangleFlangeByBx(pBx, nMarkBuje == kUpperFlange).x;
		return GetLengthFlangeUpperJewon(pBx, nMarkBuje == kUpperFlange, nDimType);
	case kWeb: return nDimType == 2 ? GetRectangleFlangeWebByBx(pBx).x : GetLengthFlangeWebJewon(pBx, nDimType);
	case kHStiffLeft:
	case kHStiffRight: return GetLengthHStiffJewon(pBx, i1, i2, nMarkBuje == kHStiffLeft, nDimType);
	case kVStiff: return GetLengthVStiff(pBx, i2 == 0, 0);
	case kJijumStiff:
	{
		CVStiff* p = pBx ? pBx->GetJijumStiff() : NULL;
		return p && (i1 == 0 || i1 == 1) ? p->GetVStiffHeight(i1 == 0, H) : 0.0;
	}
	case kVBracingGusset: return GetLengthVBracingGussetJewon(pBx, i2);
	case kVBracingBeam:
	{
		CSection* pSec = SectionAt(pBx);
		return pSec && pSec->GetenDetType() == CSection::SECDET_VBRACING ? pSec->GetBeamJewon(i1, 6) : 0.0;
	}
	case kHBracingGusset:
	case kHBracingGussetPlate: return GetLengthHBracingGussetJewon(pBx, i1);
	case kHBracingBeam:
	{
		CHBracingGusset* p = pBx ? pBx->GetHBracingGusset() : NULL;
		return p ? p->GetSL() : 0.0;
	}
	case kSpliceUpperOuter:
	case kSpliceUpperInner: return pSp ? (pSp->GetuB() * pSp->GetuC() + pSp->GetuA()) * 2.0 + pSp->GetuC1() : 0.0;
	case kSpliceUpperFiller: return GetLengthJewon(kSpliceUpperOuter, pBx, i1, i2, nDimType, a, b) / 2.0;
	case kSpliceUpperBolt: return pSp ? pSp->GetuL() : 0.0;
	case kSpliceLowerOuter:
	case kSpliceLowerInner: return pSp ? (pSp->GetdB() * pSp->GetdC() + pSp->GetdA()) * 2.0 + pSp->GetdC1() : 0.0;
	case kSpliceLowerFiller: return GetLengthJewon(kSpliceLowerOuter, pBx, i1, i2, nDimType, a, b) / 2.0;
	case kSpliceLowerBolt: return pSp ? pSp->GetdL() : 0.0;
	case kSpliceWebMoment: return pSp ? (pSp->GetmB() * pSp->GetmC() + pSp->GetmA()) * 2.0 + pSp->GetmC1() : 0.0;
	case kSpliceWebShear:
	{
		if (pSp == NULL)
			return 0.0;
		const double S = (pSp->GetsB() * pSp->GetsC() + pSp->GetsA()) * 2.0 + pSp->GetsC1();
		if (pSp->GetWebType() == 2)
			return std::max(S, GetLengthJewon(kSpliceWebMoment, pBx, i1, i2, nDimType, a, b));
		return S;
	}
	case kSpliceWebFiller:
		switch (i1)
		{
		case 0:
		case 2: return GetLengthJewon(kSpliceWebMoment, pBx, i1, i2, nDimType, a, b) / 2.0;
		case 1: return GetLengthJewon(kSpliceWebShear, pBx, i1, i2, nDimType, a, b) / 2.0;
		default: return pSp ? pSp->GetuL() : 0.0;
		}
	case kSpliceWebBolt: return pSp ? pSp->GetsL() : 0.0;
	case kCrWeb: return GetLengthCrossBeamWeb(pBx, nDimType);
	case kCrFlangeUpper:
	case kCrFlangeLower: return GetLengthCrossBeamFlange(pBx, nDimType);
	case kCrHSteel: return GetLengthCrossBeamWeb(pBx, nDimType);
	case kCrBracketWeb: return GetLengthCrossBeamBracketWeb(pBx, i2, nDimType);
	case kCrBracketUpper: return GetLengthCrossBeamBracketPlate(pBx, 0, i2, nDimType);
	case kCrBracketLower: return GetLengthCrossBeamBracketPlate(pBx, 1, i2, nDimType);
	case kCrBracketGusset: return GetLengthCrossBeamBracketGasset(pBx, i2, nDimType);
	case kCrBracketGussetPlate: return GetLengthCrossBeamBracketGassetPlate(pBx, i2, nDimType);
	case kCrVStiff: return GetLengthCrossBeamVStiff(pBx, i1, i2, nDimType);
	case kCrHStiff: return GetLengthCrossBeamHStiff(pBx, i1, i2, nDimType, a);
	case kCrSpliceUpperUpper:
	case kCrSpliceUpperLower:
	{
		if (pCr == NULL)
			return 0.0;
		const double uA = pCr->GetuA(), uC = pCr->GetuC(), uC1 = pCr->GetuC1();
		const double uB = pCr->GetuB();
		if (pCr->m_bConnectionPlate != 0)
			return uC1 + (uB * uC + uC * pCr->m_uB1 + 2.0 * uA);
		return (uB * uC + uA) * 2.0 + uC1;
	}
	case kCrSpliceLowerUpper:
	case kCrSpliceLowerLower: return pCr ? (pCr->GetdB() * pCr->GetdC() + pCr->GetdA()) * 2.0 + pCr->GetdC1() : 0.0;
	case kCrSpliceWebMoment: return pCr ? (pCr->GetmB() * pCr->GetmC() + pCr->GetmA()) * 2.0 + pCr->GetmC1() : 0.0;
	case kCrSpliceWebShear:
	case kCrSpliceWebFiller: return pCr ? pCr->GetsW() : 0.0;
	case kCrSpliceBolt:
		if (pCr == NULL)
			return 0.0;
		switch (i1)
		{
		case 0: return pCr->GetuL();
		case 1:
		case 3: return pCr->GetmL();
		case 2: return pCr->GetsL();
		case 4: return pCr->GetdL();
		case 5: return pCr->sL1;
		default: return 0.0;
		}
	case kStud:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dStud[1] + pSang->m_dStud[2] : 0.0;
	}
	case kSquareStud:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dSquareStud[2] : 0.0;
	}
	case kSlabAnchor:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? (pSang->m_dSlabAnchor[0] + pSang->m_dSlabAnchor[2]) * 2.0 + pSang->m_dSlabAnchor[1] : 0.0;
	}
	case kSolePlate: return GetLengthPlateSolePlateJewon(pBx, nDimType);
	case kFacePlate: return GetLengthFacePlateJewon(pBx, i1, nDimType);
	case kJackupLeft:
	case kJackupRight:
	{
		CJackupStiff* p = pBx ? pBx->GetJackupStiff() : NULL;
		if (p == NULL)
			return 0.0;
		return p->m_dVL != 0.0 ? p->m_dVL : p->GetHeight(nMarkBuje == kJackupLeft);
	}
	case kJackupSolePlate: return JackupSoleValue(this, pBx, i2, kJackupSoleLength);
	case kStagingRingB:
	{
		CPlateSangSeDo* pCen = CenterSangse(this);
		if (pCen == NULL)
			return 0.0;
		return pCen->m_bStagingRingType == 0 ? 2.0 * pCen->m_dStagingRing[4] : pCen->m_dStagingRing[1];
	}
	default: return 0.0;
	}
}

double CPlateGirderApp::GetWidthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int, int) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : NULL;
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	const double dSta = pBx ? pBx->GetStation() : 0.0;
	switch (nMarkBuje)
	{
	case kUpperFlange: return pBx ? GetWidthOnStation(dSta, TRUE, TRUE) : 0.0;
	case kLowerFlange: return pBx ? GetWidthOnStation(dSta, FALSE, TRUE) : 0.0;
	case kWeb: return nDimType == 0 || nDimType == 1 ? GetWidthFlangeWebJewon(pBx) : GetRectangleFlangeWebByBx(pBx).y;
	case kHStiffLeft:
	case kHStiffRight: return GetWidthHStiffJewon(pBx, nMarkBuje == kHStiffLeft, nDimType);
	case kVStiff: return GetWidthVStiff(pBx, i2 == 0);
	case kJijumStiff:
	{
		CVStiff* p = pBx ? pBx->GetJijumStiff() : NULL;
		return p && (i1 == 0 || i1 == 1) ? p->m_dWidth[i1] : 0.0;
	}
	case kVBracingGusset: return GetWidthVBracingGussetJewon(pBx, i2);
	case kHBracingGusset:
	case kHBracingGussetPlate: return GetWidthHBracingGussetJewon(pBx, i1);
	case kSpliceUpperOuter:
	case kSpliceLowerOuter:
	{
		if (pSp == NULL)
			return 0.0;
		const BOOL bUpper = nMarkBuje == kSpliceUpperOuter;
		return std::min(GetWidthOnStation(dSta, bUpper, FALSE), GetWidthOnStation(dSta, bUpper, TRUE));
	}
	case kSpliceUpperInner: return pSp ? pSp->GetuW() : 0.0;
	case kSpliceLowerInner: return pSp ? pSp->GetdW() : 0.0;
	case kSpliceUpperFiller:
	{
		CGlobarOption* pOpt = CDataManage::GetGlobalOption();
		const BOOL bBase = pOpt ? pOpt->GetDesignHeigtBaseUpper() : FALSE;
		return GetWidthJewon(bBase ? kSpliceUpperOuter : kSpliceUpperInner, pBx, i1, i2, nDimType);
	}
	case kSpliceLowerFiller:
	{
		// The lower filler takes the inner plates' width when the heights are
		// measured to the lower flange, the outer plate's otherwise.
		CGlobarOption* pOpt = CDataManage::GetGlobalOption();
		const BOOL bBase = pOpt ? pOpt->GetDesignHeigtBaseLower() : FALSE;
		return GetWidthJewon(bBase ? kSpliceLowerInner : kSpliceLowerOuter, pBx, i1, i2, nDimType);
	}
	case kSpliceWebMoment: return GetWidthSpliceWebMomentJewon(pBx, i1, i2, nDimType);
	case kSpliceWebShear: return GetWidthSpliceWebShareJewon(pBx, i1, i2, nDimType);
	case kSpliceWebFiller:
		switch (i1)
		{
		case 0:
		case 2: return GetWidthSpliceWebMomentJewon(pBx, i1, i2, nDimType);
		case 1: return GetWidthSpliceWebShareJewon(pBx, i1, i2, nDimType);
		default: return GetWidthCrossBeamWebPlate(pBx, nDimType);
		}
	case kCrWeb: return GetWidthCrossBeamWebPlate(pBx, nDimType);
	case kCrFlangeUpper: return GetWidthCrossBeamFlangeUpper(pBx, nDimType);
	case kCrFlangeLower: return GetWidthCrossBeamFlangeLower(pBx, nDimType);
	case kCrBracketWeb: return GetWidthCrossBeamBracketWebJewon(pBx, i2, nDimType);
	case kCrBracketUpper: return GetWidthCrossBeamBracketPlate(pBx, 0, i2, nDimType);
	case kCrBracketLower: return GetWidthCrossBeamBracketPlate(pBx, 1, i2, nDimType);
	case kCrBracketGusset: return GetWidthCrossBeamBracketGasset(pBx, i2, nDimType);
	case kCrBracketGussetPlate:
		return pCr ? GussetPlateItem(this, pBx, CrossBeamBoardSwitch(pBx, i2), kGussetItemBoardWidth) : 0.0;
	case kCrVStiff: return pCr ? pCr->m_vW : 0.0;
	case kCrHStiff: return pCr ? pCr->m_hW : 0.0;
	case kCrSpliceUpperUpper:
		if (pCr == NULL)
			return 0.0;
		return pCr->m_bConnectionPlate != 0 ? 2.0 * pCr->m_uM1 : 2.0 * pCr->m_uM;
	case kCrSpliceUpperLower: return pCr ? pCr->GetuW() : 0.0;
	case kCrSpliceLowerUpper: return pCr ? pCr->GetdW() : 0.0;
	case kCrSpliceLowerLower:
	{
		if (pCr == NULL)
			return 0.0;
		// A girder deeper than the cross beam with a bracket board carries the
		// bottom-face plate as a half plate beside the board.
		const BOOL bHalf = pCr->m_bBracketBoard != 0 && GirderHeightAt(this, dSta) != pCr->m_H;
		if (bHalf)
			return pCr->GetdW();
		return pCr->m_bConnectionPlate != 0 ? 2.0 * pCr->m_dM1 : 2.0 * pCr->m_dM;
	}
	case kCrSpliceWebMoment: return GetWidthCrossBeamWebSpliceMoment(pBx);
	case kCrSpliceWebShear: return GetWidthCrossBeamWebSpliceShare(pBx);
	case kCrSpliceWebFiller: return GetWidthCrossBeamWebSpliceFiller(pBx);
	case kSquareStud:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dSquareStud[1] : 0.0;
	}
	case kSolePlate: return GetWidthPlateSolePlateJewon(pBx, nDimType);
	case kFacePlate: return kFacePlateWidth;
	case kJackupLeft:
	case kJackupRight:
	{
		CJackupStiff* p = pBx ? pBx->GetJackupStiff() : NULL;
		return p ? p->GetWidth(nMarkBuje == kJackupLeft) : 0.0;
	}
	case kJackupSolePlate: return JackupSoleValue(this, pBx, i2, kJackupSoleWidth);
	case kStagingRingA:
	case kStagingRingB:
	{
		CPlateSangSeDo* pCen = CenterSangse(this);
		return pCen ? pCen->m_dStagingRing[6] : 0.0;
	}
	default: return 0.0;
	}
}

double CPlateGirderApp::GetThickJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int, int) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : NULL;
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	switch (nMarkBuje)
	{
	case kUpperFlange:
	case kLowerFlange:
	case kWeb: return GetThickFactChainJewon(nMarkBuje, pBx);
	case kHStiffLeft:
	case kHStiffRight:
	{
		CWebHStiff* p = pBx ? pBx->GetWebHStiff() : NULL;
		return p ? p->m_dThick[nMarkBuje == kHStiffLeft ? 0 : 1] : 0.0;
	}
	case kVStiff: return GetThickVStiff(pBx, i2 == 0);
	case kJijumStiff:
	{
		CVStiff* p = pBx ? pBx->GetJijumStiff() : NULL;
		return p && (i1 == 0 || i1 == 1) ? p->m_dThick[i1] : 0.0;
	}
	case kVBracingUpper:
	case kVBracingLower:
	case kVBracingDiagonal: return GetThickVBracingSteelJewon(pBx, nMarkBuje);
	case kVBracingGusset: return GetThickVBracingGussetJewon(pBx);
	case kHBracingGussetPlate: return GetThickHBracingGussetJewon(pBx);
	case kVBracingBeam:
	{
		const CVBracing* p = VBracingAt(pBx);
		return p ? SizeFromText(p->m_ZzsBoltSize) : 0.0;
	}
	case kHBracingBeam:
	{
		const CHBracingGusset* p = pBx ? pBx->GetHBracingGusset() : NULL;
		return p ? SizeFromText(p->m_ZzsBoltSize) : 0.0;
	}
	case kSpliceUpperOuter:
	case kSpliceUpperInner: return pSp ? pSp->GetuT() : 0.0;
	case kSpliceUpperFiller: return pSp ? JointThickStep(pBx, 0) : 0.0;
	case kSpliceLowerOuter:
	case kSpliceLowerInner: return pSp ? pSp->GetdT() : 0.0;
	case kSpliceLowerFiller: return pSp ? JointThickStep(pBx, 1) : 0.0;
	case kSpliceUpperBolt:
	case kSpliceLowerBolt:
	case kSpliceWebBolt: return pSp ? BoltDiameter(pSp->GetZzsBoltSize()) : 0.0;
	case kSpliceWebMoment: return pSp ? pSp->GetmT() : 0.0;
	case kSpliceWebShear: return pSp ? pSp->GetsT() : 0.0;
	case kSpliceWebFiller: return pSp ? JointThickStep(pBx, 2) / 2.0 : 0.0;
	case kCrWeb:
	case kCrBracketWeb:
	case kCrBracketGusset: return pCr ? pCr->m_T3 : 0.0;
	case kCrFlangeUpper:
	case kCrBracketUpper: return pCr ? pCr->m_T2 : 0.0;
	case kCrFlangeLower:
	case kCrBracketLower: return pCr ? pCr->m_T1 : 0.0;
	case kCrHSteel:
	{
		const CSteelMaterialData* p = pCr ? pCr->GetSteelMaterialData() : NULL;
		return p ? std::max(p->m_dT1, p->m_dT2) : 0.0;
	}
	case kCrBracketGussetPlate:
		return pCr ? GussetPlateItem(this, pBx, CrossBeamBoardSwitch(pBx, i2), kGussetItemThick) : 0.0;
	case kCrVStiff: return pCr ? pCr->m_vT : 0.0;
	case kCrHStiff: return pCr ? pCr->m_hT : 0.0;
	case kCrSpliceUpperUpper:
	case kCrSpliceUpperLower: return pCr ? pCr->GetuT() : 0.0;
	case kCrSpliceLowerUpper:
	case kCrSpliceLowerLower: return pCr ? pCr->GetdT() : 0.0;
	case kCrSpliceWebMoment:
	case kCrSpliceWebShear: return pCr ? pCr->GetsT() : 0.0;
	case kCrSpliceWebFiller: return pCr ? pCr->GetFillerThick() : 0.0;
	case kCrSpliceBolt: return pCr ? BoltDiameter(pCr->GetZzsBoltSize()) : 0.0;
	case kStud:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dStud[0] : 0.0;
	}
	case kSquareStud:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dSquareStud[0] : 0.0;
	}
	case kSlabAnchor:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dSlabAnchor[3] : 0.0;
	}
	case kSolePlate: return GetThickPlateSolePlateJewon(pBx, nDimType);
	case kFacePlate: return kFacePlateThick;
	case kLiftLugPlate:
	case kLiftLugRing:
	case kLiftLugStiff:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dLiftLug[kLiftLugThickValue[nMarkBuje - kLiftLugPlate]][0] : 0.0;
	}
	case kJackupLeft:
	case kJackupRight:
	{
		CJackupStiff* p = pBx ? pBx->GetJackupStiff() : NULL;
		return p ? p->GetThick(nMarkBuje == kJackupLeft) : 0.0;
	}
	case kJackupSolePlate: return GetThickSolePlateJackupJewon(pBx, i1, nDimType);
	case kStagingRingB:
	{
		CPlateSangSeDo* pSang = GetSangse();
		return pSang ? pSang->m_dStagingRing[7] : 0.0;
	}
	default: return 0.0;
	}
}

// ---------------------------------------------------------------- girder plates and stiffeners

double CPlateGirderApp::GetLengthVStiff(CPlateBasicIndex* pBx, BOOL bLeft, long) const
{
	CVStiff* p = VStiffAt(pBx);
	return p ? p->GetVStiffHeight(bLeft, GirderHeightAt(this, pBx->GetStation())) : 0.0;
}

double CPlateGirderApp::GetWidthVStiff(CPlateBasicIndex* pBx, BOOL bLeft) const
{
	CVStiff* p = VStiffAt(pBx);
	return p ? p->m_dWidth[bLeft ? 0 : 1] : 0.0;
}

double CPlateGirderApp::GetThickVStiff(CPlateBasicIndex* pBx, BOOL bLeft) const
{
	CVStiff* p = VStiffAt(pBx);
	return p ? p->m_dThick[bLeft ? 0 : 1] : 0.0;
}

double CPlateGirderApp::GetLengthHStiffJewon(CPlateBasicIndex* pBx, long nRow, long, int bLeft, long nDimType) const
{
	CWebHStiff* p = pBx ? pBx->GetWebHStiff() : NULL;
	if (p == NULL || nRow < 0 || nRow >= CWebHStiff::kRows)
		return 0.0;
	// Kind 0 is the plan length along the girder line; the other kinds the
	// true length of the row, rising with the cambered flange and its depth.
	return p->GetLength(nRow, bLeft, nDimType);
}

double CPlateGirderApp::GetWidthHStiffJewon(CPlateBasicIndex* pBx, int bLeft, long) const
{
	CWebHStiff* p = pBx ? pBx->GetWebHStiff() : NULL;
	return p ? p->m_dWidth[bLeft ? 0 : 1] : 0.0;
}

double CPlateGirderApp::GetWidthPlateSolePlateJewon(CPlateBasicIndex* pBx, long) const
{
	if (pBx == NULL)
		return 0.0;
	CShoe* pShoe = const_cast<CPlateGirderApp*>(this)->GetShoe(GetNumberJijumByBx(pBx));
	return pShoe ? pShoe->GetWidthTotalSolePlate() : 0.0;
}

double CPlateGirderApp::GetLengthPlateSolePlateJewon(CPlateBasicIndex* pBx, long) const
{
	if (pBx == NULL)
		return 0.0;
	CShoe* pShoe = const_cast<CPlateGirderApp*>(this)->GetShoe(GetNumberJijumByBx(pBx));
	return pShoe ? pShoe->GetHeigthTotalSolePlate() : 0.0;
}

double CPlateGirderApp::GetThickPlateSolePlateJewon(CPlateBasicIndex* pBx, long) const
{
	if (pBx == NULL)
		return 0.0;
	CShoe* pShoe = const_cast<CPlateGirderApp*>(this)->GetShoe(GetNumberJijumByBx(pBx));
	if (pShoe == NULL)
		return 0.0;
	// The plate lies on the grade with its thin end at the base thickness:
	// listed by its thickness at the middle.
	const double L = pShoe->GetHeigthTotalSolePlate();
	const double g = GetGiulJongDanShoe(pBx);
	return RoundUp(pShoe->GetThickSolePlate() + std::fabs(g) * L * 0.5, 0);
}

double CPlateGirderApp::GetThickSolePlateJackupJewon(CPlateBasicIndex* pBx, long nRow, long) const
{
	if (pBx == NULL || nRow < 0 || nRow >= kJackupSoleRows)
		return 0.0;
	const double L = JackupSoleValue(this, pBx, nRow, kJackupSoleLength);
	const double T = JackupSoleValue(this, pBx, nRow, kJackupSoleThick);
	const double s = GetGiulFlangeUpperLower(pBx->GetStation(), 0.0, TRUE);
	return RoundUp(T + std::fabs(s) * L * 0.5, 0);
}

double CPlateGirderApp::GetLengthFacePlateJewon(CPlateBasicIndex*, long, long) const
{
	// The bridge record keeps no face-plate dimensions.
	return 0.0;
}

double CPlateGirderApp::GetWidthSpliceWebMomentJewon(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : NULL;
	if (pSp == NULL)
		return 0.0;
	const double w = pSp->GetmW();
	if (nDimType != 2)
		return w;
	// A sloped web widens the plate by its length times both edge slopes.
	const double L = GetLengthJewon(kSpliceWebMoment, pBx, a, b, nDimType);
	const double su = GetGiulFlangeUpperLower(pBx->GetStation(), 0.0, TRUE);
	const double sl = GetGiulFlangeUpperLower(pBx->GetStation(), 0.0, FALSE);
	return w + L * (std::fabs(Round(su, 3)) + std::fabs(Round(sl, 3)));
}

double CPlateGirderApp::GetWidthSpliceWebShareJewon(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : NULL;
	if (pSp == NULL)
		return 0.0;
	double w = pSp->GetsW();
	if (pSp->GetWebType() == 2)
		w += GetWidthSpliceWebMomentJewon(pBx, 0, 0, nDimType) + GetWidthSpliceWebMomentJewon(pBx, 1, 0, nDimType);
	if (nDimType == 2)
	{
		const double L = GetLengthJewon(kSpliceWebShear, pBx, a, b, nDimType);
		const double g = GetGiulJongDanOnlyLine(pBx->GetStation(), 0.0, pBx->GetAngle());
		w += L * std::fabs(Round(g, 3)) * 2.0;
	}
	return w;
}

// ---------------------------------------------------------------- bracings

double CPlateGirderApp::GetWidthVBracingGussetJewon(CPlateBasicIndex* pBx, long nCorner) const
{
	CVBracing* p = VBracingAt(pBx);
	if (p == NULL)
		return 0.0;
	return nCorner >= 0 && nCorner < kVBracingCorners ? p->GetJewonSplice(nCorner, 1) : kVBracingOtherCorner;
}

double CPlateGirderApp::GetLengthVBracingGussetJewon(CPlateBasicIndex* pBx, long nCorner) const
{
	CVBracing* p = VBracingAt(pBx);
	if (p == NULL)
		return 0.0;
	return nCorner >= 0 && nCorner < kVBracingCorners ? p->GetJewonSplice(nCorner, 0) : kVBracingOtherCorner;
}

double CPlateGirderApp::GetThickVBracingSteelJewon(CPlateBasicIndex* pBx, long nMarkBuje) const
{
	CVBracing* p = VBracingAt(pBx);
	if (p == NULL || nMarkBuje < kVBracingUpper || nMarkBuje > kVBracingDiagonal)
		return 0.0;
	const CSteelMaterialData* pData = p->GetSteelMaterialData(nMarkBuje - kVBracingUpper);
	return pData ? pData->m_dT1 : 0.0;
}

double CPlateGirderApp::GetThickVBracingGussetJewon(CPlateBasicIndex* pBx) const
{
	CVBracing* p = VBracingAt(pBx);
	return p ? p->m_T : 0.0;
}

double CPlateGirderApp::GetWidthHBracingGussetJewon(CPlateBasicIndex* pBx, long i) const
{
	CHBracingGusset* p = pBx ? pBx->GetHBracingGusset() : NULL;
	if (p == NULL)
		return 0.0;
	return i != 0 ? p->m_W[2] + p->m_W[3] : p->m_W[0] + p->m_W[1];
}

double CPlateGirderApp::GetLengthHBracingGussetJewon(CPlateBasicIndex* pBx, long i) const
{
	CHBracingGusset* p = pBx ? pBx->GetHBracingGusset() : NULL;
	// The plate lengths of the left (0) and right (1) plate.
	if (p == NULL || i < 0 || i >= 2)
		return 0.0;
	return p->m_dPlateLength[i];
}

double CPlateGirderApp::GetThickHBracingGussetJewon(CPlateBasicIndex* pBx) const
{
	CHBracingGusset* p = pBx ? pBx->GetHBracingGusset() : NULL;
	return p ? p->m_dT : 0.0;
}

// ---------------------------------------------------------------- cross beam

double CPlateGirderApp::GetLengthCrossBeamWeb(CPlateBasicIndex* pBx, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.x;
	const CPlateCrossBeam* pCr = e.pCr;
	const double D = GetDisPlanPlateWebToWeb(pBx);
	const BOOL bExt = IsExtLineBridge(this);
	const double b1 = bExt ? 0.0 : SafeDiv(pCr->m_P, e.s);
	const double b2 = bExt ? 0.0 : SafeDiv(pCr->m_P, e.sR);
	const double g0 = pCr->GetLengthGirWebToCrWeb(0);
	const double g1 = pCr->GetLengthGirWebToCrWeb(1);
	const BOOL bL = pCr->m_bBracketLeft != 0;
	const BOOL bR = pCr->m_bBracketRight != 0;
	if (bL && bR)
		return D - (b2 + b1);
	if (bL)
		return D - b2 - SafeDiv(g0, e.sR);
	if (bR)
		return D - b1 - SafeDiv(g1, e.s);
	return D - SafeDiv(g0 + g1, e.s);
}

double CPlateGirderApp::GetLengthCrossBeamFlange(CPlateBasicIndex* pBx, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrFlangeUpper, 0, 0, sz))
		return sz.x;
	const double dWeb = GetLengthCrossBeamWeb(pBx, nDimType);
	const double dSetBackFirst = 3.0 * kNoFlangeSetBack;
	const double dSetBackSecond = 3.0 * kNoFlangeSetBack;
	const BOOL bL = e.pCr->m_bBracketLeft != 0;
	const BOOL bR = e.pCr->m_bBracketRight != 0;
	if (bL && bR)
		return dWeb;
	if (bR)
		return dWeb - SafeDiv(dSetBackFirst, e.s);
	if (bL)
		return dWeb - SafeDiv(dSetBackSecond, e.s);
	return dWeb - SafeDiv(dSetBackFirst + dSetBackSecond, e.s);
}

double CPlateGirderApp::GetWidthCrossBeamWebPlate(CPlateBasicIndex* pBx, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.y;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBeamFlangeUpper(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_uM : 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamFlangeLower(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_dM : 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketWeb(CPlateBasicIndex* pBx, long i2, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrBracketWeb, 0, i2, sz))
		return sz.x;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBeamBracketWebJewon(CPlateBasicIndex* pBx, long, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	return pCr ? SafeDiv(pCr->m_P, pBx->GetAngle().y) : 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketPlate(CPlateBasicIndex* pBx, long nSide, long i2, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && (nSide == 0 || nSide == 1) &&
		CrossBeamPieceSize(this, pBx, nSide == 0 ? kCrBracketUpper : kCrBracketLower, 0, i2, sz))
		return sz.x;
	if (nSide == 0)
		return 2.0 * (pCr->m_uN + pCr->m_uM1);
	if (nSide == 1)
		return 2.0 * (pCr->m_dN + pCr->m_dM1);
	return 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamBracketPlate(CPlateBasicIndex* pBx, long nSide, long i2, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && (nSide == 0 || nSide == 1) &&
		CrossBeamPieceSize(this, pBx, nSide == 0 ? kCrBracketUpper : kCrBracketLower, 0, i2, sz))
		return sz.y;
	const CPlateCrossBeam* pCr = e.pCr;
	const double t = i2 != 0 ? GetLengthSharpOnBx(pBx, TRUE) : e.pGirR->GetLengthSharpOnBx(e.pBxR, TRUE);
	const double bL = pCr->m_P;
	double r = 0.0;
	if (nSide == 0)
		r = pCr->m_LH > 0.0 ? bL : bL - t;
	else if (nSide == 1)
		r = pCr->m_H != GirderHeightAt(this, pBx->GetStation()) ? bL : bL - t;
	return SafeDiv(r, e.s);
}

double CPlateGirderApp::GetLengthCrossBeamBracketGasset(CPlateBasicIndex* pBx, long nEnd, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e) || e.pCr->m_bBracketBoard == 0)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrBracketGusset, 0, nEnd, sz))
		return sz.x;
	const CPlateCrossBeam* pCr = e.pCr;
	if (nEnd == 0)
	{
		if (pCr->m_bBracketLeft == 0)
			return pCr->m_tlH;
		return GirderHeightAt(this, pBx->GetStation()) - (pCr->m_LH + pCr->m_T2 + pCr->m_T1 + pCr->m_H);
	}
	if (nEnd == 1)
	{
		if (pCr->m_bBracketRight == 0)
			return pCr->m_trH;
		return GirderHeightAt(e.pGirR, e.pBxR->GetStation()) - (pCr->m_RH + pCr->m_T2 + pCr->m_T1 + pCr->m_H);
	}
	return 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamBracketGasset(CPlateBasicIndex* pBx, long nEnd, long) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e) || e.pCr->m_bBracketBoard == 0)
		return 0.0;
	const CPlateCrossBeam* pCr = e.pCr;
	const double G0 = GussetPlateItem(this, pBx, 0, kGussetItemWidth);
	const double G2 = GussetPlateItem(this, pBx, 1, kGussetItemWidth);
	const double g0 = pCr->GetLengthGirWebToCrWeb(0);
	const double g1 = pCr->GetLengthGirWebToCrWeb(1);
	if (nEnd == 0)
	{
		if (pCr->m_bBracketLeft != 0)
			return SafeDiv(pCr->m_P, e.s) - G0;
		return SafeDiv(pCr->m_P, e.s) - G2 - SafeDiv(g1, e.s);
	}
	if (nEnd == 1)
	{
		if (pCr->m_bBracketRight != 0)
			return SafeDiv(pCr->m_P, e.sR) - G0;
		return SafeDiv(pCr->m_P, e.sR) - G2 - SafeDiv(g0, e.s);
	}
	return 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketGassetPlate(CPlateBasicIndex* pBx, long nEnd, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL || pCr->m_bBracketBoard == 0)
		return 0.0;
	const BOOL bL = pCr->m_bBracketLeft != 0;
	const BOOL bR = pCr->m_bBracketRight != 0;
	const BOOL e = nEnd == 0 ? TRUE : FALSE;
	// The welded support plate stands under a bracket at both ends; the
	// bolted one where an end has none.
	BOOL bWelded = FALSE;
	BOOL bEnd = e;
	if (bL && bR)
		bWelded = TRUE;
	else if (!bL && bR)
	{
		bWelded = nEnd != 0;
		bEnd = nEnd != 0 ? FALSE : TRUE;
	}
	CDPoint p1, p2;
	if (bWelded)
	{
		p1 = pCr->GetPointGassetSupPlateEndBx(pBx, pBx->GetAngle(), TRUE, bEnd);
		p2 = pCr->GetPointGassetSupPlateEndBx(pBx, pBx->GetAngle(), FALSE, bEnd);
	}
	else if (!BoltedSupPlateCorners(pCr, pBx, bEnd, p1, p2))
		return 0.0;
	const int nSwitch = (nEnd == 0 && !bL) || (nEnd == 1 && !bR) ? 1 : 0;
	return (p1 - p2).GetLength() - GussetPlateItem(this, pBx, nSwitch, kGussetItemSetBackA) -
		   GussetPlateItem(this, pBx, nSwitch, kGussetItemSetBackB);
}

double CPlateGirderApp::GetLengthCrossBeamVStiff(CPlateBasicIndex* pBx, long i1, long i2, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrVStiff, i1, i2, sz))
		return sz.x;
	return pCr->m_vL;
}

double CPlateGirderApp::GetLengthCrossBeamHStiff(CPlateBasicIndex* pBx, long, long nPanel, long nDimType, int bPrev) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	CPlateSangSeDo* pSang = GetSangse();
	if (pCr == NULL || pSang == NULL || nPanel < 0)
		return 0.0;
	const BOOL bExt = IsExtLineBridge(this);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const int bAtBracket = pOpt && pOpt->GetDesignCrossBeamHStiffAtBracket() == 0 ? 1 : 0;
	// Stiffener points and the two ends of each bracket: far more room than
	// the nine stiffeners a cross beam may carry need.
	constexpr long kMaxPoints = 32;
	CDPoint P[kMaxPoints];
	const long c = bPrev ? GetPointVStiffOnCrossBeamPrv(pBx, P, !bExt, bAtBracket) : GetPointVStiffOnCrossBeam(pBx, P, !bExt, bAtBracket);
	if (c < 2)
		return 0.0;
	const double hv = pCr->m_vT / 2.0;
	const double Sb = pSang->m_dHStiffDetail[0];
	const double Sa = pSang->m_dHStiffDetail[2];
	const double g = hv + Sb;
	const double hw = pCr->GetsB() * pCr->GetsC() + pCr->GetsC1() * 0.5 + pCr->GetsA();
	const double tw = SafeDiv(GetThickFactChainJewon(2, pBx), bExt ? 1.0 : pBx->GetAngleSectionRight().y);
	const BOOL bL = pCr->m_bBracketLeft != 0;
	const BOOL bR = pCr->m_bBracketRight != 0;
	const CDPoint kStop(-1.0, -1.0);
	double dLen = 0.0;
	for (long i = 0; i <= nPanel && i + 1 < c; ++i)
	{
		if (P[i] == kStop || P[i + 1] == kStop)
			break;
		const double D = P[i + 1].x - P[i].x;
		if (i == 0)
			dLen = D - (hw + tw + Sb + Sa);
		else if (i == 1)
		{
			if (pCr->m_nVStiffsu != 0)
				dLen = bL ? D - (hv + hw + Sb + Sa) : D - g;
			else
				dLen = D - (bL + bR) * (hw + Sa);
		}
		else if (i == c - 2)
			dLen = D - (hw + tw + Sb + Sa);
		else if (i == c - 3)
			dLen = bR ? D - (hv + hw + Sb + Sa) : D - g;
		else
			dLen = D - 2.0 * g;
	}
	if (nDimType == 2)
		dLen = SafeDiv(dLen, std::cos(std::atan(GetGiulCrossBody(pBx, !bExt))));
	return Round(dLen, 0);
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceMoment(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	return pCr->GetmW() != 0.0 && pCr->GetmE() != 0 && pCr->GetmF() != 0.0 ? pCr->GetmW() : 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceShare(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	return (pCr->GetsB() * pCr->GetsC() + pCr->GetsC1() * 0.5 + pCr->GetsA()) * 2.0;
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceFiller(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	// A filler of 9 mm or more carries its own bolt column beyond the plate.
	constexpr double kFillerOwnBolts = 9.0;
	const double w = pCr->GetsB() * pCr->GetsC() + pCr->GetsC1() * 0.5 + pCr->GetsA();
	return pCr->GetFillerThick() >= kFillerOwnBolts ? 2.0 * w + 2.0 * pCr->GetsA() : 2.0 * w;
}

// ---------------------------------------------------------------- member texts

CString CPlateGirderApp::GetStringHBracingBeamJewon(CPlateBasicIndex* pBx, long i, int bFlag) const
{
	CBracing* pBr = pBx ? pBx->GetBracing() : NULL;
	const CSteelMaterialData* pData = pBr ? pBr->GetSteelMaterialData() : NULL;
	CString s;
	if (pData == NULL)
		return s;
	s = SteelDesignation(this, pData) + "x";
	CString sLen;
	sLen.Format("%.0f", pBr->GetBeamJewon(i, bFlag, 6));
	return s + sLen;
}

CString CPlateGirderApp::GetStringVBracingBeamJewon(CPlateBasicIndex* pBx, long i) const
{
	CSection* pSec = SectionAt(pBx);
	CVBracing* pVb = VBracingAt(pBx);
	if (pVb == NULL || i < 0 || i > 3)
		return CString();
	const CSteelMaterialData* pData = pVb->GetSteelMaterialData(i < 2 ? i : 2);
	if (pData == NULL)
		return CString();
	CString sLen;
	sLen.Format("%.0f", pSec->GetBeamJewon(i, 6));
	return SteelDesignation(this, pData) + "x" + sLen;
}

CString CPlateGirderApp::GetStringCrossHSteelJewon(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	const CSteelMaterialData* pData = pCr ? pCr->GetSteelMaterialData() : NULL;
	if (pData == NULL)
		return CString();
	CString sLen;
	sLen.Format("%.0f", GetLengthJewon(kCrHSteel, pBx, 0, 0, 0));
	return SteelDesignation(this, pData) + "x" + sLen;
}

// ---------------------------------------------------------------- flange widths along the girder

namespace
{
const uint64_t kFlangeChange = BX_STT_GIRDER | BX_END_GIRDER;
// A width no flange reaches: the start of a search for the narrowest.
constexpr double kNoWidth = 10000.0;
}  // namespace

double CPlateGirderApp::GetMinWidthFlange(BOOL bUpper) const
{
	double dMin = kNoWidth;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst((bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | kFlangeChange); pBx != NULL;
		 pBx = finder.GetBxNext())
		dMin = std::min(dMin, bUpper ? GetWidthFlangeUpper(pBx) : GetWidthFlangeLower(pBx));
	return dMin;
}

CPlateBasicIndex* CPlateGirderApp::GetBxMaxFlangeWidth() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE | kFlangeChange); pBx != NULL; pBx = finder.GetBxNext())
		if (GetWidthFlangeUpper(pBx) > 0.0)
			return pBx;
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxMinFlangeWidth() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE | kFlangeChange); pBx != NULL; pBx = finder.GetBxNext())
		if (GetWidthFlangeUpper(pBx) < kNoWidth)
			return pBx;
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetCrossBxAtMaxFlangeWidth() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE);
	if (pBx == NULL)
		return GetBxOnJijum(0);
	const double dMax = GetMaxWidthFlange(TRUE);
	for (; pBx != NULL; pBx = finder.GetBxNext())
		if (GetWidthFlangeUpper(pBx) == dMax)
			return GetBxByStationDir(pBx->GetStation(), 1, BX_CROSSBEAM_VBRACING);
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetCrossBxAtMinFlangeWidth() const
{
	const double dMin = GetMinWidthFlange(TRUE);
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE); pBx != NULL; pBx = finder.GetBxNext())
		if (GetWidthFlangeUpper(pBx) == dMin)
			return GetBxByStationDir(pBx->GetStation(), 1, BX_CROSSBEAM_VBRACING);
	return GetBxOnJijum(0);
}

CDPoint CPlateGirderApp::GetRectangleFlangeByBx(CPlateBasicIndex* pBx, BOOL bUpper) const
{
	CPlateBasicIndex* pA = NULL;
	CPlateBasicIndex* pB = NULL;
	if (!PieceBounds(this, pBx, bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE, pA, pB))
		return CDPoint(0.0, 0.0);
	CVectorArray arr;
	GetVertexFlangeByModel(arr, pA->GetStation(), pB->GetStation(), bUpper);
	CDPointArray pts;
	MakePointListFromVectorArray(arr, pts);
	return GetXyRectangleOfPoints(pts, FALSE, RECT_SIZE, FALSE, CDPoint(0.0, 0.0));
}

CDPoint CPlateGirderApp::GetRectangleFlangeWebByBx(CPlateBasicIndex* pBx) const
{
	CPlateBasicIndex* pA = NULL;
	CPlateBasicIndex* pB = NULL;
	if (!PieceBounds(this, pBx, BX_WEB, pA, pB))
		return CDPoint(0.0, 0.0);
	CVectorArray arr;
	GetVertexWebByModel(arr, pA->GetStation(), pB->GetStation());
	CDPointArray pts;
	MakePointListFromVectorArray(arr, pts);
	return GetXyRectangleOfPoints(pts, FALSE, RECT_SIZE, TRUE, CDPoint(1.0, 0.0));
}

CDPoint CPlateGirderApp::GetRectangleJRib(CPlateBasicIndex*, long, int, int) const
{
	return CDPoint(0.0, 0.0);
}

// ---------------------------------------------------------------- older cross-beam piece sizes

double CPlateGirderApp::GetLengthCrossFlangeJewon(long nMarkBuje, CPlateBasicIndex* pBx, long nDimType) const
{
	CDPoint sz;
	if (nDimType == 2 && CrossBeamAt(pBx) && CrossBeamPieceSize(this, pBx, nMarkBuje, 0, 0, sz))
		return sz.x;
	return GetLengthCrossWebJewon(pBx, nDimType);
}

double CPlateGirderApp::GetLengthCrossWebJewon(CPlateBasicIndex* pBx, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.x;
	const double D = GetDisPlanPlateWebToWeb(pBx);
	const double bL = e.pCr->m_P;
	if (IsExtLineBridge(this))
		return D - 2.0 * bL;
	const double sR = pBx->GetAngleSectionRight().y;
	const double sL = e.pBxR->GetAngleSectionLeft().y;
	return D - (SafeDiv(bL, sR) + SafeDiv(bL, sL));
}

double CPlateGirderApp::GetLengthCrossBracketWebJewon(CPlateBasicIndex* pBx, long a, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrBracketWeb, 0, a, sz))
		return sz.x;
	return pCr->m_H;
}

double CPlateGirderApp::GetLengthCrossBracketPlate(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, a == 0 ? kCrBracketUpper + kCrGeneralShift : kCrBracketLower + kCrGeneralShift, a, b, sz))
		return sz.x;
	if (a == 0)
		return 2.0 * (pCr->m_uM + pCr->m_uN);
	if (a == 1)
		return 2.0 * (pCr->m_dM + pCr->m_dN);
	return 0.0;
}

double CPlateGirderApp::GetLengthCrossBracketGasset(CPlateBasicIndex* pBx, long a, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e) || e.pCr->m_bBracketBoard == 0)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrBracketGusset, 0, a, sz))
		return sz.x;
	const double H = a == 0 ? GirderHeightAt(this, pBx->GetStation()) : GirderHeightAt(e.pGirR, e.pBxR->GetStation());
	return H - (e.pCr->m_T1 + e.pCr->m_H);
}

double CPlateGirderApp::GetLengthCrossBracketGassetPlate(CPlateBasicIndex* pBx, long a, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	CPlateSangSeDo* pSang = GetSangse();
	if (pCr == NULL || pCr->m_bBracketBoard == 0 || pSang == NULL)
		return 0.0;
	const CDPoint vAng = pBx->GetAngleSectionRight();
	const CDPoint p1 = pCr->GetPointGassetSupPlateEndBx(pBx, vAng, TRUE, a == 0);
	const CDPoint p2 = pCr->GetPointGassetSupPlateEndBx(pBx, vAng, FALSE, a == 0);
	return (p1 - p2).GetLength() - (pSang->m_dGussetDetail[9] + pSang->m_dGussetDetail[6]);
}

double CPlateGirderApp::GetLengthCrossVStiff(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CDPoint sz;
	if (nDimType == 2 && CrossBeamAt(pBx) && CrossBeamPieceSize(this, pBx, kCrVStiff, a, b, sz))
		return sz.x;
	return 0.0;
}

double CPlateGirderApp::GetWidthCrossFlangeUpper(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_uM : 0.0;
}

double CPlateGirderApp::GetWidthCrossFlangeLower(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_dM : 0.0;
}

double CPlateGirderApp::GetWidthCrossWebPlate(CPlateBasicIndex* pBx, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.y;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBracketWebJewon(CPlateBasicIndex* pBx, long, long) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	const double tw = FactChainThick(pBx, 2, TRUE);
	const double s = IsExtLineBridge(this) ? 1.0 : pBx->GetAngleSectionRight().y;
	return SafeDiv(pCr->m_P - tw, s);
}

double CPlateGirderApp::GetWidthCrossBracketGasset(CPlateBasicIndex* pBx, long a, long nDimType) const
{
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	CPlateSangSeDo* pSang = GetSangse();
	if (pCr == NULL || pCr->m_bBracketBoard == 0 || pSang == NULL)
		return 0.0;
	return GetWidthCrossBracketWebJewon(pBx, a, nDimType) - pSang->m_dGussetDetail[1];
}

double CPlateGirderApp::GetWidthCrossBracketPlate(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, a == 0 ? kCrBracketUpper + kCrGeneralShift : kCrBracketLower + kCrGeneralShift, a, b, sz))
		return sz.y;
	const double s2 = b != 0 ? e.pBxR->GetAngleSectionLeft().y : pBx->GetAngleSectionRight().y;
	const double tw = FactChainThick(e.pBxR, 2, TRUE);
	const double tU = b != 0 ? GetLengthSharpOnBx(e.pBxR, TRUE) : e.pGirR->GetLengthSharpOnBx(pBx, TRUE);
	const double tL = b != 0 ? GetLengthSharpOnBx(e.pBxR, FALSE) : e.pGirR->GetLengthSharpOnBx(pBx, FALSE);
	const double H = GetHeightGirderByStaAng(pBx->GetStation(), 0.0, pBx->GetAngle(), 1, 0);
	const double bL = e.pCr->m_P;
	double r = 0.0;
	if (a == 0)
		r = bL - SafeDiv(tU, s2);
	else if (a == 1)
		r = e.pCr->m_H == H ? bL - tL : bL - tw;
	return IsExtLineBridge(this) ? r : SafeDiv(r, s2);
}
