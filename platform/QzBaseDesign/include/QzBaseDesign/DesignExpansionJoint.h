#pragma once
// Expansion-joint design of the bridge ends: one record per joint (start,
// end).  Its archive is part of the calculation manager's.
//
// Archive (our layout; must not change): int version (1), int record
// count n, then per record: CString support name, int side code
// (1 start abutment, 0 end abutment, 2 pier), CString model name,
// double joint gap, maximum gap, minimum gap, allowable movement.

#include <mfc/Afx.h>

#include <vector>

class CExpansionJointData
{
public:
	CString m_strJijumName;
	int m_nSide = 0;
	CString m_strModel;
	double m_dGap = 0.0;
	double m_dGapMax = 0.0;
	double m_dGapMin = 0.0;
	double m_dMoveAllow = 0.0;
};

class CDesignExpansionJoint
{
public:
	static constexpr int kVersion = 1;

	void Serialize(CArchive& ar);
	void RemoveAll() { m_arrData.clear(); }
	void InsertBridge(const CExpansionJointData& d) { m_arrData.push_back(d); }
	long GetSize() const { return (long)m_arrData.size(); }
	CExpansionJointData* GetExpansionJointData(long i) { return (i >= 0 && i < GetSize()) ? &m_arrData[i] : nullptr; }

private:
	std::vector<CExpansionJointData> m_arrData;
};
