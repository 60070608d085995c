#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelStud.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using velmo_test::CBridgeFixture;
using velmo_test::LoadRoot;
using velmo_test::StoreRoot;

namespace
{
// The files of this test program go to one scratch folder, removed when it ends.
std::string TempPath(const char* szName)
{
	static const velmo_test::ScratchDir dir("velmo-data");
	return dir.File(szName);
}

std::vector<BYTE> ReadFileBytes(const std::string& sPath)
{
	std::ifstream in(sPath, std::ios::binary);
	return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(CBridgeFixture, RootStoredAndReadIntoAFreshRootIsEqual)
{
	// The material values the design basics hand to the deck are kept.
	DM()->GetDeckData()->m_dFy = 35.0;
	DM()->GetDeckData()->m_dOption1 = 18.0;
	const std::vector<BYTE> bytes = StoreRoot(*DM());
	int nVersion = 0;
	std::memcpy(&nVersion, bytes.data(), 4);
	EXPECT_EQ(nVersion, CDataManage::kVersion);

	CDataManage fresh;
	LoadRoot(fresh, bytes);
	// Every stored value: the fresh root writes the same block.
	EXPECT_EQ(StoreRoot(fresh), bytes);

	CDararIzidurApp* pB = fresh.GetBridge();
	ASSERT_EQ(pB->GetGirdersu(), 4);
	EXPECT_EQ(pB->m_nQtyJigan, 3);
	EXPECT_STREQ(pB->m_sNameBridge, "시험교");
	EXPECT_STREQ(pB->m_strJijumName[3], "A2");
	EXPECT_EQ(pB->m_vAngJijum[1], CDPoint(0.6, 0.8));
	EXPECT_EQ(pB->GetGuardWallSu(), 2);
	EXPECT_EQ(pB->GetGuardWall(1)->m_nPlace, 1);
	EXPECT_EQ(pB->GetGirder(2)->m_dGirderCenter, 1500.0);
	EXPECT_EQ(pB->GetGirder(3)->GetBxList().GetCount(), 11);
	EXPECT_EQ(pB->GetGirder(3)->GetShoe(1)->GetDirectionShoe(), 0);
	EXPECT_NE(pB->GetSlabLeft(), nullptr);
	// The cross positions were rebuilt during the load.
	CPlateGirderApp* pG1 = pB->GetGirder(1);
	CPlateBasicIndex* pBx = pG1->GetBxByStation(60000.0, BX_CROSSBEAM_VBRACING);
	EXPECT_EQ(pBx->GetBxInRighGirderSection(), pB->GetGirder(2)->GetBxByStation(60000.0, BX_CROSSBEAM_VBRACING));
	EXPECT_EQ(pBx->GetGirder(), pG1);
	EXPECT_EQ(pG1->GetLine(), fresh.GetLineInfoApp()->GetLine(0));
	EXPECT_TRUE(pB->CheckSelfData(FALSE));

	EXPECT_EQ(fresh.GetOwnGlobalOption()->GetDesignBridgeType(), 2);
	EXPECT_EQ(fresh.GetOwnGlobalOption()->m_nReportItemCheck[8], 7);
	EXPECT_EQ(fresh.GetCalcData()->m_dFck, 30.0);
	EXPECT_EQ(fresh.GetDeckData()->m_dFy, 35.0);
	EXPECT_EQ(fresh.GetDeckData()->m_dOption1, 18.0);
	EXPECT_EQ(fresh.GetCalcData()->m_dTendonCTC, 600.0);
	EXPECT_EQ(fresh.GetCalcData()->m_nArchiveVersion, CCalcData::kVersion);
	EXPECT_EQ(fresh.GetOptionStd()->GetOptionKind(), 1);
	EXPECT_STREQ(fresh.GetLineInfoApp()->GetNameProject(), "Fixture road");
}

TEST_F(CBridgeFixture, DesignSettingsFileRoundTrip)
{
	const std::string sPath = TempPath("roundtrip.pdt");
	CString sMsg;
	ASSERT_TRUE(DM()->ExportDesignSettings(sPath.c_str(), sMsg)) << (LPCTSTR)sMsg;
	// The file is the data root's block alone: no header, version first.
	const std::vector<BYTE> fileBytes = ReadFileBytes(sPath);
	EXPECT_EQ(fileBytes, StoreRoot(*DM()));

	CDataManage other;
	ASSERT_TRUE(other.ImportDesignSettings(sPath.c_str(), sMsg)) << (LPCTSTR)sMsg;
	EXPECT_EQ(StoreRoot(other), fileBytes);
	EXPECT_EQ(other.GetBridge()->GetGirdersu(), 4);
	std::remove(sPath.c_str());
}

TEST_F(CBridgeFixture, DamagedDesignSettingsLeaveTheProjectUnchanged)
{
	const std::string sGood = TempPath("good.pdt");
	CString sMsg;
	ASSERT_TRUE(DM()->ExportDesignSettings(sGood.c_str(), sMsg));
	std::vector<BYTE> bytes = ReadFileBytes(sGood);

	CDataManage project;
	velmo_test::BuildBridge(project);
	project.GetBridge()->m_sNameBridge = "현재 교량";
	project.GetBridge()->MakeGirder(2);
	const std::vector<BYTE> before = StoreRoot(project);
	CPlateGirderApp* pKeep = project.GetBridge()->GetGirder(0);

	const std::string sBad = TempPath("bad.pdt");
	std::vector<std::vector<BYTE>> damaged;
	damaged.push_back(std::vector<BYTE>(bytes.begin(), bytes.begin() + bytes.size() / 2));  // truncated
	damaged.push_back(std::vector<BYTE>(bytes.begin(), bytes.end() - 3));
	// A file of a later version and one with a negative version.
	for (int nVersion : {CDataManage::kVersion + 1, -1})
	{
		std::vector<BYTE> later = bytes;
		std::memcpy(later.data(), &nVersion, sizeof nVersion);
		damaged.push_back(later);
	}
	for (const std::vector<BYTE>& d : damaged)
	{
		{
			std::ofstream out(sBad, std::ios::binary);
			out.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
		}
		sMsg.Empty();
		EXPECT_FALSE(project.ImportDesignSettings(sBad.c_str(), sMsg));
		EXPECT_FALSE(sMsg.IsEmpty());
		EXPECT_EQ(StoreRoot(project), before);
		EXPECT_EQ(project.GetBridge()->GetGirder(0), pKeep);
	}
	EXPECT_FALSE(project.ImportDesignSettings(TempPath("missing.pdt").c_str(), sMsg));
	EXPECT_EQ(StoreRoot(project), before);
	std::remove(sGood.c_str());
	std::remove(sBad.c_str());
}

TEST_F(CBridgeFixture, FailedAlignmentRebuildAbortsTheLoad)
{
	// An alignment whose BP and EP coincide but that has an IP with
	// overlapping transitions cannot be laid out.
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetXyEp(CDPoint(0.0, 0.0));
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(0.0, 0.0));
	const std::vector<BYTE> bytes = StoreRoot(*DM());
	AfxClearRecordedMessages();
	CDataManage fresh;
	int nCause = -1;
	try
	{
		LoadRoot(fresh, bytes);
	}
	catch (CArchiveException* e)
	{
		nCause = e->m_cause;
		e->Delete();
	}
	EXPECT_EQ(nCause, CArchiveException::badData);
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_NE(msgs[0].text.Find("선형"), -1);
}

TEST(DataManage, EachRootKeepsItsOwnOptions)
{
	auto pFirst = std::make_unique<CDataManage>();
	CGlobarOption* pOpt1 = pFirst->GetOwnGlobalOption();
	EXPECT_EQ(CDataManage::GetGlobalOption(), pOpt1);
	auto pSecond = std::make_unique<CDataManage>();
	CGlobarOption* pOpt2 = pSecond->GetOwnGlobalOption();
	EXPECT_EQ(CDataManage::GetGlobalOption(), pOpt2);
	EXPECT_NE(pOpt1, pOpt2);
	// The older root dies first: the newer root's options survive.
	pFirst.reset();
	EXPECT_EQ(CDataManage::GetGlobalOption(), pOpt2);
	pOpt2->SetDesignPointSlope(5);
	EXPECT_EQ(pSecond->GetOwnGlobalOption()->GetDesignPointSlope(), 5);
	pSecond.reset();
	EXPECT_EQ(CDataManage::GetGlobalOption(), nullptr);

	// The newer root dies first (a project that failed to open): the
	// options of the root still open are the current ones again.
	pFirst = std::make_unique<CDataManage>();
	pOpt1 = pFirst->GetOwnGlobalOption();
	pSecond = std::make_unique<CDataManage>();
	auto pThird = std::make_unique<CDataManage>();
	pSecond.reset();
	EXPECT_EQ(CDataManage::GetGlobalOption(), pThird->GetOwnGlobalOption());
	pThird.reset();
	EXPECT_EQ(CDataManage::GetGlobalOption(), pOpt1);
	pFirst.reset();
	EXPECT_EQ(CDataManage::GetGlobalOption(), nullptr);
}

TEST(DataManage, ConstructionOrderAndDefaults)
{
	CDataManage dm;
	EXPECT_EQ(dm.GetBridge()->GetDataManage(), &dm);
	EXPECT_EQ(dm.GetBridge()->GetLineInfoApp(), dm.GetLineInfoApp());
	EXPECT_EQ(dm.GetDeckData()->GetDataManage(), &dm);
	EXPECT_EQ(dm.GetDeckDataTU()->GetDataManage(), &dm);
	EXPECT_NE(dm.GetSteelMark(), nullptr);
	EXPECT_EQ(dm.GetDavaroView(), nullptr);
	EXPECT_EQ(dm.GetDavaro(), nullptr);
	EXPECT_EQ(dm.GetOptionStd()->GetOptionKind(), 1);
	// A new project (no alignment input) is stored and read back.
	CDataManage fresh;
	const std::vector<BYTE> bytes = StoreRoot(dm);
	LoadRoot(fresh, bytes);
	EXPECT_EQ(StoreRoot(fresh), bytes);
}

TEST_F(CBridgeFixture, OptionsOfAnOlderFileDoNotLinger)
{
	// Loading resets the options before reading them: an option the file
	// holds is read, every other one starts from its default.
	CDataManage target;
	target.GetOwnGlobalOption()->SetInsulationVStiffUF(99.0);
	LoadRoot(target, StoreRoot(*DM()));
	EXPECT_EQ(target.GetOwnGlobalOption()->GetInsulationVStiffUF(), 35.0);
}

TEST(DataManage, NewProjectHasTheBuiltInBoltsAndALoadedOneWhatItHolds)
{
	CDataManage fresh;
	EXPECT_EQ(fresh.GetSteelBolt()->GetSize(), 0);
	fresh.SetNewProjectDefaults();
	EXPECT_EQ(fresh.GetSteelBolt()->GetSize(), 21);
	EXPECT_EQ(fresh.GetSteelBolt()->GetBoltLength(NULL, 0, "M22", 52.0), 85.0);

	// A project is stored with no bolts: reading it back keeps none, so a
	// loaded project holds exactly what its file holds.
	CDataManage empty;
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		empty.Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	CDataManage loaded;
	{
		CArchive ar(&file, CArchive::load);
		loaded.Serialize(ar);
		ar.Close();
	}
	EXPECT_EQ(loaded.GetSteelBolt()->GetSize(), 0);
}
