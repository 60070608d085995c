// The horizontal bracing's detail-type figure and the vertical bracing's
// detail views as a person gets them: written as DXF, read back with their
// texts (Korean included) and audited clean by an independent reader.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawHBracing.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixtureHBracing.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <algorithm>

using namespace velmo_test;

namespace
{
class DrawHBracingDxfTest : public CHBracingFixture
{
};

std::vector<std::string> HbrSortedTexts(const CDavaro& dom)
{
	std::vector<std::string> t;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
			t.push_back(r.sText);
	std::sort(t.begin(), t.end());
	return t;
}

void HbrPlace(CDavaro& dom, CDavaro& figure, double dx, double dy)
{
	figure.Move(dx, dy);
	dom << figure;
}
}  // namespace

TEST_F(DrawHBracingDxfTest, TheDetailFiguresSurviveDxf)
{
	CVelmoDrawCross cross(DM());
	CVelmoDrawHBracing hbr(DM());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	for (int bDetail : {0, 1})
	{
		CDavaro figure(&dom);
		hbr.DrawInputHBracingBySangseType(&figure, Girder(1), 3, 0, 0, 1, bDetail);
		HbrPlace(dom, figure, 0.0, bDetail ? -20000.0 : 0.0);
	}
	CDavaro aa(&dom), bb(&dom);
	cross.DrawVBracingDetailAA(&aa, VBx(), 1);
	HbrPlace(dom, aa, 0.0, 20000.0);
	cross.DrawVBracingDetailBB(&bb, VBx(), 1);
	HbrPlace(dom, bb, 3000.0, 20000.0);
	for (long n = 1; n <= 5; ++n)
	{
		CDavaro joint(&dom);
		cross.DrawVBracingDetail(&joint, VBx(), n);
		cross.DimVBracingDetail(&joint, VBx(), n);
		HbrPlace(dom, joint, 10000.0 * n, 40000.0);
	}
	ASSERT_GT(dom.GetEttCount(), 200);
	const auto texts = HbrSortedTexts(dom);
	for (const char* s : {"주형", "하현재", "수직보강재", "수평브레이싱 참조", "sB@sC"})
		EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;

	const ScratchDir dir("hbracing-dxf");
	const std::string path = dir.File("details.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	CDavaro back;
	ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
	EXPECT_EQ(HbrSortedTexts(back), texts);
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_GT(audit.Count("LINE"), 100);
}
