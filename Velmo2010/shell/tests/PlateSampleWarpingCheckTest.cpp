// The warping-torsion sheet of the design check list on the plate-girder
// sample (4 girders, spans 40 + 50 + 40 m): one line per section type with
// the plates of that section.  Section 1 is the girders' end drop (flanges
// 800 × 24, web 1752 × 24) over the last 2.5 m at either abutment, section 2
// the full girder (web 1952 × 24).  The end drop's largest moment stands
// where its stretch ends and the full web begins, 2.5 m from the bearing.
#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoData/bridge/CalcData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>

#include <cmath>
#include <string>

namespace
{
class PlateSampleWarpingCheck : public AnalysedSampleFixture
{
protected:
	PlateSampleWarpingCheck() : AnalysedSampleFixture("sample-plate.brp", "plate sample warping check") {}

	CXLValue Value(long r, int nCol) { return m_xl.GetBook()->GetValue(m_xl.GetActiveSheetIndex(), (int)r - 1, nCol); }
	std::string Text(long r, int nCol) { return std::string(m_xl.GetXL(CXLControl::GetCellStr(r - 1, nCol))); }

	CXLControl m_xl{0};
};
}  // namespace

// The end drop's line read the plates at its governing place on no side,
// those of the full web starting there: K 16,367,616 mm⁴ and Iw 1.99914e15
// mm⁶, the full girder's, and α 2.248 where the report's warping chapter
// gives the end drop 2.430.  Each line now has its own section's plates.
// K = Σ b·t³/3; Iw = h²·If1·If2/(If1 + If2) with h the distance of the
// flange centroids and If = t·b³/12 of each flange.
TEST_F(PlateSampleWarpingCheck, EachSectionLineHasItsOwnPlates)
{
	CVelmoOutCalcStd std(m_pDM, m_pCalc, nullptr);
	CXLCheckListFloor* pFloor = std.GetXLCheckListFloor();
	ASSERT_NE(pFloor, nullptr);
	ASSERT_TRUE(m_xl.NewXL());
	pFloor->m_pXL = &m_xl;
	pFloor->WriteWarpingCheck();
	m_xl.Recalculate();

	constexpr long kFirstRow = 13;
	constexpr int kColL = 4, kColIw = 13, kColK = 22, kColAlpha = 27;
	const double E = m_pDM->GetCalcData()->GetElasticModulusSteel(), G = m_pDM->GetCalcData()->m_dShearModulus;
	ASSERT_EQ(E, 210000.0);
	ASSERT_EQ(G, 81000.0);
	const double If = 24.0 * std::pow(800.0, 3) / 12.0;
	const struct
	{
		double dWeb, dSpan;
	} kSections[] = {{1752.0, 40000.0}, {1952.0, 50000.0}};
	for (int i = 0; i < 2; ++i)
	{
		const long r = kFirstRow + i;
		SCOPED_TRACE(Text(r, 0));
		EXPECT_EQ(Text(r, 0), "단면-" + std::to_string(i + 1));
		const double hw = kSections[i].dWeb, h = hw + 24.0;
		const double K = (800.0 + 800.0 + hw) * std::pow(24.0, 3) / 3.0, Iw = h * h * If / 2.0;
		EXPECT_NEAR(Value(r, kColK).m_dNumber, K, 1e-6 * K);
		EXPECT_NEAR(Value(r, kColIw).m_dNumber, Iw, 1e-9 * Iw);
		EXPECT_EQ(Value(r, kColL).m_dNumber, kSections[i].dSpan);
		const CXLValue alpha = Value(r, kColAlpha);
		ASSERT_TRUE(alpha.IsNumber()) << Text(r, kColAlpha);
		EXPECT_NEAR(alpha.m_dNumber, kSections[i].dSpan * std::sqrt(G * K / (E * Iw)), 1e-9 * alpha.m_dNumber);
	}
	// The end drop: K = 3352 · 24³/3, α = 2.4295 as the report gives it.
	EXPECT_DOUBLE_EQ(Value(kFirstRow, kColK).m_dNumber, 15446016.0);
	EXPECT_NEAR(Value(kFirstRow, kColAlpha).m_dNumber, 2.4295, 5e-5);
	EXPECT_EQ(Text(kFirstRow + 2, 0), "");
}
