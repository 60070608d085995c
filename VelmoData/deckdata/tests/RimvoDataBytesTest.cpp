// The deck block read from bytes made by hand, item by item in the order of
// the stored layout, by a writer of this test that knows nothing of the
// deck data's own writer: older versions, stores of a damaged or hostile
// count, bar schedules of another size than the one loaded into.
#include "VelmoData/deckdata/RimvoData.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// What the hand-made block holds besides its fixed values.
struct DeckBlock
{
	int nVersion = 7;
	int nPlanVersion = 0;
	int nCycles = 2;                   // in every cycle and shape store
	int nFirstStoreCount = -2;         // the first cycle store's count when not -2
	int nRebars = 0;                   // rows of the deck bar schedule
	int nRebarCount = -2;              // the schedule's count when not -2
	int nPlanCount = -2;               // the first plan list's count when not -2
};

// Values the writer puts where a version gate stands, against the
// initial values of a new deck.
constexpr int kWaterHoleBar = 0;      // initial 1
constexpr int kCycleMain = 4;         // initial 2
constexpr int kGuardWall = 1;         // initial 0
constexpr int kDivideMain = 1;        // initial 0
constexpr int kInstallOB3 = 1;        // initial 0
constexpr double kOutBrkDia = 22.0;   // initial 0
constexpr double kMarkPos = 7.5;      // initial 0
constexpr int kTail = 0x5EA1;         // written after the block

void Points(CArchive& ar, int n, double v = 1.0)
{
	ar << n;
	for (int i = 0; i < n; ++i)
		ar << v + i << 2.0 * v;
}

void PutDoubles(CArchive& ar, int n, double v = 1.0)
{
	ar << n;
	for (int i = 0; i < n; ++i)
		ar << v + i;
}

void Vectors(CArchive& ar, int n)
{
	ar << n;
	for (int i = 0; i < n; ++i)
		ar << 1.0 << 2.0 << 3.0;
}

void WriteBlock(CArchive& ar, const DeckBlock& o)
{
	const int v = o.nVersion;
	CBasicConcInfo base(1);
	base.Serialize(ar);
	ar << v;                                              // 1
	ar << 61.0 << 41.0 << 51.0;                           // 2
	ar << 5 << 1 << 2 << 0;                               // 3
	ar << 9000.0;                                         // 4
	ar << 1 << 1 << 0 << 0;                               // 5
	ar << 3.0 << 35.0 << 18.0;                            // 6
	ar << 2 << 6 << 1 << 0;                               // 7
	if (v > 2)
		ar << kWaterHoleBar;                              // 8
	for (int p = 0; p < 3; ++p)                           // 9
		for (int k = 0; k < 24; ++k)
			ar << static_cast<double>(24 * p + k + 1);
	ar << 150.0 << 175.0;                                 // 10
	ar << 13.0 << 16.0 << 19.0 << 22.0 << 25.0 << 29.0;   // 11
	if (v > 0)
		ar << 10.0 << 13.0 << kOutBrkDia;                 // 12
	ar << 16.0 << 19.0 << 22.0;                           // 13
	for (int i = 0; i < 6; ++i)                           // 14
		ar << 0.5 + i;
	for (int i = 0; i < 8; ++i)                           // 15
		ar << 0.25 + i;
	for (int k = 0; k < 2; ++k)                           // 16
	{
		Points(ar, 1, 10.0 + k);
		Points(ar, 0);
		Points(ar, 2);
		PutDoubles(ar, 1, 7.0);
	}
	for (int k = 0; k < 12; ++k)                          // 17
		Points(ar, k == 4 ? 3 : 0, 125.0);
	for (int k = 0; k < 4; ++k)                           // 18
		Points(ar, 0);
	for (int k = 0; k < 24; ++k)                          // 19
		Points(ar, k == 23 ? 1 : 0);
	Points(ar, 1);                                        // 20
	Points(ar, 0);
	if (v > 5)
		Points(ar, 1, 3.0);                               // 21
	Points(ar, 0);                                        // 22
	if (v > 0)
		Points(ar, 1, 4.0);                               // 23
	Points(ar, 0);                                        // 24
	ar << 5.0 << 150.0 << 6.0 << 200.0;                   // 25
	if (v > 0)
		ar << 8.0 << 250.0;                               // 26
	Vectors(ar, 1);                                       // 27
	ar << 3000.0 << 3200.0;                               // 28
	for (int s = 0; s < 11; ++s)                          // 29
	{
		const int n = s == 0 && o.nFirstStoreCount != -2 ? o.nFirstStoreCount : o.nCycles;
		ar << n;
		for (int c = 0; c < o.nCycles && n > 0; ++c)
			for (int l = 0; l < 6; ++l)
				PutDoubles(ar, l == 0 ? 1 : 0, 1000.0 * (c + 1));
	}
	for (int s = 0; s < 11; ++s)                          // 30
	{
		ar << o.nCycles;
		for (int c = 0; c < o.nCycles; ++c)
		{
			ar << 1;
			Points(ar, 2, 100.0 * c);
			Points(ar, 0);
			ar << 16.0;
			CString sName;
			sName.Format("상부%d", c + 1);
			ar << sName;
			ar << c << s << 1;
		}
	}
	for (int i = 0; i < 10; ++i)                          // 31
		ar << (i == 4 ? 2 : 0);
	ar << 1.0 << 2.0 << 3.0 << 4.0;                       // 32
	ar << 1 << 1 << 1 << 2 << 0 << 0;                     // 33
	if (v > 0)
		ar << kInstallOB3;                                // 34
	ar << 1 << 0 << 2 << 0 << 0 << 0;                     // 35
	if (v > 3)
		ar << kCycleMain;                                 // 36
	else
		ar << 77 << 88;
	ar << 1;                                              // 37
	if (v > 4)
		ar << kDivideMain;                                // 38
	if (v > 1)
		ar << kGuardWall;                                 // 39
	for (int i = 0; i < 8; ++i)                           // 40
		ar << 100.0 + i;
	for (int i = 0; i < 7; ++i)                           // 41
		ar << 500.0 + i;
	if (v > 0)
		ar << 800.0 << 400.0;                             // 42
	for (int i = 0; i < 8; ++i)                           // 43
		ar << 600.0 + i;
	ar << 3;                                              // 44
	PutDoubles(ar, 2, 10000.0);                              // 45
	Points(ar, 0);
	Points(ar, 0);
	if (v > 0)
		Points(ar, 1, 9.0);                               // 46
	if (v > 1)                                            // 47
	{
		Vectors(ar, 1);
		Vectors(ar, 0);
		Points(ar, 1, 5.0);
		Points(ar, 0);
		Points(ar, 0);
		for (int i = 0; i < 5; ++i)
			ar << kMarkPos + i;
	}
	ar << 71.0 << 136.0;                                  // 48
	ar << 1 << 0;                                         // 49
	ar << 2400.0;                                         // 50
	if (v > 6)                                            // 51
		for (int k = 0; k < 8; ++k)
			Points(ar, k == 2 ? 2 : 0, 300.0);
	CAddRate rate;                                        // 52
	rate.SetDataDefault();
	rate.Serialize(ar);
	CBoxOpenBar box;                                      // 53
	box.Serialize(ar);
	CRoundOpenBar round;                                  // 54
	round.Serialize(ar);
	CSupportRFBarSet setDan, setCen;                      // 55, 56
	setDan.Serialize(ar);
	setCen.Serialize(ar);
	CSpacer spacer;                                       // 57
	spacer.Serialize(ar);
	CBMOption bm;                                         // 58
	bm.SetDataDefault();
	bm.Serialize(ar);
	ar << (o.nRebarCount != -2 ? o.nRebarCount : o.nRebars);  // 59
	for (int i = 0; i < o.nRebars; ++i)
	{
		CRebar row;
		row.m_sMark.Format("R%d", i + 1);
		row.m_dDia = 16.0;
		row.Serialize(ar);
	}
	ar << 0;                                              // 60
	ar << o.nPlanVersion;                                 // P1
	for (int k = 0; k < 36; ++k)                          // P2, P3
	{
		const int n = k == 0 && o.nPlanCount != -2 ? o.nPlanCount : (k == 35 ? 1 : 0);
		ar << n;
		if (k == 35)
		{
			ar << 1 << 2 << 3;
			ar << 0.0 << 0.0 << 0.0 << 1000.0 << 0.0 << 0.0 << CString("주철근") << CString("") << CString("");
			ar << CString("신축");
		}
	}
	for (int k = 0; k < 20; ++k)                          // P4
	{
		ar << (k == 19 ? 1 : 0);
		if (k == 19)
		{
			ar << CString("M1");
			Points(ar, 1, 7.0);
		}
	}
}

std::vector<BYTE> BlockBytes(const DeckBlock& o)
{
	return velmo_test::StoreBytes([&](CArchive& ar) {
		WriteBlock(ar, o);
		ar << kTail;
	});
}

// Loads the block and tells whether exactly the block was read: the tail
// follows it and nothing is left after the tail.
bool LoadBlock(CRimvoData& d, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	d.Serialize(ar);
	int nTail = 0;
	ar >> nTail;
	ULONGLONG nLeft = 1;
	ar.GetBytesLeft(nLeft);
	ar.Close();
	return nTail == kTail && nLeft == 0;
}

int LoadCause(CRimvoData& d, const std::vector<BYTE>& bytes)
{
	return velmo_test::LoadErrorCause(bytes, [&](CArchive& ar) { d.Serialize(ar); });
}

std::vector<std::vector<_REBAR_CYCLE>*> CycleStores(CRimvoData& d)
{
	return {&d.m_arrRebarCycleDan, &d.m_arrRebarCycleCen, &d.m_arrRebarCycleJijum, &d.m_arrRebarCycleSkewStt,
	        &d.m_arrRebarCycleSkewEnd, &d.m_arrRebarCycleJongLeft, &d.m_arrRebarCycleJongRight,
	        &d.m_arrRebarCycleJongCenter, &d.m_arrRebarCycleJongLC, &d.m_arrRebarCycleJongRC,
	        &d.m_arrRebarCycleJongOnCB};
}

std::vector<CRimvoData::ShapeStore*> ShapeStores(CRimvoData& d)
{
	return {&d.m_arrRebarShapeDan, &d.m_arrRebarShapeCen, &d.m_arrRebarShapeJijum, &d.m_arrRebarShapeSkewStt,
	        &d.m_arrRebarShapeSkewEnd, &d.m_arrRebarShapeJongLeft, &d.m_arrRebarShapeJongRight,
	        &d.m_arrRebarShapeJongCenter, &d.m_arrRebarShapeJongLC, &d.m_arrRebarShapeJongRC,
	        &d.m_arrRebarShapeJongOnCB};
}

size_t BaseBytes()
{
	CBasicConcInfo base(1);
	return velmo_test::StoreBytes([&](CArchive& ar) { base.Serialize(ar); }).size();
}

int IntAt(const std::vector<BYTE>& bytes, size_t at)
{
	int n = 0;
	std::memcpy(&n, bytes.data() + at, sizeof n);
	return n;
}
}  // namespace

TEST(RimvoDataBytes, VersionGatesOfHandMadeFiles)
{
	const struct
	{
		int v;
		bool bOutBrk, bWaterHole, bCycleMain, bGuardWall, bMarks, bDivide, bKey, bSlabEnd;
	} kCases[] = {
	    {0, false, false, false, false, false, false, false, false},
	    {1, true, false, false, false, false, false, false, false},
	    {3, true, true, false, true, true, false, false, false},
	    {4, true, true, true, true, true, false, false, false},
	    {6, true, true, true, true, true, true, true, false},
	    {7, true, true, true, true, true, true, true, true},
	};
	for (const auto& c : kCases)
	{
		DeckBlock o;
		o.nVersion = c.v;
		CRimvoData d(nullptr);
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o))) << c.v;
		// Items without a gate.
		EXPECT_EQ(d.m_dCoverUp, 61.0) << c.v;
		EXPECT_EQ(d.m_nTypeQtyBasis, 1) << c.v;
		EXPECT_EQ(d.m_nTypeRoundJoint, 2) << c.v;
		EXPECT_EQ(d.m_dOption1, 18.0) << c.v;
		EXPECT_EQ(d.m_dDiaRebar[11][0], 12.0) << c.v;
		EXPECT_EQ(d.m_dDiaBeryukJijum[1][2], 62.0) << c.v;
		EXPECT_EQ(d.m_dCTCRebar[9][2], 72.0) << c.v;
		EXPECT_EQ(d.m_dCTCSabogang[1], 175.0) << c.v;
		EXPECT_EQ(d.m_dOption2, 22.0) << c.v;
		EXPECT_EQ(d.m_arrCTCMainRebar[2].GetSize(), 3) << c.v;
		EXPECT_EQ(d.m_arrCTCMainRebarSkewDim[11].GetSize(), 1) << c.v;
		EXPECT_EQ(d.m_xyBogangStringer.y, 200.0) << c.v;
		EXPECT_EQ(d.m_nTypeCTCMainRebar, 2) << c.v;
		EXPECT_EQ(d.m_nOptionJujangRebar, 1) << c.v;
		EXPECT_EQ(d.m_nTypeRemainDim, 2) << c.v;
		EXPECT_EQ(d.m_bMainRebarLowSideBase, 1) << c.v;
		EXPECT_EQ(d.m_dLengthMainDolchul[0][1], 104.0) << c.v;
		EXPECT_EQ(d.m_dLengthC2Anchor, 506.0) << c.v;
		EXPECT_EQ(d.m_dOption5, 607.0) << c.v;
		EXPECT_EQ(d.m_arrLengthPlanCut.GetSize(), 2) << c.v;
		EXPECT_EQ(d.m_dOption7, 136.0) << c.v;
		EXPECT_EQ(d.m_dOption8, 2400.0) << c.v;
		EXPECT_EQ(d.m_arrRebarPlanSinchuk[1][2].size(), 1u) << c.v;
		EXPECT_EQ(d.m_arrMarkPosPlan[19].size(), 1u) << c.v;
		// Gated items: the stored value, or the initial one of a new deck.
		EXPECT_EQ(d.m_dDiaOutBrkRebar[2], c.bOutBrk ? kOutBrkDia : 0.0) << c.v;
		EXPECT_EQ(d.m_arrCTCBogangOutBrk.GetSize(), c.bOutBrk ? 1 : 0) << c.v;
		EXPECT_EQ(d.m_xyBogangOutBrk.y, c.bOutBrk ? 250.0 : 0.0) << c.v;
		EXPECT_EQ(d.m_bInstallOB3, c.bOutBrk ? kInstallOB3 : 0) << c.v;
		EXPECT_EQ(d.m_dLengthOB3, c.bOutBrk ? 800.0 : 0.0) << c.v;
		EXPECT_EQ(d.m_dLengthOB2Anchor, c.bOutBrk ? 400.0 : 0.0) << c.v;
		EXPECT_EQ(d.m_arrPointOption3.GetSize(), c.bOutBrk ? 1 : 0) << c.v;
		EXPECT_EQ(d.m_bInstallWaterHoleBar, c.bWaterHole ? kWaterHoleBar : 1) << c.v;
		EXPECT_EQ(d.m_nCountCycleMainRebar, c.bCycleMain ? kCycleMain : 2) << c.v;
		EXPECT_EQ(d.m_bGuardWallOneBody, c.bGuardWall ? kGuardWall : 0) << c.v;
		EXPECT_EQ(d.m_arrMarkPosSangseDanbu.GetSize(), c.bMarks ? 1 : 0) << c.v;
		EXPECT_EQ(d.m_arrMarkPosCross.GetSize(), c.bMarks ? 1 : 0) << c.v;
		EXPECT_EQ(d.m_dMarkPos[0], c.bMarks ? kMarkPos : 0.0) << c.v;
		EXPECT_EQ(d.m_bDivideMainAtCantHunch, c.bDivide ? kDivideMain : 0) << c.v;
		EXPECT_EQ(d.m_arrKeyBogangCrossBeam.GetSize(), c.bKey ? 1 : 0) << c.v;
		EXPECT_EQ(d.m_arrCTCMainAtSlabEnd[1].GetSize(), c.bSlabEnd ? 2 : 0) << c.v;
		EXPECT_EQ(d.m_arrCTCMainAtSlabEndDim[1].GetSize(), 0) << c.v;
	}
	// Versions 2 and 3 differ in the drain bars alone.
	CRimvoData d2(nullptr), d3(nullptr);
	DeckBlock o;
	o.nVersion = 2;
	ASSERT_TRUE(LoadBlock(d2, BlockBytes(o)));
	EXPECT_EQ(d2.m_bInstallWaterHoleBar, 1);
	EXPECT_EQ(d2.m_bGuardWallOneBody, kGuardWall);
}

TEST(RimvoDataBytes, WriterWritesTheLatestVersionWhateverWasRead)
{
	// A block of a later program is refused, not read with every gate open.
	{
		DeckBlock o;
		o.nVersion = CRimvoData::kVersion + 1;
		CRimvoData d(nullptr);
		EXPECT_EQ(LoadCause(d, BlockBytes(o)), CArchiveException::badSchema);
	}
	for (int v : {3, 7})
	{
		DeckBlock o;
		o.nVersion = v;
		o.nPlanVersion = 5;  // any plan version is read
		CRimvoData d(nullptr);
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o))) << v;
		d.m_arrRebarPlanSinchuk[1][2].clear();
		d.m_arrMarkPosPlan[19].clear();
		const std::vector<BYTE> out = velmo_test::StoreBytes([&](CArchive& ar) { d.Serialize(ar); });
		EXPECT_EQ(IntAt(out, BaseBytes()), 7) << v;
		// The empty plan block closes the file: version, 36 + 20 counts.
		const size_t nPlan = 4 + 36 * 4 + 20 * 4;
		ASSERT_GT(out.size(), nPlan);
		EXPECT_EQ(IntAt(out, out.size() - nPlan), 0) << v;
		// What version 7 holds comes back the same.
		CRimvoData back(nullptr);
		velmo_test::LoadBytes(out, [&](CArchive& ar) { back.Serialize(ar); });
		EXPECT_EQ(velmo_test::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), out) << v;
	}
}

TEST(RimvoDataBytes, LoadingLeavesExactlyTheStoredRecords)
{
	CRimvoData d(nullptr);
	_REBAR_CYCLE old;
	old.m_dArrValue4.Add(-1.0);
	for (auto* p : CycleStores(d))
		p->assign(5, old);
	for (auto* p : ShapeStores(d))
		p->assign(5, CRimvoData::ShapeList(3));
	for (auto& list : d.m_arrRebarPlanSinchuk[1])
		list.resize(4);
	d.m_arrMarkPosPlan[0].resize(3);
	d.m_arrCTCMainRebar[2].Add(CDPoint(9, 9));
	d.m_arrCTCMainRebar[2].Add(CDPoint(9, 9));
	d.m_arrCTCMainRebar[2].Add(CDPoint(9, 9));
	d.m_arrCTCMainRebar[2].Add(CDPoint(9, 9));
	ASSERT_TRUE(LoadBlock(d, BlockBytes(DeckBlock())));
	for (auto* p : CycleStores(d))
	{
		ASSERT_EQ(p->size(), 2u);
		EXPECT_EQ((*p)[1].m_dArrJointUp[0], 2000.0);
		EXPECT_EQ((*p)[1].m_dArrValue4.GetSize(), 0);
	}
	for (auto* p : ShapeStores(d))
	{
		ASSERT_EQ(p->size(), 2u);
		ASSERT_EQ((*p)[1].size(), 1u);
		EXPECT_STREQ((*p)[1][0].m_sName, "상부2");
	}
	EXPECT_EQ(d.m_arrRebarShapeJongOnCB[0][0].m_nValue2, 10);
	EXPECT_EQ(d.m_arrRebarPlanSinchuk[1][0].size(), 0u);
	EXPECT_EQ(d.m_arrRebarPlanSinchuk[1][2].size(), 1u);
	EXPECT_STREQ(d.m_arrRebarPlanSinchuk[1][2][0].m_sName, "신축");
	EXPECT_STREQ(d.m_arrRebarPlanSinchuk[1][2][0].m_tvLine.m_sInfo, "주철근");
	EXPECT_EQ(d.m_arrMarkPosPlan[0].size(), 0u);
	EXPECT_EQ(d.m_arrCTCMainRebar[2].GetSize(), 3);
}

TEST(RimvoDataBytes, BarSchedulesTakeTheStoredCount)
{
	for (int nBefore : {5, 1, 0})
	{
		DeckBlock o;
		o.nRebars = 3;
		CRimvoData d(nullptr);
		for (int i = 0; i < nBefore; ++i)
		{
			auto* p = new CRebar;
			p->m_sMark = "old";
			d.m_arrRebarJewon.Add(p);
		}
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o))) << nBefore;
		ASSERT_EQ(d.m_arrRebarJewon.GetSize(), 3) << nBefore;
		for (int i = 0; i < 3; ++i)
		{
			CString s;
			s.Format("R%d", i + 1);
			EXPECT_STREQ(d.m_arrRebarJewon[i]->m_sMark, s) << nBefore;
		}
	}
}

TEST(RimvoDataBytes, HostileCountsAreRefusedOrReadNothing)
{
	// A negative count reads no record; the rest of the block follows.
	{
		DeckBlock o;
		o.nFirstStoreCount = -1;
		CRimvoData d(nullptr);
		d.m_arrRebarCycleDan.resize(4);
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o)));
		EXPECT_TRUE(d.m_arrRebarCycleDan.empty());
		EXPECT_EQ(d.m_arrRebarCycleCen.size(), 2u);
	}
	{
		DeckBlock o;
		o.nPlanCount = -3;
		CRimvoData d(nullptr);
		d.m_arrRebarPlanMain[0][0].resize(2);
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o)));
		EXPECT_TRUE(d.m_arrRebarPlanMain[0][0].empty());
	}
	{
		DeckBlock o;
		o.nRebarCount = -4;
		CRimvoData d(nullptr);
		d.m_arrRebarJewon.Add(new CRebar);
		ASSERT_TRUE(LoadBlock(d, BlockBytes(o)));
		// A negative schedule count resizes nothing.
		EXPECT_EQ(d.m_arrRebarJewon.GetSize(), 1);
	}
	// 2^30 records are refused before anything is set aside for them.
	constexpr int kHuge = 1 << 30;
	{
		DeckBlock o;
		o.nFirstStoreCount = kHuge;
		CRimvoData d(nullptr);
		EXPECT_EQ(LoadCause(d, BlockBytes(o)), CArchiveException::badData);
		EXPECT_LT(d.m_arrRebarCycleDan.capacity(), 16u);
	}
	{
		DeckBlock o;
		o.nRebarCount = kHuge;
		CRimvoData d(nullptr);
		EXPECT_EQ(LoadCause(d, BlockBytes(o)), CArchiveException::badData);
		EXPECT_EQ(d.m_arrRebarJewon.GetSize(), 0);
	}
	{
		DeckBlock o;
		o.nPlanCount = kHuge;
		CRimvoData d(nullptr);
		EXPECT_EQ(LoadCause(d, BlockBytes(o)), CArchiveException::badData);
		EXPECT_LT(d.m_arrRebarPlanMain[0][0].capacity(), 16u);
	}
	// A file cut short raises the archive's end of file.
	std::vector<BYTE> cut = BlockBytes(DeckBlock());
	cut.resize(cut.size() / 2);
	CRimvoData d(nullptr);
	EXPECT_EQ(LoadCause(d, cut), CArchiveException::endOfFile);
}

namespace
{
// A deck whose every store holds 2 cycles of 3 named shapes, whose every
// plan and mark list holds entries and whose schedules hold distinct marks.
void FillEveryStore(CRimvoData& d)
{
	int nSeed = 0;
	for (auto* p : CycleStores(d))
		for (int c = 0; c < 2; ++c)
		{
			_REBAR_CYCLE cycle;
			cycle.m_dArrJointUp.Add(++nSeed);
			cycle.m_dArrValue3.Add(-nSeed);
			p->push_back(cycle);
		}
	for (auto* p : ShapeStores(d))
		for (int c = 0; c < 2; ++c)
		{
			CRimvoData::ShapeList shapes;
			for (int s = 0; s < 3; ++s)
			{
				_REBAR_SHAPE shape;
				shape.m_sName.Format("하부%d", ++nSeed);
				shape.m_xyArrShape.Add(CDPoint(nSeed, 0));
				shape.m_xyArrShape.Add(CDPoint(nSeed, 100));
				shape.m_nValue2 = nSeed;
				shapes.push_back(shape);
			}
			p->push_back(shapes);
		}
	auto plan = [&](std::vector<_REBAR_PLAN>& list) {
		_REBAR_PLAN p;
		p.m_nShape = ++nSeed;
		p.m_sName.Format("선%d", nSeed);
		p.m_tvLine = CTwinVector(CVector(nSeed, 0, 0), CVector(nSeed, 1, 0), "a", "b", "c");
		list.push_back(p);
	};
	for (auto& z : d.m_arrRebarPlanMain)
		for (auto& l : z)
			plan(l);
	for (auto* p : {&d.m_arrRebarPlanSkew, &d.m_arrRebarPlanSabogang})
		for (auto& s : *p)
			for (auto& z : s)
				for (auto& l : z)
					plan(l);
	for (auto& l : d.m_arrRebarPlanSinchuk)
		for (auto& z : l)
			plan(z);
	for (auto& list : d.m_arrMarkPosPlan)
	{
		CString s;
		s.Format("M%d", ++nSeed);
		list.push_back({s, CDPointArray()});
		list.back().second.Add(CDPoint(nSeed, nSeed));
	}
	for (auto* pList : {&d.m_arrRebarJewon, &d.m_arrRebarJewonGuard})
		for (int i = 0; i < 3; ++i)
		{
			auto* p = new CRebar;
			p->m_sMark.Format("B%d", ++nSeed);
			p->m_dDia = 13.0 + i * 3.0;
			pList->Add(p);
		}
}
}  // namespace

TEST(RimvoDataBytes, EveryStoreComesBackInOrder)
{
	CRimvoData src(nullptr);
	// Distinct values in every fixed member come from the
	// hand-made block; the stores are filled on top.
	ASSERT_TRUE(LoadBlock(src, BlockBytes(DeckBlock())));
	for (auto* p : CycleStores(src))
		p->clear();
	for (auto* p : ShapeStores(src))
		p->clear();
	for (auto& list : src.m_arrMarkPosPlan)
		list.clear();
	src.m_arrRebarPlanSinchuk[1][2].clear();
	FillEveryStore(src);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { src.Serialize(ar); });
	CRimvoData dst(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { dst.Serialize(ar); });
	EXPECT_EQ(velmo_test::StoreBytes([&](CArchive& ar) { dst.Serialize(ar); }), bytes);
	const auto srcCycles = CycleStores(src), dstCycles = CycleStores(dst);
	for (size_t s = 0; s < srcCycles.size(); ++s)
	{
		ASSERT_EQ(dstCycles[s]->size(), 2u) << s;
		for (size_t c = 0; c < 2; ++c)
			EXPECT_EQ((*dstCycles[s])[c].m_dArrJointUp[0], (*srcCycles[s])[c].m_dArrJointUp[0]) << s;
	}
	const auto srcShapes = ShapeStores(src), dstShapes = ShapeStores(dst);
	for (size_t s = 0; s < srcShapes.size(); ++s)
	{
		ASSERT_EQ(dstShapes[s]->size(), 2u) << s;
		for (size_t c = 0; c < 2; ++c)
		{
			ASSERT_EQ((*dstShapes[s])[c].size(), 3u) << s;
			for (size_t k = 0; k < 3; ++k)
				EXPECT_STREQ((*dstShapes[s])[c][k].m_sName, (*srcShapes[s])[c][k].m_sName) << s;
		}
	}
	for (int s = 0; s < 2; ++s)
		for (int z = 0; z < 3; ++z)
			for (int l = 0; l < 2; ++l)
			{
				ASSERT_EQ(dst.m_arrRebarPlanSabogang[s][z][l].size(), 1u);
				EXPECT_STREQ(dst.m_arrRebarPlanSabogang[s][z][l][0].m_sName,
				             src.m_arrRebarPlanSabogang[s][z][l][0].m_sName);
			}
	for (int k = 0; k < CRimvoData::kMarkPlanLists; ++k)
	{
		ASSERT_EQ(dst.m_arrMarkPosPlan[k].size(), 1u);
		EXPECT_STREQ(dst.m_arrMarkPosPlan[k][0].first, src.m_arrMarkPosPlan[k][0].first);
	}
	for (auto* pList : {&dst.m_arrRebarJewon, &dst.m_arrRebarJewonGuard})
		ASSERT_EQ(pList->GetSize(), 3);
	EXPECT_STREQ(dst.m_arrRebarJewonGuard[2]->m_sMark, src.m_arrRebarJewonGuard[2]->m_sMark);
	EXPECT_EQ(dst.m_arrRebarJewonGuard[2]->m_dDia, 19.0);
	EXPECT_EQ(dst.m_dDiaRebar[7][1], src.m_dDiaRebar[7][1]);
	EXPECT_EQ(dst.m_dLengthMainDolchul[3][1], 107.0);
}
