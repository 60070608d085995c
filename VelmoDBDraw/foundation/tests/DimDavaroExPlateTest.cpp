// Plate dimensions of the engine: outline spans, face chains, vertex
// labels and corner callouts, read back from the drawing.
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo_test;

namespace
{
struct PlateCase
{
	CDavaro dom;
	std::unique_ptr<CDimDavaroEx> dim;
	CPlatePieceObject plate{nullptr, 0};
	explicit PlateCase(const char* pszDir = "TOP")
	{
		SetDimTestStyle(dom);
		dim = std::make_unique<CDimDavaroEx>(&dom);
		dim->SetDirection(pszDir);
	}
	void Add(double x, double y, int64_t nType = P_TYPE_LINE, CPlateBasicIndex* pBx = nullptr, double dValue = 0.0)
	{
		plate.AddElement(CDPoint(x, y), nType, -1, pBx, dValue);
	}
	// The counter-clockwise rectangle of the cases, W wide and 500 high.
	void Rectangle(double W = 1000)
	{
		Add(0, 0);
		Add(W, 0);
		Add(W, 500);
		Add(0, 500);
	}
	void Face(long a, long b)
	{
		plate.AddSttFace(a);
		plate.AddEndFace(b);
	}
	std::vector<CObText*> TextObjs() const { return ObjectsOf<CObText>(*dim, ETT_TEXT); }
	CObText* Text(const CString& s) const { return FindText(*dim, s); }
};

CString PlateNum(double v) { return CProgramSettingMng::Comma(v); }
}  // namespace

TEST(DimPieceObj, SpansAlongTheOutlineOnTheRow)
{
	PlateCase c;
	c.Rectangle();
	c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
	const std::vector<CString> texts = Texts(*c.dim);
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_EQ(texts[0], PlateNum(1000));
	EXPECT_EQ(texts[1], "500");
	EXPECT_EQ(texts[2], PlateNum(1000));
	EXPECT_NE(FindLine(*c.dim, 0, -100, 1100, -100), nullptr) << "first dimension line outside the plate";
	EXPECT_NE(FindLine(*c.dim, 0, -20, 0, -120), nullptr) << "vertex 0's extension line";
	EXPECT_NE(FindLine(*c.dim, 1100, -100, 1100, 600), nullptr);
	const CObText* t = c.TextObjs()[0];
	EXPECT_NEAR(t->m_Pos.x, 550.0, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, -90.0, 1e-9) << "Tvp * S beside the line";
	EXPECT_NEAR(c.TextObjs()[1]->m_Style.m_dAngle, 90.0, 1e-9) << "turned to the edge";
	// Every text stands Tvp * S off its line on the plate's side, along its
	// own up direction, as the bottom one does: clear of the line.
	EXPECT_NEAR(c.TextObjs()[1]->m_Pos.x, 1090.0, 1e-9) << "the right edge's text inside its line at 1100";
	EXPECT_NEAR(c.TextObjs()[1]->m_Pos.y, 250.0, 1e-9);
	EXPECT_NEAR(c.TextObjs()[2]->m_Pos.y, 590.0, 1e-9) << "the top edge's text under its line at 600";
}

TEST(DimPieceObj, SideRowFlipAndReverse)
{
	{
		PlateCase c;
		c.Rectangle();
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 1, 1, -1, 0, 0, 0, 0);
		EXPECT_NE(FindLine(*c.dim, 0, 100, 900, 100), nullptr) << "side 1 puts them inside";
		EXPECT_NE(FindLine(*c.dim, 0, 20, 0, 120), nullptr);
	}
	{
		PlateCase c;
		c.Rectangle();
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 2, -1, 0, 0, 0, 0);
		EXPECT_NE(FindLine(*c.dim, 0, -180, 1180, -180), nullptr) << "row 2 moves out by LevelDis * S";
		EXPECT_NE(FindLine(*c.dim, 0, -20, 0, -200), nullptr);
	}
	{
		PlateCase c;
		c.Rectangle();
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 1, 0, 0, 0);
		const CObText* t = c.TextObjs()[0];
		EXPECT_NEAR(t->m_Style.m_dAngle, 180.0, 1e-9) << "flip turns the text";
		EXPECT_NEAR(t->m_Pos.y, -90.0, 1e-9) << "without moving it";
	}
	{
		PlateCase c;
		c.Rectangle();
		c.dim->DimPieceObjReverse(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
		EXPECT_EQ(Texts(*c.dim).size(), 3u);
		EXPECT_NE(FindLine(*c.dim, 0, 100, 900, 100), nullptr) << "the reverse walk stands on the other side";
	}
}

TEST(DimPieceObj, TotalModeAndFlangeMove)
{
	{
		PlateCase c;
		c.Rectangle();
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 1, 0, 0);
		const auto texts = c.TextObjs();
		ASSERT_EQ(texts.size(), 1u);
		EXPECT_EQ(texts[0]->m_sText, PlateNum(2500));
		// The half point 1250 lies 250 up the right side.
		EXPECT_NEAR(texts[0]->m_Pos.x, 1100.0 - 10.0, 1e-9);
		EXPECT_NEAR(texts[0]->m_Pos.y, 150.0, 1e-9);
		// Extension lines only at the walk's two ends.
		EXPECT_NE(FindLine(*c.dim, 0, -20, 0, -120), nullptr);
		EXPECT_NE(FindLine(*c.dim, 0, 520, 0, 620), nullptr) << "square to the last edge";
		EXPECT_EQ(FindLine(*c.dim, 1020, -20, 1120, -120), nullptr);
	}
	{
		PlateCase c;
		c.Rectangle(1234);
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 1, 0);
		EXPECT_NE(c.Text(PlateNum(1234) + "(+0.0)"), nullptr);
	}
}

TEST(DimPieceObj, WalkEndsWhereNoLaterVertexQualifies)
{
	PlateCase c;
	c.Rectangle();
	c.plate.SetPTType(3, P_TYPE_ARC_MARK);  // the last vertex meets no mask
	c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
	EXPECT_EQ(Texts(*c.dim).size(), 2u) << "the spans found, then it returns";
	PlateCase none;
	none.Rectangle();
	none.dim->DimPieceObjOnBx(&none.plate, BX_SPLICE, 0, 0, 1, -1, 0, 0, 0, 0);
	EXPECT_EQ(none.dim->GetEttCount(), 0) << "a point-type mask of 0 ends no span";
}

// A face whose end vertex meets no mask: the spans stay on the face and
// do not run on to a vertex of the next face.
TEST(DimPieceObj, SpansStayOnTheirFace)
{
	for (int bReverse : {0, 1})
	{
		PlateCase c;
		for (CDPoint p : {CDPoint(0, 0), CDPoint(1000, 0), CDPoint(2000, 0), CDPoint(2000, 500), CDPoint(1000, 500),
		                  CDPoint(0, 500)})
			c.Add(p.x, p.y);
		c.Face(1, 3);
		c.plate.SetPTType(bReverse ? 1 : 3, P_TYPE_ARC_MARK);
		if (bReverse)
			c.dim->DimPieceObjReverse(&c.plate, P_TYPE_LINE, 0, 1, 0, 0, 0, 0, 0);
		else
			c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, 0, 0, 0, 0, 0);
		EXPECT_EQ(Texts(*c.dim), std::vector<CString>{PlateNum(bReverse ? 500 : 1000)})
		    << (bReverse ? "reverse" : "forward") << ": the one span between the face's own marked vertices";
	}
}

TEST(DimPieceObj, OnBxFollowsTheOutlineBetweenBxVertices)
{
	CPlateBasicIndex bx0, bx2;
	bx0.AddFlag(BX_SPLICE);
	bx2.AddFlag(BX_SPLICE);
	PlateCase c;
	c.Add(0, 0, P_TYPE_LINE, &bx0);
	c.Add(1000, 0);
	c.Add(1000, 500, P_TYPE_LINE, &bx2);
	c.Add(0, 500);
	c.dim->DimPieceObjOnBx(&c.plate, BX_SPLICE, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
	const auto texts = c.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0]->m_sText, PlateNum(1500));
	// The polyline (0,-100) (1100,-100) (1100,600): 1800 long, half 900.
	EXPECT_NEAR(texts[0]->m_Pos.x, 900.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.y, -90.0, 1e-9);
	EXPECT_NE(FindLine(*c.dim, 1100, -100, 1100, 600), nullptr);
}

TEST(DimPieceObj, ReverseOnBxCutMarks)
{
	CDataManage dm;
	MakeSampleGirderBridge(dm, 90.0);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBxFinder finder(pGir);
	long nSplices = 0;
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_SPLICE); p; p = finder.GetBxNext(1))
		++nSplices;
	pGir->MakeSplice(nSplices);
	pGir->SetLKPOS(LK_SPLICE);
	CPlateBasicIndex* pSp0 = finder.GetBxFirst(BX_SPLICE);
	ASSERT_NE(pSp0, nullptr);
	CPlateBasicIndex* pSp1 = finder.GetBxNext(1);
	ASSERT_NE(pSp1, nullptr);
	ASSERT_NE(pSp0->GetSplice(), nullptr);
	ASSERT_NE(pSp1->GetSplice(), nullptr);
	pSp0->GetSplice()->SetuD(0.0);
	pSp1->GetSplice()->SetuD(50.0);
	CPlateBasicIndex lower1, upper, lower2;
	lower1.AddFlag(BX_LOWERFLANGE);
	upper.AddFlag(BX_UPPERFLANGE);
	lower2.AddFlag(BX_LOWERFLANGE);
	const uint64_t mask = BX_LOWERFLANGE | BX_UPPERFLANGE | BX_SPLICE;
	const auto marks = [&](int n)
	{
		PlateCase c;
		c.Add(0, 0, P_TYPE_LINE, &lower1);
		c.Add(1000, 0, P_TYPE_LINE, &upper);
		c.Add(2000, 0, P_TYPE_LINE, pSp0);
		c.Add(3000, 0, P_TYPE_LINE, pSp1);
		c.Add(4000, 0, P_TYPE_LINE, &lower2);
		c.dim->DimPieceObjReverseOnBx(&c.plate, mask, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, n);
		long nS = 0;
		for (const CString& s : Texts(*c.dim))
			nS += s == "S" ? 1 : 0;
		return nS;
	};
	EXPECT_EQ(marks(0), 3) << "both lower-flange changes and the splice without uD";
	EXPECT_EQ(marks(1), 2) << "the upper-flange change and the splice without uD";
}

TEST(DimPieceFace, RunsOfEqualSteps)
{
	struct Row
	{
		std::vector<double> xs;
		std::vector<CString> texts;
	};
	const std::vector<Row> rows = {
	    {{0, 100, 250, 400, 550, 750}, {"100", "3@150=450", "200"}},
	    // A vertex at x = -1.0 is an ordinary vertex.
	    {{-301, -101, -1, 149}, {"200", "100", "150"}},
	    // The last run closes although its step equals the one to x = -1.
	    {{299, 199, 99}, {"2@100=200"}},
	};
	for (const Row& r : rows)
	{
		PlateCase c;
		for (double x : r.xs)
			c.Add(x, 0);
		c.Add(r.xs.back(), 300);
		c.Face(0, static_cast<long>(r.xs.size()) - 1);
		c.dim->DimPieceFace(&c.plate, 0, 1, "TOP", 0, 0);
		EXPECT_EQ(Texts(*c.dim), r.texts);
	}
	PlateCase c;
	for (double x : {0.0, 100.0, 250.0, 400.0, 550.0, 750.0})
		c.Add(x, 0);
	c.Add(750, 300);
	c.Face(0, 5);
	c.dim->DimPieceFace(&c.plate, 0, 1, "TOP", 0, 1);
	EXPECT_EQ(Texts(*c.dim).back(), "750") << "the total row";
	EXPECT_NE(FindLine(*c.dim, 0, 200, 750, 200), nullptr) << "on row 2";
}

// A long face (studs, stiffeners) keeps every vertex: its run and its
// total reach the face's end.
TEST(DimPieceFace, LongFaceReachesItsEnd)
{
	PlateCase c;
	for (int i = 0; i <= 80; ++i)
		c.Add(10.0 * i, 0);
	c.Add(800, 300);
	c.Face(0, 80);
	c.dim->DimPieceFace(&c.plate, 0, 1, "TOP", 0, 1);
	EXPECT_EQ(Texts(*c.dim), (std::vector<CString>{"80@10=800", "800"}));
	EXPECT_NE(FindLine(*c.dim, 0, 200, 800, 200), nullptr) << "the total row to the face's end";
}

TEST(DimPieceFaceExt, SplitRunTextsLiftedStepsAndTotalRow)
{
	PlateCase c;
	c.dom.SetTextHeight(5);
	c.dim = std::make_unique<CDimDavaroEx>(&c.dom);
	c.dim->SetDirection("TOP");
	for (double x : {0.0, 100.0, 110.0, 120.0, 130.0, 230.0, 240.0, 340.0})
		c.Add(x, 0);
	c.Add(340, 300);
	c.Face(0, 7);
	c.dim->DimPieceFaceExt(&c.plate, 0, 1, "TOP", 0, 1, 1);
	const std::vector<CString> texts = Texts(*c.dim);
	const std::vector<CString> expect = {"100", "3@10", "=30", "100", "10", "100", "340"};
	EXPECT_EQ(texts, expect);
	// "100" after the run stands alone between runs: lifted to row 2 (y 200).
	const auto objs = c.TextObjs();
	ASSERT_EQ(objs.size(), expect.size());
	EXPECT_NEAR(objs[3]->m_Pos.y, 210.0, 1e-9);
	EXPECT_NEAR(objs[0]->m_Pos.y, 130.0, 1e-9);
	EXPECT_GT(objs[1]->m_Pos.y, 120.0) << "count and step above the line";
	EXPECT_LT(objs[2]->m_Pos.y, 120.0) << "the run's total below";
	EXPECT_NEAR(objs[6]->m_Pos.y, 290.0, 1e-9) << "with group the total is on row + 2";
	// The face's last step is drawn too, on the row.
	EXPECT_NE(FindLine(*c.dim, 240, 120, 340, 120), nullptr);
}

TEST(DimPieceFaceExt, OneStepFace)
{
	PlateCase c;
	c.Add(0, 0);
	c.Add(400, 0);
	c.Add(400, 300);
	c.Face(0, 1);
	c.dim->DimPieceFaceExt(&c.plate, 0, 1, "TOP", 0, 0, 0);
	EXPECT_EQ(Texts(*c.dim), std::vector<CString>{"400"});
}

TEST(DimPieceObjEx, TextsThatDoNotFitAlternate)
{
	PlateCase c;
	for (double x : {0.0, 1000.0, 1010.0, 1020.0, 1030.0, 2030.0})
		c.Add(x, 0);
	c.Add(2030, 300);
	c.Face(0, 5);
	c.dim->DimPieceObjEx(&c.plate, 0, 0, "TOP", 1, 0, 0, 0, 0);
	const auto objs = c.TextObjs();
	ASSERT_EQ(objs.size(), 5u);
	EXPECT_EQ(objs[0]->m_sText, PlateNum(1000));
	EXPECT_GT(objs[0]->m_Pos.y, 120.0);
	EXPECT_LT(objs[1]->m_Pos.y, 120.0) << "below";
	EXPECT_GT(objs[2]->m_Pos.y, 120.0) << "above";
	EXPECT_LT(objs[3]->m_Pos.y, 120.0) << "below";
	EXPECT_EQ(objs[4]->m_sText, PlateNum(1000));
}

// A face that runs toward -x is measured where its vertices stand: the
// chain runs back from the first vertex to the next, the text the length.
TEST(DimPieceObjEx, BackwardFaceAndBxFilter)
{
	CPlateBasicIndex bx;
	bx.AddFlag(BX_SPLICE);
	{
		PlateCase c;
		c.Add(600, 0, P_TYPE_LINE, &bx);
		c.Add(400, 0);
		c.Add(0, 0, P_TYPE_LINE, &bx);
		c.Add(0, 300);
		c.Face(0, 2);
		c.dim->DimPieceObjEx(&c.plate, 0, BX_SPLICE, "TOP", 1, 0, 0, 0, 0);
		EXPECT_EQ(Texts(*c.dim), std::vector<CString>{"600"}) << "only the Bx vertices";
		EXPECT_NE(FindLine(*c.dim, 600, 120, 0, 120), nullptr) << "the dimension line from 600 back to 0";
		EXPECT_NE(FindLine(*c.dim, 0, 20, 0, 140), nullptr) << "the extension line at the vertex at 0";
		EXPECT_EQ(FindLine(*c.dim, 600, 120, 1200, 120), nullptr);
	}
	{
		// Steps too short for their texts: the last one stands beyond the
		// last extension line, on the side the chain runs to.
		PlateCase c;
		for (double x : {2030.0, 1030.0, 1020.0})
			c.Add(x, 0);
		c.Add(1020, 300);
		c.Face(0, 2);
		c.dim->DimPieceObjEx(&c.plate, 0, 0, "TOP", 1, 0, 0, 0, 0);
		const auto objs = c.TextObjs();
		ASSERT_EQ(objs.size(), 2u);
		EXPECT_EQ(objs[0]->m_sText, PlateNum(1000));
		EXPECT_NEAR(objs[0]->m_Pos.x, 1530.0, 1e-9);
		EXPECT_EQ(objs[1]->m_sText, "10");
		EXPECT_LT(objs[1]->m_Pos.x, 1020.0) << "beyond the vertex at 1020, toward -x";
	}
}

// The reverse chain walks a face from its end to its start, whether the
// face is given by its number or by its negated number.
TEST(DimPieceObjEx, ReverseTakesTheFaceByItsNumberEitherSign)
{
	for (long nFace : {1L, -1L})
	{
		PlateCase c;
		for (double x : {0.0, 400.0, 1000.0, 1300.0})
			c.Add(x, 0);
		c.Add(1300, 300);
		c.Face(0, 1);
		c.Face(1, 3);
		c.dim->DimPieceObjEx(&c.plate, 0, 0, "TOP", 1, nFace, 1, 0, 0);
		EXPECT_EQ(Texts(*c.dim), (std::vector<CString>{"300", "600"})) << "face " << nFace;
	}
}

TEST(DimPieceLabels, LevelTexts)
{
	{
		PlateCase c;
		c.Add(1200, 350);
		c.Add(1400, 350);
		c.dim->DimPieceObjLevelPos(CDPoint(1000, 100), &c.plate, 0, 0, 1, -1, 1, 1);
		EXPECT_NE(c.Text("200.0"), nullptr);
		EXPECT_NE(c.Text("(250.0)"), nullptr);
		EXPECT_EQ(Texts(*c.dim).size(), 4u) << "round the whole outline once";
	}
	{
		PlateCase c;
		c.Add(1200, 350);
		c.Add(1000, 100);
		c.dim->DimPieceObjLevelPosHor(CDPoint(1000, 100), &c.plate, 0, 0, 1, -1, 1);
		const std::vector<CString> expect = {"200.0", "250.0", "0", "0"};
		EXPECT_EQ(Texts(*c.dim), expect);
		const auto objs = c.TextObjs();
		EXPECT_NEAR(objs[0]->m_Style.m_dAngle, 90.0, 1e-9);
		// Below the vertex by (Exo + VLen + LevelDis * row) * S, with a tick.
		EXPECT_NEAR(objs[0]->m_Pos.y, 350.0 - 200.0, 1e-9);
		EXPECT_NE(FindLine(*c.dim, 1200, 340, 1200, 130), nullptr);
	}
}

TEST(DimPieceLabels, ChamferAndFilletCallouts)
{
	{
		PlateCase c;
		for (int k = 0; k < 4; ++k)
		{
			c.Add(1000.0 * k, 0, P_TYPE_CHAMFER, nullptr, 20.0);
			c.Add(1000.0 * k + 20, 0);
			c.Add(1000.0 * k + 20, 20);
		}
		c.dim->DimPieceChamfer(&c.plate, 0, 1, 0.0);
		EXPECT_NE(c.Text("4-C20"), nullptr) << "size 0 takes the corner's value";
		c.dim->DimPieceChamferEx(&c.plate, 3, 1, 1, 25.0);
		EXPECT_NE(c.Text("4-C25"), nullptr);
	}
	{
		PlateCase c;
		c.Add(0, 0, P_TYPE_SCALLOP, nullptr, 15.0);
		c.Add(15, 0);
		c.Add(0, 15);
		c.dim->DimPieceChamfer(&c.plate, 0, 1, 0.0);
		EXPECT_NE(c.Text("R15"), nullptr);
	}
}

TEST(DimPieceObj, OnBxSpanOfNoLengthWritesItsTextLevelAtItsStart)
{
	CPlateBasicIndex bx;
	bx.AddFlag(BX_SPLICE);
	PlateCase c;
	c.Add(0, 0, P_TYPE_LINE, &bx);
	c.Add(0, 0, P_TYPE_LINE, &bx);
	c.dim->DimPieceObjOnBx(&c.plate, BX_SPLICE, P_TYPE_LINE, 0, 1, -1, 1, 0, 0, 0);
	const auto texts = c.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0]->m_sText, "0");
	EXPECT_NEAR(texts[0]->m_Style.m_dAngle, 180.0, 1e-9) << "angle 0 plus the flip";
	EXPECT_NEAR(texts[0]->m_Pos.x, 0.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.y, 10.0, 1e-9) << "at D(v), Tvp * S off";
}

TEST(DimPieceLabels, ChamferLeaderStandsSquareToTheCut)
{
	PlateCase c;
	c.Add(0, 0, P_TYPE_CHAMFER, nullptr, 20.0);
	c.Add(20, 0);
	c.Add(20, 20);
	const double w = c.dim->GetTextWidth("C20", 2);
	const double head = c.dim->GetArrowHeadSize();
	c.dim->DimPieceChamferEx(&c.plate, 0, 1, 1, 0.0);
	// The cut runs up from (20, 0) to (20, 20): the leader leaves its middle to the right.
	EXPECT_NE(FindLine(*c.dim, 20, 10, 20 + head + w, 10), nullptr);
	const CObText* t = c.Text("C20");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Style.m_dAngle, 0.0, 1e-9) << "read along the leader";
	EXPECT_NEAR(t->m_Pos.x, 20 + head + w / 2 + 20, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, 10 + 10, 1e-9) << "one S beside the leader";
	EXPECT_NEAR(c.dim->GetTextAngle(), 0.0, 1e-9) << "the text angle is given back";
}

// A vertex that meets no mask between two that do (a bent edge the chain
// passes over) must not add its detour to a text of a straight dimension:
// each text is the distance its dimension line measures.
TEST(DimPieceObj, TextsAreTheDistancesTheDimensionLinesMeasure)
{
	const auto bentPlate = [](PlateCase& c)
	{
		c.Add(0, 0);
		c.Add(500, 100, P_TYPE_ARC_MARK);
		c.Add(1000, 0);
		c.Add(1000, 500);
		c.Add(0, 500);
	};
	{
		PlateCase c;
		bentPlate(c);
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
		const std::vector<CString> texts = Texts(*c.dim);
		ASSERT_EQ(texts.size(), 3u);
		EXPECT_EQ(texts[0], PlateNum(1000)) << "the straight span from (0,0) to (1000,0)";
		EXPECT_NE(FindLine(*c.dim, 0, -100, 1100, -100), nullptr);
	}
	{
		PlateCase c;
		bentPlate(c);
		c.dim->DimPieceObj(&c.plate, P_TYPE_LINE, 0, 1, -1, 0, 1, 0, 0);
		const auto texts = c.TextObjs();
		ASSERT_EQ(texts.size(), 1u);
		EXPECT_EQ(texts[0]->m_sText, PlateNum(2500)) << "the three straight spans drawn";
		EXPECT_NEAR(texts[0]->m_Pos.x, 1090.0, 1e-9);
		EXPECT_NEAR(texts[0]->m_Pos.y, 150.0, 1e-9);
	}
	{
		// A total between Bx vertices ends where the walk's last span ends,
		// and its line follows the outline as the per-span lines do.
		CPlateBasicIndex bx0, bx2;
		bx0.AddFlag(BX_SPLICE);
		bx2.AddFlag(BX_SPLICE);
		PlateCase c;
		c.Add(0, 0, P_TYPE_LINE, &bx0);
		c.Add(1000, 0);
		c.Add(1000, 500, P_TYPE_LINE, &bx2);
		c.Add(0, 500);
		c.dim->DimPieceObjOnBx(&c.plate, BX_SPLICE, P_TYPE_LINE, 0, 1, -1, 0, 1, 0, 0);
		const auto texts = c.TextObjs();
		ASSERT_EQ(texts.size(), 1u);
		EXPECT_EQ(texts[0]->m_sText, PlateNum(1500));
		EXPECT_NE(FindLine(*c.dim, 0, -100, 1100, -100), nullptr);
		EXPECT_NE(FindLine(*c.dim, 1100, -100, 1100, 600), nullptr);
		EXPECT_NE(FindLine(*c.dim, 1020, 520, 1120, 620), nullptr) << "extension line at the last span's end";
		EXPECT_NEAR(texts[0]->m_Pos.x, 900.0, 1e-9);
		EXPECT_NEAR(texts[0]->m_Pos.y, -90.0, 1e-9);
	}
}
