// The transverse tendon sheet: its pages on a bridge prestressed across,
// the parts each page registers, the stop before the notes, the note and
// tendon tables, the standard detail blocks it reads, and every page
// written as DXF.
#include "VelmoDraw/deck/DeckBlockFile.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/deck/TendonLayoutPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace deck_tendon_sheet
{
std::set<CString> Texts(CDavaroBase& dom)
{
	std::set<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.insert(static_cast<CObText*>(p)->m_sText);
	return out;
}

// Audits every DXF of a folder with the independent reader.
void AuditFolder(const std::filesystem::path& dir)
{
	long nFiles = 0;
	for (const auto& e : std::filesystem::directory_iterator(dir))
	{
		if (e.path().extension() != ".dxf")
			continue;
		++nFiles;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
	EXPECT_GT(nFiles, 0);
}

// Collects the progress texts of a drawing run; asks for a stop when a text
// starting with sStopAt shows.
struct ProgressLog : CDrawProgressSink
{
	std::vector<CString> arr;
	CString sStopAt;
	CDrawPageMng* pMng = nullptr;
	void OnProgress(const CString& s, double) override
	{
		arr.push_back(s);
		if (!sStopAt.IsEmpty() && s.Find(sStopAt) == 0)
			pMng->RequestStop();
	}
	long Count(const CString& s) const { return (long)std::count(arr.begin(), arr.end(), s); }
};

// Five spans of 20 m over four girders, a few-girder bridge (type 1) with
// the deck prestressed across.
class TendonSheet : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	void SetUp() override { MakeFiveSpans(); }
	void TearDown() override { CDeckBlockFile::ResetReported(); }
	void Attach()
	{
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = m_pDM->GetBridge();
		m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		m_pStd->GetPageManage()->InitPage();
	}
	void MakeFiveSpans()
	{
		m_pStd.reset();
		m_pDM = std::make_unique<CDataManage>();
		velmo_bench::MakeSpansGirderBridge(*m_pDM, 5, 4, 90.0, false);
		m_pDM->GetOwnGlobalOption()->SetDesignBridgeType(1);
		m_pDM->GetBridge()->SetTendonOn(TRUE);
		Attach();
		m_pStd->m_Options.m_nTendonDivUnit = 2;
		Mng()->RecountPages();
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CTendonLayoutPage* Sheet()
	{
		for (long i = 0; i < Mng()->GetPagesSize(); ++i)
			if (auto* p = dynamic_cast<CTendonLayoutPage*>(Mng()->GetPage(i)))
				return p;
		return nullptr;
	}
	long PageOf(long a) { return Sheet()->GetSttPage() + a; }
	CDavaro* Draw(long a)
	{
		const long p = PageOf(a);
		EXPECT_TRUE(Mng()->DrawPage(p)) << p << " " << (LPCTSTR)Mng()->GetLastFailure();
		return m_pStd->GetDavaro(p);
	}
	std::set<long> PartIds(long a)
	{
		std::set<long> ids;
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(PageOf(a))->GetParts())
			ids.insert(part.m_nID);
		return ids;
	}
};

TEST_F(TendonSheet, PagesFollowTheDivisionAndTheLastEndsAtTheSlabEnd)
{
	CTendonLayoutPage* s = Sheet();
	ASSERT_NE(s, nullptr);
	CSheetOptions& o = m_pStd->m_Options;
	CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(2);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pSlabStt = finder.GetBxFirst(BX_STT_SLAB);
	CPlateBasicIndex* pSlabEnd = finder.GetBxLast(BX_END_SLAB);
	struct Case
	{
		const char* pszWhat;
		long nDiv, nUnit, nPages;
	};
	const Case cases[] = {
	    {"spans, 2 per page", 0, 2, 3},
	    {"spans, units below 1 count as 1", 0, 0, 5},
	    {"whole bridge", 3, 2, 1},
	    // A division the sheet does not know is read as spans.
	    {"unknown division", 7, 2, 3},
	};
	for (const Case& k : cases)
	{
		o.m_nTendonDivType = k.nDiv;
		o.m_nTendonDivUnit = k.nUnit;
		ASSERT_EQ(s->CalcPageCount(), k.nPages) << k.pszWhat;
		EXPECT_EQ(s->GetBxSttPage(1, 2, TRUE), pSlabStt) << k.pszWhat;
		EXPECT_EQ(s->GetBxEndPage(k.nPages, 2, TRUE), pSlabEnd) << k.pszWhat;
	}
	// A division that finds nothing to divide by (this bridge has no field
	// splices) shows the whole bridge on one page instead of no sheet.
	ASSERT_EQ(pGir->GetQtySplice(2), 0);
	o.m_nTendonDivType = 1;
	o.m_nTendonDivUnit = 2;
	ASSERT_EQ(s->CalcPageCount(), 1);
	EXPECT_EQ(s->GetBxSttPage(1, 2, TRUE), pSlabStt);
	EXPECT_EQ(s->GetBxEndPage(1, 2, TRUE), pSlabEnd);
	m_pStd->m_nCurPage = PageOf(1);
	EXPECT_EQ(s->GetTitle(), "횡방향 TENDON 배치도");
	Mng()->RecountPages();
	Draw(1);
	EXPECT_TRUE(PartIds(1).count(10)) << "the one page draws the plan";
	// By spans at 2 per page: page 2 runs from support 2 to support 4.
	o.m_nTendonDivType = 0;
	o.m_nTendonDivUnit = 2;
	s->CalcPageCount();
	EXPECT_EQ(s->GetBxSttPage(2, 2, TRUE), pGir->GetBxOnJijum(2));
	EXPECT_EQ(s->GetBxEndPage(2, 2, TRUE), pGir->GetBxOnJijum(4));
	m_pStd->m_nCurPage = PageOf(3);
	EXPECT_EQ(s->GetTitle(), "횡방향 TENDON 배치도 (3/3)");

	// No strands across, or a plate-girder bridge: no pages.
	m_pDM->GetBridge()->SetTendonOn(FALSE);
	EXPECT_EQ(s->CalcPageCount(), 0);
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	m_pDM->GetOwnGlobalOption()->SetDesignBridgeType(0);
	EXPECT_EQ(s->CalcPageCount(), 0);
	m_pDM = std::make_unique<CDataManage>();
	m_pStd.reset();
	velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	Attach();
	EXPECT_EQ(Sheet()->GetPage(), 0);
}

TEST_F(TendonSheet, TheFirstPageHoldsEveryPartAndLaterPagesPlanNotesAndSection)
{
	ASSERT_EQ(Sheet()->GetPage(), 3);
	Draw(1);
	const std::set<long> first = PartIds(1);
	for (long id : {10L, 11L, 200L, 100L, 101L, 400L, 300L, 301L, 1100L, 1200L})
		EXPECT_TRUE(first.count(id)) << id;
	const std::set<CString> texts = Texts(*m_pStd->GetDavaro(PageOf(1)));
	for (const char* t : {"평 면 도", "단면 A-A", "노트 사항", "횡방향 TENDON 재료표", "긴장단", "고정단"})
		EXPECT_EQ(texts.count(t), 1u) << t;

	CDavaro* pDom = Draw(2);
	const std::set<long> later = PartIds(2);
	for (long id : {10L, 11L, 200L, 100L, 101L})
		EXPECT_TRUE(later.count(id)) << id;
	for (long id : {400L, 300L, 301L})
		EXPECT_FALSE(later.count(id)) << id;
	// Section A-A stands 420 mm right of where it was drawn on page 2, or,
	// where that runs past the sheet, against the drawable area's right edge.
	CTendonLayoutPage* s = Sheet();
	const double sc = s->GetScale();
	CDavaro alone(pDom);
	s->DrawSectionAA(&alone, 2);
	ASSERT_GT(alone.GetEttCount(), 0);
	const CDRect r = CDeckSheetFrame::Extent(&alone);
	const OUT_MOVE_PART* pPart = m_pStd->GetMovePoint(PageOf(2))->FindPart(100);
	ASSERT_NE(pPart, nullptr);
	const double dMoved = pPart->m_rtExt.left - r.left;
	const CDRect area = m_pStd->GetDogak()->GetRectDraw(sc);
	if (r.right + 420 * sc <= area.right)
		EXPECT_NEAR(dMoved, 420 * sc, 1e-6);
	else
	{
		EXPECT_LT(dMoved, 420 * sc);
		EXPECT_NEAR(pPart->m_rtExt.right, area.right, 1e-6);
	}
	EXPECT_DOUBLE_EQ(CTendonLayoutPage::SectionAAOffsetX(1), 250.0);

	// The section's Bx is the page's second cross beam on the girder of the page.
	CPlateBasicIndex* pBx = s->GetBxSectionAA();
	ASSERT_NE(pBx, nullptr);
	EXPECT_EQ(pBx->GetGirder(), m_pDM->GetBridge()->GetGirder(s->m_nG));
	EXPECT_GT(pBx->GetStation(), s->m_pBxStt->GetStation());
	EXPECT_LE(pBx->GetStation(), s->m_pBxEnd->GetStation());
}

TEST_F(TendonSheet, EachSwitchRemovesItsPartsOnly)
{
	CSheetOptions& o = m_pStd->m_Options;
	struct Case
	{
		const char* pszWhat;
		BOOL* pSwitch;
		std::vector<long> gone;
	};
	// The notes follow the girder general sheet's "기본노트".
	const Case cases[] = {
	    {"plan", &o.m_bTendonPlanView, {10, 11}},
	    {"notes", &o.m_General_BasicNote, {200}},
	    {"section A-A", &o.m_bTendonSectionAA, {100, 101}},
	};
	for (const Case& k : cases)
	{
		*k.pSwitch = FALSE;
		Draw(1);
		const std::set<long> ids = PartIds(1);
		for (long id : {10L, 11L, 200L, 100L, 101L, 400L, 300L, 301L})
		{
			const bool bGone = std::find(k.gone.begin(), k.gone.end(), id) != k.gone.end();
			EXPECT_EQ(ids.count(id), bGone ? 0u : 1u) << k.pszWhat << " " << id;
		}
		*k.pSwitch = TRUE;
	}
}

TEST_F(TendonSheet, AStretchWithOneCrossBeamHasNeitherSectionNorMark)
{
	CTendonLayoutPage* s = Sheet();
	Draw(3);
	ASSERT_NE(s->GetBxSectionAA(), nullptr);
	CDavaro marked(m_pStd->GetDavaro(PageOf(3)));
	s->DrawPlan(&marked, 3);
	EXPECT_GT(Texts(marked).count("A"), 0u);
	// From the last cross beam of the girder to its slab end: one cross beam.
	CPlateBxFinder finder(m_pDM->GetBridge()->GetGirder(s->m_nG));
	s->m_pBxStt = finder.GetBxLast(BX_CROSSBEAM_VBRACING);
	s->m_pBxEnd = finder.GetBxLast(BX_END_SLAB);
	ASSERT_NE(s->m_pBxStt, nullptr);
	EXPECT_EQ(s->GetBxSectionAA(), nullptr);
	CDavaro section(m_pStd->GetDavaro(PageOf(3)));
	s->DrawSectionAA(&section, 3);
	EXPECT_EQ(section.GetEttCount(), 0);
	CDavaro plan(m_pStd->GetDavaro(PageOf(3)));
	s->DrawPlan(&plan, 3);
	EXPECT_EQ(Texts(plan).count("A"), 0u);
}

TEST_F(TendonSheet, AStopEndsThePageBeforeTheNotesAndLeavesItStale)
{
	ProgressLog log;
	log.pMng = Mng();
	log.sStopAt = "평면도 출력중...";
	Mng()->SetProgressSink(&log);
	Mng()->SetReportFailures(FALSE);
	Mng()->BeginRun();
	EXPECT_FALSE(Mng()->DrawPage(PageOf(1)));
	EXPECT_TRUE(Mng()->IsPageModified(PageOf(1)));
	EXPECT_EQ(log.Count("노트사항 출력중..."), 0);
	EXPECT_EQ(log.Count("출력완료"), 0);
	// Without a stop the same page draws to its end.
	log.sStopAt.Empty();
	Mng()->BeginRun();
	EXPECT_TRUE(Mng()->DrawPage(PageOf(1)));
	EXPECT_EQ(log.Count("노트사항 출력중..."), 1);
	Mng()->SetProgressSink(nullptr);
}

TEST_F(TendonSheet, NotesLeaveTheNumberColumnEmptyUnlessALineStartsWithADot)
{
	CTendonLayoutPage* s = Sheet();
	s->MakeNoteText();
	ASSERT_EQ(s->m_arrNote.GetSize(), 11);
	EXPECT_EQ(s->m_arrNote[9], "5. 정착부 보강철근 배치시는 슬래브 배근도를 참조하여야 한다. ");
	CDavaro dom(m_pStd->GetDavaro(PageOf(1)));
	s->DrawNoteTable(&dom);
	std::set<CString> texts = Texts(dom);
	EXPECT_EQ(texts.count("1. DUCT는 철근 및 결속선으로 고정시켜서 콘크리트"), 1u);
	// The sheet's own lines carry their numbers: none in the number column.
	for (const char* t : {"1. ", "2. ", "6. "})
		EXPECT_EQ(texts.count(t), 0u) << t;

	s->m_arrNote.RemoveAll();
	s->m_arrNote.Add(".첫째");
	s->m_arrNote.Add("   이어지는 줄");
	s->m_arrNote.Add(".둘째");
	CDavaro numbered(m_pStd->GetDavaro(PageOf(1)));
	s->DrawNoteTable(&numbered);
	texts = Texts(numbered);
	for (const char* t : {"1. ", "첫째", "   이어지는 줄", "2. ", "둘째", "노트 사항"})
		EXPECT_EQ(texts.count(t), 1u) << t;
}

TEST_F(TendonSheet, TheTendonTableCountsTheTendonsAlongTheBridge)
{
	CTendonLayoutPage* s = Sheet();
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	pBridge->SetTendonFixDuctOffset(350.0);
	double v[8];
	s->GetTendonTableValues(v);
	pBridge->SetCalcJongTendon();
	const double N = (double)pBridge->m_arrTendonJong.GetSize();
	ASSERT_GT(N, 0);
	ASSERT_GT(v[0], 0);
	// L, D = L - duct offset, N, N L, N D, N, N, 2 N.
	const double want[8] = {v[0], v[0] - 350.0, N, N * v[0], N * (v[0] - 350.0), N, N, 2 * N};
	for (int i = 0; i < 8; ++i)
		EXPECT_DOUBLE_EQ(v[i], want[i]) << i;

	CDavaro dom(m_pStd->GetDavaro(PageOf(1)));
	s->DrawTendonTable(&dom);
	const std::set<CString> texts = Texts(dom);
	// The length columns are headed "(m)": the mm of the data are written
	// in metres, the counts as they are.
	for (int i : {0, 1, 3, 4})
	{
		EXPECT_EQ(texts.count(CProgramSettingMng::Comma(v[i] / 1000.0)), 1u) << i;
		EXPECT_EQ(texts.count(CProgramSettingMng::Comma(v[i])), 0u) << i << ": a length in mm under a metre head";
	}
	EXPECT_EQ(texts.count(CProgramSettingMng::Comma(v[2])), 1u);
	EXPECT_EQ(texts.count(CProgramSettingMng::Comma(v[7])), 1u);
	EXPECT_EQ(texts.count("정착구 개수 (ea)"), 1u);
}

TEST_F(TendonSheet, AMissingAnchorageBlockLeavesTheDetailEmptyAndIsNamedOnce)
{
	velmo_test::ScratchDir dir("deck-tendon-noblocks");
	m_pStd->SetDataFolder(dir.Path().string().c_str());
	ProgressLog log;
	Mng()->SetProgressSink(&log);
	Draw(1);
	Draw(1);
	Mng()->SetProgressSink(nullptr);
	EXPECT_EQ(log.Count(CDeckBlockFile::MissingText(CDeckBlockFile::kFixingDetail)), 1);
	EXPECT_EQ(log.Count("출력완료"), 2);
	EXPECT_EQ(m_pStd->GetMovePoint(PageOf(1))->FindPart(400), nullptr);

	// From the shipped folder the detail is there.
	m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data/");
	Draw(1);
	EXPECT_NE(m_pStd->GetMovePoint(PageOf(1))->FindPart(400), nullptr);
}

TEST(DeckBlockFiles, EveryBlockIsReadFromTheDataFolderAndPassesTheAudit)
{
	CDataManage dm;
	CVelmoDrawStd std(&dm);
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");
	EXPECT_EQ(CDeckBlockFile::Path(&std, "X.dxf"), CString(VELMO_SOURCE_DIR "/data/BlockDavaro/X.dxf"));
	velmo_test::ScratchDir dir("deck-blocks");
	for (const char* pszName : {CDeckBlockFile::kFixingDetail, CDeckBlockFile::kTUSequence,
	                            CDeckBlockFile::kCenterReinforce, CDeckBlockFile::kLabJoint, CDeckBlockFile::kSpaceBar})
	{
		CDavaro dom;
		dom.SetScaleDim(50);
		ASSERT_TRUE(CDeckBlockFile::Read(&std, &dom, pszName)) << pszName;
		// Paper millimetres, the lower-left corner at the origin (text boxes are
		// estimated, so within a few millimetres).
		const CDRect r = CDeckSheetFrame::Extent(&dom);
		EXPECT_NEAR(r.left, 0.0, 3.0) << pszName;
		EXPECT_NEAR(r.top, 0.0, 3.0) << pszName;
		EXPECT_LT(r.right, 300.0) << pszName;
		// Brought to the sheet, the same block is 50 times as large.
		CDavaro sheet;
		sheet.SetScaleDim(50);
		ASSERT_TRUE(CDeckBlockFile::Read(&std, &sheet, pszName, 0, TRUE));
		EXPECT_NEAR(CDeckSheetFrame::Extent(&sheet).right, 50 * r.right, 1e-3) << pszName;
		std::filesystem::copy_file(std::filesystem::path(VELMO_SOURCE_DIR "/data/BlockDavaro") / pszName,
		                           dir.Path() / pszName);
	}
	// A damaged block adds nothing to the drawing it was read for, and its
	// name shows once however often it is asked for.
	velmo_test::ScratchDir bad("deck-blocks-damaged");
	std::filesystem::create_directories(bad.Path() / "BlockDavaro");
	std::ofstream(bad.Path() / "BlockDavaro" / CDeckBlockFile::kSpaceBar) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nxx";
	std.SetDataFolder(bad.Path().string().c_str());
	CDrawPageMng* pMng = std.GetPageManage();
	ProgressLog log;
	pMng->SetProgressSink(&log);
	CDavaro part;
	part.LineTo(0, 0, 10, 0);
	EXPECT_FALSE(CDeckBlockFile::Read(&std, &part, CDeckBlockFile::kSpaceBar));
	EXPECT_FALSE(CDeckBlockFile::Read(&std, &part, CDeckBlockFile::kSpaceBar));
	pMng->SetProgressSink(nullptr);
	CDeckBlockFile::ResetReported();
	EXPECT_EQ(part.GetEttCount(), 1);
	EXPECT_EQ(log.Count(CDeckBlockFile::MissingText(CDeckBlockFile::kSpaceBar)), 1);
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");

	CDavaro center;
	ASSERT_TRUE(CDeckBlockFile::Read(&std, &center, CDeckBlockFile::kCenterReinforce));
	EXPECT_EQ(Texts(center).count("C.T.C125"), 1u);
	AuditFolder(dir.Path());
}

TEST_F(TendonSheet, EveryPageWritesADxfThatPassesTheAudit)
{
	auto output = [&](const char* pszWhat) {
		velmo_test::ScratchDir dir(pszWhat);
		std::vector<long> pages;
		for (long a = 1; a <= Sheet()->GetPage(); ++a)
			pages.push_back(PageOf(a));
		ASSERT_FALSE(pages.empty()) << pszWhat;
		CStringArray failed;
		EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().string().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
		AuditFolder(dir.Path());
	};
	output("deck-tendon-five-spans");
	// The shared test bridge (TU girders, 3 spans) prestressed across, whole bridge on one page.
	m_pStd.reset();
	m_pDM = std::make_unique<CDataManage>();
	velmo_test::BuildBridge(*m_pDM);
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	Attach();
	m_pStd->m_Options.m_nTendonDivType = 3;
	Mng()->RecountPages();
	output("deck-tendon-tu");
}
} // namespace deck_tendon_sheet

#if defined(VELMO_DRAW_PICTURES)
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"

namespace deck_tendon_sheet
{
TEST_F(TendonSheet, TheFirstPageShowsInkInEveryPart)
{
	Draw(1);
	CDavaro* pDom = m_pStd->GetDavaro(PageOf(1));
	velmo_test::ScratchDir dir("deck-tendon-png");
	const int W = 2400, H = 1700;
	figure_picture::GreyPicture img;
	ASSERT_TRUE(figure_picture::RenderGrey(*pDom, dir, W, H, img));
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		std::filesystem::copy_file(dir.File("figure.png"), std::filesystem::path(shots) / "dsc-tendon-page1.png",
		                           std::filesystem::copy_options::overwrite_existing);
	const figure_picture::PictureFrame f(*pDom, W, H);
	for (long id : {10L, 200L, 100L, 400L, 300L})
	{
		const OUT_MOVE_PART* p = m_pStd->GetMovePoint(PageOf(1))->FindPart(id);
		ASSERT_NE(p, nullptr) << id;
		EXPECT_GT(f.Density(img, p->m_rtExt.left, p->m_rtExt.top, p->m_rtExt.right, p->m_rtExt.bottom), 0.0) << id;
	}
}
} // namespace deck_tendon_sheet
#endif

namespace deck_tendon_sheet
{
// The span and total rows along the first and the last girder stand
// outside the slab, one on each side, clear of every girder line.
TEST_F(TendonSheet, TheLengthRowsOfThePlanStandOutsideTheSlab)
{
	Draw(1);
	CTendonLayoutPage* s = Sheet();
	CDavaro alone(m_pStd->GetDavaro(PageOf(1)));
	s->DrawPlan(&alone, 1);
	// The plan runs along x from the centre line's page start: a girder
	// line stands at its distance from the alignment across it.
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	double dOuter = 0;
	for (long i = 0; i < pBridge->GetGirdersu(); ++i)
		dOuter = std::max(dOuter, std::fabs(pBridge->GetGirder(i)->m_dGirderCenter));
	for (const char* pszTitle : {"지간구성", "총길이"})
	{
		std::vector<double> ys;
		for (CDrawObject* p : alone.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == pszTitle)
				ys.push_back(static_cast<CObText*>(p)->m_Pos.y);
		ASSERT_EQ(ys.size(), 2u) << pszTitle;
		std::sort(ys.begin(), ys.end());
		EXPECT_LT(ys[0], -dOuter) << pszTitle;
		EXPECT_GT(ys[1], dOuter) << pszTitle;
	}
}
} // namespace deck_tendon_sheet

namespace deck_tendon_sheet
{
// A plan page carries a match line at each cut inside the bridge, numbered
// by the page before the cut, and none at the slab ends.
TEST_F(TendonSheet, PlanPagesCarryMatchLinesAtTheirInnerCutsOnly)
{
	CTendonLayoutPage* s = Sheet();
	CSheetOptions& o = m_pStd->m_Options;
	o.m_nTendonDivType = 0;
	o.m_nTendonDivUnit = 2;
	ASSERT_EQ(s->CalcPageCount(), 3);
	auto marksOf = [&](long nPage) {
		Draw(nPage);
		CDavaro alone(m_pStd->GetDavaro(PageOf(nPage)));
		s->DrawPlan(&alone, nPage);
		std::set<CString> marks;
		for (const CString& t : Texts(alone))
			if (t.Find("M.L") == 0)
				marks.insert(t);
		return marks;
	};
	EXPECT_EQ(marksOf(1), (std::set<CString>{"M.L1"}));
	EXPECT_EQ(marksOf(2), (std::set<CString>{"M.L1", "M.L2"}));
	EXPECT_EQ(marksOf(3), (std::set<CString>{"M.L2"}));
	o.m_bTendonMatchLine = FALSE;
	EXPECT_TRUE(marksOf(2).empty());
}
} // namespace deck_tendon_sheet

namespace deck_tendon_sheet
{
// A deck prestressed across whose tendon has no layout yet (or a fixed-end
// duct offset longer than the tendon) has no strand or duct length to list:
// the length cells say so with "-" instead of a 0 or a negative length;
// the counts stand as they are.
TEST_F(TendonSheet, TheTendonTableWritesNoLengthItCannotMeasure)
{
	CTendonLayoutPage* s = Sheet();
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	auto rowOf = [&]() {
		CDavaro dom(m_pStd->GetDavaro(PageOf(1)));
		s->DrawTendonTable(&dom);
		std::vector<CString> cells;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			cells.push_back(static_cast<CObText*>(p)->m_sText);
		return cells;
	};
	auto count = [](const std::vector<CString>& v, const CString& t) { return (long)std::count(v.begin(), v.end(), t); };
	auto anyNegative = [](const std::vector<CString>& v) {
		return std::any_of(v.begin(), v.end(), [](const CString& t) { return t.GetLength() > 1 && t[0] == '-'; });
	};
	pBridge->SetTendonFixDuctOffset(350.0);
	ASSERT_GT(pBridge->GetQtyTendon(), 0);
	EXPECT_EQ(count(rowOf(), "-"), 0) << "a laid-out tendon lists every length";

	// Offset longer than the tendon: the duct columns cannot be measured.
	double v[8];
	s->GetTendonTableValues(v);
	pBridge->SetTendonFixDuctOffset(v[0] + 1000.0);
	std::vector<CString> cells = rowOf();
	EXPECT_FALSE(anyNegative(cells));
	EXPECT_EQ(count(cells, "-"), 2) << "duct length and total duct length";
	EXPECT_EQ(count(cells, CProgramSettingMng::Comma(v[0] / 1000.0)), 1) << "the strand length stays";

	// No layout: neither strand nor duct lengths.
	pBridge->SetTendonFixDuctOffset(350.0);
	pBridge->SetQtyTendon(0);
	cells = rowOf();
	EXPECT_FALSE(anyNegative(cells));
	EXPECT_EQ(count(cells, "-"), 4);
	pBridge->SetCalcJongTendon();
	const double N = (double)pBridge->m_arrTendonJong.GetSize();
	EXPECT_EQ(count(cells, CProgramSettingMng::Comma(2 * N)), 1) << "the air vents are still counted";
}
} // namespace deck_tendon_sheet
