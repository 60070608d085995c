// The sheets whose views are fitted to their border keep the drawings they
// made while looking for the scale, and use the one at the scale found in
// place of drawing the view again.  On every sample project, every page of
// those sheets (girder detail with its key plan, horizontal bracing plan and
// details, general plan, slab rebar plan, sections and assembly cycles) is
// drawn both ways: with the trials kept and with every view drawn anew.
// The scale each page takes, the parts it registers and the page's DXF
// bytes are the same.
#include "SampleProjectFixture.h"

#include "VelmoDraw/sheets/SheetFit.h"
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
// The page tree's families whose pages fit views to the border.
constexpr long kFittedFamilies[] = {1 /* 거더 상세도 */, 2 /* 수평브레이싱 상세도 */, 12 /* 일반 평면도 */,
                                    16 /* 슬래브 배근도 */};

struct DrawnPage
{
	double dScale = 0.0;
	QByteArray dxf;
	std::vector<std::string> parts;
};

// Switches the kept trials off while it lives.
struct PlainSearch
{
	PlainSearch() { SheetFit::SetTrialsKept(false); }
	~PlainSearch() { SheetFit::SetTrialsKept(true); }
};
} // namespace

class SampleSheetFitTrials : public SampleProjectFixture
{
protected:
	SampleSheetFitTrials() : SampleProjectFixture("SampleSheetFitTrials") {}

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
};

TEST_P(SampleSheetFitTrials, EveryFittedPageIsDrawnAsThePlainSearchDrawsIt)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CVelmoDrawStd* pStd = doc.m_pDrawStd;
	ASSERT_NE(pStd, nullptr);
	CDrawPageMng* pMng = pStd->GetPageManage();
	pMng->InitPage();
	ASSERT_TRUE(SheetFit::TrialsKept());
	long nPages = 0;
	for (long nFamily : kFittedFamilies)
	{
		CDrawPage* pSheet = pMng->GetPage(nFamily);
		ASSERT_NE(pSheet, nullptr);
		const long nFirst = pSheet->GetSttPage() + 1, n = pSheet->GetPage();
		for (long p = nFirst; p < nFirst + n; ++p)
		{
			const DrawnPage kept = Draw(pStd, p);
			DrawnPage plain;
			{
				PlainSearch off;
				plain = Draw(pStd, p);
			}
			const std::string where = std::string((LPCTSTR)pSheet->GetPartTitle()) + " page " +
			                          std::to_string(p - nFirst + 1);
			EXPECT_EQ(kept.dScale, plain.dScale) << where;
			EXPECT_EQ(kept.parts, plain.parts) << where;
			EXPECT_GT(kept.dxf.size(), 0) << where;
			EXPECT_TRUE(kept.dxf == plain.dxf) << where << ": the DXF bytes differ";
			++nPages;
		}
	}
	EXPECT_GT(nPages, 3);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSheetFitTrials, SampleProjects(), SampleProjectName);
