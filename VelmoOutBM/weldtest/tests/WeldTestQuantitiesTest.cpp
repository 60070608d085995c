// The quantities of the weld test workbook on the plate-girder sample
// bridge: column letters, girder lengths, the flange butt joints of each
// girder (bolted splices are none, welded ones are), the web and
// horizontal stiffener welds from a weld run, the support stiffener welds.

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/quantity/tests/QuantityFixture.h"

#include <Steelrol/WeldRecord.h>
#include <Steelrol/WeldStandard.h>
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace weldtestquantitiestest
{
struct CalcFixture
{
	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	std::unique_ptr<CWeldStandard> pWeld;
	CalcFixture()
	{
		outbm_test::TestApp();
		velmo_test::MakeSampleWithPlates(dm);
		// Two field splices on every girder.
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			pGir->MakeSplice(2);
			pGir->SetLKPOS(LK_SPLICE);
		}
		pWeld = std::make_unique<CWeldStandard>(&dm);
		dm.SetWeldStandard(pWeld.get());
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	}
	~CalcFixture() { dm.SetWeldStandard(nullptr); }
	CBMQuantityCalc Calc() const { return CBMQuantityCalc(pStd.get()); }
	// The splices of a girder, all bolted or all welded.
	void SetSplices(long nGirder, long bBolt)
	{
		CPlateBxFinder finder(dm.GetBridge()->GetGirder(nGirder));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
			if (CPlateSplice* pSp = pBx->GetSplice())
				pSp->m_bSpliceBolt = bBolt;
	}
	long SpliceCount(long nGirder)
	{
		long n = 0;
		CPlateBxFinder finder(dm.GetBridge()->GetGirder(nGirder));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
			n += pBx->GetSplice() != nullptr;
		return n;
	}
};
}  // namespace weldtestquantitiestest

using namespace weldtestquantitiestest;

TEST(WeldTestQuantities, ColumnLettersCarryALowerCaseGroupLetter)
{
	const struct
	{
		long n;
		const char* s;
	} cases[] = {{0, "A"}, {11, "L"}, {25, "Z"}, {26, "aA"}, {27, "aB"}, {51, "aZ"}, {52, "bA"}, {31, "aF"}};
	for (const auto& c : cases)
		EXPECT_EQ(CVelmoNonDestructionXL::GetColumnLetter(c.n), c.s) << c.n;
}

TEST(WeldTestQuantities, FlangeJointsOfEachGirderCountWeldedSplicesOnly)
{
	CalcFixture f;
	const CBMQuantityCalc calc = f.Calc();
	const long nG = f.dm.GetBridge()->GetGirdersu();
	ASSERT_GE(nG, 2);
	const long nSplices = f.SpliceCount(0);
	ASSERT_GT(nSplices, 0);
	EXPECT_GT(calc.GetGirderLength(0), 0.0);
	// Girder 0 welded at its splices, the others bolted: the per-girder
	// counts differ (every girder used to repeat the first girder's joints).
	f.SetSplices(0, 0);
	for (long g = 1; g < nG; ++g)
		f.SetSplices(g, 1);
	std::vector<double> w0, w1, d0, d1;
	std::vector<long> z0, z1;
	double c0[3][99], c1[3][99];
	calc.GetFlangeButtJoint(0, TRUE, w0, z0, d0, c0);
	calc.GetFlangeButtJoint(1, TRUE, w1, z1, d1, c1);
	EXPECT_EQ(static_cast<long>(w0.size()) - static_cast<long>(w1.size()), nSplices);
	// One width (the sample's flanges are 400 wide); the counts by zone add
	// up to the joints.
	ASSERT_EQ(d0.size(), 1u);
	EXPECT_DOUBLE_EQ(d0[0], 400.0);
	EXPECT_DOUBLE_EQ(c0[0][0] + c0[1][0] + c0[2][0], static_cast<double>(w0.size()));
	double n1 = 0.0;
	for (int z = 0; z < 3; ++z)
		n1 += c1[z][0];
	EXPECT_DOUBLE_EQ(n1, static_cast<double>(w1.size()));
}

TEST(WeldTestQuantities, WeldLengthsByGirderAndSupportStiffeners)
{
	CalcFixture f;
	const CBMQuantityCalc calc = f.Calc();
	std::vector<double> web, hs;
	calc.GetWebButtWeldLength(web);
	EXPECT_TRUE(web.empty());  // no weld run yet
	const double lengths[3] = {1000.0, 250.0, 400.0};
	const long girders[3] = {0, 1, 0};
	const char* names[3] = {"복부판", "복부판", "수평보강재"};
	for (int i = 0; i < 3; ++i)
	{
		auto* w = new CWeldRecord;
		w->m_nGirder = girders[i];
		w->m_dWeldLength = lengths[i];
		w->m_strSubEleName = names[i];
		w->m_strEleName = "일반";
		w->m_strWeldType = i == 2 ? "필렛 용접" : "맞대기 용접";
		f.pWeld->m_listWeld.AddTail(w);
	}
	calc.GetWebButtWeldLength(web);
	calc.GetHStiffWeldLength(hs);
	ASSERT_EQ(static_cast<long>(web.size()), f.dm.GetBridge()->GetGirdersu());
	EXPECT_DOUBLE_EQ(web[0], 1000.0);
	EXPECT_DOUBLE_EQ(web[1], 250.0);
	EXPECT_DOUBLE_EQ(hs[0], 400.0);
	EXPECT_DOUBLE_EQ(hs[1], 0.0);
	for (POSITION pos = f.pWeld->m_listWeld.GetHeadPosition(); pos;)
		delete f.pWeld->m_listWeld.GetNext(pos);
	f.pWeld->m_listWeld.RemoveAll();

	// Support stiffeners: (both face widths) x the rows in use at the support.
	CDararIzidurApp* pBridge = f.dm.GetBridge();
	for (int k = 0; k < 6; ++k)
		pBridge->m_dJijumRowA[0][k] = k < 2 ? 300.0 : 0.0;
	pBridge->SetQtyJijumStiff(0, 2);
	std::vector<double> len, qty;
	calc.GetJijumStiffWeld(0, len, qty);
	ASSERT_EQ(static_cast<long>(len.size()), pBridge->m_nQtyJigan + 1);
	const CVStiff* pVs = pBridge->GetGirder(0)->GetJijumVStiffByJijum(0, 0);
	if (pVs)
	{
		EXPECT_DOUBLE_EQ(len[0], (pVs->m_dWidth[0] + pVs->m_dWidth[1]) * 2.0);
		EXPECT_DOUBLE_EQ(qty[0], 4.0);
	}
	else
		EXPECT_DOUBLE_EQ(len[0], 0.0);
}

// A support's stiffener rows are the rows its count says are in use: a row
// standing on the bearing line (distance 0) is a row like any other, so an
// abutment with its one row on the bearing, or a pier with rows at -300, 0
// and 300, has all its stiffener welds counted for the magnetic particle test.
TEST(WeldTestQuantities, SupportStiffenerRowOnTheBearingLineIsCounted)
{
	CalcFixture f;
	CBMQuantityCalc calc = f.Calc();
	CDararIzidurApp* pBridge = f.dm.GetBridge();
	ASSERT_GE(pBridge->m_nQtyJigan, 1);
	const double rows[2][6] = {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, {-300.0, 0.0, 300.0, 0.0, 0.0, 0.0}};
	const long counts[2] = {1, 3};
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	for (long j = 0; j < 2; ++j)
	{
		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(j);
		ASSERT_NE(pBx, nullptr) << "support " << j;
		pBx->AddFlag(BX_JIJUMSTIFF);
		for (int k = 0; k < 6; ++k)
			pBridge->m_dJijumRowA[j][k] = rows[j][k];
		pBridge->SetQtyJijumStiff(j, counts[j]);
	}
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	for (long j = 0; j < 2; ++j)
	{
		CVStiff* pVs = pGir->GetJijumVStiffByJijum(j, 0);
		ASSERT_NE(pVs, nullptr) << "support " << j;
		pVs->m_dWidth[0] = 200.0;
		pVs->m_dWidth[1] = 190.0;
	}
	std::vector<double> len, qty;
	calc.GetJijumStiffWeld(0, len, qty);
	ASSERT_EQ(static_cast<long>(len.size()), pBridge->m_nQtyJigan + 1);
	for (long j = 0; j < 2; ++j)
	{
		const CVStiff* pVs = pGir->GetJijumVStiffByJijum(j, 0);
		ASSERT_NE(pVs, nullptr) << "support " << j;
		EXPECT_DOUBLE_EQ(len[static_cast<size_t>(j)], (pVs->m_dWidth[0] + pVs->m_dWidth[1]) * counts[j]) << "support " << j;
		EXPECT_DOUBLE_EQ(qty[static_cast<size_t>(j)], 2.0 * counts[j]) << "support " << j;
	}
}

// On a curved alignment each girder's length is measured along its own
// line: the girders outside the curve are longer than those inside, not
// all the station difference of the centre line.
TEST(WeldTestQuantities, GirderLengthsRunAlongEachGirderOnACurve)
{
	CalcFixture f;
	CLineInfoApp* pLine = f.dm.GetLineInfoApp();
	ASSERT_NE(pLine, nullptr);
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, 300000.0);
	pLine->SetXyEp(CDPoint(60000.0 + 140000.0 * std::cos(0.3), 140000.0 * std::sin(0.3)));
	CString sMsg;
	pLine->SetDataIp(sMsg);
	CDararIzidurApp* pBridge = f.dm.GetBridge();
	const long n = pBridge->GetGirdersu();
	ASSERT_GE(n, 2);
	const CBMQuantityCalc calc = f.Calc();
	for (long g = 0; g < n; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double dStt = pGir->GetSSS(OFF_STT_GIRDER, 0.0), dEnd = pGir->GetSSS(OFF_END_GIRDER, 0.0);
		EXPECT_NEAR(calc.GetGirderLength(g), pGir->GetLengthDimType(dStt, dEnd, 0.0, TRUE, 0), 1e-6) << g;
	}
	// The first and the last girder lie on opposite sides of the curve.
	EXPECT_GT(std::fabs(calc.GetGirderLength(0) - calc.GetGirderLength(n - 1)), 10.0);
}
