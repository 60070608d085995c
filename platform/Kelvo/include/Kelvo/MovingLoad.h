#pragma once
// Combinations, lanes, vehicles, vehicle classes and moving-load cases.

#include <mfc/Afx.h>

#include <vector>

enum
{
	COMBO_ADD = 0,     // any other type is an envelope (ENVE)
	COMBO_ENVE = 1
};
enum
{
	COMBO_MEMBER_CASE = 0,
	COMBO_MEMBER_COMBO = 1,
	COMBO_MEMBER_MOVING = 2
};

class CCombo
{
public:
	struct Member
	{
		CString m_szName;
		long m_nKind = COMBO_MEMBER_CASE;
		double m_dFactor = 1.0;
		int m_nFlag = 0;
	};
	CString m_szName;
	long m_nType = COMBO_ADD;
	std::vector<Member> m_Member;
	// Shown and stored for the user; the solver takes every combination.
	CString m_szDescription;
	int m_nApply = 1;  // the "applied" check of the combination list
	int m_nLive = 0;   // 1 when its loads were added on the live-load model

	CCombo() = default;
	CCombo(const CString& szName, long nType, int nApply, int nLive)
		: m_szName(szName), m_nType(nType), m_nApply(nApply), m_nLive(nLive) {}

	BOOL IsAdd() const { return m_nType == COMBO_ADD; }
	// Stores the current layout; loads the layout of the frame model's
	// archive version (version 1 has no description, applied or live flag:
	// they read as empty, 1 and 0).
	void Serialize(CArchive& ar, int nVersion);
	void Serialize(CArchive& ar);
};

class CLane
{
public:
	CString m_szName;
	std::vector<long> m_nElement;   // element numbers from 0, in call order
	std::vector<double> m_dOffset;  // kept
	void Serialize(CArchive& ar);
};

// A vehicle: an axle train (AddVehicleDB, one call per axle) or a lane
// load (AddVehicleDL).
//
// Axle rule: the spacing of a call is its distance from the previous axle
// (ignored on the first call); a second spacing greater than the spacing
// makes that distance vary between the two.  A call that follows an axle
// of zero load is a uniform load of its load value per metre spread over
// its spacing behind that zero axle, and carries no concentrated load (the
// tank: (0, 0, 0) then (W / 2 / L, L, 0) is W / 2 spread over L).
class CVehicle
{
public:
	struct Axle
	{
		long m_nType = 0;
		double m_dLoad = 0.0;
		double m_dSpace = 0.0;
		double m_dSpace2 = 0.0;
	};
	CString m_szName;
	BOOL m_bLaneLoad = FALSE;
	long m_nType = 0;
	std::vector<Axle> m_Axle;
	// Lane load: uniform load (kN/m), concentrated load for moments and
	// for shears (kN), a fourth value kept.
	double m_dUniform = 0.0, m_dPm = 0.0, m_dPs = 0.0, m_dValue4 = 0.0;
	void Serialize(CArchive& ar);
};

class CVehicleClass
{
public:
	CString m_szName;
	std::vector<CString> m_szVehicle;
	void Serialize(CArchive& ar);
};

// A moving-load case: the sum of its assignments, each one vehicle class on
// one lane at its own worst position, scaled by factor[0] x scale.
class CMovingLoad
{
public:
	struct Assign
	{
		long m_nType = 1;
		double m_dFactor[6] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
		CString m_szClass;
		CString m_szLane;
		double m_dScale = 1.0;
		// Least and most lanes loaded at once (SAP2000's meaning; AddMovingLoad
		// passes 1, 1, so factor[0] alone applies).  The project-open rebuild
		// raises m_nLaneMin of every assignment of the moving-load model to at
		// least 1 (CFEMManage::RaiseMovingLoadLaneMin).
		long m_nLaneMin = 1, m_nLaneMax = 1;
		double GetScale() const { return m_dFactor[0] * m_dScale; }
	};
	CString m_szName;
	std::vector<Assign> m_Assign;
	void Serialize(CArchive& ar);
};
