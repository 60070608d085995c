#pragma once
// One row of the weld quantity lists: a welded joint between a piece and
// its partner, with the weld kind from the weld table and its length.
//
// Fillet weld size (ours): s = max(6, ceil(sqrt(2 x thicker plate))) mm;
// butt welds take the thinner plate.  The shop marks are not reckoned yet:
// the sub-assembly mark is the segment label "G%d-S%d" and the other marks
// are empty.

#include <mfc/Afx.h>

class CWeldRecord
{
public:
	CString GetStrGirder(long nFirst) const;
	CString GetStrSplice(long nFirst) const;
	CString GetStrEleName() const { return m_strEleName; }
	CString GetStrSubEleName() const { return m_strSubEleName; }
	CString GetStrEleConnectName() const { return m_strEleConnectName; }
	CString GetStrSubEleConnectName() const { return m_strSubEleConnectName; }
	CString GetStrThick(long nDec) const;
	CString GetStrWidth(long nDec) const;
	CString GetStrLength(long nDec) const;
	BOOL IsFillet() const;

	long m_nGirder = 0;
	long m_nSplice = 0;
	long m_nGroup = 0;
	long m_nGirderNumber = 0;  // girder number as the inspection sheets print it
	long m_nMarkBuje = 0;
	long m_nMarkConnect = 0;
	long m_nKind = 0;  // 0 shop, 1 site
	long m_nQty = 1;
	long m_nNumEle = 0;
	long m_nNumAssem = 0;
	long m_nNumJung = 0;
	long m_nNumDae = 0;
	CString m_strEleName;
	CString m_strSubEleName;
	CString m_strEleConnectName;
	CString m_strSubEleConnectName;
	CString m_strWeldType;
	CString m_strImproveType;
	CString m_strLayType;
	CString m_strSoMark;
	CString m_strJungMark;
	CString m_strDaeMark;
	CString m_strEleMark;
	CString m_strSectionMark;
	CString m_strBasicSection;
	double m_dThick = 0.0;
	double m_dWidth = 0.0;
	double m_dLength = 0.0;
	double m_dConnectThick = 0.0;
	double m_dWeldThick = 0.0;
	double m_dWeldLength = 0.0;
};
