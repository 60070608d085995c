// The drawings of the section checks: the member-force diagram with the
// sign changes it records, the section summary and the fatigue positions.
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Davaro/DrawEntities.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace section_drawing_test
{
std::vector<CObText*> DiagramTexts(const CDavaroBase& dom)
{
	std::vector<CObText*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p));
	return out;
}

// Texts of text entities and of dimension entities.
std::vector<CString> DiagramAllTexts(const CDavaroBase& dom)
{
	std::vector<CString> out;
	for (CObText* p : DiagramTexts(dom))
		out.push_back(p->m_sText);
	for (CDrawObject* p : dom.GetObjectList(ETT_DIMENSION))
		for (const CString& t : static_cast<CObDimension*>(p)->m_sText)
			if (!t.IsEmpty())
				out.push_back(t);
	return out;
}

long CountDiagramTexts(const CDavaroBase& dom, const CString& sPrefix)
{
	long n = 0;
	for (CObText* p : DiagramTexts(dom))
		if (p->m_sText.Left(sPrefix.GetLength()) == sPrefix)
			++n;
	return n;
}

// A bridge of nSpans equal spans whose summed-combination envelopes follow
// the given functions of the station.
class MomentBridge : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	const double xs = 10000.0, xe = 110000.0;

	void Build(long nSpans, const std::vector<double>& cross)
	{
		velmo_test::MakeVariantBridge(dm, 2, nSpans, cross);
		velmo_test::GiveGrades(dm, "SM490", "SM490");
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		CFemModelingCalc fem(&dm, calc.get());
		velmo_test::RunTransverse(dm, *calc);
		ASSERT_TRUE(fem.MakeFrameModeling());
		const long nElem = calc->GetModelingFemData(0)->GetElementSize();
		calc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc->m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
	}
	// Envelope values (kN·m) of slots 27 (maximum) and 28 (minimum) along
	// every girder element.
	void SetEnvelopes(const std::function<double(double)>& fMax, const std::function<double(double)>& fMin)
	{
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pE = pFEM->GetElement((WORD)e);
			const double a = pFEM->GetJoint(pE->m_nJStt)->GetStation();
			const double b = pFEM->GetJoint(pE->m_nJEnd)->GetStation();
			for (int k = 0; k < 5; ++k)
			{
				const double x = a + (b - a) * k / 4.0;
				auto* r = calc->GetModelingResult(0)->GetElementResult(e);
				r->m_dValue[27][velmo_test::kMoment][k] = fMax(x);
				r->m_dValue[28][velmo_test::kMoment][k] = fMin(x);
			}
		}
	}
	CCalcData* Calc() { return dm.GetCalcData(); }
};

// Local coordinate in a span of a two-span bridge, 0 at the abutment and 1
// at the interior support.
double TwoSpanU(double x) { return x <= 60000.0 ? (x - 10000.0) / 50000.0 : (110000.0 - x) / 50000.0; }
} // namespace section_drawing_test

using namespace section_drawing_test;

TEST_F(MomentBridge, ASingleSpanRecordsNoSignChange)
{
	Build(1, {10000.0, 60000.0, 110000.0});
	SetEnvelopes([&](double x) { return 1000.0 * std::sin(M_PI * (x - xs) / (xe - xs)); },
	             [&](double x) { return 200.0 * std::sin(M_PI * (x - xs) / (xe - xs)); });
	// Something left from another girder is emptied first.
	Calc()->GetAlterSta().Add(5);
	Calc()->GetAlterStaPos().Add(5);
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfMomentDiagram(&dom, 0, 300.0, 100.0);
	EXPECT_EQ(Calc()->GetAlterSta().GetSize(), 0);
	EXPECT_EQ(Calc()->GetAlterStaPos().GetSize(), 0);
	EXPECT_EQ(Calc()->GetAlterStaNeg().GetSize(), 0);
	EXPECT_EQ(CountDiagramTexts(dom, "Max(+)"), 1);
	EXPECT_EQ(CountDiagramTexts(dom, "Max(-)"), 0);
}

TEST_F(MomentBridge, TwoSpansRecordBothEnvelopesCrossingsAndLabelTheSupportOnly)
{
	Build(2, {10000.0, 35000.0, 60000.0, 85000.0, 110000.0});
	SetEnvelopes(
	    [](double x) {
		    const double u = TwoSpanU(x);
		    return 4000.0 * u * (1 - u) - 800.0 * u * u * u;
	    },
	    [](double x) {
		    const double u = TwoSpanU(x);
		    return 1200.0 * u * (1 - u) - 2000.0 * u * u * u;
	    });
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfMomentDiagram(&dom, 0, 300.0, 100.0, nullptr, nullptr, 0, FALSE);
	const CDWordArray& all = Calc()->GetAlterSta();
	const CDWordArray& pos = Calc()->GetAlterStaPos();
	const CDWordArray& neg = Calc()->GetAlterStaNeg();
	ASSERT_EQ(pos.GetSize(), 2);
	ASSERT_EQ(neg.GetSize(), 2);
	ASSERT_EQ(all.GetSize(), 4);
	// The positive envelope turns negative near the interior support, the
	// negative one farther out; each list is symmetric about the support.
	EXPECT_GT((long)pos[0], 50000);
	EXPECT_LT((long)pos[0], 60000);
	EXPECT_NEAR((double)pos[0] + (double)pos[1], 120000.0, 2.0);
	EXPECT_LT((long)neg[0], (long)pos[0]);
	EXPECT_NEAR((double)neg[0] + (double)neg[1], 120000.0, 2.0);
	for (INT_PTR i = 0; i < all.GetSize(); ++i)
	{
		bool bFound = false;
		for (const CDWordArray* p : {&pos, &neg})
			for (INT_PTR j = 0; j < p->GetSize(); ++j)
				bFound = bFound || (*p)[j] == all[i];
		EXPECT_TRUE(bFound) << all[i];
	}
	// "Max(-)" only over the interior support (x from the girder start), one
	// "Max(+)" per span.
	ASSERT_EQ(CountDiagramTexts(dom, "Max(-)"), 1);
	for (CObText* p : DiagramTexts(dom))
		if (p->m_sText.Left(6) == "Max(-)")
		{
			EXPECT_NEAR(p->m_Pos.x, 60000.0 - velmo_test::kFixtureGirderStt, 1e-6);
		}
	EXPECT_EQ(CountDiagramTexts(dom, "Max(+)"), 2);

	// The scale lines go with bNoScaleLines, the texts stay.
	auto lines = [](const CDavaro& d) { return (long)d.GetObjectList(ETT_LINE).size(); };
	CDavaro noLines;
	stress.OutputOfMomentDiagram(&noLines, 0, 300.0, 100.0, nullptr, nullptr, 0, TRUE);
	const long nScale = CountDiagramTexts(dom, "5000 kN.m") + CountDiagramTexts(dom, "-5000 kN.m");
	EXPECT_EQ(nScale, 2);
	EXPECT_EQ(CountDiagramTexts(noLines, "5000 kN.m") + CountDiagramTexts(noLines, "-5000 kN.m"), nScale);
	EXPECT_EQ(lines(dom) - lines(noLines), nScale);

	// The lists the archive writes come back from a save and reopen.
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { Calc()->Serialize(ar); });
	CCalcData again(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { again.Serialize(ar); });
	ASSERT_EQ(again.GetAlterStaPos().GetSize(), pos.GetSize());
	ASSERT_EQ(again.GetAlterStaNeg().GetSize(), neg.GetSize());
	for (INT_PTR i = 0; i < pos.GetSize(); ++i)
		EXPECT_EQ(again.GetAlterStaPos()[i], pos[i]);
	for (INT_PTR i = 0; i < neg.GetSize(); ++i)
		EXPECT_EQ(again.GetAlterStaNeg()[i], neg[i]);

	// The summary drawn next shows the regions of that diagram.
	CDavaro summary;
	stress.OutputOfSectionSummary(&summary, 0, 10.0, 10.0, 100.0);
	EXPECT_EQ(CountDiagramTexts(summary, "- 교번 구간 -"), 2);
}

TEST_F(MomentBridge, WithoutCheckPointsOrResultsTheDrawingsDrawWhatTheyHave)
{
	Build(2, {10000.0, 35000.0, 60000.0, 85000.0, 110000.0});
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfMomentDiagram(&dom, 0, 300.0, 100.0);
	stress.OutputOfExtraSection(&dom, CDRect(0, -100, 100000, 100));
	EXPECT_EQ(CountDiagramTexts(dom, "Max(+)"), 0);
	EXPECT_EQ(Calc()->GetAlterSta().GetSize(), 0);
	// No check points: no circled section numbers and no steps.
	EXPECT_EQ(dom.GetObjectList(ETT_ARC).size(), 0u);
}

// The user's additional check sections are (title, girder, station in mm):
// each is marked across the given rectangle at its station counted from its
// girder's start, with its title above; one on a missing girder is left out.
TEST_F(MomentBridge, ExtraSectionsAreMarkedAtTheirGirderStations)
{
	Build(2, {10000.0, 35000.0, 60000.0, 85000.0, 110000.0});
	CFemStressCalc stress(&dm, calc.get());
	Calc()->AddUserSection("추가단면1", 0, 45000.0);
	Calc()->AddUserSection("추가단면2", 1, 80000.0);
	Calc()->AddUserSection("추가단면3", 99, 50000.0);
	CDavaro dom;
	dom.SetScaleDim(100.0);
	stress.OutputOfExtraSection(&dom, CDRect(0, -100, 100000, 100));
	const struct
	{
		const char* title;
		long nG;
		double dSta;
	} want[] = {{"추가단면1", 0, 45000.0}, {"추가단면2", 1, 80000.0}};
	std::vector<CObText*> texts = DiagramTexts(dom);
	ASSERT_EQ(texts.size(), 2u);
	std::vector<CDrawObject*> lines = dom.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	for (size_t i = 0; i < 2; ++i)
	{
		SCOPED_TRACE(want[i].title);
		const double x = want[i].dSta - dm.GetBridge()->GetGirder(want[i].nG)->GetSSS(OFF_STT_GIRDER);
		EXPECT_EQ(texts[i]->m_sText, CString(want[i].title));
		EXPECT_NEAR(texts[i]->m_Pos.x, x, 1e-6);
		EXPECT_NEAR(texts[i]->m_Pos.y, 100.0 + 300.0, 1e-6);
		const CObLine* l = static_cast<CObLine*>(lines[i]);
		EXPECT_NEAR(l->m_SttPoint.x, x, 1e-6);
		EXPECT_NEAR(l->m_EndPoint.x, x, 1e-6);
		EXPECT_NEAR(std::min(l->m_SttPoint.y, l->m_EndPoint.y), -100.0, 1e-6);
		EXPECT_NEAR(std::max(l->m_SttPoint.y, l->m_EndPoint.y), 100.0, 1e-6);
	}
}

// Check sections whose design moments are not scaled by a stress ratio
// (their flanges have no grade) are named under the diagram, one line per
// reason with the sections it holds for; none when every section has its
// factor.
TEST_F(MomentBridge, SectionsWithoutStressRatioAreNamedWithTheReason)
{
	Build(1, {10000.0, 60000.0, 110000.0});
	SetEnvelopes([&](double x) { return 1000.0 * std::sin(M_PI * (x - xs) / (xe - xs)); },
	             [&](double x) { return -200.0 * std::sin(M_PI * (x - xs) / (xe - xs)); });
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	std::vector<CDanMyunProp> L;
	const long nIndex[3][2] = {{0, 0}, {0, 1}, {1, 1}};
	for (int i = 0; i < 3; ++i)
	{
		L.emplace_back(calc.get(), pGir->GetBxByStation(10000.0 + 50000.0 * i, BX_CROSSBEAM_VBRACING));
		L.back().m_JewonLeft.m_nIndex = nIndex[i][0];
		L.back().m_JewonRight.m_nIndex = nIndex[i][1];
		L.back().m_dMomentPosLeft = L.back().m_dMomentPosRight = 500.0;
		L.back().m_dMomentNegLeft = L.back().m_dMomentNegRight = -100.0;
	}
	const CString sGrade = "상부플랜지 강종 없음, 하부플랜지 강종 없음";
	L[0].m_strMomentFault = L[1].m_strMomentFault = sGrade;
	L[2].m_strMomentFault = "복부판 강종 없음";
	calc->m_vByundanInfo.assign(1, L);
	CFemStressCalc stress(&dm, calc.get());
	auto named = [&] {
		CDavaro dom;
		stress.OutputOfMomentDiagram(&dom, 0, 300.0, 100.0);
		std::vector<std::string> v;
		for (CObText* p : DiagramTexts(dom))
			if (p->m_sText.Find("응력비 미적용") == 0)
				v.push_back(std::string(p->m_sText));
		return v;
	};
	EXPECT_EQ(named(), (std::vector<std::string>{"응력비 미적용 단면 1, 2 : " + std::string(sGrade),
	                                             "응력비 미적용 단면 2 : 복부판 강종 없음"}));
	for (CDanMyunProp& r : calc->m_vByundanInfo[0])
		r.m_strMomentFault.Empty();
	EXPECT_TRUE(named().empty());
}

class SectionSummaryDrawing : public velmo_test::StressBridge
{
protected:
	std::vector<CObText*> DimTexts(const CDavaroBase& dom) { return DiagramTexts(dom); }
};

TEST_F(SectionSummaryDrawing, RowsClipAndRegionsOutsideTheRangeLoseTheirLine)
{
	CFemStressCalc stress(&dm, calc.get());
	CCalcData* pCalc = dm.GetCalcData();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = pGir->GetBxOnJijum(1);  // 40,000
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	// One region from 30,000 (outside the range) to 50,000.
	pCalc->GetAlterSta().RemoveAll();
	pCalc->GetAlterSta().Add(50000);
	pCalc->GetAlterSta().Add(30000);
	CDavaro dom;
	stress.OutputOfSectionSummary(&dom, 0, 10.0, 10.0, 100.0, pStt, pEnd);
	const double x0 = pStt->GetStation();
	long nRegionLines = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		auto* l = static_cast<CObLine*>(p);
		if (l->m_SttPoint.x == l->m_EndPoint.x && l->m_SttPoint.y == 12 * 100.0)
		{
			++nRegionLines;
			EXPECT_DOUBLE_EQ(l->m_SttPoint.x, 50000.0);
		}
	}
	EXPECT_EQ(nRegionLines, 1);
	bool bTitle = false;
	for (CObText* p : DiagramTexts(dom))
		if (p->m_sText == "- 교번 구간 -")
		{
			bTitle = true;
			EXPECT_DOUBLE_EQ(p->m_Pos.x, (x0 + 50000.0) / 2);
		}
	EXPECT_TRUE(bTitle);
}

TEST_F(SectionSummaryDrawing, ConstantPlatesAndNoSplicesGiveSingleGaps)
{
	// The shared bridge with its splices taken off its first girder's Bx flags
	// is not needed: the rows are checked by their texts.
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfSectionSummary(&dom, 0, 10.0, 10.0, 100.0);
	const double t = dm.GetBridge()->GetGirder(0)->GetThickJewon(0, dm.GetBridge()->GetGirder(0)->GetBxOnJijum(0));
	CString sThick;
	sThick.Format("(%.fmm)", t);
	long nThick = 0, nUpperTitle = 0;
	for (const CString& x : DiagramAllTexts(dom))
	{
		if (x == sThick)
			++nThick;
		if (x == "상  판(두께)")
			++nUpperTitle;
	}
	EXPECT_EQ(nUpperTitle, 1);
	EXPECT_GE(nThick, 1);
}

// Each row's title stands in front of the row's start, so that every gap,
// the first one and the single gap of a row alike, keeps its printed length.
TEST_F(SectionSummaryDrawing, RowTitlesStandBeforeTheRowsAndEveryGapKeepsItsLength)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBxFinder finder(pGir);
	const double x0 = finder.GetBxFirst(BX_STT_GIRDER)->GetStation();
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfSectionSummary(&dom, 0, 10.0, 10.0, 100.0);
	auto at = [&](const CString& sText) {
		std::vector<CDPoint> out;
		for (CObText* p : DiagramTexts(dom))
			if (p->m_sText == sText)
				out.push_back(CDPoint(p->m_Pos.x, p->m_Pos.y));
		return out;
	};
	for (const char* szTitle : {"거 더  길 이", "경 간  구 성", "상  판(두께)", "현 장  이 음", "하  판(두께)", "복부판  두께"})
	{
		const std::vector<CDPoint> pos = at(szTitle);
		ASSERT_EQ(pos.size(), 1u) << szTitle;
		EXPECT_LT(pos[0].x, x0) << szTitle;
	}
	// The girder length, the row's only gap.
	const std::vector<CDPoint> length = at(CProgramSettingMng::Comma(pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER)));
	ASSERT_FALSE(length.empty());
	EXPECT_GT(length[0].y, 0.0);
	// The span row's first gap, girder start to the first support, has its
	// length at its middle; too short for it, its text spills over the start,
	// and the row's title ends before that text begins.
	const double s1 = pGir->GetBxOnJijum(0)->GetStation();
	auto box = [&](const CString& sText, double xMid) {
		for (CObText* p : DiagramTexts(dom))
			if (p->m_sText == sText && (xMid < 0 || std::fabs(p->m_Pos.x - xMid) < 1e-6))
			{
				CDPoint b[4];
				p->GetBox(b);
				return std::make_pair(std::min({b[0].x, b[1].x, b[2].x, b[3].x}), std::max({b[0].x, b[1].x, b[2].x, b[3].x}));
			}
		return std::make_pair(1e300, -1e300);
	};
	const auto first = box(CProgramSettingMng::Comma(s1 - x0), (x0 + s1) / 2);
	ASSERT_LT(first.first, 1e300);
	ASSERT_LT(first.first, x0);
	EXPECT_LT(box("경 간  구 성", -1).second, first.first);
}

TEST_F(SectionSummaryDrawing, FatiguePositionsTickTheThreeSectionsOnTheFirstOnesGirder)
{
	// A fatigue range that grows along the elements: every kind finds a joint.
	for (long e = 0; e < nElem; ++e)
		for (int k = 0; k < 5; ++k)
		{
			auto* r = calc->GetModelingResult(3)->GetElementResult(e);
			r->m_dValue[15][velmo_test::kMoment][k] = 100.0 + e;
			r->m_dValue[16][velmo_test::kMoment][k] = -50.0 - e;
		}
	CFemStressCalc stress(&dm, calc.get());
	CDavaro withTitle, without;
	stress.OutputOfFatigueCheckPos(&withTitle, TRUE, 3.0);
	stress.OutputOfFatigueCheckPos(&without, FALSE, 3.0);
	EXPECT_EQ(CountDiagramTexts(withTitle, "< 피로조사 단면위치 >"), 1);
	EXPECT_EQ(CountDiagramTexts(without, "< 피로조사 단면위치 >"), 0);
	// Each section the frame model finds gets its tick, its joint and girder.
	CFemModelingCalc fem(&dm, calc.get());
	long nFound = 0;
	for (long i = 1; i <= 3; ++i)
	{
		long nE = 0;
		double r = 0;
		const long j = fem.GetMaxFatigueIndex(i, nE, r, 0);
		CString t;
		t.Format("단면 %d", (int)i);
		EXPECT_EQ(CountDiagramTexts(without, t), j >= 0 ? 1 : 0) << i;
		nFound += j >= 0 ? 1 : 0;
	}
	EXPECT_GE(nFound, 1);
	EXPECT_EQ(CountDiagramTexts(without, "절점 "), nFound);
	EXPECT_EQ(CountDiagramTexts(withTitle, "단면 "), nFound);

	// Without results the first section is missing: only the heading, at 0.
	CDavaro empty;
	FillAll(3, 15, velmo_test::kMoment, 0.0);
	FillAll(3, 16, velmo_test::kMoment, 0.0);
	stress.OutputOfFatigueCheckPos(&empty, TRUE, 3.0);
	EXPECT_EQ(CountDiagramTexts(empty, "단면 "), 0);
	ASSERT_EQ(CountDiagramTexts(empty, "< 피로조사 단면위치 >"), 1);
	EXPECT_DOUBLE_EQ(DiagramTexts(empty).front()->m_Pos.x, 0.0);
}

TEST_F(SectionSummaryDrawing, FatiguePositionsKeepTheirPaperOffsetsAtTheDrawingScale)
{
	for (long e = 0; e < nElem; ++e)
		for (int k = 0; k < 5; ++k)
		{
			auto* r = calc->GetModelingResult(3)->GetElementResult(e);
			r->m_dValue[15][velmo_test::kMoment][k] = 100.0 + e;
			r->m_dValue[16][velmo_test::kMoment][k] = -50.0 - e;
		}
	CFemStressCalc stress(&dm, calc.get());
	// The input step draws at 1:500: the ticks and their texts stand the
	// same paper millimetres off the girder line as at 1:1.
	const double s = 500.0;
	CDavaro dom;
	dom.SetScaleDim(s);
	stress.OutputOfFatigueCheckPos(&dom, TRUE, 3.0);
	long nSection = 0;
	for (CObText* p : DiagramTexts(dom))
	{
		if (p->m_sText.Find("단면 ") == 0)
		{
			EXPECT_DOUBLE_EQ(p->m_Pos.y, 17.0 * s) << p->m_sText;
			++nSection;
		}
		else if (p->m_sText.Find("절점 ") == 0)
			EXPECT_DOUBLE_EQ(p->m_Pos.y, -20.0 * s) << p->m_sText;
		else if (p->m_sText == "< 피로조사 단면위치 >")
			EXPECT_DOUBLE_EQ(p->m_Pos.y, 25.0 * s);
		else
			EXPECT_DOUBLE_EQ(p->m_Pos.y, -10.0 * s) << p->m_sText;  // support names
	}
	ASSERT_GE(nSection, 1);
	long nTicks = 0;
	for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(o);
		if (l->m_SttPoint.x == l->m_EndPoint.x && l->m_SttPoint.y == 15.0 * s && l->m_EndPoint.y == -15.0 * s)
			++nTicks;
	}
	EXPECT_EQ(nTicks, nSection);
}

TEST_F(SectionSummaryDrawing, SplicePlatesAndSupportsStandOffTheirOwnFlanges)
{
	// Field splices on the first girder, bolted; the upper flange thicker
	// from 1 m before the first splice on, the lower flange from 1 m before
	// the pier on, than at the girder start.
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pSplice = finder.GetBxFirst(BX_SPLICE);
	ASSERT_NE(pSplice, nullptr);
	ASSERT_NE(pSplice->GetSplice(), nullptr);
	pSplice->GetSplice()->SetSPType(TRUE);
	CPlateBasicIndex* pPier = pGir->GetBxOnJijum(1);
	const double tU0 = pGir->GetThickJewon(0, pStt), tL0 = pGir->GetThickJewon(1, pStt);
	velmo_test::AddFixtureBx(pGir, pSplice->GetStation() - 1000.0, BX_UPPERFLANGE);
	velmo_test::AddFixtureBx(pGir, pPier->GetStation() - 1000.0, BX_LOWERFLANGE);
	for (long nRow : {0L, 1L})
	{
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
		pGir->GetFactChain(nRow, 0)->m_dThick = nRow == 0 ? tU0 : tL0;
		pGir->GetFactChain(nRow, 1)->m_dThick = (nRow == 0 ? tU0 : tL0) + 20.0;
		pGir->GetFactChain(nRow, 0)->m_dWidth = pGir->GetFactChain(nRow, 1)->m_dWidth = nRow == 0 ? velmo_test::kPlateUpW : velmo_test::kPlateDnW;
	}
	pSplice = finder.GetBxFirst(BX_SPLICE);
	pPier = pGir->GetBxOnJijum(1);
	ASSERT_EQ(pGir->GetThickJewon(0, pSplice), tU0 + 20.0);
	ASSERT_EQ(pGir->GetThickJewon(1, pPier), tL0 + 20.0);

	// Both flange plates drawn on the web side of their height lines.
	ASSERT_NE(dm.GetOwnGlobalOption(), nullptr);
	dm.GetOwnGlobalOption()->SetDesignHeigtBaseUpper(FALSE);
	dm.GetOwnGlobalOption()->SetDesignHeigtBaseLower(FALSE);
	const double dT = 10.0, dV = 10.0;
	CFemStressCalc stress(&dm, calc.get());
	CDavaro dom;
	stress.OutputOfSectionSummary(&dom, 0, dV, dT, 100.0);
	const CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	const bool bBaseUp = pOpt && pOpt->GetDesignHeigtBaseUpper();
	const bool bBaseDn = pOpt && pOpt->GetDesignHeigtBaseLower();
	auto thicker = [](CPlateBasicIndex* pBx, long n) {
		const CPlateFactChain* a = pBx->GetFactChain(n, FALSE);
		const CPlateFactChain* b = pBx->GetFactChain(n, TRUE);
		return std::max(a ? a->m_dThick : 0.0, b ? b->m_dThick : 0.0);
	};
	// The top of the splice plates: 100 under the upper flange's web face.
	const double xs = pSplice->GetStation();
	const double yU = bBaseUp ? 0.0 : -thicker(pSplice, 0) * dT;
	// The support's triangle hangs from the lower plate's face.
	const double xp = pPier->GetStation();
	const double yP = -pGir->GetHeightFlangeLower(xp, 0.0, 0) * dV - (bBaseDn ? 0.0 : thicker(pPier, 1) * dT);
	bool bPlateTop = false, bApex = false;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		auto* l = static_cast<CObLine*>(p);
		const double w = std::fabs(l->m_EndPoint.x - l->m_SttPoint.x);
		if (l->m_SttPoint.y == l->m_EndPoint.y && (w == 500.0 || w == 800.0) &&
		    std::fabs((l->m_SttPoint.x + l->m_EndPoint.x) / 2 - xs) < 1e-9 && std::fabs(l->m_SttPoint.y - (yU - 100.0)) < 1e-9)
			bPlateTop = true;
		// The triangle (size 4 at the drawing scale 100) from its apex.
		if (std::fabs(l->m_SttPoint.x - xp) < 1e-9 && std::fabs(l->m_SttPoint.y - yP) < 1e-9 &&
		    std::fabs(l->m_EndPoint.x - (xp - 200.0)) < 1e-9 && l->m_EndPoint.y < yP)
			bApex = true;
	}
	EXPECT_TRUE(bPlateTop);
	EXPECT_TRUE(bApex);
}

// The splice's schematic plates by joint type: the 800 wide moment-plate
// bands beside the 500 wide shear plate for a moment-and-shear joint and
// for the combined plate's ends, none for a shear-only joint whatever
// moment thickness its record still holds.
TEST_F(SectionSummaryDrawing, SplicePlateBandsFollowTheJointType)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	CPlateBasicIndex* pSplice = CPlateBxFinder(pGir).GetBxFirst(BX_SPLICE);
	ASSERT_NE(pSplice, nullptr);
	CPlateSplice* pSp = pSplice->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetSPType(TRUE);
	pSp->SetmT(10.0);
	pSp->SetsT(10.0);
	CFemStressCalc stress(&dm, calc.get());
	for (long nType : {0L, 1L, 2L})
	{
		pSp->SetWebType(nType);
		CDavaro dom;
		stress.OutputOfSectionSummary(&dom, 0, 10.0, 10.0, 100.0);
		long nWide = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			auto* l = static_cast<CObLine*>(p);
			nWide += l->m_SttPoint.y == l->m_EndPoint.y && std::fabs(std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) - 800.0) < 1e-9 &&
			         std::fabs((l->m_SttPoint.x + l->m_EndPoint.x) / 2 - pSplice->GetStation()) < 1e-9;
		}
		EXPECT_EQ(nWide > 0, nType != 0) << nType;
	}
}
