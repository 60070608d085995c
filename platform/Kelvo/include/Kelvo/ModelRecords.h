#pragma once
// Records that the deck cantilever model writes for its outside solver:
// constraints (solved: equal degrees of freedom), groups, time-dependent
// material data, tendons and construction stages (kept and exported; the
// linear static solver cannot use tendon prestress, creep, shrinkage or
// stages).

#include <mfc/Afx.h>

#include <vector>

// Joints (1-based numbers) whose chosen degrees of freedom move together:
// the first joint is the master of the others.
class CConstraint
{
public:
	CString m_szName;
	CString m_szType;
	int m_nDof[6] = {0, 0, 0, 0, 0, 0};
	std::vector<long> m_nJoint;
	void Serialize(CArchive& ar);
};

// Node, element, boundary, load or tendon group; lists hold 1-based numbers.
class CFEMGroup
{
public:
	CString m_szName;
	std::vector<long> m_nJoint;
	std::vector<long> m_nElement;
	std::vector<long> m_nJoint2;   // boundary group: second joint list
	void Serialize(CArchive& ar);
};

// A named record of texts and numbers (time-dependent material functions,
// tendon properties and prestress, construction stages).
class CFEMDataRecord
{
public:
	CString m_szName;
	std::vector<CString> m_szText;
	std::vector<double> m_dValue;
	void Serialize(CArchive& ar);
};

// A tendon profile through its points (m); a flag marks end points.
class CTDNProfile
{
public:
	struct Point
	{
		double x = 0.0, y = 0.0, z = 0.0, radius = 0.0;
		int bEnd = 0;
	};
	CString m_szName;
	CString m_szProperty;
	CString m_szGroup;
	long m_nElementStt = 0, m_nElementEnd = 0;   // 1-based
	int m_nSwitch1 = 1, m_nSwitch2 = 1;
	std::vector<Point> m_Point;
	void Serialize(CArchive& ar);
};
