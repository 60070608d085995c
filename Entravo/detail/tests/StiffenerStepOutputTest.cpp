// What a person gets out of the stiffener steps: the horizontal-stiffener
// front of a girder as DXF (audited by an independent reader) and as a
// picture, the segment grid of step 30026 on screen, and the edited
// stiffener records after storing and reopening the project.
#include "Entravo/detail/tests/StiffenerStepFixture.h"

#include "Entravo/detail/HStiffOptions.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <DavaroRender/DavaroRenderer.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace stiff_step_test;

namespace stiff_output_test
{
// Counts exact matches of the colour with the alpha byte masked off, so blended pixels at the
// edges of text or lines do not count.
int CountStiffColour(const QImage& img, QRgb rgb)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
				++n;
	return n;
}
}  // namespace stiff_output_test

TEST(StiffenerStepOutput, TheHorizontalStiffenerFrontAuditsCleanAndDraws)
{
	StiffProject p(30026);
	// The horizontal stiffeners have to be applied first: the drawing below needs a Bx that
	// carries a CWebHStiff.
	p.pH->OnButtonApply();
	CPlateBasicIndex* pBx = p.Bx(0, CDetHStiffJewonDlg::kPanelStart)[6];
	ASSERT_NE(pBx->GetWebHStiff(), nullptr);
	CDavaro dom;
	p.data.GetOptionStd();
	CVelmoDrawCross(&p.data).DrawHStiffFront(&dom, pBx, 0);
	ASSERT_GT(dom.GetEttCount(), 0);
	velmo_test::ScratchDir dir("hstiff-front");
	const std::string path = dir.File("hstiff.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	// Without ezdxf only the audit is left out; the rendering checks below still run.
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	}
	const QImage img = CDavaroRenderer::RenderImage(dom, 400, 300);
	ASSERT_FALSE(img.isNull());
	// The corner pixel stands for the background, and every pixel that differs from it counts as
	// drawn.
	const QRgb bg = img.pixel(0, 0);
	long nDrawn = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nDrawn += img.pixel(x, y) != bg;
	EXPECT_GT(nDrawn, 50);
	// The picture is saved only when the variable is set, and the result of saving does not affect
	// the test.
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(d) + "/hstiff-front.png");
}

TEST(StiffenerStepOutput, TheSegmentGridShowsEditableAndLockedCells)
{
	StiffProject p(30026);
	p.pH->SetGridFrame(3);
	p.pH->SetDataInit();
	QWidget* w = p.pH->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	// The window grows to its size hint but never shrinks, which gives the controls room for the
	// containment check below.
	w->resize(w->sizeHint().expandedTo(w->size()));
	// Qt reports a child widget as visible only once its window is shown, so this comes before the
	// isVisible checks.
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// Five editable rows of 60 x 20 px per girder and column; the length
	// cell of the last column locked.
	EXPECT_GT(stiff_output_test::CountStiffColour(shot, qRgb(225, 250, 250)), 4 * 40 * 15);
	// One locked cell of 60 x 20 px has 1,200 pixels; asking for more than 480 leaves room for its
	// text and borders.
	EXPECT_GT(stiff_output_test::CountStiffColour(shot, qRgb(255, 242, 200)), 40 * 12);
	for (UINT id : {13787u, 13008u, 13005u, 13004u, 13006u, 13721u, 13724u, 50003u})
	{
		CWnd* pItem = p.pH->GetDlgItem((int)id);
		ASSERT_NE(pItem, nullptr) << id;
		QWidget* c = pItem->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		// geometry() is in the parent's coordinates, so it can be compared directly with the
		// window's own rectangle.
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/hstiff-30026.png");
}

TEST(StiffenerStepOutput, EditedStiffenersComeBackAfterStoringTheProject)
{
	// Declared before the fixture, so the reopened project is destroyed after it.
	std::unique_ptr<CDataManage> pLoaded;
	StiffProject p(30024);
	// The position is chosen before SetDataInit fills the grid. Row 2 is girder 1, and columns 1
	// and 5 end up in m_dWidth[0] and m_dWidth[1] of its stiffener at position 2.
	p.pV->m_nCurPos = 2;
	p.pV->SetDataInit();
	p.pV->GetGrid().SetTextMatrix(2, 1, "175");
	p.pV->GetGrid().SetTextMatrix(2, 5, "0");
	p.pV->SetDataSave();
	// This value is written straight into the record, not through the grid.
	p.pV->GetVStiff(1, 2)->m_nReserved[0] = 1;
	p.frame.Show(30026);
	p.pH->GetGrid().SetTextMatrix(4, 1, "3");
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_OFFSET, "70");
	p.pH->OnButtonApply();
	// h points into the project still held by p, so it remains valid as the reference for the
	// reloaded copy further down.
	const CWebHStiff* h = p.Bx(0, CDetHStiffJewonDlg::kPanelStart)[5]->GetWebHStiff();
	ASSERT_NE(h, nullptr);
	ASSERT_EQ(h->GetTotalDansu(FALSE, TRUE), 3);
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		p.data.Serialize(ar);
		// Closing the archive flushes its buffer into the file, which must happen before the file
		// is rewound and read.
		ar.Close();
	}
	file.SeekToBegin();
	pLoaded = std::make_unique<CDataManage>();
	{
		CArchive ar(&file, CArchive::load);
		pLoaded->Serialize(ar);
		ar.Close();
	}
	CDararIzidurApp* b = pLoaded->GetBridge();
	EXPECT_EQ(b->GetGirder(1)->m_nStiffSide, 1);
	CPlateBxFinder finder(b->GetGirder(1));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_VSTIFF);
	// GetBxFirst starts the search and GetBxNext(2) moves on two matches, reaching the same
	// position 2 that was edited above.
	pBx = finder.GetBxNext(2);
	ASSERT_NE(pBx, nullptr);
	const CVStiff* v = pBx->GetSection()->GetVStiff();
	ASSERT_NE(v, nullptr);
	EXPECT_EQ(v->m_dWidth[0], 175.0);
	EXPECT_EQ(v->m_dWidth[1], 0.0);
	EXPECT_EQ(v->m_nReserved[0], 1);
	EXPECT_EQ(hstiff_options::OffsetClearance(*b), 70);
	CPlateBxFinder f0(b->GetGirder(0));
	CPlateBasicIndex* q = f0.GetBxFirst(CDetHStiffJewonDlg::kPanelStart);
	// Five matches past the first is index 5, the panel h was taken from.
	q = f0.GetBxNext(5);
	// A missing Bx becomes a null hb, so the test fails at the assertion below instead of
	// dereferencing q.
	const CWebHStiff* hb = q != nullptr ? q->GetWebHStiff() : nullptr;
	ASSERT_NE(hb, nullptr);
	EXPECT_EQ(hb->GetTotalDansu(FALSE, TRUE), 3);
	// The values must be exactly equal, with no tolerance, since storing and loading should not
	// alter a double.
	for (int i = 0; i < CWebHStiff::kRows; ++i)
	{
		EXPECT_EQ(hb->m_dHeight[0][i], h->m_dHeight[0][i]) << i;
		EXPECT_EQ(hb->m_dSttSta[1][i], h->m_dSttSta[1][i]) << i;
		EXPECT_EQ(hb->m_dEndCut[0][i], h->m_dEndCut[0][i]) << i;
	}
}

TEST(StiffenerStepOutput, TheVerticalStiffenerStepShowsItsControlsInsideTheWindow)
{
	StiffProject p(30024);
	QWidget* w = p.pV->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(w->size()));
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// Eight editable columns on four girders; vT and vH locked without gussets.
	EXPECT_GT(stiff_output_test::CountStiffColour(shot, qRgb(225, 250, 250)), 8 * 4 * 30 * 12);
	// Two locked columns on four girders, counted at 30 x 12 px a cell, give a bound of 2,880
	// pixels.
	EXPECT_GT(stiff_output_test::CountStiffColour(shot, qRgb(255, 242, 200)), 2 * 4 * 30 * 12);
	for (UINT id : {13787u, 14030u, 14088u, 13623u, 13594u, 13578u, 14156u, 14157u, 14270u, 14272u, 14271u, 13053u,
	                50002u})
	{
		CWnd* pItem = p.pV->GetDlgItem((int)id);
		ASSERT_NE(pItem, nullptr) << id;
		QWidget* c = pItem->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	// This control is the exception: it has to stay hidden although its window is shown.
	EXPECT_FALSE(p.pV->GetDlgItem(14313)->GetSafeHwnd()->isVisible());
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/vstiff-30024.png");
}
