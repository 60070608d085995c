#include <Trasso/VLine.h>

#include <Trasso/Slop.h>
#include <Trasso/VEarthLine.h>

#include <algorithm>
#include <cmath>

namespace {
// Ground and superelevation tables longer than this mark a damaged archive.
constexpr long kMaxRows = 100000;

template <class T>
void ResizeOwned(std::vector<std::unique_ptr<T>>& v, long nQty)
{
	nQty = std::max<long>(0, nQty);
	while (static_cast<long>(v.size()) > nQty)
		v.pop_back();
	while (static_cast<long>(v.size()) < nQty)
		v.push_back(std::make_unique<T>());
}

template <class T>
void InsertOwned(std::vector<std::unique_ptr<T>>& v, long i, const T& value)
{
	i = std::clamp<long>(i, 0, static_cast<long>(v.size()));
	v.insert(v.begin() + i, std::make_unique<T>(value));
}

template <class T>
void RemoveOwned(std::vector<std::unique_ptr<T>>& v, long i)
{
	if (i >= 0 && i < static_cast<long>(v.size()))
		v.erase(v.begin() + i);
}

template <class T>
void CopyOwned(std::vector<std::unique_ptr<T>>& dst, const std::vector<std::unique_ptr<T>>& src)
{
	dst.clear();
	for (const auto& p : src)
		dst.push_back(std::make_unique<T>(*p));
}

template <class T>
void SerializeOwned(CArchive& ar, std::vector<std::unique_ptr<T>>& v)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(v.size());
		for (auto& p : v)
			p->Serialize(ar);
	}
	else
	{
		int n = 0;
		ar >> n;
		ar.CheckCount(n, kMaxRows);
		std::vector<std::unique_ptr<T>> read;
		for (int i = 0; i < n; ++i)
		{
			auto p = std::make_unique<T>();
			p->Serialize(ar);
			read.push_back(std::move(p));
		}
		v = std::move(read);
	}
}

// Where a station lies on a profile of n >= 2 VIPs: on the vertical curve of
// VIP nVip (not the first or the last; x measured from the curve's start,
// g1 and g2 the grades before and after it), or else on the tangent that
// starts at VIP nVip, of grade g1.
struct ProfilePlace
{
	bool bCurve = false;
	long nVip = 0;
	double x = 0.0, g1 = 0.0, g2 = 0.0;
};

template <class Vips>
ProfilePlace PlaceOnProfile(const Vips& vip, long n, double dSta)
{
	auto grade = [&](long k) {
		return (vip[k + 1].dElevation - vip[k].dElevation) / (vip[k + 1].dStation - vip[k].dStation);
	};
	ProfilePlace p;
	for (long i = 1; i + 1 < n; ++i)
	{
		const auto& v = vip[i];
		if (v.dLength <= 0.0 || std::fabs(dSta - v.dStation) > v.dLength * 0.5)
			continue;
		p.bCurve = true;
		p.nVip = i;
		p.g1 = grade(i - 1);
		p.g2 = grade(i);
		p.x = dSta - (v.dStation - v.dLength * 0.5);
		return p;
	}
	long k = 0;
	while (k + 2 < n && dSta > vip[k + 1].dStation)
		++k;
	p.nVip = k;
	p.g1 = grade(k);
	return p;
}
}  // namespace

CVLine::CVLine() = default;
CVLine::~CVLine() = default;

void CVLine::SetQtyJong(long nQty)
{
	m_vip.resize(static_cast<size_t>(std::clamp<long>(nQty, 0, kMaxVip)));
}

void CVLine::SetVEarthLinesu(long nQty) { ResizeOwned(m_earth, nQty); }
void CVLine::InsertVEarthLine(long i, const CVEarthLine& pt) { InsertOwned(m_earth, i, pt); }
void CVLine::RemoveVEarthLine(long i) { RemoveOwned(m_earth, i); }
void CVLine::SetLSlopsu(long nQty) { ResizeOwned(m_slopL, nQty); }
void CVLine::SetRSlopsu(long nQty) { ResizeOwned(m_slopR, nQty); }
void CVLine::InsertLSlop(long i, const CSlop& slop) { InsertOwned(m_slopL, i, slop); }
void CVLine::InsertRSlop(long i, const CSlop& slop) { InsertOwned(m_slopR, i, slop); }
void CVLine::RemoveLSlop(long i) { RemoveOwned(m_slopL, i); }
void CVLine::RemoveRSlop(long i) { RemoveOwned(m_slopR, i); }

double CVLine::GetElevationPlanEl(double dSta) const
{
	const long n = GetQtyJong();
	if (n == 0)
		return 0.0;
	if (n == 1)
		return m_vip[0].dElevation;
	// On a vertical curve the parabola y = E + g1 (s - S) + (g2 - g1) x^2 / (2 L).
	const ProfilePlace p = PlaceOnProfile(m_vip, n, dSta);
	const Vip& v = m_vip[p.nVip];
	if (p.bCurve)
		return v.dElevation + p.g1 * (dSta - v.dStation) + (p.g2 - p.g1) * p.x * p.x / (2.0 * v.dLength);
	return v.dElevation + p.g1 * (dSta - v.dStation);
}

double CVLine::GetJongDanGiul(double dSta) const
{
	const long n = GetQtyJong();
	if (n < 2)
		return 0.0;
	const ProfilePlace p = PlaceOnProfile(m_vip, n, dSta);
	if (p.bCurve)
		return p.g1 + (p.g2 - p.g1) * p.x / m_vip[p.nVip].dLength;
	return p.g1;
}

double CVLine::SlopeAt(const std::vector<std::unique_ptr<CSlop>>& rows, double dSta)
{
	if (rows.empty())
		return 0.0;
	if (dSta <= rows.front()->m_dStation)
		return rows.front()->m_dSlop;
	for (size_t i = 1; i < rows.size(); ++i)
	{
		const CSlop& b = *rows[i];
		if (dSta < b.m_dStation)
		{
			const CSlop& a = *rows[i - 1];
			return a.m_dSlop + (b.m_dSlop - a.m_dSlop) * (dSta - a.m_dStation) / (b.m_dStation - a.m_dStation);
		}
	}
	return rows.back()->m_dSlop;
}

double CVLine::GetPyungubae(double dSta, double dDis) const
{
	return SlopeAt(dDis < 0.0 ? m_slopL : m_slopR, dSta);
}

BOOL CVLine::IsSlopVar(double dSta1, double dSta2, BOOL bLeft) const
{
	const std::vector<std::unique_ptr<CSlop>>& rows = bLeft ? m_slopL : m_slopR;
	const double a = std::min(dSta1, dSta2), b = std::max(dSta1, dSta2);
	// The slope runs straight between rows: it varies when it differs at
	// either end or at a row between them.
	const double s0 = SlopeAt(rows, a);
	constexpr double kSame = 1e-12;
	if (std::fabs(SlopeAt(rows, b) - s0) > kSame)
		return TRUE;
	for (const auto& r : rows)
		if (r->m_dStation > a && r->m_dStation < b && std::fabs(r->m_dSlop - s0) > kSame)
			return TRUE;
	return FALSE;
}

CString CVLine::CheckVLine() const
{
	CString s;
	const long n = GetQtyJong();
	for (long i = 0; i < n; ++i)
	{
		const Vip& v = m_vip[i];
		if (!std::isfinite(v.dStation) || !std::isfinite(v.dElevation) || !std::isfinite(v.dLength))
		{
			s.Format("종단 VIP %ld의 값이 숫자가 아닙니다.", i + 1);
			return s;
		}
		if (v.dLength < 0.0)
		{
			s.Format("종단 VIP %ld의 종곡선 길이가 음수입니다.", i + 1);
			return s;
		}
		if (i > 0 && v.dStation <= m_vip[i - 1].dStation)
		{
			s.Format("종단 VIP %ld의 측점이 VIP %ld의 측점보다 크지 않습니다.", i + 1, i);
			return s;
		}
	}
	auto half = [&](long i) { return (i == 0 || i == n - 1) ? 0.0 : m_vip[i].dLength * 0.5; };
	for (long k = 0; k + 1 < n; ++k)
	{
		if (half(k) + half(k + 1) > m_vip[k + 1].dStation - m_vip[k].dStation)
		{
			s.Format("종단 VIP %ld, VIP %ld의 종곡선이 겹칩니다.", k + 1, k + 2);
			return s;
		}
	}
	auto checkSide = [&](const std::vector<std::unique_ptr<CSlop>>& rows, const char* side) {
		for (size_t i = 0; i < rows.size(); ++i)
		{
			if (!std::isfinite(rows[i]->m_dStation) || !std::isfinite(rows[i]->m_dSlop))
			{
				s.Format("%s 편경사 %ld번째 값이 숫자가 아닙니다.", side, static_cast<long>(i + 1));
				return false;
			}
			if (i > 0 && rows[i]->m_dStation < rows[i - 1]->m_dStation)
			{
				s.Format("%s 편경사 %ld번째 측점이 앞 측점보다 작습니다.", side, static_cast<long>(i + 1));
				return false;
			}
		}
		return true;
	};
	if (!checkSide(m_slopL, "좌측") || !checkSide(m_slopR, "우측"))
		return s;
	return CString();
}

void CVLine::SerializeVLine(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(m_vip.size());
		for (const Vip& v : m_vip)
			ar << v.dStation << v.dElevation << v.dLength;
	}
	else
	{
		int n = 0;
		ar >> n;
		ar.CheckCount(n, kMaxVip);
		std::vector<Vip> vip(static_cast<size_t>(n));
		for (Vip& v : vip)
			ar >> v.dStation >> v.dElevation >> v.dLength;
		m_vip = std::move(vip);
	}
	SerializeOwned(ar, m_earth);
	SerializeOwned(ar, m_slopL);
	SerializeOwned(ar, m_slopR);
}

void CVLine::CopyVLineFrom(const CVLine& src)
{
	if (&src == this)
		return;
	m_vip = src.m_vip;
	CopyOwned(m_earth, src.m_earth);
	CopyOwned(m_slopL, src.m_slopL);
	CopyOwned(m_slopR, src.m_slopR);
}

void CVLine::ClearVLine()
{
	m_vip.clear();
	m_earth.clear();
	m_slopL.clear();
	m_slopR.clear();
}
