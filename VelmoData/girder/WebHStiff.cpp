#include "VelmoData/girder/WebHStiff.h"

#include <DavaroGeo/DoubleArray.h>

CWebHStiff::CWebHStiff()
{
	Clear();
}

CWebHStiff::~CWebHStiff() = default;

void CWebHStiff::Clear()
{
	for (int s = 0; s < 2; ++s)
	{
		m_nTotalDansu[0][s] = m_nTotalDansu[1][s] = 0;
		for (int r = 0; r < kRows; ++r)
			m_dSttSta[s][r] = m_dEndSta[s][r] = m_dHeight[s][r] = m_dRowExtra[s][r] = m_dSttCut[s][r] = m_dEndCut[s][r] =
				0.0;
		m_dThick[s] = m_dWidth[s] = 0.0;
	}
	m_nSide = 0;
}

CWebHStiff& CWebHStiff::operator=(const CWebHStiff& obj)
{
	if (this == &obj)
		return *this;
	CPlateBxObject::operator=(obj);
	for (int s = 0; s < 2; ++s)
	{
		m_nTotalDansu[0][s] = obj.m_nTotalDansu[0][s];
		m_nTotalDansu[1][s] = obj.m_nTotalDansu[1][s];
		for (int r = 0; r < kRows; ++r)
		{
			m_dSttSta[s][r] = obj.m_dSttSta[s][r];
			m_dEndSta[s][r] = obj.m_dEndSta[s][r];
			m_dHeight[s][r] = obj.m_dHeight[s][r];
			m_dRowExtra[s][r] = obj.m_dRowExtra[s][r];
			m_dSttCut[s][r] = obj.m_dSttCut[s][r];
			m_dEndCut[s][r] = obj.m_dEndCut[s][r];
		}
		m_dThick[s] = obj.m_dThick[s];
		m_dWidth[s] = obj.m_dWidth[s];
	}
	m_nSide = obj.m_nSide;
	return *this;
}

CPlateBxObject& CWebHStiff::operator=(const CPlateBxObject& obj)
{
	if (const CWebHStiff* p = dynamic_cast<const CWebHStiff*>(&obj))
		return *this = *p;
	return CPlateBxObject::operator=(obj);
}

long CWebHStiff::GetUpperDan(BOOL bLeft) const
{
	const int s = bLeft ? 0 : 1;
	long n = 0;
	for (int r = 0; r < 3; ++r)
		if (m_dHeight[s][r] != 0.0)
			++n;
	return n;
}

long CWebHStiff::GetLowerDan(BOOL bLeft) const
{
	const int s = bLeft ? 0 : 1;
	long n = 0;
	for (int r = 3; r < kRows; ++r)
		if (m_dHeight[s][r] != 0.0)
			++n;
	return n;
}

BOOL CWebHStiff::IsEmpty(long nRow, BOOL bLeft) const
{
	if ((bLeft && m_nSide == 2) || (!bLeft && m_nSide == 1))
		return TRUE;
	if (nRow < 0 || nRow >= kRows)
		return TRUE;
	return m_dHeight[bLeft ? 0 : 1][nRow] == 0.0;
}

void CWebHStiff::SetFillAssmVariable(CDoubleArray& arr, BOOL bLeft) const
{
	const int s = bLeft ? 0 : 1;
	arr.Add(m_dThick[s]);
	arr.Add(m_dWidth[s]);
	for (int r = 0; r < kRows; ++r)
	{
		arr.Add(m_dRowExtra[s][r]);
		arr.Add(m_dSttCut[s][r] + m_dEndCut[s][r]);
	}
}

void CWebHStiff::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		ar << kVersion;
		ar << m_nTotalDansu[0][0] << m_nTotalDansu[0][1] << m_nTotalDansu[1][0] << m_nTotalDansu[1][1];
		for (int s = 0; s < 2; ++s)
		{
			ar << m_dThick[s] << m_dWidth[s] << kRows;
			for (int r = 0; r < kRows; ++r)
				ar << m_dSttSta[s][r] << m_dEndSta[s][r] << m_dHeight[s][r] << m_dRowExtra[s][r] << m_dSttCut[s][r]
				   << m_dEndCut[s][r];
		}
		ar << m_nSide;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	ar >> m_nTotalDansu[0][0] >> m_nTotalDansu[0][1] >> m_nTotalDansu[1][0] >> m_nTotalDansu[1][1];
	for (int s = 0; s < 2; ++s)
	{
		int nRows = 0;
		ar >> m_dThick[s] >> m_dWidth[s] >> nRows;
		// A side holds six rows; a larger or negative count is damage.
		ar.CheckCount(nRows, kRows);
		for (int r = 0; r < nRows; ++r)
			ar >> m_dSttSta[s][r] >> m_dEndSta[s][r] >> m_dHeight[s][r] >> m_dRowExtra[s][r] >> m_dSttCut[s][r] >>
				m_dEndCut[s][r];
	}
	if (nVersion > 0)
		ar >> m_nSide;
}
