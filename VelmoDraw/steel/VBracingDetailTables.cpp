// The vertical-bracing page's material table and notes.
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoDraw/sheets/GirderSheetTables.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "common/text/NumberText.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Steelrol/BMCreator.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <algorithm>

void CVBracingDetailPage::DrawMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	if (pDom == nullptr)
		return;
	CDataManage* pData = GetData();
	CDararIzidurApp* pBridge = GetBridge();
	const double s = GetScale();
	CGridDavaroEx grid(pDom);
	grid.SetScaleDim(s);

	// The rows of every bracing of the line, copied into a list of our own:
	// the creator's lists are not the drawing's to change.
	CBMRecordList rows;
	CBMCreator* pBM = pData ? pData->GetBMStandard() : nullptr;
	if (pBM != nullptr && pBridge != nullptr && pBx != nullptr)
		for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
		{
			CPlateBasicIndex* B = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(i), 0);
			if (B == nullptr)
				break;
			CBMRecordList temp;
			pBM->GetBMListVBracing(temp, B);
			while (!temp.IsEmpty())
			{
				CBMRecord* r = temp.RemoveHead();
				if (r->m_nQty > 0)
					rows.AddTail(r);
				else
					delete r;
			}
		}
	CBMRecordList merged;
	CBMCreator::MergeListCrossBeamJewon(rows, merged);
	ClearBMRecordList(rows);

	const CGlobarOption* pGlobal = pData ? pData->GetOwnGlobalOption() : nullptr;
	if (pGlobal == nullptr)
		pGlobal = CDataManage::GetGlobalOption();
	const long nDecT = pGlobal ? pGlobal->GetPointValueOfGangJae() : 2;
	const long nDecU = pGlobal ? pGlobal->GetPointValueOfUnitGangJae() : 3;

	static const char* kHead[8] = {"부재명",       "너비\n(mm)",         "두께\n(mm)",    "길이\n(mm)",
	                               "수량\n(개)", "단위중량\n(kgf/m3)", "총중량\n(kgf)", "재질"};
	static const double kWidth[8] = {35, 18, 18, 18, 18, 22, 24, 22};
	static const long kAlign[8] = {10, 12, 12, 12, 12, 12, 12, 9};
	const long n = (long)merged.GetCount();
	grid.SetColumnCount(8);
	grid.SetRowCount(n + 2);
	Env(&grid, 32);
	for (long c = 0; c < 8; ++c)
		grid.SetColumnWidth(c, kWidth[c] * s);
	grid.SetRowHeightAll(8 * s);
	grid.SetRowHeight(0, 12 * s);
	for (long c = 0; c < 8; ++c)
		grid.SetTextMatrix(0, c, kHead[c], 9);
	double dSum = 0;
	long r = 1;
	for (POSITION pos = merged.GetHeadPosition(); pos; ++r)
	{
		const CBMRecord* p = merged.GetNext(pos);
		grid.SetTextMatrix(r, 0, p->GetStrSubEleName(), kAlign[0]);
		grid.SetTextMatrix(r, 1, p->GetStrWidth(0), kAlign[1]);
		grid.SetTextMatrix(r, 2, p->GetStrThick(0), kAlign[2]);
		grid.SetTextMatrix(r, 3, p->GetStrLength(0), kAlign[3]);
		grid.SetTextMatrix(r, 4, p->GetStrQty(), kAlign[4]);
		grid.SetTextMatrix(r, 5, p->GetStrUWeight(nDecU), kAlign[5]);
		grid.SetTextMatrix(r, 6, p->GetStrTWeight(0, nDecT), kAlign[6]);
		grid.SetTextMatrix(r, 7, p->GetStrMaterial(), kAlign[7]);
		dSum += p->m_dTWeight;
	}
	ClearBMRecordList(merged);
	grid.SetTextMatrix(n + 1, 0, "소 계", 9);
	grid.SetTextMatrix(n + 1, 6, FormatDoubleByDec(dSum, (int)nDecT), 12);
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}

void CVBracingDetailPage::MakeNoteText()
{
	CDataManage* pData = GetData();
	const CSteelSection* pSteel = pData ? pData->GetSteelSection() : nullptr;
	auto findRow = [&](const char* sClass, long nNone) {
		if (pSteel == nullptr)
			return nNone;
		const long nRows = std::min(140L, pSteel->GetSize());
		for (long i = 0; i < nRows; ++i)
			if (pSteel->GetClass(i) == sClass)
				return i;
		return nNone;
	};
	const long nMain = findRow("주부재", 0);
	const long nSub = findRow("부부재", nMain);
	const CString M1 = pSteel ? pSteel->GetMaterialByMarkBuje(nMain) : CString();
	const CString M2 = pSteel ? pSteel->GetMaterialByMarkBuje(nSub) : CString();
	const CString T1 = CString("주부재") + "(" + M1 + ")";
	const CString T2 = CString("부부재") + "(" + M2 + ")";

	m_arrNote.RemoveAll();
	AddFabricationNotes(m_arrNote, CString(".") + T1 + "와 " + T2 + "를 용접하는 곳은", true);
}

void CVBracingDetailPage::DrawNoteTable(CDavaro* pDom)
{
	if (pDom == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	grid.SetScaleDim(s);
	Env(&grid, 32);
	const long nLines = (long)m_arrNote.GetSize();
	grid.SetColumnCount(2);
	grid.SetRowCount(nLines + 2);
	grid.SetColumnWidth(0, 12 * s);
	grid.SetColumnWidth(1, 120 * s);
	grid.SetRowHeightAll(1.4 * grid.GetTextHeight(1));
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(nLines + 1, 5 * s);
	long k = 0;
	for (long j = 0; j < nLines; ++j)
	{
		CString sLine = m_arrNote[j];
		if (sLine.Find(".") == 0)
		{
			++k;
			grid.SetTextMatrix(j + 1, 0, CProgramSettingMng::Comma((double)k) + ". ", 4);
			sLine = sLine.Mid(1);
		}
		grid.SetTextMatrix(j + 1, 1, sLine, 2);
	}
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	// The title tab above the table.
	grid.LineTo(0, 0, 0, 10 * s);
	grid.LineTo(0, 10 * s, 30 * s, 10 * s);
	grid.LineTo(30 * s, 10 * s, 40 * s, 0);
	Env(&grid, 32);
	grid.TextOutA(15 * s, 3.5 * s, "노트 사항");
	*pDom << grid;
}

void CVBracingDetailPage::DrawNote(CDavaro* pDom, long nSubPage)
{
	(void)nSubPage;
	if (pDom == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	CDavaro work(pDom);
	DrawNoteTable(&work);
	work.SetCalcExtRect();
	const CDRect R = work.GetExtRect();
	work.Move(-R.left, -R.top);
	work.Move(650 * s, 200 * s);
	*pDom << work;
}
