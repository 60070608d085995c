#pragma once
// Derived-geometry look-ups kept while the bridge data cannot change.
//
// A run that only reads the bridge (the quantity build of a loaded project)
// asks the same questions of the same Bx many thousand times: the haunch
// outline at a Bx, a girder's widest flange, the Bx of a neighbour on a
// cross-beam line, a bracing's frame points, each of which walks the whole
// girder.  While a CLookupMemoScope lives on a thread, those look-ups on that
// thread keep their first answers and give them again; other threads see
// nothing of it.  Whoever opens the scope promises that nothing edits the
// bridge while it lives: the answers are dropped with the scope.
//
//   {
//       CLookupMemoScope memo;
//       pRun->DoWork();   // reads the bridge only
//   }

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

#include <cstdint>
#include <unordered_map>

class CPlateBasicIndex;

class CLookupMemoScope
{
public:
	// A scope opened inside another on the same thread adds nothing: the
	// outer one keeps the answers until it ends.
	CLookupMemoScope();
	~CLookupMemoScope();
	CLookupMemoScope(const CLookupMemoScope&) = delete;
	CLookupMemoScope& operator=(const CLookupMemoScope&) = delete;

private:
	bool m_bOwner = false;
};

namespace lookup_memo
{
enum Kind : int
{
	kHunchOutline,
	kFramePoints,
	kMaxFlangeWidth,
	kElevation,
	kWidthOnStation,
	kSupportStation,
	kFlangeThickOnStation,
	kEndStation,
};

// What was asked: the kind, the objects asked about and the arguments.
struct Key
{
	int kind = 0;
	const void* a = nullptr;
	const void* b = nullptr;
	int64_t n1 = 0, n2 = 0, n3 = 0;
	bool operator==(const Key&) const = default;
};

// The Bx of one girder that carry a mask, by their match column: the first
// of each column along the girder, and the last of them all.
struct BxColumns
{
	std::unordered_map<long, CPlateBasicIndex*> first;
	CPlateBasicIndex* pLast = nullptr;
};

// Whether a scope lives on this thread.
bool IsActive();
// A stored answer of nPoints points (false, and pXy untouched, when there is
// none or no scope).
bool Find(const Key& key, CDPoint* pXy, int nPoints);
void Keep(const Key& key, const CDPoint* pXy, int nPoints);
bool Find(const Key& key, double& dValue);
void Keep(const Key& key, double dValue);
// The bit pattern of a station, for a key.
int64_t Bits(double d);
}  // namespace lookup_memo
