#pragma once
// Expansion-joint design of the bridge ends: one record per joint (start,
// end).  Its archive is part of the calculation manager's.
//
// Archive (our layout; must not change): int version (2), int record
// count n, then per record the version 1 fields: CString support name,
// int side code (1 start abutment, 0 end abutment, 2 pier), CString model
// name, double joint gap, maximum gap, minimum gap, allowable movement;
// from version 2 then: int abutment flag, int zero value, int side flags
// [2], double expansion lengths [2], extra values [2], girder heights of
// the sides [2], girder end, results [10].  A version 1 record loads with
// the new fields 0.

#include <mfc/Afx.h>

#include <vector>

class CExpansionJointData
{
public:
	CString m_strName;        // the support's name
	int m_nSide = 0;
	CString m_strModel;
	double m_dGap = 0.0;
	double m_dJointGapMax = 0.0;
	double m_dJointGapMin = 0.0;
	double m_dMoveAllow = 0.0;
	// From version 2.
	int m_bAbut = 0;
	int m_nZero = 0;
	int m_bSide1 = 0;
	int m_bSide2 = 0;
	double m_dLength1 = 0.0;  // expansion length from the fixed point, side 1 (mm)
	double m_dLength2 = 0.0;
	double m_dExtra1 = 0.0;
	double m_dExtra2 = 0.0;
	double m_dGirderHeight1 = 0.0;  // girder height at the support, side 1 (mm)
	double m_dGirderHeight2 = 0.0;
	double m_dGirderEnd = 0.0;
	double m_dResult[10] = {};
};

class CDesignExpansionJoint
{
public:
	static constexpr int kVersion = 2;

	void Serialize(CArchive& ar);
	void RemoveAll() { m_arrData.clear(); }
	void InsertBridge(const CExpansionJointData& d) { m_arrData.push_back(d); }
	long GetSize() const { return (long)m_arrData.size(); }
	CExpansionJointData* GetExpansionJointData(long i) { return (i >= 0 && i < GetSize()) ? &m_arrData[i] : nullptr; }
	// The design of joint i (the ten results) and its check text.  The
	// design itself comes with the serviceability chapter's work; until
	// then the results stay as they are and the check text is empty.
	void SetExpansionJoint(long i) { (void)i; }
	CString GetCheckSuccess(long i) const
	{
		(void)i;
		return CString();
	}

private:
	std::vector<CExpansionJointData> m_arrData;
};
