#pragma once
// The deck rebar plan drawer: built on the caller's stack with the data
// root, it draws the bars, zones, laps, marks and haunch bars of the deck
// plan of one span or face half per call.  It keeps nothing but the data
// root; every operation builds its own child drawing from the target and
// appends it with <<.

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>

class CDataManage;

class CDrawDBBaseRebarPlan
{
public:
	explicit CDrawDBBaseRebarPlan(CDataManage* pDataManage);
	virtual ~CDrawDBBaseRebarPlan();

	CDataManage* GetDataManage() const { return m_pDataManage; }

	// ---- mark primitives ---------------------------------------------------------
	// Every rebar mark of the deck drawings: a mark line over the bars of a
	// group and a leader from it to the mark symbol ("CSBNUM1" for a mark of
	// at most 3 characters, counted as stored texts count them, a Korean
	// character 2; "CSNUM1-KCFIT" for a longer one) with "RB_NO" = mark and
	// "RB_DIA" = diameter text, inserted at the dimension scale.  Each call
	// draws into a child of pDom in pDom's current style and appends it.
	// Points are taken by value; fewer than 2 draw nothing.  A segment index
	// k names the segment from point k to k + 1 (-1 is segment 0); an index
	// without point k + 1 draws nothing.

	// Count ticks (direction (1, 0)) at every point and the polyline through them.
	void DrawRebarMarkLine(CDavaro* pDom, CDPointArray xyArr);
	// Leader by the direction code (0 to 7): 0, 1, 2 straight on from the
	// last point, 3 straight on from the first, 4 right of segment k, 5, 6,
	// 7 left of it (the whole mark turns with the bar); d the leader length;
	// bShift moves the symbol Always(20) back along the leader for codes 0,
	// 1, 4, 5 (codes 2 and 6 always, 3 and 7 never); bReverse reverses the
	// points first.  Other codes append an empty child.
	void DrawRebarMark(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia, long nDir, BOOL bShift,
	                   double dLenLeader, long nSeg, BOOL bReverse);
	// DrawRebarMark with the anchor of codes 4 to 7 on the chord of the
	// points where the perpendicular through the middle of guide segment k
	// meets it (extended as needed; the guide midpoint when parallel).
	void DrawRebarMark2(CDavaro* pDom, CDPointArray xyArr, CDPointArray xyGuide, CString sMark, CString sDia,
	                    long nDir, BOOL bShift, double dLenLeader, long nSeg, BOOL bReverse);
	// Leader unturned (0 along the last segment, 1 straight down, 6 and 7
	// back along and along vAng from the middle of segment k, k used only
	// from 2), the symbol alone turned by vAng about the leader end.
	void DrawRebarMarkByAngle(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia, CDPoint vAng,
	                          long nDir, double dLenLeader, long nSeg, BOOL bReverse);

protected:
	CDataManage* m_pDataManage;  // not owned
};
