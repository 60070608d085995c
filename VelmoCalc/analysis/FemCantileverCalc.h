#pragma once
// The transverse model of the concrete deck with its girders: a plane frame
// one metre long, cut across the deck at one cross-beam position, with the
// slab as tapered concrete members, each girder as a small steel frame hung
// under the slab by constraints, fixed supports at the girder bottoms, the
// transverse tendons, creep data, one construction stage and every load
// case and combination of the deck design.  Built here and held by the
// calculation manager as its cantilever model; the deck design steps write
// it as MIDAS input and read the results back.
//
// Units of the model: m, kN (unit text "KN"); x across the deck from the
// left slab edge, z upward, y the bridge direction.

#include "VelmoCalc/analysis/FemCalcBase.h"

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/Vector.h>

#include <vector>

class CPlateBasicIndex;
class CFEMManage;
class CHLLLane;
class CHLLLaneElement;
class CHLLLaneUnit;

class CFemCantileverCalc : public CFemCalcBase
{
public:
	CFemCantileverCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd);
	~CFemCantileverCalc() override;

	// Builds the model (the argument has no effect).  FALSE, with a message
	// and no cantilever model, when no modelling position exists.
	BOOL MakeCantileverModeling(long nOption);
	// The deck's transverse section at a Bx: its area (mm²) and perimeter (mm).
	double GetHDanArea(CPlateBasicIndex* pBx);
	double GetHDanAreaLength(CPlateBasicIndex* pBx);
	const CString& GetLastError() const { return m_szError; }

	// --- the steps, public for their tests ---
	CPlateBasicIndex* GetModelingPosition();
	BOOL IsTaper(CPlateBasicIndex* pBx);
	void MakeJointData(CFEMManage* pFEM, CPlateBasicIndex* pBx);
	void MakeElementData(CFEMManage* pFEM, CPlateBasicIndex* pBx);
	void MakeMaterialData(CFEMManage* pFEM);
	void MakeFrameSectionData(CFEMManage* pFEM, CPlateBasicIndex* pBx);
	void MakeGroupData(CFEMManage* pFEM);
	void MakeTDMData(CFEMManage* pFEM);
	void MakeTDNData(CFEMManage* pFEM, CPlateBasicIndex* pBx);
	void MakeTendenLoad(CFEMManage* pFEM);
	void MakeContructionStage(CFEMManage* pFEM);
	CDPoint GetXyTensionBar(CPlateBasicIndex* pBx, int bLeft);
	// The left (bLeft set) or right tendon anchor in the model's frame: x in m
	// from the left slab edge, and z, m, its level below the slab top
	// (negative), as the tendon profile takes its points.
	CDPoint GetTendonAnchorInModel(CPlateBasicIndex* pBx, int bLeft);
	void GetSlabElemNum(CFEMManage* pFEM, long& nStt, long& nEnd) const;
	// Narrows the slab members nStt..nEnd (0-based) to those between the
	// tendon anchors at xL and xR (m from the left slab edge).
	void GetTendonElements(CFEMManage* pFEM, double xL, double xR, long& nStt, long& nEnd) const;
	// Tendons per metre strip and their edge distance (mm) for a spacing s.
	static void GetTendonLayout(double s, long& n, double& e);

	// Loads (Part of the deck design's cases and combinations).
	void MakeSlabSelfLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakePostSelfLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakePeopleLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeWindLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeCrashLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeLiveLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeTankLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeTrailerLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeCentrifugalLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	long GetElementIndexFromDistance(CFEMManage* pFEM, double x);
	// The smallest curve radius (m) the bridge touches; 0 on a straight.
	double GetRadius();
	void CalcCarLoad(double* pLoad, double* pSpan);
	void GetUnitCentrifugalLoad(double* pLoad, double* pSpan);
	void SeekFlange_Web(double& dFlangeW, double& dWebT);
	// The DB rear wheel load (kN) of the bridge grade, from the live-load
	// table: 96 for DB-24, 72 for DB-18, 54 for DB-13.5.
	double GetWheelLoad() const;
	// A tank trailer wheel on the metre strip (kN): the trailer's heaviest
	// wheel load of P1 to P3 with the trailer's impact, reckoned as a DB
	// wheel is (times its tyre's contact length).
	double GetTrailerWheelLoad() const;
	int SetDBLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long nG, double dStt, double dEnd, long& nLC,
	              CHLLLaneUnit* pUnit, long nTrucks, const CString& szName, const CString& szGroup);
	void InsertPreLane(CFEMManage* pFEM, CHLLLane* pLane, CHLLLaneUnit* pUnit, long k, long nLC,
	                   const CString& szName, const CString& szGroup);
	int SetCentrifugalLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long nG, double dStt, double dEnd, long& nLC,
	                       CHLLLaneUnit* pUnit, long nTrucks, const CString& szName, const CString& szGroup,
	                       const double* pSpan, const double* pH, const double* pM);
	void InsertPreLaneCentri(CFEMManage* pFEM, CHLLLane* pLane, CHLLLaneUnit* pUnit, long k, long nLC,
	                         const CString& szName, const CString& szGroup, const double* pSpan, const double* pH,
	                         const double* pM);
	int AddPointForceMomentAtLeft(CFEMManage* pFEM, double x, long nLC, CVector vForce, CVector vMoment,
	                              const CString& szName, const CString& szGroup);
	// The sign of the centrifugal loads from the first curve's direction.
	double GetCentrifugalSign() const;

	// Load placement (relative positions on the slab members).
	void AddTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC, CString szName,
	                        CString szGroup, int bRelative);
	void AddPointForceAtLeft(CFEMManage* pFEM, double x, CVector vForce, long nLC, CString szName, CString szGroup);
	BOOL AddUnitPointForceAtLeft(CFEMManage* pFEM, double x, long nLC, CString szName, CString szGroup,
	                             double dMagnitude);
	BOOL AddUnitTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, long nLC, CString szName, CString szGroup);
	long GetLoadApplyMemberCount(CFEMManage* pFEM) const;
	BOOL IsLeft(CPlateBasicIndex* pBx, double x) const;
	static double GetWindLoad(double B, double D, double H);
	void SetWindLoadForce(long nJijum);

private:
	double GetElemLength(CFEMManage* pFEM, long nElem) const;
	void AddJointData(CFEMManage* pFEM, const CDPoint& pt, double z, long nKind, long nGirder);
	void OpenCase(CFEMManage* pFEM, long nLC, const CString& szName, bool bDead);
	double WheelLoadAt(double x) const;
	// The trucks of one lane unit, DB or centrifugal: nTrucks side by side in
	// the stretch, lanes as wide as the stretch gives them (bUserWidth: the
	// user's lane width where the input asks for it); 0 when fewer fit.
	int LoadStretchTrucks(CFEMManage* pFEM, long nG, double dStt, double dEnd, long nLC, CHLLLaneUnit* pUnit,
	                      long nTrucks, const CString& szName, const CString& szGroup, bool bUserWidth,
	                      const double* pSpan, const double* pH, const double* pM);
	// The trucks of unit k of pLane added again to pUnit and case nLC.
	void InsertPreviousTrucks(CFEMManage* pFEM, CHLLLane* pLane, CHLLLaneUnit* pUnit, long k, long nLC,
	                          const CString& szName, const CString& szGroup, const double* pSpan, const double* pH,
	                          const double* pM);
	// Appends the trucks to pUnit and loads them on case nLC: without pSpan
	// the DB wheel loads, with it the centrifugal force pH and moment pM of
	// the span zone at each truck's centre.
	void LoadTrucks(CFEMManage* pFEM, const std::vector<CHLLLaneElement>& trucks, CHLLLaneUnit* pUnit, long nLC,
	                const CString& szName, const CString& szGroup, const double* pSpan, const double* pH,
	                const double* pM);

	CDPoint m_xyOrigin;
	long m_nJoint = 0;
	std::vector<long> m_nWebJoint;
	double m_dCarLoad[3] = {0.0, 0.0, 0.0};
	double m_dCarSpan[2] = {0.0, 0.0};
	BOOL m_bProgressShown = FALSE;
	CString m_szError;
};
