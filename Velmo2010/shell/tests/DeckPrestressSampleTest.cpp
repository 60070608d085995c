// The transverse prestress of the deck of sample C (TU girders 2 × 35 m, a
// deck prestressed across the bridge), worked by hand for the slab between
// the girders and the left cantilever from the design's own inputs, by the
// approximate loss formulas of 도로교설계기준 (콘크리트교편, 프리스트레스의
// 손실; 저이완 강연선, 포스트텐션): 1 m strip, N, mm, MPa, compression positive.
//   fpj = min(0.8 fpu, 0.9 fpy); friction ΔfpF = fpj (k X + μ α);
//   set: Δp = fpj Ap m ·(k X + μ α)/X, lset = √(Δ Ap m Ep/Δp), ΔP = 2 Δp lset,
//     at the section 2 Δp (lset − X)/(Ap m) while lset ≥ X, else 0;
//   fcgp = Pt/A + Pt e²/I − Md1 e/I, ΔfpES = 0.5 (Ep/Ec) fcgp;
//   ΔfpSH = 0.8 (119 − 1.05 RH); ΔfpCR = 12 fcgp − 7 fcds, fcds = Md2/Z;
//   ΔfpR = 35 − 0.07 ΔfpF − 0.1 ΔfpES − 0.05 (ΔfpSH + ΔfpCR);
//   fpe = fpj − ΔfpF − Δfan − ΔfpES − ΔfpSH − ΔfpCR − ΔfpR.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
double Value(const CCalcFloor::DeckMap& map, const char* szKey)
{
	double d = std::nan("");
	map.Lookup(szKey, d);
	return d;
}

TEST(DeckPrestressSample, LossesAndFibreStressesWorkedByHand)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-tu.brp";
	ShellTestSetUp();
	const QString dir = ShellTestDir() + "/deck prestress sample";
	QDir().mkpath(dir);
	const QString path = dir + "/sample-tu.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	QDir(dir).removeRecursively();
	CDataManage* pDM = doc.m_pDataManage;
	CDararIzidurApp* pBridge = pDM->GetBridge();
	const CCalcData* p = pDM->GetCalcData();
	ASSERT_TRUE(pBridge->IsTUGir());

	CCalcFloor floor(pDM);
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CStringArray lines;
	floor.CalcSlabLeftDeadLoad(lines);
	floor.CalcSlabRightDeadLoad(lines);
	floor.CalcSlabCenterDeadLoad(lines);
	floor.SetDesignLoads();

	// The sample's strands: 4 × 98.71 mm² a tendon every 500 mm (m = 2 a
	// metre), fpu 1860, fpy 1570, Ep 200,000, k 0.005/m, μ 0.25/rad, set Δ = 6
	// mm, RH 70 %; Ec 29,315; slab T = 300 without haunch.
	const _CALC_TENDON& ps = p->m_Tendon;
	ASSERT_DOUBLE_EQ(ps.m_dFpu, 1860.0);
	ASSERT_DOUBLE_EQ(ps.m_dFpy, 1570.0);
	ASSERT_EQ(ps.m_nStrandsPerSet, 4);
	ASSERT_DOUBLE_EQ(p->m_dTendonCTC, 500.0);
	ASSERT_DOUBLE_EQ(ps.m_dAnchorSet, 6.0);
	ASSERT_DOUBLE_EQ(ps.m_dHumidity, 70.0);
	const double fpu = ps.m_dFpu, fpy = ps.m_dFpy, Ep = ps.m_dEp, Ec = p->m_dEc;
	const double Ap = ps.m_nStrandsPerSet * ps.m_dArea, m = 1000.0 / p->m_dTendonCTC, Apm = Ap * m;
	for (long nPart : {2L, 0L})
	{
		SCOPED_TRACE(nPart);
		CCalcFloor::DeckMap map;
		floor.CalcPreStress(map, nPart);
		const double t = Value(map, "Slab_Thick"), X = Value(map, "X"), alpha = Value(map, "Alpha");
		const double Lps = Value(map, "Length_SlabToPS");
		const double Md1 = Value(map, "MomentPreDeadLoad"), Md2 = Value(map, "MomentPostDeadLoad");
		const double MD = Value(map, "DesignLoad");
		const double A = 1000.0 * t, I = 1000.0 * t * t * t / 12.0, Z = 1000.0 * t * t / 6.0, e = std::fabs(t / 2.0 - Lps);
		const double fpj = std::min(0.8 * fpu, 0.9 * fpy);
		const double kxua = ps.m_dWobble * X / 1000.0 + ps.m_dCurvature * alpha;
		const double dfF = fpj * kxua;
		const double dp = fpj * Apm * kxua / X;
		const double lset = std::sqrt(ps.m_dAnchorSet * Apm * Ep / dp);
		const double dfan = lset < X ? 0.0 : 2.0 * dp * (lset - X) / Apm;
		const double Pt = (fpj - dfF - dfan) * Apm;
		const double fcgp = Pt / A + Pt * e * e / I - Md1 * e / I;
		const double dfES = 0.5 * Ep / Ec * fcgp;
		const double dfSH = 0.8 * (119.0 - 1.05 * ps.m_dHumidity);
		const double dfCR = 12.0 * fcgp - 7.0 * Md2 / Z;
		const double dfR = 35.0 - 0.07 * dfF - 0.1 * dfES - 0.05 * (dfSH + dfCR);
		const double fpt = fpj - dfF - dfan - dfES, fpe = fpt - dfSH - dfCR - dfR;
		// fpj = min(1488, 1413) = 1413 and ΔfpSH = 0.8·(119 − 73.5) = 36.4 both
		// places.  Span (X = 16,607 to mid-deck, α = 0.2239, e = |150 − 200| =
		// 50): ΔfpF = 196.44, lset = 10,072 < X so no set loss, fcgp = 3.650,
		// ΔfpES = 12.45, ΔfpCR = 40.60, ΔfpR = 16.15: fpe = 1,110.96 MPa.
		// Left cantilever (X = 2,697 at the left girder, α = 0.0186, e = 30):
		// ΔfpF = 25.61, lset = 11,240 > X: Δfan = 162.29, fcgp = 3.354,
		// ΔfpES = 11.44, ΔfpCR = 29.99, ΔfpR = 28.74: fpe = 1,118.52 MPa.
		EXPECT_NEAR(fpj, 1413.0, 1e-9);
		EXPECT_NEAR(fpe, nPart == 2 ? 1110.96 : 1118.52, 0.01);
		EXPECT_NEAR(dfan, nPart == 2 ? 0.0 : 162.29, 0.01);
		EXPECT_NEAR(Value(map, "AllowTension"), fpj, 1e-9);
		EXPECT_NEAR(Value(map, "Fpf"), dfF, 1e-9);
		EXPECT_NEAR(Value(map, "Lset"), lset, 1e-6);
		EXPECT_NEAR(Value(map, "Fan"), dfan, 1e-9);
		EXPECT_NEAR(Value(map, "Fci"), fcgp, 1e-9);
		EXPECT_NEAR(Value(map, "Fpel"), dfES, 1e-9);
		EXPECT_NEAR(Value(map, "Fpsh"), dfSH, 1e-9);
		EXPECT_NEAR(Value(map, "Fpcr"), dfCR, 1e-9);
		EXPECT_NEAR(Value(map, "Fpr"), dfR, 1e-9);
		EXPECT_NEAR(Value(map, "Fpe"), fpe, 1e-9);
		// Fibres y = t/2 from the centroid: in the span the tendon lies below
		// the centroid and the loads sag; over the girders both turn over.
		const double Pl = fpt * Apm, Pe = fpe * Apm, s = nPart == 2 ? 1.0 : -1.0;
		EXPECT_NEAR(Value(map, "PSUpperLoad"), Pl / A - s * (Pl * e - Md1) * t / 2.0 / I, 1e-9);
		EXPECT_NEAR(Value(map, "PSLowerLoad"), Pl / A + s * (Pl * e - Md1) * t / 2.0 / I, 1e-9);
		EXPECT_NEAR(Value(map, "PSUpperLoadD"), Pe / A - s * (Pe * e - MD) * t / 2.0 / I, 1e-9);
		EXPECT_NEAR(Value(map, "PSLowerLoadD"), Pe / A + s * (Pe * e - MD) * t / 2.0 / I, 1e-9);
	}
}
}  // namespace
