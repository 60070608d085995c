// The material tables of the cross-beam detail pages: one cross beam's
// plates, or every plate of the cross beams on the page's transverse line.
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/steel/CrossBeamChains.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "common/text/NumberText.h"

#include <Steelrol/BMCreator.h>

#include <Davaro/GridDavaro.h>

namespace cross_beam_tables
{
CGlobarOption* GlobalOf(CDataManage* pData)
{
	if (pData && pData->GetOwnGlobalOption())
		return pData->GetOwnGlobalOption();
	return CDataManage::GetGlobalOption();
}

// The table of the rows at the drawing's origin, at scale s: the header,
// one row per record and the "소 계" row with the summed total weight.
void DrawRecordTable(CDataManage* pData, CDavaro* pDom, double s, const CBMRecordList& rows)
{
	static const char* kHead[8] = {"부재명",       "너비\n(mm)",         "두께\n(mm)",    "길이\n(mm)",
	                               "수량\n(개)", "단위중량\n(kgf/m3)", "총중량\n(kgf)", "재질"};
	static const double kWidth[8] = {35, 18, 18, 18, 18, 22, 24, 22};
	CGlobarOption* pOpt = GlobalOf(pData);
	const long nDecW = pOpt ? pOpt->GetPointValueOfGangJae() : 0;
	const long nDecU = pOpt ? pOpt->GetPointValueOfUnitGangJae() : 0;
	const long n = (long)rows.GetCount();

	CGridDavaroEx grid(pDom);
	grid.SetScaleDim(s);
	cross_beam_chains::Env(pData, &grid, 32);
	grid.SetColumnCount(8);
	grid.SetRowCount(n + 2);
	grid.SetRowHeightAll(8 * s);
	grid.SetRowHeight(0, 12 * s);
	for (long c = 0; c < 8; ++c)
		grid.SetColumnWidth(c, kWidth[c] * s);
	grid.SetMargin(3.0);
	for (long c = 0; c < 8; ++c)
		grid.SetTextMatrix(0, c, kHead[c], 9);
	double dSum = 0.0;
	long r = 1;
	POSITION pos = rows.GetHeadPosition();
	while (pos)
	{
		const CBMRecord* p = rows.GetNext(pos);
		grid.SetTextMatrix(r, 0, p->GetStrSubEleName(), 10);
		grid.SetTextMatrix(r, 1, p->GetStrWidth(0), 12);
		grid.SetTextMatrix(r, 2, p->GetStrThick(0), 12);
		grid.SetTextMatrix(r, 3, p->GetStrLength(0), 12);
		grid.SetTextMatrix(r, 4, p->GetStrQty(), 12);
		grid.SetTextMatrix(r, 5, p->GetStrUWeight(nDecU), 12);
		grid.SetTextMatrix(r, 6, p->GetStrTWeight(0, nDecW), 12);
		grid.SetTextMatrix(r, 7, p->GetStrMaterial(), 9);
		dSum += p->m_dTWeight;
		++r;
	}
	grid.SetTextMatrix(n + 1, 0, "소 계", 9);
	grid.SetTextMatrix(n + 1, 6, FormatDoubleByDec(dSum, (int)nDecW), 12);
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	cross_beam_chains::Env(pData, &grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}
} // namespace cross_beam_tables

void CCrossBeamDetailPage::DrawMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDataManage* pData = GetStd() ? GetStd()->GetDataManage() : nullptr;
	if (pDom == nullptr || pData == nullptr)
		return;
	CBMRecordList rows;
	if (CBMCreator* pBM = pData->GetBMStandard())
		pBM->GetBMListCrossBeam(rows, pBx);
	cross_beam_tables::DrawRecordTable(pData, pDom, GetScale(), rows);
	ClearBMRecordList(rows);
}

// The creator's lists are the quantity run's: the rows of the line are
// copied into a list of our own, merged there and deleted after drawing.
void CCrossBeamDetailPage::DrawSectionMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDataManage* pData = GetStd() ? GetStd()->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pData == nullptr || pBridge == nullptr)
		return;
	CBMRecordList collected, merged;
	CBMCreator* pBM = pData->GetBMStandard();
	for (long g = 0; pBM && pBx && g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBasicIndex* pBxG = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(g), 0);
		if (pBxG == nullptr)
			break;
		CBMRecordList one;
		pBM->GetBMListCrossBeam(one, pBxG);
		while (!one.IsEmpty())
		{
			CBMRecord* p = one.RemoveHead();
			if (p->m_nQty > 0)
				collected.AddTail(p);
			else
				delete p;
		}
	}
	CBMCreator::MergeListCrossBeamJewon(collected, merged);
	ClearBMRecordList(collected);
	cross_beam_tables::DrawRecordTable(pData, pDom, GetScale(), merged);
	ClearBMRecordList(merged);
}
