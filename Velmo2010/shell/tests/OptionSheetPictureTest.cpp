// "도면 설정" as the person sees it: the sheet grabbed offscreen and checked
// by its pixels (tree bitmaps, buttons, grid headers), and the options the
// sheet applies reaching the sheet families that draw them.
// With VELMO_SCREENSHOT_DIR set the pictures are also saved there.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoUI/option/OptionPages.h"
#include "VelmoUI/option/OptionSheet.h"
#include "VelmoUI/option/OptionStd.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Gdi.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

namespace option_picture_test
{
class OptionSheetPictureTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
		MakeSampleBridge(m_pDoc);
		m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
		m_old = AfxSetMessageBoxHandler([this](const CString& s, const CString&, UINT) {
			m_arrMsg.Add(s);
			return IDYES;
		});
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(m_old);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	// Opens the sheet from the menu at page nStart; act runs once it is up
	// and must close it.
	void RunOptions(int nStart, const std::function<void(COptionSheet&, QWidget&)>& act)
	{
		m_pDoc->m_nSavedOptionPage = nStart;
		bool ran = false;
		QTimer::singleShot(0, [&]() {
			QWidget* w = QApplication::activeModalWidget();
			auto* sheet = w != nullptr ? dynamic_cast<COptionSheet*>(AfxWndOfWidget(w)) : nullptr;
			if (sheet == nullptr)
			{
				if (w != nullptr)
					w->close();
				return;
			}
			ran = true;
			act(*sheet, *w);
		});
		m_pFrame->SendMessage(WM_COMMAND, ID_DRAW_OPTIONS);
		EXPECT_TRUE(ran) << "the sheet did not come up";
	}
	CDrawPageMng* Mng() { return m_pDoc->m_pDrawStd->GetPageManage(); }

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
	CVelmoDoc* m_pDoc = nullptr;
	AfxMessageBoxHandler m_old;
	CStringArray m_arrMsg;
};

void PressOK(COptionSheet& s) { s.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); }
void PressCancel(COptionSheet& s) { s.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0); }

QRect RectIn(const QWidget* child, const QWidget* top) { return QRect(child->mapTo(top, QPoint(0, 0)), child->size()); }

void SavePicture(const QImage& img, const char* name)
{
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + name);
}

bool NearColour(QRgb a, QRgb b, int tol)
{
	return std::abs(qRed(a) - qRed(b)) <= tol && std::abs(qGreen(a) - qGreen(b)) <= tol &&
	       std::abs(qBlue(a) - qBlue(b)) <= tol;
}

// The share of the pixels of `icon` found in `shot` with its top left at p.
double MatchAt(const QImage& shot, const QImage& icon, QPoint p)
{
	int same = 0;
	for (int y = 0; y < icon.height(); ++y)
		for (int x = 0; x < icon.width(); ++x)
		{
			const QPoint q = p + QPoint(x, y);
			if (shot.rect().contains(q) && NearColour(shot.pixel(q), icon.pixel(x, y), 24))
				++same;
		}
	return double(same) / double(icon.width() * icon.height());
}

// Which of the option bitmaps 3523 to 3527 the item's icon is; 0 for none.
UINT BitmapOfIcon(const QIcon& icon)
{
	if (icon.availableSizes().isEmpty())
		return 0;
	const QImage img = icon.pixmap(icon.availableSizes().first()).toImage().convertToFormat(QImage::Format_ARGB32);
	for (UINT id = 3523; id <= 3527; ++id)
		if (AfxLoadResourceImage(id) == img)
			return id;
	return 0;
}

// Every item of the tree shown in full carries one of the option bitmaps,
// and that bitmap is drawn at the item's left in the picture.  Gives the
// bitmaps seen.
std::set<UINT> CheckTreeBitmaps(const QImage& shot, QWidget& sheetWidget, CXvOptionsTreeCtrl& ctl)
{
	std::set<UINT> seen;
	auto* tree = qobject_cast<QTreeWidget*>(ctl.GetSafeHwnd());
	if (tree == nullptr)
	{
		ADD_FAILURE() << "the option tree is no tree widget";
		return seen;
	}
	QSize iconSize = tree->iconSize();
	if (!iconSize.isValid())
		iconSize = QSize(16, 16);
	const QRect viewport = tree->viewport()->rect();
	int checked = 0;
	for (QTreeWidgetItemIterator it(tree); *it; ++it)
	{
		QTreeWidgetItem* item = *it;
		const QRect r = tree->visualItemRect(item);
		if (r.isEmpty() || !viewport.contains(r))
			continue;
		const UINT id = BitmapOfIcon(item->icon(0));
		EXPECT_NE(id, 0u) << "item \"" << item->text(0).toStdString() << "\" has no option bitmap";
		if (id == 0)
			continue;
		seen.insert(id);
		const QImage drawn = item->icon(0).pixmap(iconSize).toImage().convertToFormat(QImage::Format_ARGB32);
		// The icon sits at the item's left, centred in its row.
		const QPoint at = tree->viewport()->mapTo(&sheetWidget, r.topLeft());
		double best = 0.0;
		for (int dx = 0; dx <= 8; ++dx)
			for (int dy = -3; dy <= r.height() - drawn.height() + 3; ++dy)
				best = std::max(best, MatchAt(shot, drawn, at + QPoint(dx, dy)));
		EXPECT_GE(best, 0.9) << "bitmap " << id << " of \"" << item->text(0).toStdString()
		                     << "\" not drawn at the item's left";
		++checked;
	}
	EXPECT_GE(checked, 5) << "too few tree items shown";
	return seen;
}

// The grid's header row is drawn: its cells carry their text and the line
// that parts them from the rows below.
void CheckGridHeader(const QImage& shot, QWidget& sheetWidget, CGridCtrl& grid, const char* what)
{
	auto* area = qobject_cast<QAbstractScrollArea*>(grid.GetSafeHwnd());
	ASSERT_NE(area, nullptr) << what;
	ASSERT_GE(grid.GetFixedRowCount(), 1) << what;
	ASSERT_GE(grid.GetRowCount(), 2) << what;
	const QPoint origin = area->viewport()->mapTo(&sheetWidget, QPoint(0, 0));
	const int h0 = grid.GetRowHeight(0);
	int x = 0;
	for (int c = 0; c < grid.GetColumnCount(); ++c)
	{
		const int w = grid.GetColumnWidth(c);
		if (w <= 4 || x + w > area->viewport()->width())
			break;
		const QRect head(origin + QPoint(x + 2, 2), QSize(w - 4, h0 - 4));
		std::set<QRgb> colours;
		for (int yy = head.top(); yy <= head.bottom(); ++yy)
			for (int xx = head.left(); xx <= head.right(); ++xx)
				colours.insert(shot.pixel(xx, yy));
		EXPECT_GE(colours.size(), 3u) << what << ": header cell " << c << " shows no text";
		// The header's ground (just inside its left edge) against a cell of row 1.
		// The line below the header runs along the whole cell.
		int lineRow = -1;
		for (int yy = h0 - 2; yy <= h0 && lineRow < 0; ++yy)
		{
			int dark = 0;
			for (int xx = 2; xx < w - 2; ++xx)
				dark += qGray(shot.pixel(origin + QPoint(x + xx, yy))) < 220 ? 1 : 0;
			if (dark >= (w - 4) * 9 / 10)
				lineRow = yy;
		}
		EXPECT_GE(lineRow, 0) << what << ": header cell " << c << " has no line below it";
		x += w;
	}
}

// The three buttons lie inside the client area, below the pages, and are drawn.
void CheckButtons(const QImage& shot, COptionSheet& sheet, QWidget& sheetWidget)
{
	CPropertyPage* page = sheet.GetActivePage();
	ASSERT_NE(page, nullptr);
	const QRect pageRect = RectIn(page->GetSafeHwnd(), &sheetWidget);
	const struct
	{
		int id;
		const char* text;
	} buttons[] = {{5017, "불러오기"}, {5018, "저장"}, {5019, "기본값"}};
	for (const auto& b : buttons)
	{
		CWnd* pButton = sheet.GetDlgItem(b.id);
		ASSERT_NE(pButton, nullptr) << b.id;
		CString text;
		pButton->GetWindowText(text);
		EXPECT_STREQ(text, b.text);
		const QRect r = RectIn(pButton->GetSafeHwnd(), &sheetWidget);
		EXPECT_TRUE(sheetWidget.rect().contains(r)) << b.id;
		EXPECT_GE(r.top(), pageRect.bottom()) << b.id << " overlaps the pages";
		std::set<QRgb> colours;
		for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
			for (int x = r.left() + 2; x < r.right() - 2; ++x)
				colours.insert(shot.pixel(x, y));
		EXPECT_GE(colours.size(), 3u) << b.id << " is not drawn";
	}
}
} // namespace option_picture_test

using namespace option_picture_test;

TEST_F(OptionSheetPictureTest, GirderGeneralAndGeneralPagesAsThePersonSeesThem)
{
	RunOptions(1, [&](COptionSheet& sheet, QWidget& w) {
		EXPECT_EQ(w.windowTitle(), "Velmo 도면 설정");
		EXPECT_EQ(sheet.GetActiveIndex(), 1);
		// "거더 일반도": a tree with headings, checks and choices, a grid of six rows.
		QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
		SavePicture(shot, "option-girder-general.png");
		COptionGeneral& general = sheet.m_General;
		const std::set<UINT> seen = CheckTreeBitmaps(shot, w, general.m_ctlTree);
		EXPECT_GE(seen.size(), 3u) << "headings, checks and choices have their own bitmaps";
		EXPECT_EQ(general.m_Grid.GetRowCount(), 6) << "the title row and five rows";
		CheckGridHeader(shot, w, general.m_Grid, "girder general grid");
		CheckButtons(shot, sheet, w);

		// "일반사항": three grids, the second and third naming the 18 families.
		sheet.SetActivePage(0);
		shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
		SavePicture(shot, "option-general.png");
		COptionGen& gen = sheet.m_Gen;
		CGridCtrl* grids[] = {&gen.m_Grid, &gen.m_GridDrawingNo, &gen.m_GridTitleNo};
		const char* names[] = {"general grid", "drawing number grid", "title number grid"};
		for (int g = 0; g < 3; ++g)
		{
			ASSERT_NE(grids[g]->GetSafeHwnd(), nullptr) << names[g];
			EXPECT_TRUE(grids[g]->GetSafeHwnd()->isVisible()) << names[g];
			CheckGridHeader(shot, w, *grids[g], names[g]);
		}
		for (CGridCtrl* g : {&gen.m_GridDrawingNo, &gen.m_GridTitleNo})
		{
			ASSERT_EQ(g->GetRowCount() - g->GetFixedRowCount(), 18);
			for (int i = 0; i < 18; ++i)
				EXPECT_STREQ(g->GetTextMatrix(i + 1, 0), m_pDoc->m_arrSheetTitle[i]) << i;
		}
		// The three grids do not overlap and lie inside the page.
		const QRect pageRect = RectIn(gen.GetSafeHwnd(), &w);
		for (int a = 0; a < 3; ++a)
		{
			const QRect ra = RectIn(grids[a]->GetSafeHwnd(), &w);
			EXPECT_TRUE(pageRect.contains(ra)) << names[a];
			for (int b = a + 1; b < 3; ++b)
				EXPECT_FALSE(ra.intersects(RectIn(grids[b]->GetSafeHwnd(), &w))) << names[a] << " / " << names[b];
		}
		CheckButtons(shot, sheet, w);
		PressCancel(sheet);
	});
}

TEST_F(OptionSheetPictureTest, PlanViewSwitchedOffMarksTheGirderGeneralFamily)
{
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	ASSERT_TRUE(Mng()->IsInitPage());
	const long first = Mng()->GetPageByIdx(0);
	const long count = Mng()->GetPageCountOfIdx(0);
	ASSERT_GT(first, 0);
	ASSERT_GT(count, 0);
	auto setDrawn = [&]() {
		for (long p = first; p < first + count; ++p)
			Mng()->SetPageModified(p, FALSE);
	};
	auto staleCount = [&]() {
		long n = 0;
		for (long p = first; p < first + count; ++p)
			n += Mng()->IsPageModified(p) ? 1 : 0;
		return n;
	};
	ASSERT_EQ(m_pDoc->m_pOptionStd->m_bGeneralPlanView, 1);
	auto switchOff = [](COptionSheet& sheet) {
		COptionGeneral& page = sheet.m_General;
		int item = -1;
		for (int i = 0; i < page.m_Options.GetItemCount(); ++i)
			if (!page.m_Options.GetItem(i).bHeading && page.m_Options.GetItem(i).sKey == "PLANVIEW")
				item = i;
		ASSERT_GE(item, 0);
		page.m_ctlTree.ClickItem(item);
	};

	// Cancel: nothing applied, nothing stale.
	setDrawn();
	m_pDoc->SetModifiedFlag(FALSE);
	RunOptions(1, [&](COptionSheet& sheet, QWidget&) {
		switchOff(sheet);
		PressCancel(sheet);
	});
	EXPECT_EQ(m_pDoc->m_pOptionStd->m_bGeneralPlanView, 1);
	EXPECT_EQ(staleCount(), 0);
	EXPECT_FALSE(m_pDoc->IsModified());

	// OK with only the girder general page shown: its family goes stale.
	RunOptions(1, [&](COptionSheet& sheet, QWidget&) {
		switchOff(sheet);
		PressOK(sheet);
	});
	EXPECT_EQ(m_pDoc->m_pOptionStd->m_bGeneralPlanView, 0);
	EXPECT_EQ(staleCount(), count) << "the girder general sheets must be drawn again";
	EXPECT_TRUE(m_pDoc->IsModified());
	// The sheets read the option through their own names.
	CSheetOptions o;
	m_pDoc->m_pDrawStd->m_fnSyncOptions(o);
	EXPECT_EQ(o.m_General_PlanView, 0);
}

TEST_F(OptionSheetPictureTest, ThePlanChainAndStationSwitchesReachTheSheets)
{
	struct CASE
	{
		int bCR, bNormal, nPyungDim, bStation;
	};
	for (const CASE& c : {CASE{1, 0, 0, 1}, CASE{0, 1, 1, 0}})
	{
		m_pDoc->m_pOptionStd->m_bGeneralTextStationPyung = c.bStation;
		m_pDoc->m_pOptionStd->m_bGeneralPyungDimCr = c.bCR;
		m_pDoc->m_pOptionStd->m_bGeneralPyungDimNormal = c.bNormal;
		m_pDoc->m_pOptionStd->m_nGeneralPyungDim = c.nPyungDim;
		CSheetOptions o;
		m_pDoc->m_pDrawStd->m_fnSyncOptions(o);
		EXPECT_EQ(o.m_General_PyungDimCR, c.bCR);
		EXPECT_EQ(o.m_General_PyungDimNormal, c.bNormal);
		EXPECT_EQ(o.m_General_PyungDim, c.nPyungDim);
		EXPECT_EQ(o.m_General_TextStationPyung, c.bStation);
	}
}

// "요약도 수직 회전" of the girder detail page, stored as -1 by that page.
TEST_F(OptionSheetPictureTest, TheDetailKeyPlanTurnReachesTheSheets)
{
	for (int bRover : {-1, 0})
	{
		m_pDoc->m_pOptionStd->m_bDetailKeyPlanRover = bRover;
		CSheetOptions o;
		m_pDoc->m_pDrawStd->m_fnSyncOptions(o);
		EXPECT_EQ(o.m_Detail_KeyPlanRotate != 0, bRover != 0) << bRover;
	}
}

// "제원출력 방식" of the steel material table page: the sheet's plate columns.
TEST_F(OptionSheetPictureTest, ThePlateDimensionOrderReachesTheSheets)
{
	for (int nOrder : {3, 0})
	{
		m_pDoc->m_pOptionStd->m_nBMOutJewonType = nOrder;
		CSheetOptions o;
		m_pDoc->m_pDrawStd->m_fnSyncOptions(o);
		EXPECT_EQ(o.m_nBMOutJewonType, nOrder);
	}
}

// "전체 거더 출력" of the side view and the member texts of "제원표현" chosen on
// the girder general page are what the girder general sheet then draws by.
TEST_F(OptionSheetPictureTest, TheSideViewGirdersAndMemberTextsReachTheSheets)
{
	CSheetOptions before;
	m_pDoc->m_pDrawStd->m_fnSyncOptions(before);
	EXPECT_EQ(before.m_General_JongGirder, 0) << "the bridge-centre girder alone";
	RunOptions(1, [&](COptionSheet& sheet, QWidget&) {
		COptionGeneral& page = sheet.m_General;
		auto click = [&](const char* key, int value) {
			int item = -1;
			for (int i = 0; i < page.m_Options.GetItemCount(); ++i)
			{
				const CXvOptions::Item& it = page.m_Options.GetItem(i);
				if (!it.bHeading && it.sKey == key && (value < 0 || it.nValue == value))
					item = i;
			}
			ASSERT_GE(item, 0) << key;
			page.m_ctlTree.ClickItem(item);
		};
		click("JONGGIRDER", 1);  // "전체 거더 출력"
		click("WEBMAT", -1);     // the web's material off
		click("HSTIFFBUJE", -1); // the horizontal stiffener's name off
		PressOK(sheet);
	});
	ASSERT_EQ(m_pDoc->m_pOptionStd->m_nGeneralJongGirder, 1);
	CSheetOptions o;
	m_pDoc->m_pDrawStd->m_fnSyncOptions(o);
	EXPECT_EQ(o.m_General_JongGirder, 1);
	EXPECT_EQ(o.m_General_JewonFlags, 0x3FFul & ~0x8ul & ~0x10ul);
}

TEST_F(OptionSheetPictureTest, ANewFrameFileIsReadAnewAndStalesEveryFamily)
{
	velmo_test::BuildBridge(*m_pDoc->m_pDataManage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	const long total = Mng()->GetTotalPageCount();
	ASSERT_GT(total, 1);
	for (long p = 1; p <= total; ++p)
		Mng()->SetPageModified(p, FALSE);
	const CString frame = "/nowhere/Other.dgk";
	RunOptions(0, [&](COptionSheet& sheet, QWidget&) {
		COptionGen& gen = sheet.m_Gen;
		for (int r = 1; r < gen.m_Grid.GetRowCount(); ++r)
			if (gen.m_Grid.GetTextMatrix(r, 0) == "도각 파일")
				gen.m_Grid.SetTextMatrix(r, 1, frame);
		PressOK(sheet);
	});
	EXPECT_STREQ(m_pDoc->m_pOptionStd->m_strGenDogakFile, frame);
	EXPECT_STREQ(m_pDoc->m_pDrawStd->GetDogak()->GetFileName(), frame);
	EXPECT_STREQ(m_pDoc->m_pDrawStd->GetDogakName(), frame);
	EXPECT_TRUE(m_pDoc->m_pDrawStd->IsModifiedAll());
	for (long p = 1; p <= total; ++p)
		EXPECT_TRUE(Mng()->IsPageModified(p)) << "page " << p;
}
