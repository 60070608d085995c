#include <QzBaseConc/BasicConcInfo.h>

CBasicConcInfo::CBasicConcInfo() : CBasicConcInfo(kDefaultInit) {}

CBasicConcInfo::CBasicConcInfo(int nInit) : m_nInit(nInit) {}

CBasicConcInfo::~CBasicConcInfo() {}

namespace basic_conc_archive
{
constexpr int kVersion = 0;
}

void CBasicConcInfo::Serialize(CArchive& ar)
{
	int nVersion = basic_conc_archive::kVersion;
	if (ar.IsStoring())
		ar << nVersion << m_nInit;
	else
		ar >> nVersion >> m_nInit;
}
