#pragma once
// The detail values of the other-detail and camber steps under the names
// the steps use.  The bridge record and the girders' detail records keep
// them in fields of their stored layouts; these accessors read and write
// those fields, the archive is not touched.  (The lateral-bracing scallop
// table A, B, R, R2 has its own names in HBracingRibTable.h.)
//
// Bridge (CDararIzidur):
//   BracketPlateR/C(kind)        m_dValueC1[2k], [2k + 1] for kinds 0 to 3
//                                (cross beam upper, lower, stringer upper,
//                                lower); kinds 4 and 5 (outer cross beam
//                                upper, lower) m_dValueC2[0..3]; the six
//                                bytes m_cValueC between them stay untouched.
//                                m_dValueC2 is also read by the girders as
//                                the end-line break distances, so the
//                                defaults leave kinds 4 and 5 alone.
//   BracketStiffForm(tab, j)     m_nBracketType[j + 2 tab] (0 general,
//                                1 inverted trapezoid; tab 0 "A Type",
//                                1 "P Type", 2 "C Type"; j 0 welded, 1 bolted)
//   BracketStiff(tab, j, label)  m_dBracket[base + j + 2 tab], base by label
//   BracketStiffBolt(tab, k)     "B", "H", "R" (k 0..2): m_dBracket[94 + 3k + tab]
//   ScallopFieldWeldBaseT        m_dValueM4[0]
//   ScallopFieldWeldR(0..1)      m_dValueM4[1], [2] (web thinner, not thinner)
//   ScallopCompressAtJijum       m_nValueM3
//   TaperRatioW1, TaperRatioH1   m_dGirderEnd[6], [7] (new bridge 2.5, 1.0)
//   CamberLengthBase             m_nValueL4 (0 along each girder, 1 along the
//                                offset line; new bridge 1)
//   CamberLineOffset             m_dValueI1[3] (m)
//   CamberUnit                   m_cValueL6[0] (0 cm, 1 mm)
// Detail record of a girder (CPlateSangSeDo):
//   TaperRatioW, TaperRatioH     m_dFactDetail[0], [1] (run and rise of a
//                                plate-size change)
//   HStiffAttachB, D, S          m_dHStiffDetail[0], [1], [2]
//   ScallopVStiffR(0..1)         m_dScallop[0], [1] (t <= 16, t > 16)
//   ScallopVStiffC(0..1)         m_dScallop[2], [3]

#include "VelmoData/bridge/DararIzidur.h"
#include "VelmoData/girder/PlateSangSeDo.h"

namespace detail_fields
{
inline int Clamp(int n, int nCount) { return n < 0 ? 0 : (n >= nCount ? nCount - 1 : n); }

enum BracketStiffLabel
{
	kStiffT, kStiffS1, kStiffS2, kStiffS3, kStiffW, kStiffdA, kStiffdB, kStiffdC, kStiffdB2, kStiffdC2,
	kStiffuA, kStiffuB, kStiffuC, kStiffsT, kStiffdD, kStiffdE, kStiffuD, kStiffuE, kStiffLabels
};
inline int BracketStiffBase(int nLabel)
{
	static constexpr int kBase[kStiffLabels] = {0, 18, 12, 6, 24, 30, 36, 42, 48, 54, 60, 66, 72, 103, 109, 121, 115, 127};
	return kBase[Clamp(nLabel, kStiffLabels)];
}

inline double& BracketPlateR(CDararIzidur& b, int nKind)
{
	nKind = Clamp(nKind, 6);
	return nKind < 4 ? b.m_dValueC1[2 * nKind] : b.m_dValueC2[2 * (nKind - 4)];
}
inline double& BracketPlateC(CDararIzidur& b, int nKind)
{
	nKind = Clamp(nKind, 6);
	return nKind < 4 ? b.m_dValueC1[2 * nKind + 1] : b.m_dValueC2[2 * (nKind - 4) + 1];
}
inline long& BracketStiffForm(CDararIzidur& b, int nTab, int nJoint)
{
	return b.m_nBracketType[Clamp(nJoint, 2) + 2 * Clamp(nTab, 3)];
}
inline double& BracketStiff(CDararIzidur& b, int nTab, int nJoint, int nLabel)
{
	return b.m_dBracket[BracketStiffBase(nLabel) + Clamp(nJoint, 2) + 2 * Clamp(nTab, 3)];
}
inline double& BracketStiffBolt(CDararIzidur& b, int nTab, int k) { return b.m_dBracket[94 + 3 * Clamp(k, 3) + Clamp(nTab, 3)]; }
inline double& ScallopFieldWeldBaseT(CDararIzidur& b) { return b.m_dValueM4[0]; }
inline double& ScallopFieldWeldR(CDararIzidur& b, int i) { return b.m_dValueM4[1 + Clamp(i, 2)]; }
inline long& ScallopCompressAtJijum(CDararIzidur& b) { return b.m_nValueM3; }
inline double& TaperRatioW1(CDararIzidur& b) { return b.m_dGirderEnd[6]; }
inline double& TaperRatioH1(CDararIzidur& b) { return b.m_dGirderEnd[7]; }
inline long& CamberLengthBase(CDararIzidur& b) { return b.m_nValueL4; }
inline double& CamberLineOffset(CDararIzidur& b) { return b.m_dValueI1[3]; }
inline BYTE GetCamberUnit(const CDararIzidur& b) { return b.m_cValueL6[0]; }
// The camber sheets read the unit kept beside it (not stored) as well.
inline void SetCamberUnit(CDararIzidur& b, BYTE c)
{
	b.m_cValueL6[0] = c;
	b.m_cCamberUnitMm = c;
}

inline double& TaperRatioW(CPlateSangSeDo& r) { return r.m_dFactDetail[0]; }
inline double& TaperRatioH(CPlateSangSeDo& r) { return r.m_dFactDetail[1]; }
inline double TaperRatioW(const CPlateSangSeDo& r) { return r.m_dFactDetail[0]; }
inline double& HStiffAttachB(CPlateSangSeDo& r) { return r.m_dHStiffDetail[0]; }
inline double& HStiffAttachD(CPlateSangSeDo& r) { return r.m_dHStiffDetail[1]; }
inline double& HStiffAttachS(CPlateSangSeDo& r) { return r.m_dHStiffDetail[2]; }
inline double& ScallopVStiffR(CPlateSangSeDo& r, int i) { return r.m_dScallop[i != 0 ? 1 : 0]; }
inline double& ScallopVStiffC(CPlateSangSeDo& r, int i) { return r.m_dScallop[i != 0 ? 3 : 2]; }
}  // namespace detail_fields
