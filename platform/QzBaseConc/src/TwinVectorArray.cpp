#include <QzBaseConc/TwinVectorArray.h>

#include <algorithm>

void CTwinVectorArray::Serialize(CArchive& ar, int)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(m_arr.size());
		for (const CTwinVector& tv : m_arr)
			ar << tv;
		return;
	}
	int n = 0;
	ar >> n;
	ar.CheckCount(n, kMaxStored);
	m_arr.clear();
	for (int i = 0; i < n; ++i)
	{
		CTwinVector tv;
		ar >> tv;
		m_arr.push_back(tv);
	}
}

CDRect CTwinVectorArray::GetRect() const
{
	if (m_arr.empty())
		return CDRect();
	double l = m_arr.front().m_v1.x, r = l, b = m_arr.front().m_v1.y, t = b;
	for (const CTwinVector& tv : m_arr)
		for (const CVector* v : {&tv.m_v1, &tv.m_v2})
		{
			l = std::min(l, v->x);
			r = std::max(r, v->x);
			b = std::min(b, v->y);
			t = std::max(t, v->y);
		}
	return CDRect(l, t, r, b);
}

void CTwinVectorArray::SetFromRect(const CDRect& rect)
{
	m_arr.clear();
	const CVector lb(rect.left, rect.bottom, 0.0), rb(rect.right, rect.bottom, 0.0);
	const CVector rt(rect.right, rect.top, 0.0), lt(rect.left, rect.top, 0.0);
	Add(CTwinVector(lb, rb));
	Add(CTwinVector(rb, rt));
	Add(CTwinVector(rt, lt));
	Add(CTwinVector(lt, lb));
}

void CTwinVectorArray::GetToVectorArray(std::vector<CVector>& out) const
{
	out.clear();
	if (m_arr.empty())
		return;
	for (const CTwinVector& tv : m_arr)
		out.push_back(tv.m_v1);
	out.push_back(m_arr.back().m_v2);
}

void CTwinVectorArray::SetFromVectorArray(const std::vector<CVector>& pts)
{
	m_arr.clear();
	for (size_t i = 1; i < pts.size(); ++i)
		Add(CTwinVector(pts[i - 1], pts[i]));
}

void CTwinVectorArray::GetToPointArray(CDPointArray& out) const
{
	out.RemoveAll();
	std::vector<CVector> pts;
	GetToVectorArray(pts);
	for (const CVector& v : pts)
		out.Add(CDPoint(v.x, v.y));
}

double CTwinVectorArray::GetLength() const
{
	double sum = 0.0;
	for (const CTwinVector& tv : m_arr)
		sum += tv.GetLength();
	return sum;
}
