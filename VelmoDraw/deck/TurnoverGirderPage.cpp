#include "VelmoDraw/deck/TurnoverGirderPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>

#include <memory>

CVelmoDrawStd* CTurnoverGirderPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CTurnoverGirderPage::GetBridge() const { return GetStd() ? GetStd()->GetDrawnBridge() : nullptr; }

const CSheetOptions& CTurnoverGirderPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

int CTurnoverGirderPage::CalcPageCount()
{
	CDararIzidurApp* pBridge = GetBridge();
	m_nPage = (pBridge && pBridge->IsTUGir()) ? pBridge->GetGirdersu() + 2 : 0;
	return (int)m_nPage;
}

CString CTurnoverGirderPage::GetTitle()
{
	CalcPageCount();
	CDararIzidurApp* pBridge = GetBridge();
	const long G = pBridge ? pBridge->GetGirdersu() : 0;
	const long n = m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0;
	if (m_nPage == 0 || n < 1)
		return CString();
	if (n <= G)
	{
		CString s;
		s.Format("Turnover 거더 배근도 (%d/%d)", (int)n, (int)G);
		return s;
	}
	if (n == G + 1)
		return "상부구조 시공 순서도";
	if (n == G + 2)
		return "Turnover 거더 전도방지책";
	return CString();
}

double CTurnoverGirderPage::GetScale()
{
	m_dScale = CDeckSheetFrame::ScaleOr(Opt().m_dTUGirderScale, 50.0);
	return m_dScale;
}

void CTurnoverGirderPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDeckSheetFrame frame(*this, pStd);
	const long nPage = pStd->m_nCurPage - GetSttPage();
	CDararIzidurApp* pBridge = GetBridge();
	const long G = pBridge ? pBridge->GetGirdersu() : 0;
	const double dScale = GetScale();
	CDavaro* pPage = frame.BeginPage(dScale);
	auto pWork = std::make_unique<CDavaro>(pPage);
	frame.Progress("도각 출력중...", 0);
	frame.DrawFrame(pWork.get(), dScale, GetTitle(), TRUE);
	if (nPage >= 1 && nPage <= G)
		DrawGirderPage(pPage, pWork.get(), nPage - 1);
	else if (nPage == G + 1)
		DrawSequence(pWork.get(), nPage);
	frame.Progress("출력완료", 100);
	*pPage << *pWork;
}

// The girder pages and the sequence page are the later deck sheet work.
void CTurnoverGirderPage::DrawGirderPage(CDavaro*, CDavaro*, long) {}
void CTurnoverGirderPage::DrawSequence(CDavaro*, long) {}
