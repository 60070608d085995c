#include "VelmoData/deckdata/OpenBar.h"

namespace open_bar_archive
{
template <class T>
void Io(CArchive& ar, T& v)
{
	if (ar.IsStoring())
		ar << v;
	else
		ar >> v;
}

void IoVersion(CArchive& ar)
{
	long nVersion = 0;
	Io(ar, nVersion);
}

CString TextDia(double dDia, double dFy)
{
	CString s;
	s.Format(dFy >= 4000.0 ? "H%0.0f" : "D%0.0f", dDia);
	return s;
}

void SetOpenDefault(COpenBar& bar, double dLengthRebar)
{
	bar.m_xyOpenCenter = CDPoint(0.0, 0.0);
	bar.m_nOpenType = 1;
	bar.m_dOpenRadius = 100.0;
	bar.m_dWidthOpen = 200.0;
	bar.m_dLengthOpen = 200.0;
	bar.m_sNameOpenType = "집수구";
	bar.m_nCntRebar = 3;
	bar.m_dSpaceRebar = 100.0;
	bar.m_dDiaRebar = 16.0;
	bar.m_dLengthRebar = dLengthRebar;
}
}  // namespace open_bar_archive

void COpenBar::Serialize(CArchive& ar)
{
	using open_bar_archive::Io;
	open_bar_archive::IoVersion(ar);
	Io(ar, m_xyOpenCenter.x);
	Io(ar, m_xyOpenCenter.y);
	Io(ar, m_nOpenType);
	Io(ar, m_dOpenRadius);
	Io(ar, m_dWidthOpen);
	Io(ar, m_dLengthOpen);
	Io(ar, m_sNameOpenType);
	Io(ar, m_nCntRebar);
	Io(ar, m_dSpaceRebar);
	Io(ar, m_dDiaRebar);
	Io(ar, m_dLengthRebar);
	Io(ar, m_dFy);
}

CString COpenBar::GetTextDia() const
{
	return open_bar_archive::TextDia(m_dDiaRebar, m_dFy);
}

void CBoxOpenBar::Serialize(CArchive& ar)
{
	open_bar_archive::IoVersion(ar);
	open_bar_archive::Io(ar, m_dCover);
	COpenBar::Serialize(ar);
}

void CBoxOpenBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	open_bar_archive::SetOpenDefault(*this, 1500.0);
	m_dCover = 100.0;
}

void CRoundOpenBar::Serialize(CArchive& ar)
{
	using open_bar_archive::Io;
	open_bar_archive::IoVersion(ar);
	Io(ar, m_dRadius);
	Io(ar, m_dAngle);
	Io(ar, m_dLengthAnchorage);
	COpenBar::Serialize(ar);
}

void CRoundOpenBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	open_bar_archive::SetOpenDefault(*this, 2000.0);
	m_dRadius = 200.0;
	m_dAngle = 50.0;
	m_dLengthAnchorage = 300.0;
}
