#pragma once
// The text report of analysis results and design checks.  The writer owns no
// data: it is built on the caller's stack with the input manager for one
// print request, reads the data model and the calculation results through
// it, appends report text to the output the caller passes in (lines to a
// CStringArray, each written later followed by CR LF; or coloured runs to a
// CXvRichEdit) and is destroyed.  Every calculation object it needs lives
// on its own stack for the length of one operation.
//
// Listings draw their tables with the code-page-949 box characters; the
// "%s" widths of CString::Format count code-page-949 bytes, so the rows line
// up with their headers in the written "Result.Out".

#include <mfc/Afx.h>

#include <map>
#include <string>

class CGeneralBaseStd;
class CPlateBasicIndex;
class CXvRichEdit;
class CCrossBeamVerStiff;
class CCrossBeamHorStiff;
class CStressOutDesigns;
class CDeckMapSource;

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
	virtual ~CPlateStressOut() = default;
	CPlateStressOut(const CPlateStressOut&) = default;
	CPlateStressOut& operator=(const CPlateStressOut&) = default;

	// ---- frame-analysis listings (kN, kN.m; deflections in the model's m) ----
	void ElementForceOutput(CStringArray& arrLines);
	void NodeReactionOutput(CStringArray& arrLines);
	void NodeDisplaceOutput(CStringArray& arrLines);
	void NodeCamberOutput(CStringArray& arrLines);

	// ---- deck slab: dead load, loads, combinations and checks ----
	void SlabSectionOutput(CStringArray& arrLines);
	void SlabSectionOutputLeft(CStringArray& arrLines);
	void SlabSectionOutputRight(CStringArray& arrLines);
	void SlabSectionOutputCenter(CStringArray& arrLines);
	void SlabSectionOutputReview(CStringArray& arrLines);
	void Output_DeadLoad(CStringArray& arrLines, long nSide);
	void SlabRebarOutput(CStringArray& arrLines, long nSide);
	void Output_MoveLoad(int bLeft, CXvRichEdit& ctlReport);
	void Output_MoveLoadCenter(CXvRichEdit& ctlReport);
	void Output_WindLoad(long nSide, CXvRichEdit& ctlReport);
	void Output_CollisionLoad(long nSide, CXvRichEdit& ctlReport);
	void Output_CentriodLoad(long nSide, CXvRichEdit& ctlReport);
	void OutPut_CentriodLoadCenter(CXvRichEdit& ctlReport);
	void Output_TotalCombinationLoad(long nSide, CXvRichEdit& ctlReport);
	void Output_SlabThickness(long nSide, CXvRichEdit& ctlReport);
	void Output_SlabThickness_Tendon(CXvRichEdit& ctlReport);
	// The prestress losses of deck section nSection (0 left cantilever,
	// 1 right cantilever, 2 central slab), written into the control.
	void SlabSectionPrestress(long nSection, CXvRichEdit& ctlReport);
	void SlabPrestresscheck(long nSide, CXvRichEdit& ctlReport);
	void Output_RebarQtyExperienceCheck(CXvRichEdit& ctlReport);
	void Output_UltimateLoad(long nSide, CXvRichEdit& ctlReport);
	void SeekFlange_Web(double& dFlange, double& dWeb);
	void Output_UltimateLoadCheck(long nSide, CXvRichEdit& ctlReport);
	void Output_FixingPlate(CXvRichEdit& ctlReport);
	void Output_RebarQtyCheck(long nSide, CXvRichEdit& ctlReport, long nOption);
	void Output_InnerFloor(CXvRichEdit& ctlReport);
	void Output_DroopReview(long nSide, CXvRichEdit& ctlReport);
	void Output_CrackReview(long nSide, CXvRichEdit& ctlReport);

	// ---- girder deflection ----
	void Output_GiJumReview(CStringArray& arrLines);
	void Output_NodeDisplaceCheck(CStringArray& arrLines);

	// ---- field splices ----
	void SpliceCheckOutput(CStringArray& arrLines, Results& mapValues);
	// The field splice check of the nSp-th bolted splice of girder nG.
	void SpliceCheckOutput(CStringArray& arrLines, long nG, long nSp, Results& mapValues);
	// The same check under the least forces a splice is designed for,
	// whatever the analysis gives (도로교설계기준 3.5.1.1: 75 % of the joined
	// members' strength): each flange at 75 % of its allowable stress and on
	// its net section, the web at 75 % of its allowable stress on its edges
	// and 75 % of its allowable shear over its area, no torsion.  It needs
	// no analysis results: the splice input step sizes its recommended
	// layouts on it.
	void SpliceLeastForceCheck(CStringArray& arrLines, long nG, long nSp, Results& mapValues);
	// Which parts of a splice check listing (either check above) hold an
	// N.G verdict: the bolts and the splice plates of each flange and of the
	// web.  The base metal of a flange in tension is no part of the layout
	// and is not counted.
	struct SpliceVerdicts
	{
		bool bUpperBolts = true, bUpperPlates = true, bLowerBolts = true, bLowerPlates = true;
		bool bWebBolts = true, bWebPlates = true;
		// Every part was found in the listing and passes.
		bool bComplete = false;
		bool AllOk() const
		{
			return bComplete && bUpperBolts && bUpperPlates && bLowerBolts && bLowerPlates && bWebBolts && bWebPlates;
		}
	};
	static SpliceVerdicts ReadSpliceVerdicts(const CStringArray& arrLines);
	void SpliceFlangeCheckUp(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dFs, double dFa,
	                         double dRhoA, double dHole, Results& mapValues);
	void SpliceFlangeCheckLo(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dFs, double dFa,
	                         double dRhoA, double dHole, Results& mapValues);
	// dMt: the torsion the heading prints (N·mm).
	void SpliceWebCheck(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dMs, double dMv,
	                    double dMt, double dFu, double dFl, double dFa, double dRhoA, Results& mapValues);
	void MakeIoTable(CStringArray& arrLines, double (*pTable)[8], int nRows, int nOption);

	// ---- girder section stress check (its own block, below) ----

	// ---- cross members and stiffeners ----
	void StressCheckVBracingJijumOutput(CStringArray& arrLines, CPlateBasicIndex* pBx);
	void StressCheckVBracingGenOutput(CStringArray& arrLines, CPlateBasicIndex* pBx);
	void StressCheckEndCrossBeamGeneralType(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	void StressCheckEndCrossBeamVBracingType(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	void VerStiff(CStringArray& arrLines, CCrossBeamVerStiff* pVStiff, long nOption);
	void HorStiff(CStringArray& arrLines, CCrossBeamHorStiff* pHStiff);
	void StressCheckCenterCrossBeamGeneralType(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	void StressCheckCenterCrossBeamVBracingType(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	// The section check of the member set at the Bx.
	void SectionCheckOutput(CStringArray& arrLines, CPlateBasicIndex* pBx, Results& mapValues);
	// The check of the vertical stiffener at the Bx.
	void CheckVStiff(CStringArray& arrLines, CPlateBasicIndex* pBx);
	// What the vertical-stiffener check reads at its Bx (mm, MPa): the
	// stiffener grade split in three ("SM", "490", "Y"), the rows of
	// horizontal stiffeners, the web's compressive and shear stress, the
	// stiffener width and thickness, the stiffener spacing, the clear web
	// depth and the web thickness.
	struct VStiffInputs
	{
		CString sGradeHead, sGradeNumber, sGradeTail;
		// The web's steel at the Bx as the code's tables name it ("SM490",
		// "SM490Y"), its quality letters in sWebGradeTail; empty when unknown.
		CString sWebGrade, sWebGradeTail;
		long nRows = 0;
		double dF = 0.0, dTau = 0.0, dBvs = 0.0, dTvs = 0.0, dA = 0.0, dB = 0.0, dT = 0.0;
	};
	// The lines of the vertical-stiffener check for those inputs.
	static void VStiffCheckLines(CStringArray& arrLines, const VStiffInputs& in);
	// The web-flange weld review of section nSection (bSupport 0) or the
	// weld review of the support stiffeners (bSupport not 0).
	void Output_WeldReview(long nSection, CXvRichEdit& ctlReport, int bSupport);

	// "            ...O.K\n" in blue when bOK, else "            ...N.G\n" in
	// red, then n - 1 further line ends in the same run.
	void FillOnOKorNG(CXvRichEdit& ctlReport, int bOK, long n);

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

	// ---- end cross members, span bracing and girder deflection ----
	// The deflection check for the governing live-load deflection dMaxCm (cm)
	// and its span's length dSpanMm (mm); nSpan (0-based) names the span on a
	// bridge of more than one, -1 names none; bResults false says the
	// live-load analysis gave no deflection, and the check fails.
	static void NodeDisplaceCheckLines(CStringArray& arrLines, double dMaxCm, double dSpanMm, long nSpan = -1, bool bResults = true);
	// What the span-bracing check reads at its Bx (mm unless stated; the
	// rolled sections' A in cm², radii in cm, as their table gives them);
	// the check itself works in kN, N and mm.  sBaseGrade is the grade the
	// allowable tables hold (empty: sGrade).
	struct VBracingGenInputs
	{
		long nGirder = 0, nOrdinal = 0;
		// dWeb: the whole girder depth at the reference station.
		double dBarrier = 0.0, dSlab = 0.0, dWeb = 0.0, dFlangeWidth = 0.0, dWidth = 0.0;
		// Distances (m) to the previous and the next vertical bracing of the
		// girder, 0 where there is none.
		double dPrev = 0.0, dNext = 0.0;
		double dFrameHeight = 0.0, dChordLine = 0.0;
		struct Member
		{
			double dB = 0.0, dH = 0.0, dT = 0.0, dLength = 0.0, dArea = 0.0, dRmin = 0.0, dRx = 0.0;
			CString sGrade, sBaseGrade;
			// The rolled section's type (CSteelMaterialData) and its second
			// thickness, so the listing names the section as the catalogue
			// does.
			long nType = 0;
			double dT2 = 0.0;
		} chord, diagonal;
	};
	static void VBracingGenLines(CStringArray& arrLines, const VBracingGenInputs& in);
	// The distances (m) of the vertical bracing at the Bx to the previous and
	// the next vertical bracing of its girder, 0 for a missing neighbour (at
	// the first support there is no previous one, at the last no next).
	static void VBracingNeighbours(CPlateBasicIndex* pBx, double& dPrev, double& dNext);
	// The 0-based place of the vertical bracing at the Bx on its girder.
	static long VBracingOrdinal(CPlateBasicIndex* pBx);
	// ---- deck texts: where their result maps come from ----
	// The source of the deck result maps (null: the deck design object's own
	// operations); it outlives the writer.
	void SetDeckMaps(const CDeckMapSource* pSource) { m_pDeckMaps = pSource; }
	const CDeckMapSource& GetDeckMaps() const;
	// ---- end of the deck text block ----

	CGeneralBaseStd* GetStd() const { return m_pStd; }
	// The source of the cross-member designs and weld reviews (null: the
	// designs of the calculation library); it outlives the writer.
	void SetDesigns(const CStressOutDesigns* pDesigns) { m_pDesigns = pDesigns; }
	const CStressOutDesigns& GetDesigns() const;

	// Lines of the splice check that the splice-check dialog reads at fixed
	// character offsets: a row force in the ten characters before "N/EA",
	// the shear bolt force 7 characters after "EA  =", the combined force 5
	// characters after ") =", a web plate stress in the 16 characters
	// before "f sa".  The splice check's own lines keep these offsets; these
	// short forms serve the dialog's tests.
	static CString SpliceSectionLine(BOOL bPositive);
	static CString SpliceBoltRowLine(long nRow, double dForce);
	static CString SpliceShearLine(long nBolts, double dForce);
	static CString SpliceComposeLine(double dForce);
	static CString SplicePlateStressLine(BOOL bUpper, double dStress, double dAllow);

	// Colours of the rich-text runs (COLORREF: red in the low byte).
	static constexpr unsigned long kColorBlack = 0x000000;
	static constexpr unsigned long kColorRed = 0x0000FF;
	static constexpr unsigned long kColorBlue = 0xFF0000;

private:
	void SpliceCheckRun(CStringArray& arrLines, long nG, long nSp, Results& mapValues, bool bLeast);

	CGeneralBaseStd* m_pStd;
	// Set while the least-force check runs: both flanges are taken in
	// tension (on their net sections).
	bool m_bLeastForces = false;
	const CStressOutDesigns* m_pDesigns = nullptr;
	const CDeckMapSource* m_pDeckMaps = nullptr;
};
