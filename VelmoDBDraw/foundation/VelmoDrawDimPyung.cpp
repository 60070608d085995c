/*
 * Draws the dimension rows of one girder stretch in plan in two steps: a collector fills a list,
 * then a row method turns it into one curved chain and sends it to the CDavaro. DimPyungTotal runs
 * both steps for each requested flag, with the stiffener row as a spacing list through
 * DimBasePlanEx and the others as station lists through DimBasePlan. A station list may begin and
 * end with members outside the stretch; DimBasePlan depends on these outer entries and cuts the
 * row to the stretch. The flange widths and the support and jack-up stiffener rows read the girder
 * directly, without a collector.
 */
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <vector>

namespace VelmoDrawDimPyungParts
{
// Part of every member mask below, so that a search outwards from a stretch still meets a girder
// end where no other member follows.
constexpr uint64_t kPyungGirderEnds = BX_STT_GIRDER | BX_END_GIRDER;
constexpr uint64_t kPyungPanelMask = BX_CROSSBEAM_VBRACING | kPyungGirderEnds;
// Must keep all bits of kPyungPanelMask: GetDimArrayVStiff looks for stiffeners from one panel
// border to the next and needs both borders in the result, or the spacings would not fill the
// panel.
constexpr uint64_t kPyungStiffMask = BX_VSTIFF | BX_CROSSBEAM_VBRACING | kPyungGirderEnds;
// A segment shorter than this carries its text below the line.
constexpr double kPyungTextAboveMin = 300.0;
// A run of equal spacings at least this long writes count, spacing and total in one text.
constexpr double kPyungOneTextRun = 3500.0;
// Element style of dimensions.
constexpr long kPyungEnvDimension = 40;
// The label width of every row: the width of this text at mode 8.
const char* const kPyungLabelWidthText = "TOTAL LENGTH";
constexpr long kPyungLabelWidthMode = 8;

CString PyungComma(double d) { return CProgramSettingMng::Comma(d); }

// Where a plan row starts: the station of its base point, the station of
// its first point and the line it measures along.
struct PlanRowStart
{
	// dBaseSta can lie before dSta: DimBasePlan passes the first collected member as base and the
	// start Bx as first point. y0 is an offset across the bridge, not a station.
	double dBaseSta, dSta, y0;
};

// Opens row nRow of a plan chain: the rows stand below the line on the left
// side ("BOTTOM"), above it on the right ("TOP"), one dimension level apart.
// nCut goes to both start flags of the curved chain: set where the row
// starts inside a span it cuts.
void OpenPlanRow(CDimDavaroEx& dim, CDavaro* pDom, const PlanRowStart& at, int bLeft, long nRow, long nG,
                 const CString& sLabel, int nCut)
{
	// Measured from one fixed text instead of sLabel, so that the label column is equally wide in
	// all rows.
	const double W = dim.GetTextWidth(kPyungLabelWidthText, kPyungLabelWidthMode);
	const double LS = pDom->GetDimLevelDis() * pDom->GetScaleDim();
	dim.SetDirection(bLeft ? "BOTTOM" : "TOP");
	// The + 1 keeps row 0 one level off the line. With a level distance of 10 and a scale of 100,
	// LS is 1000 and row 2 on the left stands at y0 - 3000.
	const double yBase = bLeft ? at.y0 - (nRow + 1) * LS : at.y0 + (nRow + 1) * LS;
	dim.DimBaseCurvePoint(at.dBaseSta, yBase, 0);
	dim.DimCurveMoveTo(at.dSta, at.y0, nG, 0, sLabel, W, nCut, nCut, 0);
}

// Stations of the Bx of the girder carrying a bit of the mask between the
// two Bx, both included.
std::vector<double> PyungStationsBetween(CPlateGirderApp* pGir, uint64_t dwMask, CPlateBasicIndex* pFrom,
                                    CPlateBasicIndex* pTo)
{
	std::vector<double> out;
	// The finder holds the state of the walk: GetBxFirst sets the range and GetBxNext goes on from
	// there, so each walk needs its own finder.
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pFrom, pTo, TRUE, TRUE); pBx; pBx = finder.GetBxNext(1))
		out.push_back(pBx->GetStation());
	return out;
}

// The same walk as PyungStationsBetween, for callers that must test further states of each Bx,
// such as IsJijum, before they take its station. The pointers are used after the finder is gone
// and are not owned by the list.
std::vector<CPlateBasicIndex*> PyungBxBetween(CPlateGirderApp* pGir, uint64_t dwMask, CPlateBasicIndex* pFrom,
                                         CPlateBasicIndex* pTo)
{
	std::vector<CPlateBasicIndex*> out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pFrom, pTo, TRUE, TRUE); pBx; pBx = finder.GetBxNext(1))
		out.push_back(pBx);
	return out;
}

// Adds one spacing to the spacing list: a spacing equal to the panel's last
// one counts on the last entry.
class CPyungSpacingRun
{
public:
	// One object serves one panel. As m_dLast starts at 0, the first real spacing of a panel opens
	// a new entry even when it equals the last spacing of the panel before.
	CPyungSpacingRun(CDPointArray& arr, bool bRounded) : m_arr(arr), m_bRounded(bRounded) {}
	void Add(double d)
	{
		// Compared with the spacing that opened the entry, not with the running mean, so a group
		// cannot drift. Rounded, 500.04 and 500.01 both give 500.0 and form one entry of x 500.025
		// and y 2, which still adds up to 1000.05; unrounded they stay two entries.
		const bool bSame = m_bRounded ? Round(d, 1) == Round(m_dLast, 1) : d == m_dLast;
		if (bSame && m_arr.GetSize() > 0)
		{
			// A group drawn as count times spacing: with spacings equal only
			// to the tenth, the mean keeps the row ending on its last point.
			CDPoint& last = m_arr[m_arr.GetSize() - 1];
			last.y += 1.0;
			if (m_bOwnLast)
			{
				m_dSum += d;
				last.x = m_dSum / last.y;
			}
		}
		else
		{
			m_arr.Add(CDPoint(d, 1.0));
			m_dLast = d;
			m_dSum = d;
			m_bOwnLast = true;
		}
	}
	// Takes the differences of neighbours, so the stations must ascend. An empty list or a single
	// station adds nothing.
	void AddSpacings(const std::vector<double>& stations)
	{
		for (size_t i = 1; i < stations.size(); ++i)
			Add(stations[i] - stations[i - 1]);
	}

private:
	// Held by reference: entries already in the list stay, and the list must outlive this object.
	CDPointArray& m_arr;
	bool m_bRounded;
	double m_dLast = 0.0;
	double m_dSum = 0.0;       // of the spacings in the last entry
	bool m_bOwnLast = false;  // the last entry was opened by this panel
};

// The texts of a group of n equal spacings d.
void PyungSpacingTexts(double d, double n, CString& sUpper, CString& sLower)
{
	// The total decides the form: 4 spacings of 500 make 2000, below the limit, and are split into
	// "4@500" above and "=2000" below the line; 8 of them make 4000 and go into one text above. A
	// single spacing shows just its value. Comma sets the final look of the numbers.
	const double t = n * d;
	sLower.Empty();
	if (n <= 1)
		sUpper.Format("%s", (LPCTSTR)PyungComma(d));
	else if (t < kPyungOneTextRun)
	{
		sUpper.Format("%s@%s", (LPCTSTR)PyungComma(n), (LPCTSTR)PyungComma(d));
		sLower.Format("=%s", (LPCTSTR)PyungComma(t));
	}
	else
		sUpper.Format("%s@%s=%s", (LPCTSTR)PyungComma(n), (LPCTSTR)PyungComma(d), (LPCTSTR)PyungComma(t));
}

// A null girder counts as offset 0, so callers can pass the result of a lookup straight in.
double PyungLineOffset(const CPlateGirderApp* pGir) { return pGir != nullptr ? pGir->m_dGirderCenter : 0.0; }
}  // namespace VelmoDrawDimPyungParts
using namespace VelmoDrawDimPyungParts;

// The order of the table is the order of the rows on the drawing. A new kind with a station list
// needs an entry here and a branch in GetDimArray; without the branch its list stays empty and its
// row blank.
const std::vector<CVelmoDrawDimPyung::DIM_ROW>& CVelmoDrawDimPyung::GetRowTable()
{
	static const std::vector<DIM_ROW> kRows = {
	    {DIM_VSTIFF, "수직보강재"}, {DIM_CROSSBEAM, "가로보"}, {DIM_SPLICE, "현장이음"},
	    {DIM_FACT_UPPER, "상판"},   {DIM_FACT_LOWER, "하판"},  {DIM_FACT_WEB, "복부판"},
	    {DIM_TENDON, "TENDON"},    {DIM_SPAN, "경간길이"},    {DIM_TOTAL, "총길이"},
	};
	return kRows;
}

long CVelmoDrawDimPyung::DimPyungTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       int64_t nFlags, int bLeft, int bDefaultLabel, CString sLabel, long nRow,
                                       int bCutSpan)
{
	for (const DIM_ROW& row : GetRowTable())
	{
		if ((nFlags & row.nFlag) == 0)
			continue;
		// The default label is used when it is asked for and sLabel is empty; otherwise sLabel
		// goes on every row drawn, even if it is empty.
		const CString sRowLabel = (bDefaultLabel && sLabel.IsEmpty()) ? CString(row.pszLabel) : sLabel;
		if (row.nFlag == DIM_VSTIFF)
		{
			// A fresh list for each row, because the collectors append and would otherwise mix the
			// members of two rows.
			CDPointArray arr;
			GetDimArrayVStiff(pBxStt, pBxEnd, arr, nFlags);
			DimBasePlanEx(pDom, pBxStt, pBxEnd, arr, sRowLabel, bLeft, nRow);
		}
		else
		{
			// Cutting applies to the span row alone; the other rows write the length of their last
			// piece even when it ends short of the next member.
			const int bCut = row.nFlag == DIM_SPAN ? bCutSpan : 0;
			CDoubleArray arr;
			// Passes the single flag of this row, not nFlags, since GetDimArray stops at the first
			// flag it knows and would fill every row with the same member.
			GetDimArray(pBxStt, pBxEnd, arr, row.nFlag, bLeft, bCut);
			DimBasePlan(pDom, pBxStt, pBxEnd, arr, sRowLabel, bLeft, nRow, bCut, -1);
		}
		++nRow;
	}
	return nRow;
}

void CVelmoDrawDimPyung::GetDimArray(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                     int64_t nFlags, int nUnused1, int nUnused2)
{
	// The first match wins. DIM_VSTIFF has no branch, as its result is a spacing list and comes
	// from GetDimArrayVStiff; with that flag alone arr stays unchanged.
	if (nFlags & DIM_CROSSBEAM)
		GetDimArrayCrossBeam(pBxStt, pBxEnd, arr, nFlags);
	else if (nFlags & DIM_SPLICE)
		GetDimArraySplice(pBxStt, pBxEnd, arr, nFlags);
	else if (nFlags & DIM_FACT_UPPER)
		GetDimArrayFactJoin(pBxStt, pBxEnd, arr, 0, nFlags, 0);
	else if (nFlags & DIM_FACT_LOWER)
		GetDimArrayFactJoin(pBxStt, pBxEnd, arr, 1, nFlags, 0);
	else if (nFlags & DIM_FACT_WEB)
		GetDimArrayFactJoin(pBxStt, pBxEnd, arr, 2, nFlags, 0);
	else if (nFlags & DIM_TENDON)
		GetDimArrayTendon(pBxStt, pBxEnd, arr, nFlags, nUnused1);
	else if (nFlags & DIM_SPAN)
		GetDimArraySpan(pBxStt, pBxEnd, arr, nFlags, nUnused2);
	else if (nFlags & DIM_TOTAL)
		GetDimArrayTotal(pBxStt, pBxEnd, arr, nFlags);
}

// Collects the members in the stretch and, where an end of the stretch carries none, the nearest
// one beyond it. With splices at 0, 5000 and 12000 and a stretch from 2000 to 10000 the list is 0,
// 5000, 12000. DimBasePlan never draws to the first and last entry as such but puts the stretch
// ends in their place, so without the outer entries it would lose a real member.
void CVelmoDrawDimPyung::CollectMembers(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                        uint64_t dwMask)
{
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	if (!pBxStt->IsState(dwMask))
	{
		CPlateBxFinder finder(pGir);
		if (CPlateBasicIndex* pBx = finder.GetBxLast(dwMask, pBxStt, nullptr, TRUE, TRUE))
			arr.Add(pBx->GetStation());
	}
	for (double s : PyungStationsBetween(pGir, dwMask, pBxStt, pBxEnd))
		arr.Add(s);
	if (!pBxEnd->IsState(dwMask))
	{
		CPlateBxFinder finder(pGir);
		if (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pBxEnd, nullptr, TRUE, TRUE))
			arr.Add(pBx->GetStation());
	}
}

void CVelmoDrawDimPyung::GetDimArrayTotal(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                          int64_t nUnused)
{
	(void)nUnused;
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	// Two entries are the least DimBasePlan accepts; they give one length over the whole stretch.
	arr.Add(pBxStt->GetStation());
	arr.Add(pBxEnd->GetStation());
}

void CVelmoDrawDimPyung::GetDimArraySplice(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                           int64_t nUnused)
{
	(void)nUnused;
	CollectMembers(pBxStt, pBxEnd, arr, BX_SPLICE | kPyungGirderEnds);
}

void CVelmoDrawDimPyung::GetDimArrayCrossBeam(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                              int64_t nUnused)
{
	(void)nUnused;
	CollectMembers(pBxStt, pBxEnd, arr, kPyungPanelMask);
}

void CVelmoDrawDimPyung::GetDimArrayFactJoin(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                             long nPart, int64_t nUnused, int bWithSplice)
{
	(void)nUnused;
	static const uint64_t kPart[3] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};
	// A part number outside 0 to 2 falls back to the upper flange, which also keeps the index
	// inside the table.
	uint64_t dwMask = kPart[nPart < 0 || nPart > 2 ? 0 : nPart] | kPyungGirderEnds;
	if (bWithSplice)
		dwMask |= BX_SPLICE;
	CollectMembers(pBxStt, pBxEnd, arr, dwMask);
}

void CVelmoDrawDimPyung::GetDimArrayTendon(CPlateBasicIndex*, CPlateBasicIndex*, CDoubleArray&, int64_t, int) {}

void CVelmoDrawDimPyung::GetDimArraySpan(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                         int64_t nUnused, int nUnused2)
{
	(void)nUnused;
	(void)nUnused2;
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	// A span ends at a support or at a girder end. The candidates come from kPyungPanelMask, so a
	// support counts here if its Bx also carries a bit of that mask.
	auto isRowPoint = [](const CPlateBasicIndex* pBx) { return pBx->IsJijum() || pBx->IsState(kPyungGirderEnds); };
	auto firstRowPoint = [&](bool bForward, CPlateBasicIndex* pFrom) -> CPlateBasicIndex* {
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBx = bForward ? finder.GetBxFirst(kPyungPanelMask, pFrom, nullptr, TRUE, TRUE)
		                                 : finder.GetBxLast(kPyungPanelMask, pFrom, nullptr, TRUE, TRUE);
		for (; pBx; pBx = finder.GetBxNext(1))
			if (isRowPoint(pBx))
				return pBx;
		return nullptr;
	};
	if (!isRowPoint(pBxStt))
	{
		const CPlateBasicIndex* pBx = firstRowPoint(false, pBxStt);
		// If no row point is found beyond the end, the stretch's own station stands in, so the
		// list still has the outer entry that DimBasePlan replaces.
		arr.Add(pBx ? pBx->GetStation() : pBxStt->GetStation());
	}
	for (CPlateBasicIndex* pBx : PyungBxBetween(pGir, kPyungPanelMask, pBxStt, pBxEnd))
		if (isRowPoint(pBx))
			arr.Add(pBx->GetStation());
	if (!isRowPoint(pBxEnd))
	{
		const CPlateBasicIndex* pBx = firstRowPoint(true, pBxEnd);
		arr.Add(pBx ? pBx->GetStation() : pBxEnd->GetStation());
	}
}

// Splits the stretch at cross beams and girder ends and groups the spacings panel by panel. With
// cross beams at 0, 2000 and 4000 and stiffeners every 500 the list gets (500, 4) twice, not (500,
// 8), so that a text never runs across a cross beam.
void CVelmoDrawDimPyung::GetDimArrayVStiff(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDPointArray& arr,
                                           int64_t nUnused)
{
	(void)nUnused;
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const std::vector<CPlateBasicIndex*> panels = PyungBxBetween(pGir, kPyungPanelMask, pBxStt, pBxEnd);
	if (panels.empty())
	{
		// No cross beam and no girder end in the stretch: one panel from B0 to B1.
		std::vector<double> pts{pBxStt->GetStation()};
		// The strict comparison drops the start station itself and any repeated station, which
		// would give spacings of 0. Start 0, stiffeners at 500, 1000 and 1500 and end 2000 become
		// one entry (500, 4).
		for (double s : PyungStationsBetween(pGir, kPyungStiffMask, pBxStt, pBxEnd))
			if (s > pts.back())
				pts.push_back(s);
		if (pBxEnd->GetStation() > pts.back())
			pts.push_back(pBxEnd->GetStation());
		CPyungSpacingRun(arr, false).AddSpacings(pts);
		return;
	}
	CPlateBasicIndex* pC1 = panels.front();
	// If the start Bx is itself a panel border, this holds one station and adds no spacing.
	const std::vector<double> first = PyungStationsBetween(pGir, kPyungStiffMask, pBxStt, pC1);
	// A stretch that starts between two stiffeners gets the cut spacing as an entry of its own,
	// outside the grouping. Start 200 and stiffeners at 500, 1000 and 1500, the last a cross beam,
	// give (300, 1) and (500, 2). Without it the whole row would shift towards the start.
	if (!pBxStt->IsState(kPyungStiffMask) && !first.empty())
		arr.Add(CDPoint(first.front() - pBxStt->GetStation(), 1.0));
	CPyungSpacingRun(arr, true).AddSpacings(first);
	for (size_t i = 0; i + 1 < panels.size(); ++i)
		CPyungSpacingRun(arr, false).AddSpacings(PyungStationsBetween(pGir, kPyungStiffMask, panels[i], panels[i + 1]));
	const std::vector<double> last = PyungStationsBetween(pGir, kPyungStiffMask, panels.back(), pBxEnd);
	CPyungSpacingRun(arr, false).AddSpacings(last);
	// The same at the far end: the rest from the last stiffener to the end Bx, so that the entries
	// add up to the length of the stretch.
	if (!pBxEnd->IsState(kPyungStiffMask) && !last.empty())
		arr.Add(CDPoint(pBxEnd->GetStation() - last.back(), 1.0));
}

// Draws a station list as one chain from the start Bx to the end Bx. The entries must ascend; the
// first and the last stand for the row's outer points, and just those between them become division
// points. For 0, 5000, 12000 and a stretch from 2000 to 10000 the lengths are 3000 and 5000.
void CVelmoDrawDimPyung::DimBasePlan(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                     CDoubleArray& arr, CString sLabel, int bLeft, long nRow, int bCutSpan,
                                     long nLineKind)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || arr.GetSize() < 2 || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nG = pBxStt->GetNumberGirder();
	CDimDavaroEx dim(pBridge, pDom);
	const double f = arr[0];
	const long nGir = pBridge->GetGirdersu();
	double y0 = 0;
	if (bLeft)
		y0 = PyungLineOffset(pBridge->GetGirder(0));
	else
	{
		CPlateGirderApp* pLast = pBridge->GetGirder(nGir - 1);
		// On the right the rows measure from the slab edge at the start of the last girder, while
		// DimBasePlanEx uses the line of the last girder itself. A line kind other than 0 or 1
		// leaves this value as it is.
		y0 = pBridge->GetDisSlabRightDom(pLast->GetBxByStation(pLast->GetStationStt(), BX_CROSSBEAM_VBRACING));
		const double dEdge = PyungLineOffset(pBridge->GetSlabRight());
		if (nLineKind == 0)
			y0 -= std::fabs(dEdge - PyungLineOffset(pBridge->GetGirder(nGir <= 1 ? -1 : 1)));
		else if (nLineKind == 1)
			y0 -= std::fabs(dEdge - PyungLineOffset(pLast));
	}
	double p = pBxStt->GetStation();
	// Set when the start Bx lies past the first row point, so the row opens in the middle of a
	// span.
	const int a = (bCutSpan && pBxStt->GetStation() > f) ? 1 : 0;
	OpenPlanRow(dim, pDom, {f, p, y0}, bLeft, nRow, nG, sLabel, a);
	auto segment = [&](double d) {
		// 250 goes below the line and 300 above it, so that a short length does not crowd the text
		// of its neighbours.
		const bool bAbove = d >= kPyungTextAboveMin;
		dim.DimCurveLineTo(d, y0, bAbove ? PyungComma(d) : CString(), bAbove ? CString() : PyungComma(d), nG, 0, 0, 0, 0, 0);
	};
	const long n = static_cast<long>(arr.GetSize());
	for (long i = 1; i + 1 < n; ++i)
	{
		segment(arr[i] - p);
		p = arr[i];
	}
	const double e = arr[n - 1];
	const double d = pBxEnd->GetStation() - p;
	// When cutting is on and the span runs on past the stretch, the last piece is drawn without a
	// text, as its length is not that of the span. With a span end at 12000 and a stretch end at
	// 10000 it stops at 10000 and passes the cut flag on.
	if (!bCutSpan || pBxEnd->GetStation() >= e)
		segment(d);
	else
		dim.DimCurveLineTo(d, y0, CString(), CString(), nG, 0, 0, 0, 0, bCutSpan);
	*pDom << dim;
}

// Draws one length for each entry, starting at the start Bx: (500, 4) moves on by 2000 in one
// piece. The end Bx is just tested for null, so the row ends where the entries add up to.
void CVelmoDrawDimPyung::DimBasePlanEx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       CDPointArray& arr, CString sLabel, int bLeft, long nRow)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || arr.GetSize() == 0 || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nG = pBxStt->GetNumberGirder();
	CDimDavaroEx dim(pBridge, pDom);
	const double y0 = PyungLineOffset(pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1));
	OpenPlanRow(dim, pDom, {pBxStt->GetStation(), pBxStt->GetStation(), y0}, bLeft, nRow, nG, sLabel, 0);
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const double d = arr[i].x, nCount = arr[i].y;
		CString sUpper, sLower;
		PyungSpacingTexts(d, nCount, sUpper, sLower);
		dim.DimCurveLineTo(nCount * d, y0, sUpper, sLower, nG, 0, 0, 0, 0, 0);
	}
	*pDom << dim;
}

void CVelmoDrawDimPyung::DrawDimSttEnd(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nG = pBxStt->GetNumberGirder();
	const double w1 = pGir->GetWidthOnStation(pBxStt->GetStation(), bUpper, 1);
	const double w2 = pGir->GetWidthOnStation(pBxEnd->GetStation(), bUpper, 0);
	CDimDavaroEx dim(m_pDataManage->GetBridge(), pDom);
	if (CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd())
		pOpt->SetEnvType(&dim, kPyungEnvDimension, 0, -1);
	const double S = pDom->GetScaleDim();
	const double h = S * pDom->GetDimLevelDis();
	const double off = PyungLineOffset(pGir);
	// A splice at the end pushes the line out twice as far. With a scale of 100 and a level
	// distance of 10, h is 1000 and the line stands 3000 from a spliced end and 2000 from another.
	auto k = [](const CPlateBasicIndex* pBx) { return pBx->IsState(BX_SPLICE) ? 20.0 : 10.0; };
	// The dimension line stands k S + h beyond the girder end.  The chain
	// measures from the end's own station with that distance as the base
	// offset, so that the extension lines run from the flange end to the
	// line; measured from station -h they would run along the flange edge
	// from the start of the road.
	dim.SetDirection("LEFT");
	dim.DimBaseCurvePoint(-k(pBxStt) * S - h, h, 0);
	// Starts half a width below the girder line and runs the full width, so the chain ends on the
	// opposite flange edge.
	dim.DimCurveMoveTo(pBxStt->GetStation(), off - w1 / 2, nG, 0, CString(), 0, 0, 0, 0);
	dim.DimCurveLineTo(pBxStt->GetStation(), w1, PyungComma(w1), CString(), nG, 0, 0, 0, 0, 0);
	dim.SetDirection("RIGHT");
	dim.DimBaseCurvePoint(k(pBxEnd) * S + h, h, 0);
	dim.DimCurveMoveTo(pBxEnd->GetStation(), off - w2 / 2, nG, 0, CString(), 0, 0, 0, 0);
	dim.DimCurveLineTo(pBxEnd->GetStation(), w2, PyungComma(w2), CString(), nG, 0, 0, 0, 0, 0);
	*pDom << dim;
}

void CVelmoDrawDimPyung::DrawStiffRow(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRow,
                                      uint64_t dwMask, uint64_t dwOwnFlag)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	std::vector<double> sta;
	// The mask also brings in cross beams; of these, the ones on a support stay as reference
	// points and the rest are dropped unless they carry the row's own flag.
	for (CPlateBasicIndex* pBx : PyungBxBetween(pGir, dwMask, pBxStt, pBxEnd))
		if (pBx->IsState(dwOwnFlag) || (pBx->IsState(BX_CROSSBEAM_VBRACING) && pBx->IsJijum()))
			sta.push_back(pBx->GetStation());
	if (sta.empty())
		return;
	const long nG = pBxStt->GetNumberGirder();
	CDimDavaroEx dim(m_pDataManage->GetBridge(), pDom);
	dim.SetDirection("BOTTOM");
	const double LS = pDom->GetDimLevelDis() * pDom->GetScaleDim();
	// The flange edge on the row's side, taken anew at each station so that the extension lines
	// follow a changing width. The row itself keeps the height set from the first station.
	auto yOf = [&](double s) { return PyungLineOffset(pGir) - pGir->GetWidthOnStation(s, 1, 1) / 2; };
	dim.DimBaseCurvePoint(sta[0], yOf(sta[0]) - (nRow + 1) * LS, 0);
	dim.DimCurveMoveTo(sta[0], yOf(sta[0]), nG, 0, CString(), 0, 0, 0, 0);
	for (size_t i = 1; i < sta.size(); ++i)
	{
		const double d = sta[i] - sta[i - 1];
		// Texts alternate, the first above and the second below, because these stiffeners can
		// stand too close for neighbouring texts on one side.
		const bool bAbove = i % 2 == 1;
		dim.DimCurveLineTo(d, yOf(sta[i]), bAbove ? PyungComma(d) : CString(), bAbove ? CString() : PyungComma(d), nG, 0, 0, 0,
		                   0, 0);
	}
	*pDom << dim;
}

void CVelmoDrawDimPyung::DrawJijumStiffDim(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           long nRow)
{
	// The first mask is what is searched for, the second what is kept without being a support; the
	// cross beam bit must stay in the first or the support points would vanish from the row.
	DrawStiffRow(pDom, pBxStt, pBxEnd, nRow, BX_JIJUMSTIFF | BX_CROSSBEAM_VBRACING, BX_JIJUMSTIFF);
}

void CVelmoDrawDimPyung::DrawJackupStiffDim(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            long nRow)
{
	DrawStiffRow(pDom, pBxStt, pBxEnd, nRow, BX_JACKUP | BX_CROSSBEAM_VBRACING, BX_JACKUP);
}
