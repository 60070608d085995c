#pragma once
// A joint of a frame model with its loads (one record per load case) and
// results (one record per result set).

#include <Kelvo/FrameItem.h>

class CJoint : public CFrameItem<CLoadForceJoint>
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

	void Serialize(CArchive& ar);
	// nVersion: the frame-model archive version being read.
	void Serialize(CArchive& ar, int nVersion);
};
