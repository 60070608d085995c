// The representative vertical-stiffener section: the six values with their
// defaults, the refusal of a section without width or thickness, the one-span
// case, Cancel, and the drawing as DXF and PNG.
#include "Entravo/layout/tests/LayoutFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"

#include "Entravo/layout/VStiffSectionDlg.h"
#include "VelmoData/crossmember/PlateFactChain.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QImage>

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace layout_test;

namespace vstiff_test_parts
{
// Upper and lower flange and web thickness of girder 0 (one plate each).
void SetPlates(CPlateGirderApp* pGir, double tf, double tw)
{
	for (long row : {0L, 1L, 2L})
	{
		pGir->MakeFactChain(1, row);
		pGir->SetLKPOS(row);
		pGir->GetFactChain(row, 0)->m_dThick = row == 2 ? tw : tf;
	}
}

struct VStiffDialog
{
	explicit VStiffDialog(WalkedBridge& w) : dlg(w.m_pStd.get()) { ok = dlg.Create(CVStiffSectionDlg::IDD, nullptr); }
	~VStiffDialog() { dlg.DestroyWindow(); }
	std::vector<std::string> Row(int r)
	{
		std::vector<std::string> v;
		for (int c = 1; c < 5; ++c)
			v.push_back((LPCTSTR)dlg.GetGrid().GetTextMatrix(r, c));
		return v;
	}
	CVStiffSectionDlg dlg;
	BOOL ok = FALSE;
};

// The lines (x1 y1 x2 y2) and texts of a DXF file as the independent
// reader sees them, blocks and dimensions exploded.
struct DxfContent
{
	bool bAvailable = false;
	std::vector<std::array<double, 4>> lines;
	std::vector<std::string> texts;
	bool HasLine(double x1, double y1, double x2, double y2) const
	{
		for (const auto& l : lines)
			if ((std::fabs(l[0] - x1) < 0.01 && std::fabs(l[1] - y1) < 0.01 && std::fabs(l[2] - x2) < 0.01 &&
			     std::fabs(l[3] - y2) < 0.01) ||
			    (std::fabs(l[0] - x2) < 0.01 && std::fabs(l[1] - y2) < 0.01 && std::fabs(l[2] - x1) < 0.01 &&
			     std::fabs(l[3] - y1) < 0.01))
				return true;
		return false;
	}
	bool HasText(const std::string& s) const { return std::find(texts.begin(), texts.end(), s) != texts.end(); }
};

DxfContent ReadDxf(const std::filesystem::path& dxf)
{
	DxfContent d;
	if (!std::filesystem::exists("/usr/bin/python3"))
		return d;
	const auto script = dxf.parent_path() / "dump.py";
	const auto out = dxf.parent_path() / "dump.txt";
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "out = open(sys.argv[2], 'w', encoding='utf-8')\n"
		     "def walk(e):\n"
		     "    t = e.dxftype()\n"
		     "    if t in ('INSERT', 'DIMENSION', 'LWPOLYLINE', 'POLYLINE'):\n"
		     "        for v in e.virtual_entities(): walk(v)\n"
		     "    elif t == 'LINE':\n"
		     "        out.write('L %.4f %.4f %.4f %.4f\\n' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n"
		     "    elif t == 'TEXT':\n"
		     "        out.write('T ' + e.dxf.text + '\\n')\n"
		     "    elif t == 'MTEXT':\n"
		     "        out.write('T ' + e.plain_text() + '\\n')\n"
		     "for e in doc.modelspace(): walk(e)\n";
	}
	const std::string cmd = "/usr/bin/python3 " + velmo_test::ShellQuote(script.string()) + " " + velmo_test::ShellQuote(dxf.string()) + " " + velmo_test::ShellQuote(out.string()) + " 2>/dev/null";
	if (std::system(cmd.c_str()) != 0)
		return d;
	d.bAvailable = true;
	std::ifstream in(out);
	std::string line;
	while (std::getline(in, line))
	{
		if (line.rfind("L ", 0) == 0)
		{
			std::array<double, 4> l{};
			std::istringstream(line.substr(2)) >> l[0] >> l[1] >> l[2] >> l[3];
			d.lines.push_back(l);
		}
		else if (line.rfind("T ", 0) == 0)
			d.texts.push_back(line.substr(2));
	}
	return d;
}
}

using namespace vstiff_test_parts;

TEST(VStiffSectionDlg, DefaultsOneSpanAndCancel)
{
	struct Case
	{
		long nType;
		const char* C;
		const char* T;
	} cases[] = {{0, "150", "12"}, {2, "250", "22"}};
	for (const Case& c : cases)
	{
		StepFixture<CJijumAngleDlg> dummy(30005, {40000, 40000}, 0, c.nType);
		SetPlates(dummy.Bridge()->GetGirder(0), 12.0, 11.0);
		VStiffDialog d(dummy.w);
		ASSERT_TRUE(d.ok);
		d.dlg.OnButtonDefault();
		EXPECT_EQ(d.Row(1), (LayoutRow{"55", "20", c.C, c.T})) << c.nType;
		EXPECT_EQ(d.Row(3), (LayoutRow{"", "", c.C, c.T})) << c.nType;
		// Cancel keeps the bridge's values.
		d.dlg.GetGrid().SetTextMatrix(1, 3, "777");
		d.dlg.OnCellChangedData(nullptr, nullptr);
		d.dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		double kept[CVStiffSectionDlg::kValues] = {};
		ASSERT_TRUE(CVStiffSectionDlg::GetBridgeValues(dummy.w.m_pStd.get(), kept));
		EXPECT_EQ(kept[2], 0.0);
	}
	// One span: only the general part; the negative-moment values stay.
	StepFixture<CJijumAngleDlg> f(30005, {40000});
	double v[CVStiffSectionDlg::kValues] = {};
	ASSERT_TRUE(CVStiffSectionDlg::GetBridgeValues(f.w.m_pStd.get(), v));
	v[4] = 111.0;
	v[5] = 9.0;
	ASSERT_TRUE(CVStiffSectionDlg::SetBridgeValues(f.w.m_pStd.get(), v));
	VStiffDialog d(f.w);
	EXPECT_EQ(d.Row(3), (LayoutRow{"", "", "", ""}));
	EXPECT_TRUE(d.dlg.GetGrid().GetItemState(3, 3) & GVIS_READONLY);
	d.dlg.GetGrid().SetTextMatrix(1, 3, "180");
	d.dlg.OnCellChangedData(nullptr, nullptr);
	d.dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	ASSERT_TRUE(CVStiffSectionDlg::GetBridgeValues(f.w.m_pStd.get(), v));
	EXPECT_EQ(v[2], 180.0);
	EXPECT_EQ(v[4], 111.0);
	EXPECT_EQ(v[5], 9.0);
}

TEST(VStiffSectionDlg, ASectionWithoutWidthOrThicknessIsRefusedAndTheOtherValuesStay)
{
	StepFixture<CJijumAngleDlg> f(30005, {40000, 40000});
	SetPlates(f.Bridge()->GetGirder(0), 12.0, 11.0);
	VStiffDialog d(f.w);
	ASSERT_TRUE(d.ok);
	d.dlg.OnButtonDefault();
	const LayoutRow general{"55", "20", "150", "12"};
	const LayoutRow negative{"", "", "150", "12"};
	struct Case
	{
		int row, col;
		const char* text;
	} refused[] = {{1, 4, "0"},  {1, 4, "-12"}, {1, 3, "0"}, {1, 3, "10"}, {1, 2, "200"},
	               {1, 2, "-5"}, {1, 1, "-1"},  {3, 3, "0"}, {3, 4, "0"}, {3, 4, ""}};
	for (const Case& c : refused)
	{
		AfxClearRecordedMessages();
		d.dlg.GetGrid().SetTextMatrix(c.row, c.col, c.text);
		d.dlg.OnCellChangedData(nullptr, nullptr);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.row << "," << c.col << " " << c.text;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("수직보강재 대표단면"));
		EXPECT_EQ(d.Row(1), general) << c.text;
		EXPECT_EQ(d.Row(3), negative) << c.text;
	}
	// Two cells of one edit: the width that fits stays, the thickness of 0
	// goes back.
	AfxClearRecordedMessages();
	d.dlg.GetGrid().SetTextMatrix(1, 3, "180");
	d.dlg.GetGrid().SetTextMatrix(1, 4, "0");
	d.dlg.OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(d.Row(1), (LayoutRow{"55", "20", "180", "12"}));
	// Values a stiffener can have pass without a word: B equal to C, A 0.
	AfxClearRecordedMessages();
	d.dlg.GetGrid().SetTextMatrix(1, 1, "0");
	d.dlg.GetGrid().SetTextMatrix(1, 2, "180");
	d.dlg.OnCellChangedData(nullptr, nullptr);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(d.Row(1), (LayoutRow{"0", "180", "180", "12"}));
	d.dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	double v[CVStiffSectionDlg::kValues] = {};
	ASSERT_TRUE(CVStiffSectionDlg::GetBridgeValues(f.w.m_pStd.get(), v));
	EXPECT_EQ(v[2], 180.0);
	EXPECT_EQ(v[3], 12.0);
	EXPECT_EQ(v[5], 12.0);
}

TEST(VStiffSectionDlg, TheDrawingAsDxfAndPng)
{
	StepFixture<CJijumAngleDlg> f(30005, {40000, 40000});
	VStiffDialog d(f.w);
	ASSERT_TRUE(d.ok);
	const double vals[6] = {50, 20, 150, 12, 150, 12};
	std::copy(vals, vals + 6, d.dlg.m_dValue);
	CDavaro dom;
	d.dlg.DrawSections(&dom, CVStiffSectionDlg::Geometry{300.0, 12.0, 10.0, 900.0});

	const velmo_test::ScratchDir scratch("velmo-vstiff-section");
	const auto dxf = scratch.Path() / "vstiff.dxf";
	const auto png = scratch.Path() / "vstiff.png";
	ASSERT_TRUE(dom.DxfOut(dxf.c_str()));
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(dom, 800, 400, png.c_str()));
	const QImage img(QString::fromStdString(png.string()));
	ASSERT_FALSE(img.isNull());
	long nInk = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInk += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
	EXPECT_GT(nInk, 500) << "the outlines are drawn";
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/vstiff-section.png");

	const EzdxfAuditResult a = RunEzdxfAudit(dxf);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
	const DxfContent c = ReadDxf(dxf);
	ASSERT_TRUE(c.bAvailable);
	// The left general stiffener and its mirror.
	for (double s : {1.0, -1.0})
	{
		EXPECT_TRUE(c.HasLine(s * -5, 62, s * -25, 62)) << s;
		EXPECT_TRUE(c.HasLine(s * -25, 62, s * -155, 192)) << s;
		EXPECT_TRUE(c.HasLine(s * -155, 192, s * -155, 912)) << s;
	}
	// The negative-moment section stands 1,000 to the right.
	EXPECT_TRUE(c.HasLine(1000 - 155, 12, 1000 - 155, 912));
	EXPECT_TRUE(c.HasLine(1000 + 155, 12, 1000 + 155, 912));
	for (const char* t : {"A", "B", "C", "T", "V-STIFF", "일반부", "부모멘트부"})
		EXPECT_TRUE(c.HasText(t)) << t;
}
