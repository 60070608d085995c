/*
 * Checks the general-drawing options of the store, first their starting values and then their way
 * through the archive. The defaults test reads one new store, taking many int switches from a
 * table of member pointers and the remaining fields one by one. The archive test changes four
 * fields in one store, serializes it to memory and reads the bytes into a second store.
 */
#include "VelmoUI/option/OptionStd.h"

#include <gtest/gtest.h>

TEST(OptionStdGeneral, NamedFieldsStartAtTheirDefaults)
{
	COptionStd o;
	EXPECT_EQ(o.m_strGenDogakFile, "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
	EXPECT_EQ(o.GetDogakFile(), o.m_strGenDogakFile);
	EXPECT_TRUE(o.m_strGenXRefDogakFile.IsEmpty());
	EXPECT_TRUE(o.m_strGenForwardText.IsEmpty());
	EXPECT_TRUE(o.m_strGenBackwardText.IsEmpty());
	EXPECT_EQ(o.m_bGenTitleNumber, 1);
	EXPECT_TRUE(o.m_strGenDrawingNoPrefix.IsEmpty());
	ASSERT_EQ(o.m_arrGenTitleNo.GetSize(), 18);
	EXPECT_EQ(o.m_arrGenTitleNo[13], 1);
	struct SWITCH
	{
		// A pointer to member, so one loop can read many fields of the same store; it accepts int
		// fields only, which is why texts, lists and 64-bit masks are checked separately.
		int COptionStd::*pField;
		int nDefault;
	};
	const SWITCH switches[] = {
	    {&COptionStd::m_bGeneralDivPlanJong, 0},   {&COptionStd::m_bGeneralBujeThick, 1},
	    {&COptionStd::m_bGeneralKeyPlanOneLine, 1}, {&COptionStd::m_bGeneralKeyPlanRover, 0},
	    {&COptionStd::m_bGeneralPlanView, 1},      {&COptionStd::m_bGeneralJongView, 1},
	    {&COptionStd::m_bGeneralFrontView, 1},     {&COptionStd::m_bGeneralVerTitleFront, 1},
	    {&COptionStd::m_bGeneralKeyPlan, 1},       {&COptionStd::m_bGeneralLegend, 1},
	    {&COptionStd::m_bGeneralBasicNote, 1},     {&COptionStd::m_bGeneralForceText, 1},
	    {&COptionStd::m_bGeneralForceTextLow, 1},  {&COptionStd::m_bGeneralByundan, 1},
	    {&COptionStd::m_bGeneralMatchLine, 1},     {&COptionStd::m_nGeneralPyungDim, 1},
	    {&COptionStd::m_nGeneralDivDom, 0},        {&COptionStd::m_nGeneralStyleDanmyunType, 0},
	    {&COptionStd::m_bGeneralJongCenterGir, 0}, {&COptionStd::m_bGeneralJongGenGirder, 1},
	    {&COptionStd::m_nGeneralJongGirder, 0},    {&COptionStd::m_bGeneralSplice, 1},
	    {&COptionStd::m_bGeneralJijumMark, 1},     {&COptionStd::m_bGeneralCross, 1},
	    {&COptionStd::m_bGeneralKeyDimension, 1},  {&COptionStd::m_bGeneralDirection, 1},
	};
	for (const SWITCH& sw : switches)
		EXPECT_EQ(o.*sw.pField, sw.nDefault);
	EXPECT_EQ(o.m_bGeneralJijumSymbol, 1);
	EXPECT_EQ(o.m_bGeneralJijumSimple, 1);
	EXPECT_EQ(o.m_bGeneralMarkCross, 0);
	EXPECT_EQ(o.m_bGeneralMarkStringer, 0);
	EXPECT_EQ(o.m_bGeneralJongLevel, 1);
	EXPECT_EQ(o.m_bGeneralNoteTableVert, 0);
	EXPECT_EQ(o.m_bGeneralTextStationPyung, 0);
	EXPECT_EQ(o.m_bGeneralPlanLineInfo, 1);
	EXPECT_EQ(o.m_bGeneralTextStationJong, 1);
	EXPECT_EQ(o.m_bGeneralPyungDimCr, 0);
	EXPECT_EQ(o.m_bGeneralPyungDimNormal, 1);
	EXPECT_EQ(o.m_nGeneralOutUnitCount, 1);
	EXPECT_EQ(o.m_bGeneralPyungAllHalf, 0);
	EXPECT_EQ(o.m_dwGeneralMarkFlags, 0xFFFFFF);
	EXPECT_EQ(o.m_dwGeneralPlanFlags, 0xFFFFFF);
	EXPECT_EQ(o.m_dwGeneralJongFlags, 0xFFFFFF);
	// Stops the test on a wrong length, before the loop below indexes four rows.
	ASSERT_EQ(o.m_arrGeneralScale.GetSize(), 4);
	const double scales[] = {100, 50, 800, 800};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(o.m_arrGeneralScale[i], scales[i]) << i;
	EXPECT_EQ(o.m_dwGenDimPlanTop, 0x2088u);
	EXPECT_EQ(o.m_dwGenDimPlanBottom, 0x10Cu);
	EXPECT_EQ(o.m_dwGenDimSideTop, 0x2202u);
	EXPECT_EQ(o.m_dwGenDimSideBottom, 0x1400u);
}

TEST(OptionStdGeneral, NamedFieldsTravelThroughTheArchive)
{
	COptionStd a;
	// The four values differ from the defaults 0, 1, 50 and 0x1400, so the second store can only
	// have got them from the archive.
	a.m_nGeneralDivDom = 2;
	a.m_nGeneralOutUnitCount = 3;
	a.m_arrGeneralScale[1] = 30;
	// Bit 0 and bit 32 are set, one in each half; a mask cut to 32 bits would come back as 1.
	a.m_dwGenDimSideBottom = 0x100000001ull;
	CMemFile f;
	{
		// There is no explicit Close: the archive's destructor writes out what it still buffers,
		// so this block must end before the bytes are copied.
		CArchive ar(&f, CArchive::store);
		a.Serialize(ar);
	}
	std::vector<BYTE> bytes = f.GetBufferCopy();
	CMemFile in(bytes.data(), (UINT)bytes.size());
	CArchive ar(&in, CArchive::load);
	COptionStd b;
	b.Serialize(ar);
	EXPECT_EQ(b.m_nGeneralDivDom, 2);
	EXPECT_EQ(b.m_nGeneralOutUnitCount, 3);
	EXPECT_EQ(b.m_arrGeneralScale[1], 30);
	EXPECT_EQ(b.m_dwGenDimSideBottom, 0x100000001ull);
	// Still 18, not 36: loading replaces the default entries and does not append to them.
	EXPECT_EQ(b.m_arrGenTitleNo.GetSize(), 18);
}
