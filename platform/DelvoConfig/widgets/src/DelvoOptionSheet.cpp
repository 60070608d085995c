/*
 * Edits the element styles of a configuration object through the sheet's own copy, m_work. A
 * page's DoDataExchange moves the chosen element's fields between the controls and that copy, and
 * checks them on the way back. Choosing another row and applying the page both save through it, so
 * a bad field keeps the page on its element. OnOK applies the pages first and only then copies the
 * styles into the caller's object.
 */
#include <DelvoConfig/DelvoOptionSheet.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QListWidget>
#include <QSignalBlocker>

namespace
{
const char* const kElementPageCaptions[] = {"레이어", "치수", "글꼴 스타일", "선 굵기"};
// The dimension lines and their texts.
const long kDimElements[] = {40, 41};
// Element numbers are below 100.
constexpr long kElementLimit = 100;

enum FieldKind
{
	kLayer,
	kColor,
	kTextStyle,
	kLineType,
	kLTScale,
};
struct Field
{
	FieldKind kind;
	const char* label;
};
// The position in a row fixes the control number, since RegisterTemplate and DoDataExchange both
// count up from IDC_FIELD_FIRST: the text style is 1512 on page 1 but 1510 on page 2. A change of
// order therefore serves both. nPage indexes the array directly and must be 0 to 3.
const std::vector<Field>& FieldsOfPage(int nPage)
{
	static const std::vector<Field> pages[] = {
	    {{kLayer, "레이어 이름"}, {kColor, "색상 (1~255)"}},
	    {{kLayer, "레이어 이름"}, {kColor, "색상 (1~255)"}, {kTextStyle, "문자 스타일"}},
	    {{kTextStyle, "문자 스타일"}},
	    {{kLineType, "선 종류"}, {kLTScale, "선 종류 축척"}},
	};
	return pages[nPage];
}

// Page layout in dialog units.
constexpr int kElementSheetMargin = 7, kElementListWidth = 110, kElementListHeight = 150, kFieldRowHeight = 16;
// Each column starts where the one before ends: the labels at 7 + 110 + 8 = 125, the boxes at 125
// + 60 + 4 = 189, which makes the page 189 + 90 + 7 = 286 units wide.
constexpr int kFieldLabelX = kElementSheetMargin + kElementListWidth + 8, kFieldLabelWidth = 60, kFieldBoxX = kFieldLabelX + kFieldLabelWidth + 4, kFieldBoxWidth = 90;
constexpr int kElementPageWidth = kFieldBoxX + kFieldBoxWidth + kElementSheetMargin;
}

// One page: the element list and the chosen element's fields.
class CDelvoOptionPage : public CPropertyPage
{
public:
	CDelvoOptionPage(CDelvoOptionSheet* pSheet, int nPage)
	    : CPropertyPage(CDelvoOptionSheet::IDD_PAGE_LAYER + (UINT)nPage), m_pSheet(pSheet), m_nPage(nPage),
	      m_elements(pSheet->ElementsOfPage(nPage))
	{
		m_strCaption = kElementPageCaptions[nPage];
	}

	static void RegisterTemplate(int nPage)
	{
		CDlgTemplate t;
		t.nIDD = CDelvoOptionSheet::IDD_PAGE_LAYER + (UINT)nPage;
		t.caption = kElementPageCaptions[nPage];
		t.style = WS_CHILD;
		t.cx = kElementPageWidth;
		t.cy = kElementListHeight + 2 * kElementSheetMargin;
		t.items.push_back({CDelvoOptionSheet::IDC_ELEMENT_LIST, "LISTBOX", "", kElementSheetMargin, kElementSheetMargin, kElementListWidth, kElementListHeight,
		                   WS_TABSTOP});
		int y = kElementSheetMargin;
		UINT nID = CDelvoOptionSheet::IDC_FIELD_FIRST;
		for (const Field& f : FieldsOfPage(nPage))
		{
			// The label's number lies 100 above its box, clear of the field numbers.
			t.items.push_back({nID + 100, "LTEXT", f.label, kFieldLabelX, y + 2, kFieldLabelWidth, 10, 0});
			t.items.push_back({nID, "EDITTEXT", "", kFieldBoxX, y, kFieldBoxWidth, 13, WS_TABSTOP});
			y += kFieldRowHeight;
			++nID;
		}
		AfxRegisterDialogTemplate(t);
	}

	BOOL OnInitDialog() override
	{
		if (QListWidget* list = List())
		{
			for (long n : m_elements)
			{
				CString s;
				s.Format("%ld  %s", n, (LPCTSTR)m_pSheet->m_work.GetElementStyle(n).m_sLayer);
				list->addItem(QString::fromUtf8((LPCTSTR)s));
			}
			m_nSel = m_elements.empty() ? -1 : 0;
			// Without the blocker, setting the first row would be reported like a choice made by
			// the user.
			QSignalBlocker block(list);
			list->setCurrentRow(m_nSel);
		}
		// The base class fills the fields through DoDataExchange, so m_nSel has to be set before
		// this call.
		return CPropertyPage::OnInitDialog();
	}

	void DoDataExchange(CDataExchange* pDX) override
	{
		// An empty list has no element to exchange, which counts as success and not as a failed
		// check.
		if (m_nSel < 0 || m_nSel >= (int)m_elements.size())
			return;
		const long nElement = m_elements[(size_t)m_nSel];
		// The whole style is fetched first, so the fields this page does not show go back with the
		// values they had.
		DELVO_ELEMENT_STYLE s = m_pSheet->m_work.GetElementStyle(nElement);
		int nID = (int)CDelvoOptionSheet::IDC_FIELD_FIRST;
		for (const Field& f : FieldsOfPage(m_nPage))
		{
			switch (f.kind)
			{
			case kLayer: DDX_Text(pDX, nID, s.m_sLayer); break;
			case kColor: DDX_Text(pDX, nID, s.m_nColor); break;
			case kTextStyle: DDX_Text(pDX, nID, s.m_sTextStyle); break;
			case kLineType: DDX_Text(pDX, nID, s.m_sLineType); break;
			case kLTScale: DDX_Text(pDX, nID, s.m_dLTScale); break;
			}
			++nID;
		}
		if (!pDX->m_bSaveAndValidate)
			return;
		// A layer needs a name and a colour of the 255 drawing colours; a
		// line type is drawn at a positive scale.
		const char* sError = nullptr;
		// Trim also strips the outer blanks from the names that are stored. The scale is tested as
		// "not greater than zero" so that a NaN is refused too.
		if (s.m_sLayer.Trim().IsEmpty())
			sError = "레이어 이름을 입력하십시오.";
		else if (s.m_nColor < 1 || s.m_nColor > 255)
			sError = "색상은 1 ~ 255 사이의 번호입니다.";
		else if (s.m_sTextStyle.Trim().IsEmpty())
			sError = "문자 스타일을 입력하십시오.";
		else if (s.m_sLineType.Trim().IsEmpty())
			sError = "선 종류를 입력하십시오.";
		else if (!(s.m_dLTScale > 0.0))
			sError = "선 종류 축척은 0보다 커야 합니다.";
		if (sError != nullptr)
		{
			AfxMessageBox(sError, MB_OK | MB_ICONWARNING);
			// Fail leaves this method by an exception: the style is not stored and UpdateData
			// returns FALSE.
			pDX->Fail();
		}
		// The styles kept per element (text sizes) stay as they were.
		m_pSheet->m_work.SetElementStyle(nElement, s);
	}

	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
	{
		if (LOWORD(wParam) == CDelvoOptionSheet::IDC_ELEMENT_LIST && HIWORD(wParam) == LBN_SELCHANGE)
		{
			QListWidget* list = List();
			const int nNew = list != nullptr ? list->currentRow() : -1;
			if (nNew == m_nSel)
				return TRUE;
			// The old fields must be saved while m_nSel still names their element; with the new
			// row set first, they would be written into the wrong element.
			if (!UpdateData(TRUE))
			{
				// The fields keep the element they belong to.
				QSignalBlocker block(list);
				list->setCurrentRow(m_nSel);
				return TRUE;
			}
			m_nSel = nNew;
			UpdateData(FALSE);
			return TRUE;
		}
		return CPropertyPage::OnCommand(wParam, lParam);
	}

	// A page that was never opened has no window and no edits, so it has nothing to refuse.
	BOOL OnApply() override { return GetSafeHwnd() == nullptr || UpdateData(TRUE); }

private:
	QListWidget* List() const
	{
		CWnd* p = GetDlgItem(CDelvoOptionSheet::IDC_ELEMENT_LIST);
		return p != nullptr ? qobject_cast<QListWidget*>(p->GetSafeHwnd()) : nullptr;
	}

	CDelvoOptionSheet* m_pSheet;
	int m_nPage;
	std::vector<long> m_elements;
	int m_nSel = -1;
};

CDelvoOptionSheet::CDelvoOptionSheet(LPCTSTR lpszCaption, CDelvoOptionStd* pOptStd, CWnd* pParentWnd, UINT nSheetID,
                                     UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParentWnd, iSelectPage), m_pOptStd(pOptStd),
      m_work(pOptStd != nullptr ? *pOptStd : CDelvoOptionStd()), m_nSheetID(nSheetID)
{
	// The pages ask ElementsOfPage while they are built, and that reads m_work, which is already
	// initialised here. m_pages owns the pages; the sheet is handed plain pointers.
	for (int p = 0; p < kPageCount; ++p)
	{
		if (AfxFindDialogTemplate(IDD_PAGE_LAYER + (UINT)p) == nullptr)
			CDelvoOptionPage::RegisterTemplate(p);
		m_pages.push_back(std::make_unique<CDelvoOptionPage>(this, p));
		AddPage(m_pages.back().get());
	}
	if (iSelectPage < (UINT)kPageCount)
		SetActivePage((int)iSelectPage);
}

CDelvoOptionSheet::~CDelvoOptionSheet() = default;

std::vector<long> CDelvoOptionSheet::ElementsOfPage(int nPage) const
{
	std::vector<long> out;
	if (nPage == 1)
	{
		for (long n : kDimElements)
			if (m_work.HasElementStyle(n))
				out.push_back(n);
		return out;
	}
	for (long n = 0; n < kElementLimit; ++n)
		if (m_work.HasElementStyle(n))
			out.push_back(n);
	return out;
}

void CDelvoOptionSheet::OnOK()
{
	// A refused page keeps the sheet open, with the caller's object still unchanged.
	if (!Apply())
		return;
	if (m_pOptStd != nullptr)
		for (long n = 0; n < kElementLimit; ++n)
			if (m_work.HasElementStyle(n))
				m_pOptStd->SetElementStyle(n, m_work.GetElementStyle(n));
	EndDialog(IDOK);
}
