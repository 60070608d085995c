/*
 * Ties grid cells to variables of the caller. The AddCell overloads record a cell, a kind and a
 * pointer in m_bindings and set up the cell's look. UpdateData then walks those bindings, writing
 * the variables into the cells for FALSE and reading the cells back into the variables for TRUE.
 * The pointers are stored as given, so the variables must outlive their bindings. SetGridDefault
 * drops the old bindings and therefore comes before the AddCell calls.
 */
#include <XvGrid/GridCtrlMng.h>

#include <mfcwnd/AfxMsg.h>

#include <cstdlib>

CGridCtrlMng::CGridCtrlMng() = default;
CGridCtrlMng::~CGridCtrlMng() = default;

void CGridCtrlMng::InitGrid(double dFy) { m_dFy = dFy; }

void CGridCtrlMng::SetGridDefault(int nRows, int nCols, int nFixedRows, int nFixedCols, BOOL bInsertCol, BOOL bInsertRow)
{
	DeleteAllItems();
	// The bindings go together with the cells; one left over would make UpdateData write through a
	// pointer of the former layout.
	m_bindings.clear();
	SetRowCount(nRows);
	SetColumnCount(nCols);
	SetFixedRowCount(nFixedRows);
	SetFixedColumnCount(nFixedCols);
	EnableInsertCol(bInsertCol);
	EnableInsertRow(bInsertRow);
}

void CGridCtrlMng::Bind(Binding b)
{
	// The grid grows to hold the cell, so an AddCell may name a cell beyond the present size: row
	// 7 in a grid of 5 rows gives 8 rows. It never shrinks here.
	if (b.row >= GetRowCount())
		SetRowCount(b.row + 1);
	if (b.col >= GetColumnCount())
		SetColumnCount(b.col + 1);
	// A cell has at most one binding. Binding it again replaces the old entry in place, with its
	// decimals, unit and list.
	for (auto& old : m_bindings)
		if (old.row == b.row && old.col == b.col)
		{
			old = b;
			return;
		}
	m_bindings.push_back(b);
}

CStringArray CGridCtrlMng::DiaList() const
{
	CStringArray list;
	for (int d : m_dias)
	{
		CString s;
		s.Format("%s%d", static_cast<LPCTSTR>(GetBarLetter()), d);
		list.Add(s);
	}
	return list;
}

void CGridCtrlMng::AddCell(int nRow, int nCol, const CString& text, UINT nFormat, BOOL bReadOnly)
{
	// Binding comes first because it may enlarge the grid, and the calls after it address the
	// cell. With kText and no pointer, UpdateData leaves the cell alone in both directions.
	Bind(Binding{nRow, nCol, Binding::kText, nullptr});
	SetTextMatrix(nRow, nCol, text, static_cast<int>(nFormat));
	// Heading cells do not get the flag. Or-ing it in keeps the other state bits of the cell.
	if (bReadOnly && nRow >= GetFixedRowCount() && nCol >= GetFixedColumnCount())
		SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_READONLY);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, CString* pText, UINT nFormat, BOOL bReadOnly)
{
	Bind(Binding{nRow, nCol, Binding::kString, pText});
	SetItemFormat(nRow, nCol, nFormat);
	if (bReadOnly && nRow >= GetFixedRowCount() && nCol >= GetFixedColumnCount())
		SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_READONLY);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, double* pValue, UINT nFormat, int nType, CUserDialog* pDlg)
{
	Bind(Binding{nRow, nCol, nType == CELL_TYPE_DIA ? Binding::kDia : Binding::kDouble, pValue});
	SetItemFormat(nRow, nCol, nFormat);
	if (nType == CELL_TYPE_DIA)
	{
		SetCellType(nRow, nCol, GVET_LIST);
		// The list starts empty; UpdateData(FALSE) fills it from DiaList.
		SetCellComboList(nRow, nCol, "");
	}
	if (pDlg != nullptr)
		SetUserComboDialog(nRow, nCol, pDlg);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, int* pValue, UINT nFormat)
{
	Bind(Binding{nRow, nCol, Binding::kInt, pValue});
	SetItemFormat(nRow, nCol, nFormat);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, BOOL* pValue, UINT nFormat, int nType)
{
	// BOOL is an int, so a cell of another type can share the kInt conversion and show the number.
	Bind(Binding{nRow, nCol, nType == CELL_TYPE_ONOFF ? Binding::kOnOff : Binding::kInt, pValue});
	SetItemFormat(nRow, nCol, nFormat);
	if (nType == CELL_TYPE_ONOFF)
		SetCellType(nRow, nCol, GVET_CHECK);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, long* pIndex, UINT nFormat, const CStringArray& list, CUserDialog* pDlg)
{
	Binding b{nRow, nCol, Binding::kIndex, pIndex};
	// The choices are copied into the binding, so the caller's array need not live on.
	b.list.Copy(list);
	Bind(b);
	SetItemFormat(nRow, nCol, nFormat);
	SetCellType(nRow, nCol, GVET_LIST);
	if (pDlg != nullptr)
		SetUserComboDialog(nRow, nCol, pDlg);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, BOOL* pValue, UINT nFormat, const CStringArray& yesNo)
{
	Binding b{nRow, nCol, Binding::kYesNo, pValue};
	b.list.Copy(yesNo);
	Bind(b);
	SetItemFormat(nRow, nCol, nFormat);
	SetCellType(nRow, nCol, GVET_LIST);
}

void CGridCtrlMng::SetCellDec(int nDecimals)
{
	// A negative count is raised to 0, since printf takes a negative precision as none given and
	// would print six decimals.
	if (Binding* b = Last())
		b->decimals = nDecimals < 0 ? 0 : nDecimals;
}

void CGridCtrlMng::SetCellUnit(const CString& sFirst, const CString& sUnit)
{
	if (Binding* b = Last())
	{
		b->unitFirst = sFirst;
		b->unit = sUnit;
	}
}

CString CGridCtrlMng::GetCellUnit(int nRow, int nCol) const
{
	for (const auto& b : m_bindings)
		if (b.row == nRow && b.col == nCol)
			return b.unit;
	return CString();
}

void CGridCtrlMng::GetCellCount(int& nRows, int& nCols) const
{
	// The extent comes from the bindings, not the grid's own size: cells (0,0) and (4,2) give 5
	// rows and 3 columns, no bindings give 0 and 0.
	nRows = nCols = 0;
	for (const auto& b : m_bindings)
	{
		nRows = std::max(nRows, b.row + 1);
		nCols = std::max(nCols, b.col + 1);
	}
}

void CGridCtrlMng::MergeGrid(int nRow1, int nRow2, int nCol1, int nCol2, BOOL bRow, BOOL bCol, BOOL bFixedOnly)
{
	(void)bFixedOnly;
	nRow2 = std::min(nRow2, GetRowCount() - 1);
	nCol2 = std::min(nCol2, GetColumnCount() - 1);
	if (bRow)
		for (int r = nRow1; r <= nRow2; ++r)
			for (int c = nCol1; c <= nCol2;)
			{
				// Finds the longest run of equal, non-empty texts starting at c. For "A", "A", "B"
				// in columns 0 to 2, end stops at 1, columns 0 and 1 are merged and the scan goes
				// on at 2.
				int end = c;
				const CString t = GetTextMatrix(r, c);
				while (end + 1 <= nCol2 && !t.IsEmpty() && GetTextMatrix(r, end + 1) == t)
					++end;
				if (end > c)
					SetMergeCol(r, c, end, TRUE);
				c = end + 1;
			}
	if (bCol)
		for (int c = nCol1; c <= nCol2; ++c)
			for (int r = nRow1; r <= nRow2;)
			{
				int end = r;
				const CString t = GetTextMatrix(r, c);
				// True for a cell that is its own merge head and tail. The row pass above may
				// already have joined cells sideways, and those must not be merged downwards as
				// well.
				auto single = [this](int rr, int cc) {
					return GetCellMergeHead(rr, cc) == CCellID(rr, cc) && GetCellMergeTail(rr, cc) == CCellID(rr, cc);
				};
				while (end + 1 <= nRow2 && !t.IsEmpty() && single(r, c) && single(end + 1, c) && GetTextMatrix(end + 1, c) == t)
					++end;
				if (end > r)
					SetMergeRow(r, end, c, TRUE);
				r = end + 1;
			}
}

BOOL CGridCtrlMng::UpdateData(BOOL bSaveAndValidate)
{
	for (auto& b : m_bindings)
	{
		const int r = b.row, c = b.col;
		switch (b.kind)
		{
		case Binding::kText:
			break;
		case Binding::kString:
		{
			CString* p = static_cast<CString*>(b.p);
			if (bSaveAndValidate)
				*p = GetTextMatrix(r, c);
			else
				SetItemText(r, c, *p);
			break;
		}
		case Binding::kDouble:
		{
			double* p = static_cast<double*>(b.p);
			if (bSaveAndValidate)
			{
				// A cell still showing the value as it was written keeps the
				// value itself: a count of 7.4 shown as "7" stays 7.4 when
				// another cell of the grid is saved.
				CString shown;
				shown.Format("%.*f", b.decimals, *p);
				const CString t = GetTextMatrix(r, c);
				// Text that does not begin with a number is stored as 0 by atof.
				if (t != shown)
					*p = std::atof(t);
			}
			else
			{
				CString s;
				s.Format("%.*f", b.decimals, *p);
				SetItemText(r, c, s);
			}
			break;
		}
		case Binding::kInt:
		{
			int* p = static_cast<int*>(b.p);
			if (bSaveAndValidate)
				*p = std::atoi(GetTextMatrix(r, c));
			else
			{
				CString s;
				s.Format("%d", *p);
				SetItemText(r, c, s);
			}
			break;
		}
		case Binding::kOnOff:
		{
			BOOL* p = static_cast<BOOL*>(b.p);
			if (bSaveAndValidate)
				*p = IsCheck(r, c);
			else
				SetCheck(r, c, *p);
			break;
		}
		case Binding::kIndex:
		{
			long* p = static_cast<long*>(b.p);
			if (bSaveAndValidate)
			{
				const CString t = GetTextMatrix(r, c);
				// Text that matches no choice leaves the variable as it was. With equal choices
				// the last one wins, as the loop runs on.
				for (int i = 0; i < b.list.GetSize(); ++i)
					if (b.list.GetAt(i) == t)
						*p = i;
			}
			else
			{
				// An index outside the list shows an empty cell.
				SetItemText(r, c, *p >= 0 && *p < b.list.GetSize() ? b.list.GetAt(static_cast<int>(*p)) : CString());
				// The combo list is one string with "!" between the choices, as in "A!B!C".
				CString joined;
				for (int i = 0; i < b.list.GetSize(); ++i)
					joined += (i ? "!" : "") + b.list.GetAt(i);
				SetCellComboList(r, c, joined);
			}
			break;
		}
		case Binding::kYesNo:
		{
			BOOL* p = static_cast<BOOL*>(b.p);
			if (bSaveAndValidate)
				*p = b.list.GetSize() > 0 && GetTextMatrix(r, c) == b.list.GetAt(0) ? TRUE : FALSE;
			else
			{
				// Choice 0 stands for TRUE and choice 1 for FALSE; with fewer than two choices the
				// cell is shown empty.
				SetItemText(r, c, b.list.GetSize() >= 2 ? b.list.GetAt(*p ? 0 : 1) : CString());
				CString joined;
				for (int i = 0; i < b.list.GetSize(); ++i)
					joined += (i ? "!" : "") + b.list.GetAt(i);
				SetCellComboList(r, c, joined);
			}
			break;
		}
		case Binding::kDia:
		{
			double* p = static_cast<double*>(b.p);
			if (bSaveAndValidate)
			{
				// "H16", "D16" and " 16" all read 16; an empty cell reads 0.
				const CString t = GetTextMatrix(r, c);
				*p = t.GetLength() > 1 ? std::atof(static_cast<LPCTSTR>(t) + 1) : 0.0;
			}
			else
			{
				CString s;
				if (*p > 0)
					s.Format("%s%.0f", static_cast<LPCTSTR>(GetBarLetter()), *p);
				// A size of 0 or less leaves s empty, which the save branch reads back as 0.
				SetItemText(r, c, s);
				const CStringArray list = DiaList();
				CString joined;
				for (int i = 0; i < list.GetSize(); ++i)
					joined += (i ? "!" : "") + list.GetAt(i);
				SetCellComboList(r, c, joined);
			}
			break;
		}
		}
	}
	return TRUE;
}

BOOL CGridCtrlMng::ViewGridCellForCombo(MSG* pMsg)
{
	if (pMsg == nullptr || pMsg->message != WM_KEYDOWN || !TranslateMsg(pMsg) || IsEditing())
		return FALSE;
	const CCellID f = GetFocusCell();
	if (!f.IsValid() || GetCellType(f.row, f.col) != GVET_LIST)
		return FALSE;
	// F4 or Alt+Down opens the list. GetKeyState is negative while the key is held.
	const bool open = pMsg->wParam == VK_F1 + 3 || (pMsg->wParam == VK_DOWN && GetKeyState(VK_MENU) < 0);
	if (open)
		EditCell(f.row, f.col);
	return FALSE;
}
