#pragma once

// The stress bridge with a section-check writer on a new book, as the
// chapter tests open it, and the section records of its girders.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <gtest/gtest.h>
#include <memory>

namespace section_sheet_probe
{

template <class TCheck>
class SectionBook : public velmo_test::StressBridge
{
protected:
	// The bridge, the writer on a new book of sheet 1, one sheet for all
	// girders.
	void OpenBook()
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pCalcXL = pStd->GetVelmoOutCalcXL();
		pCheck = std::make_unique<TCheck>(pStd.get(), pCalcXL);
		ASSERT_TRUE(xl.NewXL());
		pCheck->SetXLControl(&xl);
		pStd->GetVelmoOutExcel()->m_nSheetNo = 1;
		pStd->GetVelmoOutExcel()->m_nProgress = 10;
		dm.GetOwnGlobalOption()->m_nReportSheetGirder[3] = 0;
	}

	// Section 1 from the first support to 40,000 on every girder, section 2
	// from there on; the records number them from 0, as the stress preparation
	// does (the frame section's name less 1).
	void GiveSectionRecords()
	{
		pStd->GetFemModelingCalc()->MakeMaxMinForceDB();
		const long nGirders = dm.GetBridge()->GetGirdersu();
		calc->m_vByundanInfo.assign((size_t)nGirders, {});
		for (long g = 0; g < nGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (double dSta : {pGir->GetBxOnJijum(0)->GetStation(), 40000.0, pGir->GetBxOnJijum(3)->GetStation()})
			{
				CDanMyunProp rec(calc.get(), pGir->GetBxByStation(dSta, BX_CROSSBEAM_VBRACING));
				rec.m_JewonRight.m_nIndex = dSta < 40000.0 ? 0 : 1;  // numbered from 0
				rec.m_JewonRight.m_bUsed = 1;
				calc->m_vByundanInfo[(size_t)g].push_back(rec);
			}
		}
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCalcXL = nullptr;
	std::unique_ptr<TCheck> pCheck;
	CXLControl xl;
	CStringArray arrSheet;
};

} // namespace section_sheet_probe
