/*
 * Checks the steel quantity lists that CBMCreator builds from a bridge model, and the weld list
 * that CWeldStandard builds from the same model. The model tests fill a CDataManage, change the
 * girder before the work runs, then call SetWorkValue, DoWork and the getters, in that order. The
 * other tests need no model: they call the record arithmetic, the text formatting or MakeAllLists
 * directly. Sizes are in mm and weights in kg, so a steel plate weighs thickness x width x length
 * x 7.85e-6.
 */
#include "QuantityFixture.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/GangjeBase.h>

#include "../src/BMListMaker.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/WebHStiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmo_test;

namespace
{
// Flattens one list into a vector so that tests can index and count it. The entries are the list's
// own pointers, not copies, so use them while the creator still holds that list. A kind without a
// list reads as empty.
std::vector<const CBMRecord*> Records(const CBMCreator& bm, long nKind)
{
	std::vector<const CBMRecord*> v;
	const CBMRecordList* p = bm.GetList(nKind);
	if (p == nullptr)
		return v;
	POSITION pos = p->GetHeadPosition();
	while (pos)
		v.push_back(p->GetNext(pos));
	return v;
}

double Sum(const std::vector<const CBMRecord*>& v)
{
	double s = 0.0;
	for (const CBMRecord* r : v)
		s += r->m_dTWeight;
	return s;
}

// The lists that group the same steel in different ways, so the weights in each must add up to the
// same total. BM_LIST_DEDUCT is left out; the hand-worked girder expects it to be empty.
constexpr long kWeightLists[] = {BM_LIST_DETAIL, BM_LIST_STANDARD, BM_LIST_THICK, BM_LIST_CAR, BM_LIST_CAR_TOTAL,
	BM_LIST_SECTION, BM_LIST_MEMBER, BM_LIST_MEMBER_TOTAL, BM_LIST_GIRDER_TOTAL, BM_LIST_SIZECLASS_TOTAL};
}  // namespace

TEST(BMCreator, HandWorkedGirder)
{
	CDataManage dm;
	MakeHandGirder(dm);
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_STEEL_ONLY, "", 0, 0);
	bm.DoWork();
	const auto detail = Records(bm, BM_LIST_DETAIL);
	// Fatal on purpose: the loop below indexes three records, and a shorter list would be read
	// past its end.
	ASSERT_EQ(detail.size(), 3u) << (LPCTSTR)bm.GetStatusText();
	const double kExpected[3] = {1256.0, 1962.5, 3391.2};
	for (int i = 0; i < 3; ++i)
	{
		// The member code equals the index, so this also fixes the order of the detail list.
		EXPECT_EQ(detail[i]->m_nMarkBuje, i);
		EXPECT_NEAR(detail[i]->m_dTWeight, kExpected[i], 0.05) << i;
		EXPECT_EQ(detail[i]->GetStrUWeight(4), "7850.0000");
		EXPECT_EQ(detail[i]->m_dAreaFactor, 1.0);
	}
	// 1256.0 + 1962.5 + 3391.2 = 6609.7.
	EXPECT_NEAR(bm.GetTotalWeight(), 6609.7, 0.05);
	for (long nKind : kWeightLists)
		EXPECT_NEAR(Sum(Records(bm, nKind)), 6609.7, 0.05) << std::hex << nKind;
	const auto cls = Records(bm, BM_LIST_SIZECLASS_TOTAL);
	ASSERT_EQ(cls.size(), 3u);
	for (const CBMRecord* r : cls)
		EXPECT_EQ(r->m_nSizeClass, 1) << (LPCTSTR)r->m_strSubEleName;
	EXPECT_TRUE(Records(bm, BM_LIST_DEDUCT).empty());
}

// A model without girders is not an error that stops the work: the run completes, the total is
// exactly zero and the status text tells the user there is no steel to total.
TEST(BMCreator, NoGirdersGivesEmptyListsAndSaysSo)
{
	CDataManage dm;
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_STEEL_ONLY, "", 0, 0);
	bm.DoWork();
	EXPECT_EQ(bm.GetTotalWeight(), 0.0);
	EXPECT_EQ(bm.GetRecordCount(BM_LIST_DETAIL), 0);
	EXPECT_EQ(bm.GetStatusText(), "집계할 강재가 없습니다.");
}

// A failed run must not cost the user the lists already built. One good build leaves three
// records, two failing runs follow, and the count must still be three.
TEST(BMCreator, UnknownWorkAndMissingFileLeaveTheLists)
{
	CDataManage dm;
	MakeHandGirder(dm);
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	ASSERT_EQ(bm.GetRecordCount(BM_LIST_DETAIL), 3);
	EXPECT_FALSE(bm.IsLastRunFailed());
	// 7 stands for a work the creator does not know. Find returns -1 when the text is absent, so
	// the check below asks that the status contains the Korean for "unknown".
	bm.SetWorkValue(7, "", 0, 0);
	bm.DoWork();
	EXPECT_NE(bm.GetStatusText().Find("알 수 없는"), -1);
	EXPECT_TRUE(bm.IsLastRunFailed());
	bm.SetWorkValue(QUANTITY_WORK_READ, "/nonexistent/book.xlsx", 0, 0);
	bm.DoWork();
	EXPECT_NE(bm.GetStatusText().Find("/nonexistent/book.xlsx"), -1);
	EXPECT_TRUE(bm.IsLastRunFailed());
	EXPECT_EQ(bm.GetRecordCount(BM_LIST_DETAIL), 3);
	// The failure flag describes the last run only, so a good build after the failures has to
	// clear it.
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	EXPECT_FALSE(bm.IsLastRunFailed());
}

// Girder and splice numbers are stored from zero and shown from one, with the argument added on
// top: girder 0 with offset 1 gives "G2", splice 2 with offset 0 gives "S3". TRUE shows the weight
// in tonnes (1256.0 becomes 1.256), FALSE in kg, and the second argument is the number of
// decimals.
TEST(BMCreator, RecordTexts)
{
	CBMRecord r;
	r.m_nGirder = 0;
	r.m_nSplice = 2;
	r.m_dTWeight = 1256.0;
	r.m_nKindName = BM_KIND_ROLLEDPLATE;
	r.m_strSteelBujeKindName = "PL";
	r.m_dWidth = 300.0;
	r.m_dThick = 12.0;
	EXPECT_EQ(r.GetStrGirder(0), "G1");
	EXPECT_EQ(r.GetStrGirder(1), "G2");
	EXPECT_EQ(r.GetStrSplice(0), "S3");
	EXPECT_EQ(r.GetStrTWeight(TRUE, 3), "1.256");
	EXPECT_EQ(r.GetStrTWeight(FALSE, 1), "1256.0");
	// The symbol alone: the thickness table adds the size.
	EXPECT_EQ(r.GetStrSteelBujeKindName(), "PL");
}

TEST(BMCreator, WeightRules)
{
	struct Case
	{
		long nKind;
		double t, w, l;
		long qty;
		double unit, factor, weight;
	};
	// Plates: 20 x 400 x 20000 x 7850 / 1e9 = 1256. The gusset uses its factor rounded to three
	// decimals: 78.5 x 0.800 = 62.8, where 0.8004 would give 62.83. Angles ignore width and
	// thickness: 6000 x 2 x 7850e3 / 1e9 = 94.2. Bolts weigh by the set, 10 x 800 / 1000 = 8, with
	// no length needed. A zero unit weight gives zero.
	const Case cases[] = {
		{BM_KIND_PLATE, 20, 400, 20000, 1, 7850, 1.0, 1256.0},
		{BM_KIND_GUSSET, 10, 500, 1000, 2, 7850, 0.8004, 62.8},  // factor shown 0.800
		{BM_KIND_ANGLE, 0, 0, 6000, 2, 7850e3, 1.0, 94.2},
		{BM_KIND_BOLT, 0, 0, 0, 10, 800, 1.0, 8.0},
		{BM_KIND_PLATE, 20, 400, 1000, 1, 0, 1.0, 0.0},
	};
	for (const Case& c : cases)
	{
		CBMRecord r;
		r.m_nKindName = c.nKind;
		r.m_dThick = c.t;
		r.m_dWidth = c.w;
		r.m_dLength = c.l;
		r.m_nQty = c.qty;
		r.m_dUWeight = c.unit;
		r.m_dAreaFactor = c.factor;
		EXPECT_NEAR(r.CalcWeight(4), c.weight, 1e-9) << c.nKind;
	}
}

TEST(BMCreator, WeightTextsWithAndWithoutSeparators)
{
	CGangjeBase base(nullptr);
	// The separator setting is static and so shared with the other tests in the process. It is put
	// back at the end, which a failed EXPECT still reaches because it does not leave the function.
	const BOOL bOld = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bUseComma = FALSE;
	EXPECT_EQ(base.GetStringWeight(6609.7, 1), "6609.7");
	CProgramSettingMng::m_bUseComma = TRUE;
	EXPECT_EQ(base.GetStringWeight(6609.7, 1), "6,609.7");
	EXPECT_EQ(base.GetStringWeight(-1234567.891, 2), "-1,234,567.89");
	EXPECT_EQ(base.GetStringWeight(999.0, 0), "999");
	CProgramSettingMng::m_bUseComma = bOld;
}

TEST(BMCreator, UnknownGradeWeighsNothingAndIsNamed)
{
	CDataManage dm;
	MakeHandGirder(dm);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	// Only the middle member gets a grade that is not in the tables. It must stay in the list with
	// zero weight, so the total drops to 1256.0 + 3391.2 = 4647.2, and the status text must name
	// the grade.
	static_cast<CPlateFactChain*>(pGir->GetFactChain(1, 0))->m_strMaterial = "XX999";
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	const auto detail = Records(bm, BM_LIST_DETAIL);
	ASSERT_EQ(detail.size(), 3u);
	EXPECT_EQ(detail[1]->m_strMaterial, "XX999");
	EXPECT_EQ(detail[1]->m_dTWeight, 0.0);
	EXPECT_NE(bm.GetStatusText().Find("XX999"), -1) << (LPCTSTR)bm.GetStatusText();
	EXPECT_NEAR(bm.GetTotalWeight(), 1256.0 + 3391.2, 0.05);
}

TEST(BMCreator, SupportStiffenerSidesAndTheirWelds)
{
	CDataManage dm;
	MakeHandGirder(dm);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(10000.0);
	ASSERT_NE(pBx, nullptr);
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	// The two sides differ in width and thickness, so each must come out as a record of its own.
	pJs->m_dWidth[0] = 200.0;
	pJs->m_dWidth[1] = 190.0;
	pJs->m_dThick[0] = 20.0;
	pJs->m_dThick[1] = 22.0;
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	std::vector<const CBMRecord*> stiff;
	for (const CBMRecord* r : Records(bm, BM_LIST_DETAIL))
		if (r->m_nMarkBuje == 6)
			stiff.push_back(r);
	ASSERT_EQ(stiff.size(), 2u) << (LPCTSTR)bm.GetStatusText();
	for (const CBMRecord* r : stiff)
	{
		EXPECT_GT(r->m_dLength, 0.0);
		// The expected weight is worked from the record's own sizes, because the length is left to
		// the program. A 20 x 200 side weighs 0.0314 kg per mm of length.
		EXPECT_NEAR(r->m_dTWeight, r->m_dThick * r->m_dWidth * r->m_dLength * 7.85e-6, 0.001);
		EXPECT_TRUE(bm.IsCarBuje(r));
	}
	// The weld list is worked from the model, not from the creator above, so it needs its own
	// SetWorkValue and DoWork.
	CWeldStandard weld(&dm);
	weld.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	weld.DoWork();
	long nStiffWelds = 0;
	POSITION pos = weld.m_listWeld.GetHeadPosition();
	while (pos)
		nStiffWelds += weld.m_listWeld.GetNext(pos)->m_nMarkBuje == 6 ? 1 : 0;
	EXPECT_GE(nStiffWelds, 4);  // each side to the web and the upper flange at least
}

TEST(BMCreator, HorizontalStiffenersByFaceAndTheirWelds)
{
	CDataManage dm;
	MakeHandGirder(dm);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CWebHStiff* pWs = pGir->GetBxByStation(10000.0)->GetWebHStiff();
	ASSERT_NE(pWs, nullptr);
	pWs->m_nSide = 0;
	pWs->m_dWidth[0] = 130.0;
	pWs->m_dWidth[1] = 120.0;
	pWs->m_dThick[0] = 11.0;
	pWs->m_dThick[1] = 12.0;
	// Both faces run over the same stations, 12000 to 18000, which is where the expected length of
	// 6000 comes from.
	for (int s = 0; s < 2; ++s)
	{
		pWs->m_dHeight[s][0] = 0.2;
		pWs->m_dSttSta[s][0] = 12000.0;
		pWs->m_dEndSta[s][0] = 18000.0;
	}
	CBMCreator bm(&dm);
	bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	bm.DoWork();
	std::vector<const CBMRecord*> h;
	// Codes 3 and 4 are both collected, and together they must give exactly two records.
	for (const CBMRecord* r : Records(bm, BM_LIST_DETAIL))
		if (r->m_nMarkBuje == 3 || r->m_nMarkBuje == 4)
			h.push_back(r);
	ASSERT_EQ(h.size(), 2u) << (LPCTSTR)bm.GetStatusText();
	EXPECT_NEAR(h[0]->m_dLength, 6000.0, 1.0);
	EXPECT_NEAR(h[0]->m_dTWeight, h[0]->m_dThick * h[0]->m_dWidth * h[0]->m_dLength * 7.85e-6, 0.001);
	CWeldStandard weld(&dm);
	weld.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
	weld.DoWork();
	long n = 0;
	POSITION pos = weld.m_listWeld.GetHeadPosition();
	while (pos)
	{
		const CWeldRecord* w = weld.m_listWeld.GetNext(pos);
		if (w->m_nMarkBuje == 3 || w->m_nMarkBuje == 4)
		{
			++n;
			EXPECT_EQ(w->GetStrSubEleName(), "수평보강재");
			// A stiffener is welded along both edges of its length, so a 6000 piece carries 12000
			// of weld.
			EXPECT_NEAR(w->m_dWeldLength, 2.0 * w->m_dLength, 1e-6);
		}
	}
	EXPECT_EQ(n, 2);
}

// Bolt sets of one grade and diameter but several lengths weigh differently
// per set; merged into one line of the thickness and member lists, the line
// shows their mean weight per set, so that its count times its unit weight
// (kgf x 1000 per set) is its total weight.  Plates keep their density.
TEST(BMCreator, MergedBoltLineShowsTheUnitWeightItsTotalIsMadeOf)
{
	// Builds a bolt record with its total already worked out, since MakeAllLists is given finished
	// detail records. The unit weight is kgf x 1000 per set, hence the division: 14 x 540.7 / 1000
	// = 7.5698.
	auto bolt = [](double dLength, long nQty, double dUWeight) {
		CBMRecord r;
		r.m_nKindName = BM_KIND_BOLT;
		r.m_strMaterial = "F10T";
		r.m_strBujeKindName = "볼트";
		r.m_strSubEleName = "볼트&&너트";
		r.m_dThick = 22.0;
		r.m_dLength = dLength;
		r.m_nQty = nQty;
		r.m_dUWeight = dUWeight;
		r.m_dTWeight = nQty * dUWeight / 1000.0;
		return r;
	};
	CBMRecord plate;
	plate.m_nKindName = BM_KIND_PLATE;
	plate.m_strMaterial = "SM490B";
	plate.m_strBujeKindName = "주부재";
	plate.m_strSubEleName = "상판";
	plate.m_dThick = 24.0;
	plate.m_dWidth = 800.0;
	plate.m_nQty = 1;
	plate.m_dUWeight = 7850.0;
	std::vector<CBMRecord> detail = {bolt(65.0, 14, 540.7), bolt(75.0, 44, 570.5), plate, plate};
	// The two plates are copies that differ only in length and weight: 24 x 800 x 6125 x 7.85e-6 =
	// 923.16, and 734.76 for 4875.
	detail[2].m_dLength = 6125.0;
	detail[2].m_dTWeight = 923.16;
	detail[3].m_dLength = 4875.0;
	detail[3].m_dTWeight = 734.76;
	const auto lists = steelrol::MakeAllLists(detail, 4);
	for (long nKind : {BM_LIST_THICK, BM_LIST_MEMBER_TOTAL, BM_LIST_SIZECLASS_TOTAL})
	{
		const auto& v = lists.at(nKind);
		const auto b = std::find_if(v.begin(), v.end(), [](const CBMRecord& r) { return r.m_nKindName == BM_KIND_BOLT; });
		ASSERT_NE(b, v.end()) << nKind;
		// 14 + 44 = 58 shows that both lengths were merged into this one line. It weighs 7.5698 +
		// 25.102 = 32.6718, so its unit weight must be about 563.307, which is neither 540.7 nor
		// 570.5.
		EXPECT_EQ(b->m_nQty, 58) << nKind;
		EXPECT_NEAR(b->m_dTWeight, 14 * 0.5407 + 44 * 0.5705, 1e-9) << nKind;
		EXPECT_NEAR(b->m_nQty * b->m_dUWeight / 1000.0, b->m_dTWeight, 1e-9) << nKind;
		const auto p = std::find_if(v.begin(), v.end(), [](const CBMRecord& r) { return r.m_nKindName == BM_KIND_PLATE; });
		ASSERT_NE(p, v.end()) << nKind;
		// The merged plate line must keep its density; a mean weight per piece would be wrong
		// here.
		EXPECT_DOUBLE_EQ(p->m_dUWeight, 7850.0) << nKind;
	}
	// Sets of one length keep their own unit weight as it stands.
	const auto same = steelrol::MakeAllLists({bolt(65.0, 14, 540.7), bolt(65.0, 6, 540.7)}, 4);
	EXPECT_DOUBLE_EQ(same.at(BM_LIST_THICK).front().m_dUWeight, 540.7);
}
