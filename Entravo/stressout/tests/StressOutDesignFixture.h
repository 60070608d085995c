#pragma once
// The sample plate-girder bridge with an input manager, and a source of
// design results the tests fill by hand, for the cross-member, bracing and
// weld reviews of the text writer.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/StressOutDesigns.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/CrossBeamStiffCheck.h"
#include "VelmoCalc/design/DesignCenterCrossBeam.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/design/DesignVBracing.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace stressout_design_test
{
// Results set by the test; the weld maps are copied into the writer's.
class SetDesigns : public CStressOutDesigns
{
public:
	CDesignCenterCrossBeam* CenterCrossBeam(CDesignCrossBeam&) const override { return &center; }
	CDesignVBracing* VBracing(CDesignCrossBeam&) const override { return &bracing; }
	void WeldReview(CPlateDesigCalc&, long nSection, CPlateDesigCalc::CValueMap& map) const override
	{
		nSectionAsked = nSection;
		for (const auto& [k, v] : weld)
			map.SetAt(k.c_str(), v);
	}
	BOOL WeldSupport(CPlateDesigCalc&, CPlateDesigCalc::CValueMap& map, int bPier) const override
	{
		const auto& src = support[bPier ? 1 : 0];
		for (const auto& [k, v] : src)
			map.SetAt(k.c_str(), v);
		return src.empty() ? FALSE : TRUE;
	}

	mutable CDesignCenterCrossBeam center{nullptr, nullptr};
	mutable CDesignVBracing bracing{nullptr, nullptr};
	std::vector<std::pair<std::string, double>> weld;
	std::vector<std::pair<std::string, double>> support[2];
	mutable long nSectionAsked = -1;
};

// The sample bridge (3 spans, 4 girders) with its input manager.
struct SampleProject
{
	SampleProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	// The first cross-member Bx of girder 0 between the supports, made a
	// member set of detail type nDet.
	CPlateBasicIndex* MemberBx(long nType, long nDet)
	{
		CPlateBxFinder finder(Bridge()->GetGirder(0));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
			if (CSection* pSec = p->GetSection(); pSec != nullptr && !p->IsJijum())
			{
				pSec->SetenType(nType);
				pSec->SetenDetType(nDet);
				return p;
			}
		return nullptr;
	}
	CPlateStressOut Writer(const CStressOutDesigns* pDesigns)
	{
		CPlateStressOut out(&std);
		out.SetDesigns(pDesigns);
		return out;
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
};

inline std::vector<std::string> LinesOf(const CStringArray& arr)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.emplace_back((LPCTSTR)arr[i]);
	return v;
}

// The index of the first line that begins with the prefix, -1 without.
inline long FindLine(const std::vector<std::string>& v, const std::string& prefix, long nFrom = 0)
{
	for (size_t i = (size_t)nFrom; i < v.size(); ++i)
		if (v[i].compare(0, prefix.size(), prefix) == 0)
			return (long)i;
	return -1;
}

// A checked value about its limit and the sign and verdict its line shows:
// a step of the last printed decimal under the limit, on it, over it by
// less than half a step (it prints as the limit) and a step over it.  A
// limit is met at equality (도로교설계기준: f ≤ fa).
struct AtLimit
{
	const char* szWhere;
	double dValue;
	const char* szSign;
	const char* szVerdict;
};
inline std::vector<AtLimit> AroundLimit(double dLimit, int nDecimals, const char* szUnder = "<")
{
	const double dStep = std::pow(10.0, -nDecimals);
	return {{"just under", dLimit - dStep, szUnder, "O.K"},
	        {"at", dLimit, "≤", "O.K"},
	        {"printed as the limit", dLimit + 0.4 * dStep, "≤", "O.K"},
	        {"just over", dLimit + dStep, ">", "N.G"}};
}
// szLine with "@V" the value printed with nDecimals, "@S" the sign and "@K"
// the verdict.
inline std::string CheckLine(std::string sLine, double dValue, int nDecimals, const char* szSign, const char* szVerdict)
{
	char szValue[64];
	std::snprintf(szValue, sizeof szValue, "%.*f", nDecimals, dValue);
	for (const auto& [sKey, sText] : {std::pair<std::string, std::string>{"@V", szValue}, {"@S", szSign}, {"@K", szVerdict}})
		if (const size_t n = sLine.find(sKey); n != std::string::npos)
			sLine.replace(n, sKey.size(), sText);
	return sLine;
}
}  // namespace stressout_design_test
