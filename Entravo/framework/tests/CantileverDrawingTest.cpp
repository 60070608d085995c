// The manager's drawings over the deck's cantilever model: supports and
// member dimensions under it, load positions over it, and the barriers.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <DavaroGeo/DPointArray.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Four joints at x = 0, 1, 2.5 and 4 m on the deck, three members; the
// end joints restrained in their translations when bRestrain.
void MakeDeckModel(CFEMManage& fem, BOOL bRestrain)
{
	const double xs[] = {0.0, 1.0, 2.5, 4.0};
	for (int j = 0; j < 4; ++j)
		fem.AddJoint((unsigned short)j, xs[j], 0.0, 0.0);
	for (int e = 0; e < 3; ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1));
	if (bRestrain)
		for (int j : {0, 3})
			for (int k = 0; k < 3; ++k)
				fem.GetJoint((WORD)j)->m_nRestraint[k] = 1;
}

struct DxfText
{
	std::string layer, text;
	double y;
};
struct DxfRead
{
	std::vector<DxfText> texts;
	std::map<std::string, int> slopedLines; // per layer: lines neither level nor plumb
	bool bAvailable = false;
};

DxfRead ReadBack(CDavaro& dom, const char* szName)
{
	DxfRead r;
	const velmo_test::ScratchDir scratch("velmo-cantilever");
	const std::filesystem::path dxf = scratch.Path() / szName;
	EXPECT_TRUE(dom.DxfOut(dxf.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(dxf);
	if (!audit.bAvailable)
		return r;
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const auto script = scratch.Path() / "read.py";
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() == 'TEXT':\n"
		     "        print('T', e.dxf.layer, repr(e.dxf.insert.y), e.dxf.text)\n"
		     "    elif e.dxftype() == 'LINE':\n"
		     "        s, t = e.dxf.start, e.dxf.end\n"
		     "        if abs(s.x - t.x) > 1e-9 and abs(s.y - t.y) > 1e-9: print('S', e.dxf.layer)\n";
	}
	const std::string cmd = "/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1";
	FILE* p = popen(cmd.c_str(), "r");
	char buf[512];
	std::string out;
	while (p && fgets(buf, sizeof buf, p))
		out += buf;
	if (p)
		pclose(p);
	std::istringstream in(out);
	std::string kind, layer;
	while (in >> kind >> layer)
	{
		if (kind == "T")
		{
			DxfText t;
			t.layer = layer;
			in >> t.y;
			std::getline(in, t.text);
			t.text.erase(0, t.text.find_first_not_of(' '));
			r.texts.push_back(t);
		}
		else
			++r.slopedLines[layer];
	}
	r.bAvailable = true;
	return r;
}

std::string Comma(double d) { return (LPCTSTR)CProgramSettingMng::Comma(d); }

// The deck model with one load case, "LIVE", and its element loads made.
void MakeLiveLoadModel(CFEMManage& fem)
{
	MakeDeckModel(fem, TRUE);
	fem.m_szLCName.Add("LIVE");
	fem.MakeElementLoadForce(1);
}

// The texts of a drawing read back from its DXF, in drawing order.
std::vector<std::string> TextsOf(const DxfRead& r)
{
	std::vector<std::string> texts;
	for (const DxfText& t : r.texts)
		texts.push_back(t.text);
	return texts;
}
}

TEST(CantileverDrawing, MemberCountAndLoadCases)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeDeckModel(fem, TRUE);
	// A hanging member below the deck does not count.
	fem.AddJoint(4, 2.0, 0.0, -1.2);
	fem.AddElement(3, 2, 4);
	EXPECT_EQ(w.m_pStd->GetLoadApplyMemberCount(&fem), 3);
	fem.m_szLCName.Add("DEAD");
	fem.m_szLCName.Add("LIVE");
	fem.m_szLCName.Add("COMB MAX");
	fem.m_nLoadCaseResult = 1;
	const struct
	{
		const char* name;
		long n;
	} cases[] = {{"LIVE", 1}, {"DEAD", 0}, {"", -1}, {"COMB MAX", -1}, {"WIND", -1}};
	for (const auto& k : cases)
		EXPECT_EQ(w.m_pStd->GetLoadCase(&fem, k.name), k.n) << k.name;
	EXPECT_EQ(w.m_pStd->GetLoadCase(nullptr, "DEAD"), -1);
}

TEST(CantileverDrawing, SupportsAndMemberDimensionsReadBackFromDxf)
{
	WalkedBridge w;
	const BOOL bOldType = CProgramSettingMng::m_bDelvoTypeComma, bOldUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = 1;
	CProgramSettingMng::m_bUseComma = 0;
	std::map<BOOL, DxfRead> read;
	for (BOOL bRestrain : {TRUE, FALSE})
	{
		CFEMManage fem;
		MakeDeckModel(fem, bRestrain);
		CForceDiagram diagram(&fem);
		w.m_pStd->DrawDimJoint(&diagram, &fem, 1.5, 0);
		read[bRestrain] = ReadBack(diagram, bRestrain ? "restrained.dxf" : "free.dxf");
	}
	CProgramSettingMng::m_bDelvoTypeComma = bOldType;
	CProgramSettingMng::m_bUseComma = bOldUse;
	if (!read[TRUE].bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	for (BOOL bRestrain : {TRUE, FALSE})
	{
		const DxfRead& r = read[bRestrain];
		ASSERT_EQ(r.texts.size(), 4u) << bRestrain;
		std::vector<std::string> firstRow;
		for (size_t i = 0; i < 3; ++i)
		{
			firstRow.push_back(r.texts[i].text);
			EXPECT_DOUBLE_EQ(r.texts[i].y, r.texts[0].y);
		}
		EXPECT_EQ(firstRow, (std::vector<std::string>{"1,000", "1,500", "1,500"}));
		EXPECT_EQ(r.texts[3].text, "4,000");
		EXPECT_LT(r.texts[3].y, r.texts[0].y) << "the whole length on the second row, further down";
		int nSloped = 0;
		for (const auto& [layer, n] : r.slopedLines)
			nSloped += n;
		if (bRestrain)
			// Two triangles (two sloped sides each) and their 45° hatching.
			EXPECT_GT(nSloped, 4);
		else
			EXPECT_EQ(nSloped, 0) << "no support marks";
	}
	EXPECT_EQ(Comma(1000), "1,000");
}

TEST(CantileverDrawing, LoadPositionsAreDimensionedOnceEach)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeLiveLoadModel(fem);
	// Two point loads at the same place (0.5 of member 1: x = 1.75 m), a
	// point load 0.3 m into member 0 (by distance), a joint load at x = 2.5.
	CLoadForce* pLoad1 = fem.GetElement(1)->GetLoadForce(0);
	pLoad1->SetDistForce(0.5, CVector(0, 0, -10), "P1");
	pLoad1->SetDistForce(0.5, CVector(0, 0, -20), "P2");
	fem.GetElement(0)->GetLoadForce(0)->SetDistForce(0.3, CVector(0, 0, -5), "P3", 0);
	fem.GetJoint(2)->GetLoadForce(0)->SetLoadForce("J", CVector(0, 0, -7), CVector());
	CForceDiagram diagram(&fem);
	const long nBefore = diagram.GetEttCount();
	w.m_pStd->DrawDimLoadCase(&diagram, &fem, 0, 1.5);
	EXPECT_GT(diagram.GetEttCount(), nBefore);
	const DxfRead r = ReadBack(diagram, "loads.dxf");
	if (!r.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	// Positions 0, 0.3, 1.75, 2.5, 4 m.
	EXPECT_EQ(TextsOf(r), (std::vector<std::string>{Comma(300), Comma(1450), Comma(750), Comma(1500)}));
}

// A moment placed by its distance from the start joint sits where a force
// so placed sits, not at that distance scaled by the member length.
TEST(CantileverDrawing, MomentByDistanceSitsAtItsDistance)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeLiveLoadModel(fem);
	// Member 1 runs from 1 to 2.5 m: 0.3 m in is x = 1.3 m; as a ratio 0.5 is x = 1.75 m.
	CLoadForce* pLoad = fem.GetElement(1)->GetLoadForce(0);
	pLoad->SetDistMoment(0.3, CVector(0, 5, 0), "M", 0);
	pLoad->SetDistMoment(0.5, CVector(0, 5, 0), "R", 1);
	CForceDiagram diagram(&fem);
	w.m_pStd->DrawDimLoadCase(&diagram, &fem, 0, 1.5);
	const DxfRead r = ReadBack(diagram, "moment.dxf");
	if (!r.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	// Positions 0, 1.3, 1.75, 4 m.
	EXPECT_EQ(TextsOf(r), (std::vector<std::string>{Comma(1300), Comma(450), Comma(2250)}));
}

// A load placed by its distance from the start joint lies that distance
// along the member, as the frame solves and draws it: on a plumb member
// (a barrier post) it stays at the post's x, on a sloped one it moves by
// the member's run, not by the whole distance.
TEST(CantileverDrawing, LoadByDistanceOnASlopedMemberSitsAlongIt)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeDeckModel(fem, TRUE);
	// A post up from x = 4 m and a strut from x = 1 m to (1.6, 0.8) m.
	fem.AddJoint(4, 4.0, 0.0, 1.0);
	fem.AddJoint(5, 1.6, 0.0, 0.8);
	fem.AddElement(3, 3, 4);
	fem.AddElement(4, 1, 5);
	fem.m_szLCName.Add("LIVE");
	fem.MakeElementLoadForce(1);
	fem.GetElement(3)->GetLoadForce(0)->SetDistForce(0.7, CVector(10, 0, 0), "H", 0);
	// The strut is 1.0 m long: 0.5 m along it is x = 1.3 m.
	fem.GetElement(4)->GetLoadForce(0)->SetDistForce(0.5, CVector(0, 0, -5), "S", 0);
	CForceDiagram diagram(&fem);
	w.m_pStd->DrawDimLoadCase(&diagram, &fem, 0, 1.5);
	const DxfRead r = ReadBack(diagram, "sloped.dxf");
	if (!r.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	// Positions 0, 1.3 and 4 m.
	EXPECT_EQ(TextsOf(r), (std::vector<std::string>{Comma(1300), Comma(2700)}));
}

// Loads switched off in the model are kept but not solved; they mark no
// position in the chain.
TEST(CantileverDrawing, SwitchedOffLoadsMarkNoPosition)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeLiveLoadModel(fem);
	CLoadForce* pLoad1 = fem.GetElement(1)->GetLoadForce(0);
	pLoad1->SetDistForce(0.5, CVector(0, 0, -10), "ON");
	pLoad1->SetDistForce(0.2, CVector(0, 0, -10), "OFF");
	pLoad1->GetPointForce(1)->m_bApply = FALSE;
	CLoadForce* pLoad0 = fem.GetElement(0)->GetLoadForce(0);
	pLoad0->SetLoadForce(0.0, 1.0, CVector(0, 0, -1), CVector(0, 0, -1), CVector(), CVector(), "OFF");
	pLoad0->GetTrapForce(0)->m_bApply = FALSE;
	CLoadForceJoint* pJoint = fem.GetJoint(2)->GetLoadForce(0);
	pJoint->SetLoadForce("OFF", CVector(0, 0, -7), CVector());
	pJoint->m_bApply = FALSE;
	CForceDiagram diagram(&fem);
	w.m_pStd->DrawDimLoadCase(&diagram, &fem, 0, 1.5);
	const DxfRead r = ReadBack(diagram, "switched-off.dxf");
	if (!r.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	// Positions 0, 1.75 (the load in use) and 4 m only.
	EXPECT_EQ(TextsOf(r), (std::vector<std::string>{Comma(1750), Comma(2250)}));
}

TEST(CantileverDrawing, BarrierOutlines)
{
	WalkedBridge w;
	CDararIzidurApp* b = w.Bridge();
	// The nine points of an outline (mm): points below the last one are
	// raised to its level; x shifts by the first girder's offset.
	CDPoint pts[9];
	for (int i = 0; i < 9; ++i)
		pts[i] = CDPoint(100.0 * i, i == 3 ? 50.0 : 200.0 + 10.0 * i);
	pts[8] = CDPoint(900.0, 150.0);
	const double dShift = std::fabs(b->GetGirder(0)->m_dGirderCenter - b->GetWidthSlabLeft());
	const CDPointArray poly = w.m_pStd->GetWallGuardPoint(pts);
	ASSERT_EQ(poly.GetSize(), 10);
	for (int i = 0; i < 9; ++i)
	{
		EXPECT_NEAR(poly[i].x, (pts[i].x + dShift) / 1000.0, 1e-12) << i;
		const double y = std::max(pts[i].y, 150.0);
		EXPECT_NEAR(poly[i].y, (y - 150.0) / 1000.0, 1e-12) << i;
	}
	EXPECT_EQ(poly[9], poly[0]);
	EXPECT_DOUBLE_EQ(poly[3].y, 0.0);

	// Barriers on both edges of the deck.
	if (b->GetQtyHDanNode() < 3)
	{
		b->SetQtyHDanNode(3);
		b->SetLengthHDanByLine(0, 450.0);
		b->SetLengthHDanByLine(1, 11100.0);
		b->SetLengthHDanByLine(2, 450.0);
	}
	const long nLast = b->GetQtyHDanNode() - 1;
	b->SetValueTypeHDan(0, 1, 1);
	b->SetValueTypeHDan(nLast, 1, 1);
	CStringArray sTypes;
	sTypes.Add("방호벽(좌)");
	sTypes.Add("방호벽(우)");
	b->MakeGuardFence(2, sTypes);
	b->GetGuardWall(0)->SetDataDefault1(b->GetGuardWall(0), 0, TRUE);
	b->GetGuardWall(1)->SetDataDefault1(b->GetGuardWall(1), 1, FALSE);
	long nBarriers = 0;
	for (long i = 0; i < b->GetQtyHDanNode(); ++i)
		nBarriers += b->IsTypeGuardFenceDom(i) ? 1 : 0;
	ASSERT_EQ(nBarriers, 2);
	CForceDiagram with;
	w.m_pStd->DrawWallGuard(&with, 0.0);
	EXPECT_EQ(with.GetEttCount(), nBarriers * 9);
	for (long i = 0; i < b->GetQtyHDanNode(); ++i)
		b->SetValueTypeHDan(i, 1, 0);
	CForceDiagram without;
	w.m_pStd->DrawWallGuard(&without, 0.0);
	EXPECT_EQ(without.GetEttCount(), 0);
}

TEST(CantileverDrawing, TheSupportsSitUnderTheMembersInThePicture)
{
	WalkedBridge w;
	CFEMManage fem;
	MakeDeckModel(fem, TRUE);
	CForceDiagram diagram(&fem);
	// A 4 m model shown at about 1:40.
	diagram.SetScaleDim(40.0);
	diagram.DrawFrameModel(FALSE, FALSE, FALSE);
	w.m_pStd->DrawDimJoint(&diagram, &fem, 1.5, 0);
	diagram.SetCalcExtRect();
	const CDRect ext = diagram.GetExtRect();
	// The members span 0 to 4,000 (mm): the chain and marks below them stay
	// within that width, not a thousandth of it.
	EXPECT_GT(std::min(ext.left, ext.right), -4000.0 * 0.2);
	EXPECT_LT(std::max(ext.left, ext.right), 4000.0 * 1.2);
	const QImage img = CDavaroRenderer::RenderImage(diagram, 800, 300);
	ASSERT_FALSE(img.isNull());
	// The members are the topmost ink; the marks and dimensions lie below.
	int yMembers = -1;
	long nBelow = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixel(x, y) != qRgb(255, 255, 255))
			{
				if (yMembers < 0)
					yMembers = y;
				else if (y > yMembers + 5)
					++nBelow;
			}
	EXPECT_GE(yMembers, 0);
	EXPECT_GT(nBelow, 500);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/cantilever-dims.png");
}
