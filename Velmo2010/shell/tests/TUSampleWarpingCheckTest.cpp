// The warping-torsion sheet of the design check list on the TU-girder
// sample, as a checking engineer reads it: every section type's warping
// constant from its steel plates, the steel's modulus of the design
// conditions and a ratio α that decides the check.
#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoData/bridge/CalcData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class TUSampleWarpingCheck : public AnalysedSampleFixture
{
protected:
	TUSampleWarpingCheck() : AnalysedSampleFixture("sample-tu.brp", "tu sample warping check") {}

	CXLValue Value(long r, int nCol) { return m_xl.GetBook()->GetValue(m_xl.GetActiveSheetIndex(), (int)r - 1, nCol); }
	std::string Text(long r, int nCol) { return std::string(m_xl.GetXL(CXLControl::GetCellStr(r - 1, nCol))); }

	CXLControl m_xl{0};
};
}  // namespace

// The section values of a TU girder hold no warping constant, and every line
// read Iw 0 and "입력 없음: Es·Iw": the check list asked for a warping check
// it could not decide.  Iw is now worked out from each section's plates,
// h²·Iu·Il/(Iu + Il), and α follows; Es is the steel's modulus the section
// stresses take, not the deck rebar's.
TEST_F(TUSampleWarpingCheck, EverySectionHasItsWarpingConstantAndARatio)
{
	ASSERT_TRUE(m_pBridge->IsTUGir());
	CVelmoOutCalcStd std(m_pDM, m_pCalc, nullptr);
	CXLCheckListFloor* pFloor = std.GetXLCheckListFloor();
	ASSERT_NE(pFloor, nullptr);
	ASSERT_TRUE(m_xl.NewXL());
	pFloor->m_pXL = &m_xl;
	pFloor->WriteWarpingCheck();
	m_xl.Recalculate();

	// The plates of each section type at its governing place, as the sheet
	// finds them.
	struct Plates
	{
		double Bu, Tu, Bl, Tl, Hw;
	};
	std::vector<Plates> arrPlates;
	CFemModelingCalc fem(m_pDM, m_pCalc);
	checklist_sections::ForEachGirderSectionPlace(m_pCalc->GetModelingFemData(0), fem,
	                                              [&](long, long nSec, long nG, double dSta) {
		                                              checklist_sections::SectionCoefficientsAtPlace(fem, nSec, nG, dSta);
		                                              arrPlates.push_back({fem.GetMapValueSecCo(sec_key::kFlangeWUp),
		                                                                   fem.GetMapValueSecCo(sec_key::kFlangeTUp),
		                                                                   fem.GetMapValueSecCo(sec_key::kFlangeWDn),
		                                                                   fem.GetMapValueSecCo(sec_key::kFlangeTDn),
		                                                                   fem.GetMapValueSecCo(sec_key::kWebH)});
	                                              });
	ASSERT_FALSE(arrPlates.empty());
	constexpr long kFirstRow = 13;
	constexpr int kColL = 4, kColEs = 8, kColIw = 13, kColG = 18, kColK = 22, kColAlpha = 27, kColRemark = 30;
	for (size_t i = 0; i < arrPlates.size(); ++i)
	{
		const long r = kFirstRow + (long)i;
		SCOPED_TRACE(Text(r, 0));
		EXPECT_EQ(Text(r, 0), "단면-" + std::to_string(i + 1));
		const Plates& p = arrPlates[i];
		ASSERT_GT(p.Tu * p.Tl * p.Hw, 0.0);
		const double Iu = p.Tu * p.Bu * p.Bu * p.Bu / 12.0, Il = p.Tl * p.Bl * p.Bl * p.Bl / 12.0;
		const double h = p.Hw + (p.Tu + p.Tl) / 2.0;
		const CXLValue iw = Value(r, kColIw);
		ASSERT_TRUE(iw.IsNumber());
		EXPECT_NEAR(iw.m_dNumber, h * h * Iu * Il / (Iu + Il), 1e-9 * iw.m_dNumber);
		EXPECT_EQ(Value(r, kColEs).m_dNumber, m_pDM->GetCalcData()->GetElasticModulusSteel());
		const CXLValue alpha = Value(r, kColAlpha);
		ASSERT_TRUE(alpha.IsNumber()) << Text(r, kColAlpha);
		const double L = Value(r, kColL).m_dNumber, G = Value(r, kColG).m_dNumber, K = Value(r, kColK).m_dNumber;
		EXPECT_NEAR(alpha.m_dNumber, L * std::sqrt(G * K / (Value(r, kColEs).m_dNumber * iw.m_dNumber)),
		            1e-9 * alpha.m_dNumber);
		EXPECT_EQ(Text(r, kColRemark),
		          alpha.m_dNumber > 10.0 ? "순수비틀림에 대해서만 검토" : "별도의 뒴비틀림에 대한 검토요망");
	}
	EXPECT_EQ(Text(kFirstRow + (long)arrPlates.size(), 0), "");
}
