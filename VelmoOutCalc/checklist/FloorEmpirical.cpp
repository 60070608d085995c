// The empirical rebar table of the centre slab: a frame of outlined blocks
// filled line by line with formulas, so that the requirements, the areas
// and the verdicts stay live in the book.

#include "VelmoOutCalc/checklist/FloorCells.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DararIzidurApp.h>

using floor_cells::FloorCells;

namespace
{
// The standard deformed-bar diameters (mm) the design's bar indices select.
constexpr unsigned int kBarDia[8] = {13, 16, 19, 22, 25, 29, 32, 35};

unsigned int DiaByIndex(int nIndex) { return nIndex >= 0 && nIndex < 8 ? kBarDia[nIndex] : 0; }

// One bar choice of the empirical design.
struct BarChoice
{
	unsigned int nDia;
	double dSpacing;
};

CString Formula(const char* szFormat, long r1, long r2)
{
	CString s;
	s.Format(szFormat, (int)r1, (int)r2);
	return s;
}

// A requirement line: 1000 mm of slab times the ratio, with its verdict
// against the one or two bar lines below.
// At a slab end the bottom bars run on through it beside the end bars
// (도로교설계기준, 바닥판 단부 보강): nRunOn and nRunOn2 are the rows of those
// bottom bar lines (0: none), added to the end bars' areas.
void WriteRequirementLine(const FloorCells& c, const CString& strArea, const char* szRatio, const char* name,
                          bool bTwoBars, bool bEnd, long nRunOn = 0, long nRunOn2 = 0)
{
	const long r = *c.pRow;
	c.T("R", "T", strArea, checklist_cells::kAlign, 0, "", bEnd ? 1 : 0);
	c.T("U", "U", "×", checklist_cells::kAlign);
	c.T("V", "X", szRatio, checklist_cells::kAlign);
	c.T("Y", "Y", "=", checklist_cells::kAlign);
	c.T("Z", "AB", bEnd ? Formula("=R%d * %d", r, 2) : Formula("=R%d * V%d", r, r), checklist_cells::kAlign, 0, name,
	    1);
	c.T("AC", "AC", "㎟", checklist_cells::kAlign);
	CString strProvided;
	if (bTwoBars)
		strProvided.Format("Z%d+Z%d", (int)(r + 1), (int)(r + 2));
	else
		strProvided.Format("Z%d", (int)(r + 1));
	for (long n : {nRunOn, nRunOn2})
		if (n > 0)
		{
			CString t;
			t.Format("+Z%d", (int)n);
			strProvided += t;
		}
	if (nRunOn > 0)
		c.T("AD", "AE", "(일반부 포함)", 0);
	CString strVerdict;
	// At least the area required passes, an equal one too; no bars never do.
	strVerdict.Format("=IF(AND(%s>0,%s>=Z%d),\"O.K\",\"N.G\")", (LPCTSTR)strProvided, (LPCTSTR)strProvided, (int)r);
	c.T("AF", "AI", strVerdict, checklist_cells::kAlign, 0, "", 3, checklist_cells::kBlue);
}

// A requirement line without a slab thickness: the ratios of the concrete
// need its section, so nothing is required and any bars would pass against
// 0; the line names the missing thickness and fails.
void WriteRequirementLineWithoutThickness(const FloorCells& c, const char* szRatio, const char* name)
{
	c.T("R", "T", "두께 없음", checklist_cells::kAlign, 0, "", 0, checklist_cells::kRed);
	c.T("U", "U", "×", checklist_cells::kAlign);
	c.T("V", "X", szRatio, checklist_cells::kAlign);
	c.T("Y", "Y", "=", checklist_cells::kAlign);
	c.T("Z", "AB", "-", checklist_cells::kAlign, 0, name, 1);
	c.T("AC", "AC", "㎟", checklist_cells::kAlign);
	c.T("AF", "AI", "=\"N.G\"", checklist_cells::kAlign, 0, "", 3, checklist_cells::kBlue);
}

// A bar line: the bar, its spacing and its area per metre width.
void WriteBarLine(const FloorCells& c, const CString& strMark, const BarChoice& bar, long nAreaAlign)
{
	// A bar index outside the standard sizes has no size and no area: its
	// size shows "-" and it adds nothing to the provided area, as the deck
	// report's table counts it, instead of a negative area of -1 mm² per bar.
	const double dBarArea = GetRebarAreaByDia(bar.nDia);
	const bool bSize = dBarArea > 0.0;
	c.T("R", "R", strMark, checklist_cells::kAlign, 0, "", 3, checklist_cells::kRed);
	if (bSize)
		c.N("S", "T", bar.nDia, "", 0, checklist_cells::kAlign, checklist_cells::kRed);
	else
		c.T("S", "T", "-", checklist_cells::kAlign, 0, "", 0, checklist_cells::kRed);
	c.T("U", "U", "@", checklist_cells::kAlign);
	c.N("V", "W", bar.dSpacing, "", 0, checklist_cells::kAlign, checklist_cells::kRed);
	c.T("Y", "Y", "=", checklist_cells::kAlign);
	// A spacing of 0 has no bars per metre; its area shows 0 instead of a
	// division by zero.
	const double dArea = bSize && bar.dSpacing > 0.0 ? dBarArea * 1000.0 / bar.dSpacing : 0.0;
	c.N("Z", "AB", dArea, "", 1, nAreaAlign);
	c.T("AC", "AC", "㎟", checklist_cells::kAlign);
}
}  // namespace

double GetRebarAreaByDia(unsigned int nDia)
{
	switch (nDia)
	{
	case 10: return 71.33;
	case 13: return 126.7;
	case 16: return 198.6;
	case 19: return 286.5;
	case 22: return 387.1;
	case 25: return 506.7;
	case 29: return 642.4;
	case 32: return 794.2;
	case 35: return 956.6;
	default: return -1.0;
	}
}

void CXLCheckListFloor::WriteEmpiricalTableFrame()
{
	const FloorCells c{{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow}};
	const long r0 = m_nRow;
	auto at = [&](long nOffset) { m_nRow = r0 + nOffset; };

	c.B("B", "O", "위    치");
	c.B("P", "AE", "산 정 식");
	c.B("AF", "AI", "검    토");
	for (long i = 1; i <= 15; ++i)
	{
		at(i);
		c.B("P", "AE", "");
	}
	// Each group: where it starts, its label, its height; the sub-groups
	// with their requirement and provision rows.
	struct Group
	{
		long nRow;
		const char* szName;
		long nRows;
	};
	const Group kGroups[] = {{1, "주 철 근", 6}, {7, "배력철근", 4}, {11, "단부보강철근", 5}};
	for (const Group& g : kGroups)
	{
		at(g.nRow);
		c.B("B", "F", g.szName, g.nRows);
	}
	struct SubGroup
	{
		long nRow;
		const char* szName;
		long nRows;
	};
	const SubGroup kSubs[] = {{1, "상면철근", 3}, {4, "하면철근", 3}, {7, "상면철근", 2},
	                          {9, "하면철근", 2}, {11, "주철근", 3},   {14, "배력철근", 2}};
	for (const SubGroup& s : kSubs)
	{
		at(s.nRow);
		c.B("G", "J", s.szName, s.nRows);
		c.B("K", "O", "필요철근량");
		c.B("AF", "AI", " ", s.nRows);
		at(s.nRow + 1);
		c.B("K", "O", "사용철근량", s.nRows - 1);
	}
	at(16);
	c.B("B", "AI", "");
	m_nRow = r0;
}

void CXLCheckListFloor::WriteEmpiricalTable()
{
	using namespace deck_record;
	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CCalcData* pCalc = pDM->GetCalcData();
	const FloorCells c{{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow}};
	const long p = 2;  // the centre slab's record
	const double dTc = SlabThick(pBridge) - SlabHaunch(pBridge);
	const CString strMark = BarGrade(pCalc);

	c.Text("A", "A", "중앙부 바닥판 (경험적 설계법)", 1, checklist_cells::kAuto, 0, "", 3, 11, 0);
	WriteEmpiricalTableFrame();
	SetLines(1);

	// The concrete area of a strip 1000 mm wide.
	CString strArea;
	strArea.Format("=%f", dTc * 1000.0);
	// The top layer is the record's empirical bars, the bottom layer its
	// general-zone bars, as the deck rebar check step enters them.
	const BarChoice topMain[2] = {{DiaByIndex(EmpTopIndex(pCalc, 0)), EmpTopSpacing(pCalc)},
	                              {DiaByIndex(EmpTopIndex(pCalc, 1)), EmpTopSpacing(pCalc)}};
	const BarChoice bottomMain[2] = {{DiaByIndex(BarIndex(pCalc, p, kMainGen1)), MainSpacing(pCalc, p)},
	                                 {DiaByIndex(BarIndex(pCalc, p, kMainGen2)), MainSpacing(pCalc, p)}};
	const BarChoice topDist = {DiaByIndex(EmpDistTopIndex(pCalc)), EmpDistTopSpacing(pCalc)};
	const BarChoice bottomDist = {DiaByIndex(BarIndex(pCalc, p, kDistGen)), DistSpacing(pCalc, p)};
	const BarChoice endMain[2] = {{DiaByIndex(BarIndex(pCalc, p, kMainEnd1)), EndMainSpacing(pCalc, p)},
	                              {DiaByIndex(BarIndex(pCalc, p, kMainEnd2)), EndMainSpacing(pCalc, p)}};
	const BarChoice endDist = {DiaByIndex(BarIndex(pCalc, p, kDistEnd)), EndDistSpacing(pCalc, p)};
	auto next = [&] { SetLines(1); };

	const bool bThick = dTc > 0.0;
	auto requirement = [&](const char* szRatio, const char* name, bool bTwoBars, bool bEnd, long nRunOn = 0,
	                       long nRunOn2 = 0)
	{
		if (!bThick)
			WriteRequirementLineWithoutThickness(c, szRatio, bEnd ? "" : name);
		else if (bEnd)
			WriteRequirementLine(c, "=" + c.Ref(name), szRatio, "", bTwoBars, true, nRunOn, nRunOn2);
		else
			WriteRequirementLine(c, strArea, szRatio, name, bTwoBars, false);
	};

	// Main bars: top 0.3 %, bottom 0.4 % of the concrete.
	requirement("0.3%", "", true, false), next();
	WriteBarLine(c, strMark, topMain[0], checklist_cells::kAlign), next();
	WriteBarLine(c, strMark, topMain[1], checklist_cells::kAlign), next();
	requirement("0.4%", "MAIN_REQ_AS", true, false), next();
	WriteBarLine(c, strMark, bottomMain[0], checklist_cells::kAlign), next();
	WriteBarLine(c, strMark, bottomMain[1], checklist_cells::kAlign), next();
	// Distribution bars: 0.3 % at the top and at the bottom.
	requirement("0.3%", "", false, false), next();
	WriteBarLine(c, strMark, topDist, checklist_cells::kAlign), next();
	requirement("0.3%", "BAERUCK_REQ_AS", false, false), next();
	WriteBarLine(c, strMark, bottomDist, checklist_cells::kAlign), next();
	// The slab ends: twice the bottom requirements.
	requirement("2배", "MAIN_REQ_AS", true, true, m_nRow - 6, m_nRow - 5), next();
	WriteBarLine(c, strMark, endMain[0], checklist_cells::kAlign), next();
	WriteBarLine(c, strMark, endMain[1], checklist_cells::kAlign), next();
	requirement("2배", "BAERUCK_REQ_AS", false, true, m_nRow - 4), next();
	WriteBarLine(c, strMark, endDist, 0), next();

	const long r = m_nRow;
	c.T("B", "P", "* 여기서 바닥판 슬래브 단면적 =", 2);
	c.N("R", "S", 1000.0, "", 0, 2);
	c.T("T", "T", "×", checklist_cells::kAlign);
	c.N("U", "V", dTc, "", 0, 2);
	c.T("W", "W", "=", checklist_cells::kAlign);
	c.T("X", "Z", Formula("=R%d * U%d", r, r), checklist_cells::kAlign, 0, "", 0);
	c.T("AA", "AA", "㎟", checklist_cells::kAlign);
	SetLines(2);
}
