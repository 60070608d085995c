// The two orders of a bar list: the detail list's and the material table's.
#include <QzBaseConc/Rebar.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qzbaseconc_rebar_order
{
struct Bar
{
	const char* pszMark;
	double dDia;
	long bMain;
};

// The marks and diameters of the bars after sorting them by an order
// "a stands after b".
std::vector<CString> SortBy(const std::vector<Bar>& in, BOOL (CRebar::*after)(CRebar*) const)
{
	std::vector<CRebar> bars;
	for (const Bar& b : in)
	{
		CRebar r;
		r.m_sMark = b.pszMark;
		r.m_dDia = b.dDia;
		r.m_bMainRebar = b.bMain;
		bars.push_back(r);
	}
	std::stable_sort(bars.begin(), bars.end(), [after](const CRebar& a, const CRebar& b) { return (b.*after)(const_cast<CRebar*>(&a)); });
	std::vector<CString> out;
	for (const CRebar& r : bars)
	{
		CString s;
		s.Format("%s/%d", (LPCTSTR)r.m_sMark, (int)r.m_dDia);
		out.push_back(s);
	}
	return out;
}

TEST(RebarListOrder, TheDetailListOrdersByMarkNumberThenDiameterWithoutRegardToUse)
{
	const std::vector<Bar> bars = {{"S10", 13, 0}, {"S2", 16, 1}, {"S2", 13, 0}, {"F1", 22, 1}, {"S1", 13, 1}};
	const std::vector<CString> list = SortBy(bars, &CRebar::CompareForList);
	const std::vector<CString> wantList = {"F1/22", "S1/13", "S2/13", "S2/16", "S10/13"};
	EXPECT_EQ(list, wantList);
	// The table puts the main bars first and the larger diameter first.
	const std::vector<CString> table = SortBy(bars, &CRebar::CompareForTable);
	const std::vector<CString> wantTable = {"F1/22", "S1/13", "S2/16", "S2/13", "S10/13"};
	EXPECT_EQ(table, wantTable);
	CRebar a;
	EXPECT_FALSE(a.CompareForList(nullptr));
	EXPECT_FALSE(a.CompareForList(&a)) << "equal bars keep their places";
}
} // namespace qzbaseconc_rebar_order
