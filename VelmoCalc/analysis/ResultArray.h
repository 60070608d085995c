#pragma once
// Condensed results of one frame analysis: one record per element and one
// per joint, written and read by index by the result summaries, the stress
// checks and the reports.  Rebuilt from the solved models; a project file
// stores none of them.
//
// Archives (kept for completeness; nothing stores a result set today):
//   CResultArray:   int 0, int32 element count + records, int32 joint count + records
//   CElementResult: int 0 and no values
//   CJointResult:   int version (1), then for each vector v = 0..7: slot 0's
//                   vector v, [version > 0] slots 1 and 2's, slots 3..14's;
//                   a vector is three doubles.

#include <mfc/Afx.h>

#include <DavaroGeo/Vector.h>

#include <vector>

class CElementResult : public CObject
{
public:
	static constexpr int kSlot = 29;
	static constexpr int kComponent = 8;
	static constexpr int kPoint = 10;

	CElementResult() { ClearData(); }
	~CElementResult() override = default;
	void ClearData();
	void Serialize(CArchive& ar) override;

	// [slot][component][position]: components 0 shear, 1 weak-axis moment,
	// 2 axial, 3 lateral shear, 4 bending moment, 5 torsion; positions from
	// the element's start in the solver's result-point order.
	double m_dValue[kSlot][kComponent][kPoint];
};

class CJointResult : public CObject
{
public:
	static constexpr int kSlot = 15;
	static constexpr int kVector = 8;
	static constexpr int kVersion = 1;
	// Vector 6 of a slot is the reaction, vector 7 the displacement.
	static constexpr int kReaction = 6;
	static constexpr int kDisplace = 7;

	CJointResult() = default;
	~CJointResult() override = default;
	void ClearData();
	void Serialize(CArchive& ar) override;

	CVector m_vValue[kSlot][kVector];
};

class CResultArray : public CObject
{
public:
	CResultArray() = default;
	~CResultArray() override;
	CResultArray(const CResultArray&) = delete;
	CResultArray& operator=(const CResultArray&) = delete;

	void Serialize(CArchive& ar) override;
	// Resizes with the managers' rule: new empty records at the end,
	// surplus ones deleted from the end; a negative count changes nothing.
	void MakeElementResult(long n);
	void MakeJointResult(long n);
	// Leaves no records; the memory of the ones it held is kept for the
	// records made next (each summary of a run makes them all again).
	void SetRecordsAside();
	CElementResult* GetElementResult(long i) const
	{
		return i >= 0 && i < (long)m_arrElementResult.size() ? m_arrElementResult[(size_t)i] : nullptr;
	}
	CJointResult* GetJointResult(long i) const
	{
		return i >= 0 && i < (long)m_arrJointResult.size() ? m_arrJointResult[(size_t)i] : nullptr;
	}

	std::vector<CElementResult*> m_arrElementResult;
	std::vector<CJointResult*> m_arrJointResult;

private:
	std::vector<CElementResult*> m_arrSpareElement;
	std::vector<CJointResult*> m_arrSpareJoint;
};
