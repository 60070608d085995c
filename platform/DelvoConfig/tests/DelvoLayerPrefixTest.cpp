// The layer-name prefix of symbol inserts: element layers, single objects
// and whole block drawings.
#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <memory>

namespace delvo_layer_prefix_test
{
TEST(DelvoLayerPrefix, EmptyPrefixChangesNothing)
{
	CDelvoOptionStd opt;
	EXPECT_EQ(opt.GetLayerPrefix(), "");
	CDavaro block;
	block.SetLayer("A");
	block.LineTo(0, 0, 1, 0);
	CObLine line;
	line.SetsLayer("B");
	opt.ChangeLayerOnSet(&line);
	opt.ChangeDomLastLayerNameForTondar(&block);
	opt.ChangeLayerOnSet(nullptr);
	opt.ChangeDomLastLayerNameForTondar(nullptr);
	EXPECT_EQ(line.GetsLayer(), "B");
	EXPECT_EQ(block.GetEttList()[0]->GetsLayer(), "A");
	EXPECT_TRUE(block.GetLayer("A") != nullptr);
}

TEST(DelvoLayerPrefix, PrefixGoesInFrontOnceEverywhere)
{
	CDelvoOptionStd opt;
	opt.SetLayerPrefix("X-");
	CDelvoOptionStd copy(opt);
	EXPECT_EQ(copy.GetLayerPrefix(), "X-") << "copies keep the prefix";

	CObInsert ins;
	ins.SetsLayer("CS-SYMB");
	ins.AddAttribute("RB_NO", "S1")->SetsLayer("TXT");
	opt.ChangeLayerOnSet(&ins);
	EXPECT_EQ(ins.GetsLayer(), "X-CS-SYMB");
	EXPECT_EQ(ins.m_Attribs[0]->GetsLayer(), "X-TXT");
	opt.ChangeLayerOnSet(&ins);
	EXPECT_EQ(ins.GetsLayer(), "X-CS-SYMB") << "a prefixed name stays as it is";

	CDavaro block;
	block.SetLayer("A", 3);
	block.LineTo(0, 0, 1, 0);
	block.SetLayer("X-B");
	block.LineTo(0, 0, 0, 1);
	opt.ChangeDomLastLayerNameForTondar(&block);
	EXPECT_EQ(block.GetEttList()[0]->GetsLayer(), "X-A");
	EXPECT_EQ(block.GetEttList()[1]->GetsLayer(), "X-B");
	ASSERT_TRUE(block.GetLayer("X-A") != nullptr);
	EXPECT_EQ(block.GetLayer("X-A")->m_nColor, 3) << "the layer keeps its colour";
	EXPECT_TRUE(block.GetLayer("A") == nullptr);

	// Element layers carry the prefix too.
	CDavaro d;
	opt.SetEnvType(&d, 45, 0, -1);
	EXPECT_EQ(d.GetsLayer(), "X-" + opt.GetElementStyle(45).m_sLayer);
}
}  // namespace delvo_layer_prefix_test
