/*
 * Offers the environment entries as rows of one table, Entries(), from which the page templates,
 * the data exchange and the saving are all driven. The constructor loads the values into two
 * vectors with one slot per row, and the pages move them to and from their controls. Nothing is
 * stored until a page's OnApply passes its rows to CEnvRegist, so a cancelled sheet leaves the
 * entries as they were.
 */
#include <DelvoConfig/PrgOptSheet.h>

#include <DelvoConfig/EnvRegist.h>

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QLayout>
#include <QWidget>

#include <charconv>
#include <cstdlib>

namespace
{
const char* const kPageCaptions[] = {"일반", "화면", "폴더"};
constexpr int kPageCount = 3;
// Page layout in dialog units.
constexpr int kMargin = 7, kRowHeight = 16, kPageWidth = 290;
// The box starts at 7 + 110 + 4 = 121 and takes the remaining 290 - 121 - 7 = 162 units.
constexpr int kLabelWidth = 110, kBoxX = kMargin + kLabelWidth + 4, kBoxWidth = kPageWidth - kBoxX - kMargin;

// A number box shows the shortest text that reads back as the same value.
CString NumberText(double d)
{
	char buf[40];
	// to_chars writes no terminator, so one byte of the buffer is held back for it. 40.0 becomes
	// "40" and 12.5 becomes "12.5".
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf - 1, d);
	*r.ptr = 0;
	return buf;
}
}

// One page: the rows of Entries() with its page number.
class CPrgOptPage : public CPropertyPage
{
public:
	CPrgOptPage(CPrgOptSheet* pSheet, int nPage)
	    : CPropertyPage(CPrgOptSheet::IDD_PAGE_GENERAL + (UINT)nPage), m_pSheet(pSheet), m_nPage(nPage)
	{
		m_strCaption = kPageCaptions[nPage];
	}

	static void RegisterTemplate(int nPage)
	{
		CDlgTemplate t;
		t.nIDD = CPrgOptSheet::IDD_PAGE_GENERAL + (UINT)nPage;
		t.caption = kPageCaptions[nPage];
		t.style = WS_CHILD;
		t.cx = kPageWidth;
		int y = kMargin;
		for (const CPrgOptEntry& e : CPrgOptSheet::Entries())
		{
			if (e.nPage != nPage)
				continue;
			if (e.kind == CPrgOptEntry::kInt)
				t.items.push_back({e.nID, "AUTOCHECKBOX", e.label, kMargin, y, kPageWidth - 2 * kMargin, 12, WS_TABSTOP});
			else
			{
				// The label's number lies 1000 above its box, outside the range of the controls in
				// the table.
				t.items.push_back({e.nID + 1000, "LTEXT", e.label, kMargin, y + 2, kLabelWidth, 10, 0});
				t.items.push_back({e.nID, "EDITTEXT", "", kBoxX, y, kBoxWidth, 13, WS_TABSTOP});
			}
			y += kRowHeight;
		}
		// The height follows the number of rows: six rows on the first page give 7 + 6 * 16 + 7 =
		// 110 units.
		t.cy = y + kMargin;
		AfxRegisterDialogTemplate(t);
	}

	void DoDataExchange(CDataExchange* pDX) override
	{
		const std::vector<CPrgOptEntry>& rows = CPrgOptSheet::Entries();
		// i is the row in the whole table and not the position on the page, because m_checks and
		// m_texts are indexed by table row.
		for (size_t i = 0; i < rows.size(); ++i)
		{
			if (rows[i].nPage != m_nPage)
				continue;
			if (rows[i].kind == CPrgOptEntry::kInt)
				DDX_Check(pDX, (int)rows[i].nID, m_pSheet->m_checks[i]);
			else if (rows[i].kind == CPrgOptEntry::kDouble)
			{
				// The number passes through a double in both directions, so the kept text is
				// always in the short form: "37.50" typed in is kept as "37.5".
				double d = std::atof(m_pSheet->m_texts[i]);
				DDX_Text(pDX, (int)rows[i].nID, d);
				m_pSheet->m_texts[i] = NumberText(d);
			}
			else
				DDX_Text(pDX, (int)rows[i].nID, m_pSheet->m_texts[i]);
		}
	}

	BOOL OnApply() override
	{
		// The controls are read only if the page has a window, and a failed read returns before
		// any entry is saved.
		if (GetSafeHwnd() != nullptr && !UpdateData(TRUE))
			return FALSE;
		CEnvRegist env;
		const std::vector<CPrgOptEntry>& rows = CPrgOptSheet::Entries();
		for (size_t i = 0; i < rows.size(); ++i)
		{
			if (rows[i].nPage != m_nPage)
				continue;
			if (rows[i].kind == CPrgOptEntry::kInt)
				env.SaveEnvInt(rows[i].nEntry, m_pSheet->m_checks[i] != 0 ? 1 : 0);
			else if (rows[i].kind == CPrgOptEntry::kDouble)
				env.SaveEnvDouble(rows[i].nEntry, std::atof(m_pSheet->m_texts[i]));
			else
				env.SaveEnvStr(rows[i].nEntry, m_pSheet->m_texts[i]);
		}
		return TRUE;
	}

private:
	CPrgOptSheet* m_pSheet;
	int m_nPage;
};

const std::vector<CPrgOptEntry>& CPrgOptSheet::Entries()
{
	typedef CPrgOptEntry E;
	// Entry numbers are counted per kind, so 0 is both a check box and a folder; a lookup needs
	// the kind as well. The control number is a base plus the entry number, such as 1300 + 3 for
	// the cursor size. A new row needs a number of its own, and its place here is its place on the
	// page.
	static const std::vector<CPrgOptEntry> rows = {
	    {E::kInt, 0, 0, 1100, "프로그램 최초설정 완료 (끄면 다음 시작 때 다시 설정)"},
	    {E::kInt, 4, 0, 1104, "도면 문자와 이동 객체에 툴팁 표시"},
	    {E::kInt, 6, 0, 1106, "출력이 끝나면 통계 메시지 표시"},
	    {E::kInt, 15, 0, 1115, "5분마다 자동 저장 (AutoSave.brp)"},
	    {E::kInt, 10, 0, 1110, "도면 모드로 저장된 파일은 도면으로 다시 열기"},
	    {E::kInt, 11, 0, 1111, "단면 변화 적용 후 플랜지 두께 차이 검토"},
	    {E::kInt, 1, 1, 1201, "기본 보기 모드 사용 (F11로 전환)"},
	    {E::kInt, 8, 1, 1208, "입력 평면도를 교량이 수평이 되도록 회전"},
	    {E::kDouble, 3, 1, 1303, "커서 크기 (화면 폭의 %)"},
	    {E::kDouble, 2, 1, 1302, "화면 표시 설정값"},
	    {E::kText, 0, 2, 1400, "설치 폴더"},
	    {E::kText, 2, 2, 1402, "글꼴 폴더 (SHX)"},
	};
	return rows;
}

CPrgOptSheet::CPrgOptSheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParentWnd, iSelectPage)
{
	const std::vector<CPrgOptEntry>& rows = Entries();
	m_checks.assign(rows.size(), 0);
	m_texts.assign(rows.size(), CString());
	CEnvRegist env;
	// The values of all pages are loaded here, so GetValue and GetText also answer for pages that
	// were never opened.
	for (size_t i = 0; i < rows.size(); ++i)
	{
		if (rows[i].kind == CPrgOptEntry::kInt)
			m_checks[i] = rows[i].nEntry == 0 ? 1 : (env.LoadEnvInt(rows[i].nEntry) != 0 ? 1 : 0);
		else if (rows[i].kind == CPrgOptEntry::kDouble)
			m_texts[i] = NumberText(env.LoadEnvDouble(rows[i].nEntry));
		else
			m_texts[i] = env.LoadEnvStr(rows[i].nEntry);
	}
	for (int p = 0; p < kPageCount; ++p)
	{
		if (AfxFindDialogTemplate(IDD_PAGE_GENERAL + (UINT)p) == nullptr)
			CPrgOptPage::RegisterTemplate(p);
		m_pages.push_back(std::make_unique<CPrgOptPage>(this, p));
		AddPage(m_pages.back().get());
	}
	if (iSelectPage < (UINT)kPageCount)
		SetActivePage((int)iSelectPage);
}

CPrgOptSheet::~CPrgOptSheet() = default;

HWND CPrgOptSheet::CreateDialogWindow(CWnd* pParentWnd)
{
	HWND w = CPropertySheet::CreateDialogWindow(pParentWnd);
	// The code below needs the second item of the layout; a window built otherwise keeps the size
	// it has.
	if (w == nullptr || w->layout() == nullptr || w->layout()->count() < 2)
		return w;
	QSize page(0, 0);
	for (int p = 0; p < kPageCount; ++p)
		if (const CDlgTemplate* t = AfxFindDialogTemplate(IDD_PAGE_GENERAL + (UINT)p))
		{
			const CRect r = AfxMapDialogRect(0, 0, t->cx, t->cy);
			// Width and height grow separately, so the result holds every page even if one is the
			// widest and another the highest.
			page = page.expandedTo(QSize(r.Width(), r.Height()));
		}
	// The page area is the sheet's second row, between the tabs and the buttons.
	if (QWidget* area = w->layout()->itemAt(1)->widget())
		area->setMinimumSize(page);
	// The size hint is asked for after the minimum is set, so that it includes the page area; a
	// window that is already larger is not shrunk.
	w->resize(w->sizeHint().expandedTo(w->size()));
	return w;
}

// Answers from the sheet's vectors, so an edit still in a control is not seen until the page has
// been read. An unknown entry gives 0.0, the same as a stored zero.
double CPrgOptSheet::GetValue(long nEntry, CPrgOptEntry::Kind kind) const
{
	const std::vector<CPrgOptEntry>& rows = Entries();
	for (size_t i = 0; i < rows.size(); ++i)
		if (rows[i].nEntry == nEntry && rows[i].kind == kind)
			return kind == CPrgOptEntry::kInt ? (double)m_checks[i] : std::atof(m_texts[i]);
	return 0.0;
}

// Only text rows match: the number of a number box gives an empty text.
CString CPrgOptSheet::GetText(long nEntry) const
{
	const std::vector<CPrgOptEntry>& rows = Entries();
	for (size_t i = 0; i < rows.size(); ++i)
		if (rows[i].nEntry == nEntry && rows[i].kind == CPrgOptEntry::kText)
			return m_texts[i];
	return CString();
}
