// The field splice detail sheet: which splices share a detail, the pages and
// titles, the labels, bolt counts, member lists, chains, the material table
// from the bill, the layout switches, and the pages written out as DXF.
#include "VelmoDraw/sheets/SpliceDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/BMRecord.h>

#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef VELMO_SOURCE_DIR
#define VELMO_SOURCE_DIR "."
#endif

namespace splice_sheet_test
{
constexpr long kSpliceFamily = 3;

std::vector<CString> SpliceTexts(const CDavaroBase& dom)
{
	std::vector<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p)->m_sText);
	return out;
}

long CountSpliceText(const std::vector<CString>& texts, const CString& s)
{
	long n = 0;
	for (const CString& t : texts)
		n += t == s ? 1 : 0;
	return n;
}

// A bill that hands out records of its own for every splice Bx.
class CTestBill : public CBMCreator
{
public:
	explicit CTestBill(CDataManage* pDM) : CBMCreator(pDM) {}
	struct REC
	{
		const char* szName;
		long nMark;
		long nQty;
		double dWeight;
	};
	std::vector<REC> m_recs;
	void GetBMListByBxAndFlagSang(CBMRecordList& list, CPlateBasicIndex*, CPlateBasicIndex*, uint64_t, long, long,
	                              long) override
	{
		for (const REC& r : m_recs)
		{
			CBMRecord* p = new CBMRecord;
			p->m_strEleName = r.szName;
			p->m_strSubEleName = "PL";
			p->m_nMarkBuje = r.nMark;
			p->m_nKindNumber = r.nMark;
			p->m_nQty = r.nQty;
			p->m_dTWeight = r.dWeight;
			p->m_strMaterial = "SM490";
			list.AddTail(p);
		}
	}
};

class SpliceSheet : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	// The sample bridge with bolted splices of equal data everywhere and
	// equal girder heights; girder 0 gets three more splices (five in all).
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
		// Girders and splices numbered as a new project numbers them (first
		// numbers 0, shown from 1); the labels' own test sets other ones.
		m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfGirder(0);
		m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfSplice(0);
		CDararIzidurApp* pBridge = m_pDM->GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			if (g == 0)
				for (double s : {20000.0, 50000.0, 90000.0})
					velmo_test::AddFixtureBx(pGir, s, BX_SPLICE);
			for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
				pGir->m_dHeightOnJijum[j] = 2000.0;
			pGir->MakeSplice(g == 0 ? 5 : 2);
			pGir->SetLKPOS(LK_SPLICE);
			pGir->SetPOSAndEachPointer();
			for (CPlateSplice* p : Splices(g))
				Fill(p, 50.0);
		}
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = pBridge;
		m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override { m_pDM->SetBMStandard(nullptr); }

	static void Fill(CPlateSplice* p, double uA)
	{
		p->m_bSpliceBolt = 1;
		p->enTypeNum = 0;
		p->uA = uA, p->uB = 3, p->uC = 75, p->uC1 = 100, p->uE = 2, p->uF = 80, p->uW = 200, p->uT = 12, p->uL = 75;
		p->dA = 50, p->dB = 3, p->dC = 75, p->dC1 = 100, p->dE = 2, p->dF = 80, p->dW = 200, p->dT = 12, p->dL = 75;
		p->mA = 40, p->mB = 2, p->mC = 75, p->mC1 = 100, p->mD = 50, p->mE = 2, p->mF = 80, p->mG = 30, p->mW = 250,
		p->mT = 10;
		p->sA = 40, p->sB = 2, p->sC = 70, p->sC1 = 100, p->sE = 6, p->sF = 100, p->sE1 = 1, p->sF1 = 80, p->sW = 1000,
		p->sT = 10, p->sL = 70;
	}
	std::vector<CPlateSplice*> Splices(long g)
	{
		std::vector<CPlateSplice*> out;
		CPlateBxFinder finder(m_pDM->GetBridge()->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
			if (pBx->GetSplice())
				out.push_back(pBx->GetSplice());
		return out;
	}
	CPlateBasicIndex* SpliceBx(long g, long i)
	{
		CPlateBxFinder finder(m_pDM->GetBridge()->GetGirder(g));
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE);
		for (long k = 0; k < i && pBx; ++k)
			pBx = finder.GetBxNext();
		return pBx;
	}
	// Every splice its own detail except those listed, which share uA = 77.
	void MakeDistinctExcept(const std::vector<std::pair<long, long>>& shared)
	{
		double uA = 100;
		for (long g = 0; g < m_pDM->GetBridge()->GetGirdersu(); ++g)
		{
			const std::vector<CPlateSplice*> sp = Splices(g);
			for (long i = 0; i < (long)sp.size(); ++i)
			{
				const bool bShared = std::find(shared.begin(), shared.end(), std::make_pair(g, i)) != shared.end();
				Fill(sp[(size_t)i], bShared ? 77.0 : uA++);
			}
		}
	}
	// The type numbers a girder gives its splices: their places 0, 1, ...
	void NumberSplicesAsTheGirderDoes()
	{
		for (long g = 0; g < m_pDM->GetBridge()->GetGirdersu(); ++g)
		{
			const std::vector<CPlateSplice*> sp = Splices(g);
			for (long i = 0; i < (long)sp.size(); ++i)
				sp[(size_t)i]->SetenTypeNum(i);
		}
	}
	CSpliceDetailPage* Page() { return dynamic_cast<CSpliceDetailPage*>(m_pStd->GetPageManage()->GetPage(kSpliceFamily)); }
	CSheetOptions& Opt() { return m_pStd->m_Options; }
	long PageOf(long a) { return Page()->GetSttPage() + a; }
	CDavaro* Draw(long a)
	{
		m_pStd->GetPageManage()->RecountPages();
		const long p = PageOf(a);
		EXPECT_TRUE(m_pStd->GetPageManage()->DrawPage(p)) << (LPCTSTR)m_pStd->GetPageManage()->GetLastFailure();
		m_pStd->m_nCurPage = p;
		return m_pStd->GetDavaro(p);
	}
	COutMovePoint* Moves(long a) { return m_pStd->GetMovePoint(PageOf(a)); }
};
} // namespace splice_sheet_test

using namespace splice_sheet_test;

TEST_F(SpliceSheet, DetailsAreSharedBySpliceDataHeightAndGirder)
{
	ASSERT_NE(Page(), nullptr);
	// All equal: one detail per girder, or one for the bridge.
	EXPECT_EQ(Page()->CollectSpliceDetails(), 4);
	Opt().m_Splice_AllGirder = FALSE;
	EXPECT_EQ(Page()->CollectSpliceDetails(), 1);
	// A splice that is not bolted, or lacks a flange splice, is never detailed.
	MakeDistinctExcept({});
	Splices(0)[0]->m_bSpliceBolt = 0;
	Splices(0)[1]->dB = 0;
	EXPECT_EQ(Page()->CollectSpliceDetails(), 9);
	// Equal data on two girders: shared with bAllGirder clear, apart with it set.
	MakeDistinctExcept({{0, 0}, {1, 0}});
	EXPECT_EQ(Page()->CollectSpliceDetails(), 10);
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(0, 0)), "G1:SP1,G2:SP1");
	Opt().m_Splice_AllGirder = TRUE;
	EXPECT_EQ(Page()->CollectSpliceDetails(), 11);
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(0, 0)), "G1:SP1");
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(1, 0)), "G2:SP1");
	// The bridge's first numbers shift the labels: first girder 10, first splice 3.
	m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfGirder(10);
	m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfSplice(3);
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(1, 0)), "G12:SP4");
	m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfGirder(0);
	m_pDM->GetOwnGlobalOption()->SetDesignStartNumberOfSplice(0);
	// Equal data, different girder heights: two details.
	Opt().m_Splice_AllGirder = FALSE;
	for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
		m_pDM->GetBridge()->GetGirder(1)->m_dHeightOnJijum[j] = 2100.0;
	EXPECT_EQ(Page()->CollectSpliceDetails(), 11);
}

// A girder numbers its splices one after the other (the splice's type
// number is its place on the girder, as the marks "SP1", "SP2" show it):
// splices of equal plates, bolts and girder height still share one detail.
TEST_F(SpliceSheet, SplicesNumberedByTheirGirderShareTheirDetail)
{
	NumberSplicesAsTheGirderDoes();
	const long nSplices = (long)Splices(0).size();
	ASSERT_GE(nSplices, 2);
	ASSERT_NE(Splices(0)[0]->enTypeNum, Splices(0)[1]->enTypeNum);
	CString sRun;
	sRun.Format("G1:SP1~SP%d", (int)nSplices);
	EXPECT_EQ(Page()->CollectSpliceDetails(), 4);
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(0, 0)), sRun);
	Opt().m_Splice_AllGirder = FALSE;
	EXPECT_EQ(Page()->CollectSpliceDetails(), 1);
	// A welded splice of the same plates is another detail (it is never
	// drawn), and so is one of other plates.
	MakeDistinctExcept({{0, 0}, {0, 1}});
	NumberSplicesAsTheGirderDoes();
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(0, 0)), "G1:SP1~SP2");
	Splices(0)[1]->m_bSpliceBolt = 0;
	EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(0, 0)), "G1:SP1");
}

TEST_F(SpliceSheet, LabelsJoinRunsOfConsecutiveSplices)
{
	Opt().m_Splice_AllGirder = FALSE;
	const struct
	{
		std::vector<std::pair<long, long>> shared;
		const char* szText;
	} cases[] = {
	    {{{0, 0}, {0, 1}, {0, 2}, {0, 4}, {1, 1}}, "G1:SP1~SP3,SP5,G2:SP2"},
	    {{{0, 0}, {0, 1}}, "G1:SP1~SP2"},
	    {{{0, 0}, {0, 2}}, "G1:SP1,SP3"},
	    {{{0, 1}, {0, 2}, {0, 3}}, "G1:SP2~SP4"},
	    {{{0, 0}}, "G1:SP1"},
	};
	for (const auto& c : cases)
	{
		MakeDistinctExcept(c.shared);
		Page()->CollectSpliceDetails();
		EXPECT_EQ(Page()->GetSpliceNumberText(SpliceBx(c.shared[0].first, c.shared[0].second)), c.szText) << c.szText;
	}
}

TEST_F(SpliceSheet, PagesHoldFourDetailsAndTitlesCountThem)
{
	Opt().m_Splice_AllGirder = FALSE;
	// Five details: the shared one and four distinct.
	MakeDistinctExcept({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}});
	ASSERT_EQ(Page()->CollectSpliceDetails(), 5);
	EXPECT_EQ(Page()->CalcPageCount(), 2);
	m_pStd->m_nCurPage = PageOf(1);
	EXPECT_EQ(Page()->GetTitle(), "현장이음 상세도 (1/2)");
	m_pStd->m_nCurPage = PageOf(2);
	EXPECT_EQ(Page()->GetTitle(), "현장이음 상세도 (2/2)");
	EXPECT_EQ(Page()->GetDetailBx(2, 0), Page()->m_arrDetailBx[4]);
	EXPECT_EQ(Page()->GetDetailBx(2, 1), nullptr);
	EXPECT_EQ(Page()->GetDetailBx(0, 3), nullptr);
	// The second page has one column: one label, one of each plate part.
	Draw(2);
	EXPECT_NE(Moves(2)->FindPart(10), nullptr);
	EXPECT_EQ(Moves(2)->FindPart(11), nullptr);
	EXPECT_NE(Moves(2)->FindPart(80), nullptr);
	EXPECT_EQ(Moves(2)->FindPart(81), nullptr);
	// A page beyond the count draws nothing.
	m_pStd->m_nCurPage = PageOf(3);
	Page()->DrawCurrentPage();
	EXPECT_EQ(m_pStd->GetDavaro(PageOf(3))->GetEttCount(), 0);

	Opt().m_Splice_AllGirder = TRUE;
	MakeDistinctExcept({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}});
	EXPECT_EQ(Page()->CalcPageCount(), 1);
	m_pStd->m_nCurPage = PageOf(1);
	EXPECT_EQ(Page()->GetTitle(), "현장이음 상세도");
}

TEST_F(SpliceSheet, BoltCountsAndMemberLists)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	p->uE = 2, p->uB = 3;
	EXPECT_EQ(Page()->GetBoltCount(pBx, 1), 48);
	p->sB = 2, p->sE = 3, p->sE1 = 1;
	p->SetWebType(0);
	for (long m : {0L, 5L})
	{
		p->mE = m, p->mB = m;
		EXPECT_EQ(Page()->GetBoltCount(pBx, 0), 36) << m;
	}
	p->SetWebType(1);
	p->mE = 2, p->mB = 3;
	EXPECT_EQ(Page()->GetBoltCount(pBx, 0), 36 + 4 * 3 * 4);
	p->dE = 1, p->dB = 2;
	EXPECT_EQ(Page()->GetBoltCount(pBx, -1), 4 * 2 * 3);
	EXPECT_EQ(Page()->GetBoltCount(pBx, 2), 0);
	EXPECT_EQ(Page()->GetBoltCount(nullptr, 1), 0);

	// Items with a zero size are left out; the web lists moment and shear plates and bolts.
	std::vector<CSpliceDetailPage::JEWON_ITEM> web = Page()->GetJewonItems(pBx, 0);
	ASSERT_GE(web.size(), 3u);
	EXPECT_EQ(web[0].nKind, 23);
	EXPECT_EQ(web[1].nKind, 24);
	EXPECT_EQ(web[2].nKind, 26);
	p->mT = 0;
	p->sL = 0;
	web = Page()->GetJewonItems(pBx, 0);
	ASSERT_GE(web.size(), 1u);
	EXPECT_EQ(web[0].nKind, 24);
	for (const auto& it : web)
		EXPECT_NE(it.nKind, 26);
	const std::vector<CSpliceDetailPage::JEWON_ITEM> top = Page()->GetJewonItems(pBx, 1);
	ASSERT_GE(top.size(), 3u);
	EXPECT_EQ(top[2].sText, "48 H.T.B - M22 x 75");
}

// The web's member list by joint type, the splice holding moment plates of
// 14 (Lm 480, mW 250) beside a shear plate of 10 (Ls 460, sW 1000): the
// moment plates only for a moment-and-shear joint; the combined plate one
// plate a face of the shear thickness, as long as its longer part and as
// high as the three plates, as the bill lists it.
TEST_F(SpliceSheet, TheWebMemberListFollowsTheJointType)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	p->mT = 14;
	const struct
	{
		long nWebType;
		std::vector<CString> plates;
	} cases[] = {{0, {"2 PL - 460 x 10 x 1000"}},
	             {1, {"4 PL - 480 x 14 x 250", "2 PL - 460 x 10 x 1000"}},
	             {2, {"2 PL - 480 x 10 x 1500"}}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.nWebType);
		p->SetWebType(c.nWebType);
		std::vector<CString> plates;
		for (const auto& it : Page()->GetJewonItems(pBx, 0))
			if (it.nKind == 23 || it.nKind == 24)
				plates.push_back(it.sText);
		EXPECT_EQ(plates, c.plates);
	}
}

TEST_F(SpliceSheet, FillerLinesCountByTheHeightBase)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	// Both flanges change plate at the splice.
	CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(1);
	pBx->AddFlag(BX_UPPERFLANGE | BX_LOWERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->MakeFactChain(2, 1);
	pGir->MakeFactChain(1, 2);
	for (long nRow = 0; nRow < 3; ++nRow)
		pGir->SetLKPOS(nRow);
	CPlateFactChain* pU0 = pBx->GetFactChain(0, 0);
	CPlateFactChain* pU1 = pBx->GetFactChain(0, 1);
	CPlateFactChain* pL0 = pBx->GetFactChain(1, 0);
	CPlateFactChain* pL1 = pBx->GetFactChain(1, 1);
	ASSERT_TRUE(pU0 && pU1 && pL0 && pL1);
	ASSERT_NE(pU0, pU1);
	ASSERT_NE(pL0, pL1);
	auto item = [&](long nPart, long nKind) -> CString {
		for (const auto& it : Page()->GetJewonItems(pBx, nPart))
			if (it.nKind == nKind)
				return it.sText;
		return CString();
	};
	auto filler = [&](long nPart) { return item(nPart, nPart == 1 ? 17 : 21); };
	// The last size of a plate line: its width.
	auto width = [](const CString& s) { return std::string(s.Mid(s.ReverseFind(' ') + 1)); };
	pU0->m_dThick = pL0->m_dThick = 20;
	pU1->m_dThick = pL1->m_dThick = 20;
	EXPECT_EQ(filler(1), "");
	EXPECT_EQ(filler(-1), "");
	pU1->m_dThick = pL1->m_dThick = 26;
	CGlobarOption* pOpt = m_pDM->GetOwnGlobalOption();
	const struct
	{
		BOOL bUpper, bLower;
		const char *szTop, *szBottom;
	} cases[] = {{TRUE, TRUE, "1 PL", "2 PL"}, {FALSE, FALSE, "2 PL", "1 PL"}};
	for (const auto& c : cases)
	{
		pOpt->SetDesignHeigtBaseUpper(c.bUpper);
		pOpt->SetDesignHeigtBaseLower(c.bLower);
		EXPECT_EQ(filler(1).Left(4), c.szTop);
		EXPECT_EQ(filler(-1).Left(4), c.szBottom);
		// One filler lies under the outer plate and is as wide; two lie under
		// the inner plates, one each.
		for (long nPart : {1L, -1L})
		{
			const CString f = filler(nPart);
			const long nOuter = nPart == 1 ? 15 : 19;
			const CString sWidthOf = item(nPart, f.Left(4) == "1 PL" ? nOuter : nOuter + 1);
			ASSERT_FALSE(sWidthOf.IsEmpty());
			EXPECT_EQ(width(f), width(sWidthOf)) << f.GetString();
			EXPECT_NE(std::string(f).find(" x 6 x "), std::string::npos) << f.GetString();
		}
	}
	// A project opened later with the other basis changes nothing here.
	for (const auto& c : cases)
	{
		pOpt->SetDesignHeigtBaseUpper(c.bUpper);
		pOpt->SetDesignHeigtBaseLower(c.bLower);
		CDataManage other;
		other.GetOwnGlobalOption()->SetDesignHeigtBaseUpper(!c.bUpper);
		other.GetOwnGlobalOption()->SetDesignHeigtBaseLower(!c.bLower);
		ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
		EXPECT_EQ(filler(1).Left(4), c.szTop);
		EXPECT_EQ(filler(-1).Left(4), c.szBottom);
	}
}

TEST_F(SpliceSheet, ChainsFollowTheSpliceData)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	auto texts = [&](auto draw) {
		CDavaro dom;
		dom.SetScaleDim(20);
		draw(&dom);
		return SpliceTexts(dom);
	};
	// Transverse pitch: "2@80" over "=160"; with one pitch "80" alone.
	std::vector<CString> t = texts([&](CDavaro* d) { Page()->DrawUpperFlangeDetail(d, pBx, 0); });
	EXPECT_GE(CountSpliceText(t, "2@80"), 2);
	EXPECT_GE(CountSpliceText(t, "=160"), 2);
	EXPECT_GE(CountSpliceText(t, "3@75"), 2);
	p->uE = 1;
	t = texts([&](CDavaro* d) { Page()->DrawUpperFlangeDetail(d, pBx, 0); });
	EXPECT_EQ(CountSpliceText(t, "1@80"), 0);
	EXPECT_EQ(CountSpliceText(t, "=80"), 0);
	EXPECT_GE(CountSpliceText(t, "80"), 2);
	// Moment plates: the "TOP" chain with the moment plate pitches; without them none.
	t = texts([&](CDavaro* d) { Page()->DimWebDetail(d, pBx); });
	EXPECT_GE(CountSpliceText(t, "2@75"), 2);
	p->mW = 0;
	t = texts([&](CDavaro* d) { Page()->DimWebDetail(d, pBx); });
	EXPECT_EQ(CountSpliceText(t, "2@75"), 0);
	EXPECT_GE(CountSpliceText(t, "1@80=80"), 2);
	// Zero dimensions draw, never fail.
	p->uC = 0;
	p->sC = 0;
	p->mC = 0;
	p->uE = 0;
	p->sE = 0;
	t = texts([&](CDavaro* d) { Page()->DrawWebDetail(d, pBx, 0); });
	EXPECT_FALSE(t.empty());
}

namespace
{
// The pairs of numeric values of a detail's chains whose boxes meet, as
// "a" touches "b" texts; too few values to read is one more.
std::vector<std::string> TouchingValues(const CDavaro& dom)
{
	struct Box
	{
		CString s;
		double x0, x1, y0, y1;
	};
	std::vector<Box> v;
	for (CDrawObject* q : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(q);
		if (t->m_sText.IsEmpty() || t->m_sText.SpanIncluding("0123456789,.@=") != t->m_sText)
			continue;
		CDPoint b[4];
		t->GetBox(b);
		Box box{t->m_sText, 1e300, -1e300, 1e300, -1e300};
		for (const CDPoint& k : b)
		{
			box.x0 = std::min(box.x0, k.x), box.x1 = std::max(box.x1, k.x);
			box.y0 = std::min(box.y0, k.y), box.y1 = std::max(box.y1, k.y);
		}
		v.push_back(box);
	}
	std::vector<std::string> out;
	const double tol = 0.05 * dom.GetScaleDim();
	for (size_t i = 0; i < v.size(); ++i)
		for (size_t j = i + 1; j < v.size(); ++j)
			if (!(v[i].x1 <= v[j].x0 + tol || v[j].x1 <= v[i].x0 + tol || v[i].y1 <= v[j].y0 + tol ||
			      v[j].y1 <= v[i].y0 + tol))
				out.push_back("\"" + std::string(v[i].s) + "\" touches \"" + std::string(v[j].s) + "\"");
	if (v.size() <= 8u)
		out.push_back("only " + std::to_string(v.size()) + " values");
	return out;
}
} // namespace

// The flange detail at its own scale with short edge distances and one
// transverse pitch across the fixture's 300 mm flange (as on the curved
// sample: 40 | 85 | 100 | 85 | 40): no two values of its chains touch; a
// value too wide for its span stands beside it.
TEST_F(SpliceSheet, TheFlangeChainsValuesStandClearOfEachOther)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	struct CASE
	{
		const char* szWhat;
		double uA, uE, uF, uW;
	} cases[] = {{"short edges", 40, 1, 85, 125}, {"wider edges", 50, 1, 70, 130}};
	for (const CASE& c : cases)
	{
		p->uA = c.uA, p->uE = c.uE, p->uF = c.uF, p->uW = c.uW;
		CDavaro dom;
		dom.SetScaleDim(20);
		Page()->DrawUpperFlangeDetail(&dom, pBx, 0);
		for (const std::string& t : TouchingValues(dom))
			ADD_FAILURE() << c.szWhat << ": " << t;
	}
}

// The web detail at its own scale, its shear plate as on the samples
// (40 | 85 | 100 | 85 | 40 under the web), with and without the fixture's
// moment plates (30 to the flange, 50 to their first row; their pitch
// widened to 120, as a row of spans all shorter than their values leaves
// the middle one no room): no two values of its chains touch.
TEST_F(SpliceSheet, TheWebChainsValuesStandClearOfEachOther)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	p->sA = 40, p->sB = 1, p->sC = 85, p->sC1 = 100, p->sE = 13, p->sF = 100, p->sE1 = 0, p->sF1 = 0;
	p->mC = 120;
	for (const char* szWhat : {"moment plates", "shear plates only"})
	{
		CDavaro dom;
		dom.SetScaleDim(20);
		Page()->DimWebDetail(&dom, pBx);
		for (const std::string& t : TouchingValues(dom))
			ADD_FAILURE() << szWhat << ": " << t;
		p->mE = 0, p->mB = 0, p->mW = 0, p->mG = 0;
	}
}

// A web splice of three bolt columns a side (40 | 2@85 over =170 | 100 |
// 2@85 over =170 | 40 under the web), with and without moment plates, at
// the sheet's web scale and at a smaller one: the pitch texts, the middle
// gap's value and the edge distances stand apart.
TEST_F(SpliceSheet, AThreeColumnWebSpliceKeepsItsPitchTextsApart)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	p->sA = 40, p->sB = 2, p->sC = 85, p->sC1 = 100, p->sE = 13, p->sF = 100, p->sE1 = 0, p->sF1 = 0;
	p->mA = 40, p->mB = 2, p->mC = 85, p->mC1 = 100;
	for (const char* szWhat : {"moment plates", "shear plates only"})
	{
		for (double dScale : {Opt().GetSpliceScale(1), 20.0, 30.0})
		{
			CDavaro dom;
			dom.SetScaleDim(dScale);
			Page()->DimWebDetail(&dom, pBx);
			const std::vector<CString> t = SpliceTexts(dom);
			EXPECT_GE(CountSpliceText(t, "2@85"), 2) << szWhat << ", 1:" << dScale;
			for (const std::string& s : TouchingValues(dom))
				ADD_FAILURE() << szWhat << ", 1:" << dScale << ": " << s;
		}
		p->mE = 0, p->mB = 0, p->mW = 0, p->mG = 0;
	}
}

// A web splice with shear plates only and one pitch group: the left chain
// reads edge, plate, edge with both edges the same, the right one edge,
// pitches, edge, and no zero stands for a group or an edge that is not there.
TEST_F(SpliceSheet, AShearOnlyWebSpliceNamesItsEdgesAndNoEmptyPitchGroup)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CPlateSplice* p = pBx->GetSplice();
	p->mE = 0, p->mB = 0, p->mW = 0, p->mG = 0;
	p->sE = 17, p->sF = 100, p->sE1 = 0, p->sF1 = 0, p->sW = 1780;
	const double H =
	    pBx->GetGirder()->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	CDavaro dom;
	dom.SetScaleDim(20);
	Page()->DimWebDetail(&dom, pBx);
	const std::vector<CString> t = SpliceTexts(dom);
	EXPECT_EQ(CountSpliceText(t, "0@0=0"), 0);
	EXPECT_EQ(CountSpliceText(t, "17@100=1700"), 1);
	EXPECT_EQ(CountSpliceText(t, CProgramSettingMng::Comma((H - 1780) / 2)), 2) << H;
	EXPECT_EQ(CountSpliceText(t, CProgramSettingMng::Comma((H - 1700) / 2)), 2) << H;
	// With outer groups they stand on both sides of the inner one.
	p->sE = 15, p->sE1 = 1, p->sF1 = 80;
	CDavaro dom2;
	dom2.SetScaleDim(20);
	Page()->DimWebDetail(&dom2, pBx);
	const std::vector<CString> t2 = SpliceTexts(dom2);
	EXPECT_EQ(CountSpliceText(t2, "1@80=80"), 2);
	EXPECT_EQ(CountSpliceText(t2, "15@100=1500"), 1);
}

TEST_F(SpliceSheet, LocalDrawingsAreRedrawnToTheSheetScale)
{
	CPlateBasicIndex* pBx = SpliceBx(1, 0);
	CDavaro dom;
	Opt().m_Splice_Scale[0] = 40;
	Page()->DrawUpperJewon(&dom, pBx, 0);
	EXPECT_DOUBLE_EQ(Page()->m_dLastRedraw[2], 2.0);
	Opt().m_Splice_Scale[0] = 20;
	Opt().m_Splice_Scale[1] = 10;
	Page()->DrawWebDetail(&dom, pBx, 0);
	EXPECT_DOUBLE_EQ(Page()->m_dLastRedraw[1], 2.0);
}

TEST_F(SpliceSheet, ListsAndTableByTheOption)
{
	CTestBill bill(m_pDM.get());
	bill.m_recs = {{"WEB", 24, 0, 10.0}, {"WEB", 23, 2, 20.0}, {"FLANGE", 15, 1, 30.5}, {"OTHER", 18, 0, 99.0}};
	m_pDM->SetBMStandard(&bill);
	const struct
	{
		long nJewon;
		bool bTable, bLists;
	} cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
	for (const auto& c : cases)
	{
		Opt().m_Splice_Jewon = c.nJewon;
		Draw(1);
		EXPECT_EQ(Moves(1)->FindPart(40) != nullptr, c.bTable) << c.nJewon;
		for (long id : {170, 70, 100})
			EXPECT_EQ(Moves(1)->FindPart(id) != nullptr, c.bLists) << c.nJewon << " " << id;
	}
	Opt().m_Splice_Jewon = 0;
	const std::vector<CString> t = SpliceTexts(*Draw(1));
	// Three kept records and the total row; the record of kind 18 with no count is left out.
	EXPECT_EQ(CountSpliceText(t, "총중량 (G1:SP1~SP5)"), 1);
	EXPECT_EQ(CountSpliceText(t, "WEB"), 4);  // merged: once in each of the four blocks
	EXPECT_EQ(CountSpliceText(t, "OTHER"), 0);
	EXPECT_EQ(CountSpliceText(t, "FLANGE"), 4);
	// The table lists bolt sets, whose unit weight is one set's in grams:
	// its head says so under the plates' density.
	EXPECT_EQ(CountSpliceText(t, "(kgf/m3)"), 1);
	EXPECT_EQ(CountSpliceText(t, "(볼트 g/개)"), 1);
}

TEST_F(SpliceSheet, WithoutTheBottomFlangeTheNextDetailStacksBelow)
{
	Opt().m_Splice_AllGirder = TRUE;
	Draw(1);
	const CDRect a = Moves(1)->FindPart(20)->m_rtExt;
	const CDRect b = Moves(1)->FindPart(21)->m_rtExt;
	EXPECT_GT(b.left, a.right);
	Opt().m_Splice_BottomFlange = FALSE;
	Draw(1);
	const CDRect a2 = Moves(1)->FindPart(20)->m_rtExt;
	const CDRect b2 = Moves(1)->FindPart(21)->m_rtExt;
	EXPECT_NEAR(b2.left, a2.left, 1e-6);
	EXPECT_LT(b2.bottom, a2.top);
	// Labels stay at x = 0 before any bottom flange part.
	EXPECT_EQ(Moves(1)->FindPart(80), nullptr);
	const CDRect l = Moves(1)->FindPart(10)->m_rtExt;
	EXPECT_LT(l.left, 0.0);
	EXPECT_GT(l.right, 0.0);
}

TEST_F(SpliceSheet, AStopBeforeADrawingLeavesWhatWasAlreadyMoved)
{
	m_pStd->GetPageManage()->RecountPages();
	m_pStd->m_nCurPage = PageOf(1);
	m_pStd->GetPageManage()->RequestStop();
	try
	{
		Page()->DrawCurrentPage();
		ADD_FAILURE() << "no stop";
	}
	catch (CException* e)
	{
		delete e;
	}
	// The border went in before the first part.
	EXPECT_GT(m_pStd->GetDavaro(PageOf(1))->GetEttCount(), 0);
	EXPECT_EQ(Moves(1)->FindPart(20), nullptr);
}

TEST_F(SpliceSheet, EveryPageWritesADxfThatPassesTheAudit)
{
	CTestBill bill(m_pDM.get());
	bill.m_recs = {{"복부판", 24, 0, 10.0}, {"상판", 15, 1, 30.5}};
	m_pDM->SetBMStandard(&bill);
	Opt().m_Splice_Jewon = 2;
	Opt().m_Splice_AllGirder = FALSE;
	MakeDistinctExcept({{0, 0}, {0, 1}, {0, 2}, {1, 1}});
	m_pStd->GetPageManage()->RecountPages();
	velmo_test::ScratchDir dir("splice-sheet");
	std::vector<long> pages;
	for (long a = 1; a <= Page()->GetPage(); ++a)
		pages.push_back(PageOf(a));
	ASSERT_EQ(pages.size(), 2u);
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		if (e.path().extension() != ".dxf")
			continue;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
}

namespace splice_sheet_test
{
// Texts of the drawing and of every block it holds.
std::vector<CString> AllTexts(CDavaroBase& dom)
{
	std::vector<CString> out = SpliceTexts(dom);
	for (auto& kv : dom.GetBlockArray())
		for (const CString& s : SpliceTexts(*kv.second))
			out.push_back(s);
	return out;
}

// A text standing for a value the title block fills in: "$BRIDGE$" and its kin.
bool IsPlaceholder(const CString& s)
{
	const std::string t = (LPCTSTR)s;
	return t.size() > 2 && t.front() == '$' && t.back() == '$';
}
} // namespace splice_sheet_test

// The title block of every splice page names the bridge, on the sheet as
// drawn and with the border in one block for a DXF: no placeholder is left.
TEST_F(SpliceSheet, TitleBlocksNameTheBridgeOnEveryPage)
{
	m_pDM->GetBridge()->m_sNameBridge = "남한강 2교";
	Opt().m_Splice_AllGirder = FALSE;
	MakeDistinctExcept({{0, 0}, {0, 1}, {0, 2}, {1, 1}});
	for (const char* szXRef : {"", "도각 A1.dxf"})
	{
		Opt().m_Gen_XRefDogakFile = szXRef;
		Page()->SetDxfOut(*szXRef != '\0');
		m_pStd->GetPageManage()->RecountPages();
		ASSERT_EQ(Page()->GetPage(), 2);
		for (long a = 1; a <= Page()->GetPage(); ++a)
		{
			CDavaro* pDom = Draw(a);
			const std::vector<CString> texts = AllTexts(*pDom);
			EXPECT_EQ(CountSpliceText(texts, "남한강 2교"), 1) << "page " << a << " " << szXRef;
			EXPECT_EQ(CountSpliceText(texts, Page()->GetTitle()), 1) << "page " << a << " " << szXRef;
			for (const CString& s : texts)
				EXPECT_FALSE(IsPlaceholder(s)) << (LPCTSTR)s << " on page " << a << " " << szXRef;
			if (*szXRef != '\0')
			{
				EXPECT_FALSE(pDom->GetBlockArray().empty()) << "the border's block";
			}
		}
	}
	Page()->SetDxfOut(FALSE);
}
