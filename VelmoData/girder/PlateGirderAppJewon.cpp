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

#include "VelmoData/girder/MemberMark.h"

#include "common/geometry/GeoConst.h"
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
#include "VelmoData/girder/SpliceWebPlateSet.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Hull.h"
#include "common/geometry/VectorArray.h"
#include "common/text/Rounding.h"
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace member_mark;

namespace
{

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

// The cross-beam dimensions read the stored values for kinds 0 and 1 and
// measure the built plate for every other kind.
bool IsOutlineKind(long nDimType)
{
	return nDimType != 0 && nDimType != 1;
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

CSection* JewonSectionAt(const CPlateBasicIndex* pBx)
{
	return pBx ? pBx->GetSection() : NULL;
}

CPlateCrossBeam* JewonCrossBeamAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = JewonSectionAt(pBx);
	return pSec && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM ? pSec->GetCrossBeam() : NULL;
}

// The number in the two characters after a size text's letter: "M22" -> 22.
double SizeFromText(const CString& s)
{
	return s.GetLength() > 1 ? std::atof(s.Mid(1, 2)) : 0.0;
}

CVBracing* VBracingAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = JewonSectionAt(pBx);
	return pSec && pSec->GetenDetType() == CSection::SECDET_VBRACING ? pSec->GetVBracing() : NULL;
}

CVStiff* VStiffAt(const CPlateBasicIndex* pBx)
{
	CSection* pSec = JewonSectionAt(pBx);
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
	e.pCr = JewonCrossBeamAt(pBx);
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
	const CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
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
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return false;
	CPlatePieceObject piece(pBx->GetGirder(), nMarkBuje, nullptr, i1, i2);
	pCr->CreatePieceObjPlate(&piece, FALSE, FALSE, FALSE);
	// Along x and y of the frame the generator draws the plate in.
	sz = piece.GetRectSize(CDPoint(1.0, 0.0), FALSE);
	return true;
}
}  // namespace

// ---------------------------------------------------------------- the mark table

namespace
{
// One dimension query: the listed mark and the arguments of the dispatcher.
struct Ask
{
	const CPlateGirderApp& g;
	CPlateBasicIndex* pBx;
	long nMark;
	long i1;
	long i2;
	long nDimType;
	int a;
	int b;

	CPlateSplice* Sp() const { return pBx ? pBx->GetSplice() : NULL; }
	CPlateCrossBeam* Cr() const { return JewonCrossBeamAt(pBx); }
	double Sta() const { return pBx ? pBx->GetStation() : 0.0; }
	double Length(long nMark) const { return g.GetLengthJewon(nMark, pBx, i1, i2, nDimType, a, b); }
	double Width(long nMark) const { return g.GetWidthJewon(nMark, pBx, i1, i2, nDimType); }
};

using Dim = double (*)(const Ask&);

// A piece by its mark: how its weight is reckoned and where its length,
// width and thickness come from (none: the piece lists 0 there).
struct MarkRow
{
	long nMark;
	long nKind;
	Dim length;
	Dim width;
	Dim thick;
};

CPlateSangSeDo* SangseOf(const Ask& q)
{
	return q.g.GetSangse();
}

double FlangeLength(const Ask& q)
{
	const BOOL bUpper = q.nMark == kUpperFlange;
	if (q.nDimType == 2)
		return q.g.GetRectangleFlangeByBx(q.pBx, bUpper).x;
	return q.g.GetLengthFlangeUpperJewon(q.pBx, bUpper, q.nDimType);
}

double FactChainThick(const Ask& q)
{
	return q.g.GetThickFactChainJewon(q.nMark, q.pBx);
}

double SupportStiffOf(const Ask& q, int nValue)
{
	CVStiff* p = q.pBx ? q.pBx->GetJijumStiff() : NULL;
	if (p == NULL)
		return 0.0;
	// The height is side 0's for side 0 and side 1's for any other side; a
	// width or thickness exists for the two sides only.
	if (nValue == 0)
		return p->GetVStiffHeight(q.i1 == 0, GirderHeightAt(&q.g, q.pBx->GetStation()));
	if (q.i1 != 0 && q.i1 != 1)
		return 0.0;
	return nValue == 1 ? p->m_dWidth[q.i1] : p->m_dThick[q.i1];
}

double SpliceOuterWidth(const Ask& q, BOOL bUpper)
{
	if (q.Sp() == NULL)
		return 0.0;
	return std::min(q.g.GetWidthOnStation(q.Sta(), bUpper, FALSE), q.g.GetWidthOnStation(q.Sta(), bUpper, TRUE));
}

double SpliceBoltDiameter(const Ask& q)
{
	CPlateSplice* pSp = q.Sp();
	return pSp ? BoltDiameter(pSp->GetZzsBoltSize()) : 0.0;
}

double JackupOf(const Ask& q, int nValue)
{
	CJackupStiff* p = q.pBx ? q.pBx->GetJackupStiff() : NULL;
	if (p == NULL)
		return 0.0;
	const BOOL bLeft = q.nMark == kJackupLeft;
	if (nValue == 0)
		return p->m_dVL != 0.0 ? p->m_dVL : p->GetHeight(bLeft);
	return nValue == 1 ? p->GetWidth(bLeft) : p->GetThick(bLeft);
}

double LiftLugThick(const Ask& q)
{
	CPlateSangSeDo* pSang = SangseOf(q);
	return pSang ? pSang->m_dLiftLug[kLiftLugThickValue[q.nMark - kLiftLugPlate]][0] : 0.0;
}

const MarkRow kMarkRows[] = {
    {kUpperFlange, kKindPlate, FlangeLength,
     [](const Ask& q) { return q.pBx ? q.g.GetWidthOnStation(q.Sta(), TRUE, TRUE) : 0.0; }, FactChainThick},
    {kLowerFlange, kKindPlate, FlangeLength,
     [](const Ask& q) { return q.pBx ? q.g.GetWidthOnStation(q.Sta(), FALSE, TRUE) : 0.0; }, FactChainThick},
    {kWeb, kKindPlate,
     [](const Ask& q) {
	     return q.nDimType == 2 ? q.g.GetRectangleFlangeWebByBx(q.pBx).x : q.g.GetLengthFlangeWebJewon(q.pBx, q.nDimType);
     },
     [](const Ask& q) {
	     return q.nDimType == 0 || q.nDimType == 1 ? q.g.GetWidthFlangeWebJewon(q.pBx)
	                                               : q.g.GetRectangleFlangeWebByBx(q.pBx).y;
     },
     FactChainThick},
    {kHStiffLeft, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthHStiffJewon(q.pBx, q.i1, q.i2, TRUE, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthHStiffJewon(q.pBx, TRUE, q.nDimType); },
     [](const Ask& q) {
	     CWebHStiff* p = q.pBx ? q.pBx->GetWebHStiff() : NULL;
	     return p ? p->m_dThick[0] : 0.0;
     }},
    {kHStiffRight, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthHStiffJewon(q.pBx, q.i1, q.i2, FALSE, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthHStiffJewon(q.pBx, FALSE, q.nDimType); },
     [](const Ask& q) {
	     CWebHStiff* p = q.pBx ? q.pBx->GetWebHStiff() : NULL;
	     return p ? p->m_dThick[1] : 0.0;
     }},
    {kVStiff, kKindPlate, [](const Ask& q) { return q.g.GetLengthVStiff(q.pBx, q.i2 == 0, 0); },
     [](const Ask& q) { return q.g.GetWidthVStiff(q.pBx, q.i2 == 0); },
     [](const Ask& q) { return q.g.GetThickVStiff(q.pBx, q.i2 == 0); }},
    {kSupportStiff, kKindPlate, [](const Ask& q) { return SupportStiffOf(q, 0); },
     [](const Ask& q) { return SupportStiffOf(q, 1); }, [](const Ask& q) { return SupportStiffOf(q, 2); }},
    {kVBracingUpper, kKindAngle, nullptr, nullptr,
     [](const Ask& q) { return q.g.GetThickVBracingSteelJewon(q.pBx, q.nMark); }},
    {kVBracingLower, kKindAngle, nullptr, nullptr,
     [](const Ask& q) { return q.g.GetThickVBracingSteelJewon(q.pBx, q.nMark); }},
    {kVBracingDiagonal, kKindAngle, nullptr, nullptr,
     [](const Ask& q) { return q.g.GetThickVBracingSteelJewon(q.pBx, q.nMark); }},
    {kVBracingGusset, kKindGusset, [](const Ask& q) { return q.g.GetLengthVBracingGussetJewon(q.pBx, q.i2); },
     [](const Ask& q) { return q.g.GetWidthVBracingGussetJewon(q.pBx, q.i2); },
     [](const Ask& q) { return q.g.GetThickVBracingGussetJewon(q.pBx); }},
    // A bolt is as long as the bracing's bolt length, which the detail input
    // sets from the grip when bolt lengths are automatic, not as long as the
    // member it holds (a member's length made each bolt weigh metres of
    // shank in the steel lists and the dead load).
    {kVBracingBolt, kKindBolt,
     [](const Ask& q) {
	     const CVBracing* p = VBracingAt(q.pBx);
	     return p ? p->m_sL : 0.0;
     },
     nullptr,
     [](const Ask& q) {
	     const CVBracing* p = VBracingAt(q.pBx);
	     return p ? SizeFromText(p->m_ZzsBoltSize) : 0.0;
     }},
    {kHBracingMember, kKindAngle, [](const Ask& q) { return q.g.GetLengthHBracingGussetJewon(q.pBx, q.i1); },
     [](const Ask& q) { return q.g.GetWidthHBracingGussetJewon(q.pBx, q.i1); }, nullptr},
    {kHBracingGusset, kKindGusset, [](const Ask& q) { return q.g.GetLengthHBracingGussetJewon(q.pBx, q.i1); },
     [](const Ask& q) { return q.g.GetWidthHBracingGussetJewon(q.pBx, q.i1); },
     [](const Ask& q) { return q.g.GetThickHBracingGussetJewon(q.pBx); }},
    {kHBracingBolt, kKindBolt,
     [](const Ask& q) {
	     CHBracingGusset* p = q.pBx ? q.pBx->GetHBracingGusset() : NULL;
	     return p ? p->GetSL() : 0.0;
     },
     nullptr,
     [](const Ask& q) {
	     const CHBracingGusset* p = q.pBx ? q.pBx->GetHBracingGusset() : NULL;
	     return p ? SizeFromText(p->m_ZzsBoltSize) : 0.0;
     }},
    {kSpliceUpperOuter, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateSplice* pSp = q.Sp();
	     return pSp ? (pSp->GetuB() * pSp->GetuC() + pSp->GetuA()) * 2.0 + pSp->GetuC1() : 0.0;
     },
     [](const Ask& q) { return SpliceOuterWidth(q, TRUE); },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetuT() : 0.0; }},
    {kSpliceUpperInner, kKindSplicePlate, [](const Ask& q) { return q.Length(kSpliceUpperOuter); },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetuW() : 0.0; },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetuT() : 0.0; }},
    {kSpliceUpperFiller, kKindFiller, [](const Ask& q) { return q.Length(kSpliceUpperOuter) / 2.0; },
     [](const Ask& q) {
	     CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(&q.g);
	     const BOOL bBase = pOpt ? pOpt->GetDesignHeigtBaseUpper() : FALSE;
	     return q.Width(bBase ? kSpliceUpperOuter : kSpliceUpperInner);
     },
     [](const Ask& q) { return q.Sp() ? JointThickStep(q.pBx, 0) : 0.0; }},
    {kSpliceUpperBolt, kKindBolt, [](const Ask& q) { return q.Sp() ? q.Sp()->GetuL() : 0.0; }, nullptr,
     SpliceBoltDiameter},
    {kSpliceLowerOuter, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateSplice* pSp = q.Sp();
	     return pSp ? (pSp->GetdB() * pSp->GetdC() + pSp->GetdA()) * 2.0 + pSp->GetdC1() : 0.0;
     },
     [](const Ask& q) { return SpliceOuterWidth(q, FALSE); },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetdT() : 0.0; }},
    {kSpliceLowerInner, kKindSplicePlate, [](const Ask& q) { return q.Length(kSpliceLowerOuter); },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetdW() : 0.0; },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetdT() : 0.0; }},
    {kSpliceLowerFiller, kKindFiller, [](const Ask& q) { return q.Length(kSpliceLowerOuter) / 2.0; },
     [](const Ask& q) {
	     // The lower filler takes the inner plates' width when the heights are
	     // measured to the lower flange, the outer plate's otherwise.
	     CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(&q.g);
	     const BOOL bBase = pOpt ? pOpt->GetDesignHeigtBaseLower() : FALSE;
	     return q.Width(bBase ? kSpliceLowerInner : kSpliceLowerOuter);
     },
     [](const Ask& q) { return q.Sp() ? JointThickStep(q.pBx, 1) : 0.0; }},
    {kSpliceLowerBolt, kKindBolt, [](const Ask& q) { return q.Sp() ? q.Sp()->GetdL() : 0.0; }, nullptr,
     SpliceBoltDiameter},
    {kSpliceWebMoment, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateSplice* pSp = q.Sp();
	     return pSp ? (pSp->GetmB() * pSp->GetmC() + pSp->GetmA()) * 2.0 + pSp->GetmC1() : 0.0;
     },
     [](const Ask& q) { return q.g.GetWidthSpliceWebMomentJewon(q.pBx, q.i1, q.i2, q.nDimType); },
     // Separate moment plates are a moment-and-shear joint's only.
     [](const Ask& q) { return q.Sp() ? CSpliceWebPlateSet(*q.Sp()).MomentThick() : 0.0; }},
    {kSpliceWebShear, kKindSplicePlate,
     [](const Ask& q) { return q.Sp() ? CSpliceWebPlateSet(*q.Sp()).Shear().Length() : 0.0; },
     [](const Ask& q) { return q.g.GetWidthSpliceWebShareJewon(q.pBx, q.i1, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Sp() ? q.Sp()->GetsT() : 0.0; }},
    {kSpliceWebFiller, kKindFiller,
     [](const Ask& q) {
	     switch (q.i1)
	     {
	     case 0:
	     case 2: return q.Length(kSpliceWebMoment) / 2.0;
	     case 1: return q.Length(kSpliceWebShear) / 2.0;
	     default: return q.Sp() ? q.Sp()->GetuL() : 0.0;
	     }
     },
     [](const Ask& q) {
	     switch (q.i1)
	     {
	     case 0:
	     case 2: return q.g.GetWidthSpliceWebMomentJewon(q.pBx, q.i1, q.i2, q.nDimType);
	     case 1: return q.g.GetWidthSpliceWebShareJewon(q.pBx, q.i1, q.i2, q.nDimType);
	     default: return q.g.GetWidthCrossBeamWebPlate(q.pBx, q.nDimType);
	     }
     },
     [](const Ask& q) { return q.Sp() ? JointThickStep(q.pBx, 2) / 2.0 : 0.0; }},
    {kSpliceWebBolt, kKindBolt, [](const Ask& q) { return q.Sp() ? q.Sp()->GetsL() : 0.0; }, nullptr,
     SpliceBoltDiameter},
    {kCrWeb, kKindPlate, [](const Ask& q) { return q.g.GetLengthCrossBeamWeb(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamWebPlate(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T3 : 0.0; }},
    {kCrFlangeUpper, kKindPlate, [](const Ask& q) { return q.g.GetLengthCrossBeamFlange(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamFlangeUpper(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T2 : 0.0; }},
    {kCrFlangeLower, kKindPlate, [](const Ask& q) { return q.g.GetLengthCrossBeamFlange(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamFlangeLower(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T1 : 0.0; }},
    {kCrHSteel, kKindHSection, [](const Ask& q) { return q.g.GetLengthCrossBeamWeb(q.pBx, q.nDimType); }, nullptr,
     [](const Ask& q) {
	     const CSteelMaterialData* p = q.Cr() ? q.Cr()->GetSteelMaterialData() : NULL;
	     return p ? std::max(p->m_dT1, p->m_dT2) : 0.0;
     }},
    {kCrBracketWeb, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthCrossBeamBracketWeb(q.pBx, q.i2, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamBracketWebJewon(q.pBx, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T3 : 0.0; }},
    {kCrBracketUpper, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthCrossBeamBracketPlate(q.pBx, 0, q.i2, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamBracketPlate(q.pBx, 0, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T2 : 0.0; }},
    {kCrBracketLower, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthCrossBeamBracketPlate(q.pBx, 1, q.i2, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamBracketPlate(q.pBx, 1, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T1 : 0.0; }},
    {kCrBracketGusset, kKindGusset,
     [](const Ask& q) { return q.g.GetLengthCrossBeamBracketGasset(q.pBx, q.i2, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthCrossBeamBracketGasset(q.pBx, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_T3 : 0.0; }},
    {kCrBracketGussetPlate, kKindGusset,
     [](const Ask& q) { return q.g.GetLengthCrossBeamBracketGassetPlate(q.pBx, q.i2, q.nDimType); },
     [](const Ask& q) {
	     return q.Cr() ? GussetPlateItem(&q.g, q.pBx, CrossBeamBoardSwitch(q.pBx, q.i2), kGussetItemBoardWidth) : 0.0;
     },
     [](const Ask& q) {
	     return q.Cr() ? GussetPlateItem(&q.g, q.pBx, CrossBeamBoardSwitch(q.pBx, q.i2), kGussetItemThick) : 0.0;
     }},
    {kCrVStiff, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthCrossBeamVStiff(q.pBx, q.i1, q.i2, q.nDimType); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_vW : 0.0; },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_vT : 0.0; }},
    {kCrHStiff, kKindPlate,
     [](const Ask& q) { return q.g.GetLengthCrossBeamHStiff(q.pBx, q.i1, q.i2, q.nDimType, q.a); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_hW : 0.0; },
     [](const Ask& q) { return q.Cr() ? q.Cr()->m_hT : 0.0; }},
    {kCrSpliceUpperUpper, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     if (pCr == NULL)
		     return 0.0;
	     const double uA = pCr->GetuA(), uC = pCr->GetuC(), uC1 = pCr->GetuC1();
	     const double uB = pCr->GetuB();
	     if (pCr->m_bConnectionPlate != 0)
		     return uC1 + (uB * uC + uC * pCr->m_uB1 + 2.0 * uA);
	     return (uB * uC + uA) * 2.0 + uC1;
     },
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     if (pCr == NULL)
		     return 0.0;
	     return pCr->m_bConnectionPlate != 0 ? 2.0 * pCr->m_uM1 : 2.0 * pCr->m_uM;
     },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetuT() : 0.0; }},
    {kCrSpliceUpperLower, kKindSplicePlate, [](const Ask& q) { return q.Length(kCrSpliceUpperUpper); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetuW() : 0.0; },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetuT() : 0.0; }},
    {kCrSpliceLowerUpper, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     return pCr ? (pCr->GetdB() * pCr->GetdC() + pCr->GetdA()) * 2.0 + pCr->GetdC1() : 0.0;
     },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetdW() : 0.0; },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetdT() : 0.0; }},
    {kCrSpliceLowerLower, kKindSplicePlate, [](const Ask& q) { return q.Length(kCrSpliceLowerUpper); },
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     if (pCr == NULL)
		     return 0.0;
	     // A girder deeper than the cross beam with a bracket board carries the
	     // bottom-face plate as a half plate beside the board: the girder of the
	     // joint, the right neighbour at its matching Bx for the right end (i2).
	     double h = GirderHeightAt(&q.g, q.Sta());
	     CPlateGirderApp* pGirR = q.g.m_pRight;
	     CPlateBasicIndex* pBxR = q.i2 != 0 && pGirR != NULL && q.pBx != NULL ? q.pBx->GetBxMatchByCrossBeam(pGirR, TRUE) : NULL;
	     if (pBxR != NULL)
		     h = GirderHeightAt(pGirR, pBxR->GetStation());
	     const BOOL bHalf = pCr->m_bBracketBoard != 0 && h != pCr->m_H;
	     if (bHalf)
		     return pCr->GetdW();
	     return pCr->m_bConnectionPlate != 0 ? 2.0 * pCr->m_dM1 : 2.0 * pCr->m_dM;
     },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetdT() : 0.0; }},
    {kCrSpliceWebMoment, kKindSplicePlate,
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     return pCr ? (pCr->GetmB() * pCr->GetmC() + pCr->GetmA()) * 2.0 + pCr->GetmC1() : 0.0;
     },
     [](const Ask& q) { return q.g.GetWidthCrossBeamWebSpliceMoment(q.pBx); },
     // The moment plates have a thickness of their own, entered beside the
     // shear plate's and gripped by their bolts.
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetmT() : 0.0; }},
    {kCrSpliceWebShear, kKindSplicePlate, [](const Ask& q) { return q.Cr() ? q.Cr()->GetsW() : 0.0; },
     [](const Ask& q) { return q.g.GetWidthCrossBeamWebSpliceShare(q.pBx); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetsT() : 0.0; }},
    {kCrSpliceWebFiller, kKindFiller, [](const Ask& q) { return q.Cr() ? q.Cr()->GetsW() : 0.0; },
     [](const Ask& q) { return q.g.GetWidthCrossBeamWebSpliceFiller(q.pBx); },
     [](const Ask& q) { return q.Cr() ? q.Cr()->GetFillerThick() : 0.0; }},
    {kCrSpliceBolt, kKindBolt,
     [](const Ask& q) {
	     CPlateCrossBeam* pCr = q.Cr();
	     if (pCr == NULL)
		     return 0.0;
	     switch (q.i1)
	     {
	     case 0: return pCr->GetuL();
	     case 1:
	     case 3: return pCr->GetmL();
	     case 2: return pCr->GetsL();
	     case 4: return pCr->GetdL();
	     case 5: return pCr->sL1;
	     default: return 0.0;
	     }
     },
     nullptr, [](const Ask& q) { return q.Cr() ? BoltDiameter(q.Cr()->GetZzsBoltSize()) : 0.0; }},
    {kStud, kKindStud,
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dStud[1] + pSang->m_dStud[2] : 0.0;
     },
     nullptr,
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dStud[0] : 0.0;
     }},
    {kSquareStud, kKindPlate,
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dSquareStud[2] : 0.0;
     },
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dSquareStud[1] : 0.0;
     },
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dSquareStud[0] : 0.0;
     }},
    {kSlabAnchor, kKindCounted,  // a slab anchor bar of its length
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? (pSang->m_dSlabAnchor[0] + pSang->m_dSlabAnchor[2]) * 2.0 + pSang->m_dSlabAnchor[1] : 0.0;
     },
     nullptr,
     [](const Ask& q) {
	     CPlateSangSeDo* pSang = SangseOf(q);
	     return pSang ? pSang->m_dSlabAnchor[3] : 0.0;
     }},
    {kSolePlate, kKindSolePlate, [](const Ask& q) { return q.g.GetLengthPlateSolePlateJewon(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.g.GetWidthPlateSolePlateJewon(q.pBx, q.nDimType); },
     [](const Ask& q) { return q.g.GetThickPlateSolePlateJewon(q.pBx, q.nDimType); }},
    {kFacePlate, kKindPlate, [](const Ask& q) { return q.g.GetLengthFacePlateJewon(q.pBx, q.i1, q.nDimType); },
     [](const Ask&) { return kFacePlateWidth; }, [](const Ask&) { return kFacePlateThick; }},
    {kLiftLugPlate, kKindPlate, nullptr, nullptr, LiftLugThick},
    {kLiftLugRing, kKindPlate, nullptr, nullptr, LiftLugThick},
    {kLiftLugStiff, kKindPlate, nullptr, nullptr, LiftLugThick},
    {kJackupLeft, kKindPlate, [](const Ask& q) { return JackupOf(q, 0); },
     [](const Ask& q) { return JackupOf(q, 1); }, [](const Ask& q) { return JackupOf(q, 2); }},
    {kJackupRight, kKindPlate, [](const Ask& q) { return JackupOf(q, 0); },
     [](const Ask& q) { return JackupOf(q, 1); }, [](const Ask& q) { return JackupOf(q, 2); }},
    {kJackupSolePlate, kKindSolePlate,
     [](const Ask& q) { return JackupSoleValue(&q.g, q.pBx, q.i2, kJackupSoleLength); },
     [](const Ask& q) { return JackupSoleValue(&q.g, q.pBx, q.i2, kJackupSoleWidth); },
     [](const Ask& q) { return q.g.GetThickSolePlateJackupJewon(q.pBx, q.i1, q.nDimType); }},
    {kStagingRingA, kKindPlate, nullptr,
     [](const Ask& q) {
	     CPlateSangSeDo* pCen = CenterSangse(&q.g);
	     return pCen ? pCen->m_dStagingRing[6] : 0.0;
     },
     nullptr},
    {kStagingRingB, kKindPlate,
     [](const Ask& q) {
	     CPlateSangSeDo* pCen = CenterSangse(&q.g);
	     if (pCen == NULL)
		     return 0.0;
	     return pCen->m_bStagingRingType == 0 ? 2.0 * pCen->m_dStagingRing[4] : pCen->m_dStagingRing[1];
     },
     [](const Ask& q) {
	     CPlateSangSeDo* pCen = CenterSangse(&q.g);
	     return pCen ? pCen->m_dStagingRing[6] : 0.0;
     },
     // The ring is typed once, into the centre-line girder's record (the
     // shoring ring page); the thickness comes from there like the sizes.
     [](const Ask& q) {
	     CPlateSangSeDo* pCen = CenterSangse(&q.g);
	     return pCen ? pCen->m_dStagingRing[7] : 0.0;
     }},
};

// The row of a mark (a general cross-beam code reads its support piece's
// row); none for a code the table does not list.
const MarkRow* RowOf(long nMark)
{
	static const std::array<const MarkRow*, kStagingRingB + 1> byMark = [] {
		std::array<const MarkRow*, kStagingRingB + 1> a{};
		for (const MarkRow& r : kMarkRows)
			a[r.nMark] = &r;
		return a;
	}();
	nMark = AtSupport(nMark);
	return nMark >= 0 && nMark <= kStagingRingB ? byMark[nMark] : nullptr;
}

double Answer(const MarkRow* pRow, Dim MarkRow::*dim, const Ask& q)
{
	return pRow && pRow->*dim ? (pRow->*dim)(q) : 0.0;
}
}  // namespace

long member_mark::QuantityKind(long nMark)
{
	const MarkRow* pRow = RowOf(nMark);
	return pRow ? pRow->nKind : kKindPlate;
}

// ---------------------------------------------------------------- dispatchers

double CPlateGirderApp::GetLengthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int a, int b) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	return Answer(RowOf(nMarkBuje), &MarkRow::length, Ask{*this, pBx, nMarkBuje, i1, i2, nDimType, a, b});
}

double CPlateGirderApp::GetWidthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int a, int b) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	return Answer(RowOf(nMarkBuje), &MarkRow::width, Ask{*this, pBx, nMarkBuje, i1, i2, nDimType, a, b});
}

double CPlateGirderApp::GetThickJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1, long i2, long nDimType, int a, int b) const
{
	if (!ListedMark(nMarkBuje, pBx))
		return 0.0;
	return Answer(RowOf(nMarkBuje), &MarkRow::thick, Ask{*this, pBx, nMarkBuje, i1, i2, nDimType, a, b});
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
	// The plate lies under the lower flange: it takes that flange's slope,
	// not the upper flange's, which drops through an end bent zone.
	const double s = GetGiulFlangeUpperLower(pBx->GetStation(), 0.0, FALSE);
	return RoundUp(T + std::fabs(s) * L * 0.5, 0);
}

double CPlateGirderApp::GetLengthFacePlateJewon(CPlateBasicIndex* pBx, long bA, long) const
{
	// The face plate is the reinforcing plate around the manhole of a girder
	// end, sized by the girder-end step: a = E (the manhole's height), b = G
	// (its width), c = R (the corner radius). The end's set at the end of the
	// bridge (the girder's end or its last support), else the start's: the
	// girder-end Bx carries no support section, so asking for both would
	// never reach the end's values.
	const CDararIzidurApp* pBridge = BridgeOf(this);
	if (pBridge == NULL)
		return 0.0;
	const bool bEnd = pBx != NULL && (pBx->IsState(BX_END_GIRDER) || pBx->IsDanbuJijumEnd() ||
	                                  (pBx->IsJijum() && pBx->GetNumberJijum() == pBridge->m_nQtyJigan));
	const int nSide = bEnd ? 1 : 0;
	const double a = pBridge->GetGirderEndDim(nSide, 4);
	const double b = pBridge->GetGirderEndDim(nSide, 5);
	const double c = pBridge->GetGirderEndDim(nSide, 6);
	// Round corners: one plate bent round the opening, its developed length
	// the straight parts plus two quarter circles; square corners: the
	// back (a) and the legs (b) are separate plates.
	if (pBridge->m_cGirderEndSwitch[CDararIzidur::kCornerType] != 0)
		return a + 2.0 * b - 4.0 * c + geo::kPi * c;
	return bA != 0 ? a : b;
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
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.x;
	const CPlateCrossBeam* pCr = e.pCr;
	const double D = GetDisPlanPlateWebToWeb(pBx);
	const BOOL bExt = IsExtLineBridge(this);
	// Each end loses its own bracket or its own girder-stiffener gap, measured
	// along the beam by that end's own skew: the left end (this Bx) by s, the
	// right end (the matched Bx) by s'.  A bracket at one end only must not be
	// divided by the other end's sine, or a beam between girders of unequal
	// skew (curved or fanned supports) gets a web of the wrong length.
	const double bLeft = bExt ? 0.0 : SafeDiv(pCr->m_P, e.s);
	const double bRight = bExt ? 0.0 : SafeDiv(pCr->m_P, e.sR);
	const double gRight = pCr->GetLengthGirWebToCrWeb(0);
	const double gLeft = pCr->GetLengthGirWebToCrWeb(1);
	const double dLeft = pCr->m_bBracketLeft != 0 ? bLeft : SafeDiv(gLeft, e.s);
	const double dRight = pCr->m_bBracketRight != 0 ? bRight : SafeDiv(gRight, e.sR);
	return D - (dLeft + dRight);
}

double CPlateGirderApp::GetLengthCrossBeamFlange(CPlateBasicIndex* pBx, long nDimType) const
{
	CrossBeamEnds e;
	if (!GetCrossBeamEnds(this, pBx, e))
		return 0.0;
	CDPoint sz;
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrFlangeUpper, 0, 0, sz))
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
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.y;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBeamFlangeUpper(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_uM : 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamFlangeLower(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_dM : 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketWeb(CPlateBasicIndex* pBx, long i2, long nDimType) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrBracketWeb, 0, i2, sz))
		return sz.x;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBeamBracketWebJewon(CPlateBasicIndex* pBx, long, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	return pCr ? SafeDiv(pCr->m_P, pBx->GetAngle().y) : 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketPlate(CPlateBasicIndex* pBx, long nSide, long i2, long nDimType) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (IsOutlineKind(nDimType) && (nSide == 0 || nSide == 1) &&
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
	if (IsOutlineKind(nDimType) && (nSide == 0 || nSide == 1) &&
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
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrBracketGusset, 0, nEnd, sz))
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
		// The right end's own gap, along the beam by the right end's skew.
		return SafeDiv(pCr->m_P, e.sR) - G2 - SafeDiv(g0, e.sR);
	}
	return 0.0;
}

double CPlateGirderApp::GetLengthCrossBeamBracketGassetPlate(CPlateBasicIndex* pBx, long nEnd, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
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
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (IsOutlineKind(nDimType) && CrossBeamPieceSize(this, pBx, kCrVStiff, i1, i2, sz))
		return sz.x;
	return pCr->m_vL;
}

double CPlateGirderApp::GetLengthCrossBeamHStiff(CPlateBasicIndex* pBx, long, long nPanel, long nDimType, int bPrev) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	CPlateSangSeDo* pSang = GetSangse();
	if (pCr == NULL || pSang == NULL || nPanel < 0)
		return 0.0;
	const BOOL bExt = IsExtLineBridge(this);
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(this);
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
	if (IsOutlineKind(nDimType))
		dLen = SafeDiv(dLen, std::cos(std::atan(GetGiulCrossBody(pBx, !bExt))));
	return Round(dLen, 0);
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceMoment(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	return pCr->GetmW() != 0.0 && pCr->GetmE() != 0 && pCr->GetmF() != 0.0 ? pCr->GetmW() : 0.0;
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceShare(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	return (pCr->GetsB() * pCr->GetsC() + pCr->GetsC1() * 0.5 + pCr->GetsA()) * 2.0;
}

double CPlateGirderApp::GetWidthCrossBeamWebSpliceFiller(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	// A filler of 9 mm or more carries its own bolt column beyond the plate.
	constexpr double kFillerOwnBolts = 9.0;
	const double w = pCr->GetsB() * pCr->GetsC() + pCr->GetsC1() * 0.5 + pCr->GetsA();
	return pCr->GetFillerThick() >= kFillerOwnBolts ? 2.0 * w + 2.0 * pCr->GetsA() : 2.0 * w;
}

// ---------------------------------------------------------------- member texts
// A section is cut to a whole millimetre (half up): its text gives the
// length it is cut to, not the construction's fraction ("L 130x130x10x949").

CString CPlateGirderApp::GetStringHBracingBeamJewon(CPlateBasicIndex* pBx, long i, int bFlag) const
{
	CBracing* pBr = pBx ? pBx->GetBracing() : NULL;
	const CSteelMaterialData* pData = pBr ? pBr->GetSteelMaterialData() : NULL;
	if (pData == NULL)
		return CString();
	// An all-zero row would name the first section of its table (kind 0,
	// size 0): the text says the section is missing instead.
	if (!pBr->HasSection())
		return CBracing::kNoSectionText;
	return SteelDesignation(this, pData) + "x" + CProgramSettingMng::Comma(Round(pBr->GetBeamJewon(i, bFlag, 6), 0));
}

CString CPlateGirderApp::GetStringVBracingBeamJewon(CPlateBasicIndex* pBx, long i) const
{
	CSection* pSec = JewonSectionAt(pBx);
	CVBracing* pVb = VBracingAt(pBx);
	if (pVb == NULL || i < 0 || i > 3)
		return CString();
	const CSteelMaterialData* pData = pVb->GetSteelMaterialData(i < 2 ? i : 2);
	if (pData == NULL)
		return CString();
	return SteelDesignation(this, pData) + "x" + CProgramSettingMng::Comma(Round(pSec->GetBeamJewon(i, 6), 0));
}

CString CPlateGirderApp::GetStringCrossHSteelJewon(CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	const CSteelMaterialData* pData = pCr ? pCr->GetSteelMaterialData() : NULL;
	if (pData == NULL)
		return CString();
	return SteelDesignation(this, pData) + "x" +
	       CProgramSettingMng::Comma(Round(GetLengthJewon(kCrHSteel, pBx, 0, 0, 0), 0));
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
	// The widest flange starts with the girder, before any flange change:
	// the section on the first support lies on it.
	return GetBxOnJijum(0);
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
	if (nDimType == 2 && JewonCrossBeamAt(pBx) && CrossBeamPieceSize(this, pBx, nMarkBuje, 0, 0, sz))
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
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrBracketWeb, 0, a, sz))
		return sz.x;
	return pCr->m_H;
}

double CPlateGirderApp::GetLengthCrossBracketPlate(CPlateBasicIndex* pBx, long a, long b, long nDimType) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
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
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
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
	if (nDimType == 2 && JewonCrossBeamAt(pBx) && CrossBeamPieceSize(this, pBx, kCrVStiff, a, b, sz))
		return sz.x;
	return 0.0;
}

double CPlateGirderApp::GetWidthCrossFlangeUpper(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_uM : 0.0;
}

double CPlateGirderApp::GetWidthCrossFlangeLower(CPlateBasicIndex* pBx, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	return pCr ? 2.0 * pCr->m_dM : 0.0;
}

double CPlateGirderApp::GetWidthCrossWebPlate(CPlateBasicIndex* pBx, long nDimType) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint sz;
	if (nDimType == 2 && CrossBeamPieceSize(this, pBx, kCrWeb, 0, 0, sz))
		return sz.y;
	return pCr->m_H;
}

double CPlateGirderApp::GetWidthCrossBracketWebJewon(CPlateBasicIndex* pBx, long, long) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	const double tw = FactChainThick(pBx, 2, TRUE);
	const double s = IsExtLineBridge(this) ? 1.0 : pBx->GetAngleSectionRight().y;
	return SafeDiv(pCr->m_P - tw, s);
}

double CPlateGirderApp::GetWidthCrossBracketGasset(CPlateBasicIndex* pBx, long a, long nDimType) const
{
	CPlateCrossBeam* pCr = JewonCrossBeamAt(pBx);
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
