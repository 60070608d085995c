// The bridge information for the abutment and pier product, read back
// through the export object's own archive: supports, bearings, spans,
// cross section and the reactions of a fake frame model.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/exchange/ZrvExport.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Sharvo/SharvoStd.h>
#include <mfc/AfxMessage.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace
{
// Dead and live reactions for a bridge of G girders: bearing joints 0..G-1
// on support 0, G..2G-1 on support 1 and so on.
class FakeModel : public velmo_brx::IReactionSource
{
public:
	long G = 4, N = 3;
	std::map<std::tuple<long, long, long>, double> live;  // (k, m, n) -> base value
	long GetGirderCount() const override { return G; }
	long GetSpanCount() const override { return N; }
	BOOL IsTUGir() const override { return FALSE; }
	BOOL IsTUContinuousSpan() const override { return FALSE; }
	long GetJointCount() const override { return G * (N + 1); }
	BOOL IsBearingJoint(long) const override { return TRUE; }
	long GetJointSupport(long i) const override { return i / G; }
	long GetJointGirder(long i) const override { return i % G; }
	double GetReaction(long r, long b, long i) const override { return r == 0 && b == 0 ? 1000.0 + i : 0.0; }
	double GetLiveLoadReaction(long k, long m, long n, long i, int& bFound) const override
	{
		const auto it = live.find({k < 0 ? -k : k, m, n});
		bFound = it != live.end();
		if (!bFound)
			return 0.0;
		return k < 0 ? -it->second : it->second + 10.0 * (i % G);
	}
};

class ZrvExportTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/zrv-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
		ASSERT_TRUE(m_doc.OnNewDocument());
		velmo_test::MakeSampleGirderBridge(*m_doc.m_pDataManage, 90.0);
		CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
		const BYTE dirs[4] = {1, 2, 3, 7};
		for (long g = 0; g < 4; ++g)
			for (long j = 0; j <= 3; ++j)
			{
				CShoe* s = pB->GetGirder(g)->GetShoe(j);
				s->SetSolePlate_W(400.0);
				s->SetSolePlate_W2(50.0);
				s->SetSolePlate_H(300.0);
				s->SetSolePlate_H2(40.0);
				s->SetSolePlate_T(30.0);
				s->SetH2(60.0);
				s->SetH3(20.0);
				s->SetH4(100.0);
				s->SetTon(250);
				s->m_nShoeCode = 12;
				s->m_dDrawDim[0] = 230.0;  // mW1
				s->m_dDrawDim[1] = 270.0;  // mW2
				s->SetDir(j == 1 ? dirs[g] : (j == 2 ? (g == 0 ? 0 : 4) : 1));
			}
		m_path = m_dir + "/Out.zrv";
		const QString path = m_path;
		CSharvoStd::s_fileDialog = [path, this](const CString& sTitle, const CString& sFilter) {
			m_title = sTitle;
			m_filter = sFilter;
			return CString(path.toUtf8().constData());
		};
	}
	void TearDown() override { CSharvoStd::s_fileDialog = nullptr; }
	std::unique_ptr<CSharvoStd> ReadBack()
	{
		auto p = std::make_unique<CSharvoStd>();
		CFile f;
		EXPECT_TRUE(f.Open(m_path.toUtf8().constData(), CFile::modeRead));
		CArchive ar(&f, CArchive::load);
		p->Serialize(ar);
		ar.Close();
		return p;
	}
	QString m_dir, m_path;
	CString m_title, m_filter;
	CVelmoDoc m_doc;
};

TEST_F(ZrvExportTest, SupportsBearingsSpansAndCrossSection)
{
	ASSERT_TRUE(m_doc.ExportZrv());
	EXPECT_EQ(m_title, CString("Velmo의 교량 정보 파일 내보내기"));
	EXPECT_EQ(m_filter, CString("*.zrv"));
	auto p = ReadBack();
	EXPECT_EQ(p->m_strSoftWareExport, CString("Velmo"));
	EXPECT_EQ(p->m_strBridgeExport, CString(""));
	EXPECT_EQ(p->m_strLineDirName, CString("선형방향"));
	CPontavoData* d = p->GetConvertPontavo()->GetPontavoData();
	ASSERT_EQ(d->GetQtyJijum(), 4);
	EXPECT_EQ(d->GetJijum(0)->GetQtyBearing(0), 0);
	EXPECT_EQ(d->GetJijum(0)->GetQtyBearing(1), 4);
	for (long a = 1; a <= 3; ++a)
	{
		EXPECT_EQ(d->GetJijum(a)->GetQtyBearing(0), 4);
		EXPECT_EQ(d->GetJijum(a)->GetQtyBearing(1), 0);
	}
	const CBearingData* b = d->GetJijum(0)->GetBearing(1, 2);
	EXPECT_EQ(b->m_nCatalogue, 12);
	EXPECT_EQ(b->m_dSH4, 100.0);
	EXPECT_EQ(b->m_dSH3, 20.0);
	EXPECT_EQ(b->m_dSH2, 60.0);
	EXPECT_EQ(b->m_dT, 30.0);
	EXPECT_EQ(b->m_dCapacity, 250.0);
	EXPECT_EQ(b->m_dWidth, 500.0);
	EXPECT_EQ(b->m_dLength, 380.0);
	EXPECT_EQ(b->m_dHeight[0], 210.0);
	EXPECT_EQ(b->m_dHeight[1], 210.0);
	// Four equal offsets (mW2 + mW1 + W) / 2 + W2.
	for (long k = 0; k < 4; ++k)
		EXPECT_EQ(b->m_dOffset[k], (270.0 + 230.0 + 400.0) * 0.5 + 50.0) << k;
	EXPECT_TRUE(b->m_bExist);
	// Direction codes 1 -> 3, 2 -> 2, 3 -> 1, 7 keeps the default; 0 and 4 -> 0.
	const long want[4] = {3, 2, 1, CBearingData().m_nDirection};
	for (long g = 0; g < 4; ++g)
		EXPECT_EQ(d->GetJijum(1)->GetBearing(0, g)->m_nDirection, want[g]) << g;
	EXPECT_EQ(d->GetJijum(2)->GetBearing(0, 0)->m_nDirection, 0);
	EXPECT_EQ(d->GetJijum(2)->GetBearing(0, 1)->m_nDirection, 0);
	// Gaps, kinds, connection types, names and line numbers.
	EXPECT_EQ(d->GetJijum(0)->m_dLenUgan[0], 0.0);
	EXPECT_EQ(d->GetJijum(0)->m_dLenUgan[1], 50.0);
	EXPECT_EQ(d->GetJijum(3)->m_dLenUgan[0], 60.0);
	EXPECT_EQ(d->GetJijum(3)->m_dLenUgan[1], 0.0);
	EXPECT_EQ(d->GetJijum(1)->m_nKind, 1);
	EXPECT_EQ(d->GetJijum(0)->m_nTypeJijum, 2);
	EXPECT_EQ(d->GetJijum(1)->m_nTypeJijum, 4);
	EXPECT_EQ(d->GetJijum(3)->m_nTypeJijum, 3);
	EXPECT_EQ(d->GetJijum(1)->m_strName, CString("P1"));
	EXPECT_EQ(d->GetJijum(3)->m_dLenShoeToShoe, 0.0);
	EXPECT_EQ(d->GetJijum(0)->m_dLenShoeToShoe, 30000.0);
	CSegData* s = d->GetSegData(0);
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->m_strName, CString("Velmo"));
	EXPECT_EQ(s->m_nTypeGirder, 4);
	EXPECT_EQ(s->m_nJijumEnd, 3);
	ASSERT_EQ(s->GetSizeSpan(), 3);
	EXPECT_EQ(s->GetSpan(0)->GetSizeBeam(), 4);
	EXPECT_EQ(d->m_HDan.m_nQtyHDan, 3);
	EXPECT_EQ(d->m_HDan.m_nApplyLineSlope, 1);
	// The two barrier nodes carry the bridge's two walls in order.
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	EXPECT_TRUE(d->m_HDan.m_GuardWall[0].m_bUse);
	EXPECT_EQ(d->m_HDan.m_GuardWall[0].m_nFlag[1], 1);
	EXPECT_EQ(d->m_HDan.m_GuardWall[2].m_dH[0], pB->GetGuardWall(1)->m_H1);
	EXPECT_FALSE(d->m_HDan.m_GuardWall[1].m_bUse);
	// No reaction flag: nothing handed over.
	EXPECT_TRUE(p->GetBearingReactions().empty());
	EXPECT_FALSE(p->GetEarthQuakeDiaphramList().empty());
}

// The earthquake records carry the section's whole depth (web and both
// flanges) and the beams their web and upper flange, also where the girder
// heights leave a flange out.
TEST_F(ZrvExportTest, DepthsAndBeamHeightsHoldForEveryHeightBasis)
{
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nBasis = pOpt->GetDesignHeigtBase();
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	// Uniform plates: upper flange 14, lower flange 22, web 10.
	velmo_test::GiveUniformPlates(pB, 14.0, 22.0, 10.0);
	for (long nCase = 0; nCase <= 3; ++nCase)
	{
		pOpt->SetDesignHeigtBase(nCase);
		ASSERT_TRUE(m_doc.ExportZrv());
		auto p = ReadBack();
		ASSERT_FALSE(p->GetEarthQuakeDiaphramList().empty());
		for (const auto& r : p->GetEarthQuakeDiaphramList())
		{
			CPlateGirderApp* pG = pB->GetGirder(r->m_nGirder);
			const double s = r->m_dStation;
			const double dWhole = pG->GetHeightGirderByStaAng(s, 0.0, CDPoint(0, 1), 1, 0) + 14.0 + 22.0;
			EXPECT_NEAR(r->m_dValue[2], dWhole * 0.001, 1e-9) << nCase << " " << r->m_nGirder << " " << s;
		}
		// Each beam end: the web at its support and the upper flange, the
		// lower flange as the section's thickness.
		CSegData* pSeg = p->GetConvertPontavo()->GetPontavoData()->GetSegData(0);
		ASSERT_NE(pSeg, nullptr);
		for (long U = 0; U < pSeg->GetSizeSpan(); ++U)
			for (long i = 0; i < pSeg->GetSpan(U)->GetSizeBeam(); ++i)
				for (int k = 0; k < 2; ++k)
				{
					const CBeamSection& sec = pSeg->GetSpan(U)->GetBeamData(i)->m_Section[k];
					EXPECT_NEAR(sec.m_dHeight, pB->GetGirder(i)->GetHeightGirderByJijum(U + k, 1) + 14.0, 1e-9)
					    << nCase << " " << U << " " << i << " " << k;
					EXPECT_EQ(sec.m_dThick, 22.0);
				}
	}
	pOpt->SetDesignHeigtBase(nBasis);
}

// A turnover-girder beam takes at each end the web of its own support, from
// the restraint concrete's top: supports of different depth give two heights.
TEST_F(ZrvExportTest, TurnoverBeamEndsTakeTheirOwnSupportsDepth)
{
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nType = pOpt->GetDesignBridgeType();
	pOpt->SetDesignBridgeType(2);
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	ASSERT_TRUE(pB->IsTUGir());
	pB->m_dDepthGirderEmbed = 150.0;
	for (long g = 0; g < pB->GetGirdersu(); ++g)
		for (long j = 0; j <= pB->m_nQtyJigan; ++j)
			pB->GetGirder(g)->SetHeightGirderAtJijum(j, 1800.0 + 200.0 * j);
	ASSERT_TRUE(m_doc.ExportZrv());
	auto p = ReadBack();
	CSegData* pSeg = p->GetConvertPontavo()->GetPontavoData()->GetSegData(0);
	ASSERT_NE(pSeg, nullptr);
	ASSERT_GT(pSeg->GetSizeSpan(), 0);
	for (long U = 0; U < pSeg->GetSizeSpan(); ++U)
		for (long i = 0; i < pSeg->GetSpan(U)->GetSizeBeam(); ++i)
		{
			CPlateGirderApp* pG = pB->GetGirder(i);
			for (int k = 0; k < 2; ++k)
			{
				CPlateBasicIndex* pBx = pG->GetBxOnJijum(U + k);
				ASSERT_NE(pBx, nullptr);
				const double dWeb = pG->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
				const double dWant = dWeb + pG->GetThickJewon(0, pBx, 0, 0, 0, 1, 1) - 150.0 + pG->GetThickJewon(1, pBx, 0, 0, 0, 1, 1);
				EXPECT_NEAR(pSeg->GetSpan(U)->GetBeamData(i)->m_Section[k].m_dHeight, dWant, 1e-9) << U << " " << i << " " << k;
			}
			EXPECT_NE(pSeg->GetSpan(U)->GetBeamData(i)->m_Section[0].m_dHeight,
			          pSeg->GetSpan(U)->GetBeamData(i)->m_Section[1].m_dHeight);
		}
	pOpt->SetDesignBridgeType(nType);
}

TEST_F(ZrvExportTest, ReactionsOfTheFakeModel)
{
	m_doc.m_pDataManage->GetCalcData()->m_nAfterAnalysis = 1;
	FakeModel fake;
	fake.live[{1, 0, 0}] = 50.0;  // DB left
	fake.live[{1, 1, 0}] = 70.0;  // DB right: the greater criterion
	fake.live[{3, 2, 0}] = 70.0;  // tank: the same criterion, found later: loses the tie
	ASSERT_TRUE(m_doc.ExportZrv(&fake));
	const velmo_zrv::CReactionTables& t = m_doc.m_reactionTables;
	ASSERT_EQ(t.tables.size(), 4u);
	EXPECT_TRUE(t.bFilled);
	const auto& dead = t.tables[1].dead;
	ASSERT_EQ(dead.size(), 4u);
	EXPECT_DOUBLE_EQ(dead.at(2).dValue[0], (1000.0 + 4 + 2) * 0.1);
	ASSERT_EQ(t.tables[1].live.count({1, 1, 0, 2}), 1u);
	EXPECT_DOUBLE_EQ(t.tables[1].live.at({1, 1, 0, 2}).dValue[3], (70.0 + 20.0) * 0.1);
	auto p = ReadBack();
	const auto& r = p->GetBearingReactions();
	ASSERT_EQ(r.size(), 16u);
	// Support 1, bearing 2: dead D1 + D2 + D3, live of the governing DB right case.
	bool bFound = false;
	for (const CBearingReaction& x : r)
		if (x.nJijum == 1 && x.nBearing == 2)
		{
			bFound = true;
			EXPECT_EQ(x.nSide, 0);
			EXPECT_DOUBLE_EQ(x.dValue[0], (1000.0 + 6) * 0.1);
			EXPECT_DOUBLE_EQ(x.dValue[1], (70.0 + 20.0) * 0.1);
		}
	EXPECT_TRUE(bFound);
	EXPECT_GT(p->GetEarthQuakeDiaphramList().front()->m_dValue[9], 0.0);

	// With the flag off the tables are not used and the ratio is 0.
	m_doc.m_pDataManage->GetCalcData()->m_nAfterAnalysis = 0;
	ASSERT_TRUE(m_doc.ExportZrv(&fake));
	auto q = ReadBack();
	EXPECT_TRUE(q->GetBearingReactions().empty());
	EXPECT_EQ(q->GetEarthQuakeDiaphramList().front()->m_dValue[9], 0.0);
	// Only the ".zrv" was written.
	EXPECT_EQ(QDir(m_dir).entryList(QDir::Files), QStringList({"Out.zrv"}));
}

TEST_F(ZrvExportTest, CancelWritesNothingAndSurplusWallsKeepDefaults)
{
	CSharvoStd::s_fileDialog = [](const CString&, const CString&) { return CString(); };
	AfxClearRecordedMessages();
	EXPECT_FALSE(m_doc.ExportZrv());
	EXPECT_FALSE(QFileInfo::exists(m_path));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	// Three barrier nodes, two walls: the third keeps its defaults.
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	pB->SetValueTypeHDan(1, 1, 2);
	const QString path = m_path;
	CSharvoStd::s_fileDialog = [path](const CString&, const CString&) { return CString(path.toUtf8().constData()); };
	ASSERT_TRUE(m_doc.ExportZrv());
	auto p = ReadBack();
	EXPECT_EQ(p->GetConvertPontavo()->GetPontavoData()->m_HDan.m_GuardWall[2].m_dD1, 0.0);
}
}  // namespace
