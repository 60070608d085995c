#include <QzBaseDesign/DesignExpansionJoint.h>

namespace DesignExpansionJointLimits
{
// The smallest stored record: two empty texts, an int and four doubles.
constexpr ULONGLONG kMinRecordBytes = 1 + 4 + 1 + 4 * 8;
constexpr LONGLONG kMaxRecords = 1024;
}

using namespace DesignExpansionJointLimits;

void CDesignExpansionJoint::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion << (int)m_arrData.size();
		for (const CExpansionJointData& d : m_arrData)
		{
			ar << d.m_strName << d.m_nSide << d.m_strModel << d.m_dGap << d.m_dJointGapMax << d.m_dJointGapMin
			   << d.m_dMoveAllow;
			ar << d.m_bAbut << d.m_nZero << d.m_bSide1 << d.m_bSide2 << d.m_dLength1 << d.m_dLength2 << d.m_dExtra1
			   << d.m_dExtra2 << d.m_dGirderHeight1 << d.m_dGirderHeight2 << d.m_dGirderEnd;
			for (double r : d.m_dResult)
				ar << r;
		}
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
	{
		ar >> d.m_strName >> d.m_nSide >> d.m_strModel >> d.m_dGap >> d.m_dJointGapMax >> d.m_dJointGapMin >>
		    d.m_dMoveAllow;
		if (nVersion < 2)
			continue;
		ar >> d.m_bAbut >> d.m_nZero >> d.m_bSide1 >> d.m_bSide2 >> d.m_dLength1 >> d.m_dLength2 >> d.m_dExtra1 >>
		    d.m_dExtra2 >> d.m_dGirderHeight1 >> d.m_dGirderHeight2 >> d.m_dGirderEnd;
		for (double& r : d.m_dResult)
			ar >> r;
	}
	m_arrData.swap(arr);
}
