#pragma once
// The text report of the stress checks of the girder members.  Built on the
// stack for each use with the input manager.  Until the report's checks are
// written, each check writes one line saying there is no result and leaves
// the value map empty.

#include <mfc/Afx.h>

#include <map>
#include <string>

class CGeneralBaseStd;
class CPlateBasicIndex;

class CPlateStressOut
{
public:
	// Values of a check by key ("Safu", "SPLICE_STRESS_UP", ...); a key the
	// check did not write reads as 0 through Value.
	using Results = std::map<std::string, double>;
	static double Value(const Results& m, const char* pszKey)
	{
		auto it = m.find(pszKey);
		return it != m.end() ? it->second : 0.0;
	}

	explicit CPlateStressOut(CGeneralBaseStd* pStd) : m_pStd(pStd) {}

	// The section check of the member set at the Bx.
	void SectionCheckOutput(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	// The field splice check of the nSp-th bolted splice of girder nG.
	void SpliceCheckOutput(CStringArray& arrLines, long nG, long nSp, Results& mapValues);
	// The check of the vertical stiffener at the Bx.
	void CheckVStiff(CStringArray& arrLines, CPlateBasicIndex* pBx);

	CGeneralBaseStd* GetStd() const { return m_pStd; }

private:
	CGeneralBaseStd* m_pStd;
};
