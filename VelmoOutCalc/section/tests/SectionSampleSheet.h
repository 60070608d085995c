#pragma once

// The sample girder bridge with a section-check writer on the report's
// cell writer, as the block tests open it; each test makes its own book.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/tests/GirderFixture.h>
#include <gtest/gtest.h>
#include <memory>

namespace section_sheet_probe
{

template <class TWriter>
class SampleSheet : public ::testing::Test
{
protected:
	void OpenSample()
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pCell = pStd->GetVelmoOutCalcXL();
		pWriter = std::make_unique<TWriter>(pStd.get(), pCell);
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCell = nullptr;
	std::unique_ptr<TWriter> pWriter;
	CXLControl xl{0};
};

} // namespace section_sheet_probe
