// Chapters 10 and 11 on the report template for the plate-girder sample
// bridge: the camber table per girder after its column and row deletions,
// and the expansion-joint checks of the calculation manager's design.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/stiff/XLEtcCheck.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XvRichEdit.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/Shoe.h>
#include <VelmoData/girder/Camber.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace camber_expansion_test
{
constexpr double kNodeStation = 40000.0;

class EtcBook : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pEtc = pStd->GetEtcCheck();
		ASSERT_NE(pEtc, nullptr);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		pEtc->SetXLControl(&xl);
	}

	// Two camber nodes per girder: one before the girder with the values
	// 1..5 (types 2, 3, 4, 0, 1 of a general girder) and one at 40,000 with
	// ten times these.
	void GiveCamberNodes()
	{
		CDararIzidurApp* pBridge = dm.GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			pGir->MakeCamber(2);
			for (long n = 0; n < 2; ++n)
			{
				CCamber* p = pGir->GetCamberByNode(n);
				p->SetCamberStation(n == 0 ? 0.0 : kNodeStation);
				const double f = n == 0 ? 1.0 : 10.0;
				p->SetCamberByType(0, 2, 1.0 * f);
				p->SetCamberByType(0, 3, 2.0 * f);
				p->SetCamberByType(0, 4, 3.0 * f);
				p->SetCamberByType(0, 0, 4.0 * f);
				p->SetCamberByType(0, 1, 5.0 * f);
			}
		}
	}

	CString Cell(const char* szCol, long nRow)
	{
		CString s;
		s.Format("%s%ld", szCol, nRow);
		return xl.GetXL(s);
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLEtcCheck* pEtc = nullptr;
	CXLControl xl;
};

// The factor on the values 1..5 that the camber line of GiveCamberNodes
// gives at a station: straight from 1 at the first node to 10 at the
// second, 10 beyond it.
double LineFactor(double dSta)
{
	return dSta < kNodeStation ? 1.0 + 9.0 * std::max(0.0, dSta) / kNodeStation : 10.0;
}

struct CamberRow
{
	long nRow;
	long nJoint;
};

// The data rows of the camber sheet: column A holds a joint number and
// column B a value.
std::vector<CamberRow> DataRows(CXLControl& xl, long nLast)
{
	std::vector<CamberRow> rows;
	for (long r = 1; r <= nLast; ++r)
	{
		CString a, b;
		a.Format("A%ld", r);
		b.Format("B%ld", r);
		const CString sa = xl.GetXL(a), sb = xl.GetXL(b);
		char* pEnd = nullptr;
		const long n = std::strtol(sa, &pEnd, 10);
		if (!sa.IsEmpty() && pEnd && *pEnd == 0 && !sb.IsEmpty())
			rows.push_back({r, n});
	}
	return rows;
}
}  // namespace camber_expansion_test

using camber_expansion_test::EtcBook;

// The general girder bridge ends with A joint, B steel, C concrete, D second
// dead load, E vertical curve, F superelevation, G total, H support name;
// every girder's joints but the bearing joints, numbered over the model.
// The girder joints on a bearing are the restrained ones, so no listed
// joint of this model gets a support name.
TEST_F(EtcBook, CamberSheetOfTheSampleBridge)
{
	GiveCamberNodes();
	ASSERT_TRUE(xl.SetActiveSheet("10. 솟음"));
	pEtc->WriteCamber();

	EXPECT_STREQ((LPCTSTR)Cell("A", 1), "10. 솟음 (CAMBER)");
	EXPECT_STREQ((LPCTSTR)Cell("A", 3), " < Girder 1 >");
	EXPECT_STREQ((LPCTSTR)Cell("G", 4), "( 단위 : mm )");
	EXPECT_STREQ((LPCTSTR)Cell("B", 6), "Steel");
	EXPECT_STREQ((LPCTSTR)Cell("C", 6), "Concrete");
	const int nSheet = xl.GetActiveSheetIndex();
	EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, 6, 6), "=B7+C7+D7");

	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CFemModelingCalc fem(&dm, calc.get());
	std::vector<long> expected;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (!(pFEM->GetJoint((WORD)j)->m_nKind & 4))
			expected.push_back(j + 1);
	const std::vector<camber_expansion_test::CamberRow> rows = camber_expansion_test::DataRows(xl, 2000);
	ASSERT_EQ(rows.size(), expected.size());
	ASSERT_EQ(rows.front().nRow, 7);
	for (size_t i = 0; i < rows.size(); ++i)
	{
		const long r = rows[i].nRow, j = rows[i].nJoint - 1;
		ASSERT_EQ(rows[i].nJoint, expected[i]);
		// Between the nodes the camber line runs straight from 1 to 10 times
		// the values; beyond the last node its values hold.
		const double f = camber_expansion_test::LineFactor(pFEM->GetJoint((WORD)j)->GetStation());
		EXPECT_NEAR(atof(Cell("B", r)), 1.0 * f, 1e-6) << r;
		EXPECT_NEAR(atof(Cell("C", r)), 2.0 * f, 1e-6) << r;
		EXPECT_NEAR(atof(Cell("D", r)), 3.0 * f, 1e-6) << r;
		EXPECT_NEAR(atof(Cell("E", r)), 4.0 * f, 1e-6) << r;
		EXPECT_NEAR(atof(Cell("F", r)), 5.0 * f, 1e-6) << r;
		EXPECT_NEAR(atof(Cell("G", r)), 6.0 * f, 1e-6) << r;  // steel + concrete + second dead load
		EXPECT_EQ(fem.IsRestraintJoint(j), 0) << j;
		EXPECT_TRUE(Cell("H", r).IsEmpty()) << r;
	}
	// Girder 2 continues the count and gets its own title and head rows.
	long nSecond = 0;
	for (size_t i = 1; i < rows.size(); ++i)
		if (rows[i].nRow != rows[i - 1].nRow + 1)
		{
			nSecond = rows[i].nRow;
			EXPECT_GT(rows[i].nJoint, rows[i - 1].nJoint);
			break;
		}
	ASSERT_GT(nSecond, 0);
	EXPECT_STREQ((LPCTSTR)Cell("A", nSecond - 4), " < Girder 2 >");
	const CXLSheet& sheet = xl.GetBook()->GetSheet(nSheet);
	ASSERT_TRUE(sheet.m_PrintArea.has_value());
	EXPECT_EQ(sheet.m_PrintArea->m_nCol2, 7);
	EXPECT_EQ(sheet.m_PrintArea->m_nRow2 + 1, rows.back().nRow + 1);  // A1:H(R), moved up with the head rows
	EXPECT_TRUE(Cell("I", 7).IsEmpty());
}

// Camber nodes laid out at the joints, their stations stored a rounding off
// the joints' (above or below): every joint shows its own node's camber, not
// the node before it.
TEST_F(EtcBook, CamberNodeAtAJointBelongsToThatJoint)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CFemModelingCalc fem(&dm, calc.get());
	std::map<long, double> steel;  // joint → the steel camber of its node
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		std::vector<long> joints;
		for (long j = 0; j < pFEM->GetJointSize(); ++j)
			if (fem.GetGirderNoByJointID(j) == g)
				joints.push_back(j);
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->MakeCamber((long)joints.size());
		for (long n = 0; n < (long)joints.size(); ++n)
		{
			const long j = joints[(size_t)n];
			CCamber* p = pGir->GetCamberByNode(n);
			p->SetCamberStation(pFEM->GetJoint((WORD)j)->GetStation() + (n % 2 ? 1.0e-7 : -1.0e-7));
			p->SetCamberByType(0, 2, 100.0 * g + n + 1.0);
			steel[j] = 100.0 * g + n + 1.0;
		}
	}
	ASSERT_TRUE(xl.SetActiveSheet("10. 솟음"));
	pEtc->WriteCamber();
	const std::vector<camber_expansion_test::CamberRow> rows = camber_expansion_test::DataRows(xl, 2000);
	ASSERT_FALSE(rows.empty());
	for (const auto& row : rows)
		EXPECT_DOUBLE_EQ(atof(Cell("B", row.nRow)), steel[row.nJoint - 1]) << row.nJoint;
}

// The unit cm shows a tenth; a girder without nodes lists its joints with 0;
// a non-composite bridge heads the first dead load "1차 고정하중".
TEST_F(EtcBook, CamberUnitMissingNodesAndNonComposite)
{
	GiveCamberNodes();
	dm.GetBridge()->GetGirder(1)->MakeCamber(0);
	dm.GetBridge()->m_cCamberUnitMm = 0;
	dm.GetBridge()->m_nNonComposite = 1;
	ASSERT_TRUE(xl.SetActiveSheet("10. 솟음"));
	pEtc->WriteCamber();
	EXPECT_STREQ((LPCTSTR)Cell("G", 4), "( 단위 : cm )");
	EXPECT_STREQ((LPCTSTR)Cell("B", 5), "1차 고정하중");
	EXPECT_STREQ((LPCTSTR)Cell("D", 5), "2차");
	const auto rows = camber_expansion_test::DataRows(xl, 2000);
	ASSERT_FALSE(rows.empty());
	const double f =
	    camber_expansion_test::LineFactor(calc->GetModelingFemData(0)->GetJoint((WORD)(rows.front().nJoint - 1))->GetStation());
	EXPECT_NEAR(atof(Cell("B", rows.front().nRow)), 0.1 * f, 5e-4);  // written with three decimals
	EXPECT_NEAR(atof(Cell("E", rows.front().nRow)), 0.4 * f, 5e-4);
	CFemModelingCalc fem(&dm, calc.get());
	long nZero = 0;
	for (const auto& row : rows)
		if (fem.GetGirderNoByJointID(row.nJoint - 1) == 1)
		{
			++nZero;
			EXPECT_DOUBLE_EQ(atof(Cell("G", row.nRow)), 0.0);
		}
	EXPECT_GT(nZero, 0);
}

// The precise sheet holds every joint's lines from A1, the first joint's
// first; an unknown method writes nothing.
TEST_F(EtcBook, ExpansionJointSheets)
{
	dm.GetCalcData()->m_dConcConst[0] = 20e-5;  // εs
	dm.GetCalcData()->m_dConcConst[1] = 1.2e-5;  // α
	// The records are given by hand: with no bearing fixed there is no
	// fixed point to measure from, and the design keeps their lengths.
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			pBridge->GetGirder(g)->GetShoe(j)->SetDir(1);
	CDesignExpansionJoint* pJoint = calc->GetDesignExpansionJoint();
	pJoint->RemoveAll();
	for (const char* sz : {"A1", "A2"})
	{
		CExpansionJointData d;
		d.m_strName = sz;
		d.m_strModel = "UCF-80";
		d.m_dLength2 = 30000.0;
		d.m_dMoveAllow = 29.52;
		pJoint->InsertBridge(d);
	}
	CStringArray lines;
	long R = 1;
	pJoint->SetExpansionJoint(0);
	pJoint->GetTextExpansionJoint(&xl, 0, 0, R, lines);
	const long nPer = (long)lines.GetSize();

	ASSERT_TRUE(xl.SetActiveSheet("11. 신축이음검토(정밀식)"));
	pEtc->WriteExpansionJoint(0);
	EXPECT_NE(Cell("A", 1).Find("A1"), -1);
	EXPECT_NE(Cell("A", nPer + 1).Find("A2"), -1);
	EXPECT_TRUE(Cell("A", nPer).IsEmpty());
	EXPECT_FALSE(Cell("A", 2 * nPer - 1).IsEmpty());
	EXPECT_TRUE(Cell("A", 2 * nPer + 1).IsEmpty());
	EXPECT_NE(Cell("A", nPer - 1).Find("O.K"), -1);
	EXPECT_STREQ((LPCTSTR)pJoint->GetCheckSuccess(1), "O.K");

	ASSERT_TRUE(xl.SetActiveSheet("11. 신축이음검토(간편식)"));
	const CString strTitle = Cell("A", 1);
	pEtc->WriteExpansionJoint(2);
	EXPECT_STREQ((LPCTSTR)Cell("A", 1), (LPCTSTR)strTitle);
	EXPECT_TRUE(Cell("A", 2).IsEmpty());
	pEtc->WriteExpansionJoint(1);
	EXPECT_STREQ((LPCTSTR)Cell("A", 2), "A1");
	EXPECT_DOUBLE_EQ(atof(Cell("D", 3)), 25.92);
	EXPECT_STREQ((LPCTSTR)Cell("F", 3), "O.K");
}

// A calculation value that is not given leaves its own default in the
// design, the other value still taken from the calculation data.
TEST_F(EtcBook, ExpansionJointTakesEachGivenMaterialValue)
{
	CDesignExpansionJoint* pJoint = calc->GetDesignExpansionJoint();
	struct Case
	{
		double dShrinkage, dAlpha, dWantShrinkage, dWantAlpha;
	};
	for (const Case& c : {Case{0.0, 1.0e-5, CDesignExpansionJoint::kDefaultShrinkage, 1.0e-5},
	                      Case{27e-5, 0.0, 27e-5, CDesignExpansionJoint::kDefaultAlpha},
	                      Case{27e-5, 1.0e-5, 27e-5, 1.0e-5}})
	{
		pJoint->SetMaterial(3e-5, 50e-5);
		dm.GetCalcData()->m_dConcConst[0] = c.dShrinkage;
		dm.GetCalcData()->m_dConcConst[1] = c.dAlpha;
		ASSERT_TRUE(xl.SetActiveSheet("11. 신축이음검토(정밀식)"));
		pEtc->WriteExpansionJoint(0);
		EXPECT_EQ(pJoint->GetShrinkage(), c.dWantShrinkage) << c.dShrinkage << " " << c.dAlpha;
		EXPECT_EQ(pJoint->GetAlpha(), c.dWantAlpha) << c.dShrinkage << " " << c.dAlpha;
	}
}

// The simplified check fills a rich-text model on a worker thread without
// any window.
TEST(ExpansionJointCheck, SimplifiedLinesOnAWorker)
{
	CDesignExpansionJoint joint;
	CExpansionJointData d;
	d.m_strName = "A1";
	d.m_dLength1 = 30000.0;
	d.m_dMoveAllow = 25.0;
	joint.InsertBridge(d);
	CXvRichEdit edit;
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	std::thread worker([&] { joint.GetSimpleExpansionJointCheck(0, edit, &xl, 1); });
	worker.join();
	EXPECT_EQ(edit.GetSafeHwnd(), nullptr);
	const CString text = edit.GetText();
	EXPECT_NE(text.Find("25.920"), -1);
	EXPECT_NE(text.Find("N.G"), -1);
	EXPECT_STREQ((LPCTSTR)xl.GetXL("F2"), "N.G");
}

// Saved and recalculated by LibreOffice, every total of the camber sheet
// reads as Tabwerk computed it after the column and row deletions.
TEST_F(EtcBook, CamberTotalsInLibreOffice)
{
	GiveCamberNodes();
	ASSERT_TRUE(xl.SetActiveSheet("10. 솟음"));
	pEtc->WriteCamber();
	xl.Recalculate();
	const auto rows = camber_expansion_test::DataRows(xl, 2000);
	ASSERT_FALSE(rows.empty());
	velmo_test::ScratchDir scratch("camber-chapter");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "camber.xlsx").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "camber.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto csv = report_test::ReadCsv(scratch.Path() / "out" / "camber-10. 솟음.csv");
	for (const auto& row : rows)
	{
		ASSERT_GT(csv.size(), (size_t)row.nRow - 1) << log;
		ASSERT_GT(csv[(size_t)row.nRow - 1].size(), 6u);
		EXPECT_NEAR(std::atof(csv[(size_t)row.nRow - 1][6].c_str()), atof(Cell("G", row.nRow)), 1e-9) << row.nRow;
	}
}
