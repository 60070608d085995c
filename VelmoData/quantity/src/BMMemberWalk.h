#pragma once
// The walk over the bridge that turns every steel member into a detail
// record (internal to the library).

#include <Steelrol/BMRecord.h>

#include <functional>
#include <vector>

class CDararIzidurApp;

namespace steelrol
{
// What a walk met that it could not list.
struct WalkNote
{
	long nZeroSize = 0;           // members with a size of 0
	long nNoOutline = 0;          // cross-member plates whose generator gave no outline
	CString strNoUnitWeight;      // the first material without a unit weight
	BOOL bAborted = FALSE;
};

struct WalkHooks
{
	std::function<BOOL()> isAbort;        // polled between girders
	std::function<void(int)> progress;    // 0..100
};

// The detail records of the bridge in list order (girder, splice,
// station, code), numbered from 1; weights rounded to nDec decimals.
std::vector<CBMRecord> BuildDetailRecords(CDararIzidurApp* pBridge, long nDimType, long nDec, const WalkHooks& hooks,
	WalkNote& note);

// Fills the texts, classes and unit weight of a record from its code,
// material and kind, then its weight (used also by the workbook import);
// a rolled member's unit weight takes its section area (mm²).
void CompleteRecord(CDararIzidurApp* pBridge, CBMRecord& rec, long nDec, WalkNote* pNote, double dSectionArea = 0.0);
}  // namespace steelrol
