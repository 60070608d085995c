#pragma once
// Load records of a frame model: one CLoadForce per element and one
// CLoadForceJoint per joint for each load case, addressed by the case index.
//
// Element load positions are ratios of the element length when the record's
// relative switch is set, else metres from joint i.  Forces are in global
// axes (Z upward), kN or kN/m; moments kN.m or kN.m/m.
//
// Every single load and joint load carries an apply switch (on when made
// and when read from an archive written before the switch existed): a load
// switched off is kept with its values but the solver leaves it out and the
// SAP2000 and MIDAS writers do not write it.

#include <mfc/Afx.h>

#include <DavaroGeo/Vector.h>

#include <memory>
#include <vector>

// Trapezoidal (partial) distributed load.
class CLoadForceTrap : public CObject
{
public:
	double m_dDistStt = 0.0;
	double m_dDistEnd = 0.0;
	CVector m_vForceStt;
	CVector m_vForceEnd;
	CVector m_vMomentStt;
	CVector m_vMomentEnd;
	CString m_szName;
	CString m_szGroup;
	int m_nRelative = 1;    // positions are ratios of the element length
	int m_nGlobal = 1;      // forces in global axes (the only kind the solver reads)
	int m_nProjected = 0;   // kept; the solver reads loads per element length
	int m_nAdd = 1;         // kept
	BOOL m_bApply = TRUE;   // switched off: kept, not solved, not written

	CLoadForceTrap() = default;
	CLoadForceTrap(double dStt, double dEnd, CVector vForceStt, CVector vForceEnd, CVector vMomentStt,
	               CVector vMomentEnd, CString szName, int n1, int n2, int n3, CString szGroup, int n4)
	    : m_dDistStt(dStt), m_dDistEnd(dEnd), m_vForceStt(vForceStt), m_vForceEnd(vForceEnd),
	      m_vMomentStt(vMomentStt), m_vMomentEnd(vMomentEnd), m_szName(szName), m_szGroup(szGroup),
	      m_nRelative(n1), m_nGlobal(n2), m_nProjected(n3), m_nAdd(n4)
	{
	}
	CLoadForceTrap(const CLoadForceTrap&) = default;
	CLoadForceTrap& operator=(const CLoadForceTrap&) = default;
	void Serialize(CArchive& ar) override;
	// nVersion: the frame-model archive version (the switch from 3 on).
	void Serialize(CArchive& ar, int nVersion);
};

// Concentrated force (and moment) on an element.  A prescribed displacement
// of an element end uses the same record: m_vForce then holds the
// displacement (m) and m_vMoment the rotation (rad).
class CLoadForcePoint : public CObject
{
public:
	double m_dDist = 0.0;
	CVector m_vForce;
	CVector m_vMoment;
	CVector m_vOffset;     // kept
	CString m_szName;
	CString m_szGroup;
	int m_nGlobal = 1;     // first integer: always 1 from the full constructor
	int m_nRelative = 1;   // second integer
	BOOL m_bApply = TRUE;  // switched off: kept, not solved, not written

	CLoadForcePoint() = default;
	CLoadForcePoint(double dDist, CVector vForce, CVector vMoment, CVector vOffset, CString szName,
	                int nRelative, CString szGroup)
	    : m_dDist(dDist), m_vForce(vForce), m_vMoment(vMoment), m_vOffset(vOffset), m_szName(szName),
	      m_szGroup(szGroup), m_nGlobal(1), m_nRelative(nRelative)
	{
	}
	CLoadForcePoint(const CLoadForcePoint&) = default;
	CLoadForcePoint& operator=(const CLoadForcePoint&) = default;
	void Serialize(CArchive& ar) override;
	void Serialize(CArchive& ar, int nVersion);
};

// Pressure on a shell; kept and stored, frames do not read it.
class CLoadForcePress : public CObject
{
public:
	int m_nType = 0;
	CVector m_vDir;
	double m_dValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
	double m_dFactor = 1.0;
	CString m_szName = "GZ";
	CString m_szGroup;

	CLoadForcePress() = default;
	CLoadForcePress(CVector& vDir, CString szName, double* const pValues, long nType)
	    : m_nType((int)nType), m_vDir(vDir), m_szName(szName)
	{
		for (int i = 0; i < 5; ++i)
			m_dValue[i] = pValues[i];
	}
	CLoadForcePress(double dFactor, CString szGroup, long nType)
	    : m_nType((int)nType), m_dFactor(dFactor), m_szName(""), m_szGroup(szGroup)
	{
	}
	CLoadForcePress(const CLoadForcePress&) = default;
	CLoadForcePress& operator=(const CLoadForcePress&) = default;
	void Serialize(CArchive& ar) override;
};

class CLoadForceTherGrad
{
public:
	double m_dValue = 0.0;
	CLoadForceTherGrad() = default;
	explicit CLoadForceTherGrad(double d) : m_dValue(d) {}
};

class CLoadForceTemperatures
{
public:
	double m_dValue = 0.0;
	long m_nType = 0;
	CLoadForceTemperatures() = default;
	CLoadForceTemperatures(double d, long n) : m_dValue(d), m_nType(n) {}
};

class CLoadForceSettlement : public CObject
{
public:
	CString m_szName;
	double m_dValue = 0.0;
	CString m_szGroup;
	CLoadForceSettlement() = default;
	CLoadForceSettlement(CString szName, double d, CString szGroup) : m_szName(szName), m_dValue(d), m_szGroup(szGroup) {}
	CLoadForceSettlement(const CLoadForceSettlement&) = default;
	CLoadForceSettlement& operator=(const CLoadForceSettlement&) = default;
};

class CSurfLaneData
{
public:
	long m_nLane = 0;
	double m_dStt = 0.0;
	double m_dEnd = 0.0;
	int m_nDir = 0;
	CSurfLaneData() = default;
	CSurfLaneData(long n, double a, double b, int d) : m_nLane(n), m_dStt(a), m_dEnd(b), m_nDir(d) {}
};

// The loads of one element for one load case.
class CLoadForce
{
public:
	long m_nFlag = 0;  // the caller's flag word

	CLoadForce() = default;
	CLoadForce(const CLoadForce&) = delete;
	CLoadForce& operator=(const CLoadForce&) = delete;

	long IsFlag(long n) const { return m_nFlag & n; }
	void SetEnableFlag(long n) { m_nFlag |= n; }
	void SetDisableFlag(long n) { m_nFlag &= ~n; }

	// (start, end, start force, end force, start moment, end moment, name,
	//  offset (not used), relative, projected, group, add)
	void SetLoadForce(double dStt, double dEnd, CVector vForceStt, CVector vForceEnd, CVector vMomentStt,
	                  CVector vMomentEnd, CString szName, CVector vOffset = CVector(), int nRelative = 1,
	                  int nProjected = 0, CString szGroup = "", int nAdd = 1);
	void SetDistForce(double dDist, CVector vForce, CString szName = "", int nRelative = 1, CString szGroup = "");
	void SetDistMoment(double dDist, CVector vMoment, CString szName = "", int nRelative = 1, CString szGroup = "");
	// Prescribed displacement of the element end at dDist (0 joint i, 1 joint j).
	void SetDiplacementForce(double dDist, CVector vDisp, CString szName = "", CString szGroup = "");

	int GetTrapForceSize() const { return (int)m_Trap.size(); }
	int GetPointForceSize() const { return (int)m_Point.size(); }
	int GetDisplaceForceSize() const { return (int)m_Disp.size(); }
	CLoadForceTrap* GetTrapForce(int i) const { return i >= 0 && i < GetTrapForceSize() ? m_Trap[i].get() : nullptr; }
	CLoadForcePoint* GetPointForce(int i) const { return i >= 0 && i < GetPointForceSize() ? m_Point[i].get() : nullptr; }
	CLoadForcePoint* GetDisplaceForce(int i) const { return i >= 0 && i < GetDisplaceForceSize() ? m_Disp[i].get() : nullptr; }
	void RemoveAll();
	BOOL IsEmpty() const { return m_Trap.empty() && m_Point.empty() && m_Disp.empty(); }

	// Takes load i out of its list and frees it; the others keep their order.
	void RemoveTrapForce(int i);
	void RemovePointForce(int i);
	// Takes load i out of its list without freeing it: the caller owns it
	// (null for an index outside the list).  Link appends a load so owned
	// to this record's list; a load moved between elements is so the same
	// object in its new list.
	std::unique_ptr<CLoadForceTrap> UnlinkTrapForce(int i);
	std::unique_ptr<CLoadForcePoint> UnlinkPointForce(int i);
	CLoadForceTrap* LinkTrapForce(std::unique_ptr<CLoadForceTrap> p);
	CLoadForcePoint* LinkPointForce(std::unique_ptr<CLoadForcePoint> p);

	void Serialize(CArchive& ar);
	void Serialize(CArchive& ar, int nVersion);

private:
	std::vector<std::unique_ptr<CLoadForceTrap>> m_Trap;
	std::vector<std::unique_ptr<CLoadForcePoint>> m_Point;
	std::vector<std::unique_ptr<CLoadForcePoint>> m_Disp;
};

// The loads of one joint for one load case; several calls add up.
class CLoadForceJoint
{
public:
	long m_nFlag = 0;
	CString m_szName;
	CVector m_vForce;
	CVector m_vMoment;
	CVector m_vDisp;   // kept
	CString m_szGroup;
	BOOL m_bApply = TRUE;  // switched off: kept, not solved, not written

	CLoadForceJoint() = default;
	CLoadForceJoint(const CLoadForceJoint&) = delete;
	CLoadForceJoint& operator=(const CLoadForceJoint&) = delete;

	long IsFlag(long n) const { return m_nFlag & n; }
	void SetEnableFlag(long n) { m_nFlag |= n; }
	void SetDisableFlag(long n) { m_nFlag &= ~n; }

	void SetLoadForce(CString szName, CVector vForce, CVector vMoment, CVector vDisp = CVector(), CString szGroup = "");
	BOOL IsEmpty() const { return m_vForce.IsZero() && m_vMoment.IsZero(); }
	void Serialize(CArchive& ar);
	void Serialize(CArchive& ar, int nVersion);
};
