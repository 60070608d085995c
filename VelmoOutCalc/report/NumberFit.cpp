#include "VelmoOutCalc/report/NumberFit.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <Tabwerk/XLValue.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace number_fit
{
namespace
{
constexpr double kMargin = 2.0;  // the cell's inner margins, pixels

// One UTF-8 character's advance in em.
double Advance(uint32_t ch)
{
	if (ch >= '0' && ch <= '9')
		return 0.6362;
	switch (ch)
	{
	case '.':
	case ',':
	case ' ': return 0.318;
	case ':':
	case ';':
	case '/': return 0.337;
	case '-': return 0.361;
	case '+':
	case '=':
	case '<':
	case '>':
	case '#': return 0.838;
	case 'E': return 0.632;
	case 'e': return 0.615;
	case '%': return 0.950;
	case '(':
	case ')': return 0.390;
	default: break;
	}
	return ch > 0x2E7F ? 1.0 : 0.6;
}

// The decimals of a fixed format "###0.000", "0.00" or "0.000E+00"; -1 for
// any other.  head is the part before the decimals, tail the exponent part.
int Decimals(const std::string& fmt, std::string& head, std::string& tail)
{
	const size_t e = fmt.find_first_of("Ee");
	tail = e == std::string::npos ? std::string() : fmt.substr(e);
	if (!tail.empty() && (tail.size() < 3 || (tail[1] != '+' && tail[1] != '-') ||
	                      tail.find_first_not_of('0', 2) != std::string::npos))
		return -1;
	const std::string num = fmt.substr(0, e);
	const size_t dot = num.find('.');
	const std::string whole = num.substr(0, dot);
	if (whole.empty() || whole.find_first_not_of("#0") != std::string::npos || whole.back() != '0')
		return -1;
	head = whole;
	if (dot == std::string::npos)
		return 0;
	const std::string frac = num.substr(dot + 1);
	if (frac.empty() || frac.find_first_not_of('0') != std::string::npos)
		return -1;
	return static_cast<int>(frac.size());
}
}  // namespace

double ShownWidth(const std::string& text, double dSizePt)
{
	double em = 0;
	for (size_t i = 0; i < text.size();)
	{
		const unsigned char b = static_cast<unsigned char>(text[i]);
		uint32_t ch = b;
		size_t n = 1;
		if (b >= 0xF0)
			ch = b & 0x07, n = 4;
		else if (b >= 0xE0)
			ch = b & 0x0F, n = 3;
		else if (b >= 0xC0)
			ch = b & 0x1F, n = 2;
		for (size_t k = 1; k < n && i + k < text.size(); ++k)
			ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
		em += Advance(ch);
		i += n;
	}
	return em * dSizePt;
}

namespace
{
// The room of a cell from the merges that cover it, in the sheet's order:
// inside a merge other than at its first cell none; else its own column or
// the columns of the (last) merge it starts.
template <class ForEachMerge>
double RoomOf(const CXLSheet& sheet, int r, int c, ForEachMerge forEach)
{
	int c2 = c;
	bool bCovered = false;
	forEach([&](const CXLRect& m) {
		if (!m.Contains(r, c))
			return true;
		if (m.m_nRow1 != r || m.m_nCol1 != c)
		{
			bCovered = true;
			return false;
		}
		c2 = m.m_nCol2;
		return true;
	});
	if (bCovered)
		return -1;
	double px = 0;
	for (int k = c; k <= c2; ++k)
		px += sheet.GetColumnWidthPoints(k) / 0.75;
	return px - kMargin;
}

// The merges of a sheet by row, each row's in the sheet's order, for a walk
// over many cells while no merge changes (a sheet holds thousands).
class CMergesByRow
{
public:
	explicit CMergesByRow(const CXLSheet& sheet) : m_sheet(sheet)
	{
		for (size_t i = 0; i < sheet.m_Merges.size(); ++i)
		{
			const CXLRect& m = sheet.m_Merges[i];
			if (m.m_nRow2 < m.m_nRow1 || m.m_nRow1 < 0)
				continue;
			if (static_cast<size_t>(m.m_nRow2) >= m_rows.size())
				m_rows.resize(static_cast<size_t>(m.m_nRow2) + 1);
			for (int r = m.m_nRow1; r <= m.m_nRow2; ++r)
				m_rows[static_cast<size_t>(r)].push_back(i);
		}
	}
	double Room(int r, int c) const
	{
		return RoomOf(m_sheet, r, c, [&](auto f) {
			if (r < 0 || static_cast<size_t>(r) >= m_rows.size())
				return;
			for (size_t i : m_rows[static_cast<size_t>(r)])
				if (!f(m_sheet.m_Merges[i]))
					return;
		});
	}

private:
	const CXLSheet& m_sheet;
	std::vector<std::vector<size_t>> m_rows;
};

template <class RoomFn>
bool ShowsInRoom(CXLBook& book, int nSheet, int r, int c, RoomFn room)
{
	const CXLValue v = book.GetValue(nSheet, r, c);
	if (!v.IsNumber())
		return true;
	const double dRoom = room();
	if (dRoom < 0)
		return true;  // covered by a merge: nothing shows
	const CXLStyle st = book.GetEffectiveStyle(nSheet, r, c);
	return ShownWidth(book.GetDisplayText(nSheet, r, c), st.m_dSize.value_or(11.0)) <= dRoom;
}
}  // namespace

double CellRoom(CXLBook& book, int nSheet, int r, int c)
{
	const CXLSheet& sheet = book.GetSheet(nSheet);
	return RoomOf(sheet, r, c, [&](auto f) {
		for (const CXLRect& m : sheet.m_Merges)
			if (!f(m))
				return;
	});
}

bool NumberShows(CXLBook& book, int nSheet, int r, int c)
{
	return ShowsInRoom(book, nSheet, r, c, [&] { return CellRoom(book, nSheet, r, c); });
}

namespace
{
// The book pXL writes and the index of its active sheet; false without a
// book or with no sheet active.
bool FindActiveSheet(CXLControl* pXL, CXLBook*& pBook, int& nSheet)
{
	pBook = pXL ? pXL->GetBook() : nullptr;
	if (pBook == nullptr)
		return false;
	nSheet = pXL->GetActiveSheetIndex();
	return nSheet >= 0 && nSheet < pBook->GetSheetCount();
}
}  // namespace

void FitDecimals(CXLControl* pXL, int r1, int r2)
{
	CXLBook* pBook = nullptr;
	int nSheet = 0;
	if (!FindActiveSheet(pXL, pBook, nSheet))
		return;
	CXLSheet& sheet = pBook->GetSheet(nSheet);
	// Number formats are all that change here, so the merges hold still.
	const CMergesByRow merges(sheet);
	const int nLast = r2 < 0 ? sheet.GetRowCount() - 1 : std::min(r2, sheet.GetRowCount() - 1);
	for (int r = std::max(0, r1); r <= nLast; ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		if (pRow == nullptr)
			continue;
		for (int c = 0; c < static_cast<int>(pRow->m_Cells.size()); ++c)
		{
			auto shows = [&] { return ShowsInRoom(*pBook, nSheet, r, c, [&] { return merges.Room(r, c); }); };
			if (shows())
				continue;
			std::string head, tail;
			int d = Decimals(pBook->GetEffectiveStyle(nSheet, r, c).m_strNumberFormat.value_or(""), head, tail);
			while (d > 0 && !shows())
			{
				--d;
				const std::string fmt =
				    (d > 0 ? head + "." + std::string(static_cast<size_t>(d), '0') : head) + tail;
				pXL->SetNumberFormat(r, c, fmt.c_str());
			}
		}
	}
}

void WidenIntoEmptyCells(CXLControl* pXL)
{
	CXLBook* pBook = nullptr;
	int nSheet = 0;
	if (!FindActiveSheet(pXL, pBook, nSheet))
		return;
	CXLSheet& sheet = pBook->GetSheet(nSheet);
	int nLastRow = -1, nLastCol = -1;
	sheet.GetUsedRange(nLastRow, nLastCol);
	auto merged = [&](int r, int c) {
		for (const CXLRect& m : sheet.m_Merges)
			if (m.Contains(r, c))
				return true;
		return false;
	};
	auto empty = [&](int r, int c) {
		const CXLCellData* p = sheet.FindCell(r, c);
		return (p == nullptr || (p->m_Value.IsEmpty() && !p->m_pFormula)) && !merged(r, c);
	};
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
		{
			if (!pBook->GetValue(nSheet, r, c).IsNumber() || merged(r, c) || NumberShows(*pBook, nSheet, r, c))
				continue;
			const double dNeed = ShownWidth(pBook->GetDisplayText(nSheet, r, c),
			                                pBook->GetEffectiveStyle(nSheet, r, c).m_dSize.value_or(11.0));
			double dRoom = CellRoom(*pBook, nSheet, r, c);
			int c2 = c;
			while (dRoom < dNeed && c2 + 1 <= nLastCol && empty(r, c2 + 1))
			{
				++c2;
				dRoom += sheet.GetColumnWidthPoints(c2) / 0.75;
			}
			if (c2 > c)
				pBook->Merge(nSheet, r, c, r, c2);
		}
}

}  // namespace number_fit
