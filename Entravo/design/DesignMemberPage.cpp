/*
 * Fills a six-column grid from the steel section table and writes class, material and size back
 * when a cell changes. Record i sits in grid row i + 1, and filling, saving and the girder
 * materials rely on that shift. A row's class decides which materials its combo offers, through
 * the class table (CSteelDefine) and the material list (CSteelRange). A save also copies two
 * materials to the calculation data, while ApplyGirderMaterials carries grid rows 1 to 3 to the
 * girders' plate segments.
 */
#include "Entravo/design/DesignMemberPage.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelDefine.h"
#include "VelmoData/steeltable/SteelRange.h"
#include "VelmoData/steeltable/SteelSection.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

namespace DesignMemberColumns
{
constexpr int kMemberCols = 6;
constexpr int kClassCol = 3;
constexpr int kMaterialCol = 4;
constexpr int kSizeCol = 5;
const char* const kMainClass = "주부재";
const char* const kSubClass = "부부재";
const char* const kBoltClass = "볼트";
// Class colours of the class and material cells (0x00BBGGRR).
constexpr COLORREF kMainBk = 0xE99700;
constexpr COLORREF kSubBk = 0x22DE01;
constexpr COLORREF kDesignMemberOtherBk = 0x0275D3;

const XVGRIDTITLE kMemberTitles[kMemberCols] = {
    {"단면형식", "%s", 120, 1, 1}, {"부재명", "%s", 150, 0, 1},  {"부재형태", "%s", 70, 0, 1},
    {"부재대분류", "%s", 80, 0, 0}, {"재질", "%s", 100, 0, 0},   {"부재종류", "%s", 100, 0, 0},
};
}
using namespace DesignMemberColumns;

BEGIN_MESSAGE_MAP(CDesignMemberPage, CDesignTablePage)
ON_BN_CLICKED(IDC_CHECK_SAME_MEMBER, &CDesignMemberPage::OnCheckSameMember)
END_MESSAGE_MAP()

CDesignMemberPage::CDesignMemberPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 253, kChooseItemsOnClick | kRouteToGrid,
                       {{IDC_CHECK_SAME_MEMBER, "AUTOCHECKBOX", "동일부재 동일적용", 3, 257, 71, 14, WS_TABSTOP}})
{
}

void CDesignMemberPage::OnPreInitDialog()
{
	CDesignTablePage::OnPreInitDialog();
	SetResize(IDC_CHECK_SAME_MEMBER, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

void CDesignMemberPage::DoDataExchange(CDataExchange* pDX)
{
	CDesignTablePage::DoDataExchange(pDX);
	DDX_Check(pDX, IDC_CHECK_SAME_MEMBER, m_bSameMember);
}

void CDesignMemberPage::SetGridTitle()
{
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowCount(1);
	m_Grid.SetColumnCount(kMemberCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(3);
	InputXvGridTitle(&m_Grid, kMemberTitles, kMemberCols, 0, TRUE);
	m_Grid.SetTextBkColor(kEditableBk);
}

// Reads the class text back from the grid, so the class cell must be filled before the call. A
// text that is neither 주부재 nor 부부재 gets the third colour, bolts included.
void CDesignMemberPage::SetClassColour(int nRow)
{
	const CString sClass = m_Grid.GetTextMatrix(nRow, kClassCol);
	const COLORREF cr = sClass == kMainClass ? kMainBk : sClass == kSubClass ? kSubBk : kDesignMemberOtherBk;
	m_Grid.SetItemBkColour(nRow, kClassCol, cr);
	m_Grid.SetItemBkColour(nRow, kMaterialCol, cr);
}

void CDesignMemberPage::SetDataInit()
{
	SetGridTitle();
	const CSteelSection* pSection = m_pDataManage->GetSteelSection();
	const long n = pSection->GetSize();
	// Taken over before the empty-table return, so the check box shows the stored flag even when
	// there are no members to list.
	m_bSameMember = pSection->m_bSameApply ? 1 : 0;
	if (HasWindow())
		CheckDlgButton(IDC_CHECK_SAME_MEMBER, m_bSameMember);
	if (n < 1)
		return;
	m_Grid.SetRowCount((int)n + 1);
	m_Grid.SetRowHeightAll(20);
	for (long i = 0; i < n; ++i)
	{
		const int r = (int)i + 1;
		SetGridData(&m_Grid, kMemberTitles, r, 0, pSection->GetType(i));
		SetGridData(&m_Grid, kMemberTitles, r, 1, pSection->GetName(i));
		SetGridData(&m_Grid, kMemberTitles, r, 2, pSection->GetShape(i));
		SetGridData(&m_Grid, kMemberTitles, r, kClassCol, pSection->GetClass(i));
		SetGridData(&m_Grid, kMemberTitles, r, kMaterialCol, pSection->GetMaterialByMarkBuje(i));
		SetGridData(&m_Grid, kMemberTitles, r, kSizeCol, pSection->GetBujeSizeType(i));
		for (int c = kClassCol; c <= kSizeCol; ++c)
			m_Grid.SetCellType(r, c, GVET_LIST);
		SetClassColour(r);
	}
	// Has to follow SetRowHeightAll, which would show these rows again. They keep their cells, so
	// SetDataSave still finds each record at its row: with 70 records the grid has 71 rows, and
	// rows 66 to 70 get height 0.
	for (int r = kFirstHiddenRow; r <= kLastHiddenRow && r < m_Grid.GetRowCount(); ++r)
		m_Grid.SetRowHeight(r, 0);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignMemberPage::SetDataSave()
{
	CSteelSection* pSection = m_pDataManage->GetSteelSection();
	long n = pSection->GetSize();
	// A grid whose columns are not yet laid out has no class, material or size cells to read, so
	// nothing is saved from it.
	if (n <= 0 || m_Grid.GetColumnCount() < kMemberCols)
		return;
	// With fewer grid rows than records, only the records that have a row are written: 50 rows
	// cover the title and records 0 to 48.
	if (m_Grid.GetRowCount() < n + 1)
		n = m_Grid.GetRowCount() - 1;
	for (int r = 1; r <= n; ++r)
	{
		pSection->SetClass(r - 1, m_Grid.GetTextMatrix(r, kClassCol));
		pSection->SetSymbol(r - 1, m_Grid.GetTextMatrix(r, kMaterialCol));
		pSection->SetBujeSizeType(r - 1, m_Grid.GetTextMatrix(r, kSizeCol));
	}
	// Read after the loop so that the calculation data gets the materials just written. The two
	// records are grid rows 1 and 28.
	CCalcData* pCalc = m_pDataManage->GetCalcData();
	pCalc->m_sSteelMain = pSection->GetMaterialByMarkBuje(kMainGirderRecord);
	pCalc->m_sSteelSub = pSection->GetMaterialByMarkBuje(kCrossBeamRecord);
	pSection->m_bSameApply = m_bSameMember;
}

void CDesignMemberPage::SetDataDefault()
{
	CDesignTablePage::SetDataDefault();
	// Comes last because it takes the materials from the grid cells, not from the section table.
	ApplyGirderMaterials();
}

// Resets both the material list that the combos draw on and the member table itself.
void CDesignMemberPage::ResetTable()
{
	m_pDataManage->GetSteelRange()->SetDataInit();
	m_pDataManage->GetSteelSection()->DataInit();
}

void CDesignMemberPage::ApplyGirderMaterials()
{
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	// The upper flange chain of girder 0 stands for the whole bridge here: while it has no
	// segments, no girder is touched.
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1 || pBridge->GetGirder(0)->GetSizeFactChain(0) == 0)
		return;
	for (long nKind = 0; nKind < 3; ++nKind)
	{
		// The kind number serves twice: kind 2, the web, reads grid row 3 and then selects chain 2
		// of each girder.
		const CString sMaterial = m_Grid.GetTextMatrix((int)nKind + 1, kMaterialCol);
		// From -1: the bridge's reference girder on the centre line.
		for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			for (long k = 0; k < pGir->GetSizeFactChain(nKind); ++k)
				if (CPlateFactChain* pFact = pGir->GetFactChain(nKind, k))
					pFact->m_strMaterial = sMaterial;
		}
	}
}

// Walks the material list through a key: by index 0 for all kinds, or by steel kind when one is
// given. Symbols that are empty or begin with a space are left out. Nothing checks for duplicates,
// so a symbol found on two calls is added twice.
void CDesignMemberPage::AddRangeMaterials(CStringArray& arr, const CString& sKind) const
{
	CSteelRange* pRange = m_pDataManage->GetSteelRange();
	if (pRange->GetSize() == 0)
		return;
	CSteelRangeData key;
	if (sKind.IsEmpty())
		pRange->AllocKey(&key, 0);
	else
	{
		key.m_sVarName = sKind;
		pRange->AllocKey(&key, STLRANGE_VARNAME);
	}
	for (BOOL b = pRange->StartKey(); b; b = pRange->NextKey())
	{
		CSteelRangeData rec;
		pRange->GetRecord(&rec);
		if (!rec.m_sSymbol.IsEmpty() && rec.m_sSymbol.Left(1) != " ")
			arr.Add(rec.m_sSymbol);
	}
}

void CDesignMemberPage::SetComboItems(const CCellID& focus)
{
	if (!focus.IsValid() || focus.row < 1)
		return;
	const CString sCurrent = m_Grid.GetTextMatrix(focus.row, focus.col);
	const CSteelDefine* pDefine = m_pDataManage->GetSteelDefine();
	CStringArray arr;
	if (focus.col == kClassCol)
	{
		BOOL bKnown = FALSE;
		for (long i = 0; i < pDefine->GetSize(); ++i)
		{
			arr.Add(pDefine->GetStringData(i, STLDEF_CLASS));
			bKnown = bKnown || pDefine->GetStringData(i, STLDEF_CLASS) == sCurrent;
		}
		// A class outside the class table cannot be changed.
		if (!bKnown)
		{
			arr.RemoveAll();
			arr.Add(sCurrent);
		}
	}
	else if (focus.col == kMaterialCol)
	{
		// A class may own several rows of the class table, each naming a steel kind, and the
		// materials of all of them are appended. The kind "ALL" becomes an empty string, which
		// AddRangeMaterials takes as no filter.
		const CString sClass = m_Grid.GetTextMatrix(focus.row, kClassCol);
		for (long i = 0; i < pDefine->GetSize(); ++i)
		{
			if (pDefine->GetStringData(i, STLDEF_CLASS) != sClass)
				continue;
			const CString sKind = pDefine->GetStringData(i, STLDEF_VARNAME);
			AddRangeMaterials(arr, sKind == "ALL" ? CString() : sKind);
		}
		// With no material found, the present one stays as the sole choice, so the list is not
		// empty.
		if (arr.GetSize() == 0)
			arr.Add(sCurrent);
	}
	else if (focus.col == kSizeCol)
	{
		arr.Add("대형부재");
		arr.Add("소형부재");
	}
	else
		return;
	m_Grid.SetComboString(arr);
}

void CDesignMemberPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pResult;
	if (HasWindow())
		UpdateData(TRUE);
	// Raised before the cell is examined, so a change of size class counts as well as one of class
	// or material.
	m_bSteelGradeChanged = 1;
	const CCellID cell = GridNotifyCell(pNotifyStruct);
	const int r = cell.row;
	if (cell.col == kClassCol)
	{
		const CSteelDefine* pDefine = m_pDataManage->GetSteelDefine();
		const CString sClass = m_Grid.GetTextMatrix(r, kClassCol);
		// The first class table row of the new class supplies its default material, and the search
		// ends there even when the cell already holds it. Other members of the class are not
		// changed by this branch, whatever the check box says.
		for (long i = 0; i < pDefine->GetSize(); ++i)
		{
			if (pDefine->GetClass(i) != sClass)
				continue;
			if (pDefine->GetSymbol(i) != m_Grid.GetTextMatrix(r, kMaterialCol))
			{
				m_Grid.SetTextMatrix(r, kMaterialCol, pDefine->GetSymbol(i));
				m_Grid.SetRedraw(TRUE, TRUE);
			}
			break;
		}
		SetClassColour(r);
	}
	else if (cell.col == kMaterialCol && m_bSameMember)
	{
		// Example: with the box ticked, a new material in one 부부재 row is copied to every other 부부재
		// row, hidden ones included, and rows of other classes keep theirs.
		const CString sClass = m_Grid.GetTextMatrix(r, kClassCol);
		const CString sMaterial = m_Grid.GetTextMatrix(r, kMaterialCol);
		for (int k = 1; k < m_Grid.GetRowCount(); ++k)
			if (m_Grid.GetTextMatrix(k, kClassCol) == sClass && m_Grid.GetTextMatrix(k, kMaterialCol) != sMaterial)
				m_Grid.SetTextMatrix(k, kMaterialCol, sMaterial);
		m_Grid.SetRedraw(TRUE, TRUE);
	}
	// Runs after the dependent cells are set, so one save stores them together with the edited
	// cell.
	SetDataSave();
}

void CDesignMemberPage::SetAllBolt(const char* pszGrade)
{
	// Row 1 is not visited: the table's first record is never a bolt.
	for (int r = 2; r < m_Grid.GetRowCount(); ++r)
		if (m_Grid.GetTextMatrix(r, kClassCol) == kBoltClass)
			m_Grid.SetTextMatrix(r, kMaterialCol, pszGrade);
	m_Grid.SetRedraw(TRUE, TRUE);
	SetDataSave();
}

// Stores the flag alone. Rows that already differ stay as they are until the next material change.
// Writing it here also covers an empty table, where SetDataSave returns before reaching the flag.
void CDesignMemberPage::OnCheckSameMember()
{
	if (HasWindow())
		UpdateData(TRUE);
	m_pDataManage->GetSteelSection()->m_bSameApply = m_bSameMember;
}
