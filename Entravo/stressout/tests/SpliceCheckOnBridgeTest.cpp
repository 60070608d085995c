// The field splice check on the sample bridge's splices: one splice lists
// every section and writes the whole key set, the all-splices run lists
// each splice number once in order, and the map ends with the last one.
#include "Entravo/detail/tests/SpliceStepFixture.h"
#include "Entravo/detail/SpliceCheckResultDlg.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SpliceCheckData.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace splice_bridge_test
{
using splice_step_test::SpliceProject;

std::vector<std::string> BridgeLines(const CStringArray& arr)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.emplace_back((LPCTSTR)arr[i]);
	return v;
}

// The sample's bolt table holds no row for its bolt grade and size: the listing
// stops after section C and the bolt allowable reads 0.
TEST(SpliceCheckOnBridge, ABoltGradeWithoutRecordStopsAfterTheJointData)
{
	SpliceProject p;
	CPlateStressOut out(&p.std);
	CStringArray arr;
	CPlateStressOut::Results map;
	out.SpliceCheckOutput(arr, 0, 0, map);
	const auto v = BridgeLines(arr);
	ASSERT_FALSE(v.empty());
	EXPECT_EQ(v.back(), "    볼트 제원이 없습니다 (M22 F13T)");
	ASSERT_EQ(map.count("BOLT_ALLOW_STRESS"), 1u);
	EXPECT_EQ(map["BOLT_ALLOW_STRESS"], 0.0);
	EXPECT_EQ(map.count("Tf_UP"), 0u);
}

// The bolts of the table's grade F10T.
void UseTableBoltGrade(SpliceProject& p)
{
	CSteelSection* pSec = p.data.GetSteelSection();
	for (long i = 0; i < pSec->GetSize(); ++i)
		if (pSec->GetMaterialByMarkBuje(i) == "F13T")
			pSec->SetSymbol(i, "F10T");
	if (p.data.GetSteelBolt()->GetSize() == 0)
		p.data.GetSteelBolt()->SetDataInit();
}

// A bolt size the grade's table lacks borrows the grade's M22 row for its
// allowable force, but its holes stay its own: F13T has no M27, and an M27
// splice checked with M22 holes (25 mm for 31) overstated the net sections
// of the tension side (the compression plates count whole either way).
TEST(SpliceCheckOnBridge, ABorrowedBoltRowKeepsTheSplicesOwnHole)
{
	auto netAreas = [](const char* szSize) {
		SpliceProject p;
		if (p.data.GetSteelBolt()->GetSize() == 0)
			p.data.GetSteelBolt()->SetDataInit();
		for (long g = 0; g < p.Bridge()->GetGirdersu(); ++g)
			for (long s = 0; s < p.Bridge()->GetGirder(g)->GetQtySplice(0); ++s)
				p.Bridge()->GetGirder(g)->GetSplice(s)->SetStrBoltSize(szSize);
		CPlateStressOut out(&p.std);
		CStringArray arr;
		CPlateStressOut::Results map;
		out.SpliceCheckOutput(arr, 0, 0, map);
		EXPECT_GT(map["BOLT_ALLOW_STRESS"], 0.0) << szSize;
		return std::make_pair(map["REQ_AS_DN"], map["인장모재작용응력_DN"]);
	};
	{
		SpliceProject q;
		q.data.GetSteelBolt()->SetDataInit();
		CString sName = "F13T M27";
		ASSERT_EQ(q.data.GetSteelBolt()->GetIndex(sName), -1);
	}
	const auto m22 = netAreas("M22");
	const auto m27 = netAreas("M27");
	ASSERT_GT(m22.first, 0.0);
	ASSERT_GT(m22.second, 0.0);
	// Larger holes: less net plate area, more stress in the flange's net section.
	EXPECT_LT(m27.first, m22.first);
	EXPECT_GT(m27.second, m22.second);
}

TEST(SpliceCheckOnBridge, OneSpliceListsEverySectionAndItsKeys)
{
	SpliceProject p;
	UseTableBoltGrade(p);
	ASSERT_GT(p.Bridge()->GetGirder(1)->GetQtySplice(0), 1);
	CPlateStressOut out(&p.std);
	CStringArray arr;
	CPlateStressOut::Results map = {{"OLD", 5.0}};
	out.SpliceCheckOutput(arr, 1, 1, map);
	const auto v = BridgeLines(arr);
	ASSERT_GT(v.size(), 100u) << v.back();
	EXPECT_EQ(v[0], "");
	EXPECT_NE(v[1].find("검토단면 :"), std::string::npos);
	EXPECT_NE(v[1].find("(G2, SP2)"), std::string::npos);
	int nSections = 0;
	for (const auto& l : v)
		for (const char* h : {" B. ", " C. ", " D. ", " E. ", " F. WEB 연결부의 계산"})
			nSections += l.rfind(h, 0) == 0;
	EXPECT_EQ(nSections, 5);
	// The map is not emptied by one check; the bolt of the splice is found.
	EXPECT_EQ(map["OLD"], 5.0);
	EXPECT_GT(map["BOLT_ALLOW_STRESS"], 0.0);
	for (const char* key : {"Tf_UP", "Tf_DN", "USE_BOLTSU_UP", "USE_BOLTSU_DN", "RbMax", "WEB_COMPOSE_STRESS",
	                        "WEB_ALLOW_STRESS", "BOLT_ALLOW_5"})
		EXPECT_EQ(map.count(key), 1u) << key;
	EXPECT_GT(map["USE_BOLTSU_UP"], 0.0);
}

// The web's bolt shear takes the torsion the heading prints (kN·m there,
// N·mm in the web section's line).  The bridge gets a frame model whose
// every element carries a torsion, so that the term is not 0 on both sides.
TEST(SpliceCheckOnBridge, TheWebBoltShearTakesTheHeadingsTorsion)
{
	SpliceProject p;
	UseTableBoltGrade(p);
	velmo_test::RunTransverse(p.data, p.calc);
	CFemModelingCalc fem(&p.data, &p.calc);
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	const long nElem = p.calc.GetModelingFemData(0)->GetElementSize();
	p.calc.MakeResultArray(4);
	for (long n = 0; n < 4; ++n)
		p.calc.m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
	// The summed envelope of model 0: 42 kN·m of torsion either way.
	constexpr int kSlotTotalMax = 27, kSlotTotalMin = 28;
	for (long e = 0; e < nElem; ++e)
		for (int k = 0; k < 5; ++k)
		{
			CElementResult* pElem = p.calc.GetModelingResult(0)->GetElementResult(e);
			pElem->m_dValue[kSlotTotalMax][velmo_test::kTorsion][k] = 42.0;
			pElem->m_dValue[kSlotTotalMin][velmo_test::kTorsion][k] = -42.0;
		}
	CPlateStressOut out(&p.std);
	CStringArray arr;
	CPlateStressOut::Results map;
	out.SpliceCheckOutput(arr, 1, 1, map);
	double dHeadKNm = -1.0, dWebNmm = -1.0;
	for (const auto& l : BridgeLines(arr))
	{
		if (l.find("Mt  =") != std::string::npos && dHeadKNm < 0)
			dHeadKNm = std::atof(l.substr(l.find("Mt  =") + 5).c_str());
		// The web's share of the torque is worked from the heading's Mt.
		const size_t k = l.find("Tw = ");
		if (k != std::string::npos)
			dWebNmm = std::atof(l.substr(k + 5).c_str());
	}
	ASSERT_GT(dHeadKNm, 0.0);
	EXPECT_NEAR(dHeadKNm, 42.0, 0.006);
	ASSERT_GT(dWebNmm, 0.0);
	EXPECT_NEAR(dWebNmm / 1.0e6, dHeadKNm, 0.006);
}

TEST(SpliceCheckOnBridge, EverySpliceNumberOnceInOrder)
{
	SpliceProject p;
	long nMax = 0;
	for (long k = 0; k < p.Bridge()->GetGirdersu(); ++k)
		nMax = std::max(nMax, p.Bridge()->GetGirder(k)->GetQtySplice(0));
	ASSERT_GT(nMax, 0);
	UseTableBoltGrade(p);
	CPlateStressOut out(&p.std);
	CStringArray arr;
	arr.Add("before");
	CPlateStressOut::Results map = {{"OLD", 5.0}};
	out.SpliceCheckOutput(arr, map);
	const auto v = BridgeLines(arr);
	EXPECT_EQ(v[0], "before");
	EXPECT_EQ(map.count("OLD"), 0u);
	long nNext = 1;
	for (const auto& l : v)
		if (l.find("검토단면 :") != std::string::npos)
		{
			// Without results every moment is 0: the first girder is taken.
			const std::string sp = "(G1, SP" + std::to_string(nNext) + ")";
			EXPECT_NE(l.find(sp), std::string::npos) << l;
			++nNext;
		}
	EXPECT_EQ(nNext - 1, nMax);
	EXPECT_EQ(v.back(), "");
}

// The splice popup of the detail step reads the web's bolt rows, shear and
// resultant from the listing's own lines: a heavy web whose row forces fill
// their field, and a light one whose forces stay below 10 000 N.
TEST(SpliceCheckOnBridge, TheSplicePopupReadsTheListing)
{
	struct Case
	{
		const char* what;
		double fa, tw, mF, mD;
		long mB;
	};
	const Case cases[] = {{"heavy web", 190.0, 12.0, 80.0, 50.0, 1}, {"light web", 100.0, 9.0, 40.0, 20.0, 3}};
	for (const Case& k : cases)
	{
		SpliceProject p;
		CSpliceCheckResultDlg dlg(&p.std, 0, 0);
		CPlateStressOut::Results written;
		dlg.SetSpliceCheck([&written, &k](CStringArray& lines, long, long, CPlateStressOut::Results& map) {
			splice_check::Head h;
			h.fu = 120.0;
			h.fl = -130.0;
			h.Ms = 400.0e6;
			h.Mv = 600.0e6;
			h.faU = h.faL = h.faW = 190.0;
			h.rhoA = 48000.0;
			h.dHole = 24.5;
			splice_check::WriteHead(lines, h, map);
			splice_check::Web w;
			w.Ss = 200.0e3;
			w.Sv = 300.0e3;
			w.Ms = h.Ms;
			w.Mv = h.Mv;
			w.fu = k.fa < 190.0 ? 60.0 : h.fu;
			w.fl = k.fa < 190.0 ? -65.0 : h.fl;
			w.fa = k.fa;
			w.rhoA = 96000.0;
			w.H = 1500.0;
			w.tw = k.tw;
			w.mB = k.mB;
			w.mE = 2;
			w.mD = k.mD;
			w.mF = k.mF;
			w.mG = 40.0;
			w.mT = 10.0;
			w.mW = 260.0;
			w.sB = 1;
			w.sE = 6;
			w.sF = 100.0;
			w.sT = 10.0;
			w.sW = 700.0;
			w.K = 5.0e6;
			w.Is = 2.0e10;
			w.Iv = 4.0e10;
			w.Mt = 5.0e6;
			lines.Add(" F. WEB 연결부의 계산");
			splice_check::WriteWeb(lines, w, map);
			written = map;
		});
		dlg.ReadCheckResult();
		EXPECT_TRUE(dlg.IsPositiveSection()) << k.what;
		double dSmallest = 1.0e30;
		for (int i = 0; i < 5; ++i)
		{
			const double dWritten = written["BOLT_ALLOW_" + std::to_string(i + 1)];
			dSmallest = std::min(dSmallest, dWritten);
			EXPECT_NEAR(dlg.GetValue(CSpliceCheckResultDlg::kRow1 + i), dWritten, 0.05) << k.what << " row " << i + 1;
		}
		if (k.fa < 190.0)
		{
			EXPECT_LT(dSmallest, 10000.0) << "the light web has a row force below 10 000 N";
		}
		EXPECT_EQ(dlg.GetValue(CSpliceCheckResultDlg::kRow6), -1.0) << k.what;
		EXPECT_NEAR(dlg.GetValue(CSpliceCheckResultDlg::kShearBolt), written["SHEAR_BOLT_STRESS"], 0.005) << k.what;
		EXPECT_NEAR(dlg.GetValue(CSpliceCheckResultDlg::kComposeBolt), written["WEB_COMPOSE_STRESS"], 1e-9) << k.what;
	}
}
}

namespace splice_bridge_test
{
// The web splice plates are held to the web grade's allowable at their own
// thickness (the thicker of the moment and the shear plate), whatever the
// flange splice plates' thickness.
TEST(SpliceCheckOnBridge, TheWebAllowableTakesTheWebSplicePlatesThickness)
{
	struct Case
	{
		const char* what;
		long nWebType;
		double uT, mT, sT, dLookup;
	};
	const Case cases[] = {{"thick flange plates, thin web plates", 1, 45.0, 12.0, 10.0, 12.0},
	                      {"thin flange plates, a thick moment plate", 1, 12.0, 45.0, 10.0, 45.0},
	                      {"thin flange plates, a thick shear plate", 1, 12.0, 10.0, 80.0, 80.0},
	                      {"a moment thickness left in a shear-only joint", 0, 45.0, 45.0, 10.0, 10.0},
	                      {"a combined joint: one plate of the shear thickness", 2, 45.0, 45.0, 10.0, 10.0}};
	for (const Case& k : cases)
	{
		SpliceProject p;
		UseTableBoltGrade(p);
		CPlateSplice* pSp = splice_check::FindSplice(p.Bridge(), 1, 1).pSp;
		ASSERT_NE(pSp, nullptr);
		pSp->SetWebType(k.nWebType);
		pSp->uT = k.uT;
		pSp->mT = k.mT;
		pSp->sT = k.sT;
		CPlateBasicIndex* pBx = splice_check::FindSplice(p.Bridge(), 1, 1).pBx;
		const CString sWeb = p.Bridge()->GetMaterial(2, pBx, 0, 0);
		const CSteel* pSteel = p.data.GetSteel();
		const long nIdx = pSteel->GetIndex(sWeb);
		ASSERT_GE(nIdx, 0) << (LPCTSTR)sWeb;
		const double dExpected = pSteel->GetStretchStressAllow(nIdx, k.dLookup);
		ASSERT_NE(dExpected, pSteel->GetStretchStressAllow(nIdx, k.uT)) << k.what << ": bands must differ";
		CPlateStressOut out(&p.std);
		CStringArray arr;
		CPlateStressOut::Results map;
		out.SpliceCheckOutput(arr, 1, 1, map);
		EXPECT_DOUBLE_EQ(map["WEB_ALLOW_STRESS"], dExpected) << k.what;
		EXPECT_DOUBLE_EQ(map["Saw"], dExpected * map["HyR"]) << k.what;
		char szLine[128];
		std::snprintf(szLine, sizeof szLine, "       복부판 :%10s   f =%6g MPa", (LPCTSTR)sWeb, dExpected);
		const auto v = BridgeLines(arr);
		EXPECT_NE(std::find(v.begin(), v.end(), std::string(szLine)), v.end()) << k.what << ": " << szLine;
	}
}

// A web grade the steel table lacks: the check runs on without reading past
// the table, names the grade and fails the plates that need its allowable.
TEST(SpliceCheckOnBridge, AWebGradeMissingFromTheSteelTableSaysSoAndFails)
{
	SpliceProject p;
	UseTableBoltGrade(p);
	CPlateBasicIndex* pBx = splice_check::FindSplice(p.Bridge(), 1, 1).pBx;
	ASSERT_NE(pBx, nullptr);
	CPlateFactChain* pChain = pBx->GetFactChain(2, TRUE);
	ASSERT_NE(pChain, nullptr);
	pChain->m_strMaterial = "SM999";
	ASSERT_EQ(p.Bridge()->GetMaterial(2, pBx, 0, 0), "SM999");
	CPlateStressOut out(&p.std);
	CStringArray arr;
	CPlateStressOut::Results map;
	out.SpliceCheckOutput(arr, 1, 1, map);
	const auto v = BridgeLines(arr);
	EXPECT_NE(std::find(v.begin(), v.end(), std::string("       복부판 :     SM999   f =     - MPa  (강재표에 없는 강종)")),
	          v.end());
	int nPlateLines = 0;
	const auto web = std::find(v.begin(), v.end(), std::string(" F. WEB 연결부의 계산"));
	ASSERT_NE(web, v.end());
	for (auto it = web; it != v.end(); ++it)
		if (const std::string& l = *it; l.find("f sa") != std::string::npos)
		{
			++nPlateLines;
			EXPECT_NE(l.find("N.G"), std::string::npos) << l;
		}
	EXPECT_EQ(nPlateLines, 2);
	EXPECT_EQ(map["WEB_ALLOW_STRESS"], 0.0);
}

// The tension flange's base metal is held to the flange's allowable at the
// flange's own thickness, in the listing's map and in the popup, whatever
// thickness band the splice plates fall in.
TEST(SpliceCheckOnBridge, TheTensionFlangeBaseMetalTakesTheFlangesOwnAllowable)
{
	SpliceProject p;
	UseTableBoltGrade(p);
	const auto at = splice_check::FindSplice(p.Bridge(), 1, 1);
	ASSERT_NE(at.pSp, nullptr);
	// Splice plates far thicker than either flange: another thickness band.
	at.pSp->uT = at.pSp->dT = 80.0;
	CSpliceCheckResultDlg dlg(&p.std, 1, 1);
	CPlateStressOut::Results written;
	dlg.SetSpliceCheck([&p, &written](CStringArray& lines, long g, long sp, CPlateStressOut::Results& map) {
		CPlateStressOut(&p.std).SpliceCheckOutput(lines, g, sp, map);
		written = map;
	});
	dlg.ReadCheckResult();
	const BOOL bLower = dlg.IsPositiveSection();
	const std::string sfx = bLower ? "_DN" : "_UP";
	ASSERT_EQ(written.count("인장모재작용응력" + sfx), 1u) << "the tension flange is checked";
	const CString sGrade = p.Bridge()->GetMaterial(bLower ? 1 : 0, at.pBx, 0, 0);
	const CSteel* pSteel = p.data.GetSteel();
	const long nIdx = pSteel->GetIndex(sGrade);
	ASSERT_GE(nIdx, 0) << (LPCTSTR)sGrade;
	const double tf = at.pBx->GetGirder()->GetThickFactByStation(at.pBx->GetStation(), bLower ? 1 : 0, 0);
	const double dFlange = pSteel->GetStretchStressAllow(nIdx, tf);
	ASSERT_NE(dFlange, pSteel->GetStretchStressAllow(nIdx, 80.0)) << "bands must differ";
	const double R = at.pBx->IsHybrid() ? written["HyR"] : 1.0;
	EXPECT_DOUBLE_EQ(written["인장모재허용응력" + sfx], R * dFlange);
	EXPECT_DOUBLE_EQ(dlg.GetValue(CSpliceCheckResultDlg::kTensionAllow), R * dFlange);
	EXPECT_EQ(dlg.IsOK(13797), dlg.GetValue(CSpliceCheckResultDlg::kTensionFlange) <= R * dFlange);
}
}  // namespace splice_bridge_test

namespace splice_bridge_test
{
// The web check of splice 2 of girder 2 with its web joint of a type and a
// moment plate thickness (moment plates 2 × 3 rows beside the shear plate):
// the bolts the web's shear is shared among, and the thickness of the four
// plate parts beside the flanges in the plates' table (0 without a row).
struct WebCheck
{
	long nBolts = -1;
	double dMomentT = 0.0;
};
WebCheck WebCheckOfType(long nWebType, double mT)
{
	SpliceProject p;
	UseTableBoltGrade(p);
	CPlateSplice* pSp = splice_check::FindSplice(p.Bridge(), 1, 1).pSp;
	EXPECT_NE(pSp, nullptr);
	WebCheck c;
	if (pSp == nullptr)
		return c;
	pSp->SetWebType(nWebType);
	pSp->SetmA(pSp->GetsA());
	pSp->SetmB(pSp->GetsB() + 1);
	pSp->SetmC(pSp->GetsC());
	pSp->SetmC1(pSp->GetsC1());
	pSp->SetmE(2);
	pSp->SetmF(90.0);
	pSp->SetmD(80.0);
	pSp->SetmG(40.0);
	pSp->SetmW(200.0);
	pSp->SetmT(mT);
	CPlateStressOut out(&p.std);
	CStringArray arr;
	CPlateStressOut::Results map;
	out.SpliceCheckOutput(arr, 1, 1, map);
	for (const std::string& l : BridgeLines(arr))
	{
		const size_t k = l.find("ρs = (");
		const size_t e = l.find(" EA");
		if (k != std::string::npos && e != std::string::npos)
			c.nBolts = std::atol(l.substr(l.rfind("/", e) + 1).c_str());
		const size_t m = l.find(" 4 - PL");
		if (m != std::string::npos)
			c.dMomentT = std::atof(l.substr(l.find(" x", m) + 2).c_str());
	}
	return c;
}
}  // namespace splice_bridge_test

// The check list takes the plates of the joint's type: a moment-and-shear
// joint without a moment thickness shares the web's shear among the shear
// plate's bolts alone, as a shear-only joint does; a combined joint's parts
// beside the flanges are of the shear plate's thickness whatever moment
// thickness its record still holds; a shear-only joint's record lends none.
TEST(SpliceCheckOnBridge, TheWebCheckTakesThePlatesOfTheJointType)
{
	using splice_bridge_test::WebCheckOfType;
	const double sT = [] {
		splice_step_test::SpliceProject p;
		return splice_check::FindSplice(p.Bridge(), 1, 1).pSp->GetsT();
	}();
	ASSERT_GT(sT, 0.0);
	const auto shearOnly = WebCheckOfType(0, sT + 12.0);
	const auto noMoment = WebCheckOfType(1, 0.0);
	const auto moment = WebCheckOfType(1, sT + 2.0);
	const auto combined = WebCheckOfType(2, sT + 12.0);
	ASSERT_GT(shearOnly.nBolts, 0);
	EXPECT_EQ(noMoment.nBolts, shearOnly.nBolts);
	EXPECT_GT(moment.nBolts, shearOnly.nBolts);
	EXPECT_EQ(combined.nBolts, moment.nBolts);
	EXPECT_DOUBLE_EQ(shearOnly.dMomentT, 0.0);
	EXPECT_DOUBLE_EQ(moment.dMomentT, sT + 2.0);
	EXPECT_DOUBLE_EQ(combined.dMomentT, sT);
}

namespace splice_bridge_test
{
// Ends the piece of flange row nRow (0 upper, 1 lower) that the splice at
// pBx lies in at the splice: the piece after the joint starts as a copy of
// it, and the girder's other pieces keep their values.
void ChangeFlangeAt(CPlateGirderApp* pGir, CPlateBasicIndex* pBx, long nRow)
{
	struct Piece
	{
		long nKind;
		double dWidth, dWidth2, dThick, dExtra;
		CString sMaterial;
	};
	CPlateBxObjArray* pArr = pGir->GetLKArr(nRow);
	std::vector<Piece> old;
	long nSplit = -1;
	for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
	{
		const CPlateFactChain* c = static_cast<CPlateFactChain*>(pArr->GetAt(i));
		old.push_back({c->m_nKind, c->m_dWidth, c->m_dWidth2, c->m_dThick, c->m_dExtra, c->m_strMaterial});
		if (c == pBx->GetFactChain(nRow, FALSE))
			nSplit = (long)i;
	}
	ASSERT_GE(nSplit, 0);
	pBx->AddFlag(nRow == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE);
	pGir->MakeFactChain((long)old.size() + 1, nRow);
	pGir->SetLKPOS(nRow);
	for (long i = 0; i <= (long)old.size(); ++i)
	{
		const Piece& from = old[(size_t)(i <= nSplit ? i : i - 1)];
		CPlateFactChain* c = pGir->GetFactChain(nRow, i);
		c->m_nKind = from.nKind;
		c->m_dWidth = from.dWidth;
		c->m_dWidth2 = from.dWidth2;
		c->m_dThick = from.dThick;
		c->m_dExtra = from.dExtra;
		c->m_strMaterial = from.sMaterial;
	}
	pGir->SetPOSAndEachPointer();
	ASSERT_EQ(pBx->GetFactChain(nRow, FALSE), pGir->GetFactChain(nRow, nSplit));
	ASSERT_EQ(pBx->GetFactChain(nRow, TRUE), pGir->GetFactChain(nRow, nSplit + 1));
}

// A flange that thins and changes its grade at the joint: the splice is
// designed for the smaller plate, and it is that plate's steel the joint's
// allowables and its 75 % design stress rest on (도로교설계기준 3.5.1.1),
// whichever side of the joint it lies on.  The plate before the joint is
// SM400 and the plate after it SM490, or the other way round, the thinner
// plate of the two the one before or the one after.
TEST(SpliceCheckOnBridge, TheFlangeDesignedForKeepsItsOwnGrade)
{
	struct Case
	{
		const char* what;
		long nRow;
		bool bThinBefore;
	};
	const Case cases[] = {{"upper flange, the thinner plate before the joint", 0, true},
	                      {"lower flange, the thinner plate before the joint", 1, true},
	                      {"upper flange, the thinner plate after the joint", 0, false}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.what);
		SpliceProject p;
		UseTableBoltGrade(p);
		const auto at = splice_check::FindSplice(p.Bridge(), 1, 1);
		ASSERT_NE(at.pSp, nullptr);
		ChangeFlangeAt(at.pGir, at.pBx, k.nRow);
		if (HasFatalFailure())
			return;
		CPlateFactChain* pBefore = at.pBx->GetFactChain(k.nRow, FALSE);
		CPlateFactChain* pAfter = at.pBx->GetFactChain(k.nRow, TRUE);
		ASSERT_NE(pBefore, nullptr);
		ASSERT_NE(pAfter, nullptr);
		ASSERT_NE(pBefore, pAfter) << "the flange must change at the joint";
		const double dThin = 20.0, dThick = 28.0;
		CPlateFactChain* pThin = k.bThinBefore ? pBefore : pAfter;
		CPlateFactChain* pOther = k.bThinBefore ? pAfter : pBefore;
		pThin->m_dWidth = pOther->m_dWidth = std::max(pBefore->m_dWidth, pAfter->m_dWidth);
		pThin->m_dThick = dThin;
		pOther->m_dThick = dThick;
		pThin->m_strMaterial = "SM400";
		pOther->m_strMaterial = "SM490";
		CSteel* pSteel = p.data.GetSteel();
		const long nOwn = pSteel->GetIndex("SM400"), nOther = pSteel->GetIndex("SM490");
		ASSERT_GE(nOwn, 0);
		ASSERT_GE(nOther, 0);
		const double T = k.nRow == 0 ? at.pSp->uT : at.pSp->dT;
		const double faPlates = pSteel->GetStretchStressAllow(nOwn, T);
		const double faFlange = pSteel->GetStretchStressAllow(nOwn, dThin);
		ASSERT_NE(faFlange, pSteel->GetStretchStressAllow(nOther, dThin)) << "the grades must differ";

		CPlateStressOut out(&p.std);
		CStringArray arr;
		CPlateStressOut::Results map;
		out.SpliceCheckOutput(arr, 1, 1, map);
		const std::string sfx = k.nRow == 0 ? "_UP" : "_DN";
		EXPECT_DOUBLE_EQ(map["Tf" + sfx], dThin);
		EXPECT_DOUBLE_EQ(map["FLANGE_ALLOW" + sfx], faFlange);
		EXPECT_DOUBLE_EQ(map[k.nRow == 0 ? "Safu" : "Safl"], faPlates * map["HyR"]);
		char szGrade[128], szLeast[128];
		std::snprintf(szGrade, sizeof szGrade, "       %s :%10s   f =%6g MPa", k.nRow == 0 ? "상  판" : "하  판", "SM400",
		              faPlates);
		std::snprintf(szLeast, sizeof szLeast, " x %g", faFlange);
		const auto v = BridgeLines(arr);
		EXPECT_NE(std::find(v.begin(), v.end(), std::string(szGrade)), v.end()) << szGrade;
		// The flange's 75 % line of its own section (D upper, E lower).
		const auto section = std::find_if(v.begin(), v.end(), [&k](const std::string& l) {
			return l.rfind(k.nRow == 0 ? " D. " : " E. ", 0) == 0;
		});
		ASSERT_NE(section, v.end());
		const auto least = std::find_if(section, v.end(), [](const std::string& l) { return l.rfind("     fs' = ", 0) == 0; });
		ASSERT_NE(least, v.end());
		EXPECT_NE(least->find(szLeast), std::string::npos) << *least;

		// The least design forces rest on the same plate's allowable.
		CStringArray arrLeast;
		CPlateStressOut::Results mapLeast;
		out.SpliceLeastForceCheck(arrLeast, 1, 1, mapLeast);
		EXPECT_DOUBLE_EQ(mapLeast["FLANGE_ALLOW" + sfx], faFlange);
	}
}
}  // namespace splice_bridge_test
