#pragma once
// One row of the weld quantity lists: a welded joint between a piece and
// its partner, with the weld kind from the weld table and its length.
//
// Fillet weld size (ours): s = max(6, ceil(sqrt(2 x thicker plate))) mm;
// butt welds take the thinner plate.  The shop marks are not reckoned yet:
// the sub-assembly mark is the segment label "G%d-S%d" and the other marks
// are empty.

#include <Steelrol/DetailRowRecord.h>

class CWeldRecord : public CDetailRowRecord
{
public:
	CString GetStrEleConnectName() const { return m_strEleConnectName; }
	CString GetStrSubEleConnectName() const { return m_strSubEleConnectName; }
	BOOL IsFillet() const;

	long m_nGirderNumber = 0;  // girder number as the inspection sheets print it
	long m_nKind = 0;  // 0 shop, 1 site
	long m_nQty = 1;
	// The partner the member is welded to.
	long m_nMarkConnect = 0;
	CString m_strEleConnectName;
	CString m_strSubEleConnectName;
	double m_dConnectThick = 0.0;
	// The weld: its kind from the weld table, size and length.
	CString m_strWeldType;
	CString m_strImproveType;
	CString m_strLayType;
	double m_dWeldThick = 0.0;
	double m_dWeldLength = 0.0;
};
