// The transverse frames (lateral distribution, wind distribution) and the
// girder-line beams of the influence analysis: joints, bearings, elements,
// materials and sections.

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>
#include <Steelrol/BMCreator.h>

#include <cmath>
#include <utility>

namespace fem_hll_model
{
// Divisors from stored millimetre values (length, area, second moment) to the metres used by the
// frame models.
constexpr double kMm = 1000.0;
constexpr double kMm2 = 1.0e6;
constexpr double kMm4 = 1.0e12;
// Equals 1.0e5 mm⁴, since IsSameI33 converts its two mm⁴ arguments to m⁴ before comparing.
constexpr double kSameI33 = 1.0e-7;  // m⁴
// Joint attributes of the cross frames.
constexpr long kLeftEdge = 1;
// The kinds are separate bits because they are tested with &. In a wind frame this kind marks the
// girder line at deck level, and kGirder moves to the lower joints, which take the bearings.
constexpr long kDeckGirderWind = 4;
constexpr long kGirder = 8;
constexpr long kRightEdge = 32;

// The joint Bx of a girder (cross members and shifted splices), in station order.
std::vector<CPlateBasicIndex*> JointBx(CPlateGirderApp* pGir)
{
	// A null girder gives an empty list, so the loops of the callers simply do nothing.
	std::vector<CPlateBasicIndex*> arr;
	if (!pGir)
		return arr;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE | BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		if (pBx->IsJoint())
			arr.push_back(pBx);
	return arr;
}
}  // namespace fem_hll_model

CFemHLLCalc::CFemHLLCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : CFemCalcBase(pDataManage, pCalcStd)
{
}

CFemHLLCalc::~CFemHLLCalc()
{
	// A progress bar still up when the calculation object goes away is taken down here, so an
	// early exit does not leave it on screen.
	if (m_bProgressShown)
		ShowProgress(FALSE);
}

void CFemHLLCalc::Progress(int nPos)
{
	if (CTStandard* p = GetStatus())
		p->SetProgressPos(nPos);
}

void CFemHLLCalc::ShowProgress(BOOL bShow, int nMax)
{
	// The flag is recorded even without a status object. The range is set only on showing, before
	// the bar appears.
	CTStandard* p = GetStatus();
	m_bProgressShown = bShow;
	if (!p)
		return;
	if (bShow)
		p->SetProgressRange(0, nMax);
	p->ShowProgress(bShow);
}

void CFemHLLCalc::StatusText(const CString& sz)
{
	if (CTStandard* p = GetStatus())
		p->SetPaneText(0, sz, TRUE);
}

// Takes mm⁴ and compares in m⁴ with a strict limit. With a tolerance of 1.0e-7, 5.0e10 and
// 5.00005e10 mm⁴ differ by 5.0e-7 m⁴ and count as different.
BOOL CFemHLLCalc::IsSameI33(double a, double b, double dTol) { return std::fabs(a / 1.0e12 - b / 1.0e12) < dTol; }

// Builds the cross frame at one Bx. The joint order is fixed: left slab edge, one joint per
// girder, right slab edge, then with wind one lower joint per girder. MakeJointRestraint and
// MakeElement find joints by this order, so a joint inserted elsewhere would shift their indices.
void CFemHLLCalc::MakeJointOnBx(CFEMManage* pFEM, CPlateBasicIndex* pBx, int bWind)
{
	using namespace fem_hll_model;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBx || !pBridge || pBridge->GetGirdersu() < 1)
		return;
	const long nG = pBridge->GetGirdersu();
	const double dSta = pBx->GetStation();
	// The girder spacings at the section, from each girder's own Bx.
	std::vector<double> gap;
	for (long g = 0; g + 1 < nG; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// The Bx on the same cross beam is preferred, because matching sections of different
		// girders need not share a station; the station lookup is only the fallback. With neither,
		// the spacing becomes 0 and the two girder joints coincide.
		CPlateBasicIndex* pBxG = pBx->GetBxMatchByCrossBeam(pGir, FALSE);
		if (!pBxG)
			pBxG = pGir->GetBxByStation(dSta, 0);
		gap.push_back(pBxG ? pGir->GetDisGirderToGirder(pBxG) / kMm : 0.0);
	}
	// The slab overhangs as stored (the slab-edge lines carry no offset of
	// their own until the deck plan places them).
	unsigned short n = 0;
	pFEM->AddJoint(n++, 0.0, 0.0, 0.0)->m_nKind = kLeftEdge;
	double x = pBridge->m_dWidthSlabLeft / kMm;
	// Without wind the deck joints themselves are the girder joints and receive the bearings. With
	// wind they only carry the upper end of the vertical members.
	const long nDeck = bWind ? kDeckGirderWind : kGirder;
	pFEM->AddJoint(n++, x, 0.0, 0.0)->m_nKind = nDeck;
	for (long g = 0; g + 1 < nG; ++g)
	{
		// With a left overhang of 1.5 m, two spacings of 3.0 m and a right overhang of 1.5 m, the
		// joints fall at 0, 1.5, 4.5, 7.5 and 9.0.
		x += gap[(size_t)g];
		pFEM->AddJoint(n++, x, 0.0, 0.0)->m_nKind = nDeck;
	}
	x += pBridge->m_dWidthSlabRight / kMm;
	pFEM->AddJoint(n++, x, 0.0, 0.0)->m_nKind = kRightEdge;
	if (bWind)
	{
		// Half the height of the last girder at this station sets the depth of all lower joints,
		// so they lie on one level.
		const double h = pBridge->GetGirder(nG - 1)->GetHeightGirderByStaAng(dSta) / 2.0 / kMm;
		x = pBridge->m_dWidthSlabLeft / kMm;
		pFEM->AddJoint(n++, x, 0.0, -h)->m_nKind = kGirder;
		for (long g = 0; g + 1 < nG; ++g)
		{
			x += gap[(size_t)g];
			pFEM->AddJoint(n++, x, 0.0, -h)->m_nKind = kGirder;
		}
	}
	MakeJointRestraint(pFEM, pBx);
}

// Needs the joints to exist already. It picks the support nearest to the section, then gives each
// girder joint the restraint of its girder's shoe at that support.
void CFemHLLCalc::MakeJointRestraint(CFEMManage* pFEM, CPlateBasicIndex* pBx)
{
	using namespace fem_hll_model;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBx || !pBridge)
		return;
	// The nearest support by the centre girder's support Bx; a later one
	// must be strictly nearer.
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	long nJijum = 0;
	double dMin = 1.0e8;
	// The upper bound is inclusive. Supports without a Bx on the centre girder are skipped, and if
	// none has one, support 0 is used.
	for (long s = 0; s <= pBridge->m_nQtyJigan; ++s)
	{
		CPlateBasicIndex* pBxS = pCen ? pCen->GetBxOnJijum(s) : nullptr;
		if (!pBxS)
			continue;
		const double d = std::fabs(pBx->GetStation() - pBxS->GetStation());
		if (d < dMin)
		{
			dMin = d;
			nJijum = s;
		}
	}
	// The girder joints are consecutive, so the first one plus the girder number g addresses the
	// joint of girder g. In a wind frame this finds the first lower joint, because the deck joints
	// carry another kind.
	long j = -1;
	for (long i = 0; i < pFEM->GetJointSize(); ++i)
		if (pFEM->GetJoint((WORD)i)->m_nKind & kGirder)
		{
			j = i;
			break;
		}
	if (j < 0)
		return;
	bool bUx = false;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)(j + g));
		CShoe* pShoe = pBridge->GetGirder(g)->GetShoe(nJijum);
		if (!pJ || !pShoe)
			continue;
		const int nDir = pShoe->GetDirectionShoe();
		// 0 fixed, 3 longitudinally movable and 4 fixed at 45 degrees hold
		// the frame across; 1 and 2 let it slide across.
		const int ux = (nDir == 0 || nDir == 3 || nDir == 4) ? 1 : 0;
		// Only the first flag, the horizontal hold across the bridge, depends on the shoe. The
		// fifth is the only one always left free.
		pJ->SetRestraint(ux, 1, 1, 1, 0, 1);
		bUx = bUx || ux;
	}
	// A frame whose bearings all slide across has no horizontal support and
	// cannot be solved: the first supported joint holds it, as a real
	// bearing would (the vertical cases carry no horizontal load).
	if (!bUx)
		if (CJoint* pJ = pFEM->GetJoint((WORD)j))
			pJ->m_nRestraint[0] = 1;
}

// Depends on the joint order of MakeJointOnBx. With three girders and wind, the slab elements join
// 0-1, 1-2, 2-3 and 3-4, and the verticals join 1-5, 2-6 and 3-7.
void CFemHLLCalc::MakeElement(CFEMManage* pFEM, int bWind)
{
	using namespace fem_hll_model;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBridge)
		return;
	const long nG = pBridge->GetGirdersu();
	unsigned short e = 0;
	for (long j = 0; j + 1 < pFEM->GetJointSize(); ++j)
	{
		// Skips the step from the right slab edge to the first lower joint and those between lower
		// joints, which would otherwise become slab members. Element numbers stay gapless because
		// e advances only when an element is added.
		if (bWind && (pFEM->GetJoint((WORD)(j + 1))->m_nKind & kGirder))
			continue;
		pFEM->AddElement(e++, (unsigned short)j, (unsigned short)(j + 1), 4)->m_szFrameSectionName = "MSLAB";
	}
	if (!bWind)
		return;
	// The lower joint of a girder lies nG + 1 places after its deck joint: the remaining deck
	// joints and the right edge come between.
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (pFEM->GetJoint((WORD)j)->m_nKind & kDeckGirderWind)
			pFEM->AddElement(e++, (unsigned short)j, (unsigned short)(j + nG + 1), 4)->m_szFrameSectionName =
			    "MGIRDER";
}

void CFemHLLCalc::MakeMaterial(CFEMManage* pFEM)
{
	CCalcData* pCalc = GetCalcData();
	if (!pFEM || !pCalc)
		return;
	// 1 N/mm² is 1000 kN/m², which puts the moduli in the kN and metre units of the model.
	// MakeFrameSection and MakeFrameSectionOnGir refer to these materials by name.
	pFEM->AddMaterial("STEEL", pCalc->GetElasticModulusSteel() * 1000.0, 0, 'C', 0, 0, 0, 0);
	pFEM->AddMaterial("CONC", pCalc->GetElasticModulusConc() * 1000.0, 0, 'C', 0, 0, 0, 0);
}

void CFemHLLCalc::MakeFrameSection(CFEMManage* pFEM)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBridge)
		return;
	// A one-metre strip: its area is its thickness in metres.  The standard
	// slab thickness (no central-slab deduction is kept by the bridge).
	const double t = pBridge->m_dSlab[1] / 1000.0;
	// The four numbers after the material are A, I33, I22 and K, as in MakeFrameSectionOnGir. Only
	// the slab area follows the thickness; the inertias are unit values, so the bending stiffness
	// does not change with it.
	pFEM->AddFrameSection("MSLAB", "CONC", t, 1.0, 1.0, 1.0, 0.0, "슬래브 단면", 4);
	pFEM->AddFrameSection("MGIRDER", "STEEL", 1.0, 1.0, 1.0, 1.0, 0.0, "거더 단면", 0);
}

// Lays a girder out as a straight beam along x, whatever its shape in plan. Joint k belongs to
// entry k of JointBx.
void CFemHLLCalc::MakeJointOnGir(CFEMManage* pFEM, long nG)
{
	using namespace fem_hll_model;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBridge || nG < 0 || nG >= pBridge->GetGirdersu())
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const std::vector<CPlateBasicIndex*> arr = JointBx(pGir);
	double d = 0.0;
	for (size_t k = 0; k < arr.size(); ++k)
	{
		if (k > 0)
		{
			const CDPoint a = pGir->GetXyGirderDis(arr[k - 1]->GetStation(), 0.0, CDPoint(0, 1));
			const CDPoint b = pGir->GetXyGirderDis(arr[k]->GetStation(), 0.0, CDPoint(0, 1));
			// Sums straight distances between neighbouring points in plan. Points (0, 0), (3000,
			// 4000) and (3000, 10000) give joints at 0, 5 and 11 m.
			d += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
		}
		CJoint* pJ = pFEM->AddJoint((unsigned short)k, d / kMm, 0.0, 0.0);
		pJ->m_nGirder = arr[k]->GetNumberGirder();
		// The x of the joint is a summed chord length and may differ from the station, so the
		// station is kept separately.
		pJ->m_vPointReal.x = arr[k]->GetStation();
		if (arr[k]->IsJijum())
			pJ->SetRestraint(1, 1, 1, 1, 0, 0);
	}
}

void CFemHLLCalc::MakeElementOnGir(CFEMManage* pFEM, long nG)
{
	(void)nG;
	if (!pFEM)
		return;
	// Element k joins joints k and k + 1. The section name is left for
	// MakeElementDefineSectionOnGir to assign.
	for (long k = 0; k + 1 < pFEM->GetJointSize(); ++k)
		pFEM->AddElement((unsigned short)k, (unsigned short)k, (unsigned short)(k + 1), 4)->m_nFlag = ELEMENT_GIRDER;
}

// Adds one section for each distinct I33 along the girder, named "1", "2" and so on, and returns
// the next free number. Three distinct values give "1" to "3" and return 4; used as nSecNum, that
// keeps the taper names from colliding with these.
long CFemHLLCalc::MakeFrameSectionOnGir(CFEMManage* pFEM, long nG)
{
	using namespace fem_hll_model;
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBridge || nG < 0 || nG >= pBridge->GetGirdersu())
		return 1;
	CFemModelingCalc calc(m_pDataManage, m_pCalcStd);
	struct Rec
	{
		CPlateBasicIndex* pBx;
		double A, I33, I22, K, p[6];
	};
	std::vector<Rec> arr;
	for (CPlateBasicIndex* pBx : JointBx(pBridge->GetGirder(nG)))
	{
		// This call sets up the values that the getters below read from calc, so it must come
		// first for each Bx.
		calc.GetSectionCoefficient(pBx, 0, 0.0, 0);
		Rec r{pBx,
		      calc.GetSectionCoeffAs(2),
		      calc.GetSectionCoeffI33(2, nullptr, 1),
		      calc.GetSectionCoeffI22(2),
		      calc.GetSectionCoeffK(2),
		      {calc.GetMapValueSecCo("FLANGE_W_UP"), calc.GetMapValueSecCo("FLANGE_T_UP"),
		       calc.GetMapValueSecCo("FLANGE_W_DN"), calc.GetMapValueSecCo("FLANGE_T_DN"),
		       calc.GetMapValueSecCo("WEB_H"), calc.GetMapValueSecCo("WEB_T")}};
		// Sections are told apart by I33 alone. The first Bx with a given I33 supplies the area,
		// plate sizes and materials for all later ones that match it.
		bool bSame = false;
		for (const Rec& q : arr)
			bSame = bSame || IsSameI33(q.I33, r.I33, kSameI33);
		if (!bSame)
			arr.push_back(r);
	}
	CCalcGeneral general(m_pDataManage);
	long nNum = 1;
	for (const Rec& r : arr)
	{
		CString szName;
		szName.Format("%d", (int)nNum++);
		CFrameSection* pSec = pFEM->AddFrameSection(szName, "STEEL", r.A / kMm2, r.I33 / kMm4, r.I22 / kMm4,
		                                            r.K / kMm4, 0.0, "거더 단면", 0);
		pSec->m_dUFlangeW = r.p[0] / kMm;
		pSec->m_dUFlangeT = r.p[1] / kMm;
		pSec->m_dLFlangeW = r.p[2] / kMm;
		pSec->m_dLFlangeT = r.p[3] / kMm;
		pSec->m_dWebH = r.p[4] / kMm;
		pSec->m_dWebT = r.p[5] / kMm;
		CString szSuffix;
		general.GetMaterial(r.pBx, 0, pSec->m_szMatUFlange, szSuffix);
		general.GetMaterial(r.pBx, 1, pSec->m_szMatLFlange, szSuffix);
		general.GetMaterial(r.pBx, 2, pSec->m_szMatWeb, szSuffix);
	}
	return (long)arr.size() + 1;
}

// Runs in two passes, after the elements and the uniform sections exist. The first pass names the
// uniform elements and collects the section pairs that need a taper; the second names the
// remaining elements once all tapers have been added.
void CFemHLLCalc::MakeElementDefineSectionOnGir(CFEMManage* pFEM, long nSecNum)
{
	using namespace fem_hll_model;
	if (!pFEM || !m_pCalcStd)
		return;
	CFemModelingCalc calc(m_pDataManage, m_pCalcStd);
	struct Ends
	{
		double dStt, dEnd;
		CPlateBasicIndex *pBxStt, *pBxEnd;
	};
	// One entry per element, including those without a Bx, because the second pass reads it by
	// element index.
	std::vector<Ends> ends;
	std::vector<std::pair<CString, CString>> pairs;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		CPlateBasicIndex* pBxStt = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
		CPlateBasicIndex* pBxEnd = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJEnd));
		Ends r{0.0, 0.0, pBxStt, pBxEnd};
		if (pBxStt && pBxEnd)
		{
			// The start is evaluated with 1 and the end with -1 as last argument, so one joint can
			// give different values to the two elements meeting there. Each I33 must be read
			// before the next call replaces it.
			calc.GetSectionCoefficient(pBxStt, 0, 0.0, 1);
			r.dStt = calc.GetSectionCoeffI33(2, nullptr, 1);
			calc.GetSectionCoefficient(pBxEnd, 0, 0.0, -1);
			r.dEnd = calc.GetSectionCoeffI33(2, nullptr, 1);
		}
		ends.push_back(r);
		// An element of one I33 at both ends takes the section of that I33,
		// also where its ends lie in different variable-section stretches:
		// any other section would give the beam a stiffness it does not have.
		const bool bSame = IsSameI33(r.dStt, r.dEnd, kSameI33);
		if (bSame && pBxStt && pBxEnd)
			if (CFrameSection* pSec = calc.GetFrameSectionByI33(pFEM, r.dStt))
				pElem->m_szFrameSectionName = pSec->m_szName;
		if (!bSame && pBxStt && pBxEnd && !calc.IsSameSectionBetweenTwoBx(pBxStt, pBxEnd, 2))
		{
			CFrameSection* pI = calc.GetFrameSectionByI33(pFEM, r.dStt);
			CFrameSection* pJ = calc.GetFrameSectionByI33(pFEM, r.dEnd);
			if (pI && pJ)
			{
				// Each pair once, in the order of its last occurrence, as the
				// three-dimensional model numbers its variable sections.
				const std::pair<CString, CString> pr(pI->m_szName, pJ->m_szName);
				for (size_t k = 0; k < pairs.size(); ++k)
					if (pairs[k] == pr)
					{
						pairs.erase(pairs.begin() + (long)k);
						break;
					}
				pairs.push_back(pr);
			}
		}
	}
	for (const auto& pr : pairs)
	{
		CString szName;
		szName.Format("%d", (int)nSecNum++);
		pFEM->AddFrameSectionOfTaper(szName, pr.first, pr.second, 2, 1, "변화 단면", 5);
	}
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		const Ends& r = ends[(size_t)e];
		// An element with a missing Bx has 0.0 at both ends and also lands here. If the first pass
		// gave it no name, it falls back to the first section of the model.
		if (IsSameI33(r.dStt, r.dEnd, kSameI33))
		{
			if (pElem->m_szFrameSectionName.IsEmpty())
				if (CFrameSection* pSec = pFEM->GetFrameSection(0L))
					pElem->m_szFrameSectionName = pSec->m_szName;
			continue;
		}
		CFrameSection* pI = calc.GetFrameSectionByI33(pFEM, r.dStt);
		CFrameSection* pJ = calc.GetFrameSectionByI33(pFEM, r.dEnd);
		for (long i = 0; pI && pJ && i < pFEM->GetFrameSectionSize(); ++i)
		{
			CFrameSection* pSec = pFEM->GetFrameSection(i);
			// Both ends must match in order, so that the taper runs in the direction of the
			// element.
			if (pSec->IsTaper() && pSec->m_szSectionI == pI->m_szName && pSec->m_szSectionJ == pJ->m_szName)
			{
				pElem->m_szFrameSectionName = pSec->m_szName;
				break;
			}
		}
	}
}
