#pragma once
// The sheet manager's base: the current page, the page manager, the title
// block, every page's own drawing and movable parts, and the page state kept
// in the project.
//
// Page state in the project body (our layout; must not change):
//   int version (2), int current page, int number of families n,
//   then n ints: the number of pages of each family when saved;
//   then, per family in order (version 2 only):
//     int r, the number of its pages with user offsets, and r records of
//       int page within the family (from 1), int part count m,
//       m times (int part id, double dx, double dy).
// Offsets are keyed by family and page within it, so an earlier family's
// change of count does not move them to another page.  Version 1 (no
// offsets) still loads; loading refuses a later version and counts that the
// remaining bytes cannot hold.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CDavaro;
class CDocument;
class CDelvoOptionStd;
class CDrawDogak;
class CDrawPageMng;
class COutMovePoint;

// Formats of an output run (bits).
enum
{
	DRAW_OUT_DXF = 1,
	DRAW_OUT_PNG = 2,
	DRAW_OUT_PDF = 4
};

// Writes the drawings as one PDF, one sheet page each (installed by the
// rendering side; the page library itself draws no pixels).
typedef BOOL (*DRAW_PDF_HOOK)(const std::vector<const CDavaro*>& pages, const std::vector<double>& sheetW,
                              const std::vector<double>& sheetH, const CString& sFile);

class CDrawStd;
// Writes a picture of the drawing whose frame (the sheet border, drawing
// units) fills the picture exactly (installed by the rendering side).
typedef BOOL (*DRAW_PNG_HOOK)(const CDavaro& page, int nWidth, int nHeight, const CDRect& frame, const CString& sFile);
// The output dialog of the pages (installed by the view side).
typedef void (*DRAW_OUTPUT_DIALOG_HOOK)(CDrawStd* pStd);

class CDrawStd
{
public:
	static constexpr int kPageStateVersion = 2;
	static constexpr int kMaxPageGroups = 4096;
	// PNG pages: 4 pixels per paper millimetre of the A1 sheet.
	static constexpr int kPngWidth = 3364;
	static constexpr int kPngHeight = 2376;

	CDrawStd();
	virtual ~CDrawStd();
	CDrawStd(const CDrawStd&) = delete;
	CDrawStd& operator=(const CDrawStd&) = delete;

	virtual void Serialize(CArchive& ar);

	long GetCurPage() const { return m_nCurPage; }
	void SetCurPage(long n) { m_nCurPage = n; }
	CDrawPageMng* GetPageManage() const { return m_pDrawPageMng; }
	CDrawDogak* GetDogak() const { return m_pDogak; }

	// The view's drawing.
	void SetDavaro(CDavaro* pDom) { m_pDom = pDom; }
	CDavaro* GetDavaro() const { return m_pDom; }
	// Page nPage's own drawing, made on first use with the view drawing's settings.
	CDavaro* GetDavaro(long nPage);
	// Page nPage's movable parts and the user's offsets.
	COutMovePoint* GetMovePoint(long nPage);
	// Family index (from 0) and page within the family (from 1) of an overall page.
	long GetCnvPage(long nPage) const;
	long GetCnvSubPage(long nPage) const;
	// The pages nFirst..nLast one after another into the drawing, each
	// shifted right by the widths before it plus 50 paper mm.
	void MakeTotalDomPage(CDavaro* pDom, long nFirst, long nLast);
	// Clears the user's offsets of the page.
	void InitMovePointInfo(long nPage);
	// Name and number of the movable part under the point of the current page.
	BOOL GetToolTipInfo(const CDPoint& pt, CString& sName, long& nID);

	// Prepares the sheet border named by the drawing options.
	void SetInitDogak(const CString& sDogakName, const CString& sSecond, BOOL bInit);
	CString GetDogakName() const { return m_strDogakName; }

	// Draws each page afresh and writes it: "%03ld_<family title without
	// blanks>_%02ld.dxf" (.png alike) in the folder, PDF as one file
	// sPdfName there.  Returns the files written; a file that cannot be
	// written is added to arrFailed and the run goes on; a stop ends it.
	long OutputPages(const std::vector<long>& arrPage, const CString& sFolder, long nFormats, CStringArray& arrFailed,
	                 const CString& sPdfName = "sheets.pdf");
	static CString OutputFileName(long nPage, const CString& sFamilyTitle, long nSubPage, const CString& sExt);
	// Runs the drawing of one page.  A sheet library whose drawers may keep
	// their look-ups while a page is drawn (nothing edits the project then)
	// opens that scope here; the default just draws.
	virtual void DrawPageWith(const std::function<void()>& draw) { draw(); }
	static void SetPdfHook(DRAW_PDF_HOOK f);
	static void SetPngHook(DRAW_PNG_HOOK f);
	// The output dialog: pages to choose, a folder and the formats.
	void ShowShopDxfDlg();
	static void SetOutputDialogHook(DRAW_OUTPUT_DIALOG_HOOK f);

	void SetModifiedAll(BOOL bModified);
	BOOL IsModifiedAll() const { return m_bModifiedAll; }
	BOOL m_bEditMode = FALSE;

	// Read by the sheets.
	CDrawDogak* m_pDogak;
	CDocument* m_pDoc = nullptr;
	CDrawPageMng* m_pDrawPageMng;
	CDelvoOptionStd* m_pDelvoOptionStd = nullptr;
	long m_nCurPage = 1;

protected:
	typedef std::pair<long, long> PAGE_KEY;  // family, page within it
	BOOL KeyOfPage(long nPage, PAGE_KEY& key) const;

	CDavaro* m_pDom = nullptr;
	CString m_strDogakName;
	BOOL m_bModifiedAll = FALSE;
	// Page counts of the families as last read (kept for the next save).
	CDWordArray m_arrSavedGroupPages;
	std::map<PAGE_KEY, std::unique_ptr<CDavaro>> m_mapDom;
	std::map<PAGE_KEY, std::unique_ptr<COutMovePoint>> m_mapMove;
	// What a page outside the list draws into and reads from.
	std::unique_ptr<CDavaro> m_pSpareDom;
	std::unique_ptr<COutMovePoint> m_pSpareMove;
};
