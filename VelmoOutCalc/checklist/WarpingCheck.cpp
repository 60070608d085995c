// The warping torsion sheet: the torsion constant ratio of every girder
// section type, alpha = L * sqrt(G K / (E Iw)), as a formula over the
// printed inputs, and whether a separate warping-torsion check is needed.

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/NumberFit.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/analysis/WarpingConstant.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cstdlib>

using checklist_cells::Cells;

namespace
{
void WriteLegend(const Cells& c)
{
	struct Legend
	{
		const char* szText;
		const char* szCol;
		long nAdd;
	};
	const Legend kLegend[] = {{"* 비틀림 상수비", "B", 1},          {"L  : 지간장(mm)", "R", 0},
	                          {"Es : 탄성계수(MPa)", "AB", 1},      {"Iw : 뒴비틀림상수(mm6)", "R", 0},
	                          {"G  : 전단탄성계수(MPa)", "AB", 1},  {"K  : 순수비틀림상수(mm4)", "R", 1}};
	for (const Legend& l : kLegend)
		c.Text(l.szCol, l.szCol, l.szText, l.nAdd, checklist_cells::kBlack, 0, "", 3, 9, 0);
}

// alpha = L x sqrt( G.K / E.Iw ), over the legend's last two rows.
void WriteFormula(const Cells& c)
{
	*c.pRow -= 2;
	struct Piece
	{
		const char* c1;
		const char* c2;
		const char* szText;
	};
	const Piece kPieces[] = {{"B", "C", "α"}, {"D", "D", "="}, {"E", "E", "L"},
	                         {"F", "F", "×"}, {"G", "G", "√"}, {"H", "H", "("}};
	for (const Piece& p : kPieces)
		c.BlockText(p.c1, p.c2, p.szText, 2, checklist_cells::kAuto, 0, "", 0, 0);
	c.Line("I", "J", "G·K", 1);
	c.Text("I", "J", "E·Iw");
	*c.pRow -= 1;
	c.BlockText("K", "K", ")", 2, checklist_cells::kAuto, 0, "", 0, 0);
	*c.pRow += 3;
}

void WriteTableHeading(const Cells& c)
{
	struct Head
	{
		const char* c1;
		const char* c2;
		const char* szText;
	};
	const Head kHead[] = {{"A", "D", "단면TYPE"}, {"E", "H", "L(mm)"},  {"I", "M", "Es(MPa)"}, {"N", "R", "Iw(mm^6)"},
	                      {"S", "V", "G(MPa)"},   {"W", "AA", "K(mm⁴)"}, {"AB", "AD", "α"},     {"AE", "AP", "비 고"}};
	for (const Head& h : kHead)
		c.BlockText(h.c1, h.c2, h.szText, 1);
}

// The section's warping constant.  The section values of a TU girder hold
// none (its composite keys are those of the restraint concrete), so it is
// worked out from the steel plates there, by the rule the plate girder's
// values follow.
double WarpingConstantOf(CFemModelingCalc& fem)
{
	const double dIw = fem.GetMapValueSecCo(sec_key::kWarpingIw);
	if (dIw > 0.0)
		return dIw;
	return section_warping::WarpingConstant(fem.GetMapValueSecCo(sec_key::kFlangeWUp),
	                                        fem.GetMapValueSecCo(sec_key::kFlangeTUp),
	                                        fem.GetMapValueSecCo(sec_key::kFlangeWDn),
	                                        fem.GetMapValueSecCo(sec_key::kFlangeTDn), fem.GetMapValueSecCo(sec_key::kWebH));
}

CString FormatRow(const char* szFormat, long r)
{
	CString s;
	const int n = (int)r;
	s.Format(szFormat, n, n, n, n, n, n, n, n, n, n);
	return s;
}
}  // namespace

void CXLCheckListFloor::WriteWarpingCheck()
{
	CVelmoOutCalcXL* pW = m_pStd->GetVelmoOutCalcXL();
	SetLines(0);
	pW->ClearCellNames();
	if (m_pXL)
	{
		m_pXL->SetCellWidth(0, 255, 1.0);
		// The warping constant's five columns (N..R) hold its eleven
		// characters "1.23456E+15" a little wider.
		m_pXL->SetCellWidth(13, 17, 1.2);
	}
	const Cells c{pW, m_pXL, &m_nRow};
	checklist_cells::WriteTitle(c, "3.뒴비틀림에 대한 검토 사항", checklist_cells::kTitleBold);
	SetLines(1);
	WriteLegend(c);
	WriteFormula(c);
	c.Text("B", "B", "※ 검토결과 비틀림 상수비 α＜ 0.4일 경우 순수비틀림에 따른 응력계산을,", 1, checklist_cells::kBlack,
	       0, "", 3, 9, 0);
	c.Text("B", "B", "   α＞10일 경우 뒴비틀림에 대한 응력계산을 각각 생략할 수 있다.", 1, checklist_cells::kBlack, 0, "",
	       3, 9, 0);
	SetLines(1);
	WriteTableHeading(c);
	SetLines(1);

	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = pDM->GetBridge();
	CCalcData* pCalc = pDM->GetCalcData();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	if (pFEM == nullptr)
		return;
	CFemModelingCalc fem(pDM, pCalcStd);
	const double dEs = pCalc->GetElasticModulusSteel();
	const double dG = pCalc->m_dShearModulus;
	checklist_sections::ForEachGirderSectionPlace(pFEM, fem, [&](long n, long nSec, long nG, double dSta) {
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		// The section's own plates, as the report's warping chapter reads
		// them; the span is the one of the place.
		checklist_sections::SectionCoefficientsAtPlace(fem, nSec, nG, dSta);
		const double dIw = WarpingConstantOf(fem);
		const double dK = fem.GetMapValueSecCo("K");
		const long nSpan = pGir ? pGir->GetNumberJiganByStation(dSta) : 0;
		const double dL = nSpan >= 0 && nSpan < CDararIzidur::kMaxJigan ? pBridge->m_dLengthJigan[nSpan] : 0.0;

		const long r = m_nRow;
		CString strName;
		strName.Format("단면-%d", (int)n);
		c.BlockText("A", "D", strName, 1, checklist_cells::kAuto, 0, "", 0);
		c.BlockNum("E", "H", dL, 1, checklist_cells::kAuto, 0, "", 1);
		c.BlockNum("I", "M", dEs, 1, checklist_cells::kAuto, 0, "", 0);
		c.BlockNum("N", "R", dIw, 1, checklist_cells::kAuto, 0, "", 3);
		if (m_pXL)
			m_pXL->SetNumberFormat(checklist_cells::CellAt("N", r), "0.00000E+00");
		c.BlockNum("S", "V", dG, 1, checklist_cells::kAuto, 0, "", 0);
		c.BlockNum("W", "AA", dK, 1, checklist_cells::kAuto, 0, "", 3);
		// A section without a warping constant (no flanges) or without Es,
		// G, K or a span length names what it lacks instead of dividing by 0
		// or showing a ratio of 0 that would read as negligible pure
		// torsion, and asks for the warping check.  Above 10 warping is negligible; at 10 itself it still
		// needs its check.
		c.BlockText("AB", "AD",
		            FormatRow("=IF(I%d*N%d>0,IF(S%d*W%d>0,IF(E%d>0,E%d*SQRT(S%d*W%d/(I%d*N%d)),\"입력 없음: L\"),"
		                      "\"입력 없음: G·K\"),\"입력 없음: Es·Iw\")",
		                      r),
		            1);
		CString strRemark;
		strRemark.Format("=IF(I%d*N%d*S%d*W%d*E%d>0,IF(AB%d>10,\"순수비틀림에 대해서만 검토\",\"별도의 뒴비틀림에 대한 "
		                 "검토요망\"),\"별도의 뒴비틀림에 대한 검토요망\")",
		                 (int)r, (int)r, (int)r, (int)r, (int)r, (int)r);
		c.BlockText("AE", "AP", strRemark, 1);
		SetLines(1);
	});
	// A torsion constant of eight digits shows fewer decimals in its five
	// columns.
	number_fit::FitDecimals(m_pXL);
}
