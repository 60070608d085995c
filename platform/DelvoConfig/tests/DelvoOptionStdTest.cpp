#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/DavaroStyle.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

TEST(DelvoOptionStd, EveryElementTheDrawersUseHasAStyle)
{
	const long used[] = {1, 2, 4, 5, 10, 11, 14, 15, 16, 17, 18, 22, 23, 25, 28, 32, 33, 36,
	                     37, 38, 40, 42, 43, 44, 45, 46, 47, 48, 52, 53, 54};
	CDelvoOptionStd opt;
	for (long e : used)
	{
		EXPECT_TRUE(opt.HasElementStyle(e)) << e;
		EXPECT_FALSE(opt.GetElementStyle(e).m_sLayer.IsEmpty()) << e;
	}
	EXPECT_FALSE(opt.HasElementStyle(99));
}

TEST(DelvoOptionStd, AppliesLayerColourLineTypeAndTextStyle)
{
	CDelvoOptionStd opt;
	CDavaro d;
	EXPECT_TRUE(opt.SetEnvType(&d, 36, 0, -1));
	CObLine* l = d.LineTo(0, 0, 10, 0);
	EXPECT_EQ(l->GetsLayer(), CString("CENTER"));
	EXPECT_EQ(l->GetsLineType(), CString("CENTER"));
	EXPECT_EQ(l->GetColor(), -1);
	ASSERT_NE(d.GetLayer("CENTER"), nullptr);
	EXPECT_EQ(d.GetLayer("CENTER")->m_nColor, 1);
	EXPECT_EQ(opt.GetEnvType(), 36);

	opt.SetEnvType(&d, 40, 0, -1);
	CObText* t = d.TextOutA(0, 0, "1,200");
	EXPECT_EQ(t->GetsLayer(), CString("DIM"));
	EXPECT_EQ(d.GetFontStyle(), CString("STANDARD"));
	opt.SetEnvType(&d, 1, 0, -1);
	EXPECT_EQ(d.GetFontStyle(), CString("TITLE"));

	// Variant 5 of the outline is the hidden plate edge; the last argument a colour.
	opt.SetEnvType(&d, 22, 5, 2);
	l = d.LineTo(0, 0, 1, 0);
	EXPECT_EQ(l->GetsLineType(), CString("HIDDEN"));
	EXPECT_EQ(l->GetColor(), 2);

	opt.SetEnvType(&d, 22, 0, -1);
	opt.SetEnvLType(&d, 8);
	EXPECT_EQ(d.LineTo(0, 0, 1, 0)->GetsLineType(), CString("CENTER"));
	opt.SetEnvLType(&d, 0);
	EXPECT_EQ(d.LineTo(0, 0, 1, 0)->GetsLineType(), CString("CONTINUOUS"));
	EXPECT_EQ(d.GetsLayer(), CString("OUTLINE"));

	EXPECT_FALSE(opt.SetEnvType(&d, 99, 0, -1));
	EXPECT_EQ(d.GetsLayer(), CString("0"));
	EXPECT_FALSE(opt.SetEnvType(nullptr, 22, 0, -1));
}

// The plan and section drawers' (element, variant, last) and what each
// draws with; every pair on a layer of its own, so the layer of an entity
// names its element.
TEST(DelvoOptionStd, EachDrawnElementHasALayerOfItsOwn)
{
	struct Row
	{
		long nElement, nVariant, nLast;
		const char* szLayer;
		long nColor;  // resolved: the entity's own, else its layer's
		const char* szLType;
	};
	const Row rows[] = {
	    {2, 0, -1, "TITLE-SCALE", 7, "CONTINUOUS"},   {4, 0, -1, "OUTLINE-SLAB", 7, "CONTINUOUS"},
	    {5, 0, -1, "JOINT", 6, "CONTINUOUS"},         {22, 0, -1, "OUTLINE", 7, "CONTINUOUS"},
	    {22, 1, -1, "OUTLINE-TU-FLANGE", 8, "HIDDEN"}, {22, 5, -1, "OUTLINE-HIDDEN", 8, "HIDDEN"},
	    {23, 0, -1, "HIDDEN", 8, "HIDDEN"},           {28, 0, -1, "BOLT", 4, "CONTINUOUS"},
	    {36, 0, -1, "CENTER", 1, "CENTER"},           {36, 4, 3, "CENTER-ROAD", 3, "PHANTOM"},
	    {37, 0, -1, "BREAK", 8, "CONTINUOUS"},        {40, 0, -1, "DIM", 3, "CONTINUOUS"},
	    {40, 3, -1, "OUTLINE-SUPPORT", 7, "CONTINUOUS"}, {43, 0, -1, "TEXT", 3, "CONTINUOUS"},
	    {44, 0, -1, "HATCH", 8, "CONTINUOUS"},        {45, 0, -1, "SYMBOL", 3, "CONTINUOUS"},
	    {48, 0, -1, "MARK", 3, "CONTINUOUS"},         {52, 0, -1, "TEXT-SUB", 3, "CONTINUOUS"},
	    {53, 0, -1, "LABEL", 3, "CONTINUOUS"},
	    // A variant without a row of its own takes variant 0's style.
	    {22, 7, -1, "OUTLINE", 7, "CONTINUOUS"},      {40, 2, -1, "DIM", 3, "CONTINUOUS"},
	};
	CDelvoOptionStd opt;
	std::set<std::string> layers;
	for (const Row& r : rows)
	{
		CDavaro d;
		EXPECT_TRUE(opt.SetEnvType(&d, r.nElement, r.nVariant, r.nLast)) << r.nElement;
		CObLine* l = d.LineTo(0, 0, 1, 0);
		EXPECT_EQ(l->GetsLayer(), CString(r.szLayer)) << r.nElement << "," << r.nVariant;
		const CObLayer* pLayer = d.GetLayer(l->GetsLayer());
		ASSERT_NE(pLayer, nullptr);
		EXPECT_EQ(l->GetColor() >= 0 ? l->GetColor() : pLayer->m_nColor, r.nColor) << r.nElement << "," << r.nVariant;
		EXPECT_EQ(l->GetsLineType(), CString(r.szLType)) << r.nElement << "," << r.nVariant;
		if (r.nVariant != 7 && r.nVariant != 2)
		{
			EXPECT_TRUE(layers.insert(r.szLayer).second) << r.szLayer << " is shared";
		}
	}
	// Element 25 keeps a layer apart from the supports' outlines.
	EXPECT_NE(opt.GetElementStyle(25).m_sLayer, CString("OUTLINE-SUPPORT"));
}

// Elements 29, 35 and 41 are the sheets' separate text layers: texts on the
// layers of 40, 53, 32 and 29 move there, so none of them may begin with one
// of those names, and they carry a text size of their own.
TEST(DelvoOptionStd, SeparateTextElementsHaveLayersAndTextSizesOfTheirOwn)
{
	CDelvoOptionStd opt;
	const long sources[] = {40, 53, 32, 29};
	for (long e : {29L, 35L, 41L})
	{
		ASSERT_TRUE(opt.HasElementStyle(e)) << e;
		const DELVO_ELEMENT_STYLE st = opt.GetElementStyle(e);
		EXPECT_FALSE(st.m_sLayer.IsEmpty()) << e;
		EXPECT_GT(st.m_dTextHeight, 0.0) << e;
		EXPECT_GT(st.m_dTextWidth, 0.0) << e;
		for (long s : sources)
		{
			if (s == e)
				continue;
			const CString src = opt.GetElementStyle(s).m_sLayer;
			EXPECT_NE(st.m_sLayer.Left(src.GetLength()), src) << e << " begins with the layer of " << s;
		}
	}
	// Every other element keeps the drawing's text size; 35 applies its own.
	CDavaro d;
	d.SetTextHeight(7.0);
	d.SetTextWidthFactor(1.0);
	opt.SetEnvType(&d, 40);
	CObText* t = d.TextOutA(0, 0, "1,200");
	EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, 7.0);
	EXPECT_DOUBLE_EQ(t->m_Style.m_dWidthFactor, 1.0);
	const DELVO_ELEMENT_STYLE st35 = opt.GetElementStyle(35);
	opt.SetEnvType(&d, 35);
	t = d.TextOutA(0, 0, "SM490");
	EXPECT_EQ(t->GetsLayer(), st35.m_sLayer);
	EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, st35.m_dTextHeight);
	EXPECT_DOUBLE_EQ(t->m_Style.m_dWidthFactor, st35.m_dTextWidth);
}

namespace
{
std::vector<BYTE> DelvoArchiveOfTwoRows()
{
	// As a project that predates the separate text layers stores its table.
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		ar << 1 << 1 << 2;
		ar << 35 << CString("MY-TXT") << 2 << CString("DASHED") << CString("STANDARD") << 1.0;
		ar << 40 << CString("MY-DIM") << 5 << CString("CONTINUOUS") << CString("STANDARD") << 2.0;
	}
	return f.GetBufferCopy();
}
}  // namespace

TEST(DelvoOptionStdArchive, StoredRowsOverrideTheDefaultsAndMissingRowsKeepThem)
{
	std::vector<BYTE> bytes = DelvoArchiveOfTwoRows();
	CDelvoOptionStd opt;
	DELVO_ELEMENT_STYLE extra;
	extra.m_sLayer = "EXTRA";
	opt.SetElementStyle(99, extra);  // a row the archive does not hold is not kept
	{
		CMemFile in(bytes.data(), (UINT)bytes.size());
		CArchive ar(&in, CArchive::load);
		opt.Serialize(ar);
	}
	const CDelvoOptionStd defaults;
	EXPECT_EQ(opt.GetOptionKind(), 1);
	EXPECT_FALSE(opt.HasElementStyle(99));
	const DELVO_ELEMENT_STYLE st40 = opt.GetElementStyle(40);
	EXPECT_EQ(st40.m_sLayer, CString("MY-DIM"));
	EXPECT_EQ(st40.m_nColor, 5);
	EXPECT_DOUBLE_EQ(st40.m_dLTScale, 2.0);
	EXPECT_DOUBLE_EQ(st40.m_dTextHeight, 0.0);
	// The text size is not stored: a stored row of 35 keeps the program's.
	const DELVO_ELEMENT_STYLE st35 = opt.GetElementStyle(35);
	EXPECT_EQ(st35.m_sLayer, CString("MY-TXT"));
	EXPECT_EQ(st35.m_sLineType, CString("DASHED"));
	EXPECT_DOUBLE_EQ(st35.m_dTextHeight, defaults.GetElementStyle(35).m_dTextHeight);
	EXPECT_DOUBLE_EQ(st35.m_dTextWidth, defaults.GetElementStyle(35).m_dTextWidth);
	for (long e : {22L, 29L, 32L, 41L, 53L})
	{
		ASSERT_TRUE(opt.HasElementStyle(e)) << e;
		EXPECT_EQ(opt.GetElementStyle(e).m_sLayer, defaults.GetElementStyle(e).m_sLayer) << e;
		EXPECT_DOUBLE_EQ(opt.GetElementStyle(e).m_dTextHeight, defaults.GetElementStyle(e).m_dTextHeight) << e;
	}

	// A cut archive throws and leaves the table as it was.
	bytes.resize(bytes.size() - 6);
	bool bThrown = false;
	try
	{
		CMemFile in(bytes.data(), (UINT)bytes.size());
		CArchive ar(&in, CArchive::load);
		opt.Serialize(ar);
	}
	catch (CException* e)
	{
		bThrown = true;
		e->Delete();
	}
	EXPECT_TRUE(bThrown);
	EXPECT_EQ(opt.GetElementStyle(40).m_sLayer, CString("MY-DIM"));
	EXPECT_FALSE(opt.HasElementStyle(99));
}

TEST(DelvoOptionStd, PlateSizeTextsGroupThousandsAndCountTheirPlates)
{
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = FALSE;
	struct Case
	{
		long nCount;
		double w, t, l;
		const char* sExpected;
	};
	for (const Case& c : {Case{1, 200.0, 12.0, 1500.0, "PL 200x12x1,500"}, Case{2, 200.0, 12.0, 1500.0, "2-PL 200x12x1,500"},
	                      Case{1, 200.0, 12.0, 0.0, "PL 200x12"}, Case{0, 1250.0, 9.5, 0.0, "PL 1,250x9.5"}})
		EXPECT_EQ(std::string(CDelvoOptionStd::GetJewonString(c.nCount, c.w, c.t, c.l, "PL", FALSE).GetString()),
		          c.sExpected);
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
}

// A plate is cut to whole millimetres and its size text says what is cut:
// the fractions of a construction (a support stiffener's 991.75, a cross
// beam bracket web's 578.09 across a skew) round half up.  With a fraction
// left in, "578.09x12x1,080" reads its thousands separator as a decimal
// comma, a plate 1 mm long.
TEST(DelvoOptionStd, PlateSizeTextsGiveTheWholeMillimetresAPlateIsCutTo)
{
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = FALSE;
	struct Case
	{
		long nCount;
		double w, t, l;
		const char* sExpected;
	};
	const Case cases[] = {
	    {2, 150.0, 12.0, 991.75, "2-PL 150x12x992"},     {1, 578.09, 12.0, 1080.0, "PL 578x12x1,080"},
	    {1, 200.0, 12.0, 1821.5, "PL 200x12x1,822"},     {1, 200.0, 12.0, 1821.4999999999998, "PL 200x12x1,822"},
	    {1, 130.0, 10.0, 949.065, "PL 130x10x949"},      {1, 200.0, 20.0, 1503.418, "PL 200x20x1,503"},
	    {1, 200.0, 12.0, 0.0, "PL 200x12"},              {1, 200.0, 12.0, 0.3, "PL 200x12"},
	    {0, 1250.0, 9.5, 0.0, "PL 1,250x10"}};
	for (const Case& c : cases)
		EXPECT_EQ(std::string(CDelvoOptionStd::GetPlateJewonString(c.nCount, c.w, c.t, c.l, "PL", FALSE).GetString()),
		          c.sExpected);
	EXPECT_EQ(CDelvoOptionStd::CutLength(-0.2), 0.0);
	EXPECT_FALSE(std::signbit(CDelvoOptionStd::CutLength(-0.2)));
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
}

TEST(ProgramSettingMng, AHugeNumberKeepsAllItsDigits)
{
	// However long the number, its text is the whole number, not the first
	// few dozen characters of it.
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	const char* const kGrouped =
		"10,000,000,000,000,000,725,314,363,815,292,351,261,583,744,096,465,219,555,182,101,554,790,400";
	for (BOOL bDelvo : {TRUE, FALSE})
	{
		CProgramSettingMng::m_bDelvoTypeComma = bDelvo;
		CProgramSettingMng::m_bUseComma = TRUE;
		EXPECT_EQ(std::string(CProgramSettingMng::Comma(1e70).GetString()), kGrouped) << bDelvo;
		EXPECT_EQ(std::string(CProgramSettingMng::Comma(-1e70).GetString()), std::string("-") + kGrouped) << bDelvo;
	}
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
}
