#include <Xtreme/CustomizeSheet.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QListWidget>
#include <QMainWindow>
#include <QToolBar>

#include <set>

namespace
{
// A menu or command text as a list shows it: no mnemonic, no key column,
// no tip.
CString PlainText(const CString& s)
{
	QString t = QStr(s);
	const int nl = t.indexOf('\n');
	if (nl >= 0)
		t = t.left(nl);
	const int tab = t.indexOf('\t');
	if (tab >= 0)
		t = t.left(tab);
	// "파일(&F)": the bracketed mnemonic goes with its brackets.
	const int amp = t.indexOf("(&");
	if (amp > 0 && t.indexOf(')', amp) == amp + 3)
		t.remove(amp, 4);
	t.replace("&&", "\x01");
	t.remove('&');
	t.replace("\x01", "&");
	return CStr(t.trimmed());
}

QListWidget* ListOf(CWnd* pDlg, UINT nID)
{
	CWnd* p = pDlg->GetDlgItem(nID);
	return p != nullptr ? qobject_cast<QListWidget*>(p->GetSafeHwnd()) : nullptr;
}

// The toolkit's own category names.
constexpr const char* kAllCommands = "모든 명령";
constexpr const char* kBuiltInMenus = "기본 제공 메뉴";
constexpr const char* kNewMenu = "새 메뉴";
}

// ---- toolbars page ---------------------------------------------------------------

CXTPCustomizeToolbarsPage::CXTPCustomizeToolbarsPage(CXTPCommandBars* pBars)
    : CPropertyPage(XTP_IDD_PAGE_TOOLBARS), m_pBars(pBars)
{
	for (UINT nBar : m_pBars->GetToolBarIDs())
	{
		QToolBar* tb = m_pBars->GetToolBar(nBar);
		m_shown.push_back(tb != nullptr && !tb->isHidden());
	}
}

BOOL CXTPCustomizeToolbarsPage::OnInitDialog()
{
	CPropertyPage::OnInitDialog();
	if (QListWidget* list = ListOf(this, XTP_IDC_LIST_TOOLBARS))
	{
		list->clear();
		const std::vector<UINT>& ids = m_pBars->GetToolBarIDs();
		for (size_t i = 0; i < ids.size(); ++i)
		{
			QToolBar* tb = m_pBars->GetToolBar(ids[i]);
			auto* item = new QListWidgetItem(tb != nullptr ? tb->windowTitle() : QString(), list);
			item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
			item->setCheckState(m_shown[i] ? Qt::Checked : Qt::Unchecked);
		}
	}
	return TRUE;
}

void CXTPCustomizeToolbarsPage::SetToolBarShown(int nRow, BOOL bShow)
{
	if (nRow < 0 || nRow >= (int)m_shown.size())
		return;
	m_shown[nRow] = bShow ? TRUE : FALSE;
	if (GetSafeHwnd() != nullptr)
		if (QListWidget* list = ListOf(this, XTP_IDC_LIST_TOOLBARS); list != nullptr && nRow < list->count())
			list->item(nRow)->setCheckState(bShow ? Qt::Checked : Qt::Unchecked);
}

BOOL CXTPCustomizeToolbarsPage::IsToolBarShown(int nRow) const
{
	return nRow >= 0 && nRow < (int)m_shown.size() ? m_shown[nRow] : FALSE;
}

BOOL CXTPCustomizeToolbarsPage::OnApply()
{
	QListWidget* list = GetSafeHwnd() != nullptr ? ListOf(this, XTP_IDC_LIST_TOOLBARS) : nullptr;
	const std::vector<UINT>& ids = m_pBars->GetToolBarIDs();
	for (size_t i = 0; i < ids.size() && i < m_shown.size(); ++i)
	{
		if (list != nullptr && (int)i < list->count())
			m_shown[i] = list->item((int)i)->checkState() == Qt::Checked;
		if (QToolBar* tb = m_pBars->GetToolBar(ids[i]))
			tb->setVisible(m_shown[i] != FALSE);
	}
	return TRUE;
}

// ---- commands page ---------------------------------------------------------------

CXTPCustomizeCommandsPage::CXTPCustomizeCommandsPage(CXTPCommandBars* pBars)
    : CPropertyPage(XTP_IDD_PAGE_COMMANDS), m_pBars(pBars)
{
}

void CXTPCustomizeCommandsPage::Collect(const std::vector<XTPMenuItem>& items, std::vector<CString>& out) const
{
	for (const XTPMenuItem& it : items)
	{
		if (it.IsSeparator())
			continue;
		if (it.IsPopup())
		{
			Collect(it.children, out);
			continue;
		}
		CString text = PlainText(m_pBars->GetCommandText(it.nID));
		if (text.IsEmpty())
			text = PlainText(it.strText);
		if (text.IsEmpty())
			text.Format("%u", it.nID);
		out.push_back(text);
	}
}

void CXTPCustomizeCommandsPage::AddCategories(const std::vector<XTPMenuItem>& menu)
{
	m_categories.clear();
	Category builtIn{kBuiltInMenus, {}};
	std::set<CString> all;
	for (const XTPMenuItem& popup : menu)
	{
		if (!popup.IsPopup())
			continue;
		Category c{PlainText(popup.strText), {}};
		Collect(popup.children, c.commands);
		all.insert(c.commands.begin(), c.commands.end());
		builtIn.commands.push_back(c.strName);
		m_categories.push_back(std::move(c));
	}
	m_categories.push_back(Category{kAllCommands, std::vector<CString>(all.begin(), all.end())});
	m_categories.push_back(std::move(builtIn));
	m_categories.push_back(Category{kNewMenu, {kNewMenu}});
}

BOOL CXTPCustomizeCommandsPage::OnInitDialog()
{
	CPropertyPage::OnInitDialog();
	if (QListWidget* list = ListOf(this, XTP_IDC_LIST_CATEGORIES))
	{
		const QSignalBlocker block(list);
		list->clear();
		for (const Category& c : m_categories)
			list->addItem(QStr(c.strName));
	}
	SelectCategory(0);
	return TRUE;
}

void CXTPCustomizeCommandsPage::SelectCategory(int nIndex)
{
	QListWidget* cats = ListOf(this, XTP_IDC_LIST_CATEGORIES);
	QListWidget* cmds = ListOf(this, XTP_IDC_LIST_COMMANDS);
	if (cats == nullptr || cmds == nullptr)
		return;
	{
		const QSignalBlocker block(cats);
		cats->setCurrentRow(nIndex >= 0 && nIndex < (int)m_categories.size() ? nIndex : -1);
	}
	cmds->clear();
	if (nIndex < 0 || nIndex >= (int)m_categories.size())
		return;
	for (const CString& s : m_categories[nIndex].commands)
		cmds->addItem(QStr(s));
}

std::vector<CString> CXTPCustomizeCommandsPage::GetShownCommands() const
{
	std::vector<CString> out;
	CWnd* p = GetDlgItem(XTP_IDC_LIST_COMMANDS);
	if (auto* cmds = p != nullptr ? qobject_cast<QListWidget*>(p->GetSafeHwnd()) : nullptr)
		for (int i = 0; i < cmds->count(); ++i)
			out.push_back(CStr(cmds->item(i)->text()));
	return out;
}

BOOL CXTPCustomizeCommandsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (LOWORD(wParam) == XTP_IDC_LIST_CATEGORIES && HIWORD(wParam) == LBN_SELCHANGE)
	{
		if (QListWidget* cats = ListOf(this, XTP_IDC_LIST_CATEGORIES))
			SelectCategory(cats->currentRow());
		return TRUE;
	}
	return CPropertyPage::OnCommand(wParam, lParam);
}

// ---- options page ----------------------------------------------------------------

CXTPCustomizeOptionsPage::CXTPCustomizeOptionsPage(CXTPCommandBars* pBars)
    : CPropertyPage(XTP_IDD_PAGE_OPTIONS), m_pBars(pBars)
{
	const CXTPCommandBars::Options& opt = m_pBars->GetOptions();
	m_bLargeIcons = opt.bLargeIcons ? 1 : 0;
	m_bScreenTips = opt.bShowScreenTips ? 1 : 0;
	m_bShortcutsInTips = opt.bShortcutsInTips ? 1 : 0;
}

void CXTPCustomizeOptionsPage::DoDataExchange(CDataExchange* pDX)
{
	CPropertyPage::DoDataExchange(pDX);
	DDX_Check(pDX, XTP_IDC_CHECK_LARGEICONS, m_bLargeIcons);
	DDX_Check(pDX, XTP_IDC_CHECK_SCREENTIPS, m_bScreenTips);
	DDX_Check(pDX, XTP_IDC_CHECK_SHORTCUTS, m_bShortcutsInTips);
}

BOOL CXTPCustomizeOptionsPage::OnApply()
{
	if (GetSafeHwnd() != nullptr && !UpdateData(TRUE))
		return FALSE;
	CXTPCommandBars::Options opt;
	opt.bLargeIcons = m_bLargeIcons != 0;
	opt.bShowScreenTips = m_bScreenTips != 0;
	opt.bShortcutsInTips = m_bShortcutsInTips != 0;
	m_pBars->SetOptions(opt);
	return TRUE;
}

// ---- sheet -----------------------------------------------------------------------

BOOL CXTPCustomizeSheet::RegisterTemplates()
{
	// The three pages share one size and style and differ in id, caption
	// and controls.
	struct Page
	{
		UINT nIDD;
		const char* caption;
		std::vector<CDlgItemTemplate> items;
	};
	static const BOOL bDone = []() {
		const std::vector<Page> pages = {
		    {XTP_IDD_PAGE_TOOLBARS, "도구 모음",
		     {{0, "LTEXT", "도구 모음:", 6, 6, 200, 9}, {XTP_IDC_LIST_TOOLBARS, "LISTBOX", "", 6, 17, 238, 127}}},
		    {XTP_IDD_PAGE_COMMANDS, "명령",
		     {{0, "LTEXT", "범주:", 6, 6, 80, 9},
		      {XTP_IDC_LIST_CATEGORIES, "LISTBOX", "", 6, 17, 84, 127},
		      {0, "LTEXT", "명령:", 96, 6, 120, 9},
		      {XTP_IDC_LIST_COMMANDS, "LISTBOX", "", 96, 17, 148, 127}}},
		    {XTP_IDD_PAGE_OPTIONS, "옵션",
		     {{0, "GROUPBOX", "기타", 6, 6, 238, 66},
		      {XTP_IDC_CHECK_LARGEICONS, "AUTOCHECKBOX", "큰 아이콘(&L)", 14, 22, 200, 10},
		      {XTP_IDC_CHECK_SCREENTIPS, "AUTOCHECKBOX", "도구 모음에 화면 설명 표시(&N)", 14, 36, 200, 10},
		      {XTP_IDC_CHECK_SHORTCUTS, "AUTOCHECKBOX", "화면 설명에 바로 가기 키 표시(&H)", 24, 50, 200, 10}}},
		};
		CDlgTemplate t;
		t.cx = 250;
		t.cy = 150;
		t.style = WS_CHILD | WS_VISIBLE;
		for (const Page& page : pages)
		{
			t.nIDD = page.nIDD;
			t.caption = page.caption;
			t.items = page.items;
			AfxRegisterDialogTemplate(t);
		}
		return TRUE;
	}();
	return bDone;
}

CXTPCustomizeSheet::CXTPCustomizeSheet(CXTPCommandBars* pBars, CWnd* pParentWnd)
    : CPropertySheet("사용자 지정", pParentWnd), m_bRegistered(RegisterTemplates()), m_toolbars(pBars),
      m_commands(pBars), m_options(pBars)
{
	AddPage(&m_toolbars);
	AddPage(&m_commands);
	AddPage(&m_options);
}

CXTPCustomizeSheet::~CXTPCustomizeSheet()
{
	DestroyWindow();
}
