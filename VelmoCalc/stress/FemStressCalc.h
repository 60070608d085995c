#pragma once
// The section stress check's calculator: made on the stack from the data
// root and the calculation manager; owns nothing.  It reads the condensed
// frame results of the calculation manager and fills its section-change
// records.

#include <mfc/Afx.h>
#include <mfc/DDWordArray.h>

#include "VelmoCalc/stress/DanMyunProp.h"
#include "VelmoCalc/stress/SecStressMap.h"

#include <array>
#include <map>
#include <vector>

class CDataManage;
class CDavaro;
class CDRect;
class CVelmoCalcStd;
class CPlateBasicIndex;
class CFEMManage;
class CFrameSection;
class CDararIzidurApp;
class CFemModelingCalc;

namespace fem_stress
{
// The steel plates of a girder section as its section coefficients give
// them (mm): flange widths and thicknesses, web thickness and depth.
struct SteelPlates
{
	double bu = 0, tu = 0, tw = 0, bl = 0, tl = 0, hw = 0;
};
// The plates of girder nG at station dSec on plate side nDir (a fill of
// the section coefficients of fem).
SteelPlates ReadSteelPlates(CFemModelingCalc& fem, long nG, double dSec, long nDir);

// The distance between the points that hold girder nG's flanges sideways
// and against torsion at dSta (its cross beams, vertical bracings and
// supports): the panel dSta lies in, the longer one beside it when dSta is
// one of those points; the typed cross-beam spacing outside every panel or
// for a girder index without a girder (mm).
double BracingSpan(CDararIzidurApp* pBridge, long nG, double dSta);
// The lateral-buckling length the section checks take at dSta: the real
// distance between the bracing points on the girder (BracingSpan), which
// falls back on the typed spacing outside every panel, and without either
// the cross-beam layout's spacing: never 0. A typed spacing shorter than
// the real panel would overstate the compression flange's allowable.
double CrossBeamSpacing(CDararIzidurApp* pBridge, long nG, double dSta);

// The allowable of a flange in compression held sideways only at points l
// apart (nPos 0 upper, 1 lower; plates in mm): the smaller of the local
// buckling of its free outstand (b − tw)/2 (도로교설계기준 표 3.4.4) and the
// lateral buckling over l with Aw = hw·tw and Ac = b·t (표 3.3.2); past the
// lateral table's last l/b the local value stands.  strLocalFault names why
// the outstand has no allowable (b/t past the limit, a grade the table
// lacks), strLateralFault why the lateral table gives none.
struct CompressionAllow
{
	double dAllow = 0.0, dLocal = 0.0;
	CString strLocalFault, strLateralFault;
};
CompressionAllow FlangeCompressionAllow(long nPos, const CString& sGrade, double t, double b, double tw, double hw,
                                        double l);
}  // namespace fem_stress

// Selector bits of the force readers: each names one result slot of one
// frame model (see CFemStressCalc::GetOneEleForce); a value sums its bits.
enum : int
{
	FORCE_PRE_1 = 0x1,          // TU: model 0 slot 0; other: model 0 slot 5 (slab)
	FORCE_TU2_1 = 0x2,          // TU model 1 slot 3
	FORCE_TU2_2 = 0x4,          // TU model 1 slot 4
	FORCE_PRE_2 = 0x8,          // TU: model 1 slot 5; other: model 0 slot 0 (steel)
	FORCE_AFTER = 0x10,         // model 2 slot 6
	FORCE_LIVE_MAX = 0x20,      // model 3 slots 7, 8
	FORCE_LIVE_MIN = 0x40,
	FORCE_PEOCAR_MAX = 0x80,    // model 3 slots 9, 10
	FORCE_PEOCAR_MIN = 0x100,
	FORCE_SETTLE_MAX = 0x200,   // model 4 slots 11, 12
	FORCE_SETTLE_MIN = 0x400,
	FORCE_TOTAL_MAX = 0x800,    // model 0 slots 27, 28
	FORCE_TOTAL_MIN = 0x1000,
	FORCE_ENVELOPE_FIRST = 0x2000,  // model 3 slots 13 .. 26, one bit each
	FORCE_TU1_2 = 0x8000000,    // TU model 0 slot 1
	FORCE_TU1_3 = 0x10000000    // TU model 0 slot 2
};

class CFemStressCalc
{
public:
	CFemStressCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
	    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
	{
	}
	virtual ~CFemStressCalc() = default;
	// A copy reads the same data and holds the results of the last
	// section-stress call as they stand.
	CFemStressCalc(const CFemStressCalc&) = default;
	CFemStressCalc& operator=(const CFemStressCalc&) = default;

	// Sorts the list in ascending order of its unsigned values, in place
	// (a stable insertion sort: the lists are a few sign changes long).
	static void InsertionSort(CDWordArray& arr);

	// --- check points of the girders (FemStressCheckPoints.cpp) ---
	// Rebuilds every girder's check points and the extra sections of the
	// calculation manager.  A girder without cross members gets an empty list.
	void SetSectionGugan();
	// The whole set-up of the check points as the section check, the report,
	// the weld review and the frame queries read them: SetSectionGugan,
	// SetSectionSplice, then MakeDanmyunMomentData for every girder.
	void MakeSectionCheckPoints();
	// The same when the calculation manager has no check points of the
	// girders as they stand (none yet, or made before a Bx list changed).
	void MakeSectionCheckPointsIfStale();
	// 0 when the plates on both sides of the Bx have the same sizes but a
	// steel grade differs; 1 otherwise (also for a missing Bx).
	int IsSameSteelMaterial(CPlateBasicIndex* pBx);
	int IsSameSteelMaterial(long nG, double dSta);
	// Order and sameness of check points by their Bx station.
	static bool IsLessStation(CDanMyunProp a, CDanMyunProp b);
	static bool IsSameStation(CDanMyunProp a, CDanMyunProp b);

	// --- governing splice and cross-member positions (FemStressGoverning.cpp) ---
	// A splice candidate: station, I33, |M|, girder, 1 in a positive region.
	typedef std::array<double, 6> SpliceRecord;
	// Stable sort by one field (0 .. 5), ascending (1) or descending (0).
	static void SortSpliceRecord(std::vector<SpliceRecord>& arr, int nKey, BOOL bAscending);
	void SetSectionSplice();
	void SetSectionCrossBeamPos();
	void SetSectionVBracingPos();
	void SetSectionHBracingPos();

	// --- moment data of the check points (FemStressMoment.cpp) ---
	void MakeDanmyunMomentData(long nG);
	// nMode: 0 no neighbour, 1 previous only, 2 next only, 3 both.
	void SetDanmyunMoment(CDanMyunProp* pPrev, CDanMyunProp* pCur, CDanMyunProp* pNext, int nMode, double dUnused = 0.0);
	void DeleteOnNotUsedExtSection(int nG);
	int IsJijumByStation(double dSta) const;
	int InsertMomentPos(long nG) const;
	int IsMomentPos(long nG, double dSta) const;
	static double Bogan(double x1, double x2, double y1, double y2, double x);

	// --- positions and station queries (FemStressPositions.cpp) ---
	// The section type number of a frame joint; -1 when none lies within 10 mm4.
	long GetSectionIDByJoint(long nJoint);
	double GetAreaOfSectionByStation(long nG, double dSta) const;
	void GetAddMaxForceSect(CDWordArray& arrGir, CDDWordArray& arrSta);
	void GetAddMinSect(CDWordArray& arrGir, CDDWordArray& arrSta);
	double GetStationMinHeight(long nG, double dSttSta, double dEndSta) const;
	CFrameSection* GetFrameSectionByIndex(CFEMManage* pFEM, long nIndex) const;
	void CompareMaterialRemoveDup(CDWordArray& arrGir, CDDWordArray& arrSta, CDWordArray& arrSecNo);
	double GetThickFlangeBySta(long nKind, long nG, double dSta, int bMinAtChange) const;
	void CompareHeightAddSect(CDWordArray& arrGir, CDDWordArray& arrSta, CDWordArray& arrCandGir,
	                          CDDWordArray& arrCandSta, CDWordArray& arrKind);
	static bool IsLessSectionNumber(CSectionJewon a, CSectionJewon b);
	static bool IsSameSectionNumber(CSectionJewon a, CSectionJewon b);

	// --- influence-line ordinates of design vehicles, metres (FemStressInfluence.cpp) ---
	// Vehicle type 1 truck, 2 tank, 3 tank trailer; kind 1 .. 3.  Appends the
	// ordinates and returns the sum of the whole array to 3 decimals.
	double CalcInfluenceLineCross(double dLa, double dLb, long nType, long nKind, CDDWordArray& arr) const;
	double CalcInfluenceLineStg(double dLa, double dLb, long nType, long nKind, CDDWordArray& arr) const;

	// -1 when the girder is deeper before the Bx than after it, 1 when shallower, 0 when the depth does
	// not change there (or the Bx is a bending point of the upper flange).
	long GetByunDanStyle(CPlateBasicIndex* pBx) const;
	// The station that evaluates the Bx inside the right frame element: one
	// millimetre into the girder's side of a constant-depth point.
	double GetStationCheckPos(CPlateBasicIndex* pBx) const;
	double GetStationCheckPos(long nG, double dSta) const;

	// --- member forces read from the condensed frame results ---
	// The force component of an element at a ratio along it, summed over
	// the selector's slots, between the quarter points around the ratio.
	double GetOneEleForce(int nComp, int nSel, int nElem, double dRatio) const;
	// The largest of the five quarter-point values.
	double GetOneEleMaxForce(int nComp, int nSel, int nElem) const;
	// The least of the same five values (the governing value of a minimum
	// combination).
	double GetOneEleMinForce(int nComp, int nSel, int nElem) const;
	// Both of them from one pass over the five values.
	void GetOneEleForceRange(int nComp, int nSel, int nElem, double& dMin, double& dMax) const;
	// The governing force of a girder over [dSttSta, dEndSta] (one station
	// when dEndSta <= dSttSta); a range writes the governing station back.
	// Kinds: 0, 3 magnitude, 1 largest, 2 smallest; 4, 5, 6 the summed
	// combination's magnitude, positive and negative part.
	double GetElementForceTerm(int nComp, int nSel, long nG, double& dSttSta, double dEndSta, int nKind) const;
	// The force at a station, or with the station kSearchAll the governing
	// force over the girders (nG = -1 all), its girder and station written back.
	static constexpr double kSearchAll = -9999999999999.0;
	// The element and ratio that a force read of the component at one
	// station evaluates (at a node, the side with the larger summed
	// combination); -1 for a girder index outside the list.  A single-
	// station GetElementForce is GetOneEleForce at this element and ratio.
	long GetElemAtStation(int nComp, long nG, double dSta, double& dRatio) const;
	double GetElementForce(int nComp, int nSel, long& nG, double& dSta, int nKind) const;
	// One component ('X', 'Y', 'Z') of a vector (0 displacement, 1 rotation,
	// 2 force, 3 moment) of a joint's result for a load case.
	double GetOneNodForceSub(CFEMManage* pFEM, int nVector, long nCase, int nJoint, char cDir) const;

	// --- section stresses (keys: SecStressKeys.h; mm, N, N/mm²) ---
	// The stresses of one girder at one station into m_mapSecStress, which
	// is emptied first: the general or the TU computation by the bridge.
	// bComposite 0 puts every load on the steel section; dStaSection is the
	// station of the section properties (0: dSta); nPlateSide takes the plate
	// before (-1) or after (1) a plate change, else the smaller one.
	void GetSectionStress(long nG, double dSta, int bComposite = 1, double dStaSection = 0.0, long nPlateSide = 0);
	void GetSectionStress_GenGirder(long nG, double dSta, int bComposite, double dStaSection, long nPlateSide);
	void GetSectionStress_TUGirder(long nG, double dSta, int bComposite, double dStaSection, long nPlateSide);
	// The warping parameter α = L·√(G·Kv/(Es·Iw)) of a general girder's
	// section, the very one its bimoment, warping torsion and warping
	// stresses take (the "Alpha" of GetSectionStress): L the panel between
	// the cross members either side of dSta, not the typed cross-beam
	// spacing; the section as GetSectionStress reads it.  0 where the
	// section coefficients form no ratio (a TU girder, no bridge).
	double GetSectionWarpingAlpha(long nG, double dSta, double dStaSection = 0.0, long nPlateSide = 0);
	// 1 when the load effect of the component (4 moment, 0 shear, 5 torsion)
	// counts as positive at the station: all dead load with the larger of
	// the moving-load maximum and minimum; a moment on a single span or
	// exactly at an end abutment is positive.
	int IsPositive(int nComp, long nG, double dSta) const;
	// The value of the last section-stress call under the key; a key it did
	// not write is added with 0.0 and reads 0.0.
	double GetMapValueSecStress(const CString& sKey);
	double GetMapValueSecStress(const char* szKey);

	// --- flange checks (N/mm²) ---
	// The governing combination of each flange: its stress and allowable
	// stress and the web shear and allowable shear that go with it.  Runs
	// GetSectionStress itself and does not empty the map afterwards.
	void GetFlangeStress(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dSigmaAU,
	                     double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
	                     double dStaSection = 0.0, long nPlateSide = 0);
	// Why the last GetFlangeStress has no sound allowable for a flange
	// (0 top, 1 bottom): a compression flange whose free outstand is beyond
	// the code's b/t limit, or whose fixed-point distance l/b is past the end
	// of the lateral-buckling table (a flange the steel stage compresses in
	// either region, the bottom flange in a negative one), or a grade the
	// tables lack.  Empty when its allowable holds.
	CString GetFlangeAllowFault(long nFlange) const { return m_strFlangeFault[nFlange == 0 ? 0 : 1]; }
	// The web's own shear check of the last GetFlangeStress: the web shear
	// of the combination with the largest υ/υa, against the allowable shear
	// raised by that combination's factor (the flanges' governing
	// combinations need not be that one).  Both 0 before a check.
	struct SWebShear
	{
		double dTau = 0.0, dTauA = 0.0;
	};
	const SWebShear& GetWebShearCheck() const { return m_webShear; }
	void GetFlangeStress_GenGirder(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dSigmaAU,
	                               double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
	                               double dStaSection, long nPlateSide);
	void GetFlangeStress_TUGirder(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dSigmaAU,
	                              double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
	                              double dStaSection, long nPlateSide);
	// The combinations of a general girder on the stresses already in the
	// map, with the tension allowable Ft, the top flange's allowables with
	// local buckling Fk and of the bracing table Fb (positive moment), the
	// bottom flange's compression allowable Fc (negative moment) and the
	// allowable shear.  dSteelAU, dSteelAL: the allowables of combination 0
	// (the steel stage) of the top and bottom flange by the sense of their
	// own steel-stage stress, before the hybrid factor; a negative value
	// takes those of the region (Fk or Ft on top, Ft or Fc below).
	void CombineFlangeStress_GenGirder(BOOL bPositive, double Ft, double Fk, double Fb, double Fc, double dTauA,
	                                   double& dSigmaU, double& dSigmaL, double& dSigmaAU, double& dSigmaAL,
	                                   double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
	                                   double dSteelAU = -1.0, double dSteelAL = -1.0);
	// The TU combinations on the stresses already in the map, with the
	// tension allowable T, compression allowable C and allowable shear
	// given; writes the twelve flange-check keys back into the map.
	void CombineFlangeStress_TUGirder(BOOL bPositive, double dAllowT, double dAllowC, double dTauA,
	                                  double& dSigmaU, double& dSigmaL, double& dSigmaAU, double& dSigmaAL,
	                                  double& dTauU, double& dTauL, double& dTauAU, double& dTauAL);
	// The tension and compression allowables of each flange of a TU
	// section.  The stages of a TU girder reverse its flanges: the steel
	// stage hogs a sagging section, the turning-over sags it, so a flange
	// is judged in each entry by the sign of its own stress (tension
	// negative), not by the region's.
	struct STUFlangeAllow
	{
		double dTopT = 0.0, dTopC = 0.0, dBotT = 0.0, dBotC = 0.0;
		// Why an allowable has none (empty where it holds).
		CString strTopT, strTopC, strBotT, strBotC;
	};
	// The four allowables of the last GetFlangeStress of a TU section.
	const STUFlangeAllow& GetTUFlangeAllow() const { return m_TUFlangeAllow; }
	void CombineFlangeStress_TUGirder(BOOL bPositive, const STUFlangeAllow& allow, double dTauA, double& dSigmaU,
	                                  double& dSigmaL, double& dSigmaAU, double& dSigmaAL, double& dTauU,
	                                  double& dTauL, double& dTauAU, double& dTauAL);
	// How far the acting stresses of the section may be scaled before a
	// flange reaches its allowable stress or its combined ratio reaches 1.2;
	// 0 where both flanges are unstressed.  A flange without an allowable
	// (named by GetFlangeAllowFault) reads a ratio of 0 and sets no limit:
	// the other flange gives the factor; with neither flange to judge by
	// the factor is not a number.
	double GetMaxStressRatio(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dRatioU,
	                         double& dRatioL, double& dTauU, double dStaSection = 0.0, long nPlateSide = 0);
	// Why the last GetMaxStressRatio gave no factor (one that is not a
	// number): the plates whose allowable is missing and why, e.g.
	// "상부플랜지 강종 없음, 하부플랜지 강종 없음".  Empty when it gave one.
	CString GetStressRatioFault() const { return m_strRatioFault; }
	// Steps 3 to 6 of the above on given flange stresses, allowables and
	// combined ratios; an allowable that is 0 or not finite marks a flange
	// that cannot be judged.
	static double StressRatioFactor(double dSigmaU, double dSigmaAU, double dSigmaL, double dSigmaAL,
	                                double dRatioU, double dRatioL);

	// --- drawings of the section checks ---
	// The member-force diagram of girder nG between two Bx (null: the girder
	// ends), moved into pDom with its x origin at the start Bx; dMomentScale / 5
	// is the drawing length per kN·m.  Records the envelopes' sign changes in
	// the calculation data (emptied first).  (FemStressMomentDiagram.cpp)
	void OutputOfMomentDiagram(CDavaro* pDom, long nG, double dMomentScale, double dScale,
	                           CPlateBasicIndex* pBxStt = nullptr, CPlateBasicIndex* pBxEnd = nullptr,
	                           long nUnused = 0, BOOL bNoScaleLines = FALSE);
	// Lines across rect at the user's additional check sections, with their names.
	void OutputOfExtraSection(CDavaro* pDom, CDRect rect);
	// The section summary of girder nG: heights times dV, plate thicknesses
	// times dT; it reads the sign changes of the last moment diagram.
	// (FemStressSectionSummary.cpp)
	void OutputOfSectionSummary(CDavaro* pDom, long nG, double dV, double dT, double dScale,
	                            CPlateBasicIndex* pBxStt = nullptr, CPlateBasicIndex* pBxEnd = nullptr,
	                            long nUnused = 0);
	void OutputOfDimSectionSummary(CDavaro* pDom, double y, long nDan, CString sTitle, CDDWordArray& xDraw,
	                               CDDWordArray& xReal, CDDWordArray& values);
	// The three fatigue check sections on their girder.  (FemStressFatiguePos.cpp)
	void OutputOfFatigueCheckPos(CDavaro* pDom, BOOL bTitle, double dTextHeight);

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
	// Named results of the last section-stress call.
	CSecStressMap m_mapSecStress;
	// The flanges' allowable faults of the last flange check (top, bottom).
	CString m_strFlangeFault[2];
	// Both allowables of both flanges of the last TU flange check.
	STUFlangeAllow m_TUFlangeAllow;
	// The web's governing shear of the last flange check.
	SWebShear m_webShear;
	// Why the last stress-ratio factor could not be formed (empty when it was).
	CString m_strRatioFault;

	// What the last general-girder section-stress call found besides its
	// stresses, for the flange check that runs it and reads the same
	// section next: the plates at the section station, the bracing distance
	// and the moment sign at the station.
	struct SectionRead
	{
		long nG = 0;
		double dSta = 0.0, dSec = 0.0;
		long nDir = 0;
		fem_stress::SteelPlates plates;
		bool bFixedDist = false;  // a composite call: dFixedDist is its bracing distance
		double dFixedDist = 0.0;
		bool bPositiveMoment = false;
	};
	// Null unless the last section-stress call was the general-girder one
	// for girder nG at dSta with the section at dSec on plate side nDir.
	const SectionRead* LastSectionRead(long nG, double dSta, double dSec, long nDir) const;

private:
	// The text of GetStressRatioFault for the plates of girder nG's section
	// at dSec taken from plate side nPlateSide (as GetFlangeStress takes
	// them): which flange has no allowable normal stress (bAllowUp, bAllowLo
	// false) and, where a flange has one and still cannot be judged (bUp,
	// bLo false), the web's missing allowable shear.
	CString RatioFault(long nG, double dSec, long nPlateSide, bool bAllowUp, bool bAllowLo, bool bUp, bool bLo) const;

	SectionRead m_lastRead;
	bool m_bLastRead = false;
};
