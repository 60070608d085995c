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

class CXLControl;
class CXvRichEdit;

// The design of an expansion joint (our own rule; every length in mm):
//   expansion length  L  = m_dLength1 + m_dLength2, measured from the fixed
//                          bearing to the joint;
//   temperature       Δt = (α·ΔT)·L, ΔT = 60 °C unless SetTemperatureRange;
//   shrinkage         Δs = εs·L·0.5 (the deck of a composite girder is
//                          restrained: half the free shrinkage reaches the end);
//   required          Δ  = 1.2·(Δt + Δs) precise, 1.2·Δt simplified;
//   verdict           "O.K" when the precise Δ ≤ m_dMoveAllow, else "N.G".
//                     A joint without an expansion length (L ≤ 0) or an
//                     allowable movement (m_dMoveAllow ≤ 0) is not checked:
//                     its texts name the missing input and the verdict is "N.G".
// The products are taken in exactly this order: the verdict at the boundary
// depends on it.  α (/°C) and εs come from the calculation data through
// SetMaterial before SetExpansionJoint; without it α = 1.2e-5 and
// εs = 20e-5.
//
// The allowable movement of a record as the reports show it: "%.3f" mm, or
// "미입력" when none was given (a joint without one is not checked).
CString ExpansionJointAllowText(const CExpansionJointData& d);

// Result slots of a record after SetExpansionJoint (read by the check list,
// keep their meaning): m_dResult[0] Δt, [1] Δs, [2] Δ precise,
// [3] Δ simplified, [4] the allowable movement m_dMoveAllow; [5]..[9] are
// not designed (left 0, kept in the archive's layout): a writer shows them
// as not given, never as a value.
class CDesignExpansionJoint
{
public:
	static constexpr int kVersion = 2;
	static constexpr int kDesignedResults = 5;  // m_dResult[0] .. [4]
	static constexpr double kDefaultAlpha = 1.2e-5;      // /°C
	static constexpr double kDefaultShrinkage = 20e-5;
	static constexpr double kDefaultTempRange = 60.0;    // °C
	static constexpr double kSafetyFactor = 1.2;
	static constexpr double kShrinkageShare = 0.5;

	void Serialize(CArchive& ar);
	void RemoveAll() { m_arrData.clear(); }
	void InsertBridge(const CExpansionJointData& d) { m_arrData.push_back(d); }
	long GetSize() const { return (long)m_arrData.size(); }
	CExpansionJointData* GetExpansionJointData(long i) { return (i >= 0 && i < GetSize()) ? &m_arrData[i] : nullptr; }
	const CExpansionJointData* GetExpansionJointData(long i) const
	{
		return (i >= 0 && i < GetSize()) ? &m_arrData[i] : nullptr;
	}

	// α (/°C) and εs of the calculation data.
	void SetMaterial(double dAlpha, double dShrinkage)
	{
		m_dAlpha = dAlpha;
		m_dShrinkage = dShrinkage;
	}
	void SetTemperatureRange(double dDeltaT) { m_dDeltaT = dDeltaT; }
	double GetAlpha() const { return m_dAlpha; }
	double GetShrinkage() const { return m_dShrinkage; }
	double GetTemperatureRange() const { return m_dDeltaT; }

	// Designs joint i into its result slots; an index outside the list does
	// nothing.
	void SetExpansionJoint(long i);
	// "O.K" / "N.G" of the precise check of joint i (empty outside the list).
	CString GetCheckSuccess(long i) const;
	// "O.K" / "N.G" of the simplified check of joint i (empty outside the list).
	CString GetSimpleCheckSuccess(long i) const;

	// Appends the lines of the precise check of joint i: the support name
	// and model, L, Δt, Δs, Δ, the allowable movement, the verdict and an
	// empty line.  nRow grows by the number of lines appended; the book and
	// nOption are not used.
	void GetTextExpansionJoint(CXLControl* pXL, long i, long nOption, long& nRow, CStringArray& arrLines) const;
	// The simplified check designs every record afresh (it needs no
	// SetExpansionJoint).  Its lines for every joint:
	void GetSimpleTextLines(CStringArray& arrLines) const;
	// The table of the simplified check on the active sheet from A1: a head
	// row, then one row per joint (name, L, Δt, Δ, allowable, verdict).
	void WriteSimpleTable(CXLControl* pXL) const;
	// The simplified check: the table into the book and its lines into the
	// rich edit's text model.  Defined in the widgets library, which knows
	// the rich edit; nOption and nFlag are not used.
	void GetSimpleExpansionJointCheck(long nOption, CXvRichEdit& edit, CXLControl* pXL, int nFlag) const;

private:
	// Δt, Δs, Δ precise, Δ simplified of a record.
	void Design(const CExpansionJointData& d, double dOut[4]) const;

	std::vector<CExpansionJointData> m_arrData;
	double m_dAlpha = kDefaultAlpha;
	double m_dShrinkage = kDefaultShrinkage;
	double m_dDeltaT = kDefaultTempRange;
};
