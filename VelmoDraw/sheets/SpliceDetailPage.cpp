#include "VelmoDraw/sheets/SpliceDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/SteelRecordTable.h"
#include "common/text/NumberText.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/BMRecord.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <algorithm>

CSpliceDetailPage::~CSpliceDetailPage()
{
	// The splices belong to the girders.
	m_arrDetailSplice.clear();
	m_arrDetailBx.clear();
}

double CSpliceDetailPage::GetHeightAt(CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	return pGir ? pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0) : 0.0;
}

BOOL CSpliceDetailPage::IsSameDetail(CPlateBasicIndex* pBxA, CPlateBasicIndex* pBxB) const
{
	CPlateSplice* pA = pBxA ? pBxA->GetSplice() : nullptr;
	CPlateSplice* pB = pBxB ? pBxB->GetSplice() : nullptr;
	if (pA == nullptr || pB == nullptr)
		return FALSE;
	// The plates, the bolts and the kind make the detail; the type number is
	// the splice's place on its girder (its mark "SP1", "SP2", ...), which
	// two splices of one girder never share.
	const CPlateSpliceBase& a = *pA;
	const CPlateSpliceBase& b = *pB;
	return a == b && pA->m_bSpliceBolt == pB->m_bSpliceBolt && GetHeightAt(pBxA) == GetHeightAt(pBxB);
}

long CSpliceDetailPage::CollectSpliceDetails()
{
	m_arrDetailSplice.clear();
	m_arrDetailBx.clear();
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return 0;
	const BOOL bAllGirder = Opt().m_Splice_AllGirder;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE, nullptr, nullptr, 1, 1); pBx; pBx = finder.GetBxNext(1))
		{
			CPlateSplice* pSp = pBx->GetSplice();
			if (pSp == nullptr)
				continue;
			BOOL bFound = FALSE;
			for (CPlateBasicIndex* pRep : m_arrDetailBx)
			{
				if (!IsSameDetail(pBx, pRep))
					continue;
				if (bAllGirder && pRep->GetGirder() != pGir)
					continue;
				bFound = TRUE;
				break;
			}
			if (!bFound && pSp->IsTrue() && pSp->m_bSpliceBolt != 0)
			{
				m_arrDetailSplice.push_back(pSp);
				m_arrDetailBx.push_back(pBx);
			}
		}
	}
	return (long)m_arrDetailSplice.size();
}

int CSpliceDetailPage::CalcPageCount()
{
	const long n = CollectSpliceDetails();
	m_nPage = n == 0 ? 0 : (n + 3) / 4;
	return (int)m_nPage;
}

CString CSpliceDetailPage::GetTitle()
{
	return SheetPageParts::PagedTitle(*this, "현장이음 상세도", CalcPageCount());
}

double CSpliceDetailPage::GetScale()
{
	m_dScale = Opt().GetSpliceScale(0);
	return m_dScale;
}

CPlateBasicIndex* CSpliceDetailPage::GetDetailBx(long nPage, long nSlot)
{
	const long i = 4 * (nPage - 1) + nSlot;
	if (i < 0 || i >= (long)m_arrDetailBx.size())
		return nullptr;
	return m_arrDetailBx[(size_t)i];
}

CString CSpliceDetailPage::GetSpliceNumberText(CPlateBasicIndex* pBxRep)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBxRep == nullptr)
		return CString();
	std::vector<CPlateGirderApp*> girders;
	if (Opt().m_Splice_AllGirder)
		girders.push_back(pBxRep->GetGirder());
	else
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			girders.push_back(pBridge->GetGirder(g));
	CString sText;
	for (CPlateGirderApp* pGir : girders)
	{
		if (pGir == nullptr)
			continue;
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE, nullptr, nullptr, 1, 1);
		if (pBx == nullptr)
			continue;
		CString sGirder;
		// The numbers carry the bridge's first girder and splice numbers (0
		// unless set): the label counts from 1 on top of them.
		sGirder.Format("G%d:", (int)pBx->GetNumberGirderEx() + 1);
		const int nGirderAt = sText.GetLength();
		sText += sGirder;
		BOOL bAny = FALSE;
		long nPrev = -2;
		for (; pBx; pBx = finder.GetBxNext(1))
		{
			if (!IsSameDetail(pBx, pBxRep))
				continue;
			bAny = TRUE;
			const long q = pBx->GetNumberSpliceEx();
			CString sSp;
			sSp.Format("SP%d", (int)q + 1);
			if (q == nPrev + 1)
			{
				CPlateBasicIndex* pNext = finder.GetBxFixNext();
				const BOOL bNextPasses = pNext && IsSameDetail(pNext, pBxRep);
				if (!bNextPasses)
				{
					if (sText.Right(1) == ",")
						sText = sText.Left(sText.GetLength() - 1);
					sText += "~" + sSp + ",";
				}
			}
			else
				sText += sSp + ",";
			nPrev = q;
		}
		if (!bAny)
			sText = sText.Left(nGirderAt);
	}
	if (sText.Right(1) == ",")
		sText = sText.Left(sText.GetLength() - 1);
	return sText;
}

void CSpliceDetailPage::DrawSpliceNumber(CDavaro* pDom, long nPage, long nSlot)
{
	CDavaro label(pDom);
	Env(&label, 1);
	label.TextCircle(0.0, 0.0, GetSpliceNumberText(GetDetailBx(nPage, nSlot)), 0, 0, 0, 0.0);
	*pDom << label;
}

void CSpliceDetailPage::CheckStop()
{
	if (GetStd()->GetPageManage()->IsStop())
		throw new CException;
}

void CSpliceDetailPage::DrawMaterialTable(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDataManage* pDM = pStd->GetDataManage();
	CBMCreator* pBM = pDM ? pDM->GetBMStandard() : nullptr;
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pDM);
	const long nDecTotal = pOpt ? pOpt->GetPointValueOfGangJae() : 0;
	const long nDecUnit = pOpt ? pOpt->GetPointValueOfUnitGangJae() : 0;
	struct BLOCK
	{
		CString sLabel;
		CBMRecordList list;
	};
	std::vector<std::unique_ptr<BLOCK>> blocks;
	for (long k = 0; k < 4; ++k)
	{
		CPlateBasicIndex* pBx = GetDetailBx(nPage, k);
		if (pBx == nullptr)
			break;
		auto pBlock = std::make_unique<BLOCK>();
		pBlock->sLabel = GetSpliceNumberText(pBx);
		CBMRecordList all;
		if (pBM)
			pBM->GetBMListByBxAndFlagSang(all, pBx, pBx, BX_SPLICE, 1, 1, 0);
		while (!all.IsEmpty())
		{
			CBMRecord* pRec = all.RemoveHead();
			if (pRec->m_nMarkBuje == 24 || pRec->m_nQty >= 1)
				pBlock->list.AddTail(pRec);
			else
				delete pRec;
		}
		blocks.push_back(std::move(pBlock));
	}
	long nRows = 1;
	for (const auto& b : blocks)
		nRows += (long)b->list.GetCount() + 1;
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(&grid, 32);
	const double kWidths[9] = {30, 35, 18, 18, 18, 18, 22, 24, 22};
	grid.SetColumnCount(9);
	grid.SetRowCount(nRows);
	for (long c = 0; c < 9; ++c)
		grid.SetColumnWidth(c, kWidths[c] * s);
	grid.SetRowHeightAll(8 * s);
	grid.SetScaleDim(GetScale());
	grid.SetRowHeight(0, 12 * s);
	const char* const kHead[9] = {"구분", "부재명", "너비\n(mm)", "두께\n(mm)", "길이\n(mm)", "수량\n(개)",
	                              steel_record_table::kUnitWeightHead, "총중량\n(kgf)", "재질"};
	for (long c = 0; c < 9; ++c)
		grid.SetTextMatrix(0, c, kHead[c], 9);
	long r = 1;
	for (const auto& b : blocks)
	{
		double dTotal = 0;
		long nRunStart = r;
		CString sRunName;
		POSITION pos = b->list.GetHeadPosition();
		while (pos)
		{
			CBMRecord* pRec = b->list.GetNext(pos);
			const CString sName = pRec->GetStrEleName();
			if (r == nRunStart || sName != sRunName)
			{
				if (r - 1 > nRunStart)
					grid.SetMergeRow(nRunStart, r - 1, 0);
				nRunStart = r;
				sRunName = sName;
				grid.SetTextMatrix(r, 0, sName, 9);
			}
			steel_record_table::WriteRow(grid, r, 1, *pRec, nDecUnit, nDecTotal);
			dTotal += pRec->m_dTWeight;
			++r;
		}
		if (r - 1 > nRunStart)
			grid.SetMergeRow(nRunStart, r - 1, 0);
		CString sTotal;
		sTotal.Format("총중량 (%s)", (LPCTSTR)b->sLabel);
		grid.SetMergeCol(r, 0, 1, 1);
		grid.SetTextMatrix(r, 0, sTotal, 9);
		grid.SetTextMatrix(r, 7, FormatDoubleByDec(dTotal, (int)nDecTotal), 12);
		++r;
		ClearBMRecordList(b->list);
	}
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}

double CSpliceDetailPage::FitMaterialTableScale(const CDRect& rtTable, const CDRect& rtDraw, double dScale,
                                                 double dTopGap)
{
	// Only the table's size counts: it goes to the upper right corner of the
	// drawable area, dTopGap below its upper edge, whatever its scale.
	const double w = rtTable.right - rtTable.left;
	const double h = rtTable.bottom - rtTable.top;
	const CDRect rtRoom(0, 0, rtDraw.right - rtDraw.left, rtDraw.bottom - rtDraw.top - dTopGap);
	return SheetFit::FitScale(
	    dScale, [&](double dTry) { return CDRect(0, 0, w * dScale / dTry, h * dScale / dTry); },
	    [&](double) { return rtRoom; });
}

void CSpliceDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const CSheetOptions& o = Opt();
	const long P = pStd->m_nCurPage;
	const long p = P - GetSttPage();
	if (p < 1 || p > CalcPageCount())
		return;
	COutMovePoint* pMove = pStd->GetMovePoint(P);
	const double dScale = GetScale();
	CDavaro* D = pStd->GetDavaro(P);
	D->SetScaleDim(dScale);
	CDavaro C(D);
	pMng->SetProgressData("도각 출력중...", 0);
	Env(&C, 0);
	const CString sTitle = GetTitle();
	// The title block is filled in C, which holds the border until it moves into D.
	pStd->AddDogakAndTitle(&C, P, dScale, sTitle, o, IsDxfOut());
	pStd->AddMaterial(&C, dScale);
	pStd->AddJubujebubuje(&C, dScale);
	*D << C;
	D->SetCalcExtRect();
	const CDRect rtPage = D->GetExtRect();
	const double H = rtPage.bottom - rtPage.top;

	const double s = C.GetScaleDim();
	double X = 45 * s;
	double Y = H - 125 * s;
	double xa = 0;
	CVelmoDrawStandard std(pStd->GetDataManage());
	// Registers what was drawn in C and moves it into D.
	auto finish = [&](long nID, const CString& sName) {
		C.SetCalcExtRect();
		const CDPoint off = pMove->GetPoint(nID);
		C.Move(off.x, off.y);
		pStd->ChangeSeperateLayer(&C);
		pMove->AddMPE(&C, C.GetExtRect(), nID, sName, 0, 0);
		*D << C;
	};
	// Moves the part in C by its upper left corner to (X, Y); returns its
	// rectangle there and its size.
	struct PLACED
	{
		CDRect rt;
		double w, h, left;
	};
	auto placeAt = [&](double x, double y) {
		C.SetCalcExtRect();
		const CDRect e = C.GetExtRect();
		PLACED pl{e, e.right - e.left, e.bottom - e.top, e.left};
		C.Move(x - e.left, y - e.bottom);
		C.SetCalcExtRect();
		pl.rt = C.GetExtRect();
		return pl;
	};
	auto title = [&](const CDRect& rt, double dPartScale, const CString& sText, long nID, const CString& sName) {
		std.AddTitleOnDom(&C, dPartScale, rt, sText, 1, 1, 0, 0, CString(), 1, 0.0);
		finish(nID, sName);
	};
	const BOOL bJewon = o.m_Splice_Jewon != 0;
	// The splice's plates down a column, each view with its size list
	// beside it (the web's list 30, the flanges' 10 below the view's top).
	// A part drawn: its progress text and step, part number and name.
	struct Part
	{
		const char* sProgress;
		long nProgress, nID;
		const char* sName;
	};
	struct PlateView
	{
		bool bDraw;
		void (CSpliceDetailPage::*pDetail)(CDavaro*, CPlateBasicIndex*, long);
		void (CSpliceDetailPage::*pJewon)(CDavaro*, CPlateBasicIndex*, long);
		Part view, list;
		double dListDrop;
		long nScale, nTitleID;
		const char *sTitle, *sTitleName;
	};
	const PlateView views[3] = {
	    {o.m_Splice_TopFlange != 0, &CSpliceDetailPage::DrawUpperFlangeDetail, &CSpliceDetailPage::DrawUpperJewon,
	     {"상판 이음판 출력중...", 1, 20, "상판"}, {"상판 이음판 제원 출력중...", 6, 170, "상판 제원"}, 10, 0, 30,
	     "상부 플랜지", "상판 제목"},
	    {o.m_Splice_WebFlange != 0, &CSpliceDetailPage::DrawWebDetail, &CSpliceDetailPage::DrawWebJewon,
	     {"복부판 이음판 출력중...", 9, 50, "복부판"}, {"복부판 이음판 제원 출력중...", 14, 70, "복부판 제원"}, 30, 1,
	     200, "복부판", "복부판 제목"},
	    {o.m_Splice_BottomFlange != 0, &CSpliceDetailPage::DrawLowerFlangeDetail, &CSpliceDetailPage::DrawLowerJewon,
	     {"하판 이음판 출력중...", 17, 80, "하판"}, {"하판 이음판 제원 출력중...", 22, 100, "하판 제원"}, 10, 2, 90,
	     "하부 플랜지", "하판 제목"},
	};
	for (long k = 0; k < 4; ++k)
	{
		CPlateBasicIndex* B = GetDetailBx(p, k);
		if (B == nullptr)
			continue;
		CString sName;
		for (const PlateView& v : views)
		{
			if (!v.bDraw)
				continue;
			// The lower flange closes the column: the next splice starts a
			// new one to the right, after its size list where there is one.
			const bool bLast = &v == &views[2];
			CheckStop();
			pMng->SetProgressData(v.view.sProgress, v.view.nProgress + 25 * k);
			(this->*v.pDetail)(&C, B, k);
			const PLACED pl = placeAt(X, Y);
			finish(v.view.nID + k, v.view.sName);
			const CDPoint list(X + pl.w + 10 * s, Y - v.dListDrop * s);
			if (bLast)
			{
				xa = X - pl.left;
				X += pl.w + 25 * s;
				Y = H - 125 * s;
			}
			else
				Y -= pl.h + 40 * s;
			title(pl.rt, o.GetSpliceScale(v.nScale), v.sTitle, v.nTitleID + k, v.sTitleName);
			if (!bJewon)
				continue;
			pMng->SetProgressData(v.list.sProgress, v.list.nProgress + 25 * k);
			(this->*v.pJewon)(&C, B, k);
			const PLACED lp = placeAt(list.x, list.y);
			finish(v.list.nID + k, v.list.sName);
			if (bLast)
			{
				X = list.x + lp.w + 25 * s;
				Y = H - 125 * s;
			}
		}
		CheckStop();
		pMng->SetProgressData("현장이음 번호 출력중...", 25 + 25 * k);
		DrawSpliceNumber(&C, p, k);
		C.Move(xa, 520 * s, 0);
		finish(10 + k, "현장이음 번호");
	}
	if (o.m_Splice_Jewon == 0 || o.m_Splice_Jewon == 2)
	{
		pMng->SetProgressData("현장이음 재료표 출력중...", 90);
		DrawMaterialTable(&C, p);
		C.SetCalcExtRect();
		CDRect r = C.GetExtRect();
		const CDRect rd = pStd->GetDogak()->GetRectDraw(dScale);
		// A table too long for the room between its place under the upper
		// edge and the title block is drawn at a smaller sheet scale.
		const double dTableScale = FitMaterialTableScale(r, rd, dScale, 50 * s);
		if (dTableScale != dScale)
		{
			C.RedrawByScale(dScale / dTableScale, TRUE);
			C.SetCalcExtRect();
			r = C.GetExtRect();
		}
		C.Move(rd.right - (r.right - r.left), rd.bottom - r.bottom - 50 * s, 0);
		const CDPoint off = pMove->GetPoint(40);
		C.Move(off.x, off.y);
		C.SetCalcExtRect();
		pStd->ChangeSeperateLayer(&C);
		pMove->AddMPE(&C, C.GetExtRect(), 40, "재료표", 0, 0);
		*D << C;
	}
	pMng->SetProgressData("출력 완료...", 100);
}
