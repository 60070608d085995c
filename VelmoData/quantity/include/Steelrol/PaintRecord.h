#pragma once
// One row of the paint quantity lists: a painted plate of the steel
// detail list with its five painted areas.
//
// The five areas (mm²) are reckoned so, with S = 2 x outline area +
// outline length x thickness (both faces and the edges of one piece,
// times the quantity):
//   1 outer faces, shop: S of every plate that is not a splice plate or
//     filler, less the top face of upper flanges;
//   2 outer faces, site: the same as area 1;
//   3 splice plates, shop: S of splice plates and fillers;
//   4 outer bolts and splice plates, site: area 3 plus, on bolt records,
//     the bolts' surface outside the plates (kBoltSurfaceFactor below);
//   5 pavement side, shop: width x length of the top face of upper
//     flanges.

#include <mfc/Afx.h>

class CPaintRecord
{
public:
	static constexpr int kAreas = 5;

	CString GetStrGirder(long nFirst) const;
	CString GetStrSplice(long nFirst) const;
	CString GetStrEleName() const { return m_strEleName; }
	CString GetStrSubEleName() const { return m_strSubEleName; }
	CString GetStrThick(long nDec) const;
	CString GetStrWidth(long nDec) const;
	CString GetStrLength(long nDec) const;
	CString GetStrProcessBig() const { return m_strProcessBig; }
	CString GetStrProcessMid() const { return m_strProcessMid; }
	double GetPaintArea(int n) const { return n >= 0 && n < kAreas ? m_dPaintArea[n] : 0.0; }

	long m_nGirder = 0;
	long m_nSplice = 0;
	long m_nGroup = 0;  // girder x 100 + splice segment
	long m_nMarkBuje = 0;
	long m_nNumEle = 0;
	long m_nNumAssem = 0;
	long m_nNumJung = 0;
	long m_nNumDae = 0;
	long m_nNumBasicSection = 0;
	long m_nNumSection = 0;
	long m_nNumKind = 0;
	CString m_strEleName;
	CString m_strSubEleName;
	CString m_strBasicSection;
	CString m_strSectionMark;
	CString m_strSoMark;
	CString m_strEleMark;
	CString m_strDaeMark;
	CString m_strJungMark;
	CString m_strRefDrawing;
	CString m_strUsage;
	CString m_strProcessBig;
	CString m_strProcessMid;
	CString m_strMaterial;
	double m_dThick = 0.0;
	double m_dWidth = 0.0;
	double m_dLength = 0.0;
	long m_nQty = 0;
	double m_dUWeight = 0.0;
	double m_dTWeight = 0.0;
	double m_dPaintArea[kAreas] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

// A bolt row of the paint quantities: grade text and weights.
class CPaintBoltRecord
{
public:
	CString m_strGrade;
	CString m_strSize;
	CString m_strThick;   // the bolt record's thickness text: the bolt's diameter
	CString m_strLength;  // the bolt record's length text: the bolt's length
	long m_nQty = 0;
	double m_dUWeight = 0.0;  // kgf per bolt set
	double m_dTWeight = 0.0;  // kgf
	double m_dSurface = 0.0;  // painted surface of all the sets (mm²)
};
