#pragma once
// The bolt rows that the flange and the web connections of a cross beam
// share: the bolts used with their strength, then the bolts required for
// the design force and the count used.  Both blocks write the same cells
// and names; the web's count row stands one column further right from the
// count on, and its force is the shear S instead of the axial force P.
#include "VelmoOutCalc/crossbeam/ConnectionCells.h"

namespace crossbeam_connection
{
// The bolts used on rows r (heading) and r + 1: grade, M, diameter, the
// friction planes (in the colour nFrictionColor) and the strength ρa (kN)
// named szStrength.
inline void WriteBoltsUsed(CCells& x, long r, const CString& strGrade, double dDia, const CString& strFriction,
                           short nFrictionColor, double dStrength, const char* szStrength)
{
	x.Text(r, "D", "H", "사용 BOLT");
	x.Text(r + 1, "F", "G", strGrade, "sBolt1", 0, 3, 6);
	x.Text(r + 1, "I", "I", "M", "sBolt2", 0, 3, 6);
	x.Number(r + 1, "J", "K", dDia, "sBolt3", 0, 3, 6);
	x.Text(r + 1, "L", "O", strFriction, "sBolt4", 0, nFrictionColor, 6);
	x.Text(r + 1, "P", "Q", "ρa =", "", 3, 0, 6);
	x.Number(r + 1, "R", "T", dStrength, szStrength, 1, 3, 6);
	x.Text(r + 1, "U", "U", "kN", "", 3, 0, 6);
}

// Where the cells of the bolts-required rows end and the count row's
// cells stand.
struct BoltCountColumns
{
	const char* szPerBoltTo; // ρa on the division row, from L
	const char* szRatioTo;   // the quotient, from G
	const char* szEA1;
	const char* szEA2;
	const char* szArrow;
	const char* szUsed1;
	const char* szUsed2;
	const char* szUsedText1;
	const char* szUsedText2;
};
inline constexpr BoltCountColumns kFlangeBoltCount = {"N", "H", "I", "J", "K", "L", "M", "N", "P"};
inline constexpr BoltCountColumns kWebBoltCount = {"M", "I", "J", "K", "L", "M", "N", "O", "Q"};

// The bolts required on rows r .. r + 3: n = F / ρa with the force F
// (szForce its symbol, strForce its formula, kN) over the strength named
// szStrength, the quotient ReqBolt3 and the count used dUseBoltEA.  The
// verdict after the count is the caller's, once its own cells of that row
// are written.
inline void WriteBoltsRequired(CCells& x, long r, const char* szForce, const CString& strForce,
                               const char* szStrength, double dUsed, const BoltCountColumns& cols)
{
	x.Text(r, "D", "H", "필요 BOLT수");
	x.Text(r + 1, "E", "E", "n", "", 3, 0, 6);
	x.Text(r + 1, "F", "F", "=", "", 3, 0, 6);
	x.Text(r + 1, "G", "I", CString(szForce) + " / ρa", "", 3, 0, 6);
	x.Text(r + 2, "F", "F", "=", "", 3, 0, 6);
	x.Text(r + 2, "G", "J", strForce, "ReqBolt1", 3, 0, 6);
	x.Text(r + 2, "K", "K", "/", "", 3, 0, 6);
	x.Text(r + 2, "L", cols.szPerBoltTo, x.Formula("=%s", {szStrength}), "ReqBolt2", 1, 0, 6);
	x.Text(r + 3, "F", "F", "=", "", 3, 0, 6);
	// A bolt without a strength (a set the bolt table lacks) says so instead
	// of a division error, and the count's verdict fails.
	x.Text(r + 3, "G", cols.szRatioTo, x.Formula("=IF(%s>0,%s/%s,\"ρa 없음\")", {"ReqBolt2", "ReqBolt1", "ReqBolt2"}),
	       "ReqBolt3", 1, 0, 6);
	x.Text(r + 3, cols.szEA1, cols.szEA2, "EA", "", 3, 0, 6);
	x.Text(r + 3, cols.szArrow, cols.szArrow, "→", "", 3, 0, 6);
	x.Number(r + 3, cols.szUsed1, cols.szUsed2, dUsed, "dUseBoltEA", 0, 3, 6);
	x.Text(r + 3, cols.szUsedText1, cols.szUsedText2, "개 사용", "", 3, 0, 6);
}
}  // namespace crossbeam_connection
