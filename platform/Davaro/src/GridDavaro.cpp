/*
 * Keeps a table of row heights, column widths, owned cells and merged ranges, and draws it as grid
 * lines and text. The base point is the upper left corner: x grows to the right with the columns,
 * y falls with the rows. Rows and columns must be counted out first, since the setters for sizes,
 * cells and merges refuse or ignore indices outside the counts. Draw then works from the merges:
 * FindMerge decides which cells act as one, GetCellRect gives their common box, and ColX and RowY
 * turn indices into coordinates.
 */
#include "Davaro/GridDavaro.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace
{
constexpr double kDefaultRow = 8.0;   // paper mm
constexpr double kDefaultCol = 20.0;  // paper mm
}

void CGridDavaroEx::SetRowCount(long n)
{
	n = std::max(0L, n);
	// Only rows added here get the default height, taken at the scale of this moment: with
	// GetScaleDim() at 50, 8.0 * 50 = 400. Rows already there keep theirs, and a later change of
	// scale does not reach them.
	m_Heights.resize(static_cast<size_t>(n), kDefaultRow * GetScaleDim());
	m_Cells.resize(static_cast<size_t>(n));
	// New rows start without cells, so each is brought to the current column count; this lets the
	// two counts be set in either order.
	for (auto& row : m_Cells)
		row.resize(m_Widths.size());
}

void CGridDavaroEx::SetColumnCount(long n)
{
	n = std::max(0L, n);
	m_Widths.resize(static_cast<size_t>(n), kDefaultCol * GetScaleDim());
	for (auto& row : m_Cells)
		row.resize(m_Widths.size());
}

void CGridDavaroEx::SetRowHeight(long r, double h)
{
	if (r >= 0 && r < GetRowCount())
		m_Heights[static_cast<size_t>(r)] = h;
}

void CGridDavaroEx::SetColumnWidth(long c, double w)
{
	if (c >= 0 && c < GetColumnCount())
		m_Widths[static_cast<size_t>(c)] = w;
}

double CGridDavaroEx::GetRowHeight(long r) const { return (r >= 0 && r < GetRowCount()) ? m_Heights[static_cast<size_t>(r)] : 0.0; }
double CGridDavaroEx::GetColumnWidth(long c) const { return (c >= 0 && c < GetColumnCount()) ? m_Widths[static_cast<size_t>(c)] : 0.0; }

CGridDavaroCell* CGridDavaroEx::GetCell(long r, long c) const
{
	if (r < 0 || c < 0 || r >= GetRowCount() || c >= GetColumnCount())
		return nullptr;
	const auto& row = m_Cells[static_cast<size_t>(r)];
	if (static_cast<size_t>(c) >= row.size())
		return nullptr;
	return row[static_cast<size_t>(c)].get();
}

// On success the grid owns p and drops the cell it held; a null p empties the place. When 0 is
// returned p is untouched and still the caller's.
BOOL CGridDavaroEx::SetCell(long r, long c, CGridDavaroCell* p)
{
	if (r < 0 || c < 0 || r >= GetRowCount() || c >= GetColumnCount())
		return 0;
	auto& row = m_Cells[static_cast<size_t>(r)];
	if (static_cast<size_t>(c) >= row.size())
		return 0;
	// Resetting to the pointer already held would delete the cell and keep its dead address.
	if (row[static_cast<size_t>(c)].get() != p)
		row[static_cast<size_t>(c)].reset(p);
	return 1;
}

BOOL CGridDavaroEx::SetTextMatrix(long r, long c, const CString& text, long nAlign)
{
	if (r < 0 || c < 0 || r >= GetRowCount() || c >= GetColumnCount())
		return FALSE;
	// A null here means an empty place, as the range was checked above; GetCell alone cannot tell
	// the two apart.
	CGridDavaroCell* p = GetCell(r, c);
	if (!p)
	{
		p = new CGridDavaroCell;
		SetCell(r, c, p);
	}
	p->m_sText = text;
	p->m_nAlign = nAlign;
	// Plain text takes away an earlier circle, so SetTextMatrixCircle must set its flag after this
	// call.
	p->m_bCircle = FALSE;
	return TRUE;
}

// sFormat needs exactly one floating-point conversion: "%.2f" with 1.5 stores "1.50".
BOOL CGridDavaroEx::SetTextMatrixDouble(long r, long c, double v, const CString& sFormat, long nAlign)
{
	CString s;
	s.Format(static_cast<LPCTSTR>(sFormat), v);
	return SetTextMatrix(r, c, s, nAlign);
}

BOOL CGridDavaroEx::SetTextMatrixCircle(long r, long c, const CString& text, long nAlign)
{
	if (!SetTextMatrix(r, c, text, nAlign))
		return FALSE;
	GetCell(r, c)->m_bCircle = TRUE;
	return TRUE;
}

CString CGridDavaroEx::GetTextMatrix(long r, long c) const
{
	const CGridDavaroCell* p = GetCell(r, c);
	return p ? p->m_sText : CString();
}

BOOL CGridDavaroEx::SetMergeRow(long nFirst, long nLast, long nCol, BOOL bMerge)
{
	if (nFirst > nLast)
		std::swap(nFirst, nLast);
	return SetMerge({nFirst, nLast, nCol, nCol}, bMerge);
}

BOOL CGridDavaroEx::SetMergeCol(long nRow, long nFirst, long nLast, BOOL bMerge)
{
	if (nFirst > nLast)
		std::swap(nFirst, nLast);
	return SetMerge({nRow, nRow, nFirst, nLast}, bMerge);
}

// Expects r1 <= r2 and c1 <= c2, which SetMergeRow and SetMergeCol ensure by swapping. Removal
// needs the same four bounds as were given and drops every equal entry; removing a range that
// matches none still returns TRUE.
BOOL CGridDavaroEx::SetMerge(const MERGE& m, BOOL bMerge)
{
	if (m.r1 < 0 || m.r2 >= GetRowCount() || m.c1 < 0 || m.c2 >= GetColumnCount())
		return FALSE;
	if (bMerge)
		m_Merges.push_back(m);
	else
		m_Merges.erase(std::remove_if(m_Merges.begin(), m_Merges.end(),
		                              [&](const MERGE& o) { return o.r1 == m.r1 && o.r2 == m.r2 && o.c1 == m.c1 && o.c2 == m.c2; }),
		               m_Merges.end());
	return TRUE;
}

// The result points into m_Merges, so use it before the next SetMerge.
const CGridDavaroEx::MERGE* CGridDavaroEx::FindMerge(long r, long c) const
{
	// The last merge given wins where merges overlap.
	for (auto it = m_Merges.rbegin(); it != m_Merges.rend(); ++it)
		if (r >= it->r1 && r <= it->r2 && c >= it->c1 && c <= it->c2)
			return &*it;
	return nullptr;
}

double CGridDavaroEx::ColX(long c) const
{
	double x = m_ptBase.x;
	for (long i = 0; i < c && i < GetColumnCount(); ++i)
		x += m_Widths[static_cast<size_t>(i)];
	return x;
}

// Upper edge of row r; r equal to the row count gives the lower edge of the grid. With base y 100
// and heights of 8, RowY(2) is 84.
double CGridDavaroEx::RowY(long r) const
{
	double y = m_ptBase.y;
	for (long i = 0; i < r && i < GetRowCount(); ++i)
		y -= m_Heights[static_cast<size_t>(i)];
	return y;
}

CDRect CGridDavaroEx::GetRect() const { return CDRect(m_ptBase.x, RowY(GetRowCount()), ColX(GetColumnCount()), m_ptBase.y); }

CDRect CGridDavaroEx::GetCellRect(long r, long c) const
{
	long r1 = r, r2 = r, c1 = c, c2 = c;
	if (const MERGE* m = FindMerge(r, c))
	{
		r1 = m->r1;
		r2 = m->r2;
		c1 = m->c1;
		c2 = m->c2;
	}
	return CDRect(ColX(c1), RowY(r2 + 1), ColX(c2 + 1), RowY(r1));
}

void CGridDavaroEx::Draw()
{
	const long nr = GetRowCount(), nc = GetColumnCount();
	if (nr == 0 || nc == 0)
		return;
	// Region of a cell: its merge, or the cell alone.  A grid line runs
	// where the regions on its two sides differ, joined into one line per run.
	auto region = [&](long r, long c) -> std::tuple<long, long> {
		// Outside the grid counts as a region of its own, which makes the outer border appear by
		// the same comparison.
		if (r < 0 || c < 0 || r >= nr || c >= nc)
			return {-1, -1};
		if (const MERGE* m = FindMerge(r, c))
			return {m->r1, m->c1};
		return {r, c};
	};
	if (m_bGridLines)
	{
		for (long i = 0; i <= nr; ++i)
		{
			const double y = RowY(i);
			long run = -1;
			for (long c = 0; c <= nc; ++c)
			{
				const bool on = c < nc && region(i - 1, c) != region(i, c);
				if (on && run < 0)
					run = c;
				if (!on && run >= 0)
				{
					LineTo(ColX(run), y, ColX(c), y);
					run = -1;
				}
			}
		}
		for (long j = 0; j <= nc; ++j)
		{
			const double x = ColX(j);
			long run = -1;
			for (long r = 0; r <= nr; ++r)
			{
				const bool on = r < nr && region(r, j - 1) != region(r, j);
				if (on && run < 0)
					run = r;
				if (!on && run >= 0)
				{
					LineTo(x, RowY(run), x, RowY(r));
					run = -1;
				}
			}
		}
	}
	// The loop changes alignment and angle for each text; the caller's style is put back at the
	// end.
	const TEXTSTYLE keep = m_TextStyle;
	for (long r = 0; r < nr; ++r)
		for (long c = 0; c < nc; ++c)
		{
			const MERGE* m = FindMerge(r, c);
			// A merge is handled once, at its first cell, whose text fills the whole range.
			if (m && (m->r1 != r || m->c1 != c))
				continue;
			const CDRect rc = GetCellRect(r, c);
			const CGridDavaroCell* cell = GetCell(r, c);
			if (!cell || cell->m_sText.IsEmpty())
				continue;
			const double h = GetTextHeight(TRUE);
			const long ha = cell->m_nAlign & (GRID_ALIGN_CENTER | GRID_ALIGN_LEFT | GRID_ALIGN_RIGHT);
			double x = (rc.left + rc.right) / 2;
			m_TextStyle.m_nAlignHorz = DAVARO_TA_CENTER;
			// No horizontal flag counts as left; a mix of flags stays centred.
			if (ha == 0 || ha == GRID_ALIGN_LEFT)
			{
				x = rc.left + m_dMargin;
				m_TextStyle.m_nAlignHorz = DAVARO_TA_LEFT;
			}
			else if (ha == GRID_ALIGN_RIGHT)
			{
				x = rc.right - m_dMargin;
				m_TextStyle.m_nAlignHorz = DAVARO_TA_RIGHT;
			}
			m_TextStyle.m_dAngle = 0.0;
			// Lines of a cell text, separated by "\n", centred as a block.
			std::vector<CString> lines;
			CString rest = cell->m_sText;
			for (;;)
			{
				const int k = rest.Find('\n');
				if (k < 0)
				{
					// The remainder is added even when empty, so there is at least one line and
					// size() - 1 cannot wrap; a closing "\n" adds an empty line to the block.
					lines.push_back(rest);
					break;
				}
				lines.push_back(rest.Left(k));
				rest = rest.Mid(k + 1);
			}
			const double pitch = h * m_dSpace + m_dVerTextSpace;
			const double block = h + pitch * (lines.size() - 1);
			// y0 is the first line's base. With h 3, pitch 5 and two lines, block is 8: centred,
			// the bases lie at +1 and -4 from the middle. Otherwise the last base lies m_dVMargin
			// above rc.top, the smaller y.
			double y0 = (cell->m_nAlign & GRID_ALIGN_VCENTER) ? (rc.top + rc.bottom) / 2 + block / 2 - h : rc.top + m_dVMargin + block - h;
			if (cell->m_bCircle)
			{
				// A circled text goes out whole at mid-height, whatever its vertical flag.
				TextCircle(x, (rc.top + rc.bottom) / 2, cell->m_sText);
				continue;
			}
			for (const CString& s : lines)
			{
				TextOutA(x, y0, s);
				y0 -= pitch;
			}
		}
	m_TextStyle = keep;
}

void CGridDavaroEx::DrawOutLine()
{
	const CDRect r = GetRect();
	Rectangle(r.left, r.top, r.right, r.bottom);
}

void CGridDavaroEx::DrawGirdOutLine()
{
	const CDRect r = GetRect();
	PMoveTo(r.left, r.top);
	PLineTo(r.right, r.top);
	PLineTo(r.right, r.bottom);
	PLineTo(r.left, r.bottom);
	PLineEnd(TRUE);
}
