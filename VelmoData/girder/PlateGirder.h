#pragma once
// What one girder stores: its Bx list ordered by station, one member list
// per link kind, one bearing record and girder height per support, and the
// links to its bridge, alignment line and neighbouring girders.
//
// Archive (class version 2; all integers 4 bytes): int version, detail
// settings, compression ranges, then each list as an int count and its
// elements' own archives: splices, jack-up stiffeners, web stiffeners,
// camber nodes, upper, lower and web plate segments, the camber nodes again
// (same count and records), bracings, vertical-stiffener sections, cross
// sections, horizontal gussets, support stiffeners, the Bx list; double
// lateral offset, int line number, int span count n and n + 1 support
// records (double height, then the bearing), int stiffener side.
// Versions 0 and 1 hold exactly 21 support records and no count; version 0
// holds the bracings in their old layout.  List positions and back
// pointers are not stored: SetPOSAndEachPointer rebuilds them.

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/PlateBxObject.h"
#include "VelmoData/bridge/Shoe.h"

#include <mfc/Afx.h>

#include <cstdint>

class CCamber;
class CBracing;
class CHBracingGusset;
class CPlateSplice;
class CDararIzidur;
class CPlateSangSeDo;
class CRangePress;
class CDararIzidurApp;
class CLineInfo;
class CPlateGirderApp;
class CPlateBasicIndex;

// The girder's Bx list: every change made through it raises the Bx edit
// count (CPlateBasicIndex::GetEditStamp), so that what is derived from the
// list (its station index) is built again.
class CPlateBxList : public CTypedPtrList<CPtrList, CPlateBasicIndex*>
{
	using Base = CTypedPtrList<CPtrList, CPlateBasicIndex*>;

public:
	CPlateBasicIndex* RemoveHead();
	CPlateBasicIndex* RemoveTail();
	POSITION AddHead(CPlateBasicIndex* pBx);
	POSITION AddTail(CPlateBasicIndex* pBx);
	void SetAt(POSITION pos, CPlateBasicIndex* pBx);
	POSITION InsertBefore(POSITION pos, CPlateBasicIndex* pBx);
	POSITION InsertAfter(POSITION pos, CPlateBasicIndex* pBx);
	void RemoveAt(POSITION pos);
	void RemoveAll();
};

class CPlateGirder : public CObject
{
public:
	static constexpr int kVersion = 2;
	// Supports 0 to 40: a bridge has at most 40 spans.
	static constexpr int kMaxJijum = 41;
	// Old archives: 20 spans, no count.
	static constexpr int kOldJijum = 21;
	// Far above any girder's station points; a larger stored count is damage.
	static constexpr long kMaxBx = 100000;
	// Far above any girder's members of one kind; a larger stored count is damage.
	static constexpr long kMaxMembers = 20000;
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
	// Vertical stiffeners read from old projects take the gap that keeps
	// their old height.
	void ReStandVStiff();
	BOOL IsLineSameLeftOrRight() const;
	void SetLKEndPOS(CPlateBxObjArray& arr);
	void SetLKClearPOS(long nKind);

	BOOL IsModify() const;
	BOOL IsJustModified() const;
	BOOL IsDataFilled() const;
	void SetJustModified(BOOL b);

	CDararIzidur* GetBridge() const { return m_pBridge; }
	CDararIzidurApp* GetBridgeApp() const;
	CLineInfo* GetLine() const { return m_pLine; }
	void SetLine(CLineInfo* pLine) { m_pLine = pLine; }
	CPlateBxList& GetBxList() { return m_BxList; }
	const CPlateBxList& GetBxList() const { return m_BxList; }
	CPlateBasicIndex* GetBx(POSITION pos) const { return pos ? m_BxList.GetAt(pos) : NULL; }
	void SetRightGirder(CPlateGirderApp* pGir) { m_pRight = pGir; }
	int GetEleLevel() const { return m_nEleLevel; }
	void SetEleLevel(int n) { m_nEleLevel = n; }
	CShoe* GetShoe(long n) { return n >= 0 && n < kMaxJijum ? &m_Shoe[n] : NULL; }
	CCamber* GetCamberByNode(long n) const;
	// Entry n of the bracing, horizontal gusset and splice lists; null when
	// n is outside the list.
	CBracing* GetBracingInTotal(long n) const;
	CHBracingGusset* GetHBracingGussetInTotal(long n) const;
	CPlateSplice* GetSpliceInTotal(long n) const;
	long GetQtyNodeCamber() const { return static_cast<long>(m_CamberArr.GetSize()); }
	CPlateSangSeDo* GetSangse() const { return m_pSangse; }
	CRangePress* GetRangePress() const { return m_pRangePress; }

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
	CTypedPtrArray<CObArray, CCamber*> m_CamberArr;
	CPlateBxObjArray m_SpliceArr;
	CShoe m_Shoe[kMaxJijum];
	CPlateBxList m_BxList;
	// The searches by station over m_BxList (CPlateGirderApp).
	CPlateBxStationIndex m_BxIndex;
	double m_dHeightOnJijum[kMaxJijum];
	CRangePress* m_pRangePress;
	CPlateGirderApp* m_pLeft;
	CPlateGirderApp* m_pRight;
	CPlateSangSeDo* m_pSangse;
	double m_dGirderCenter;
	int m_nLineNum;
	int m_nStiffSide;

protected:
	// Frees every member and Bx; safe to call twice.  The girder app calls
	// it from its own destructor, while members that ask their girder for
	// girder-app queries on release still find one.
	void DeleteContents();
	void DeleteBxList();
	static void DeleteMembers(CPlateBxObjArray& arr);
	void SetLKGirderPointAndSelfCount(CPlateBxObjArray& arr);
	void SetLKSideFactChain();
	void SetEnTypeNumSplice();
	// Resizes a member list to n with new T at the tail; a negative n does nothing.
	static void ResizeList(CPlateBxObjArray& arr, long n, CPlateBxObject* (*pfnNew)());
	void ResizeCamber(long n);
	CPlateGirderApp* Self();
};
