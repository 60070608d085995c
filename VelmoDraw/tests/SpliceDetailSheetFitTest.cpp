// The field splice detail sheet keeps its pieces inside the drawable area:
// a material table too long for the room above the title block is drawn at
// a smaller sheet scale, still in the upper right corner.
#include "VelmoDraw/sheets/SpliceDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/BMRecord.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawObject.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Named, so the unity batches of the build keep its helpers apart from
// those of the other sheet tests.
namespace splice_sheet_fit
{

#ifndef VELMO_SOURCE_DIR
#define VELMO_SOURCE_DIR "."
#endif

namespace splice_fit_test
{
constexpr long kSpliceFamily = 3;

// A bill that gives every splice the same nRecords plates, each counted once.
class CLongBill : public CBMCreator
{
public:
	CLongBill(CDataManage* pDM, long nRecords) : CBMCreator(pDM), m_nRecords(nRecords) {}
	void GetBMListByBxAndFlagSang(CBMRecordList& list, CPlateBasicIndex*, CPlateBasicIndex*, uint64_t, long, long,
	                              long) override
	{
		for (long i = 0; i < m_nRecords; ++i)
		{
			CBMRecord* p = new CBMRecord;
			p->m_strEleName.Format("이음판 %d", (int)i + 1);
			p->m_strSubEleName = "PL";
			p->m_nMarkBuje = 15;
			p->m_nKindNumber = 15;
			p->m_nQty = 1;
			p->m_dTWeight = 12.5;
			p->m_strMaterial = "SM490";
			list.AddTail(p);
		}
	}
	long m_nRecords;
};

// Entities of the page that reach into the title block from outside it (the
// block's own lines lie inside it; the frame and the sheet edge enclose it).
std::string EntitiesIntoTitleBlock(const CDavaroBase& dom, const CDRect& rtTitle, double dTol)
{
	std::ostringstream out;
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(-1))
	{
		CDavaroExtent e;
		p->AddExtent(e, &dom);
		if (e.bEmpty)
			continue;
		const CDRect rt(e.x1, e.y1, e.x2, e.y2);
		if (sheet_border_check::Inside(rt, rtTitle, dTol) || sheet_border_check::Inside(rtTitle, rt, dTol))
			continue;
		const bool bOverlaps = e.x2 > rtTitle.left + dTol && e.x1 < rtTitle.right - dTol &&
		                       e.y2 > rtTitle.top + dTol && e.y1 < rtTitle.bottom - dTol;
		if (!bOverlaps)
			continue;
		if (n++ < 3)
			out << "kind " << p->GetEttKind() << " [" << e.x1 << ", " << e.y1 << ", " << e.x2 << ", " << e.y2 << "] ";
	}
	if (n > 0)
		out << "(" << n << " in all)";
	return out.str();
}

class SpliceSheetFit : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	// The sample bridge, two bolted splices of equal data on each of its
	// girders: one detail per girder, four on the first page.
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
		CDararIzidurApp* pBridge = m_pDM->GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
				pGir->m_dHeightOnJijum[j] = 2000.0;
			pGir->MakeSplice(2);
			pGir->SetLKPOS(LK_SPLICE);
			pGir->SetPOSAndEachPointer();
			CPlateBxFinder finder(pGir);
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
				if (CPlateSplice* p = pBx->GetSplice())
					Fill(p);
		}
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = pBridge;
		m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override { m_pDM->SetBMStandard(nullptr); }

	static void Fill(CPlateSplice* p)
	{
		p->m_bSpliceBolt = 1;
		p->enTypeNum = 0;
		p->uA = 50, p->uB = 3, p->uC = 75, p->uC1 = 100, p->uE = 2, p->uF = 80, p->uW = 200, p->uT = 12, p->uL = 75;
		p->dA = 50, p->dB = 3, p->dC = 75, p->dC1 = 100, p->dE = 2, p->dF = 80, p->dW = 200, p->dT = 12, p->dL = 75;
		p->mA = 40, p->mB = 2, p->mC = 75, p->mC1 = 100, p->mD = 50, p->mE = 2, p->mF = 80, p->mG = 30, p->mW = 250,
		p->mT = 10;
		p->sA = 40, p->sB = 2, p->sC = 70, p->sC1 = 100, p->sE = 6, p->sF = 100, p->sE1 = 1, p->sF1 = 80, p->sW = 1000,
		p->sT = 10, p->sL = 70;
	}
	CSpliceDetailPage* Page() { return dynamic_cast<CSpliceDetailPage*>(m_pStd->GetPageManage()->GetPage(kSpliceFamily)); }
	long PageOf(long a) { return Page()->GetSttPage() + a; }
	CDavaro* Draw(long a)
	{
		m_pStd->GetPageManage()->RecountPages();
		const long p = PageOf(a);
		EXPECT_TRUE(m_pStd->GetPageManage()->DrawPage(p)) << (LPCTSTR)m_pStd->GetPageManage()->GetLastFailure();
		m_pStd->m_nCurPage = p;
		return m_pStd->GetDavaro(p);
	}
};
} // namespace splice_fit_test

using namespace splice_fit_test;

// With 16 plates to each of four details the table needs 12 + 4 × 17 × 8 =
// 556 mm on paper, more than the 484 mm between its place 50 mm under the
// upper edge and the title block: it is drawn at 1:25 instead of 1:20, right
// on the drawable area's right edge and 50 mm under its upper edge as before.
// A short table keeps the sheet scale.  Nothing of the page reaches into the
// title block, and every registered piece lies in the drawable area.
TEST_F(SpliceSheetFit, TheMaterialTableStaysAboveTheTitleBlock)
{
	ASSERT_NE(Page(), nullptr);
	const struct
	{
		long nRecords;
		double dTableScale;
	} cases[] = {{16, 25.0}, {3, 20.0}};
	for (const auto& c : cases)
	{
		CLongBill bill(m_pDM.get(), c.nRecords);
		m_pDM->SetBMStandard(&bill);
		CDavaro* pDom = Draw(1);
		const double dScale = Page()->GetScale();
		ASSERT_DOUBLE_EQ(dScale, 20.0);
		const CDRect rtDraw = m_pStd->GetDogak()->GetRectDraw(dScale);
		const CDRect rtTitle = m_pStd->GetDogak()->GetRectTitle(dScale);
		const double dTol = 0.5 * dScale;

		const OUT_MOVE_PART* pTable = m_pStd->GetMovePoint(PageOf(1))->FindPart(40);
		ASSERT_NE(pTable, nullptr) << c.nRecords;
		const CDRect t = pTable->m_rtExt;
		EXPECT_NEAR(t.right, rtDraw.right, dTol) << c.nRecords;
		EXPECT_NEAR(t.bottom, rtDraw.bottom - 50 * dScale, dTol) << c.nRecords;
		const double dRows = 12 + 4 * (c.nRecords + 1) * 8.0; // heading and rows, paper mm at 1:20
		EXPECT_NEAR(t.Height(), dRows * dScale * dScale / c.dTableScale, dTol) << c.nRecords;

		EXPECT_EQ(EntitiesIntoTitleBlock(*pDom, rtTitle, dTol), "") << c.nRecords << " plates";
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(PageOf(1))->GetParts())
			EXPECT_TRUE(sheet_border_check::Inside(part.m_rtExt, rtDraw, dTol))
			    << "part " << part.m_nID << " [" << part.m_rtExt.left << ", " << part.m_rtExt.top << ", "
			    << part.m_rtExt.right << ", " << part.m_rtExt.bottom << "], " << c.nRecords << " plates";
		m_pDM->SetBMStandard(nullptr);
	}
}

// The table's scale: the sheet scale when it fits, else the first of the
// sheet scales at which it does, by its height or by its width.
TEST_F(SpliceSheetFit, TheTableScaleIsTheFirstSheetScaleThatFits)
{
	const CDRect rtDraw(25 * 20.0, 50 * 20.0, 831 * 20.0, 584 * 20.0); // 806 x 534 mm at 1:20
	const struct
	{
		double dWidth, dHeight; // paper mm at 1:20
		double dScale;
	} cases[] = {
	    {205, 484, 20}, // just fits under the 50 mm gap
	    {205, 490, 25}, {205, 600, 25}, {205, 700, 30}, {205, 900, 40},
	    {900, 100, 25}, // too wide for the area
	};
	for (const auto& c : cases)
	{
		const CDRect rtTable(0, -c.dHeight * 20.0, c.dWidth * 20.0, 0);
		EXPECT_DOUBLE_EQ(CSpliceDetailPage::FitMaterialTableScale(rtTable, rtDraw, 20.0, 50 * 20.0), c.dScale)
		    << c.dWidth << " x " << c.dHeight;
	}
}
} // namespace splice_sheet_fit
