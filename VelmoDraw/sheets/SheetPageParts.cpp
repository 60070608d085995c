/*
 * Gives sheet pages their shared steps for titles, girder lookup, frames and movable parts. The
 * functions keep no state of their own: they work on the sheet manager's current page, so
 * m_nCurPage has to be set before a frame or a part is drawn. The girder and Bx lookups pass a
 * missing bridge or girder on as 0 or null, whereas the drawing functions need valid pointers.
 */
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

namespace SheetPageParts
{
void Env(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}

CString PagedTitle(CDrawPage& page, const char* pszTitle, long nCount)
{
	if (nCount < 2)
		return pszTitle;
	// Pages count from 1 after the start page: with GetSttPage() at 4 and the current page at 6
	// this gives 2. Without a sheet manager the page counts as 1.
	const long nPage = page.m_pStd ? page.m_pStd->m_nCurPage - page.GetSttPage() : 1;
	CString s;
	s.Format("%s (%d/%d)", pszTitle, (int)nPage, (int)nCount);
	return s;
}

long GirderCount(CDararIzidurApp* pBridge) { return pBridge ? pBridge->GetGirdersu() : 0; }

CPlateGirderApp* GirderOfSheet(CDararIzidurApp* pBridge, long nG) { return pBridge ? pBridge->GetGirder(nG) : nullptr; }

CPlateBasicIndex* FirstBxWith(CPlateGirderApp* pGir, uint64_t dwFlag)
{
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	return finder.GetBxFirst(dwFlag);
}

CPlateBasicIndex* LastBxWith(CPlateGirderApp* pGir, uint64_t dwFlag)
{
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	return finder.GetBxLast(dwFlag);
}

std::unique_ptr<CDavaro> FramedWork(CVelmoDrawStd* pStd, CDavaro*& pPage, double dScale, const CString& sTitle,
                                    const CSheetOptions& o, BOOL bDxf)
{
	pPage = pStd->GetDavaro(pStd->m_nCurPage);
	pPage->SetScaleDim(dScale);
	// The work drawing is not merged into pPage here; that is left to the caller, who owns it.
	auto pWork = std::make_unique<CDavaro>(pPage);
	pStd->GetPageManage()->SetProgressData("도각 출력중...", 0);
	pStd->AddDogakAndTitle(pWork.get(), pStd->m_nCurPage, dScale, sTitle, o, bDxf);
	return pWork;
}

void DrawGirderSheetFrame(CVelmoDrawStd* pStd, CDavaro* pWork, double dScale, const CString& sTitle,
                          const CSheetOptions& o, BOOL bDxf)
{
	pWork->SetScaleDim(dScale);
	pStd->GetPageManage()->SetProgressData("도각 출력중...", 0);
	pStd->AddDogakAndTitle(pWork, pStd->m_nCurPage, dScale, sTitle, o, bDxf);
	pStd->AddMaterial(pWork, dScale);
	pStd->AddJubujebubuje(pWork, dScale);
	pWork->SetCalcExtRect();
}

CDRect PlaceMovablePart(CVelmoDrawStd* pStd, CDavaro* pTarget, CDavaro& part, long nID, const CString& sName)
{
	COutMovePoint* pMove = pStd->GetMovePoint(pStd->m_nCurPage);
	const CDPoint off = pMove->GetPoint(nID);
	part.Move(off.x, off.y);
	part.SetCalcExtRect();
	// Taken after the move, so that the area registered with AddMPE is the one the part has on the
	// sheet.
	const CDRect ext = part.GetExtRect();
	pStd->ChangeSeperateLayer(&part);
	pMove->AddMPE(&part, ext, nID, sName, 0, 0);
	*pTarget << part;
	return ext;
}
} // namespace SheetPageParts
