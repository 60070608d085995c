#pragma once
// The deck-slab design object: designs the concrete deck transversely for a
// 1 m strip.  It keeps no project data of its own: it reads the bridge, the
// girders, the barrier records and the design calculation record through the
// data root, and writes its results back into that record (through the named
// places of DeckRecord.h), into caller-owned result maps and text lines, and
// into the few members below.  The calculation manager owns one; report
// pages, sheets and the design itself also make short-lived ones on the
// stack.  Units: mm, N, N.mm, N/mm³ unless a line says otherwise.
//
// Slab part 0 left cantilever, 1 right cantilever, 2 slab between the
// girders; slab edge 0 left, 1 right.
//
// A design pass: SetSlabMinThick(0..2); the dead loads of the parts; the
// loads SetLiveLoad(0), (1), SetLiveLoadCenter, SetCollisionLoad(0), (1),
// SetWindLoad(0), (1), SetCentriodLoad(0..2); SetLoadComposite(0..2); then
// the rebar, crack and interior-support checks.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

#include <functional>

class CDataManage;
class CDPointArray;
class CDoubleArray;
class CVelmoCalcStd;
class CPlateBasicIndex;
class CFEMManage;
class CLongArray;

class CCalcFloor
{
public:
	using DeckMap = CMap<CString, LPCTSTR, double, double>;
	// Shows a message of the design to the person (the input step on the GUI
	// thread, the report worker into its output); none set: nothing shown.
	using Notifier = std::function<void(const CString&)>;

	explicit CCalcFloor(CDataManage* pDataManage);
	virtual ~CCalcFloor() = default;
	CCalcFloor(const CCalcFloor&) = default;
	CCalcFloor& operator=(const CCalcFloor&) = default;

	void SetNotifier(Notifier fn) { m_fnNotify = std::move(fn); }

	// ---- slab edges ----
	// Profile type of the barrier at slab edge 0 or 1: 0 to 8, 99 (no
	// barrier to design) or 100 (not supported; also any other edge).  Sets
	// m_nTypeHDanOuter and m_dUnitWeightConc; a reduced type-7 profile is
	// rewritten in the barrier record into the ordinary type-7 outline.
	long GetGuardWallType(long nEdge);
	// Records where barriers, median and walkways lie for case 0 to 19;
	// answers the number of barrier and median sections (0, nothing
	// written, for a case outside the range).
	long SetFloorStatus(long nCase);

	// ---- thickness and design lengths ----
	void SetSlabMinThick(long nPart);

	// ---- dead loads ----
	// Dead-load text lines: four per load row (description, weight kN,
	// lever m, moment kN.m), then the total weight and moment on a
	// cantilever.  Answer the barrier type (the centre answers 0).
	long CalcSlabLeftDeadLoad(CStringArray& arrCells);
	long CalcSlabRightDeadLoad(CStringArray& arrCells);
	long CalcSlabCenterDeadLoad(CStringArray& arrCells);
	// Rerun the part's dead load; answer m_dMomentPreDead / m_dMomentPostDead.
	double CalcCantileverPreDeadLoad(long nPart);
	double CalcCantileverPostDeadLoad(long nPart);
	// Barrier weight per metre (N) and its centroid from the left slab edge (mm).
	int GetCalcGuardRail(CPlateBasicIndex* pBx, double& dPos, double& dWeight, int bLeft);
	// Median weight per metre (N); 0 when the median record is missing.
	int GetCalcJungBunDe(CPlateBasicIndex* pBx, double& dWeight);

	// ---- loads and their combination ----
	void SetLiveLoad(long nEdge);
	void SetLiveLoadCenter();
	void SetCollisionLoad(long nEdge);
	void SetWindLoad(long nEdge);
	void SetCentriodLoad(long nPart);
	void NoneWalkLoad(long nPart);
	void WalkLoad(long nPart);
	void SetDataInitInnerSlab();
	void SetLoadComposite(long nPart);
	void SetLoadCompositeCantilever(long nPart);
	void SetLoadCompositeCenter();
	// Every design load and its combination, in the order of a design pass:
	// the rebar step and the text step both start from these loads.
	void SetDesignLoads();
	void SetFloorExperienceDesign();

	// ---- prestressed deck ----
	// The jacking stress, losses, effective force and fibre stresses at the
	// design section of slab portion nPart by the code formulas, with the
	// section values and dead-load moments, into map (53 keys).  Reruns the
	// dead loads of that portion.
	void CalcPreStress(DeckMap& map, long nPart);

	// ---- transverse tendon geometry (the profile is rebuilt on every call) ----
	// Tendon length (mm) from the left anchorage to design section nType: 0
	// left cantilever, 1 right cantilever, 2 slab centre; 3 the whole tendon
	// from the end of the straight run at the left anchorage to the vertical
	// through the end of the right one.
	double CalcPrestressLength(long nType);
	// Sum of the angle changes (radians) from the left anchorage to section
	// nType 0 to 2 (any other value: the section at x = 0).
	double CalcPrestressTotAngle(long nType);
	// The tendon's length (mm) and sum of angle changes (rad) along its
	// profile from the jacking end to the design section of the portion:
	// from the right anchorage, or from the left one when the fixed end of
	// the analysis is on the right.  0 without a tendon.
	void GetJackingPath(long nPart, double& dLength, double& dAngle);
	// Tangent points from ptOut to the circle: 0 inside (outputs untouched),
	// 1 on it (both ptOut), 2 otherwise.
	long GetTangentCircle(CDPoint ptOut, CDPoint ptCen, double dR, CDPoint& ptTan1, CDPoint& ptTan2);
	// Transition points of the anchorage model from left to right and the
	// inclination of each leg between them (one fewer).
	void GetTransPointDistance(CDPointArray& arrPoint, CDoubleArray& arrAngle);
	// Lengths of the legs from section nType (0 left, 1 middle, 2 right
	// flange tips) to the last transition point; empty when the first
	// point lies right of the section.
	void ReSetTendonDistance(CDPointArray& arrPoint, long nType, CDoubleArray& arrDis);
	// Widest upper flange of the first girder and the web there.
	void SeekFlange_Web(double& dWidthFlange, double& dThickWeb);
	double GetDistance(CDPoint& pt1, CDPoint& pt2);
	double GetLengthArcBy3Point(CDPoint ptCen, CDPoint ptStt, CDPoint ptEnd);

	// ---- rebar, crack and interior-support checks ----
	// Mode 1: the empirical design only; otherwise the rebar check of the part.
	void SetCantileverRebar(long nPart, long nMode);
	void SetCantileverCrack(DeckMap& map, long nSide);
	// Least thickness (mm) of the part below which the deflection is to be computed.
	double GetCantileverDroop(long nSide) const;
	void SetInnerJijumRebar();
	void CalcCantileverInnerPositionCheck(DeckMap& map);

	// ---- checks of the prestressed deck (not designed here yet) ----
	void CalcPreStressLoss(CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart);
	void CalcPreStressCheck(CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart);
	void CalcCantileverUltimateLoadCheck(CVelmoCalcStd* pCalcStd, DeckMap& map, long nSide);
	void CalcCantileverFixedCheck(DeckMap& map);
	void SetCantileverUltimateLoad(long nSide, DeckMap& map);
	void DesignExpansionJointUltimateLoad(DeckMap& map);
	void SetAnchorageRebar();

	// ==== prestressed deck: the model checks, ultimate strength, end slab and anchorage ====
	// Elements of the cantilever model at the design section of slab portion nPart
	// (appended to arrElem); the governing signed force of a named load
	// case there (component 1 is the bending moment, kN.m); 0 when the case
	// or an element's result is missing.
	void GetElementIndex_Cantilever(CFEMManage* pFEM, long nPart, CLongArray& arrElem);
	double GetMemberForce(CFEMManage* pFEM, const CString& szCase, long nComponent, long nPart, BOOL bFarEnds);
	// Kept for the deck texts; designs nothing and leaves the map as it is.
	void DesignFixingPlate(DeckMap& map);
	// Area (mm²) of the bar of nominal diameter nDia (13 ... 35); 0 for any other.
	double AreaReturn(long nDia);

protected:
	// The tendon's path for the friction loss at the design section of the
	// portion: the length of its legs from the section to the right end (mm)
	// and the sum of their inclinations (rad).
	virtual void GetFrictionPath(long nPart, double& dLength, double& dAngle);
	// The largest upper-flange width of the first girder and its web
	// thickness (mm), for the design span of the slab portions.
	virtual void GetFlangeWebOfFirstGirder(double& dWidthFlange, double& dThickWeb);

public:
	// ==== end of the model checks block ====

	CDataManage* m_pDataManage;
	double m_dMomentPreDead[3];   // dead load before composite action, by part (N.mm)
	double m_dMomentPostDead[3];  // dead load after composite action, by part (N.mm)
	long m_nTypeHDanOuter;        // section type of the outermost section last classified
	double m_dUnitWeightConc;     // concrete unit weight of that edge's barrier (N/mm³)

protected:
	// Unit weight of a barrier (1) or median (2) section: plain concrete
	// where the record asks for it, reinforced concrete otherwise.
	void GetAppConcreteEC(long nTypeHDan);

	void CalcSlabLeft(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW, double& dLoad, double& dMoment);
	void CalcSlabRight(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW, double& dLoad, double& dMoment);
	void CalcGuardLeftType0(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType1(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType2(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType3(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType4(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType5(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType6(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType7(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType8(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType99(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardLeftType100(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType0(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType1(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType2(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType3(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType4(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType5(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType6(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType7(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType8(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType99(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void CalcGuardRightType100(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	void GetCalcGuardType1(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType2(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType3(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType4(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType5(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType6(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType7(double& dPos, double& dWeight, double dW, int bLeft);
	void GetCalcGuardType8(double& dPos, double& dWeight, double dW, int bLeft);

	// ---- cantilever dead-load engine (both edges share the block tables) ----
	// Rows, moments and totals of slab edge 0 or 1 for barrier type nType.
	void CalcGuardEdge(long nEdge, long nType, CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	// The slab's own rows of slab edge 0 or 1; dLoad set, dMoment added to.
	void CalcSlabEdge(long nEdge, CPlateBasicIndex* pBx, CStringArray& arrCells, double& dLoad, double& dMoment);
	// Calls the type operation of the edge for type 0 to 8, 99 or 100; any other type calls nothing.
	void CallGuardType(long nEdge, long nType, CPlateBasicIndex* pBx, CStringArray& arrCells, double dW);
	// ---- end of the dead-load engine ----

	// The notifier's message, when one is set.
	void Notify(const CString& sText) const
	{
		if (m_fnNotify)
			m_fnNotify(sText);
	}

private:
	Notifier m_fnNotify;
};
