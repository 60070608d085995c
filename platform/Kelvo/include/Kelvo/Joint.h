#pragma once
// A joint of a frame model with its loads (one record per load case) and
// results (one record per result set).

#include <Kelvo/LoadForce.h>
#include <Kelvo/ResultForce.h>

class CJoint
{
public:
	WORD m_nIdx = 0;                 // number from 0
	CVector m_vPoint;                // position (m)
	CVector m_vPointReal;            // second point: turned plan point; x holds the station (mm)
	unsigned short m_nRestraint[6] = {0, 0, 0, 0, 0, 0};  // 1 restrained: UX UY UZ RX RY RZ in the joint frame
	long m_nKind = 0;                // kind word (girder joint 1, bearing 5; deck: 0 slab ... 4 cross beam)
	long m_nGirder = 0;              // girder index (-1 for slab joints)
	double m_dAngle = 0.0;           // bearing axis angle (degrees) about Z of the joint frame
	double m_dSlabThick = 0.0;       // slab thickness at a slab joint (m)

	CJoint() = default;
	CJoint(const CJoint&) = delete;
	CJoint& operator=(const CJoint&) = delete;

	// The joint load of case i; null outside 0 .. count - 1.
	CLoadForceJoint* GetLoadForce(long i) const
	{
		return i >= 0 && i < (long)m_LoadForce.size() ? m_LoadForce[i].get() : nullptr;
	}
	int GetLoadForceSize() const { return (int)m_LoadForce.size(); }
	void MakeLoadForce(int n);
	// 1 when all six restraint flags equal 1.
	int IsFix() const
	{
		for (int k = 0; k < 6; ++k)
			if (m_nRestraint[k] != 1)
				return 0;
		return 1;
	}
	// Nonzero when any restraint flag is 1.
	int IsRestraintJoint() const
	{
		for (int k = 0; k < 6; ++k)
			if (m_nRestraint[k] == 1)
				return 1;
		return 0;
	}
	CVector& GetPoint() { return m_vPoint; }
	double GetStation() const { return m_vPointReal.x; }
	void SetRestraint(int ux, int uy, int uz, int rx = 0, int ry = 0, int rz = 0);

	int GetResultSize() const { return (int)m_Result.size(); }
	CResultForce* GetResultForce(long i) const
	{
		return i >= 0 && i < (long)m_Result.size() ? m_Result[i].get() : nullptr;
	}
	// Grows the result list to hold set i and returns its record.
	CResultForce* MakeResultForce(long i);
	void RemoveResult() { m_Result.clear(); }
	void TrimResult(int n)
	{
		if (n >= 0 && n < (int)m_Result.size())
			m_Result.resize(n);
	}

	void Serialize(CArchive& ar);

private:
	std::vector<std::unique_ptr<CLoadForceJoint>> m_LoadForce;
	std::vector<std::unique_ptr<CResultForce>> m_Result;
};
