// The stiffener sheets saved as .xlsx and recalculated by LibreOffice:
// every formula cell as Tabwerk computed it.

#include "VelmoOutCalc/stiff/tests/StiffBookFixture.h"

#include "testsupport/ScratchDir.h"

#include <Tabwerk/XLSheet.h>

#include <cmath>
#include <string>

namespace stiff_libreoffice_test
{
using StiffLibreOffice = stiff_book::StiffBook;

TEST_F(StiffLibreOffice, LibreOfficeComputesTheSameCells)
{
	const char* names[] = {"web", "support", "jackup"};
	for (int i = 0; i < 3; ++i)
	{
		ASSERT_TRUE(xl.SetActiveSheet(xl.GetBook()->GetSheet(i).GetName().c_str()));
		ASSERT_TRUE(xl.SetSheetName(names[i], 100));
		pCell->ClearCellNames();
		pStiff->SetLines(0);
		if (i == 0)
		{
			CXLDesignStiff::WebPoint pt;
			pt.sSteelPre = "SM";
			pt.sSteelNum = "490";
			pt.sWebGrade = "SM490";
			pt.nDan = 2;
			pt.dF = 120.0;
			pt.dTau = 40.0;
			pt.dBvs = 150.0;
			pt.dTvs = 12.0;
			pt.dA = 1500.0;
			pt.dB = 1800.0;
			pt.dTw = 12.0;
			pt.dK = 60.0;
			pt.dBhs = 120.0;
			pt.dThs = 10.0;
			pStiff->WriteWebPoint(pt);
		}
		else if (i == 1)
		{
			CXLDesignStiff::SupportData d;
			d.sGrade = "SS400";
			d.dRMax = 1500.0;
			d.dB = 200.0;
			d.dL = 1800.0;
			d.dTs = 20.0;
			d.dD = 200.0;
			d.nRows = 3;
			d.dTw = 12.0;
			d.dFcag = 130.0;
			d.dFcal = 140.0;
			d.dFcao = 140.0;
			d.dLimit = 13.1;
			pStiff->WriteSupportSheet(d, 0);
		}
		else
		{
			CXLDesignStiff::JackUpData d;
			d.sGrade = "SM490";
			d.dRd = 600.0;
			d.dRl = 400.0;
			d.dB1 = 180.0;
			d.dB2 = 200.0;
			d.dL = 1500.0;
			d.dTs = 18.0;
			d.dD = 300.0;
			d.nRows = 2;
			d.nN = 2;
			d.nJacks = 2;
			d.dTw = 12.0;
			d.dFcag = d.dFcal = d.dFcao = 180.0;
			pStiff->WriteJackUpHeading(0);
			pStiff->WriteJackUpBody(d);
		}
	}
	xl.Recalculate();

	const velmo_test::ScratchDir scratch("stiffener-libreoffice");
	const auto dir = scratch.Path();
	ASSERT_TRUE(xl.SaveAs((dir / "stiff.xls").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(dir, "stiff.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	for (int i = 0; i < 3; ++i)
	{
		const auto rows = report_test::ReadCsv(dir / "out" / (std::string("stiff-") + names[i] + ".csv"));
		ASSERT_GE(rows.size(), 20u) << log;
		const CXLSheet& sheet = xl.GetBook()->GetSheet(i);
		long nChecked = 0;
		for (int r = 0; r < sheet.GetRowCount(); ++r)
			for (int c = 0; c < (int)sheet.m_Rows[r].m_Cells.size(); ++c)
			{
				const CXLCellData* p = sheet.FindCell(r, c);
				if (!p || !p->m_pFormula)
					continue;
				ASSERT_LT((size_t)r, rows.size());
				const std::string lo = (size_t)c < rows[r].size() ? rows[r][c] : std::string();
				if (p->m_Value.IsNumber())
					EXPECT_NEAR(std::atof(lo.c_str()), p->m_Value.m_dNumber,
					            1e-6 * (1 + std::abs(p->m_Value.m_dNumber)))
					    << names[i] << " row " << r + 1 << " col " << c + 1;
				else if (p->m_Value.IsText())
					EXPECT_EQ(lo, p->m_Value.m_strText) << names[i] << " row " << r + 1 << " col " << c + 1;
				++nChecked;
			}
		EXPECT_GT(nChecked, 20) << names[i];
	}
}
}  // namespace stiff_libreoffice_test
