#include "VelmoUI/option/OptionSheet.h"

#include "VelmoUI/option/OptionFile.h"
#include "VelmoUI/option/OptionHost.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <common/ui/FontRecord.h>
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>

#include <QLayout>
#include <QWidget>

namespace velmo_option_sheet
{
const char kFilter[] = "Plate 환경 옵션파일(*.vqx)|*.vqx||";
// The buttons stand from 27 to 3 pixels above the client area's bottom.
constexpr int kButtonTop = 27;
constexpr int kButtonBottom = 3;
// Every page's size in dialog units.
constexpr int kPageWidth = 351;
constexpr int kPageHeight = 299;
} // namespace velmo_option_sheet

using namespace velmo_option_sheet;

BOOL COptionHost::IsTUGirderBridge() const
{
	return m_pDataManage != nullptr && m_pDataManage->GetBridge() != nullptr &&
	       m_pDataManage->GetBridge()->IsTUGir();
}

COptionSheet::COptionSheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage, COptionHost* pDoc)
    : CPropertySheet(lpszCaption, pParentWnd, iSelectPage), m_pDoc(pDoc)
{
	RegisterOptionTemplates();
	COptionPage* pages[] = {&m_Gen,      &m_General,   &m_GeneralDim, &m_Detail,  &m_DetailDim, &m_Splice,
	                        &m_CrossBeam, &m_HBracing, &m_VBracing,   &m_BM,      &m_Shoe,      &m_Camber,
	                        &m_EtcDetail, &m_Summary,  &m_PlanGen,    &m_LineInfo, &m_Paint,    &m_SlabGen,
	                        &m_Tendon,    &m_DeckRebar, &m_TUGirder};
	const char* const captions[] = {"일반사항", "거더 일반도", "일반도 치수선", "거더 상세도", "상세도 치수선",
	                                "현장이음 상세도", "가로보 상세도", "수평브레이싱 상세도", "수직브레이싱 상세도",
	                                "강재 집계표", "교량받침 배치도", "솟음도", "기타 상세도", "요약도", "일반 평면도",
	                                "선형 제원도", "도장 상세도", "슬래브 일반도", "TENDON 배치도", "슬래브 배근도",
	                                "TurnOver거더 배근도"};
	int k = 0;
	for (COptionPage* p : pages)
	{
		p->m_strCaption = captions[k++];
		p->m_pDoc = pDoc;
		AddPage(p);
	}
}

COptionSheet::~COptionSheet()
{
	// The page in front is where the next opening starts, also after Cancel.
	if (m_pDoc != nullptr && m_pDoc->m_pSavedOptionPage != nullptr && m_pDoc->m_pOptionStd != nullptr)
		*m_pDoc->m_pSavedOptionPage = m_pDoc->m_pOptionStd->m_nCurPage;
}

BOOL COptionSheet::OnInitDialog()
{
	if (m_pDoc == nullptr || !m_pDoc->IsTUGirderBridge())
		RemovePage(GetPageCount() - 1);
	int nStart = m_pDoc != nullptr && m_pDoc->m_pSavedOptionPage != nullptr ? *m_pDoc->m_pSavedOptionPage : 0;
	// A page the sheet does not have opens the first.
	if (nStart < 0 || nStart >= GetPageCount())
		nStart = 0;
	if (m_pDoc != nullptr && m_pDoc->m_pOptionStd != nullptr)
		m_pDoc->m_pOptionStd->m_nCurPage = nStart;
	CPropertySheet::OnInitDialog();
	SetActivePage(nStart);
	FitPages();

	const CFontRecord rec = CreateFontByName("굴림", 12);
	m_font.CreateFont(rec.lfHeight, rec.lfWidth, 0, 0, rec.lfWeight, 0, 0, 0, 0, 0, 0, 0, 0, rec.lfFaceName);
	CRect rc;
	GetClientRect(&rc);
	const int top = rc.bottom - kButtonTop;
	const int bottom = rc.bottom - kButtonBottom;
	struct
	{
		CButton* btn;
		const char* text;
		UINT id;
		int left, right;
	} buttons[] = {{&m_btnLoad, "불러오기", ID_OPTION_LOAD, 10, 90},
	               {&m_btnSave, "저장", ID_OPTION_SAVE, 100, 180},
	               {&m_btnDefault, "기본값", ID_OPTION_DEFAULT, 190, 260}};
	for (auto& b : buttons)
	{
		b.btn->Create(b.text, WS_CHILD | WS_VISIBLE, CRect(b.left, top, b.right, bottom), this, b.id);
		b.btn->SetFont(&m_font, FALSE);
	}
	return TRUE;
}

void COptionSheet::FitPages()
{
	// The sheet is as large as its pages (351 by 299 dialog units).
	QWidget* w = GetSafeHwnd();
	CPropertyPage* page = GetActivePage();
	if (w == nullptr || page == nullptr || page->GetSafeHwnd() == nullptr || w->layout() == nullptr)
		return;
	QWidget* area = page->GetSafeHwnd()->parentWidget();
	if (area == nullptr)
		return;
	w->layout()->activate();
	const int cx = AfxDialogUnitsToPixelsX(kPageWidth);
	const int cy = AfxDialogUnitsToPixelsY(kPageHeight);
	w->resize(w->width() + cx - area->width(), w->height() + cy - area->height());
	w->layout()->activate();
	page->MoveWindow(0, 0, area->width(), area->height());
}

BOOL COptionSheet::PreTranslateMessage(MSG* pMsg)
{
	// Enter goes to the control in focus (a grid cell, the tree) and never
	// presses the sheet's default button.
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
		return FALSE;
	return CPropertySheet::PreTranslateMessage(pMsg);
}

BOOL COptionSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
	switch (LOWORD(wParam))
	{
	case ID_OPTION_LOAD: OnLoad(); return TRUE;
	case ID_OPTION_SAVE: OnSave(); return TRUE;
	case ID_APPLY_NOW:
		// "적용" applies like OK and keeps the sheet open.
		if (HIWORD(wParam) == BN_CLICKED)
		{
			ApplyPages();
			return TRUE;
		}
		break;
	case ID_OPTION_DEFAULT:
		// The active page's defaults only.
		if (auto* page = dynamic_cast<COptionPage*>(GetActivePage()))
			page->OnDefault();
		return TRUE;
	default: break;
	}
	return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL COptionSheet::ApplyPages()
{
	if (!Apply())
		return FALSE;
	// Edits applied to the store are project changes to be saved.
	BOOL bApplied = FALSE;
	for (int k = 0; k < GetPageCount(); ++k)
		if (IsPageCreated(k))
			bApplied = TRUE;
	if (bApplied && m_pDoc != nullptr && m_pDoc->SetDocModified)
		m_pDoc->SetDocModified();
	return TRUE;
}

void COptionSheet::OnOK()
{
	if (ApplyPages())
		EndDialog(IDOK);
}

namespace
{
// The option file the person picks in the file dialog; empty when cancelled.
CString AskOptionFile(BOOL bOpen, const char* szTitle)
{
	CFileDialogRequest req;
	req.bOpen = bOpen;
	req.strTitle = szTitle;
	req.strFilter = kFilter;
	req.strDefExt = "vqx";
	req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
	return AfxDoFileDialog(req);
}
}  // namespace

void COptionSheet::OnSave()
{
	const CString path = AskOptionFile(FALSE, "옵션 저장");
	if (path.IsEmpty() || m_pDoc == nullptr || m_pDoc->m_pOptionStd == nullptr)
		return;
	// What the store holds now: edits not yet applied with OK are not in it.
	SaveOptionFile(*m_pDoc->m_pOptionStd, path);
}

void COptionSheet::OnLoad()
{
	const CString path = AskOptionFile(TRUE, "옵션 불러오기");
	if (path.IsEmpty() || m_pDoc == nullptr || m_pDoc->m_pOptionStd == nullptr)
		return;
	// A failed load was reported and left the store as it was; the sheet
	// stays open.
	if (!LoadOptionFile(*m_pDoc->m_pOptionStd, path))
		return;
	COptionStd* opt = m_pDoc->m_pOptionStd;
	// The sheets show the loaded options: the frame, the symbol blocks and
	// every family anew; the project has changed.
	if (m_pDoc->ReloadDogak)
		m_pDoc->ReloadDogak(opt->m_strGenDogakFile);
	CQzBaseDrawStd::SetUseQzCadBlock(opt->m_bGenQzCadBlock);
	if (m_pDoc->SetModifiedAll)
		m_pDoc->SetModifiedAll();
	if (m_pDoc->SetDocModified)
		m_pDoc->SetDocModified();
	EndDialog(0);
}
