// The deck slab texts of dead load, live, wind, centrifugal and collision
// loads, load combination and least thickness.
#include "Entravo/stressout/DeckText.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace deck_text;
namespace deck_rec = deck_record;

const CDeckMapSource& CPlateStressOut::GetDeckMaps() const
{
	return m_pDeckMaps ? *m_pDeckMaps : CDeckMapSource::Default();
}

// ---- dead load listing ------------------------------------------------------------------

void CPlateStressOut::SlabSectionOutput(CStringArray& arrLines)
{
	SlabSectionOutputLeft(arrLines);
	SlabSectionOutputRight(arrLines);
	SlabSectionOutputCenter(arrLines);
}

void CPlateStressOut::SlabSectionOutputLeft(CStringArray& arrLines)
{
	arrLines.Add("3. 바닥판 설계\r\n");
	arrLines.Add(" 3.1 켄틸레버부\r\n");
	arrLines.Add("  1) 좌측켄틸레버부\r\n");
	Output_DeadLoad(arrLines, 0);
}

void CPlateStressOut::SlabSectionOutputRight(CStringArray& arrLines)
{
	arrLines.Add("  2) 우측켄틸레버부\r\n");
	Output_DeadLoad(arrLines, 1);
}

void CPlateStressOut::SlabSectionOutputCenter(CStringArray& arrLines)
{
	arrLines.Add("  3) 슬래브 중앙부\r\n");
	Output_DeadLoad(arrLines, 2);
}

void CPlateStressOut::SlabSectionOutputReview(CStringArray& arrLines)
{
	arrLines.Add("    <<균열 및 균열폭 검토>>         (콘크리트 시방서   P139)\r\n");
}

void CPlateStressOut::SlabRebarOutput(CStringArray&, long) {}

void CPlateStressOut::Output_DeadLoad(CStringArray& arrLines, long nSide)
{
	// The calculation manager's deck design object; a stack one when the
	// writer has none.
	DeckData d(*this);
	CVelmoCalcStd* pCalcStd = GetStd() ? GetStd()->GetCalcStd() : nullptr;
	std::unique_ptr<CCalcFloor> pOwn;
	CCalcFloor* pFloor = pCalcStd ? pCalcStd->GetCalcFloor() : nullptr;
	if (pFloor == nullptr)
	{
		pOwn = std::make_unique<CCalcFloor>(d.pDm);
		pFloor = pOwn.get();
	}
	CStringArray arrCells;
	// A message of the design (the unsupported full barrier profile) goes
	// into the report under the heading; the design object shows nothing itself.
	CStringArray arrNotes;
	pFloor->SetNotifier([&arrNotes](const CString& s) { arrNotes.Add(s); });
	GetDeckMaps().SlabDeadLoad(*pFloor, nSide, arrCells);
	pFloor->SetNotifier(nullptr);
	const long nCells = (long)arrCells.GetSize();
	// A cantilever's cells end with its total weight and moment; the slab
	// between the girders has no total pair, its last row being the moment
	// Md = W L² / k itself, so all of its cells are rows.
	const bool bCantilever = nSide == 0 || nSide == 1;
	const long nRows = bCantilever ? (nCells >= 2 ? (nCells - 2) / 4 : 0) : nCells / 4;
	auto cell = [&](long i) { return i >= 0 && i < nCells ? arrCells.GetAt((int)i) : CString(); };

	// The design writes its weights in kN (per m² on the slab between the
	// girders) and its moments in kN·m on the 1 m strip.
	arrLines.Add("    <<사하중>>\r\n");
	for (INT_PTR i = 0; i < arrNotes.GetSize(); ++i)
		arrLines.Add("    " + arrNotes.GetAt(i) + "\r\n");
	if (bCantilever)
	{
		arrLines.Add("  ┏━━┳━━━━━━━━━━━━━━━━━━━━━━━━┳━━━━━━┳━━━━━━┳━━━━━━━┓");
		arrLines.Add("  ┃ NO ┃         산                   식                ┃  자중(kN)  ┃   거리(m)  ┃ 모멘트(kN.m) ┃");
		arrLines.Add("  ┣━━╋━━━━━━━━━━━━━━━━━━━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━━┫");
		for (long i = 0; i < nRows; ++i)
			arrLines.Add(DeckFmt("  ┃  %2d┃ %-44s   ┃   %s   ┃   %s   ┃    %s  ┃", (int)(i + 1), cell(4 * i), cell(4 * i + 1),
			                 cell(4 * i + 2), cell(4 * i + 3)));
		arrLines.Add("  ┣━━╋━━━━━━━━━━━━━━━━━━━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━━┫");
		arrLines.Add(DeckFmt("  ┃ 계 ┃                                                ┃   %5s   ┃            ┃   %8s  ┃",
		                 cell(4 * nRows), cell(4 * nRows + 1)));
		arrLines.Add("  ┗━━┻━━━━━━━━━━━━━━━━━━━━━━━━┻━━━━━━┻━━━━━━┻━━━━━━━┛\r\n\r\n\r\n");
		return;
	}
	arrLines.Add("  ┏━━┳━━━━━━━━━━━━━━━━━━━━━━━┳━━━━━━┳━━━━━━━┓");
	arrLines.Add("  ┃ NO ┃         산                   식              ┃자중(kN/m²)┃ 모멘트(kN.m) ┃");
	arrLines.Add("  ┣━━╋━━━━━━━━━━━━━━━━━━━━━━━╋━━━━━━╋━━━━━━━┫");
	for (long i = 0; i < nRows; ++i)
		arrLines.Add(DeckFmt("  ┃  %2d┃%-44s  ┃ %-11s┃%-13s ┃", (int)(i + 1), cell(4 * i), cell(4 * i + 1), cell(4 * i + 3)));
	arrLines.Add("  ┗━━┻━━━━━━━━━━━━━━━━━━━━━━━┻━━━━━━┻━━━━━━━┛\r\n\r\n\r\n");
}

// ---- live load ----------------------------------------------------------------------------

namespace deck_loads
{
const char* const kImpactLine = "       i = 15 / (40 + L) = 15 / (40 + %.3f) = %.3f  %s  0.30      ∴ i = %.3f\n\n";
const char* const kTankImpact = "%.3f";

// W / 2 / contact length of the tank (kN/m); false when the length is 0.
bool TankPr(CCalcData* pCalc, double& dPr)
{
	const double dLen = deck_rec::TankLength(pCalc);
	dPr = dLen != 0.0 ? deck_rec::TankWeight(pCalc) / 2.0 / dLen : 0.0;
	return dLen != 0.0;
}

// After a tank or trailer moment whose stored impact is missing: the note
// that the code's 0.15 was taken.
void ImpactNote(CXvRichEdit& ctlReport, double dStoredPercent)
{
	if (!deck_rec::IsImpactPercent(dStoredPercent))
		DeckText(ctlReport, "       (충격계수 입력 없음 : 기준값 0.15 적용)\n");
}
}  // namespace deck_loads

void CPlateStressOut::Output_MoveLoad(int bLeft, CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = bLeft ? 0 : 1;
	const double dPr = deck_rec::WheelPr(c) / 1000.0;
	// A walkway edge carries the crowd load instead of the wheels: the flag
	// the deck design takes for its moments, thickness and combinations.
	const BOOL bCrowd = deck_rec::Walkway(c, n) != 0;
	if (bCrowd)
		DeckMsg(ctlReport, "    (2) 활 하 중  ( 군중하중 : 5 kN/m²)\t(☞도.설.기 2.1.3)\n\n");
	else
		DeckMsg(ctlReport, DeckFmt("    (2) 활 하 중  ( DB-24 : Pr = %.1f kN )\t(☞도.설.기 2.1.3)\n\n", dPr));

	CCalcGeneral gen(d.pDm);
	if (bCrowd)
	{
		// The walkway width at the design section of the edge's outer girder.
		double w = 0.0;
		const long nG = d.pBridge->GetGirdersu();
		if (nG > 0)
		{
			CPlateGirderApp* pGir = d.pBridge->GetGirder(bLeft ? 0 : nG - 1);
			w = gen.GetWidthBodoDeadLoad(bLeft, pGir->GetCrossBxAtMinFlangeWidth()) / 1000.0;
		}
		if (w > 0.0)
		{
			DeckText(ctlReport, DeckFmt("     Ml = 5 kN/㎡ × L²/ 2 = %.3f × %.3f²/ 2\n", 5.0, w));
			DeckText(ctlReport, DeckFmt("        = %.3f kN.m/m (보도 5 kN/㎡ 등분포하중 재하)\n", deck_rec::LiveMoment(c, n) / 1.0e6));
		}
		else
			DeckText(ctlReport, "보도하중 계산 필요없음\n");
		return;
	}
	const double L = deck_rec::LiveArm(c, n) / 1000.0;
	if (L <= 0.0)
	{
		DeckText(ctlReport, "     활하중이 재하되지 않음\n");
		return;
	}
	// The design keeps the width of the last wheel it loaded (the second one
	// when there are two); the first wheel spreads over its own width.
	const double E = deck_rec::LiveWidthE(c, n) / 1000.0;
	const double E1 = gen.CalcMovingLoad_E(L);
	double i = 0.0, iRaw = 0.0;
	gen.CalcMovingLoad_I(L, i, iRaw);
	DeckText(ctlReport, "      ① 충 격 계 수\n");
	DeckText(ctlReport, DeckFmt(deck_loads::kImpactLine, L, iRaw, iRaw <= 0.3 ? "<" : ">", i));
	DeckText(ctlReport, "      ② 윤하중 분포폭\n");
	DeckText(ctlReport, DeckFmt("        E  = 0.8 ×L + 1.14 = 0.8 × %.3f + 1.14 = %.3f m   여기서,  L = %.3f m\n\n", L, 0.8 * L + 1.14, L));
	DeckText(ctlReport, "      ③ 휨 모 멘 트\n");
	DeckText(ctlReport, "       - 일반활하중 적용시\n");
	DeckText(ctlReport, DeckFmt("       Ml  =  (Pr/E)  ×  L  × (1+i)  = (%.3f/%.3f)  × %.3f  × (1+%.3f)  = %.3f  kN.m/m\n\n", dPr, E1, L, i,
	                    dPr / E1 * L * (1.0 + i)));
	if (L - 1.8 > 0.0)
	{
		const double L2 = L - 1.8;
		double i2 = 0.0, iRaw2 = 0.0;
		gen.CalcMovingLoad_I(L2, i2, iRaw2);
		DeckText(ctlReport, "      ④ 충 격 계 수\n");
		DeckText(ctlReport, DeckFmt(deck_loads::kImpactLine, L2, iRaw2, iRaw2 <= 0.3 ? "<" : ">", i2));
		DeckText(ctlReport, "      ⑤ 윤하중 분포폭\n");
		DeckText(ctlReport, DeckFmt("        E2  = 0.8 ×L + 1.14 = 0.8 × %.3f + 1.14 = %.3f m   여기서,  L = %.3f m\n\n", L2, 0.8 * L2 + 1.14, L2));
		DeckText(ctlReport, "      ⑥ 휨 모 멘 트\n");
		DeckText(ctlReport, "       - 일반활하중 적용시\n");
		const double dMl2 = deck_rec::LiveMoment2(c, n) / 1.0e6, dMl = deck_rec::LiveMoment(c, n) / 1.0e6;
		DeckText(ctlReport, DeckFmt("       Ml2  =  (Pr/E)  ×  L  × (1+i)  = (%.3f/%.3f)  × %.3f  × (1+%.3f)  = %.3f  kN.m/m\n\n", dPr, E, L2, i2, dMl2));
		DeckText(ctlReport, DeckFmt("       Ml Total = Ml + Ml2 = %.3f + %.3f = %.3f kN.m/m\n\n", dMl - dMl2, dMl2, dMl));
	}
	if (deck_rec::TankOn(c))
	{
		double dTankPr = 0.0;
		const bool bOk = deck_loads::TankPr(c, dTankPr);
		DeckText(ctlReport, "       - 탱크궤도하중 작용시\n");
		DeckText(ctlReport, DeckFmt("       Pr  =  W / 2 / L ( 탱크접지길이 ) =  %.1f / 2 / %.3f   =   %s kN/m\n", deck_rec::TankWeight(c),
		                    deck_rec::TankLength(c), DeckNumOrDash("%.3f", dTankPr, bOk)));
		DeckText(ctlReport, DeckFmt("       Ml  =  Pr  ×  L ( 모멘트길이 )  × (1 + i)  = %s  × %.3f  × (1+%.3f)  = %.3f  kN.m/m\n",
		                    DeckNumOrDash("%.3f", dTankPr, bOk), deck_rec::TankArm(c, n), deck_rec::TankImpact(c), deck_rec::TankMoment(c, n) / 1.0e6));
		deck_loads::ImpactNote(ctlReport, deck_rec::TankImpactPercent(c));
	}
	if (deck_rec::TrailerOn(c))
	{
		const double dArm = deck_rec::TrailerArm(c, n);
		if (dArm > 0.0)
		{
			const double dE = gen.CalcMovingLoad_E(dArm);
			DeckText(ctlReport, "       - 탱크트레일러하중 작용시\n");
			DeckText(ctlReport, DeckFmt("       E  =  0.8 × L + 1.14  =  0.8 × %.3f + 1.14   =   %.3f m\n", dArm, dE));
			DeckText(ctlReport, DeckFmt("       Ml =  (Pr/E)  ×  L ( 모멘트길이 )  × (1+i)  = (%.3f/%.3f)  × %.3f  × (1+%.3f)  = %.3f  kN.m/m\n",
			                    deck_rec::TrailerPr(c), dE, dArm, deck_rec::TrailerImpact(c), deck_rec::TrailerMoment(c, n) / 1.0e6));
			deck_loads::ImpactNote(ctlReport, deck_rec::TrailerImpactPercent(c));
		}
		else
			DeckText(ctlReport, "     탱크트레일러하중 계산 필요없음\n");
	}
}

void CPlateStressOut::Output_MoveLoadCenter(CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const double dPr = deck_rec::WheelPr(c) / 1000.0;
	const double L = deck_rec::LiveArm(c, 2) / 1000.0;
	CCalcGeneral gen(d.pDm);
	double i = 0.0, iRaw = 0.0;
	gen.CalcMovingLoad_I(L, i, iRaw);
	DeckMsg(ctlReport, DeckFmt("    (2) 활하중     ( DB-24 : Pr = %.1f kN)     (☞도.설.기 2.1.3)\n\n", dPr));
	DeckText(ctlReport, DeckFmt("      계산지간 L = %.3f m      \r\n", L));
	DeckText(ctlReport, "      단순지지의 경우 바닥판의 지간은 지지거더의 중심간격으로 설정한다.\n");
	DeckText(ctlReport, "      이때 지간은 바닥판의 순지간에 바닥판의 두께를 더한 길이를 초과할 필요는 없다.\n\n");
	DeckText(ctlReport, DeckFmt("      ① 충 격 계 수  i = 15 / (40 + L) = 15 / (40 + %.3f) = %.3f   %s   0.3    ∴  i = %.3f\n\n", L, iRaw,
	                    iRaw <= 0.3 ? "<" : " >", i));
	DeckText(ctlReport, "      ② 휨 모 멘 트\n");
	DeckText(ctlReport, "       - 일반활하중 적용시\n");
	DeckText(ctlReport, "         Ml  =  ( L + 0.6 ) / 9.6 × Pr × ( 1 + i )  (바닥판이 3개 이상의 지점을 가진 연속판일때는 0.8배를 취함)\n");
	DeckText(ctlReport, DeckFmt("              =  ( %.3f + 0.6 ) / 9.6 × %.3f × ( 1 + i ) = %.3f  kN·m/m\n", L, dPr, deck_rec::LiveMoment(c, 2) / 1.0e6));
	if (deck_rec::TankOn(c))
	{
		double dTankPr = 0.0;
		const bool bOk = deck_loads::TankPr(c, dTankPr);
		DeckText(ctlReport, "       - 탱크궤도하중 적용시\n");
		DeckText(ctlReport, DeckFmt("         Pr  =  W / 2 / L(탱크접지길이) =  %.1f / 2 / %.3f   =   %s kN/m\n", deck_rec::TankWeight(c), deck_rec::TankLength(c),
		                    DeckNumOrDash("%.3f", dTankPr, bOk)));
		// Pr is a line load per metre of track, Pr kN on a strip one metre
		// wide: one track at the centre of the span or both astride it bend
		// the strip, not a wheel spread over a width.
		const double T = deck_rec::TankTrackSpacing(c);
		const double dMs = gen.CalcCentPart_TankMs(L, dTankPr, T);
		const CString strPr = DeckNumOrDash("%.3f", dTankPr, bOk);
		DeckText(ctlReport, DeckFmt("         Ms  =  MAX( Pr × L / 4 , 2 × Pr × ( L / 2 - T / 4 )² / L )   (T = B1 + B2 = %.3f m : 궤도 중심간격)\n", T));
		DeckText(ctlReport, DeckFmt("             =  MAX( %s × %.3f / 4 , 2 × %s × ( %.3f / 2 - %.3f / 4 )² / %.3f ) = %.3f kN·m/m\n", (LPCTSTR)strPr, L,
		                    (LPCTSTR)strPr, L, T, L, dMs));
		DeckText(ctlReport, DeckFmt("         Ml  =  Ms × (1 + i) × %.1f = %.3f × (1 + %.3f) × %.1f = %.3f kN·m/m\n", gen.CalcMoveCoeff(), dMs,
		                    deck_rec::TankImpact(c), gen.CalcMoveCoeff(), deck_rec::TankMoment(c, 2) / 1.0e6));
		deck_loads::ImpactNote(ctlReport, deck_rec::TankImpactPercent(c));
	}
	if (deck_rec::TrailerOn(c))
	{
		DeckText(ctlReport, "       - 탱크트레일러하중 적용시\n");
		const double dTrailerPr = deck_rec::TrailerPr(c);
		DeckText(ctlReport, DeckFmt(dTrailerPr == std::floor(dTrailerPr) ? "         Pr  =  %.0f kN\n" : "         Pr  =  %.3f kN\n", dTrailerPr));
		DeckText(ctlReport, DeckFmt("         Ml  =  ( %.3f + 0.6 ) / 9.6 × %.3f × (1 + %.3f) = %.3f kN·m/m (탱크트레일러 하중 작용시)\n", L,
		                    deck_rec::TrailerPr(c), deck_rec::TrailerImpact(c), deck_rec::TrailerMoment(c, 2) / 1.0e6));
		deck_loads::ImpactNote(ctlReport, deck_rec::TrailerImpactPercent(c));
	}
}

// ---- wind ---------------------------------------------------------------------------------

void CPlateStressOut::Output_WindLoad(long nSide, CXvRichEdit& ctlReport)
{
	DeckMsg(ctlReport, "    (3) 풍 하 중 \n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	const long nNodes = d.pBridge->GetQtyHDanNode();
	const long nNode = n == 0 ? 0 : nNodes - 1;
	if (n == 2 || nNode < 0 || nNode >= CDararIzidur::kMaxHDan || d.pBridge->GetValueTypeHDan(nNode, 1) != 1)
	{
		DeckText(ctlReport, "      ※ 풍하중에 대한 내용이 없습니다.\n");
		return;
	}
	const double H = deck_rec::WindHeight(c, n) / 1000.0;
	if (H <= 0.0)
		return;
	const double dPw = deck_rec::WindPw(c, n), dMw = deck_rec::WindMw(c, n) / 1.0e6;
	DeckText(ctlReport, DeckFmt("      Pw  =  3.0  × H  =  3.0  ×  %.3f\n", H));
	DeckText(ctlReport, DeckFmt("            =  %.3f  kN/m\n", dPw));
	if (deck_rec::Walkway(c, n))
	{
		// The wind acts above the walkway level the design took.
		const double t = deck_rec::WalkwayHeight(c, n) / 1000.0;
		DeckText(ctlReport, DeckFmt("      Mw  =  Pw × ( H / 2 + t )  =  %.3f  × ( %.3f / 2 + %.3f )\n", dPw, H, t));
		DeckText(ctlReport, DeckFmt("             =  %.3f    kN·m/m\n", dMw));
	}
	else
	{
		const double t = d.pBridge->GetThickPave() / 1000.0;
		DeckText(ctlReport, DeckFmt("      Mw  =  Pw × ( H / 2 + t ) = %.3f  × ( %.3f / 2 + %.3f )\n", dPw, H, t));
		DeckText(ctlReport, DeckFmt("            =  %.3f    kN·m/m\n", dMw));
	}
}

// ---- centrifugal load ---------------------------------------------------------------------

void CPlateStressOut::Output_CentriodLoad(long nSide, CXvRichEdit& ctlReport)
{
	DeckMsg(ctlReport, "    (4) 원 심 하 중 \n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	const double L = deck_rec::LiveArm(c, n), R = deck_rec::Radius(c, n), V = deck_rec::DesignSpeed(c);
	if (deck_rec::Walkway(c, n) || L <= 0.0 || R <= 0.0)
	{
		DeckText(ctlReport, "      ※ 원심하중에 대한 내용이 없습니다.");
		return;
	}
	CCalcGeneral gen(d.pDm);
	const double CF = gen.CalcCentriodLoad_CF(V, R), CF40 = gen.CalcCentriodLoad_CF(40.0, R);
	const double dPr = deck_rec::WheelPr(c) / 1000.0, E = deck_rec::LiveWidthE(c, n) / 1000.0;
	DeckText(ctlReport, DeckFmt("      ※  설계속도  V  =  %.3f km/hr       R  = %.3f\n", V, R));
	if (n == 2)
	{
		DeckText(ctlReport, DeckFmt("      CF  =  0.79  ×  V²/  R  (%%) =  0.79  ×  %.3f²  /  %.3f  =  %.3f %%\n", V, R, CF));
		DeckText(ctlReport, DeckFmt("      Mcf  =  Pcf × 1.8  =  (%.3f / E)\t× CF/100 × 1.8\n", dPr));
		DeckText(ctlReport, DeckFmt("           =  ( %.3f / %.3f ) × %.3f/100 × 1.8  =  %.3f kN·m/m\n", dPr, E, CF, deck_rec::CentMcf(c, n) / 1.0e6));
		return;
	}
	DeckText(ctlReport, DeckFmt("      CF  =  0.79  ×  V²/  R  (%%) =  0.79  ×  %.3f²  /  %.3f  =  %.3f %%\n", V, R, CF));
	DeckText(ctlReport, DeckFmt("      Pcf  =  (Pr/E) × CF/100  =  (%.3f/%.3f) × %.3f/100  =  %.3f kN/m\n", dPr, E, CF, deck_rec::CentPcf(c, n)));
	DeckText(ctlReport, "      - 일반활하중 작용시\n");
	DeckText(ctlReport, DeckFmt("      Mcf  =  Pcf × 1.80  =  %.3f × 1.80  =  %.3f kN·m/m\n", deck_rec::CentPcf(c, n), deck_rec::CentMcf(c, n) / 1.0e6));
	// A tank or trailer that cannot stand on the overhang throws nothing
	// outwards on it, as its live load says.
	if (deck_rec::TankOn(c) && !(deck_rec::TankArm(c, n) > 0.0))
		DeckText(ctlReport, "     탱크궤도하중 계산 필요없음\n");
	else if (deck_rec::TankOn(c))
	{
		double dTankPr = 0.0;
		const bool bOk = deck_loads::TankPr(c, dTankPr);
		DeckText(ctlReport, "      - 탱크궤도하중 작용시\n");
		DeckText(ctlReport, DeckFmt("      CF  =  0.79  ×  V²/  R  (%%) =  0.79  ×  %.3f²   /   %.3f  =  %.3f %%\n", 40.0, R, CF40));
		DeckText(ctlReport, DeckFmt("      Pcf  =  Pr × CF/100  =  %s × %.3f/100  =  %.3f kN/m\n", DeckNumOrDash("%.3f", dTankPr, bOk), CF40, deck_rec::TankPcf(c, n)));
		DeckText(ctlReport, DeckFmt("      Mcf  =  Pcf × 1.80  =  %.3f × 1.80  =  %.3f kN·m/m\n", deck_rec::TankPcf(c, n), deck_rec::TankMcf(c, n) / 1.0e6));
	}
	if (deck_rec::TrailerOn(c) && !(deck_rec::TrailerArm(c, n) > 0.0))
		DeckText(ctlReport, "     탱크트레일러하중 계산 필요없음\n");
	else if (deck_rec::TrailerOn(c))
	{
		DeckText(ctlReport, "      - 탱크트레일러하중 작용시\n");
		DeckText(ctlReport, DeckFmt("      CF  =  0.79  ×  V²/  R  (%%) =  0.79  ×  %.3f²   /   %.3f  =  %.3f %%\n", 40.0, R, CF40));
		DeckText(ctlReport, DeckFmt("      Pcf  =  (Pr/E) × CF/100  =  (%.3f/%.3f) × %.3f/100  =  %.3f kN/m\n", deck_rec::TrailerPr(c), deck_rec::TrailerWidthE(c, n),
		                    CF40, deck_rec::TrailerPcf(c, n)));
		DeckText(ctlReport, DeckFmt("      Mcf  =  Pcf × 1.80  =  %.3f × 1.80  =  %.3f kN·m/m\n", deck_rec::TrailerPcf(c, n), deck_rec::TrailerMcf(c, n) / 1.0e6));
	}
}

void CPlateStressOut::OutPut_CentriodLoadCenter(CXvRichEdit& ctlReport)
{
	DeckMsg(ctlReport, "    4) 원 심 하 중\n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const double R = deck_rec::Radius(c, 2), V = deck_rec::DesignSpeed(c);
	if (R == 0.0)
	{
		DeckText(ctlReport, "      ※ 원심하중에 대한 내용이 없습니다.\n");
		return;
	}
	CCalcGeneral gen(d.pDm);
	const double Lc = gen.CalcCentPart_Span() / 1000.0;  // the span the design took
	const double Ec = Lc * (deck_rec::WheelBaseP(c) / 10000.0) / (Lc + 0.6);
	const double CF = gen.CalcCentriodLoad_CF(V, R), CF40 = gen.CalcCentriodLoad_CF(40.0, R);
	DeckText(ctlReport, DeckFmt("      ※ 설계속도  V  =  %.3f       R  = %.3f m\n", V, R));
	DeckText(ctlReport, DeckFmt("         CF  =  0.79  ×  V² /   R  (%%) =  0.79  ×  %.3f² /   %.3f  =  %.3f %%\n", V, R, CF));
	DeckText(ctlReport, DeckFmt("        Mcf  =  Pcf×1.80  =  (Pr/E)×CF/100×1.8  =  (%.3f/%.3f) × %.3f / 100× 1.8  =  %.3f kN.m/m\n",
	                    deck_rec::WheelPr(c) / 1000.0, Ec, CF, deck_rec::CentMcf(c, 2) / 1.0e6));
	if (deck_rec::TankOn(c))
	{
		double dTankPr = 0.0;
		const bool bOk = deck_loads::TankPr(c, dTankPr);
		DeckText(ctlReport, "      - 탱크궤도하중 작용시");
		DeckText(ctlReport, DeckFmt("        Mcf  =  Pr × CF/100 ×1.80  =  %s × %.3f/100 × 1.80  =  %.3f kN·m/m (탱크궤도하중작용시)\n",
		                    DeckNumOrDash("%.3f", dTankPr, bOk), CF40, deck_rec::TankMcf(c, 2) / 1.0e6));
	}
	if (deck_rec::TrailerOn(c))
		DeckText(ctlReport, DeckFmt("        Mcf  =  (Pr/E) × CF/100 ×1.80  =  (%.3f/%.3f) × %.3f/100 × 1.80 = %.3f kN·m/m (탱크트레일러하중작용시)\n",
		                    deck_rec::TrailerPr(c), Ec, CF40, deck_rec::TrailerMcf(c, 2) / 1.0e6));
}

// ---- collision ----------------------------------------------------------------------------

void CPlateStressOut::Output_CollisionLoad(long nSide, CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	const CCentSeparation* pWall = n == 0 ? d.pBridge->GetCurGuardWall(0) : n == 1 ? d.pBridge->GetCurGuardWall(2) : nullptr;
	if (pWall == nullptr)
	{
		DeckMsg(ctlReport, "    (5) 차량 충돌 하중        (☞ 도.설.해 2.4.3.5)\n\n");
		DeckText(ctlReport, "       ※ 차량 충돌 하중 대한 내용이 없습니다.");
		return;
	}
	// A railing on the barrier raises the height the 10 kN/m acts at.
	const double Hb = (pWall->GetHeight() + (deck_rec::Railing(c, n) ? deck_rec::RailingHeight(c, n) : 0.0)) / 1000.0;
	if (deck_rec::Walkway(c, n))
	{
		DeckMsg(ctlReport, "    5) 군중에 의한 추력 또는 차량의 2차 충돌하중\t       \n\n");
		DeckText(ctlReport, "      · 수평충돌력 H와 수직력 V가 상단부와 난간 정상부에 작용하는 것으로 한다.\n");
		DeckText(ctlReport, DeckFmt("            수평 충돌력   H  =  %.3f  kN/m\n", deck_rec::CrowdH(c, n)));
		DeckText(ctlReport, DeckFmt("            수직력   V  =  %.3f  kN/m\n", deck_rec::CrowdV(c, n)));
		DeckText(ctlReport, DeckFmt("            작용 모멘트  Mco = %.3f × %.3f + %.3f × %.3f =  %.3f kN·m/m\n", deck_rec::CrowdH(c, n), deck_rec::CrowdHArm(c, n),
		                    deck_rec::CrowdV(c, n), deck_rec::CrowdVArm(c, n), deck_rec::CollisionMco(c, n) / 1.0e6));
		return;
	}
	DeckMsg(ctlReport, "    5) 차량 충돌 하중        (☞ 도.설.해 2.4.3.5)\n\n");
	// A vehicle strikes the barrier wherever its wheels may stand, so an
	// overhang where no wheel fits carries the collision moment as well, as
	// the deck design stores and combines it; only an edge whose outermost
	// section is no barrier has nothing to strike.
	const long nNode = n == 0 ? 0 : d.pBridge->GetQtyHDanNode() - 1;
	if (nNode < 0 || nNode >= CDararIzidur::kMaxHDan || !d.pBridge->IsGuard(nNode, 1))
	{
		DeckText(ctlReport, "     차량충돌하중 계산 필요없음\n");
		return;
	}
	const double h = 1.0 + d.pBridge->GetThickPave() / 1000.0;
	const double H = deck_rec::CollisionH(c, n);
	const double M1 = H * h, M2 = 10.0 * Hb, M = std::max(M1, M2);
	DeckText(ctlReport, "    ① 수평충돌력  H가 노면상 1m 높이에 교축을 따라 1m 마다 작용하는 것으로 한다.\n");
	DeckText(ctlReport, DeckFmt("      H = (V/60)² × 7500 + 2500 = (%.3f/60)² × 7500 + 2500 = %.3f N/m = %.3f kN/m\n", deck_rec::DesignSpeed(c), H * 1000.0, H));
	DeckText(ctlReport, DeckFmt("      작용  높이   h = %.3f m\n ", h));
	DeckText(ctlReport, DeckFmt("      작용모멘트 Mco = H × h = %.3f × %.3f = %.3f kN·m/m\n", H, h, M1) + "\r\n");
	DeckText(ctlReport, "    ② 방호벽 상단에 횡방향으로 10kN/m 의 수평하중을 재하한다.\n");
	DeckText(ctlReport, DeckFmt("      작용  높이   h = %.3f m \n", Hb));
	DeckText(ctlReport, DeckFmt("      작용모멘트 Mco = H × h = 10.000 × %.3f = %.3f kN·m/m\n", Hb, M2));
	const double R = deck_rec::Radius(c, n);
	if (R == 0.0)
	{
		DeckText(ctlReport, "      곡률반지름  R = ∞ m ＞ 200.0 m 이므로, ①과 ②의 값 중 큰 값을 적용한다.\n");
		DeckText(ctlReport, DeckFmt("     Mco = %.3f kN·m/m", M));
	}
	else if (R > 200.0)
	{
		DeckText(ctlReport, DeckFmt("     곡률반지름  R = %.1f m ＞ 200.0 m 이므로, ①과 ②의 값 중 큰 값을 적용한다.\n", R));
		DeckText(ctlReport, DeckFmt("     Mco = %.3f kN·m/m", M));
	}
	else
	{
		DeckText(ctlReport, DeckFmt("     곡률반지름  R = %.1f m ≤ 200.0 m 이므로, ①과 ②의 값 중 큰 값의 2배를 적용한다.\n", R));
		DeckText(ctlReport, DeckFmt("     Mco = %.3f kN·m/m\n", 2.0 * M));
	}
}

// ---- load combination ---------------------------------------------------------------------

void CPlateStressOut::Output_TotalCombinationLoad(long nSide, CXvRichEdit& ctlReport)
{
	DeckMsg(ctlReport, "    6) 하중 조합    ( ☞ 도.설 2.2.3.2 )\n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	const double kM = 1.0e6;
	double D = deck_rec::DeadMoment(c, n) / kM, L = deck_rec::LiveMoment(c, n) / kM, Lt = deck_rec::TankMoment(c, n) / kM;
	double Ltr = deck_rec::TrailerMoment(c, n) / kM, Co = deck_rec::CollisionMco(c, n) / kM, W = deck_rec::WindMw(c, n) / kM;
	double CF = deck_rec::CentMcf(c, n) / kM;
	const double Mus = deck_rec::GoverningMu(c, n) / kM;
	// The combinations leave out the centrifugal term only where the design
	// has none to count: a radius given for the part (the alignment's first
	// curve, when the bridge itself lies on the straight) puts centrifugal
	// moments into the governing Mu, and the printed sums must show them.
	const bool bCentrifugal = CF != 0.0 || (deck_rec::TankOn(c) && deck_rec::TankMcf(c, n) != 0.0) ||
	                          (deck_rec::TrailerOn(c) && deck_rec::TrailerMcf(c, n) != 0.0);
	const BOOL bStraight = d.pBridge->IsStraightLineTotalBridge() && !bCentrifugal;
	if (n != 2)
	{
		const double CFt = deck_rec::TankMcf(c, n) / kM, CFtr = deck_rec::TrailerMcf(c, n) / kM;
		double Mu = Mus;
		auto take = [&Mu](double v, bool bRound) {
			const double x = bRound ? Round(v, 3) : v;
			Mu = std::max(Mu, x);
			return x;
		};
		if (deck_rec::Walkway(c, n))
		{
			DeckText(ctlReport, DeckFmt("     ① Mu = 1.3D + 2.15(L+i)          = 1.3 × %.3f + 2.15× %.3f                 = %.3f kN.m/m\n", D, L,
			                    take(1.3 * D + 2.15 * L, true)));
			DeckText(ctlReport, DeckFmt("     ② Mu = 1.3D + 1.3(L+i) + 1.3Co   = 1.3 × %.3f + 1.3 × %.3f + 1.3  × %.3f  = %.3f kN.m/m\n", D, L, Co,
			                    take(1.3 * D + 1.3 * L + 1.3 * Co, true)));
			DeckText(ctlReport, DeckFmt("     ③ Mu = 1.3D + 1.3(L+i) + 0.65W   = 1.3 × %.3f + 1.3 × %.3f + 0.65 × %.3f  = %.3f kN.m/m\n", D, L, W,
			                    take(1.3 * D + 1.3 * L + 0.65 * W, true)));
			DeckText(ctlReport, DeckFmt("     ④ Mu = 1.2D + 1.2W + 1.2Co       = 1.2 × %.3f + 1.2 × %.3f + 1.2  × %.3f  = %.3f kN.m/m\n", D, W, Co,
			                    take(1.2 * D + 1.2 * W + 1.2 * Co, true)));
		}
		else if (bStraight)
		{
			DeckText(ctlReport, DeckFmt("     ① Mu = 1.3D + 2.15(L+i)           = 1.3 × %.3f + 2.15 × %.3f                  = %.3f kN.m/m\n", D, L,
			                    take(1.3 * D + 2.15 * L, true)));
			DeckText(ctlReport, DeckFmt("     ② Mu = 1.3D +  1.3(L+i) + 1.3Co   = 1.3 × %.3f + 1.3  × %.3f + 1.3  × %.3f  = %.3f kN.m/m\n", D, L, Co,
			                    take(1.3 * D + 1.3 * L + 1.3 * Co, true)));
			DeckText(ctlReport, DeckFmt("     ③ Mu = 1.3D +  1.3(L+i) + 0.65W   = 1.3 × %.3f + 1.3  × %.3f + 0.65 × %.3f  = %.3f kN.m/m\n", D, L, W,
			                    take(1.3 * D + 1.3 * L + 0.65 * W, true)));
			DeckText(ctlReport, DeckFmt("     ④ Mu = 1.2D + 1.2W + 1.2Co        = 1.2 × %.3f + 1.2  × %.3f + 1.2 × %.3f   = %.3f kN.m/m\n", D, W, Co,
			                    take(1.2 * D + 1.2 * W + 1.2 * Co, true)));
			if (deck_rec::TankOn(c))
				DeckText(ctlReport, DeckFmt("     ⑤ Mu = 1.3D + 1.3(L+i) (탱크궤도하중작용시)      = 1.3 × %.3f + 1.3 × %.3f  = %.3f kN.m/m\n", D, Lt,
				                    take(1.3 * D + 1.3 * Lt, false)));
			if (deck_rec::TrailerOn(c))
				DeckText(ctlReport, DeckFmt("     ⑥ Mu = 1.3D + 1.3(L+i) (탱크트레일러하중작용시)  = 1.3 × %.3f + 1.3 × %.3f = %.3f kN.m/m\n", D, Ltr,
				                    take(1.3 * D + 1.3 * Ltr, false)));
		}
		else
		{
			DeckText(ctlReport, DeckFmt("     ① Mu = 1.3D + 2.15(L+i) + 1.3CF           = 1.3 × %.3f + 2.15 × %.3f + 1.3 × %.3f                 = %.3f kN.m/m\n",
			                    D, L, CF, take(1.3 * D + 2.15 * L + 1.3 * CF, true)));
			DeckText(ctlReport, DeckFmt("     ② Mu = 1.3D +  1.3(L+i) + 1.3CF + 1.3Co   = 1.3 × %.3f + 1.3  × %.3f + 1.3 × %.3f + 1.3  × %.3f  = %.3f kN.m/m\n",
			                    D, L, CF, Co, take(1.3 * D + 1.3 * L + 1.3 * CF + 1.3 * Co, true)));
			DeckText(ctlReport, DeckFmt("     ③ Mu = 1.3D +  1.3(L+i) + 1.3CF + 0.65W   = 1.3 × %.3f + 1.3  × %.3f + 1.3 × %.3f + 0.65 × %.3f  = %.3f kN.m/m\n",
			                    D, L, CF, W, take(1.3 * D + 1.3 * L + 1.3 * CF + 0.65 * W, true)));
			DeckText(ctlReport, DeckFmt("     ④ Mu = 1.2D + 1.2W + 1.2Co                = 1.2 × %.3f + 1.2  × %.3f + 1.2 × %.3f                 = %.3f kN.m/m\n",
			                    D, W, Co, take(1.2 * D + 1.2 * W + 1.2 * Co, true)));
			if (deck_rec::TankOn(c))
				DeckText(ctlReport, DeckFmt("     ⑤ Mu = 1.3D + 1.3(L+i) + 1.3CF (탱크궤도하중작용시)      = 1.3 × %.3f + 1.3 × %.3f + 1.3 × %.3f   = %.3f kN.m/m\n",
				                    D, Lt, CFt, take(1.3 * D + 1.3 * Lt + 1.3 * CFt, false)));
			if (deck_rec::TrailerOn(c))
				DeckText(ctlReport, DeckFmt("     ⑥ Mu = 1.3D + 1.3(L+i) + 1.3CF (탱크트레일러하중작용시)  = 1.3 × %.3f + 1.3 × %.3f + 1.3 × %.3f   = %.3f kN.m/m\n",
				                    D, Ltr, CFtr, take(1.3 * D + 1.3 * Ltr + 1.3 * CFtr, false)));
		}
		DeckText(ctlReport, DeckFmt("   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = %.3f kN.m/m 로 단면 검토한다. \n", Mu));
		return;
	}
	D = Round(D, 3);
	L = Round(L, 3);
	Lt = Round(Lt, 3);
	Ltr = Round(Ltr, 3);
	CF = Round(CF, 3);
	const double CFt = Round(deck_rec::TankMcf(c, n) / kM, 3), CFtr = Round(deck_rec::TrailerMcf(c, n) / kM, 3);
	const double M1 = Round(1.3 * CF + 2.15 * L + 1.3 * D, 3);
	const double M2 = Round(1.3 * CFt + 1.3 * Lt + 1.3 * D, 3);
	const double M3 = Round(1.3 * CFtr + 1.3 * Ltr + 1.3 * D, 3);
	if (bStraight)
		DeckText(ctlReport, DeckFmt("     ① Mu = 1.3D + 2.15(L+i) = 1.3 × %.3f + 2.15 × %.3f = %.3f  kN.m/m\n", D, L, M1));
	else
		DeckText(ctlReport, DeckFmt("     ① Mu = 1.3D + 2.15(L+i) + 1.3CF  = 1.3 × %.3f + 2.15 × %.3f + 1.3 × %.3f   = %.3f  kN.m/m\n", D, L, CF, M1));
	if (deck_rec::TankOn(c))
	{
		if (bStraight)
			DeckText(ctlReport, DeckFmt("     ② Mu = 1.3D +  1.3(L+i) = 1.3 × %.3f +  1.3 × %.3f = %.3f  kN.m/m( 탱크궤도하중작용시 )\n", D, Lt, M2));
		else
			DeckText(ctlReport, DeckFmt("     ② Mu = 1.3D +  1.3(L+i) + 1.3CF  = 1.3 × %.3f +  1.3 × %.3f + 1.3 × %.3f   = %.3f  kN.m/m( 탱크궤도하중작용시 )\n",
			                    D, Lt, CFt, M2));
	}
	if (deck_rec::TrailerOn(c))
	{
		if (bStraight)
			DeckText(ctlReport, DeckFmt("     ③ Mu = 1.3D +  1.3(L+i) = 1.3 × %.3f +  1.3 × %.3f = %.3f   kN.m/m( 탱크트레일러하중작용시 )\n", D, Ltr, M3));
		else
			DeckText(ctlReport, DeckFmt("     ③ Mu = 1.3D +  1.3(L+i) + 1.3CF  = 1.3 × %.3f +  1.3 × %.3f + 1.3 × %.3f   = %.3f   kN.m/m( 탱크트레일러하중작용시 )\n",
			                    D, Ltr, CFtr, M3));
	}
	DeckText(ctlReport, DeckFmt("   ㆍ 극한모멘트는 하중조합 중에서 가장 큰 Mu = %.3f kN.m/m 로 단면 검토한다.\n", Mus));
}

// ---- least thickness ----------------------------------------------------------------------

void CPlateStressOut::Output_SlabThickness(long nSide, CXvRichEdit& ctlReport)
{
	DeckText(ctlReport, "\n");
	DeckMsg(ctlReport, "    (1) 바닥판의 최소 두께             (☞ 도.설.기 3.6.1.5)\n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	// The design's own rule of a prestressed slab (the switch with its tendon):
	// a switch without a tendon leaves the reinforced slab's rule and 220 mm.
	const BOOL bPs = deck_rec::IsPrestressedDeck(d.pBridge);
	const double dDefault = bPs ? 200.0 : 220.0;
	const double S = n == 2 ? deck_rec::SlabThick(d.pBridge) - deck_rec::SlabHaunch(d.pBridge) : deck_rec::SlabThick(d.pBridge);
	if (deck_rec::Walkway(c, n))
	{
		DeckText(ctlReport, "       보도부 바닥판의 최소 두께는 140 mm를 표준으로 한다.\n");
		return;
	}
	const double L = deck_rec::LiveArm(c, n) / 1000.0;
	if (L <= 0.0)
	{
		DeckText(ctlReport, DeckFmt("       활하중이 없으므로 차도부 바닥판 최소두께 %.0fmm 이상을 사용\n", dDefault));
		return;
	}
	// The design keeps the larger of the rule's value and the least
	// thickness (220 mm, 200 mm prestressed): the formula line shows the
	// rule's own value, the comparison the governing one.
	const double T = deck_rec::MinThick(c, n);
	const BOOL bOk = T <= S;
	const bool bCentre = n == 2;
	const double dRule = bCentre ? (deck_rec::IsCentralSlabContinuous(d.pBridge) ? 30.0 : 40.0) * L + 130.0
	                   : L <= 0.25   ? 280.0 * L + 180.0
	                                 : 80.0 * L + 230.0;
	const double dFormula = dRule * (bPs ? 0.9 : 1.0);
	DeckText(ctlReport, "      ① 활하중에 의한 지간 길이 ( L )\n");
	if (n != 2 && L <= 0.25)
	{
		DeckText(ctlReport, DeckFmt("      L  =  %.3f  %s  0.25    지간길이가 0.25보다 작거나 같으므로\n\n", L, "≤"));
		DeckText(ctlReport, "      ∴ T  =  280  ×  L  +  180 적용\n");
		DeckText(ctlReport, DeckFmt(bPs ? "      ② 최소두께 T  =  (280 ×  %.3f + 180) × 0.9  =  %0.1f mm이상\n"
		                        : "      ② 최소두께 T  =  280 ×  %.3f + 180  =  %.1f mm이상\n",
		                    L, dFormula));
	}
	else if (n != 2)
	{
		DeckText(ctlReport, DeckFmt("       L  =  %.3f  %s  0.25    지간길이가 0.25보다 크므로\n", L, ">"));
		DeckText(ctlReport, "      ∴ T  =  80 ×  L  +  230\n\n");
		DeckText(ctlReport, DeckFmt(bPs ? "      ② 최소두께 T  =  (80  ×  %.3f  +  230) × 0.9  =  %.1f mm이상\n"
		                        : "      ② 최소두께 T  =  80  ×  %.3f  +  230  =  %.1f mm이상\n",
		                    L, dFormula));
	}
	else if (!deck_rec::IsCentralSlabContinuous(d.pBridge))
	{
		DeckText(ctlReport, DeckFmt("       L = %.3f m\n", L));
		DeckText(ctlReport, "      ∴ T  =  40  ×  L  +  130 적용\n");
		DeckText(ctlReport, DeckFmt(bPs ? "      ② 최소두께 T  =  (40 ×  %.3f + 130) × 0.9  =  %0.1f mm이상\n"
		                        : "      ② 최소두께 T  =  40 ×  %.3f + 130  =  %.1f mm이상\n",
		                    L, dFormula));
	}
	else
	{
		DeckText(ctlReport, DeckFmt("       L = %.3f m\n", L));
		DeckText(ctlReport, "      ∴ T  =  30  ×  L  +  130 적용\n");
		DeckText(ctlReport, DeckFmt(bPs ? "      ② 최소두께 T  =  (30 ×  %.3f + 130) × 0.9  =  %0.1f mm이상\n"
		                        : "      ② 최소두께 T  =  30 ×  %.3f + 130  =  %.1f mm이상\n",
		                    L, dFormula));
	}
	DeckText(ctlReport, DeckFmt("         T = %.1f mm  %s   %0.1f mm 사용 .... ", T, bOk ? "<" : ">", S));
	DeckMsg(ctlReport, bOk ? "O.K\n" : "N.G\n", CPlateStressOut::kColorRed);
	if (bPs)
	{
		DeckText(ctlReport, "      바닥판의 지간방향으로 Prestress도입시 계산량의 90% 적용.     (☞ 도.설.기 4.7.4.2) \n");
		DeckText(ctlReport, "      최소두께 계산값과 200 mm 중에서 큰값을 사용한다. (☞ 도.설.기 4.7.4.1) \n");
	}
	else
		DeckText(ctlReport, "      최소두께 계산값과 220 mm 중에서 큰값을 사용한다. (☞ 도.설.기 3.6.1.5) \n");
}

void CPlateStressOut::Output_SlabThickness_Tendon(CXvRichEdit& ctlReport)
{
	DeckText(ctlReport, "\n");
	DeckMsg(ctlReport, "   (1)\t바닥판의 최소 두께                                                 ( ☞ 도.설.해 4.7.4.2 )\n\n");
	const char* const kLines[] = {
	    "     ①  본 교량은 장지간 바닥판에 프리스트레스를 도입한 교량으로서, 단지간 바닥판보다 두께가 두껍기\n",
	    "         때문에 반복되는 트럭하중에 의한 펀칭 파괴가 발생하기 어렵다. 따라서 바닥판의 최소두께 검토시\n",
	    "         설계하중에 대한 안전성 및 충격을 포함한 활하중에 대한 사용성을 만족하는 수준으로 바닥판 최소\n",
	    "         두께를 결정한다.\n",
	    "         ( 트럭 윤하중을 집중하중으로 모델링하여 해석하는 경우 하중재하 위치에서 휨 모멘트가 과대평가\n",
	    "         되므로 정밀 해석시 트럭 윤하중의 접지면적을 고려하여 해석상 오류를 최소화 하여야 한다. )\n\n",
	    "     ②  트럭 윤하중의 접지면적을 고려하는 방법은 '도.설.해 3.6.1.4 바닥판의 설계 휨모멘트'에서 윤하중 분포를\n",
	    "         고려해서 바닥판에 작용하는 휨모멘트의 크기를 간략식을 이용하여 산정할 수 있으나, 트럭 윤하중의 접지면적을\n",
	    "         고려한 정밀한 해석 방법을 사용하는 경우에는 간략식을 사용하지 않아도 된다. 정밀해석시 요구되는 트럭\n",
	    "         윤하중의 접지면적은 '도.설.해 2.1.3 활하중'을 참조한다.\n",
	};
	for (const char* sz : kLines)
		DeckText(ctlReport, sz);
}
