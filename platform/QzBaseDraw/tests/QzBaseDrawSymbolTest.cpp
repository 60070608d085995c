// Symbol insertion over a symbol drawing, attributes, segment lists, the
// rebar marks of the concrete symbols and the mark over a set of bars.
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/MarkDavaro.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qzbasedraw_symbol_test
{
// A symbol drawing like the shipped one: "CSBSEC1" (a circle of 0.45),
// "CSBSEC1-NOATTR" (a line from (0, 0) to (1, 0) on layer "DOT"),
// "CSBNUM1" (a circle of 3.5 about (3.5, 0)) with a template insert at
// (100, 100) carrying "RB_NO" 3.5 right and "RB_DIA" 8 right, 1.25 down.
void FillSymbolStore(CDavaro& store)
{
	auto pDot = std::make_unique<CDavaro>(&store);
	pDot->Circle(0, 0, 0.45, TRUE);
	pDot->SetBlockName("CSBSEC1");
	store.AddBlockArr(pDot.release());
	auto pPlain = std::make_unique<CDavaro>(&store);
	pPlain->SetLayer("DOT");
	pPlain->LineTo(0, 0, 1, 0);
	pPlain->SetBlockName("CSBSEC1-NOATTR");
	store.AddBlockArr(pPlain.release());
	for (const char* name : {"CSBNUM1", "CSNUM1-KCFIT"})
	{
		auto pNum = std::make_unique<CDavaro>(&store);
		pNum->SetLayer("NUM");
		pNum->Circle(3.5, 0, 3.5);
		pNum->SetBlockName(name);
		store.AddBlockArr(pNum.release());
		CObInsert* pT = store.Insert(name, CDPoint(100, 100));
		CObAttdef* pNo = pT->AddAttribute("RB_NO", "");
		pNo->m_Pos = pNo->m_Pos2 = CVector(103.5, 100, 0);
		pNo->m_dHeight = 2.5;
		CObAttdef* pDia = pT->AddAttribute("RB_DIA", "");
		pDia->m_Pos = pDia->m_Pos2 = CVector(108, 98.75, 0);
		pDia->m_dHeight = 2.0;
	}
}

// The process-wide store filled once for the mark tests.
void FillGlobalStore()
{
	CDavaro* pStore = CQzBaseDrawStd::GetQzCadSymbolDom();
	if (!pStore->IsExistBlock("CSBNUM1"))
		FillSymbolStore(*pStore);
}

std::vector<CObInsert*> Inserts(const CDavaro& dom)
{
	std::vector<CObInsert*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		out.push_back(static_cast<CObInsert*>(p));
	return out;
}

std::vector<CObLine*> Lines(const CDavaro& dom)
{
	std::vector<CObLine*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		out.push_back(static_cast<CObLine*>(p));
	return out;
}

TEST(QzBaseDrawSymbol, FormLayerAndPrefixByFlags)
{
	CDavaro store;
	FillSymbolStore(store);
	struct Case
	{
		BOOL bUse, bForce;
		const char* name;
		const char* prefix;
		bool bInsert;
		const char* layer;
	} cases[] = {
	    {FALSE, FALSE, "CSBSEC1", "", false, ""},
	    {TRUE, FALSE, "CSBSEC1", "", true, "CS-BARX"},
	    {FALSE, TRUE, "CSBSEC1", "", true, "CS-BARX"},
	    {TRUE, FALSE, "CSBSEC1", "X-", true, "X-CS-BARX"},
	    {FALSE, FALSE, "CSBNUM1", "", true, "CS-SYMB"},
	    {FALSE, FALSE, "CSBNUM1", "X-", true, "X-CS-SYMB"},
	};
	for (const Case& c : cases)
	{
		CDelvoOptionStd opt;
		opt.SetLayerPrefix(c.prefix);
		CDavaro dom;
		dom.SetScaleDim(1.0);
		opt.SetEnvType(&dom, 10, 0, -1);
		const CString sLayerBefore = dom.GetsLayer();
		const CString sLTypeBefore = dom.GetCurLType();
		CObInsert* pIns = CQzBaseDrawStd::InsertSymbol(&store, c.bUse, &opt, &dom, c.name, CDPoint(100, 50), 25.0,
		                                               30.0, c.bForce);
		SCOPED_TRACE(std::string(c.name) + " prefix " + c.prefix);
		EXPECT_EQ(dom.GetsLayer(), sLayerBefore) << "the caller's style stays";
		EXPECT_EQ(dom.GetCurLType(), sLTypeBefore);
		EXPECT_EQ(opt.GetEnvType(), 10);
		EXPECT_TRUE(dom.GetLayer(opt.GetElementStyle(45).m_sLayer) != nullptr) << "element layers, plain";
		EXPECT_TRUE(dom.GetLayer(CString(c.prefix) + opt.GetElementStyle(54).m_sLayer) != nullptr);
		if (!c.bInsert)
		{
			EXPECT_EQ(pIns, nullptr);
			EXPECT_TRUE(Inserts(dom).empty());
			const auto lines = Lines(dom);
			ASSERT_EQ(lines.size(), 1u);
			EXPECT_NEAR(lines[0]->m_SttPoint.x, 100.0, 1e-9);
			EXPECT_NEAR(lines[0]->m_EndPoint.x, 125.0, 1e-9) << "scaled, moved, not turned";
			EXPECT_NEAR(lines[0]->m_EndPoint.y, 50.0, 1e-9);
			continue;
		}
		ASSERT_NE(pIns, nullptr);
		EXPECT_EQ(pIns->GetsLayer(), c.layer);
		EXPECT_EQ(pIns->m_sBlockName, c.name);
		EXPECT_EQ(pIns->m_dScaleX, 25.0);
		EXPECT_EQ(pIns->m_dScaleZ, 25.0);
		EXPECT_EQ(pIns->m_dRotation, 30.0);
		const CDavaroBase* pBlock = dom.GetBlock(c.name);
		ASSERT_NE(pBlock, nullptr);
		if (CString(c.name) == "CSBNUM1")
		{
			EXPECT_EQ(pBlock->GetEttList()[0]->GetsLayer(), CString(c.prefix) + "NUM") << "block layers renamed";
		}
	}
}

TEST(QzBaseDrawSymbol, BlockOnceAttributesScaledMissingAddsNothing)
{
	CDavaro store;
	FillSymbolStore(store);
	CDavaro dom;
	CObInsert* a = CQzBaseDrawStd::InsertSymbol(&store, FALSE, nullptr, &dom, "CSBNUM1", CDPoint(0, 0), 2.0, 15.0,
	                                            FALSE);
	CObInsert* b = CQzBaseDrawStd::InsertSymbol(&store, FALSE, nullptr, &dom, "CSBNUM1", CDPoint(10, 0), 2.0, 15.0,
	                                            FALSE);
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(dom.GetBlockArray().size(), 1u);
	EXPECT_EQ(Inserts(dom).size(), 2u);
	EXPECT_EQ(b->m_dRotation, 15.0);
	ASSERT_EQ(b->m_Attribs.size(), 2u);
	EXPECT_NEAR(b->m_Attribs[0]->m_Pos.x, 10.0 + 3.5 * 2.0, 1e-9) << "offset from the template times the scale";
	EXPECT_NEAR(b->m_Attribs[1]->m_Pos.y, -1.25 * 2.0, 1e-9);
	EXPECT_NEAR(b->m_Attribs[0]->m_dHeight, 5.0, 1e-9);

	const long n = dom.GetEttCount();
	EXPECT_EQ(CQzBaseDrawStd::InsertSymbol(&store, TRUE, nullptr, &dom, "NONE", CDPoint(), 1, 0, TRUE), nullptr);
	EXPECT_EQ(CQzBaseDrawStd::InsertSymbol(nullptr, TRUE, nullptr, &dom, "CSBNUM1", CDPoint(), 1, 0, TRUE), nullptr);
	EXPECT_EQ(CQzBaseDrawStd::InsertSymbol(&store, TRUE, nullptr, nullptr, "CSBNUM1", CDPoint(), 1, 0, TRUE),
	          nullptr);
	EXPECT_EQ(dom.GetEttCount(), n);
	EXPECT_TRUE(CQzBaseDrawStd::HasSymbol(&store, "CSBSEC1"));
	EXPECT_FALSE(CQzBaseDrawStd::HasSymbol(&store, "NONE"));
}

TEST(QzBaseDrawSymbol, AttributesByTagOrTextsInPlace)
{
	CDavaro dom;
	CObInsert* pIns = static_cast<CObInsert*>(dom.AddObject(new CObInsert, FALSE));
	pIns->AddAttribute("RB_NO", "");
	pIns->AddAttribute("RB_NO", "second");
	CQzBaseDrawStd::SetAttribWith(TRUE, &dom, pIns, "RB_NO", "S1");
	CQzBaseDrawStd::SetAttribWith(TRUE, &dom, pIns, "OTHER", "x");
	EXPECT_EQ(pIns->m_Attribs[0]->m_sValue, "S1");
	EXPECT_EQ(pIns->m_Attribs[1]->m_sValue, "second") << "only the first attribute of the tag";

	dom.TextOutA(0, 0, "RB_NO");
	dom.TextOutA(0, 5, "RB_NO");
	CQzBaseDrawStd::SetAttribWith(TRUE, &dom, nullptr, "RB_NO", "S2");
	EXPECT_EQ(dom.ReplaceString("RB_NO", "RB_NO"), 2) << "with blocks in use a null insert changes nothing";
	CQzBaseDrawStd::SetAttribWith(FALSE, &dom, nullptr, "RB_NO", "S2");
	EXPECT_EQ(dom.ReplaceString("S2", "S2"), 2) << "drawn in place: the texts take the value";
}

TEST(QzBaseDrawSymbol, SegmentListsAsLines)
{
	CTwinVectorArray tv;
	tv.Add(CTwinVector(CVector(0, 0, 0), CVector(5, 0, 0)));
	tv.Add(CTwinVector(CVector(5, 0, 0), CVector(5, 5, 0)));
	CDavaro dom;
	CQzBaseDrawStd::DrawTvArray(&dom, tv, 0, 0, 0);
	CQzBaseDrawStd::DrawTvArray(nullptr, tv);
	const auto lines = Lines(dom);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[1]->m_EndPoint.y, 5.0);
}

TEST(QzBaseDrawSymbol, MarkSymbolByCountedLength)
{
	struct
	{
		const char* mark;
		const char* block;
	} cases[] = {{"", "CSBNUM1"},       {"S12", "CSBNUM1"},      {"S12A", "CSNUM1-KCFIT"},
	             {"가", "CSBNUM1"},     {"가A", "CSBNUM1"},      {"가나", "CSNUM1-KCFIT"}};
	for (const auto& c : cases)
		EXPECT_EQ(CConcSymbol::GetMarkSymbolName(c.mark), c.block) << c.mark;
}

class QzBaseDrawMarks : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FillGlobalStore();
		m_bUse = CQzBaseDrawStd::IsUseQzCadBlock();
		m_dom.SetScaleDim(10.0);
	}
	void TearDown() override { CQzBaseDrawStd::SetUseQzCadBlock(m_bUse); }
	CObInsert* OnlyInsert() const
	{
		const auto ins = Inserts(m_dom);
		EXPECT_EQ(ins.size(), 1u);
		return ins.empty() ? nullptr : ins[0];
	}
	CDavaro m_dom;
	CConcSymbol m_sym;
	BOOL m_bUse = FALSE;
};

TEST_F(QzBaseDrawMarks, CountTickAndSideLeaders)
{
	m_sym.RebarCountMarkOne(&m_dom, CDPoint(0, 0), CDPoint(1, 0));
	auto lines = Lines(m_dom);
	ASSERT_EQ(lines.size(), 1u);
	const CVector d = lines[0]->m_EndPoint - lines[0]->m_SttPoint;
	EXPECT_NEAR(d.x, 20.0 * std::sqrt(0.5), 1e-9) << "2 long on paper, at 45 degrees";
	EXPECT_NEAR(d.y, d.x, 1e-9);

	struct
	{
		long side;
		double len;
		double endX, symbolX;
	} cases[] = {{0, 0.0, 100.0, 100.0}, {1, 0.0, -100.0, -170.0}, {0, 250.0, 250.0, 250.0}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(10.0);
		m_sym.RebarMarkLineSide(&dom, CDPoint(0, 0), "S1", "H16", c.side, c.len, 1, "", 1, 0);
		const auto ls = Lines(dom);
		ASSERT_EQ(ls.size(), 1u);
		EXPECT_NEAR(ls[0]->m_EndPoint.x, c.endX, 1e-9);
		const auto ins = Inserts(dom);
		ASSERT_EQ(ins.size(), 1u);
		EXPECT_NEAR(ins[0]->m_Pos.x, c.symbolX, 1e-9) << "the symbol beside the leader end";
		EXPECT_EQ(ins[0]->m_sBlockName, "CSBNUM1");
		EXPECT_EQ(ins[0]->FindAttribute("RB_NO")->m_sValue, "S1");
		EXPECT_EQ(ins[0]->FindAttribute("RB_DIA")->m_sValue, "H16");
	}
}

TEST_F(QzBaseDrawMarks, UpperAndLowerMarkLines)
{
	m_sym.RebarMarkLineUpper(&m_dom, CDPoint(0, 0), "S12A", "H13", 0, 400.0, 1, 0, "", CDPoint(0, 1), 0);
	const auto lines = Lines(m_dom);
	ASSERT_EQ(lines.size(), 4u) << "mark line, two ticks, leader";
	EXPECT_EQ(lines[0]->m_EndPoint.x, 400.0);
	EXPECT_NEAR(lines[3]->m_SttPoint.x, 200.0, 1e-9) << "the leader from the middle";
	EXPECT_NEAR(lines[3]->m_EndPoint.y, 80.0, 1e-9) << "8 up on paper";
	CObInsert* pIns = OnlyInsert();
	ASSERT_NE(pIns, nullptr);
	EXPECT_EQ(pIns->m_sBlockName, "CSNUM1-KCFIT");
	EXPECT_NEAR(pIns->m_Pos.y, 80.0, 1e-9);

	CDavaro lower;
	lower.SetScaleDim(10.0);
	m_sym.RebarMarkLineLower(&lower, CDPoint(0, 0), "S1", "H13", 1, 0.0, 1, 0, "", CDPoint(0, 1), 0);
	const auto ll = Lines(lower);
	ASSERT_EQ(ll.size(), 1u) << "no mark line without a length";
	EXPECT_NEAR(ll[0]->m_EndPoint.y, -80.0, 1e-9);
	ASSERT_EQ(Inserts(lower).size(), 1u);
	EXPECT_NEAR(Inserts(lower)[0]->m_Pos.x, -70.0, 1e-9) << "side 1: left of the leader";
}

TEST_F(QzBaseDrawMarks, ExFormsWriteTheLengthUnderTheDiameter)
{
	m_sym.RebarMarkLineUpperEx(&m_dom, CDPoint(0, 0), "S1", "H16", 12345.0, 0, 0, 0.0, 1, 0, "", 0, CDPoint(0, 1));
	const auto texts = m_dom.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	const CObText* t = static_cast<const CObText*>(texts[0]);
	EXPECT_EQ(t->m_sText, "L=" + CProgramSettingMng::Comma(12345.0));
	EXPECT_NEAR(t->m_Pos.x, 80.0, 1e-9);
	EXPECT_LT(t->m_Pos.y, 80.0 - 12.5) << "below the diameter text";
	EXPECT_EQ(Lines(m_dom).size(), 1u) << "no mark line";

	CDavaro noLen;
	noLen.SetScaleDim(10.0);
	m_sym.RebarMarkLineLowerEx(&noLen, CDPoint(0, 0), "S1", "H16", 0.0, 0, 0, 0.0, 1, 0, "", 0, CDPoint(0, 1));
	EXPECT_TRUE(noLen.GetObjectList(ETT_TEXT).empty());
	EXPECT_NEAR(Lines(noLen)[0]->m_EndPoint.y, -80.0, 1e-9);
}

TEST_F(QzBaseDrawMarks, PointMarksMeetAtOneElbow)
{
	CDPointArray pts;
	pts.Add(CDPoint(0, 0));
	pts.Add(CDPoint(100, 20));
	m_sym.RebarMarkPoint(&m_dom, pts, "S1", "H13", 0, 0, 0.0, "");
	auto lines = Lines(m_dom);
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_NEAR(lines[0]->m_EndPoint.x, 50.0, 1e-9);
	EXPECT_NEAR(lines[0]->m_EndPoint.y, 120.0, 1e-9) << "10 above the highest point";
	EXPECT_NEAR(lines[2]->m_EndPoint.x, 150.0, 1e-9);

	CDavaro lower;
	lower.SetScaleDim(10.0);
	m_sym.RebarMarkPointLower(&lower, CDPoint(0, 0), 200.0, 0.0, "S1", "H13", 1, 0.0, "");
	lines = Lines(lower);
	ASSERT_EQ(lines.size(), 3u);
	// The group reaches back from the given point: leaders from (-200, 0)
	// and from (0, 0).
	EXPECT_NEAR(lines[0]->m_SttPoint.x, -200.0, 1e-9);
	EXPECT_NEAR(lines[1]->m_SttPoint.x, 0.0, 1e-9);
	EXPECT_NEAR(lines[1]->m_EndPoint.x, -100.0, 1e-9);
	EXPECT_NEAR(lines[1]->m_EndPoint.y, -100.0, 1e-9) << "always below";
	EXPECT_NEAR(lines[2]->m_EndPoint.x, -200.0, 1e-9) << "run to the left";
	m_sym.RebarMarkPoint(&lower, CDPointArray(), "S1", "H13", 0);
	EXPECT_EQ(Lines(lower).size(), 3u) << "no points: nothing";
}

TEST_F(QzBaseDrawMarks, MarkOverBarsTicksEachCrossing)
{
	CTwinVectorArray bars, leaders;
	for (double x : {0.0, 100.0, 200.0})
		bars.Add(CTwinVector(CVector(x, -50, 0), CVector(x, 50, 0)));
	leaders.Add(CTwinVector(CVector(-20, 0, 0), CVector(150, 0, 0)));
	leaders.Add(CTwinVector(CVector(150, 0, 0), CVector(150, 100, 0)));
	CMarkDavaro mark(&m_dom, nullptr);
	mark.SetRebar(bars, leaders);
	mark.m_sMark = "SP";
	mark.m_sDia = "H13";
	mark.m_dHeight = 50.0;
	mark.m_dRatio = 0.25;
	mark.m_dSize1 = 4;
	mark.m_dSize2 = 2;
	mark.MarkRebar(1, 0, 0);
	ASSERT_EQ(mark.GetCountPoints().GetSize(), 2) << "the first leader crosses two bars";
	EXPECT_EQ(Lines(m_dom).size(), 4u);
	CObInsert* pIns = OnlyInsert();
	ASSERT_NE(pIns, nullptr);
	EXPECT_NEAR(pIns->m_Pos.y, 100.0, 1e-9);
	EXPECT_NEAR(pIns->m_Pos.x, 150.0, 1e-9);
	EXPECT_EQ(pIns->FindAttribute("RB_NO")->m_sValue, "SP");

	CDavaro none;
	CMarkDavaro empty(&none, nullptr);
	empty.MarkRebar();
	EXPECT_EQ(none.GetEttCount(), 0);
}
}  // namespace qzbasedraw_symbol_test
