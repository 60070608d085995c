// The girder section stress check: shear, pure and warping torsion of the
// web and flanges against the allowable shear, and the allowable stresses
// of the flanges and the slab.

#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SectionCheckData.h"
#include "Entravo/stressout/SectionCheckFormat.h"
#include "Entravo/stressout/SectionCheckText.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/RebarAllowStress.h"

#include <cmath>
#include <string>

using namespace section_check_text;
using section_check_format::FormatValues;

namespace section_check_shear
{
// The lines of a wind block: the lines without wind with their keys given
// the suffix (the sectorial coordinates under their wind runs' keys), the
// first line and the warping lines in the block's own texts, and each
// flange tip's warping normal stress last.
void WriteWindBlock(CStringArray& arrLines, const CPlateStressOut::SectionCheckData& d, const char* pszSuffix,
                    const char* pszMt, const char* pszTwa)
{
	CString s;
	for (size_t i = 0; i < std::size(kShearLines); ++i)
	{
		const FormulaLine& f = kShearLines[i];
		const char* pszText = f.pszText;
		if (i == 0)
			pszText = pszMt;
		else if (i == 4)
			pszText = kWindMwa;
		else if (i == 5)
			pszText = pszTwa;
		// The wind runs keep the flange tips' sectorial coordinates under
		// "Wh" ("Wh_Dn"): read as "Wn" with the suffix they would print 0
		// beside the fw they give.
		std::string sKey(f.pszKey);
		if (sKey.rfind("Wn", 0) == 0)
			sKey.replace(0, 2, "Wh");
		const double v = f.cMap == 'C' ? d.Co(f.pszKey) : d.Sec((sKey + pszSuffix).c_str());
		arrLines.Add(FormatValues(pszText, {v}));
	}
	for (const FormulaLine& f : kShearFw)
		arrLines.Add(FormatValues(f.pszText, {d.Sec((std::string(f.pszKey) + pszSuffix).c_str())}));
}

// The note naming the plate whose allowable the table has no row for.
CString NoAllowNote(const CString* pGrade, double dThick)
{
	CString s;
	s.Format(kNoAllowNote, (LPCTSTR)pGrade[0], (LPCTSTR)pGrade[1], dThick);
	return s;
}

// The web's shear υ + υt and each flange's υt + υw by their sizes: a
// part of the other sign adds to the stress the steel carries, it does not
// take from it, and a negative shear is no smaller than a positive one.
double WebShear(const CPlateStressOut::SectionCheckData& d, const std::string& sfx)
{
	return std::fabs(d.Sec(("Nu" + sfx).c_str())) + std::fabs(d.Sec(("Nut_Web" + sfx).c_str()));
}
double FlangeShear(const CPlateStressOut::SectionCheckData& d, const std::string& sfx)
{
	return std::fabs(d.Sec(("Nut_FL" + sfx).c_str())) + std::fabs(d.Sec(("Nuw" + sfx).c_str()));
}
double LowerFlangeShear(const CPlateStressOut::SectionCheckData& d, const std::string& sfx)
{
	return std::fabs(d.Sec(("Nut_FL_Dn" + sfx).c_str())) + std::fabs(d.Sec(("Nuw_Dn" + sfx).c_str()));
}

// The web against its allowable, each flange against its own (all raised
// by the factor of the wind block): each part below its allowable does not
// make their sum so.  Equality fails.
void WriteWindCheck(CStringArray& arrLines, const CPlateStressOut::SectionCheckData& d, const char* pszSuffix,
                    double dAllow, double dFlangeAllow, double dLowerAllow)
{
	CString s;
	if (!(dAllow > 0.0) || !(dFlangeAllow > 0.0) || !(dLowerAllow > 0.0))
	{
		const long nPlate = !(dAllow > 0.0) ? 2 : (!(dFlangeAllow > 0.0) ? 0 : 1);
		s.Format(kWindCheckNoAllow, (LPCTSTR)NoAllowNote(d.sGrade[nPlate], d.dThick[nPlate]));
		arrLines.Add(s);
		return;
	}
	const std::string sfx(pszSuffix);
	const double dWeb = WebShear(d, sfx), dFlange = FlangeShear(d, sfx), dLower = LowerFlangeShear(d, sfx);
	const bool bOk = dWeb < dAllow && dFlange < dFlangeAllow && dLower < dLowerAllow;
	s.Format(bOk ? kWindCheckOk : kWindCheckNg, dAllow);
	if (!section_check_format::AllFinite({dWeb, dFlange, dLower}))
		s += kShearNoValue;
	if (dFlangeAllow != dAllow)
	{
		CString sFlange;
		sFlange.Format(kWindFlangeAllow, dFlangeAllow);
		s += sFlange;
	}
	if (dLowerAllow != dFlangeAllow)
	{
		CString sFlange;
		sFlange.Format(kWindLowerFlangeAllow, dLowerAllow);
		s += sFlange;
	}
	arrLines.Add(s);
}

// The value of a table row; 0 where the grade has no row there.
double RowValue(const CAllowStress& table, const CString& sGrade, double dThick)
{
	const _ALLOWSTRESS* pRow = table.GetRow(sGrade, dThick);
	return pRow ? pRow->m_dAllow : 0.0;
}

}  // namespace section_check_shear

void CPlateStressOut::SectionCheckShearTorsion(CStringArray& arrLines, SectionCheckData& d)
{
	using namespace section_check_shear;
	const CAllowStress shear(0, 2);
	const double dAllow = RowValue(shear, d.sGrade[2][0], d.dThick[2]);
	// The flange's shear against the allowable of its own grade and
	// thickness, not the web's.
	const double dFlangeAllow = RowValue(shear, d.sGrade[0][0], d.dThick[0]);
	const double dLowerAllow = RowValue(shear, d.sGrade[1][0], d.dThick[1]);
	d.dShearAllow = dAllow;

	d.AddHeading(arrLines, kHeadShear, (LPCTSTR)d.sGrade[2][0], (LPCTSTR)d.sGrade[2][1]);
	CString s;
	if (d.bWind)
		arrLines.Add(kNoWindShear);
	for (const FormulaLine& f : kShearLines)
		arrLines.Add(FormatValues(f.pszText, {f.cMap == 'C' ? d.Co(f.pszKey) : d.Sec(f.pszKey)}));
	// Equality fails: the value must stay below the allowable.  A shear the
	// calculation could not give fails, shown as "-".
	const double dWeb = WebShear(d, ""), dFlange = FlangeShear(d, "");
	if (dAllow > 0.0)
		s = FormatValues(dWeb < dAllow ? kWebOk : kWebNg, {dWeb, dAllow});
	else
		s.Format(kWebNoAllow, (LPCTSTR)FormatValues("%4.1f", {dWeb}), (LPCTSTR)NoAllowNote(d.sGrade[2], d.dThick[2]));
	if (!std::isfinite(dWeb))
		s += kShearNoValue;
	arrLines.Add(s);
	if (dFlangeAllow > 0.0)
		s = FormatValues(dFlange < dFlangeAllow ? kFlangeOk : kFlangeNg, {dFlange, dFlangeAllow});
	else
		s.Format(kFlangeNoAllow, (LPCTSTR)FormatValues("%4.1f", {dFlange}), (LPCTSTR)NoAllowNote(d.sGrade[0], d.dThick[0]));
	if (!std::isfinite(dFlange))
		s += kShearNoValue;
	arrLines.Add(s);
	// The lower flange against the allowable of its own grade and thickness.
	const double dLower = LowerFlangeShear(d, "");
	if (dLowerAllow > 0.0)
		s = FormatValues(dLower < dLowerAllow ? kLowerFlangeOk : kLowerFlangeNg, {dLower, dLowerAllow});
	else
		s.Format(kLowerFlangeNoAllow, (LPCTSTR)FormatValues("%4.1f", {dLower}),
		         (LPCTSTR)NoAllowNote(d.sGrade[1], d.dThick[1]));
	if (!std::isfinite(dLower))
		s += kShearNoValue;
	arrLines.Add(s);
	for (const FormulaLine& f : kShearFw)
		arrLines.Add(FormatValues(f.pszText, {d.Sec(f.pszKey)}));

	if (d.bWind)
	{
		arrLines.Add("");
		arrLines.Add(kWindShear);
		arrLines.Add(kWithoutLive);
		WriteWindBlock(arrLines, d, "_w", kWindMtNoLive, kWindTwaNoLive);
		WriteWindCheck(arrLines, d, "_w", 1.2 * dAllow, 1.2 * dFlangeAllow, 1.2 * dLowerAllow);
		arrLines.Add(kWithLive);
		WriteWindBlock(arrLines, d, "_wl", kWindMtLive, kWindTwaLive);
		WriteWindCheck(arrLines, d, "_wl", 1.25 * dAllow, 1.25 * dFlangeAllow, 1.25 * dLowerAllow);
	}
	arrLines.Add("");
	arrLines.Add("");
}

void CPlateStressOut::SectionCheckAllowables(CStringArray& arrLines, SectionCheckData& d)
{
	using namespace section_check_shear;
	d.AddHeading(arrLines, kHeadCombine);
	CString s;

	// The compression flange is the upper one in a positive-moment section.
	const long nComp = d.bPositive ? 0 : 1, nTens = d.bPositive ? 1 : 0;
	const CString& sCompGrade = d.sGrade[nComp][0];
	const double dCompThick = d.dThick[nComp];

	// The local-buckling rule of the compression flange's grade and range.
	CAllowStress buckling(4, 0);
	const double dFlangeT = d.Co(d.bPositive ? "FLANGE_T_UP" : "FLANGE_T_DN");
	const double dWidth = d.bPositive ? d.dWidthUp : d.dWidthDn;
	buckling.SetAllowBuckling(dFlangeT, (dWidth - d.dThick[2]) / 2.0);
	const _ALLOWSTRESS* pRule = buckling.GetRow(sCompGrade, dCompThick);
	const double dBase = pRule ? pRule->m_dCoef1 : 0.0;
	const double dLimit1 = pRule ? pRule->m_dCoef2 : 0.0;
	const double dCoef = pRule ? pRule->m_dCoef3 : 0.0;
	const double dLimit2 = pRule ? pRule->m_dCoef4 : 0.0;

	const CAllowStress tension(1, 0);
	const double dFta = RowValue(tension, d.sGrade[nTens][0], d.dThick[nTens]);
	// The upper flange of a positive-moment section, held by the slab: the
	// compression allowable unreduced, from the tension table when the
	// design data says local buckling is prevented, else from the
	// compression table without buckling data.  The lower flange of a
	// negative-moment section has no slab against local buckling: the rule
	// printed above applies (the upper flange's option does not reach it),
	// and a plate past the rule's last b/t is named beside its value.  Held
	// sideways only at its bracing points, it also buckles laterally: the
	// smaller of the two allowables governs, local buckling on a tie, as in
	// the flange stress check.  Where the bending table has no lateral
	// allowable (l/b past its last ratio) the local one stands, with the
	// reason beside it.
	const CAllowStress compression(4, 0);
	double dFca = 0.0;
	CString sBucklingFault;
	CAllowStress lateral(8, 1);
	double dLateral = 0.0;
	// Before the slab hardens the upper flange of a positive-moment section
	// is held sideways only at the cross beams: the steel girder's own weight
	// and the wet slab (row "1" of the combinations) are judged against the
	// smaller of its local and lateral buckling (도로교설계기준 표 3.3.2,
	// 3.4.4), as the flange stress check judges the steel stage.
	double dSteelStage = 0.0;
	CString sSteelFault;
	if (d.bPositive)
	{
		dFca = d.bBucklingPrevented ? RowValue(tension, sCompGrade, dCompThick)
		                            : RowValue(compression, sCompGrade, dCompThick);
		const double dLocal = buckling.GetAllowStress(sCompGrade, dCompThick);
		const double dFlangeW = d.Co("FLANGE_W_UP");
		CAllowStress stage(8, 0);
		stage.SetAllowBendingStress(d.Co("WEB_H") * d.Co("WEB_T"), dFlangeW * dFlangeT, d.dFixedDist, dFlangeW);
		const double dLat = stage.GetAllowStress(sCompGrade, dCompThick);
		dSteelStage = dLat > 0.0 && dLat < dLocal ? dLat : dLocal;
		sSteelFault = buckling.GetAllowStressFault(sCompGrade, dCompThick);
		if (dSteelStage > 0.0 && sSteelFault.IsEmpty() && !(dLat > 0.0))
			sSteelFault = stage.GetAllowStressFault(sCompGrade, dCompThick);
	}
	else
	{
		const double dFlangeW = d.Co("FLANGE_W_DN");
		lateral.SetAllowBendingStress(d.Co("WEB_H") * d.Co("WEB_T"), dFlangeW * dFlangeT, d.dFixedDist, dFlangeW);
		dLateral = lateral.GetAllowStress(sCompGrade, dCompThick);
		dFca = pRule ? pRule->m_dAllow : 0.0;
		if (dFca > 0.0)
		{
			sBucklingFault = buckling.GetAllowStressFault(sCompGrade, dCompThick);
			if (dLateral > 0.0 && dLateral < dFca)
				dFca = dLateral;
			if (sBucklingFault.IsEmpty() && !(dLateral > 0.0))
				sBucklingFault = lateral.GetAllowStressFault(sCompGrade, dCompThick);
		}
	}

	arrLines.Add("");
	s.Format(d.bPositive ? kTensionPos : kTensionNeg, (LPCTSTR)d.sGrade[nTens][0], (LPCTSTR)d.sGrade[nTens][1]);
	arrLines.Add(s);
	if (dFta > 0.0)
		s.Format(kFtaLine, dFta);
	else
		s.Format(kFtaNoAllow, (LPCTSTR)NoAllowNote(d.sGrade[nTens], d.dThick[nTens]));
	arrLines.Add(s);
	arrLines.Add("");
	s.Format(d.bPositive ? kCompPos : kCompNeg, (LPCTSTR)d.sGrade[nComp][0], (LPCTSTR)d.sGrade[nComp][1]);
	arrLines.Add(s);
	// A grade the table has no row for has no rule; the fca line names it.
	if (pRule != nullptr)
	{
		s.Format(kRule1, dLimit1, dBase);
		arrLines.Add(s);
		s.Format(kRule2, dLimit2, dLimit1, dCoef);
		arrLines.Add(s);
	}
	s.Format(d.bPositive ? kUsedTu : kUsedTl, dFlangeT);
	arrLines.Add(s);
	if (d.bPositive)
		arrLines.Add(kSlabPrevents);
	else
	{
		if (dLateral > 0.0)
			s.Format(kLateralFca, dLateral);
		else
			s.Format(kLateralNoAllow, (LPCTSTR)lateral.GetAllowStressFault(sCompGrade, dCompThick));
		arrLines.Add(s);
	}
	if (dFca > 0.0)
	{
		s.Format(kFcaLine, dFca);
		if (!sBucklingFault.IsEmpty())
			s += "  (" + sBucklingFault + ")";
	}
	else
		s.Format(kFcaNoAllow, (LPCTSTR)NoAllowNote(d.sGrade[nComp], dCompThick));
	arrLines.Add(s);
	if (d.bPositive)
	{
		if (dSteelStage > 0.0)
		{
			s.Format(kSteelStageFca, dSteelStage);
			if (!sSteelFault.IsEmpty())
				s += "  (" + sSteelFault + ")";
		}
		else
			s.Format(kSteelStageNoAllow, (LPCTSTR)(sSteelFault.IsEmpty() ? NoAllowNote(d.sGrade[nComp], dCompThick) : "(" + sSteelFault + ")"));
		arrLines.Add(s);
	}
	arrLines.Add("");

	double dFcaSlab = 0.0, dFtaSlab = 0.0;
	if (d.bPositive)
	{
		// Without the deck's concrete strength there are no concrete
		// allowables: the lines name it, and the tables show "-".
		arrLines.Add(kConcTitle);
		if (d.dFck > 0.0 && std::isfinite(d.dFck))
		{
			dFcaSlab = 0.4 * d.dFck;
			dFtaSlab = 0.07 * d.dFck;
			s.Format(kConcFca, dFcaSlab);
			arrLines.Add(s);
			s.Format(kConcFta, dFtaSlab);
			arrLines.Add(s);
		}
		else
		{
			arrLines.Add(kConcFcaNoFck);
			arrLines.Add(kConcFtaNoFck);
		}
	}
	else
	{
		// The deck bars by the project's bar grade: in tension the deck
		// bars' allowable, in compression the bar's own.  Without a grade
		// both are 0, printed as "-" with the reason, and the tables show
		// "-" for them.
		const rebar_allow::DeckBarAllowables bars = rebar_allow::ForYield(d.dFyRebar);
		dFtaSlab = bars.dDeckTension;
		dFcaSlab = bars.dFsa;
		arrLines.Add(kRebarTitle);
		if (bars.IsValid())
		{
			s.Format(kRebarFta, dFtaSlab);
			arrLines.Add(s);
			s.Format(kRebarFca, dFcaSlab);
			arrLines.Add(s);
		}
		else
		{
			s.Format(kRebarFtaNoAllow, (LPCTSTR)bars.sFault);
			arrLines.Add(s);
			s.Format(kRebarFcaNoAllow, (LPCTSTR)bars.sFault);
			arrLines.Add(s);
		}
	}
	arrLines.Add("");
	arrLines.Add("");

	// Printed unreduced; the flanges' allowables are handed on times the
	// hybrid factor.  R is the steel girder's (its web yields before its
	// flanges): the deck's concrete and bars keep their own allowables, as
	// the calculation report's combination table takes them.
	const double R = d.Sec("HyR_Pos");
	d.dFta = dFta * R;
	d.dFca = dFca * R;
	d.bSteelStage = d.bPositive != FALSE;
	d.dFcaSteel = dSteelStage * R;
	d.dFcaSlab = dFcaSlab;
	d.dFtaSlab = dFtaSlab;
}
