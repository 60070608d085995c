// The frame-model view state and its painting.
#include <KelvoView/FEMDraw.h>

#include <DavaroView/DavaroView.h>
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Provides the QApplication that widgets and font drawing need, before the first test runs. An
// instance that already exists is kept.
class QtEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		if (!QApplication::instance())
		{
			// QApplication keeps references to argc and argv for its whole life, so they must be
			// static.
			static int argc = 1;
			static char name[] = "KelvoView_tests";
			static char* argv[] = {name, nullptr};
			// Qt reads the variable while the application is constructed, so it has to be set
			// first; the tests then need no display.
			qputenv("QT_QPA_PLATFORM", "offscreen");
			new QApplication(argc, argv);
		}
	}
};
// Registered during static initialisation, ahead of RUN_ALL_TESTS. GoogleTest takes ownership of
// the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const s_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Builds and solves a straight beam along X: four elements of length 5, restrained at both ends,
// loaded by -10 in Z. A failed ASSERT leaves only this function; the calling test carries on.
void Build(CFEMManage& fem)
{
	for (int j = 0; j <= 4; ++j)
		fem.AddJoint((unsigned short)j, 5.0 * j, 0.0, 0.0);
	fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 0, 0);
	fem.GetJoint(4)->SetRestraint(0, 1, 1);
	fem.AddMaterial("STEEL", 2.1e8, 0.0, 'C', 0, 0, 0, 0);
	fem.AddFrameSection("1", "STEEL", 0.03, 0.01, 0.002, 0.001, 0.0, "", 0);
	for (int e = 0; e < 4; ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4)->m_szFrameSectionName = "1";
	// The load slots have to exist before GetLoadForce(0) is dereferenced below.
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("STEEL");
	for (int e = 0; e < 4; ++e)
		fem.GetElement((WORD)e)->GetLoadForce(0)->SetLoadForce(0.0, 1.0, CVector(0, 0, -10), CVector(0, 0, -10), CVector(), CVector(), "");
	CFEMAnalysis fa(nullptr, &fem);
	ASSERT_EQ(fa.RunFemAnalysisOnASolver(0), 1);
}

// Counts the pixels that differ from bk. The comparison includes alpha, so bk must be opaque, as
// qRgb makes it.
int Inked(const QImage& img, QRgb bk)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += img.pixel(x, y) != bk;
	return n;
}

QImage Render(const CFEMDraw& draw)
{
	// The new image has undefined pixels; Paint fills the whole rectangle first, so none of them
	// reach the count.
	QImage img(400, 300, QImage::Format_RGB32);
	QPainter p(&img);
	draw.Paint(p, img.rect());
	return img;
}

}  // namespace

TEST(FEMDraw, StateMembers)
{
	CFEMDraw draw;
	draw.SetLoadCase(3);
	EXPECT_EQ(draw.GetLoadCase(), 3);
	EXPECT_EQ(draw.GetPickValue(), 0.0);
	draw.SetLoadCase(3);  // the same case still clears the picked value
	EXPECT_EQ(draw.GetPickValue(), 0.0);
	draw.SetViewForceType(4);
	EXPECT_EQ(draw.GetViewForceType(), 4);
	draw.SetFlag(12, TRUE);
	EXPECT_TRUE(draw.GetFlag(12));
	// 99 lies outside the flag table, so it reads as FALSE.
	EXPECT_FALSE(draw.GetFlag(99));
	draw.GetSlectedElementArray()->Add(2);
	EXPECT_EQ(draw.GetSlectedElementArray()->GetSize(), 1);
	draw.SetDispScale(50.0);
	EXPECT_EQ(draw.GetDispScale(), 50.0);
	EXPECT_EQ(draw.GetFlatCountor(7), 0);
}

// Compares ink counts from one render to the next: each added layer has to colour more pixels than
// the picture before it.
TEST(FEMDraw, PaintsModelDeformedShapeAndDiagram)
{
	CFEMManage fem;
	Build(fem);
	CFEMDraw draw;
	draw.SetBkColor(RGB(0, 0, 0));
	draw.ChangeFEM(&fem);
	draw.SetViewAxis('y');
	const QRgb bk = qRgb(0, 0, 0);
	const int model = Inked(Render(draw), bk);
	// The beam spans 84 % of 400 pixels, about 336, so its line alone passes 200.
	EXPECT_GT(model, 200);
	draw.SetFlag(4, TRUE);
	draw.SetFlag(15, TRUE);
	const int deformed = Inked(Render(draw), bk);
	EXPECT_GT(deformed, model);
	// Flag 15 stays on, so the filled diagram has to add more ink than the deformed shape it
	// replaces.
	draw.SetFlag(4, FALSE);
	draw.SetFlag(12, TRUE);
	draw.SetViewForceType(1);
	EXPECT_GT(Inked(Render(draw), bk), deformed);

	// Through the drawing view's GL-mode hook.
	CDavaroView view;
	view.resize(320, 200);
	draw.Attach(&view);
	EXPECT_TRUE(view.IsGLMode());
	QImage img(320, 200, QImage::Format_RGB32);
	view.render(&img);
	// At 320 pixels wide the beam still covers about 269.
	EXPECT_GT(Inked(img, bk), 200);
}

TEST(FEMDraw, LabelHeightsFollowTheirKindWithinReadableBounds)
{
	CFEMDraw draw;
	struct Case
	{
		int nKind;
		double dHeight, dScale;
		int nPixels;
	};
	// Scale in pixels per model unit; 0.2 on a long model stays readable.
	const Case cases[] = {{CFEMDraw::kTextJointNumber, 0.2, 10.0, CFEMDraw::kMinTextPixels},
	                      {CFEMDraw::kTextDataValue, 0.5, 40.0, 20},
	                      {CFEMDraw::kTextElementNumber, 3.0, 40.0, CFEMDraw::kMaxTextPixels}};
	// In order: 0.2 * 10 = 2 pixels is raised to the minimum, 0.5 * 40 = 20 passes unchanged, and
	// 3.0 * 40 = 120 is cut to the maximum.
	for (const Case& c : cases)
	{
		draw.SetTextHeight(c.nKind, c.dHeight);
		EXPECT_EQ(draw.GetTextPixels(c.nKind, c.dScale), c.nPixels) << c.nKind;
	}
	// A height of 0 or less, or a kind that does not exist, changes nothing.
	draw.SetTextHeight(CFEMDraw::kTextDataValue, 0.0);
	draw.SetTextHeight(CFEMDraw::kTextDataValue, -1.0);
	draw.SetTextHeight(CFEMDraw::kTextKinds, 1.0);
	EXPECT_DOUBLE_EQ(draw.GetTextHeight(CFEMDraw::kTextDataValue), 0.5);
	// A fresh object is used because the loop above has changed the heights of draw.
	EXPECT_DOUBLE_EQ(CFEMDraw().GetTextHeight(CFEMDraw::kTextJointNumber), 0.2);

	// Larger joint numbers put more ink on the picture.
	CFEMManage fem;
	Build(fem);
	draw.ChangeFEM(&fem);
	draw.SetViewAxis('y');
	draw.SetBkColor(RGB(0, 0, 0));
	// With the members off, the joint numbers are the only ink.
	draw.SetFlag(1, FALSE);
	draw.SetFlag(3, TRUE);
	// The fit gives 16.8 pixels per unit, so 0.01 ends at the minimum height while 1.0 below gives
	// 17 pixels.
	draw.SetTextHeight(CFEMDraw::kTextJointNumber, 0.01);
	const int small = Inked(Render(draw), qRgb(0, 0, 0));
	draw.SetTextHeight(CFEMDraw::kTextJointNumber, 1.0);
	EXPECT_GT(Inked(Render(draw), qRgb(0, 0, 0)), small + 100);
}

// The flat contour colours the members by the value bands of the shown
// component: the least values blue, the greatest red, the diagram's fills
// gone.
TEST(FEMDraw, FlatContourColoursTheMembersByBand)
{
	CFEMManage fem;
	Build(fem);
	CFEMDraw draw;
	draw.SetBkColor(RGB(255, 255, 255));
	draw.ChangeFEM(&fem);
	draw.SetViewAxis('y');
	// The members are painted first in thin ink; the wider band lines then cover them.
	draw.SetFlag(1, TRUE);
	draw.SetFlag(12, TRUE);
	draw.SetViewForceType(1);
	draw.SetFlatCountor(1);
	EXPECT_EQ(draw.GetFlatCountor(0), 1);
	const QImage img = Render(draw);
	auto count = [&](COLORREF c) {
		const QRgb want = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
		int n = 0;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
		return n;
	};
	int nBands = 0;
	// More than 10 exact matches are asked for, so a few stray pixels do not count as a band.
	for (int i = 0; i < CFEMDraw::kContourBands; ++i)
		nBands += count(CFEMDraw::GetContourColor(i)) > 10 ? 1 : 0;
	EXPECT_GE(nBands, 3);
	EXPECT_GT(count(CFEMDraw::GetContourColor(0)), 10);
	EXPECT_GT(count(CFEMDraw::GetContourColor(CFEMDraw::kContourBands - 1)), 10);
	// Without it the same component is the filled diagram again.
	draw.SetFlatCountor(0);
	const QImage plain = Render(draw);
	// The diagram's own red is (200, 60, 30), so pure red can only come from the top contour band.
	int nRed = 0;
	for (int y = 0; y < plain.height(); ++y)
		for (int x = 0; x < plain.width(); ++x)
			nRed += (plain.pixel(x, y) & 0xFFFFFF) == (qRgb(255, 0, 0) & 0xFFFFFF);
	EXPECT_EQ(nRed, 0);
}
