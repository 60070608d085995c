#pragma once
// The quantities the sections of the girder section stress check share:
// read once at the entry from the design data, the girder and the two
// result maps, then only read by the sections (and the allowables and
// combination results the earlier sections leave for the later ones).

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
};
