#pragma once
// The bridge information for the abutment and pier product (".zrv"): the
// export object of the outside library is filled from the bridge and asked
// to write its file.  The support reactions pass through the reaction block
// of the exchange file, written to and read back from memory.

#include "Velmo2010/shell/exchange/BrxFile.h"

#include <mfc/Afx.h>

#include <map>
#include <tuple>
#include <vector>

class CDataManage;
class CVelmoCalcStd;
class CSharvoStd;

namespace velmo_zrv
{
// One support's reactions read back from the block: per (case m, load kind
// k, load number n, girder) the nine live values (D1, D2, D3, live maximum,
// live minimum, R(4, 11), R(4, 12), maximum sum, minimum sum), the joint and
// for kind 5 the two crowd values; per girder the nine dead values (D1, D2,
// D3, R(3, 7), R(3, 8), R(4, 11), R(4, 12), first sum, second sum).
struct CLiveEntry
{
	double dValue[9] = {};
	double dPeople[2] = {};
	long nJoint = 0;
};

struct CSupportReactionTable
{
	std::map<std::tuple<long, long, long, long>, CLiveEntry> live;
	std::map<long, CLiveEntry> dead;
};

// The per-support tables of the document: N + 1 of them.
struct CReactionTables
{
	std::vector<CSupportReactionTable> tables;
	long nEntries = 0;
	// Set by the export that filled them (an earlier export's do not count).
	BOOL bFilled = FALSE;
};

// Reads a reaction block (loading archive) for N spans; damage throws.
void ReadSupportReactionTables(CArchive& ar, long N, CReactionTables& t);
// Hands the governing reactions of support a to the export object.
void SetBearingReactions(CSharvoStd* pSharvo, const CReactionTables& t, long a);
// Fills the export object and asks it to write.  pSource null: the
// project's frame model.  FALSE when nothing was written (Cancel included).
BOOL ExportZrv(CDataManage* pData, CVelmoCalcStd* pCalcStd, CSharvoStd* pSharvo, CReactionTables& t,
               const velmo_brx::IReactionSource* pSource);
}  // namespace velmo_zrv
