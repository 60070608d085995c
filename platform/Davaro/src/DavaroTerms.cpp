#include "Davaro/DavaroTerms.h"

BOOL CDwgReadWrite::Write(CDavaro& dom, const CString& sFile, long nVer)
{
	m_nVer = nVer;
	const long keep = dom.GetDxfVer();
	dom.SetDxfVer(nVer);
	const BOOL ok = dom.DxfOut(sFile);
	dom.SetDxfVer(keep);
	m_sLastError = ok ? CString() : dom.GetLastError();
	return ok;
}

long CDwgReadWrite::Read(CDavaro& dom, const CString& sFile, CStringArray* pNames)
{
	const long n = dom.DxfIn(sFile, pNames);
	m_sLastError = n ? CString() : dom.GetLastError();
	return n;
}

void CDavaroStateElement::Save(const CDavaro& dom)
{
	// A child drawing carries exactly the settings a child would take over.
	m_pState = std::make_unique<CDavaro>(const_cast<CDavaro*>(&dom));
	m_vCur = dom.GetCurPoint();
	m_vBase = dom.GetBaseDrawPoint();
}

void CDavaroStateElement::Restore(CDavaro& dom) const
{
	if (!m_pState)
		return;
	dom.CopyAttrWnd(m_pState.get());
	dom.MoveTo3d(m_vCur);
}

CObVector3d* CObVector3dMap::Add(const CString& name, CObVector3d* p)
{
	if (!p)
		return nullptr;
	m_List.emplace_back(p);
	if (!name.IsEmpty())
		m_Map[static_cast<LPCTSTR>(name)] = p;
	return p;
}
