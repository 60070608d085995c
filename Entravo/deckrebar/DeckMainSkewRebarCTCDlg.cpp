#include "Entravo/deckrebar/DeckMainSkewRebarCTCDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr UINT kSkewMainFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Grid rows in pairs (count, spacing): left edge, right edge, centre.
const char* const kSkewMainLineTitle[3] = {"슬래브좌측\n", "슬래브우측\n", "슬래브중앙\n"};
}  // namespace

BEGIN_MESSAGE_MAP(CDeckMainSkewRebarCTCDlg, CDeckSkewCTCBase)
ON_FLATEDIT_ENTERED(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_STT, &CDeckMainSkewRebarCTCDlg::OnEditRangeStt)
ON_FLATEDIT_ENTERED(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_END, &CDeckMainSkewRebarCTCDlg::OnEditRangeEnd)
ON_FLATEDIT_ENTERED(CDeckMainSkewRebarCTCDlg::IDC_EDIT_MERGE, &CDeckMainSkewRebarCTCDlg::OnEditMerge)
ON_BN_CLICKED(CDeckMainSkewRebarCTCDlg::IDC_BUTTON_MERGE_DIM, &CDeckMainSkewRebarCTCDlg::OnButtonMergeDim)
END_MESSAGE_MAP()

CDeckMainSkewRebarCTCDlg::CDeckMainSkewRebarCTCDlg(CWnd* pParent)
    : CDeckSkewCTCBase(IDD, pParent,
                       {.nRangeValue = 1,
                        .bKeepVisitedRanges = TRUE,
                        .nBaseBxStt = BX_STT_JOINT,
                        .nBaseBxEnd = BX_END_JOINT,
                        // Over the sections, underlined, without the scale.
                        .jongTitle = {.bAbove = 1, .bScale = 0, .nUnderLine = 2, .nSecondElement = 1}})
{
	const DWORD tab = WS_TABSTOP;
	std::vector<CDlgItemTemplate> items = {
	    {13260, "LTEXT", "통합기준길이(mm)", 2, 4, 70, 10, 0},
	    {IDC_EDIT_MERGE, "EDITTEXT", "", 74, 2, 40, 12, tab},
	    {IDC_BUTTON_MERGE_DIM, "PUSHBUTTON", "도면치수 오차통합", 118, 1, 80, 14, tab},
	    {13261, "LTEXT", "사각부주철근범위(시점)", 2, 20, 92, 10, 0},
	    {IDC_EDIT_RANGE_STT, "EDITTEXT", "", 96, 18, 48, 12, tab},
	    {13262, "LTEXT", "mm", 146, 20, 14, 10, 0},
	    {13263, "LTEXT", "사각부주철근범위(종점)", 170, 20, 92, 10, 0},
	    {IDC_EDIT_RANGE_END, "EDITTEXT", "", 264, 18, 48, 12, tab},
	    {13264, "LTEXT", "mm", 314, 20, 14, 10, 0},
	};
	const std::vector<CDlgItemTemplate> rest = TabGridAndViewItems(34, 48, 176, 226);
	items.insert(items.end(), rest.begin(), rest.end());
	AfxRegisterStepTemplate(IDD, "사각부주철근 간격", 440, 256, items, true, true);
}

void CDeckMainSkewRebarCTCDlg::DoDataExchange(CDataExchange* pDX)
{
	CDeckSkewCTCBase::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_EDIT_MERGE, m_editMerge);
	DDX_Control(pDX, IDC_EDIT_RANGE_STT, m_editRangeStt);
	DDX_Control(pDX, IDC_EDIT_RANGE_END, m_editRangeEnd);
}

void CDeckMainSkewRebarCTCDlg::MakePlan()
{
	if (CRimvoData* pDeck = Deck())
		pDeck->MakePlanMainRebarSkew();
}

// ---- tables ---------------------------------------------------------------------------------

CDPointArray* CDeckMainSkewRebarCTCDlg::GetCTCArray(long nLine, BOOL bReal, CString szTitle)
{
	CRimvoData* pDeck = Deck();
	if (szTitle.IsEmpty())
		szTitle = GetCurTabTitle();
	const int nPos = GetPosOfTitle(szTitle);
	if (pDeck == nullptr || nPos < 0 || nLine < 0 || nLine > 2)
		return nullptr;
	const long n = 4 * nLine + nPos;
	return bReal ? &pDeck->m_arrCTCMainRebarSkew[n] : &pDeck->m_arrCTCMainRebarSkewDim[n];
}

void CDeckMainSkewRebarCTCDlg::SetCTCArray(const CDPointArray& src, long nLine, BOOL bReal, CString szTitle)
{
	if (CDPointArray* p = GetCTCArray(nLine, bReal, szTitle); p != nullptr && p != &src)
	{
		p->RemoveAll();
		*p = src;
	}
}

std::vector<CDPointArray*> CDeckMainSkewRebarCTCDlg::GetPosTables(CString szTitle)
{
	std::vector<CDPointArray*> v;
	for (BOOL bReal : {TRUE, FALSE})
		for (long nLine = 0; nLine < 3; ++nLine)
			if (CDPointArray* p = GetCTCArray(nLine, bReal, szTitle))
				v.push_back(p);
	return v;
}

// ---- step operations ------------------------------------------------------------------------

void CDeckMainSkewRebarCTCDlg::CalcSkewCTC(CRimvoData& deck) { deck.CalcCTCMainRebarAtSkew(); }

void CDeckMainSkewRebarCTCDlg::SetGridTitle()
{
	ClearGrid();
	CDPointArray* pLeft = GetCTCArray(0, TRUE);
	CDPointArray* pRight = GetCTCArray(1, TRUE);
	if (pLeft == nullptr || pRight == nullptr)
		return;
	// The left and right actual tables set the width; the generated tables
	// of a position have equal segments, so nothing falls past the columns.
	const int n = (int)std::max(pLeft->GetSize(), pRight->GetSize());
	m_Grid.SetGridDefault(13, n + 4, 1, 3, TRUE, FALSE);
	SetSegColumnCount(n);
	CDeckStepCommon::AddSegmentHeadings(m_Grid, {"구분", "위치", "구분"}, n);
	for (int set = 0; set < 2; ++set)
	{
		const BOOL bReal = set == 0;
		for (long nLine = 0; nLine < 3; ++nLine)
		{
			const int rCount = 1 + 6 * set + 2 * (int)nLine, rSpace = rCount + 1;
			CDPointArray* pArr = GetCTCArray(nLine, bReal);
			CDeckStepCommon::AddLineTitles(m_Grid, rCount, bReal ? "실제길이\n" : "도면치수\n", kSkewMainLineTitle[nLine]);
			for (int j = 0; j < n; ++j)
			{
				AddSegCell(rCount, kFirstSegCol + j, pArr, j, TRUE, 0);
				AddSegCell(rSpace, kFirstSegCol + j, pArr, j, FALSE, bReal ? 3 : 0);
			}
			CString s;
			s.Format("%.0f", CSpacingTable::GetCount(*pArr));
			m_Grid.AddCell(rCount, n + 3, s, kSkewMainFormat);
			s.Format(bReal ? "%.3f" : "%.0f", CSpacingTable::GetLength(*pArr));
			m_Grid.AddCell(rSpace, n + 3, s, kSkewMainFormat);
		}
	}
	CDeckStepCommon::FinishSpacingGrid(m_Grid, 12, n + 3, 1);
}

void CDeckMainSkewRebarCTCDlg::ShowEdits()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	CDeckStepCommon::ShowNumber(m_editMerge, "%g", pDeck->m_dOption4[6]);
	CDeckStepCommon::ShowNumber(m_editRangeStt, "%.0lf", pDeck->m_dSkewValue[1]);
	CDeckStepCommon::ShowNumber(m_editRangeEnd, "%.0lf", pDeck->m_dSkewValue[3]);
}

void CDeckMainSkewRebarCTCDlg::SetDataInit()
{
	SetGridTitle();
	CRimvoData* pDeck = ClearGridUnlessSkew();
	if (pDeck == nullptr)
		return;
	// Merging the drawing dimensions matters only where the edges curve.
	const BOOL bCurve = pDeck->IsBridgeHasCurveLine();
	for (UINT id : {(UINT)IDC_EDIT_MERGE, (UINT)IDC_BUTTON_MERGE_DIM})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bCurve);
	ShowEdits();
	FinishDataInit(GetCTCArray(0, TRUE));
}

BOOL CDeckMainSkewRebarCTCDlg::ReadEdit(UINT nID, double& dValue)
{
	CString s;
	GetDlgItemText(nID, s);
	return CDeckStepCommon::ReadSpacing(s, dValue);
}

void CDeckMainSkewRebarCTCDlg::SetDataSave()
{
	SaveSegCells();
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	double d = 0.0;
	if (ReadEdit(IDC_EDIT_MERGE, d))
		pDeck->m_dOption4[6] = d;
	if (ReadEdit(IDC_EDIT_RANGE_STT, d))
		pDeck->m_dSkewValue[1] = d;
	if (ReadEdit(IDC_EDIT_RANGE_END, d))
		pDeck->m_dSkewValue[3] = d;
}

// ---- edits and buttons ----------------------------------------------------------------------

void CDeckMainSkewRebarCTCDlg::OnEditRange(UINT nID, double& dStored)
{
	UpdateData(TRUE);
	double d = 0.0;
	if (!ReadEdit(nID, d))
	{
		AfxMessageBox("0 이상의 숫자를 입력하세요.");
		ShowEdits();
		return;
	}
	dStored = d;
	// The tables follow a new range only with "기본값(&R)".
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CDeckMainSkewRebarCTCDlg::OnEditRangeStt()
{
	if (CRimvoData* pDeck = Deck())
		OnEditRange(IDC_EDIT_RANGE_STT, pDeck->m_dSkewValue[1]);
}

void CDeckMainSkewRebarCTCDlg::OnEditRangeEnd()
{
	if (CRimvoData* pDeck = Deck())
		OnEditRange(IDC_EDIT_RANGE_END, pDeck->m_dSkewValue[3]);
}

CRimvoData* CDeckMainSkewRebarCTCDlg::TakeMergeEdit(BOOL bWarn)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return nullptr;
	UpdateData(TRUE);
	double d = 0.0;
	if (ReadEdit(IDC_EDIT_MERGE, d))
		pDeck->m_dOption4[6] = d;
	else if (bWarn)
	{
		AfxMessageBox("0 이상의 숫자를 입력하세요.");
		ShowEdits();
	}
	return pDeck;
}

void CDeckMainSkewRebarCTCDlg::OnEditMerge() { TakeMergeEdit(TRUE); }

void CDeckMainSkewRebarCTCDlg::OnButtonMergeDim()
{
	if (CRimvoData* pDeck = TakeMergeEdit(FALSE))
	{
		pDeck->CalcCTCMainRebarAtSkewForDim();
		ReloadSaveRedraw();
	}
}
