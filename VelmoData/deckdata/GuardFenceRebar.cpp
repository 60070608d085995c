#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <cmath>
#include <string>
#include <utility>

namespace guard_fence_record
{
// More spaces than any barrier holds: a run count above it can only come
// from a damaged file (the bar positions would walk it step by step).
constexpr double kMaxRunCount = 100000.0;

bool RunsSound(const CDPointArray& runs)
{
	for (INT_PTR i = 0; i < runs.GetSize(); ++i)
		if (!std::isfinite(runs[i].x) || !std::isfinite(runs[i].y) || std::fabs(runs[i].x) > kMaxRunCount)
			return false;
	return true;
}

// The bytes that follow the version word of a version 2 record.  The
// program's own full layout begins with the arrangement type, an int of 0
// to 7 whose upper three bytes are 0; the short form an earlier build of
// this program wrote under the same version begins with the mark text,
// whose length byte is followed by its first character (or, for an empty
// mark, by the shear kind).  A short form with an empty mark and shear kind
// 0 cannot be told from a full record of type 0 and is read as the latter.
bool IsShortForm(const BYTE head[4])
{
	return head[1] != 0 || head[2] != 0 || head[3] != 0;
}

// Reads on from bytes already taken from the archive, then from the archive.
class PrefixReader
{
public:
	PrefixReader(CArchive& ar, const BYTE* pHead, UINT nHead) : m_ar(ar), m_pHead(pHead), m_nHead(nHead) {}

	void Read(void* pOut, UINT nCount)
	{
		BYTE* out = static_cast<BYTE*>(pOut);
		while (nCount > 0 && m_nUsed < m_nHead)
		{
			*out++ = m_pHead[m_nUsed++];
			--nCount;
		}
		if (nCount > 0)
			m_ar.ReadExact(out, nCount);
	}
	DWORD ReadLE(UINT nBytes)
	{
		BYTE b[4] = {};
		Read(b, nBytes);
		DWORD v = 0;
		for (UINT i = 0; i < nBytes; ++i)
			v |= static_cast<DWORD>(b[i]) << (8 * i);
		return v;
	}

private:
	CArchive& m_ar;
	const BYTE* m_pHead;
	UINT m_nHead;
	UINT m_nUsed = 0;
};

// The short form: the mark text (the archive's text layout), the shear kind
// and the number of main-bar sets.
void ReadShortForm(CArchive& ar, const BYTE head[4], CString& sMark, int& nKind, int& nSets)
{
	PrefixReader r(ar, head, 4);
	DWORD nLen = r.ReadLE(1);
	if (nLen == 0xFF)
	{
		nLen = r.ReadLE(2);
		if (nLen == 0xFFFE)
			AfxThrowArchiveException(CArchiveException::badData);
		if (nLen == 0xFFFF)
			nLen = r.ReadLE(4);
	}
	ULONGLONG nLeft = 0;
	if (nLen > 0x10000 || (ar.GetBytesLeft(nLeft) && nLen > nLeft + 4))
		AfxThrowArchiveException(CArchiveException::badData);
	std::string bytes(nLen, '\0');
	if (nLen > 0)
		r.Read(bytes.data(), nLen);
	std::string utf8;
	if (!AfxCp949ToUtf8(bytes.data(), bytes.size(), utf8))
		AfxThrowArchiveException(CArchiveException::badData);
	sMark = CString(std::move(utf8));
	nKind = static_cast<int>(r.ReadLE(4));
	nSets = static_cast<int>(r.ReadLE(4));
}
}  // namespace guard_fence_record

CGuardFenceRebar::CGuardFenceRebar() = default;

CGuardFenceRebar::~CGuardFenceRebar() = default;

CGuardFenceRebar& CGuardFenceRebar::operator=(const CGuardFenceRebar& src)
{
	if (this == &src)
		return *this;
	m_nTypePlacingRebar = src.m_nTypePlacingRebar;
	m_dMainRebarCTC = src.m_dMainRebarCTC;
	for (int i = 0; i < kMainDiaCount; ++i)
		m_dMainRebarDia[i] = src.m_dMainRebarDia[i];
	m_dWidthMainBarLower = src.m_dWidthMainBarLower;
	m_dHeightMainBarUpper = src.m_dHeightMainBarUpper;
	m_dHeightMainBarLower = src.m_dHeightMainBarLower;
	m_dDistRebarDia = src.m_dDistRebarDia;
	for (int k = 0; k < kDistListCount; ++k)
		m_arrDistBarDimInfo[k] = src.m_arrDistBarDimInfo[k];
	m_dShearRebarDia = src.m_dShearRebarDia;
	m_arrShearBarDimInfo = src.m_arrShearBarDimInfo;
	m_nCntMainBarSet = src.m_nCntMainBarSet;
	m_nTypeShearBar = src.m_nTypeShearBar;
	m_dCover = src.m_dCover;
	m_arrConcPosition = src.m_arrConcPosition;
	m_strTextMark = src.m_strTextMark;
	// The strengths stay the target's own.
	return *this;
}

void CGuardFenceRebar::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion) << static_cast<int>(m_nTypePlacingRebar) << m_dMainRebarCTC;
		for (double d : m_dMainRebarDia)
			ar << d;
		ar << m_dWidthMainBarLower << m_dHeightMainBarUpper << m_dHeightMainBarLower << m_dDistRebarDia;
		for (CDPointArray& runs : m_arrDistBarDimInfo)
			runs.Serialize(ar);
		ar << m_dShearRebarDia;
		m_arrShearBarDimInfo.Serialize(ar);
		ar << static_cast<int>(m_nCntMainBarSet) << static_cast<int>(m_nTypeShearBar) << m_dCover;
		m_arrConcPosition.Serialize(ar);
		ar << m_strTextMark << m_dFy << m_dFck;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	if (nVersion < 0 || nVersion > kVersionRead)
		AfxThrowArchiveException(CArchiveException::badSchema);
	BYTE head[4] = {};
	ar.ReadExact(head, 4);
	if (nVersion == 2 && guard_fence_record::IsShortForm(head))
	{
		// The earlier short form: mark, shear kind, sets; the rest keeps its values.
		CString sMark;
		int nKind = 0, nSets = 0;
		guard_fence_record::ReadShortForm(ar, head, sMark, nKind, nSets);
		m_strTextMark = sMark;
		m_nTypeShearBar = nKind;
		m_nCntMainBarSet = nSets;
		return;
	}
	int nType = static_cast<int>(static_cast<DWORD>(head[0]) | static_cast<DWORD>(head[1]) << 8 |
	                             static_cast<DWORD>(head[2]) << 16 | static_cast<DWORD>(head[3]) << 24);
	int nSets = 0, nKind = 0;
	ar >> m_dMainRebarCTC;
	m_nTypePlacingRebar = nType;
	for (double& d : m_dMainRebarDia)
		ar >> d;
	ar >> m_dWidthMainBarLower >> m_dHeightMainBarUpper >> m_dHeightMainBarLower >> m_dDistRebarDia;
	for (CDPointArray& runs : m_arrDistBarDimInfo)
		runs.Serialize(ar);
	ar >> m_dShearRebarDia;
	m_arrShearBarDimInfo.Serialize(ar);
	ar >> nSets >> nKind >> m_dCover;
	m_nCntMainBarSet = nSets;
	m_nTypeShearBar = nKind;
	m_arrConcPosition.Serialize(ar);
	for (const CDPointArray& runs : m_arrDistBarDimInfo)
		if (!guard_fence_record::RunsSound(runs))
			AfxThrowArchiveException(CArchiveException::badData);
	if (!guard_fence_record::RunsSound(m_arrShearBarDimInfo))
		AfxThrowArchiveException(CArchiveException::badData);
	ar >> m_strTextMark;
	if (nVersion > 0)
		ar >> m_dFy;
	// Version 1 has no barrier concrete strength.
	if (nVersion > 1)
		ar >> m_dFck;
}

void CGuardFenceRebar::SetMainRebarDia(int i, double d)
{
	if (i >= 0 && i < kMainDiaCount)
		m_dMainRebarDia[i] = d;
}

double CGuardFenceRebar::GetMainRebarDia(int i) const
{
	return i >= 0 && i < kMainDiaCount ? m_dMainRebarDia[i] : 0.0;
}

void CGuardFenceRebar::SetDistBarDimInfo(int k, const CDPointArray& runs)
{
	if (k >= 0 && k < kDistListCount)
		m_arrDistBarDimInfo[k] = runs;
}

CDPointArray CGuardFenceRebar::GetDistBarDimInfo(int k) const
{
	return k >= 0 && k < kDistListCount ? m_arrDistBarDimInfo[k] : CDPointArray();
}

// ---- Defaults.

void CGuardFenceRebar::SetDataDefault(int)
{
	m_strTextMark = "G";
	m_dFy = 3000.0;
	m_dFck = 240.0;
	switch (m_nTypePlacingRebar)
	{
	case 1: SetDataDefaultType1(); break;
	case 2: SetDataDefaultType2(); break;
	case 3: SetDataDefaultType3(); break;
	case 4: SetDataDefaultType4(); break;
	case 5: SetDataDefaultType5(); break;
	case 6: SetDataDefaultType6(); break;
	case 7: SetDataDefaultType7(); break;
	default: break;
	}
}

// Spacing, main diameters of the type, leg, embedment, distribution and
// shear diameters and cover: the fields every type but 3 sets.
void CGuardFenceRebar::ApplyDefaultCommon(double dCTC, double dDia, double dWidth, double dEmbed, double dDistDia,
                                          double dShearDia, double dCover)
{
	m_dMainRebarCTC = dCTC;
	const int n = GetCntMainRebar();
	for (int i = 0; i < n && i < kMainDiaCount; ++i)
		m_dMainRebarDia[i] = dDia;
	m_dWidthMainBarLower = dWidth;
	m_dHeightMainBarLower = dEmbed;
	m_dDistRebarDia = dDistDia;
	m_dShearRebarDia = dShearDia;
	m_dCover = dCover;
}

// Two main-bar sets, the shear-bar kind and the default runs of the types
// with one distribution list (1, 5, 6 and 7 share their runs).
void CGuardFenceRebar::ApplyDefaultSingleList(int nTypeShearBar)
{
	m_nCntMainBarSet = 2;
	m_nTypeShearBar = nTypeShearBar;
	m_arrDistBarDimInfo[0] = GetDftDistBarDimInfoType1();
	m_arrShearBarDimInfo = GetDftShearBarDimInfoType1();
}

void CGuardFenceRebar::SetDataDefaultType1()
{
	ApplyDefaultCommon(150.0, 16.0, 100.0, 100.0, 16.0, 16.0, 50.0);
	ApplyDefaultSingleList(3);
}

void CGuardFenceRebar::SetDataDefaultType2()
{
	ApplyDefaultCommon(150.0, 16.0, 100.0, 100.0, 16.0, 16.0, 50.0);
	const INT_PTR n = m_arrConcPosition.GetSize();
	if (n > 5)
	{
		const CDPointArray& o = m_arrConcPosition;
		m_dHeightMainBarUpper = GetDirection() == 0 ? o[4].y - 200.0 - o[5].y : o[1].y - 200.0 - o[0].y;
	}
	else
		m_dHeightMainBarUpper = 100.0;
	m_nCntMainBarSet = 2;
	m_nTypeShearBar = 3;
	GetDftDistBarDimInfoType2(m_arrDistBarDimInfo[0], m_arrDistBarDimInfo[1]);
	m_arrShearBarDimInfo = GetDftShearBarDimInfoType2();
}

void CGuardFenceRebar::SetDataDefaultType3()
{
	m_dMainRebarCTC = 450.0;
	m_dMainRebarDia[0] = 25.0;
	m_dHeightMainBarLower = 150.0;
	m_dHeightMainBarUpper = 100.0;
}

void CGuardFenceRebar::SetDataDefaultType4()
{
	ApplyDefaultCommon(150.0, 16.0, 100.0, 100.0, 16.0, 16.0, 50.0);
	GetDftDistBarDimInfoType4(m_arrDistBarDimInfo[0], m_arrDistBarDimInfo[1]);
}

void CGuardFenceRebar::SetDataDefaultType5()
{
	ApplyDefaultCommon(200.0, 13.0, 200.0, 190.0, 13.0, 13.0, 50.0);
	ApplyDefaultSingleList(3);
}

void CGuardFenceRebar::SetDataDefaultType6()
{
	ApplyDefaultCommon(150.0, 13.0, 100.0, 100.0, 13.0, 13.0, 50.0);
	ApplyDefaultSingleList(1);
}

void CGuardFenceRebar::SetDataDefaultType7()
{
	ApplyDefaultCommon(200.0, 13.0, 100.0, 100.0, 13.0, 13.0, 40.0);
	ApplyDefaultSingleList(2);
}

// ---- Texts and counts.

CString CGuardFenceRebar::GetRebarType() const
{
	return m_dFy >= 4000.0 ? CString("H") : CString("D");
}

// A bar diameter as the schedules write it: the steel letter and whole mm.
CString CGuardFenceRebar::TextOfDia(double dDia) const
{
	CString s;
	s.Format("%s%0.0f", static_cast<const char*>(GetRebarType()), dDia);
	return s;
}

CString CGuardFenceRebar::GetTextMainBarDia(int i) const
{
	return TextOfDia(GetMainRebarDia(i));
}

CString CGuardFenceRebar::GetTextDistBarDia() const
{
	return TextOfDia(m_dDistRebarDia);
}

CString CGuardFenceRebar::GetTextShearBarDia() const
{
	return TextOfDia(m_dShearRebarDia);
}

int CGuardFenceRebar::GetCntMainRebar() const
{
	switch (m_nTypePlacingRebar)
	{
	case 1: case 2: case 6: case 7: return 3;
	case 3: case 4: return 1;
	case 5: return 4;
	default: return 0;
	}
}

int CGuardFenceRebar::GetCntRebarWidth() const
{
	switch (m_nTypePlacingRebar)
	{
	case 1: case 2: case 4: case 5: case 6: case 7: return 1;
	default: return 0;
	}
}

int CGuardFenceRebar::GetCntRebarHeight() const
{
	switch (m_nTypePlacingRebar)
	{
	case 2: case 3: return 2;
	case 1: case 4: case 5: case 6: case 7: return 1;
	default: return 0;
	}
}

int CGuardFenceRebar::GetDirection() const
{
	if (m_nTypePlacingRebar == 3 || m_nTypePlacingRebar == 4 || m_arrConcPosition.GetSize() == 0)
		return -1;
	if (m_arrConcPosition.GetSize() < 3)
		return 0;
	return m_arrConcPosition[1].y == m_arrConcPosition[2].y ? 1 : 0;
}

double CGuardFenceRebar::GetHeightGround() const
{
	return m_arrConcPosition.GetSize() > 0 ? m_arrConcPosition[0].y : 0.0;
}
