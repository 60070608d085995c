#pragma once
// The cross beam's dimensions by the symbols of its input grid, for the
// readers that name them so (the member design).  Each getter reads the one
// stored field; nothing is copied.
//
//   symbol              field of CPlateCrossBeam
//   "H"  web height      m_H
//   "T1" lower flange    m_T1
//   "T2" upper flange    m_T2
//   "T3" web thickness   m_T3
//   "uM" half upper flange width   m_uM
//   "dM" half lower flange width   m_dM
//   "vW", "vT" vertical stiffener width, thickness   m_vW, m_vT
//   "hW", "hT" horizontal stiffener width, thickness m_hW, m_hT
//   "V1".."Vn" vertical stiffener spacings           m_dVStiffDis[0..m_nVStiffsu-1]
//   stiffener faces ("양면" 0, "전면" 1, "후면" 2)    m_cVStiffSide
//   horizontal stiffener rows of the web: the larger of the upper and the
//   lower tier counts (m_nHStiffUppersu, m_nHStiffLowersu), held to 0..2.

#include "VelmoData/crossmember/PlateCrossBeam.h"

namespace cross_symbol
{
inline double H(const CPlateCrossBeam* p) { return p->m_H; }
inline double T1(const CPlateCrossBeam* p) { return p->m_T1; }
inline double T2(const CPlateCrossBeam* p) { return p->m_T2; }
inline double T3(const CPlateCrossBeam* p) { return p->m_T3; }
inline double uM(const CPlateCrossBeam* p) { return p->m_uM; }
inline double dM(const CPlateCrossBeam* p) { return p->m_dM; }
inline double vW(const CPlateCrossBeam* p) { return p->m_vW; }
inline double vT(const CPlateCrossBeam* p) { return p->m_vT; }
inline double hW(const CPlateCrossBeam* p) { return p->m_hW; }
inline double hT(const CPlateCrossBeam* p) { return p->m_hT; }

// Number of "V" spacings in the list (0 to kMaxVStiff).
inline long VStiffCount(const CPlateCrossBeam* p)
{
	const long n = p->m_nVStiffsu;
	return n < 0 ? 0 : (n > CPlateCrossBeam::kMaxVStiff ? CPlateCrossBeam::kMaxVStiff : n);
}
// Spacing "V(i+1)"; 0 outside the list.
inline double VStiffDis(const CPlateCrossBeam* p, long i) { return i >= 0 && i < VStiffCount(p) ? p->m_dVStiffDis[i] : 0.0; }

// Stiffener faces: TRUE for "양면" (both faces).
inline BOOL IsStiffBothSides(const CPlateCrossBeam* p) { return p->m_cVStiffSide == 0; }

inline long HStiffRows(const CPlateCrossBeam* p)
{
	const long n = p->m_nHStiffUppersu > p->m_nHStiffLowersu ? p->m_nHStiffUppersu : p->m_nHStiffLowersu;
	return n < 0 ? 0 : (n > 2 ? 2 : n);
}
}  // namespace cross_symbol
