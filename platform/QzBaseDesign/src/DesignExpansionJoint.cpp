#include <QzBaseDesign/DesignExpansionJoint.h>

namespace
{
// The smallest stored record: two empty texts, an int and four doubles.
constexpr ULONGLONG kMinRecordBytes = 1 + 4 + 1 + 4 * 8;
constexpr LONGLONG kMaxRecords = 1024;
}

void CDesignExpansionJoint::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion << (int)m_arrData.size();
		for (const CExpansionJointData& d : m_arrData)
			ar << d.m_strJijumName << d.m_nSide << d.m_strModel << d.m_dGap << d.m_dGapMax << d.m_dGapMin << d.m_dMoveAllow;
		return;
	}
	int nVersion = 0, n = 0;
	ar >> nVersion;
	if (nVersion < 1 || nVersion > kVersion)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "expansion joint version");
	ar >> n;
	LONGLONG nMax = kMaxRecords;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / kMinRecordBytes) < nMax)
		nMax = (LONGLONG)(left / kMinRecordBytes);
	ar.CheckCount(n, nMax);
	std::vector<CExpansionJointData> arr((size_t)n);
	for (CExpansionJointData& d : arr)
		ar >> d.m_strJijumName >> d.m_nSide >> d.m_strModel >> d.m_dGap >> d.m_dGapMax >> d.m_dGapMin >> d.m_dMoveAllow;
	m_arrData.swap(arr);
}
