/*
 * Checks the input of one alignment, lays it out as a chain of straights, transitions and arcs,
 * and converts between stations and plan points in both directions. SetDataIp has LayOut fill a
 * fresh CLineGeometry and takes it over only when no fault was found; the station queries read
 * that geometry and do not see input changed since. Searches from a point go over the elements for
 * a perpendicular foot, or over the knots for a crossing with a line, within the leg range set by
 * SetSearchIpBySta. Lengths are in millimetres, and lateral distances are positive to the right.
 */
#include <Trasso/LineInfo.h>

#include "LineGeometry.h"

#include <Trasso/ClothoidMath.h>
#include <Trasso/LineSplit.h>
#include <Trasso/Slop.h>
#include <Trasso/VEarthLine.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Archive version of one line's input records.
constexpr int kLineVersion = 1;
// Convergence of the station searches (mm).
constexpr double kStaTol = 1.0e-10;
// A foot or a crossing found this little outside an element still belongs
// to it (mm): the end points of neighbouring elements agree to far better.
constexpr double kEdgeTol = 1.0e-7;
constexpr int kMaxIter = 100;
constexpr double kInf = std::numeric_limits<double>::infinity();

CDPoint LeftNormal(const CDPoint& d) { return CDPoint(-d.y, d.x); }
CDPoint RightOf(const CDPoint& d) { return CDPoint(d.y, -d.x); }

CString PointName(long k, long nQtyIp)
{
	if (k == 0)
		return CString("BP");
	if (k == nQtyIp + 1)
		return CString("EP");
	CString s;
	s.Format("IP %ld", k);
	return s;
}

// Root of f on [a, b] with f(a) and f(b) of opposite signs (or zero),
// Newton steps kept inside the bracket, bisection when they leave it.
template <class F>
double SolveBracketed(F f, double a, double b, double fa, double fb)
{
	if (fa == 0.0)
		return a;
	if (fb == 0.0)
		return b;
	// The first guess is where the chord between the ends crosses zero: for fa = -1 and fb = 3 on
	// [0, 4] it is 1. With zero ends returned above and opposite signs required, fa - fb cannot be
	// 0.
	double s = a + (b - a) * fa / (fa - fb);
	const bool increasing = fb > fa;
	for (int it = 0; it < kMaxIter; ++it)
	{
		double df = 0.0;
		const double fs = f(s, df);
		if (fs == 0.0)
			return s;
		if ((fs > 0.0) == increasing)
			b = s;
		else
			a = s;
		double next = (df != 0.0) ? s - fs / df : 0.5 * (a + b);
		// Written as a negated test so that a NaN step also falls back to bisection.
		if (!(next > a && next < b))
			next = 0.5 * (a + b);
		const double step = std::fabs(next - s);
		s = next;
		if (step < kStaTol || b - a < kStaTol)
			break;
	}
	return s;
}

// The record of a curve's transition: parameter dA, laid from xyStt along
// vAng turning by dZz (the exit transition runs back from ETC, turned the
// other way).
void SetTransition(CClothoid& k, double dA, double dZz, const CDPoint& vAng, const CDPoint& xyStt,
                   const Trasso::ClothoidTransition& t, double dLengthBtcToIp)
{
	k.m_dA1 = dA;
	k.m_dZzAngFir = dZz;
	k.m_vAngFir = vAng;
	k.m_xyStt = xyStt;
	k.m_dLength = t.dL;
	k.m_dLengthBtcToIp = dLengthBtcToIp;
	k.m_dLengthDeltaR = t.dShift;
	k.m_dXm = t.dXm;
	k.m_xyKE = CDPoint(t.dX, t.dY);
}

// An element from station dSta over dLen, starting at p0; the caller fills
// in the directions and the radii.
CLineElement Element(int nType, double dSta, double dLen, const CDPoint& p0)
{
	CLineElement e;
	e.nType = nType;
	e.dSta = dSta;
	e.dLen = dLen;
	e.p0 = p0;
	return e;
}

// The same for an element of the curve at IP nIp, turning by nDir.
CLineElement CurveElement(int nType, int nDir, long nIp, double dSta, double dLen, const CDPoint& p0)
{
	CLineElement e = Element(nType, dSta, dLen, p0);
	e.nDir = nDir;
	e.nIp = nIp;
	return e;
}

}  // namespace

CLineInfo::CLineInfo() : m_pGeo(std::make_unique<CLineGeometry>())
{
}

CLineInfo::~CLineInfo() = default;

void CLineInfo::NewDocument()
{
	m_sNameLine.Empty();
	m_dTextHeightIp = 2500.0;
	m_dwData = 0;
	m_bIpDataTotal = FALSE;
	m_bValidInput = FALSE;
	m_nRailRoad = 0;
	m_dStationBp = 0.0;
	m_xyBp = CDPoint();
	m_xyEp = CDPoint();
	m_nQtyIp = 0;
	m_ip.clear();
	ReSetSearchIp();
	ClearVLine();
	m_bLaidOut = FALSE;
	// Queries use m_pGeo without a null test, so the old layout is replaced by an empty one and
	// not just released. Pointers obtained from GetLineSplitByIp end here too.
	m_pGeo = std::make_unique<CLineGeometry>();
}

// New IPs are placed halfway between the last point and EP: with BP at 0 and EP at 100 three of
// them land at 50, 75 and 87.5. Lowering the count keeps the records, so m_ip can be longer than
// m_nQtyIp and loops have to go by m_nQtyIp.
void CLineInfo::SetQtyIp(long nQty)
{
	nQty = std::clamp<long>(nQty, 0, kMaxIp);
	while (static_cast<long>(m_ip.size()) < nQty)
	{
		const CDPoint prev = m_ip.empty() ? m_xyBp : m_ip.back().m_xy;
		m_ip.emplace_back((prev + m_xyEp) * 0.5, 0.0, 0.0, 0.0);
	}
	m_nQtyIp = nQty;
}

// Copies the input, not the layout: m_pGeo and m_bLaidOut of this line stay as they are until
// SetDataIp runs.
void CLineInfo::CopyInputFrom(const CLineInfo& src)
{
	if (&src == this)
		return;
	m_sNameLine = src.m_sNameLine;
	m_sNameProject = src.m_sNameProject;
	m_dTextHeightIp = src.m_dTextHeightIp;
	m_dwData = src.m_dwData;
	m_bIpDataTotal = src.m_bIpDataTotal;
	m_bValidInput = src.m_bValidInput;
	m_nRailRoad = src.m_nRailRoad;
	m_dStationBp = src.m_dStationBp;
	m_xyBp = src.m_xyBp;
	m_xyEp = src.m_xyEp;
	m_nQtyIp = src.m_nQtyIp;
	m_ip = src.m_ip;
	CopyVLineFrom(src);
}

// ---------------------------------------------------------------------------
// Layout

CString CLineInfo::LayOut(CLineGeometry& geo) const
{
	// Returns an empty string on success and the text of the fault otherwise. The checks come
	// before the first write to geo, so refused input leaves it untouched.
	CString sLine;
	if (!m_sNameLine.IsEmpty())
		sLine.Format("선형 \"%s\": ", m_sNameLine.GetString());
	else
		sLine = "선형: ";
	CString sMsg;

	const long n = m_nQtyIp;
	std::vector<CDPoint> pts;
	pts.reserve(n + 2);
	pts.push_back(m_xyBp);
	for (long i = 0; i < n; ++i)
		pts.push_back(m_ip[i].m_xy);
	pts.push_back(m_xyEp);
	for (const CDPoint& p : pts)
	{
		if (!std::isfinite(p.x) || !std::isfinite(p.y))
			return sLine + "좌표가 숫자가 아닙니다.";
	}

	// Legs of the IP polygon.
	std::vector<CDPoint> legDir(n + 1);
	std::vector<double> legLen(n + 1);
	for (long k = 0; k <= n; ++k)
	{
		const CDPoint d = pts[k + 1] - pts[k];
		legLen[k] = d.GetLength();
		if (!std::isfinite(legLen[k]))
		{
			sMsg.Format("%s - %s 구간이 너무 깁니다 (좌표 확인).", PointName(k, n).GetString(), PointName(k + 1, n).GetString());
			return sLine + sMsg;
		}
		if (legLen[k] == 0.0)
		{
			if (n == 0)
				return sLine + "시점(BP)과 종점(EP)이 같은 점입니다. 선형에는 서로 다른 두 점 이상이 필요합니다.";
			sMsg.Format("%s - %s 구간의 길이가 0입니다 (같은 점).", PointName(k, n).GetString(), PointName(k + 1, n).GetString());
			return sLine + sMsg;
		}
		legDir[k] = d / legLen[k];
	}

	// Curve of each IP.
	struct Curve
	{
		int nDir = 1;
		double dDelta = 0.0;
		double dR = 0.0, dA1 = 0.0, dA2 = 0.0;
		Trasso::ClothoidTransition t1, t2;
		double dT1 = 0.0, dT2 = 0.0, dArc = 0.0;
		CDPoint btc, bc, ec, etc, centre;
	};
	std::vector<Curve> curves(n);
	for (long i = 0; i < n; ++i)
	{
		const CIPRecord& ip = m_ip[i];
		Curve& c = curves[i];
		const CDPoint d1 = legDir[i];
		const CDPoint d2 = legDir[i + 1];
		const CDPoint P = pts[i + 1];
		if (!std::isfinite(ip.m_dR) || !std::isfinite(ip.m_dA1) || !std::isfinite(ip.m_dA2))
		{
			sMsg.Format("IP %ld의 반경 또는 매개변수가 숫자가 아닙니다.", i + 1);
			return sLine + sMsg;
		}
		if (ip.m_dR < 0.0 || ip.m_dA1 < 0.0 || ip.m_dA2 < 0.0)
		{
			sMsg.Format("IP %ld의 반경과 매개변수는 0 이상이어야 합니다.", i + 1);
			return sLine + sMsg;
		}
		if (ip.m_dR == 0.0 && ip.IsClothoid())
		{
			sMsg.Format("IP %ld: 반경이 0인데 완화곡선 매개변수(A1, A2)가 있습니다.", i + 1);
			return sLine + sMsg;
		}
		const double cr = d1.Cross(d2);
		const double dt = d1.Dot(d2);
		if (cr == 0.0 && dt < 0.0)
		{
			sMsg.Format("IP %ld에서 선형이 되돌아갑니다 (교각 180도).", i + 1);
			return sLine + sMsg;
		}
		c.nDir = cr < 0.0 ? -1 : 1;
		// Gives the turning angle between 0 and 180 degrees and stays accurate for very small
		// turns, where the arc cosine of the dot product would not.
		c.dDelta = std::atan2(std::fabs(cr), dt);
		c.dR = ip.m_dR;
		c.dA1 = ip.m_dA1;
		c.dA2 = ip.m_dA2;
		// An IP without a curve keeps the four points and the centre on the IP itself, so its
		// split still has usable points.
		c.btc = c.bc = c.ec = c.etc = c.centre = P;
		if (c.dR == 0.0 || c.dDelta == 0.0)
			continue;  // angle point or IP on a straight: no curve
		c.t1 = Trasso::ClothoidTransitionOnCircle(c.dA1, c.dR);
		c.t2 = Trasso::ClothoidTransitionOnCircle(c.dA2, c.dR);
		// The two transitions use up part of the turning angle and the arc gets the rest; exactly
		// 0 is allowed and leaves out the arc element.
		const double arcAngle = c.dDelta - c.t1.dTau - c.t2.dTau;
		if (arcAngle < 0.0)
		{
			sMsg.Format("IP %ld: 완화곡선이 서로 겹칩니다 (두 완화곡선의 접선각 합 %.6f rad가 교각 %.6f rad보다 큽니다).",
			            i + 1, c.t1.dTau + c.t2.dTau, c.dDelta);
			return sLine + sMsg;
		}
		c.dArc = c.dR * arcAngle;
		// The circle, shifted by the transitions, lies at R + shift inside
		// each tangent; its centre is where the two shifted tangents meet.
		const double dirD = static_cast<double>(c.nDir);
		const CDPoint a1 = LeftNormal(d1) * (dirD * (c.dR + c.t1.dShift));
		const CDPoint a2 = LeftNormal(d2) * (dirD * (c.dR + c.t2.dShift));
		// t and u are solved from P + a1 + d1*t = P + a2 + d2*u. For a left turn of 90 degrees
		// with R = 100 and no transitions, t = -100 and u = 100, so both tangent lengths come out
		// as 100. cr is not 0 here, since an IP without a turn has already been passed over.
		const double t = (a2 - a1).Cross(d2) / cr;
		const double u = (a2 - a1).Cross(d1) / cr;
		c.centre = P + a1 + d1 * t;
		c.dT1 = c.t1.dXm - t;
		c.dT2 = u + c.t2.dXm;
		c.btc = P - d1 * c.dT1;
		c.etc = P + d2 * c.dT2;
		c.bc = c.btc + d1 * c.t1.dX + LeftNormal(d1) * (dirD * c.t1.dY);
		// The exit transition is laid out backwards from ETC, so its length along the tangent is
		// subtracted, while the offset to the inside keeps the sign of the turn.
		c.ec = c.etc - d2 * c.t2.dX + LeftNormal(d2) * (dirD * c.t2.dY);
		if (!std::isfinite(c.dT1) || !std::isfinite(c.dT2) || !std::isfinite(c.centre.x) || !std::isfinite(c.centre.y))
		{
			sMsg.Format("IP %ld의 곡선을 계산할 수 없습니다.", i + 1);
			return sLine + sMsg;
		}
		if (c.dT1 < 0.0 || c.dT2 < 0.0)
		{
			sMsg.Format("IP %ld: 곡선의 접선 길이가 음수입니다 (완화곡선이 너무 깁니다).", i + 1);
			return sLine + sMsg;
		}
	}

	// Each leg must hold the tangents of the curves at both its ends.
	for (long k = 0; k <= n; ++k)
	{
		const double tOut = (k == 0) ? 0.0 : curves[k - 1].dT2;
		const double tIn = (k == n) ? 0.0 : curves[k].dT1;
		if (tOut + tIn > legLen[k])
		{
			if (k == 0)
				sMsg.Format("IP 1의 곡선이 시점(BP)을 넘어갑니다 (접선 길이 %.3f m, BP까지 %.3f m).", tIn * 0.001, legLen[k] * 0.001);
			else if (k == n)
				sMsg.Format("IP %ld의 곡선이 종점(EP)을 넘어갑니다 (접선 길이 %.3f m, EP까지 %.3f m).", k, tOut * 0.001, legLen[k] * 0.001);
			else
				sMsg.Format("IP %ld, IP %ld의 곡선이 겹칩니다 (접선 길이 합 %.3f m, IP 간 거리 %.3f m).", k, k + 1,
				            (tOut + tIn) * 0.001, legLen[k] * 0.001);
			return sLine + sMsg;
		}
	}

	const CString sV = CheckVLine();
	if (!sV.IsEmpty())
		return sLine + sV;

	// Chain of elements.
	geo = CLineGeometry();
	geo.dStaBp = m_dStationBp;
	geo.xyBp = m_xyBp;
	geo.xyEp = m_xyEp;
	geo.dirBp = legDir[0];
	geo.dThBp = std::atan2(legDir[0].y, legDir[0].x);
	double sta = m_dStationBp;
	// Running heading: the signed turns are added to it and it is not wrapped at 180 degrees, so
	// differences of heading stay right for GetLengthByDis and GetStationByDisLength.
	double th = geo.dThBp;
	CDPoint pos = m_xyBp;
	auto addStraight = [&](const CDPoint& to, const CDPoint& d) {
		// The dot product gives a negative length when rounding puts the target a little behind
		// pos; no element is added then, but pos still moves on.
		const double len = (to - pos).Dot(d);
		if (len > 0.0)
		{
			CLineElement e = Element(LINE_TYPE_STRAIGHT, sta, len, pos);
			e.d0 = d;
			e.dTh0 = th;
			geo.elems.push_back(e);
			sta += len;
		}
		pos = to;
	};
	for (long i = 0; i < n; ++i)
	{
		const Curve& c = curves[i];
		const CDPoint d1 = legDir[i];
		const CDPoint d2 = legDir[i + 1];
		const double dirD = static_cast<double>(c.nDir);
		addStraight(c.btc, d1);
		// An IP gets a split even when it has no curve, so that the index in splits equals the IP
		// index.
		auto split = std::make_unique<CLineSplitNormal>();
		CLineSplit& sp = *split;
		sp.m_nIndexIp = i;
		sp.m_dA1 = c.dA1;
		sp.m_dA2 = c.dA2;
		sp.m_dR = c.dR;
		sp.m_nDirectionRotate = c.nDir;
		sp.m_vAngFir = d1;
		sp.m_vAngSec = d2;
		sp.m_xyIp = pts[i + 1];
		sp.m_xyBtc = c.btc;
		sp.m_xyBc = c.bc;
		sp.m_xyEc = c.ec;
		sp.m_xyEtc = c.etc;
		sp.m_xyCenter = c.centre;
		sp.m_dAngleIA = c.dDelta;
		sp.m_dLengthCircle = c.dArc;
		sp.m_dStaBtc = sta;
		sp.m_dStaIp = sta + c.dT1;

		SetTransition(sp.m_Clothoid1, c.dA1, dirD, d1, c.btc, c.t1, c.dT1);
		SetTransition(sp.m_Clothoid2, c.dA2, -dirD, -d2, c.etc, c.t2, c.dT2);

		if (c.t1.dL > 0.0)
		{
			CLineElement e = CurveElement(LINE_TYPE_CLOTHOID_IN, c.nDir, i, sta, c.t1.dL, c.btc);
			e.d0 = d1;
			e.dTh0 = th;
			e.dR = c.dR;
			e.dA = c.dA1;
			geo.elems.push_back(e);
			sta += e.dLen;
		}
		sp.m_dStaBc = sta;
		if (c.dArc > 0.0)
		{
			CLineElement e = CurveElement(LINE_TYPE_ARC, c.nDir, i, sta, c.dArc, c.bc);
			e.dTh0 = th + dirD * c.t1.dTau;
			e.d0 = CDPoint(std::cos(e.dTh0), std::sin(e.dTh0));
			e.dR = c.dR;
			e.xyCenter = c.centre;
			geo.elems.push_back(e);
			sta += e.dLen;
		}
		sp.m_dStaEc = sta;
		const double thOut = th + dirD * c.dDelta;
		if (c.t2.dL > 0.0)
		{
			CLineElement e = CurveElement(LINE_TYPE_CLOTHOID_OUT, c.nDir, i, sta, c.t2.dL, c.ec);
			e.dTh0 = thOut - dirD * c.t2.dTau;
			e.d0 = CDPoint(std::cos(e.dTh0), std::sin(e.dTh0));
			e.dR = c.dR;
			e.dA = c.dA2;
			e.pEnd = c.etc;
			e.dEnd = d2;
			e.dThEnd = thOut;
			geo.elems.push_back(e);
			sta += e.dLen;
		}
		sp.m_dStaEtc = sta;
		geo.splits.push_back(std::move(split));
		th = thOut;
		pos = c.etc;
	}
	addStraight(m_xyEp, legDir[n]);
	geo.dStaEp = sta;
	geo.dirEp = legDir[n];
	geo.dThEp = th;
	geo.elemSta.reserve(geo.elems.size());
	for (const CLineElement& e : geo.elems)
		geo.elemSta.push_back(e.dSta);
	geo.MakeKnots();
	return CString();
}

BOOL CLineInfo::SetDataIp(CString& sMsg)
{
	auto geo = std::make_unique<CLineGeometry>();
	const CString sFault = LayOut(*geo);
	if (!sFault.IsEmpty())
	{
		sMsg = sFault;
		return FALSE;
	}
	// A failed layout has returned above, so the previous geometry stays in use. Taking over the
	// new one also drops the kept crossing answers, which held for the old shape, and ends the
	// pointers handed out by GetLineSplitByIp.
	m_pGeo = std::move(geo);
	m_bLaidOut = TRUE;
	// A search range of a former IP count no longer names the same legs.
	if (m_nSearchIpStt > m_nQtyIp || m_nSearchIpEnd > m_nQtyIp)
		ReSetSearchIp();
	return TRUE;
}

// ---------------------------------------------------------------------------
// Curves by IP and station

CLineSplit* CLineInfo::GetLineSplitByIp(long i) const
{
	if (i < 0 || i >= static_cast<long>(m_pGeo->splits.size()))
		return nullptr;
	return m_pGeo->splits[i].get();
}

// The splits are in station order, so the first ETC not before dSta names the curve the station
// lies in or runs towards. With ETCs at 200 and 500 the station 300 gives the second curve; past
// the last ETC the last curve answers.
CLineSplit* CLineInfo::GetLineSplitByStation(double dSta) const
{
	const auto& splits = m_pGeo->splits;
	if (splits.empty())
		return nullptr;
	for (const auto& sp : splits)
	{
		if (dSta <= sp->GetStationEtc())
			return sp.get();
	}
	return splits.back().get();
}

double CLineInfo::GetStationByPointLineInfo(double dSta, long nKind) const
{
	const CLineSplit* sp = GetLineSplitByStation(dSta);
	if (sp == nullptr)
		return kNoStation;
	switch (nKind)
	{
	case LINE_POINT_BTC: return sp->GetStationBtc();
	case LINE_POINT_BC: return sp->GetStationBc();
	case LINE_POINT_EC: return sp->GetStationEc();
	case LINE_POINT_ETC: return sp->GetStationEtc();
	default: return kNoStation;
	}
}

CString CLineInfo::GetStringPoint(double dSta, long nType) const
{
	(void)nType;
	// Without a transition BTC equals BC and ETC equals EC; BC and EC come first in the table so
	// that such points get these names.
	static const struct
	{
		long nKind;
		const char* szName;
	} kNames[] = {{LINE_POINT_BC, "BC"}, {LINE_POINT_EC, "EC"}, {LINE_POINT_BTC, "BTC"}, {LINE_POINT_ETC, "ETC"}};
	for (const auto& n : kNames)
	{
		const double d = GetStationByPointLineInfo(dSta, n.nKind);
		if (d != kNoStation && std::fabs(d - dSta) < 0.001)
			return CString(n.szName);
	}
	return CString();
}

void CLineInfo::SetSearchIpBySta(double dSta1, double dSta2)
{
	const auto& splits = m_pGeo->splits;
	if (static_cast<long>(splits.size()) != m_nQtyIp)
	{
		ReSetSearchIp();
		return;
	}
	// Leg k follows the k-th curve, so k is the number of curves that have ended by s. With ETCs
	// at 200 and 500, stations 300 and 400 both give leg 1, and SearchFrom and SearchTo then bound
	// the search by 200 and 500.
	auto legOf = [&](double s) {
		long k = 0;
		for (long i = 0; i < static_cast<long>(splits.size()); ++i)
		{
			if (splits[i]->GetStationEtc() <= s)
				k = i + 1;
		}
		return k;
	};
	m_nSearchIpStt = legOf(std::min(dSta1, dSta2));
	m_nSearchIpEnd = legOf(std::max(dSta1, dSta2));
}

double CLineInfo::SearchFrom() const
{
	const long k = GetSearchIpStt();
	if (k <= 0 || k > static_cast<long>(m_pGeo->splits.size()))
		return -kInf;
	return m_pGeo->splits[k - 1]->GetStationEtc();
}

double CLineInfo::SearchTo() const
{
	const long k = GetSearchIpEnd();
	if (k >= static_cast<long>(m_pGeo->splits.size()) || k < 0)
		return kInf;
	return m_pGeo->splits[k]->GetStationEtc();
}

// ---------------------------------------------------------------------------
// Points and directions

double CLineInfo::GetStationEpLine() const
{
	if (m_bLaidOut)
		return m_pGeo->dStaEp;
	// Not laid out yet: the length of the IP polygon.
	double sta = m_dStationBp;
	CDPoint prev = m_xyBp;
	for (long i = 0; i < m_nQtyIp; ++i)
	{
		sta += (m_ip[i].m_xy - prev).GetLength();
		prev = m_ip[i].m_xy;
	}
	return sta + (m_xyEp - prev).GetLength();
}

CDPoint CLineInfo::GetXyLine(double dSta) const
{
	return m_pGeo->Eval(dSta).pt;
}

CDPoint CLineInfo::GetXyLineDis(double dSta, double dDis) const
{
	const CLineState st = m_pGeo->Eval(dSta);
	if (dDis == 0.0)
		return st.pt;
	return st.pt + RightOf(st.dir) * dDis;
}

CDPoint CLineInfo::GetAngleAzimuth(double dSta) const
{
	return m_pGeo->Eval(dSta).dir;
}

long CLineInfo::GetTypeLine(double dSta) const
{
	const long i = m_pGeo->FindElem(dSta);
	if (i < 0 || i >= static_cast<long>(m_pGeo->elems.size()))
		return LINE_TYPE_STRAIGHT;
	return m_pGeo->elems[i].nType;
}

double CLineInfo::GetRadiusMin(double dSta1, double dSta2) const
{
	const double a = std::min(dSta1, dSta2);
	const double b = std::max(dSta1, dSta2);
	// 0 means that nothing curved has been met yet, and it is also the answer for a range of
	// straights.
	double rMin = 0.0;
	auto take = [&](double r) {
		if (r > 0.0 && (rMin == 0.0 || r < rMin))
			rMin = r;
	};
	for (const CLineElement& e : m_pGeo->elems)
	{
		const double e0 = e.dSta;
		const double e1 = e.dSta + e.dLen;
		if (e1 < a || e0 > b)
			continue;
		if (e.nType == LINE_TYPE_ARC)
			take(e.dR);
		else if (e.nType == LINE_TYPE_CLOTHOID_IN)
		{
			// An entry transition is tightest at the far end of the range, an exit transition at
			// the near end. With dA = 100 and u = 50 the radius is 10000 / 50 = 200.
			const double u = std::min(b, e1) - e0;
			if (u > 0.0)
				take(e.dA * e.dA / u);
		}
		else if (e.nType == LINE_TYPE_CLOTHOID_OUT)
		{
			const double v = e1 - std::max(a, e0);
			if (v > 0.0)
				take(e.dA * e.dA / v);
		}
	}
	return rMin;
}

CDPoint CLineInfo::GetAngleByOffset(double dSta, double dSta2, CDPoint vAng) const
{
	const CDPoint az1 = GetAngleAzimuth(dSta);
	const CDPoint az2 = GetAngleAzimuth(dSta2);
	// Same direction (one straight, or one station): the angle as given, so
	// that a square angle stays exactly (0, 1).
	if (az1 == az2)
		return vAng;
	return az2.RotateInv(az1.Rotate(vAng));
}

CDPoint CLineInfo::GetXyLineByLengthAndAngle(double dSta, double dLen, CDPoint vAng) const
{
	const CDPoint d = GetAngleAzimuth(dSta).Rotate(vAng);
	// Subtracted because turning the heading by the square angle (0, 1) gives the left side, while
	// the length counts to the right.
	return GetXyLine(dSta) - d * dLen;
}

double CLineInfo::GetLengthByDis(double dSta1, double dSta2, double dDis) const
{
	// Along the parallel at dDis the length grows by dDis per radian the road
	// turns (dDis > 0 lies outside a left turn):
	//   length = (s2 - s1) + dDis * (theta(s2) - theta(s1)).
	if (dDis == 0.0)
		return std::fabs(dSta2 - dSta1);
	const double th1 = m_pGeo->Eval(dSta1).dTheta;
	const double th2 = m_pGeo->Eval(dSta2).dTheta;
	// For a left quarter turn of radius 100 and dDis = 10 the axis length 157.08 grows to 172.79.
	// The absolute value makes the order of the stations irrelevant.
	return std::fabs((dSta2 - dSta1) + dDis * (th2 - th1));
}

double CLineInfo::GetStationByDisLength(double dSta, double dLen, double dDis) const
{
	if (dDis == 0.0)
		return dSta + dLen;
	const double th0 = m_pGeo->Eval(dSta).dTheta;
	double s = dSta + dLen;
	for (int it = 0; it < kMaxIter; ++it)
	{
		const CLineState st = m_pGeo->Eval(s);
		// Newton's method on the length formula of GetLengthByDis. On a left arc of radius 100
		// with dDis = 10 and dLen = 11 the first guess is 11 past dSta; f and df are both 1.1, so
		// one step brings the advance to 10.
		const double f = (s - dSta) + dDis * (st.dTheta - th0) - dLen;
		double df = 1.0 + dDis * st.dKappa;
		if (df < 0.1)
			df = 1.0;  // parallel beyond the centre of curvature: plain steps
		const double step = f / df;
		s -= step;
		if (std::fabs(step) < kStaTol)
			break;
	}
	return s;
}

double CLineInfo::GetPyungubaeByXy(CDPoint pt) const
{
	double sta = 0.0;
	if (!GetStationMatchVerticalByXy(pt, sta))
		sta = (pt - m_pGeo->xyBp).Dot(m_pGeo->dirBp) < 0.0 ? m_pGeo->dStaBp : m_pGeo->dStaEp;
	return GetPyungubae(sta, GetDisMatchVerticalByXy(pt));
}

// ---------------------------------------------------------------------------
// Point to station

namespace {

// Foot of pt on one element: station, or false when the foot lies outside.
bool FootOnElement(const CLineElement& e, const CDPoint& pt, double& sta)
{
	switch (e.nType)
	{
	case LINE_TYPE_STRAIGHT:
	{
		const double u = (pt - e.p0).Dot(e.d0);
		if (u < -kEdgeTol || u > e.dLen + kEdgeTol)
			return false;
		// The foot may lie outside the element by up to kEdgeTol; clamping keeps the station
		// within it.
		sta = e.dSta + std::clamp(u, 0.0, e.dLen);
		return true;
	}
	case LINE_TYPE_ARC:
	{
		const CDPoint v0 = e.p0 - e.xyCenter;
		const CDPoint w = pt - e.xyCenter;
		// Seen from the centre the whole arc is equally near, so there is no single foot.
		if (w.x == 0.0 && w.y == 0.0)
			return false;
		// The angle from the arc's start to pt, made positive in the direction of travel by nDir.
		// LayOut refuses a turn of 180 degrees, so an arc turns by less than that and the range of
		// atan2 covers it.
		const double phi = std::atan2(v0.Cross(w), v0.Dot(w)) * static_cast<double>(e.nDir);
		double u = phi * e.dR;
		if (u < -kEdgeTol || u > e.dLen + kEdgeTol)
		{
			// The far side of the circle: measured the other way round.
			return false;
		}
		sta = e.dSta + std::clamp(u, 0.0, e.dLen);
		return true;
	}
	default:
	{
		// f is how far pt lies ahead of the curve point along the tangent, so it is 0 at the foot.
		// Its slope is -1 for the moving curve point plus a share for the turning tangent.
		auto f = [&](double u, double& df) {
			const CLineState st = EvalElement(e, u);
			const CDPoint r = pt - st.pt;
			df = -1.0 + st.dKappa * r.Dot(LeftNormal(st.dir));
			return r.Dot(st.dir);
		};
		const double fa = (pt - e.pS).Dot(e.dS);
		const double fb = (pt - e.pE).Dot(e.dE);
		// A negative fa puts pt before the start and a positive fb puts it beyond the end;
		// SolveBracketed is reached with fa > 0 and fb < 0, which brackets the foot.
		if (fa < -kEdgeTol || fb > kEdgeTol)
			return false;
		if (fa <= 0.0)
		{
			sta = e.dSta;
			return true;
		}
		if (fb >= 0.0)
		{
			sta = e.dSta + e.dLen;
			return true;
		}
		const double u = SolveBracketed(f, 0.0, e.dLen, fa, fb);
		sta = e.dSta + u;
		return true;
	}
	}
}

}  // namespace

int CLineInfo::GetStationMatchVerticalByXy(CDPoint pt, double& dSta, double dStaFrom, double dStaTo) const
{
	double lo = SearchFrom();
	double hi = SearchTo();
	// Two zeros mean no extra range. Otherwise the given stations can narrow the range of the legs
	// but not widen it.
	if (dStaFrom != 0.0 || dStaTo != 0.0)
	{
		lo = std::max(lo, std::min(dStaFrom, dStaTo));
		hi = std::min(hi, std::max(dStaFrom, dStaTo));
	}
	bool found = false;
	double best = kInf;
	for (const CLineElement& e : m_pGeo->elems)
	{
		if (e.dSta + e.dLen < lo || e.dSta > hi)
			continue;
		double s = 0.0;
		if (!FootOnElement(e, pt, s) || s < lo || s > hi)
			continue;
		// A point can have feet on several elements, inside a bend for example; the nearest wins,
		// and the earlier one on a tie. dSta is not written when there is no foot.
		const double dist = (pt - EvalElement(e, s - e.dSta).pt).GetLength();
		if (dist < best)
		{
			best = dist;
			dSta = s;
			found = true;
		}
	}
	return found ? 1 : 0;
}

double CLineInfo::GetDisMatchVerticalByXy(CDPoint pt, double dStaFrom, double dStaTo) const
{
	const CLineGeometry& g = *m_pGeo;
	double sta = 0.0;
	double best = kInf;
	double dis = 0.0;
	if (GetStationMatchVerticalByXy(pt, sta, dStaFrom, dStaTo))
	{
		const CLineState st = g.Eval(sta);
		best = (pt - st.pt).GetLength();
		dis = (pt - st.pt).Dot(RightOf(st.dir));
	}
	// Feet on the straight extensions beyond BP and EP.
	const bool openStt = SearchFrom() == -kInf && dStaFrom == 0.0 && dStaTo == 0.0;
	const bool openEnd = SearchTo() == kInf && dStaFrom == 0.0 && dStaTo == 0.0;
	// An extension counts when its side of the search is open and no range was given. uBp is
	// measured along the first tangent, so a negative value lies before BP.
	const double uBp = (pt - g.xyBp).Dot(g.dirBp);
	if (openStt && uBp < 0.0)
	{
		const CDPoint foot = g.xyBp + g.dirBp * uBp;
		const double d = (pt - foot).GetLength();
		if (d < best)
		{
			best = d;
			dis = (pt - foot).Dot(RightOf(g.dirBp));
		}
	}
	const double uEp = (pt - g.xyEp).Dot(g.dirEp);
	if (openEnd && uEp > 0.0)
	{
		const CDPoint foot = g.xyEp + g.dirEp * uEp;
		const double d = (pt - foot).GetLength();
		if (d < best)
		{
			best = d;
			dis = (pt - foot).Dot(RightOf(g.dirEp));
		}
	}
	return dis;
}

namespace {

// Crossings of the line through pt along dir with the parallel at dDis.
// Calls take(sta) for every crossing found.
template <class Take>
void LineCrossings(const CLineGeometry& g, const CDPoint& pt, const CDPoint& dir, double dDis, double lo, double hi, Take take)
{
	auto offsetPoint = [&](const CLineState& st) { return st.pt + RightOf(st.dir) * dDis; };
	// Straight extensions.
	auto extension = [&](const CDPoint& base, const CDPoint& d, double staBase, bool before) {
		const CDPoint q = base + RightOf(d) * dDis;
		const double den = dir.Cross(d);
		if (den == 0.0)
			return;
		// t solves dir x (q + d*t - pt) = 0 and is a length because d is a unit vector. BP and EP
		// themselves are left to the knots, hence the strict comparisons.
		const double t = -dir.Cross(q - pt) / den;
		if ((before && t < 0.0) || (!before && t > 0.0))
			take(staBase + t);
	};
	if (lo == -kInf)
		extension(g.xyBp, g.dirBp, g.dStaBp, true);
	if (hi == kInf)
		extension(g.xyEp, g.dirEp, g.dStaEp, false);
	if (g.elems.empty())
		return;
	// f is the cross product of dir with the way from pt to the offset point: 0 on the line, and
	// opposite in sign on its two sides. A change of sign between two knots therefore brackets a
	// crossing.
	auto f = [&](double s, double& df) {
		const CLineState st = g.Eval(s);
		df = dir.Cross(st.dir) * (1.0 + dDis * st.dKappa);
		return dir.Cross(offsetPoint(st) - pt);
	};
	const std::vector<double>& ks = g.knotSta;
	auto fKnot = [&](size_t k) { return dir.Cross(g.knotPt[k] + RightOf(g.knotDir[k]) * dDis - pt); };
	double sPrev = ks[0];
	double fPrev = fKnot(0);
	for (size_t k = 1; k < ks.size(); ++k)
	{
		const double s = ks[k];
		const double fs = fKnot(k);
		if (s >= lo && sPrev <= hi)
		{
			// A crossing exactly on a knot is reported by the piece that starts there, so it is
			// not counted twice; the last knot starts no piece and gets its own test below.
			if (fPrev == 0.0)
				take(sPrev);
			else if ((fPrev < 0.0 && fs > 0.0) || (fPrev > 0.0 && fs < 0.0))
				take(SolveBracketed(f, sPrev, s, fPrev, fs));
			if (k + 1 == ks.size() && fs == 0.0)
				take(s);
		}
		sPrev = s;
		fPrev = fs;
	}
}

}  // namespace

int CLineInfo::GetStationMatchByXyAndAngle(CDPoint pt, CDPoint vDir, double& dSta, double dDis) const
{
	if (vDir.x == 0.0 && vDir.y == 0.0)
		return 0;
	const CLineGeometry& g = *m_pGeo;
	const double lo = SearchFrom();
	const double hi = SearchTo();
	const CLineMatchMemo::Key key = CLineMatchMemo::MakeKey(pt, vDir, dDis, lo, hi);
	CLineMatchMemo::Answer kept;
	if (g.matchMemo.Find(key, kept))
	{
		if (kept.bFound)
			dSta = kept.dSta;
		return kept.bFound ? 1 : 0;
	}
	bool found = false;
	double best = kInf;
	double sta = 0.0;
	LineCrossings(g, pt, vDir, dDis, lo, hi, [&](double s) {
		// LineCrossings searches whole pieces that overlap the range, so a crossing can lie just
		// outside it.
		if (s < lo || s > hi)
			return;
		const double d = (GetXyLineDis(s, dDis) - pt).GetLength();
		if (d < best)
		{
			best = d;
			sta = s;
			found = true;
		}
	});
	// A search without a crossing is kept too, with bFound false, so it is not repeated.
	g.matchMemo.Keep(key, CLineMatchMemo::Answer{found, sta});
	if (found)
		dSta = sta;
	return found ? 1 : 0;
}

int CLineInfo::GetStationMatchSegment(CDPoint p1, CDPoint p2, double& dSta, double dDis) const
{
	const CDPoint v = p2 - p1;
	const double len2 = v.Dot(v);
	if (len2 == 0.0)
		return 0;
	const double lo = SearchFrom();
	const double hi = SearchTo();
	const double tol = kEdgeTol / std::sqrt(len2);
	bool found = false;
	double best = kInf;
	LineCrossings(*m_pGeo, p1, v, dDis, lo, hi, [&](double s) {
		if (s < lo || s > hi)
			return;
		const double t = (GetXyLineDis(s, dDis) - p1).Dot(v) / len2;
		if (t < -tol || t > 1.0 + tol)
			return;
		// The smallest t is the crossing met first on the way from p1, so swapping p1 and p2 can
		// change the answer.
		if (t < best)
		{
			best = t;
			dSta = s;
			found = true;
		}
	});
	return found ? 1 : 0;
}

double CLineInfo::GetStationByScInLine(double dSta, double dDis, CDPoint vAng, double dDisBase) const
{
	// A square line through a station holds the points of every lateral
	// distance of that station.
	if (dDis == dDisBase || vAng.x == 0.0)
		return dSta;
	// The skew line through the point at dDisBase is followed to the parallel at dDis; without a
	// crossing the station comes back unchanged.
	const CDPoint p = GetXyLineDis(dSta, dDisBase);
	const CDPoint d = GetAngleAzimuth(dSta).Rotate(vAng);
	double s = dSta;
	if (!GetStationMatchByXyAndAngle(p, d, s, dDis))
		return dSta;
	return s;
}

double CLineInfo::GetDisMatchAngByTargetLine(const CLineInfo* pTarget, double dSta, CDPoint vAng, double dDis, double dDisTarget) const
{
	if (pTarget == nullptr)
		return 0.0;
	const CDPoint p = GetXyLineDis(dSta, dDis);
	const CDPoint d = GetAngleAzimuth(dSta).Rotate(vAng);
	double s = 0.0;
	if (!pTarget->GetStationMatchByXyAndAngle(p, d, s, dDisTarget))
		return 0.0;
	const CDPoint x = pTarget->GetXyLineDis(s, dDisTarget);
	const double len = (x - p).GetLength();
	// The distance is negative when the target lies to the left of this line, whichever way the
	// skew line points. A result of 0.0 also stands for no target or no crossing.
	return (x - p).Dot(RightOf(GetAngleAzimuth(dSta))) < 0.0 ? -len : len;
}

// ---------------------------------------------------------------------------
// Archive

void CLineInfo::SerializeLine(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << kLineVersion;
		ar << m_sNameLine << m_sNameProject;
		ar << m_bValidInput << m_dTextHeightIp << m_dwData << m_bIpDataTotal;
		// The size of long depends on the platform, so this value and the IP count are written as
		// int. The order of the fields has to match ReadLine.
		ar << static_cast<int>(m_nRailRoad);
		ar << m_dStationBp << m_xyBp << m_xyEp;
		ar << static_cast<int>(m_nQtyIp);
		for (long i = 0; i < m_nQtyIp; ++i)
		{
			const CIPRecord& ip = m_ip[i];
			ar << ip.m_xy << ip.m_dR << ip.m_dA1 << ip.m_dA2;
		}
		SerializeVLine(ar);
		return;
	}
	// Read whole into a scratch line, so that a damaged record changes nothing.
	CLineInfo read;
	read.ReadLine(ar);
	CopyInputFrom(read);
}

void CLineInfo::ReadLine(CArchive& ar)
{
	int nVersion = 0;
	ar >> nVersion;
	if (nVersion < 1 || nVersion > kLineVersion)
	{
		CString sDetail;
		sDetail.Format("alignment record version %d", nVersion);
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, sDetail);
	}
	ar >> m_sNameLine >> m_sNameProject;
	ar >> m_bValidInput >> m_dTextHeightIp >> m_dwData >> m_bIpDataTotal;
	int nRailRoad = 0;
	ar >> nRailRoad;
	m_nRailRoad = nRailRoad;
	ar >> m_dStationBp >> m_xyBp >> m_xyEp;
	int nQty = 0;
	ar >> nQty;
	ar.CheckCount(nQty, kMaxIp);
	m_ip.assign(static_cast<size_t>(nQty), CIPRecord());
	for (CIPRecord& ip : m_ip)
		ar >> ip.m_xy >> ip.m_dR >> ip.m_dA1 >> ip.m_dA2;
	m_nQtyIp = nQty;
	SerializeVLine(ar);
}

CDPoint CLineInfo::GetXyLineDisByAng(double dSta, double dDis, CDPoint vAng, double dDisBase) const
{
	const CDPoint d = GetAngleAzimuth(dSta).Rotate(vAng);
	return GetXyLineDis(dSta, dDisBase) - d * dDis;
}

double CLineInfo::GetRadius_LineInfo(double dSta) const
{
	const double kappa = m_pGeo->Eval(dSta).dKappa;
	// The sign is the reverse of dKappa: a right turn of radius 500 has a curvature of -0.002 and
	// returns 500, while a straight returns 0.
	return kappa == 0.0 ? 0.0 : -1.0 / kappa;
}

void CLineInfo::GetStationArrAtChgCurve(CDoubleArray& out, double dSta1, double dSta2) const
{
	out.RemoveAll();
	const double a = std::min(dSta1, dSta2);
	const double b = std::max(dSta1, dSta2);
	std::vector<double> found;
	// Where two elements meet; BP and EP are no change of curvature.
	for (size_t i = 1; i < m_pGeo->elems.size(); ++i)
	{
		const double s = m_pGeo->elems[i].dSta;
		// Strict comparisons leave out a joint that falls exactly on either end of the range.
		if (s > a && s < b)
			found.push_back(s);
	}
	std::sort(found.begin(), found.end());
	found.erase(std::unique(found.begin(), found.end(), [](double x, double y) { return std::fabs(x - y) < 1.0e-6; }),
	            found.end());
	for (double s : found)
		out.Add(s);
}
