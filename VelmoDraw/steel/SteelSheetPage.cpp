#include "VelmoDraw/steel/SteelSheetPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawPageMng.h>

CVelmoDrawStd* CSteelSheetPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDataManage* CSteelSheetPage::GetData() const { return GetStd() ? GetStd()->GetDataManage() : nullptr; }

CDararIzidurApp* CSteelSheetPage::GetBridge() const { return GetStd() ? GetStd()->m_pBridge : nullptr; }

const CSheetOptions& CSteelSheetPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

long CSteelSheetPage::GetPageInSheet() const { return m_pStd ? m_pStd->m_nCurPage - m_nSttPage : 1; }

void CSteelSheetPage::Env(CDavaro* pDom, long nElement) const
{
	CDataManage* pData = GetData();
	if (pData && pData->GetOptionStd() && pDom)
		pData->GetOptionStd()->SetEnvType(pDom, nElement, 0, -1);
}

void CSteelSheetPage::CheckStop()
{
	if (m_pStd && m_pStd->GetPageManage() && m_pStd->GetPageManage()->IsStop())
		throw new CException;
}

void CSteelSheetPage::Progress(const CString& sText, double dPercent)
{
	if (m_pStd && m_pStd->GetPageManage())
		m_pStd->GetPageManage()->SetProgressData(sText, dPercent);
}
