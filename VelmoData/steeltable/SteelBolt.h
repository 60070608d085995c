#pragma once
// High-strength bolt table: for each grade and thread size the allowable
// force, spacing and edge-distance limits, hole margin, weights of a bolt
// set and the length added to the grip.  Lengths in mm, weights in kg,
// forces in N.

#include <mfc/Afx.h>

#include <functional>
#include <utility>

class CDataManage;
class CPlateBasicIndex;

enum BOLT_DATA_ID : long {
	BOLT_STANDARD = 0,
	BOLT_GRADE = 1,
	BOLT_SIZE = 2,
	BOLT_NAME = 3,
	BOLT_FORCE_ALLOW = 4,
	BOLT_CENTER_SPACE_MIN = 5,
	BOLT_CENTER_SPACE_MAX = 6,
	BOLT_SHEAR_FACE_DISTANCE_MIN = 7,
	BOLT_STRESS_FACE_DISTANCE_MIN = 8,
	BOLT_HOLE_MARGIN = 9,
	BOLT_BASE_WEIGHT = 10,
	BOLT_LENGTH_PER_WEIGHT = 11,
	BOLT_NUT_WEIGHT = 12,
	BOLT_WASHER_WEIGHT = 13,
	BOLT_LENGTH = 14
};

class CSteelBoltData : public CObject {
 public:
	CSteelBoltData();
	~CSteelBoltData() override;
	void Serialize(CArchive& ar) override;

	// The diameter: the size text after its first character ("M22" gives 22).
	double GetBoltSize() const;
	// Grade, one blank, size: the look-up name.
	CString GetName() const { return m_sGrade + " " + m_sSize; }

	CString m_sStandard;
	CString m_sGrade;
	CString m_sSize;
	double m_dForceAllow;
	double m_dCenterSpaceMin;
	double m_dCenterSpaceMax;
	double m_dShearFaceDistanceMin;
	double m_dStressFaceDistanceMin;
	double m_dHoleMargin;
	double m_dBaseWeight;
	double m_dLengthPerWeight;
	double m_dNutWeight;
	double m_dWasherWeight;
	double m_dLength;
};

// Radius (mm) of the standard hole drawn for a bolt of the size text
// ("M22"): holes are 2.5 mm wider than the bolt up to M24 (M20 22.5, M22
// 24.5, M24 26.5) and 3 mm from M27 (M27 30, M30 33); a size text without a
// diameter has no hole (0).
double BoltHoleRadius(const CString& sBoltSize);
// The same for a bolt diameter (mm); 0 for no diameter.
double BoltHoleRadius(double dBoltDia);

#define VELMO_BOLT_COLUMN(stem, field)                                    \
	double Get##stem(long nIndex) const { return GetRow(nIndex)->field; } \
	void Set##stem(long nIndex, double d) { GetRow(nIndex)->field = d; }

class CSteelBolt {
 public:
	// Length rule: bring the grip to the nearest multiple of 5.
	static constexpr long kLengthRuleNearest = 1;
	// Length rule: raise the grip to a multiple of 5.
	static constexpr long kLengthRuleRaise = 0;

	// Starts empty: SetDataInit() fills the built-in rows (a new project
	// does so through its data root).
	explicit CSteelBolt(CDataManage* pManage);
	virtual ~CSteelBolt();
	CSteelBolt(const CSteelBolt&) = delete;
	CSteelBolt& operator=(const CSteelBolt&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_BoltArr.GetSize()); }

	long GetIndex(CString& sName) const;
	CSteelBoltData* GetBolt(CString sGrade, CString sSize) const;
	CSteelBoltData* GetBolt(CString sGrade, double dDiameter) const;
	// The grip (sum of the clamped plate thicknesses) rounded by the length
	// rule plus the added length of the bolt the member kind is made with.
	double GetBoltLength(CPlateBasicIndex* pBx, long nMarkBuje, CString sSize, double dGrip) const;
	// The grip rounded to a multiple of 5 by the length rule.
	double GetRoundedGrip(double dGrip) const;
	CString GetStringData(long nIndex, BOLT_DATA_ID id) const;

	long GetLengthRule() const { return m_nLengthRule; }
	void SetLengthRule(long n) { m_nLengthRule = n; }
	CDataManage* GetDataManage() const { return m_pDataManage; }

	// The bolt grade of a member kind at a Bx is the bridge's material of
	// that kind.  The steel tables sit below the bridge data, so the data
	// root that owns both hands the table this look-up; without it a Bx
	// gives no grade and so no bolt.
	using BoltGradeLookup = std::function<CString(long nMarkBuje, CPlateBasicIndex* pBx)>;
	void SetBoltGradeLookup(BoltGradeLookup fnLookup) { m_fnBoltGrade = std::move(fnLookup); }

	CSteelBoltData* GetRow(long nIndex) const { return static_cast<CSteelBoltData*>(m_BoltArr.GetAt(nIndex)); }

	CString GetStandard(long nIndex) const { return GetRow(nIndex)->m_sStandard; }
	void SetStandard(long nIndex, CString s) { GetRow(nIndex)->m_sStandard = s; }
	CString GetGrade(long nIndex) const { return GetRow(nIndex)->m_sGrade; }
	void SetGrade(long nIndex, CString s) { GetRow(nIndex)->m_sGrade = s; }
	CString GetSize(long nIndex) const { return GetRow(nIndex)->m_sSize; }
	void SetSize(long nIndex, CString s) { GetRow(nIndex)->m_sSize = s; }
	VELMO_BOLT_COLUMN(ForceAllow, m_dForceAllow)
	VELMO_BOLT_COLUMN(CenterSpaceMin, m_dCenterSpaceMin)
	VELMO_BOLT_COLUMN(CenterSpaceMax, m_dCenterSpaceMax)
	VELMO_BOLT_COLUMN(ShearFaceDistanceMin, m_dShearFaceDistanceMin)
	VELMO_BOLT_COLUMN(StressFaceDistanceMin, m_dStressFaceDistanceMin)
	VELMO_BOLT_COLUMN(HoleMargin, m_dHoleMargin)
	VELMO_BOLT_COLUMN(BaseWeight, m_dBaseWeight)
	VELMO_BOLT_COLUMN(LengthPerWeight, m_dLengthPerWeight)
	VELMO_BOLT_COLUMN(NutWeight, m_dNutWeight)
	VELMO_BOLT_COLUMN(WasherWeight, m_dWasherWeight)
	VELMO_BOLT_COLUMN(Length, m_dLength)

 private:
	CString GetBoltGradeAt(CPlateBasicIndex* pBx, long nMarkBuje) const;

	CDataManage* m_pDataManage;  // not owned
	BoltGradeLookup m_fnBoltGrade;
	long m_nLengthRule;
	CObArray m_BoltArr;
};

#undef VELMO_BOLT_COLUMN
