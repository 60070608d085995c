// A girder elevation as a person gets it: girder 2 of the drawing tests'
// bridge drawn as the girder detail sheet draws it, and the whole-bridge
// side view, each written as DXF, read back by our reader and audited by
// ezdxf, and rendered to a picture whose pixels show the girder's top line
// in the outline colour and the shoe mark under support P1; and the piers
// and abutments under it.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/tests/PlanMembers.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/Shoe.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <DavaroRender/DavaroRenderer.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace
{
constexpr double kElevationSheetScale = 50.0;
constexpr int kElevationPngWidth = 2400;
constexpr int kElevationPngHeight = 600;
constexpr long kElementOutline = 22;
// The element the sheet has set when it draws the shoe marks.
constexpr long kElementShoeCaller = 37;

struct ElevationPicture : ::testing::Test
{
	CDataManage dm;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pStt = nullptr;
	CPlateBasicIndex* pEnd = nullptr;
	void SetUp() override
	{
		velmo_test::MakePlanMemberBridge(dm);
		const char* kNames[4] = {"A1", "P1", "P2", "A2"};
		for (int i = 0; i < 4; ++i)
			dm.GetBridge()->m_strJijumName[i] = kNames[i];
		pGir = dm.GetBridge()->GetGirder(1);
		CPlateBxFinder finder(pGir);
		pStt = finder.GetBxFirst(BX_STT_GIRDER);
		pEnd = finder.GetBxLast(BX_END_GIRDER);
	}
	// The girder as the detail sheet draws it.
	void DrawDetail(CDavaro& dom)
	{
		dom.SetScaleDim(kElevationSheetScale);
		CDelvoOptionStd* pOpt = dm.GetOptionStd();
		CVelmoDrawJong draw(&dm);
		pOpt->SetEnvType(&dom, kElementOutline, 0, -1);
		draw.DrawGirderLineBx(&dom, pStt, pEnd, 2, 0.0, 1.0, 1.0, FALSE);
		draw.DrawInOutGateBx(&dom, pStt, pEnd, TRUE, 0, 1.0, 1.0);
		draw.DrawFieldSpliceHatchJong(&dom, pStt, pEnd, 0, FALSE, TRUE, 1.0, 1.0, TRUE, -1);
		pOpt->SetEnvType(&dom, kElementOutline, 0, -1);
		draw.DrawHStiffBx(&dom, pStt, pEnd, 2, -1, FALSE);
		draw.DrawVStiffBx(&dom, pStt, pEnd, 2, -1, FALSE);
		draw.DrawJiJumVStiffBx(&dom, pStt, pEnd, 2, -1, FALSE);
		draw.DrawJackUpBx(&dom, pStt, pEnd, 2, -1, FALSE);
		pOpt->SetEnvType(&dom, 40, 0, -1);
		draw.DrawHStiffBxJewon(&dom, pStt, pEnd, FALSE);
		draw.DrawVStiffBxJewon(&dom, pStt, pEnd, 0, FALSE);
		pOpt->SetEnvType(&dom, kElementShoeCaller, 0, -1);
		draw.DrawShoeMarkBx(&dom, pStt, pEnd, dom.GetScaleDim(), FALSE, 1.0, FALSE);
		pOpt->SetEnvType(&dom, kElementOutline, 0, -1);
		draw.DrawStudBx(&dom, pStt, pEnd, 0);
		draw.DrawFactJongBx(&dom, pStt, pEnd, TRUE, FALSE, TRUE);
		draw.DrawHGuessetBx(&dom, pStt, pEnd);
		draw.DrawCrossBeamBrkFlangeBx(&dom, pStt, pEnd);
	}
};

std::map<long, long> CountByKind(const CDavaro& dom)
{
	std::map<long, long> n;
	for (const auto& p : dom.GetEttList())
		++n[p->GetEttKind()];
	return n;
}

void CheckDxf(CDavaro& dom, const char* sName)
{
	const velmo_test::ScratchDir dir("jong-dxf");
	const std::string path = dir.File(sName);
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	CDavaro back;
	ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
	// Every kind comes back in its count (a filled circle also brings its
	// fill, a kind of its own).
	std::map<long, long> nBack = CountByKind(back);
	for (const auto& [nKind, n] : CountByKind(dom))
		EXPECT_EQ(nBack[nKind], n) << sName << " kind " << nKind;
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "no python3-ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_EQ(audit.Count("LINE"), static_cast<long>(dom.GetObjectList(ETT_LINE).size())) << audit.sOutput;
}

QColor ElementColour(CDataManage& dm, long nElement)
{
	CDavaro probe;
	dm.GetOptionStd()->SetEnvType(&probe, nElement, 0, -1);
	const CObLayer* pLayer = probe.GetLayer(probe.GetsLayer());
	return CDavaroRenderer::IndexColor(pLayer != nullptr ? pLayer->m_nColor : 7, Qt::white);
}

// Whether a pixel within one of the point carries the colour.
bool HasColourNear(const QImage& img, QPointF at, const QColor& c)
{
	for (int dx = -1; dx <= 1; ++dx)
		for (int dy = -1; dy <= 1; ++dy)
		{
			const int x = std::clamp(static_cast<int>(std::lround(at.x())) + dx, 0, img.width() - 1);
			const int y = std::clamp(static_cast<int>(std::lround(at.y())) + dy, 0, img.height() - 1);
			// Edges are smoothed: a pixel within 48 of the colour in every channel.
			const QColor p(img.pixel(x, y));
			if (std::abs(p.red() - c.red()) <= 48 && std::abs(p.green() - c.green()) <= 48 &&
			    std::abs(p.blue() - c.blue()) <= 48)
				return true;
		}
	return false;
}
}  // namespace

TEST_F(ElevationPicture, TheDetailElevationAndTheSideViewSurviveDxf)
{
	CDavaro detail;
	DrawDetail(detail);
	ASSERT_GT(detail.GetEttList().size(), 100u);
	CheckDxf(detail, "girder2.dxf");
	CDavaro side;
	CVelmoDrawJong(&dm).DrawJongGirderTotal(&side);
	ASSERT_GT(side.GetEttList().size(), 100u);
	CheckDxf(side, "side.dxf");
}

TEST_F(ElevationPicture, TheTopLineAndTheShoeMarkShowInTheirElementsColours)
{
	auto app = picture_test::PictureApp();
	CDavaro dom;
	DrawDetail(dom);
	const QImage img = CDavaroRenderer::RenderImage(dom, kElevationPngWidth, kElevationPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/girder2-elevation.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kElevationPngWidth, kElevationPngHeight);
	// Mid-span of span 1 on the top line (a straight girder: x is the station).
	const double sMid = 15000.0 + 2500.0;
	const QPointF top = t.map(QPointF(sMid, pGir->GetElevationFlangeCamber(sMid, 0.0, CDPoint(0, 1), TRUE)));
	EXPECT_TRUE(HasColourNear(img, top, ElementColour(dm, kElementOutline)));
	// Inside the shoe triangle under P1, just below its apex.
	CPlateBasicIndex* pP1 = pGir->GetBxOnJijum(1);
	const double yApex = pGir->GetElevationFlangeCamber(pP1->GetStation(), 0.0, pP1->GetAngle(), FALSE);
	const QPointF shoe = t.map(QPointF(pP1->GetStation(), yApex - 40.0));
	ASSERT_NE(ElementColour(dm, kElementShoeCaller).rgb(), ElementColour(dm, kElementOutline).rgb());
	EXPECT_TRUE(HasColourNear(img, shoe, ElementColour(dm, kElementShoeCaller)))
	    << ElementColour(dm, kElementShoeCaller).name().toStdString() << " "
	    << QColor(img.pixel(shoe.toPoint())).name().toStdString();
	// The background holds away from the drawing (a grid above the girder).
	const QColor white(Qt::white);
	for (double s = 10000.0; s < 100000.0; s += 10000.0)
	{
		const QPointF p = t.map(QPointF(s, pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE) + 1500.0));
		if (p.y() >= 0 && p.y() < img.height())
		{
			EXPECT_EQ(QColor(img.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()))).rgb(), white.rgb()) << s;
		}
	}
}

TEST_F(ElevationPicture, ThePiersAndAbutmentsUnderTheGirderSurviveDxfAndShowInTheCallersColour)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	// Piers: coping 2,500 x 2,000, column 1,500; abutments: a 1,600 seat
	// wall on a 4,700 footing.
	const std::pair<int, double> kPier[] = {{23, 2000.0}, {24, 2000.0}, {27, 1500.0}, {28, 1000.0}, {29, 1500.0},
	                                        {31, 800.0},  {32, 1200.0}, {33, 150.0},  {34, 100.0},  {35, 6000.0},
	                                        {36, 1500.0}};
	const std::pair<int, double> kAbut[] = {{1, 400.0},   {2, 300.0},   {3, 800.0},   {4, 1600.0},
	                                        {5, 500.0},   {6, 300.0},   {8, 1200.0},  {9, 300.0},
	                                        {10, 1000.0}, {11, 600.0},  {12, 2500.0}, {13, 2500.0},
	                                        {14, 700.0},  {15, 1500.0}, {16, 100.0},  {17, 150.0}};
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		CPierInfo* pInfo = pBridge->GetPierInfo(j);
		pInfo->SetAbut(pBridge->IsAbutOnJiJum(j));
		for (const auto& d : pInfo->IsAbut() ? std::vector(std::begin(kAbut), std::end(kAbut))
		                                     : std::vector(std::begin(kPier), std::end(kPier)))
			pInfo->m_dDim[d.first - 1] = d.second;
	}
	// As the general sheet draws them: under each support Bx at the top of
	// the bearing seat, cut below, named, in the outline element.
	CDavaro dom;
	dom.SetScaleDim(kElevationSheetScale);
	dm.GetOptionStd()->SetEnvType(&dom, kElementOutline, 0, -1);
	DrawDetail(dom);
	dm.GetOptionStd()->SetEnvType(&dom, kElementOutline, 0, -1);
	CVelmoDrawJong draw(&dm);
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(j);
		ASSERT_NE(pBx, nullptr);
		const double y = pGir->GetElevationFlangeCamber(pBx->GetStation(), 0.0, pBx->GetAngle(), FALSE) -
		                 pGir->GetShoeByJijumNo(j)->GetHeightTotalShoe();
		draw.DrawPier(&dom, j, 1, CDPoint(pBx->GetStation(), y), TRUE, TRUE, FALSE);
	}
	CheckDxf(dom, "girder2-supports.dxf");

	auto app = picture_test::PictureApp();
	const QImage img = CDavaroRenderer::RenderImage(dom, kElevationPngWidth, kElevationPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/girder2-supports.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kElevationPngWidth, kElevationPngHeight);
	// The middle shading line of P1's column stub, half-way down it.
	CPlateBasicIndex* pP1 = pGir->GetBxOnJijum(1);
	const double ySeat = pGir->GetElevationFlangeCamber(pP1->GetStation(), 0.0, pP1->GetAngle(), FALSE) -
	                     pGir->GetShoeByJijumNo(1)->GetHeightTotalShoe();
	const QPointF stub = t.map(QPointF(pP1->GetStation(), ySeat - 2000.0 - 500.0));
	// A thin line at this scale is smoothed over its pixels: one of them is
	// nearer the element's colour than the paper in every channel.
	const QColor c = ElementColour(dm, kElementOutline), paper(Qt::white);
	bool bLine = false;
	for (int dx = -2; dx <= 2; ++dx)
		for (int dy = -2; dy <= 2; ++dy)
		{
			const QColor q(img.pixel(static_cast<int>(std::lround(stub.x())) + dx, static_cast<int>(std::lround(stub.y())) + dy));
			bLine = bLine || (std::abs(q.red() - c.red()) < std::abs(q.red() - paper.red()) &&
			                  std::abs(q.green() - c.green()) < std::abs(q.green() - paper.green()) &&
			                  std::abs(q.blue() - c.blue()) < std::abs(q.blue() - paper.blue()));
		}
	EXPECT_TRUE(bLine) << c.name().toStdString();
	// Beside the stub, under the coping's overhang, the paper shows.
	const QPointF beside = t.map(QPointF(pP1->GetStation() + 2000.0, ySeat - 2000.0 - 500.0));
	EXPECT_EQ(QColor(img.pixel(beside.toPoint())).rgb(), paper.rgb());
}
