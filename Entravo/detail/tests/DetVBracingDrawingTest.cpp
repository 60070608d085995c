// What a person sees of step 30022: the front view of an end-support
// bracing written as DXF (audited by the independent reader) and rendered
// to PNG, the cross-section tab's girder-pair labels, the step's window
// with its grid in the two cell colours, and the bracing records after the
// project is stored and read again.
#include "Entravo/detail/tests/VBracingStepFixture.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/steeltable/SteelMaterialData.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <mfcwnd/DialogTemplate.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vbracing_step_test;

namespace vbracing_drawing_cases
{
bool VBEndsAndThird(long, long n, long nSupport)
{
	return nSupport == 0 || n == 3;
}

long VBCountColour(const QImage& img, QRgb rgb)
{
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
	return n;
}
}  // namespace vbracing_drawing_cases
using namespace vbracing_drawing_cases;

TEST(DetVBracingDrawing, FrontViewAuditsCleanAndRendersDrawnPixels)
{
	VBracingStep f(0, 3, 3, VBEndsAndThird);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	ASSERT_EQ(f.Current()->GetType(), 1);
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.pStep->DrawInputDavaroView(FALSE);
	f.pStep->SetView(nullptr, nullptr);
	ASSERT_GT(dom.GetEttCount(), 10);
	velmo_test::ScratchDir dir("vbracing-front");
	const std::string path = dir.File("vbracing-front.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		const std::vector<std::string> texts = ReadEzdxfTexts(path);
		EXPECT_NE(std::find(texts.begin(), texts.end(), "uL1"), texts.end());
	}
	const QImage img = CDavaroRenderer::RenderImage(dom, 800, 600);
	ASSERT_FALSE(img.isNull());
	const long nWhite = VBCountColour(img, qRgb(255, 255, 255));
	EXPECT_GT((long)img.width() * img.height() - nWhite, 500);
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(d) + "/vbracing-front-30022.png");
}

TEST(DetVBracingDrawing, InputTabStandsThePlanOnTheFrontView)
{
	VBracingStep f(0, 3, 3, VBEndsAndThird);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.pStep->DrawInputDavaroView(FALSE);
	f.pStep->SetView(nullptr, nullptr);
	// "uL1" is written only by the front view's gusset chains, "ANCHOR-BAR"
	// only by the plan's slab anchor chain.
	double yFrontTop = -1e300, yPlan = 1e300;
	for (const auto& p : dom.GetEttList())
	{
		if (p->GetEttKind() != ETT_TEXT && p->GetEttKind() != ETT_MTEXT)
			continue;
		const auto* t = static_cast<const CObText*>(p.get());
		if (t->m_sText == "uL1")
			yFrontTop = std::max(yFrontTop, t->m_Pos.y);
		if (t->m_sText == "ANCHOR-BAR")
			yPlan = std::min(yPlan, t->m_Pos.y);
	}
	ASSERT_GT(yFrontTop, -1e300);
	ASSERT_LT(yPlan, 1e300);
	EXPECT_GT(yPlan, yFrontTop);
}

TEST(DetVBracingDrawing, CrossSectionTabLabelsEveryGirderPair)
{
	VBracingStep f(0, 3, 3, VBEndsAndThird);
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(1);
	f.pStep->DrawInputDavaroView(FALSE);
	f.pStep->SetView(nullptr, nullptr);
	f.pStep->SetCurTabNumber(0);
	velmo_test::ScratchDir dir("vbracing-section");
	const std::string path = dir.File("vbracing-section.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	std::vector<std::string> texts = ReadEzdxfTexts(path);
	if (texts.empty())
		GTEST_SKIP() << "python3-ezdxf is not installed";
	for (const char* s : {"< G1-G2 >", "< G2-G3 >"})
		EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
	// Clicking a label picks that girder pair.
	EXPECT_TRUE(f.pStep->IsFocusItem("< G2-G3 >"));
	f.pStep->SetFocusItem("< G2-G3 >");
	EXPECT_EQ(f.pStep->m_nGirder, 1);
}

TEST(DetVBracingDrawing, ScreenshotShowsTheGridInItsColoursInsideTheWindow)
{
	VBracingStep f(0, 3, 3, VBEndsAndThird);
	ASSERT_NE(f.Current(), nullptr);
	f.pStep->m_bSymmetric = 1;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	QWidget* w = f.pStep->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(AfxDialogUnitsToPixelsX(475), AfxDialogUnitsToPixelsY(259));
	w->show();
	QApplication::processEvents();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// Editable value cells and the locked right-hand cells, in their colours.
	EXPECT_GT(VBCountColour(shot, qRgb(225, 250, 250)), 20 * 20 * 10);
	EXPECT_GT(VBCountColour(shot, qRgb(255, 242, 200)), 8 * 20 * 10);
	for (UINT id : {13787u, 14013u, 14023u, 14022u, 14033u, 14040u, 13615u, 14366u, 14370u, 14339u, 14019u, 14329u,
	                50001u, 50002u, 50003u, 16158u})
	{
		CWnd* pItem = f.pStep->GetDlgItem((int)id);
		ASSERT_NE(pItem, nullptr) << id;
		QWidget* c = pItem->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	EXPECT_FALSE(f.pStep->GetDlgItem(14360)->GetSafeHwnd()->isVisible());
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(d) + "/vbracing-30022.png");
}

TEST(DetVBracingDrawing, EditedBracingsAndTheirStiffenersComeBackEqual)
{
	// The newest project answers the global options: the one read back
	// outlives the walked one.
	std::unique_ptr<CDataManage> pLoaded;
	VBracingStep f(0, 3, 3, VBEndsAndThird);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	f.pStep->m_bSymmetric = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	f.EditCell(3, 4, "333");
	f.EditCell(3, 12, "222");
	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	f.Current()->SetSectionCheck(TRUE);
	CDataManage& data = *f.w.m_pData;
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		data.Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	pLoaded = std::make_unique<CDataManage>();
	{
		CArchive ar(&file, CArchive::load);
		pLoaded->Serialize(ar);
		ar.Close();
	}
	CDararIzidurApp* b = f.Bridge();
	CDararIzidurApp* c = pLoaded->GetBridge();
	ASSERT_EQ(c->GetGirdersu(), b->GetGirdersu());
	long nCompared = 0;
	for (long g = 0; g + 1 < b->GetGirdersu(); ++g)
	{
		ASSERT_EQ(c->GetGirder(g)->GetQtyVBracingOnly(), b->GetGirder(g)->GetQtyVBracingOnly());
		for (long i = 0; i < b->GetGirder(g)->GetQtyVBracingOnly(); ++i)
		{
			const CVBracing* p = b->GetGirder(g)->GetBxVBracingOnly(i)->GetSection()->GetVBracing();
			const CVBracing* q = c->GetGirder(g)->GetBxVBracingOnly(i)->GetSection()->GetVBracing();
			ASSERT_NE(q, nullptr);
			EXPECT_EQ(q->m_uL4, p->m_uL4);
			EXPECT_EQ(q->m_uR4, p->m_uR4);
			EXPECT_EQ(q->m_C3, p->m_C3);
			EXPECT_EQ(q->m_S, p->m_S);
			EXPECT_EQ(q->m_LH2, p->m_LH2);
			EXPECT_EQ(q->m_uB, p->m_uB);
			EXPECT_EQ(q->m_nAnchorsu, p->m_nAnchorsu);
			EXPECT_EQ(q->m_dAnchorDis[1], p->m_dAnchorDis[1]);
			EXPECT_EQ(q->m_nLevelType, p->m_nLevelType);
			EXPECT_EQ(q->m_bSymmetric, p->m_bSymmetric);
			EXPECT_EQ(q->IsSectionCheck(), p->IsSectionCheck());
			EXPECT_EQ(q->GetSteelMaterialData(0)->m_nJewon, p->GetSteelMaterialData(0)->m_nJewon);
			for (int k = 0; k < 2; ++k)
			{
				EXPECT_EQ(q->GetVStiff()->m_dWidth[k], p->GetVStiff()->m_dWidth[k]);
				EXPECT_EQ(q->GetVStiff()->m_dThick[k], p->GetVStiff()->m_dThick[k]);
			}
			++nCompared;
		}
	}
	EXPECT_GE(nCompared, 6);
	const CVBracing* pEdited = c->GetGirder(0)->GetBxVBracingOnly(1)->GetSection()->GetVBracing();
	EXPECT_EQ(pEdited->m_uL4, 333.0);
	EXPECT_EQ(pEdited->m_uR4, 222.0);
}
