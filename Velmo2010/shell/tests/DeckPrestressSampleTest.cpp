// The transverse prestress of the deck of sample C (TU girders 2 × 35 m, a
// deck prestressed across the bridge), worked by hand for the slab between
// the girders and the left cantilever from the design's own inputs, by the
// approximate loss formulas of 도로교설계기준 (콘크리트교편, 프리스트레스의
// 손실; 저이완 강연선, 포스트텐션): 1 m strip, N, mm, MPa, compression positive.
//   fpj = min(0.8 fpu, 0.9 fpy); friction ΔfpF = fpj (k X + μ α);
//   set: Δp = fpj Ap m ·(k X + μ α)/X, lset = √(Δ Ap m Ep/Δp), ΔP = 2 Δp lset,
//     at the section 2 Δp (lset − X)/(Ap m) while lset ≥ X, else 0;
//   fcgp = Pt/A + Pt e²/I − Md1 e/I, ΔfpES = 0.5 (Ep/Ec) fcgp;
//   ΔfpSH = 0.8 (119 − 1.05 RH); ΔfpCR = 12 fcgp − 7 fcds, fcds = Md2 e/I;
//   ΔfpR = 35 − 0.07 ΔfpF − 0.1 ΔfpES − 0.05 (ΔfpSH + ΔfpCR);
//   fpe = fpj − ΔfpF − Δfan − ΔfpES − ΔfpSH − ΔfpCR − ΔfpR.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
		const double A = 1000.0 * t, I = 1000.0 * t * t * t / 12.0, e = std::fabs(t / 2.0 - Lps);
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
		const double dfCR = 12.0 * fcgp - 7.0 * Md2 * e / I;
		const double dfR = 35.0 - 0.07 * dfF - 0.1 * dfES - 0.05 * (dfSH + dfCR);
		const double fpt = fpj - dfF - dfan - dfES, fpe = fpt - dfSH - dfCR - dfR;
		// fpj = min(1488, 1413) = 1413 and ΔfpSH = 0.8·(119 − 73.5) = 36.4 both
		// places.  Span (X = 16,607 to mid-deck, α = 0.2239, e = |150 − 200| =
		// 50): ΔfpF = 196.44, lset = 10,072 < X so no set loss, fcgp = 3.650,
		// ΔfpES = 12.45, ΔfpCR = 42.73, ΔfpR = 16.04: fpe = 1,108.94 MPa.
		// Left cantilever, the far end of a tendon jacked at the right (X =
		// 30,517 from the right anchorage, α = 0.4479, e = 30): ΔfpF = 373.82,
		// lset = 9,898 < X so no set loss, fcgp = 2.806, ΔfpES = 9.57,
		// ΔfpCR = 31.62, ΔfpR = 4.48: fpe = 957.12 MPa.
		EXPECT_NEAR(fpj, 1413.0, 1e-9);
		EXPECT_NEAR(fpe, nPart == 2 ? 1108.94 : 957.12, 0.01);
		EXPECT_NEAR(X, nPart == 2 ? 16607.06 : 30517.40, 0.01);
		EXPECT_NEAR(dfan, 0.0, 0.01);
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

// The distribution bars of sample C's prestressed slab: each part takes the
// share 120 / √L (at most 67 %) of its own tension bars from its own design
// span (도로교설계기준, 배력철근), the end zone twice that.  The girders of
// the sample stand far apart: its cantilevers need the full 67 %, more
// than the span between the girders would give them.
TEST(DeckPrestressSample, DistributionBarsOfEachPartFromItsOwnSpan)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-tu.brp";
	ShellTestSetUp();
	const QString dir = ShellTestDir() + "/deck distribution sample";
	QDir().mkpath(dir);
	const QString path = dir + "/sample-tu.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	QDir(dir).removeRecursively();
	CDataManage* pDM = doc.m_pDataManage;
	CCalcData* p = pDM->GetCalcData();
	CCalcFloor floor(pDM);
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	floor.SetDesignLoads();
	double dRate[3] = {};
	for (long n = 0; n < 3; ++n)
	{
		SCOPED_TRACE(n);
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(n, map);
		const double L = deck_record::LengthCant(p, n);
		ASSERT_GT(L, 0.0);
		dRate[n] = std::min(67.0, 120.0 / std::sqrt(L / 1000.0));
		EXPECT_NEAR(Value(map, "Dead_L"), L, 1e-9);
		EXPECT_NEAR(Value(map, "Use_Rate"), dRate[n], 1e-9);
		const double As = deck_record::PsAreaTotal(p, n, 0);
		const double dMin = 0.002 * deck_record::WidthUnit(p, n) * deck_record::ThickSlab(p, n);
		EXPECT_NEAR(deck_record::AsReqDist(p, n), std::max(As * dRate[n] / 100.0, dMin), 1e-9);
		EXPECT_NEAR(deck_record::AsReqEndDist(p, n), 2.0 * deck_record::AsReqDist(p, n), 1e-9);
		std::printf("  part %ld: L = %.1f mm, share %.2f %%, As = %.1f, Asreq = %.1f, end %.1f mm2\n", n, L, dRate[n], As,
		            deck_record::AsReqDist(p, n), deck_record::AsReqEndDist(p, n));
	}
	EXPECT_DOUBLE_EQ(dRate[0], 67.0);
	EXPECT_DOUBLE_EQ(dRate[1], 67.0);
	EXPECT_LT(dRate[2], 67.0);
}

// The stress check of the slab between the girders of sample C on its
// solved cantilever model, worked by hand (도로교설계기준, 프리스트레스트
// 콘크리트 사용하중 응력 검토): at the midpoint and over the girders each
// section takes its own moments with their signs (sagging positive) and
// the tendon's level there, P/A − P·es·yt/I + M·yt/I on top and
// P/A + P·es·yb/I − M·yb/I below; compression ≤ 0.55 fci / 0.4 fck,
// tension by its size ≤ 1.4 (transfer) / 0.5 √fck (service).
TEST(DeckPrestressSample, CentreSpanStressCheckOnTheSolvedModelWorkedByHand)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-tu.brp";
	ShellTestSetUp();
	const QString dir = ShellTestDir() + "/deck prestress check";
	QDir().mkpath(dir);
	const QString path = dir + "/sample-tu.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	CDataManage* pDM = doc.m_pDataManage;
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CCalcData* p = pDM->GetCalcData();
	auto calc = std::make_unique<CVelmoCalcStd>(pDM);
	CFemCantileverCalc deck(pDM, calc.get());
	ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
	CFEMManage* pFEM = calc->GetCantileverFemData(0);
	CString szOut = (dir + "/deck01.ANL").toUtf8().constData();
	CString szError;
	ASSERT_TRUE(pFEM->SaveAsMidas((dir + "/deck.mct").toUtf8().constData()));
	ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
	CLoadMidasOutput reader(pFEM);
	ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
	QDir(dir).removeRecursively();

	CCalcFloor floor(pDM);
	CCalcFloor::DeckMap loss, check;
	floor.CalcPreStressLoss(calc.get(), loss, 2);
	floor.CalcPreStressCheck(calc.get(), check, 2);
	// The sample: T = 300 without haunch, tendons every 500 mm (2 a metre) of
	// 4 × 98.71 mm² (Ap = 789.68 mm²/m), ducts 190 × 70, Ep/Ec = 200,000 /
	// 29,314.9; layout crests H 120 over the girders, sags H 200 between;
	// fci 28, fck 40, tension rules "0.50 √(fci)" (as 1.4 is not named:
	// 0.5 √28 = 2.646) and "0.50 √(fck)" (3.162).
	ASSERT_DOUBLE_EQ(pBridge->m_dSlab[1], 300.0);
	ASSERT_DOUBLE_EQ(pBridge->GetStdMaxTendonHeight(), 200.0);
	ASSERT_DOUBLE_EQ(p->m_dTendonCTC, 500.0);
	const double Apm = 4.0 * 98.71 * 2.0;
	const double Pi = Value(loss, "Stress_Total") * Apm, Pe = Value(loss, "Time_EFJ") * Apm;
	// fpt = 1,209.548 and fpe = 1,105.166 MPa (both dead loads at the
	// midpoint): Pi = 955,156 N, Pe = 872,727 N.
	EXPECT_NEAR(Pi, 955155.5, 2.0);
	EXPECT_NEAR(Pe, 872727.5, 2.0);
	auto M = [&](const char* sz, BOOL bFar) { return floor.GetMemberForce(pFEM, sz, 1, 2, bFar); };
	// Midpoint (near ends), kN·m: BEFORE +13.995 (the overhangs' slab
	// outline taken at the tendon anchors too), AFTER +4.386 (the barriers
	// at their centroids, D1 in from the slab edges), LIVE +40.560 / −16.660
	// (the trucks at the design lane width of the straight road), CRASH
	// +4.100 / −12.538 (the barrier collision of the deck design, Pco at
	// 1.0 m above the pavement or 10 kN/m at the barrier top; tank, trailer,
	// wind, centrifugal 0): M_max = 63.041, M_min = −10.816.
	const double dMaxMid = M("BEFORE", FALSE) + M("AFTER", FALSE) + M("LIVE MAX", FALSE) + M("CRASH MAX", FALSE);
	const double dMinMid = M("BEFORE", FALSE) + M("AFTER", FALSE) + M("LIVE MIN", FALSE) + M("CRASH MIN", FALSE);
	EXPECT_NEAR(dMaxMid, 63.041, 1e-3);
	EXPECT_NEAR(dMinMid, -10.816, 1e-3);
	// Section at the midpoint, tendon at d = 300 − 200 = 100: A = 278,787.6,
	// yb = 153.804, yt = 146.196, I = 2.19293e9, es = +53.804 (below).
	//   P/A = 3.4261, Pi·es·yt/I = 3.4261, Pi·es·yb/I = 3.6044;
	//   top before = 3.4261 − 3.4261 + 13.995e6·146.196/I = 0.933,
	//   bottom before = 3.4261 + 3.6044 − 0.9815 = 6.049;
	//   design load: top +63.041 → 3.1304 − 3.1304 + 4.2027 = 4.203
	//   (compression governs), bottom −10.816 → 3.1304 + 3.2933 + 0.7586 =
	//   7.182.
	EXPECT_NEAR(Value(check, "Force_Top_Before"), 0.933, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Bot_Before"), 6.049, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Top_After"), 4.203, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Bot_After"), 7.182, 1e-3);
	// Over the girders (far ends): BEFORE −17.063, AFTER −19.415, LIVE MIN
	// −41.363, CRASH MIN −32.329: M_min = −110.170.
	EXPECT_NEAR(M("BEFORE", TRUE) + M("AFTER", TRUE) + M("LIVE MIN", TRUE) + M("CRASH MIN", TRUE), -110.170, 1e-3);
	// Section over the girder, tendon at the crest d = 300 − 120 = 180:
	//   net: An = 273,400, yn = 147.081, In = 2.22373e9; transformed: At =
	//   5,387.6, A = 278,787.6, yb = 147.717, yt = 152.283, I = 2.22946e9,
	//   es = −32.283 (above);
	//   top before = 3.4261 + 2.1062 − 17.063e6·152.283/I = 4.367,
	//   bottom before = 3.4261 − 2.0430 + 1.1305 = 2.514;
	//   design load M_min: top = 3.1304 + 1.9244 − 7.5252 = −2.470 (tension,
	//   2.470 ≤ 3.162 O.K), bottom = 3.1304 − 1.8667 + 7.2995 = 8.563.
	EXPECT_NEAR(Value(check, "Force_Top_Before_Girder"), 4.367, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Bot_Before_Girder"), 2.514, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Top_After_Girder"), -2.470, 1e-3);
	EXPECT_NEAR(Value(check, "Force_Bot_After_Girder"), 8.563, 1e-3);
	EXPECT_NEAR(Value(check, "Allow_Top_After_Girder"), 0.5 * std::sqrt(40.0), 1e-9);
	EXPECT_NEAR(Value(check, "Allow_Bot_After_Girder"), 16.0, 1e-9);
	EXPECT_NEAR(Value(check, "Allow_Top_Before"), 0.55 * 28.0, 1e-9);
	EXPECT_EQ(Value(check, "Missing_Input"), 0.0);
	for (const char* sz : {"OK_Top_Before", "OK_Bot_Before", "OK_Top_After", "OK_Bot_After", "OK_Top_Before_Girder",
	                       "OK_Bot_Before_Girder", "OK_Top_After_Girder", "OK_Bot_After_Girder"})
		EXPECT_EQ(Value(check, sz), 1.0) << sz;

	// A service tension of 0.25 √fck = 1.581 MPa is exceeded by the 2.470 MPa
	// over the girders: N.G there, the midpoint still O.K.
	p->m_sAllowRule[3] = "0.25 √(fck)";
	CCalcFloor::DeckMap strict;
	floor.CalcPreStressCheck(calc.get(), strict, 2);
	EXPECT_NEAR(Value(strict, "Allow_Top_After_Girder"), 0.25 * std::sqrt(40.0), 1e-9);
	EXPECT_EQ(Value(strict, "OK_Top_After_Girder"), 0.0);
	EXPECT_EQ(Value(strict, "OK_Top_After"), 1.0);

	// The ultimate check of the slab between the girders: the sample's strand
	// of fpy / fpu = 1570 / 1860 = 0.844 takes γp = 0.55 (콘크리트구조설계기준,
	// 부착 긴장재의 fps: 0.40 only from 0.85), the sample stores it, and
	// fps = fpu [1 − γp / β1 (ρp fpu / fck + d / dp ρ fy / fck)] with
	// β1 = 0.85 − 0.007 (40 − 28) = 0.766, Aps = 789.68, dp = 200.
	EXPECT_DOUBLE_EQ(p->m_Tendon.m_dGammaP, 0.55);
	CCalcFloor::DeckMap ult;
	floor.CalcCantileverUltimateLoadCheck(calc.get(), ult, 2);
	EXPECT_NEAR(Value(ult, "Beta"), 0.766, 1e-12);
	const double dRhoP = Apm / (1000.0 * 200.0);
	const double dD = Value(ult, "Slab_Th") - p->m_dCover[1];
	const double dRho = Value(ult, "Bar_Area") / (1000.0 * dD);
	const double fps = 1860.0 * (1.0 - 0.55 / 0.766 * (dRhoP * 1860.0 / 40.0 + dD / 200.0 * dRho * p->m_dFy / 40.0));
	EXPECT_NEAR(Value(ult, "Fps"), fps, 1e-6);
	// As = 2 × 1146 = 2292 mm²/m at d = 300 − 40 = 260: ρp fpu / fck =
	// 0.18360, d / dp ρ fy / fck = 0.11460, fps = 1860 (1 − 0.71802 ×
	// 0.29820) = 1461.75 MPa (1657.3 with the 0.28 of low-relaxation strand).
	EXPECT_NEAR(Value(ult, "Fps"), 1461.75, 0.01);

	// Without strands there is no tendon to check: every fibre N.G, the
	// missing input named.
	p->m_Tendon.m_nStrandsPerSet = 0;
	CCalcFloor::DeckMap none;
	floor.CalcPreStressCheck(calc.get(), none, 2);
	EXPECT_EQ(Value(none, "Missing_Input"), (double)deck_ps_model::kMissTendon);
	EXPECT_EQ(Value(none, "OK_Bot_After"), 0.0);
}

// The friction path of the frame-model losses runs from the tendon's
// jacking end: the right end while the fixed end is on the left, the left
// end when it is on the right.  On sample C the tendon's polygon is cut at
// the left girder's flange tip for the left cantilever.
class CPathOfFloor : public CCalcFloor
{
public:
	using CCalcFloor::CCalcFloor;
	using CCalcFloor::GetFrictionPath;
};

TEST(DeckPrestressSample, FrictionPathRunsFromTheJackingEnd)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-tu.brp";
	ShellTestSetUp();
	const QString dir = ShellTestDir() + "/deck friction path";
	QDir().mkpath(dir);
	const QString path = dir + "/sample-tu.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	QDir(dir).removeRecursively();
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	CPathOfFloor floor(doc.m_pDataManage);
	for (long nFix : {0L, 1L})
	{
		pBridge->SetTendonFixModel(nFix);
		CDPointArray pts;
		CDoubleArray angles;
		floor.GetTransPointDistance(pts, angles);
		ASSERT_GT(pts.GetSize(), 2);
		double dTotal = 0.0;
		for (INT_PTR j = 0; j + 1 < pts.GetSize(); ++j)
			dTotal += std::hypot(pts[j + 1].x - pts[j].x, pts[j + 1].y - pts[j].y);
		double dSum[3] = {0.0, 0.0, 0.0};
		for (long nPart = 0; nPart < 3; ++nPart)
		{
			static const long kSection[3] = {0, 2, 1};
			CDoubleArray right;
			floor.ReSetTendonDistance(pts, kSection[nPart], right);
			double dRight = 0.0;
			for (INT_PTR j = 0; j < right.GetSize(); ++j)
				dRight += right[j];
			double L = 0.0, a = 0.0;
			floor.GetFrictionPath(nPart, L, a);
			// The sample's tendon is symmetric (32,511.6 mm along its polygon):
			// jacked at the right, the left root lies 30,511.3 mm from the
			// jacking end with turns of 0.40134 rad between its legs, the right
			// root 2,200.4 mm along one straight leg (no turn), the midpoint
			// 16,355.8 mm (0.20067 rad); jacked at the left the two roots trade
			// their paths.
			const double kL[3] = {30511.253, 2200.379, 16355.816}, kA[3] = {0.40134, 0.0, 0.20067};
			const long nMirror = nFix == 1 && nPart < 2 ? 1 - nPart : nPart;
			EXPECT_NEAR(L, kL[nMirror], 1e-3) << nFix << " " << nPart;
			EXPECT_NEAR(a, kA[nMirror], 1e-5) << nFix << " " << nPart;
			dSum[nPart] = L;
			EXPECT_NEAR(L, nFix == 1 ? dTotal - dRight : dRight, 1e-6) << nFix << " " << nPart;
			// The closed-form losses walk the profile from the same end by the
			// same rule: at the cantilever of the jacking end the tendon lies on
			// its first leg (falling with the 2 % crossfall, 0.01857 rad) and
			// has turned nothing, so the friction is the wobble alone there:
			// ΔfpF = 1413 × 0.005 × 2.6967 = 19.05 MPa over X = 2,696.7 mm
			// from the anchorage, not 25.61 with μ·0.01857 added.
			CCalcFloor::DeckMap ps;
			floor.CalcPreStress(ps, nPart);
			if (nMirror == 1)
			{
				EXPECT_EQ(Value(ps, "Alpha"), 0.0) << nFix;
				EXPECT_NEAR(Value(ps, "X"), 2696.715, 1e-3) << nFix;
				EXPECT_NEAR(Value(ps, "Fpf"), 1413.0 * 0.005 * Value(ps, "X") / 1000.0, 1e-9) << nFix;
				EXPECT_NEAR(Value(ps, "Fpf"), 19.052, 1e-3) << nFix;
			}
			else
				EXPECT_GT(Value(ps, "Alpha"), 0.2) << nFix << " " << nPart;
		}
		// Jacked at the right, the left cantilever's path is the long one; at
		// the left, the short one.
		EXPECT_EQ(dSum[0] > dSum[1], nFix == 0);
	}
}
}  // namespace
