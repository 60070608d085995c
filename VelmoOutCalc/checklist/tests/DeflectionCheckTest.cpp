// Item 11.2 on variants of the plate-girder sample bridge: node blocks of ten
// per girder, the span lines against the allowed deflection by span length,
// the one line written without deflection results, and the deflected girder
// placed as a picture at its girder's drawing row, also in the saved .xlsx.
#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/tests/StressFixture.h"
#include "testsupport/ShellQuote.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <testsupport/ScratchDir.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace checklist_deflection
{
const char* const kNotRead = "***** 처짐파일을 읽지 않았습니다.              *****";

// nStations cross beams evenly over the fixture's length, nSpans equal
// spans whose supports fall on cross beams: one node per cross beam.
class DeflectionSheet : public velmo_test::StressBridge
{
protected:
	virtual long Stations() const { return 10; }
	virtual long Spans() const { return 3; }
	void MakeBridge() override
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		std::vector<double> sta;
		for (long i = 0; i < Stations(); ++i)
			sta.push_back(dStt + dLen / (Stations() - 1) * i);
		velmo_test::MakeVariantBridge(dm, 4, Spans(), sta);
	}
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pWriter = pStd->GetXLCheckListUsing();
		ASSERT_TRUE(xl.NewXL());
		// The driver's row height, which places the drawing on its row.
		xl.SetCellHeight(0, 65535, 19.5);
		pWriter->m_pXL = &xl;
	}

	// The deflection results read: "DESIGN MIN" in the deflection model and
	// the same downward deflection (mm) at every node.
	long GiveDeflections(double dMm)
	{
		dm.GetCalcData()->SetFrameResultFlag(1, 1);
		CFEMManage* p3 = calc->GetModelingFemData(3);
		p3->m_szLCName.Add("DESIGN MIN");
		const long nCase = p3->GetLoadCaseIndex("DESIGN MIN");
		for (long j = 0; j < p3->GetJointSize(); ++j)
			p3->GetJoint((WORD)j)->MakeResultForce(nCase)->m_vDisp.z = -dMm / 1000.0;
		return nCase;
	}
	void SetNode(long nNode, long nCase, double z)
	{
		calc->GetModelingFemData(3)->GetJoint((WORD)nNode)->GetResultForce(nCase)->m_vDisp.z = z;
	}
	// The displacement (m) that reads exactly dMm after the conversion.
	static double ExactDisplacement(double dMm)
	{
		double z = -dMm / 1000.0;
		while (-1000.0 * z < dMm)
			z = std::nextafter(z, -1.0);
		while (-1000.0 * z > dMm)
			z = std::nextafter(z, 1.0);
		return z;
	}
	std::vector<long> Supports(long g, long& nFirst, long& nLast)
	{
		CFemModelingCalc fem(&dm, calc.get());
		fem.GetJointRangeByGirder(g, nFirst, nLast);
		std::vector<long> v;
		for (long j = nFirst; j <= nLast; ++j)
			if (fem.IsRestraintJoint(j))
				v.push_back(j);
		return v;
	}
	std::string Cell(long r, long c) { return std::string(xl.GetXL((int)r, (int)c)); }

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLCheckListUsing* pWriter = nullptr;
	CXLControl xl;
};

class DeflectionSheetTwoBlocks : public DeflectionSheet
{
protected:
	long Stations() const override { return 11; }
	long Spans() const override { return 2; }
};

TEST_F(DeflectionSheet, WithoutReadDeflectionsOnlyTheMessageFollowsTheHeading)
{
	// Not read, and read without the load case the sheet reads.
	for (bool bFlag : {false, true})
	{
		dm.GetCalcData()->SetFrameResultFlag(1, bFlag ? 1 : 0);
		pWriter->WriteDeflectionCheck();
		EXPECT_EQ(std::string(xl.GetXL("A1")), "11.2 처짐 검토") << bFlag;
		EXPECT_NE(xl.GetXL("A2").Find("[도로교 설계기준]  56 page"), -1);
		EXPECT_EQ(std::string(xl.GetXL("A3")), kNotRead) << bFlag;
		EXPECT_TRUE(xl.GetXL("A4").IsEmpty());
		EXPECT_EQ(pWriter->m_nRow, 4);
	}
}

// Ten nodes fill one block B..K; the span lines compare each span's largest
// downward deflection with the rule its length takes, the boundaries going
// to the lower rule; an equal deflection passes, an upward span shows 0.
TEST_F(DeflectionSheet, TenNodesOneBlockAndSpanLinesByLength)
{
	const long nCase = GiveDeflections(3.0);
	long nFirst = 0, nLast = -1;
	const std::vector<long> sup = Supports(0, nFirst, nLast);
	ASSERT_EQ(nLast - nFirst + 1, 10);
	ASSERT_EQ(sup.size(), 4u);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dLengthJigan[0] = 40000.0;
	pBridge->m_dLengthJigan[1] = 40100.0;
	pBridge->m_dLengthJigan[2] = 10000.0;
	// Span 1 exactly at its 80 mm; span 2 over its 80.2 mm; span 3 upward,
	// its closing support included.
	SetNode(sup[0] + 1, nCase, ExactDisplacement(80.0));
	SetNode(sup[1] + 1, nCase, -0.0815);
	for (long j = sup[2] + 1; j <= sup[3]; ++j)
		SetNode(j, nCase, 0.004);

	pWriter->WriteDeflectionCheck();
	EXPECT_EQ(pWriter->m_nRow, 3);
	EXPECT_EQ(Cell(3, 0), "< Girder 1 >");
	EXPECT_EQ(Cell(3, 9), "( 단위 : mm )");
	EXPECT_EQ(Cell(5, 0), "절점NO.");
	EXPECT_EQ(Cell(6, 0), "처 짐 량");
	EXPECT_EQ(Cell(5, 1), std::to_string(nFirst + 1));
	EXPECT_EQ(Cell(5, 10), std::to_string(nLast + 1));
	EXPECT_EQ(Cell(6, 1), "0.000");   // a support shows 0
	EXPECT_EQ(Cell(6, 2), "80.000");  // the apostrophe keeps a text
	EXPECT_TRUE(Cell(7, 0).empty());
	const CXLStyle* pBox = report_test::CellStyle(xl, 6, 10);
	ASSERT_NE(pBox, nullptr);
	EXPECT_TRUE(pBox->m_nBorder[3].has_value());

	const long b = 5;
	EXPECT_EQ(Cell(b + 8, 0), "◈ 허용 처짐량");
	struct Line
	{
		const char* szMax;
		const char* szSign;
		const char* szRule;
		const char* szValue;
		const char* szAllow;
		const char* szVerdict;
	};
	const Line lines[3] = {{"80.000 mm", "<", "δa = L²/20000 =", "40.0² m / 20000 =", "80.00 mm", "O.K"},
	                       {"81.500 mm", ">", "δa = L/500 =", "40.1 m  /  500 =", "80.20 mm", "N.G"},
	                       {"0.000 mm", "<", "δa = L /2000 =", "10.0 m / 2000 =", "5.00 mm", "O.K"}};
	for (long k = 0; k < 3; ++k)
	{
		const long r = b + 9 + k;
		const Line& l = lines[k];
		EXPECT_EQ(Cell(r, 1), "δ" + std::to_string(k + 1) + "  =");
		EXPECT_EQ(Cell(r, 2), l.szMax) << k;
		EXPECT_EQ(Cell(r, 3), l.szSign) << k;
		EXPECT_EQ(Cell(r, 4), l.szRule) << k;
		EXPECT_EQ(Cell(r, 6), l.szValue) << k;
		EXPECT_EQ(Cell(r, 8), l.szAllow) << k;
		EXPECT_EQ(Cell(r, 10), l.szVerdict) << k;
		EXPECT_TRUE(report_test::IsMerged(xl, (int)r, 4, (int)r, 5)) << k;
		EXPECT_TRUE(report_test::IsMerged(xl, (int)r, 6, (int)r, 7)) << k;
		const CXLStyle* p = report_test::CellStyle(xl, (int)r, 10);
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->m_nFontColor.value_or(0) == 3, k == 1) << k;
	}
	// The next girder three rows below the row the next span line would
	// take, with its span numbers starting again.
	const long t2 = b + 12 + 3;
	EXPECT_EQ(Cell(t2, 0), "< Girder 2 >");
	EXPECT_EQ(Cell(t2 + 2 + 9, 1), "δ1  =");
}

// A span the bridge gives no length has no allowable deflection: the line
// says so in words and does not pass, even where nothing moves downward.
TEST_F(DeflectionSheet, SpanWithoutLengthSaysSoAndDoesNotPass)
{
	const long nCase = GiveDeflections(3.0);
	long nFirst = 0, nLast = -1;
	const std::vector<long> sup = Supports(0, nFirst, nLast);
	ASSERT_EQ(sup.size(), 4u);
	dm.GetBridge()->m_dLengthJigan[2] = 0.0;
	for (long j = sup[2] + 1; j <= sup[3]; ++j)
		SetNode(j, nCase, 0.004);
	pWriter->WriteDeflectionCheck();
	const long r = 5 + 9 + 2;
	EXPECT_EQ(Cell(r, 1), "δ3  =");
	EXPECT_EQ(Cell(r, 2), "0.000 mm");
	EXPECT_EQ(Cell(r, 4), "δa = -");
	EXPECT_EQ(Cell(r, 6), "지간 길이 없음");
	EXPECT_EQ(Cell(r, 8), "-");
	EXPECT_TRUE(Cell(r, 3).empty());
	EXPECT_EQ(Cell(r, 10), "N.G");
	const CXLStyle* p = report_test::CellStyle(xl, (int)r, 10);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_nFontColor.value_or(0), 3);
	// The spans with a length are judged as before.
	EXPECT_EQ(Cell(r - 1, 8), Cell(r - 2, 8));
	EXPECT_EQ(Cell(r - 1, 10), "O.K");
}

// The allowable deflection is one of the live load with impact: the design
// envelope of the live-load model also holds the vehicles with half the
// wind, which the deflection check leaves out.  Where the vehicle and the
// vehicle-with-pedestrian sets were read, each node takes the larger
// downward deflection of the two; where they were not (an older listing
// with the design envelope only) the design envelope stands.
TEST_F(DeflectionSheet, DeflectionsAreTheLiveLoadsWithoutWind)
{
	CFEMManage* p3 = calc->GetModelingFemData(3);
	p3->m_szLCName.Add("CAR MIN");
	p3->m_szLCName.Add("PEOCAR MIN");
	p3->m_szLCName.Add("WINCAR MIN");
	const long nDesign = GiveDeflections(9.0);
	const long nCar = p3->GetLoadCaseIndex("CAR MIN"), nPeo = p3->GetLoadCaseIndex("PEOCAR MIN"),
	           nWind = p3->GetLoadCaseIndex("WINCAR MIN");
	long nFirst = 0, nLast = -1;
	const std::vector<long> sup = Supports(0, nFirst, nLast);
	ASSERT_EQ(sup.size(), 4u);
	ASSERT_EQ(sup[0], nFirst);
	for (long j = 0; j < p3->GetJointSize(); ++j)
	{
		p3->GetJoint((WORD)j)->MakeResultForce(nCar)->m_vDisp.z = -0.002;
		p3->GetJoint((WORD)j)->MakeResultForce(nPeo)->m_vDisp.z = -0.001;
		p3->GetJoint((WORD)j)->MakeResultForce(nWind)->m_vDisp.z = -0.009;
	}
	SetNode(sup[0] + 1, nPeo, -0.0025);
	pWriter->WriteDeflectionCheck();
	EXPECT_EQ(Cell(6, 2), "2.500");
	EXPECT_EQ(Cell(6, 3), "2.000");
	EXPECT_EQ(Cell(5 + 9, 2), "2.500 mm");
	EXPECT_EQ(Cell(5 + 10, 2), "2.000 mm");

	// Without the live-load sets read, the design envelope.
	for (long j = 0; j < p3->GetJointSize(); ++j)
		for (long c : {nCar, nPeo})
			p3->GetJoint((WORD)j)->GetResultForce(c)->m_vDisp.z = 0.0;
	ASSERT_GE(nDesign, 0);
	pWriter->WriteDeflectionCheck();
	EXPECT_EQ(Cell(6, 2), "9.000");
	EXPECT_EQ(Cell(5 + 9, 2), "9.000 mm");
}

TEST_F(DeflectionSheetTwoBlocks, EleventhNodeOpensASecondBlockTwoRowsLower)
{
	GiveDeflections(2.0);
	long nFirst = 0, nLast = -1;
	ASSERT_EQ(Supports(0, nFirst, nLast).size(), 3u);
	ASSERT_EQ(nLast - nFirst + 1, 11);
	pWriter->WriteDeflectionCheck();
	EXPECT_EQ(Cell(5, 10), std::to_string(nFirst + 10));
	EXPECT_EQ(Cell(7, 0), "절점NO.");
	EXPECT_EQ(Cell(8, 0), "처 짐 량");
	EXPECT_EQ(Cell(7, 1), std::to_string(nFirst + 11));
	EXPECT_TRUE(Cell(7, 2).empty());
	// The outline closes on the last block's second row.
	const CXLStyle* p = report_test::CellStyle(xl, 8, 10);
	ASSERT_NE(p, nullptr);
	EXPECT_TRUE(p->m_nBorder[3].has_value());
	EXPECT_EQ(Cell(7 + 8, 0), "◈ 허용 처짐량");
	EXPECT_EQ(Cell(7 + 9, 1), "δ1  =");
	EXPECT_EQ(Cell(7 + 10, 1), "δ2  =");
	EXPECT_EQ(Cell(7 + 12 + 2, 0), "< Girder 2 >");
}

// Girders the frame numbering gives no node keep their title line only,
// each next girder fourteen rows below the last.
TEST(DeflectionSheetNoNodes, GirdersWithoutNodesWriteTheirTitleLineOnly)
{
	report_test::TestApp();
	CDataManage dm;
	velmo_test::MakeVariantBridge(dm, 2, 1, {});
	auto calc = std::make_unique<CVelmoCalcStd>(&dm);
	CFemModelingCalc fem(&dm, calc.get());
	long nFirst = 0, nLast = -1;
	fem.GetJointRangeByGirder(0, nFirst, nLast);
	ASSERT_LT(nLast, nFirst);
	// The models as read in, the deflection model holding its load case.
	calc->MakeModelingFemData(4);
	CFEMManage* p3 = calc->GetModelingFemData(3);
	ASSERT_NE(p3, nullptr);
	p3->m_szLCName.Add("DESIGN MIN");
	dm.GetCalcData()->SetFrameResultFlag(1, 1);
	auto pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
	CXLCheckListUsing* pWriter = pStd->GetXLCheckListUsing();
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	pWriter->m_pXL = &xl;
	pWriter->WriteDeflectionCheck();
	EXPECT_EQ(std::string(xl.GetXL(3, 0)), "< Girder 1 >");
	EXPECT_EQ(std::string(xl.GetXL(3, 9)), "( 단위 : mm )");
	EXPECT_EQ(std::string(xl.GetXL(17, 0)), "< Girder 2 >");
	EXPECT_EQ(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount(), 18);
}

// A stop asked for before the sheet leaves the heading lines and no girder.
TEST_F(DeflectionSheet, StopBeforeTheFirstGirderWritesNoGirder)
{
	GiveDeflections(3.0);
	CVelmoOutExcelCheck* pCheck = pStd->GetVelmoOutExcelCheck();
	pCheck->Abort(TRUE);
	pWriter->WriteDeflectionCheck();
	pCheck->Abort(FALSE);
	EXPECT_EQ(std::string(xl.GetXL("A1")), "11.2 처짐 검토");
	EXPECT_TRUE(Cell(3, 0).empty());
	EXPECT_EQ(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount(), 2);
}

// With the input manager's deflection step each girder gets its deflected
// shape as a picture on the fourth row below its last block; the saved
// .xlsx anchors one picture per girder there, each with drawn pixels.
TEST_F(DeflectionSheet, EachGirderGetsItsDrawingAtItsDrawingRow)
{
	CDavaroRenderer::Install();
	const long nCase = GiveDeflections(0.0);
	CFemModelingCalc fem(&dm, calc.get());
	for (long j = 0; j < calc->GetModelingFemData(3)->GetJointSize(); ++j)
		if (!fem.IsRestraintJoint(j))
			SetNode(j, nCase, -0.02);
	CGeneralBaseStd input(&dm, calc.get());
	pStd->m_pGeneralBaseStd = &input;
	pWriter->WriteDeflectionCheck();
	pStd->m_pGeneralBaseStd = nullptr;

	const long nGirders = dm.GetBridge()->GetGirdersu();
	const auto& pics = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures;
	ASSERT_EQ((long)pics.size(), nGirders) << xl.GetLastError();
	for (const auto& pic : pics)
	{
		QImage img = QImage::fromData(pic.m_pPng->data(), (int)pic.m_pPng->size(), "PNG");
		ASSERT_FALSE(img.isNull());
		const QRgb bg = img.pixel(0, 0);
		// The deflected line crosses the middle band of the picture.
		long nDrawn = 0;
		for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixel(x, y) != bg)
					++nDrawn;
		EXPECT_GT(nDrawn, 0);
	}

	// The drawing rows (0-based): one block of ten nodes and three spans
	// per girder, so every girder's title lies seventeen rows below the last.
	velmo_test::ScratchDir scratch{"checklist-deflection"};
	const std::string path = (scratch.Path() / "deflection.xlsx").string();
	ASSERT_TRUE(xl.SaveAs(path.c_str())) << xl.GetLastError();
	const std::string script =
	    "import sys, zipfile, re\n"
	    "z = zipfile.ZipFile(sys.argv[1])\n"
	    "for n in sorted(z.namelist()):\n"
	    "    if re.match(r'xl/drawings/drawing\\d+\\.xml$', n):\n"
	    "        x = z.read(n).decode()\n"
	    "        for a in re.findall(r'<xdr:from>.*?<xdr:row>(\\d+)</xdr:row>', x, re.S):\n"
	    "            print(a)\n"
	    "        print('pics', len(re.findall(r'<xdr:pic>', x)))\n";
	const std::string scriptPath = (scratch.Path() / "anchors.py").string();
	std::ofstream(scriptPath) << script;
	const std::string out = report_test::Run("/usr/bin/python3 " + velmo_test::ShellQuote(scriptPath) + " " + velmo_test::ShellQuote(path));
	std::istringstream in(out);
	std::vector<long> rows;
	long nPics = -1;
	for (std::string line; std::getline(in, line);)
	{
		if (line.rfind("pics ", 0) == 0)
			nPics = std::atol(line.c_str() + 5);
		else if (!line.empty())
			rows.push_back(std::atol(line.c_str()));
	}
	EXPECT_EQ(nPics, nGirders) << out;
	ASSERT_EQ((long)rows.size(), nGirders) << out;
	for (long g = 0; g < nGirders; ++g)
		EXPECT_EQ(rows[(size_t)g], 3 + 17 * g + 2 + 4) << g;
	CXLControl::RemoveTmpFiles();
}
}  // namespace checklist_deflection
