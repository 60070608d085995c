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
class CXvRichEdit;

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

	// Listings of the frame-model results: element forces, support
	// reactions and cambers.
	void ElementForceOutput(CStringArray& arrLines);
	void NodeReactionOutput(CStringArray& arrLines);
	void NodeCamberOutput(CStringArray& arrLines);

	// The section check of the member set at the Bx.
	void SectionCheckOutput(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	// The field splice check of the nSp-th bolted splice of girder nG.
	void SpliceCheckOutput(CStringArray& arrLines, long nG, long nSp, Results& mapValues);
	// The check of the vertical stiffener at the Bx.
	void CheckVStiff(CStringArray& arrLines, CPlateBasicIndex* pBx);
	// The prestress losses of deck section nSection (0 left cantilever,
	// 1 right cantilever, 2 central slab), written into the control.
	void SlabSectionPrestress(long nSection, CXvRichEdit& ctlReport);

	// ---- girder section stress check (SectionCheck*.cpp) ----
	// The working-stress check of girder nG (0-based) at station dSta (the
	// unit of the Bx stations): appends the report lines.  With nWithOffset
	// the heading names the frame joint at or before the section and the
	// distance from it, else the nearest joint only.
	void StressCheckCoefOutput(CStringArray& arrLines, long nG, double dSta, int nWithOffset);
	// The quantities the sections of the check share, read once at the
	// entry (SectionCheckData.h).  Each section appends its lines and the
	// allowables and combination results the later sections use.
	struct SectionCheckData;
	static void SectionCheckConditions(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckLoadStresses(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckShearTorsion(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckAllowables(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckCombinations(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckCombined(CStringArray& arrLines, SectionCheckData& d);
	static void SectionCheckYield(CStringArray& arrLines, SectionCheckData& d);
	// The yield stress (MPa) the yield check takes for a steel grade name.
	static double SectionCheckYieldStress(const CString& sGrade);

	CGeneralBaseStd* GetStd() const { return m_pStd; }

	// Lines of the splice check that the splice-check dialog reads at fixed
	// character offsets: a row force in the ten characters before "N/EA",
	// the shear bolt force 7 characters after "EA  =", the combined force 5
	// characters after ") =", a web plate stress in the 16 characters
	// before "f sa".  The splice check writes these lines through them.
	static CString SpliceSectionLine(BOOL bPositive);
	static CString SpliceBoltRowLine(long nRow, double dForce);
	static CString SpliceShearLine(long nBolts, double dForce);
	static CString SpliceComposeLine(double dForce);
	static CString SplicePlateStressLine(BOOL bUpper, double dStress, double dAllow);

private:
	CGeneralBaseStd* m_pStd;
};
