#pragma once
// The quantities the sections of the girder section stress check share:
// read once at the entry from the design data, the girder and the two
// result maps, then only read by the sections, plus the allowables and
// governing rows the earlier sections leave for the later ones.  Tests fill
// it directly to check one section on chosen values.

#include "Entravo/stressout/PlateStressOut.h"

#include <map>
#include <string>

struct CPlateStressOut::SectionCheckData
{
	// The section-stress and section-coefficient maps of the section; a key
	// the calculation did not fill reads 0.
	std::map<std::string, double> mapStress;
	std::map<std::string, double> mapCoef;
	double Sec(const char* pszKey) const
	{
		auto it = mapStress.find(pszKey);
		return it != mapStress.end() ? it->second : 0.0;
	}
	double Co(const char* pszKey) const
	{
		auto it = mapCoef.find(pszKey);
		return it != mapCoef.end() ? it->second : 0.0;
	}

	// Variants of the report.
	BOOL bWind = FALSE;
	BOOL bPositive = TRUE;
	BOOL bHybrid = FALSE;
	// Local buckling of the compression flange prevented (design option).
	BOOL bBucklingPrevented = FALSE;
	// Number of the next "(n)" sub-heading.
	long nCounter = 3;
	// The next sub-heading: pszHeading filled with its number and then args,
	// one empty line after it.
	template <class... Args>
	void AddHeading(CStringArray& arrLines, const char* pszHeading, const Args&... args)
	{
		CString s;
		s.Format(pszHeading, nCounter++, args...);
		arrLines.Add(s);
		arrLines.Add("");
	}

	// Design data: moduli (MPa), expansion coefficient, concrete strength.
	double dEs = 210000.0;
	double dEc = 0.0;
	double dAlpha = 0.0;
	double dFck = 27.0;
	// Yield strength of the deck reinforcement (MPa), from the design data.
	double dFyRebar = 400.0;
	// Effective slab width (mm).
	double dSlabWidth = 0.0;

	// Steel grade of the upper flange, the lower flange and the web in the
	// two texts the report prints one after the other.
	CString sGrade[3][2];
	// The grade names of the upper and the lower flange, from which the
	// yield check takes fy where the yield-point tables lack the grade.
	CString sUpperGradeName;
	CString sLowerGradeName;
	// Plate thicknesses at the station (upper flange, lower flange, web) and
	// the flange widths, mm.
	double dThick[3] = {0.0, 0.0, 0.0};
	double dWidthUp = 0.0;
	double dWidthDn = 0.0;
	// The distance between the points that hold the compression flange
	// sideways (the bracing distance of lateral buckling), mm.
	double dFixedDist = 0.0;

	// Handed on: the allowable shear of the web, the allowables of the
	// tension and compression flange and of the slab (already times R), and
	// the governing (f, fa) of each steel edge.
	double dShearAllow = 0.0;
	double dFta = 0.0, dFca = 0.0, dFcaSlab = 0.0, dFtaSlab = 0.0;
	// The upper flange of a positive-moment section before the slab hardens
	// (dead load before composite action, row "1"): held sideways only at
	// the cross beams, its compression allowable is the smaller of local and
	// lateral buckling, times R; set by the allowables with bSteelStage.
	bool bSteelStage = false;
	double dFcaSteel = 0.0;
	double dGovUp[2] = {0.0, 0.0};
	double dGovDn[2] = {0.0, 0.0};
	// The combination rows (from 0, in the order of
	// allow_increase::kGirderRows) the two governing pairs come from: the
	// combined check takes the web shear of the same row with its factor.
	int nGovRow[2] = {0, 0};
};
