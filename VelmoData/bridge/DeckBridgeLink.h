#pragma once
// The deck data's view of the live bridge: answers the deck queries from
// the data root's bridge, its girders and cross members.  The data root
// builds one and hands it to its deck data.

#include "VelmoData/deckdata/RimvoBridge.h"

class CDataManage;
class CPlateGirderApp;

class CDeckBridgeLink : public CRimvoBridge
{
public:
	explicit CDeckBridgeLink(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

	SlabDims GetSlabDims() const override;
	CLineInfo* GetLine() const override;
	long GetGirdersu() const override;
	long GetQtyJigan() const override;
	BOOL IsTUGir() const override;
	double GetRadiusMinTotalBridge() const override;
	double GetStationBridgeStt() const override;
	double GetLengthStartOverhang() const override;
	double GetDisBridgeSttToSlabStt() const override;
	double GetLengthSlab() const override;
	double GetDisSlabLeftAct(double dSta) const override;
	double GetDisSlabRighAct(double dSta) const override;
	double GetWidthAct(double dSta) const override;
	std::vector<CDPoint> GetXySlabAct(double dSta) const override;
	bool GetXySss(long nKind, CDPoint* pts) const override;
	void GetXyFrontCantilever(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bLeft) const override;
	double GetBlockOutWidthOption(BOOL bStt) const override;

	double GetSSS(long nG, long nKind, double dShift = 0.0) const override;
	CDPoint GetAAA(long nG, long nKind) const override;
	CDPoint GetAAAByDis(long nG, long nKind, double dDis) const override;
	double GetStationBySc(long nG, double dSta, double dDis, CDPoint vAng) const override;
	double GetLengthDimType(long nG, double dSta1, double dSta2, double dDis) const override;
	CPlateBasicIndex* GetBxOnJijum(long nG, long nJijum) const override;
	double GetStationOnJijum(long nG, long nJijum) const override;
	double GetGirderOffset(long nG) const override;
	long GetQtyCrossSectionTotal(long nG) const override;
	CDPoint GetAngleStt(long nG) const override;
	CDPoint GetAngleEnd(long nG) const override;
	double GetHeightTaper(long nG, double dSta) const override;
	CDPoint GetXyGirderDis(long nG, double dSta, double dDis, CDPoint vAng) const override;
	void GetStudSpacings(long nG, double* pDis20) const override;
	std::vector<CPlateBasicIndex*> GetBxList(long nG, BxKind nKind) const override;
	CPlateBasicIndex* GetBxMatchByCrossBeam(long nG, CPlateBasicIndex* pBx) const override;
	CDPoint GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bFirst) const override;
	BOOL IsCrossBeamBxHasHunch(CPlateBasicIndex* pBx) const override;
	void GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pts10, BOOL bTU) const override;
	double GetSlabHunchSlope() const override;
	BOOL IsCantileverHunch() const override;
	double GetBlockOutDepthBelowSlab(BOOL bStt) const override;
	CDPoint GetMatchRebarPointDom(CPlateBasicIndex* pBx, CDPoint pt, double dSlope, double dCover) const override;
	CPlateBasicIndex* GetCrossBeamBxByNo(long nG, long n) const override;
	double GetStationCenterLine(long nG, double dSta, double dDis, CDPoint vAng) const override;
	double GetWidthCrossBeamFlangeLower(CPlateBasicIndex* pBx) const override;
	CDPoint GetAngleOffset(long nG, double dSta, CDPoint vAng, double dLen) const override;

	double GetBxStation(CPlateBasicIndex* pBx) const override;
	CDPoint GetBxAngle(CPlateBasicIndex* pBx) const override;
	long GetBxGirder(CPlateBasicIndex* pBx) const override;
	long GetBxCrossBeamNumber(CPlateBasicIndex* pBx) const override;
	long GetBxSelfCount(CPlateBasicIndex* pBx) const override;
	long GetNumberJijumByBx(CPlateBasicIndex* pBx) const override;
	CrossBeamInfo GetCrossBeamInfo(CPlateBasicIndex* pBx) const override;
	double GetThickSlabLeft() const override;
	double GetSttExpansionJointHeight() const override;
	double GetThickSlabAndPaveByDis(CPlateBasicIndex* pBx, double dDis) const override;
	double GetDisFrontPlateWebToWeb(long nG, CPlateBasicIndex* pBx) const override;
	double GetLengthSharpOnBx(long nG, CPlateBasicIndex* pBx) const override;
	double GetThickWebAtBx(long nG, CPlateBasicIndex* pBx) const override;
	double GetWidthSlabHunchCB(CPlateBasicIndex* pBx) const override;
	BindConcDims GetBindConcDims() const override;
	double GetGirderEndChamferAngle() const override;
	double GetFckBindConc() const override;
	CLineInfo* GetLineByName(const CString& sName) const override;
	CPlateBasicIndex* GetBxGirderEnd(long nG, BOOL bStt) const override;
	double GetElevationFlangeCamber(long nG, double dSta) const override;
	double GetElevationDomForExtLine(long nG, CPlateBasicIndex* pBx) const override;
	std::vector<double> GetWebThicknessesAtChanges(long nG) const override;
	double GetThickWebByStation(long nG, double dSta) const override;
	long GetGuardFencesu() const override;
	CGuardFenceRebar* GetGuardFenceRebar(long n) const override;
	double GetDisGirderToGirder(long nG, CPlateBasicIndex* pBx) const override;

private:
	CPlateGirderApp* Girder(long nG) const;
	CDataManage* m_pDataManage;
};
