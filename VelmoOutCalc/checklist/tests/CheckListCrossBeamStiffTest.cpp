// The stiffener rows of the cross-beam sheet from a design the sheet makes
// itself: a deep cross beam with a thin web that needs vertical stiffeners
// and carries one row of horizontal stiffeners.
#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace checklist_crossbeam_stiff
{
class CrossBeamStiffRows : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pSheet = pStd->GetXLCheckListCrossBeam();
		ASSERT_TRUE(xl.NewXL());
		xl.SetNumberFormat(0, 0, 65535, 255, "###0.000");
		pSheet->m_pXL = &xl;
	}
	// Every flagged member a vertical bracing but the second of girder 1,
	// which becomes the stiffened cross beam.
	CPlateCrossBeam* OneStiffenedCrossBeam()
	{
		CPlateCrossBeam* pOne = nullptr;
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(dm.GetBridge()->GetGirder(g));
			long k = 0;
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); p;
			     p = finder.GetBxNext(1), ++k)
				if (CSection* pSec = p->GetSection())
				{
					const bool bCross = g == 0 && k == 1;
					pSec->SetenDetType(bCross ? CSection::SECDET_CROSSBEAM : CSection::SECDET_VBRACING);
					if (bCross)
						pOne = pSec->GetCrossBeam();
				}
		}
		if (pOne)
		{
			pOne->m_H = 1600.0;
			pOne->m_T3 = 6.0;
			pOne->m_nVStiffsu = 2;
			pOne->m_dVStiffDis[0] = pOne->m_dVStiffDis[1] = 1200.0;
			pOne->m_vW = 110.0;
			pOne->m_vT = 10.0;
			pOne->m_cVStiffSide = 0;
			pOne->m_hW = 80.0;
			pOne->m_hT = 8.0;
			pOne->m_nHStiffUppersu = 1;
			pOne->m_nHStiffLowersu = 0;
		}
		return pOne;
	}
	const CXLSheet& Sheet() { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()); }
	std::string Shown(const char* szCol, int r) { return std::string(xl.GetXL((szCol + std::to_string(r)).c_str())); }
	int RowShowing(const char* szCol, const std::string& s)
	{
		for (int r = 1; r <= Sheet().GetRowCount(); ++r)
			if (Shown(szCol, r) == s)
				return r;
		return -1;
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLCheckListCrossBeam* pSheet = nullptr;
	CXLControl xl;
};

// The horizontal stiffener row: thickness against a sixteenth of its width,
// the stiffness rule, and the place of the row against the code's.
TEST_F(CrossBeamStiffRows, AStiffenedCrossBeamWritesItsVerticalAndHorizontalRows)
{
	ASSERT_NE(OneStiffenedCrossBeam(), nullptr);
	pSheet->WriteCrossBeamCheck();
	xl.Recalculate();
	const int h4 = RowShowing("B", "4) 수직보강재");
	const int h5 = RowShowing("B", "5) 수평보강재");
	ASSERT_GT(h4, 0);
	ASSERT_GT(h5, h4);
	// Kind 4: heading, two head rows, the member.
	EXPECT_EQ(Shown("B", h4 + 3), "1CR02");
	EXPECT_EQ(Shown("E", h4 + 3), "1.5");
	EXPECT_EQ(Shown("Q", h4 + 3), "110.0");
	EXPECT_EQ(Shown("AA", h4 + 3), "10.0");
	// Kind 5.
	const int r = h5 + 3;
	EXPECT_EQ(Shown("B", r), "1CR02");
	EXPECT_EQ(Shown("E", r), "5.0");
	EXPECT_EQ(Shown("H", r), "8.0");
	EXPECT_EQ(Shown("K", r), "O.K");
	// One row at the code's 0.2·h of the 1600 web, from the upper edge.
	EXPECT_EQ(Shown("W", r), "320");
	EXPECT_EQ(Shown("AB", r), "320");
	EXPECT_EQ(Shown("AG", r), "O.K");
	EXPECT_TRUE(Shown("B", r + 1).empty());
	// A row set deeper than the code's place fails.
	xl.SetXL(("AB" + std::to_string(r)).c_str(), "400", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown("AG", r), "N.G");
}

// Two rows laid out from the lower edge: the first sits 0.14·h above it.
TEST_F(CrossBeamStiffRows, TwoLowerRowsAreMeasuredFromTheLowerEdge)
{
	CPlateCrossBeam* pCr = OneStiffenedCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_nHStiffUppersu = 0;
	pCr->m_nHStiffLowersu = 2;
	pSheet->WriteCrossBeamCheck();
	xl.Recalculate();
	const int r = RowShowing("B", "5) 수평보강재") + 3;
	ASSERT_EQ(Shown("B", r), "1CR02");
	EXPECT_EQ(Shown("W", r), "224");
	EXPECT_EQ(Shown("AB", r), "224");
	EXPECT_EQ(Shown("AG", r), "O.K");
}

// The a/b row is governed by the widest panel: a 2600 panel ahead of a
// short last one of 1200 on the 1600 web gives a/b = 1.625 > 1.5 and fails,
// however short the last panel.
TEST_F(CrossBeamStiffRows, TheWidestPanelGovernsTheSpacingRatio)
{
	CPlateCrossBeam* pCr = OneStiffenedCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_dVStiffDis[0] = 2600.0;
	pCr->m_dVStiffDis[1] = 1200.0;
	pSheet->WriteCrossBeamCheck();
	xl.Recalculate();
	const int r = RowShowing("B", "4) 수직보강재") + 3;
	ASSERT_EQ(Shown("B", r), "1CR02");
	EXPECT_EQ(Shown("H", r), "1.625");
	EXPECT_EQ(Shown("K", r), "N.G");
}

// A web too deep for its thickness without any vertical stiffener input:
// the vertical-stiffener table still lists the beam and fails it, naming
// the missing stiffeners; no horizontal row follows.
TEST_F(CrossBeamStiffRows, AWebNeedingStiffenersWithoutAnyFailsOnItsOwnLine)
{
	CPlateCrossBeam* pCr = OneStiffenedCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_nVStiffsu = 0;
	pSheet->WriteCrossBeamCheck();
	xl.Recalculate();
	const int h4 = RowShowing("B", "4) 수직보강재");
	ASSERT_GT(h4, 0);
	const int r = h4 + 3;
	EXPECT_EQ(Shown("B", r), "1CR02");
	EXPECT_EQ(Shown("H", r), "수직보강재 없음");
	EXPECT_EQ(Shown("K", r), "N.G");
	EXPECT_EQ(Shown("Q", r), "수직보강재 없음");
	EXPECT_EQ(Shown("U", r), "N.G");
	EXPECT_EQ(Shown("AE", r), "N.G");
	EXPECT_EQ(Shown("AO", r), "N.G");
	EXPECT_NE(Shown("M", r), "0.0");
	EXPECT_NE(Shown("B", RowShowing("B", "5) 수평보강재") + 3), "1CR02");
}
}  // namespace checklist_crossbeam_stiff
