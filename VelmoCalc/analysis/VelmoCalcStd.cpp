#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Kelvo/FEMManage.h>
#include <QzBaseDesign/DesignExpansionJoint.h>

CVelmoCalcStd::CVelmoCalcStd(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_pDesignExpansionJoint(new CDesignExpansionJoint)
{
}

CVelmoCalcStd::~CVelmoCalcStd()
{
	for (CFemArray* a : {&m_arrHLLFem, &m_arrModelingFem, &m_arrWindFem, &m_arrInfluenceFem, &m_arrSectionStressFem,
	                     &m_arrCantileverFem})
		Resize(*a, 0);
	delete m_pDesignExpansionJoint;
}

void CVelmoCalcStd::Resize(CFemArray& arr, long n)
{
	if (n < 0)
		return;
	while ((long)arr.size() < n)
		arr.push_back(new CFEMManage);
	while ((long)arr.size() > n)
	{
		delete arr.back();
		arr.pop_back();
	}
}

void CVelmoCalcStd::SerializeModels(CArchive& ar, CFemArray& arr)
{
	if (ar.IsStoring())
	{
		ar << (int)arr.size();
		for (CFEMManage* p : arr)
			p->Serialize(ar);
		return;
	}
	int n = 0;
	ar >> n;
	LONGLONG nMax = kMaxModels;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / kMinModelBytes) < nMax)
		nMax = (LONGLONG)(left / kMinModelBytes);
	ar.CheckCount(n, nMax);
	Resize(arr, n);
	for (CFEMManage* p : arr)
		p->Serialize(ar);
}

void CVelmoCalcStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << (int)kVersion << (int)0 << m_nReservedOption << m_dReservedFactor << (int)0 << (int)0;
		m_pDesignExpansionJoint->Serialize(ar);
		m_arrReservedText.Serialize(ar);
		SerializeModels(ar, m_arrHLLFem);
		SerializeModels(ar, m_arrModelingFem);
		SerializeModels(ar, m_arrWindFem);
		SerializeModels(ar, m_arrInfluenceFem);
		SerializeModels(ar, m_arrCantileverFem);
		return;
	}
	int nVersion = 0, nIgnored = 0;
	ar >> nVersion;
	if (nVersion < 0 || nVersion > kVersion)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "calculation manager version");
	ar >> nIgnored >> m_nReservedOption >> m_dReservedFactor >> nIgnored >> nIgnored;
	if (nVersion >= 1)
		m_pDesignExpansionJoint->Serialize(ar);
	if (nVersion >= 3)
	{
		m_arrReservedText.Serialize(ar);
		SerializeModels(ar, m_arrHLLFem);
		SerializeModels(ar, m_arrModelingFem);
		SerializeModels(ar, m_arrWindFem);
		SerializeModels(ar, m_arrInfluenceFem);
		SerializeModels(ar, m_arrCantileverFem);
	}
}

CDararIzidurApp* CVelmoCalcStd::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }
CCalcData* CVelmoCalcStd::GetCalcData() const { return m_pDataManage ? m_pDataManage->GetCalcData() : nullptr; }

BOOL CVelmoCalcStd::IsTUGir() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CVelmoCalcStd::GetAnalysisTypeByIndex(long nIndex) const
{
	if (nIndex < 1 || nIndex > 4)
		return 0;
	if (IsTUGir())
		return nIndex;
	return nIndex == 4 ? 4 : nIndex + 1;
}

CFEMManage* CVelmoCalcStd::GetModelingFemData(long nKind) const
{
	long nIndex = 0;
	if (IsTUGir())
		nIndex = (nKind >= 1 && nKind <= 4) ? nKind : 0;
	else if (nKind == 1 || nKind == 2)
		nIndex = 1;
	else if (nKind == 3)
		nIndex = 2;
	else if (nKind == 4)
		nIndex = 3;
	return At(m_arrModelingFem, nIndex);
}
