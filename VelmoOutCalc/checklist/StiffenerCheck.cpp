// The stiffener sheet: vertical and horizontal web stiffeners per girder
// section of the analysis model, then the support and jack-up stiffeners
// of every bearing joint, grouped by support.  Every pair of required
// and used values ends in a verdict formula over the two named cells.

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"
#include "VelmoOutCalc/checklist/XLCheckListStiff.h"
#include "VelmoOutCalc/report/NumberFit.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/DesignJijumStiff.h"
#include "VelmoCalc/design/DesignStiff.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/WebHStiff.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using checklist_cells::Cells;
using checklist_cells::WriteHeadCells;

namespace
{
using checklist_cells::kBlack;
// The Bx kinds a horizontal stiffener panel starts at.
constexpr uint64_t kPanelBx = BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;
// Restraint-kind bit of a bearing joint.
constexpr long kBearingJoint = 4;

// A one-row table cell holding a number, under its name.
void Value(const Cells& c, const char* c1, const char* c2, double d, const char* name, long nDec)
{
	c.BlockNum(c1, c2, d, 1, checklist_cells::kAuto, 0, name, nDec);
}

// "=IF(limit<used)" style verdict over the two names just written.
void Verdict(const Cells& c, const char* c1, const char* c2, const char* szTemplate, const char* name1,
             const char* name2, long nDec = 3)
{
	c.BlockText(c1, c2, c.Fill(szTemplate, {name1, name2}), 1, checklist_cells::kAuto, 0, "", nDec);
}

// The limit first, the used value second.  A ratio or an acting stress may
// reach its limit and a size or stiffness must reach its requirement
// (도로교설계기준, 복부판의 보강재: a/b ≤ its limit, b ≥ h/30 + 50,
// t ≥ b/13, I ≥ Ireq; f ≤ fa): a value equal to its limit passes.
const char* const kAtMost = "=IF(%s>=%s,\"OK\",\"NG\")";
const char* const kAtLeast = "=IF(%s<=%s,\"OK\",\"NG\")";

CString SectionLabel(long n)
{
	CString s;
	s.Format("단면 %d", (int)n);
	return s;
}

// Calls fn(counter, bx) for every girder section of model 0 in list order;
// cross-beam sections are skipped without taking a number.
void WalkGirderSections(CVelmoOutCalcStd* pStd, uint64_t dwMask,
                        const std::function<void(long, CPlateBasicIndex*)>& fn)
{
	CVelmoCalcStd* pCalcStd = pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	if (pFEM == nullptr)
		return;
	CDararIzidurApp* pBridge = pStd->GetVelmoBridgeApp();
	CFemModelingCalc fem(pStd->GetDataManage(), pCalcStd);
	checklist_sections::ForEachGirderSectionPlace(pFEM, fem, [&](long n, long, long nG, double dSta) {
		CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
		fn(n, pGir ? pGir->GetBxByStation(dSta, dwMask) : nullptr);
	});
}

// The allowable stress of a stiffener and its verdict.  A grade the
// allowable-stress tables do not hold gives no allowable: the cell says so
// and the line fails, instead of comparing with 0.
struct StressCols
{
	const char* c1;
	const char* c2;
	const char* v1;
	const char* v2;
};
// A cell that names the input it is missing, and the verdict that fails with it.
void MissingInput(const Cells& c, const char* c1, const char* c2, const char* szText, const char* szName,
                  const char* v1, const char* v2)
{
	c.BlockText(c1, c2, szText, 1, checklist_cells::kAuto, 0, szName, 0);
	c.BlockText(v1, v2, "NG", 1, checklist_cells::kAuto, 0, "", 0);
}

void StressPair(const Cells& c, const StressCols& k, double dAllow, const char* nameActing, const char* nameAllow)
{
	if (dAllow > 0.0)
	{
		Value(c, k.c1, k.c2, dAllow, nameAllow, 1);
		Verdict(c, k.v1, k.v2, kAtLeast, nameActing, nameAllow, 0);
		return;
	}
	MissingInput(c, k.c1, k.c2, "허용응력 없음", nameAllow, k.v1, k.v2);
}

// The acting stress of a bearing's stiffener and its allowable one with the
// verdict.  A stress of exactly 0 means no reaction was read for the
// bearing (the analysis has not run, or the joint has no result): the cell
// says so and the line fails, rather than passing 0 MPa against the
// allowable.
void ActingAndAllowable(const Cells& c, const char* a1, const char* a2, const StressCols& k, double dActing,
                        double dAllow, const char* nameActing, const char* nameAllow)
{
	if (dActing != 0.0 && std::isfinite(dActing))
	{
		Value(c, a1, a2, dActing, nameActing, 1);
		StressPair(c, k, dAllow, nameActing, nameAllow);
		return;
	}
	MissingInput(c, a1, a2, "반력 없음", nameActing, k.v1, k.v2);
	if (dAllow > 0.0)
		Value(c, k.c1, k.c2, dAllow, nameAllow, 1);
	else
		c.BlockText(k.c1, k.c2, "허용응력 없음", 1, checklist_cells::kAuto, 0, nameAllow, 0);
}

// One bearing joint's line: support and jack-up stiffener of its Bx.
void WriteJijumRow(CVelmoOutCalcStd* pStd, const Cells& c, CJoint* pJ, long nJoint)
{
	CVelmoCalcStd* pCalcStd = pStd->GetVelmoCalcStd();
	CPlateBasicIndex* pBx = pCalcStd->GetBxByJoint(pJ);
	CDesignJijumStiff design(pCalcStd, pBx, nJoint);
	CString s;
	s.Format("G%d", (int)(pJ->m_nGirder + 1));
	c.BlockText("E", "G", s, 1, kBlack, 0, "", 3);
	s.Format("%d", (int)pJ->m_nIdx + 1);
	c.BlockText("H", "J", s, 1, checklist_cells::kAuto, 0, "", 0);
	// Every bearing needs its stiffener: without one there is neither a
	// plate nor an allowable to compare, and the line fails on its own.
	const bool bSupportStiff = design.m_dStiffThick > 0.0 || design.m_dStiffWidth > 0.0;
	if (bSupportStiff)
	{
		Value(c, "K", "M", design.m_dThickMin, "Req1", 1);
		Value(c, "N", "P", design.m_dStiffThick, "Use1", 1);
		Verdict(c, "Q", "R", kAtLeast, "Req1", "Use1", 0);
		ActingAndAllowable(c, "S", "U", {"V", "X", "Y", "Z"}, design.m_dFc, design.m_dFca, "Req2", "Use2");
	}
	else
	{
		MissingInput(c, "K", "X", "설치된 지점부 보강재가 없습니다.", "", "Y", "Z");
	}
	// A bearing without a jack-up stiffener has nothing to check there.
	const bool bJackup = design.m_dJThick > 0.0 || design.m_dJWidth2 > 0.0;
	if (!bJackup)
	{
		c.BlockText("AA", "AP", "설치된 잭업 보강재가 없습니다.", 1, checklist_cells::kAuto, 0, "", 0);
		*c.pRow += 1;
		return;
	}
	Value(c, "AA", "AC", design.m_dJThickMin, "Req3", 1);
	Value(c, "AD", "AF", design.m_dJThick, "Use3", 1);
	Verdict(c, "AG", "AH", kAtLeast, "Req3", "Use3", 0);
	// A jack-up stiffener whose row gives no jack-up point has no load: the
	// stress cell names the missing input and the line fails.
	// Without a row under the jack no section carries it, and the line
	// fails on it as well.
	const bool bRows = design.m_dJRowsOneJack > 0.0;
	if (design.m_dJJackCount <= 0.0 || !bRows)
	{
		c.BlockText("AI", "AK", design.m_dJJackCount <= 0.0 ? "잭 개수 없음" : "보강재 열 없음", 1, checklist_cells::kAuto, 0, "Req4", 0);
		// Without a section there is no slenderness, so no allowable either.
		if (bRows)
			Value(c, "AL", "AN", design.m_dJFca, "Use4", 1);
		else
			c.BlockText("AL", "AN", "-", 1, checklist_cells::kAuto, 0, "Use4", 0);
		// The sheet's own verdict word, as its formulas give it.
		c.BlockText("AO", "AP", "NG", 1, checklist_cells::kAuto, 0, "", 0);
	}
	else
	{
		ActingAndAllowable(c, "AI", "AK", {"AL", "AN", "AO", "AP"}, design.m_dJFc, design.m_dJFca, "Req4", "Use4");
	}
	*c.pRow += 1;
}
}  // namespace

void CXLCheckListStiff::WriteStiffenerCheck()
{
	SetLines(0);
	if (m_pXL)
	{
		m_pXL->SetCellWidth(0, 255, 1.0);
		// The stiffness group (AG..AN: required and used moments of inertia
		// of up to ten digits in mm4, four columns each) is a little wider.
		m_pXL->SetCellWidth(32, 39, 1.4);
		// A..AP are then a hair wider than a portrait page as a viewer
		// without the book's font lays them out: the sheet prints across.
		m_pXL->SetPageDirection(1);
	}
	const Cells c{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow};
	checklist_cells::WriteTitle(c, "8. 보강재 검토", checklist_cells::kTitleBold);
	c.Text("A", "A", "가) WEB 보강재", 1, kBlack, 0, "", 3, 9, 0);
	SetLines(1);
	WriteVerStiffCheck();
	WriteHorStiffCheck();
	c.Text("A", "A", "나) 지점부 보강재 및 잭업 보강재", 1, kBlack, 0, "", 3, 9, 0);
	SetLines(1);
	WriteJijumStiffCheck();
	number_fit::FitDecimals(m_pXL);
}

void CXLCheckListStiff::WriteVerStiffCheck()
{
	const Cells c{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow};
	c.Text("B", "B", "1) 수직보강재", 1, kBlack, 0, "", 3, 9, 0);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pStd->GetDataManage());
	if (pOpt && pOpt->GetDesignVStiffInstall() != 0)
	{
		c.Text("B", "B", " 설치된 수직보강재가 없습니다.", 1, kBlack, 0, "", 3, 9, 0);
		SetLines(1);
		return;
	}
	WriteHeadCells(c, {{"B", "D", "구 분", 2},
	               {"E", "L", "간 격 비(a/b)", 1},
	               {"M", "V", "보강재의 최소폭(mm)", 1},
	               {"W", "AF", "보강재의 최소두께(mm)", 1},
	               {"AG", "AP", "강 성(mm4)", 1}});
	SetLines(1);
	WriteHeadCells(c, {{"E", "G", "최대", 1},
	               {"H", "J", "사용", 1},
	               {"K", "L", "판정", 1},
	               {"M", "P", "필요", 1},
	               {"Q", "T", "사용", 1},
	               {"U", "V", "판정", 1},
	               {"W", "Z", "필요", 1},
	               {"AA", "AD", "사용", 1},
	               {"AE", "AF", "판정", 1},
	               {"AG", "AJ", "필요", 1},
	               {"AK", "AN", "사용", 1},
	               {"AO", "AP", "판정", 1}});
	SetLines(1);
	WalkGirderSections(m_pStd, 0, [&](long n, CPlateBasicIndex* pBx) {
		CDesignStiff design(m_pStd->GetVelmoCalcStd());
		design.SetVerStiff(pBx);
		c.BlockText("B", "D", SectionLabel(n), 1, checklist_cells::kAuto, 0, "", 0);
		// Every rule of the line measures the web: without its depth the
		// section cannot be checked.
		if (!(design.m_dWebHeight > 0.0))
		{
			c.BlockText("E", "AP", "복부판 높이가 없습니다.", 1, checklist_cells::kAuto, 0, "", 0);
			SetLines(1);
			return;
		}
		// The ratio and the stiffness need the stiffener spacing; without it
		// both name the missing spacing and fail.
		const bool bSpacing = design.m_dSpacing > 0.0;
		Value(c, "E", "G", design.m_dABMax, "GapMax", 1);
		if (bSpacing)
		{
			Value(c, "H", "J", design.m_dAB, "GapUse", 2);
			Verdict(c, "K", "L", kAtMost, "GapMax", "GapUse");
		}
		else
		{
			MissingInput(c, "H", "J", "간격 없음", "GapUse", "K", "L");
		}
		// Without a stiffener plate at the section there is no width,
		// thickness or stiffness to judge (a plate of 0 would meet its own
		// least thickness b/13 = 0): the line says so and fails.
		if (!(design.m_dStiffWidth > 0.0 && design.m_dStiffThick > 0.0))
		{
			MissingInput(c, "M", "AN", "설치된 수직보강재가 없습니다.", "", "AO", "AP");
			SetLines(1);
			return;
		}
		Value(c, "M", "P", design.m_dWidthMin, "bMin", 1);
		Value(c, "Q", "T", design.m_dStiffWidth, "bUse", 1);
		Verdict(c, "U", "V", kAtLeast, "bMin", "bUse");
		Value(c, "W", "Z", design.m_dThickMin, "TMin", 1);
		Value(c, "AA", "AD", design.m_dStiffThick, "TUse", 1);
		Verdict(c, "AE", "AF", kAtLeast, "TMin", "TUse");
		if (bSpacing)
		{
			Value(c, "AG", "AJ", design.m_dIReq, "Ireq", 0);
			Value(c, "AK", "AN", design.m_dIUse, "IUsed", 0);
			Verdict(c, "AO", "AP", kAtLeast, "Ireq", "IUsed");
		}
		else
		{
			MissingInput(c, "AG", "AJ", "간격 없음", "Ireq", "AO", "AP");
			Value(c, "AK", "AN", design.m_dIUse, "IUsed", 0);
		}
		SetLines(1);
	});
	SetLines(1);
}

void CXLCheckListStiff::WriteHorStiffCheck()
{
	const Cells c{m_pStd->GetVelmoOutCalcXL(), m_pXL, &m_nRow};
	c.Text("B", "B", "2) 수평보강재", 0, kBlack, 0, "", 3, 9, 0);
	c.Text("P", "P", "수평보강재의 위치는 압축측으로부터의 거리(mm)", 1, checklist_cells::kAuto, 0, "", 3, 9, 0);
	WriteHeadCells(c, {{"B", "D", "구 분", 2}, {"E", "L", "보강재 최소두께(mm)", 1}, {"M", "V", "강 성(mm4)", 1}});
	SetLines(1);
	WriteHeadCells(c, {{"E", "G", "필요", 1},
	               {"H", "J", "사용", 1},
	               {"K", "L", "판정", 1},
	               {"M", "P", "필요", 1},
	               {"Q", "T", "사용", 1},
	               {"U", "V", "판정", 1}});
	SetLines(1);
	WalkGirderSections(m_pStd, kPanelBx, [&](long n, CPlateBasicIndex* pBx) {
		c.BlockText("B", "D", SectionLabel(n), 1, checklist_cells::kAuto, 0, "", 0);
		const CWebHStiff* pH = pBx ? pBx->GetWebHStiff() : nullptr;
		long nLevels = 0;
		if (pH)
		{
			const long u1 = pH->GetTotalDansu(1, 1);
			const long u0 = pH->GetTotalDansu(1, 0);
			nLevels = u1 > u0 ? u1 : u0;
		}
		if (nLevels == 0)
		{
			c.BlockText("E", "V", "설치된 수평보강재가 없습니다.", 1);
			SetLines(1);
			return;
		}
		CDesignStiff design(m_pStd->GetVelmoCalcStd());
		design.SetHorStiff(pBx);
		const double b = std::max(pH->m_dWidth[0], pH->m_dWidth[1]);
		// Levels without a plate (no width or no thickness) have nothing to
		// judge; a plate of 0 would meet its own b/16 = 0.
		if (!(b > 0.0 && design.m_dHStiffThick > 0.0))
		{
			MissingInput(c, "E", "T", "설치된 수평보강재가 없습니다.", "", "U", "V");
			SetLines(1);
			return;
		}
		// A horizontal stiffener needs t ≥ b/16 (도로교설계기준, 수평보강재의
		// 판두께): the required thickness is b/16 of the widest plate.
		const double dReq = b / 16.0;
		c.BlockText("E", "G", checklist_cells::FormatFixed(dReq), 1, checklist_cells::kAuto, 0, "Req2", 1);
		Value(c, "H", "J", design.m_dHStiffThick, "Use2", 1);
		Verdict(c, "K", "L", kAtLeast, "Req2", "Use2");
		// The required stiffness grows with the panel's depth and spacing:
		// without either it would read 0 and pass on nothing.
		const char* szMissing = !(design.m_dHWebHeight > 0.0) ? "복부판 높이 없음"
		                        : !(design.m_dHSpacing > 0.0)  ? "간격 없음"
		                                                       : nullptr;
		if (szMissing)
		{
			MissingInput(c, "M", "P", szMissing, "Req3", "U", "V");
			Value(c, "Q", "T", design.m_dHIUse, "Use3", 0);
		}
		else
		{
			Value(c, "M", "P", design.m_dHIReq, "Req3", 0);
			Value(c, "Q", "T", design.m_dHIUse, "Use3", 0);
			Verdict(c, "U", "V", kAtLeast, "Req3", "Use3");
		}
		SetLines(1);
	});
	SetLines(1);
}

void CXLCheckListStiff::WriteJijumStiffCheck()
{
	CVelmoOutCalcXL* pW = m_pStd->GetVelmoOutCalcXL();
	const Cells c{pW, m_pXL, &m_nRow};
	WriteHeadCells(c, {{"B", "J", "구 분", 2}, {"K", "Z", "지점부 보강재", 1}, {"AA", "AP", "잭업 보강재", 1}});
	SetLines(1);
	WriteHeadCells(c, {{"K", "R", "최소두께(mm)", 1},
	               {"S", "Z", "응력(MPa)", 1},
	               {"AA", "AH", "최소두께(mm)", 1},
	               {"AI", "AP", "응력(MPa)", 1}});
	SetLines(1);
	WriteHeadCells(c, {{"B", "D", "지점", 1},     {"E", "G", "거더", 1},     {"H", "J", "절점", 1},
	               {"K", "M", "필요", 1},     {"N", "P", "사용", 1},     {"Q", "R", "판정", 1},
	               {"S", "U", "작용", 1},     {"V", "X", "허용", 1},     {"Y", "Z", "판정", 1},
	               {"AA", "AC", "필요", 1},   {"AD", "AF", "사용", 1},   {"AG", "AH", "판정", 1},
	               {"AI", "AK", "작용", 1},   {"AL", "AN", "허용", 1},   {"AO", "AP", "판정", 1}});
	SetLines(1);

	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	if (pBridge == nullptr)
		return;
	const long nSpans = pBridge->m_nQtyJigan;
	const long nNames = CDararIzidur::kMaxJijum;
	for (long s = 0; s <= nSpans && s < nNames; ++s)
	{
		const CString strName = pBridge->m_strJijumName[s];
		long nBlockRow = m_nRow;
		long nCount = 0;
		long k = 0;
		const long nJoints = pFEM ? pFEM->GetJointSize() : 0;
		for (long j = 0; j < nJoints; ++j)
		{
			CJoint* pJ = pFEM->GetJoint((WORD)j);
			if (pJ == nullptr || !(pJ->m_nKind & kBearingJoint))
				continue;
			// The cursor assumes the bearing joints come girder by girder, one
			// per support in support order.  A joint belongs to the support
			// at the cursor, so two supports of the same name keep their own
			// joints.
			if (k == s)
			{
				WriteJijumRow(m_pStd, c, pJ, j);
				++nCount;
			}
			k = k == nSpans ? 0 : k + 1;
		}
		// A support without bearing joints gets a line of its own that says
		// so, rather than a name over the line of the support before it.
		if (nCount == 0)
		{
			c.BlockText("E", "AP", "받침 절점이 없습니다.", 1, checklist_cells::kAuto, 0, "", 0);
			*c.pRow += 1;
			nCount = 1;
		}
		pW->SetXLTextSpan(m_pXL, strName, &nBlockRow, "B", "D", nCount, kBlack, 9, 0, checklist_cells::kAlign, "", 3,
		                  1, checklist_cells::kNoFill);
	}
}
