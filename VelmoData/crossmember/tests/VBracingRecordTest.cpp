// Vertical bracing record: defaults, archive versions, damaged records,
// the input's copy and the ownership of its rolled sections.

#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{
using Bytes = std::vector<BYTE>;

Bytes StoreBracing(CVBracing& v)
{
	return StoreBytes([&](CArchive& ar) { v.Serialize(ar); });
}

void Fill(CVBracing& v)
{
	v.m_uL2 = 260.0;
	v.m_C4 = 190.0;
	v.m_RH2 = 210.0;
	v.m_dCutSize = 12.0;
	v.m_c2RG = -1.0;
	v.m_S = 75.0;
	v.SetType(1);
	v.m_ZzsBoltSize = "M24";
	v.m_nAnchorsu = 10;
	v.m_nLevelType = 1;
	v.m_nLoadReset = 1;
	v.m_bLevelGusset = TRUE;
	v.m_bSymmetric = TRUE;
	v.m_uC = 75;
	v.m_dE = 45.0;
	v.m_T = 16.0;
	v.m_dEndOffset[7] = 33.0;
	v.m_dAnchorDis[9] = 400.0;
	v.m_vW1G = 110.0;
	v.m_bBoltIntervalApply = TRUE;
	v.SetSectionCheck(TRUE);
	v.GetVStiff()->m_dWidth[1] = 170.0;
	for (long k = 0; k < 3; ++k)
	{
		v.GetSteelMaterialData(k)->m_nType = CSteelMaterialData::STEELTYPE_CT;
		v.GetSteelMaterialData(k)->m_dH = 100.0 + k;
	}
}

size_t VBracingSteelRecordSize()
{
	CSteelMaterialData d;
	return StoreBytes([&](CArchive& ar) { d.Serialize(ar); }).size();
}
}  // namespace

TEST(VBracing, DefaultsAndSplices)
{
	CVBracing v;
	EXPECT_STREQ(v.GetRuntimeClass()->m_lpszClassName, "CPlateBxObject");
	EXPECT_EQ(v.m_LH1, 200.0);
	EXPECT_EQ(v.m_S, 70.0);
	EXPECT_EQ(v.m_uB, 3);
	EXPECT_EQ(v.m_dC, 60);
	EXPECT_STREQ(v.m_ZzsBoltSize, "M22");
	ASSERT_NE(v.GetVStiff(), nullptr);
	for (long k = 0; k < 3; ++k)
		EXPECT_NE(v.GetSteelMaterialData(k), nullptr);
	EXPECT_EQ(v.GetSteelMaterialData(3), nullptr);
	EXPECT_EQ(v.GetSteelMaterialData(-1), nullptr);

	const struct { long nSplice; long nKind; double d; } kCases[] = {{0, 0, 340}, {0, 1, 300}, {1, 0, 240},
		{2, 1, 300}, {3, 1, 250}, {4, 0, 220}, {4, 1, 360}, {5, 0, 0}, {-1, 2, 0}, {2, 3, 0}};
	for (const auto& c : kCases)
		EXPECT_EQ(v.GetJewonSplice(c.nSplice, c.nKind), c.d) << c.nSplice << " " << c.nKind;
	for (long k = 0; k < 5; ++k)
		EXPECT_EQ(v.GetJewonSplice(k, 2), 15.0);
	// Without a Bx there is no frame to measure.
	EXPECT_EQ(v.GetLengthFrameLine(4), 0.0);
	EXPECT_EQ(v.GetVectorFrame(0), CDPoint(1.0, 0.0));
	EXPECT_EQ(v.GetVectorPlan(), CDPoint(0.0, 0.0));
	EXPECT_FALSE(v.IsSkew());
}

TEST(VBracing, ArchiveVersions)
{
	CVBracing a;
	Fill(a);
	const Bytes bytes = StoreBracing(a);
	CVBracing b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_uL2, 260.0);
	EXPECT_EQ(b.m_C4, 190.0);
	EXPECT_EQ(b.m_RH2, 210.0);
	EXPECT_EQ(b.m_dCutSize, 12.0);
	EXPECT_EQ(b.m_c2RG, -1.0);
	EXPECT_EQ(b.m_S, 75.0);
	EXPECT_EQ(b.GetType(), 1);
	EXPECT_STREQ(b.m_ZzsBoltSize, "M24");
	EXPECT_EQ(b.m_nAnchorsu, 10);
	EXPECT_EQ(b.m_nLevelType, 1);
	EXPECT_EQ(b.m_nLoadReset, 0);  // set back after every load
	EXPECT_TRUE(b.m_bLevelGusset);
	EXPECT_TRUE(b.m_bSymmetric);
	EXPECT_EQ(b.m_uC, 75);
	EXPECT_EQ(b.m_dE, 45.0);
	EXPECT_EQ(b.m_T, 16.0);
	EXPECT_EQ(b.m_dEndOffset[7], 33.0);
	EXPECT_EQ(b.m_dAnchorDis[9], 400.0);
	EXPECT_EQ(b.m_vW1G, 110.0);
	EXPECT_TRUE(b.m_bBoltIntervalApply);
	EXPECT_TRUE(b.IsSectionCheck());
	EXPECT_EQ(b.GetVStiff()->m_dWidth[1], 170.0);
	for (long k = 0; k < 3; ++k)
		EXPECT_EQ(b.GetSteelMaterialData(k)->m_dH, 100.0 + k);

	for (size_t n = 1; n < bytes.size(); n += 7)
	{
		CVBracing c;
		const int nCause = LoadErrorCause(Bytes(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(n)),
			[&](CArchive& ar) { c.Serialize(ar); });
		EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badData) << n;
	}

	// Version 1 has no section check, version 0 no rolled sections either.
	const size_t nAtVersion = 8;
	Bytes v1(bytes.begin(), bytes.end() - 4);
	const int32_t n1 = 1;
	std::memcpy(&v1[nAtVersion], &n1, 4);
	CVBracing d;
	LoadBytes(v1, [&](CArchive& ar) { d.Serialize(ar); });
	EXPECT_FALSE(d.IsSectionCheck());
	EXPECT_EQ(d.GetSteelMaterialData(2)->m_dH, 102.0);

	Bytes v0(v1.begin(), v1.end() - static_cast<std::ptrdiff_t>(3 * VBracingSteelRecordSize()));
	const int32_t n0 = 0;
	std::memcpy(&v0[nAtVersion], &n0, 4);
	CVBracing e;
	LoadBytes(v0, [&](CArchive& ar) { e.Serialize(ar); });
	EXPECT_EQ(e.GetSteelMaterialData(2)->m_dH, 0.0);
	EXPECT_EQ(e.m_vW1G, 110.0);
}

TEST(VBracing, AnchorCountBeyondItsSpacingsRefused)
{
	CVBracing a;
	const Bytes bytes = StoreBracing(a);
	// Bx part, version, stiffener record, 33 doubles, S, type, bolt size.
	const size_t nStiff = StoreBytes([&](CArchive& ar) { a.GetVStiff()->Serialize(ar); }).size();
	const size_t nAtAnchor = 8 + 4 + nStiff + 33 * 8 + 8 + 4 + 4;
	for (int32_t n : {11, -1})
	{
		Bytes bad = bytes;
		std::memcpy(&bad[nAtAnchor], &n, 4);
		CVBracing b;
		EXPECT_EQ(LoadErrorCause(bad, [&](CArchive& ar) { b.Serialize(ar); }), CArchiveException::badData) << n;
	}
}

TEST(VBracing, CopyAndSteelRecords)
{
	CVBracing a;
	Fill(a);
	CVBracing b;
	b.m_vWG = 175.0;
	b.m_vTG = 14.0;
	b.m_dAnchorDis[3] = 321.0;
	b.m_dBoltInterval = 70.0;
	b <<= a;
	EXPECT_EQ(b.m_uL2, 260.0);
	EXPECT_EQ(b.m_c2RG, -1.0);
	EXPECT_EQ(b.m_dEndOffset[7], 33.0);
	EXPECT_EQ(b.m_uC, 75);
	EXPECT_EQ(b.GetType(), 1);
	EXPECT_STREQ(b.m_ZzsBoltSize, "M24");
	EXPECT_EQ(b.m_nAnchorsu, 10);
	EXPECT_TRUE(b.m_bSymmetric);
	// The stiffener data, anchor spacings, pitch settings, section check
	// and rolled sections stay.
	EXPECT_EQ(b.m_vWG, 175.0);
	EXPECT_EQ(b.m_vTG, 14.0);
	EXPECT_EQ(b.m_vW1G, 0.0);
	EXPECT_EQ(b.m_dAnchorDis[3], 321.0);
	EXPECT_EQ(b.m_dAnchorDis[9], 0.0);
	EXPECT_EQ(b.m_dBoltInterval, 70.0);
	EXPECT_FALSE(b.m_bBoltIntervalApply);
	EXPECT_FALSE(b.IsSectionCheck());
	EXPECT_EQ(b.GetSteelMaterialData(0)->m_dH, 0.0);
	EXPECT_EQ(b.GetVStiff()->m_dWidth[1], 150.0);

	// Taking another bracing's sections copies their values: each bracing
	// keeps its own records, so both can be destroyed.
	CSteelMaterialData* pOwn = b.GetSteelMaterialData(2);
	for (long k = 0; k < 3; ++k)
		b.SetSteelMaterialData(a.GetSteelMaterialData(k), k);
	EXPECT_EQ(b.GetSteelMaterialData(2), pOwn);
	EXPECT_EQ(b.GetSteelMaterialData(2)->m_dH, 102.0);
	EXPECT_EQ(b.GetSteelMaterialData(2)->m_nType, CSteelMaterialData::STEELTYPE_CT);
	EXPECT_NE(b.GetSteelMaterialData(0), a.GetSteelMaterialData(0));
	CSteelMaterialData local;
	local.m_dB = 65.0;
	b.SetSteelMaterialData(&local, 1);
	b.SetSteelMaterialData(&local, 3);
	EXPECT_EQ(b.GetSteelMaterialData(1)->m_dB, 65.0);
}
