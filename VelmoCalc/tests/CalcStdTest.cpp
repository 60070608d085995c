// The calculation manager: its archive, index rules, result sets, section
// records, extra sections and the deck cantilever's tables.

#include "VelmoCalc/analysis/CantileverTableText.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderArchiveUtil.h"

#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>
#include <QzBaseDesign/DesignExpansionJoint.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace velmo_test;

namespace
{
std::vector<BYTE> StoreCalc(CVelmoCalcStd& calc)
{
	return StoreBytes([&](CArchive& ar) { calc.Serialize(ar); });
}

std::vector<BYTE> ExpansionJointBytes()
{
	CDesignExpansionJoint ej;
	return StoreBytes([&](CArchive& ar) { ej.Serialize(ar); });
}
}  // namespace

TEST(CalcStdArchive, NewManagerStoresTheFixedHeadAndFiveEmptyModelLists)
{
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	ByteWriter w;
	w.I(4).I(0).I(1).D(1.0).I(0).I(0).Bytes(ExpansionJointBytes()).W(0);
	for (int i = 0; i < 5; ++i)
		w.I(0);
	EXPECT_EQ(StoreCalc(calc), w.b);

	// What was stored reopens and stores the same bytes again.
	CVelmoCalcStd again(&dm);
	LoadBytes(w.b, [&](CArchive& ar) { again.Serialize(ar); });
	EXPECT_EQ(StoreCalc(again), w.b);
}

TEST(CalcStdArchive, OldVersionsEndAfterTheExpansionJoint)
{
	for (int nVersion : {1, 2})
	{
		CDataManage dm;
		CVelmoCalcStd calc(&dm);
		calc.MakeHLLFemData(2);
		calc.MakeModelingFemData(4);
		calc.MakeWindFemData(1);
		calc.MakeInfluenceFemData(1);
		calc.MakeCantileverFemData(1);
		ByteWriter w;
		w.I(nVersion).I(7).I(3).D(2.5).I(0).I(0).Bytes(ExpansionJointBytes());
		LoadBytes(w.b, [&](CArchive& ar) { calc.Serialize(ar); });
		EXPECT_EQ(calc.m_nReservedOption, 3) << nVersion;
		EXPECT_EQ(calc.m_dReservedFactor, 2.5) << nVersion;
		// The file holds no models: the ones of the project open before go.
		EXPECT_EQ(calc.GetSizeModelingFemData() + calc.GetSizeHLLFemData() + calc.GetSizeWindFemData() +
		              calc.GetSizeInfluenceFemData() + calc.GetSizeCantileverFemData(),
		          0)
		    << nVersion;
		// And it stores as a new manager with those fields.
		ByteWriter now;
		now.I(4).I(0).I(3).D(2.5).I(0).I(0).Bytes(ExpansionJointBytes()).W(0);
		for (int i = 0; i < 5; ++i)
			now.I(0);
		EXPECT_EQ(StoreCalc(calc), now.b) << nVersion;
	}
}

TEST(CalcStdArchive, StoredCountsResizeTheModelListsAndNewerVersionsAreRefused)
{
	CDataManage dm;
	CVelmoCalcStd src(&dm);
	src.MakeWindFemData(1);
	src.GetWindFemData(0)->m_szTitle = "WIND";
	const std::vector<BYTE> bytes = StoreCalc(src);

	CVelmoCalcStd dst(&dm);
	dst.MakeWindFemData(3);
	dst.GetWindFemData(0)->m_szTitle = "OLD";
	LoadBytes(bytes, [&](CArchive& ar) { dst.Serialize(ar); });
	ASSERT_EQ(dst.GetSizeWindFemData(), 1);
	EXPECT_EQ(dst.GetWindFemData(0)->m_szTitle, "WIND");

	std::vector<BYTE> newer = bytes;
	newer[0] = 5;
	EXPECT_EQ(ArchiveFault([&] { LoadBytes(newer, [&](CArchive& ar) { dst.Serialize(ar); }); }),
	          CArchiveException::badSchema);
	// The refused file leaves the project as it was.
	ASSERT_EQ(dst.GetSizeWindFemData(), 1);
	EXPECT_EQ(dst.GetWindFemData(0)->m_szTitle, "WIND");

	// A count that the bytes left cannot hold is damage, not a huge allocation.
	ByteWriter w;
	w.I(4).I(0).I(1).D(1.0).I(0).I(0).Bytes(ExpansionJointBytes()).W(0).I(50000);
	EXPECT_NE(ArchiveFault([&] { LoadBytes(w.b, [&](CArchive& ar) { dst.Serialize(ar); }); }), -1);
}

// The result sets stay one per frame model: a project read into a manager
// that held the results of other models leaves one empty set per model
// read, never those results under the new models' kinds.
TEST(CalcStdArchive, AProjectReadLeavesOneEmptyResultSetPerFrameModel)
{
	CDataManage dm;
	CVelmoCalcStd src(&dm);
	src.MakeModelingFemData(2);
	const std::vector<BYTE> bytes = StoreCalc(src);

	CVelmoCalcStd calc(&dm);
	calc.MakeModelingFemData(4);
	calc.GetModelingResult(0)->MakeElementResult(3);
	calc.GetModelingResult(0)->GetElementResult(0)->m_dValue[27][4][0] = 1234.0;
	LoadBytes(bytes, [&](CArchive& ar) { calc.Serialize(ar); });
	ASSERT_EQ(calc.GetSizeModelingFemData(), 2);
	ASSERT_EQ(calc.GetSizeModelingResultArray(), 2);
	EXPECT_EQ(calc.GetModelingResult(0)->GetElementResult(0), nullptr);
	EXPECT_TRUE(calc.GetModelingResult(0)->m_arrElementResult.empty());

	// A version without models leaves no result set either.
	calc.GetModelingResult(0)->MakeElementResult(1);
	ByteWriter w;
	w.I(2).I(0).I(1).D(1.0).I(0).I(0).Bytes(ExpansionJointBytes());
	LoadBytes(w.b, [&](CArchive& ar) { calc.Serialize(ar); });
	EXPECT_EQ(calc.GetSizeModelingFemData(), 0);
	EXPECT_EQ(calc.GetSizeModelingResultArray(), 0);
	EXPECT_EQ(calc.GetModelingResult(0), nullptr);
}

TEST(CalcStdIndex, FrameModelOfAKindFollowsTheBridgeType)
{
	CDataManage dm;
	BuildBridge(dm);
	CVelmoCalcStd calc(&dm);
	calc.MakeModelingFemData(5);
	ASSERT_EQ(calc.GetSizeModelingResultArray(), 5);
	// Name the models by index, through the TU rule (kind = index).
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	for (long i = 0; i < 5; ++i)
		calc.GetModelingFemData(i)->m_szTitle = CString("M") + (char)('0' + i);
	struct Row
	{
		int nType;
		long nKind, nIndex, nTypeOfIndex;
	} rows[] = {
	    // TU girders (bridge type 2): kinds and indexes agree.
	    {2, 0, 0, 0}, {2, 1, 1, 1}, {2, 2, 2, 2}, {2, 3, 3, 3}, {2, 4, 4, 4},
	    // Other bridges: kinds 1 and 2 share index 1; index 0 is kind 0.
	    {0, 0, 0, 0}, {0, 1, 1, 2}, {0, 2, 1, 3}, {0, 3, 2, 4}, {0, 4, 3, 4},
	};
	for (const Row& r : rows)
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(r.nType);
		ASSERT_NE(calc.GetModelingFemData(r.nKind), nullptr);
		EXPECT_EQ(calc.GetModelingFemData(r.nKind)->m_szTitle, CString("M") + (char)('0' + r.nIndex)) << r.nType << r.nKind;
		EXPECT_EQ(calc.GetModelingResult(r.nKind), calc.m_arrModelingResult[(size_t)r.nIndex]) << r.nType << r.nKind;
		EXPECT_EQ(calc.GetAnalysisTypeByIndex(r.nKind), r.nTypeOfIndex) << r.nType << r.nKind;
	}
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	EXPECT_EQ(calc.GetModelingFemData(1), calc.GetModelingFemData(2));
	EXPECT_EQ(calc.GetAnalysisTypeByIndex(7), 0);

	calc.MakeModelingFemData(-1);
	EXPECT_EQ(calc.GetSizeModelingFemData(), 5);
	calc.MakeModelingFemData(2);
	EXPECT_EQ(calc.GetSizeModelingResultArray(), 2);
	EXPECT_EQ(calc.GetModelingFemData(4), nullptr);
	EXPECT_EQ(calc.GetModelingResult(4), nullptr);
	calc.RemoveModelingFemData();
	EXPECT_EQ(calc.GetSizeModelingResultArray(), 0);
	EXPECT_EQ(calc.GetModelingFemData(0), nullptr);
}

TEST(CalcStdResults, CountsOnlyModelsThatHoldResults)
{
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	calc.MakeModelingFemData(4);
	calc.MakeHLLFemData(2);
	EXPECT_EQ(calc.GetSizeModelingResult(), 0);
	for (long i : {0L, 2L})
	{
		CFEMManage* p = calc.GetModelingFemData(i == 0 ? 0 : 3);
		p->AddJoint(0, 0.0, 0.0, 0.0);
		p->GetJoint(0)->MakeResultForce(0);
	}
	EXPECT_EQ(calc.GetSizeModelingResult(), 2);
	EXPECT_EQ(calc.GetSizeHLLResult(), 0);
	calc.Remove3DFrameResultData();
	EXPECT_EQ(calc.GetSizeModelingResult(), 0);
	EXPECT_EQ(calc.GetSizeModelingFemData(), 4);
}

TEST(CalcStdSections, RecordGettersAndExtraSectionNumbers)
{
	CDataManage dm;
	BuildBridge(dm);
	CVelmoCalcStd calc(&dm);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);

	EXPECT_EQ(calc.GetSizeByundanInfo(1), 0);
	EXPECT_EQ(calc.GetIndexOnByundanInfo(1, 0), -1);
	calc.m_vByundanInfo.resize(2);
	CDanMyunProp rec(&calc, pBx);
	rec.m_JewonRight.m_nIndex = 4;
	rec.m_JewonRight.m_bUsed = 1;
	calc.m_vByundanInfo[1].push_back(rec);
	EXPECT_EQ(calc.GetSizeByundanInfo(1), 1);
	EXPECT_EQ(calc.GetStationOnByundanInfo(1, 0), 25000.0);
	EXPECT_EQ(calc.GetIndexOnByundanInfo(1, 0), 4);
	EXPECT_FALSE(calc.IsByunDanMyunOnByundanInfo(1, 0));
	EXPECT_EQ(calc.GetStationOnByundanInfo(1, 1), 0.0);

	// Extra sections: numbered after the 7 plain girder sections of the
	// kind-0 model (neither a variable section nor the cross-beam sections
	// the model lists after the girder ones count); equal ones share a number.
	calc.MakeModelingFemData(4);
	CFEMManage* pFEM = calc.GetModelingFemData(0);
	for (int i = 1; i <= 7; ++i)
		pFEM->AddFrameSection(CString() + (char)('0' + i), "STEEL", 0.1, 0.01, 0.001, 0.001, 0.0, "", 0);
	pFEM->AddFrameSectionOfTaper("1-2", "1", "2", 1, 1, "", 5);
	pFEM->AddFrameSection("8", "STEEL", 0.05, 0.001, 0.001, 0.001, 0.0, "가로보 단면", 1);
	pFEM->AddFrameSection("9", "STEEL", 0.05, 0.002, 0.001, 0.001, 0.0, "가로보 단면", 1);
	CSectionJewon a;
	a.m_dFlangeTUp = 20.0;
	a.m_dWebH = 1500.0;
	CSectionJewon b = a;
	b.m_dFlangeTUp = 22.0;
	CSectionJewon c = a;
	c.m_dWebH = 1510.0;
	calc.SetExtraDanmyun(a);
	calc.SetExtraDanmyun(b);
	calc.SetExtraDanmyun(c);
	EXPECT_EQ(a.m_nIndex, 7);
	EXPECT_EQ(b.m_nIndex, 8);
	EXPECT_EQ(c.m_nIndex, 7);
	EXPECT_EQ(calc.m_vExtraDanmyun.size(), 2u);
}

// The section check points name Bx of the girders of the project open
// when they were made; a project read into the same manager replaces those
// girders, so the points must not survive the read.
TEST(CalcStdSections, AProjectReadLeavesNoCheckPointOfTheOneBefore)
{
	CDataManage dm;
	BuildBridge(dm);
	CVelmoCalcStd calc(&dm);
	const std::vector<BYTE> bytes = StoreCalc(calc);
	CPlateBasicIndex* pBx = dm.GetBridge()->GetGirder(0)->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	calc.m_vByundanInfo.resize(1);
	calc.m_vByundanInfo[0].emplace_back(&calc, pBx);
	calc.m_vExtraDanmyun.emplace_back();

	LoadBytes(bytes, [&](CArchive& ar) { calc.Serialize(ar); });
	EXPECT_EQ(calc.GetSizeByundanInfo(0), 0);
	EXPECT_EQ(calc.GetStationOnByundanInfo(0, 0), 0.0);
	EXPECT_TRUE(calc.m_vExtraDanmyun.empty());
}

TEST(CalcStdSections, WebHeightToleranceIsOneSided)
{
	struct Row
	{
		double dLeft, dRight;
		bool bEqual;
	} rows[] = {{1500.0, 1514.0, true}, {1500.0, 1516.0, false}, {1010.1, 1000.0, true}, {1000.0, 1010.1, false}};
	for (const Row& r : rows)
	{
		CSectionJewon a, b;
		a.m_dWebH = r.dLeft;
		b.m_dWebH = r.dRight;
		EXPECT_EQ(a == b, r.bEqual) << r.dLeft << " " << r.dRight;
	}
	CSectionJewon a, b;
	b.m_dWebT = 1.0;
	EXPECT_FALSE(a == b);
}

TEST(CalcGeneral, DesignLanesOfARoadwayWidth)
{
	CCalcGeneral calc(nullptr);
	const struct
	{
		double w;
		long n;
	} rows[] = {{2.99, 0}, {3.0, 1}, {9.09, 2}, {9.1, 3}, {12.8, 4}, {38.39, 10}, {38.4, 12}, {41.9, 13}};
	for (const auto& r : rows)
		EXPECT_EQ(calc.GetQtyLane(r.w), r.n) << r.w;
}

TEST(ResultRecords, FreshRecordsAreZeroAndArchiveAsGiven)
{
	CElementResult e;
	CJointResult j;
	double dSum = 0.0;
	for (auto& s : e.m_dValue)
		for (auto& c : s)
			for (double d : c)
				dSum += std::abs(d);
	for (auto& s : j.m_vValue)
		for (const CVector& v : s)
			dSum += std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
	EXPECT_EQ(dSum, 0.0);

	// The element record stores its version alone; loading keeps the values.
	e.m_dValue[28][4][9] = 3.5;
	std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { e.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 4u);
	LoadBytes(bytes, [&](CArchive& ar) { e.Serialize(ar); });
	EXPECT_EQ(e.m_dValue[28][4][9], 3.5);

	// Joint record: all 120 vectors round-trip.
	for (int s = 0; s < CJointResult::kSlot; ++s)
		for (int v = 0; v < CJointResult::kVector; ++v)
			j.m_vValue[s][v] = CVector(s, v, s * 100 + v);
	bytes = StoreBytes([&](CArchive& ar) { j.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 4u + 120u * 24u);
	CJointResult back;
	LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
	for (int s = 0; s < CJointResult::kSlot; ++s)
		for (int v = 0; v < CJointResult::kVector; ++v)
			EXPECT_EQ(back.m_vValue[s][v], j.m_vValue[s][v]) << s << " " << v;

	// Version 0 carries 13 vectors per index: slots 0 and 3..14.
	ByteWriter w;
	w.I(0);
	for (int v = 0; v < 8; ++v)
		for (int s : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
			w.D(s).D(v).D(1.0);
	CJointResult old;
	LoadBytes(w.b, [&](CArchive& ar) { old.Serialize(ar); });
	EXPECT_EQ(old.m_vValue[14][7], CVector(14, 7, 1.0));
	EXPECT_EQ(old.m_vValue[1][3], CVector());
	EXPECT_EQ(old.m_vValue[3][0], CVector(3, 0, 1.0));

	CResultArray arr;
	arr.MakeElementResult(3);
	arr.MakeJointResult(2);
	bytes = StoreBytes([&](CArchive& ar) { arr.Serialize(ar); });
	CResultArray arr2;
	arr2.MakeElementResult(5);
	LoadBytes(bytes, [&](CArchive& ar) { arr2.Serialize(ar); });
	EXPECT_EQ(arr2.m_arrElementResult.size(), 3u);
	EXPECT_EQ(arr2.m_arrJointResult.size(), 2u);
}

// A summary made again uses the memory of the records set aside: every
// record it gets is, to the byte, a new one, none is left over from before,
// and the records beyond those set aside are new.
TEST(ResultRecords, RecordsSetAsideComeBackAsNewOnes)
{
	const CElementResult newElement;
	const CJointResult newJoint;
	CResultArray arr;
	arr.MakeElementResult(3);
	arr.MakeJointResult(2);
	for (CElementResult* p : arr.m_arrElementResult)
		for (auto& s : p->m_dValue)
			for (auto& c : s)
				for (double& d : c)
					d = -7.25;
	for (CJointResult* p : arr.m_arrJointResult)
		for (auto& s : p->m_vValue)
			for (CVector& v : s)
				v = CVector(1.0, -0.0, 2.0);
	arr.SetRecordsAside();
	EXPECT_TRUE(arr.m_arrElementResult.empty());
	EXPECT_TRUE(arr.m_arrJointResult.empty());
	EXPECT_EQ(arr.GetElementResult(0), nullptr);
	arr.MakeElementResult(5);
	arr.MakeJointResult(1);
	ASSERT_EQ(arr.m_arrElementResult.size(), 5u);
	ASSERT_EQ(arr.m_arrJointResult.size(), 1u);
	for (const CElementResult* p : arr.m_arrElementResult)
		EXPECT_EQ(std::memcmp(p->m_dValue, newElement.m_dValue, sizeof(newElement.m_dValue)), 0);
	for (const CJointResult* p : arr.m_arrJointResult)
		for (int s = 0; s < CJointResult::kSlot; ++s)
			for (int v = 0; v < CJointResult::kVector; ++v)
			{
				const CVector& a = p->m_vValue[s][v];
				const CVector& b = newJoint.m_vValue[s][v];
				EXPECT_EQ(std::memcmp(&a.x, &b.x, sizeof(double) * 3), 0) << s << " " << v;
			}

	// The manager's arrays are emptied the same way, their number as asked.
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	calc.MakeResultArray(2);
	calc.GetModelingResult(0)->MakeElementResult(4);
	calc.EmptyResultArray(4);
	EXPECT_EQ(calc.GetSizeModelingResultArray(), 4);
	EXPECT_TRUE(calc.GetModelingResult(0)->m_arrElementResult.empty());
	calc.EmptyResultArray(1);
	EXPECT_EQ(calc.GetSizeModelingResultArray(), 1);
}

namespace
{
// A deck cantilever of two elements fixed at joint 0: a tip load in
// "DEAD", "BEFORE" an ADD of it, a cross member "CROSS" hanging on joint 2.
void MakeCantilever(CFEMManage& fem, double dTipLoad)
{
	fem.m_szVersion = "7.2.0";
	for (int j = 0; j < 3; ++j)
		fem.AddJoint((unsigned short)j, 1.0 * j, 0.0, 0.0);
	fem.AddJoint(3, 2.0, 0.0, -1.0);
	fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 1, 1);
	fem.AddMaterial("CONC", 2.8e7, 0.0, 'C', 0, 0, 0.2, 0);
	fem.AddFrameSection("SLAB", "CONC", 0.25, 0.0013, 0.02, 0.005, 0.0, "", 4);
	fem.AddFrameSection("CROSS", "CONC", 0.25, 0.0013, 0.02, 0.005, 0.0, "", 1);
	fem.AddElement(0, 0, 1)->m_szFrameSectionName = "SLAB";
	fem.AddElement(1, 1, 2)->m_szFrameSectionName = "SLAB";
	fem.AddElement(2, 2, 3)->m_szFrameSectionName = "CROSS";
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("DEAD");
	fem.m_szLCComment.Add("DEAD");
	fem.GetElement(1)->GetLoadForce(0)->SetDistForce(1.0, CVector(0, 0, -dTipLoad));
	fem.AddCombo("BEFORE", "DEAD", COMBO_ADD, COMBO_MEMBER_CASE, 1.0, 0);
}

long CountRowsStartingWith(const CStringArray& arr, const char* sz)
{
	long n = 0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		if (arr[i].Find(sz) == 0)
			++n;
	return n;
}
}  // namespace

TEST(CalcStdCantilever, TablesReadTheSolvedModel)
{
	namespace tx = cantilever_table;
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	CStringArray none;
	calc.GetCantileverElementForceOutput(none);
	EXPECT_EQ(none.GetSize(), 0);

	calc.MakeCantileverFemData(1);
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	MakeCantilever(*pFEM, 10.0);
	CFEMAnalysis fa(nullptr, pFEM);
	ASSERT_NE(fa.RunFemAnalysisOnASolver(0), 0) << fa.GetErrorText().GetString();
	ASSERT_LT(pFEM->GetLoadCaseIndex("BEFORE"), 0);
	ASSERT_GE(pFEM->GetLoadCaseIndex("BEFORE MAX"), 0);

	CStringArray arr;
	calc.GetCantileverElementForceOutput(arr);
	// Title, then per table a title, four head lines, two rows per slab
	// element (the "CROSS" element is left out) and the closing line.
	ASSERT_EQ(arr.GetSize(), 1 + 3 * (1 + 4 + 4 + 1));
	EXPECT_EQ(arr[0], tx::kElemTitle);
	EXPECT_EQ(arr[1], " < BENDING MOMENT >");
	EXPECT_EQ(arr[2], tx::kElemHead0);
	EXPECT_EQ(arr[10], tx::kElemFoot);
	EXPECT_EQ(CountRowsStartingWith(arr, "┃   3┃"), 0);
	// Element 1, first row: joint 2, the moment at the root of the tip
	// segment is -10 kN x 1 m; the mended look-up finds "BEFORE MAX".
	CString szMoment;
	szMoment.Format("%10.3lf", pFEM->GetElement(0)->GetResultForce(pFEM->GetLoadCaseIndex("BEFORE MAX"))->GetForce(0, 1));
	EXPECT_NEAR(std::atof(szMoment), -20.0, 1e-6);
	EXPECT_EQ(arr[6].Find("┃   1┃   1┃ " + szMoment + " ┃      0.000 ┃"), 0) << arr[6].GetString();
	EXPECT_EQ(arr[7].Find("┃   1┃   2┃"), 0);

	CStringArray reac;
	calc.GetCantileverNodeReactionOutput(reac);
	ASSERT_EQ(reac.GetSize(), 1 + 4 + 1 + 1);
	EXPECT_EQ(reac[0], tx::kReacTitle);
	EXPECT_EQ(reac[5].Find("┃   1┃     10.000 ┃"), 0) << reac[5].GetString();
	EXPECT_EQ(reac[6], tx::kReacFoot);
}

TEST(CalcStdCantilever, ReactionTableAddsNoMomentToTheVerticalForce)
{
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	calc.MakeCantileverFemData(1);
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	MakeCantilever(*pFEM, 10.0);
	CFEMAnalysis fa(nullptr, pFEM);
	ASSERT_NE(fa.RunFemAnalysisOnASolver(0), 0);
	// A support that also takes a moment about the vertical axis (kN.m):
	// the column of vertical reactions still reads the 10 kN alone.
	CResultForce* pRes = pFEM->GetJoint(0)->GetResultForce(pFEM->GetLoadCaseIndex("BEFORE MAX"));
	ASSERT_NE(pRes, nullptr);
	ASSERT_NEAR(pRes->m_vForce.z, 10.0, 1e-6);
	pRes->m_vMoment.z = 7.0;
	CStringArray reac;
	calc.GetCantileverNodeReactionOutput(reac);
	ASSERT_EQ(reac.GetSize(), 1 + 4 + 1 + 1);
	EXPECT_EQ(reac[5].Find("┃   1┃     10.000 ┃"), 0) << reac[5].GetString();
}

TEST(CalcStdCantilever, SmallReactionsGetNoRow)
{
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	calc.MakeCantileverFemData(1);
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	MakeCantilever(*pFEM, 0.05);
	CFEMAnalysis fa(nullptr, pFEM);
	ASSERT_NE(fa.RunFemAnalysisOnASolver(0), 0);
	CStringArray reac;
	calc.GetCantileverNodeReactionOutput(reac);
	ASSERT_EQ(reac.GetSize(), 1 + 4 + 1);
	EXPECT_EQ(reac[5], cantilever_table::kReacFoot);
}

// The expansion joints are stored with the bridge they are stored with: the
// span step made them before the girder ends, the skew and later span edits
// were in, so a record's stale length (12 345 mm here) is measured again
// from the fixed bearing (the third support, square to the girders) to the
// girder end, G = 200 mm beyond the end bearing, and the joint is designed
// with it.  Without a fixed bearing there is nothing to measure from and
// the records stay.
TEST(CalcStdArchive, TheExpansionJointsAreStoredWithTheBridgesLengths)
{
	for (const bool bFixed : {true, false})
	{
		CDataManage dm;
		BuildBridge(dm);
		CDararIzidurApp* pBridge = dm.GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
				pBridge->GetGirder(g)->GetShoe(j)->SetDir(bFixed && j == 2 ? 0 : 1);
		CVelmoCalcStd calc(&dm);
		CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
		CExpansionJointData d;
		d.m_dMoveAllow = 150.0;
		d.m_dLength2 = 12345.0;
		pJoint->InsertBridge(d);
		d.m_dLength2 = 0.0;
		d.m_dLength1 = 12345.0;
		pJoint->InsertBridge(d);
		const std::vector<BYTE> bytes = StoreCalc(calc);
		CVelmoCalcStd again(&dm);
		LoadBytes(bytes, [&](CArchive& ar) { again.Serialize(ar); });
		const CExpansionJointData* pStt = again.GetDesignExpansionJoint()->GetExpansionJointData(0);
		const CExpansionJointData* pEnd = again.GetDesignExpansionJoint()->GetExpansionJointData(1);
		ASSERT_NE(pStt, nullptr);
		ASSERT_NE(pEnd, nullptr);
		if (!bFixed)
		{
			EXPECT_EQ(pStt->m_dLength2, 12345.0);
			EXPECT_EQ(pEnd->m_dLength1, 12345.0);
			continue;
		}
		const double dStt = pBridge->m_dLengthJigan[0] + pBridge->m_dLengthJigan[1] + 200.0;
		const double dEnd = pBridge->m_dLengthJigan[2] + 200.0;
		EXPECT_NEAR(pStt->m_dLength2, dStt, 1e-6);
		EXPECT_NEAR(pEnd->m_dLength1, dEnd, 1e-6);
		EXPECT_EQ(pStt->m_dLength1, 0.0) << "the bridge lies on the start joint's second side";
		EXPECT_EQ(pEnd->m_dLength2, 0.0) << "and on the end joint's first side";
		EXPECT_NEAR(pStt->m_dGirderEnd, 200.0, 1e-6);
		EXPECT_NEAR(pStt->m_dGirderHeight2, pBridge->GetGirder(0)->GetHeightGirderByJijum(0, 1), 1e-9);
		// Designed with that length: Δt = α × 60 °C × L.
		EXPECT_NEAR(pStt->m_dResult[0], CDesignExpansionJoint::kDefaultAlpha * 60.0 * dStt, 1e-9);
		EXPECT_NEAR(pEnd->m_dResult[0], CDesignExpansionJoint::kDefaultAlpha * 60.0 * dEnd, 1e-9);
		EXPECT_EQ(again.GetDesignExpansionJoint()->GetCheckSuccess(1), "O.K");
	}
}
