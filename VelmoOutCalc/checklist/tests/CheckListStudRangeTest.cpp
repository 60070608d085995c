// The shear connector sheet on a girder that the frame numbering gives a
// single joint: the rule row's largest and smallest used spacings range over
// that one cell.
#include "VelmoOutCalc/checklist/XLCheckListStud.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace checklist_stud_range
{
TEST(StudSheetRange, OneJointGirderRangesOverOneCell)
{
	report_test::TestApp();
	CDataManage dm;
	// One cross beam a girder and nothing else on the joint list.
	const double dMid = (velmo_test::kFixtureSupportSta[0] + velmo_test::kFixtureSupportSta[1]) / 2.0;
	velmo_test::MakeVariantBridge(dm, 4, 1, {dMid});
	auto calc = std::make_unique<CVelmoCalcStd>(&dm);
	CFemModelingCalc fem(&dm, calc.get());
	long nFirst = 0, nLast = -1;
	fem.GetJointRangeByGirder(0, nFirst, nLast);
	ASSERT_EQ(nFirst, nLast);

	auto pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
	CXLCheckListStud* pSheet = pStd->GetXLCheckListStud();
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	pSheet->m_pXL = &xl;
	pSheet->WriteStudCheck();
	const int nRule = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount();
	// The one joint row is row 6.
	EXPECT_EQ(xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), nRule - 1, 5), "=MAX(AH6:AH6)");
	EXPECT_EQ(xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), nRule - 1, 15), "=MIN(AH6:AH6)");
	EXPECT_EQ(nRule, 6 + 5);
}
}  // namespace checklist_stud_range
