#pragma once
// Records of the deck's bar layout: a rebar cycle (a group of bars that
// repeats along a zone or line), a bar shape of a cycle and a bar line in
// plan.  The deck data's stores hold them by value.
//
// Archive forms: a cycle writes its six number lists in declaration order;
// a shape its two point lists, the value, the name and the three ints; a
// plan line its zone, cycle and shape numbers, the line and then the name.

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <QzBaseConc/TwinVector.h>
#include <mfc/Afx.h>

#include <vector>

struct _REBAR_CYCLE
{
	CDoubleArray m_dArrJointUp;  // lap positions of the upper bars
	CDoubleArray m_dArrJointDn;  // lap positions of the lower bars
	CDoubleArray m_dArrValue1;   // diameters of the upper bars
	CDoubleArray m_dArrValue2;   // diameters of the lower bars
	CDoubleArray m_dArrValue3;   // presence of the upper bars
	CDoubleArray m_dArrValue4;   // presence of the lower bars

	void Serialize(CArchive& ar);
};

struct _REBAR_SHAPE
{
	CDPointArray m_xyArrShape;  // polyline of the bar in the section
	CDPointArray m_xyArrSub;
	double m_dValue = 0.0;      // the bar's diameter
	CString m_sName;            // "상부1", "하부%d", "시점부상부", ...
	int m_nValue1 = 0;          // the bar is placed
	int m_nValue2 = 0;
	int m_bUpper = 0;           // non-zero for a bar of the upper layer

	void Serialize(CArchive& ar);
};

struct _REBAR_PLAN
{
	int m_nZone = 0;   // -1 end zone at the start, 0 general, +1 end zone at the end
	int m_nCycle = 0;
	int m_nShape = 0;
	CString m_sName;
	CTwinVector m_tvLine;

	// The name follows the line in the stored form.
	void Serialize(CArchive& ar);
};

// TRUE when both polylines have two or more points and the middle x of the
// first and last point of a lies left of that of b.  Not a strict weak
// order: sort only through SortRebarShapesByMidX.
bool CompareRebarShapeByMidX(const _REBAR_SHAPE& a, const _REBAR_SHAPE& b);
// Orders the shapes of a cycle from left to right by the middle of their
// polylines (stable); shapes of fewer than two points keep their places and
// the others are sorted around them.
void SortRebarShapesByMidX(std::vector<_REBAR_SHAPE>& shapes);

namespace deck_store_archive
{
// Most records a stored list of one kind may hold; a larger count is a
// damaged file and is refused before anything is allocated.
constexpr int kMaxCycles = 10000;          // cycles of a store
constexpr int kMaxShapesPerCycle = 10000;  // shapes of one cycle
constexpr int kMaxPlanLines = 1000000;     // lines of a plan list
constexpr int kMaxMarks = 100000;          // entries of a mark list
constexpr int kMaxRebars = 1000000;        // rows of a bar schedule

// Reads a store count: a negative count reads no record, a count above
// nMax is refused (badData).
int ReadStoreCount(CArchive& ar, int nMax);

void SerializeCycles(CArchive& ar, std::vector<_REBAR_CYCLE>& store);
void SerializeShapes(CArchive& ar, std::vector<std::vector<_REBAR_SHAPE>>& store);
void SerializePlanList(CArchive& ar, std::vector<_REBAR_PLAN>& list);

// A bar schedule (CRebar rows): its count, then each row, a hole written as
// a default row.
void StoreRebarRows(CArchive& ar, const CObArray& rows);
// Reads n rows (refused outside 0 to kMaxRebars) in place: rows past n go
// from the end, holes get a new row, missing rows are added as they are read.
void ReadRebarRowsInPlace(CArchive& ar, CObArray& rows, int n);
}  // namespace deck_store_archive
