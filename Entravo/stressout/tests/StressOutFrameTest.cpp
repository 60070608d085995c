// The writer's own frame: the verdict runs and the line every report not yet
// written leaves behind, in both output forms.
#include "Entravo/stressout/PlateStressOut.h"

#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

TEST(StressOutFrame, VerdictRunsAreColouredAndEndWithTheirLineEnds)
{
	const struct
	{
		int bOK;
		long n;
		const char* text;
		COLORREF color;
	} cases[] = {{1, 1, "            ...O.K\n", 0xFF0000},
	             {0, 1, "            ...N.G\n", 255},
	             {1, 2, "            ...O.K\n\n", 0xFF0000},
	             {7, 3, "            ...O.K\n\n\n", 0xFF0000},
	             {0, 0, "            ...N.G\n", 255}};
	CPlateStressOut out(nullptr);
	for (const auto& c : cases)
	{
		CXvRichEdit edit;
		edit.AddText("before");
		out.FillOnOKorNG(edit, c.bOK, c.n);
		const std::vector<CRichRun> runs = edit.GetRuns();
		ASSERT_EQ(runs.size(), 2u);
		EXPECT_EQ(runs[1].sText, CString(c.text)) << c.bOK << " " << c.n;
		EXPECT_EQ(runs[1].crColor, c.color);
	}
}

TEST(StressOutFrame, ReportsNotYetWrittenSayThereIsNoResult)
{
	CPlateStressOut out(nullptr);
	// A copy writes through the same input manager.
	CPlateStressOut copy = out;
	EXPECT_EQ(copy.GetStd(), nullptr);
	CStringArray lines;
	lines.Add("kept");
	CPlateStressOut::Results values{{"Safu", 1.0}};
	copy.StressCheckEndCrossBeamGeneralType(lines, nullptr, values);
	copy.Output_NodeDisplaceCheck(lines);
	ASSERT_EQ(lines.GetSize(), 3);
	EXPECT_EQ(lines[0], CString("kept"));
	EXPECT_EQ(lines[1], CString("검토 결과 없음"));
	EXPECT_TRUE(values.empty());
	CXvRichEdit edit;
	// A deck text without a data root writes its heading only.
	copy.Output_CrackReview(2, edit);
	EXPECT_EQ(edit.GetText(), CString("    (2) 균열 검토\n"));
	double dFlange = 1.0, dWeb = 1.0;
	copy.SeekFlange_Web(dFlange, dWeb);
	EXPECT_EQ(dFlange + dWeb, 0.0);
}
