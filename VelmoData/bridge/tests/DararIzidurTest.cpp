#include "VelmoData/bridge/DeckBridgeLink.h"
#include "VelmoData/bridge/SectionInputs.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include "platform/mfc/tests/ArchiveBytes.h"
#include "common/text/StationText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using velmo_test::CBridgeFixture;
using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{
struct OldBridgeArgs
{
	int nVersion = 7;
	int nSpans = 3;
	int nWalls = 1;
	int nWalls2 = 1;
	int nTendons = 1;
	int nSegments = 2;
	int nRowA = 3;  // stored count of row A entries of each support (version 9 on)
};

// A bridge archive of an older version written item by item; the girders
// and barriers write their own blocks.
std::vector<BYTE> OldBridgeBytes(const OldBridgeArgs& a)
{
	return StoreBytes([&](CArchive& ar) {
		const int v = a.nVersion;
		ar << v;
		ar << 2;  // girders
		for (int g = 0; g < 3; ++g)
		{
			CPlateGirderApp gir;
			gir.m_nLineNum = 0;
			velmo_test::AddFixtureBx(&gir, 100.0 * g, BX_STT_GIRDER);
			gir.Serialize(ar);
		}
		ar << a.nWalls;
		for (int i = 0; i < a.nWalls; ++i)
		{
			CCentSeparation cs;
			cs.SetSeperationType("방호벽(좌)");
			cs.Serialize(ar);
		}
		ar << a.nWalls2;
		for (int i = 0; i < a.nWalls2; ++i)
			ar << 1;
		for (const char* sz : {"교량", "발주", "시공", "제작", "현장", "설계"})
			ar << CString(sz);
		ar << 1 << 2 << 3.0 << 4.0 << 5.0 << 6;
		ar << CString("2 등급");
		ar << 0 << 1 << 500.0 << 60000.0 << a.nSpans << 900.0 << 950.0;
		ar << 1 << 120.0;                // double list
		ar << 1 << 30000.0 << 1.0;       // point list
		ar << 2;                         // tendon mode
		ar << a.nTendons;
		for (int i = 0; i < a.nTendons && i < 25; ++i)
			ar << 1000.0 << 150.0 + i << 0.0 << 1;
		for (int i = 0; i < 2 + 8; ++i)
			ar << 0.5;
		for (int i = 0; i < 6; ++i)
			ar << BYTE(1);
		for (int i = 0; i < 4 + 6; ++i)
			ar << 0.25;
		ar << BYTE(0) << BYTE(0);
		for (int i = 0; i < 4; ++i)
			ar << 0.75;
		ar << BYTE(0) << BYTE(0);
		for (int i = 0; i < 16; ++i)
			ar << double(i);
		ar << BYTE(1) << BYTE(2) << BYTE(3) << BYTE(4);
		if (v >= 9)
			ar << BYTE(5);
		ar << BYTE(6);
		CGridStringMatrix gridA, gridB;
		gridA.Serialize(ar);
		gridB.Serialize(ar);
		for (int i = 0; i < 9; ++i)
			ar << 0.0;
		for (int i = 0; i < 8; ++i)
			ar << 2;
		ar << 0.0;
		ar << 0 << 0 << 0.0 << 0 << BYTE(0) << BYTE(0) << 0.0;
		if (v >= 5)
			ar << 1300.0;
		ar << 0.0 << BYTE(0);
		ar << 0.0 << 0.0 << 0.0 << 0.0 << BYTE(0) << BYTE(0) << 0.0 << BYTE(0);
		ar << 11.0 << 240.0 << 12.0 << 40.0 << 75.0 << 0.0 << 0.0 << BYTE(1) << 0.0 << 9.0 << 0.0 << 300.0
		   << 300.0 << BYTE(0);
		for (int i = 0; i < 10; ++i)
			ar << BYTE(1);
		ar << 15.0 << 30.0;
		const int nSpanRows = (v >= 8) ? a.nSpans : 20;
		for (int i = 0; i < nSpanRows; ++i)
		{
			ar << 1000.0 * (i + 1) << 0 << 0;
			for (int k = 0; k < 5; ++k)
				ar << 0.0;
		}
		for (int j = 0; j <= nSpanRows; ++j)
		{
			ar << CString(j == 0 ? "A1" : "P") << 0.0 << 1.0;
			for (int k = 0; k < 6; ++k)
				ar << (k < 3 ? 10.0 * (j + 1) : 0.0) << 0.0;
			for (int k = 0; k < 10; ++k)
				ar << 0.0;
		}
		if (v >= 9)
		{
			for (int j = 0; j < 41; ++j)
				ar << a.nRowA;
			for (int i = 0; i < 4; ++i)
				ar << 1.0;
		}
		if (v >= 12)
			ar << 0 << 100.0 << 0.0;
		for (int i = 0; i < 12; ++i)
			ar << 1.0;
		ar << 0;
		if (v >= 6)
			ar << 1.0 << 1.0 << 1.0;
		for (int k = 0; k < 3; ++k)
		{
			for (int s = 0; s < 2; ++s)
			{
				ar << 1;
				for (int i = 0; i < 11; ++i)
					ar << 7.0;
			}
			for (int i = 0; i < 7; ++i)
				ar << 7.0;
		}
		ar << a.nSegments;
		for (int i = 0; i < 30; ++i)
			ar << 100.0 << 0 << 0 << 0;
		const int nPiers = (v >= 8) ? a.nSpans + 1 : 21;
		for (int j = 0; j < nPiers; ++j)
		{
			CPierInfo p;
			p.SetNumberPier(j);
			p.Serialize(ar);
		}
		for (int i = 0; i < 6; ++i)
			ar << 0.0;
		ar << 0;
		if (v >= 2)
		{
			for (int i = 0; i < 14; ++i)
				ar << 1.0;
			ar << CString("M20");
		}
		ar << 0 << 1 << 0 << 0 << 0;
		if (v >= 4)
			ar << 0;
		ar << 450.0;
		if (v >= 3)
			ar << BYTE(0) << BYTE(0);
		ar << 0.0 << 0.0;
		if (v >= 7)
			ar << 0.0 << 0.0 << 0.0;
		for (int i = 0; i < 30; ++i)
			ar << 2.0;
		if (v >= 1)
			ar << 0;
		if (v >= 9)
			ar << 1.0 << 2.0 << 3.0;
	});
}

void LoadBridge(CDararIzidur& b, const std::vector<BYTE>& bytes)
{
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
}
}  // namespace

TEST(DararIzidur, GirdersAndNeighbours)
{
	CDararIzidur b(NULL);
	b.MakeGirder(5);
	CPlateGirderApp* pCenter = b.GetGirder(-1);
	EXPECT_EQ(b.GetGirder(5), pCenter);
	EXPECT_EQ(b.GetGirder(-1)->GetNumberGirder(), -1);
	for (long i = 0; i < 5; ++i)
	{
		EXPECT_EQ(b.GetGirder(i)->m_pLeft, i > 0 ? b.GetGirder(i - 1) : nullptr);
		EXPECT_EQ(b.GetGirder(i)->m_pRight, i < 4 ? b.GetGirder(i + 1) : nullptr);
	}
	CPlateGirderApp* pG1 = b.GetGirder(1);
	b.MakeGirder(3);
	EXPECT_EQ(b.GetGirdersu(), 3);
	EXPECT_EQ(b.GetGirder(1), pG1);
	EXPECT_EQ(b.GetGirder(2)->m_pRight, nullptr);
	EXPECT_EQ(b.GetGirder(1)->m_pRight, b.GetGirder(2));
	EXPECT_EQ(b.GetGirder(3), pCenter);
	EXPECT_EQ(b.GetGirder(2)->GetNextGirder(), nullptr);
	b.MakeGirder(-1);
	EXPECT_EQ(b.GetGirdersu(), 3);

	EXPECT_EQ(b.GetStdMaxTendonHeight(), 0.0);
	b.m_nQtyTendon = 2;
	b.m_Tendon[0].dHeight = -5.0;
	b.m_Tendon[1].dHeight = 140.0;
	b.m_Tendon[2].dHeight = 900.0;  // not in use
	EXPECT_EQ(b.GetStdMaxTendonHeight(), 140.0);
	EXPECT_EQ(b.GetGuardWall(0), nullptr);
	b.MakeGuardWall(-2);
	EXPECT_EQ(b.GetGuardWallSu(), 0);
}

TEST_F(CBridgeFixture, BridgeQueries)
{
	CDararIzidurApp* pB = Bridge();
	EXPECT_EQ(pB->GetLengthBridge(), 100600.0 + 50.0 + 60.0);
	EXPECT_TRUE(pB->IsHapsung());
	EXPECT_TRUE(pB->IsTUGir());
	EXPECT_TRUE(pB->IsTUContinuousSpan());
	EXPECT_EQ(pB->GetNumberStartGirder(), 1);
	EXPECT_EQ(pB->GetAbutSu(), 2);
	EXPECT_EQ(pB->GetPierSu(), 2);
	EXPECT_TRUE(pB->IsAbutOnJiJum(3));
	EXPECT_FALSE(pB->IsAbutOnJiJum(1));
	pB->m_nTypeAbutOrPierAtStt = pB->m_nTypeAbutOrPierAtEnd = 1;
	EXPECT_EQ(pB->GetAbutSu(), 0);
	EXPECT_EQ(pB->GetPierSu(), 4);
	EXPECT_FALSE(pB->IsExtLine());
	EXPECT_EQ(pB->GetNumberGirderNearestToCenterLine(), 1);
	EXPECT_EQ(pB->GetSlab(SLAB_RIGHT), pB->GetSlabRight());
	EXPECT_EQ(pB->GetSlab(static_cast<SLAB_TYPE>(2)), nullptr);
	// On the straight alignment along x.
	EXPECT_EQ(pB->GetStationBridgeEnd(), 9700.0 + 100710.0);
	EXPECT_EQ(pB->GetAngleBridgeCenter(), CDPoint(1.0, 0.0));
	EXPECT_EQ(pB->GetRadiusMinTotalBridge(), 0.0);
	EXPECT_TRUE(pB->IsStraightLineTotalBridge());
	EXPECT_STREQ(pB->GetStationForStringOutDB(12345.0, 3, TRUE), GetStationText(12345.0, 3, TRUE, FALSE));
}

// A second project opened beside the first: each bridge keeps its own kind,
// numbering starts and stiffener gap.
TEST_F(CBridgeFixture, BridgeAnswersFromItsOwnProjectOptions)
{
	CDataManage other;
	ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
	other.GetOwnGlobalOption()->SetDesignBridgeType(0);
	other.GetOwnGlobalOption()->SetInsulationVStiffUF(5.0);
	CDararIzidurApp* pB = Bridge();
	EXPECT_TRUE(pB->IsTUGir());
	EXPECT_TRUE(pB->IsTUContinuousSpan());
	EXPECT_EQ(pB->GetNumberStartGirder(), 1);
	EXPECT_EQ(pB->GetNumberStartSplice(), 1);
	EXPECT_TRUE(other.GetBridge()->IsPlateGir());
	EXPECT_EQ(other.GetBridge()->GetNumberStartGirder(), 0);

	CVStiff* pBetween = new CVStiff;
	CSection* pMid = BxAt(2, 60000.0)->GetSection();
	pMid->SetenDetType(2);
	pMid->SetMemberObject(pBetween);
	pB->SetInsultionVStiff();
	EXPECT_EQ(pBetween->m_dGap[0], 35.0);
}

// No step types the warping spacing L: the layout step's spacing stands in,
// read as the step reads it, unless a spacing is stored.
TEST_F(CBridgeFixture, CrossBeamTermComesFromTheLayoutStep)
{
	CDararIzidurApp* pB = Bridge();
	struct
	{
		double dStored, dLayout, dTerm;
	} cases[] = {{0.0, 6250.0, 6250.0}, {0.0, 0.0, 5000.0}, {4000.0, 6250.0, 4000.0}, {-1.0, 7000.0, 7000.0}};
	for (const auto& c : cases)
	{
		pB->m_dCrossBeamTerm = c.dStored;
		pB->SetCrossBeamSpacing(c.dLayout);
		EXPECT_EQ(section_inputs::CrossBeamTerm(pB), c.dTerm) << c.dStored << " / " << c.dLayout;
	}
	EXPECT_EQ(section_inputs::CrossBeamTerm(nullptr), 0.0);
}

TEST_F(CBridgeFixture, SelfCheckMessages)
{
	AfxClearRecordedMessages();
	EXPECT_TRUE(Bridge()->CheckSelfData(FALSE));
	// A second girder start on girder 0 fails and is shown with the girder's place.
	velmo_test::AddFixtureBx(Girder(0), 50000.0, BX_STT_GIRDER);
	EXPECT_FALSE(Bridge()->CheckSelfData(FALSE));
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ(msgs[0].text, "G1 입력 데이터 오류\r\nBX_STT_GIRDER !=1\r\n");
}

// Checking every girder reports the bridge failed when any girder fails,
// not only when the last one does; no message is shown for it.
TEST_F(CBridgeFixture, SelfCheckOfEveryGirderFailsOnAnyFailingGirder)
{
	AfxClearRecordedMessages();
	EXPECT_TRUE(Bridge()->CheckSelfData(TRUE));
	velmo_test::AddFixtureBx(Girder(0), 50000.0, BX_STT_GIRDER);
	ASSERT_GT(Bridge()->GetGirdersu(), 1);
	EXPECT_FALSE(Bridge()->CheckSelfData(TRUE));
	EXPECT_NE(CPlateBasicIndex::m_sBxError.Find("BX_STT_GIRDER !=1"), -1);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(CBridgeFixture, BridgeArchiveRoundTrip)
{
	CDararIzidurApp* pB = Bridge();
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { pB->Serialize(ar); });
	CDataManage other;
	CDararIzidurApp* pC = other.GetBridge();
	LoadBytes(bytes, [&](CArchive& ar) { pC->Serialize(ar); });
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { pC->Serialize(ar); }), bytes);
	EXPECT_EQ(pC->m_dBracket[103], 11.0);
	EXPECT_EQ(pC->m_dBracket[94], 20.0);
	EXPECT_EQ(pC->m_sBoltSize, CString("M24"));
	EXPECT_EQ(pC->m_nValueT2, 2);
	EXPECT_EQ(pC->GetPierInfo(3)->IsAbut(), TRUE);
	EXPECT_EQ(pC->GetPierInfo(2)->GetNumberPier(), 2);
}

// The support records answer the kind the bridge gives each support: the
// span steps keep the abutment bit in step with the start and end kinds, and
// a project stored with the bit clear on its end supports reads with it set.
TEST_F(CBridgeFixture, SupportRecordsTakeTheBridgesSupportKinds)
{
	CDararIzidurApp* pB = Bridge();
	const long n = velmo_test::kFixtureSpans;
	// The bytes of support record j as stored: version 0, flag word, pier
	// number j, then the first dimension (T1 = 300).
	auto RecordAt = [](std::vector<BYTE>& b, long nFlag, long j) -> BYTE* {
		std::vector<BYTE> key(12 + sizeof(double));
		const int32_t head[3] = {0, (int32_t)nFlag, (int32_t)j};
		const double dT1 = 300.0;
		std::memcpy(key.data(), head, 12);
		std::memcpy(key.data() + 12, &dT1, sizeof dT1);
		auto it = std::search(b.begin(), b.end(), key.begin(), key.end());
		return it == b.end() ? nullptr : &*it;
	};
	struct Case
	{
		long nStt, nEnd;  // 0 abutment, 1 pier
		long nFlag0;      // support 0's flag word after reading
		BOOL bAbutEnd;
	} cases[] = {{0, 0, 0x13, TRUE}, {1, 0, 0x12, TRUE}, {0, 1, 0x13, FALSE}, {1, 1, 0x12, FALSE}};
	for (const Case& c : cases)
	{
		const std::string at = "start " + std::to_string(c.nStt) + ", end " + std::to_string(c.nEnd);
		for (long j = 0; j <= n; ++j)
			pB->GetPierInfo(j)->SetFlag(0);
		pB->GetPierInfo(0)->SetFlag(0x12);
		pB->m_nTypeAbutOrPierAtStt = c.nStt;
		pB->m_nTypeAbutOrPierAtEnd = c.nEnd;
		// Written, an end abutment's record carries the bit.
		std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { pB->Serialize(ar); });
		// An older project: no support carries the bit; support 0 keeps its other bits.
		BYTE* p0 = RecordAt(bytes, c.nStt == 0 ? 0x13 : 0x12, 0);
		BYTE* pN = RecordAt(bytes, c.nEnd == 0 ? 0x1 : 0x0, n);
		ASSERT_NE(p0, nullptr) << at;
		ASSERT_NE(pN, nullptr) << at;
		const int32_t nOld0 = 0x12, nOldN = 0;
		std::memcpy(p0 + 4, &nOld0, 4);
		std::memcpy(pN + 4, &nOldN, 4);
		CDataManage other;
		CDararIzidurApp* pC = other.GetBridge();
		LoadBytes(bytes, [&](CArchive& ar) { pC->Serialize(ar); });
		EXPECT_EQ(pC->GetPierInfo(0)->GetFlag(), c.nFlag0) << at;
		EXPECT_EQ(pC->GetPierInfo(n)->IsAbut(), c.bAbutEnd) << at;
		for (long j = 1; j < n; ++j)
			EXPECT_FALSE(pC->GetPierInfo(j)->IsAbut()) << at << ", support " << j;
	}

	// The steps set the bit from the kinds, and clear it where a pier stands.
	for (long j = 0; j <= n; ++j)
		pB->GetPierInfo(j)->SetFlag(0x1);
	pB->m_nTypeAbutOrPierAtStt = 1;
	pB->m_nTypeAbutOrPierAtEnd = 0;
	pB->SetPierInfoAbutByJijum();
	for (long j = 0; j <= n; ++j)
		EXPECT_EQ(pB->GetPierInfo(j)->IsAbut(), pB->IsAbutOnJiJum(j)) << j;
	// The end abutment answers an abutment's seat, the start pier a pier's cap.
	EXPECT_DOUBLE_EQ(pB->GetPierInfo(n)->GetWidth(), 1450.0);
	EXPECT_DOUBLE_EQ(pB->GetPierInfo(n)->GetHeight(), 2500.0);
	EXPECT_DOUBLE_EQ(pB->GetPierInfo(0)->GetWidth(), 2500.0);
	EXPECT_DOUBLE_EQ(pB->GetPierInfo(0)->GetHeight(), 10000.0);
}

namespace
{
struct BindConc
{
	double b, h, S1, S2, C1, C2;
};

BindConc BindConcOf(const CDararIzidur& br)
{
	return {br.m_dWidthBindConc, br.m_dHeightBindConc, br.m_dDepthBindConcEmbed, br.m_dDepthGirderEmbed,
		br.m_dLengthBindConcStt, br.m_dLengthBindConcEnd};
}

void ExpectBindConc(const CDararIzidur& br, const BindConc& e)
{
	const BindConc a = BindConcOf(br);
	EXPECT_EQ(a.b, e.b);
	EXPECT_EQ(a.h, e.h);
	EXPECT_EQ(a.S1, e.S1);
	EXPECT_EQ(a.S2, e.S2);
	EXPECT_EQ(a.C1, e.C1);
	EXPECT_EQ(a.C2, e.C2);
}

constexpr BindConc kTUDefault = {1600.0, 450.0, 36.0, 225.0, 100.0, 100.0};
constexpr BindConc kNoBindConc = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
// The restraint concrete of version 14: six doubles; then, closing a
// version 15 record, the slab-end dimension C and the cantilever-haunch flag.
constexpr size_t kBindConcBytes = 6 * sizeof(double);
constexpr size_t kSlabEndBytes = sizeof(double) + sizeof(int);

// An older record of the same bridge: the current one less its later items.
std::vector<BYTE> AsVersion(std::vector<BYTE> bytes, int v)
{
	std::memcpy(bytes.data(), &v, sizeof v);
	bytes.resize(bytes.size() - kSlabEndBytes - (v < 14 ? kBindConcBytes : 0));
	return bytes;
}
std::vector<BYTE> AsVersion13(std::vector<BYTE> bytes) { return AsVersion(std::move(bytes), 13); }

// The bytes of a data root with its bridge block replaced.
std::vector<BYTE> WithBridgeBlock(const std::vector<BYTE>& root, const std::vector<BYTE>& bridge, const std::vector<BYTE>& by)
{
	const auto at = std::search(root.begin(), root.end(), bridge.begin(), bridge.end());
	EXPECT_NE(at, root.end());
	std::vector<BYTE> out(root.begin(), at);
	out.insert(out.end(), by.begin(), by.end());
	out.insert(out.end(), at + static_cast<std::ptrdiff_t>(bridge.size()), root.end());
	return out;
}
}  // namespace

TEST_F(CBridgeFixture, RestraintConcreteDefaultsAndArchive)
{
	// A bridge made while the options name turnover girders has the
	// restraint concrete of a new one, others none.
	ExpectBindConc(*Bridge(), kTUDefault);
	for (long nType : {0L, 1L, 2L})
	{
		DM()->GetOwnGlobalOption()->SetDesignBridgeType(nType);
		CDararIzidur made(NULL);
		ExpectBindConc(made, nType == 2 ? kTUDefault : kNoBindConc);
	}

	CDararIzidurApp* pB = Bridge();
	pB->m_dWidthBindConc = 1800.0;
	pB->m_dHeightBindConc = 500.0;
	pB->m_dDepthBindConcEmbed = 40.0;
	pB->m_dDepthGirderEmbed = 200.0;
	pB->m_dLengthBindConcStt = 120.0;
	pB->m_dLengthBindConcEnd = 130.0;
	// The record's own block; the bridge's slab edges follow it in a file.
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { pB->CDararIzidur::Serialize(ar); });
	int v = 0;
	std::memcpy(&v, bytes.data(), sizeof v);
	EXPECT_EQ(v, CDararIzidur::kVersion);
	// Before the slab-end items, in the order b, h, S1, S2, C1, C2.
	double tail[6];
	std::memcpy(tail, bytes.data() + bytes.size() - kSlabEndBytes - kBindConcBytes, kBindConcBytes);
	EXPECT_EQ(tail[0], 1800.0);
	EXPECT_EQ(tail[3], 200.0);
	EXPECT_EQ(tail[5], 130.0);
	CDataManage other;
	CDararIzidurApp* pC = other.GetBridge();
	LoadBytes(bytes, [&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); });
	ExpectBindConc(*pC, {1800.0, 500.0, 40.0, 200.0, 120.0, 130.0});
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); }), bytes);

	// A version 13 record reads everything else as before and takes the
	// defaults of the bridge type; storing it again writes the current version.
	other.GetOwnGlobalOption()->SetDesignBridgeType(2);
	LoadBytes(AsVersion13(bytes), [&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); });
	ExpectBindConc(*pC, kTUDefault);
	EXPECT_EQ(pC->m_sBoltSize, CString("M24"));
	EXPECT_EQ(pC->m_dValueL8[2], pB->m_dValueL8[2]);
	pC->m_dWidthBindConc = 1800.0;
	pC->m_dHeightBindConc = 500.0;
	pC->m_dDepthBindConcEmbed = 40.0;
	pC->m_dDepthGirderEmbed = 200.0;
	pC->m_dLengthBindConcStt = 120.0;
	pC->m_dLengthBindConcEnd = 130.0;
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); }), bytes);
}

// The start-side slab-end dimension C and the cantilever-haunch flag close
// the record and are read back as stored; a record before 15 gives 200 and
// no cantilever haunch, whatever the project it is read into held.  The
// deck's haunch queries answer the stored flag.
TEST_F(CBridgeFixture, SlabEndCAndTheCantileverHaunchFlagAreKept)
{
	CDararIzidurApp* pB = Bridge();
	EXPECT_EQ(pB->m_dSlabEndCStt, 200.0);
	EXPECT_EQ(pB->m_nCantileverHunch, 0);
	pB->m_dSlabEndCStt = 350.0;
	pB->m_nCantileverHunch = 1;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { pB->CDararIzidur::Serialize(ar); });
	double dC = 0;
	int nFlag = 0;
	std::memcpy(&dC, bytes.data() + bytes.size() - kSlabEndBytes, sizeof dC);
	std::memcpy(&nFlag, bytes.data() + bytes.size() - sizeof(int), sizeof nFlag);
	EXPECT_EQ(dC, 350.0);
	EXPECT_EQ(nFlag, 1);

	CDataManage other;
	CDararIzidurApp* pC = other.GetBridge();
	LoadBytes(bytes, [&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); });
	EXPECT_EQ(pC->m_dSlabEndCStt, 350.0);
	EXPECT_EQ(pC->m_nCantileverHunch, 1);
	CDeckBridgeLink link(&other);
	EXPECT_TRUE(link.IsCantileverHunch());

	for (int v : {13, 14})
	{
		LoadBytes(AsVersion(bytes, v), [&](CArchive& ar) { pC->CDararIzidur::Serialize(ar); });
		EXPECT_EQ(pC->m_dSlabEndCStt, 200.0) << v;
		EXPECT_EQ(pC->m_nCantileverHunch, 0) << v;
		EXPECT_FALSE(link.IsCantileverHunch()) << v;
	}
}

// A bridge assigned from another stores the same record: every stored
// value is carried, the ones that close the record too.
TEST(DararIzidur, AnAssignedBridgeStoresWhatItsSourceStores)
{
	CDararIzidur src(NULL);
	src.MakeGuardWall(2);
	src.GetGuardWall(1)->m_nPlace = 2;
	src.m_sNameBridge = "교량";
	src.m_nQtyJigan = 2;
	src.m_dLengthJigan[1] = 35000.0;
	src.m_nQtyHDanNode = 3;
	src.m_dLengthHDan[2] = 450.0;
	src.m_dBracket[103] = 12.0;
	src.m_nHBracingLevelKind = 2;
	src.m_dWidthBindConc = 1700.0;
	src.m_bApplyCrossBeamHunch = FALSE;
	src.m_dSlabEndCStt = 350.0;
	src.m_nCantileverHunch = 1;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });

	CDararIzidur copy(NULL);
	copy = src;
	EXPECT_EQ(copy.m_dSlabEndCStt, 350.0);
	EXPECT_EQ(copy.m_nCantileverHunch, 1);
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }), bytes);
}

// The cantilever has a haunch of its own where its underside steps: the
// bridge's cantilever step switch with a step list, kept by the project.  A
// bridge without the step (every bridge the steps make) has none; a step
// list without the switch does not count, nor the switch without a list.
TEST_F(CBridgeFixture, TheCantileverHaunchFollowsTheCantileverStep)
{
	CDararIzidurApp* pB = Bridge();
	DM()->GetDeckData()->m_pDB = pB;
	struct Case
	{
		BYTE cSwitch;
		int nSteps;
		bool bHunch;
	} cases[] = {{0, 0, false}, {1, 0, false}, {0, 2, false}, {1, 2, true}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << int(c.cSwitch) << " " << c.nSteps);
		pB->m_nCantileverHunch = 0;
		pB->m_cValueJ = c.cSwitch;
		pB->m_arrCantileverStep.RemoveAll();
		for (int i = 0; i < c.nSteps; ++i)
			pB->m_arrCantileverStep.Add(400.0 + i);
		CDataManage reopened;
		velmo_test::LoadRoot(reopened, velmo_test::StoreRoot(*DM()));
		reopened.GetDeckData()->m_pDB = reopened.GetBridge();
		CDeckBridgeLink link(&reopened);
		EXPECT_EQ(link.IsCantileverHunch() != FALSE, c.bHunch);
	}
}

// W of the slab step, the reference-depth position, is kept by the project
// and read by the deck: the cross-beam haunch bar grows by six times it.
TEST_F(CBridgeFixture, TheReferenceDepthPositionReachesTheDeckAfterReopening)
{
	CDararIzidurApp* pB = DM()->GetBridge();
	// The first Bx of girder 1 that holds a cross beam.
	auto crossBeamBx = [](CPlateGirderApp* pGir) -> CPlateBasicIndex* {
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		{
			CPlateBasicIndex* p = pGir->GetBx(pos);
			if (p->GetSection() != nullptr && p->GetSection()->GetCrossBeam() != nullptr)
				return p;
		}
		return nullptr;
	};
	CPlateBasicIndex* pBx = crossBeamBx(pB->GetGirder(1));
	ASSERT_NE(pBx, nullptr);
	// The document hands the deck its bridge.
	DM()->GetDeckData()->m_pDB = pB;
	pB->m_dSlab[6] = 0.0;
	const double dAtZero = DM()->GetDeckData()->GetLengthCrossBeamHunchRebar(pBx, FALSE);
	for (double dW : {75.0, -40.0})
	{
		SCOPED_TRACE(dW);
		pB->m_dSlab[6] = dW;
		CDataManage reopened;
		velmo_test::LoadRoot(reopened, velmo_test::StoreRoot(*DM()));
		EXPECT_EQ(reopened.GetBridge()->m_dSlab[6], dW);
		reopened.GetDeckData()->m_pDB = reopened.GetBridge();
		CDeckBridgeLink link(&reopened);
		const CRimvoBridge::SlabDims d = link.GetSlabDims();
		EXPECT_EQ(d.dRefPos, dW);
		// No step enters the end flags: the end tapers rise to the plain bottom.
		EXPECT_EQ(d.nFlagS, 0);
		EXPECT_EQ(d.nFlagE, 0);
		CPlateBasicIndex* pBxBack = crossBeamBx(reopened.GetBridge()->GetGirder(1));
		ASSERT_NE(pBxBack, nullptr);
		EXPECT_NEAR(reopened.GetDeckData()->GetLengthCrossBeamHunchRebar(pBxBack, FALSE), dAtZero + 6.0 * dW, 1e-9);
	}
}

TEST_F(CBridgeFixture, OlderProjectTakesTheRestraintConcreteOfItsBridgeType)
{
	// The bridge is read before the options that tell its type: an older
	// plate-girder project read into a turnover-girder one has none, an
	// older turnover-girder project read into a plate-girder one the defaults.
	const struct
	{
		long nFileType;
		long nLoaderType;
		BindConc expected;
	} kCases[] = {{0, 2, kNoBindConc}, {2, 0, kTUDefault}, {2, 2, kTUDefault}};
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(c.nFileType);
		DM()->GetOwnGlobalOption()->SetDesignBridgeType(c.nFileType);
		Bridge()->m_dWidthBindConc = 1234.0;
		const std::vector<BYTE> bridge = StoreBytes([&](CArchive& ar) { Bridge()->CDararIzidur::Serialize(ar); });
		const std::vector<BYTE> root = WithBridgeBlock(velmo_test::StoreRoot(*DM()), bridge, AsVersion13(bridge));
		CDataManage loader;
		loader.GetOwnGlobalOption()->SetDesignBridgeType(c.nLoaderType);
		loader.GetBridge()->m_dWidthBindConc = 999.0;
		velmo_test::LoadRoot(loader, root);
		EXPECT_EQ(loader.GetOwnGlobalOption()->GetDesignBridgeType(), c.nFileType);
		ExpectBindConc(*loader.GetBridge(), c.expected);
		// A current project keeps what it holds.
		velmo_test::LoadRoot(loader, velmo_test::StoreRoot(*DM()));
		EXPECT_EQ(loader.GetBridge()->m_dWidthBindConc, 1234.0);
	}
}

TEST(DararIzidur, Version7Archive)
{
	CDararIzidur b(NULL);
	b.m_dValueD[1] = 42.0;
	OldBridgeArgs a;
	LoadBridge(b, OldBridgeBytes(a));
	EXPECT_EQ(b.GetGirdersu(), 2);
	EXPECT_EQ(b.GetGirder(1)->GetBxList().GetCount(), 1);
	EXPECT_EQ(b.GetGuardWallSu(), 1);
	EXPECT_EQ(b.GetGuardWall(0)->m_nPlace, 1);
	EXPECT_STREQ(b.m_sNameDesigner, "설계");
	EXPECT_EQ(b.m_nQtyJigan, 3);
	// Twenty spans and 21 supports whatever the span count.
	EXPECT_EQ(b.m_dLengthJigan[19], 20000.0);
	EXPECT_STREQ(b.m_strJijumName[20], "P");
	EXPECT_EQ(b.GetPierInfo(20)->GetNumberPier(), 20);
	// Used entries of row A counted; 4th end switch copied; slab value 5 forced.
	EXPECT_EQ(b.m_nJijumRowACount[0], 3);
	EXPECT_EQ(b.m_nJijumRowACount[30], 0);
	EXPECT_EQ(b.m_cGirderEndSwitch[4], 4);
	EXPECT_EQ(b.m_cGirderEndSwitch[5], 6);
	EXPECT_EQ(b.m_dSlab[4], 5.0);
	EXPECT_EQ(b.m_dSlab[1], 240.0);
	EXPECT_EQ(b.m_dValueH7, 1300.0);
	EXPECT_EQ(b.m_dValueM4[0], 1.0);
	EXPECT_EQ(b.m_dValueB[4], 0.0);
	EXPECT_EQ(b.m_sBoltSize, CString("M20"));
	// What version 7 lacks keeps its value.
	EXPECT_EQ(b.m_dValueD[1], 42.0);
	EXPECT_EQ(b.m_nValueT2, 2);
	EXPECT_EQ(b.m_nHBracingLevelKind, 1);
	EXPECT_EQ(b.m_dValueL8[2], 70.0);
	EXPECT_EQ(b.m_nSearchIP, 0);
}

TEST(DararIzidur, DamagedCountsAreRefused)
{
	const struct
	{
		const char* szWhat;
		OldBridgeArgs a;
	} kCases[] = {
		{"span count 41", {9, 41, 1, 1, 1, 2}},
		{"negative span count", {9, -1, 1, 1, 1, 2}},
		{"tendon count 21", {9, 3, 1, 1, 21, 2}},
		{"segment count 31", {9, 3, 1, 1, 1, 31}},
		{"second barrier count differs", {9, 3, 1, 2, 1, 2}},
		{"negative barrier count", {9, 3, -1, -1, 1, 2}},
		{"row A count 7 of 6 places", {9, 3, 1, 1, 1, 2, 7}},
		{"negative row A count", {9, 3, 1, 1, 1, 2, -1}},
	};
	for (const auto& c : kCases)
	{
		CDararIzidur b(NULL);
		EXPECT_EQ(LoadErrorCause(OldBridgeBytes(c.a), [&](CArchive& ar) { b.Serialize(ar); }), CArchiveException::badData)
			<< c.szWhat;
	}
	OldBridgeArgs ok;
	ok.nVersion = 9;
	std::vector<BYTE> bytes = OldBridgeBytes(ok);
	CDararIzidur good(NULL);
	LoadBridge(good, bytes);
	EXPECT_EQ(good.m_nJijumRowACount[40], 3);
	EXPECT_EQ(good.m_dValueL8[2], 3.0);
	bytes.resize(bytes.size() - 7);
	CDararIzidur cut(NULL);
	EXPECT_EQ(LoadErrorCause(bytes, [&](CArchive& ar) { cut.Serialize(ar); }), CArchiveException::endOfFile);
}

TEST_F(CBridgeFixture, TurnoverGirderStiffenerGaps)
{
	// Vertical stiffeners as the members of two sections of girder 2: at a
	// support and between supports.
	CVStiff* pAtPier = new CVStiff;
	CVStiff* pBetween = new CVStiff;
	CSection* pPier = BxAt(2, 40000.0)->GetSection();
	CSection* pMid = BxAt(2, 60000.0)->GetSection();
	pPier->SetenDetType(2);
	pPier->SetMemberObject(pAtPier);
	pMid->SetenDetType(2);
	pMid->SetMemberObject(pBetween);
	Bridge()->SetInsultionVStiff();
	EXPECT_EQ(pBetween->m_dGap[0], 35.0);
	EXPECT_EQ(pBetween->m_dGap[2], 35.0);
	EXPECT_EQ(pBetween->m_dGap[1], 0.0);
	EXPECT_EQ(pAtPier->m_dGap[0], 0.0);

	pBetween->m_dGap[0] = 1.0;
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(1);
	Bridge()->SetInsultionVStiff();
	EXPECT_EQ(pBetween->m_dGap[0], 1.0);
}
