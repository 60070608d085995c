#pragma once
// The bridge object every module reaches through CDataManage::GetBridge:
// the stored bridge data plus the two slab-edge lines, the back pointer to
// the data root and the bridge-wide queries.
//
// Archive: the stored bridge block, then the left and the right slab-edge
// line's own girder blocks (created first when missing).

#include "VelmoData/bridge/DararIzidur.h"

#include "common/geometry/Vector.h"

class CDataManage;
class CSlabApp;
class CLineInfo;
class CPlateBasicIndex;

enum SLAB_TYPE
{
	SLAB_LEFT = 0,
	SLAB_RIGHT = 1,
};

class CDararIzidurApp : public CDararIzidur
{
public:
	explicit CDararIzidurApp(CLineInfoApp* pLine);
	~CDararIzidurApp() override;
	CDararIzidurApp(const CDararIzidurApp&) = delete;
	CDararIzidurApp& operator=(const CDararIzidurApp&) = delete;

	void Serialize(CArchive& ar) override;

	void MakeSlab();
	CSlabApp* GetSlab(SLAB_TYPE nType) const;
	CSlabApp* GetSlabLeft() const { return GetSlab(SLAB_LEFT); }
	CSlabApp* GetSlabRight() const { return GetSlab(SLAB_RIGHT); }
	// Re-binds every girder to its alignment line after the set is rebuilt.
	void SetLineInfo();

	CDataManage* GetDataManage() const { return m_pDataManage; }
	void SetDataManage(CDataManage* p) { m_pDataManage = p; }

	// Bridge kind from the global options: 0 plate girder, 1 few main girders, 2 turnover girder.
	long GetBridgeType() const;
	BOOL IsPlateGir() const { return GetBridgeType() == 0; }
	BOOL IsSosuGir() const { return GetBridgeType() == 1; }
	BOOL IsTUGir() const { return GetBridgeType() == 2; }
	BOOL IsTUContinuousSpan() const { return IsTUGir() && m_nQtyJigan > 1; }
	virtual long GetNumberStartGirder() const;
	virtual long GetNumberStartSplice() const;
	long GetAbutSu() const;
	long GetPierSu() const { return m_nQtyJigan + 1 - GetAbutSu(); }
	BOOL IsAbutOnJiJum(long nJijum) const;
	long GetQtyGirder() const { return GetGirdersu(); }
	double GetStationBridgeStt() const { return m_dStationBridgeStt; }
	double GetStationBridgeEnd() const { return m_dStationBridgeStt + GetLengthBridge(); }
	// Plan direction from the bridge start to the bridge end on the alignment.
	CDPoint GetAngleBridgeCenter();
	double GetRadiusMinTotalBridge() const;
	BOOL IsStraightLineTotalBridge() const;
	CString GetStationForStringOutDB(double dSta, long nDec, BOOL bPrefix);
	// Turnover girder bridge: the vertical stiffeners away from the supports
	// keep the gap of the global options below the upper flange.
	void SetInsultionVStiff();
	void SetQtyJijumStiff(long nJijum, long n) { m_nQtyJijumStiff[nJijum] = n; }
	long GetQtyJijumStiff(long nJijum) const { return m_nQtyJijumStiff[nJijum]; }

	// --- member materials, unit weights, welds and scallops (member-kind
	// codes are the rows 0..139 of the member section table; weights in kg,
	// sizes in mm)
	long GetMarkBujeByMarkBujeAndBx(long nMarkBuje, CPlateBasicIndex* pBx) const;
	CString GetMaterial(long nMarkBuje);
	CString GetMaterial(long nMarkBuje, CPlateBasicIndex* pBx, long nA, long nB);
	CString GetMaterialByThick(long nMarkBuje, double dThick);
	// Part of the grade name: -1 letters before the digits, 0 the digits, 1 the rest.
	CString GetMaterialNumber(long nMarkBuje, long nPart);
	void GetRegulationSteelMaterial(long nMarkBuje, CString sGrade, CString& sBase, CString& sSuffix);
	CString GetMaterialSteelSymbol(long nMarkBuje);
	static BOOL IsMaterialBolt(long nMarkBuje);
	static BOOL IsMaterialStudWeld(long nMarkBuje) { return nMarkBuje == 127; }
	static BOOL IsMaterialReBar(long nMarkBuje) { return nMarkBuje == 129; }
	static BOOL IsMaterialBeam(long nMarkBuje);
	static BOOL IsMaterialGirder(long nMarkBuje) { return nMarkBuje >= 0 && nMarkBuje <= 2; }
	static BOOL IsMaterialElbow(long) { return FALSE; }
	static BOOL IsMaterialSleeveForPipe(long) { return FALSE; }
	BOOL IsBolt(long nMarkBuje) { return IsMaterialBolt(nMarkBuje); }
	BOOL IsPlate(long nMarkBuje) { return !IsMaterialBolt(nMarkBuje) && !IsMaterialStudWeld(nMarkBuje) && !IsMaterialReBar(nMarkBuje); }
	// kg/mm³ of the code's grade; 0 when the grade is not in the grade table.
	virtual double GetWeightUnitPlate(long nMarkBuje);
	double GetWeightUnit(long nMarkBuje, CPlateBasicIndex* pBx, CVector vSize);
	double GetWeightUnitKgM(long nMarkBuje, CPlateBasicIndex* pBx, CVector vSize);
	double GetWeightTotal(long nMarkBuje, CPlateBasicIndex* pBx, CVector vSize, long nCount);
	double GetWeightUnitStudBolt(long, CVector) const { return 0.8; }
	double GetWeightUnitExpandedMetal(long, CVector) const { return 9.430727023319616e-7; }
	double GetWeightUnitElbow(long, CVector) const { return 0.0; }
	double GetWeightUnitHBeam(long, CVector) const { return 0.0; }
	double GetWeightUnitSleeveForPipe(long, CVector) const { return 0.0; }
	// Row of the weld table for a piece and its partner; -1 when none.
	long GetIndexBaseWeld(long nMarkBuje, long nPartner, CPlateBasicIndex* pBx);
	// Base scallop of the scallop table row for three pieces; -1 when none.
	long GetIndexBaseScallop(long nMarkBuje, long nBase, long nCorner, CPlateBasicIndex* pBx);
	double GetBoltRad(CString sBoltSize);
	double GetGussetPlateJewon(CPlateBasicIndex* pBx, int nSide, long nItem);
	double GetSlopeApplyBase(int bUpper) const;
	CString GetMarkBuje(long, CPlateBasicIndex*, long, long, int) { return CString(); }
	CString GetMarkWeld(long, CPlateBasicIndex*) { return CString("ERROR"); }
	CString GetMarkWeldDetail(long, CPlateBasicIndex*) { return CString("ERROR"); }

protected:
	// Bolt set: washers, shank by length, nut and head; -1 without a bolt row.
	double GetWeightUnitBolt(long nMarkBuje, CVector vSize);
	double GetWeightUnitStudWeld(long nMarkBuje, CVector vSize);
	double GetWeightUnitReBar(long nMarkBuje, CVector vSize);

public:

private:
	CTypedPtrArray<CPtrArray, CSlabApp*> m_SlabArr;
	CDataManage* m_pDataManage;
	long m_nQtyJijumStiff[kMaxJijum];
};
