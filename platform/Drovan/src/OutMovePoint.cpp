#include <Drovan/OutMovePoint.h>

#include <algorithm>

void COutMovePoint::AddMPE(CDavaro* pPart, const CDRect& rtExt, long nID, const CString& sName, long nReserved1,
                           long nReserved2)
{
	(void)pPart;
	(void)nReserved1;
	(void)nReserved2;
	OUT_MOVE_PART p;
	p.m_nID = nID;
	p.m_sName = sName;
	p.m_rtExt = rtExt;
	m_arrPart.push_back(p);
}

CDPoint COutMovePoint::GetPoint(long nID) const
{
	auto it = m_mapOffset.find(nID);
	return it == m_mapOffset.end() ? CDPoint(0, 0) : it->second;
}

void COutMovePoint::SetPoint(long nID, const CDPoint& pt)
{
	if (pt.x == 0.0 && pt.y == 0.0)
		m_mapOffset.erase(nID);
	else
		m_mapOffset[nID] = pt;
}

void COutMovePoint::ClearParts()
{
	m_arrPart.clear();
	m_arrSel.clear();
}

void COutMovePoint::InitOffsets()
{
	m_mapOffset.clear();
	m_arrUndo.clear();
	m_arrRedo.clear();
	m_arrSel.clear();
}

const OUT_MOVE_PART* COutMovePoint::FindPart(long nID) const
{
	for (auto it = m_arrPart.rbegin(); it != m_arrPart.rend(); ++it)
		if (it->m_nID == nID)
			return &*it;
	return nullptr;
}

long COutMovePoint::HitTest(const CDPoint& pt) const
{
	for (auto it = m_arrPart.rbegin(); it != m_arrPart.rend(); ++it)
	{
		const CDRect& r = it->m_rtExt;
		if (pt.x >= std::min(r.left, r.right) && pt.x <= std::max(r.left, r.right) &&
		    pt.y >= std::min(r.top, r.bottom) && pt.y <= std::max(r.top, r.bottom))
			return it->m_nID;
	}
	return -1;
}

void COutMovePoint::Select(long nID, BOOL bAdd)
{
	if (!bAdd)
		m_arrSel.clear();
	if (nID < 0 || FindPart(nID) == nullptr)
		return;
	auto it = std::find(m_arrSel.begin(), m_arrSel.end(), nID);
	if (it == m_arrSel.end())
		m_arrSel.push_back(nID);
	else if (bAdd)
		m_arrSel.erase(it);  // Shift+click on a selected part takes it out
}

BOOL COutMovePoint::IsSelected(long nID) const
{
	return std::find(m_arrSel.begin(), m_arrSel.end(), nID) != m_arrSel.end();
}

void COutMovePoint::Apply(const OUT_MOVE_STEP& step, double dSign)
{
	for (size_t i = 0; i < step.m_arrID.size(); ++i)
	{
		CDPoint p = GetPoint(step.m_arrID[i]);
		p.x += dSign * step.m_arrDelta[i].x;
		p.y += dSign * step.m_arrDelta[i].y;
		SetPoint(step.m_arrID[i], p);
	}
}

void COutMovePoint::Record(const OUT_MOVE_STEP& step)
{
	Apply(step, 1.0);
	m_arrUndo.push_back(step);
	m_arrRedo.clear();
}

static CString DrovanPartNames(const COutMovePoint& mp, const std::vector<long>& ids)
{
	CString s;
	for (long id : ids)
	{
		const OUT_MOVE_PART* p = mp.FindPart(id);
		if (!s.IsEmpty())
			s += ", ";
		if (p != nullptr && !p->m_sName.IsEmpty())
			s += p->m_sName;
		else
		{
			CString n;
			n.Format("%ld", id);
			s += n;
		}
	}
	return s;
}

BOOL COutMovePoint::MoveSelected(const CDPoint& d)
{
	if (m_arrSel.empty() || (d.x == 0.0 && d.y == 0.0))
		return FALSE;
	OUT_MOVE_STEP step;
	step.m_arrID = m_arrSel;
	step.m_arrDelta.assign(m_arrSel.size(), d);
	step.m_sName = DrovanPartNames(*this, m_arrSel);
	Record(step);
	return TRUE;
}

BOOL COutMovePoint::AlignSelected(long nMode)
{
	std::vector<const OUT_MOVE_PART*> parts;
	for (long id : m_arrSel)
		if (const OUT_MOVE_PART* p = FindPart(id))
			parts.push_back(p);
	if (parts.size() < 2)
		return FALSE;
	// The first selected part is the reference of the edge alignments.
	const CDRect ref = parts[0]->m_rtExt;
	OUT_MOVE_STEP step;
	auto add = [&](const OUT_MOVE_PART* p, double dx, double dy) {
		if (dx == 0.0 && dy == 0.0)
			return;
		step.m_arrID.push_back(p->m_nID);
		step.m_arrDelta.push_back(CDPoint(dx, dy));
	};
	if (nMode >= 0 && nMode <= 5)
	{
		for (size_t i = 1; i < parts.size(); ++i)
		{
			const CDRect& r = parts[i]->m_rtExt;
			switch (nMode)
			{
			case 0: add(parts[i], ref.left - r.left, 0); break;
			case 1: add(parts[i], (ref.left + ref.right - r.left - r.right) / 2, 0); break;
			case 2: add(parts[i], ref.right - r.right, 0); break;
			case 3: add(parts[i], 0, ref.bottom - r.bottom); break;
			case 4: add(parts[i], 0, (ref.top + ref.bottom - r.top - r.bottom) / 2); break;
			case 5: add(parts[i], 0, ref.top - r.top); break;
			}
		}
	}
	else if (nMode == 6 || nMode == 7)
	{
		// Equal gaps between the parts, in the order of their position.
		const BOOL bHor = nMode == 6;
		std::vector<const OUT_MOVE_PART*> s = parts;
		std::sort(s.begin(), s.end(), [bHor](const OUT_MOVE_PART* a, const OUT_MOVE_PART* b) {
			return bHor ? a->m_rtExt.left < b->m_rtExt.left : a->m_rtExt.top < b->m_rtExt.top;
		});
		double dTotal = 0.0;
		for (const OUT_MOVE_PART* p : s)
			dTotal += bHor ? p->m_rtExt.Width() : (p->m_rtExt.bottom - p->m_rtExt.top);
		const double dFirst = bHor ? s.front()->m_rtExt.left : s.front()->m_rtExt.top;
		const double dLast = bHor ? s.back()->m_rtExt.right : s.back()->m_rtExt.bottom;
		const double dGap = (dLast - dFirst - dTotal) / (double)(s.size() - 1);
		double at = dFirst;
		for (const OUT_MOVE_PART* p : s)
		{
			const double from = bHor ? p->m_rtExt.left : p->m_rtExt.top;
			if (bHor)
				add(p, at - from, 0);
			else
				add(p, 0, at - from);
			at += (bHor ? p->m_rtExt.Width() : (p->m_rtExt.bottom - p->m_rtExt.top)) + dGap;
		}
	}
	else if (nMode == 8 || nMode == 9)
	{
		// A column (8) under the reference or a row (9) beside it, touching.
		double at = nMode == 8 ? ref.top : ref.right;
		for (size_t i = 1; i < parts.size(); ++i)
		{
			const CDRect& r = parts[i]->m_rtExt;
			if (nMode == 8)
			{
				add(parts[i], ref.left - r.left, at - r.bottom);
				at -= r.bottom - r.top;
			}
			else
			{
				add(parts[i], at - r.left, ref.top - r.top);
				at += r.Width();
			}
		}
	}
	else
		return FALSE;
	if (step.m_arrID.empty())
		return FALSE;
	step.m_sName = DrovanPartNames(*this, step.m_arrID);
	Record(step);
	return TRUE;
}

// Moves the latest step of one history list to the end of the other.
static void MoveLatestStep(std::vector<OUT_MOVE_STEP>& from, std::vector<OUT_MOVE_STEP>& to)
{
	to.push_back(std::move(from.back()));
	from.pop_back();
}

// A step is taken back or made again before it changes lists: one that
// cannot be applied stays where it was.
BOOL COutMovePoint::OnUnDo()
{
	if (m_arrUndo.empty())
		return FALSE;
	Apply(m_arrUndo.back(), -1.0);
	MoveLatestStep(m_arrUndo, m_arrRedo);
	return TRUE;
}

BOOL COutMovePoint::OnReDo()
{
	if (m_arrRedo.empty())
		return FALSE;
	Apply(m_arrRedo.back(), 1.0);
	MoveLatestStep(m_arrRedo, m_arrUndo);
	return TRUE;
}

CString COutMovePoint::GetUndoName(long i) const
{
	return i >= 0 && i < (long)m_arrUndo.size() ? m_arrUndo[(size_t)i].m_sName : CString();
}

CString COutMovePoint::GetRedoName(long i) const
{
	return i >= 0 && i < (long)m_arrRedo.size() ? m_arrRedo[(size_t)i].m_sName : CString();
}

static CStringArray* DrovanStepList(const std::vector<OUT_MOVE_STEP>& steps, CStringArray& out)
{
	out.RemoveAll();
	for (size_t i = 0; i < steps.size(); ++i)
	{
		CString s;
		s.Format("%ld : %s", (long)(i + 1), (LPCTSTR)steps[i].m_sName);
		out.Add(s);
	}
	return &out;
}

CStringArray* COutMovePoint::GetUndoList(CStringArray& out) const { return DrovanStepList(m_arrUndo, out); }
CStringArray* COutMovePoint::GetRedoList(CStringArray& out) const { return DrovanStepList(m_arrRedo, out); }
