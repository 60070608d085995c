#pragma once
// One bar of a rebar cycle: up to five points with two bend flags, an
// optional bend arc and optionally its own segments.  Equal bend flags mean
// a straight bar made of its first segment (first → second point) only;
// different flags a bent bar first → second → third → fourth, and with the
// end-segment flag also → fifth.  The deck data archives these records;
// this library adds no archive.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <QzBaseConc/TwinVectorArray.h>

class CRebarInfoCycle
{
public:
	CRebarInfoCycle() = default;
	CRebarInfoCycle(const CRebarInfoCycle& src) = default;
	CRebarInfoCycle& operator=(const CRebarInfoCycle& src) = default;
	virtual ~CRebarInfoCycle() = default;

	BOOL IsStraight() const { return m_nPosStt == m_nPosEnd; }
	// The bar's segments as drawn: the own segments when m_bUseTvArrRebar is
	// set, else the straight segment or the three (four) bent segments.
	void GetTvArray(CTwinVectorArray& tvArr) const;
	// Total length of the segments above.  The flag is accepted and not
	// used.
	double GetLength(BOOL bUnused = FALSE) const;
	// Length of the middle leg (second → third point) of a bent bar; 0 for
	// a straight bar or one drawn from its own segments.  The flag is
	// accepted and not used.
	double GetLengthMid(BOOL bUnused = FALSE) const;

	// Bend flags of the start and the end (2 marks a bend at that end for
	// the mark positions).
	int m_nPosStt = 0;
	int m_nPosEnd = 0;
	CDPoint m_xyStt;   // first point
	CDPoint m_xyMid1;  // second point
	CDPoint m_xyMid2;  // third point
	CDPoint m_xyEnd;   // fourth point
	CDPoint m_xyDanbu; // fifth point (with m_bUseEndExt)
	int m_bUseEndExt = 0;
	CDPoint m_xyCen;      // centre of the bend arc
	double m_R_Mid = 0.0; // bend radius (0: no arc)
	int m_bUseTvArrRebar = 0;
	CTwinVectorArray m_tvArrRebar;
	CString m_sMark;
	CString m_sDescription;
};
