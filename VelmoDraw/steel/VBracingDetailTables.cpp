// The vertical-bracing page's material table and notes.
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/steeltable/SteelSection.h"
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
	static const char* const kLines[] = {
	    ".PLATE GIRDER 제작시 평면선형도와 종단경사를 참조하여",
	    "제작하여야 한다",
	    ".SOLE PLATE 제작시 GIRDER의 종단경사를 고려하여",
	    "제작하여야 한다",
	    ".신축이음장치 설치부의 단면은 강상형 제작전에 공급",
	    "업체로부터 관련제원을 확인하여 감독원(감리원)의 승",
	    "인하에 변경할 수 있다",
	    ".각 용접부의 용접 검사는 KSB-0845, KSB-0816를 만족",
	    "하는 용접이 될 수 있도록 한다",
	    nullptr,  // line 10: the grades of the main and secondary members
	    "고강도용접을 하여야 한다",
	    ".부재의 조립후에 도장면이 되거나 외부에 자유단이 되는",
	    "절단면의 각은 반경 1mm 이상의 둥근형의 모서리 갈기를",
	    " 하고, 기타 자유단은 반경 0.5mm이상의 둥근면으로 갈거",
	    "나 또는 0.5mm 정도의 모따기를 한다",
	    ".주부재의 홈용접과 필렛용접의 양단에는 반드시 엔드텝을",
	    "설치하여야 한다",
	    ".강교 운송중 손상의 우려가 있는 곳은 목재 혹은 앵글등으로",
	    "견고하게 포장하여 부재가 파손되지 않도록 유의 하여야 한다",
	    ".강교 운반시 운반 대차의 구조및 싣기방법에 유의하고, 운반",
	    "도중손상이 가지않도록 하여야 한다",
	    ".단면도의 치수중 높이는 상판 하면과 하판 상면 기준임",
	    ".모든 시험, 측정설비 및 장비는 공인기관의 교정검사를",
	    "필하여야하며 교정검사 필증은 설비, 장비에 부착하고 성적서",
	    "를 감독원에게 제출하여여 한다",
	    ".모든 치수는 mm단위이며, 15%%dC 기준이므로 강재 제작시 온",
	    "도보정을 행하여야한다",
	    ".볼트 접합되는 현장 이음부 접촉면의 경우 녹이나 흙피는",
	    "블라스팅등으로 제거하여야하며 전처리 도료나 녹막이 도료를",
	    "도장하지 않아야 한다",
	    ".SHOP DRAWING 승인시 설계도상의 치수와 SHOP DRAWING",
	    "상의 치수를 반드시 확인 대조하고 용접이음의 형식에",
	    "대해서도 검토하여야 한다",
	    ".가설 방법에 따라 마지막 작업에서 부재 폐합 오차가 발생할",
	    "수 있으므로 가설 계획시 충분히 검토하여야 한다",
	    ".지점 및 단부 DIAPHRAGM은 종경사의 영향을 고려하여 중력",
	    "방향으로 설치하여야 한다",
	    ".보강재의 용접",
	    "1) 수직 보강재와 압축 플랜지, 수직 보강재와 바닥판이 접하는",
	    "   인장 플랜지는 용접하여야 한다",
	    "2) 거세트 연결부와 인장 플랜지는 용접하지 않고 밀착 시킨다",
	    "3) 지점부의 수직 보강재는 플랜지와 용접하여야 한다",
	    "4) 곡선교의 경우 모든 수직 보강재는 플랜지와 용접하여야 한다",
	    ".강재 운반 및 설치시 필요한 LIFTING LUG는 강교 제작자가 위치",
	    "및 크기를 결정하여 제작시 반영해야 한다",
	    ".강교 가설시 하중의 불균형, 전도, 선회 등에 특히 주의",
	    "하여야 한다",
	    ".강교 공작도 작성은 공사기본도, 공사시방서 및 도로교표준",
	    "시방서에 언급된 내용에 준하여 수행하되 불일치 사항이나",
	    "명확하게 정의를 내려야할 사항들은 공작도 작성중에 발주처와",
	    "협의 및 승인과정을 거쳐 확정 및 제작시 반영되어야 한다",
	};
	for (const char* p : kLines)
		m_arrNote.Add(p != nullptr ? CString(p) : CString(".") + T1 + "와 " + T2 + "를 용접하는 곳은");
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
