// The girder section stress check: the load-combination tables with the
// governing row of each steel edge, the combined normal and shear check and
// the safety check against yield.

#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SectionCheckData.h"
#include "Entravo/stressout/SectionCheckFormat.h"
#include "Entravo/stressout/SectionCheckText.h"
#include "VelmoCalc/stress/AllowIncrease.h"
#include "VelmoCalc/stress/AllowStress.h"

#include <cmath>
#include <string>
#include <vector>

using namespace section_check_text;

namespace section_check_combos
{
// Stresses of a combination: deck upper and lower, steel upper and lower.
struct ComboCells
{
	double du = 0.0, dl = 0.0, fu = 0.0, fl = 0.0;
	ComboCells operator+(const ComboCells& o) const { return {du + o.du, dl + o.dl, fu + o.fu, fl + o.fl}; }
	ComboCells operator-(const ComboCells& o) const { return {du - o.du, dl - o.dl, fu - o.fu, fl - o.fl}; }
	ComboCells Half() const { return {du / 2.0, dl / 2.0, fu / 2.0, fl / 2.0}; }
};

// The warping normal stress a row's steel cells take: none (dead load
// before composite action alone), that of the torsion with live load, with
// wind alone, or with live load and half the wind.
enum class Warping
{
	None,
	Live,
	Wind,
	WindLive
};

// One printed row: its label, stresses and the warping term of its steel
// cells; its increase factors are the row of the same place in
// allow_increase::kGirderRows.
struct ComboRow
{
	const char* pszLabel;
	ComboCells c;
	Warping warping;
};

// The warping term of one steel edge: the warping normal stress by the sign
// of the edge's stress after composite action under the same loads.
double WarpingTerm(double dFw, double dAfter)
{
	const double f = std::fabs(dFw);
	return dAfter > 0.0 ? f : (dAfter < 0.0 ? -f : 0.0);
}

// An allowable cell of the table; a missing (zero) allowable shows "-".
CString AllowCell(double fa)
{
	CString s;
	if (fa > 0.0)
		s.Format("%9.3f   ┃", fa);
	else
		s = "        -   ┃";
	return s;
}

constexpr const char* kDeckAllowNarrow = "%9.3f ┃";

double Ratio2(double f, double fa)
{
	const double r = f / fa;
	return r * r;
}
}  // namespace section_check_combos

void CPlateStressOut::SectionCheckCombinations(CStringArray& arrLines, SectionCheckData& d)
{
	using namespace section_check_combos;
	const bool bConc = d.bPositive != FALSE;
	const bool bWind = d.bWind != FALSE;
	auto S = [&](const char* k) { return d.Sec(k); };

	const ComboCells dead{0.0, 0.0, S("Sigma_su"), S("Sigma_sl")};
	const ComboCells post{S("Sigma_vcu"), S("Sigma_vcl"), S("Sigma_vsu"), S("Sigma_vsl")};
	const ComboCells live{S("Sigma_vcu_l"), S("Sigma_vcl_l"), S("Sigma_vsu_l"), S("Sigma_vsl_l")};
	const ComboCells creep{S("Sigma_cu1"), S("Sigma_cl1"), S("Sigma_vsu1"), S("Sigma_vsl1")};
	const ComboCells shrink{S("Sigma_cu2"), S("Sigma_cl2"), S("Sigma_vsu2"), S("Sigma_vsl2")};
	const ComboCells temp{S("Sigma_cut"), S("Sigma_clt"), S("Sigma_sut"), S("Sigma_slt")};
	const ComboCells r123 = dead + post + live;
	const ComboCells r1235 = r123 + creep;
	const ComboCells r12356 = r1235 + shrink;
	const ComboCells rPlusT = r12356 + temp;
	const ComboCells rMinusT = r12356 - temp;

	// The warping normal stress enters every row whose loads twist the
	// section after composite action, the one of that row's torsion (live
	// load; wind alone; live load and half the wind), by the sign of the
	// edge's stress after composite action under those loads; only while the
	// warping parameter is below 10.  The wind forms check the rows of the
	// form without wind as well, so those rows take the same term there.
	// The parameter is the section's own, over the panel between the cross
	// members that its Fw was computed over (the stress map's "Alpha"), as
	// the flange stress check judges it: the coefficient map's value is
	// formed at the typed cross-beam spacing.
	const bool bWarping = S("Alpha") < 10.0;
	const ComboCells wind =
	    bWind ? ComboCells{S("Sigma_vcu_w"), S("Sigma_vcl_w"), S("Sigma_vsu_w"), S("Sigma_vsl_w")} : ComboCells{};
	const ComboCells halfWind = wind.Half();
	auto warpingOf = [&](Warping w) {
		if (w == Warping::None)
			return ComboCells{};
		const ComboCells after = w == Warping::Live ? post + live : (w == Warping::Wind ? post + wind : post + live + halfWind);
		// Each flange at its own tip: the flanges' sectorial coordinates
		// differ when their sizes do.
		const double dFwUp = S(w == Warping::Live ? "Fw" : (w == Warping::Wind ? "Fw_w" : "Fw_wl"));
		const double dFwDn = S(w == Warping::Live ? "Fw_Dn" : (w == Warping::Wind ? "Fw_Dn_w" : "Fw_Dn_wl"));
		return ComboCells{0.0, 0.0, WarpingTerm(dFwUp, after.fu), WarpingTerm(dFwDn, after.fl)};
	};

	std::vector<ComboRow> rows;
	if (bWind)
	{
		rows = {
		    {"1", dead, Warping::None},
		    {"1+2+3", r123, Warping::Live},
		    {"1+2+3+5", r1235, Warping::Live},
		    {"1+2+3+5+6", r12356, Warping::Live},
		    {"1+2+3+5+6+7", rPlusT, Warping::Live},
		    {"1+2+3+5+6-7", rMinusT, Warping::Live},
		    {"1+2+4", dead + post + wind, Warping::Wind},
		    {"1+2+3+1/2(4)", r123 + halfWind, Warping::WindLive},
		    {"1+2+3+1/2(4)+5", r1235 + halfWind, Warping::WindLive},
		    {"1+2+3+1/2(4)+5+6", r12356 + halfWind, Warping::WindLive},
		    {"1+2+3+1/2(4)+5+6+7", rPlusT + halfWind, Warping::WindLive},
		    {"1+2+3+1/2(4)+5+6-7", rMinusT + halfWind, Warping::WindLive},
		};
	}
	else
	{
		rows = {
		    {"1", dead, Warping::None},
		    {"1+2+3", r123, Warping::Live},
		    {"1+2+3+4", r1235, Warping::Live},
		    {"1+2+3+4+5", r12356, Warping::Live},
		    {"1+2+3+4+5+6", rPlusT, Warping::Live},
		    {"1+2+3+4+5-6", rMinusT, Warping::Live},
		};
	}

	const char* const* ppHead = bWind ? (bConc ? kWindHeadConc : kWindHeadRebar) : (bConc ? kPlainHeadConc : kPlainHeadRebar);
	for (int i = 0; i < 7; ++i)
		arrLines.Add(ppHead[i]);
	const char* pszSep = ppHead[6];
	const int nLabel = bWind ? 18 : 12;
	// The slab allowable's cell is one character narrower in the wind form
	// of the concrete table.
	const char* pszDeckAllow = bWind && bConc ? kDeckAllowNarrow : "%9.3f  ┃";
	const double faUpper = bConc ? d.dFca : d.dFta, faLower = bConc ? d.dFta : d.dFca;
	// The flanges' allowables come times the composite section's hybrid
	// factor; row 1 loads the steel alone and takes the steel section's, as
	// the flange check and the workbook do (a section whose stresses carry
	// no steel-stage factor keeps the composite one).
	const double dHyPos = S("HyR_Pos");
	const double dStageHybrid =
	    d.mapStress.count("HyR_Pre") != 0 && dHyPos > 0.0 ? S("HyR_Pre") / dHyPos : 1.0;

	for (size_t r = 0; r < rows.size(); ++r)
	{
		const ComboRow& row = rows[r];
		const bool bFirst = r == 0;
		const ComboCells warp = bWarping ? warpingOf(row.warping) : ComboCells{};
		const double fu = row.c.fu + warp.fu, fl = row.c.fl + warp.fl;
		// The increase factors of the row, as the flange check and the
		// workbook take them.
		const allow_increase::Factors k = allow_increase::GirderRow(static_cast<int>(r));
		double dDeckAllow = d.dFtaSlab * k.dDeck;
		if (bConc)
			dDeckAllow = bFirst ? d.dFcaSlab
			                    : ((row.c.du > 0.0 && row.c.dl > 0.0) ? d.dFcaSlab : d.dFtaSlab) * k.dDeck;
		// The steel stage's upper flange in compression: its buckling allowable.
		const bool bStage = bFirst && bConc && d.bSteelStage && row.c.fu > 0.0;
		const double dHybrid = bFirst ? dStageHybrid : 1.0;
		const double faU = (bStage ? d.dFcaSteel : faUpper * k.Steel(bConc, true)) * dHybrid;
		const double faL = faLower * k.Steel(bConc, false) * dHybrid;

		CString sLabel(row.pszLabel);
		while (sLabel.GetLength() < nLabel)
			sLabel += ' ';
		CString sLine = " ┃" + sLabel + "┃", sCell;
		if (bFirst)
			sLine += "            ┃            ┃";
		else
		{
			sCell.Format("%9.3f   ┃%9.3f   ┃", row.c.du, row.c.dl);
			sLine += sCell;
		}
		// A missing slab allowable (no concrete strength) shows "-" as well.
		if (dDeckAllow > 0.0)
			sCell.Format(pszDeckAllow, dDeckAllow);
		else
			sCell.Format(pszDeckAllow == kDeckAllowNarrow ? "%9s ┃" : "%9s  ┃", "-");
		sLine += sCell;
		sCell.Format("%9.3f   ┃%9.3f   ┃", fu, fl);
		sLine += sCell + AllowCell(faU) + AllowCell(faL);
		arrLines.Add(sLine);
		arrLines.Add(r + 1 < rows.size() ? pszSep : (bWind ? kWindBottom : kPlainBottom));

		// The governing row of each edge: strictly larger (f / fa)² only.
		if (bFirst)
		{
			d.dGovUp[0] = fu;
			d.dGovUp[1] = faU;
			d.dGovDn[0] = fl;
			d.dGovDn[1] = faL;
			d.nGovRow[0] = d.nGovRow[1] = 0;
			continue;
		}
		if (Ratio2(fu, faU) > Ratio2(d.dGovUp[0], d.dGovUp[1]))
		{
			d.dGovUp[0] = fu;
			d.dGovUp[1] = faU;
			d.nGovRow[0] = static_cast<int>(r);
		}
		if (Ratio2(fl, faL) > Ratio2(d.dGovDn[0], d.dGovDn[1]))
		{
			d.dGovDn[0] = fl;
			d.dGovDn[1] = faL;
			d.nGovRow[1] = static_cast<int>(r);
		}
	}
	arrLines.Add(kSignNote);
	arrLines.Add("");
	arrLines.Add("");
}

void CPlateStressOut::SectionCheckCombined(CStringArray& arrLines, SectionCheckData& d)
{
	d.AddHeading(arrLines, kHeadCombined);
	CString s;
	for (int nEdge = 0; nEdge < 2; ++nEdge)
	{
		const double* pGov = nEdge == 0 ? d.dGovUp : d.dGovDn;
		// The web shear of the governing combination against the allowable
		// shear raised by that combination's factor, as fa is (도로교설계기준
		// 3.8.2.4): the dead load and wind its own shear with 1.2, the live
		// load with half the wind its own with 1.25 (1.35 with the
		// temperature difference), the temperature rows without wind 1.15.
		const int nRow = d.nGovRow[nEdge];
		const char* pszShear = d.bWind && nRow == 6 ? "Tau_shear_w" : (d.bWind && nRow > 6 ? "Tau_shear_wl" : "Tau_shear");
		const double v = d.Sec(pszShear), va = d.dShearAllow * allow_increase::GirderRowShear(nRow);
		arrLines.Add(nEdge == 0 ? kUpperEdge : kLowerEdge);
		arrLines.Add(d.bHybrid ? kFormulaHybrid : kFormulaPlain);
		const double f = pGov[0], fa = pGov[1];
		if (fa > 0.0 && va > 0.0)
		{
			const double dRatio = (f / fa) * (f / fa) + (v / va) * (v / va);
			// At most 1.2 passes.
			s.Format(dRatio <= 1.2 ? kCombinedOk : kCombinedNg, f, fa, v, va, dRatio);
		}
		else
		{
			// Without an allowable there is no ratio: say which one is missing.
			CString sFa = "-", sVa = "-";
			if (fa > 0.0)
				sFa.Format("%.3f", fa);
			if (va > 0.0)
				sVa.Format("%.3f", va);
			const char* pszMissing = fa > 0.0 ? "υa" : (va > 0.0 ? "fa" : "fa, υa");
			s.Format(kCombinedNoAllow, f, (LPCTSTR)sFa, v, (LPCTSTR)sVa, pszMissing);
		}
		arrLines.Add(s);
		arrLines.Add("");
		if (nEdge == 1)
			arrLines.Add("");
	}
}

void CPlateStressOut::SectionCheckYield(CStringArray& arrLines, SectionCheckData& d)
{
	d.AddHeading(arrLines, kHeadYield);
	CString s;
	const bool bWind = d.bWind != FALSE, bPos = d.bPositive != FALSE;
	if (bWind)
		for (const char* psz : kYieldWindText)
			arrLines.Add(psz);
	else
		for (const char* psz : kYieldPlainText)
			arrLines.Add(psz);
	arrLines.Add("");

	// The flanges yield at fy × R: R = 1 on a section that is not hybrid; a
	// hybrid section without its factor has no steel limit to compare with.
	const double dHyR = d.Sec("HyR_Pos");
	const bool bHyROk = !d.bHybrid || (std::isfinite(dHyR) && dHyR > 0.0);
	const double R = d.bHybrid ? (bHyROk ? dHyR : 0.0) : 1.0;
	const double Md = d.Sec("MomentPostDead"), n = d.Sec("N");
	// Each flange yields at its own plate's reference yield point, by its
	// grade and thickness band (도로교설계기준 표 3.2.3), as the calculation
	// report's check takes it; a grade the tables lack takes the yield point
	// of its grade group.
	auto plateYield = [&](long nPlate) {
		const CAllowStress table(nPlate == 0 ? 5 : 6, nPlate == 0 ? 0 : 1);
		const double dFy = table.GetAllowStress(d.sGrade[nPlate][0], d.dThick[nPlate]);
		if (dFy > 0.0)
			return dFy;
		const CString& sName = nPlate == 0 || d.sLowerGradeName.IsEmpty() ? d.sUpperGradeName : d.sLowerGradeName;
		// A flange without a grade has no yield point to take.
		return sName.IsEmpty() ? 0.0 : SectionCheckYieldStress(sName);
	};
	const double fyUp = plateYield(0), fyDn = plateYield(1);
	struct Place
	{
		const char* pszHeading;
		bool bDeck;
		double p, dd, v, w, c1, c2, t;
		bool bPlusT;
		double dLimit;
		int nMinusFormula;
		const char* pszMissing;  // the missing section property, or null
		const char* pszNoLimit;  // the design strength the limit lacks, or null
	};
	const double Iv = d.Co("Iv33"), Irv = d.Sec("Irv");
	// Without the moment of inertia (or the modular ratio at the deck) the
	// stress after composite action has no value: no inf or nan, the place fails.
	const double I = bPos ? Iv : Irv;
	const char* pszNoI = !(I > 0.0) ? (bPos ? "Iv" : "Irv") : nullptr;
	const char* pszNoDeck = pszNoI ? pszNoI : (bPos && !(n > 0.0) ? "n" : nullptr);
	const double dDeckPost = pszNoDeck ? 0.0 : (bPos ? Md / Iv * d.Co("Yvcu") / n : Md / Irv * d.Sec("Yvru"));
	const double dUpPost = pszNoI ? 0.0 : (bPos ? Md / Iv * d.Co("Yvsu") : Md / Irv * d.Sec("Yvsu"));
	const double dDnPost = pszNoI ? 0.0 : (bPos ? Md / Iv * d.Co("Yvsl") : Md / Irv * d.Sec("Yvsl"));
	// The deck: concrete at 3/5 fck and the upper reinforcement at its own
	// yield strength from the design data, both unreduced on a hybrid section
	// (R is the steel girder's, whose web yields before its flanges, as the
	// calculation report and the check list take it).  A strength not given
	// leaves no limit.
	const double dDeckLimit = bPos ? d.dFck * 3.0 / 5.0 : d.dFyRebar;
	const char* pszNoDeckLimit = bPos ? (d.dFck > 0.0 ? nullptr : kNoLimitConc)
	                                  : (d.dFyRebar > 0.0 ? nullptr : kNoLimitRebar);
	const Place places[3] = {
	    {bPos ? kPlaceDeckPos : kPlaceDeckNeg, true, 0.0, dDeckPost, d.Sec("Sigma_vcu_l"), d.Sec("Sigma_vcu_w"),
	     d.Sec("Sigma_cu1"), d.Sec("Sigma_cu2"), std::fabs(d.Sec("Sigma_cut")), bPos, dDeckLimit, 1, pszNoDeck,
	     pszNoDeckLimit},
	    {kPlaceUpper, false, d.Sec("Sigma_su"), dUpPost, d.Sec("Sigma_vsu_l"), d.Sec("Sigma_vsu_w"),
	     d.Sec("Sigma_vsu1"), d.Sec("Sigma_vsu2"), std::fabs(d.Sec("Sigma_sut")), bPos, fyUp * R, 3, pszNoI,
	     fyUp > 0.0 ? (bHyROk ? nullptr : kNoLimitHybridR) : kNoLimitSteelUp},
	    {kPlaceLower, false, d.Sec("Sigma_sl"), dDnPost, d.Sec("Sigma_vsl_l"), d.Sec("Sigma_vsl_w"),
	     d.Sec("Sigma_vsl1"), d.Sec("Sigma_vsl2"), std::fabs(d.Sec("Sigma_slt")), !bPos, fyDn * R, 4, pszNoI,
	     fyDn > 0.0 ? (bHyROk ? nullptr : kNoLimitHybridR) : kNoLimitSteelDn},
	};

	for (const Place& pl : places)
	{
		arrLines.Add(pl.pszHeading);
		if (pl.pszMissing)
		{
			s.Format(kYieldMissing, pl.pszMissing);
			arrLines.Add(s);
		}
		if (pl.pszNoLimit)
		{
			s.Format(kYieldNoLimit, pl.pszNoLimit);
			arrLines.Add(s);
		}
		if (bWind)
			arrLines.Add(kYieldWindText[0]);
		else
		{
			if (!pl.bDeck)
			{
				s = section_check_format::FormatValues(kValPreDead, {pl.p});
				arrLines.Add(s);
			}
			s = section_check_format::FormatValues(kValPostDead, {pl.dd});
			arrLines.Add(s);
			s = section_check_format::FormatValues(kValPostLive, {pl.v});
			arrLines.Add(s);
		}
		const double D = pl.bDeck ? 1.3 * pl.dd : 1.3 * (pl.p + pl.dd);
		const double st = pl.bPlusT ? pl.t : -pl.t;
		const int nFormula = pl.bPlusT ? (pl.bDeck ? 0 : 2) : pl.nMinusFormula;

		// One check: its formula line, then Σf and the verdict in one line.
		auto check = [&](int nCheck, double dSum) {
			using section_check_format::FormatValues;
			const char* pszF = kYieldFormula[nCheck][nFormula];
			const double p = pl.p, dd = pl.dd, v = pl.v, w = pl.w, c1 = pl.c1, c2 = pl.c2, t = pl.t;
			CString f;
			switch (nCheck)
			{
			case 0:
				f = pl.bDeck ? FormatValues(pszF, {dd, v, c1, c2, t}) : FormatValues(pszF, {p, dd, v, c1, c2, t});
				break;
			case 1: f = pl.bDeck ? FormatValues(pszF, {dd, v, t}) : FormatValues(pszF, {p, dd, v, t}); break;
			case 2:
				f = pl.bDeck ? FormatValues(pszF, {dd, w, c1, c2, t}) : FormatValues(pszF, {p, dd, w, c1, c2, t});
				break;
			default:
				f = pl.bDeck ? FormatValues(pszF, {dd, v, w, c1, c2, t}) : FormatValues(pszF, {p, dd, v, w, c1, c2, t});
				break;
			}
			arrLines.Add(f);
			// Equality fails: |Σf| must stay below the limit.
			const bool bOk = pl.pszMissing == nullptr && pl.pszNoLimit == nullptr && std::fabs(dSum) < pl.dLimit;
			CString sCmp;
			if (pl.bDeck && bPos)
				sCmp = (pl.pszNoLimit ? CString(kCmpNoLimit) + "(3/5)" : CString(bOk ? kCmpDeckLess : kCmpDeckNotLess)) +
				       kCmpDeckFck;
			else
				sCmp = (pl.pszNoLimit ? CString(kCmpNoLimit) + "f y" : CString(bOk ? kCmpFyLess : kCmpFyNotLess)) +
				       (d.bHybrid && !pl.bDeck ? kCmpFyR : "");
			CString sSum, sVerdict;
			// A stress the calculation could not give leaves Σf without a
			// value: shown as "-", and the check fails (no comparison holds).
			sSum = section_check_format::FormatValues(kYieldSum, {dSum});
			if (pl.pszNoLimit)
				sVerdict.Format(kYieldVerdictNoLimit, (LPCTSTR)sCmp, kYieldCaseLabel[nCheck]);
			else
				sVerdict.Format(kYieldVerdict[nCheck][bOk ? 0 : 1], (LPCTSTR)sCmp, pl.dLimit);
			arrLines.Add(sSum + sVerdict);
		};
		check(0, D + 2.15 * pl.v + pl.c1 + pl.c2 + st);
		check(1, D + 2.15 * pl.v + st);
		arrLines.Add("");
		if (bWind)
		{
			arrLines.Add(kWindLoaded);
			check(2, D + 1.3 * pl.w + pl.c1 + pl.c2 + st);
			check(3, D + 2.15 * pl.v + 1.3 * pl.w / 2.0 + pl.c1 + pl.c2 + st);
			if (pl.bDeck)
				arrLines.Add("");
		}
		if (!pl.bDeck)
			arrLines.Add("");
	}
}
