// What every check-list writer shares: the row counter and the dash of an
// unused value.

#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/checklist/XLCheckListStiff.h"

#include <gtest/gtest.h>

namespace checklist_frame
{

template <class TWriter>
void ExpectRowMoves()
{
	TWriter w(nullptr, nullptr);
	struct Case
	{
		long nFrom, nLines, nTo;
	};
	const Case kCases[] = {{37, 0, 1}, {1, 0, 1}, {5, 2, 7}, {20, -13, 7}, {4, 1, 5}};
	for (const Case& k : kCases)
	{
		w.m_nRow = k.nFrom;
		w.SetLines(k.nLines);
		EXPECT_EQ(w.m_nRow, k.nTo) << k.nFrom << " + " << k.nLines;
	}
}

TEST(CheckListWriters, SetLinesStartsOverAtZeroAndMovesOtherwise)
{
	ExpectRowMoves<CXLCheckListFloor>();
	ExpectRowMoves<CXLCheckListSection>();
	ExpectRowMoves<CXLCheckListStiff>();
	ExpectRowMoves<CXLCheckListCrossBeam>();
}

TEST(CheckListWriters, ValueTextDashesZeroOfEitherSign)
{
	const std::pair<double, const char*> kCases[] = {
	    {0.0, "'-"}, {-0.0, "'-"}, {0.0004, "0.000"}, {-0.0004, "-0.000"}, {12.3456, "12.346"}, {-7.0, "-7.000"}};
	for (const auto& [d, sz] : kCases)
		EXPECT_STREQ((LPCTSTR)CXLCheckListCrossBeam::GetValueText(d), sz) << d;
}

}  // namespace checklist_frame
