// The cross-member figures as a person gets them: written as DXF, read
// back by an independent reader and audited clean.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawSteel.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

using namespace velmo_test;

namespace
{
class DrawCrossDxfTest : public CCrossFixture
{
};

TEST_F(DrawCrossDxfTest, TheFiguresAuditClean)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	// Exactly one spliced end fills all three beam figures: with both ends spliced the corner
	// detail stays empty and the plan has no separate splice plate figure.
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 0;
	pCr->m_wB = 30.0;
	pCr->m_wH = 40.0;
	pCr->m_wR = 20.0;
	CDavaro dom;
	dom.SetScaleDim(20.0);
	draw.DrawInputCRBeamFront(&dom, CrossAt(0, kCrossSta), 0);
	CDavaro detail(&dom);
	draw.DrawInputCRBeamSangse(&detail, CrossAt(0, kCrossSta));
	// Each figure is shifted before it is merged, so the move leaves what dom already holds in
	// place.
	detail.Move(0.0, -5000.0);
	dom << detail;
	CDavaro plan(&dom);
	draw.DrawInputCRBeamPlan(&plan, CrossAt(0, kCrossSta), 0);
	plan.Move(0.0, 8000.0);
	dom << plan;
	CDavaro bracing(&dom);
	CPlateBasicIndex* pVb = CrossAt(0, kPlanVBracingSta);
	draw.DrawCRBeamTotalFrontOnBx(&bracing, pVb, 1, 0, 1);
	draw.DimVBracingFront(&bracing, pVb);
	for (long i = 0; i < 5; ++i)
		draw.DimVBracingFrontSplice(&bracing, pVb, i);
	bracing.Move(10000.0, 0.0);
	dom << bracing;
	// An empty drawing could audit clean too, so the figures must have produced entities first.
	ASSERT_GT(dom.GetEttCount(), 100);

	velmo_test::ScratchDir dir("cross-dxf");
	const std::string path = dir.File("cross.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	// The skip comes after the DxfOut assertion, so a failed write is still reported where the
	// reader is absent.
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_GT(audit.Count("LINE"), 100);
}
}  // namespace
