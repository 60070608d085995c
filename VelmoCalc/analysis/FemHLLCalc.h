#pragma once
// The transverse analyses of the girder design: the lateral-distribution
// model (a plane frame across the deck at a chosen section, one per
// section), the wind-distribution model (the same frame at a support with
// posts down to the girders' mid-height) and the girder-line (influence)
// model (a continuous beam along one girder over its supports).  They are
// built, loaded and solved here with the frame library's own solver; the
// solved models stay in the calculation manager, whose three-dimensional
// frame model reads their girder reactions as its slab, superimposed,
// crowd, vehicle and wind loads.
//
// Built on the caller's stack from the data root and the calculation
// manager; owns no model.  Units of the models: m and kN, loads per metre
// of bridge (the cross frames are one-metre strips), gravity along -z.
// Positions across the deck are metres from the left slab edge.

#include "VelmoCalc/analysis/FemCalcBase.h"

#include <mfc/Afx.h>

#include <DavaroGeo/Vector.h>

#include <vector>

class CPlateGirderApp;
class CPlateBasicIndex;
class CFEMManage;
class CCombo;
class CHLLLane;
class CHLLLaneUnit;
class CHLLLaneElement;

class CFemHLLCalc : public CFemCalcBase
{
public:
	enum LIVETYPE
	{
		LIVE_DB = 0,  // DB truck: two wheel lines per lane, unit point loads
		LIVE_DL = 1   // DL lane load: one unit strip per lane
	};
	// The section-stations table of the calculation data holds this many.
	static constexpr long kMaxSections = 20;

	CFemHLLCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd);
	~CFemHLLCalc() override;

	// --- the runs (each once until the input steps clear its done flag) ---
	void RunCrossAnalysis();
	void RunWindAnalysis();
	void RunInfluenceAnalysis();
	// Chooses the live-load placement method when it is still undecided (-1):
	// 1 on a straight alignment between the girder ends, else 0.
	void CalcHLiveLoadType();
	CCombo* GetComboByName(CFEMManage* pFEM, const CString& szName) const;
	// "AFTER MAX" and "AFTER MIN" find the combination "AFTER".
	CCombo* GetComboByLCName(CFEMManage* pFEM, const CString& szName) const;
	double GetElemLength(CFEMManage* pFEM, long nElem) const;

	// --- model builders ---
	void MakeJointOnBx(CFEMManage* pFEM, CPlateBasicIndex* pBx, int bWind);
	void MakeJointRestraint(CFEMManage* pFEM, CPlateBasicIndex* pBx);
	void MakeElement(CFEMManage* pFEM, int bWind);
	void MakeMaterial(CFEMManage* pFEM);
	void MakeFrameSection(CFEMManage* pFEM);
	void MakeJointOnGir(CFEMManage* pFEM, long nG);
	void MakeElementOnGir(CFEMManage* pFEM, long nG);
	long MakeFrameSectionOnGir(CFEMManage* pFEM, long nG);
	void MakeElementDefineSectionOnGir(CFEMManage* pFEM, long nSecNum);
	static BOOL IsSameI33(double a, double b, double dTol);

	// --- load placement on the cross frames (m, kN) ---
	void AddTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC, CString szName);
	void AddPointForceAtLeft(CFEMManage* pFEM, double x, CVector vForce, long nLC, CString szName);
	BOOL AddUnitPointForceAtLeft(CFEMManage* pFEM, double x, long nLC, CString szName);
	BOOL AddUnitTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, long nLC, CString szName);
	long GetLoadApplyMemberCount(CFEMManage* pFEM) const;
	BOOL IsLeft(CPlateBasicIndex* pBx, double x) const;
	static double GetWindLoad(double B, double D, double H);
	void SetWindLoadForce(long nJijum);

	// --- load cases of the lateral-distribution and wind models ---
	void MakeForcePreDeadLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeForcePostDeadLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeForceLiveLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long n, long& nLC, LIVETYPE nType);
	BOOL SetDBDLLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long nSide, double dStt, double dEnd, long nLC,
	                 CHLLLaneUnit* pUnit, long nLanes, LIVETYPE nType);
	void InsertPreLane(CFEMManage* pFEM, CHLLLane* pLane, CHLLLaneUnit* pUnit, long nIdx, long nLC,
	                   LIVETYPE nType);
	void MakeForceLivePeople(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC);
	void MakeForceLiveTank(CFEMManage* pFEM, CPlateBasicIndex* pBx, long n, long& nLC);
	void MakeForceLiveTrailer(CFEMManage* pFEM, CPlateBasicIndex* pBx, long n, long& nLC);
	void MakeForceWindLoad(CFEMManage* pFEM, long nJijum);
	void MakeForceInfK(CFEMManage* pFEM);

	// The lateral-distribution sections of a method (0 one typical section,
	// 1 cross-slope changes, 2 width changes, 3 either).
	void SetHLsu(long nMethod);
	// The section Bx the last SetHLsu chose (also kept in the calculation data).
	const std::vector<CPlateBasicIndex*>& GetSectionBx() const { return m_arrSectionBx; }
	// The text of the last failed solve (empty after a good run).
	const CString& GetLastError() const { return m_szError; }

private:
	void Progress(int nPos);
	void ShowProgress(BOOL bShow, int nMax = 100);
	void StatusText(const CString& sz);
	// Empties a model and writes its header.
	static void PrepareModel(CFEMManage* pFEM, long nKind, const CString& szTitle);
	// Solves a model; on failure shows the message, clears the done flag
	// through pfnClear and ends the progress.  TRUE when solved.
	BOOL SolveModel(CFEMManage* pFEM, void (CCalcData::*pfnClear)(int));
	// The element under x (x_i <= x < x_j) among the first nCount; -1 none.
	long FindElementAt(CFEMManage* pFEM, double x, long nCount) const;
	// A new load case: its name (and description) at index nLC, records for it.
	static void AddCaseName(CFEMManage* pFEM, long nLC, const CString& szName, const CString& szComment = "");
	// Adds the lane elements to pUnit (where given) and loads them on case
	// nLC: a DB lane its two wheel lines, a DL lane its strip.
	void LoadLaneElements(CFEMManage* pFEM, const std::vector<CHLLLaneElement>& arr, CHLLLaneUnit* pUnit, long nLC,
	                      LIVETYPE nType);

	std::vector<CPlateBasicIndex*> m_arrSectionBx;
	CString m_szError;
	BOOL m_bProgressShown = FALSE;
};
