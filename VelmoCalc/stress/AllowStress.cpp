#include "VelmoCalc/stress/AllowStress.h"

#include <algorithm>
#include <cmath>

namespace AllowStressTable
{
constexpr long kGrades = 14;
constexpr long kRanges = 3;

// Values of the table kinds per grade, each for the ranges 0, 1, 2 (kind
// 11: 0, 1, 2 stiffener rows); kind 10 has one value (range 0).
struct TableRow
{
	const char* szGrade;
	double dShear[kRanges];      // kind 0
	double dAxial[kRanges];      // kinds 1, 2
	double dGusset[kRanges];     // kind 7
	double dOutstand[kRanges];   // kind 3
	double dYield[kRanges];      // kinds 5, 6, 12
	double dWebRatio[kRanges];   // kind 11
	double dFlangeSpace;         // kind 10
};

// Grades in the order every range lists them (the GetMaterialIndex order).
// Three cells break their neighbours' pattern on purpose: the shear of
// SM570-TMC at range 1 (145), the gusset value of SM490C-TMC at range 1
// (160) and the outstand limit of SM520 at range 1 (11.1).
const TableRow kTable[kGrades] = {
    {"SS400", {80, 75, 75}, {140, 130, 130}, {140, 130, 130}, {13.1, 13.6, 13.6}, {235, 215, 215}, {152, 256, 310}, 70},
    {"SM400", {80, 75, 75}, {140, 130, 130}, {140, 130, 130}, {13.1, 13.6, 13.6}, {235, 215, 215}, {152, 256, 310}, 70},
    {"SMA400", {80, 75, 75}, {140, 130, 130}, {140, 130, 130}, {13.1, 13.6, 13.6}, {235, 215, 215}, {152, 256, 310}, 70},
    {"SM490", {110, 100, 100}, {190, 175, 175}, {190, 175, 175}, {11.2, 11.7, 11.7}, {315, 295, 295}, {130, 220, 310}, 60},
    {"SM490C-TMC", {110, 110, 110}, {190, 190, 190}, {190, 160, 190}, {11.2, 11.2, 11.2}, {315, 315, 315}, {130, 220, 310}, 60},
    {"SM490Y", {120, 115, 110}, {210, 200, 195}, {210, 200, 195}, {10.7, 11.0, 11.1}, {355, 335, 325}, {123, 209, 294}, 57},
    {"SM520", {120, 115, 110}, {210, 200, 195}, {210, 200, 195}, {10.7, 11.1, 11.1}, {355, 335, 325}, {123, 209, 294}, 57},
    {"SMA490", {120, 115, 110}, {210, 200, 195}, {210, 200, 195}, {10.7, 11.0, 11.1}, {355, 335, 325}, {123, 209, 294}, 57},
    {"SM520C-TMC", {120, 120, 120}, {210, 210, 210}, {210, 210, 210}, {10.7, 10.7, 10.7}, {355, 355, 355}, {123, 209, 294}, 57},
    {"SM570", {150, 145, 140}, {260, 250, 245}, {260, 250, 245}, {9.6, 9.8, 9.9}, {450, 430, 420}, {110, 188, 262}, 50},
    {"SMA570", {150, 145, 140}, {260, 250, 245}, {260, 250, 245}, {9.6, 9.8, 9.9}, {450, 430, 420}, {110, 188, 262}, 50},
    {"SM570-TMC", {150, 145, 150}, {260, 260, 260}, {260, 260, 260}, {9.6, 9.6, 9.6}, {450, 450, 450}, {110, 188, 262}, 50},
    {"HSB500", {125, 125, 125}, {220, 220, 220}, {220, 220, 220}, {10.4, 10.4, 10.4}, {380, 380, 380}, {120, 205, 286}, 55},
    {"HSB600", {150, 150, 150}, {260, 260, 260}, {260, 260, 260}, {9.6, 9.6, 9.6}, {450, 450, 450}, {110, 188, 262}, 50},
};

// Bending compression (kind 8): base value, lower slenderness limit, slope
// and upper limit of table A (Aw/Ac <= 2) and table B, per grade and range.
struct BendingRow
{
	double dSigmaA, dLambda1A, dSlopeA, dLambda2A;
	double dSigmaB, dLambda1B, dSlopeB, dLambda2B;
};
constexpr BendingRow kBendSS_R0 = {140, 4.5, 2.4, 30, 140, 9, 1.2, 30};
constexpr BendingRow kBendSS_R1 = {130, 5, 2.2, 30, 130, 10, 1.1, 30};
constexpr BendingRow kBend490_R0 = {190, 4, 3.8, 30, 190, 8, 1.9, 30};
constexpr BendingRow kBend490_R1 = {175, 4, 3.5, 30, 175, 8, 1.75, 30};
constexpr BendingRow kBend490Y_R0 = {210, 3.5, 4.4, 27, 210, 7, 2.2, 27};
constexpr BendingRow kBend490Y_R1 = {200, 4, 4.2, 27, 200, 8, 2.1, 27};
constexpr BendingRow kBend490Y_R2 = {195, 4, 4.0, 27, 195, 8, 2.0, 27};
constexpr BendingRow kBend570_R0 = {260, 5, 6.6, 25, 260, 10, 3.3, 25};
constexpr BendingRow kBend570_R1 = {250, 5, 6.2, 25, 250, 10, 3.1, 25};
constexpr BendingRow kBend570_R2 = {245, 5, 6.0, 25, 245, 10, 3.0, 25};
constexpr BendingRow kBendHSB500 = {220, 3.7, 4.8, 27, 220, 7, 2.5, 27};
const BendingRow kBending[kGrades][kRanges] = {
    {kBendSS_R0, kBendSS_R1, kBendSS_R1},                // SS400
    {kBendSS_R0, kBendSS_R1, kBendSS_R1},                // SM400
    {kBendSS_R0, kBendSS_R1, kBendSS_R1},                // SMA400
    {kBend490_R0, kBend490_R1, kBend490_R1},          // SM490
    {kBend490_R0, kBend490_R0, kBend490_R0},          // SM490C-TMC
    {kBend490Y_R0, kBend490Y_R1, kBend490Y_R2},          // SM490Y
    {kBend490Y_R0, kBend490Y_R1, kBend490Y_R2},          // SM520
    {kBend490Y_R0, kBend490Y_R1, kBend490Y_R2},          // SMA490
    {kBend490Y_R0, kBend490Y_R0, kBend490Y_R0},          // SM520C-TMC
    {kBend570_R0, kBend570_R1, kBend570_R2},          // SM570
    {kBend570_R0, kBend570_R1, kBend570_R2},          // SMA570
    {kBend570_R0, kBend570_R0, kBend570_R0},          // SM570-TMC
    {kBendHSB500, kBendHSB500, kBendHSB500},             // HSB500
    {kBend570_R0, kBend570_R0, kBend570_R0},          // HSB600
};

// Compression without local buckling (kind 9): base value, lower limit,
// slope, upper limit and the constant C of the long-column branch.
struct ColumnRow
{
	double dSigma, dLambda1, dSlope, dLambda2, dC;
};
// Each row is one curve of 도로교설계기준 표 3.3.2: the straight line
// σ0 − k(λ − λ1) meets the long-column branch at λ2.  Plates over 75 mm of
// SS400 keep the curve of 40 < t ≤ 100 (an upper limit of 67 would jump up
// from 94.8 to 101.8 MPa there), and SM570 over 40 mm takes its own lower
// base value with its own slope (250 − 2.1(λ − 18) to λ 68, 245 − 2.0(λ − 18)
// to λ 69): the t ≤ 40 slope past 75 mm, or 260 − 1.4(λ − 18) for
// 40 < t ≤ 75, would jump at λ2 and allow a thicker plate more than a
// thinner one (201 against 168 MPa at λ 60).
constexpr ColumnRow kColSS_R0 = {140, 20, 0.84, 93, 6700};
constexpr ColumnRow kColSS_R1 = {130, 20, 0.75, 97, 7300};
constexpr ColumnRow kColSS_R2 = kColSS_R1;
constexpr ColumnRow kCol490_R0 = {190, 15, 1.3, 80, 5000};
constexpr ColumnRow kCol490_R1 = {175, 15, 1.1, 83, 5300};
constexpr ColumnRow kCol490Y_R0 = {210, 14, 1.5, 76, 4500};
constexpr ColumnRow kCol490Y_R1 = {200, 14, 1.4, 78, 4700};
constexpr ColumnRow kCol490Y_R2 = {195, 14, 1.3, 79, 4900};
constexpr ColumnRow kCol570_R0 = {260, 18, 2.2, 67, 3500};
constexpr ColumnRow kCol570_R1 = {250, 18, 2.1, 68, 3600};
constexpr ColumnRow kCol570_R2 = {245, 18, 2.0, 69, 3700};
constexpr ColumnRow kColHSB500 = {220, 15, 1.6, 74, 4200};
const ColumnRow kColumn[kGrades][kRanges] = {
    {kColSS_R0, kColSS_R1, kColSS_R2},        // SS400
    {kColSS_R0, kColSS_R1, kColSS_R2},        // SM400
    {kColSS_R0, kColSS_R1, kColSS_R2},        // SMA400
    {kCol490_R0, kCol490_R1, kCol490_R1},  // SM490
    {kCol490_R0, kCol490_R0, kCol490_R0},  // SM490C-TMC
    {kCol490Y_R0, kCol490Y_R1, kCol490Y_R2},  // SM490Y
    {kCol490Y_R0, kCol490Y_R1, kCol490Y_R2},  // SM520
    {kCol490Y_R0, kCol490Y_R1, kCol490Y_R2},  // SMA490
    {kCol490Y_R0, kCol490Y_R0, kCol490Y_R0},  // SM520C-TMC
    {kCol570_R0, kCol570_R1, kCol570_R2},  // SM570
    {kCol570_R0, kCol570_R1, kCol570_R2},  // SMA570
    {kCol570_R0, kCol570_R0, kCol570_R0},  // SM570-TMC
    {kColHSB500, kColHSB500, kColHSB500},     // HSB500
    {kCol570_R0, kCol570_R0, kCol570_R0},  // HSB600
};

// Free outstanding plates (kind 4): base value and width-to-thickness limit.
struct OutstandRow
{
	double dSigma, dRatio;
};
const OutstandRow kOutstand[kGrades][kRanges] = {
    {{140, 13.1}, {130, 13.6}, {130, 13.6}},  // SS400
    {{140, 13.1}, {130, 13.6}, {130, 13.6}},  // SM400
    {{140, 13.1}, {130, 13.6}, {130, 13.6}},  // SMA400
    // SM490 over 75 mm keeps the 175 MPa of 40 < t ≤ 100 (도로교설계기준
    // 표 3.3.1): a thicker plate is never allowed more than a thinner one.
    {{190, 11.2}, {175, 11.7}, {175, 11.7}},  // SM490
    {{190, 11.2}, {190, 11.2}, {190, 11.2}},  // SM490C-TMC
    {{210, 10.7}, {200, 11.0}, {195, 11.1}},  // SM490Y
    {{210, 10.7}, {200, 11.0}, {195, 11.1}},  // SM520
    {{210, 10.7}, {200, 11.0}, {195, 11.1}},  // SMA490
    {{210, 10.7}, {210, 10.7}, {210, 10.7}},  // SM520C-TMC
    // SM570 of 40 < t ≤ 75 starts from its 250 MPa (표 3.3.1), whose b/t
    // limit √(24000/250) = 9.8 the row holds: 260 MPa would allow a
    // thicker plate more than the axial allowable of its own thickness.
    {{260, 9.6}, {250, 9.8}, {245, 9.9}},     // SM570
    {{260, 9.6}, {250, 9.8}, {245, 9.9}},     // SMA570
    {{260, 9.6}, {260, 9.6}, {260, 9.6}},     // SM570-TMC
    {{220, 10.3}, {220, 10.3}, {220, 10.3}},  // HSB500
    {{260, 9.6}, {260, 9.6}, {260, 9.6}},     // HSB600
};

const char* const kTitle[13] = {
    "허용전단응력 (MPa)  ( ☞ 도.설.기 표 3.3.5 )",  // 0
    "허용축방향인장응력 (MPa)  ( ☞ 도.설.기 표 3.3.1 )",  // 1
    "허용압축응력 (MPa)  ( ☞ 도.설.기 표 3.3.4(a) )",  // 2
    "자유돌출판의 국부좌굴에 대한 허용응력  ( ☞ 도.설.기 표 3.4.4 )",  // 3
    "",  // 4
    "판두께에 따른 기준항복점 - 상판 (MPa) ( ☞ 도.설.기 표 3.2.3 )",  // 5
    "판두께에 따른 기준항복점 - 하판 (MPa) ( ☞ 도.설.기 표 3.2.3 )",  // 6
    "",  // 7
    "",  // 8
    "국부좌굴을 고려하지 않은 허용압축응력 (MPa) ( ☞ 도.설.기 표 3.3.2 )",  // 9
    "수직보강재를 생략할 수 있는 플랜지 순간격의 최대치( ☞ 도.설.기 표 3.8.3 )",  // 10
    "",  // 11
    "판두께에 따른 기준항복점 - 복부판 (MPa) ( ☞ 도.설.기 표 3.2.3 )",  // 12
};

// The plate-buckling formula's constants: 24000·(t/b)², the stored 16 is
// the table's upper ratio: the value keeps the formula, the fault names a
// plate beyond it.
constexpr double kOutstandFactor = 24000.0;
constexpr double kOutstandUpper = 16.0;
// Long-column branch of kind 9: 1,200,000 / (C + λ²).
constexpr double kColumnFactor = 1200000.0;

// The fill order of every kind: the first twelve grades range by range,
// then each HSB grade into the three ranges; every range lists the grades
// in the same order.  fn(grade index, range) appends one row.
template <class Fn>
void ForEachCell(long nRanges, Fn fn)
{
	for (long i = 0; i < kGrades; ++i)
		for (long k = 0; k < nRanges; ++k)
			fn(i, k);
}
}  // namespace AllowStressTable

CAllowStress::CAllowStress(long nTypeAllow, long nMaterialPos) : m_nTypeAllow(nTypeAllow), m_nMaterialPos(nMaterialPos)
{
	InitData();
}

void CAllowStress::InsertItem(long nIdx, const CString& sGrade, double dAllow, double d1, double d2, double d3,
                              double d4, double d5)
{
	if (nIdx < 0 || nIdx > 2)
		return;
	_ALLOWSTRESS r;
	r.m_strMaterial = sGrade;
	r.m_dAllow = dAllow;
	r.m_dCoef1 = d1;
	r.m_dCoef2 = d2;
	r.m_dCoef3 = d3;
	r.m_dCoef4 = d4;
	r.m_dCoef5 = d5;
	m_vAllowStress[nIdx].push_back(r);
}

void CAllowStress::ClearStress()
{
	for (auto& v : m_vAllowStress)
		v.clear();
}

void CAllowStress::InitData()
{
	// One row per grade in each thickness range.
	for (auto& v : m_vAllowStress)
		v.reserve((size_t)AllowStressTable::kGrades);
	switch (m_nTypeAllow)
	{
	case 4: FillBuckling(); break;
	case 8: FillBending(); break;
	case 9: FillBucklingUnconsider(); break;
	default: FillTableKind(); break;
	}
}

void CAllowStress::FillTableKind()
{
	using namespace AllowStressTable;
	const long nKind = m_nTypeAllow;
	if (nKind < 0 || nKind > 12)
		return;
	const long nRanges = nKind == 10 ? 1 : kRanges;
	ForEachCell(nRanges, [&](long i, long k) {
		const TableRow& r = kTable[i];
		double d = 0.0;
		switch (nKind)
		{
		case 0: d = r.dShear[k]; break;
		case 1:
		case 2: d = r.dAxial[k]; break;
		case 3: d = r.dOutstand[k]; break;
		case 5:
		case 6:
		case 12: d = r.dYield[k]; break;
		case 7: d = r.dGusset[k]; break;
		case 10: d = r.dFlangeSpace; break;
		case 11: d = r.dWebRatio[k]; break;
		default: break;
		}
		InsertItem(k, r.szGrade, d);
	});
	m_nSteelSize = kGrades;
	m_nThickSize = nRanges;
}

void CAllowStress::FillBending()
{
	using namespace AllowStressTable;
	const double Aw = m_dAreaWeb, Ac = m_dAreaConc, l = m_dDistFlangeFixed, b = m_dWidthFlange;
	if (Aw == 0.0 || Ac == 0.0 || l == 0.0 || b == 0.0)
		return;
	const double dLambda = l / b;
	const double K = std::sqrt(3.0 + Aw / (2.0 * Ac));
	const bool bTableA = !(Aw / Ac > 2.0);
	ForEachCell(kRanges, [&](long i, long k) {
		const BendingRow& r = kBending[i][k];
		const CString sGrade = kTable[i].szGrade;
		double s0, l1, sl, l2, d;
		if (bTableA)
		{
			s0 = r.dSigmaA, l1 = r.dLambda1A, sl = r.dSlopeA, l2 = r.dLambda2A;
			d = s0;
			if (dLambda > l1)
				d = dLambda > l2 ? 0.0 : s0 - sl * (dLambda - l1);
		}
		else
		{
			s0 = r.dSigmaB, l1 = r.dLambda1B, sl = r.dSlopeB, l2 = r.dLambda2B;
			// The HSB grades reach 0 at the upper limit itself.
			const bool bHSB = sGrade == "HSB500" || sGrade == "HSB600";
			const bool bBeyond = bHSB ? dLambda >= l2 : dLambda > l2;
			d = s0;
			if (dLambda > l1 / K)
				d = bBeyond ? 0.0 : s0 - sl * (K * dLambda - l1);
			else if (bHSB && bBeyond)
				d = 0.0;
		}
		InsertItem(k, sGrade, d, s0, l1, sl, l2, 0.0);
	});
	m_nSteelSize = kGrades;
	m_nThickSize = kRanges;
}

void CAllowStress::FillBucklingUnconsider()
{
	using namespace AllowStressTable;
	// No zero test: r = 0 gives the long-column branch (0), l = r = 0 the base value.
	const double dLambda = m_dLengthBuckling / m_dRadiusGyration;
	ForEachCell(kRanges, [&](long i, long k) {
		const ColumnRow& r = kColumn[i][k];
		double d = r.dSigma;
		if (dLambda > r.dLambda1)
			d = dLambda > r.dLambda2 ? kColumnFactor / (r.dC + dLambda * dLambda)
			                         : r.dSigma - r.dSlope * (dLambda - r.dLambda1);
		InsertItem(k, kTable[i].szGrade, d, r.dSigma, r.dLambda1, r.dSlope, r.dLambda2, r.dC);
	});
	m_nSteelSize = kGrades;
	m_nThickSize = kRanges;
}

void CAllowStress::FillBuckling()
{
	using namespace AllowStressTable;
	const double t = m_dThickPlate, b = m_dWidthPlate;
	ForEachCell(kRanges, [&](long i, long k) {
		const OutstandRow& r = kOutstand[i][k];
		double d = r.dSigma;
		// Past the limit ratio the plate buckles locally: 24,000·(t/b)², never
		// above the base value (just past ρ the formula gives more than σ0,
		// 191.3 MPa for SM490 at b/t = 11.2; 도로교설계기준 3.4.4).
		if (b / r.dRatio > t)
			d = std::min(r.dSigma, kOutstandFactor * (t / b) * (t / b));
		InsertItem(k, kTable[i].szGrade, d, r.dSigma, r.dRatio, kOutstandFactor, kOutstandUpper, 0.0);
	});
	m_nSteelSize = kGrades;
	m_nThickSize = kRanges;
}

void CAllowStress::SetAllowBendingStress(double dAreaWeb, double dAreaConc, double dDistFlangeFixed,
                                         double dWidthFlange)
{
	m_dAreaWeb = dAreaWeb;
	m_dAreaConc = dAreaConc;
	m_dDistFlangeFixed = dDistFlangeFixed;
	m_dWidthFlange = dWidthFlange;
	ClearStress();
	InitData();
}

void CAllowStress::SetAllowBucklingUnconsider(double dLengthBuckling, double dRadiusGyration)
{
	m_dLengthBuckling = dLengthBuckling;
	m_dRadiusGyration = dRadiusGyration;
	ClearStress();
	InitData();
}

void CAllowStress::SetAllowBuckling(double dThickPlate, double dWidthPlate)
{
	m_dThickPlate = dThickPlate;
	m_dWidthPlate = dWidthPlate;
	ClearStress();
	InitData();
}

long CAllowStress::GetIdxByThick(double dThick) const
{
	if (m_nTypeAllow == 11)
	{
		if (dThick > 2)
			return 2;
		// Truncated toward zero; a negative or NaN count reads range 0.
		return dThick >= 1 ? (long)std::trunc(dThick) : 0;
	}
	if (dThick <= 40)
		return 0;
	if (dThick > 40 && dThick <= 75)
		return 1;
	if (dThick > 75 && dThick <= 100)
		return 2;
	// The tables of 도로교설계기준 (표 3.3.1, 3.3.2 and the yield points)
	// end at 100 mm: a thicker plate has no value, which its check names,
	// rather than the value of a plate of 40 mm or less.
	if (dThick > 100)
		return -1;
	return 0;
}

const _ALLOWSTRESS* CAllowStress::GetRow(const CString& sGrade, double dThick) const
{
	const long nRange = GetIdxByThick(dThick);
	if (nRange < 0)
		return nullptr;
	for (const _ALLOWSTRESS& r : m_vAllowStress[nRange])
		if (r.m_strMaterial == sGrade)
			return &r;
	return nullptr;
}

double CAllowStress::GetAllowStress(const CString& sGrade, double dThick) const
{
	const _ALLOWSTRESS* pRow = GetRow(sGrade, dThick);
	return pRow ? pRow->m_dAllow : 0.0;
}

double CAllowStress::GetAllowStressOfJoint(const CString& sGradeA, double dThickA, const CString& sGradeB,
                                           double dThickB) const
{
	const double a = GetAllowStress(sGradeA, dThickA), b = GetAllowStress(sGradeB, dThickB);
	return a > 0.0 && b > 0.0 ? std::min(a, b) : 0.0;
}

CString CAllowStress::GetAllowStressFault(const CString& sGrade, double dThick) const
{
	using namespace AllowStressTable;
	// The formula kinds name the inputs they were not given.
	CString sMissing;
	auto missing = [&sMissing](double d, const char* szName) {
		if (d == 0.0)
			sMissing += (sMissing.IsEmpty() ? "" : ", ") + CString(szName);
	};
	if (m_nTypeAllow == 8)
	{
		missing(m_dAreaWeb, "Aw");
		missing(m_dAreaConc, "Ac");
		missing(m_dDistFlangeFixed, "l");
		missing(m_dWidthFlange, "b");
	}
	else if (m_nTypeAllow == 9 && m_dLengthBuckling != 0.0)
		missing(m_dRadiusGyration, "r");
	if (!sMissing.IsEmpty())
		return "입력 없음: " + sMissing;
	if (sGrade.IsEmpty())
		return "입력 없음: 강종";
	bool bKnown = false;
	for (const TableRow& r : kTable)
		bKnown = bKnown || sGrade == r.szGrade;
	if (!bKnown)
		return "강종 없음: " + sGrade;
	const _ALLOWSTRESS* pRow = GetRow(sGrade, dThick);
	CString s;
	if (pRow != nullptr && m_nTypeAllow == 4)
	{
		// A free outstanding plate of a compression flange wider than
		// 16 times its thickness is not allowed at all (도로교설계기준 표
		// 3.4.4: 24,000·(t/b)² holds up to b/t = 16 only); the row keeps
		// the limit in its fourth constant.
		if (!(m_dThickPlate > 0.0))
			return "입력 없음: t";
		const double dRatio = m_dWidthPlate / m_dThickPlate;
		if (dRatio > pRow->m_dCoef4)
		{
			s.Format("b/t = %.2f > %g : b/t 초과 (도.설.기 표 3.4.4)", dRatio, pRow->m_dCoef4);
			return s;
		}
	}
	if (pRow != nullptr && pRow->m_dAllow > 0.0)
		return CString();
	if (pRow != nullptr && m_nTypeAllow == 8)
	{
		// The row keeps its table's upper limit λ2 in the fourth constant.
		const double dLambda = m_dDistFlangeFixed / m_dWidthFlange;
		if (dLambda >= pRow->m_dCoef4)
			s.Format("l/b = %.1f %s %g : 도.설.기 표 3.3.2 범위 초과", dLambda, dLambda > pRow->m_dCoef4 ? ">" : "≥",
			         pRow->m_dCoef4);
		else
			s.Format("l/b = %.1f : fca = %.1f ≤ 0 (도.설.기 표 3.3.2)", dLambda, pRow->m_dAllow);
		return s;
	}
	s.Format("허용응력 없음: %s, t = %.0f", (LPCTSTR)sGrade, dThick);
	return s;
}

long CAllowStress::GetMaterialIndex(const CString& sGrade) const
{
	for (size_t i = 0; i < m_vAllowStress[0].size(); ++i)
		if (m_vAllowStress[0][i].m_strMaterial == sGrade)
			return (long)i;
	return 0;
}

CString CAllowStress::GetAllowStressTitle() const
{
	if (m_nTypeAllow < 0 || m_nTypeAllow > 12)
		return CString();
	return CString(AllowStressTable::kTitle[m_nTypeAllow]);
}

long CAllowStress::GetDecimalCiphers() const
{
	switch (m_nTypeAllow)
	{
	case 3:
	case 4:
	case 8:
	case 9: return 1;
	default: return 0;
	}
}
