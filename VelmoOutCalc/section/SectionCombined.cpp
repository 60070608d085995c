// The combined stresses of a plate-girder section in a positive-moment
// region: the allowable stresses of the tension and the compression flange
// (with the local-buckling rule of the free projecting upper flange) and of
// the deck concrete, each under its name, then the combination table that
// reads them and its two notes.  fta, fca1, the b/t limit and fck come from
// the code tables and the calculation data as numbers; the rest are
// formulas.
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoData/bridge/SectionInputs.h"

#include "VelmoOutCalc/section/SectionCells.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace section_combined
{
// The fixed-point distance of the compression flange: the bridge's stored
// cross-beam spacing, the panel of the section where none was typed; the
// same length the stress calculation takes.
double BracingLength(CVelmoOutCalcStd* pStd, long nG, double dSta)
{
	return fem_stress::CrossBeamSpacing(pStd != nullptr ? pStd->GetVelmoBridgeApp() : nullptr, nG, dSta);
}
}  // namespace section_combined

CXLSectionCheck::SLateralAllowable CXLSectionCheck::PreCompositeLateralAllowable(long nG, double dSta,
                                                                                  CPlateBasicIndex* pBx,
                                                                                  const CString& strGrade,
                                                                                  double dThick) const
{
	// The plates the sheet shows for the section, else the girder's own at
	// dSta.
	auto shown = [this](const char* szName) {
		if (m_pXL == nullptr || m_pCalcXL == nullptr || !m_pCalcXL->HasCellRef(szName))
			return 0.0;
		return std::atof(static_cast<LPCTSTR>(m_pXL->GetXL(m_pCalcXL->GetCellRef(szName))));
	};
	double dTu = shown("UP_FLANGE_T1"), dBu = shown("UP_FLANGE_W1"), dTw = shown("WEB_T1");
	double dTl = shown("DN_FLANGE_T1"), dH = 0.0;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	CPlateGirderApp* pGir = pBridge != nullptr && nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	if (pBx == nullptr)
		pBx = GetSectionBx(nG, dSta);
	if (pGir != nullptr && pBx != nullptr)
	{
		if (!(dTu > 0.0))
			dTu = pGir->GetThickFactByStation(dSta, 0);
		if (!(dTl > 0.0))
			dTl = pGir->GetThickFactByStation(dSta, 1);
		if (!(dTw > 0.0))
			dTw = pGir->GetThickFactByStation(dSta, 2);
		if (!(dBu > 0.0))
			dBu = pGir->GetWidthFlangeUpper(pBx);
		dH = pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
	}
	// Aw the web between the flanges, Ac the compression (upper) flange.
	const double dAw = (dH - dTu - dTl) * dTw, dAc = dBu * dTu;
	const double l = section_combined::BracingLength(m_pStd, nG, dSta);
	SLateralAllowable r;
	// A missing input is named, never taken as an allowable of 0.
	if (!(dBu > 0.0) || !(dTu > 0.0))
		r.strFault = "입력 없음: 상부플랜지 치수";
	else if (!(dAw > 0.0))
		r.strFault = "입력 없음: 복부판 치수";
	else if (!(l > 0.0))
		r.strFault = "입력 없음: 압축플랜지 고정점 간격 l";
	if (!r.IsValid())
		return r;
	CAllowStress bending(8, 0);
	bending.SetAllowBendingStress(dAw, dAc, l, dBu);
	const _ALLOWSTRESS* pRow = bending.GetRow(strGrade, dThick);
	if (pRow == nullptr)
	{
		r.strFault.Format("입력 없음: 강종 %s의 허용휨압축응력", static_cast<LPCTSTR>(strGrade));
		return r;
	}
	// fca = σ − s·(λ − λ1) with λ = l/b at Aw/Ac ≤ 2, K·l/b above, for l/b up
	// to the table's last one (30 for the 400 and 490 grades, 27 and 25 for
	// the higher ones).  The code allows no longer bracing spacing: past it
	// the check fails, it is not continued to a small or zero allowable.
	const double dLambda = l / dBu, dLimit = pRow->m_dCoef4;
	if (dLambda > dLimit || !(pRow->m_dAllow > 0.0))
	{
		r.strFault.Format("l/b = %.1f > %.0f : 허용휨압축응력 표의 범위 초과", dLambda, dLimit);
		return r;
	}
	r.dAllow = pRow->m_dAllow;
	return r;
}

void CXLSectionCheck::PositiveCombinationStress(long nG, double dSta)
{
	section_cells::CPen p(*this);
	CPlateBasicIndex* pBx = section_cells::SectionBx(*this, nG, dSta);
	const CString strUpper = section_cells::PlateGrade(*this, pBx, 0);
	const CString strLower = section_cells::PlateGrade(*this, pBx, 1);
	const double dTu = p.ShownNumber("UP_FLANGE_T1");
	const double dTl = p.ShownNumber("DN_FLANGE_T1");
	// A grade the code's tables do not hold (or none) has no table value:
	// its cell shows N.G and the reason, and what is built on it N.G too,
	// never a quotient of 0 or an allowable of 0.
	const SCombinationAllowables a(1, strLower, dTl, strUpper, dTu);
	const CCalcData* pCalc = section_cells::SectionCalcData(*this);
	const double dFck = pCalc != nullptr ? pCalc->m_dFck : 0.0;

	WriteBlockTitle(NextBlockTitle("(%d) 조합응력 검토"));

	// Tension (lower) flange.
	p.Label("( ☞ 도.설.기 79 Page )", "U", "U");
	WriteGradeRow("⇒ 인장 (하부)플랜지의 허용응력", "LO", "STEELTYPEUP1_LEFT", "STEELTYPEUP1_RIGHT");
	p.Sym("fta", "C", "D");
	p.Sym("=", "E", "E");
	WriteTableAllowable(a.dFta, a.strFaultTa, "F", "H", "FTA", 0, "I");

	// Compression (upper) flange.
	WriteGradeRow("⇒ 압축 (상부)플랜지의 허용응력", "UP", "STEELTYPEUP2_LEFT", "STEELTYPELO1_RIGHT");

	// tu ≥ b / COEFF = (value of b) / COEFF = ALLOW_B1 mm: fca = fca1.  The
	// denominators go first, so the quotients find the names they read.
	p.Box("tu  ≥", "C", "D");
	p.Line("b", "E", "G");
	p.Box("=", "H", "H");
	p.Line(p.F("=(%s-%s)/2", "UP_FLANGE_W1 WEB_T1"), "I", "K", "B", 3);
	p.Box("=", "L", "L");
	SetLines(1);
	if (a.strFaultCoeff.IsEmpty())
		p.Num(a.dCoeff, "E", "G", 0, 3, "COEFF", 1);
	else
		p.Put("N.G", "E", "G", 0, 3, 6, "COEFF", 1);
	p.Sym(p.F("=%s", "COEFF"), "I", "K", 0, "", 1);
	SetLines(-1);
	p.Box(a.strFaultCoeff.IsEmpty() ? p.F("=%s/%s", "B COEFF") : CString("N.G"), "M", "O", "ALLOW_B1", 3);
	p.Box("mm", "P", "P");
	SetLines(1);
	p.Label("인 경우", "Q", "Q");
	p.Sym("fca =", "T", "T");
	WriteTableAllowable(a.dFca1, a.strFaultCa, "V", "X", "ALLOW_FCA1", 3, "Y");

	// b / COEFF > tu ≥ b / 16 = (value of b) / 16 = b / 16 mm.
	p.Line("b", "C", "D");
	p.Box(">", "E", "E");
	p.Box("tu  ≥", "F", "G");
	p.Line("b", "H", "I");
	p.Box("=", "J", "J");
	// The outstand repeated over two columns: a flange of some 800 mm gives
	// b of three whole digits, shown with one decimal to fit.
	p.Line(p.F("=%s", "B"), "K", "L", "", 1);
	p.Box("=", "M", "M");
	SetLines(1);
	p.Sym(p.F("=%s", "COEFF"), "C", "D");
	CString strSixteen;
	strSixteen.Format("%.3f", 16.0);
	p.Sym(strSixteen, "H", "I", 0, "COEFF2", 1);
	p.Sym(p.F("=%s", "COEFF2"), "K", "L", 0, "", 1);
	SetLines(-1);
	p.Box(p.F("=%s/%s", "B COEFF2"), "N", "P");
	p.Box("mm", "Q", "Q");
	SetLines(2);

	p.Label("인 경우 : fca =", "D", "D");
	p.Num(24000.0, "H", "J", 0, 0, "COEFF3", 1);
	p.Sym("×", "K", "K");
	p.Label("( t / b )²", "L", "L");
	p.Sym("=", "O", "O");
	p.Sym(p.F("=%s*(%s/%s)^2", "COEFF3 UP_FLANGE_T1 B"), "P", "S", 0, "ALLOW_FCA_LOCAL", 3);
	p.Label("MPa", "T", "T");
	// Before the slab hardens the steel girder carries its own weight and
	// the wet concrete alone: its upper flange is held only at the bracing
	// points and buckles laterally (도로교설계기준 표 3.3.4(b): fca = σ −
	// s·(l/b − λ1) for Aw/Ac ≤ 2, σ − s'·(K·l/b − λ1') above, l the
	// cross-beam spacing, b the flange width).  The plates are those the sheet shows.
	// A missing input or an l/b past the table shows its reason and N.G in
	// the cell of the value.
	const SLateralAllowable lateral = PreCompositeLateralAllowable(nG, dSta, pBx, strUpper, dTu);
	p.Label("횡좌굴 fca =", "U", "U");
	if (lateral.IsValid())
	{
		p.Num(lateral.dAllow, "X", "Z", 0, 3, "ALLOW_FCA_LTB", 3);
		p.Label("MPa", "AA", "AA", 1);
	}
	else
	{
		p.Put("N.G", "X", "Z", 0, 3, 6, "ALLOW_FCA_LTB", 3);
		p.Put("( " + lateral.strFault + " )", "AA", "AA", 1, 3, 0, "", 3);
	}
	p.Label("사용 tu =", "D", "D");
	p.Sym(p.F("=%s", "UP_FLANGE_T1"), "G", "I");
	p.Sym("mm", "J", "J");
	// The allowable before composition: the plate's own (fca1 for a flange at
	// least b/COEFF thick, else 24,000·(t/b)², never above fca1, which the
	// formula passes just beyond b/COEFF), held to the lateral-buckling
	// value; never the thin-plate form alone, which exceeds fca1 on a stocky
	// flange.  Without a lateral value the plate's own stands, beside the
	// lateral N.G above.
	p.Label("합성전, fca =", "M", "M");
	// A compression outstand wider than 16·tu is not allowed (도.설.기 표
	// 3.4.4 ends there): the steel-stage fca fails and names the ratio.
	const CString strFaultOut = a.OutstandFault((p.ShownNumber("UP_FLANGE_W1") - p.ShownNumber("WEB_T1")) / 2.0);
	if (!a.strFaultCa.IsEmpty() || !a.strFaultCoeff.IsEmpty() || !strFaultOut.IsEmpty())
		p.Sym("N.G", "Q", "S", 0, "ALLOW_FCA2", 3);
	else if (lateral.IsValid())
		p.Sym(p.F("=MIN(IF(%s>=%s,%s,%s),%s,%s)",
		          "UP_FLANGE_T1 ALLOW_B1 ALLOW_FCA1 ALLOW_FCA_LOCAL ALLOW_FCA1 ALLOW_FCA_LTB"),
		      "Q", "S", 0, "ALLOW_FCA2", 3);
	else
		p.Sym(p.F("=MIN(IF(%s>=%s,%s,%s),%s)", "UP_FLANGE_T1 ALLOW_B1 ALLOW_FCA1 ALLOW_FCA_LOCAL ALLOW_FCA1"), "Q", "S",
		      0, "ALLOW_FCA2", 3);
	p.Label(strFaultOut.IsEmpty() ? CString("MPa") : "( " + strFaultOut + " )", "T", "T", 1);
	// The slab holds the composite upper flange against local buckling:
	// fca is fca1 whatever its thickness.
	p.Label("주형과 바닥판이 합성되어 콘크리트 슬래브에 의해 판의 국부좌굴이 충분히 방지된 경우", "D", "D", 1);
	p.Label("합성후, fca =", "D", "D");
	p.Sym(p.F("=%s", "ALLOW_FCA1"), "H", "J", 0, "FCA", 3);
	p.Label("MPa", "K", "K");
	p.Label("사용", "M", "M", 1);

	// Deck concrete.
	p.Label("⇒ 철근 콘크리트의 허용응력", "B", "B");
	p.Label("( ☞ 도.설.기 3.9.3.1 )", "U", "U", 1);
	p.Label("( fck =", "Q", "Q");
	p.Num(dFck, "S", "T", 0, 3, "FCK", 0);
	p.Label("MPa 사용)", "U", "U");
	// "f = factor × fck = value MPa"; without a concrete strength the deck
	// has no allowable.
	auto concrete = [&](const char* szSym, const char* szFactor, const char* szName, long nAdd) {
		p.Label(szSym, "C", "D");
		p.Sym("=", "E", "E");
		p.Label(CString(szFactor) + " × fck", "F", "F");
		p.Sym("=", "I", "I");
		if (dFck > 0.0)
			p.Sym(p.F(CString("=") + szFactor + "*%s", "FCK"), "J", "L", 0, szName, 3);
		else
		{
			p.Sym("N.G", "J", "L", 0, szName, 3);
			p.Put("( 바닥판 콘크리트 fck 없음 )", "N", "N", 0, 3, 0, "", 3);
		}
		p.Label("MPa", "M", "M", nAdd);
	};
	concrete("fca", "0.4", "USE_FCA", 1);
	concrete("fta", "0.07", "USE_FTA", 4);

	SteelStageAllowables(nG, dSta, 1);
	CombinationStressTable(nG, dSta, 1);

	p.Label("주) 압축응력을 정(+), 인장응력을 부(-)로 하였음.", "C", "C");
	p.Label("허용응력의 할증 (도로교 설계기준 P143참조)", "Q", "Q", 2);
}
