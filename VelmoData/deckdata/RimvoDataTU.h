#pragma once
// Deck data of a TU-girder bridge: the reinforcement of the binding concrete
// ("구속콘크리트") that encases each girder's upper flange, a block of width
// b and thickness h per girder running from C1 before the girder start to
// C2 beyond its end.  It keeps what the binding-concrete rebar step enters,
// the spacing table of the transverse bars of every girder, and what the
// generation derives from them: the plan bars (RimvoDataTULayout.cpp), the
// bar shapes (RimvoDataTUShapes.cpp), the bar list (RimvoDataTUSchedule.cpp)
// and the mark positions (RimvoDataTUMarks.cpp).  The data root owns one and
// archives it last.
//
// Per-girder members hold kMaxGirders slots (three chamfer slots a girder);
// the generation handles girders 0 .. kMaxGirders - 1 only.  A girder whose
// line "G%d" is missing from the alignment set gets no bars, shapes or
// marks.  The bridge is read through the link the data root hands over
// (CRimvoBridge); the deck data through SetDeckData.  Without the bridge
// (m_pDB null) or the link every query answers 0 and the generation makes
// nothing.
//
// Archive: int class version (written as 1).  Version 0 (files saved before
// the binding-concrete bars were kept) holds nothing more: reading it leaves
// every member at its default.  Version 1 follows with: the bar list (count,
// bars); for each of the 20 girder slots the plan bars, the skew bars at the
// start and at the end and the spacing table; an inner version word (4);
// the longitudinal and the cross-section shape lists; from inner version 1
// the spacings, covers, diameters and anchor dimensions and the count of
// hand-added bars; from 3 the hunch and anchor settings (older: no hunch
// bars); from 2 the 60 chamfer slots at the start and at the end; from 4
// the hunch bars of the 20 slots.  Older anchor names ("앵커철근_좌G1",
// "앵커철근_우G1") are renamed to "앵커철근_G1_1" / "앵커철근_G1_2" on
// reading.  Ad is kept as read whatever the inner version.

#include "VelmoData/deckdata/RebarRecords.h"

#include <DavaroGeo/DPointArray.h>
#include <QzBaseConc/BasicConcInfo.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <mfc/Afx.h>
#include <mfc/Collections.h>

#include <memory>
#include <utility>
#include <vector>

class CDataManage;
class CDararIzidurApp;
class CLineInfo;
class CRimvoBridge;
class CRimvoData;

class CRimvoDataTU : public CBasicConcInfo
{
public:
	static constexpr int kVersion = 1;
	// Inner version word written behind the class version.
	static constexpr int kInnerVersion = 4;
	static constexpr int kMaxGirders = 20;

	using ShapeList = std::vector<_REBAR_SHAPE>;
	using MarkList = std::vector<std::pair<CString, CDPointArray>>;

	explicit CRimvoDataTU(CDataManage* pDataManage);
	~CRimvoDataTU() override;
	CRimvoDataTU(const CRimvoDataTU&) = delete;
	CRimvoDataTU& operator=(const CRimvoDataTU&) = delete;

	void Serialize(CArchive& ar) override;
	// Every value the user enters back to its default.
	void SetDataDefault();

	CDataManage* GetDataManage() const { return m_pDataManage; }
	void SetDeckData(CRimvoData* pDeck) { m_pDeckData = pDeck; }
	CRimvoData* GetDeckData() const { return m_pDeckData; }
	void SetBridgeLink(std::shared_ptr<CRimvoBridge> pLink) { m_pBridgeLink = std::move(pLink); }
	// The link while a bridge is set; null otherwise.
	CRimvoBridge* GetBridgeLink() const;

	// ---- Station queries (RimvoDataTU.cpp).
	CLineInfo* GetLineInfo(long nG) const;
	double GetStaAtGir(double dSta, CDPoint vAng, long nG) const;
	double GetStaMainRebar(BOOL bStt, long nG, BOOL bNoCover) const;
	double GetRangeMainRebar(long nG, int nUnused = 0) const;
	double GetLengthSkewTriangle(long nG, BOOL bStt) const;
	double GetStaMainRebarExceptSkew(BOOL bStt, long nG) const;
	CDPoint GetXySkewRange(long nG, BOOL bStt, BOOL bLeft) const;
	double GetMaxWebT(long nG) const;
	// The web a bar next to it stops at: the largest thickness of the web
	// changes, or, on a girder whose web is one plate (no change Bx), that
	// plate at the station.
	double GetWebTNearBar(long nG, double dSta) const;

	// ---- Plan layout (RimvoDataTULayout.cpp).
	void MakeDimArr();
	void MakeDimArrSub(long nG);
	// The spacing table of a bar range of length dL with the basic spacing
	// dS and the end-zone length dEndZone.
	static CDPointArray MakeDimTable(double dL, double dS, double dEndZone);
	void MakePlanMainRebarTU();
	void MakePlanSabogangRebarTU();
	void MakePlanHunchRebarTU();

	// ---- Bar shapes (RimvoDataTUShapes.cpp).
	void MakeShapeBeryukRebarTU();
	void MakeShapeStrupRebarTU();
	// Copies of a shape's points; empty for an unknown name.  A girder index
	// beyond the shape lists throws std::out_of_range.
	CDPointArray GetRebarShapeByJongName(long nG, CString sName);
	CDPointArray GetRebarShapeByStrupName(long nG, CString sName) const;

	// ---- Bar list (RimvoDataTUSchedule.cpp).
	void MakeRebarJewonTU();
	double GetRebarWeightTotal() const;
	// Plan area in mm² of the blocks of every girder (the bar list's).
	double GetAreaSlab() const;
	BOOL AddRebar();
	// Deletes the first record with that mark; an added bar ("ADD…")
	// gives its number back as the deck data's DeleteRebar does.  FALSE
	// when no record carries the mark.
	BOOL DeleteRebar(CString sMark);

	// ---- Mark positions (RimvoDataTUMarks.cpp).  The operations only
	// append; emptying a girder's list is the caller's.
	void MakeRebarMarkPosPlanTU(long nG, double dScale);
	void MakeRebarMarkPosJongTU(long nG, double dScale);
	void MakeRebarMarkPosCrossTU(long nG, double dScale);
	CDPointArray GetArrMarkPosByNameTU(long nG, CString sName) const;
	CRebar* GetRebarByName(CString sName) const;
	CDPointArray GetMarkPosArrTU(long nG, CTwinVectorArray* pBars, double dDist, double dRatio, BOOL bLeft) const;
	CDPointArray GetXyArrPosByTwinVectorAndDist(CTwinVector tvA, CTwinVector tvB, double dDist) const;

	// The bridge whose deck this is; set by the document, not stored.
	CDararIzidurApp* m_pDB = nullptr;

	// The bar list of the binding concrete (owned).
	CTypedPtrArray<CObArray, CRebar*> m_arrRebarJewonTU;
	long m_nQtyAddRebar = 0;

	CTwinVectorArray m_tvArrPlanMain[kMaxGirders];
	CTwinVectorArray m_tvArrPlanHunchStt[kMaxGirders];
	CTwinVectorArray m_tvArrPlanHunchEnd[kMaxGirders];
	CTwinVectorArray m_tvArrPlanSabogangStt[kMaxGirders];
	CTwinVectorArray m_tvArrPlanSabogangEnd[kMaxGirders];
	// Slot 3g: bars the chamfer leaves whole, 3g + 1: halves of cut bars,
	// 3g + 2: the chamfer line.
	CTwinVectorArray m_tvArrPlanChamferStt[3 * kMaxGirders];
	CTwinVectorArray m_tvArrPlanChamferEnd[3 * kMaxGirders];
	std::vector<ShapeList> m_arrRebarShapeJong;
	std::vector<ShapeList> m_arrRebarShapeStrup;
	// Mark positions per girder (never stored).
	MarkList m_arrMarkPos[kMaxGirders];

	double m_dCTCBasic = 200.0;        // "기본간격"
	double m_dLengthEndZone = 800.0;   // "단부보강구간"
	long m_nQtySabogang = 10;          // "사보강개수"
	long m_nDivJong = 8;               // "종방향분할수(E)"
	long m_nQtyHunch = 9;              // "헌치철근개수"
	long m_nQtyAnchor = 2;             // "앵커개수"
	double m_dCoverUp = 70.0;          // Uc
	double m_dCoverDn = 70.0;          // Dc
	double m_dCoverSd = 70.0;          // Sc
	double m_dCoverEnd = 50.0;         // Ce
	double m_dCoverHunch = 40.0;       // Hc
	double m_dDiaStrup = 13.0;
	double m_dDiaStrupEnd = 13.0;
	double m_dDiaAnchor = 13.0;
	double m_dDiaSabogang = 13.0;
	double m_dDiaJongUp = 16.0;
	double m_dDiaJongDn = 16.0;
	double m_dDiaJongSd = 16.0;
	double m_dDiaJongCorner = 16.0;
	double m_dDiaHunch = 16.0;
	double m_dLengthHunch = 460.0;     // Hd
	double m_dCTCHunch = 100.0;
	double m_dWidthAnchor = 180.0;     // Aw
	double m_dHeightAnchor = 32.0;     // Ah
	double m_dDistAnchor = 600.0;      // Ad
	CDPointArray m_arrDimJong[kMaxGirders];

	// The rebar records of the restraint concrete drawn in the girder
	// section (owned; drawn only when there is at least one) and the
	// vertical offset of their figure.  Not stored.
	CObArray m_arrRebarBindConc;
	double m_dRebarBindConcOffsetY = 0.0;

private:
	CDataManage* m_pDataManage;
	CRimvoData* m_pDeckData = nullptr;
	std::shared_ptr<CRimvoBridge> m_pBridgeLink;

	void ClearRebars();
	void SerializeBody(CArchive& ar);
	void BuildRebarsOfGirder(long nG, long nGirders);
};
