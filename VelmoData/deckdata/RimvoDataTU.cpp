#include "VelmoData/deckdata/RimvoDataTU.h"

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mfc/ArchiveIo.h>
#include <mfc/RecordVersion.h>

namespace rimvo_tu_archive
{
// Most girder or shape lists a stored TU record may hold.
constexpr int kMaxShapeLists = 100000;

// The text after the first n characters of a UTF-8 text.
CString SkipCharacters(const CString& s, int n)
{
	const char* p = s.GetString();
	const char* end = p + std::strlen(p);
	while (n > 0 && p < end)
	{
		++p;
		while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80)
			++p;
		--n;
	}
	return CString(p);
}

// Older files name the anchors by side ("앵커철근_좌G1"); the current names
// number them ("앵커철근_G1_1").
CString RenameOldAnchor(const CString& sName)
{
	const bool bLeft = sName.Find("앵커철근_좌") >= 0;
	const bool bRight = sName.Find("앵커철근_우") >= 0;
	if (!bLeft && !bRight)
		return sName;
	CString s;
	s.Format(bLeft ? "앵커철근_%s_1" : "앵커철근_%s_2", SkipCharacters(sName, 6).GetString());
	return s;
}

void SerializeShapeLists(CArchive& ar, std::vector<CRimvoDataTU::ShapeList>& lists, bool bRenameAnchors)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(lists.size());
		for (auto& list : lists)
		{
			ar << static_cast<int>(list.size());
			for (auto& shape : list)
				shape.Serialize(ar);
		}
		return;
	}
	int nLists = 0;
	ar >> nLists;
	ar.CheckCount(nLists, kMaxShapeLists);
	std::vector<CRimvoDataTU::ShapeList> read;
	for (int i = 0; i < nLists; ++i)
	{
		int nShapes = 0;
		ar >> nShapes;
		ar.CheckCount(nShapes, kMaxShapeLists);
		CRimvoDataTU::ShapeList list;
		for (int k = 0; k < nShapes; ++k)
		{
			_REBAR_SHAPE shape;
			shape.Serialize(ar);
			if (bRenameAnchors)
				shape.m_sName = RenameOldAnchor(shape.m_sName);
			list.push_back(std::move(shape));
		}
		read.push_back(std::move(list));
	}
	lists = std::move(read);
}
}  // namespace rimvo_tu_archive

CRimvoDataTU::CRimvoDataTU(CDataManage* pDataManage) : CBasicConcInfo(1), m_pDataManage(pDataManage)
{
}

CRimvoDataTU::~CRimvoDataTU()
{
	for (INT_PTR i = 0; i < m_arrRebarBindConc.GetSize(); ++i)
		delete m_arrRebarBindConc.GetAt(i);
	ClearRebars();
}

void CRimvoDataTU::ClearRebars()
{
	for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
		delete m_arrRebarJewonTU.GetAt(i);
	m_arrRebarJewonTU.RemoveAll();
}

void CRimvoDataTU::SetDataDefault()
{
	m_dCTCBasic = 200.0;
	m_dLengthEndZone = 800.0;
	m_nQtySabogang = 10;
	m_nDivJong = 8;
	m_nQtyHunch = 9;
	m_nQtyAnchor = 2;
	m_dCoverUp = m_dCoverDn = m_dCoverSd = 70.0;
	m_dCoverEnd = 50.0;
	m_dCoverHunch = 40.0;
	m_dDiaStrup = m_dDiaStrupEnd = m_dDiaAnchor = m_dDiaSabogang = 13.0;
	m_dDiaJongUp = m_dDiaJongDn = m_dDiaJongSd = m_dDiaJongCorner = m_dDiaHunch = 16.0;
	m_dLengthHunch = 460.0;
	m_dCTCHunch = 100.0;
	m_dWidthAnchor = 180.0;
	m_dHeightAnchor = 32.0;
	m_dDistAnchor = 600.0;
}

CRimvoBridge* CRimvoDataTU::GetBridgeLink() const
{
	return m_pDB != nullptr ? m_pBridgeLink.get() : nullptr;
}

// ---- Archive.

void CRimvoDataTU::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
	{
		ar >> nVersion;
		AfxCheckRecordVersion(nVersion, kVersion, "CRimvoDataTU");
		if (nVersion < 0)
			AfxThrowArchiveException(CArchiveException::badSchema);
		if (nVersion == 0)
			return;
	}
	SerializeBody(ar);
}

void CRimvoDataTU::SerializeBody(CArchive& ar)
{
	using archive_io::IoAsInt;
	// 1. The bar list: brought to the stored count in place, then read.
	if (ar.IsStoring())
		deck_store_archive::StoreRebarRows(ar, m_arrRebarJewonTU);
	else
	{
		int n = 0;
		ar >> n;
		deck_store_archive::ReadRebarRowsInPlace(ar, m_arrRebarJewonTU, n);
	}
	// 2. Plan bars, skew bars and spacing table of every slot.
	for (int k = 0; k < kMaxGirders; ++k)
	{
		m_tvArrPlanMain[k].Serialize(ar, 0);
		m_tvArrPlanSabogangStt[k].Serialize(ar, 0);
		m_tvArrPlanSabogangEnd[k].Serialize(ar, 0);
		m_arrDimJong[k].Serialize(ar);
	}
	// 3. The inner version.
	int nInner = kInnerVersion;
	if (ar.IsStoring())
		ar << nInner;
	else
	{
		ar >> nInner;
		if (nInner < 0 || nInner > kInnerVersion)
			AfxThrowArchiveException(CArchiveException::badSchema);
	}
	// 4, 5. The shape lists.
	rimvo_tu_archive::SerializeShapeLists(ar, m_arrRebarShapeJong, false);
	rimvo_tu_archive::SerializeShapeLists(ar, m_arrRebarShapeStrup, true);
	// 6.
	if (nInner >= 1)
	{
		if (ar.IsStoring())
			ar << m_dCTCBasic << m_dLengthEndZone;
		else
			ar >> m_dCTCBasic >> m_dLengthEndZone;
		IoAsInt(ar, m_nQtySabogang);
		IoAsInt(ar, m_nDivJong);
		double* pValues[] = {&m_dCoverUp, &m_dCoverDn, &m_dCoverSd, &m_dCoverEnd, &m_dDiaStrup,
		                     &m_dDiaStrupEnd, &m_dDiaAnchor, &m_dDiaSabogang, &m_dDiaJongUp, &m_dDiaJongDn,
		                     &m_dDiaJongSd, &m_dDiaJongCorner, &m_dWidthAnchor, &m_dHeightAnchor, &m_dDistAnchor};
		for (double* p : pValues)
		{
			if (ar.IsStoring())
				ar << *p;
			else
				ar >> *p;
		}
		IoAsInt(ar, m_nQtyAddRebar);
	}
	// 7. Hunch and anchor settings; older files made no hunch bars.
	if (nInner >= 3)
	{
		IoAsInt(ar, m_nQtyHunch);
		IoAsInt(ar, m_nQtyAnchor);
		if (ar.IsStoring())
			ar << m_dCoverHunch << m_dDiaHunch << m_dLengthHunch << m_dCTCHunch;
		else
			ar >> m_dCoverHunch >> m_dDiaHunch >> m_dLengthHunch >> m_dCTCHunch;
	}
	else
		m_nQtyHunch = 0;
	// 8. The chamfer slots.
	if (nInner >= 2)
	{
		for (int i = 0; i < 3 * kMaxGirders; ++i)
		{
			m_tvArrPlanChamferStt[i].Serialize(ar, 0);
			m_tvArrPlanChamferEnd[i].Serialize(ar, 0);
		}
	}
	else
	{
		for (int i = 0; i < 3 * kMaxGirders; ++i)
		{
			m_tvArrPlanChamferStt[i].RemoveAll();
			m_tvArrPlanChamferEnd[i].RemoveAll();
		}
	}
	// 9. The hunch bars.
	if (nInner >= 4)
	{
		for (int k = 0; k < kMaxGirders; ++k)
		{
			m_tvArrPlanHunchStt[k].Serialize(ar, 0);
			m_tvArrPlanHunchEnd[k].Serialize(ar, 0);
		}
	}
	else
	{
		for (int k = 0; k < kMaxGirders; ++k)
		{
			m_tvArrPlanHunchStt[k].RemoveAll();
			m_tvArrPlanHunchEnd[k].RemoveAll();
		}
	}
}

// ---- Station queries.

CLineInfo* CRimvoDataTU::GetLineInfo(long nG) const
{
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return nullptr;
	CString s;
	s.Format("G%d", static_cast<int>(nG));
	return p->GetLineByName(s);
}

double CRimvoDataTU::GetStaAtGir(double dSta, CDPoint vAng, long nG) const
{
	CRimvoBridge* p = GetBridgeLink();
	const CLineInfo* pLineG = GetLineInfo(nG);
	const CLineInfo* pCen = p ? p->GetLine() : nullptr;
	if (pLineG == nullptr || pCen == nullptr)
		return dSta;
	const CDPoint t = pCen->GetAngleAzimuth(dSta);
	const CDPoint P = pCen->GetXyLineDis(dSta, 0.0);
	const CDPoint d(t.x * vAng.x - t.y * vAng.y, t.y * vAng.x + t.x * vAng.y);
	double r = 0.0;
	if (!pLineG->GetStationMatchByXyAndAngle(P, d, r, 0.0))
		return dSta;
	return r;
}

double CRimvoDataTU::GetStaMainRebar(BOOL bStt, long nG, BOOL bNoCover) const
{
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const double dCover = bNoCover ? 0.0 : m_dCoverEnd;
	const CDPoint v = p->GetAAA(nG, bStt ? 1 : 9);
	const double dVy = std::fabs(v.y) > 1e-12 ? std::fabs(v.y) : 1.0;
	// The girder end of the centre-line girder carried along the skewed end
	// line onto line g.  A girder's own end station already lies on its
	// line: carried again it would move the bars of an outer girder by its
	// offset over the tangent of the skew.
	const double s = GetStaAtGir(p->GetSSS(-1, bStt ? 4 : 12), p->GetAAA(-1, bStt ? 1 : 9), nG);
	return bStt ? s - bc.dC1 + dCover / dVy : s + bc.dC2 - dCover / dVy;
}

double CRimvoDataTU::GetLengthSkewTriangle(long nG, BOOL bStt) const
{
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || m_pDeckData == nullptr)
		return 0.0;
	if (bStt ? !m_pDeckData->IsSkewStt() : !m_pDeckData->IsSkewEnd())
		return 0.0;
	const CLineInfo* pLine = GetLineInfo(nG);
	if (pLine == nullptr)
		return 0.0;
	const double s = GetStaMainRebar(bStt, nG, FALSE);
	const CDPoint v = p->GetAAA(-1, bStt ? 1 : 9);
	const double dB = p->GetBindConcDims().dB;
	const double s2 = pLine->GetStationByScInLine(s, m_dCoverSd - dB / 2.0, v, 0.0);
	return std::fabs(s2 - s);
}

double CRimvoDataTU::GetRangeMainRebar(long nG, int) const
{
	return GetStaMainRebar(FALSE, nG, FALSE) - GetStaMainRebar(TRUE, nG, FALSE) - GetLengthSkewTriangle(nG, TRUE) -
	       GetLengthSkewTriangle(nG, FALSE);
}

double CRimvoDataTU::GetStaMainRebarExceptSkew(BOOL bStt, long nG) const
{
	const double s = GetStaMainRebar(bStt, nG, FALSE);
	const double t = GetLengthSkewTriangle(nG, bStt);
	return bStt ? s + t : s - t;
}

CDPoint CRimvoDataTU::GetXySkewRange(long nG, BOOL bStt, BOOL bLeft) const
{
	CRimvoBridge* p = GetBridgeLink();
	const CLineInfo* pLine = GetLineInfo(nG);
	if (p == nullptr || pLine == nullptr)
		return CDPoint(0.0, 0.0);
	const double dB = p->GetBindConcDims().dB;
	const double dDis = bLeft ? m_dCoverSd - dB / 2.0 : dB / 2.0 - m_dCoverSd;
	return pLine->GetXyLineDis(GetStaMainRebarExceptSkew(bStt, nG), dDis);
}

double CRimvoDataTU::GetMaxWebT(long nG) const
{
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	double dMax = 0.0;
	for (double t : p->GetWebThicknessesAtChanges(nG))
		dMax = std::max(dMax, t);
	return dMax;
}

double CRimvoDataTU::GetWebTNearBar(long nG, double dSta) const
{
	const double dMax = GetMaxWebT(nG);
	if (dMax > 0.0)
		return dMax;
	CRimvoBridge* p = GetBridgeLink();
	return p ? p->GetThickWebByStation(nG, dSta) : 0.0;
}
