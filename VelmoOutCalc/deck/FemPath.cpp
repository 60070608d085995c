// The sheets of a deck designed on its frame model: "3. 바닥판 설계" (design
// spans, impact and the live-load moments read from the model), "3.4 단면력
// 집계(1)" (the section forces of the combinations) and the four input
// sheets of the section check, anchorage, support ratio and girder ends.
//
// Every sheet is a prepared template sheet that the report driver activates;
// the writers put number texts into its input cells and the template
// computes the rest.  None of them defines or reads a named cell.  Without a
// solved deck model there is nothing to report from, so each writer leaves
// its template sheet as it is (the driver has then warned and taken the
// strip path).

#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/SheetCellText.h"

#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/DeckPrestressModel.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
namespace rec = deck_record;

using sheet_text::Fmt;

CString FmtInt(long n)
{
	CString s;
	s.Format("%d", (int)n);
	return s;
}

using sheet_text::Cell;

// The strand designation up to its first "m" ("12.7mm 7연선" -> "12.7");
// a designation without "m" has no diameter to show.
CString StrandDiameterText(const CString& strName)
{
	const int n = strName.Find('m');
	return n < 0 ? CString() : strName.Left(n);
}

// x of the joints at the support level, ascending: the first joint off z = 0
// fixes the level.
std::vector<double> SupportAbscissae(const CFEMManage* pModel)
{
	std::vector<double> xs;
	bool bLevel = false;
	double z0 = 0.0;
	for (long i = 0; i < pModel->GetJointSize(); ++i)
	{
		const CJoint* pJ = pModel->GetJoint((WORD)i);
		if (pJ == nullptr)
			continue;
		if (!bLevel && pJ->m_vPoint.z != 0.0)
		{
			bLevel = true;
			z0 = pJ->m_vPoint.z;
		}
		if (bLevel && pJ->m_vPoint.z == z0)
			xs.push_back(pJ->m_vPoint.x);
	}
	std::sort(xs.begin(), xs.end());
	return xs;
}

// Bar size index, spacing and count texts of the input records.
CString SpacingText(double d) { return Fmt("%.0f", d); }
}  // namespace

// ---- the model and the region queries ----------------------------------------------

CFEMManage* CXLDesignFloor::GetSolvedDeckModel() const
{
	CVelmoCalcStd* pCalc = m_pStd ? m_pStd->GetVelmoCalcStd() : nullptr;
	CFEMManage* pModel = pCalc ? pCalc->GetCantileverFemData(0) : nullptr;
	// A model that was built but never solved has no results: its zero
	// moments are not computed ones.
	if (pModel == nullptr || pModel->GetTotalResultSize(2) <= 0)
		return nullptr;
	return pModel;
}

void CXLDesignFloor::GetMaxFlangeAndWeb(double& bf, double& tw) const
{
	bf = 0.0;
	tw = 0.0;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE | BX_STT_GIRDER | BX_END_GIRDER); pBx != nullptr;)
	{
		const CPlateFactChain* pFlange = pBx->GetFactChain(0, 1);
		const CPlateFactChain* pWeb = pBx->GetFactChain(2, 1);
		if (pFlange != nullptr && pFlange->m_dWidth > bf)
		{
			bf = pFlange->m_dWidth;
			if (pWeb != nullptr)
				tw = std::max(tw, pWeb->m_dThick);
		}
		if (finder.GetBxFixNext() == nullptr)
			break;
		pBx = finder.GetBxNext();
	}
}

void CXLDesignFloor::SelectRegionElements(const CFEMManage* pModel, int nRegion, std::vector<long>& elements)
{
	if (pModel == nullptr)
		return;
	const std::vector<double> xs = SupportAbscissae(pModel);
	if (xs.empty())
		return;
	auto joint = [&](WORD n) { return pModel->GetJoint(n); };
	const long nElements = pModel->GetElementSize();
	if (nRegion == 0)
	{
		for (long e = 0; e < nElements; ++e)
		{
			const CElement* pE = pModel->GetElement((WORD)e);
			const CJoint* pI = pE ? joint(pE->m_nJStt) : nullptr;
			if (pI == nullptr || pI->m_vPoint.x > xs.front())
				break;
			elements.push_back(e);
		}
		return;
	}
	// The supports come in threes per girder: each midpoint lies halfway
	// between two girders.
	std::vector<double> mids;
	for (size_t i = 2; i + 1 < xs.size(); i += 3)
		mids.push_back((xs[i] + xs[i + 1]) / 2.0);
	for (long e = 0; e < nElements; ++e)
	{
		const CElement* pE = pModel->GetElement((WORD)e);
		const CJoint* pI = pE ? joint(pE->m_nJStt) : nullptr;
		const CJoint* pJ = pE ? joint(pE->m_nJEnd) : nullptr;
		if (pI == nullptr || pJ == nullptr || pI->m_vPoint.z < 0.0)
			break;
		if (nRegion == 2)
		{
			if (pJ->m_vPoint.x >= xs.back())
				elements.push_back(e);
			continue;
		}
		for (double m : mids)
			if (std::fabs(pI->m_vPoint.x - m) < 1e-9 || std::fabs(pJ->m_vPoint.x - m) < 1e-9)
				elements.push_back(e);
	}
}

void CXLDesignFloor::SelectForceElements(const CFEMManage* pModel, int nRegion, std::vector<long>& elements)
{
	SelectRegionElements(pModel, nRegion == 0 ? 0 : (nRegion == 1 ? 2 : 1), elements);
}

double CXLDesignFloor::GetRegionMaxMoment(int nRegion, const CString& strCase) const
{
	const CFEMManage* pModel = GetSolvedDeckModel();
	if (pModel == nullptr)
		return 0.0;
	const long nCase = pModel->GetLoadCaseIndex(strCase);
	if (nCase < 0)
		return 0.0;
	std::vector<long> elements;
	SelectRegionElements(pModel, nRegion, elements);
	// The bending moment at a joint is the element's own at that end: a
	// joint's result record holds the support reaction, 0 at every free
	// joint of the slab, and would report zero moments as computed ones.
	double dMax = 0.0;
	for (long e : elements)
	{
		const CElement* pE = pModel->GetElement((WORD)e);
		const CResultForce* pR = pE ? pE->GetResultForce(nCase) : nullptr;
		if (pR == nullptr || pR->GetPointSize() < 1)
			continue;
		for (double m : {pR->GetForce(0, 1), pR->GetForce(pR->GetPointSize() - 1, 1)})
			if (std::fabs(m) > std::fabs(dMax))
				dMax = m;
	}
	return dMax;
}

double CXLDesignFloor::GetRegionForce(const CFEMManage* pModel, const CString& strCombo, int nComponent, int nRegion,
                                      int bEndsOnly)
{
	if (pModel == nullptr)
		return 0.0;
	long nCase = pModel->GetLoadCaseIndex(strCombo);
	// The analysis keeps a combination's results as "<name> MAX" and "<name>
	// MIN"; the dead-load combinations, asked for by their plain name, have
	// one value, so their MAX set stands for them.
	if (nCase < 0 && strCombo.Right(4) != " MAX" && strCombo.Right(4) != " MIN")
		nCase = pModel->GetLoadCaseIndex(strCombo + " MAX");
	if (nCase < 0)
		return 0.0;
	std::vector<long> elements;
	SelectForceElements(pModel, nRegion, elements);
	const long n = (long)elements.size();
	double dValue = 0.0;
	auto take = [&](double d) {
		if (std::fabs(d) > std::fabs(dValue))
			dValue = d;
	};
	for (long i = 0; i < n; ++i)
	{
		const CElement* pE = pModel->GetElement((WORD)elements[i]);
		const CResultForce* pR = pE ? pE->GetResultForce(nCase) : nullptr;
		if (pR == nullptr || pR->GetPointSize() < 1)
			break;
		const double s = pR->GetForce(0, nComponent);
		const double e = pR->GetForce(pR->GetPointSize() - 1, nComponent);
		if (nRegion == 0 || nRegion == 1)
		{
			take(s);
			take(e);
		}
		else if (!bEndsOnly)
			take(i % 2 == 0 ? e : s);  // the values at the midpoints between girders
		else
		{
			// The far ends of the pairs: the slab beside every girder of the
			// span, the inner girders' included, where a continuous slab
			// hogs most; the deck design checks the slab at the girders with
			// these same ends.
			take(i % 2 == 0 ? s : e);
		}
	}
	return dValue;
}

CString CXLDesignFloor::GetBarSizeText(int nIndex)
{
	static const char* const kSizes[8] = {"13", "16", "19", "22", "25", "29", "32", "35"};
	return nIndex >= 0 && nIndex < 8 ? CString(kSizes[nIndex]) : CString();
}

// ---- "3. 바닥판 설계" ------------------------------------------------------------------

void CXLDesignFloor::WriteFemDesignData()
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (m_pXL == nullptr || pBridge == nullptr || pCalc == nullptr || GetSolvedDeckModel() == nullptr)
		return;
	auto put = [&](const char* szCell, const CString& s) { m_pXL->SetXL(szCell, s, 0); };

	// The slab's transverse parts from left to right: left cantilever, the
	// girder spacings, right cantilever.
	const long nGirders = pBridge->GetGirdersu();
	const double dSlabLeft = pBridge->GetSlabLeft() ? pBridge->GetSlabLeft()->m_dGirderCenter : 0.0;
	const double dSlabRight = pBridge->GetSlabRight() ? pBridge->GetSlabRight()->m_dGirderCenter : 0.0;
	auto girderAt = [&](long g) { return pBridge->GetGirder(g) ? pBridge->GetGirder(g)->m_dGirderCenter : 0.0; };
	const double dLeft = nGirders > 0 ? girderAt(0) - dSlabLeft : 0.0;
	const double dRight = nGirders > 0 ? dSlabRight - girderAt(nGirders - 1) : 0.0;
	double S = 0.0;
	for (long g = 0; g + 1 < nGirders; ++g)
		S = std::max(S, girderAt(g + 1) - girderAt(g));
	auto barrierWidth = [](const CCentSeparation* p) { return p ? p->m_D1 + p->GetWidth() : 0.0; };
	const double dBarrierLeft = barrierWidth(pBridge->GetGuardFencLeft());
	const double dBarrierRight = barrierWidth(pBridge->GetGuardFencRight());
	for (int r = 0; r <= 27; ++r)
		m_pXL->SetCellHeight(r, r, 0);

	double bf = 0.0, tw = 0.0;
	GetMaxFlangeAndWeb(bf, tw);

	// Both cantilevers end a quarter of the flange overhang inside the
	// flange edge, so a symmetric section gets equal design spans.
	const double XL = (dLeft - dBarrierLeft - 300.0 - tw * 0.5 - (bf * 0.25 - tw * 0.25)) * 0.001;
	put("L39", Fmt("%.3f", 15.0 / (XL + 40.0)));
	put("H54", Fmt("%.3f", XL));
	put("H55", Fmt("%.3f", std::fabs(GetRegionMaxMoment(0, "DB MIN")) * 1000.0));

	// The centre part spans between the flange edges of the widest bay; a
	// slab on two girders spans the spacing itself.
	if (nGirders != 2)
		S -= tw + (bf - tw) * 0.5;
	const double d = S * 0.001;
	if (nGirders == 2)
	{
		put("L59", Fmt("%.3f", 15.0 / (d + 40.0)));
		for (int r : {59, 63, 72})
			m_pXL->SetCellHeight(r, r, 0);
	}
	else
	{
		put("L60", Fmt("%.3f", 15.0 / (d + 40.0)));
		for (int r : {58, 62, 71})
			m_pXL->SetCellHeight(r, r, 0);
	}
	// The cantilevers hog under the wheels and take the minimum envelope; the
	// slab between the girders sags at midspan, where the model's moments are
	// positive: it takes the maximum envelope.
	put("H77", Fmt("%.3f", d));
	put("H78", Fmt("%.3f", std::fabs(GetRegionMaxMoment(1, "DB MAX")) * 1000.0));
	put("H98", Fmt("%.3f", d));
	put("H99", Fmt("%.3f", std::fabs(GetRegionMaxMoment(1, "TK MAX")) * 1000.0));
	put("H100", Fmt("%.3f", std::fabs(GetRegionMaxMoment(1, "TR MAX")) * 1000.0));

	const double XR = (dRight - dBarrierRight - 300.0 - tw * 0.5 - (bf * 0.25 - tw * 0.25)) * 0.001;
	put("L104", Fmt("%.3f", 15.0 / (XR + 40.0)));
	put("H119", Fmt("%.3f", XR));
	put("H120", Fmt("%.3f", std::fabs(GetRegionMaxMoment(2, "DB MIN")) * 1000.0));
	// The deck model stands each DB wheel with its impact, (1 + i) P, so the
	// moments above already hold it: the design moment with impact is the
	// model's own, not the model's once more times (1 + i).
	for (const char* sz : {"56", "79", "121"})
		put(CString("D") + sz, "Mℓ+i = Mℓ (충격 포함)");
	put("H56", "=H55");
	put("H79", "=H78");
	put("H121", "=H120");

	// The three prestress sections: left cantilever root, centre, right root.
	const double dSlab = rec::SlabThick(pBridge);
	const double dHaunch = rec::SlabHaunch(pBridge);
	const _CALC_TENDON& ps = pCalc->m_Tendon;
	const CString strDia = StrandDiameterText(ps.m_sName);
	double dInner = 0.0;
	const long nPoints = pBridge->GetQtyTendon();
	for (long i = 1; i + 1 < nPoints; ++i)
		dInner = i == 1 ? pBridge->m_Tendon[i].dHeight : std::max(dInner, pBridge->m_Tendon[i].dHeight);
	put("L126", Fmt("%.3f", pBridge->GetTendonHeightLeft()));
	put("R127", Fmt("%.3f", dSlab));
	put("H141", Fmt("%.0f", ps.m_dSheathH));
	put("K141", Fmt("%.0f", ps.m_dSheathB));
	put("H155", strDia);
	put("N155", Fmt("%.2f", ps.m_dArea));
	put("L173", Fmt("%.3f", dInner));
	put("R174", Fmt("%.3f", dSlab - dHaunch));
	put("H202", strDia);
	put("N202", Fmt("%.2f", ps.m_dArea));
	put("L220", Fmt("%.3f", pBridge->GetTendonHeightRight()));
	put("R221", Fmt("%.3f", dSlab));
	put("H249", strDia);
	put("N249", Fmt("%.2f", ps.m_dArea));
}

// ---- "3.4 단면력 집계(1)" -----------------------------------------------------------

void CXLDesignFloor::WriteFemForceSummary()
{
	const CFEMManage* pModel = GetSolvedDeckModel();
	if (m_pXL == nullptr || pModel == nullptr)
		return;
	struct Row
	{
		const char* szCombo;
		long nRow;      // J, Q and T of the sections in the span
		long nGirderRow;  // Q of the centre part at the girders
	};
	static const Row kRows[] = {{"BEFORE", 54, 55},   {"AFTER", 56, 57},    {"LIVE MAX", 58, 60},
	                            {"LIVE MIN", 59, 61}, {"TK MAX", 62, 64},   {"TK MIN", 63, 65},
	                            {"TR MAX", 66, 68},   {"TR MIN", 67, 69},   {"WIND MAX", 70, 72},
	                            {"WIND MIN", 71, 73}, {"CRASH MAX", 74, 76}, {"CRASH MIN", 75, 77},
	                            {"CF MAX", 78, 80},   {"CF MIN", 79, 81}};
	for (const Row& r : kRows)
	{
		const double v0 = GetRegionForce(pModel, r.szCombo, 1, 0, 0);
		const double v1 = GetRegionForce(pModel, r.szCombo, 1, 2, 0);
		const double v2 = GetRegionForce(pModel, r.szCombo, 1, 2, 1);
		const double v3 = GetRegionForce(pModel, r.szCombo, 1, 1, 0);
		m_pXL->SetXL(Cell("J", r.nRow), Fmt("%.3f", v0), 0);
		m_pXL->SetXL(Cell("Q", r.nRow), Fmt("%.3f", v1), 0);
		m_pXL->SetXL(Cell("Q", r.nGirderRow), Fmt("%.3f", v2), 0);
		m_pXL->SetXL(Cell("T", r.nRow), Fmt("%.3f", v3), 0);
	}
}

// ---- the input sheets of the checks ------------------------------------------------

void CXLDesignFloor::WriteFemUltimateCheck()
{
	CCalcData* pCalc = GetCalcData();
	if (m_pXL == nullptr || pCalc == nullptr || GetSolvedDeckModel() == nullptr)
		return;
	// Blocks of the left cantilever, right cantilever and central slab, in
	// the order of the deck records.
	static const long kBase[3] = {34, 123, 212};
	for (long nPart = 0; nPart < 3; ++nPart)
	{
		const long B = kBase[nPart];
		const _CALC_PART_DATA& d = pCalc->m_PartData[nPart];
		// The γp the strength check takes, so that the sheet's fps is its fps.
		const _CALC_TENDON& t = pCalc->m_Tendon;
		m_pXL->SetXL(Cell("I", B), Fmt("%.2f", deck_ps_model::GammaPOf(t.m_dGammaP, t.m_dFpu, t.m_dFpy)), 0);
		m_pXL->SetXL(Cell("J", B + 6), GetBarSizeText(d.m_nEnd1[0]), 0);
		m_pXL->SetXL(Cell("L", B + 6), SpacingText(d.m_dEnd1[0]), 0);
		m_pXL->SetXL(Cell("J", B + 7), GetBarSizeText(d.m_nEnd1[1]), 0);
		m_pXL->SetXL(Cell("L", B + 7), SpacingText(d.m_dEnd1[0]), 0);
	}
}

void CXLDesignFloor::WriteFemAnchorageDesign()
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (m_pXL == nullptr || pBridge == nullptr || pCalc == nullptr || GetSolvedDeckModel() == nullptr)
		return;
	// The slab edge where the tendons are jacked: the left one when the
	// model fixes them at the right.
	const double dThick = pBridge->GetSlabThick(pBridge->GetTendonFixModel() >= 1 ? 0 : 1);
	// The first bar group is the end tension bars, the second the bursting
	// bars: each row shows one group's size with that group's count.
	const CString strFirst = GetBarSizeText(rec::AnchorIndex(pCalc, 2));
	const CString strSecond = GetBarSizeText(rec::AnchorIndex(pCalc, 0));
	m_pXL->SetXL("G5", Fmt("%.0f", dThick), 0);
	m_pXL->SetXL("I5", Fmt("%.0f", rec::AnchorPlateHeight(pCalc)), 0);
	m_pXL->SetXL("L9", Fmt("%.0f", rec::AnchorPlateWidth(pCalc)), 0);
	m_pXL->SetXL("I30", strSecond, 0);
	m_pXL->SetXL("K30", FmtInt(rec::AnchorCount(pCalc, 0)), 0);
	m_pXL->SetXL("I41", strSecond, 0);
	m_pXL->SetXL("K41", FmtInt(rec::AnchorCount(pCalc, 0)), 0);
	m_pXL->SetXL("I52", strFirst, 0);
	m_pXL->SetXL("K52", FmtInt(rec::AnchorCount(pCalc, 2)), 0);
}

void CXLDesignFloor::WriteFemSupportRebarRatio()
{
	CCalcData* pCalc = GetCalcData();
	if (m_pXL == nullptr || pCalc == nullptr || GetSolvedDeckModel() == nullptr)
		return;
	for (int i = 0; i < 2; ++i)
	{
		m_pXL->SetXL(Cell("H", 10 + i), GetBarSizeText(rec::ISupIndex(pCalc, i)), 0);
		m_pXL->SetXL(Cell("J", 10 + i), SpacingText(rec::ISupSpacing(pCalc, i)), 0);
	}
	// Left cantilever, central slab, right cantilever: each value shows on
	// two rows of its block.
	struct Block
	{
		long nPart;
		long nRow;
	};
	static const Block kBlocks[] = {{0, 40}, {2, 62}, {1, 84}};
	for (const Block& b : kBlocks)
	{
		const _CALC_PART_DATA& d = pCalc->m_PartData[b.nPart];
		const CString strGeneral = GetBarSizeText(d.m_nRebar[4]);
		const CString strGeneralCtc = Fmt("%0.f", d.m_dRebar5[2]);
		const CString strEnd = GetBarSizeText(d.m_nRebar[5]);
		const CString strEndCtc = Fmt("%0.f", d.m_dRebar5[3]);
		const long R = b.nRow;
		m_pXL->SetXL(Cell("I", R), strGeneral, 0);
		m_pXL->SetXL(Cell("K", R), strGeneralCtc, 0);
		m_pXL->SetXL(Cell("I", R + 1), strGeneral, 0);
		m_pXL->SetXL(Cell("K", R + 1), strGeneralCtc, 0);
		m_pXL->SetXL(Cell("I", R + 6), strEnd, 0);
		m_pXL->SetXL(Cell("K", R + 6), strEndCtc, 0);
		m_pXL->SetXL(Cell("I", R + 7), strEnd, 0);
		m_pXL->SetXL(Cell("K", R + 7), strEndCtc, 0);
	}
}

void CXLDesignFloor::WriteFemGirderEndSlab()
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (m_pXL == nullptr || pBridge == nullptr || pCalc == nullptr || GetSolvedDeckModel() == nullptr)
		return;
	const BOOL bFixedRight = pBridge->GetTendonFixModel() == 1;
	const _CALC_PART_DATA& left = pCalc->m_PartData[0];
	const _CALC_PART_DATA& right = pCalc->m_PartData[1];
	m_pXL->SetXL("L3", bFixedRight ? "(긴장단)" : "(고정단)", 0);
	m_pXL->SetXL("H29", GetBarSizeText(left.m_nRebar[2]), 0);
	m_pXL->SetXL("H30", GetBarSizeText(left.m_nRebar[3]), 0);
	m_pXL->SetXL("K35", bFixedRight ? "(고정단)" : "(긴장단)", 0);
	m_pXL->SetXL("H61", GetBarSizeText(right.m_nRebar[2]), 0);
	m_pXL->SetXL("H62", GetBarSizeText(right.m_nRebar[3]), 0);
}

// The slab stress sheet is computed by its template from the sheets before it.
void CXLDesignFloor::WriteFemSlabStress() {}

// ---- load cases of the deck model ---------------------------------------------------

int CXLDesignFloor::FindLoadCase(const CString& strText) const
{
	const CFEMManage* pModel = GetSolvedDeckModel();
	if (pModel == nullptr)
		return -1;
	// The load cases only: the result sets of the combinations follow them.
	for (long i = 0; i < pModel->GetLoadCaseSizeOutOfResult(); ++i)
		if (pModel->GetLoadCaseName(i).Find(strText) >= 0)
			return (int)i;
	return -1;
}

int CXLDesignFloor::CountLoadCases(const CString& strText) const
{
	const CFEMManage* pModel = GetSolvedDeckModel();
	if (pModel == nullptr)
		return 0;
	int n = 0;
	for (long i = 0; i < pModel->GetLoadCaseSizeOutOfResult(); ++i)
		if (pModel->GetLoadCaseName(i).Find(strText) >= 0)
			++n;
	return n;
}
