// The stiffener sheet of the check list, read back from the written book:
// the section rows of the web stiffener tables, the horizontal stiffener's
// required thickness, the verdict comparisons and the support name blocks.
#include "VelmoOutCalc/checklist/XLCheckListStiff.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/StressFixture.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/steeltable/SteelSection.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/crossmember/VStiff.h>
#include <VelmoData/girder/JackupStiff.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/WebHStiff.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace checklist_stiff
{
class StiffSheet : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pSheet = pStd->GetXLCheckListStiff();
		ASSERT_TRUE(xl.NewXL());
		pSheet->m_pXL = &xl;
	}

	// Girder 1's jack-up stiffener at the first pier, its row of jack-up
	// positions holding dFirst alone (0: none): the line shows szMissing
	// where the stress stands and fails; no inf, nan or division by zero.
	void ExpectJackupLineFailsOn(double dFirst, const char* szMissing)
	{
		GivePierJackup(dFirst);
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		const std::vector<int> rows = RowsShowing(35, szMissing);
		ASSERT_EQ(rows.size(), 1u);
		const int r = rows.front();
		EXPECT_EQ(Shown(r, 5), "G1");
		// The verdict word of this sheet's formulas ("OK"/"NG"), not that of
		// the section sheets.
		EXPECT_EQ(Shown(r, 41), "NG");
		EXPECT_TRUE(Formula(r, 41).empty());
		for (int c = 1; c <= 42; ++c)
		{
			const std::string s = Shown(r, c);
			EXPECT_EQ(s.find("inf"), std::string::npos) << c;
			EXPECT_EQ(s.find("nan"), std::string::npos) << c;
			EXPECT_EQ(s.find('#'), std::string::npos) << c;
		}
	}
	// Girder 1's jack-up stiffener at the first pier, its row of jack-up
	// positions holding dFirst alone (0: none).
	void GivePierJackup(double dFirst)
	{
		CDararIzidurApp* pBridge = dm.GetBridge();
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(1);
		ASSERT_NE(pBx, nullptr);
		ASSERT_TRUE(pBx->IsPier());
		for (int i = 0; i < 6; ++i)
			pBridge->m_dJijumRowB[1][i] = i == 0 ? dFirst : 0.0;
		pBx->AddFlag(BX_JACKUP);
		pGir->MakeJackupStiff(1);
		pGir->SetLKPOS(LK_JACKUP);
		pGir->SetPOSAndEachPointer();
		CJackupStiff* pJ = pGir->GetJackupByJijum(1, 0);
		ASSERT_NE(pJ, nullptr);
		pJ->m_vJewon[0] = CVector(200.0, 16.0, 1600.0);
		pJ->m_vJewon[1] = CVector(180.0, 14.0, 1500.0);
	}

	std::string Shown(int r, int c) { return std::string(xl.GetXL(r - 1, c - 1)); }
	std::string Formula(int r, int c) { return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r - 1, c - 1); }
	const CXLSheet& Sheet() { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()); }
	std::vector<int> RowsShowing(int c, const std::string& strText)
	{
		std::vector<int> rows;
		for (int r = 1; r <= Sheet().GetRowCount(); ++r)
			if (Shown(r, c) == strText)
				rows.push_back(r);
		return rows;
	}
	// Rows (from 1) whose column B starts with "단면 ", in sheet order.
	std::vector<std::string> SectionLabels(int rFirst, int rLast)
	{
		std::vector<std::string> out;
		for (int r = rFirst; r <= rLast; ++r)
			if (Shown(r, 2).rfind("단면 ", 0) == 0)
				out.push_back(Shown(r, 2));
		return out;
	}
	long GirderSections()
	{
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		long n = 0;
		for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
			n += pFEM->GetFrameSection(i)->m_nKind == 0 ? 1 : 0;
		return n;
	}
	// Every horizontal stiffener panel of the bridge gets one level in the
	// upper zone, thickness t and width b on both faces.
	long GiveHorStiffeners(double t, double b)
	{
		long n = 0;
		CDararIzidurApp* pBridge = dm.GetBridge();
		for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			if (pGir == nullptr)
				continue;
			pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
			for (POSITION pos = pGir->GetPOSHead(); pos;)
			{
				CPlateBasicIndex* pBx = pGir->GetBxList().GetNext(pos);
				CWebHStiff* pH = pBx ? pBx->GetWebHStiff() : nullptr;
				if (pH == nullptr)
					continue;
				pH->SetTotalDansu(1, 1, 1);
				pH->SetTotalDansu(1, 0, 1);
				pH->m_dThick[0] = pH->m_dThick[1] = t;
				pH->m_dWidth[0] = pH->m_dWidth[1] = b;
				++n;
			}
		}
		return n;
	}
	// A vertical stiffener with its own member set on girder 0 at dSta (the
	// bare fixture has none), plates b x t on both faces; then every
	// stiffener of girder 0 gets those plates.  The number of stiffeners.
	long GiveVerStiffeners(double b, double t, double dSta = 40000.0)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
		if (pGir->GetBxByStation(dSta, BX_VSTIFF) == nullptr ||
		    pGir->GetBxByStation(dSta, BX_VSTIFF)->GetStation() != dSta)
		{
			CPlateBasicIndex bx;
			bx.SetStation(dSta);
			bx.AddFlag(BX_VSTIFF);
			pGir->InsertBx(&bx)->AddFlag(BX_VSTIFF);
			long nStiff = 0;
			for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
				nStiff += pGir->GetBx(pos)->IsState(BX_VSTIFF) ? 1 : 0;
			pGir->MakeVStiffSection(nStiff);
			pGir->SetLKPOS(LK_VSTIFF);
			pGir->SetPOSAndEachPointer();
			for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
				if (pGir->GetBx(pos)->IsState(BX_VSTIFF) && !pGir->GetBx(pos)->IsState(BX_CROSSBEAM_VBRACING))
					pGir->GetBx(pos)->GetSection()->SetenDetType(CSection::SECDET_VSTIFF);
		}
		long n = 0;
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		{
			CPlateBasicIndex* pBx = pGir->GetBx(pos);
			CSection* pSec = pBx && pBx->IsState(BX_VSTIFF) ? pBx->GetSection() : nullptr;
			CVStiff* pV = pSec ? pSec->GetVStiff() : nullptr;
			if (pV == nullptr)
				continue;
			pV->m_dWidth[0] = pV->m_dWidth[1] = b;
			pV->m_dThick[0] = pV->m_dThick[1] = t;
			++n;
		}
		return n;
	}
	// Every girder section gets a check point on girder 0 at dSta, so the
	// sheet's walk finds it there (the bare fixture has none: its places
	// fall on the reference girder, off the bridge).
	void PlaceSectionsAt(double dSta)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
		CPlateBasicIndex* pBx = pGir->GetBxByStation(dSta, 0);
		calc->m_vByundanInfo.assign((size_t)dm.GetBridge()->GetGirdersu(), {});
		for (long n = 0; n <= GirderSections(); ++n)
		{
			CDanMyunProp rec(calc.get(), pBx);
			rec.m_JewonRight.m_nIndex = n;
			rec.m_JewonRight.m_bUsed = 1;
			calc->m_vByundanInfo[0].push_back(rec);
		}
	}
	// Every joint of models 0, 2 and 3 gets the reaction dKN in every load
	// case (0: none read).
	void GiveReactions(double dKN)
	{
		const long nJoints = calc->GetModelingFemData(0)->GetJointSize();
		for (long nModel : {0L, 2L, 3L})
		{
			CResultArray* pRes = calc->GetModelingResult(nModel);
			if (pRes && pRes->GetJointResult(nJoints - 1) == nullptr)
				pRes->MakeJointResult(nJoints);
			for (long j = 0; pRes && j < nJoints; ++j)
				if (CJointResult* p = pRes->GetJointResult(j))
					for (int nSlot = 0; nSlot < CJointResult::kSlot; ++nSlot)
						p->m_vValue[nSlot][CJointResult::kReaction].z = dKN;
		}
	}
	// Every bearing of every girder gets a support stiffener (200 x 20) and a
	// jack-up stiffener with a jack-up point on either side, and every
	// bearing a reaction of 500 kN.
	void GiveBearingStiffeners()
	{
		GiveReactions(500.0);
		CDararIzidurApp* pBridge = dm.GetBridge();
		for (long s = 0; s <= pBridge->m_nQtyJigan; ++s)
		{
			pBridge->m_dJijumRowB[s][0] = 300.0;
			pBridge->m_dJijumRowB[s][1] = -300.0;
			for (int i = 2; i < 6; ++i)
				pBridge->m_dJijumRowB[s][i] = 0.0;
		}
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			for (long s = 0; s <= pBridge->m_nQtyJigan; ++s)
			{
				CPlateBasicIndex* pBx = pGir->GetBxOnJijum(s);
				ASSERT_NE(pBx, nullptr);
				pBx->AddFlag(BX_JIJUMSTIFF);
				pBx->AddFlag(BX_JACKUP);
			}
			pGir->MakeJackupStiff(pBridge->m_nQtyJigan + 1);
			pGir->SetLKPOS(LK_JIJUM_STIFF);
			pGir->SetLKPOS(LK_JACKUP);
			pGir->SetPOSAndEachPointer();
			for (long s = 0; s <= pBridge->m_nQtyJigan; ++s)
			{
				CVStiff* pStiff = pGir->GetBxOnJijum(s)->GetJijumStiff();
				ASSERT_NE(pStiff, nullptr);
				pStiff->m_dWidth[0] = pStiff->m_dWidth[1] = 200.0;
				pStiff->m_dThick[0] = pStiff->m_dThick[1] = 20.0;
				CJackupStiff* pJ = pGir->GetJackupByJijum(s, 0);
				ASSERT_NE(pJ, nullptr);
				pJ->m_vJewon[0] = CVector(200.0, 16.0, 1600.0);
				pJ->m_vJewon[1] = CVector(180.0, 14.0, 1500.0);
			}
		}
	}
	// The row of the horizontal table's title line.
	int HorTitleRow()
	{
		const std::vector<int> rows = RowsShowing(2, "2) 수평보강재");
		return rows.empty() ? 0 : rows.front();
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLCheckListStiff* pSheet = nullptr;
	CXLControl xl;
};

TEST_F(StiffSheet, TitleAndVerticalRowsNumberOnlyGirderSections)
{
	PlaceSectionsAt(40000.0);
	ASSERT_GT(GiveVerStiffeners(120.0, 10.0), 0);
	pSheet->WriteStiffenerCheck();
	EXPECT_EQ(Shown(1, 1), "구조계산 CHECK LIST");
	EXPECT_EQ(Shown(2, 1), "8. 보강재 검토");
	EXPECT_EQ(Shown(3, 1), "가) WEB 보강재");
	EXPECT_EQ(Shown(5, 2), "1) 수직보강재");
	EXPECT_EQ(Shown(6, 2), "구 분");
	EXPECT_EQ(Shown(6, 5), "간 격 비(a/b)");
	EXPECT_EQ(Shown(7, 11), "판정");

	// The model mixes cross-beam sections with the girder sections; only the
	// girder sections take a number, and the numbers run without gaps.
	const long nSections = GirderSections();
	ASSERT_GT(nSections, 1);
	ASSERT_GT(calc->GetModelingFemData(0)->GetFrameSectionSize(), nSections);
	std::vector<std::string> expected;
	for (long n = 1; n <= nSections; ++n)
		expected.push_back("단면 " + std::to_string(n));
	const int rHor = HorTitleRow();
	ASSERT_GT(rHor, 0);
	EXPECT_EQ(SectionLabels(8, rHor - 1), expected);
	EXPECT_EQ(rHor, 8 + nSections + 1) << "one empty line below the vertical table";
	EXPECT_EQ(SectionLabels(rHor + 3, rHor + 3 + nSections), expected);
	EXPECT_EQ(Formula(8, 11), "=IF(E8>=H8,\"OK\",\"NG\")");
	EXPECT_EQ(Formula(8, 21), "=IF(M8<=Q8,\"OK\",\"NG\")");
	EXPECT_EQ(Formula(8, 31), "=IF(W8<=AA8,\"OK\",\"NG\")");
	EXPECT_EQ(Formula(8, 41), "=IF(AG8<=AK8,\"OK\",\"NG\")");
}

// The tables stand in A..AP: 34 one-character columns and the stiffness
// group's eight of 1.4 (396 pt), which LibreOffice lays out a third wider
// (528 pt) than a portrait A4 page prints (523.3 pt): the sheet prints
// across, at full size in either.
TEST_F(StiffSheet, TheSheetPrintsAcrossAtFullSize)
{
	PlaceSectionsAt(40000.0);
	ASSERT_GT(GiveVerStiffeners(120.0, 10.0), 0);
	pSheet->WriteStiffenerCheck();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	EXPECT_DOUBLE_EQ(report_test::UsedWidth(sheet), 34 * 9.0 + 8 * 11.25) << "A..AP";
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::ShownWidth(sheet), sheet.GetPrintWidth());
}

TEST_F(StiffSheet, VerticalStiffenersNotInstalledLeaveTheMessageAndAnEmptyLine)
{
	dm.GetGlobalOption()->SetDesignVStiffInstall(1);
	pSheet->WriteStiffenerCheck();
	EXPECT_EQ(Shown(5, 2), "1) 수직보강재");
	EXPECT_EQ(Shown(6, 2), " 설치된 수직보강재가 없습니다.");
	EXPECT_EQ(Shown(7, 2), "");
	EXPECT_EQ(HorTitleRow(), 8);
	EXPECT_EQ(Shown(9, 2), "구 분");
}

// A section without a vertical stiffener plate has no width, thickness or
// stiffness to judge: the line says so and fails, where a plate of 0 met
// its own least thickness b/13 = 0.  The ratio keeps its own check.
TEST_F(StiffSheet, VerticalLineWithoutAStiffenerPlateSaysSoAndFails)
{
	PlaceSectionsAt(40000.0);
	struct Case
	{
		double b, t;
	};
	for (const Case& k : {Case{0.0, 0.0}, Case{120.0, 0.0}, Case{0.0, 10.0}})
	{
		ASSERT_GT(GiveVerStiffeners(k.b, k.t), 0);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		EXPECT_EQ(Shown(8, 2), "단면 1");
		EXPECT_EQ(Formula(8, 11), "=IF(E8>=H8,\"OK\",\"NG\")");
		EXPECT_EQ(Shown(8, 13), "설치된 수직보강재가 없습니다.") << k.b << " " << k.t;
		EXPECT_EQ(Shown(8, 41), "NG") << k.b << " " << k.t;
		for (int c : {21, 31})
			EXPECT_NE(Shown(8, c), "OK") << c;
	}
}

// A ratio may reach its limit and a width, thickness or stiffness its
// requirement: each verdict formula gives OK where the used value equals its
// limit (the cells are edited to equal values; the formulas decide).
TEST_F(StiffSheet, VerticalVerdictsPassAValueEqualToItsLimit)
{
	PlaceSectionsAt(40000.0);
	ASSERT_GT(GiveVerStiffeners(120.0, 10.0), 0);
	pSheet->WriteStiffenerCheck();
	struct Case
	{
		const char* szLimit;
		const char* szUsed;
		int nVerdictCol;
	};
	const Case kCases[] = {{"E8", "H8", 11}, {"M8", "Q8", 21}, {"W8", "AA8", 31}, {"AG8", "AK8", 41}};
	const std::string kExpected[] = {"OK", "OK", "OK", "OK"};
	for (size_t i = 0; i < 4; ++i)
	{
		xl.SetXL(kCases[i].szLimit, "1.5", 0);
		xl.SetXL(kCases[i].szUsed, "1.5", 0);
	}
	xl.Recalculate();
	for (size_t i = 0; i < 4; ++i)
		EXPECT_EQ(Shown(8, kCases[i].nVerdictCol), kExpected[i]) << kCases[i].szLimit;
	xl.SetXL("Q8", "1.4", 0);
	xl.SetXL("E8", "1.4", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown(8, 21), "NG");
	EXPECT_EQ(Shown(8, 11), "NG");
}

// A support or jack-up stiffener of exactly the required thickness, or at
// exactly its allowable stress, passes; a hair beyond fails.
TEST_F(StiffSheet, SupportVerdictsPassAValueEqualToItsLimit)
{
	GiveBearingStiffeners();
	pSheet->WriteStiffenerCheck();
	const int r = RowsShowing(2, "지점").front() + 1;
	const std::string R = std::to_string(r);
	struct Case
	{
		const char* szLimitCol;
		const char* szUsedCol;
		int nVerdictCol;
	};
	// Thickness required / used, stress acting / allowable, for the support
	// and then the jack-up stiffener.
	const Case kCases[] = {{"K", "N", 17}, {"S", "V", 25}, {"AA", "AD", 33}, {"AI", "AL", 41}};
	for (const Case& k : kCases)
	{
		xl.SetXL((k.szLimitCol + R).c_str(), "12", 0);
		xl.SetXL((k.szUsedCol + R).c_str(), "12", 0);
	}
	xl.Recalculate();
	for (const Case& k : kCases)
		EXPECT_EQ(Shown(r, k.nVerdictCol), "OK") << k.szLimitCol;
	for (const Case& k : kCases)
		xl.SetXL((k.szLimitCol + R).c_str(), "12.01", 0);
	xl.Recalculate();
	for (const Case& k : kCases)
		EXPECT_EQ(Shown(r, k.nVerdictCol), "NG") << k.szLimitCol;
}

// A horizontal stiffener needs t ≥ b/16: the required cell holds b/16
// whatever the plate is, and a plate of exactly b/16 passes.
TEST_F(StiffSheet, HorizontalRequiredThicknessIsASixteenthOfB)
{
	struct Case
	{
		double t;
		double b;
		const char* szReq;
		const char* szVerdict;
	};
	// 150/16 = 9.375 is written and shown with one decimal.
	const Case kCases[] = {{12.0, 150.0, "9.4", "OK"}, {9.0, 150.0, "9.4", "NG"}, {9.375, 150.0, "9.4", "OK"}};
	for (const Case& k : kCases)
	{
		ASSERT_GT(GiveHorStiffeners(k.t, k.b), 0);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		const int r = HorTitleRow() + 3;
		EXPECT_EQ(Shown(r, 2), "단면 1");
		EXPECT_EQ(Shown(r, 5), k.szReq) << k.t;
		EXPECT_EQ(Formula(r, 11), "=IF(E" + std::to_string(r) + "<=H" + std::to_string(r) + ",\"OK\",\"NG\")");
		EXPECT_EQ(Shown(r, 11), k.szVerdict) << k.t;
	}
}

// The horizontal stiffener's required stiffness needs the web depth and the
// stiffener spacing; without either the cell names what is missing and the
// line fails instead of passing against 0.
TEST_F(StiffSheet, HorizontalStiffnessNamesAMissingDepthOrSpacing)
{
	struct Case
	{
		double dSta;      // 0: the bare fixture, whose places have no web
		double dSpacing;  // the bridge's stiffener spacing
		const char* szReq;
	};
	const Case kCases[] = {{0.0, 1500.0, "복부판 높이 없음"}, {25000.0, 0.0, "간격 없음"}, {25000.0, 1500.0, ""}};
	for (const Case& k : kCases)
	{
		if (k.dSta > 0.0)
			PlaceSectionsAt(k.dSta);
		dm.GetBridge()->SetVStiffSpacing(k.dSpacing);
		ASSERT_GT(GiveHorStiffeners(12.0, 150.0), 0);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		const int r = HorTitleRow() + 3;
		const std::string R = std::to_string(r);
		EXPECT_EQ(Shown(r, 11), "OK") << k.szReq;
		if (*k.szReq)
		{
			EXPECT_EQ(Shown(r, 13), k.szReq);
			EXPECT_EQ(Shown(r, 21), "NG") << k.szReq;
			EXPECT_TRUE(Formula(r, 21).empty()) << k.szReq;
		}
		else
			EXPECT_EQ(Formula(r, 21), "=IF(M" + R + "<=Q" + R + ",\"OK\",\"NG\")");
	}
}

// Levels whose plates have no width or no thickness have no plate to judge:
// the line says so and fails, where a plate of 0 met its own b/16 = 0.
TEST_F(StiffSheet, HorizontalLevelsWithoutAPlateSaySoAndFail)
{
	struct Case
	{
		double t, b;
	};
	for (const Case& k : {Case{0.0, 0.0}, Case{12.0, 0.0}, Case{0.0, 150.0}})
	{
		ASSERT_GT(GiveHorStiffeners(k.t, k.b), 0);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		const int r = HorTitleRow() + 3;
		EXPECT_EQ(Shown(r, 2), "단면 1");
		EXPECT_EQ(Shown(r, 5), "설치된 수평보강재가 없습니다.") << k.t << " " << k.b;
		EXPECT_EQ(Shown(r, 21), "NG") << k.t << " " << k.b;
		EXPECT_NE(Shown(r, 11), "OK") << k.t << " " << k.b;
	}
}

TEST_F(StiffSheet, SectionWithoutHorizontalLevelKeepsItsNumber)
{
	GiveHorStiffeners(12.0, 150.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		if (CPlateGirderApp* pGir = pBridge->GetGirder(g))
			for (POSITION pos = pGir->GetPOSHead(); pos;)
				if (CWebHStiff* pH = pGir->GetBxList().GetNext(pos)->GetWebHStiff())
				{
					pH->SetTotalDansu(1, 1, 0);
					pH->SetTotalDansu(1, 0, 0);
				}
	pSheet->WriteStiffenerCheck();
	const int r = HorTitleRow() + 3;
	EXPECT_EQ(Shown(r, 2), "단면 1");
	EXPECT_EQ(Shown(r, 5), "설치된 수평보강재가 없습니다.");
	EXPECT_EQ(Shown(r + 1, 2), "단면 2");
}

TEST_F(StiffSheet, SupportRowsGroupBearingJointsUnderTheSupportName)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	GiveBearingStiffeners();
	pSheet->WriteStiffenerCheck();
	const std::vector<int> head = RowsShowing(2, "지점");
	ASSERT_EQ(head.size(), 1u);
	int r = head.front() + 1;
	const long nGirders = pBridge->GetGirdersu();
	for (long s = 0; s <= pBridge->m_nQtyJigan; ++s)
	{
		EXPECT_EQ(Shown(r, 2), std::string((LPCTSTR)pBridge->m_strJijumName[s])) << s;
		for (long g = 0; g < nGirders; ++g)
			EXPECT_EQ(Shown(r + g, 5), "G" + std::to_string(g + 1)) << s;
		EXPECT_EQ(Formula(r, 17), "=IF(K" + std::to_string(r) + "<=N" + std::to_string(r) + ",\"OK\",\"NG\")");
		EXPECT_EQ(Formula(r, 41), "=IF(AI" + std::to_string(r) + "<=AL" + std::to_string(r) + ",\"OK\",\"NG\")");
		r += (int)nGirders;
	}
	EXPECT_EQ(Sheet().GetRowCount(), r - 1) << "no empty line after the support table";
}

// A support that finds no bearing joint gets a line of its own saying so;
// the support before it keeps its name over its own joints.
TEST_F(StiffSheet, SupportWithoutBearingJointsSaysSoOnItsOwnLine)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	// Only the first girder's bearing joints but its last stay: the support
	// cursor never reaches the last support.
	const long nSupports = pBridge->m_nQtyJigan + 1;
	long nKept = 0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		if (!(pJ->m_nKind & 4))
			continue;
		if (nKept < nSupports - 1)
			++nKept;
		else
			pJ->m_nKind &= ~4L;
	}
	pSheet->WriteStiffenerCheck();
	const int rFirst = RowsShowing(2, "지점").front() + 1;
	// One joint row for each support but the last, then the last's own line.
	for (long s = 0; s < nSupports; ++s)
		EXPECT_EQ(Shown(rFirst + (int)s, 2), std::string((LPCTSTR)pBridge->m_strJijumName[s])) << s;
	for (long s = 0; s + 1 < nSupports; ++s)
		EXPECT_EQ(Shown(rFirst + (int)s, 5), "G1") << s;
	const int rLast = rFirst + (int)nSupports - 1;
	EXPECT_EQ(Shown(rLast, 5), "받침 절점이 없습니다.");
	EXPECT_EQ(Sheet().GetRowCount(), rLast);
}

// Two supports of the same name each list their own bearing joints, once.
TEST_F(StiffSheet, SupportsOfTheSameNameKeepTheirOwnJoints)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_strJijumName[1] = pBridge->m_strJijumName[0];
	pSheet->WriteStiffenerCheck();
	const int rFirst = RowsShowing(2, "지점").front() + 1;
	const int nGirders = (int)pBridge->GetGirdersu();
	const std::string strName((LPCTSTR)pBridge->m_strJijumName[0]);
	EXPECT_EQ(Shown(rFirst, 2), strName);
	EXPECT_EQ(Shown(rFirst + nGirders, 2), strName);
	EXPECT_EQ(Shown(rFirst + 2 * nGirders, 2), std::string((LPCTSTR)pBridge->m_strJijumName[2]));
	EXPECT_EQ(Sheet().GetRowCount(), rFirst - 1 + (int)(pBridge->m_nQtyJigan + 1) * nGirders);
	// The second support lists the joints of its own support, not the first's.
	EXPECT_NE(Shown(rFirst, 8), Shown(rFirst + nGirders, 8));
}
// Every value of the sheet shows in its block of 1-character columns; the
// stiffness columns hold moments of inertia of ten digits.
TEST_F(StiffSheet, ValuesShowInTheirBlocks)
{
	PlaceSectionsAt(40000.0);
	ASSERT_GT(GiveVerStiffeners(120.0, 10.0), 0);
	GiveBearingStiffeners();
	pSheet->WriteStiffenerCheck();
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>{});
	for (int c : {32, 36})  // AG (required), AK (used)
		EXPECT_TRUE(report_test::NumberShows(xl, 7, c, "1234567890")) << c;
}

// A jack-up stiffener at a support whose jack-up row holds no position: no
// jack shares the load, so the stress cell names the missing input and the
// line fails; no inf, nan or division by zero.
TEST_F(StiffSheet, JackupStiffenerWithoutJacksNamesTheMissingCount)
{
	ExpectJackupLineFailsOn(0.0, "잭 개수 없음");
}

// A pier whose jack-up row holds a single position has one jack on that
// side, lifting under that row: the row is the column the line checks, its
// stress against its allowable, as at an abutment.
TEST_F(StiffSheet, JackupStiffenerOfOneRowAtAPierIsCheckedOnThatRow)
{
	GivePierJackup(300.0);
	pSheet->WriteStiffenerCheck();
	xl.Recalculate();
	EXPECT_TRUE(RowsShowing(35, "보강재 열 없음").empty());
	EXPECT_TRUE(RowsShowing(35, "잭 개수 없음").empty());
	// The line's allowable rests on the row's column: a number, not "-".
	int nChecked = 0;
	for (int r = 1; r <= Sheet().GetRowCount(); ++r)
		if (Shown(r, 5) == "G1" && Shown(r, 2) == "P1")
		{
			EXPECT_NE(Shown(r, 38), "-") << r;
			EXPECT_GT(std::atof(Shown(r, 38).c_str()), 0.0) << r;
			++nChecked;
		}
	EXPECT_EQ(nChecked, 1);
}

// A section whose place gives no web depth, or no stiffener spacing, cannot
// be checked on what it lacks: the line names the missing input and fails
// there; no inf, nan or a ratio passed on nothing.
TEST_F(StiffSheet, VerticalLineNamesAMissingDepthOrSpacing)
{
	struct Case
	{
		double dSta;  // 0: the bare fixture, whose places have no web
		const char* szGap;
		const char* szIreq;
	};
	// At 25,000 the web is known but the bridge gives no stiffener spacing.
	const Case kCases[] = {{0.0, "", ""}, {25000.0, "간격 없음", "간격 없음"}};
	ASSERT_GT(GiveVerStiffeners(120.0, 10.0), 0);
	for (const Case& k : kCases)
	{
		if (k.dSta > 0.0)
			PlaceSectionsAt(k.dSta);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteStiffenerCheck();
		xl.Recalculate();
		for (int r = 8; r < HorTitleRow() - 1; ++r)
		{
			EXPECT_EQ(Shown(r, 2).rfind("단면 ", 0), 0u) << r;
			for (int c = 1; c <= 42; ++c)
			{
				const std::string s = Shown(r, c);
				EXPECT_EQ(s.find("inf"), std::string::npos) << k.dSta << " " << r << " " << c;
				EXPECT_EQ(s.find("nan"), std::string::npos) << k.dSta << " " << r << " " << c;
			}
			if (k.dSta == 0.0)
			{
				EXPECT_EQ(Shown(r, 5), "복부판 높이가 없습니다.") << r;
				continue;
			}
			EXPECT_EQ(Shown(r, 8), k.szGap) << r;
			EXPECT_EQ(Shown(r, 11), "NG") << r;
			EXPECT_EQ(Shown(r, 33), k.szIreq) << r;
			EXPECT_EQ(Shown(r, 41), "NG") << r;
			// Width and thickness keep their own checks.
			EXPECT_EQ(Formula(r, 21), "=IF(M" + std::to_string(r) + "<=Q" + std::to_string(r) + ",\"OK\",\"NG\")");
		}
	}
}

// A bearing without a support stiffener fails on its line and says why; one
// without a jack-up stiffener says it has none.  Neither shows an allowable
// of 0.
TEST_F(StiffSheet, BearingWithoutStiffenersSaysSo)
{
	pSheet->WriteStiffenerCheck();
	xl.Recalculate();
	const int r = RowsShowing(2, "지점").front() + 1;
	EXPECT_EQ(Shown(r, 5), "G1");
	EXPECT_EQ(Shown(r, 11), "설치된 지점부 보강재가 없습니다.");
	EXPECT_EQ(Shown(r, 25), "NG");
	EXPECT_EQ(Shown(r, 27), "설치된 잭업 보강재가 없습니다.");
	for (int c : {22, 38})
		EXPECT_NE(Shown(r, c), "0.0") << c;
	// With both stiffeners the line compares its values again.
	GiveBearingStiffeners();
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteStiffenerCheck();
	xl.Recalculate();
	EXPECT_EQ(Formula(r, 25), "=IF(S" + std::to_string(r) + "<=V" + std::to_string(r) + ",\"OK\",\"NG\")");
	EXPECT_EQ(Formula(r, 33), "=IF(AA" + std::to_string(r) + "<=AD" + std::to_string(r) + ",\"OK\",\"NG\")");
	EXPECT_NE(Shown(r, 22), "0.0");
	EXPECT_NE(Shown(r, 38), "0.0");
}

// A bearing without a reaction read (no analysis results) has no acting
// stress: both stress cells say so and fail, where 0 MPa passed.  The
// thickness checks keep their formulas.
TEST_F(StiffSheet, BearingWithoutAReactionNamesTheMissingReaction)
{
	GiveBearingStiffeners();
	GiveReactions(0.0);
	pSheet->WriteStiffenerCheck();
	xl.Recalculate();
	const int r = RowsShowing(2, "지점").front() + 1;
	for (int c : {19, 35})
		EXPECT_EQ(Shown(r, c), "반력 없음") << c;
	for (int c : {25, 41})
	{
		EXPECT_EQ(Shown(r, c), "NG") << c;
		EXPECT_TRUE(Formula(r, c).empty()) << c;
	}
	for (int c : {22, 38})
		EXPECT_GT(std::atof(Shown(r, c).c_str()), 0.0) << c;
	EXPECT_EQ(Formula(r, 17), "=IF(K" + std::to_string(r) + "<=N" + std::to_string(r) + ",\"OK\",\"NG\")");
}

// A stiffener grade the allowable-stress tables do not hold gives no
// allowable: both stress lines say so and fail.
TEST_F(StiffSheet, UnlistedStiffenerGradeNamesTheMissingAllowable)
{
	GiveBearingStiffeners();
	dm.GetSteelSection()->SetSymbol(6, "XX999");
	pSheet->WriteStiffenerCheck();
	xl.Recalculate();
	const int r = RowsShowing(2, "지점").front() + 1;
	EXPECT_EQ(Shown(r, 22), "허용응력 없음");
	EXPECT_EQ(Shown(r, 25), "NG");
	EXPECT_EQ(Shown(r, 38), "허용응력 없음");
	EXPECT_EQ(Shown(r, 41), "NG");
	// The thickness checks keep their formulas.
	EXPECT_EQ(Formula(r, 17), "=IF(K" + std::to_string(r) + "<=N" + std::to_string(r) + ",\"OK\",\"NG\")");
}

}  // namespace checklist_stiff
