/*
 * Turns a station into a point, a heading and a curvature of the alignment, and keeps the answers
 * of earlier crossing searches. Eval finds the element that holds the station and hands the length
 * inside it to EvalElement; stations outside BP and EP run on along the end tangents. MakeKnots
 * has to run after the element chain, its start stations and the end values are filled in, because
 * it samples through Eval. The memo guards its table with a mutex, since const searches write to
 * it as well.
 */
#include "LineGeometry.h"

#include <Trasso/ClothoidMath.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Largest turn of a curve between two knots (radians).  A straight line can
// cross a piece of curve twice only when it runs within this angle of the
// curve's tangent, far flatter than any skew a bridge uses.
constexpr double kKnotTurn = 0.05;

CDPoint LeftOf(const CDPoint& d) { return CDPoint(-d.y, d.x); }
CDPoint DirOfAngle(double th) { return CDPoint(std::cos(th), std::sin(th)); }
}  // namespace

CLineState EvalElement(const CLineElement& e, double u)
{
	CLineState st;
	switch (e.nType)
	{
	case LINE_TYPE_CLOTHOID_IN:
	{
		double x = 0.0, y = 0.0;
		Trasso::ClothoidLocalXy(u, e.dA, x, y);
		const double dir = static_cast<double>(e.nDir);
		st.pt = e.p0 + e.d0 * x + LeftOf(e.d0) * (dir * y);
		st.dTheta = e.dTh0 + dir * Trasso::ClothoidTangentAngle(u, e.dA);
		st.dir = DirOfAngle(st.dTheta);
		st.dKappa = dir * u / (e.dA * e.dA);
		break;
	}
	case LINE_TYPE_ARC:
	{
		const double dir = static_cast<double>(e.nDir);
		// The angle is signed, so the start point turns about the centre the way the road does: u
		// = 50 on a right turn of radius 100 gives phi = -0.5 rad.
		const double phi = dir * u / e.dR;
		const CDPoint rot(std::cos(phi), std::sin(phi));
		st.pt = e.xyCenter + (e.p0 - e.xyCenter).Rotate(rot);
		st.dTheta = e.dTh0 + phi;
		st.dir = DirOfAngle(st.dTheta);
		st.dKappa = dir / e.dR;
		break;
	}
	case LINE_TYPE_CLOTHOID_OUT:
	{
		// Laid out backwards from ETC, where the curvature is 0: walking
		// back the curve turns the other way.
		const double v = e.dLen - u;
		double x = 0.0, y = 0.0;
		Trasso::ClothoidLocalXy(v, e.dA, x, y);
		const double dir = static_cast<double>(e.nDir);
		st.pt = e.pEnd - e.dEnd * x + LeftOf(e.dEnd) * (dir * y);
		st.dTheta = e.dThEnd - dir * Trasso::ClothoidTangentAngle(v, e.dA);
		st.dir = DirOfAngle(st.dTheta);
		st.dKappa = dir * v / (e.dA * e.dA);
		break;
	}
	default:
		st.pt = e.p0 + e.d0 * u;
		st.dir = e.d0;
		st.dTheta = e.dTh0;
		st.dKappa = 0.0;
		break;
	}
	return st;
}

long CLineGeometry::FindElem(double dSta) const
{
	if (elems.empty() || dSta < dStaBp)
		return -1;
	if (dSta > dStaEp)
		return static_cast<long>(elems.size());
	// upper_bound finds the first element starting after dSta, so the one before it holds the
	// station. With starts at 0, 100 and 250 the station 100 gives index 1: at a joint the later
	// element answers.
	auto it = std::upper_bound(elemSta.begin(), elemSta.end(), dSta);
	if (it == elemSta.begin())
		return 0;
	return static_cast<long>(it - elemSta.begin()) - 1;
}

CLineState CLineGeometry::Eval(double dSta) const
{
	const long i = FindElem(dSta);
	if (i >= 0 && i < static_cast<long>(elems.size()))
	{
		const CLineElement& e = elems[i];
		return EvalElement(e, dSta - e.dSta);
	}
	// The first and the last tangent go on as straights.
	CLineState st;
	if (i < 0)
	{
		st.pt = xyBp + dirBp * (dSta - dStaBp);
		st.dir = dirBp;
		st.dTheta = dThBp;
	}
	else
	{
		st.pt = xyEp + dirEp * (dSta - dStaEp);
		st.dir = dirEp;
		st.dTheta = dThEp;
	}
	return st;
}

void CLineGeometry::MakeKnots()
{
	for (CLineElement& e : elems)
	{
		const CLineState a = EvalElement(e, 0.0);
		const CLineState b = EvalElement(e, e.dLen);
		e.pS = a.pt;
		e.dS = a.dir;
		e.dKappaS = a.dKappa;
		e.pE = b.pt;
		e.dE = b.dir;
		e.dKappaE = b.dKappa;
	}
	knotSta.clear();
	for (const CLineElement& e : elems)
	{
		long n = 1;
		if (e.nType != LINE_TYPE_STRAIGHT)
		{
			double turn = 0.0;
			if (e.nType == LINE_TYPE_ARC)
				turn = e.dLen / e.dR;
			else
				turn = Trasso::ClothoidTangentAngle(e.dLen, e.dA);
			// An arc turning 1.57 rad gives 1.57 / 0.05 = 31.4, so 32 pieces; a straight keeps
			// one.
			n = std::max<long>(1, static_cast<long>(std::ceil(turn / kKnotTurn)));
		}
		for (long k = 0; k < n; ++k)
			knotSta.push_back(e.dSta + e.dLen * static_cast<double>(k) / static_cast<double>(n));
	}
	knotSta.push_back(dStaEp);
	knotPt.clear();
	knotDir.clear();
	for (double s : knotSta)
	{
		const CLineState st = Eval(s);
		knotPt.push_back(st.pt);
		knotDir.push_back(st.dir);
	}
}

CLineMatchMemo::Key CLineMatchMemo::MakeKey(const CDPoint& pt, const CDPoint& dir, double dDis, double lo, double hi)
{
	const double v[7] = {pt.x, pt.y, dir.x, dir.y, dDis, lo, hi};
	Key k;
	// Bits are copied instead of rounded values, so a hit needs the same bits in all seven inputs;
	// 0.0 and -0.0 are different keys and at worst cost another search. lo and hi belong to the
	// key because the search range changes the answer.
	for (size_t i = 0; i < k.size(); ++i)
		std::memcpy(&k[i], &v[i], sizeof(double));
	return k;
}

std::size_t CLineMatchMemo::KeyHash::operator()(const Key& k) const
{
	std::uint64_t h = 0x9E3779B97F4A7C15ull;
	for (std::uint64_t w : k)
	{
		h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
		h *= 0xBF58476D1CE4E5B9ull;
	}
	return static_cast<std::size_t>(h ^ (h >> 31));
}

bool CLineMatchMemo::Find(const Key& key, Answer& answer) const
{
	std::lock_guard<std::mutex> lock(m_mutex);
	const auto it = m_answers.find(key);
	if (it == m_answers.end())
		return false;
	answer = it->second;
	return true;
}

void CLineMatchMemo::Keep(const Key& key, const Answer& answer) const
{
	std::lock_guard<std::mutex> lock(m_mutex);
	if (m_answers.size() >= kMaxAnswers)
		m_answers.clear();
	// Two threads that miss on one key both search; emplace then leaves the first answer in place.
	m_answers.emplace(key, answer);
}

void CLineMatchMemo::Clear()
{
	std::lock_guard<std::mutex> lock(m_mutex);
	m_answers.clear();
}
