#include "VelmoUI/option/OptionStd.h"

#include <gtest/gtest.h>

TEST(OptionStdGeneral, NamedFieldsStartAtTheirDefaults)
{
	COptionStd o;
	EXPECT_EQ(o.m_strGenDogakFile(), "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
	EXPECT_EQ(o.GetDogakFile(), o.m_strGenDogakFile());
	EXPECT_TRUE(o.m_strGenXRefDogakFile().IsEmpty());
	EXPECT_TRUE(o.m_strGenForwardText().IsEmpty());
	EXPECT_TRUE(o.m_strGenBackwardText().IsEmpty());
	EXPECT_EQ(o.m_bGenTitleNumber(), 1);
	EXPECT_TRUE(o.m_strGenDrawingNoPrefix().IsEmpty());
	ASSERT_EQ(o.m_arrGenTitleNo().GetSize(), 18);
	EXPECT_EQ(o.m_arrGenTitleNo()[13], 1);
	struct SWITCH
	{
		int nPlace, nDefault;
	};
	const SWITCH switches[] = {
	    {COptionStd::kGeneralDivPlanJong, 0},   {COptionStd::kGeneralBujeThick, 1},
	    {COptionStd::kGeneralKeyPlanOneLine, 1}, {COptionStd::kGeneralKeyPlanRover, 0},
	    {COptionStd::kGeneralPlanView, 1},      {COptionStd::kGeneralJongView, 1},
	    {COptionStd::kGeneralFrontView, 1},     {COptionStd::kGeneralVerTitleFront, 1},
	    {COptionStd::kGeneralKeyPlan, 1},       {COptionStd::kGeneralLegend, 1},
	    {COptionStd::kGeneralBasicNote, 1},     {COptionStd::kGeneralForceText, 1},
	    {COptionStd::kGeneralForceTextLow, 1},  {COptionStd::kGeneralByundan, 1},
	    {COptionStd::kGeneralMatchLine, 1},     {COptionStd::kGeneralPyungDim, 1},
	    {COptionStd::kGeneralDivDom, 0},        {COptionStd::kGeneralStyleDanmyunType, 0},
	    {COptionStd::kGeneralJongCenterGir, 0}, {COptionStd::kGeneralJongGenGirder, 1},
	    {COptionStd::kGeneralJongGirder, 0},    {COptionStd::kGeneralSplice, 1},
	    {COptionStd::kGeneralJijumMark, 1},     {COptionStd::kGeneralCross, 1},
	    {COptionStd::kGeneralKeyDimension, 1},  {COptionStd::kGeneralDirection, 1},
	};
	for (const SWITCH& sw : switches)
		EXPECT_EQ(o.GeneralSwitch(sw.nPlace), sw.nDefault) << sw.nPlace;
	EXPECT_EQ(o.m_bGeneralJijumSymbol(), 1);
	EXPECT_EQ(o.m_bGeneralJijumSimple(), 1);
	EXPECT_EQ(o.m_bGeneralMarkCross(), 0);
	EXPECT_EQ(o.m_bGeneralMarkStringer(), 0);
	EXPECT_EQ(o.m_bGeneralJongLevel(), 1);
	EXPECT_EQ(o.m_bGeneralNoteTableVert(), 0);
	EXPECT_EQ(o.m_bGeneralTextStationPyung(), 0);
	EXPECT_EQ(o.m_bGeneralPlanLineInfo(), 1);
	EXPECT_EQ(o.m_bGeneralTextStationJong(), 1);
	EXPECT_EQ(o.m_bGeneralPyungDimCr(), 0);
	EXPECT_EQ(o.m_bGeneralPyungDimNormal(), 1);
	EXPECT_EQ(o.m_nGeneralOutUnitCount(), 1);
	EXPECT_EQ(o.m_arrGeneralScale(), (std::vector<double>{100, 50, 800, 800}));
	EXPECT_EQ(o.GetGenDim(0), 0x2088u);
	EXPECT_EQ(o.GetGenDim(1), 0x10Cu);
	EXPECT_EQ(o.GetGenDim(2), 0x2202u);
	EXPECT_EQ(o.GetGenDim(3), 0x1400u);
}

TEST(OptionStdGeneral, NamedFieldsTravelThroughTheArchive)
{
	COptionStd a;
	a.GeneralSwitch(COptionStd::kGeneralDivDom) = 2;
	a.m_nGeneralOutUnitCount() = 3;
	a.m_arrGeneralScale()[1] = 30;
	a.SetGenDim(3, 0x100000001ull);
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		a.Serialize(ar);
	}
	std::vector<BYTE> bytes = f.GetBufferCopy();
	CMemFile in(bytes.data(), (UINT)bytes.size());
	CArchive ar(&in, CArchive::load);
	COptionStd b;
	b.Serialize(ar);
	EXPECT_EQ(b.GeneralSwitch(COptionStd::kGeneralDivDom), 2);
	EXPECT_EQ(b.m_nGeneralOutUnitCount(), 3);
	EXPECT_EQ(b.m_arrGeneralScale()[1], 30);
	EXPECT_EQ(b.GetGenDim(3), 0x100000001ull);
	EXPECT_EQ(b.m_arrGenTitleNo().GetSize(), 18);
}
