#pragma once
// Parts every sheet page makes alike: its title with the page number, the
// girders it reads and the placing of a movable part on the current page.

#include <DavaroGeo/DRect.h>
#include <mfc/Afx.h>

#include <cstdint>
#include <memory>

class CDararIzidurApp;
class CDavaro;
class CDrawPage;
class CPlateBasicIndex;
class CPlateGirderApp;
class CVelmoDrawStd;
struct CSheetOptions;

namespace SheetPageParts
{
// The title of the current page of a sheet of nCount pages: the sheet's
// title alone on a sheet of one page, else followed by " (page/count)".
CString PagedTitle(CDrawPage& page, const char* pszTitle, long nCount);

// Selects drawing element nElement of the drawing options on pDom; nothing
// without a sheet manager or options.
void Env(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement);

// The girders of the bridge a sheet draws (0 without a bridge).
long GirderCount(CDararIzidurApp* pBridge);
// Girder nG of that bridge, the centre-line girder for a number outside the
// girders; null without a bridge.
CPlateGirderApp* GirderOfSheet(CDararIzidurApp* pBridge, long nG);
// The first and the last Bx of pGir with any of the flags in dwFlag; null
// without a girder or without such a Bx.
CPlateBasicIndex* FirstBxWith(CPlateGirderApp* pGir, uint64_t dwFlag);
CPlateBasicIndex* LastBxWith(CPlateGirderApp* pGir, uint64_t dwFlag);

// The current page's drawing (pPage) with its dimension scale set to
// dScale, and on it a work drawing holding the border and the title block
// with sTitle, drawn after the border's progress text.
std::unique_ptr<CDavaro> FramedWork(CVelmoDrawStd* pStd, CDavaro*& pPage, double dScale, const CString& sTitle,
                                    const CSheetOptions& o, BOOL bDxf);

// The girder sheets' frame on pWork at dScale: after the border's progress
// text, the border and the title block with sTitle, the material table and
// the member notes; pWork's extent is then made anew.
void DrawGirderSheetFrame(CVelmoDrawStd* pStd, CDavaro* pWork, double dScale, const CString& sTitle,
                          const CSheetOptions& o, BOOL bDxf);

// Moves part by the offset the person stored for nID on the current page,
// gives it the separate layers, registers it as the movable part nID named
// sName and merges it into pTarget; returns its extent (after the move).
CDRect PlaceMovablePart(CVelmoDrawStd* pStd, CDavaro* pTarget, CDavaro& part, long nID, const CString& sName);
} // namespace SheetPageParts
