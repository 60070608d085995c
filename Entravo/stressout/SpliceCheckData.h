#pragma once
// The values the field splice check works on, gathered once from the
// girder, the splice, the steel tables and the section results, and the
// writers of its listing sections over them.  Tests fill the values
// directly to check one writer on chosen numbers.
//
// Result keys (one map, written in the order of the listing; a missing key
// reads 0):
//   "ISPLUS_MOMENT", "Ms", "Mv" (as read, before the non-composite fold),
//   "HyR", "Su", "Sl", "Safu", "Safl", "Saw" (allowables × R),
//   "BOLT_ALLOW_STRESS" (2 ρa: a bolt's slip resistance owes nothing to the
//   hybrid factor, and the flange and web checks judge the bolts by 2 ρa);
//   per flange (_UP upper, _DN lower): "Tf", "REQ_BOLTSU" (bolts needed),
//   "USE_BOLTSU" (bolts used), "REQ_AS" = splice-plate area PROVIDED,
//   "USE_AS" = splice-plate area REQUIRED (this pairing is what the splice
//   popup and the check list read), "SPLICE_STRESS", "BOLT_ACTING_STRESS",
//   "Ys", "Yv", "FLANGE_ALLOW" (the flange's allowable the 75 % design
//   stress rests on; 0 when there is none, and with it no design stress),
//   and for a flange in tension "인장모재작용응력"; the lower
//   flange also "ALLOW_STRESS_DN" (ρa);
//   web: "BOLT_ALLOW_1" … "BOLT_ALLOW_5", "RbMax", "SHEAR_BOLT_STRESS",
//   "WEB_COMPOSE_STRESS", "UP_WEB_STRESS", "DN_WEB_STRESS", "WEB_STRESS",
//   "WEB_ALLOW_STRESS".
// The web check reads "Ms", "Mv", "Tf_*", "Ys_*", "Yv_*" back: the order
// head, upper flange, lower flange, web is binding.

#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"

#include <vector>

class CDararIzidurApp;
class CPlateGirderApp;
class CPlateSplice;

namespace splice_check
{
using Results = CPlateStressOut::Results;

// Sections A to C.
struct Head
{
	long nG = 0, nSp = 0;
	BOOL bHybrid = FALSE;
	BOOL bPositive = TRUE;
	BOOL bComposite = TRUE;
	double R = 1.0;
	// As read (before the non-composite fold), N·mm and N.
	double Ms = 0.0, Mv = 0.0, Ss = 0.0, Sv = 0.0, Mt = 0.0;
	double fu = 0.0, fl = 0.0;
	CString sGradeU, sGradeL, sGradeW;
	double faU = 0.0, faL = 0.0, faW = 0.0;
	CString sBoltSize, sBoltGrade;
	// FALSE when neither the splice's size nor M22 of its grade is in the
	// bolt table.
	BOOL bBolt = TRUE;
	double rhoA = 0.0, dHole = 0.0;
};
// Writes sections A to C and their keys, and folds the moments and shears
// of a non-composite bridge into Ms and Ss.  FALSE when the check cannot go
// on (no bolt record): the listing then ends with a line saying so.
BOOL WriteHead(CStringArray& arrLines, Head& h, Results& map);

// One flange (sections D and E).
struct Flange
{
	BOOL bUpper = TRUE;
	BOOL bHybrid = FALSE;
	BOOL bComposite = TRUE;
	double R = 1.0;
	// fa: the splice plates' allowable stress, at their thickness.
	double Ss = 0.0, Sv = 0.0, fs = 0.0, fa = 0.0, rhoA = 0.0, dHole = 0.0;
	// The moment at the splice puts this flange in tension (the lower one
	// under a sagging moment, the upper one under a hogging moment).  Its
	// splice plates and its base metal are held on their net section, and so
	// are those of a flange whose own design stress fs is tensile: a TU
	// girder's flanges carry the turnover and restraint-concrete stages, and
	// the flange on the compression side of the moment can govern in
	// tension.  Any other flange keeps the gross section.
	BOOL bTension = FALSE;
	double tf = 0.0, bf = 0.0;
	// The flange's own allowable stress, at its thickness: the 75 % design
	// stress and the base metal's net section rest on it.
	double faFlange = 0.0;
	// Splice plate: thickness, inner plate width, A, B, C, C1 and E.
	double T = 0.0, W = 0.0, A = 0.0, C = 0.0, C1 = 0.0;
	long B = 0, E = 0;
	// Section coefficients "Ysu"/"Ysl" and "Yvsu"/"Yvsl" as read.
	double dYs = 0.0, dYv = 0.0;
	double Is = 0.0, Iv = 0.0;
};
void WriteFlange(CStringArray& arrLines, const Flange& f, Results& map);

// The web (section F).
struct Web
{
	BOOL bComposite = TRUE;
	double Ss = 0.0, Sv = 0.0, Ms = 0.0, Mv = 0.0, fu = 0.0, fl = 0.0, fa = 0.0, rhoA = 0.0;
	double H = 0.0, tw = 0.0, bu = 0.0, bl = 0.0, tfu = 0.0, tfl = 0.0;
	long mB = 0, mE = 0, sB = 0, sE = 0, sE1 = 0;
	// Moment plates on the web (the splice's web type is not 0): only then
	// do their bolts carry a share of the shear.
	bool bMomentPlates = true;
	double mD = 0.0, mF = 0.0, mG = 0.0, mT = 0.0, mW = 0.0;
	double sF = 0.0, sF1 = 0.0, sT = 0.0, sW = 0.0;
	double K = 0.0, Is = 0.0, Iv = 0.0, Mt = 0.0;
};
void WriteWeb(CStringArray& arrLines, const Web& w, Results& map);

// The plate table: rows[0 … nCount-1] completed, rows[nCount] the sums.
void IoTable(CStringArray& arrLines, double (*rows)[8], int nCount, int nIndent);

// The girder whose splice of one number is checked, from abs(M) per girder
// (negative: the girder has no splice of that number): the strictly
// largest, the lower index on a tie; when none exceeds 0 the first girder
// that has the splice (girder 0 when it has).  -1 when none has it.
long ChooseSpliceGirder(const std::vector<double>& moments);
// A formatted line.
using stressout_lines::Fmt;
// A key's value, 0 when missing.
double Read(const Results& map, const char* pszKey);

// Splice nSp of girder nG with its girder and Bx; nulls for a girder or a
// splice the bridge does not have.
struct SpliceAt
{
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
	CPlateSplice* pSp = nullptr;
};
SpliceAt FindSplice(CDararIzidurApp* pBridge, long nG, long nSp);

// The steel grade of the flange (nRow 0 upper, 1 lower) the splice is
// designed for: the smaller of the two plates it joins, the plate before
// the joint as well as the one after it, where the grade changes with the
// plate.  Its allowables and the joint's 75 % design stress rest on it.
CString DesignedFlangeGrade(CDararIzidurApp* pBridge, const SpliceAt& at, long nRow);
}
