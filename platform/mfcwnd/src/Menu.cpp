#include <mfcwnd/Menu.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/Wnd.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>

#include <map>
#include <mutex>

void AfxRegisterProgramMenus();

struct CMenu::Item
{
	UINT nID = 0;
	CString strText;
	UINT nState = 0; // MF_GRAYED | MF_CHECKED
	bool bSeparator = false;
	std::unique_ptr<CMenu> pSub;
};

namespace
{
std::mutex g_menuMutex;
AfxPopupMenuHandler g_menuHandler;

std::map<UINT, std::vector<CMenuTableItem>>& Tables()
{
	static std::map<UINT, std::vector<CMenuTableItem>> t;
	return t;
}

thread_local bool t_registering = false;

void EnsureProgramMenus()
{
	static std::once_flag once;
	if (t_registering)
		return;
	std::call_once(once, [] {
		t_registering = true;
		AfxRegisterProgramMenus();
		t_registering = false;
	});
}

void FillQMenu(QMenu* q, const CMenu& menu, UINT* pChosen)
{
	for (int i = 0; i < menu.GetMenuItemCount(); ++i)
	{
		if (CMenu* sub = menu.GetSubMenu(i))
		{
			CString text;
			menu.GetMenuString(i, text, MF_BYPOSITION);
			QMenu* child = q->addMenu(QStr(text));
			FillQMenu(child, *sub, pChosen);
			continue;
		}
		const UINT id = menu.GetMenuItemID(i);
		if (id == 0)
		{
			q->addSeparator();
			continue;
		}
		CString text;
		menu.GetMenuString(i, text, MF_BYPOSITION);
		QAction* a = q->addAction(QStr(text));
		const UINT state = menu.GetMenuState(i, MF_BYPOSITION);
		a->setEnabled((state & (MF_GRAYED | MF_DISABLED)) == 0);
		if (state & MF_CHECKED)
		{
			a->setCheckable(true);
			a->setChecked(true);
		}
		QObject::connect(a, &QAction::triggered, q, [pChosen, id]() { *pChosen = id; });
	}
}
} // namespace

void AfxRegisterMenu(UINT nIDResource, std::vector<CMenuTableItem> items)
{
	EnsureProgramMenus();
	std::lock_guard<std::mutex> lock(g_menuMutex);
	Tables()[nIDResource] = std::move(items);
}

const std::vector<CMenuTableItem>* AfxFindMenu(UINT nIDResource)
{
	EnsureProgramMenus();
	std::lock_guard<std::mutex> lock(g_menuMutex);
	auto it = Tables().find(nIDResource);
	return it == Tables().end() ? nullptr : &it->second;
}

AfxPopupMenuHandler AfxSetPopupMenuHandler(AfxPopupMenuHandler handler)
{
	std::lock_guard<std::mutex> lock(g_menuMutex);
	AfxPopupMenuHandler old = std::move(g_menuHandler);
	g_menuHandler = std::move(handler);
	return old;
}

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT nIDResource)
{
	const std::vector<CMenuTableItem>* table = AfxFindMenu(nIDResource);
	if (table == nullptr)
		return FALSE;
	BuildFrom(*table);
	return TRUE;
}

void CMenu::BuildFrom(const std::vector<CMenuTableItem>& items)
{
	m_items.clear();
	m_hMenu = this;
	for (const CMenuTableItem& row : items)
	{
		auto item = std::make_unique<Item>();
		item->nID = row.nID;
		item->strText = row.text ? row.text : "";
		if (!row.children.empty())
		{
			item->pSub = std::make_unique<CMenu>();
			item->pSub->BuildFrom(row.children);
		}
		else if (row.nID == 0 && item->strText.IsEmpty())
			item->bSeparator = true;
		else if (row.nID == 0)
		{
			// A pop-up without items.
			item->pSub = std::make_unique<CMenu>();
			item->pSub->m_hMenu = item->pSub.get();
		}
		m_items.push_back(std::move(item));
	}
}

BOOL CMenu::CreateMenu()
{
	if (m_hMenu != nullptr)
		return FALSE;
	m_hMenu = this;
	return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::DestroyMenu()
{
	if (m_hMenu == nullptr)
		return FALSE;
	m_items.clear();
	m_hMenu = nullptr;
	return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
	if (m_hMenu == nullptr)
		return FALSE;
	auto item = std::make_unique<Item>();
	item->strText = lpszNewItem ? lpszNewItem : "";
	item->nState = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
	if (nFlags & MF_SEPARATOR)
		item->bSeparator = true;
	else if (nFlags & MF_POPUP)
	{
		const CMenu* src = reinterpret_cast<const CMenu*>(nIDNewItem);
		if (src == nullptr || src->m_hMenu == nullptr)
			return FALSE;
		item->pSub = std::make_unique<CMenu>();
		item->pSub->m_hMenu = item->pSub.get();
		// A copy: the source keeps its items, as a shared handle would.
		item->pSub->AppendAll(*src);
	}
	else
		item->nID = static_cast<UINT>(nIDNewItem);
	m_items.push_back(std::move(item));
	return TRUE;
}

void CMenu::AppendAll(const CMenu& src)
{
	for (const auto& it : src.m_items)
	{
		auto clone = std::make_unique<Item>();
		clone->nID = it->nID;
		clone->strText = it->strText;
		clone->nState = it->nState;
		clone->bSeparator = it->bSeparator;
		if (it->pSub)
		{
			clone->pSub = std::make_unique<CMenu>();
			clone->pSub->m_hMenu = clone->pSub.get();
			clone->pSub->AppendAll(*it->pSub);
		}
		m_items.push_back(std::move(clone));
	}
}

int CMenu::GetMenuItemCount() const { return m_hMenu ? static_cast<int>(m_items.size()) : -1; }

UINT CMenu::GetMenuItemID(int nPos) const
{
	if (nPos < 0 || nPos >= static_cast<int>(m_items.size()))
		return static_cast<UINT>(-1);
	const Item& it = *m_items[nPos];
	if (it.pSub)
		return static_cast<UINT>(-1);
	return it.bSeparator ? 0 : it.nID;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
	if (nPos < 0 || nPos >= static_cast<int>(m_items.size()))
		return nullptr;
	return m_items[nPos]->pSub.get();
}

CMenu::Item* CMenu::Find(UINT nID, UINT nFlags) const
{
	if (nFlags & MF_BYPOSITION)
	{
		const int pos = static_cast<int>(nID);
		return pos >= 0 && pos < static_cast<int>(m_items.size()) ? m_items[pos].get() : nullptr;
	}
	for (const auto& it : m_items)
	{
		if (it->pSub)
		{
			if (Item* found = it->pSub->Find(nID, nFlags))
				return found;
		}
		else if (!it->bSeparator && it->nID == nID)
			return it.get();
	}
	return nullptr;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
	const Item* it = Find(nIDItem, nFlags);
	rString = it ? it->strText : CString();
	return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
	const Item* it = Find(nID, nFlags);
	if (it == nullptr)
		return static_cast<UINT>(-1);
	UINT state = it->nState;
	if (it->bSeparator)
		state |= MF_SEPARATOR;
	if (it->pSub)
		state |= MF_POPUP;
	return state;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
	Item* it = Find(nIDEnableItem, nEnable & MF_BYPOSITION);
	if (it == nullptr)
		return static_cast<UINT>(-1);
	const UINT old = it->nState & (MF_GRAYED | MF_DISABLED);
	it->nState = (it->nState & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
	return old;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
	Item* it = Find(nIDCheckItem, nCheck & MF_BYPOSITION);
	if (it == nullptr)
		return static_cast<UINT>(-1);
	const UINT old = it->nState & MF_CHECKED;
	it->nState = (it->nState & ~MF_CHECKED) | (nCheck & MF_CHECKED);
	return old;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
	(void)lpRect;
	if (m_hMenu == nullptr)
		return FALSE;
	AfxPopupMenuHandler handler;
	{
		std::lock_guard<std::mutex> lock(g_menuMutex);
		handler = g_menuHandler;
	}
	UINT chosen = 0;
	if (handler)
		chosen = handler(*this);
	else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
	         QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal")
	{
		QMenu q(pWnd ? pWnd->GetSafeHwnd() : nullptr);
		FillQMenu(&q, *this, &chosen);
		q.exec(QPoint(x, y));
	}
	if (nFlags & TPM_RETURNCMD)
		return static_cast<BOOL>(chosen);
	if (chosen != 0 && pWnd != nullptr && !(nFlags & TPM_NONOTIFY))
		pWnd->SendMessage(WM_COMMAND, MAKELONG(chosen, 0), 0);
	return TRUE;
}
