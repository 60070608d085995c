#pragma once
// What one girder stores: its Bx list ordered by station, one member list
// per link kind, one bearing record and girder height per support, and the
// links to its bridge, alignment line and neighbouring girders.
//
// Archive (interim, class version 2): int version, int Bx count and each
// Bx's own archive from head to tail, double lateral offset, int line
// number, int span count n and n + 1 support records (double height, then
// the bearing), int stiffener side.  The member lists, detail settings and
// compression ranges join this block with their own classes.

#include "VelmoData/bridge/PlateBxObject.h"
#include "VelmoData/bridge/Shoe.h"

#include <mfc/Afx.h>

#include <cstdint>

class CDararIzidur;
class CDararIzidurApp;
class CLineInfo;
class CPlateGirderApp;
class CPlateBasicIndex;

class CPlateGirder : public CObject
{
public:
	static constexpr int kVersion = 2;
	// Supports 0 to 40: a bridge has at most 40 spans.
	static constexpr int kMaxJijum = 41;
	// Far above any girder's station points; a larger stored count is damage.
	static constexpr long kMaxBx = 100000;
	static constexpr long kLinkLists = 11;

	CPlateGirder();
	CPlateGirder(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft);
	~CPlateGirder() override;
	CPlateGirder(const CPlateGirder&) = delete;
	// Copies nothing: girders are rebuilt from the input, not assigned.
	CPlateGirder& operator=(const CPlateGirder&) { return *this; }

	void Serialize(CArchive& ar) override;
	virtual CPlateBasicIndex* newBx(CPlateBasicIndex* pSrc);

	CPlateBxObjArray* GetLKArr(long nKind) const;
	// Rebuilds every position and back pointer after reading.
	void SetPOSAndEachPointer();
	void SetBxPosLeftRight(uint64_t dwFlag);
	BOOL CheckSelfData(BOOL bSkip) const;

	BOOL IsModify() const;
	BOOL IsJustModified() const;
	BOOL IsDataFilled() const;
	void SetJustModified(BOOL b);

	CDararIzidur* GetBridge() const { return m_pBridge; }
	CDararIzidurApp* GetBridgeApp() const;
	CLineInfo* GetLine() const { return m_pLine; }
	void SetLine(CLineInfo* pLine) { m_pLine = pLine; }
	CTypedPtrList<CPtrList, CPlateBasicIndex*>& GetBxList() { return m_BxList; }
	const CTypedPtrList<CPtrList, CPlateBasicIndex*>& GetBxList() const { return m_BxList; }
	CPlateBasicIndex* GetBx(POSITION pos) const { return pos ? m_BxList.GetAt(pos) : NULL; }
	void SetRightGirder(CPlateGirderApp* pGir) { m_pRight = pGir; }
	int GetEleLevel() const { return m_nEleLevel; }
	void SetEleLevel(int n) { m_nEleLevel = n; }
	CShoe* GetShoe(long n) { return &m_Shoe[n]; }

	CDararIzidur* m_pBridge;
	CLineInfo* m_pLine;
	int m_nEleLevel;
	CPlateBxObjArray m_BracingArr;
	CPlateBxObjArray m_VStiffSectionArr;
	CPlateBxObjArray m_CrossSectionArr;
	CPlateBxObjArray m_HGussetArr;
	CPlateBxObjArray m_JiJumStiffArr;
	CPlateBxObjArray m_WebHStiffArr;
	CPlateBxObjArray m_JackupArr;
	CPlateBxObjArray m_FactChainArr[3];
	CPlateBxObjArray m_SpliceArr;
	CShoe m_Shoe[kMaxJijum];
	CTypedPtrList<CPtrList, CPlateBasicIndex*> m_BxList;
	double m_dHeightOnJijum[kMaxJijum];
	CPlateGirderApp* m_pLeft;
	CPlateGirderApp* m_pRight;
	double m_dGirderCenter;
	int m_nLineNum;
	int m_nStiffSide;

protected:
	void DeleteBxList();
	static void DeleteMembers(CPlateBxObjArray& arr);
	void SetLKGirderPointAndSelfCount(CPlateBxObjArray& arr);
	CPlateGirderApp* Self();
};
