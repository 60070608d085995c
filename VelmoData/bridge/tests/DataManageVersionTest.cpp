/*
 * Builds data-root blocks in the layouts of versions 0 to 4 from the fixture's bridge and checks
 * how a new root loads them. OldRootBytes writes the block, LoadWhole reads it and reports whether
 * any bytes were left over, and the tests then compare single values or whole stored blocks.
 * Writer and reader must agree on the order and presence of the parts, so a change to the root's
 * layout has to be matched here.
 */
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelDeduct.h"
#include "VelmoData/steeltable/SteelDefine.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelPrestress.h"
#include "VelmoData/steeltable/SteelRange.h"
#include "VelmoData/steeltable/SteelScallop.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoData/steeltable/SteelStud.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "VelmoData/steeltable/SteelWeld.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

using velmo_test::StoreBytes;

namespace
{
// A data-root block of an older version: the root's own items by hand, the
// parts through their own archives taken from a source root.
std::vector<BYTE> OldRootBytes(CDataManage& src, int nVersion, int nLegacyStuds)
{
	// The order of these writes is the layout itself: a part moved or left out shifts everything
	// the loader reads after it. The version comes first because it decides which later parts are
	// present.
	return StoreBytes([&](CArchive& ar) {
		ar << nVersion;
		src.GetLineInfoApp()->Serialize(ar);
		src.GetBridge()->Serialize(ar);
		src.GetOptionStd()->Serialize(ar);
		src.GetOwnGlobalOption()->Serialize(ar);
		src.GetSteel()->Serialize(ar);
		src.GetSteelMaterial()->Serialize(ar);
		src.GetSteelSection()->Serialize(ar);
		src.GetSteelDefine()->Serialize(ar);
		src.GetSteelRange()->Serialize(ar);
		src.GetSteelGrade()->Serialize(ar);
		src.GetSteelWeld()->Serialize(ar);
		src.GetSteelDeduct()->Serialize(ar);
		src.GetSteelBolt()->Serialize(ar);
		if (nVersion >= 3)
			src.GetSteelStud()->Serialize(ar);
		else
		{
			// Legacy stud list: int, count, then int and six doubles each.
			ar << 0 << nLegacyStuds;
			// A count of -1 is written as it stands and the loop adds no records, which gives the
			// damaged block used further down.
			for (int i = 0; i < nLegacyStuds; ++i)
			{
				ar << i;
				for (int k = 0; k < 6; ++k)
					ar << 99.0;
			}
		}
		src.GetSteelScallop()->Serialize(ar);
		src.GetSteelUWeight()->Serialize(ar);
		src.GetSteelConc()->Serialize(ar);
		src.GetCalcData()->Serialize(ar);
		// Version 4 carries the full deck block, versions 1 to 3 the older one, and version 0
		// none.
		if (nVersion >= 4)
			src.GetDeckData()->Serialize(ar);
		else if (nVersion >= 1)
			src.GetDeckData()->SerializeOlderBlock(ar);
		if (nVersion >= 1)
		{
			src.GetSteelPrestress()->Serialize(ar);
		}
		if (nVersion >= 2)
			src.GetDeckDataTU()->Serialize(ar);
	});
}

// Loads and tells whether every byte was read.
bool LoadWhole(CDataManage& dm, std::vector<BYTE> bytes)
{
	// The file reads straight from the vector's buffer, so the by-value parameter has to live
	// until the archive is closed.
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	dm.Serialize(ar);
	// Starting at 1 makes the result false unless the archive itself reports 0 bytes left.
	ULONGLONG nLeft = 1;
	ar.GetBytesLeft(nLeft);
	ar.Close();
	return nLeft == 0;
}

std::vector<BYTE> StudBytes(CDataManage& dm)
{
	return StoreBytes([&](CArchive& ar) { dm.GetSteelStud()->Serialize(ar); });
}
}  // namespace

class CDataManageVersions : public velmo_test::CBridgeFixture
{
};

TEST_F(CDataManageVersions, LegacyStudListIsReadAndDropped)
{
	for (int nStuds : {0, 3})
	{
		// The second root is never loaded; it supplies the stud table a new root starts with.
		CDataManage fresh, defaults;
		// Three legacy studs take 3 x (4 + 6 x 8) = 156 bytes, which must be consumed for the
		// scallop table after them to be read from its right place.
		EXPECT_TRUE(LoadWhole(fresh, OldRootBytes(*DM(), 2, nStuds))) << nStuds;
		EXPECT_EQ(StudBytes(fresh), StudBytes(defaults));
		EXPECT_EQ(fresh.GetBridge()->GetGirdersu(), 4);
		EXPECT_EQ(fresh.GetCalcData()->m_dFck, 30.0);
	}
}

TEST_F(CDataManageVersions, VersionsWithoutDeckOrTUData)
{
	// The newest layout: the same bytes as the root writes.
	EXPECT_EQ(OldRootBytes(*DM(), 4, 0), velmo_test::StoreRoot(*DM()));
	for (int v : {0, 1})
	{
		CDataManage fresh;
		EXPECT_TRUE(LoadWhole(fresh, OldRootBytes(*DM(), v, 1))) << v;
		EXPECT_EQ(fresh.GetBridge()->m_nQtyJigan, 3);
		EXPECT_EQ(fresh.GetOwnGlobalOption()->GetDesignStartNumberOfGirder(), 1);
	}
}

TEST_F(CDataManageVersions, EarlierDeckBlockStillLoads)
{
	DM()->GetDeckData()->m_dOption1 = 18.0;
	DM()->GetDeckData()->m_dCoverUp = 70.0;
	DM()->GetDeckData()->m_BMOption.m_dPaveThick = 95.0;
	for (int v : {1, 2, 3})
	{
		CDataManage fresh;
		EXPECT_TRUE(LoadWhole(fresh, OldRootBytes(*DM(), v, 1))) << v;
		// The earlier block holds the material values, nothing of the rest.
		EXPECT_EQ(fresh.GetDeckData()->m_dOption1, 18.0) << v;
		// The source had 70, so 60 shows that the cover did not travel in the earlier block.
		EXPECT_EQ(fresh.GetDeckData()->m_dCoverUp, 60.0) << v;
		EXPECT_EQ(fresh.GetDeckData()->m_BMOption.m_dPaveThick, 95.0) << v;
		// Saved, reopened and saved again: the same bytes.
		const std::vector<BYTE> saved = velmo_test::StoreRoot(fresh);
		CDataManage reopened;
		EXPECT_TRUE(LoadWhole(reopened, saved)) << v;
		EXPECT_EQ(velmo_test::StoreRoot(reopened), saved) << v;
	}
}

TEST_F(CDataManageVersions, DamagedRootBlocksAreRefused)
{
	const std::vector<BYTE> good = OldRootBytes(*DM(), 2, 2);
	const struct
	{
		const char* szWhat;
		std::vector<BYTE> bytes;
	} kCases[] = {
		{"truncated", std::vector<BYTE>(good.begin(), good.end() - 40)},
		{"negative legacy stud count", OldRootBytes(*DM(), 2, -1)},
		{"empty", std::vector<BYTE>()},
	};
	for (const auto& c : kCases)
	{
		CDataManage fresh;
		// A cause of -1 stands for a load that raised no error, so each damaged block must give
		// another value.
		EXPECT_NE(velmo_test::LoadErrorCause(c.bytes, [&](CArchive& ar) { fresh.Serialize(ar); }), -1) << c.szWhat;
	}
}
