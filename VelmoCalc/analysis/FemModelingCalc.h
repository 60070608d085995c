#pragma once
// The three-dimensional frame model of the girder system and what it is
// built from: section coefficients of the girders and cross members,
// effective widths, the joint and element numbering and the queries that
// translate Bx, stations and girders into that numbering.
//
// Built on the caller's stack from the data root and the calculation
// manager; owns no model (the manager keeps them).  Every reader of frame
// results counts joints with the one joint filter (ForEachJointBx): on each
// girder, in station order, the cross-member and splice Bx that are joints
// of the model.  The numbering is the contract all readers share.
//
// Units: the bridge data in mm and N; the models in m and kN; the section
// coefficient maps stay in mm (keys: SectionCoeffKeys.h).

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

#include "VelmoCalc/stress/SectionJewon.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDataManage;
class CVelmoCalcStd;
class CDararIzidurApp;
class CPlateGirderApp;
class CPlateBasicIndex;
class CFEMManage;
class CFrameSection;
class CJoint;
class CCalcData;

class CFemModelingCalc
{
public:
	typedef CMap<CString, LPCTSTR, double, double> CSecCoMap;

	CFemModelingCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd);
	virtual ~CFemModelingCalc();
	CFemModelingCalc(const CFemModelingCalc&) = delete;
	CFemModelingCalc& operator=(const CFemModelingCalc&) = delete;

	// --- the frame model build ---
	// Builds one model per frame analysis with its loads and combinations.
	// FALSE (models untouched, a message in GetLastError) on a bridge
	// without a girder of two joints; FALSE with the models built and a
	// message when the lateral-distribution analysis has not been run.
	BOOL MakeFrameModeling();
	long GetFrameAnalysisSize() const;
	CDPoint GetStdAngle() const;
	void MakeJoint(CFEMManage* pFEM);
	void MakeElement(CFEMManage* pFEM);
	void MakeMaterial(CFEMManage* pFEM);
	long MakeFrameSection(CFEMManage* pFEM, long nKind);
	void MakeElementDefineSection(CFEMManage* pFEM, long nSecNum, long nKind);
	void GetGirderFrameSectionArray(std::vector<CSectionJewon>& arr, long nKind);
	void GetCrossBeamFrameSectionArray(std::vector<CSectionJewon>& arr);
	const CString& GetLastError() const { return m_szError; }
	// What keeps the built models from being solved, one text per fault
	// naming the support, girder or member: a girder without a bearing at a
	// support, no bearing fixed along or across the bridge, a member whose
	// section has no stiffness.  Empty when the models can be solved (or
	// none are built).
	void GetFrameModelFaults(CStringArray& arrFault) const;
	// The faults as the one message the frame steps show (at most eight
	// named, the rest counted); empty when there are none.
	CString GetFrameModelFaultText() const;

	// The joint filter: calls fn(girder, Bx) for every joint Bx of the
	// model in numbering order.  Stops early when fn returns false.
	void ForEachJointBx(const std::function<bool(long, CPlateBasicIndex*)>& fn) const;
	static BOOL IsJointBx(const CPlateBasicIndex* pBx);
	// Joints of one girder (by the joint filter).
	long GetQtyJointOnGirder(long nG) const;
	// The joint the build made at a Bx; -1 when the Bx is no joint's.
	long GetJointNoByBx(const CPlateBasicIndex* pBx) const;

	// --- numbering and position queries (all read the kind-0 model where
	// they need records; without models they answer 0, -1, FALSE or null) ---
	void GetJointRangeByGirder(long nG, long& nFirst, long& nLast) const;
	double GetElemRangeByGirder(long nG, long& nFirst, long& nLast) const;
	long GetGirderNoByJointID(long nJoint) const;
	long GetGirderNoByElemID(long nElem) const;
	long GetElemNoAndRatio(long nG, double dSta, double& dRatio) const;
	long GetElemNoAndRatioAtInfK(long nG, double dSta, double& dRatio) const;
	double GetValueOfInfK(long nG, double dSta) const;
	// The factor K of creep, shrinkage and temperature at the station as the
	// stresses take it: the girder's influence-line value; FALSE, with K = 1
	// (the girder taken as statically determinate: the forces' own moments,
	// no secondary ones), where the girder has no solved influence-line
	// model.  K = 0 would drop those moments altogether.
	BOOL GetInfluenceK(long nG, double dSta, double& dK) const;
	double GetStationByElmAndRatio(long nElem, double dRatio) const;
	double GetElemLength(long nElem, BOOL b3D) const;
	double GetElemByCrossBx(CPlateBasicIndex* pBx) const;
	long GetElemNoShoeByJijumBx(CPlateBasicIndex* pBx) const;
	BOOL GetJijumNameOfJoint(long nJoint, CString& szName) const;
	long GetJijumNoOfJoint(long nJoint) const;
	double GetCalcMaxDisplace(long nG1, long nG2) const;
	// The cross member (cross beam or vertical bracing) at (1) or away from
	// (0) supports whose element has the largest moment; null when none.
	CPlateBasicIndex* GetBxCrossBeamMaxMoment(BOOL bJijum) const;
	// Among the cross beams (vertical bracings) whose element has the
	// section of the given Bx's element, the one with the largest moment.
	CPlateBasicIndex* GetBxCrossBeamMaxMomentByMatType(CPlateBasicIndex* pBx) const;
	CPlateBasicIndex* GetBxVBracingMaxMomentByMatType(CPlateBasicIndex* pBx) const;

	// --- section lookups and the steel self-weight factor ---
	int GetPositionBySectionName(CString szName, long& nG, double& dSta, long nKind);
	// The frame section a section name numbers from 1; a name that is no
	// number, or a number beyond the list, reads as the last section.  Null
	// without a model or sections.
	static CFrameSection* GetFrameSectionByName(CFEMManage* pFEM, const CString& szName);
	// Works out the section of every cross beam, girder by girder and along
	// each girder, and calls fn(girder, Bx, I33) with its second moment in
	// mm⁴ rounded to a whole one, until fn returns true.  TRUE when it did.
	BOOL ForEachCrossBeamI33(const std::function<bool(long, CPlateBasicIndex*, double)>& fn);
	double GetStationSecJewon(long nSecNum, long nG, double dSta, long& nSide);
	CFrameSection* GetFrameSectionByPrpty(CFEMManage* pFEM, const CDPoint* pSize, const CString* pGrade) const;
	double CalcBonusRate();

	// --- section coefficients (mm units) ---
	void GetSectionCoefficient(long nG, double dSta, int bEffectSlab, double dStaSlab, long nDir);
	void GetSectionCoefficient(CPlateBasicIndex* pBx, int bEffectSlab, double dStaSlab, long nDir);
	void GetSectionCoefficientCR(CPlateBasicIndex* pBx);
	double GetMapValueSecCo(const CString& szKey) { return m_MapSecCo[szKey]; }
	double GetMapValueSecCoCR(const CString& szKey) { return m_MapSecCoCR[szKey]; }
	double GetSectionCoeffAs(long nKind);
	double GetSectionCoeffI33(long nKind, CPlateBasicIndex* pBx, int nSide);
	double GetSectionCoeffI22(long nKind);
	double GetSectionCoeffK(long nKind);

	double GetThickFlange(CPlateBasicIndex* pBx, long nPart, long nDir) const;
	double GetThickFlange(long nG, double dSta, long nPart, long nDir) const;
	double GetWidthFlange(long nG, double dSta, long nPart, long nDir) const;
	double GetWidthFlange(CPlateBasicIndex* pBx, long nPart, long nDir) const;
	double GetHeightWeb(CPlateBasicIndex* pBx, long nDir) const;
	double GetWidthSlab(long nG, double dSta) const;
	double GetMaxSlabWidth(long nG, double dSta) const;
	// The full slab width (m) over which the attachment load is shared by
	// the girders: the slab at the first girder's first support (0 without
	// girders).
	double GetAttachmentSlabWidth() const;

	static BOOL IsSameI33(double a, double b, double dTol);
	BOOL IsSameSectionBetweenTwoBx(CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2, long nKind);
	CString GetSectionNameByBx(CFEMManage* pFEM, CPlateBasicIndex* pBx, long nKind);
	CFrameSection* GetFrameSectionByI33(CFEMManage* pFEM, double dI33) const;

	// --- frame-model loads and combinations (m, kN; Z upward) ---
	void MakeForcePreDead(CFEMManage* pFEM, long nKind, long& nLC);
	void MakeForcePreDead_Turn(CFEMManage* pFEM, long nKind, long& nLC);
	void MakeForcePostDead(CFEMManage* pFEM, long& nLC);
	// The lateral-distribution model serving a frame element (0 when no
	// section station lies on it).
	long GetHLLNoByElemID(long nElem) const;
	void MakeForceLive(CFEMManage* pFEM, long& nLC);
	void MakeForceWind(CFEMManage* pFEM, long& nLC);
	// TRUE when the wind models hold solved reactions for the frame model:
	// the wind analysis ran in this session, or the project keeps one solved
	// wind model per support it needs (the run mark is not stored).
	BOOL IsWindAnalysed() const;
	void MakeLane(CFEMManage* pFEM);
	void MakeVehicleClass(CFEMManage* pFEM);
	void MakeVehicle(CFEMManage* pFEM);
	void MakeMovingLoad(CFEMManage* pFEM);
	// 1 when a transverse case is a vehicle case (DB, DL, TANK, TRAIL).
	static int IsLiveCombMaxLC(const CString& szName);
	void MakeUZPLoad(CFEMManage* pFEM);
	void MakeUZPCombo(CFEMManage* pFEM);
	void MakeMovingLoadCombo(CFEMManage* pFEM);
	// The load cases and combinations of one frame model, by its kind.
	void MakeLoadsOfKind(CFEMManage* pFEM, long nKind);
	// Appends the k indices of every k-subset of 0 .. n-1, in lexicographic order.
	static void MakeCombinationIndex(long k, long n, std::vector<long>& arr);
	// The bridge-class vehicle number (24, 18, 13) and its live-load table row.
	long GetVehicleNumber() const;
	long GetLiveLoadTableRow() const;
	// The impact factor of the DB and DL loads, 1 + 15 / (L + 40) with the
	// impact span L (mm), at most 1.3, never negative; the bridge's is its
	// shortest span.
	static double GetImpactFactor(double dSpan);
	double GetImpactFactor() const;

	// --- result summaries (after the models are solved, in this order) ---
	void MakeResultData();
	void MakeSummaryOfElementForce();
	void MakeSummaryOfJointForce();
	void MakeMaxMinForceDB();
	void MakeMaxMinForceDL();
	void MakeMaxMinForceMTY();
	void MakeMaxMinForcePeople();
	void MakeMaxMinForceWind();

	// --- result queries (after the summaries) ---
	// The joint nearest along the element at a station; ratio - 1 (negative)
	// when it is the element's end joint.
	long GetJointNoByStation(long nG, double dSta, double& dRatio) const;
	long GetJiganNoByJointID(long nJoint) const;
	long GetShoeJointNoByBx(CPlateBasicIndex* pBx) const;
	int IsRestraintJoint(long nJoint) const;
	CJoint* GetJointMaxForceAtJijum(long nVector, int bPier) const;
	double GetLiveLoadDisplace(int nCase, int nJoint) const;
	// The moving-load model's result set of a live-load reaction (empty for
	// a type it does not know).
	static CString GetLiveLoadReactionName(long nType, long nSide, long nLane);
	double GetLiveLoadReaction(long nType, long nSide, long nLane, long nJoint, int& bFound) const;
	long GetMaxForcePositionOfSection(long nSec, long& nG, double& dSta, int nComp, long nType, int bIndex);
	long GetMaxFatigueIndex(long nType, long& nElem, double& dRatio, long nKind);
	long GetShearChainSu(long nG, long nJointB, long nJointC) const;
	// --- the stud pitch in use (stud report chapter) ---
	// With bEnd the end pitch of the centre-line girder's detail data (its
	// smallest stud spacing); otherwise the pitch of the girder's stud zone
	// over the station, the zones laid one after the other from the girder
	// start (the first 799 entries): on the end of a zone the larger of the
	// two pitches, and at an end bearing the span's zone, not the overhang
	// beyond it; 0 past the layout.
	double GetUseBasePitchByStation(long nG, double dSta, int bEnd) const;
	// Stud rows of the girder's layout runs (count x spacing, from the
	// girder start) on one side of the station.  With bOuter the side
	// towards the girder end its span leads to: in the first span the rows
	// between the girder start and the station, beyond it those between the
	// station and the girder end; without bOuter the other side.  A run the
	// station lies in counts its whole spacings up to the station.
	long GetUseStudSuByStation(long nG, double dSta, int bOuter) const;
	static void RemoveDupTypedArray(CTypedPtrArray<CObArray, CPlateBasicIndex*>& arr);
	void GetBxArrayOfVBracing(CTypedPtrArray<CObArray, CPlateBasicIndex*>& arr);

	// --- effective widths (mm) ---
	BOOL IsPierEffectWidthSlab(long nG, double dSta) const;
	double GetEffectWidthJiganLength(long nG, double dSta) const;
	double GetEffectWidthJiganLength(long nG, long nJigan, BOOL bJijum) const;
	static double GetEffectWidthLambda(double b, double l, BOOL bJijum);
	double GetEffectWidthFlange(long nG, double dSta, BOOL bUpper) const;
	double GetEffectWidthSlab(long nG, double dSta) const;

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
	CSecCoMap m_MapSecCo;
	CSecCoMap m_MapSecCoCR;

private:
	CDararIzidurApp* GetBridge() const;
	CPlateGirderApp* GetGirder(long nG) const;
	// What the dead-load cases before composite action read: the bridge,
	// the calculation data, the steel weight gs (kN/m³, with its self-weight
	// factor) and the turnover flags; FALSE where the model or data is missing.
	struct SPreDeadInputs
	{
		CDararIzidurApp* pBridge = nullptr;
		CCalcData* pCalc = nullptr;
		double gs = 0.0;
		BOOL bTU = FALSE;
		BOOL bCont = FALSE;
	};
	BOOL GetPreDeadInputs(CFEMManage* pFEM, SPreDeadInputs& in) const;
	// The steel weight K (kN/m) of each girder element with a Bx at both
	// ends, in element order: the mean of its section areas of kind nKind
	// at the two ends times gs; pBxS its start Bx.
	struct SGirderSteel
	{
		long nElem;
		CPlateBasicIndex* pBxS;
		double K;
	};
	std::vector<SGirderSteel> GetGirderSteelWeights(CFEMManage* pFEM, long nKind, double gs);
	// What both effective widths read of girder nG at dSta: the girder, its
	// Bx, whether the section is a support one (never on a single span) and
	// the span length; a null Bx where the bridge, the girder or the Bx is
	// missing.
	struct SEffectWidthPlace
	{
		CPlateGirderApp* pGir = nullptr;
		CPlateBasicIndex* pBx = nullptr;
		BOOL bJijum = FALSE;
		double dSpan = 0.0;
	};
	SEffectWidthPlace GetEffectWidthPlace(long nG, double dSta) const;
	BOOL IsTUGir() const;
	// Left and right values by the direction rule: -1 left, 1 right, else the smaller.
	static double ByDirection(double dLeft, double dRight, long nDir);
	double GetDisPrevGirder(long nG, CPlateBasicIndex* pBx) const;
	// The joint Bx of every girder in numbering order, made once for the
	// bridge as its Bx lists stand and shared by every calculator on it
	// until a Bx or a Bx list changes (CPlateBasicIndex::GetEditStamp).
	struct JointTable;
	std::shared_ptr<const JointTable> GetJointTable() const;
	// The joint Bx of one girder in numbering order.
	std::vector<CPlateBasicIndex*> GetJointBxOnGirder(long nG) const;
	CFEMManage* GetFrameModel() const;
	// The zone of a station (1 .. 2n; 2n past the last boundary).
	long GetEffectWidthZone(long nG, double dSta) const;

	CString m_szError;
};

struct CFemModelingCalc::JointTable
{
	const CDararIzidurApp* pBridge = nullptr;
	uint64_t nStamp = 0;
	std::vector<const CPlateGirderApp*> girders;
	// Per girder, the joint Bx in station order.
	std::vector<std::vector<CPlateBasicIndex*>> joints;
	// Per girder, the number of its first joint; one entry more: all joints.
	std::vector<long> first;

	// Made for this bridge, its girders and Bx lists as they now stand.
	bool Fits(CDararIzidurApp* pB, uint64_t nNow) const;
	// Joints of the girders before nG (all of them past the last girder).
	long JointsBefore(long nG) const { return first[(size_t)std::max(0L, std::min(nG, (long)joints.size()))]; }
	long JointsOn(long nG) const
	{
		return nG >= 0 && nG < (long)joints.size() ? (long)joints[(size_t)nG].size() : 0;
	}
};
