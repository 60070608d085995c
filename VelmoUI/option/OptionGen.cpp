// The general items page: the frame file and texts on the left, every sheet
// family's drawing number and title number on the right.  Its OK reloads the
// frame and marks every family stale.
#include "VelmoUI/option/OptionPages.h"

#include "VelmoUI/option/OptionFile.h"
#include "VelmoUI/option/OptionHost.h"

#include <QzBaseDraw/QzBaseDrawStd.h>
#include <mfcwnd/DataExchange.h>

namespace velmo_option_gen
{
const char kFrameFilter[] = "도각파일 (.dgk)|*.dgk|XRef DWG 파일 (.dwg)|*.dwg||";
// These four texts are both shown in the list cells and compared in OnOK, so display and
// comparison must go on using the same constants.
const char kApply[] = "적용";
const char kNoApply[] = "적용 안함";
const char kUse[] = "사용";
const char kNoUse[] = "사용 안함";
const char kDefaultDogak[] = "C:\\VelmoWork\\DGK_Sample\\Default.dgk";
// Rows of the general grid.
enum
{
	// Row 0 is the header, so the items start at 1 and kGeneralRows is 8, the row count with the
	// header included. The labels in InitGeneralGrid follow this order.
	kRowDogak = 1,
	kRowXRef,
	kRowForward,
	kRowBackward,
	kRowTitleNumber,
	kRowPrefix,
	kRowQzCad,
	kGeneralRows
};
const COLORREF kNumberGridWhite = RGB(255, 255, 255);

int FamilyCount(const COptionHost* host)
{
	// Row count of the two number grids, header excluded: the host's title list decides it, and
	// without one it is the 18 of kFamilyCount.
	return host != nullptr && host->m_pSheetTitles != nullptr ? (int)host->m_pSheetTitles->GetSize()
	                                                           : (int)kFamilyCount;
}
} // namespace velmo_option_gen

using namespace velmo_option_gen;

// The tables are empty because this page fills its three grids by hand. The overrides below
// therefore call CPropertyPage directly and pass over COptionPage's table-driven versions.
COptionGen::COptionGen()
    : COptionPage(IDD, 0, kFamilyNone, std::span<const COptionTreeRow>(), std::span<const COptionGridRow>(), -1)
{
}

void COptionGen::DoDataExchange(CDataExchange* pDX)
{
	CPropertyPage::DoDataExchange(pDX);
	// m_Grid is bound here, not by COptionPage::DoDataExchange, which would know nothing of the
	// other two grids.
	DDX_GridControl(pDX, IDC_OPTION_GRID, m_Grid);
	DDX_GridControl(pDX, IDC_OPTION_GRID2, m_GridDrawingNo);
	DDX_GridControl(pDX, IDC_OPTION_GRID3, m_GridTitleNo);
}

BOOL COptionGen::OnInitDialog()
{
	CPropertyPage::OnInitDialog();
	InitGeneralGrid(FALSE);
	InitDrawingNoGrid(FALSE);
	InitTitleNoGrid(FALSE);
	return TRUE;
}

void COptionGen::OnDefault()
{
	InitGeneralGrid(TRUE);
	InitDrawingNoGrid(TRUE);
	InitTitleNoGrid(TRUE);
}

void COptionGen::InitGeneralGrid(BOOL bDefault)
{
	COptionStd* opt = GetStore();
	if (bDefault)
	{
		// Defaults go into the store first, since the cells below are filled from the store in
		// either case.
		opt->m_strGenDogakFile = kDefaultDogak;
		opt->m_strGenXRefDogakFile.Empty();
		opt->m_strGenForwardText.Empty();
		opt->m_strGenBackwardText.Empty();
		opt->m_strGenDrawingNoPrefix.Empty();
		opt->m_bGenTitleNumber = 1;
		opt->m_bGenQzCadBlock = 1;
	}
	SetupGrid(m_Grid, kGeneralRows, 2);
	CRect rc;
	m_Grid.GetClientRect(&rc);
	m_Grid.SetColumnWidth(0, rc.Width() / 2);
	m_Grid.SetColumnWidth(1, rc.Width() / 2);
	m_Grid.SetInitFileDlgText(kFrameFilter);
	m_Grid.SetTextMatrix(0, 0, "설정항목");
	m_Grid.SetTextMatrix(0, 1, "설정값");
	const char* labels[] = {"도각 파일", "XRef 도각 파일", "교량진행방향 문자열", "교량반대방향 문자열",
	                        "도각 제목에 번호 표현", "도면 번호 첫머리 문자", "QZCAD Block"};
	// Row r takes labels[r - 1], so a new row needs its enum entry and its label at the same
	// position.
	for (int r = kRowDogak; r < kGeneralRows; ++r)
		m_Grid.SetTextMatrix(r, 0, labels[r - 1]);
	m_Grid.SetTextMatrix(kRowDogak, 1, opt->m_strGenDogakFile);
	m_Grid.SetTextMatrix(kRowXRef, 1, opt->m_strGenXRefDogakFile);
	m_Grid.SetTextMatrix(kRowForward, 1, opt->m_strGenForwardText);
	m_Grid.SetTextMatrix(kRowBackward, 1, opt->m_strGenBackwardText);
	m_Grid.SetTextMatrix(kRowTitleNumber, 1, opt->m_bGenTitleNumber ? kApply : kNoApply);
	m_Grid.SetTextMatrix(kRowPrefix, 1, opt->m_strGenDrawingNoPrefix);
	m_Grid.SetTextMatrix(kRowQzCad, 1, opt->m_bGenQzCadBlock ? kUse : kNoUse);
	m_Grid.SetCellType(kRowDogak, 1, GVET_FILE);
	m_Grid.SetCellType(kRowXRef, 1, GVET_FILE);
	m_Grid.SetCellType(kRowTitleNumber, 1, GVET_LIST);
	m_Grid.SetCellType(kRowQzCad, 1, GVET_LIST);
	m_Grid.SetRedraw(TRUE, TRUE);
}

namespace velmo_option_gen
{
// Fills one of the two number grids from its word array, one row per family. On reset the array is
// first rebuilt with kFamilyCount copies of wDefault.
void FillNumberGrid(COptionGen& page, CGridCtrl& grid, CWordArray& words, WORD wDefault, BOOL bDefault,
                    const char* header)
{
	const int n = FamilyCount(page.m_pDoc);
	if (bDefault)
	{
		words.RemoveAll();
		for (int k = 0; k < kFamilyCount; ++k)
			words.Add(wDefault);
	}
	grid.EnableReturnPass(TRUE, TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(FALSE);
	grid.SetBkColor(kNumberGridWhite);
	grid.SetFixedBkColor(kNumberGridWhite);
	grid.SetTextBkColor(kNumberGridWhite);
	grid.SetRowCount(n + 1);
	grid.SetColumnCount(2);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetRowHeightAll(18);
	CRect rc;
	grid.GetClientRect(&rc);
	grid.SetColumnWidth(0, rc.Width() / 2);
	grid.SetColumnWidth(1, rc.Width() / 2 - 20);
	grid.SetTextMatrix(0, 0, "도면종류");
	grid.SetTextMatrix(0, 1, header);
	for (int i = 1; i <= n; ++i)
	{
		if (page.m_pDoc != nullptr && page.m_pDoc->m_pSheetTitles != nullptr)
			grid.SetTextMatrix(i, 0, page.m_pDoc->m_pSheetTitles->GetAt(i - 1));
		CString s;
		// An array shorter than the family list leaves the cell blank. OnOK reads a blank cell as
		// 0 and lengthens the array to match.
		if (i - 1 < words.GetSize())
			s.Format("%d", (int)words[i - 1]);
		grid.SetTextMatrix(i, 1, s);
	}
	grid.SetRedraw(TRUE, TRUE);
}
} // namespace velmo_option_gen

void COptionGen::InitDrawingNoGrid(BOOL bDefault)
{
	// Drawing numbers reset to 0, title numbers below to 1.
	FillNumberGrid(*this, m_GridDrawingNo, GetStore()->m_arrGenDrawingNo, 0, bDefault, "도면번호");
}

void COptionGen::InitTitleNoGrid(BOOL bDefault)
{
	FillNumberGrid(*this, m_GridTitleNo, GetStore()->m_arrGenTitleNo, 1, bDefault, "도면 타이틀 번호");
}

BOOL COptionGen::PreTranslateMessage(MSG* pMsg)
{
	// The two list rows get their choices before the grid sees the click.
	if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK)
	{
		// The focus cell is asked for only once the grid has a window, as messages can pass
		// through here before that.
		const CCellID cell = m_Grid.GetSafeHwnd() != nullptr ? m_Grid.GetFocusCell() : CCellID();
		if (cell.col == 1 && (cell.row == kRowTitleNumber || cell.row == kRowQzCad))
		{
			CStringArray choices;
			choices.Add(cell.row == kRowTitleNumber ? kApply : kUse);
			choices.Add(cell.row == kRowTitleNumber ? kNoApply : kNoUse);
			m_Grid.SetComboString(choices);
		}
	}
	return CPropertyPage::PreTranslateMessage(pMsg);
}

// Copies the three grids into the store, then sends the notices. The host's callbacks are
// optional, so each is tested before it is called; calling an empty std::function would throw.
void COptionGen::OnOK()
{
	COptionStd* opt = GetStore();
	// A non-null store also proves that m_pDoc is set, because GetStore reaches the store through
	// it. The code below relies on this and uses m_pDoc unchecked.
	if (opt == nullptr)
		return;
	opt->m_strGenDogakFile = m_Grid.GetTextMatrix(kRowDogak, 1);
	if (m_pDoc->ReloadDogak)
		m_pDoc->ReloadDogak(opt->m_strGenDogakFile);
	opt->m_strGenXRefDogakFile = m_Grid.GetTextMatrix(kRowXRef, 1);
	opt->m_strGenForwardText = m_Grid.GetTextMatrix(kRowForward, 1);
	opt->m_strGenBackwardText = m_Grid.GetTextMatrix(kRowBackward, 1);
	// Any text other than the exact "on" choice is stored as 0; the same holds for the QZCAD row.
	opt->m_bGenTitleNumber = m_Grid.GetTextMatrix(kRowTitleNumber, 1) == kApply ? 1 : 0;
	opt->m_strGenDrawingNoPrefix = m_Grid.GetTextMatrix(kRowPrefix, 1);
	opt->m_bGenQzCadBlock = m_Grid.GetTextMatrix(kRowQzCad, 1) == kUse ? 1 : 0;
	// The drawing library keeps its own copy of this switch, so it is set along with the store.
	CQzBaseDrawStd::SetUseQzCadBlock(opt->m_bGenQzCadBlock);
	const int n = FamilyCount(m_pDoc);
	for (int i = 1; i <= n; ++i)
	{
		// Words are 16 bits.
		const WORD title = (WORD)(OptionCellInt(m_GridTitleNo.GetTextMatrix(i, 1)) & 0xFFFF);
		// The mask keeps the low 16 bits: 65535 stays 65535, and 65537 becomes 1.
		const WORD drawing = (WORD)(OptionCellInt(m_GridDrawingNo.GetTextMatrix(i, 1)) & 0xFFFF);
		// SetAtGrow lengthens the array when it has fewer entries than the grid has rows.
		opt->m_arrGenTitleNo.SetAtGrow(i - 1, title);
		opt->m_arrGenDrawingNo.SetAtGrow(i - 1, drawing);
	}
	// Sent after the last field is stored, so whoever reacts to the notice finds the new values.
	if (m_pDoc->SetModifiedAll)
		m_pDoc->SetModifiedAll();
	CPropertyPage::OnOK();
}
