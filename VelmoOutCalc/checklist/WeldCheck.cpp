// The weld sheet of the check list: the fillet welds joining the flanges to
// the web of every girder section of the frame model.  The first table
// checks the fillet size against the sizes the plate thicknesses allow, the
// second the shear stress in the two welds of each flange, upper then lower.
// Nothing here tests the cancel flag: the driver's test before the item is
// the only one.

#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/joint/FilletSizeHead.h"
#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/design/PlateDesigCalc.h>
#include <VelmoCalc/design/WeldDeckMoment.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>
#include <cstdlib>

namespace checklist_weld
{
using checklist_section_cells::FillRefs;

const char* const kSmin = "=IF(%s<8,SQRT(2*MAX(%s,%s)),MAX(6,SQRT(2*MAX(%s,%s))))";
const char* const kSizeVerdict = "=IF(AND(%s<=%s,%s>=%s),\"OK\",\"NG\")";
const char* const kPassKey[2] = {"UPPER", "LOWER"};
// A section the analysis gives no place has neither plates nor forces.
const char* const kPlaceMissing = "해석 결과에 단면 위치 없음";

double Thick(CPlateBasicIndex* pBx, long nKind)
{
	CPlateFactChain* p = pBx ? pBx->GetFactChain(nKind, TRUE) : nullptr;
	return p ? p->m_dThick : 0.0;
}

CString Name(const char* szPrefix, long n)
{
	CString s;
	s.Format("%s_%ld", szPrefix, n);
	return s;
}

CString Name(const char* szPrefix, const char* szPass, long n)
{
	CString s;
	s.Format("%s_%s_%ld", szPrefix, szPass, n);
	return s;
}
}  // namespace checklist_weld

bool CXLCheckListSection::FindWeldSection(CFemModelingCalc& fem, const CFrameSection* pSec, SWeldSection& w)
{
	// Cross-beam, slab and variable sections carry the extra-section kind:
	// they get neither a row nor a number.
	if (!pSec || pSec->m_nKind != 0)
		return false;
	w.nSec = std::atol(pSec->m_szName);
	w.nG = -1;
	w.dSta = 0.0;
	fem.GetMaxForcePositionOfSection(w.nSec, w.nG, w.dSta, 0, 2, 1);
	long nSide = 0;
	w.dStaSec = fem.GetStationSecJewon(w.nSec, w.nG, w.dSta, nSide);
	w.nSide = nSide != 0 ? nSide : -1;
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	w.pGir = pBridge ? pBridge->GetGirder(w.nG) : nullptr;
	// The plates of the section's own side of dStaSec, as the report's
	// weld chapter reads them.
	w.pBx = CXLWeldingCheck::GetSectionBx(w.pGir, w.dStaSec, nSide);
	w.dTu = checklist_weld::Thick(w.pBx, 0);
	w.dTl = checklist_weld::Thick(w.pBx, 1);
	w.dTw = checklist_weld::Thick(w.pBx, 2);
	// The welds the drawings and the weld quantities show, as the report's
	// weld chapter checks them: a size made up here from the plates could
	// never fall outside the bounds the same plates set.
	w.dSu = CXLWeldingCheck::GetUseFilletSize(w.pBx, 0);
	w.dSl = CXLWeldingCheck::GetUseFilletSize(w.pBx, 1);
	return true;
}

void CXLCheckListSection::WriteWeldCheck()
{
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	if (m_pXL)
		m_pXL->SetCellWidth(0, 255, 1.0);
	m_nRow = 1;
	x->SetXLText(m_pXL, "구조계산 CHECK LIST", &m_nRow, "A", "A", 1, 1, 12, 1, 0, "", 0);
	x->SetXLText(m_pXL, "7.용접의 적정성 검토", &m_nRow, "A", "A", 1, 1, 9, 1, 0, "", 0);
	x->SetXLText(m_pXL, "가) 플랜지와 복부판의 용접부 검토", &m_nRow, "A", "A", 1, 1, 9, 0, 0, "", 0);
	SetLines(1);
	WriteFilletSizeCheck();
	WriteWeldStressCheck();
}

void CXLCheckListSection::WriteFilletSizeCheck()
{
	static const fillet_head::Layout kLayout = {
	    "O", "Z", "AK", 0,
	    {{"B", "E"}, {"F", "N"}, {"O", "Y"}, {"Z", "AJ"}, {"AK", "AP"}},
	    {{"F", "H"}, {"I", "K"}, {"L", "N"}, {"O", "Q"}, {"R", "T"}, {"U", "W"}, {"X", "Y"}, {"Z", "AB"},
	     {"AC", "AE"}, {"AF", "AH"}, {"AI", "AJ"}}};
	fillet_head::WriteHead(m_pStd->GetVelmoOutCalcXL(), m_pXL, *this, kLayout);

	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalcStd);
	WriteWeldRows(fem, pFEM, false, [&](long n, const SWeldSection& w) { WriteFilletSizeRow(n, w); });
	SetLines(1);
}

void CXLCheckListSection::WriteWeldRows(CFemModelingCalc& fem, CFEMManage* pFEM, bool bStress,
                                        const std::function<void(long, const SWeldSection&)>& writeRow)
{
	long n = 0;
	for (long k = 0; pFEM && k < pFEM->GetFrameSectionSize(); ++k)
	{
		SWeldSection w;
		if (!FindWeldSection(fem, pFEM->GetFrameSection(k), w))
			continue;
		if (w.nG < 0)
			WriteWeldPlaceMissingRow(n, bStress);
		else
			writeRow(n, w);
		SetLines(1);
		++n;
	}
}

void CXLCheckListSection::WriteFilletSizeRow(long n, const SWeldSection& w)
{
	using checklist_weld::Name;
	using namespace checklist_weld;
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	auto number = [&](double d, const char* c1, const char* c2, const CString& strName)
	{ x->SetXLNumberSpan(m_pXL, d, &m_nRow, c1, c2, 1, 3, 9, 0, 6, strName, 0, 1, 2); };
	auto text = [&](const CString& s, const char* c1, const char* c2, short nColor, const CString& strName, long nDec)
	{ x->SetXLTextSpan(m_pXL, s, &m_nRow, c1, c2, 1, nColor, 9, 0, 6, strName, nDec, 1, 2); };

	auto given = [](double d) { return std::isfinite(d) && d > 0.0; };
	// A plate or size not given stands named in its own cell.
	auto input = [&](double d, const char* c1, const char* c2, const CString& strName, const char* szSymbol)
	{
		if (given(d))
			number(d, c1, c2, strName);
		else
			text(CString(szSymbol) + " 없음", c1, c2, 3, strName, 0);
	};

	CString strLabel;
	strLabel.Format("단면 - %ld", n + 1);
	text(strLabel, "B", "E", 3, "", 3);
	const CString tu = Name("TU", n), tl = Name("TL", n), tw = Name("TW", n);
	input(w.dTu, "F", "H", tu, "tu");
	input(w.dTl, "I", "K", tl, "tl");
	input(w.dTw, "L", "N", tw, "tw");

	struct SFlange
	{
		const CString& t;
		double dT, dUse;
		const char* szPass;
		const char *cMax1, *cMax2, *cMin1, *cMin2, *cUse1, *cUse2, *cVerdict1, *cVerdict2;
	};
	const SFlange flanges[2] = {{tu, w.dTu, w.dSu, "UPPER", "O", "Q", "R", "T", "U", "W", "X", "Y"},
	                            {tl, w.dTl, w.dSl, "LOWER", "Z", "AB", "AC", "AE", "AF", "AH", "AI", "AJ"}};
	for (const SFlange& f : flanges)
	{
		CString strMax = f.szPass, strMin = f.szPass, strUse = f.szPass;
		strMax += "_S_MAX";
		strMin += "_S_MIN";
		strUse += "_SUSE_UP";
		const CString sMax = Name(strMax, n), sMin = Name(strMin, n), sUse = Name(strUse, n);
		// Smax is the thinner plate, Smin √(2·t) of the thicker one (6 mm at
		// least where the thinner plate is 8 mm or more); without both plates
		// neither bound can be had and the weld fails.
		const bool bPlates = given(f.dT) && given(w.dTw);
		if (bPlates)
		{
			text(FillRefs(x, "=MIN(%s,%s)", {f.t, tw}), f.cMax1, f.cMax2, 0, sMax, 1);
			text(FillRefs(x, kSmin, {sMax, f.t, tw, f.t, tw}), f.cMin1, f.cMin2, 0, sMin, 1);
		}
		else
		{
			text("-", f.cMax1, f.cMax2, 0, sMax, 1);
			text("-", f.cMin1, f.cMin2, 0, sMin, 1);
		}
		input(f.dUse, f.cUse1, f.cUse2, sUse, "Suse");
		if (bPlates && given(f.dUse))
			text(FillRefs(x, kSizeVerdict, {sMin, sUse, sMax, sUse}), f.cVerdict1, f.cVerdict2, 0, "", 3);
		else
			text("NG", f.cVerdict1, f.cVerdict2, 3, "", 3);
	}
	text("", "AK", "AP", 0, "", 3);
}

void CXLCheckListSection::WriteWeldStressCheck()
{
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	auto title = [&](const char* szText)
	{ x->SetXLText(m_pXL, szText, &m_nRow, "B", "B", 1, 1, 9, 0, 0, "", 0); };

	title("2) 용접부의 응력 검토");
	CDataManage* pDM = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CFEMManage* pFEM = pCalcStd ? pCalcStd->GetModelingFemData(0) : nullptr;
	CFemStressCalc stress(pDM, pCalcStd);
	CFemModelingCalc fem(pDM, pCalcStd);
	for (long nPass = 0; nPass < 2; ++nPass)
	{
		title(nPass == 0 ? "① 상부 플랜지와 복부판" : "② 하부 플랜지와 복부판");
		WriteWeldStressHeading(nPass);
		WriteWeldRows(fem, pFEM, true, [&](long n, const SWeldSection& w) {
			SWeldStress s;
			ReadWeldStress(fem, stress, w, nPass, s);
			WriteWeldStressRow(nPass, n, s);
		});
		SetLines(1);
	}
}

void CXLCheckListSection::WriteWeldPlaceMissingRow(long n, bool bStress)
{
	// Without the section's place (no girder, no station) the row would show
	// the centre-line girder's plates at station 0 and a shear of 0 that
	// passes: instead it names what is missing and fails.
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	auto text = [&](const CString& s, const char* c1, const char* c2, short nColor)
	{ x->SetXLTextSpan(m_pXL, s, &m_nRow, c1, c2, 1, nColor, 9, 0, 6, "", 3, 1, 2); };
	CString strLabel;
	strLabel.Format(bStress ? "단면-%ld" : "단면 - %ld", n + 1);
	text(strLabel, "B", bStress ? "D" : "E", 3);
	text(checklist_weld::kPlaceMissing, bStress ? "E" : "F", bStress ? "AN" : "AJ", 3);
	text("NG", bStress ? "AO" : "AK", "AP", 0);
}

void CXLCheckListSection::WriteWeldStressHeading(long nPass)
{
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	auto block = [&](const char* szText, const char* c1, const char* c2)
	{ x->SetXLTextSpan(m_pXL, szText, &m_nRow, c1, c2, 2, 0, 9, 0, 6, "", 3, 1, 2); };
	struct SHead
	{
		const char* szUpper;
		const char* szLower;
		const char* szUnit;
		const char* c1;
		const char* c2;
		short nUnitSize;
	};
	static const SHead kHeads[] = {{"Smax", "Smax", "(kN)", "E", "H", 9},     {"tu", "tl", "(mm)", "I", "J", 8},
	                               {"Bu", "Bl", "(mm)", "K", "M", 9},         {"A", "A", "(mm²)", "N", "Q", 9},
	                               {"Yvsu", "Yvsl", "(mm)", "R", "T", 9},     {"Q", "Q", "(mm³)", "U", "X", 9},
	                               {"Iv", "Iv", "(mm⁴)", "Y", "AC", 9},       {"s", "s", "(mm)", "AD", "AE", 8},
	                               {"Σa", "Σa", "(mm)", "AF", "AH", 9},       {"υ", "υ", "(MPa)", "AI", "AK", 8},
	                               {"υa", "υa", "(MPa)", "AL", "AN", 8}};
	block("구 분", "B", "D");
	for (const SHead& h : kHeads)
		block("", h.c1, h.c2);
	block("비고", "AO", "AP");
	const long nLast = (long)(sizeof(kHeads) / sizeof(kHeads[0])) - 1;
	for (long i = 0; i <= nLast; ++i)
		x->SetXLText(m_pXL, nPass == 0 ? kHeads[i].szUpper : kHeads[i].szLower, &m_nRow, kHeads[i].c1, kHeads[i].c2,
		             i == nLast ? 1 : 0, 0, 9, 0, 6, "", 3);
	for (long i = 0; i <= nLast; ++i)
		x->SetXLText(m_pXL, kHeads[i].szUnit, &m_nRow, kHeads[i].c1, kHeads[i].c2, i == nLast ? 1 : 0, 0,
		             kHeads[i].nUnitSize, 0, 6, "", 3);
}

void CXLCheckListSection::ReadWeldStress(CFemModelingCalc& fem, CFemStressCalc& stress, const SWeldSection& w,
                                         long nPass, SWeldStress& s)
{
	// The section where the shear acts, of the section's own plates, as the
	// report's weld chapter reads it: the station of the plates is an end
	// of the section's stretch, read on its side; a place at the other end
	// is read on the other side, and inside the stretch both sides agree.
	// The composite section is the one the flange stresses are checked on,
	// the deck of its effective width (도로교설계기준 3.8.4).
	const long nSideAtShear = std::fabs(w.dSta - w.dStaSec) < 0.5 ? w.nSide : -w.nSide;
	fem.GetSectionCoefficient(w.nG, w.dSta, 1, 0.0, nSideAtShear);
	stress.GetSectionStress(w.nG, w.dSta, 1, 0.0, nSideAtShear);
	long nG = w.nG;
	double dSta = w.dSta;
	const double dSigned = stress.GetElementForce(0, 0, nG, dSta, 4);
	s.dSmax = std::fabs(dSigned);

	// The welds take the allowable shear stress of the plates they join at
	// this section, each by its own grade and thickness, and of the two the
	// smaller (도로교설계기준 3.3.2.1: a fillet weld's allowable shear is that
	// of its base metal, the weaker one between different steels), as the
	// report's weld chapter does.  A grade the tables do not hold has no
	// allowable (0): the row names it and fails.
	CString strGrade, strWebGrade, strOther;
	if (CCalcGeneral* pGeneral = m_pStd->GetCalcGeneral(); pGeneral && w.pBx)
	{
		pGeneral->GetMaterial(w.pBx, nPass, strGrade, strOther);
		pGeneral->GetMaterial(w.pBx, 2, strWebGrade, strOther);
	}
	s.dAllow = CAllowStress(0, nPass).GetAllowStressOfJoint(strGrade, nPass == 0 ? w.dTu : w.dTl, strWebGrade, w.dTw);

	const bool bPositive = stress.IsPositive(4, w.nG, w.dSta) != 0;
	const char* szYvs = nPass == 0 ? "Yvsu" : "Yvsl";
	s.dYvs = std::fabs(bPositive ? fem.GetMapValueSecCo(szYvs) : stress.GetMapValueSecStress(szYvs));
	s.dT = nPass == 0 ? w.dTu : w.dTl;
	s.dB = w.pGir ? w.pGir->GetWidthOnStation(w.dSta, nPass == 0 ? TRUE : FALSE, nSideAtShear < 0 ? FALSE : TRUE) : 0.0;
	s.dS = nPass == 0 ? w.dSu : w.dSl;
	s.dIv = bPositive ? fem.GetSectionCoeffI33(2, nullptr, 1) : stress.GetMapValueSecStress("Irv");
	// The slab's shear reaches the web through the upper flange's welds.
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	s.dQd = nPass == 0 ? plate_weld::DeckFirstMomentAboveWeld(fem, stress, bPositive, pBridge && pBridge->IsTUGir()) : 0.0;
	// The pre-composite loads' shear on the steel section alone, as the
	// report's weld chapter and the design review split it.
	// On a TU girder the steel with its binding concrete takes the loads
	// between the two hardenings.
	s.stage = plate_weld::ReadSteelStage(fem, stress, dSigned, pBridge && pBridge->IsTUGir(), bPositive);
	s.stageQ = plate_weld::StageFirstMoments(s.stage, nPass == 0, s.dT, s.dB);
}

void CXLCheckListSection::WriteWeldStressRow(long nPass, long n, const SWeldStress& s)
{
	using checklist_weld::Name;
	using checklist_weld::FillRefs;
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	const char* p = checklist_weld::kPassKey[nPass];
	auto number = [&](double d, const char* c1, const char* c2, const char* szPrefix, long nDec)
	{ x->SetXLNumberSpan(m_pXL, d, &m_nRow, c1, c2, 1, 3, 9, 0, 6, Name(szPrefix, p, n), nDec, 1, 2); };
	auto text = [&](const CString& str, const char* c1, const char* c2, short nColor, const CString& strName,
	                long nDec) { x->SetXLTextSpan(m_pXL, str, &m_nRow, c1, c2, 1, nColor, 9, 0, 6, strName, nDec, 1, 2); };
	auto name = [&](const char* szPrefix) { return Name(szPrefix, p, n); };

	CString strLabel;
	strLabel.Format("단면-%ld", n + 1);
	text(strLabel, "B", "D", 3, "", 3);
	number(s.dSmax, "E", "H", "SMAX", 1);
	// A plate, width or weld size not given is named in its cell; what is
	// built on it shows "-" and the row fails.
	auto input = [&](bool bGiven, double d, const char* c1, const char* c2, const char* szPrefix, long nDec,
	                 const char* szSymbol)
	{
		if (bGiven)
			number(d, c1, c2, szPrefix, nDec);
		else
			text(CString(szSymbol) + " 없음", c1, c2, 3, name(szPrefix), nDec);
	};
	const bool bT = s.dT > 0.0, bB = s.dB > 0.0, bS = s.dS > 0.0;
	input(bT, s.dT, "I", "J", "TU", 0, "t");
	input(bB, s.dB, "K", "M", "B", 1, "B");
	if (bT && bB)
		text(FillRefs(x, "=ROUND(%s*%s,1)", {name("TU"), name("B")}), "N", "Q", 0, name("A"), 1);
	else
		text("-", "N", "Q", 0, name("A"), 1);
	number(s.dYvs, "R", "T", "YVSU", 1);
	// Q is the flange's first moment about the neutral axis: its area times
	// the arm to its centroid, t/2 inside the outer face that Yvs reaches;
	// the upper weld's adds the deck's, as its rounded value in the formula.
	CString strQ = "=ROUND(%s*(%s-%s/2),1)";
	if (std::isfinite(s.dQd) && s.dQd > 0.0)
		strQ.Format("=ROUND(%%s*(%%s-%%s/2)+%.0f,1)", s.dQd);
	if (bT && bB)
		text(FillRefs(x, strQ, {name("A"), name("YVSU"), name("TU")}), "U", "X", 0, name("Q"), 0);
	else
		text("-", "U", "X", 0, name("Q"), 0);
	// With the deck, Q runs to nine digits: it shows with its exponent, as
	// Iv beside it does.
	if (m_pXL && bT && bB)
		m_pXL->SetNumberFormat(checklist_cells::CellAt("U", m_nRow), "0.0E+00");
	number(s.dIv, "Y", "AC", "IV", 0);
	// A girder's second moment runs to eleven or twelve digits in mm⁴, wider
	// than its five columns: it shows with its exponent, as the report's weld
	// chapter writes it.
	if (m_pXL)
		m_pXL->SetNumberFormat(checklist_cells::CellAt("Y", m_nRow), "0.000E+00");
	input(bS, s.dS, "AD", "AE", "S", 0, "s");
	if (bS)
		text(FillRefs(x, "=ROUND(2*%s/SQRT(2),1)", {name("S")}), "AF", "AH", 0, name("SIGMAA"), 2);
	else
		text("-", "AF", "AH", 0, name("SIGMAA"), 2);
	// Without a second moment of area, a plate or a weld the stress cannot
	// be had, and without an allowable (a grade the steel table lacks) it
	// cannot be judged: the cell names what is missing and the row fails,
	// rather than a division by 0 or a comparison with 0.
	const bool bStress = s.dIv > 0.0 && bT && bB && bS;
	const bool bAllow = s.dAllow > 0.0;
	if (bStress)
	{
		text(FillRefs(x, plate_weld::StagedWeldFormula(s.stage, s.stageQ, 1),
		              {name("SMAX"), name("Q"), name("IV"), name("SIGMAA")}),
		     "AI", "AK", 0, name("NU"), 1);
	}
	else
		text(s.dIv > 0.0 ? "-" : "Iv 없음", "AI", "AK", 3, name("NU"), 1);
	if (bAllow)
		number(s.dAllow, "AL", "AN", "ANU", 0);
	else
		text("강종 없음", "AL", "AN", 3, name("ANU"), 0);
	if (bStress && bAllow)
		text(FillRefs(x, "=IF(%s>%s,\"NG\",\"OK\")", {name("NU"), name("ANU")}), "AO", "AP", 0, "", 3);
	else
		text("NG", "AO", "AP", 3, "", 3);
}
