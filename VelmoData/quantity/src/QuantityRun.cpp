#include <Steelrol/QuantityRun.h>

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/LookupMemo.h"

#include <fstream>

namespace
{
constexpr long kDefaultWeightDecimals = 4;
}  // namespace

unsigned long long CQuantityRun::NextListStamp()
{
	static std::atomic<unsigned long long> s_nLast{0};
	return ++s_nLast;
}

void CQuantityRun::SetWorkValue(long nType, CString szFile, long nDimType, long nKinds)
{
	m_nWork = nType;
	m_szWorkName = szFile;
	m_nDimType = nDimType;
	m_nKinds = nKinds;
}

BOOL CQuantityRun::Begin(IThreadWorkOwner* pOwner, UINT nMessage)
{
	// Only a run started here talks to the sheet; a run on the caller's
	// thread posts nothing to whatever window started the last one.
	m_bPosting = true;
	const BOOL bStarted = CThreadWork::Begin(pOwner, nMessage);
	if (!bStarted)
		m_bPosting = false;
	return bStarted;
}

UINT CQuantityRun::DoWork()
{
	bool bIdle = false;
	if (!m_bBuilding.compare_exchange_strong(bIdle, true))
		return 0;
	m_bFailed = false;
	CString sEnd;
	if (m_nWork != QUANTITY_WORK_BUILD && m_nWork != QUANTITY_WORK_READ && m_nWork != QUANTITY_WORK_STEEL_ONLY)
	{
		sEnd.Format("알 수 없는 작업 종류입니다 (%ld).", m_nWork);
		m_bFailed = true;
	}
	else if (m_nWork == QUANTITY_WORK_READ && (m_szWorkName.IsEmpty() || !std::ifstream((LPCTSTR)m_szWorkName).good()))
	{
		sEnd.Format("읽을 파일이 없습니다: \"%s\"", (LPCTSTR)m_szWorkName);
		m_bFailed = true;
	}
	else
	{
		Progress(0);
		// A run only reads the bridge: its look-ups keep their answers.
		CLookupMemoScope memo;
		sEnd = Run();
	}
	Status(sEnd);
	m_bBuilding = false;
	if (m_bPosting.exchange(false))
		PostToOwner(QUANTITY_POST_END, 0);
	return 1;
}

CString CQuantityRun::GetStatusText() const
{
	std::lock_guard<std::mutex> lock(m_statusLock);
	return m_strStatus;
}

CDararIzidurApp* CQuantityRun::GetBridge() const
{
	return m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
}

long CQuantityRun::GetWeightDecimals() const
{
	const CGlobarOption* pOpt = m_pDataManage ? m_pDataManage->GetOwnGlobalOption() : nullptr;
	return pOpt ? pOpt->GetPointValueOfGangJae() : kDefaultWeightDecimals;
}

void CQuantityRun::Progress(int nPos)
{
	if (m_bPosting.load())
		PostToOwner(QUANTITY_POST_POS, nPos);
}

void CQuantityRun::Status(const CString& sText)
{
	{
		std::lock_guard<std::mutex> lock(m_statusLock);
		m_strStatus = sText;
	}
	if (m_bPosting.load())
		PostTextToOwner(QUANTITY_POST_TEXT, sText);
}
