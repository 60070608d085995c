#pragma once
// The report chapters of an analysed sample as the sample tests read them:
// a chapter written into a workbook of its own and recalculated, its named
// cells read back as numbers, and the girder sections in the order the weld
// tables list them, each at the place of its largest shear.

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace sample_sheet_probe
{
// One row of the weld tables: section nSec, its largest shear on girder nG
// at dSta; its plates looked up at dStaSec on side nSide; nSideAtShear the
// side that reads the plates where the shear acts.
struct SectionPlace
{
	long nSec = 0;
	long nG = -1;
	double dSta = 0.0;
	double dStaSec = 0.0;
	long nSide = 0;
	long nSideAtShear = 0;
};

// The girder sections of the first frame model, in the order of its frame
// sections (the weld tables' rows); a section placed on no girder fails.
inline std::vector<SectionPlace> SectionPlaces(CFemModelingCalc& fem, CFEMManage* pFEM)
{
	std::vector<SectionPlace> v;
	for (long n = 0; pFEM != nullptr && n < pFEM->GetFrameSectionSize(); ++n)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(n);
		if (pSec->m_nKind != 0)
			continue;
		SectionPlace p;
		p.nSec = std::atol(pSec->m_szName);
		fem.GetMaxForcePositionOfSection(p.nSec, p.nG, p.dSta, 0, 2, 1);
		if (p.nG < 0)
		{
			ADD_FAILURE() << "section " << p.nSec << " has no place of largest shear";
			continue;
		}
		p.dStaSec = fem.GetStationSecJewon(p.nSec, p.nG, p.dSta, p.nSide);
		p.nSideAtShear = std::fabs(p.dSta - p.dStaSec) < 0.5 ? p.nSide : -p.nSide;
		v.push_back(p);
	}
	return v;
}

// The number in the cell the writer named `name` (a failure where there is
// no such cell or no number in it).
inline double Number(CVelmoOutCalcXL* pCalcXL, CXLControl& xl, const std::string& name)
{
	EXPECT_TRUE(pCalcXL->HasCellRef(name.c_str())) << name;
	const CXLValue v = section_sheet_probe::ValueAt(xl, std::string(pCalcXL->GetCellRef(name.c_str())));
	EXPECT_TRUE(v.IsNumber()) << name;
	return v.m_dNumber;
}

// Report 5.2's stress tables written into xl of their own and recalculated.
inline void WriteWeldStresses(CVelmoOutCalcStd& std, CXLControl& xl)
{
	ASSERT_TRUE(xl.NewXL());
	CXLWeldingCheck* pWeld = std.GetWeldingCheck();
	pWeld->m_pXL = &xl;
	std.GetVelmoOutCalcXL()->ClearCellNames();
	pWeld->m_nRow = 1;
	pWeld->WriteWeldStress();
	xl.Recalculate();
}

// Check list 7 (the flange-to-web welds) written into xl of its own and
// recalculated.
inline void WriteWeldCheckList(CVelmoOutCalcStd& std, CXLControl& xl)
{
	ASSERT_TRUE(xl.NewXL());
	CXLCheckListSection* pSheet = std.GetXLCheckListSection();
	ASSERT_NE(pSheet, nullptr);
	pSheet->m_pXL = &xl;
	std.GetVelmoOutCalcXL()->ClearCellNames();
	pSheet->WriteWeldCheck();
	xl.Recalculate();
}

// Report 8's stud chapter written into xl of its own and recalculated.
inline void WriteStudChapter(CVelmoOutCalcStd& std, CXLControl& xl)
{
	ASSERT_TRUE(xl.NewXL());
	CXLDesignStud* pStud = std.GetDesignStud();
	pStud->m_pXL = &xl;
	std.GetVelmoOutExcel()->m_nProgress = 0;
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	pStud->WriteStudDesign();
	xl.Recalculate();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
}

// Report 5.1 written for one splice of the section splice list alone (an
// entry: girder in x, station in y) into xl of its own and recalculated; the
// list is given back whole.
inline void WriteSpliceChapter(CDataManage* pDM, CVelmoOutCalcStd& std, CVector entry, CXLControl& xl)
{
	CVectorArray& list = pDM->GetCalcData()->GetSectionSpliceList();
	const CVectorArray all = list;
	list.RemoveAll();
	list.Add(entry);
	CXLSpliceCheck check(&std, std.GetVelmoOutCalcXL());
	const bool bNew = xl.NewXL();
	if (bNew)
	{
		check.m_pXL = &xl;
		std.GetVelmoOutExcel()->m_nProgress = 0;
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		check.WriteFieldSplice();
		xl.Recalculate();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
	}
	list = all;
	ASSERT_TRUE(bNew);
}
}  // namespace sample_sheet_probe
