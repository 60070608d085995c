// The girder pages of the TU girder sheet on the shared TU test bridge,
// whose girders (about 90 m) are longer than the sheet holds at 1:50: each
// page takes the next smaller scale at which its plan and longitudinal
// section fit, and the whole page stays inside the border and clear of
// the title block.
#include "VelmoDraw/deck/DeckBlockFile.h"
#include "VelmoDraw/deck/TurnoverGirderPage.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class TurnoverGirderFit : public ::testing::Test
{
protected:
	velmo_test::DeckDrawBridge m_b;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	void SetUp() override
	{
		m_b = velmo_test::MakeTUDeckDraw();
		m_pStd = std::make_unique<CVelmoDrawStd>(m_b.pDM.get());
		m_pStd->m_pBridge = m_b.pBridge;
		m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override { CDeckBlockFile::ResetReported(); }
	CTurnoverGirderPage* Sheet()
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		for (long i = 0; i < pMng->GetPagesSize(); ++i)
			if (auto* p = dynamic_cast<CTurnoverGirderPage*>(pMng->GetPage(i)))
				return p;
		return nullptr;
	}
};

bool IntoTitleBlock(const CDRect& part, const CDRect& title, double dTol)
{
	return part.left < title.right - dTol && part.right > title.left + dTol && part.top < title.bottom - dTol &&
	       part.bottom > title.top + dTol;
}
} // namespace

TEST_F(TurnoverGirderFit, EveryGirderPageFitsItsBorderAtTheScaleItsTitleBlockNames)
{
	ASSERT_NE(Sheet(), nullptr);
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long G = Sheet()->GetPage() - 2;
	ASSERT_GT(G, 0);
	for (long a = 1; a <= G; ++a)
	{
		const long p = Sheet()->GetSttPage() + a;
		ASSERT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		const double s = m_pStd->GetDogak()->GetLastScale();
		// Smaller than 1:50, but no smaller than needed.
		EXPECT_GT(s, 50.0) << "page " << a;
		EXPECT_DOUBLE_EQ(Sheet()->FitGirderPageScale(a, s), s);
		const sheet_border_check::PastBorder past =
		    sheet_border_check::EntitiesPast(*m_pStd->GetDavaro(p), m_pStd->GetDogak()->GetRectSheet(s), 1e-6 * s);
		EXPECT_EQ(past.nEntities, 0) << "page " << a << ": " << past.sFirst << " " << past.dWorst / s << " mm";
		const CDRect title = m_pStd->GetDogak()->GetRectTitle(s);
		const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(p)->GetParts())
		{
			EXPECT_FALSE(IntoTitleBlock(part.m_rtExt, title, 1e-6 * s))
			    << "page " << a << " part " << part.m_nID << " " << (LPCTSTR)part.m_sName;
			if (part.m_nID == 10 || part.m_nID == 20)
			{
				EXPECT_TRUE(sheet_border_check::Inside(part.m_rtExt, area, 1e-6 * s)) << "page " << a << " part " << part.m_nID;
			}
		}
		// The plan's title names the scale used.
		CString sScale;
		sScale.Format("S = %s", (LPCTSTR)CDrawDogak::ScaleText(s));
		EXPECT_GT(m_pStd->GetDavaro(p)->STMakeCursor(sScale), 0) << (LPCTSTR)sScale;
	}
}

#include "VelmoData/deckdata/RimvoDataTU.h"

#include <QzBaseConc/Rebar.h>

// A girder with bars of twelve more bending shapes: the two columns of
// detail pieces would reach far below the border from their place under the
// heading; the pieces close up towards the heading so that the lowest row
// stands above the title block.
TEST_F(TurnoverGirderFit, ManyBarShapesKeepTheRebarDetailsAboveTheTitleBlock)
{
	CRimvoDataTU* pTU = m_b.pDM->GetDeckDataTU();
	ASSERT_NE(pTU, nullptr);
	const CRebar* pSeed = nullptr;
	for (INT_PTR i = 0; i < pTU->m_arrRebarJewonTU.GetSize() && pSeed == nullptr; ++i)
		if (CTurnoverGirderPage::GirderNumberOfRebarName(pTU->m_arrRebarJewonTU.GetAt(i)->m_sDescription) == 1)
			pSeed = pTU->m_arrRebarJewonTU.GetAt(i);
	ASSERT_NE(pSeed, nullptr);
	for (int t = 1; t <= 12; ++t)
	{
		CRebar* p = new CRebar(*pSeed);
		p->m_nTypeRebar = t;
		p->m_sDescription.Format("추가철근%d_G1", t);
		p->m_sMark.Format("X%d", t);
		pTU->m_arrRebarJewonTU.Add(p);
	}
	ASSERT_NE(Sheet(), nullptr);
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->RecountPages();
	const long p = Sheet()->GetSttPage() + 1;
	ASSERT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
	const double s = m_pStd->GetDogak()->GetLastScale();
	const sheet_border_check::PastBorder past =
	    sheet_border_check::EntitiesPast(*m_pStd->GetDavaro(p), m_pStd->GetDogak()->GetRectSheet(s), 1e-6 * s);
	EXPECT_EQ(past.nEntities, 0) << past.sFirst << " " << past.dWorst / s << " mm";
	const CDRect title = m_pStd->GetDogak()->GetRectTitle(s);
	const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
	long nPieces = 0;
	for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(p)->GetParts())
	{
		if (part.m_nID < 100 || part.m_nID >= 1000 || part.m_nID % 10 != 0)
			continue;
		++nPieces;
		EXPECT_TRUE(sheet_border_check::Inside(part.m_rtExt, area, 1e-6 * s)) << part.m_nID;
		EXPECT_FALSE(IntoTitleBlock(part.m_rtExt, title, 1e-6 * s)) << part.m_nID << " " << part.m_rtExt.top / s;
	}
	EXPECT_GE(nPieces, 10);
}
