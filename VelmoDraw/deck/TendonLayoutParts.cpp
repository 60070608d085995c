// The parts of a transverse tendon page: the plan with its tendons and
// dimensions, the match lines, the notes, section A-A, the anchorage detail
// and the tendon table.
#include "VelmoDraw/deck/TendonLayoutPage.h"
#include "VelmoDraw/deck/DeckBlockFile.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using deck_sheet::SetEnv;
using deck_sheet::kElemOutline;
using deck_sheet::kElemTable;
constexpr long kElemTableOutline = 33;
constexpr long kElemCenter = 36;
using deck_sheet::kElemMatchLine;
using deck_sheet::kElemDim;
// The anchorage block stands 450 by 100 paper millimetres from the origin.
constexpr double kFixingX = 450.0;
constexpr double kFixingY = 100.0;
// A match line starts this far (paper) inside its mark.
constexpr double kMatchLineInset = 5.0;

void LineType(CVelmoDrawStd* pStd, CDavaro* pDom, long nType)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvLType(pDom, nType);
}

// The girder's Bx between pS and pE where a flange piece ends, pS and pE
// included, none of zero length.
std::vector<CPlateBasicIndex*> PieceStops(CPlateGirderApp* pGir, CPlateBasicIndex* pS, CPlateBasicIndex* pE,
                                          uint64_t dwMask)
{
	std::vector<CPlateBasicIndex*> stops{pS};
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pS, pE); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() > stops.back()->GetStation() + 1e-6 && pBx->GetStation() < pE->GetStation() - 1e-6)
			stops.push_back(pBx);
	if (pE->GetStation() > stops.back()->GetStation() + 1e-6)
		stops.push_back(pE);
	return stops;
}
} // namespace

// ---- plan ---------------------------------------------------------------------

void CTendonLayoutPage::TurnLikePlan(CDavaro* pDom, long nPage)
{
	CPlateBasicIndex* pA = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pB = GetBxEndPage(nPage, -1, TRUE);
	if (pA == nullptr || pB == nullptr || GetStd() == nullptr)
		return;
	CVelmoDrawPyung pyung(GetStd()->GetDataManage());
	const double dAngle = pyung.GetRotateAnglePyung(pA, pB);
	const CDPoint Q = pA->GetGirder()->GetXyGirderDis(pA->GetStation(), 0.0, CDPoint(0, 1));
	pDom->Move(-Q.x, -Q.y);
	pDom->Rotate(dAngle, 0, 0);
}

void CTendonLayoutPage::DrawPlan(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	if (pStd == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1 || m_pBxStt == nullptr || m_pBxEnd == nullptr)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro plan(pDom);
	SetEnv(pStd, &plan, kElemOutline);
	DrawPlanSlab(&plan, nPage);
	DrawPlanGirder(&plan, nPage);
	SetEnv(pStd, &plan, kElemOutline);
	// The tendon stations are derived from the tendon spacing: listed afresh,
	// as the table counts them.
	pBridge->SetCalcJongTendon();
	pyung.DrawTendonArr(&plan, m_pBxStt, m_pBxEnd);

	CDavaro sym(pDom);
	DrawSectionMark(&sym, nPage);
	DrawPlanDim(&plan, nPage);

	CDavaro line(pDom);
	SetEnv(pStd, &line, kElemCenter);
	pyung.DrawCenterLine(&line, -1, m_pBxStt->GetStation(), m_pBxEnd->GetStation(), 1, 1, 1, 1);
	plan << line;

	TurnLikePlan(&plan, nPage);
	TurnLikePlan(&sym, nPage);
	*pDom << plan;
	*pDom << sym;
}

void CTendonLayoutPage::DrawPlanSlab(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge ? pBridge->GetGirdersu() : 0;
	if (N < 1)
		return;
	deck_sheet::DrawPageSlab(*this, pStd, pDom, nPage, N, GetPage(), false, kElemCenter);
}

void CTendonLayoutPage::DrawPlanGirder(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro girders(pDom);
	const uint64_t dwMask = BX_STT_GIRDER | BX_END_GIRDER | BX_CROSSBEAM_VBRACING | BX_UPPERFLANGE;
	LineType(pStd, &girders, 1);
	for (long i = 0; i < pBridge->GetGirdersu(); ++i)
	{
		CPlateBasicIndex* pS = GetBxSttPage(nPage, i, FALSE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, i, FALSE);
		if (pS == nullptr || pE == nullptr)
			continue;
		const std::vector<CPlateBasicIndex*> stops = PieceStops(pBridge->GetGirder(i), pS, pE, dwMask);
		for (size_t k = 0; k + 1 < stops.size(); ++k)
		{
			pyung.DrawGirderWithenBx(&girders, stops[k], stops[k + 1], 1, 0, 0, 0);
			pyung.DrawGirderWebWithenBx(&girders, stops[k], stops[k + 1], 1, 0, 0);
		}
	}
	LineType(pStd, &girders, 0);
	*pDom << girders;
}

CPlateBasicIndex* CTendonLayoutPage::GetBxSectionAA() const
{
	if (m_pBxStt == nullptr || m_pBxEnd == nullptr)
		return nullptr;
	CPlateGirderApp* pGir = m_pBxStt->GetGirder();
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	long nFound = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, m_pBxStt); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->GetStation() > m_pBxEnd->GetStation() + 1e-6)
			break;
		if (pBx->GetStation() >= m_pBxStt->GetStation() - 1e-6 && ++nFound == 2)
			return pBx;
	}
	return nullptr;
}

void CTendonLayoutPage::DrawSectionMark(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	CPlateBasicIndex* pBx = GetBxSectionAA();
	if (pBridge == nullptr || pBx == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	const double sta = pBx->GetStation();
	const CDPoint p1 = pBridge->GetSlabLeft()->GetXyGirderDis(sta, 0.0, CDPoint(0, 1));
	const CDPoint p2 = pBridge->GetSlabRight()->GetXyGirderDis(sta, 0.0, CDPoint(0, 1));
	const CDPoint v = p2 - p1;
	const double dAngle = std::atan2(v.y, v.x) * 180.0 / deck_sheet::kPi;
	CVelmoDrawStandard titleStd(pStd->GetDataManage());
	CSymbolDom sym(pDom, pStd->m_pDelvoOptionStd, &titleStd);
	sym.DrawSymbolSectionGisiArrow(CDPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2), v.GetLength(), "A", "A", dAngle, 100.0,
	                               1, 1);
	*pDom << sym;
}

void CTendonLayoutPage::DrawPlanDim(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge ? pBridge->GetGirdersu() : 0;
	if (N < 1)
		return;
	const BOOL b1 = nPage == 1;
	const BOOL b2 = nPage == GetPage();
	CDavaro dim(pDom);
	SetEnv(pStd, &dim, kElemDim);

	// The chains along the first (above) and the last girder (below), drawn by
	// the chain drawer along x from the girder's page start; they are brought
	// onto the plan's own coordinates so that the whole plan turns together.
	struct ROW
	{
		long nG;
		BOOL bUpper;
	};
	CPlateBasicIndex* pA = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pB = GetBxEndPage(nPage, -1, TRUE);
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	const double dAngle = (pA && pB) ? pyung.GetRotateAnglePyung(pA, pB) : 0.0;
	// Where a girder's page start stands across the turned plan.
	auto turnedY = [&](long nG) {
		CPlateBasicIndex* pS = GetBxSttPage(nPage, nG, TRUE);
		if (pS == nullptr || pA == nullptr)
			return 0.0;
		const CDPoint q = pA->GetGirder()->GetXyGirderDis(pA->GetStation(), 0.0, CDPoint(0, 1));
		const CDPoint p = pBridge->GetGirder(nG)->GetXyGirderDis(pS->GetStation(), 0.0, CDPoint(0, 1)) - q;
		return std::sin(dAngle) * p.x + std::cos(dAngle) * p.y;
	};
	const double y0 = turnedY(0), yL = turnedY(N - 1);
	for (const ROW& row : {ROW{0, TRUE}, ROW{N - 1, FALSE}})
	{
		CPlateBasicIndex* pS = GetBxSttPage(nPage, row.nG, TRUE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, row.nG, TRUE);
		if (pS == nullptr || pE == nullptr)
			continue;
		CDavaro chain(pDom);
		SetEnv(pStd, &chain, kElemDim);
		CVelmoDrawDetailDim detail(pStd, &chain, pS, pE);
		detail.SetPyungDimDan(1, row.bUpper, TRUE);
		// The rows stand outside the slab: the first girder's on the side
		// where it lies in the turned plan, the last girder's on the other.
		// The chain drawer's plan flag puts a "left" row below its girder
		// line, so the flag is the side below.
		const BOOL bAbove = row.bUpper ? y0 >= yL : yL > y0;
		// The slab-end flags of the chain mask select the span and total rows.
		detail.DimTotal(&chain, DIMITEM_SPAN | DIMITEM_TOTAL, row.bUpper, !bAbove, TRUE, TRUE, b1, b2, FALSE);
		// Back from the chain's frame (x along the girder from pS) to the plan's.
		CPlateGirderApp* pGir = pBridge->GetGirder(row.nG);
		const CDPoint p = pGir->GetXyGirderDis(pS->GetStation(), 0.0, CDPoint(0, 1));
		chain.Rotate(-dAngle, 0, 0);
		chain.Move(p.x, p.y);
		dim << chain;
	}
	CVelmoDrawDimPyung dimPyung(pStd->GetDataManage());
	if (pA)
		dimPyung.DrawDimHDan(&dim, pA, 1, 1, 1, 1);
	if (pB)
		dimPyung.DrawDimHDan(&dim, pB, 0, 1, 1, 1);
	if (Opt().m_bTendonMatchLine)
	{
		CPlateBasicIndex* pS = GetBxSttPage(nPage, 0, TRUE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, 0, TRUE);
		if (pS && !pS->IsState(BX_STT_GIRDER | BX_STT_JOINT))
			DrawMatchLine(&dim, pS, nPage - 1, 5);
		if (pE && !pE->IsState(BX_END_GIRDER | BX_END_JOINT))
			DrawMatchLine(&dim, pE, nPage, 5);
	}
	*pDom << dim;
}

void CTendonLayoutPage::DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nNumber, long nSize)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pBx == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateGirderApp* pFirst = pBridge->GetGirder(0);
	if (deck_sheet::MatchLinePartner(pBx, pBridge->GetGirder(pBridge->GetGirdersu() - 1)) == nullptr)
		return;
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom dom(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	const double s = dom.GetScaleDim();
	const double sta = pBx->GetStation();
	// Beyond the widest upper flange by the dimension tiers of the plan.
	const double d = pFirst->GetMaxWidthFlange(TRUE) + dom.GetLevelOffset(nSize - 1);
	deck_sheet::DrawMatchMark(dom, pStd, pFirst, pBx, d, nNumber);
	SetEnv(pStd, &dom, kElemMatchLine);
	const CDPoint a = pFirst->GetXyGirderDis(sta, -(d - kMatchLineInset * s), pBx->GetAngle());
	const CDPoint b = pFirst->GetXyGirderDis(sta, pBridge->GetWidthAct(sta), pBx->GetAngle());
	dom.LineTo(a.x, a.y, b.x, b.y);
	*pDom << dom;
}

// ---- notes --------------------------------------------------------------------

void CTendonLayoutPage::MakeNoteText()
{
	m_arrNote.RemoveAll();
	static const char* kNotes[] = {
	    "1. DUCT는 철근 및 결속선으로 고정시켜서 콘크리트",
	    "   타설시 변형이 없어야 한다.   (지지간격 1.0M 이하)",
	    "2. 철근 배근과 DUCT의 선형간섭시 DUCT를 우선시공한다.",
	    "3. DUCT의 선형이 변곡되는 부위는 철근 배근의 세심한",
	    "   관리로 균열이 없어야 한다.",
	    "4. 정착장치는 정착된 P.S스트랜드가 규정된 인장 하중을",
	    "   발휘 할수 있도록 파괴되는 일이 없고 변형이 생기지 않는",
	    "   구조와 강도를 갖추어야 하며 최대 활동량 6mm이내에서",
	    "   쇄기의 정착이 이루어져야 한다.",
	    "5. 정착부 보강철근 배치시는 슬래브 배근도를 참조하여야 한다. ",
	    "6. 횡방향 텐던은 응력분산을 위해 지그재그로 긴장한다.",
	};
	for (const char* p : kNotes)
		m_arrNote.Add(p);
}

void CTendonLayoutPage::DrawNote(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CDavaro note(pDom);
	DrawNoteTable(&note);
	if (note.GetEttCount() == 0)
		return;
	const double s = note.GetScaleDim();
	const CDRect r = CDeckSheetFrame::Extent(&note);
	note.Move(50 * s - r.left, 50 * s - r.top);
	*pDom << note;
}

void CTendonLayoutPage::DrawNoteTable(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	const long nLines = (long)m_arrNote.GetSize();
	CGridDavaroEx grid(pDom);
	const double s = grid.GetScaleDim();
	SetEnv(pStd, &grid, kElemTable);
	grid.SetGridLines(FALSE);
	grid.SetColumnCount(2);
	grid.SetRowCount(nLines + 2);
	grid.SetColumnWidth(0, 12 * s);
	grid.SetColumnWidth(1, 130 * s);
	grid.SetRowHeightAll(grid.GetTextHeight() * 1.4);
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(nLines + 1, 5 * s);
	long nNumber = 0;
	for (long k = 0; k < nLines; ++k)
	{
		const CString sLine = m_arrNote[k];
		// A line that begins with "." is numbered here; the sheet's own lines
		// carry their numbers and leave the number column empty.
		if (sLine.Left(1) == ".")
		{
			CString sNumber;
			sNumber.Format("%d. ", (int)++nNumber);
			grid.SetTextMatrix(k, 0, sNumber, GRID_ALIGN_RIGHT | GRID_ALIGN_VCENTER);
			grid.SetTextMatrix(k, 1, sLine.Mid(1), GRID_ALIGN_LEFT | GRID_ALIGN_VCENTER);
		}
		else
			grid.SetTextMatrix(k, 1, sLine, GRID_ALIGN_LEFT | GRID_ALIGN_VCENTER);
	}
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	SetEnv(pStd, &grid, kElemTableOutline);
	grid.DrawOutLine();
	// The heading tab standing on the table's upper edge.
	SetEnv(pStd, &grid, kElemTable);
	grid.LineTo(0, 0, 0, 10 * s);
	grid.LineTo(0, 10 * s, 30 * s, 10 * s);
	grid.LineTo(30 * s, 10 * s, 40 * s, 0);
	grid.TextOutA(15 * s, 3.5 * s, "노트 사항");
	*pDom << grid;
}

// ---- section A-A and the anchorage detail -------------------------------------

void CTendonLayoutPage::DrawSectionAA(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CVelmoDrawStd* pStd = GetStd();
	CPlateBasicIndex* pBx = GetBxSectionAA();
	if (pStd == nullptr || pBx == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const double dScaleAA =
	    m_dScaleAAFit > 0 ? m_dScaleAAFit : CDeckSheetFrame::ScaleOr(Opt().m_dTendonScaleSectionAA, 30.0);
	CDavaro sec(pDom);
	sec.SetScaleDim(dScaleAA);
	CVelmoDrawDanmyun danmyun(pStd->GetDataManage());
	SetEnv(pStd, &sec, kElemOutline);
	danmyun.DrawDanmyunEttOnBx(&sec, pBx, 0, 1, 0);
	danmyun.DrawTensionBar(&sec, pBx, 0);
	danmyun.DrawGuardWall(&sec, pBx);
	SetEnv(pStd, &sec, kElemDim);
	danmyun.DimTensionBarOnLineInfo(&sec, pBx, 0);
	danmyun.DimTensionBar(&sec, pBx, 0);
	danmyun.DimTextSlopeArrow(&sec, pBx, nullptr, nullptr, 0);
	danmyun.DimTypicalSectionBottom(&sec, pBx, 0, 0);
	CDeckSheetFrame::RedrawPartScale(&sec, s, dScaleAA);
	sec.SetScaleDim(s);
	*pDom << sec;
}

void CTendonLayoutPage::DrawFixingDetail(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CDavaro block(pDom);
	const double s = block.GetScaleDim();
	if (!CDeckBlockFile::Read(GetStd(), &block, CDeckBlockFile::kFixingDetail, 90, TRUE))
		return;
	block.Move(kFixingX * s, kFixingY * s);
	*pDom << block;
}

// ---- tendon table -------------------------------------------------------------

void CTendonLayoutPage::GetTendonTableValues(double dValues[8])
{
	for (int i = 0; i < 8; ++i)
		dValues[i] = 0.0;
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	if (pStd == nullptr || pBridge == nullptr)
		return;
	// The deck design object of the calculation manager when there is one,
	// else one of our own: the tendon length is pure geometry.
	CCalcFloor* pFloor = pStd->m_pCalcStd ? pStd->m_pCalcStd->GetCalcFloor() : nullptr;
	std::unique_ptr<CCalcFloor> pOwn;
	if (pFloor == nullptr)
	{
		pOwn = std::make_unique<CCalcFloor>(pStd->GetDataManage());
		pFloor = pOwn.get();
	}
	const double L = pFloor->CalcPrestressLength(3);
	const double D = L - pBridge->GetTendonFixDuctOffset();
	pBridge->SetCalcJongTendon();
	const double N = (double)pBridge->m_arrTendonJong.GetSize();
	const double v[8] = {L, D, N, N * L, N * D, N, N, 2 * N};
	for (int i = 0; i < 8; ++i)
		dValues[i] = v[i];
}

void CTendonLayoutPage::DrawTendonTable(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	CGridDavaroEx grid(pDom);
	const double s = grid.GetScaleDim();
	SetEnv(pStd, &grid, kElemTable);
	grid.SetColumnCount(8);
	grid.SetRowCount(3);
	grid.SetRowHeightAll(8 * s);
	grid.SetColumnWidthAll(30 * s);
	grid.SetColumnWidth(0, 40 * s);
	grid.SetColumnWidth(5, 20 * s);
	grid.SetColumnWidth(6, 20 * s);
	for (long c : {0L, 1L, 2L, 3L, 4L, 7L})
		grid.SetMergeRow(0, 1, c);
	grid.SetMergeCol(0, 5, 6);
	static const char* kHead[8] = {"횡방향 강선길이\n(m)", "덕트길이\n(m)", "강선갯수\n(ea)", "강선 총 길이\n(m)",
	                               "덕트 총 길이\n(m)",    "정착구 개수 (ea)", "",             "AIR VENT\n(ea)"};
	for (long c = 0; c < 8; ++c)
		if (kHead[c][0] != '\0')
			grid.SetTextMatrix(0, c, kHead[c]);
	grid.SetTextMatrix(1, 5, "긴장단");
	grid.SetTextMatrix(1, 6, "고정단");
	double v[8];
	GetTendonTableValues(v);
	// The bridge data keeps its lengths in mm; the length columns are headed
	// in metres, the counts are counts.
	static const bool kLengthColumn[8] = {true, true, false, true, true, false, false, false};
	constexpr double kMmPerM = 1000.0;
	// A length the data cannot give (a tendon not laid out yet has none; a
	// fixed-end duct offset longer than the tendon leaves no duct) reads "-":
	// a material table never lists a strand or duct of 0 or negative length.
	for (long c = 0; c < 8; ++c)
	{
		if (kLengthColumn[c] && v[c] <= 0.0)
			grid.SetTextMatrix(2, c, "-");
		else
			grid.SetTextMatrix(2, c, CProgramSettingMng::Comma(kLengthColumn[c] ? v[c] / kMmPerM : v[c]));
	}
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	SetEnv(pStd, &grid, kElemTableOutline);
	grid.DrawOutLine();
	grid.Move(200 * s, 50 * s);
	*pDom << grid;
}
