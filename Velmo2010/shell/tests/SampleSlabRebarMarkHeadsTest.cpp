// The slab rebar plan makes the scale-free part of its marks (the main and
// skew bar groups) once per page and builds the rest at the scale of each
// drawing its scale search tries.  On every sample project every slab rebar
// page is drawn both ways, with the part kept and with the marks made whole
// at every drawing: the scale, the parts and the DXF bytes are the same.
// After a change of the deck the page follows the change: the part kept is
// the page's own, never one made before the change.
#include "SampleProjectFixture.h"

#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <QFile>

#include <string>
#include <vector>

namespace
{
constexpr long kSlabRebarFamily = 16; // 슬래브 배근도

struct DrawnPage
{
	double dScale = 0.0;
	QByteArray dxf;
	std::vector<std::string> parts;
};

// Switches the kept heads off while it lives.
struct WholeMarks
{
	WholeMarks() { CPlanMarkHeads::SetKept(false); }
	~WholeMarks() { CPlanMarkHeads::SetKept(true); }
};
} // namespace

class SampleSlabRebarMarkHeads : public SampleProjectFixture
{
protected:
	SampleSlabRebarMarkHeads() : SampleProjectFixture("SampleSlabRebarMarkHeads") {}

	DrawnPage Draw(CVelmoDrawStd* pStd, long nPage)
	{
		DrawnPage d;
		CDrawPageMng* pMng = pStd->GetPageManage();
		EXPECT_TRUE(pMng->DrawPage(nPage)) << nPage;
		d.dScale = pStd->GetDogak()->GetLastScale();
		for (const OUT_MOVE_PART& p : pStd->GetMovePoint(nPage)->GetParts())
		{
			char sz[160];
			std::snprintf(sz, sizeof sz, "%ld %.17g %.17g %.17g %.17g", p.m_nID, p.m_rtExt.left, p.m_rtExt.top,
			              p.m_rtExt.right, p.m_rtExt.bottom);
			d.parts.push_back(sz);
		}
		const QString path = m_dir + "/page.dxf";
		EXPECT_TRUE(pStd->GetDavaro(nPage)->DxfOut(path.toUtf8().constData()));
		QFile f(path);
		EXPECT_TRUE(f.open(QIODevice::ReadOnly));
		d.dxf = f.readAll();
		f.close();
		QFile::remove(path);
		return d;
	}

	void ExpectSame(const DrawnPage& kept, const DrawnPage& whole, const std::string& where)
	{
		EXPECT_EQ(kept.dScale, whole.dScale) << where;
		EXPECT_EQ(kept.parts, whole.parts) << where;
		EXPECT_GT(kept.dxf.size(), 0) << where;
		EXPECT_TRUE(kept.dxf == whole.dxf) << where << ": the DXF bytes differ";
	}
};

TEST_P(SampleSlabRebarMarkHeads, EveryPageIsDrawnAsWholeMarksDrawIt)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CVelmoDrawStd* pStd = doc.m_pDrawStd;
	ASSERT_NE(pStd, nullptr);
	CDrawPageMng* pMng = pStd->GetPageManage();
	pMng->InitPage();
	ASSERT_TRUE(CPlanMarkHeads::Kept());
	CDrawPage* pSheet = pMng->GetPage(kSlabRebarFamily);
	ASSERT_NE(pSheet, nullptr);
	const long nFirst = pSheet->GetSttPage() + 1, n = pSheet->GetPage();
	ASSERT_GT(n, 0);
	for (long p = nFirst; p < nFirst + n; ++p)
	{
		const DrawnPage kept = Draw(pStd, p);
		DrawnPage whole;
		{
			WholeMarks off;
			whole = Draw(pStd, p);
		}
		ExpectSame(kept, whole, "page " + std::to_string(p - nFirst + 1));
	}
}

TEST_P(SampleSlabRebarMarkHeads, APlanPageFollowsADeckChange)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CVelmoDrawStd* pStd = doc.m_pDrawStd;
	ASSERT_NE(pStd, nullptr);
	CRimvoData* pDeck = pStd->GetDataManage() ? pStd->GetDataManage()->GetDeckData() : nullptr;
	ASSERT_NE(pDeck, nullptr);
	CDrawPageMng* pMng = pStd->GetPageManage();
	pMng->InitPage();
	CDrawPage* pSheet = pMng->GetPage(kSlabRebarFamily);
	ASSERT_NE(pSheet, nullptr);
	const long nPage = pSheet->GetSttPage() + 1; // the first plan page
	const DrawnPage before = Draw(pStd, nPage);
	// The side cover moves the side bar lines the main bar marks start from.
	pDeck->m_dCoverSd += 30.0;
	const DrawnPage after = Draw(pStd, nPage);
	DrawnPage whole;
	{
		WholeMarks off;
		whole = Draw(pStd, nPage);
	}
	EXPECT_FALSE(after.dxf == before.dxf) << "the change does not reach the page";
	ExpectSame(after, whole, "after the change");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSlabRebarMarkHeads, SampleProjects(), SampleProjectName);
