#pragma once
// Layout of one alignment as a chain of elements (straight, entry
// transition, arc, exit transition) with their stations, and the sample
// points (knots) used to find where a line crosses the alignment.  Private
// to the alignment library.

#include <DavaroGeo/DPoint.h>
#include <Trasso/LineSplit.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

struct CLineElement
{
	int nType = 0;     // LINE_TYPE
	int nDir = 1;      // +1 turns left, -1 turns right
	long nIp = -1;     // IP of a curve element
	double dSta = 0.0; // station at its start
	double dLen = 0.0;
	CDPoint p0;        // start point
	CDPoint d0;        // unit direction at the start
	double dTh0 = 0.0; // heading at the start (radians, continuous along the road)
	double dR = 0.0;
	double dA = 0.0;
	CDPoint pEnd;      // end point and direction (exit transitions are laid out from ETC)
	CDPoint dEnd;
	double dThEnd = 0.0;
	CDPoint xyCenter;  // arc centre
	// States at both ends, kept for the searches.
	CDPoint pS, dS, pE, dE;
	double dKappaS = 0.0, dKappaE = 0.0;
};

struct CLineState
{
	CDPoint pt;
	CDPoint dir;
	double dTheta = 0.0;
	double dKappa = 0.0;  // signed curvature, + turning left
};

// Answers of the station search by a point and a direction, kept per
// laid-out alignment: the girder and support queries of one step ask the
// same crossing thousands of times (every support's station on a girder
// line for every station looked up).  Keyed by the bits of every input, so
// a kept answer is the one the search gives.  A copied or reassigned
// geometry starts empty; safe to use from several threads.
class CLineMatchMemo
{
public:
	using Key = std::array<std::uint64_t, 7>;
	struct Answer
	{
		bool bFound = false;
		double dSta = 0.0;
	};

	CLineMatchMemo() = default;
	CLineMatchMemo(const CLineMatchMemo&) {}
	CLineMatchMemo& operator=(const CLineMatchMemo&)
	{
		Clear();
		return *this;
	}

	static Key MakeKey(const CDPoint& pt, const CDPoint& dir, double dDis, double lo, double hi);
	bool Find(const Key& key, Answer& answer) const;
	void Keep(const Key& key, const Answer& answer) const;
	void Clear();

private:
	struct KeyHash
	{
		std::size_t operator()(const Key& k) const;
	};
	// Past this many answers the memo starts again (a bound on memory for a
	// caller that never asks twice).
	static constexpr std::size_t kMaxAnswers = 1 << 15;
	mutable std::mutex m_mutex;
	mutable std::unordered_map<Key, Answer, KeyHash> m_answers;
};

struct CLineGeometry
{
	double dStaBp = 0.0;
	double dStaEp = 0.0;
	CDPoint xyBp;
	CDPoint xyEp;
	CDPoint dirBp = CDPoint(1.0, 0.0);
	CDPoint dirEp = CDPoint(1.0, 0.0);
	double dThBp = 0.0;
	double dThEp = 0.0;
	std::vector<CLineElement> elems;
	std::vector<double> elemSta;  // start stations of elems, for the search
	std::vector<std::unique_ptr<CLineSplit>> splits;
	// Knots: stations where the line-crossing search samples the alignment;
	// between two knots a curve turns by less than kKnotTurn.
	std::vector<double> knotSta;
	std::vector<CDPoint> knotPt;   // point and unit direction at each knot
	std::vector<CDPoint> knotDir;
	CLineMatchMemo matchMemo;  // GetStationMatchByXyAndAngle's answers

	// State at a station (straight extensions beyond BP and EP).
	CLineState Eval(double dSta) const;
	// Element index at a station, -1 before BP or without elements, and
	// elems.size() after EP.
	long FindElem(double dSta) const;
	void MakeKnots();
};

// Local state of an element at the length u from its start.
CLineState EvalElement(const CLineElement& e, double u);
