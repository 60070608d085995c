/*
 * Runs an option page from its two tables. On opening, the rows' values are read from the store
 * through member pointers into the tree's option set and the grid's cells; OnOK takes them back
 * the same way and then marks the sheet family stale. The tables and the controls are tied by
 * position and key: table row k is grid row k + 1, and tree rows with the same key share one
 * value. Derived pages change single steps through the virtual functions, and the store belongs to
 * the host, which must be set before the dialog is initialized.
 */
#include "VelmoUI/option/OptionPage.h"

#include "VelmoUI/option/OptionFile.h"
#include "VelmoUI/option/OptionHost.h"

#include <mfcwnd/DataExchange.h>

#include <cmath>

namespace velmo_option_page
{
// Grid row height in pixels.
constexpr int kRowHeight = 18;
const COLORREF kWhite = RGB(255, 255, 255);

// Splits at each bar and keeps empty parts: "a|b" gives "a" and "b", "a|" gives "a" and an empty
// text, and a null pointer gives one empty text.
CStringArray SplitChoices(const char* psz)
{
	CStringArray out;
	CString s = psz != nullptr ? psz : "";
	int start = 0;
	// The test is <= so that the part after the last bar is added too, even when it is empty.
	while (start <= s.GetLength())
	{
		int bar = s.Find('|', start);
		if (bar < 0)
			bar = s.GetLength();
		out.Add(s.Mid(start, bar - start));
		start = bar + 1;
	}
	return out;
}

// The value of choice k of a list row.
double ChoiceValue(const COptionGridRow& row, int k)
{
	if (row.values == nullptr)
		return k;
	// With values "10|20|30", choice 1 stands for 20. A choice past the end of the values counts
	// as 0.
	CStringArray v = SplitChoices(row.values);
	return k < v.GetSize() ? OptionCellNumber(v[k]) : 0.0;
}
} // namespace velmo_option_page

using namespace velmo_option_page;

COptionPage::COptionPage(UINT nIDD, int nIndex, long nFamily, std::span<const COptionTreeRow> tree,
                         std::span<const COptionGridRow> grid, int nCheckOn)
    : CPropertyPage(nIDD), m_nIndex(nIndex), m_nFamily(nFamily), m_tree(tree), m_grid(grid), m_nCheckOn(nCheckOn)
{
}

// Null until a host with a store is attached.
COptionStd* COptionPage::GetStore() const { return m_pDoc != nullptr ? m_pDoc->m_pOptionStd : nullptr; }

void COptionPage::DoDataExchange(CDataExchange* pDX)
{
	CPropertyPage::DoDataExchange(pDX);
	// Only controls the page declares are bound; a dialog without a tree or grid has no such
	// control to attach.
	if (HasTree())
		DDX_Control(pDX, IDC_OPTION_TREE, m_ctlTree);
	if (HasGrid())
		DDX_GridControl(pDX, IDC_OPTION_GRID, m_Grid);
}

BOOL COptionPage::OnInitDialog()
{
	CPropertyPage::OnInitDialog();
	if (HasTree())
		InitOptionTree(FALSE);
	if (HasGrid())
		InitOptionGrid(FALSE);
	return TRUE;
}

BOOL COptionPage::OnSetActive()
{
	// Remembers the page in the store each time it becomes active.
	if (COptionStd* opt = GetStore())
		opt->m_nCurPage = m_nIndex;
	return CPropertyPage::OnSetActive();
}

BOOL COptionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (LOWORD(wParam) == ID_OPTION_DEFAULT)
	{
		// OnDefault is virtual, so a page's own override runs from this one handler.
		OnDefault();
		return TRUE;
	}
	return CPropertyPage::OnCommand(wParam, lParam);
}

void COptionPage::OnDefault()
{
	if (HasTree())
	{
		// The old items go first, because InitOptionTree builds the tree again from an emptied
		// option set.
		m_ctlTree.DeleteAllItems();
		InitOptionTree(TRUE);
	}
	if (HasGrid())
		InitOptionGrid(TRUE);
}

// Turns table rows into option items. A key's value is set once, ahead of its first item, so rows
// sharing a key must stand together without a heading between them.
void COptionPage::FillTree(CXvOptions& options, std::span<const COptionTreeRow> rows, BOOL bDefault)
{
	const COptionStd* opt = GetStore();
	CString lastKey;
	for (const COptionTreeRow& r : rows)
	{
		const CString tabs(CString('\t', r.depth));
		if (r.kind == COptionTreeRow::kHeading)
		{
			options.SetOptionItem(tabs + r.label, IDB_OPTION_HEADING, IDB_OPTION_HEADING);
			lastKey.Empty();
			continue;
		}
		// The key's value once, before its first item.
		if (lastKey != r.key)
		{
			int v = 0;
			if (r.kind == COptionTreeRow::kChoice)
			{
				if (bDefault)
				{
					// The default of a choice group is the value of its row marked reset, searched
					// in the whole table because that row need not be the group's first. Without
					// such a row it is 0.
					for (const COptionTreeRow& c : rows)
						if (c.kind == COptionTreeRow::kChoice && CString(c.key) == r.key && c.reset)
							v = c.value;
				}
				else
					v = opt->*r.field;
			}
			else if (r.kind == COptionTreeRow::kBit)
				v = (bDefault ? r.reset : ((opt->*r.field) >> r.value) & 1) ? -1 : 0;
			else
				v = (bDefault ? r.reset : (opt->*r.field) != 0) ? -1 : 0;
			options.SetOption(r.key, v);
			lastKey = r.key;
		}
		if (r.kind == COptionTreeRow::kChoice)
			options.SetOptionItem(r.key, tabs + r.label, r.value, IDB_OPTION_RADIO_ON, IDB_OPTION_RADIO_OFF, 0, 3);
		else
			options.SetOptionItem(r.key, tabs + r.label, -1, IDB_OPTION_CHECK_ON, IDB_OPTION_CHECK_OFF, 0, 3);
	}
}

void COptionPage::InitOptionTree(BOOL bDefault)
{
	m_ctlTree.SetOptionsOwner(&m_Options);
	// Emptied before filling, so a second call does not add the rows to those already there.
	m_Options.RemoveAll();
	FillTree(m_Options, m_tree, bDefault);
	m_Options.BeginTrans();
	m_ctlTree.Initialize(nullptr);
}

void COptionPage::SetupGrid(CGridCtrl& grid, int nRows, int nCols)
{
	grid.EnableReturnPass(TRUE, TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(FALSE);
	grid.SetBkColor(kWhite);
	grid.SetFixedBkColor(kWhite);
	grid.SetTextBkColor(kWhite);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetRowHeightAll(kRowHeight);
}

double COptionPage::GetRowValue(const COptionStd& opt, const COptionGridRow& row)
{
	switch (row.kind)
	{
	case COptionGridRow::kScale:
	{
		// The list member is used for scale rows only; the other kinds need dfield or ifield set,
		// as a null member pointer cannot be followed.
		const CDoubleArray& arr = opt.*row.list;
		// A row the list lacks (an old file's shorter list) shows its default.
		return row.index < arr.GetSize() ? arr[row.index] : row.reset;
	}
	case COptionGridRow::kDouble:
	case COptionGridRow::kDoubleList: return opt.*row.dfield;
	case COptionGridRow::kInt:
	case COptionGridRow::kIntList: return opt.*row.ifield;
	}
	return 0.0;
}

void COptionPage::SetRowValue(COptionStd& opt, const COptionGridRow& row, double dValue)
{
	switch (row.kind)
	{
	case COptionGridRow::kScale:
	{
		CDoubleArray& arr = opt.*row.list;
		// Fills the gap with zeros up to the row's place: with 2 entries and index 4, two zeros
		// are added and the value becomes the fifth entry.
		while (arr.GetSize() < row.index)
			arr.Add(0.0);
		if (arr.GetSize() == row.index)
			arr.Add(dValue);
		else
			arr[row.index] = dValue;
		break;
	}
	case COptionGridRow::kDouble:
	case COptionGridRow::kDoubleList: opt.*row.dfield = dValue; break;
	case COptionGridRow::kInt:
	// An int field drops the fraction toward zero, so 2.9 is stored as 2.
	case COptionGridRow::kIntList: opt.*row.ifield = (int)std::trunc(dValue); break;
	}
}

CString COptionPage::RowText(const COptionStd& opt, const COptionGridRow& row)
{
	const double v = GetRowValue(opt, row);
	CString s;
	if (row.kind == COptionGridRow::kIntList || row.kind == COptionGridRow::kDoubleList)
	{
		CStringArray choices = SplitChoices(row.choices);
		// On/off rows skip the value comparison, so a stored 1 and a stored -1 both show the first
		// choice.
		if (row.onOff && choices.GetSize() == 2)
			return choices[v != 0.0 ? 0 : 1];
		for (int k = 0; k < choices.GetSize(); ++k)
			if (ChoiceValue(row, k) == v)
				return choices[k];
		// A value matching no choice shows as an empty cell. StoreRowText finds no such choice
		// either, so the field keeps its value through OK.
		return s;
	}
	s.Format(row.decimals == 0 ? "%.0f" : "%.1f", v);
	return s;
}

void COptionPage::StoreRowText(COptionStd& opt, const COptionGridRow& row, const CString& strText)
{
	if (row.kind == COptionGridRow::kIntList || row.kind == COptionGridRow::kDoubleList)
	{
		// A text that is none of the choices leaves the field as it is.
		CStringArray choices = SplitChoices(row.choices);
		for (int k = 0; k < choices.GetSize(); ++k)
			if (choices[k] == strText)
				SetRowValue(opt, row, ChoiceValue(row, k));
		return;
	}
	// Truncating rows go through the int reader, so "12.9" is stored as 12 even in a double field.
	if (row.kind == COptionGridRow::kInt || row.truncate)
		SetRowValue(opt, row, OptionCellInt(strText));
	else
		SetRowValue(opt, row, OptionCellNumber(strText));
}

void COptionPage::InitOptionGrid(BOOL bDefault)
{
	COptionStd* opt = GetStore();
	if (bDefault)
	{
		// The store is reset before the grid is drawn, because RowText reads the cells' texts from
		// it.
		for (const COptionGridRow& r : m_grid)
			if (!r.keepOnReset)
				SetRowValue(*opt, r, r.reset);
		ResetGridExtra(*opt);
	}
	const int nRows = (int)m_grid.size() + 1;
	SetupGrid(m_Grid, nRows, 2);
	CRect rc;
	m_Grid.GetClientRect(&rc);
	// Label and value share the width two to one: 300 pixels give 200 for the label and, unless a
	// page overrides ValueColumnWidth, 100 for the value.
	m_Grid.SetColumnWidth(0, rc.Width() * 2 / 3);
	m_Grid.SetColumnWidth(1, ValueColumnWidth(rc.Width()));
	m_Grid.SetTextMatrix(0, 0, "설정항목");
	m_Grid.SetTextMatrix(0, 1, "설정값");
	for (int k = 0; k < (int)m_grid.size(); ++k)
	{
		const COptionGridRow& r = m_grid[(size_t)k];
		m_Grid.SetTextMatrix(k + 1, 0, r.label);
		m_Grid.SetTextMatrix(k + 1, 1, RowText(*opt, r));
		if (r.kind == COptionGridRow::kIntList || r.kind == COptionGridRow::kDoubleList)
			m_Grid.SetCellType(k + 1, 1, GVET_LIST);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

BOOL COptionPage::PreTranslateMessage(MSG* pMsg)
{
	// The list rows' choices are set before the grid sees the click.
	if ((pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) && HasGrid() &&
	    m_Grid.GetSafeHwnd() != nullptr)
	{
		const CCellID cell = m_Grid.GetFocusCell();
		if (cell.col == 1 && cell.row >= 1 && cell.row <= (int)m_grid.size())
		{
			// Grid row 1 is table row 0; the range check above keeps the header and an unset focus
			// cell out.
			const COptionGridRow& r = m_grid[(size_t)cell.row - 1];
			if (r.choices != nullptr)
				m_Grid.SetComboString(SplitChoices(r.choices));
		}
	}
	return CPropertyPage::PreTranslateMessage(pMsg);
}

void COptionPage::StoreTreeRows(const CXvOptions& options, std::span<const COptionTreeRow> rows)
{
	COptionStd* opt = GetStore();
	// Bit sets are rebuilt from zero: only the listed bits survive.
	for (const COptionTreeRow& r : rows)
		if (r.kind == COptionTreeRow::kBit)
			opt->*r.field = 0;
	for (const COptionTreeRow& r : rows)
	{
		switch (r.kind)
		{
		case COptionTreeRow::kHeading: break;
		// The option set holds -1 or 0 for a check, while the store gets the page's own "on"
		// value, m_nCheckOn.
		case COptionTreeRow::kCheck: opt->*r.field = options.GetOption(r.key) != 0 ? m_nCheckOn : 0; break;
		case COptionTreeRow::kChoice: opt->*r.field = options.GetOption(r.key); break;
		case COptionTreeRow::kBit:
			// Needs the field cleared by the first loop: with bits 0 and 2 checked it becomes 1 |
			// 4 = 5.
			if (options.GetOption(r.key) != 0)
				opt->*r.field |= (1 << r.value);
			break;
		}
	}
}

void COptionPage::StoreTree() { StoreTreeRows(m_Options, m_tree); }

void COptionPage::StoreGrid()
{
	COptionStd* opt = GetStore();
	// Reads the cells back by position, so the grid must still have the row order InitOptionGrid
	// gave it.
	for (int k = 0; k < (int)m_grid.size(); ++k)
		StoreRowText(*opt, m_grid[(size_t)k], m_Grid.GetTextMatrix(k + 1, 1));
}

void COptionPage::MarkFamily()
{
	// A negative family means the page belongs to none, and a host may leave the callback empty.
	if (m_nFamily >= 0 && m_pDoc != nullptr && m_pDoc->SetModified)
		m_pDoc->SetModified(m_nFamily);
}

// The order matters: OnStored may adjust what the controls just wrote, and the family is marked
// once the store is final. Without a store nothing is written and the base class is not called.
void COptionPage::OnOK()
{
	if (GetStore() == nullptr)
		return;
	if (HasTree())
		StoreTree();
	if (HasGrid())
		StoreGrid();
	OnStored();
	MarkFamily();
	CPropertyPage::OnOK();
}
