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

CDavaroStateElement::CDavaroStateElement(const CDavaroStateElement& src)
{
	*this = src;
}

CDavaroStateElement& CDavaroStateElement::operator=(const CDavaroStateElement& src)
{
	if (this == &src)
		return *this;
	// A drawing made from the saved one carries exactly its settings.
	m_pState = src.m_pState ? std::make_unique<CDavaro>(src.m_pState.get()) : nullptr;
	m_vCur = src.m_vCur;
	m_vBase = src.m_vBase;
	return *this;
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
