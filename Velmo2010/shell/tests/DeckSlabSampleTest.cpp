// The deck slab design of sample A (the plate-girder bridge of 4 girders x 3
// spans), worked by hand for the left cantilever and the interior span from
// the design's own inputs, in the strength design of 도로교설계기준
// (콘크리트구조설계기준 6.2, MPa): Mu = φ As fy (d − a/2), a = As fy /
// (0.85 fck b), ρb = 0.85 β1 fck/fy · 600/(600 + fy).
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckBarTable.h"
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
namespace rec = deck_record;

TEST(DeckSlabSample, CantileverAndInteriorSpanWorkedByHand)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-plate.brp";
	ShellTestSetUp();
	const QString dir = ShellTestDir() + "/deck slab sample";
	QDir().mkpath(dir);
	const QString path = dir + "/sample-plate.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	CDataManage* pDM = doc.m_pDataManage;
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CCalcData* p = pDM->GetCalcData();
	ASSERT_EQ(pBridge->GetGirdersu(), 4);

	CCalcFloor floor(pDM);
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CStringArray lines;
	floor.CalcSlabLeftDeadLoad(lines);
	floor.CalcSlabRightDeadLoad(lines);
	floor.CalcSlabCenterDeadLoad(lines);
	floor.SetDesignLoads();
	for (long n = 0; n < 3; ++n)
		floor.SetCantileverRebar(n, 0);

	QDir(dir).removeRecursively();

	// The sample's materials and bars: fck 27, fy 400, φ 0.85, b 1,000, main
	// bars D19 + D19 at 250 (2 × 286.5 × 1000 / 250 = 2,292 mm²).
	ASSERT_DOUBLE_EQ(p->m_dFck, 27.0);
	ASSERT_DOUBLE_EQ(p->m_dFy, 400.0);
	ASSERT_DOUBLE_EQ(rec::PhiBending(p), 0.85);
	// a2 = φ fy² / (1.7 fck b) = 136,000 / 45,900; ρb with β1 = 0.85 (fck ≤ 28):
	// 0.75 × 0.85 × 0.85 × 27/400 × 600/1,000 = 0.021946.
	EXPECT_NEAR(rec::Pmax(p), 0.021946, 1e-6);

	// Left cantilever: t 300, cover 60, d = 240; Mu = 88.716 kN·m, the
	// governing factored combination of its loads (the slab's full thickness
	// reaching the reference-thickness position W = 50 beyond the flange).
	EXPECT_DOUBLE_EQ(rec::DepthD(p, 0), 240.0);
	ASSERT_NEAR(rec::MomentUltimate(p, 0) / 1e6, 88.715621, 1e-6);
	// a1 = −φ fy d = −81,600; disc = 81,600² − 4 a2 Mu = 5.60712e9, √ = 74,880.68;
	// As,req = (81,600 − 74,880.68) / (2 a2) = 1,133.89 mm².
	EXPECT_NEAR(rec::AsReq(p, 0), 1133.89, 0.01);
	EXPECT_DOUBLE_EQ(rec::AsMain(p, 0, 2), 2292.0);
	// a = 2,292 × 400 / (0.85 × 27 × 1,000) = 39.948; φMn = 0.85 × 2,292 × 400 ×
	// (240 − 19.974) = 171.462 kN·m; ρ = 2,292 / 240,000 = 0.00955.
	EXPECT_NEAR(rec::BlockA(p, 0), 39.948, 1e-3);
	EXPECT_NEAR(rec::MomentResist(p, 0) / 1e6, 171.462, 1e-3);
	EXPECT_NEAR(rec::RatioP(p, 0), 0.00955, 1e-6);
	EXPECT_EQ(rec::OkMain(p, 0), 1);

	// Interior span: t 250 − haunch, cover 40, d = 210.  Its span is the design
	// span L = 2,088 of a slab continuous over four girders (도로교설계기준,
	// 바닥판의 지간), for the dead and the live load alike: Ml = (L + 0.6) / 9.6 ×
	// P (1 + i) × 0.8 = 2.688 / 9.6 × 96 × 1.3 × 0.8 = 27.9552 kN·m (i 15/42.088
	// capped at 0.3); Md = 8.09 × 2.088² / 10 = 3.527 kN·m (W = 8.09 kN/m²);
	// Mu = 1.3 Md + 2.15 Ml = 64.6888 kN·m.
	EXPECT_DOUBLE_EQ(rec::DepthD(p, 2), 210.0);
	ASSERT_NEAR(CCalcGeneral(pDM).CalcCentPart_L(), 2088.0, 1e-9);
	EXPECT_NEAR(rec::MomentLive(p, 2) / 1e6, 27.9552, 1e-6);
	EXPECT_NEAR(rec::WeightDead(p, 2), 8.09, 1e-9);
	EXPECT_NEAR(rec::MomentDead(p, 2) / 1e6, 3.52703, 1e-5);
	EXPECT_NEAR(rec::MomentUltimate(p, 2) / 1e6, 64.6888, 1e-4);
	// a1 = −71,400; disc = 4.33128e9, √ = 65,812.44; As,req = 5,587.56 / 5.92593 = 942.90 mm².
	EXPECT_NEAR(rec::AsReq(p, 2), 942.90, 0.01);
	// a = 39.948; φMn = 779,280 × (210 − 19.974) = 148.084 kN·m; ρ = 2,292 / 210,000.
	EXPECT_NEAR(rec::MomentResist(p, 2) / 1e6, 148.084, 1e-3);
	EXPECT_NEAR(rec::RatioP(p, 2), 2292.0 / 210000.0, 1e-9);
	EXPECT_EQ(rec::OkMain(p, 2), 1);
}
}  // namespace
