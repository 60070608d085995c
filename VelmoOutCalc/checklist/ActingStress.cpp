// The acting-stress sheet of the section check: per girder one row for each
// girder section of the frame model that the girder uses and one "SP" row
// for each field splice, with the flange and web stresses against their
// allowables and the combined check of flange and web.

#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <mfc/Formatted.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>

#include <cmath>

namespace checklist_acting
{
using checklist_section_cells::FillRefs;

// The combined check of flange and web passes up to this sum of squared ratios.
constexpr double kCombinedLimit = 1.2;
// Shares of the item's progress bar: sections up to 60 %, splices 20 %.
constexpr double kSectionShare = 60.0;
constexpr double kSpliceShare = 20.0;

const char* const kRatio = "=ABS(%s/%s)*100";
const char* const kVerdict = "=IF(ABS(%s)>ABS(%s)*%s/100,\"N.G\",\"O.K\")";
const char* const kCompose = "=(%s/%s)^2+(%s/%s)^2";
// The flange's term and a web shear written as numbers, for a flange whose
// combination is not the one the web's cells hold.
const char* const kComposeFlange = "=(%s/%s)^2";
const char* const kComposeShear = "+(%.3f/%.3f)^2";
const char* const kComposeRatio = "=%s/1.2*100";
const char* const kComposeVerdict = "=IF(OR(%s>1.2,%s>1.2),\"N.G\",\"O.K\")";
}  // namespace checklist_acting

void CXLCheckListSection::WriteActingStressCheck()
{
	using namespace checklist_acting;
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	// No frame model counts as one without sections: the girders keep their
	// lines, headings and splice rows.
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	CFemModelingCalc* pFem = m_pStd->GetFemModelingCalc();
	CFemStressCalc stress(m_pStd->GetDataManage(), pCalcStd);

	// A..BK, 63 one-character columns, are wider than a portrait page: the
	// sheet prints across, at full size.
	if (m_pXL)
		m_pXL->SetPageDirection(1);
	long nRow = 1;
	x->SetXLText(m_pXL, "구조계산 CHECK LIST", &nRow, "A", "A", 1, 0, 9, 1, 0, "", 0);
	x->SetXLText(m_pXL, "4.단면별 응력검토결과", &nRow, "A", "A", 1, 0, 9, 1, 0, "", 0);
	x->SetXLText(m_pXL, "작용응력에 대한 허용응력 검토", &nRow, "B", "B", 1, 3, 9, 0, 0, "", 0);
	// Without the frame analysis results every stress reads 0 and every
	// verdict would pass: the sheet says the results are missing instead.
	if (!checklist_section_cells::IsFrameResultRead(m_pStd))
	{
		x->SetXLText(m_pXL, checklist_section_cells::kNoFrameResult, &nRow, "B", "B", 1, 3, 9, 0, 0, "", 0);
		if (m_pXL)
			m_pXL->SetPrintArea("A1", checklist_cells::CellAt("BK", nRow + 2));
		return;
	}

	const long nGirders = pBridge ? pBridge->GetGirdersu() : 0;
	const long nSections = pFEM && pFem ? pFEM->GetFrameSectionSize() : 0;
	long nSectionPercent = 0, nSplicePercent = 0;
	for (long g = 0; g < nGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CString strGirder;
		strGirder.Format("< Girder - %ld >", g + 1);
		x->SetXLText(m_pXL, strGirder, &nRow, "B", "B", 1, 5, 9, 0, 0, "", 0);
		WriteActingHeading(nRow);
		nRow += 3;

		for (long i = 1; i <= nSections; ++i)
		{
			nSectionPercent = (long)((double)(nSections * g + i - 1) / (double)(nSections * nGirders) * kSectionShare);
			CString strProgress;
			strProgress.Format("4. 단면검토 %ld(G%ld)", i, g + 1);
			checklist_section_cells::Progress(m_pStd, strProgress, nSectionPercent + nSplicePercent);
			if (checklist_section_cells::IsCancelled(m_pStd))
				return;
			for (const auto& place : checklist_section_cells::FindSectionPlaces(pFem, stress, i, g))
			{
				SActingStress s;
				stress.GetFlangeStress(g, place.dSta, s.dUp, s.dLo, s.dUpAllow, s.dLoAllow, s.dWeb, s.dWeb2,
				                       s.dWebAllow, s.dWebAllow2, place.dStaSec, place.nSide);
				s.strUpFault = stress.GetFlangeAllowFault(0);
				s.strLoFault = stress.GetFlangeAllowFault(1);
				s.dShear = stress.GetWebShearCheck().dTau;
				s.dShearAllow = stress.GetWebShearCheck().dTauA;
				CString strLabel;
				strLabel.Format("단면 %ld", i);
				WriteActingRow(nRow, strLabel + place.strSense, s);
				nRow += 1;
			}
		}

		const long nSplices = pGir ? pGir->GetQtySplice(2) : 0;
		for (long j = 0; j < nSplices; ++j)
		{
			nSplicePercent = (long)((double)(nSplices * g + j) / (double)(nSplices * nGirders) * kSpliceShare);
			CString strProgress;
			strProgress.Format("4. 현장이음검토 %ld(G%ld)", j + 1, g + 1);
			checklist_section_cells::Progress(m_pStd, strProgress, nSectionPercent + nSplicePercent);
			if (checklist_section_cells::IsCancelled(m_pStd))
				return;
			CPlateSplice* pSp = pGir->GetSpliceInTotal(j);
			CPlateBasicIndex* pBx = pSp ? pSp->GetBx() : nullptr;
			const double dSta = pBx ? pBx->GetStation() : 0.0;
			SActingStress s;
			stress.GetFlangeStress(g, dSta, s.dUp, s.dLo, s.dUpAllow, s.dLoAllow, s.dWeb, s.dWeb2, s.dWebAllow,
			                       s.dWebAllow2, 0.0, 0);
			s.strUpFault = stress.GetFlangeAllowFault(0);
			s.strLoFault = stress.GetFlangeAllowFault(1);
			s.dShear = stress.GetWebShearCheck().dTau;
			s.dShearAllow = stress.GetWebShearCheck().dTauA;
			CString strLabel;
			strLabel.Format("SP %ld", j + 1);
			WriteActingRow(nRow, strLabel, s);
			nRow += 1;
		}
		nRow += 1;
	}
	if (m_pXL)
		m_pXL->SetPrintArea("A1", checklist_cells::CellAt("BK", nRow + 2));
}

void CXLCheckListSection::WriteActingHeading(long nRow)
{
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	long r = nRow;
	auto block = [&](const char* szText, const char* c1, const char* c2, long nRows)
	{ x->SetXLTextSpan(m_pXL, szText, &r, c1, c2, nRows, 0, 9, 0, 6, "", 3, 1, 2); };
	auto inside = [&](const char* szText, const char* c1, const char* c2)
	{ x->SetXLText(m_pXL, szText, &r, c1, c2, 0, 0, 9, 0, 6, "", 3); };

	block("구분", "A", "D", 3);
	block("", "E", "AH", 1);
	inside("휨 응 력 검 토", "E", "AB");
	inside("(", "AC", "AC");
	x->SetXLNumber(m_pXL, 100.0, &r, "AD", "AE", 0, 0, 9, 0, 6, "FLANGERATE", 0);
	inside("%", "AF", "AF");
	inside(")", "AG", "AG");
	block("", "AI", "AW", 1);
	inside("전 단 응 력 검 토", "AI", "AQ");
	inside("(", "AR", "AR");
	x->SetXLNumber(m_pXL, 100.0, &r, "AS", "AT", 0, 0, 9, 0, 6, "WEBRATE", 0);
	inside("%", "AU", "AU");
	inside(")", "AV", "AV");
	block("합 성 응 력 검 토", "AX", "BK", 2);

	r = nRow + 1;
	block("상부 플랜지", "E", "S", 1);
	block("하부 플랜지", "T", "AH", 1);
	block("복 부 판", "AI", "AW", 1);

	r = nRow + 2;
	static const char* const kHeads[][3] = {
	    {"작용응력", "E", "I"},   {"허용응력", "J", "N"},   {"비율", "O", "Q"},   {"판정", "R", "S"},
	    {"작용응력", "T", "X"},   {"허용응력", "Y", "AC"},  {"비율", "AD", "AF"}, {"판정", "AG", "AH"},
	    {"작용응력", "AI", "AM"}, {"허용응력", "AN", "AR"}, {"비율", "AS", "AU"}, {"판정", "AV", "AW"},
	    {"상연", "AX", "AZ"},     {"비율", "BA", "BC"},     {"하연", "BD", "BF"}, {"비율", "BG", "BI"},
	    {"판정", "BJ", "BK"}};
	for (const auto& h : kHeads)
		block(h[0], h[1], h[2], 1);
}

void CXLCheckListSection::WriteActingRow(long nRow, const CString& strLabel, const SActingStress& s)
{
	using namespace checklist_acting;
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	long r = nRow;
	auto number = [&](double d, const char* c1, const char* c2, const char* szName)
	{
		CString strText;
		strText.Format("%.3f", d);
		x->SetXLTextSpan(m_pXL, strText, &r, c1, c2, 1, 0, 9, 0, 6, szName, 3, 1, 2);
	};
	auto text = [&](const CString& strText, const char* c1, const char* c2, short nColor, const char* szName,
	                long nDecimal) { x->SetXLTextSpan(m_pXL, strText, &r, c1, c2, 1, nColor, 9, 0, 6, szName, nDecimal, 1, 2); };
	// The writer's own test of a verdict, at the full rate.
	auto red = [](bool bFail) { return (short)(bFail ? 3 : 0); };

	text(strLabel, "A", "D", 0, "", 0);

	// One stress against its allowable: acting, allowable, ratio, verdict.
	// A stress without an allowable (a grade the tables lack, or no results)
	// is judged by nothing: the cell names it and the check fails, instead
	// of a ratio over 0 and a comparison with 0.
	auto pair = [&](double dAct, double dAllow, const CString& strFault, const char* szAct, const char* szAllow, const char* szRate,
	                const char* a1, const char* a2, const char* l1, const char* l2, const char* r1, const char* r2,
	                const char* v1, const char* v2) {
		number(dAct, a1, a2, szAct);
		if (!(std::fabs(dAllow) > 0.0) || !strFault.IsEmpty())  // 0, no number, or a plate the code does not allow
		{
			text(strFault.IsEmpty() ? CString("허용응력 없음") : strFault, l1, l2, 3, szAllow, 3);
			text("-", r1, r2, 0, "", 0);
			text("N.G", v1, v2, 3, "", 3);
			return;
		}
		number(dAllow, l1, l2, szAllow);
		text(FillRefs(x, kRatio, {szAct, szAllow}), r1, r2, 0, "", 0);
		text(FillRefs(x, kVerdict, {szAct, szAllow, szRate}), v1, v2, red(std::fabs(dAct) > std::fabs(dAllow)), "",
		     3);
	};
	pair(s.dUp, s.dUpAllow, s.strUpFault, "UP_FLANGE_ACT", "UP_FLANGE_ALLOW", "FLANGERATE", "E", "I", "J", "N", "O", "Q", "R", "S");
	pair(s.dLo, s.dLoAllow, s.strLoFault, "LO_FLANGE_ACT", "LO_FLANGE_ALLOW", "FLANGERATE", "T", "X", "Y", "AC", "AD", "AF", "AG",
	     "AH");
	// The web's shear is checked in the combination of its own largest
	// υ/υa, each combination's shear against the allowable raised by its
	// factor (도로교설계기준 강교편, 허용응력의 할증): the dead load and wind
	// may govern the web where the principal loads govern the flanges.
	pair(s.dShear, s.dShearAllow, CString(), "WEB_ACT", "WEB_ALLOW", "WEBRATE", "AI", "AM", "AN", "AR", "AS", "AU", "AV",
	     "AW");

	// Each flange's combined check takes the web's shear of the load
	// combination that governs that flange, as the stress calculation pairs
	// them (도로교설계기준: (f/fa)² + (v/va)² ≤ 1.2 with f and v of one
	// loading).  A flange governed by the combination the web's cells hold
	// reads them; one governed by another (wind, temperature, with their
	// raised allowables) carries its own shear into its formula.
	auto shearInWebCells = [&](double dTau, double dTauA) { return dTau == s.dShear && dTauA == s.dShearAllow; };
	const bool bUpShearInWebCells = shearInWebCells(s.dWeb, s.dWebAllow);
	const bool bLoShearInWebCells = shearInWebCells(s.dWeb2, s.dWebAllow2);
	const bool bUp = s.dUpAllow != 0.0 && s.dWebAllow != 0.0 && s.strUpFault.IsEmpty();
	const bool bLo = s.dLoAllow != 0.0 && s.dWebAllow2 != 0.0 && s.strLoFault.IsEmpty();
	// The combined value of a flange with the web and its ratio, or "-" in
	// both without the allowables.
	auto compose = [&](bool bKnown, const CString& strFormula, const char* szCompose, const char* c1, const char* c2,
	                   const char* r1, const char* r2) {
		if (bKnown)
		{
			text(strFormula, c1, c2, 0, szCompose, 3);
			text(FillRefs(x, kComposeRatio, {szCompose}), r1, r2, 0, "", 0);
		}
		else
		{
			text("-", c1, c2, 0, szCompose, 3);
			text("-", r1, r2, 0, "", 0);
		}
	};
	const CString strUpCompose =
	    bUpShearInWebCells ? FillRefs(x, kCompose, {"UP_FLANGE_ACT", "UP_FLANGE_ALLOW", "WEB_ACT", "WEB_ALLOW"})
	                       : FillRefs(x, kComposeFlange, {"UP_FLANGE_ACT", "UP_FLANGE_ALLOW"}) +
	                             AfxFormatted(kComposeShear, s.dWeb, s.dWebAllow);
	compose(bUp, strUpCompose, "UP_COMPOSE", "AX", "AZ", "BA", "BC");
	const CString strLoCompose =
	    bLoShearInWebCells ? FillRefs(x, kCompose, {"LO_FLANGE_ACT", "LO_FLANGE_ALLOW", "WEB_ACT", "WEB_ALLOW"})
	                       : FillRefs(x, kComposeFlange, {"LO_FLANGE_ACT", "LO_FLANGE_ALLOW"}) +
	                             AfxFormatted(kComposeShear, s.dWeb2, s.dWebAllow2);
	compose(bLo, strLoCompose, "LO_COMPOSE", "BD", "BF", "BG", "BI");
	if (bUp && bLo)
		text(FillRefs(x, kComposeVerdict, {"UP_COMPOSE", "LO_COMPOSE"}), "BJ", "BK",
		     red(GetCombinedSum(s.dUp, s.dUpAllow, s.dWeb, s.dWebAllow) > kCombinedLimit ||
		         GetCombinedSum(s.dLo, s.dLoAllow, s.dWeb2, s.dWebAllow2) > kCombinedLimit),
		     "", 3);
	else
		text("N.G", "BJ", "BK", 3, "", 3);
}

double CXLCheckListSection::GetCombinedSum(double dFlange, double dFlangeAllow, double dWeb, double dWebAllow)
{
	// An allowable of 0 (no results) leaves the term out rather than
	// colouring every row of an unanalysed bridge red.
	auto square = [](double a, double b) { return b != 0.0 ? (a / b) * (a / b) : 0.0; };
	return square(dFlange, dFlangeAllow) + square(dWeb, dWebAllow);
}
