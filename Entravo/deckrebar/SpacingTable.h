#pragma once
// The split and merge of a bar row's spacing table, shared by the main-bar,
// skew-zone, skew-bar and distribution-bar spacing steps.  A table holds the
// segments in placement order: x = number of spaces (fractional after a
// merge), y = spacing in mm.

#include <DavaroGeo/DPointArray.h>

class CSpacingTable
{
public:
	enum class EResult
	{
		Done,
		NoSegment,       // the table has no segment at that index: unchanged
		ZeroSpacing      // the neighbour that would take the length has spacing 0
	};

	// Segment j of n whole spaces becomes (n / 2, s) with (n − n / 2, s)
	// inserted in front: 5 spaces give 3 then 2.
	static EResult Split(CDPointArray& arr, long j);
	// Removes segment j and carries its length into a neighbour at the
	// neighbour's spacing (the last segment into the one before, any other
	// into the one after); the count is not rounded.  The only segment is
	// simply removed.
	static EResult Merge(CDPointArray& arr, long j);
	// What a step tells when a merge meets ZeroSpacing.
	static constexpr const char* kZeroSpacingRefused = "간격이 0인 구간으로는 합칠 수 없습니다.";

	// Σ count and Σ count × spacing (the covered length, mm).
	static double GetCount(const CDPointArray& arr);
	static double GetLength(const CDPointArray& arr);
};
