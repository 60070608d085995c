#pragma once
// The steel lists derived from the detail records (internal).

#include <Steelrol/BMRecord.h>

#include <map>
#include <vector>

namespace steelrol
{
// Every list kind, each in its order; the detail list is kDetail.
std::map<long, std::vector<CBMRecord>> MakeAllLists(const std::vector<CBMRecord>& detail, long nDec);
// One record per distinct plate (code, T, W, L, material) with the count
// in the quantity; weights summed.
std::vector<CBMRecord> MergeSamePlates(const std::vector<CBMRecord>& src);
BOOL IsCarPiece(const CBMRecord& r);
}  // namespace steelrol
