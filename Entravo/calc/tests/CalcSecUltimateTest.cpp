// Step 30039: offered only on a transversely prestressed deck; its tabs and
// grid by the number of spans; the defaults; an edit stored in the right
// deck record with the pane rewritten; refused numbers; the drop-down lists;
// the anchorage tab with our anchorage figure, which its script regenerates
// byte for byte, the independent DXF reader audits clean and the renderer
// draws inside the plate outline.
#include "Entravo/calc/CalcSecUltimate.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/UserFolder.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sec_ultimate_test
{
// The fixture's TU bridge with a transversely prestressed deck, on the
// step with a drawing in place of the view.
struct UltimateStep
{
	explicit UltimateStep(long nSpans = 3)
	{
		EntravoApp();
		velmo_test::BuildBridge(data);
		data.GetBridge()->m_nDeckReport = 1;
		data.GetBridge()->m_nQtyJigan = nSpans;
		data.GetCalcData()->m_sRebarType = "H";
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		std.GetDlgOfMenuID(30039)->SetView(nullptr, &dom);
		frame.Show(30039);
		s = dynamic_cast<CCalcSecUltimate*>(std.GetDlgOfMenuID(30039));
		AfxSetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
			messages.push_back((LPCTSTR)t);
			return IDOK;
		});
	}
	~UltimateStep() { AfxSetMessageBoxHandler(nullptr); }
	// Types a cell as the grid's editor does and tells the step.
	void Edit(int nRow, int nCol, const char* szText)
	{
		s->GetGrid().SetTextMatrix(nRow, nCol, szText);
		NM_GRIDVIEW nm{};
		nm.iRow = nRow;
		nm.iColumn = nCol;
		LRESULT r = 0;
		s->OnGridCellChanged(reinterpret_cast<NMHDR*>(&nm), &r);
	}
	CString Cell(int r, int c) { return s->GetGrid().GetTextMatrix(r, c); }
	_CALC_PART_DATA& Portion(int z) { return data.GetCalcData()->m_PartData[z]; }

	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDavaro dom;
	CCalcSecUltimate* s = nullptr;
	std::vector<std::string> messages;
};

std::string FixingFileBytes(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

long UltimateShotColour(const QImage& img, QRgb c)
{
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF) ? 1 : 0;
	return n;
}
}  // namespace sec_ultimate_test
using namespace sec_ultimate_test;

TEST(CalcSecUltimate, OfferedOnlyOnATransverselyPrestressedDeck)
{
	UltimateStep p;
	p.data.GetBridge()->m_nDeckReport = 0;
	EXPECT_FALSE(p.s->IsValid());
	p.data.GetBridge()->m_nDeckReport = 2;
	EXPECT_TRUE(p.s->IsValid());
}

TEST(CalcSecUltimate, TabsAndRowsFollowTheSpans)
{
	{
		UltimateStep p;
		ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
		EXPECT_EQ(p.s->GetGrid().GetRowCount(), 33);
		EXPECT_EQ(p.s->GetGrid().GetColumnCount(), 6);
		ASSERT_EQ(p.s->GetTab().GetItemCount(), 5);
		const char* const tabs[] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판", "중간지점부", "정착부 보강"};
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(p.s->GetTab().GetItemText(i), CString(tabs[i]));
		EXPECT_EQ(p.Cell(21, 0), CString("< 중간지점부 >"));
		EXPECT_EQ(p.Cell(25, 0), CString("< 정착부 보강 >"));
		EXPECT_EQ(p.Cell(23, 4), CString("H25"));
		EXPECT_EQ(p.s->ZoneOfRow(24), CCalcSecUltimate::ZONE_INNER);
		EXPECT_EQ(p.s->ZoneOfRow(25), CCalcSecUltimate::ZONE_ANCHOR);
	}
	UltimateStep one(1);
	EXPECT_TRUE(one.s->GetGrid().IsReturnPass()) << "Return moves on to the next cell";
	EXPECT_EQ(one.s->GetGrid().GetRowCount(), 29);
	ASSERT_EQ(one.s->GetTab().GetItemCount(), 4);
	EXPECT_EQ(one.s->GetTab().GetItemText(3), CString("정착부 보강"));
	EXPECT_EQ(one.Cell(21, 0), CString("< 정착부 보강 >"));
	EXPECT_EQ(one.Cell(22, 3), CString("철근수"));
	EXPECT_EQ(one.Cell(28, 0), CString("철근간격"));
	EXPECT_EQ(one.s->ZoneOfTab(3), CCalcSecUltimate::ZONE_ANCHOR);
	// The defaults of the first visit.
	EXPECT_EQ(one.Cell(2, 3), CString("250"));
	EXPECT_EQ(one.Cell(2, 4), CString("H19"));
	EXPECT_EQ(one.Cell(4, 4), CString("H22"));
	EXPECT_EQ(one.Cell(4, 5), CString("-"));
	EXPECT_EQ(one.Cell(5, 5), CString("H16"));
	EXPECT_EQ(one.Cell(23, 3), CString("4"));
	EXPECT_EQ(one.Cell(23, 4), CString("H13"));
	EXPECT_EQ(one.Cell(26, 3), CString("230.0"));
	EXPECT_EQ(one.Cell(28, 3), CString("70.0"));
	EXPECT_EQ(one.Portion(1).m_sEnd1[0], CString("19"));
	EXPECT_EQ(one.Portion(1).m_nEnd1[1], 2);
	EXPECT_DOUBLE_EQ(one.Portion(2).m_dRebar5[3], 125.0);
}

TEST(CalcSecUltimate, AnEditIsStoredInItsPartAndTheSelectedTabIsRewritten)
{
	UltimateStep p;
	// A click on a cell of the right cantilever selects its tab.
	p.s->GetGrid().SetFocusCell(9, 3);
	LRESULT r = 0;
	p.s->OnGridSelChanged(nullptr, &r);
	EXPECT_EQ(p.s->GetTab().GetCurSel(), 1);
	p.Edit(9, 3, "300");
	EXPECT_DOUBLE_EQ(p.Portion(1).m_dEnd1[0], 300.0);
	EXPECT_DOUBLE_EQ(p.Portion(0).m_dEnd1[0], 250.0);
	EXPECT_EQ(p.Cell(9, 3), CString("300"));
	const std::vector<CRichRun> runs = p.s->GetPane().GetRuns();
	ASSERT_FALSE(runs.empty());
	EXPECT_EQ(runs[0].sText, CString("    우측 캔틸레버부"));
	EXPECT_TRUE(p.s->GetPane().IsReadOnly());
	// A size cell that names no size stores no size.
	p.Edit(13, 4, "H99");
	EXPECT_EQ(p.Portion(1).m_sRebarDia[5], CString());
	EXPECT_EQ(p.Portion(1).m_nRebar[5], -1);
	p.Edit(13, 4, "H22");
	EXPECT_EQ(p.Portion(1).m_sRebarDia[5], CString("22"));
	EXPECT_EQ(p.Portion(1).m_nRebar[5], 3);
	EXPECT_TRUE(p.messages.empty());
	// The intermediate supports and the anchorage zone.
	p.s->GetTab().SelectByUser(3);
	p.Edit(24, 3, "150");
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dISupRebar[3], 150.0);
	p.s->GetTab().SelectByUser(4);
	p.Edit(27, 3, "6");
	p.Edit(29, 4, "H16");
	EXPECT_EQ(deck_record::AnchorCount(p.data.GetCalcData(), 0), 6);
	EXPECT_EQ(deck_record::AnchorIndex(p.data.GetCalcData(), 2), 1);
	EXPECT_EQ(deck_record::AnchorText(p.data.GetCalcData(), 2), CString("16"));
}

TEST(CalcSecUltimate, BadNumbersAreRefusedAndTheStoredValueShownAgain)
{
	UltimateStep p;
	const struct
	{
		int nRow;
		const char* szText;
		const char* szShown;
	} cases[] = {{2, "abc", "250"}, {2, "-5", "250"}, {2, "0", "250"}, {4, "", "125"},
	             {27, "-1", "4"},   {30, "x", "230.0"}, {32, "0", "70.0"}};
	for (const auto& c : cases)
	{
		p.messages.clear();
		const int nTab = p.s->TabOfZone(p.s->ZoneOfRow(c.nRow));
		if (p.s->GetTab().GetCurSel() != nTab)
			p.s->GetTab().SelectByUser(nTab);
		p.Edit(c.nRow, 3, c.szText);
		EXPECT_EQ(p.messages.size(), 1u) << c.nRow << " " << c.szText;
		EXPECT_EQ(p.Cell(c.nRow, 3), CString(c.szShown)) << c.nRow << " " << c.szText;
	}
	EXPECT_DOUBLE_EQ(p.Portion(0).m_dEnd1[0], 250.0);
	EXPECT_DOUBLE_EQ(deck_record::AnchorBarSpacing(p.data.GetCalcData()), 70.0);
	// A count of 0 and a plate size of 0 are taken; a count of 0 shows empty.
	p.messages.clear();
	p.Edit(27, 3, "0");
	EXPECT_TRUE(p.messages.empty());
	EXPECT_EQ(p.Cell(27, 3), CString());
}

TEST(CalcSecUltimate, DropDownListsOfTheCells)
{
	UltimateStep p;
	p.s->PrepareCellList(6, 3);
	const CStringArray& spacing = p.s->GetGrid().GetComboString();
	ASSERT_EQ(spacing.GetSize(), 5);
	EXPECT_EQ(spacing[0], CString("31.25"));
	EXPECT_EQ(spacing[4], CString("500.00"));
	p.s->PrepareCellList(5, 5);
	const CStringArray& sizes = p.s->GetGrid().GetComboString();
	ASSERT_EQ(sizes.GetSize(), 8);
	EXPECT_EQ(sizes[0], CString("H13"));
	EXPECT_EQ(sizes[7], CString("H35"));
	// The end bars T1 are offered the bar sizes too.
	p.s->PrepareCellList(29, 4);
	EXPECT_EQ(p.s->GetGrid().GetComboString()[2], CString("H19"));
}

TEST(CalcSecUltimate, TheAnchorageTabShowsOurFigure)
{
	UltimateStep p(1);
	EXPECT_EQ(p.dom.GetEttCount(), 0);
	p.s->GetTab().SelectByUser(3);
	CDavaro figure;
	const CString sFile = AfxGetShippedDataFolder() + "/BlockDavaro/Fixing.dxf";
	ASSERT_GT(figure.DxfIn(sFile), 0);
	EXPECT_GT(figure.GetEttCount(), 20);
	EXPECT_EQ(p.dom.GetEttCount(), figure.GetEttCount());
	EXPECT_EQ(p.s->GetPane().GetText().Find(CCalcSecUltimate::kNoFigure), -1);
	// Only the editable rows of the selected zone are white.
	EXPECT_EQ(p.s->GetGrid().GetItemBkColour(23, 3), RGB(255, 255, 255));
	EXPECT_EQ(p.s->GetGrid().GetItemBkColour(2, 3), RGB(255, 255, 200));
	EXPECT_NE(p.s->GetGrid().GetItemState(2, 3) & GVIS_READONLY, 0u);
	EXPECT_EQ(p.s->GetGrid().GetItemState(23, 3) & GVIS_READONLY, 0u);

	QWidget* w = p.s->GetSafeHwnd();
	w->resize(w->sizeHint().expandedTo(QSize(1000, 640)));
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	EXPECT_GT(UltimateShotColour(shot, qRgb(255, 255, 200)), 3000) << "the other zones' input cells";
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/d58b-ultimate-anchorage.png");
}

// The selected zone's row of column headings and its bar rows are white;
// the title rows and every other zone keep the input colour.
TEST(CalcSecUltimate, TheSelectedZonesHeadingsAndBarRowsAreWhite)
{
	const COLORREF kWhite = RGB(255, 255, 255), kInput = RGB(255, 255, 200);
	struct Case
	{
		long nSpans;
		int nTab, nTitle;
		int nBars;
	} cases[] = {{3, 0, 0, 5}, {3, 2, 14, 5}, {3, 3, 21, 2}, {3, 4, 25, 6}, {1, 3, 21, 6}};
	for (const Case& k : cases)
	{
		UltimateStep p(k.nSpans);
		p.s->GetTab().SelectByUser(k.nTab);
		const CGridCtrl& g = p.s->GetGrid();
		for (int c = 3; c < 6; ++c)
		{
			EXPECT_EQ(g.GetItemBkColour(k.nTitle, c), kInput) << "title row " << k.nTitle << " col " << c;
			EXPECT_EQ(g.GetItemBkColour(k.nTitle + 1, c), kWhite) << "headings row " << k.nTitle + 1 << " col " << c;
			for (int r = k.nTitle + 2; r < k.nTitle + 2 + k.nBars; ++r)
				EXPECT_EQ(g.GetItemBkColour(r, c), kWhite) << "bar row " << r << " col " << c;
			const int nOther = k.nTitle == 7 ? 0 : 7;
			EXPECT_EQ(g.GetItemBkColour(nOther + 1, c), kInput) << "other zone's headings, tab " << k.nTab;
		}
	}
}

TEST(CalcSecUltimate, WithoutTheFigureFileThePreviewStaysEmptyAndThePaneSaysSo)
{
	velmo_test::ScratchDir dir("no-fixing-figure");
	const CString sOld = AfxGetShippedDataFolder();
	const char* pEnv = std::getenv("VELMO_DATA_DIR");
	const std::string sEnv = pEnv ? pEnv : "";
	setenv("VELMO_DATA_DIR", dir.Path().c_str(), 1);
	{
		UltimateStep p(1);
		p.s->GetTab().SelectByUser(3);
		EXPECT_EQ(p.dom.GetEttCount(), 0);
		const CString sText = p.s->GetPane().GetText();
		EXPECT_EQ(sText.Right((int)std::string(CCalcSecUltimate::kNoFigure).size() + 1),
		          CString(CCalcSecUltimate::kNoFigure) + "\n");
	}
	if (pEnv)
		setenv("VELMO_DATA_DIR", sEnv.c_str(), 1);
	else
		unsetenv("VELMO_DATA_DIR");
	EXPECT_EQ(AfxGetShippedDataFolder(), sOld);
}

TEST(CalcSecUltimate, TheFigureScriptWritesTheShippedFileWhichReadsAndDrawsClean)
{
	const std::string committed = (LPCTSTR)(AfxGetShippedDataFolder() + "/BlockDavaro/Fixing.dxf");
	const std::string script = (LPCTSTR)(AfxGetShippedDataFolder() + "/../scripts/draw-fixing-block.py");
	if (!std::filesystem::exists(script))
		GTEST_SKIP() << "the data folder is not the source tree's";
	velmo_test::ScratchDir dir("fixing-figure");
	const std::string out = dir.File("Fixing.dxf");
	FILE* f = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(out) + " 2>&1").c_str(), "r");
	ASSERT_NE(f, nullptr);
	char buf[256];
	std::string said;
	while (fgets(buf, sizeof buf, f))
		said += buf;
	const int rc = pclose(f);
	if (said.find("No module named 'ezdxf'") != std::string::npos)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	ASSERT_EQ(rc, 0) << said;
	EXPECT_TRUE(FixingFileBytes(out) == FixingFileBytes(committed)) << "run scripts/draw-fixing-block.py and commit its output";
	const EzdxfAuditResult audit = RunEzdxfAudit(out);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		EXPECT_EQ(audit.Count("TEXT"), 5) << audit.sOutput;
	}

	// Rendered: ink inside the first anchor plate (x 35..265, y 105..195 mm).
	CDavaro fig;
	ASSERT_GT(fig.DxfIn(committed.c_str()), 0);
	const std::string png = dir.File("fixing.png");
	const int W = 1200, H = 600;
	ASSERT_TRUE(fig.GetBitmapOfDxf(W, H, png.c_str()));
	QImage img(QString::fromStdString(png));
	ASSERT_FALSE(img.isNull());
	const CDavaroExtent e = fig.CalcExtent();
	const double s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
	const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
	long nInk = 0;
	for (double x = 40.0; x < 260.0; x += 1.0)
		for (double y = 108.0; y < 192.0; y += 1.0)
		{
			const int px = int(std::lround(W / 2.0 + s * (x - cx))), py = int(std::lround(H / 2.0 - s * (y - cy)));
			if (px >= 0 && py >= 0 && px < img.width() && py < img.height())
				nInk += (img.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
		}
	EXPECT_GT(nInk, 50) << "the duct and the bars inside the plate are drawn";
}

TEST(CalcSecUltimate, TheDefaultsButtonResetsTheSelectedPortionAndTheAnchorage)
{
	UltimateStep p;
	p.Edit(2, 3, "300");  // left cantilever, tab 0
	p.s->GetTab().SelectByUser(1);
	p.Edit(9, 3, "350");
	p.s->GetTab().SelectByUser(4);
	p.Edit(27, 3, "7");
	p.s->GetTab().SelectByUser(1);
	p.s->SendMessage(WM_COMMAND, MAKELONG(IDC_BUTTON_RECOMMEND, BN_CLICKED), 0);
	EXPECT_DOUBLE_EQ(p.Portion(1).m_dEnd1[0], 250.0);
	EXPECT_DOUBLE_EQ(p.Portion(0).m_dEnd1[0], 300.0);
	EXPECT_EQ(deck_record::AnchorCount(p.data.GetCalcData(), 0), 4);
	EXPECT_EQ(p.Cell(9, 3), CString("250"));
	EXPECT_EQ(p.Cell(2, 3), CString("300"));
	// Another tab recolours the grid: only the new zone's rows take input.
	p.s->GetTab().SelectByUser(2);
	EXPECT_EQ(p.s->GetGrid().GetItemState(16, 3) & GVIS_READONLY, 0u);
	EXPECT_NE(p.s->GetGrid().GetItemState(9, 3) & GVIS_READONLY, 0u);
	EXPECT_EQ(p.s->GetPane().GetRuns().at(0).sText, CString("    슬래브 중앙부"));
}

// The bars over the intermediate supports keep their size as a number beside
// its text and index: the rebar information takes the number first, so a
// stale one would put another bar into the schedule than the check holds.
TEST(CalcSecUltimate, TheBarsOverTheSupportsKeepTheirSizeAsANumber)
{
	UltimateStep p;
	CCalcData* pCalc = p.data.GetCalcData();
	for (int i = 0; i < 2; ++i)
		EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, i), 25.0) << "the default of layer " << i;
	p.s->GetTab().SelectByUser(3);
	p.Edit(23, 4, "H19");
	EXPECT_EQ(deck_record::ISupText(pCalc, 0), CString("19"));
	EXPECT_EQ(deck_record::ISupIndex(pCalc, 0), 2);
	EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, 0), 19.0);
	EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, 1), 25.0);
	// A cell that names no size leaves no size number either.
	p.Edit(24, 4, "H99");
	EXPECT_EQ(deck_record::ISupIndex(pCalc, 1), -1);
	EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, 1), 0.0);
	// The defaults button on this tab gives both layers 25 again.
	p.s->SendMessage(WM_COMMAND, MAKELONG(IDC_BUTTON_RECOMMEND, BN_CLICKED), 0);
	EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, 0), 25.0);
	EXPECT_DOUBLE_EQ(deck_record::ISupSize(pCalc, 1), 25.0);
	EXPECT_EQ(p.Cell(23, 4), CString("H25"));
}
