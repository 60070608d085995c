// The fatigue road and structure types from end to end: picked in the
// combos of step 30053, saved with the project's data and the steps'
// states, opened again into a fresh project, and read back by
// the three outputs that take them: report chapter 9.1, the stud fatigue
// of chapter 8 (5) and check-list item 11.
#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include "Entravo/calc/CalcFatigue.h"
#include "Entravo/calc/tests/CalcStepFixture.h"
#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSangSeDo.h>

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What the project file holds of these modules, in its own order.
struct SavedProject
{
	std::vector<BYTE> data, steps;
};

// The sample bridge opened on step 30053, the types picked in its combos,
// the step left (its values taken), then saved.
SavedProject PickAndSave(int nRoad, int nStructure)
{
	calc_step_test::CalcProject p;
	p.Open(30053);
	auto* pStep = p.Step<CCalcFatigue>(30053);
	EXPECT_NE(pStep, nullptr);
	if (pStep == nullptr)
		return {};
	pStep->GetComboRoad().SetCurSel(nRoad);
	pStep->GetComboStructure().SetCurSel(nStructure);
	pStep->OnSelchangeType();
	p.Open(30052);
	SavedProject saved;
	saved.data = velmo_test::StoreRoot(p.data);
	saved.steps = velmo_test::StoreBytes([&](CArchive& ar) { p.std.Serialize(ar); });
	return saved;
}

// A fresh project into which the saved one is opened, with its frame
// models built again, as opening and the frame step do; the outputs read it.
struct ReopenedProject
{
	explicit ReopenedProject(const SavedProject& saved)
	{
		report_test::TestApp();
		velmo_test::LoadRoot(dm, saved.data);
		velmo_test::LoadBytes(saved.steps, [&](CArchive& ar) { steps.Serialize(ar); });
		velmo_test::RunTransverse(dm, calc);
		CFemModelingCalc fem(&dm, &calc);
		bModels = fem.MakeFrameModeling() != FALSE;
		const long nElem = calc.GetModelingFemData(0)->GetElementSize();
		calc.MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc.m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
		out = std::make_unique<CVelmoOutCalcStd>(&dm, &calc, nullptr);
	}
	// A named cell of the report or stud book as shown after recalculation.
	std::string Named(CXLControl& xl, const char* szName)
	{
		xl.Recalculate();
		const CString ref = out->GetVelmoOutCalcXL()->GetCellRef(szName);
		return ref.IsEmpty() ? std::string("<none>") : std::string(xl.GetXL(ref));
	}

	CDataManage dm;
	CVelmoCalcStd calc{&dm};
	CGeneralBaseStd steps{&dm, &calc};
	std::unique_ptr<CVelmoOutCalcStd> out;
	bool bModels = false;
};
}  // namespace

TEST(FatigueTypesChain, PickedInTheStepSavedReopenedAndReadByEveryOutput)
{
	struct Case
	{
		int nRoad, nStructure;
		const char *szRoad, *szPath;
		const char *szDB, *szDL;       // first detail, category B
		const char* szStudCount;       // the DB cycle count of the stud fatigue
	};
	const Case cases[] = {
	    {1, 0, "기타도로", "다재하경로", "344", "344", "500000"},
	    {0, 1, "주간선도로", "단재하경로", "112", "161", "2000000이상"},
	    {1, 1, "기타도로", "단재하경로", "274", "274", "500000"},
	    {0, 0, "주간선도로", "다재하경로", "126", "203", "2000000이상"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.nRoad) + "/" + std::to_string(c.nStructure));
		const SavedProject saved = PickAndSave(c.nRoad, c.nStructure);
		ASSERT_FALSE(saved.data.empty());
		ReopenedProject q(saved);
		ASSERT_TRUE(q.bModels);
		EXPECT_EQ(q.dm.GetCalcData()->m_nFatigueRoad, c.nRoad);
		EXPECT_EQ(q.dm.GetCalcData()->m_nFatigueStructure, c.nStructure);

		// Report 9.1: the road and loading-path texts and the ranges of the
		// first check section.
		{
			CXLControl xl;
			ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
			ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
			CXLUsingCheck* pUsing = q.out->GetUsingCheck();
			pUsing->SetXLControl(&xl);
			pUsing->WriteFatigue();
			EXPECT_EQ(q.Named(xl, "도로형태"), c.szRoad);
			EXPECT_EQ(q.Named(xl, "재하경로"), c.szPath);
			EXPECT_EQ(std::atof(q.Named(xl, "SEC1_1_DB").c_str()), std::atof(c.szDB));
			EXPECT_EQ(std::atof(q.Named(xl, "SEC1_1_DL").c_str()), std::atof(c.szDL));
		}
		// The stud fatigue: the cycle count by road class.
		{
			CXLControl xl;
			ASSERT_TRUE(xl.NewXL());
			CXLDesignStud* pStud = q.out->GetDesignStud();
			pStud->m_pXL = &xl;
			pStud->WriteStudDesign();
			EXPECT_EQ(q.Named(xl, "DB_COUNT"), c.szStudCount);
		}
		// Check-list item 11: the first detail's DB and DL ranges.
		{
			CXLControl xl;
			ASSERT_TRUE(xl.NewXL());
			xl.SetNumberFormat(0, 0, 65535, 255, "###0.000");
			CXLCheckListUsing* pWriter = q.out->GetXLCheckListUsing();
			pWriter->m_pXL = &xl;
			pWriter->WriteFatigueCheck();
			EXPECT_EQ(std::string(xl.GetXL("AF9")), c.szDB);
			EXPECT_EQ(std::string(xl.GetXL("AJ9")), c.szDL);
		}
	}
}
