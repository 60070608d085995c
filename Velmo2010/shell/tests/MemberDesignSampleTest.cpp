// The member designs of the plate-girder sample project, worked by hand:
// the cross beams' allowable stresses and stresses and a horizontal bracing
// member's forces from the code formulas written beside them.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/DesignCenterCrossBeam.h"
#include "VelmoCalc/design/DesignCrossBeam.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignHorBracing.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Kelvo/FEMAnalysis.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
class MemberDesignSample : public ::testing::Test
{
protected:
	void SetUp() override { OpenSample("sample-plate.brp"); }
	// Opens a copy of a sample project and runs its frame analysis.
	void OpenSample(const QString& name)
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/member design sample";
		QDir().mkpath(m_dir);
		const char* szSource = std::getenv("VELMO_SOURCE_DIR");
		const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/" + name;
		const QString path = m_dir + "/" + name;
		ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
		ASSERT_TRUE(m_doc.OnOpenDocument(path.toUtf8().constData()));
		CVelmoCalcStd* pCalc = m_doc.m_pCalcStd;
		CStringArray arrError;
		CVelmoView::RebuildAnalysisResults(m_doc.m_pDataManage, pCalc, m_doc.m_pGeneralBaseStd, FALSE, arrError);
		for (long i = 0; i < pCalc->GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis run(nullptr, pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)));
			ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		CVelmoView::RebuildAnalysisResults(m_doc.m_pDataManage, pCalc, m_doc.m_pGeneralBaseStd, TRUE, arrError);
		for (INT_PTR i = 0; i < arrError.GetSize(); ++i)
			ADD_FAILURE() << arrError.GetAt(i).GetString();
		m_pBridge = m_doc.m_pDataManage->GetBridge();
	}
	void TearDown() override { QDir(m_dir).removeRecursively(); }
	QString m_dir;
	CVelmoDoc m_doc;
	CDararIzidurApp* m_pBridge = nullptr;
};

class MemberDesignCurvedSample : public MemberDesignSample
{
protected:
	void SetUp() override { OpenSample("sample-curved.brp"); }
};
}  // namespace

// Every intermediate cross beam of G1-G2: SM400 plates 2×(200×12) and a
// web 976×12, girder spacing l = 2500 mm.
TEST_F(MemberDesignSample, IntermediateCrossBeamsByTheAllowableStressRules)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	long nBeams = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		CDesignCrossBeam dispatch(m_doc.m_pCalcStd, pBx);
		dispatch.GetDesignCrossBeam();
		const CDesignCenterCrossBeam* d = dispatch.GetCenterCrossBeam();
		if (!d)
			continue;
		++nBeams;
		SCOPED_TRACE(pBx->GetStation());
		ASSERT_EQ(d->m_pUpperFlange->m_strMaterial, "SM400");
		ASSERT_DOUBLE_EQ(d->m_pUpperFlange->m_dWidth, 200.0);
		ASSERT_DOUBLE_EQ(d->m_pUpperFlange->m_dHeight, 12.0);
		ASSERT_DOUBLE_EQ(d->m_pLowerFlange->m_dWidth, 200.0);
		ASSERT_DOUBLE_EQ(d->m_pLowerFlange->m_dHeight, 12.0);
		ASSERT_DOUBLE_EQ(d->m_pWeb->m_dHeight, 976.0);
		ASSERT_DOUBLE_EQ(d->m_pWeb->m_dWidth, 12.0);
		ASSERT_DOUBLE_EQ(d->m_dGirderSpace, 2500.0);
		// Section: symmetric, ȳ = 0; I = 2·200·12³/12 + 12·976³/12 +
		// 2·2400·494² = 2,101,144,576 mm⁴; yu = yl = 488 + 12 = 500.
		EXPECT_NEAR(d->m_dYo, 0.0, 1e-9);
		EXPECT_NEAR(d->m_dI, 2101144576.0, 1.0);
		EXPECT_DOUBLE_EQ(d->m_dYu, 500.0);
		EXPECT_DOUBLE_EQ(d->m_dYl, 500.0);
		// Local buckling of the compression flange's outstand (도로교설계기준,
		// 자유돌출판): b'/t = 94/12 = 7.83 ≤ 13.1, so 140 MPa.
		EXPECT_DOUBLE_EQ(d->m_dFcaLocal, 140.0);
		// Lateral buckling (도로교설계기준, 허용휨압축응력): Aw/Ac = 11,712/2400 =
		// 4.88 > 2, K = √(3 + Aw/(2·Ac)) = 2.3324, K·l/b = 2.3324·12.5 =
		// 29.155 > 9: fba = 140 − 1.2·(K·l/b − 9) = 115.81 MPa.
		const double K = std::sqrt(3.0 + 11712.0 / (2.0 * 2400.0));
		const double fba = 140.0 - 1.2 * (K * 2500.0 / 200.0 - 9.0);
		EXPECT_NEAR(fba, 115.81, 0.005);
		EXPECT_NEAR(d->m_dFca, fba, 1e-9);
		EXPECT_TRUE(d->m_strFcaFault.IsEmpty());
		EXPECT_DOUBLE_EQ(d->m_dFta, 140.0);
		EXPECT_DOUBLE_EQ(d->m_dTaua, 80.0);
		// Stresses of the frame forces, compression of the upper fibre and
		// tension of the lower one (axial forces positive in tension):
		// fu = −Nmin/A + M·yu/I, fl = Nmax/A + M·yl/I, τ = S/Aw.
		const CFrameElementLoad* f = d->m_pFrameLoad;
		const double M = std::max(std::fabs(f->m_dMomentMax), std::fabs(f->m_dMomentMin));
		const double S = std::max(std::fabs(f->m_dShearMax), std::fabs(f->m_dShearMin));
		ASSERT_GT(M, 1e8);  // the frame analysis ran: above 100 kN·m
		EXPECT_NEAR(d->m_dStressUpper, -f->m_dAxialMin / 16512.0 + M * 500.0 / 2101144576.0, 1e-6);
		EXPECT_NEAR(d->m_dStressLower, f->m_dAxialMax / 16512.0 + M * 500.0 / 2101144576.0, 1e-6);
		EXPECT_NEAR(d->m_dShearStress, S / 11712.0, 1e-9);
		// Every check passes: fu ≤ fca, fl ≤ fta, τ ≤ τa, the combined value
		// (σ/σa)² + (τ/τa)² below 1.2, the web at least h/(k·f) thick (k = 152,
		// f = √(fta/fu) ≤ 1.2) and the flanges at least b'/16 = 5.9 mm.
		EXPECT_LT(d->m_dStressUpper, d->m_dFca);
		EXPECT_LT(d->m_dStressLower, d->m_dFta);
		EXPECT_LT(d->m_dShearStress, d->m_dTaua);
		EXPECT_LT(d->m_dCombined, 1.2);
		const double fw = std::min(1.2, std::sqrt(140.0 / d->m_dStressUpper));
		EXPECT_NEAR(d->m_dWebThickMin, 976.0 / (152.0 * fw), 1e-9);
		EXPECT_LT(d->m_dWebThickMin, 12.0);
		EXPECT_DOUBLE_EQ(d->m_dUpperThickMin, 94.0 / 16.0);
	}
	EXPECT_EQ(nBeams, 9);
}

// G1's horizontal bracing member from the inner support P1 (250,650) to the
// next cross member (255,650): a cut T CT-150x150x6.5x9 of SM400 (A 23.39
// cm², rx 4.45, ry 3.29 cm), girder spacing a = 2500 mm.
TEST_F(MemberDesignSample, HorizontalBracingOnTheInnerSupportByHand)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	long nMember = -1;
	for (long j = 0; j < pGir->GetQtyBracingReal() && nMember < 0; ++j)
		if (std::fabs(pGir->GetBracingInTotal(j)->GetBx()->GetStation() - 250650.0) < 1.0)
			nMember = j;
	ASSERT_GE(nMember, 0);
	const CDesignHorBracing d(m_doc.m_pCalcStd, 0, nMember);
	ASSERT_TRUE(d.m_bMember);
	EXPECT_EQ(d.m_strSection, "CT-150x150x6.5x9");
	EXPECT_EQ(d.m_strMaterial, "SM400");
	// Truss loads: Hw = w/2/2/1.2, He = We/2/2/1.5.
	ASSERT_GT(d.m_dWindLoad, 6.0);
	EXPECT_NEAR(d.m_dWindForce, d.m_dWindLoad / 4.0 / 1.2, 1e-12);
	EXPECT_NEAR(d.m_dQuakeForce, d.m_dQuakeLoad / 4.0 / 1.5, 1e-12);
	// The panel lies in span 2 (Lj = 50,000): x1 = 0, x2 = 5000, y1 = 0,
	// y2 = 45,000/50,000·1000 = 900: A+ = 50,000·900/2 = 22.5 m, A− = 0.
	EXPECT_NEAR(d.m_dPanelLength, 5000.0, 1e-6);
	EXPECT_NEAR(d.m_dAreaPlus, 22.5e6, 1.0);
	EXPECT_NEAR(d.m_dAreaMinus, 0.0, 1e-6);
	// θ = atan(2500/2500) = 45°, ℓ = 5000/(2·sin 45°) = 3535.5 mm.
	const double c = std::cos(std::atan(1.0)), l = std::hypot(2500.0, 2500.0);
	EXPECT_NEAR(d.m_dMemberLength, l, 1e-9);
	const double Nw = 22.5 * d.m_dWindForce / c, Ne = 22.5 * d.m_dQuakeForce / c;
	EXPECT_NEAR(d.m_dNwPlus, Nw, 1e-9);
	EXPECT_NEAR(d.m_dNe, Ne, 1e-9);
	// Member (도로교설계기준 3.3): γmin of a cut T = ry = 32.9, ℓ/γmin = 107.46
	// > 93: fca = 1,200,000/(6700 + 107.46²) = 65.76.  The gusset reduction
	// 0.5 + ℓ/(1000·r) is the clause on a single angle connected by one leg
	// (도로교설계기준 3.3.2.1): a cut T keeps fca' = fca (it was cut to 38.10
	// with rx, and fc = 49.24 failed against it).
	EXPECT_NEAR(d.m_dSlender, l / 32.9, 1e-9);
	const double lr = l / 32.9, fca = 1200000.0 / (6700.0 + lr * lr);
	EXPECT_NEAR(fca, 65.76, 0.005);
	EXPECT_NEAR(d.m_dFca, fca, 1e-9);
	const double fcaG = fca;
	EXPECT_NEAR(d.m_dFcaGusset, fcaG, 1e-9);
	EXPECT_DOUBLE_EQ(d.m_dFa, 140.0);
	// An = A − T1·(B − T2)/2 − T2·50 = 2339 − 458.25 − 450 = 1430.75.
	EXPECT_NEAR(d.m_dAn, 1430.75, 1e-9);
	const double Nmax = std::max(Nw, Ne);
	EXPECT_NEAR(d.m_dFt, Nmax * 1000.0 / 1430.75, 1e-9);
	EXPECT_NEAR(d.m_dFc, Nmax * 1000.0 / 2339.0, 1e-9);
	// Connection: P = max(0.75·fca'·A, Nmax); F10T M22 48 kN a bolt.
	EXPECT_NEAR(d.m_dForce, std::max(0.75 * fcaG * 2339.0 / 1000.0, Nmax), 1e-9);
	EXPECT_DOUBLE_EQ(d.m_dBoltAllow, 48000.0);
	EXPECT_NEAR(d.m_dBoltNeed, d.m_dForce / 48.0, 1e-12);
	// It passes: ℓ/γmin ≤ 150, fc ≤ fca', ft ≤ fa, bolts enough.
	EXPECT_LE(d.m_dSlender, 150.0);
	EXPECT_LE(d.m_dFc, d.m_dFcaGusset);
	EXPECT_LE(d.m_dFt, d.m_dFa);
	EXPECT_LE(d.m_dBoltNeed, d.m_dBoltUsed);
}

// G2's inner panels of each span are set to no bracing: no member to check.
TEST_F(MemberDesignSample, PanelsWithoutBracingHaveNoMember)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(1);
	long nNone = 0;
	for (long j = 0; j < pGir->GetQtyBracingReal(); ++j)
	{
		CBracing* pBr = pGir->GetBracingInTotal(j);
		if (pBr->GetType() != CBracing::TYPE_NONE)
			continue;
		++nNone;
		EXPECT_FALSE(CDesignHorBracing(m_doc.m_pCalcStd, 1, j).m_bMember) << j;
	}
	EXPECT_GT(nNone, 0);
}

// The support cross-beam design over the piers of the curved sample (spans
// 30, 40, 40, 40 and 30 m, girders 2600 mm apart, six girders), worked by
// hand at G1-G2 on P1.  The continuous deck runs on over a pier: no slab
// end (q1 = 0), the slab's triangle of each panel beside the beam, q2 =
// (1.84 + 7.725 kN/m²)·2.6 m = 24.869 kN/m (one triangle gave half), Md =
// q2·a²/12 = 14.010 kN·m, Sd = q2·a/4 = 16.165 kN.  The wind, Ww = (4 −
// 0.2·15.4/2.932)·2.932 = 8.648 kN/m on D = 1.552 + 0.3 + 1.08 m, goes half
// to each support of a span: Hw = ½·8.648·(30 + 40) = 302.68 kN at P1 (one
// span gave 129.7 or 173.0 kN).
TEST_F(MemberDesignCurvedSample, SupportBeamOverAPierCarriesBothPanelsAndBothHalfSpansOfWind)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	long nPiers = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		const long nJijum = pBx->GetNumberJijum();
		if (nJijum <= 0 || nJijum >= m_pBridge->m_nQtyJigan)
			continue;
		++nPiers;
		SCOPED_TRACE(nJijum);
		const CDesignEndCrossBeam d(m_doc.m_pCalcStd, pBx);
		ASSERT_DOUBLE_EQ(d.m_dGirderSpace, 2600.0);
		const double wd = d.m_dPaveLoad + d.m_dSlabLoad;
		EXPECT_EQ(d.m_dQ1, 0.0);
		EXPECT_EQ(d.m_nDeckSides, 2);
		EXPECT_NEAR(d.m_dQ2, wd * 2600.0, 1e-9);
		EXPECT_NEAR(d.m_dMd, d.m_dQ2 * 2600.0 * 2600.0 / 12.0, 1e-3);
		EXPECT_NEAR(d.m_dSd, d.m_dQ2 * 2600.0 / 4.0, 1e-6);
		const double L = m_pBridge->m_dLengthJigan[nJijum - 1] + m_pBridge->m_dLengthJigan[nJijum];
		EXPECT_NEAR(d.m_dSpanBack + d.m_dSpanLength, L, 1e-6);
		EXPECT_NEAR(d.m_dHw, 0.5 * d.m_dWindLoad * L, 1e-6);
		if (nJijum != 1)
			continue;
		EXPECT_NEAR(d.m_dPaveLoad, 0.00184, 1e-12);
		EXPECT_NEAR(d.m_dSlabLoad, 0.007725, 1e-9);
		EXPECT_NEAR(d.m_dQ2, 24.869, 1e-6);
		EXPECT_NEAR(d.m_dMd * 1e-6, 14.010, 5e-4);
		EXPECT_NEAR(d.m_dSd * 1e-3, 16.165, 5e-4);
		EXPECT_NEAR(d.m_dBridgeHeight, 2932.0, 1e-6);
		EXPECT_NEAR(d.m_dWindLoad, (4.0 - 0.2 * 15400.0 / 2932.0) * 2.932, 1e-9);
		EXPECT_NEAR(d.m_dHw * 1e-3, 302.68, 5e-3);
	}
	EXPECT_EQ(nPiers, 4);
}

// The cross beams over the piers of the curved sample are entered as pier
// sets ("P-C") and are support cross beams: each is designed for its deck
// loads, the wind of both half spans and its pier line's earthquake share
// beside its frame forces.  They were designed as load-distribution beams,
// on the frame forces alone.  Worked by hand at G1-G2 on P2 (spans 40 + 40
// m): plates 2×(200×12) and a web 1280×12, A = 20 160 mm², I = 4.1003·10⁹
// mm⁴, yu = 652 mm.  Md + Ml = 14.010 + 1.3·(96·2.6/4 + 48·0.1) = 101.370
// kN·m gives fu = 16.119 MPa; with the wind, Hw = ½·8.648·80 = 345.92 kN:
// (101.370e6·652/I + 345.92e3/A)/1.25 = 26.622 MPa; S = 16.165 + 1.3·96·
// (1 + 1.4/2.6) = 208.165 kN, τ = 13.552 MPa.  The frame forces alone give
// fu = 14.34 MPa (every girder standing on its own end drop; the girders'
// steel weight, studs on their flanges and field splice plates, scales the
// frame's dead load).
TEST_F(MemberDesignCurvedSample, PierCrossBeamsAreDesignedAsSupportBeams)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	long nPiers = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		if (!pBx->IsPier())
			continue;
		++nPiers;
		SCOPED_TRACE(pBx->GetNumberJijum());
		ASSERT_TRUE(pBx->GetSection()->IsenDetType(0));
		CDesignCrossBeam disp(m_doc.m_pCalcStd, pBx);
		disp.GetDesignCrossBeam();
		ASSERT_EQ(disp.GetKind(), CDesignCrossBeam::DESIGN_END_CROSSBEAM);
		const CDesignEndCrossBeam* e = disp.GetEndCrossBeam();
		const long n = m_pBridge->GetGirdersu();
		EXPECT_GT(e->m_dSumRd, 0.0);
		EXPECT_NEAR(e->m_dHe, e->m_dAccelCoeff * e->m_dSumRd / (double)(n - 1), 1e-6);
		// The governing stresses are those of the whole design, the frame
		// row among them.
		using E = CDesignEndCrossBeam;
		EXPECT_GE(e->m_dMaxStressUpper, e->m_dCase[E::kRows - 1][E::COL_FU]);
		EXPECT_GE(e->m_dMaxStressUpper, e->m_dCase[5][E::COL_FU]);
		if (pBx->GetNumberJijum() != 2)
			continue;
		ASSERT_NEAR(e->m_pWeb->m_dHeight, 1280.0, 1e-9);
		EXPECT_NEAR(e->GetTotSectionArea(), 20160.0, 1e-6);
		EXPECT_NEAR(e->m_dI, 4100326400.0, 1.0);
		EXPECT_NEAR(e->m_dHw * 1e-3, 345.92, 5e-3);
		EXPECT_NEAR(e->m_dCase[4][E::COL_M] * 1e-6, 101.370, 5e-4);
		EXPECT_NEAR(e->m_dCase[4][E::COL_FU], 16.119, 5e-4);
		EXPECT_NEAR(e->m_dCase[5][E::COL_FU], 26.622, 5e-4);
		EXPECT_NEAR(e->m_dMaxStressUpper, 26.622, 5e-4);
		EXPECT_NEAR(e->m_dMaxShearStress, 13.552, 5e-4);
		EXPECT_NEAR(e->m_dCase[E::kRows - 1][E::COL_FU], 14.340, 5e-3);
	}
	EXPECT_EQ(nPiers, 4);
}
