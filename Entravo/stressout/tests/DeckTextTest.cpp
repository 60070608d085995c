// The deck slab texts on the shared TU bridge: values come from the deck
// records of the calculation data and from a map source the test fills.
// Each case checks the runs a person sees (text and colour), at the limits
// where a verdict or a formula branch changes.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

#include "VelmoData/bridge/SlabApp.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace deck_text_test
{
namespace dr = deck_record;
constexpr COLORREF kBlack = 0, kBlue = 0xFF0000, kRed = 0x0000FF;

// Result maps filled with the values the test sets, for every operation.
class MapSource : public CDeckMapSource
{
public:
	std::map<std::string, double> values;
	std::vector<CString> cells;
	mutable int nExpansionAsked = 0;

	long SlabDeadLoad(CCalcFloor&, long, CStringArray& arrCells) const override
	{
		for (const CString& s : cells)
			arrCells.Add(s);
		return 0;
	}
	void PreStressLoss(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map); }
	void PreStressCheck(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map); }
	void UltimateLoadCheck(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map); }
	void FixedCheck(CCalcFloor&, DeckMap& map) const override { Fill(map); }
	void InnerPositionCheck(CCalcFloor&, DeckMap& map) const override { Fill(map); }
	void Crack(CCalcFloor&, DeckMap& map, long) const override { Fill(map); }
	void UltimateLoad(CCalcFloor&, long, DeckMap& map) const override { Fill(map); }
	void ExpansionJoint(CCalcFloor&, DeckMap& map) const override
	{
		++nExpansionAsked;
		Fill(map);
	}

private:
	void Fill(DeckMap& map) const
	{
		for (const auto& [k, v] : values)
			map.SetAt(k.c_str(), v);
	}
};

struct DeckProject
{
	DeckProject()
	{
		EntravoApp();
		velmo_test::BuildBridge(data);
	}
	CCalcData* C() { return data.GetCalcData(); }
	CDararIzidurApp* B() { return data.GetBridge(); }
	CPlateStressOut Writer()
	{
		CPlateStressOut out(&std);
		out.SetDeckMaps(&maps);
		return out;
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	MapSource maps;
};

struct TextRun
{
	std::string text;
	COLORREF color;
};

std::vector<TextRun> Runs(const CXvRichEdit& edit)
{
	std::vector<TextRun> v;
	for (const CRichRun& r : edit.GetRuns())
		v.push_back({std::string((LPCTSTR)r.sText), r.crColor});
	return v;
}

std::string Joined(const std::vector<TextRun>& runs)
{
	std::string s;
	for (const TextRun& r : runs)
		s += r.text;
	return s;
}

// A case: what the test sets, which text it writes, the runs that must be
// there (exact text and colour) and texts that must not appear anywhere.
struct Case
{
	const char* szName;
	std::function<void(DeckProject&)> set;
	std::function<void(CPlateStressOut&, CXvRichEdit&)> write;
	std::vector<TextRun> expected;
	std::vector<std::string> absent;
};

// Cantilever live load on the left portion with the given lever arm (m).
void LeftLiveLoad(DeckProject& p, double dArm)
{
	dr::LiveArm(p.C(), 0) = dArm * 1000.0;
	dr::LiveWidthE(p.C(), 0) = 1500.0;
	dr::WheelPr(p.C()) = 96000.0;
}

// A left-portion vehicle collision with the curve radius R (m): H = 30 kN/m
// at 1.08 m gives 32.4 kN.m, more than the barrier's 10 x Hb.
void Collision(DeckProject& p, double R)
{
	dr::LiveArm(p.C(), 0) = 1000.0;
	dr::CollisionH(p.C(), 0) = 30.0;
	dr::Radius(p.C(), 0) = R;
	p.B()->m_dSlab[5] = 80.0;
}

std::vector<Case> Cases()
{
	using W = CPlateStressOut;
	return {
	    {"LeverArm1800ShowsOneWheel", [](DeckProject& p) { LeftLiveLoad(p, 1.8); },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"      ③ 휨 모 멘 트\n", kBlack}},
	     {"④", "⑤", "⑥", "Ml Total"}},
	    {"LeverArm1810ShowsTheSecondWheel", [](DeckProject& p) { LeftLiveLoad(p, 1.81); },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"      ④ 충 격 계 수\n", kBlack}, {"      ⑤ 윤하중 분포폭\n", kBlack}, {"      ⑥ 휨 모 멘 트\n", kBlack}},
	     {}},
	    {"ImpactAtItsCap", [](DeckProject& p) { LeftLiveLoad(p, 10.0); },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"       i = 15 / (40 + L) = 15 / (40 + 10.000) = 0.300  <  0.30      ∴ i = 0.300\n\n", kBlack}},
	     {}},
	    {"ZeroTankLengthPrintsADash",
	     [](DeckProject& p) {
		     LeftLiveLoad(p, 1.0);
		     dr::TankOn(p.C()) = 1;
		     dr::TankWeight(p.C()) = 540.0;
		     dr::TankLength(p.C()) = 0.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"       Pr  =  W / 2 / L ( 탱크접지길이 ) =  540.0 / 2 / 0.000   =   - kN/m\n", kBlack}},
	     {}},
	    // The tank and trailer lines name the impact their stored moments
	    // were taken with: the live-load step's percentages.
	    {"TankAndTrailerNameTheirStoredImpact",
	     [](DeckProject& p) {
		     LeftLiveLoad(p, 1.0);
		     dr::TankOn(p.C()) = 1;
		     dr::TrailerOn(p.C()) = 1;
		     dr::TankWeight(p.C()) = 600.0;
		     dr::TankLength(p.C()) = 4.5;
		     dr::TankImpactPercent(p.C()) = 25.0;
		     dr::TrailerImpactPercent(p.C()) = 30.0;
		     dr::TankArm(p.C(), 0) = 0.4;
		     dr::TankMoment(p.C(), 0) = 600.0 / 2.0 / 4.5 * 0.4 * 1.25 * 1.0e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"       Ml  =  Pr  ×  L ( 모멘트길이 )  × (1 + i)  = 66.667  × 0.400  × (1+0.250)  = 33.333  kN.m/m\n", kBlack}},
	     {"(1+0.150)", "충격계수 입력 없음"}},
	    // Between the girders the track, a line load per metre of track, bends
	    // the one-metre strip as a load across it: one track at the centre
	    // of L = 2.85 m (both tracks 2.6 m apart would need L > 4.44 m).
	    {"CentreTankShowsItsTracksOnTheStrip",
	     [](DeckProject& p) {
		     dr::TankOn(p.C()) = 1;
		     dr::TankWeight(p.C()) = 600.0;
		     dr::TankLength(p.C()) = 4.5;
		     dr::TankImpactPercent(p.C()) = 15.0;
		     dr::LiveArm(p.C(), 2) = 2850.0;
		     dr::TankMoment(p.C(), 2) = 43.7e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoadCenter(e); },
	     {{"         Ms  =  MAX( Pr × L / 4 , 2 × Pr × ( L / 2 - T / 4 )² / L )   (T = B1 + B2 = 2.600 m : 궤도 중심간격)\n", kBlack},
	      {"             =  MAX( 66.667 × 2.850 / 4 , 2 × 66.667 × ( 2.850 / 2 - 2.600 / 4 )² / 2.850 ) = 47.500 kN·m/m\n", kBlack},
	      {"         Ml  =  Ms × (1 + i) × 0.8 = 47.500 × (1 + 0.150) × 0.8 = 43.700 kN·m/m\n", kBlack}},
	     {"/ 9.6 × 66.667"}},
	    {"CentreTrailerWithoutStoredImpactSaysSo",
	     [](DeckProject& p) {
		     dr::TrailerOn(p.C()) = 1;
		     dr::TrailerAxle(p.C(), 1) = 100.0;
		     dr::TrailerImpactPercent(p.C()) = -1.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoadCenter(e); },
	     {{"       (충격계수 입력 없음 : 기준값 0.15 적용)\n", kBlack}},
	     {}},
	    {"TrailerWithoutLeverArm",
	     [](DeckProject& p) {
		     LeftLiveLoad(p, 1.0);
		     dr::TrailerOn(p.C()) = 1;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"     탱크트레일러하중 계산 필요없음\n", kBlack}},
	     {}},
	    {"WalkwayLiveLoadOnTheSidewalkWidth",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 0) = 1;
		     p.C()->m_PartTable[0].m_dSidewalk[0] = 1500.0;
		     // Walkway width: overhang 2,350 less the turnover girder's design
		     // section b / 4 (400) and the barrier with its offset (450).
		     p.B()->GetSlabLeft()->m_dGirderCenter = p.B()->GetGirder(0)->m_dGirderCenter - 2350.0;
		     dr::LiveMoment(p.C(), 0) = 5.625e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"    (2) 활 하 중  ( 군중하중 : 5 kN/m²)\t(☞도.설.기 2.1.3)\n\n", kBlack},
	      {"     Ml = 5 kN/㎡ × L²/ 2 = 5.000 × 1.500²/ 2\n", kBlack},
	      {"        = 5.625 kN.m/m (보도 5 kN/㎡ 등분포하중 재하)\n", kBlack}},
	     {"①"}},
	    // The crowd flag of an edge without a walkway counts in the girders'
	    // loads only: the deck design loads that cantilever with the wheels, the
	    // barrier with the vehicle, and takes the roadway's thickness rule.
	    {"CrowdFlagWithoutWalkwayLoadsTheWheels",
	     [](DeckProject& p) {
		     dr::CrowdLoad(p.C(), 0) = 1;
		     dr::Walkway(p.C(), 0) = 0;
		     LeftLiveLoad(p, 1.0);
		     dr::MinThick(p.C(), 0) = 250.0;
	     },
	     [](W& w, CXvRichEdit& e) {
		     w.Output_SlabThickness(0, e);
		     w.Output_MoveLoad(1, e);
		     w.Output_CollisionLoad(0, e);
	     },
	     {{"      ① 활하중에 의한 지간 길이 ( L )\n", kBlack},
	      {"    (2) 활 하 중  ( DB-24 : Pr = 96.0 kN )\t(☞도.설.기 2.1.3)\n\n", kBlack},
	      {"    5) 차량 충돌 하중        (☞ 도.설.해 2.4.3.5)\n\n", kBlack}},
	     {"140 mm", "군중"}},
	    {"WalkwayNarrowerThanNothingHasNoCrowdLoad",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 1) = 1;
		     // An overhang of 500 holds the barrier and no walkway beside it.
		     p.B()->GetSlabRight()->m_dGirderCenter = p.B()->GetGirder(3)->m_dGirderCenter + 500.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(0, e); },
	     {{"보도하중 계산 필요없음\n", kBlack}},
	     {}},
	    // With two wheels the design keeps the second wheel's width (0.8 x 0.7 +
	    // 1.14 = 1.700 m); the first wheel's moment is on its own 1.940 m.
	    {"FirstOfTwoWheelsOnItsOwnWidth",
	     [](DeckProject& p) {
		     LeftLiveLoad(p, 2.5);
		     dr::LiveWidthE(p.C(), 0) = 1700.0;
		     dr::LiveMoment(p.C(), 0) = 150.751e6;
		     dr::LiveMoment2(p.C(), 0) = 51.388e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoad(1, e); },
	     {{"        E  = 0.8 ×L + 1.14 = 0.8 × 2.500 + 1.14 = 3.140 m   여기서,  L = 2.500 m\n\n", kBlack},
	      {"       Ml  =  (Pr/E)  ×  L  × (1+i)  = (96.000/3.140)  × 2.500  × (1+0.300)  = 99.363  kN.m/m\n\n", kBlack},
	      {"       Ml2  =  (Pr/E)  ×  L  × (1+i)  = (96.000/1.700)  × 0.700  × (1+0.300)  = 51.388  kN.m/m\n\n", kBlack},
	      {"       Ml Total = Ml + Ml2 = 99.363 + 51.388 = 150.751 kN.m/m\n\n", kBlack}},
	     {}},
	    {"CentreTrailerTakesTheLargestAxle",
	     [](DeckProject& p) {
		     dr::TrailerOn(p.C()) = 1;
		     dr::TrailerAxle(p.C(), 0) = 45.0;
		     dr::TrailerAxle(p.C(), 1) = 100.0;
		     dr::TrailerAxle(p.C(), 2) = 65.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_MoveLoadCenter(e); },
	     {{"         Pr  =  100 kN\n", kBlack}},
	     {"90 kN"}},
	    {"RadiusOf200DoublesTheCollisionMoment", [](DeckProject& p) { Collision(p, 200.0); },
	     [](W& w, CXvRichEdit& e) { w.Output_CollisionLoad(0, e); },
	     {{"     곡률반지름  R = 200.0 m ≤ 200.0 m 이므로, ①과 ②의 값 중 큰 값의 2배를 적용한다.\n", kBlack},
	      {"     Mco = 64.800 kN·m/m\n", kBlack}},
	     {}},
	    {"RadiusOf200_1DoesNotDouble", [](DeckProject& p) { Collision(p, 200.1); },
	     [](W& w, CXvRichEdit& e) { w.Output_CollisionLoad(0, e); },
	     {{"     곡률반지름  R = 200.1 m ＞ 200.0 m 이므로, ①과 ②의 값 중 큰 값을 적용한다.\n", kBlack}, {"     Mco = 32.400 kN·m/m", kBlack}},
	     {}},
	    {"RadiusOfZeroIsInfinite", [](DeckProject& p) { Collision(p, 0.0); },
	     [](W& w, CXvRichEdit& e) { w.Output_CollisionLoad(0, e); },
	     {{"      곡률반지름  R = ∞ m ＞ 200.0 m 이므로, ①과 ②의 값 중 큰 값을 적용한다.\n", kBlack}, {"     Mco = 32.400 kN·m/m", kBlack}},
	     {}},
	    {"CentreHasNoWind", [](DeckProject& p) { dr::WindHeight(p.C(), 2) = 1000.0; },
	     [](W& w, CXvRichEdit& e) { w.Output_WindLoad(2, e); },
	     {{"    (3) 풍 하 중 \n\n", kBlack}, {"      ※ 풍하중에 대한 내용이 없습니다.\n", kBlack}},
	     {"Pw"}},
	    {"WalkwayHasNoCentrifugalLoad",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 0) = 1;
		     dr::LiveArm(p.C(), 0) = 1000.0;
		     dr::Radius(p.C(), 0) = 150.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CentriodLoad(0, e); },
	     {{"      ※ 원심하중에 대한 내용이 없습니다.", kBlack}},
	     {"CF"}},
	    // A tank or trailer that cannot stand on the overhang throws no
	    // centrifugal force on it: the text says so, as for its live load,
	    // instead of a force over a width of 0.
	    {"VehiclesOffTheOverhangHaveNoCentrifugalLoad",
	     [](DeckProject& p) {
		     LeftLiveLoad(p, 1.0);
		     dr::Radius(p.C(), 0) = 400.0;
		     dr::TankOn(p.C()) = 1;
		     dr::TrailerOn(p.C()) = 1;
		     dr::TankArm(p.C(), 0) = -0.075;
		     dr::TrailerArm(p.C(), 0) = 0.0;
		     dr::WidthDistTrailer(p.C(), 0) = 0.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CentriodLoad(0, e); },
	     {{"      - 일반활하중 작용시\n", kBlack},
	      {"     탱크궤도하중 계산 필요없음\n", kBlack},
	      {"     탱크트레일러하중 계산 필요없음\n", kBlack}},
	     {"/0.000)", "탱크궤도하중 작용시", "탱크트레일러하중 작용시"}},
	    {"WalkwayHasCrowdThrustNotVehicleCollision",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 0) = 1;
		     dr::LiveArm(p.C(), 0) = 1000.0;
		     dr::CrowdH(p.C(), 0) = 2.5;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CollisionLoad(0, e); },
	     {{"    5) 군중에 의한 추력 또는 차량의 2차 충돌하중\t       \n\n", kBlack}, {"            수평 충돌력   H  =  2.500  kN/m\n", kBlack}},
	     {"차량 충돌 하중"}},
	    {"ThicknessAtQuarterMetreTakesTheShortRule",
	     [](DeckProject& p) {
		     dr::LiveArm(p.C(), 0) = 250.0;
		     dr::MinThick(p.C(), 0) = 250.0;
		     p.B()->m_dSlab[1] = 250.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(0, e); },
	     {{"      L  =  0.250  ≤  0.25    지간길이가 0.25보다 작거나 같으므로\n\n", kBlack},
	      {"      ∴ T  =  280  ×  L  +  180 적용\n", kBlack},
	      {"         T = 250.0 mm  <   250.0 mm 사용 .... ", kBlack},
	      {"O.K\n", kRed}},
	     {}},
	    {"ThicknessOfFourGirderCentre",
	     [](DeckProject& p) {
		     dr::LiveArm(p.C(), 2) = 3000.0;
		     dr::MinThick(p.C(), 2) = 300.0;
		     p.B()->m_dSlab[1] = 250.0;
		     p.B()->m_dSlab[3] = 0.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(2, e); },
	     {{"      ∴ T  =  30  ×  L  +  130 적용\n", kBlack}, {"N.G\n", kRed}},
	     {}},
	    // 30 x 2.5 + 130 = 205 mm is below the least 220 mm the design keeps:
	    // the rule's line shows its own value, the comparison the governing one.
	    {"ThicknessBelowTheLeastShowsTheRuleThenTheLeast",
	     [](DeckProject& p) {
		     dr::LiveArm(p.C(), 2) = 2500.0;
		     dr::MinThick(p.C(), 2) = 220.0;
		     p.B()->m_dSlab[1] = 240.0;
		     p.B()->m_dSlab[3] = 0.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(2, e); },
	     {{"      ② 최소두께 T  =  30 ×  2.500 + 130  =  205.0 mm이상\n", kBlack},
	      {"         T = 220.0 mm  <   240.0 mm 사용 .... ", kBlack},
	      {"O.K\n", kRed}},
	     {}},
	    {"ThicknessOfTwoGirderCentre",
	     [](DeckProject& p) {
		     p.B()->MakeGirder(2);
		     dr::LiveArm(p.C(), 2) = 3000.0;
		     dr::MinThick(p.C(), 2) = 250.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(2, e); },
	     {{"      ∴ T  =  40  ×  L  +  130 적용\n", kBlack}, {"      ② 최소두께 T  =  40 ×  3.000 + 130  =  250.0 mm이상\n", kBlack}},
	     {}},
	    {"ThicknessOfAPrestressedDeck",
	     [](DeckProject& p) {
		     dr::PrestressedDeck(p.B()) = 1;
		     dr::LiveArm(p.C(), 1) = 1000.0;
		     dr::MinThick(p.C(), 1) = 279.0;
	     },
	     [](W& w, CXvRichEdit& e) {
		     w.Output_SlabThickness(1, e);
		     w.Output_SlabThickness_Tendon(e);
	     },
	     {{"      ② 최소두께 T  =  (80  ×  1.000  +  230) × 0.9  =  279.0 mm이상\n", kBlack},
	      {"      최소두께 계산값과 200 mm 중에서 큰값을 사용한다. (☞ 도.설.기 4.7.4.1) \n", kBlack},
	      {"   (1)\t바닥판의 최소 두께                                                 ( ☞ 도.설.해 4.7.4.2 )\n\n", kBlack},
	      {"         윤하중의 접지면적은 '도.설.해 2.1.3 활하중'을 참조한다.\n", kBlack}},
	     {"220 mm"}},
	    // The switch without its tendon prestresses nothing: the design took
	    // the reinforced slab's rule, and so does the text.
	    {"ThicknessOfASwitchWithoutTendonIsTheReinforcedRule",
	     [](DeckProject& p) {
		     dr::PrestressedDeck(p.B()) = 1;
		     p.B()->SetQtyTendon(0);
		     dr::LiveArm(p.C(), 1) = 1000.0;
		     dr::MinThick(p.C(), 1) = 310.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(1, e); },
	     {{"      ② 최소두께 T  =  80  ×  1.000  +  230  =  310.0 mm이상\n", kBlack},
	      {"      최소두께 계산값과 220 mm 중에서 큰값을 사용한다. (☞ 도.설.기 3.6.1.5) \n", kBlack}},
	     {"× 0.9", "200 mm", "Prestress도입시"}},
	    {"WalkwayThicknessIsTheSidewalkSentence",
	     [](DeckProject& p) { dr::Walkway(p.C(), 0) = 1; },
	     [](W& w, CXvRichEdit& e) { w.Output_SlabThickness(0, e); },
	     {{"       보도부 바닥판의 최소 두께는 140 mm를 표준으로 한다.\n", kBlack}},
	     {"①"}},
	    {"WindOnTheLeftBarrier",
	     [](DeckProject& p) {
		     dr::WindHeight(p.C(), 0) = 1200.0;
		     dr::WindPw(p.C(), 0) = 3.6;
		     dr::WindMw(p.C(), 0) = 2.448e6;
		     p.B()->m_dSlab[5] = 80.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_WindLoad(0, e); },
	     {{"      Pw  =  3.0  × H  =  3.0  ×  1.200\n", kBlack}, {"      Mw  =  Pw × ( H / 2 + t ) = 3.600  × ( 1.200 / 2 + 0.080 )\n", kBlack},
	      {"            =  2.448    kN·m/m\n", kBlack}},
	     {"내용이 없습니다"}},
	    {"WindOverAWalkwayFromItsLevel",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 0) = 1;
		     dr::WalkwayHeight(p.C(), 0) = 250.0;
		     dr::WindHeight(p.C(), 0) = 1200.0;
		     dr::WindPw(p.C(), 0) = 3.6;
		     dr::WindMw(p.C(), 0) = 3.06e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_WindLoad(0, e); },
	     {{"      Mw  =  Pw × ( H / 2 + t )  =  3.600  × ( 1.200 / 2 + 0.250 )\n", kBlack}, {"             =  3.060    kN·m/m\n", kBlack}},
	     {}},
	    // The design keeps every centrifugal moment in N.mm/mm.
	    {"CantileverHeavyVehicleCentrifugalMomentsInKNm",
	     [](DeckProject& p) {
		     dr::LiveArm(p.C(), 0) = 1000.0;
		     dr::Radius(p.C(), 0) = 400.0;
		     dr::TankOn(p.C()) = 1;
		     dr::TrailerOn(p.C()) = 1;
		     // Both stand on the overhang.
		     dr::TankArm(p.C(), 0) = 0.325;
		     dr::TrailerArm(p.C(), 0) = 0.188;
		     dr::TankPcf(p.C(), 0) = 2.1067;
		     dr::TankMcf(p.C(), 0) = 3.792e6;
		     dr::TrailerPcf(p.C(), 0) = 1.0;
		     dr::TrailerMcf(p.C(), 0) = 1.8e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CentriodLoad(0, e); },
	     {{"      Mcf  =  Pcf × 1.80  =  2.107 × 1.80  =  3.792 kN·m/m\n", kBlack},
	      {"      Mcf  =  Pcf × 1.80  =  1.000 × 1.80  =  1.800 kN·m/m\n", kBlack}},
	     {}},
	    {"CurvedCantileverCombinationOfTheTank",
	     [](DeckProject& p) {
		     velmo_test::AddFixtureBx(p.B()->GetGirder(-1), 50000.0, BX_LINE_P);
		     dr::TankOn(p.C()) = 1;
		     dr::DeadMoment(p.C(), 0) = 10.0e6;
		     dr::TankMoment(p.C(), 0) = 20.0e6;
		     dr::TankMcf(p.C(), 0) = 3.792e6;
		     dr::GoverningMu(p.C(), 0) = 1.3 * 33.792e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(0, e); },
	     {{"     ⑤ Mu = 1.3D + 1.3(L+i) + 1.3CF (탱크궤도하중작용시)      = 1.3 × 10.000 + 1.3 × 20.000 + 1.3 × 3.792   = 43.930 kN.m/m\n",
	       kBlack},
	      {"   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = 43.930 kN.m/m 로 단면 검토한다. \n", kBlack}},
	     {}},
	    {"TendonStressAtItsLimitFails",
	     [](DeckProject& p) {
		     p.maps.values = {{"Stress_Fj", 1400.0},   {"Stress_Total", 1302.0}, {"Str_Ulimate", 1860.0},
		                      {"Fact_Ulimate", 1302.0}, {"Str_Yield", 1700.0},    {"Fact_Yield", 1411.0}};
		     p.B()->SetTendonFixModel(2);
	     },
	     [](W& w, CXvRichEdit& e) { w.SlabSectionPrestress(0, e); },
	     {{"    좌측 캔틸레버부", kBlack},
	      {"\n\n", kRed},
	      {"1302.00 MPa    ", kBlack},
	      {"≥    0.70 fpu    =    0.70 * 1860.00    =    ", kBlack},
	      {"∴ N.G\n", kRed},
	      {"∴ O.K\n\n", kRed}},
	     {"(고정단)", "(긴장단)"}},
	// A tendon without its jacking stress reads 0 MPa after every loss, and a
	// strength left out makes its allowable 0: neither may pass or show 0.
	    {"TendonChecksWithoutTheirInputsNameThem",
	     [](DeckProject& p) { p.maps.values = {{"Str_Ulimate", 1860.0}, {"Fact_Ulimate", 1302.0}}; },
	     [](W& w, CXvRichEdit& e) { w.SlabSectionPrestress(0, e); },
	     {{"- MPa    ", kBlack},
	      {"    0.70 fpu    =    0.70 * 1860.00    =    ", kBlack},
	      {"1302.00 MPa    ", kBlack},
	      {"∴ N.G  (입력 없음 : 긴장응력(fj))\n", kRed},
	      {"    0.83 fy      =    0.83 * -    =    ", kBlack},
	      {"∴ N.G  (입력 없음 : 긴장응력(fj), fy)\n\n", kRed}},
	     {"∴ O.K", "0.00 MPa"}},
	    {"ConcreteStressOfZeroTakesTheFirstLabel",
	     [](DeckProject& p) {
		     dr::AllowLabel(p.C(), 0) = "0.55 (fci)";
		     dr::AllowLabel(p.C(), 1) = "0.50 √(fci)";
		     // A tension of -3 beyond the 2 MPa allowed fails by its size.
		     p.maps.values = {{"Allow_Top_Before", 10.0}, {"OK_Top_Before", 1.0}, {"Force_Bot_Before", -3.0},
		                      {"Allow_Bot_Before", 2.0}};
		     p.B()->SetTendonFixModel(0);
	     },
	     [](W& w, CXvRichEdit& e) { w.SlabPrestresscheck(1, e); },
	     {{" (긴장단)\n\n", kRed},
	      {"＜    0.55 (fci)    =    ", kBlack},
	      {"∴ O.K \n", kRed},
	      {"-3.000 MPa    ", kBlack},
	      {"＜    0.50 √(fci)    =    ", kBlack},
	      {"-2.000 MPa    ", kBlack},
	      {"∴ N.G \n\n", kRed}},
	     {"입력 없음"}},
	    {"ConcreteStressUnderTheDesignLoadTakesItsOwnRules",
	     [](DeckProject& p) {
		     // The design-load state is judged by 0.40 fck and 0.50 √fck (rules
		     // 2 and 3), not by the rules right after prestressing.
		     p.C()->m_sAllowRule[2] = "0.40 (fck)";
		     p.C()->m_sAllowRule[3] = "0.50 √(fck)";
		     p.maps.values = {{"Force_Top_After", 5.0},  {"Allow_Top_After", 16.0}, {"OK_Top_After", 1.0},
		                      {"Force_Bot_After", -1.0}, {"Allow_Bot_After", 3.162}, {"OK_Bot_After", 1.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.SlabPrestresscheck(0, e); },
	     {{"＜    0.40 (fck)    =    ", kBlack}, {"∴ O.K \n", kRed}, {"＞    0.50 √(fck)    =    ", kBlack}, {"-3.162 MPa    ", kBlack}},
	     {}},
	    {"CentreSpanIsCheckedAtItsMidpointAndOverTheGirders",
	     [](DeckProject& p) {
		     p.maps.values = {{"Missing_Input", 4.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.SlabPrestresscheck(2, e); },
	     {{"     입력 없음 : 단면력 없음 (해석 결과 없음)  ∴ N.G\n\n", kRed},
	      {"    ◈ 지간 중앙부 (거더 사이 중앙)\n\n", kBlack},
	      {"    ◈ 거더 위 (지점부)\n\n", kBlack}},
	     {"∴ O.K"}},
	    {"UltimateStrengthEqualToMuPasses",
	     [](DeckProject& p) {
		     p.maps.values = {{"Mn1", 100.0}, {"Mn2", 90.0}, {"Mu", 100.0}, {"Sup_Rat1", 0.67}, {"Sup_Rat2", 0.67}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoadCheck(2, e); },
	     {{"    슬래브 중앙부", kBlack},
	      {"\n\n", kRed},
	      {"100.000    kN.m    ", kBlack},
	      {"≥    Mu    =    ", kBlack},
	      {"∴ O.K \n\n", kRed},
	      {"＜    Mu    =    ", kBlack},
	      {"∴ 철근포함 O.K \n\n", kRed},
	      {"       L   =   0.000 m   ≤   0   (지간 없음),   그러므로 67.0% 를 적용 \n", kBlack}},
	     {"∴ N.G \n\n", "120 / √(0.000)", "＞    Mu"}},
	    // Two values that print alike are judged as printed: equal, they take
	    // the sign of the check at equality ("≥" for a strength, "≤" for a
	    // limit) and pass, a hair on either side of the limit alike; the
	    // tendons alone at Mu as printed need no bars to pass.
	    {"ValuesThatPrintAlikeAreJudgedAsPrinted",
	     [](DeckProject& p) {
		     p.maps.values = {{"Mn1", 100.0002}, {"Mn2", 99.9998}, {"Mu", 100.0}, {"Length", 32.07},
		                      {"Sup_Rat1", 0.67}, {"Sup_Rat2", 0.67}, {"Qp", 0.3060004}, {"Beta", 0.85}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoadCheck(2, e); },
	     {{"100.000    kN.m    ", kBlack},
	      {"≥    Mu    =    ", kBlack},
	      {"∴ O.K \n\n", kRed},
	      {"≤    0.36β₁    =    ", kBlack},
	      {"∴ O.K    \n\n", kRed},
	      {"       120 / √L   =   120 / √(32.070)   =   67.000 %   ≥ 67.0 %,   그러므로 67.0% 를 적용 \n", kBlack}},
	     {"＞    Mu", "＜    Mu", "≤    Mu", "철근포함", "＞    0.36β₁", "≥    0.36β₁", "∴ N.G", "＜ 67.0 %"}},
		    // Values and limits printed with other decimals are compared as the
	    // numbers printed: 670.000 mm² laid is at a 670.0 mm² requirement
	    // (670.04 mm² before rounding) and passes with "≥"; 66.960 % is
	    // below 67.0 %.
	    {"ValuesOfOtherDecimalsCompareAsPrinted",
	     [](DeckProject& p) {
		     p.maps.values = {{"Bar_Area", 1000.0}, {"Sup_Rat1", 0.6696}, {"Sup_Rat2", 0.67}, {"Length", 4.0},
		                      {"Sup_Req1", 670.04}, {"Sup_Min", 480.0},   {"Sup_Req2", 1000.0}, {"Sup_Area1", 670.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoadCheck(2, e); },
	     {{"670.000 mm²   ", kBlack},
	      {"≥   Req As   =   ", kBlack},
	      {"670.0 mm²   ", kBlack},
	      {"       120 / √L   =   120 / √(4.000)   =   66.960 %   ＜ 67.0 %,   그러므로 67.0% 를 적용 \n", kBlack}},
	     {"≤   Req As", "Req As   =   670.0 mm²   ∴ N.G", "≥ 67.0 %", "≤ 67.0 %"}},
	    // A hair from each limit that prints as the limit itself passes, with
	    // the sign of the check at equality: never "≤ Req As" or "≥ fba" beside
	    // a verdict that reads the other way.
	    {"AnchorageAHairFromItsLimitsIsJudgedAsPrinted",
	     [](DeckProject& p) {
		     p.maps.values = {{"Use_AsT2H", 499.9996}, {"Req_AsT2H", 500.0}, {"Fb", 20.0004}, {"Fba", 20.0}, {"Fct", 5.0}, {"Tdn_Pu", 100.0},
		                      {"Fsa", 180.0}, {"Tdn_Str", 1000.0}, {"Tdn_Area", 400.0}, {"Fix_Width", 200.0}, {"Fix_Height", 100.0},
		                      {"Ao", 1.0e5}, {"Ag", 2.0e4}, {"dSH", 400.0}, {"dSV", 250.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"500.000 mm²\t", kBlack}, {"≥\tReq As\t=\t", kBlack}, {"∴ O.K \n\n", kRed}, {"20.000 MPa\t", kBlack}, {"≤\tfba\t=\t", kBlack},
	      {"∴ O.K \n", kRed}},
	     {"≤\tReq As", "＜\tReq As", "Req As\t=\t500.000 mm²\t∴ N.G", "≥\tfba", "＞\tfba", "fba\t=\t20.000  MPa\t∴ N.G"}},
	    {"AnchorageAtItsLimitsPasses",
	     [](DeckProject& p) {
		     p.maps.values = {{"Use_AsT2H", 500.0}, {"Req_AsT2H", 500.0}, {"Fb", 20.0}, {"Fba", 20.0}, {"Fct", 5.0}, {"Tdn_Pu", 100.0},
		                      {"Fsa", 180.0}, {"Tdn_Str", 1000.0}, {"Tdn_Area", 400.0}, {"Fix_Width", 200.0}, {"Fix_Height", 100.0},
		                      {"Ao", 1.0e5}, {"Ag", 2.0e4}, {"dSH", 400.0}, {"dSV", 250.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"500.000 mm²\t", kBlack}, {"≥\tReq As\t=\t", kBlack}, {"∴ O.K \n\n", kRed}, {"≤\tfba\t=\t", kBlack},
	      {"＞\t2.25φfct'\t=\t", kBlack}, {"9.000  MPa\t", kBlack}, {"∴ N.G \n", kRed}},
	     {"입력 없음", "＞\tReq As", "＜\tfba"}},
	// An anchor plate of no size gives no bearing stress and no allowable: the
	// checks name what is missing and fail, never 0 against 0.
	    {"AnchorageWithoutItsPlateFails",
	     [](DeckProject& p) {
		     p.maps.values = {{"Fct", 30.0}, {"Tdn_Pu", 100.0}, {"Fsa", 180.0}, {"Tdn_Str", 1000.0}, {"Tdn_Area", 400.0}, {"Ao", 1.0e5}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"       fb\t= 1000.000 × 400.000 × / ( 0.000 × 0.000 )\t=\t- MPa \n", kBlack},
	      {"       \t= 0.70 × 0.80 × 30.0 × √(100000.0 / 0.0)\t=\t- MPa \n", kBlack},
	      {"- MPa\t", kBlack},
	      {"\tfba\t=\t", kBlack},
	      {"∴ N.G  (입력 없음 : 정착판 폭원(a), 정착판 높이(b), Ag) \n", kRed},
	      {"\t2.25φfct'\t=\t", kBlack},
	      {"54.000  MPa\t", kBlack},
	      {"∴ N.G  (입력 없음 : 정착판 폭원(a), 정착판 높이(b)) \n", kRed}},
	     {}},
	// Without the allowable of the bars no area is required: the blocks say so.
	    {"AnchorageWithoutTheBarAllowableFails",
	     [](DeckProject& p) { p.maps.values = {{"Tdn_Pu", 100.0}, {"T2H", 10.0}, {"Use_AsT2H", 500.0}, {"dSH", 400.0}}; },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"       Req As\t=\tT₂/ fsa\t=\t10000.000 / 0.0\t=\t- mm² \n", kBlack},
	      {"500.000 mm²\t", kBlack},
	      {"- mm²\t", kBlack},
	      {"∴ N.G  (입력 없음 : fsa) \n\n", kRed}},
	     {"∴ O.K \n\n"}},
	// L = 4 m: 120/√4 = 60 % of the 1000 mm² main bars = 600 mm² required, more
	// than the design's 400 mm²; 500 mm² provided is short of what the line shows.
	    {"UltimateDistributionBarsJudgedAgainstTheRequiredAreaShown",
	     [](DeckProject& p) {
		     dr::Span(p.C(), 0) = 4000.0;
		     dr::PsAreaTotal(p.C(), 0, 0) = 1000.0;
		     dr::AsReqDist(p.C(), 0) = 400.0;
		     dr::AsDist(p.C(), 0) = 500.0;
		     dr::BarGrade(p.C()) = "H";
		     dr::BarText(p.C(), 0, dr::kDistGen) = "16";
		     dr::DistSpacing(p.C(), 0) = 250.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(0, e); },
	     {{"              주철근에 대한 백분율 : 120 / √L = 120 / √4.000 = 60.000 % < 67%\n", kBlack},
	      {"            필요철근  : 600.000 mm²\n", kBlack},
	      {"            사용철근  :  H16   @   250   ⇒   500.000 mm² < Asreq", kBlack},
	      {"            ...N.G\n\n", kRed}},
	     {"500.000 mm² > Asreq"}},
	    // L = 2 m: 120/√2 = 84.853 % is more than 67 %, which applies.
	    {"UltimateDistributionShareAboveItsCap",
	     [](DeckProject& p) { dr::Span(p.C(), 0) = 2000.0; },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(0, e); },
	     {{"              주철근에 대한 백분율 : 120 / √L = 120 / √2.000 = 84.853 % ≥ 67%\n", kBlack}},
	     {"84.853 % < 67%"}},
	// No anchor spacing or slab thickness: 1 - a / s has no value, so no force
	// and no area can be had; each block names the s it lacks.
	    {"AnchorageWithoutItsSpreadingLengthsFails",
	     [](DeckProject& p) {
		     p.maps.values = {{"Tdn_Pu", 100.0}, {"Fsa", 180.0}, {"dAH", 200.0}, {"dAV", 100.0}, {"T2H", 20.0}, {"T2V", 20.0}, {"T1", 10.0},
		                      {"Use_AsT2H", 500.0}, {"Use_AsT2V", 500.0}, {"Use_AsT1", 500.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"∴ N.G  (입력 없음 : 정착구 간격) \n\n", kRed}, {"∴ N.G  (입력 없음 : 슬래브 두께(t)) \n\n", kRed}},
	     {"∴ O.K \n\n"}},
	    {"AnchorageEndTensionShowsTheCoefficientOfItsForce",
	     [](DeckProject& p) { p.maps.values = {{"Tdn_Pu", 200.0}, {"dAH", 100.0}, {"dSH", 200.0}, {"T2H", 20.0}, {"T1", 10.0}}; },
	     [](W& w, CXvRichEdit& e) { w.Output_FixingPlate(e); },
	     {{"       파열력(T2)\t=\t0.20 x Pu x ( 1 - a / s ) \n", kBlack},
	      {"\t\t=\t0.20 × 200.000 ×( 1 - 100.0 / 200.0 )\t=\t20.000\tkN \n", kBlack},
	      {"       파열력(T1)\t=\t0.10 x Pu x ( 1 - a / s ) \n", kBlack},
	      {"\t\t=\t0.10 × 200.000 ×( 1 - 100.0 / 200.0 )\t=\t10.000\tkN \n", kBlack}},
	     {}},
	    {"IntermediateSupportNominalDiameters",
	     [](DeckProject& p) {
		     dr::ISupIndex(p.C(), 0) = 0;
		     dr::ISupIndex(p.C(), 1) = 7;
		     p.maps.values = {{"Ur", 0.0045}, {"Bar_Use1", 5.0}, {"Bar_Use2", 5.0}, {"Slab_Thk", 230.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"\t\t            π × 12.70 × 5.00 + π × 34.90 × 5.00\n", kBlack}, {"≥    μa    =    ", kBlack}, {"∴ O.K \n\n", kRed}},
	     {"＞    μa"}},
	    // The ratio is judged as printed: 0.00449 reads 0.0045 and passes.
	    {"IntermediateSupportRatioJudgedAsPrinted",
	     [](DeckProject& p) {
		     dr::ISupIndex(p.C(), 0) = 0;
		     dr::ISupIndex(p.C(), 1) = 7;
		     p.maps.values = {{"Ur", 0.00449}, {"Bar_Use1", 5.0}, {"Bar_Use2", 5.0}, {"Slab_Thk", 230.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"0.0045    mm/mm²    ", kBlack}, {"≥    μa    =    ", kBlack}, {"∴ O.K \n\n", kRed}},
	     {"∴ N.G \n\n", "＞    μa"}},
	    // A ratio above the least as printed keeps the strict sign.
	    {"IntermediateSupportRatioAboveTheLeast",
	     [](DeckProject& p) {
		     dr::ISupIndex(p.C(), 0) = 0;
		     dr::ISupIndex(p.C(), 1) = 7;
		     p.maps.values = {{"Ur", 0.00455}, {"Bar_Use1", 5.0}, {"Bar_Use2", 5.0}, {"Slab_Thk", 230.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"0.0046    mm/mm²    ", kBlack}, {"＞    μa    =    ", kBlack}, {"∴ O.K \n\n", kRed}},
	     {"≥    μa"}},
	    // 2 % of a 230 mm slab over a 1 m strip is 4600 mm²; the same area laid passes.
	    {"IntermediateSupportAreaEqualToTheRequirementPasses",
	     [](DeckProject& p) { p.maps.values = {{"Slab_Thk", 230.0}, {"Req_As", 4600.0}, {"Bar_Area", 4600.0}, {"Ur", 0.0044}}; },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"       필요 철근량    Req As    =    1000.0    ×    230.000    ×    0.020    =    4600.0  mm² \n", kBlack},
	      {"4600.0    mm²    ", kBlack},
	      {"≥    Req As    =    ", kBlack},
	      {"∴ O.K \n\n", kRed},
	      {"＜    μa    =    ", kBlack},
	      {"∴ N.G \n\n", kRed}},
	     {"입력 없음"}},
	    // No slab thickness over the support: nothing is required and no ratio
	    // can be had, so neither check may pass on 0 against 0.
	    {"IntermediateSupportWithoutTheSlabThicknessFails",
	     [](DeckProject& p) {
		     dr::ISupIndex(p.C(), 0) = 0;
		     dr::ISupIndex(p.C(), 1) = 0;
		     p.maps.values = {{"Bar_Area", 1000.0}, {"Bar_Use1", 5.0}, {"Bar_Use2", 5.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"       필요 철근량    Req As    =    1000.0    ×    0.000    ×    0.020    =    -  mm² \n", kBlack},
	      {"-    mm²    ", kBlack},
	      {"∴ N.G  (입력 없음 : 바닥판 두께(tm)) \n\n", kRed},
	      {"                           μ = ───────────────     =    -  mm/mm² \n", kBlack},
	      {"-    mm/mm²    ", kBlack}},
	     {"∴ O.K"}},
	    {"IntermediateSupportSizeOutsideTheTable",
	     [](DeckProject& p) {
		     dr::ISupIndex(p.C(), 0) = -1;
		     dr::ISupIndex(p.C(), 1) = 8;
		     p.maps.values = {{"Ur", 0.01}, {"Slab_Thk", 230.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_InnerFloor(e); },
	     {{"\t\t            π × - × 0.00 + π × - × 0.00\n", kBlack}, {"＜    μa    =    ", kBlack}},
	     {}},
	    // The text prints the modular ratio the crack check used (7.9 to the nearest whole number, 8).
	    // fs = M / (ρ b j d²): the moment shown in kN·m times 10^6 (N·mm).
	    {"CrackStressFormulaShowsTheMomentInKNm",
	     [](DeckProject& p) { p.maps.values = {{"CRACK_MMAX", 45.5e6}, {"CRACK_P", 0.005}, {"CRACK_J", 0.9}, {"CRACK_Fsmax", 180.0}}; },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"          Mmax  =  45.500  kN.m \n", kBlack}},
	     {"45500000.000", "× 10^5"}},
	    // z and w at their limits pass (z ≤ 23,170 N/mm for severe exposure,
	    // w ≤ wa, 도로교설계기준 콘크리트교 균열폭 검토), judged as printed: a
	    // width of 0.2004 mm prints 0.200 mm, the allowable itself.
	    {"CrackModularRatioOfTheCheckAndZAndWAtTheirLimitsPass",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 7.9 * 25000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_Z", 23170.0}, {"CRACK_W", 0.2}, {"CRACK_Wa", 0.2}, {"CRACK_N", 8.0}, {"CRACK_P", 0.005}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"          n  =  Es / Ec  =  8\n ", kBlack},
	      {"    ≤  23170.0 N/mm (심한 외노출)", kBlack},
	      {"    ... O.K\n\n", kBlue},
	      {"  ≤  0.200 mm", kBlack},
	      {"    ... O.K", kBlue}},
	     {"N.G", ">  23170.0", ">  0.200"}},
	    {"CrackAtItsLimitsAsPrintedPasses",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 200000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_Z", 23170.0004}, {"CRACK_W", 0.2004}, {"CRACK_Wa", 0.2}, {"CRACK_P", 0.005}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"             =  23170.000 N/mm", kBlack},
	      {"    ≤  23170.0 N/mm (심한 외노출)", kBlack},
	      {"                   =  0.200 mm", kBlack},
	      {"  ≤  0.200 mm", kBlack},
	      {"    ... O.K", kBlue}},
	     {"N.G"}},
	    // Past them by what the last decimal shows, both fail.
	    {"CrackPastItsLimitsAsPrintedFails",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 200000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_Z", 23170.001}, {"CRACK_W", 0.2006}, {"CRACK_Wa", 0.2}, {"CRACK_P", 0.005}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"    >  23170.0 N/mm (심한 외노출)", kBlack},
	      {"    ... N.G\n\n", kRed},
	      {"                   =  0.201 mm", kBlack},
	      {"  >  0.200 mm", kBlack},
	      {"    ... N.G", kRed}},
	     {"O.K"}},
	    // An exposure the design options do not know gives no allowable width:
	    // a width that prints 0.000 mm does not pass against it.
	    {"CrackWithoutAnAllowableWidthFails",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 200000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_Z", 100.0}, {"CRACK_W", 0.0001}, {"CRACK_Wa", 0.0}, {"CRACK_P", 0.005}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"    ... O.K\n\n", kBlue}, {"  >  0.000 mm", kBlack}, {"    ... N.G", kRed}},
	     {"≤  0.000"}},
	    {"CrackBelowItsLimitsPasses",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 200000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_Z", 23169.9}, {"CRACK_W", 0.19}, {"CRACK_Wa", 0.2}, {"CRACK_P", 0.005}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"    ... O.K\n\n", kBlue}, {"    ... O.K", kBlue}},
	     {"N.G"}},
	    // Without tension bars the slab has nothing to control its cracks: fs,
	    // z and w come out 0, yet the check must not pass.
	    {"CrackWithoutTensionBarsFails",
	     [](DeckProject& p) {
		     p.C()->m_dEs = 200000.0;
		     p.C()->m_dEc = 25000.0;
		     p.maps.values = {{"CRACK_MMAX", 45.5e6}, {"CRACK_Wa", 0.2}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_CrackReview(0, e); },
	     {{"    >  23170.0 N/mm (심한 외노출)", kBlack}, {"    ... N.G\n\n", kRed}, {"  >  0.200 mm", kBlack}, {"    ... N.G", kRed}},
	     {"O.K"}},
	    {"DeflectionPlainFormAt400",
	     [](DeckProject& p) {
		     p.C()->m_dFy = 400.0;
		     dr::Span(p.C(), 0) = 1500.0;
		     dr::Thick(p.C(), 0) = 150.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_DroopReview(0, e); },
	     {{"       tmin  =  L / 10.0  =  1500.000 / 10.0  =  150.000 mm\n", kBlack},
	      {"       ∴ tmin   =   150.000 mm  이므로 별도의 처짐검토 필요없음.", kBlack}},
	     {}},
	    {"DeflectionFactorFormAbove400",
	     [](DeckProject& p) {
		     p.C()->m_dFy = 400.5;
		     dr::Span(p.C(), 2) = 2800.0;
		     dr::Thick(p.C(), 2) = 50.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_DroopReview(2, e); },
	     {{"       fy  =  400.5 MPa  이므로  tmin  =  L / 28 × (0.43 + fy / 700) 적용\n", kBlack},
	      {"       tmin  =  L / 28.0 × ( 0.43 + 400.5 / 700 )  = 100.214 mm\n", kBlack},
	      {"       ∴ tmin   >   50.000 mm  이므로 처짐검토 필요.", kBlack}},
	     {}},
	    {"CombinationBelowTheStoredMomentKeepsIt",
	     [](DeckProject& p) {
		     dr::DeadMoment(p.C(), 0) = 1.0e6;
		     dr::GoverningMu(p.C(), 0) = 50.0e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(0, e); },
	     {{"   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = 50.000 kN.m/m 로 단면 검토한다. \n", kBlack}},
	     {}},
	    {"CombinationOnAWalkwayHasNoVehicleLines",
	     [](DeckProject& p) {
		     dr::Walkway(p.C(), 1) = 1;
		     dr::TankOn(p.C()) = 1;
		     dr::TrailerOn(p.C()) = 1;
		     dr::DeadMoment(p.C(), 1) = 10.0e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(1, e); },
	     {{"     ① Mu = 1.3D + 2.15(L+i)          = 1.3 × 10.000 + 2.15× 0.000                 = 13.000 kN.m/m\n", kBlack}},
	     {"⑤", "⑥"}},
	    // A straight bridge whose deck parts carry a radius (the alignment's
	    // curve beyond the bridge) has centrifugal moments in its governing Mu:
	    // the combinations show the term they count.
	    {"CentreCombinationOfAStraightBridgeShowsTheCentrifugalLoadItCounts",
	     [](DeckProject& p) {
		     dr::DeadMoment(p.C(), 2) = 10.0e6;
		     dr::LiveMoment(p.C(), 2) = 20.0e6;
		     dr::CentMcf(p.C(), 2) = 1.0e6;
		     dr::GoverningMu(p.C(), 2) = 77.0e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(2, e); },
	     {{"     ① Mu = 1.3D + 2.15(L+i) + 1.3CF  = 1.3 × 10.000 + 2.15 × 20.000 + 1.3 × 1.000   = 57.300  kN.m/m\n", kBlack},
	      {"   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = 77.000 kN.m/m 로 단면 검토한다.\n", kBlack}},
	     {"1.3D + 2.15(L+i) = 1.3"}},
	    {"CantileverCombinationOfAStraightBridgeShowsTheCentrifugalLoadItCounts",
	     [](DeckProject& p) {
		     dr::DeadMoment(p.C(), 0) = 10.0e6;
		     dr::LiveMoment(p.C(), 0) = 20.0e6;
		     dr::CentMcf(p.C(), 0) = 1.0e6;
		     dr::GoverningMu(p.C(), 0) = 57.3e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(0, e); },
	     {{"     ① Mu = 1.3D + 2.15(L+i) + 1.3CF           = 1.3 × 10.000 + 2.15 × 20.000 + 1.3 × 1.000                 = 57.300 kN.m/m\n",
	       kBlack},
	      {"   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = 57.300 kN.m/m 로 단면 검토한다. \n", kBlack}},
	     {"= 56.000"}},
	    // The centre combines its moments after rounding each to the printed
	    // three decimals, and closes with the governing Mu the design stored.
	    {"CentreCombinationOfAStraightBridgeRoundsEachMomentFirst",
	     [](DeckProject& p) {
		     dr::TankOn(p.C()) = 1;
		     dr::TrailerOn(p.C()) = 1;
		     dr::DeadMoment(p.C(), 2) = 1.0004e6;
		     dr::LiveMoment(p.C(), 2) = 20.0e6;
		     dr::TankMoment(p.C(), 2) = 10.0e6;
		     dr::TrailerMoment(p.C(), 2) = 20.0e6;
		     dr::GoverningMu(p.C(), 2) = 44.3012e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(2, e); },
	     {{"    6) 하중 조합    ( ☞ 도.설 2.2.3.2 )\n\n", kBlack},
	      {"     ① Mu = 1.3D + 2.15(L+i) = 1.3 × 1.000 + 2.15 × 20.000 = 44.300  kN.m/m\n", kBlack},
	      {"     ② Mu = 1.3D +  1.3(L+i) = 1.3 × 1.000 +  1.3 × 10.000 = 14.300  kN.m/m( 탱크궤도하중작용시 )\n", kBlack},
	      {"     ③ Mu = 1.3D +  1.3(L+i) = 1.3 × 1.000 +  1.3 × 20.000 = 27.300   kN.m/m( 탱크트레일러하중작용시 )\n", kBlack},
	      {"   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = 44.301 kN.m/m 로 단면 검토한다.\n", kBlack}},
	     {"1.3CF"}},
	    {"CantileverCombinationOfAStraightBridgeWithoutCentrifugalLoad",
	     [](DeckProject& p) {
		     dr::DeadMoment(p.C(), 0) = 10.0e6;
		     dr::LiveMoment(p.C(), 0) = 20.0e6;
		     dr::GoverningMu(p.C(), 0) = 56.0e6;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_TotalCombinationLoad(0, e); },
	     {{"     ① Mu = 1.3D + 2.15(L+i)           = 1.3 × 10.000 + 2.15 × 20.000                  = 56.000 kN.m/m\n", kBlack}},
	     {"1.3CF"}},
	    {"EmpiricalRatioOf6Passes",
	     [](DeckProject& p) {
		     p.B()->m_dSlab[1] = 300.0;
		     p.B()->m_dSlab[3] = 0.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyExperienceCheck(e); },
	     {{"    < 중앙부 슬래브 철근량 산정 >\n\n", kBlue},
	      {"          6  <  2.200  /  0.300  =  7.333  <  15", kBlack},
	      {"    ... O.K\n", kBlue},
	      {"          2.200 m  <  3.6 m", kBlack}},
	     {}},
	    {"EmpiricalDepthOf150AndEqualAreasPass",
	     [](DeckProject& p) {
		     p.B()->m_dSlab[1] = 200.0;
		     p.B()->m_dSlab[3] = 0.0;
		     dr::CoverTop(p.C()) = 30.0;
		     dr::CoverBottom(p.C()) = 33.0;
		     dr::BarIndex(p.C(), 2, dr::kMainGen1) = 0;
		     dr::EmpTopIndex(p.C(), 0) = 0;
		     dr::EmpTopArea(p.C(), 2) = 600.0;
		     dr::EmpTopReq(p.C()) = 600.0;
		     dr::BarGrade(p.C()) = "H";
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyExperienceCheck(e); },
	     {{"          6  <  2.200  /  0.200  =  11.000  <  15", kBlack},
	      {"          6.500  +  137.000  +  6.500  =  150.000  ≥  150.000", kBlack},
	      {"                          사용철근량  Asuse  :  H13  @ 0   =  0.000   mm²\n", kBlack},
	      {"                                                      합계 600.000 mm²  =  Asreq ( 600.000 mm² )", kBlack},
	      {"    ... O.K\n", kBlue}},
	     {"600.000 mm²  >", "150.000  <  150.000"}},
	    {"EmpiricalSizeOutsideTheTablePrintsADash",
	     [](DeckProject& p) { dr::EmpTopIndex(p.C(), 0) = 16; },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyExperienceCheck(e); },
	     {{"          -  +  160.000  +  6.500  =  -  <  150.000", kBlack}},
	     {}},
	    {"EmpiricalCantileverOfExactlyThreeThicknessesPasses",
	     [](DeckProject& p) {
		     p.B()->m_dSlab[3] = 0.0;
		     p.B()->m_dWidthSlabLeft = 780.0;
		     p.B()->m_dWidthSlabRight = 781.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyExperienceCheck(e); },
	     {{"         ▷ 좌측 캔틸레버 길이 (방호책 있음) :  0.780 m  ≥  0.260  ×  3  =  0.780 m", kBlack},
	      {"         ▷ 우측 캔틸레버 길이 (방호책 있음) :  0.781 m  >  0.260  ×  3  =  0.780 m", kBlack}},
	     {}},
	    // 1,003.5 mm is exactly 3 × 334.5 mm; read back from metres it comes out a
	    // hair longer, and the comparison stays in millimetres.
	    {"EmpiricalCantileverOfThreeThicknessesPassesAtAnyThickness",
	     [](DeckProject& p) {
		     p.B()->m_dSlab[1] = 334.5;
		     p.B()->m_dSlab[3] = 0.0;
		     p.B()->m_dWidthSlabLeft = 1003.5;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyExperienceCheck(e); },
	     {{"         ▷ 좌측 캔틸레버 길이 (방호책 있음) :  1.004 m  ≥  0.335  ×  3  =  1.004 m", kBlack}},
	     {"1.004 m  >", "1.004 m  <"}},
	    {"RebarQuantityAt28UsesTheFixedFactor",
	     [](DeckProject& p) {
		     p.C()->m_dFck = 28.0;
		     dr::Span(p.C(), 2) = 3000.0;
		     dr::AsMain(p.C(), 2, 2) = 1000.0;
		     dr::AsReq(p.C(), 2) = 1000.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(2, e, 0); },
	     {{"    < 중앙부 슬래브 철근량 산정 >\n\n", kBlue},
	      {"         a  = As × fy / (0.85 × fck × b)\n", kBlack},
	      {"                                                 합계   1000.000 mm²", kBlack},
	      {"    ... N.G\n", kRed},
	      {"            캔틸레버판의 고정하중에 대한 지간의 ½ (L=1.500m) 이상", kBlack}},
	     {}},
	    // The stress block's 0.85 stands in a = As fy / (0.85 fck b) above 28 MPa too,
	    // as the design computes a (β1 = 0.801 is the depth ratio, not this factor).
	    {"RebarQuantityAt35KeepsTheStressBlockFactor",
	     [](DeckProject& p) {
		     p.C()->m_dFck = 35.0;
		     dr::Span(p.C(), 0) = 2000.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(0, e, 0); },
	     {{"         a  = As × fy / (0.85 × fck × b)\n", kBlack},
	      {"             캔틸레버판의 고정하중에 대한 지간 (L=2.000m) 이상", kBlack}},
	     {}},
	    // Bars generous enough for any slab: once no area can carry Mu (or the
	    // slab has no depth yet) there is no required area, and the bars sized
	    // on it (distribution, end zone) fail with the main bars instead of
	    // passing on an area of 0.
	    {"RebarQuantityWithoutARequiredAreaFailsEveryBarSizedOnIt",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     c->m_dFck = 27.0;
		     c->m_dFy = 400.0;
		     dr::PhiBending(c) = 0.85;
		     dr::Pmax(c) = 0.02;
		     dr::WidthUnit(c, 2) = 1000.0;
		     dr::Thick(c, 2) = 200.0;
		     dr::DepthD(c, 2) = 150.0;
		     dr::Span(c, 2) = 3000.0;
		     dr::MomentUltimate(c, 2) = 500.0e6;  // beyond the 219 kN·m a 150 mm depth can carry
		     dr::AsReq(c, 2) = 0.0;
		     dr::AsReqDist(c, 2) = 0.0;
		     dr::RatioP(c, 2) = 0.01;
		     dr::MomentResist(c, 2) = 100.0e6;
		     dr::AsMain(c, 2, 2) = 3000.0;
		     dr::AsEnd(c, 2, 2) = 3000.0;
		     dr::AsDist(c, 2) = 2000.0;
		     dr::AsEndDist(c, 2) = 2000.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(2, e, 0); },
	     {{"           ∴  Asreq  =  - mm² × 2 = - mm²\n", kBlack},
	      {"             필요철근      Asreq  =  - mm² × 2 = - mm²\n", kBlack},
	      {"             Asreq  =  As × 67% = - × 0.67 =  -  mm²\n", kBlack}},
	     {"... O.K\n\n"}},
	    {"RebarQuantityWithoutDepthFailsTheSteelRatio",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     dr::Pmax(c) = 0.02;
		     dr::DepthD(c, 0) = 0.0;
		     dr::MomentUltimate(c, 0) = 0.0;
		     dr::AsMain(c, 0, 2) = 1000.0;
		     dr::AsEnd(c, 0, 2) = 1000.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(0, e, 0); },
	     {{"             P  =  As / (b × d) = -   >   Pmax = 0.75 × Pb = 0.0200", kBlack}},
	     {"O.K"}},
	    // The steel ratio and the largest neutral axis depth read with the
	    // brackets they are computed by: ρ = As / (b d), and
	    // Max.c = 0.75 × 0.003 Es / (0.003 Es + fy) × d (600 / 1000 × 150 × 0.75 = 67.5 mm).
	    {"RebarQuantityRatioAndLargestDepthReadAsComputed",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     c->m_dFck = 27.0;
		     c->m_dFy = 400.0;
		     c->m_dEs = 200000.0;
		     dr::Pmax(c) = 0.02;
		     dr::WidthUnit(c, 2) = 1000.0;
		     dr::DepthD(c, 2) = 150.0;
		     dr::AsMain(c, 2, 2) = 1000.0;
		     dr::RatioP(c, 2) = 0.005;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(2, e, 0); },
	     {{"             P  =  As / (b × d) = 0.0050   <   Pmax = 0.75 × Pb = 0.0200", kBlack},
	      {"             Max.c = 0.75 × 600 / (600 + fy) × d = 67.500 mm   >   c = a/β1 = 20.505 mm   (β1 = 0.850)\n", kBlack}},
	     {"As / b × d", "600 / 600 + fy"}},
	    {"DistributionRatioOf67TakesTheSecondBranch",
	     [](DeckProject& p) {
		     const double L = (120.0 / 67.0) * (120.0 / 67.0);
		     dr::Span(p.C(), 1) = L * 1000.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(1, e, 0); },
	     {{"      120/√L = 120 / √3.208  = 67  %   <   67 %\n", kBlack}},
	     {}},
	    // A span of 0 has no root: the 67 % limit holds (120/√L is at most 67 %
	    // of the main bars), as the design's stored verdict and the workbook
	    // take it, and bars reaching 67 % of Asreq and 0.002 b h pass.
	    {"DistributionBarsWithoutASpanTakeThe67PercentLimit",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     c->m_dFck = 27.0;
		     c->m_dFy = 400.0;
		     dr::PhiBending(c) = 0.85;
		     dr::WidthUnit(c, 1) = 1000.0;
		     dr::Thick(c, 1) = 200.0;
		     dr::DepthD(c, 1) = 150.0;
		     dr::Span(c, 1) = 0.0;
		     dr::MomentUltimate(c, 1) = 100.0e6;
		     dr::AsReq(c, 1) = 1000.0;
		     dr::AsDist(c, 1) = 670.0;
		     dr::BarGrade(c) = "H";
		     dr::BarText(c, 1, dr::kDistGen) = "22";
		     dr::DistSpacing(c, 1) = 125.0;
		     // Strength, end bars and end distribution bars short: the one
		     // "... O.K" closing an item is the distribution bars'.
		     dr::MomentResist(c, 1) = 0.0;
		     dr::AsReqDist(c, 1) = 500.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(1, e, 0); },
	     {{"      120/√L = 120 / √0.000  = -  %   >   67 %\n", kBlack},
	      {"             Asreq  =  As × 67% = 1000.000 × 0.67 =  670.000  mm²\n", kBlack},
	      {"             사용철근     H22   @   125     =  670.000  mm²", kBlack},
	      {"    ... O.K\n\n", kBlue}},
	     {"inf", "nan"}},
	    // Every bar laid at exactly its required area, and a strength at Mu
	    // itself: each check passes (사용철근량 ≥ 소요철근량, φMn ≥ Mu) and the
	    // lines read "≥", never "<" between two equal numbers.
	    {"RebarQuantityAtItsRequiredAreasPasses",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     c->m_dFck = 27.0;
		     c->m_dFy = 400.0;
		     c->m_dEs = 200000.0;
		     dr::PhiBending(c) = 0.85;
		     dr::Pmax(c) = 0.02;
		     dr::WidthUnit(c, 0) = 1000.0;
		     dr::Thick(c, 0) = 200.0;
		     dr::DepthD(c, 0) = 150.0;
		     dr::Span(c, 0) = 3000.0;  // 120/√3 = 69 %: 67 % of the main bars
		     dr::MomentUltimate(c, 0) = 100.0e6;
		     dr::MomentResist(c, 0) = 100.0e6;
		     dr::AsReq(c, 0) = 1000.0;
		     dr::AsMain(c, 0, 2) = 1000.0;
		     dr::RatioP(c, 0) = 0.005;
		     dr::AsDist(c, 0) = 670.0;      // 0.67 × 1000 mm², above 0.002 × 1000 × 200
		     dr::AsEnd(c, 0, 2) = 1000.0;   // with the general bars 2 × 1000 mm²
		     dr::AsReqDist(c, 0) = 500.0;
		     dr::AsEndDist(c, 0) = 330.0;   // with the general bars 2 × 500 mm²
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(0, e, 0); },
	     {{"                                                 합계   1000.000 mm²", kBlack},
	      {"    ... O.K\n", kBlue},
	      {"             Mn     = φ×fy×As×jd  = 100.000 kN.m   ≥   Mu =  100.000 kN.m", kBlack},
	      {"    ... O.K\n\n", kBlue}},
	     {"N.G", "100.000 kN.m   <"}},
	    // The design report at the same equalities: ΦMn = Mu, the distribution
	    // bars at the 670 mm² shown, the end bars at the area the tension needs
	    // and the end distribution bars at theirs.
	    {"DesignReportAtItsRequiredAreasPasses",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     dr::BarGrade(c) = "H";
		     dr::PsAreaTotal(c, 0, 0) = 1000.0;  // no span: 67 % of it, 670 mm²
		     dr::AsReqDist(c, 0) = 600.0;
		     dr::AsDist(c, 0) = 670.0;
		     dr::AsEnd(c, 0, 2) = 361.111;
		     dr::AsReqEndDist(c, 0) = 800.0;
		     dr::AsEndDist(c, 0) = 800.0;
		     p.maps.values = {{"Bend_Mn", 100.0e6}, {"UltimateLoad", 100.0e6}, {"Mcr", 50.0e6},  {"MaxSteelRate", 0.1}, {"MinQp", 0.3},
		                      {"D_Upper", -2.0},    {"D_Lower", 6.0},         {"D_X", 65.0},     {"D_T", 65000.0},     {"D_As", 361.111}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(0, e); },
	     {{"                   =  100.000 kN.m ≥ Mu = 100.000 kN.m", kBlack},
	      {"            필요철근  : 670.000 mm²\n", kBlack},
	      {"            사용철근  :  H   @   0   ⇒   670.000 mm² ≥ Asreq", kBlack},
	      {"            Asreq = 65000.000 / 180.000 = 361.111 mm²  ≤  Asuse", kBlack},
	      {"           사용철근  :  H   @   0   ⇒   800.000 mm² ≥  Asreq", kBlack}},
	     {"N.G", "< Mu", "< Asreq", ">  Asuse", "<  Asreq"}},
	    // The expansion-joint cantilever's bars at exactly the required area pass.
	    {"DesignReportExpansionJointAtItsRequiredAreaPasses",
	     [](DeckProject& p) {
		     dr::ExpAreaTotal(p.C()) = 1500.0;
		     p.maps.values = {{"Asmin", 400.0}, {"Asmax", 3000.0}, {"Mu", 166200.0}, {"B", 1000.0}, {"Mn", 180.0e6}, {"Asreq", 1500.0}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(2, e); },
	     {{"                                    합계  :  1500.000 mm² ≥  Asreq", kBlack}, {"            ...O.K\n", kBlue}},
	     {"<  Asreq"}},
	    // The steel ratio at its largest (ρ ≤ 0.75 ρb passes at ρmax itself)
	    // and the neutral axis at the largest depth: c = 67.500002 mm prints as
	    // Max.c, so the lines read "≤" and "≥", never a strict sign between
	    // equal numbers.
	    {"RebarQuantityAtTheLargestRatioAndDepthPasses",
	     [](DeckProject& p) {
		     CCalcData* c = p.C();
		     c->m_dFck = 27.0;
		     c->m_dFy = 400.0;
		     c->m_dEs = 200000.0;
		     dr::Pmax(c) = 0.02;
		     dr::RatioP(c, 0) = 0.02;
		     dr::WidthUnit(c, 0) = 1000.0;
		     dr::DepthD(c, 0) = 150.0;  // Max.c = 0.45 × 150 = 67.5 mm
		     dr::AsMain(c, 0, 2) = 3291.8907;  // a = 57.375001 mm, c = a / 0.85
		     dr::BlockA(c, 0) = 57.375;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(0, e, 0); },
	     {{"             P  =  As / (b × d) = 0.0200   ≤   Pmax = 0.75 × Pb = 0.0200", kBlack},
	      {"             Max.c = 0.75 × 600 / (600 + fy) × d = 67.500 mm   ≥   c = a/β1 = 67.500 mm   (β1 = 0.850)\n", kBlack},
	      {"             Max.a = β1 × c = 57.375 mm   ≥   a = As × fy / ( 0.85 × fck × b ) = 57.375 mm\n", kBlack}},
	     {"0.0200    ... N.G", "0.0200   >   Pmax", "67.500 mm   <", "57.375 mm   <"}},
	    // A hair past the largest ratio, as printed, fails.
	    {"RebarQuantityPastTheLargestRatioFails",
	     [](DeckProject& p) {
		     dr::Pmax(p.C()) = 0.02;
		     dr::RatioP(p.C(), 0) = 0.02006;
		     dr::DepthD(p.C(), 0) = 150.0;
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_RebarQtyCheck(0, e, 0); },
	     {{"             P  =  As / (b × d) = 0.0201   >   Pmax = 0.75 × Pb = 0.0200", kBlack}, {"    ... N.G\n", kRed}},
	     {"Pb = 0.0200    ... O.K"}},
	    // The tendon index at its limit (qp ≤ 0.36 β1) and ΦMn at 1.2 Mcr
	    // (ΦMn ≥ 1.2 Mcr) pass, with "≤" and "≥" between the equal numbers.
	    {"DesignReportAtTheSteelLimitsPasses",
	     [](DeckProject& p) {
		     p.maps.values = {{"Bend_Mn", 120.0e6}, {"Mcr", 100.0e6}, {"UltimateLoad", 50.0e6}, {"MaxSteelRate", 0.306}, {"MinQp", 0.36 * 0.85}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(0, e); },
	     {{"            qp  =  Pp × ( fps / fck ) = 0.306 ≤ 0.36·β1 = 0.306", kBlack},
	      {"            ...O.K\n", kBlue},
	      {"               ΦMn/Mcr = 120.000 / 100.000 = 1.200 ≥ 1.2", kBlack},
	      {"            ...O.K\n\n", kBlue},
	      {"    (2) 단부\n\n", kBlack}},
	     {"지점캔틸레버부", "0.306 > 0.36", "0.306 < 0.36", "1.200 < 1.2", "1.200 > 1.2", "...N.G"}},
	    // Past them as printed, both fail.
	    {"DesignReportPastTheSteelLimitsFails",
	     [](DeckProject& p) {
		     p.maps.values = {{"Bend_Mn", 119.9e6}, {"Mcr", 100.0e6}, {"UltimateLoad", 50.0e6}, {"MaxSteelRate", 0.307}, {"MinQp", 0.306}};
	     },
	     [](W& w, CXvRichEdit& e) { w.Output_UltimateLoad(0, e); },
	     {{"            qp  =  Pp × ( fps / fck ) = 0.307 > 0.36·β1 = 0.306", kBlack},
	      {"            ...N.G\n", kRed},
	      {"               ΦMn/Mcr = 119.900 / 100.000 = 1.199 < 1.2", kBlack},
	      {"            ...N.G\n\n", kRed}},
	     {"1.199 ≥", "0.307 ≤"}},
	};
}

void PrintTo(const Case& c, std::ostream* os)
{
	*os << c.szName;
}

class DeckTexts : public ::testing::TestWithParam<Case>
{
};

TEST_P(DeckTexts, RunsAsAPersonSeesThem)
{
	const Case& c = GetParam();
	DeckProject p;
	c.set(p);
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	c.write(w, edit);
	const std::vector<TextRun> runs = Runs(edit);
	for (const TextRun& want : c.expected)
	{
		bool bFound = false;
		for (const TextRun& r : runs)
			bFound = bFound || (r.text == want.text && r.color == want.color);
		EXPECT_TRUE(bFound) << "missing run [" << want.text << "] colour " << want.color << "\nin:\n" << Joined(runs);
	}
	const std::string all = Joined(runs);
	for (const std::string& s : c.absent)
		EXPECT_EQ(all.find(s), std::string::npos) << "unexpected [" << s << "] in:\n" << all;
}

// The rebar quantity check belongs to the reinforced-concrete deck: a deck
// prestressed across the bridge is designed on its frame model and never
// fills the records the check reads, so the check writes nothing there (no
// "합계 0.000 mm²", no Pmax of 0 judged N.G); on the same bridge without
// the tendons it is written.
TEST(DeckRebarQuantity, IsLeftOutOfAPrestressedDeck)
{
	for (const BOOL bTendon : {TRUE, FALSE})
		for (long nSide = 0; nSide < 3; ++nSide)
			for (long nOption = 0; nOption < 2; ++nOption)
			{
				if (nOption == 1 && nSide != 2)
					continue;
				SCOPED_TRACE(testing::Message() << "tendon " << bTendon << " side " << nSide << " option " << nOption);
				DeckProject p;
				p.B()->SetTendonOn(bTendon);
				CPlateStressOut w = p.Writer();
				CXvRichEdit edit;
				w.Output_RebarQtyCheck(nSide, edit, nOption);
				const std::string all = Joined(Runs(edit));
				if (bTendon)
					EXPECT_EQ(all, "");
				else
					EXPECT_NE(all.find("철근량 산정 >"), std::string::npos) << all;
			}
}

// The distribution bars of the ultimate check are judged by what is laid:
// 600 mm² against the 670 mm² share of the main bars fails, against the
// 480 mm² minimum passes, whatever the main bars' own area.
TEST(DeckUltimateCheck, DistributionBarsLaidAreJudgedAgainstEachRequirement)
{
	struct Row
	{
		double dUse;
		const char *szShare, *szMinimum;
	};
	const Row rows[] = {{600.0, "＜   Req As   =   670.0 mm²   ∴ N.G \n", "＞   최소철근량   =   480.0 mm²   ∴ O.K \n"},
	                    {400.0, "＜   Req As   =   670.0 mm²   ∴ N.G \n", "＜   최소철근량   =   480.0 mm²   ∴ N.G \n"},
	                    {670.0, "≥   Req As   =   670.0 mm²   ∴ O.K \n", "＞   최소철근량   =   480.0 mm²   ∴ O.K \n"}};
	for (const Row& r : rows)
	{
		DeckProject p;
		p.maps.values = {{"Bar_Area", 1000.0}, {"Sup_Rat1", 0.67}, {"Sup_Rat2", 0.67}, {"Sup_Req1", 670.0},
		                 {"Sup_Min", 480.0},   {"Sup_Req2", 1000.0}, {"Sup_Area1", r.dUse}};
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_UltimateLoadCheck(2, edit);
		const std::string all = Joined(Runs(edit));
		char szUse[64];
		std::snprintf(szUse, sizeof szUse, "        배력철근      =   %.3f mm²   ", r.dUse);
		EXPECT_NE(all.find(szUse + std::string(r.szShare)), std::string::npos) << r.dUse << "\n" << all;
		EXPECT_NE(all.find(szUse + std::string(r.szMinimum)), std::string::npos) << r.dUse << "\n" << all;
		// The laid bars come before the lines that judge them.
		EXPECT_LT(all.find("        Use As    =    H"), all.find(szUse));
	}
}

// Without the transverse model's results the check says so and judges
// nothing: zeros would read "ΦMn = 0 ＞ Mu = 0 ∴ O.K".
TEST(DeckUltimateCheck, WithoutResultsSaysSoInsteadOfPassing)
{
	DeckProject p;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_UltimateLoadCheck(0, edit);
	const std::string all = Joined(Runs(edit));
	EXPECT_NE(all.find("    좌측 캔틸레버부"), std::string::npos) << all;
	EXPECT_NE(all.find("    ※ 바닥판 횡방향 해석 결과가 없어 극한강도를 검토할 수 없습니다. (모델링 실행 후 검토)\n"), std::string::npos)
	    << all;
	EXPECT_EQ(all.find("O.K"), std::string::npos) << all;
	EXPECT_EQ(all.find("ΦMn"), std::string::npos) << all;
}

// The empirical tab writes the empirical check and nothing else.
TEST(DeckRebarQuantity, EmpiricalOptionWritesTheEmpiricalCheckOnly)
{
	DeckProject p;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit1, edit2;
	w.Output_RebarQtyExperienceCheck(edit1);
	for (long nSide : {0L, 1L, 2L})
	{
		CXvRichEdit edit;
		w.Output_RebarQtyCheck(nSide, edit, 1);
		EXPECT_EQ(Joined(Runs(edit)), Joined(Runs(edit1)));
		EXPECT_EQ(Runs(edit).size(), Runs(edit1).size());
	}
}

// The run after the line sLine with its colour ("    ... O.K\n blue").
std::string VerdictAfter(const std::vector<TextRun>& runs, const std::string& sLine)
{
	for (size_t i = 0; i + 1 < runs.size(); ++i)
		if (runs[i].text == sLine)
			return runs[i + 1].text + (runs[i + 1].color == kBlue ? " blue" : runs[i + 1].color == kRed ? " red" : " ?");
	return "line missing";
}

// The empirical design asks a slab of 240 mm or more: 240 passes, 239 fails.
// The empirical design's bounds are met at the limit itself (150 mm "이상",
// 3.6 m "이하", k t "이상"): each line at its limit passes with "≥" or "≤",
// a hair beyond it fails.
TEST(DeckRebarQuantity, EmpiricalBoundsPassAtTheirLimits)
{
	struct Row
	{
		const char* szName;
		std::function<void(DeckProject&)> set;
		const char* szLine;
		bool bOk;
	};
	auto depth = [](double dCoverBottom) {
		return [dCoverBottom](DeckProject& p) {
			p.B()->m_dSlab[1] = 200.0;
			p.B()->m_dSlab[3] = 0.0;
			dr::CoverTop(p.C()) = 30.0;
			dr::CoverBottom(p.C()) = dCoverBottom;
			dr::BarIndex(p.C(), 2, dr::kMainGen1) = 0;
			dr::EmpTopIndex(p.C(), 0) = 0;
		};
	};
	// The slab between the girders widened until its effective span is dLe.
	auto span = [](double dLe) {
		return [dLe](DeckProject& p) {
			const double d = dLe - CCalcGeneral(&p.data).CalcCentPart_L();
			for (long g = 1; g < p.B()->GetGirdersu(); ++g)
				p.B()->GetGirder(g)->m_dGirderCenter += d * g;
			ASSERT_DOUBLE_EQ(CCalcGeneral(&p.data).CalcCentPart_L(), dLe);
		};
	};
	auto overhang = [](double dWidth) {
		return [dWidth](DeckProject& p) {
			p.B()->m_dSlab[3] = 0.0;
			p.B()->m_dWidthSlabLeft = dWidth;
		};
	};
	const Row rows[] = {
	    {"depth at 150", depth(33.0), "          6.500  +  137.000  +  6.500  =  150.000  ≥  150.000", true},
	    {"depth under 150", depth(33.5), "          6.500  +  136.500  +  6.500  =  149.500  <  150.000", false},
	    {"span at 3.6 m", span(3600.0), "          3.600 m  ≤  3.6 m", true},
	    {"span over 3.6 m", span(3601.0), "          3.601 m  >  3.6 m", false},
	    {"overhang at 3 t", overhang(780.0), "         ▷ 좌측 캔틸레버 길이 (방호책 있음) :  0.780 m  ≥  0.260  ×  3  =  0.780 m", true},
	    {"overhang under 3 t", overhang(779.0), "         ▷ 좌측 캔틸레버 길이 (방호책 있음) :  0.779 m  <  0.260  ×  3  =  0.780 m", false},
	};
	for (const Row& r : rows)
	{
		DeckProject p;
		r.set(p);
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_RebarQtyExperienceCheck(edit);
		const std::vector<TextRun> runs = Runs(edit);
		size_t i = 0;
		while (i < runs.size() && runs[i].text != r.szLine)
			++i;
		ASSERT_LT(i + 1, runs.size()) << r.szName << ": no line [" << r.szLine << "] in:\n" << Joined(runs);
		EXPECT_EQ(runs[i + 1].text, r.bOk ? "    ... O.K\n" : "    ... N.G\n") << r.szName;
		EXPECT_EQ(runs[i + 1].color, r.bOk ? kBlue : kRed) << r.szName;
	}
}

TEST(DeckRebarQuantity, EmpiricalSlabOfLessThan240Fails)
{
	const struct
	{
		double dSlab;
		const char* pszLine;
		const char* pszVerdict;
	} cases[] = {{240.0, "          240 mm  ≥  240 mm", "    ... O.K\n blue"}, {239.0, "          239 mm  <  240 mm", "    ... N.G\n red"}};
	for (const auto& k : cases)
	{
		DeckProject p;
		p.B()->m_dSlab[1] = k.dSlab;
		p.B()->m_dSlab[3] = 0.0;
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_RebarQtyExperienceCheck(edit);
		EXPECT_EQ(VerdictAfter(Runs(edit), k.pszLine), k.pszVerdict) << Joined(Runs(edit));
	}
}

// Without a slab thickness the overhang has nothing to be measured against:
// k t is no bound, and the line says so and fails instead of passing 0.
TEST(DeckRebarQuantity, EmpiricalOverhangWithoutSlabThicknessFails)
{
	DeckProject p;
	p.B()->m_dSlab[1] = 0.0;
	p.B()->m_dSlab[3] = 0.0;
	p.B()->m_dWidthSlabLeft = 780.0;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_RebarQtyExperienceCheck(edit);
	const std::vector<TextRun> runs = Runs(edit);
	EXPECT_EQ(VerdictAfter(runs, "         ▷ 좌측 캔틸레버 길이 (방호책 있음) :  0.780 m  ,  3 t = -  (바닥판 두께 없음)"), "    ... N.G\n red")
	    << Joined(runs);
}

// The empirical design asks concrete of 27 MPa or more: the condition states
// the limit, not the strength entered, and 27 passes while 24 fails.
TEST(DeckRebarQuantity, EmpiricalConcreteBelow27MPaFails)
{
	const struct
	{
		double dFck;
		const char* pszLine;
		const char* pszVerdict;
	} cases[] = {{27.0, "          fck = 27.0 MPa  ≥  27 MPa", "    ... O.K\n blue"},
	             {24.0, "          fck = 24.0 MPa  <  27 MPa", "    ... N.G\n red"},
	             {40.0, "          fck = 40.0 MPa  ≥  27 MPa", "    ... O.K\n blue"}};
	for (const auto& k : cases)
	{
		DeckProject p;
		p.C()->m_dFck = k.dFck;
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_RebarQtyExperienceCheck(edit);
		const std::vector<TextRun> runs = Runs(edit);
		EXPECT_EQ(VerdictAfter(runs, k.pszLine), k.pszVerdict) << Joined(runs);
		EXPECT_NE(Joined(runs).find("     ⑨ 콘크리트의 28일 압축강도는 27 MPa 이상\n"), std::string::npos);
	}
}

// The empirical slab end holds twice the general bars: the general bottom
// bars run on through it beside the end bars, and the text judges the sum as
// the design does (2 A = 1,760 main, 1,320 distribution).  End bars alone far
// short of 2 A pass with the general bars; a sum equal to 2 A passes, as
// the area provided need only reach the area required.
TEST(DeckRebarQuantity, EmpiricalSlabEndCountsTheGeneralBarsWithTheEndBars)
{
	const struct
	{
		double dMain, dEnd, dDist, dEndDist;
		const char* pszMain;
		const char* pszDist;
		bool bMainOk, bDistOk;
	} cases[] = {
	    {1000.0, 800.0, 700.0, 700.0, "1800.000 mm²  >  Asreq ( 1760.000 mm² )", "1400.000 mm²  >  Asreq ( 1320.000 mm² )", true, true},
	    // At least the area required: an equal sum passes.
	    {960.0, 800.0, 620.0, 700.0, "1760.000 mm²  =  Asreq ( 1760.000 mm² )", "1320.000 mm²  =  Asreq ( 1320.000 mm² )", true, true},
	    {0.0, 1700.0, 0.0, 1300.0, "1700.000 mm²  <  Asreq ( 1760.000 mm² )", "1300.000 mm²  <  Asreq ( 1320.000 mm² )", false, false},
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.pszMain);
		DeckProject p;
		CCalcData* c = p.C();
		dr::AsReqExpMain(c) = 880.0;
		dr::AsReqExpDist(c) = 660.0;
		dr::AsExpMain(c) = k.dMain;
		dr::AsExpDist(c) = k.dDist;
		dr::BarIndex(c, 2, dr::kMainEnd1) = dr::BarIndex(c, 2, dr::kMainEnd2) = dr::BarIndex(c, 2, dr::kDistEnd) = 1;
		dr::AsEnd(c, 2, 0) = dr::AsEnd(c, 2, 1) = k.dEnd / 2.0;
		dr::AsEnd(c, 2, 2) = k.dEnd;
		dr::AsEndDist(c, 2) = k.dEndDist;
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_RebarQtyExperienceCheck(edit);
		const std::vector<TextRun> runs = Runs(edit);
		auto verdictAfter = [&](const std::string& sLine) { return VerdictAfter(runs, sLine); };
		const std::string sIn = "                                                      ";
		EXPECT_EQ(verdictAfter(sIn + "일반부 주철근 포함 합계 " + k.pszMain), k.bMainOk ? "    ... O.K\n blue" : "    ... N.G\n red")
		    << Joined(runs);
		EXPECT_EQ(verdictAfter(sIn + "일반부 배력철근 포함 합계 " + k.pszDist), k.bDistOk ? "    ... O.K\n blue" : "    ... N.G\n red");
		// The end bars' own sum stays on its line.
		char szSum[64];
		std::snprintf(szSum, sizeof szSum, "합계 %.3f mm²\n", k.dEnd);
		bool bEndSum = false;
		for (const TextRun& r : runs)
			bEndSum = bEndSum || r.text == sIn + szSum;
		EXPECT_TRUE(bEndSum);
	}
}

// The end zone's tension force is the triangle of tension over the strip b,
// the width the bar areas are given for: the line shows b.
TEST(DeckDesignReport, EndZoneTensionShowsTheStrip)
{
	DeckProject p;
	dr::WidthUnit(p.C(), 0) = 1000.0;
	p.maps.values = {{"D_Upper", -2.0}, {"D_Lower", 6.0}, {"D_X", 65.0}, {"D_T", 65000.0}, {"D_As", 361.111}};
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_UltimateLoad(0, edit);
	const std::string all = Joined(Runs(edit));
	EXPECT_NE(all.find("T = 2.000 × 65.000 × 1/2 × 1000 = 65000.000 N\n"), std::string::npos);
	// The bar stress shown is the one the required area came from.
	EXPECT_NE(all.find("Asreq = 65000.000 / 180.000 = 361.111 mm²"), std::string::npos) << all;

	// The zone is measured from the face in tension, whichever it is, and a
	// section wholly in compression shows no tension zone.
	const struct
	{
		double dUp, dLo, dT;
		const char* szLine;
	} kFaces[] = {{6.0, -2.0, 65000.0, "x = 2.000 × "}, {1.0, 5.0, 0.0, "T = 0.000 N (전단면 압축)\n"}};
	for (const auto& f : kFaces)
	{
		p.maps.values["D_Upper"] = f.dUp;
		p.maps.values["D_Lower"] = f.dLo;
		p.maps.values["D_T"] = f.dT;
		CXvRichEdit editFace;
		CPlateStressOut wFace = p.Writer();
		wFace.Output_UltimateLoad(0, editFace);
		const std::string face = Joined(Runs(editFace));
		EXPECT_NE(face.find(f.szLine), std::string::npos) << face;
	}
	p.maps.values["D_Upper"] = -2.0;
	p.maps.values["D_Lower"] = 6.0;
	p.maps.values["D_T"] = 65000.0;

	// Without an allowable bar stress the tension has no required area: N.G.
	p.C()->m_dFsaAnchor = 0.0;
	p.maps.values["D_As"] = 0.0;
	dr::AsEnd(p.C(), 0, 2) = 1000.0;
	CXvRichEdit edit2;
	CPlateStressOut w2 = p.Writer();
	w2.Output_UltimateLoad(0, edit2);
	const std::string all2 = Joined(Runs(edit2));
	EXPECT_NE(all2.find("Asreq = 65000.000 / - = - mm²  >  Asuse            ...N.G\n"), std::string::npos) << all2;
}

// The report writer's flange and web query gives the plates the deck
// design reads: the widest upper flange and the web's thickness there.
TEST(DeckDesignReport, FlangeAndWebQueryGivesTheWebThickness)
{
	DeckProject p;
	CPlateGirderApp* pGir = p.B()->GetGirder(0);
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(1, nRow);
		pGir->SetLKPOS(nRow);
	}
	static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_dWidth = 300.0;
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = 12.0;
	double bf = -1.0, tw = -1.0;
	p.Writer().SeekFlange_Web(bf, tw);
	EXPECT_DOUBLE_EQ(bf, 300.0);
	EXPECT_DOUBLE_EQ(tw, 12.0);
}

// Side 2 adds the expansion-joint section from its own map; the
// cantilevers never ask for it.  In the steel-ratio check (Asmin ≤ As ≤
// Asmax) Asuse equal to Asmin or to Asmax, as printed, passes.
TEST(DeckDesignReport, ExpansionJointOnlyForTheCentre)
{
	DeckProject p;
	dr::ExpAreaTotal(p.C()) = 400.0;
	p.maps.values = {{"Asmin", 400.0}, {"Asmax", 900.0}};
	CPlateStressOut w = p.Writer();
	for (long nSide : {0L, 1L})
	{
		CXvRichEdit edit;
		w.Output_UltimateLoad(nSide, edit);
	}
	EXPECT_EQ(p.maps.nExpansionAsked, 0);
	CXvRichEdit edit;
	w.Output_UltimateLoad(2, edit);
	EXPECT_EQ(p.maps.nExpansionAsked, 1);
	std::string all = Joined(Runs(edit));
	EXPECT_NE(all.find("    (2) 지점캔틸레버부(신축이음부)\n\n"), std::string::npos);
	EXPECT_NE(all.find("                 ∴ Asmin  ≤  Asuse  <  Asmax            ...O.K\n\n"), std::string::npos);
	EXPECT_EQ(all.find("    (2) 단부"), std::string::npos);

	const struct
	{
		double dUse;
		const char* szLine;
	} kUses[] = {{399.9996, "                 ∴ Asmin  ≤  Asuse  <  Asmax            ...O.K\n\n"},
	             {399.9994, "                 ∴ Asuse  <  Asmin            ...N.G\n\n"},
	             {900.0, "                 ∴ Asmin  ≤  Asuse  ≤  Asmax            ...O.K\n\n"},
	             {900.0004, "                 ∴ Asmin  ≤  Asuse  ≤  Asmax            ...O.K\n\n"},
	             {900.001, "                 ∴ Asuse  >  Asmax            ...N.G\n\n"}};
	for (const auto& u : kUses)
	{
		dr::ExpAreaTotal(p.C()) = u.dUse;
		CXvRichEdit edit2;
		w.Output_UltimateLoad(2, edit2);
		all = Joined(Runs(edit2));
		EXPECT_NE(all.find(u.szLine), std::string::npos) << u.dUse << "\n" << all;
	}
}

// Without an end cross beam the expansion-joint design fills nothing: the
// section says so and judges no bars, where zeros had read the bars laid as
// more than required and φMn 0 as at least Mu 0.
TEST(DeckDesignReport, ExpansionJointWithoutAnEndSlabJudgesNoBars)
{
	DeckProject p;
	dr::ExpAreaTotal(p.C()) = 1500.0;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_UltimateLoad(2, edit);
	const std::string all = Joined(Runs(edit));
	const size_t nAt = all.find("    (2) 지점캔틸레버부(신축이음부)\n\n");
	ASSERT_NE(nAt, std::string::npos) << all;
	const std::string joint = all.substr(nAt);
	EXPECT_NE(joint.find("단부 가로보가 없어 신축이음부 캔틸레버를 설계하지 않았습니다."), std::string::npos) << joint;
	EXPECT_EQ(joint.find("O.K"), std::string::npos) << joint;
	EXPECT_EQ(joint.find("Asuse"), std::string::npos) << joint;
}

// The end slab over its strength: Mu 166.2 kN·m/m (per mm of width: 166,200
// N·mm/mm) on a 1 m strip against φMn 105.8 kN·m.  Before, φMn in N·mm on the
// strip was compared with Mu per mm and read O.K; an overloaded section read an
// Asreq of 0 as passed.  The minimum-steel lines print the MPa forms.
TEST(DeckDesignReport, ExpansionJointOverloadedSectionSaysNG)
{
	DeckProject p;
	dr::ExpAreaTotal(p.C()) = 1500.0;
	p.maps.values = {{"Asmin", 400.0}, {"Asmax", 3000.0}, {"Mu", 166200.0}, {"B", 1000.0},
	                 {"Mn", 105.8e6},  {"Asreq", 0.0},    {"Overload", 1.0}};
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_UltimateLoad(2, edit);
	const std::string all = Joined(Runs(edit));
	EXPECT_NE(all.find("단면부족"), std::string::npos);
	EXPECT_NE(all.find("합계  :  1500.000 mm² >  Asreq            ...N.G"), std::string::npos);
	EXPECT_NE(all.find("∴ φMn  <  Mu            ...N.G"), std::string::npos);
	EXPECT_NE(all.find("φMn = φ × As × fy × (d - a/2) = 105.800 kN.m"), std::string::npos);
	EXPECT_NE(all.find("Asmin  =  0.25 √fck × b × d/fy"), std::string::npos);
	EXPECT_NE(all.find("Asmin  =  1.4 × b × d / fy"), std::string::npos);
	EXPECT_EQ(all.find("0.8 √fck"), std::string::npos);

	// Enough strength on the strip: φMn 180 kN·m ≥ Mu 166.2 kN·m/m × 1 m.
	p.maps.values = {{"Asmin", 400.0}, {"Asmax", 3000.0}, {"Mu", 166200.0}, {"B", 1000.0},
	                 {"Mn", 180.0e6},  {"Asreq", 1400.0}, {"Overload", 0.0}};
	CXvRichEdit edit2;
	w.Output_UltimateLoad(2, edit2);
	const std::string ok = Joined(Runs(edit2));
	EXPECT_NE(ok.find("∴ φMn  ≥  Mu            ...O.K"), std::string::npos);
	EXPECT_NE(ok.find("합계  :  1500.000 mm² >  Asreq            ...O.K"), std::string::npos);
}

// The dead-load tables: rows from the cells, the totals after the last
// full row; the centre shows weight and moment only and no total line.
TEST(DeckDeadLoad, TablesFromTheCells)
{
	DeckProject p;
	p.maps.cells = {"방호벽", "0.500", "1.200", "0.600", "포장", "0.100", "0.400", "0.040", "0.600", "0.640", "남는칸"};
	CPlateStressOut w = p.Writer();
	CStringArray left, centre, empty;
	w.SlabSectionOutputLeft(left);
	ASSERT_EQ(left.GetSize(), 3 + 1 + 3 + 2 + 3);
	EXPECT_STREQ(left[0], "3. 바닥판 설계\r\n");
	EXPECT_STREQ(left[3], "    <<사하중>>\r\n");
	CString sRow;
	sRow.Format("  ┃  %2d┃ %-44s   ┃   %s   ┃   %s   ┃    %s  ┃", 2, "포장", "0.100", "0.400", "0.040");
	EXPECT_STREQ(left[8], sRow);
	EXPECT_STREQ(left[10], "  ┃ 계 ┃                                                ┃   0.600   ┃            ┃      0.640  ┃");
	w.SlabSectionOutputCenter(centre);
	ASSERT_EQ(centre.GetSize(), 1 + 1 + 3 + 2 + 1);
	sRow.Format("  ┃  %2d┃%-44s  ┃ %-11s┃%-13s ┃", 1, "방호벽", "0.500", "0.600");
	EXPECT_STREQ(centre[5], sRow);
	EXPECT_STREQ(centre[7], "  ┗━━┻━━━━━━━━━━━━━━━━━━━━━━━┻━━━━━━┻━━━━━━━┛\r\n\r\n\r\n");
	w.SlabRebarOutput(empty, 0);
	EXPECT_EQ(empty.GetSize(), 0);

	// No load rows: the header and, for a cantilever, the total line.
	p.maps.cells = {"0.000", "0.000"};
	CStringArray none;
	w.Output_DeadLoad(none, 1);
	ASSERT_EQ(none.GetSize(), 1 + 3 + 3);
	EXPECT_STREQ(none[5], "  ┃ 계 ┃                                                ┃   0.000   ┃            ┃      0.000  ┃");
}

// The heads name the units the design writes its cells in (kN, kN/m² on
// the slab between the girders, kN·m), and every line of a table's head is
// as wide as its frame in a fixed-width font (a character past ASCII takes
// two columns).
TEST(DeckDeadLoad, HeadsNameTheDesignsUnitsAndLineUp)
{
	auto columns = [](const CString& s) {
		size_t n = 0;
		for (const char* q = s; *q != 0; ++q)
		{
			const unsigned char c = (unsigned char)*q;
			if (c < 0x80)
				++n;
			else if ((c & 0xC0) != 0x80)
				n += 2;
		}
		return n;
	};
	DeckProject p;
	p.maps.cells = {"0.000", "0.000"};
	CPlateStressOut w = p.Writer();
	for (long nSide : {0L, 2L})
	{
		CStringArray arr;
		w.Output_DeadLoad(arr, nSide);
		ASSERT_GE(arr.GetSize(), 4);
		const std::string head((LPCTSTR)arr[2]);
		EXPECT_EQ(head.find("tonf"), std::string::npos) << head;
		EXPECT_NE(head.find(nSide == 2 ? "자중(kN/m²)" : "자중(kN)"), std::string::npos) << head;
		EXPECT_NE(head.find("모멘트(kN.m)"), std::string::npos) << head;
		EXPECT_EQ(columns(arr[2]), columns(arr[1])) << head;
		EXPECT_EQ(columns(arr[3]), columns(arr[1]));
	}
}

// The collision text states the moment the deck design stored for the
// combination: a railing on the barrier raises the 10 kN/m load with it, and
// the vehicle force is in N/m (7500 and 2500) as the design takes it.
TEST(DeckCollisionText, StatesTheMomentTheDesignStored)
{
	DeckProject p;
	p.C()->m_dDesignSpeed = 60.0;
	p.B()->m_dSlab[5] = 80.0;
	dr::LiveArm(p.C(), 0) = 1000.0;
	dr::Railing(p.C(), 0) = 1;
	dr::RailingHeight(p.C(), 0) = 2500.0;
	CCalcFloor floor(&p.data);
	floor.SetCollisionLoad(0);
	ASSERT_GT(dr::CollisionMco(p.C(), 0), 0.0);
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_CollisionLoad(0, edit);
	const std::string all = Joined(Runs(edit));
	EXPECT_NE(all.find("      H = (V/60)² × 7500 + 2500 = (60.000/60)² × 7500 + 2500 = 10000.000 N/m = 10.000 kN/m\n"), std::string::npos) << all;
	CString sMco;
	sMco.Format("     Mco = %.3f kN·m", dr::CollisionMco(p.C(), 0) / 1.0e6);
	EXPECT_NE(all.find((LPCTSTR)sMco), std::string::npos) << (LPCTSTR)sMco << " in:\n" << all;
}

// A vehicle strikes the barrier wherever its wheels may stand: on an
// overhang where no wheel fits the design still stores the collision moment
// and combines it, so the text states it instead of saying none is needed;
// only an edge whose outermost section is no barrier has nothing to strike.
TEST(DeckCollisionText, AnOverhangWithoutAWheelStatesTheStoredMoment)
{
	for (double dArm : {0.0, -100.0})
	{
		DeckProject p;
		p.C()->m_dDesignSpeed = 60.0;
		p.B()->m_dSlab[5] = 80.0;
		dr::LiveArm(p.C(), 0) = dArm;
		CCalcFloor floor(&p.data);
		floor.SetCollisionLoad(0);
		ASSERT_GT(dr::CollisionMco(p.C(), 0), 0.0) << dArm;
		CPlateStressOut w = p.Writer();
		CXvRichEdit edit;
		w.Output_CollisionLoad(0, edit);
		const std::string all = Joined(Runs(edit));
		EXPECT_EQ(all.find("계산 필요없음"), std::string::npos) << all;
		CString sMco;
		sMco.Format("     Mco = %.3f kN·m/m", dr::CollisionMco(p.C(), 0) / 1.0e6);
		EXPECT_NE(all.find((LPCTSTR)sMco), std::string::npos) << (LPCTSTR)sMco << " in:\n" << all;
	}
	DeckProject p;
	dr::LiveArm(p.C(), 0) = 1000.0;
	dr::CollisionH(p.C(), 0) = 30.0;
	p.B()->SetValueTypeHDan(0, 1, 0);
	CCalcFloor floor(&p.data);
	floor.SetCollisionLoad(0);
	ASSERT_EQ(dr::CollisionMco(p.C(), 0), 0.0);
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_CollisionLoad(0, edit);
	const std::string all = Joined(Runs(edit));
	EXPECT_EQ(all.find("Mco ="), std::string::npos) << all;
}

// The deck load texts name the units of what they print: a force per metre
// of bridge (kN/m), a moment per metre of bridge (kN·m/m), an axle in kN.
TEST(DeckLoadText, ForcesAndMomentsPerMetreOfBridgeSayPerMetre)
{
	DeckProject p;
	dr::WheelPr(p.C()) = 96000.0;
	dr::LiveArm(p.C(), 0) = 1000.0;
	dr::LiveWidthE(p.C(), 0) = 1940.0;
	dr::Radius(p.C(), 0) = 300.0;
	dr::CentPcf(p.C(), 0) = 1.234;
	dr::CentMcf(p.C(), 0) = 2.221e6;
	dr::LiveArm(p.C(), 2) = 2500.0;
	dr::LiveMoment(p.C(), 2) = 40.0e6;
	dr::CollisionH(p.C(), 0) = 30.0;
	p.B()->m_dSlab[5] = 80.0;
	p.C()->m_dDesignSpeed = 60.0;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.Output_CentriodLoad(0, edit);
	w.Output_MoveLoadCenter(edit);
	w.Output_CollisionLoad(0, edit);
	const std::string all = Joined(Runs(edit));
	for (const char* sz : {"  =  1.234 kN/m\n", "      Mcf  =  Pcf × 1.80  =  1.234 × 1.80  =  2.221 kN·m/m\n",
	                       "( 2.500 + 0.6 ) / 9.6 × 96.000 × ( 1 + i ) = 40.000  kN·m/m\n", "= 32.400 kN·m/m\n"})
		EXPECT_NE(all.find(sz), std::string::npos) << sz << " in:\n" << all;
	EXPECT_EQ(all.find("kN·m\n"), std::string::npos) << all;
}

// The centrifugal moment of the slab between the girders names the design
// wheel load in kN (not the 9.6 of a wheel in tf) over the width E.
TEST(DeckCentrifugalText, CentreFormulaReproducesTheStoredMoment)
{
	DeckProject p;
	dr::WheelPr(p.C()) = 96000.0;
	dr::WheelBaseP(p.C()) = 24000.0;
	dr::Radius(p.C(), 2) = 400.0;
	p.C()->m_dDesignSpeed = 60.0;
	CPlateStressOut w = p.Writer();
	CXvRichEdit edit;
	w.OutPut_CentriodLoadCenter(edit);
	const std::string all = Joined(Runs(edit));
	const std::string head = "        Mcf  =  Pcf×1.80  =  (Pr/E)×CF/100×1.8  =  (";
	const size_t at = all.find(head);
	ASSERT_NE(at, std::string::npos) << all;
	double dPr = 0.0, dE = 0.0;
	ASSERT_EQ(std::sscanf(all.c_str() + at + head.size(), "%lf/%lf", &dPr, &dE), 2);
	EXPECT_DOUBLE_EQ(dPr, 96.0);
	EXPECT_GT(dE, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Deck, DeckTexts, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.szName); });
}  // namespace deck_text_test
