#include "Velmo2010/shell/ShortcutPanes.h"

#include "Velmo2010/shell/BuildInfo.h"
#include "Velmo2010/shell/ResImage.h"
#include "Velmo2010/shell/ShellFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/TaskPanel.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
using shell_const::kStudStepIDD;
const QColor kTreeBackground(253, 250, 255);
constexpr UINT kGroupImages = 10010, kPageImages = 10011;
// The start page's pictures: new project, open and recent projects.
constexpr UINT kTaskImages = 10006;
const UINT kStepBars[] = {5015, 5016, 5022, 5018};
const QColor kDisabledLeaf(166, 166, 166);
constexpr int kItemHeight = 18;

QTreeWidget* MakeTree(QWidget* parent, const char* name)
{
	auto* t = new QTreeWidget(parent);
	t->setObjectName(name);
	t->setHeaderHidden(true);
	t->setRootIsDecorated(true);
	t->setUniformRowHeights(true);
	t->setStyleSheet(QString("QTreeWidget { background: %1; } QTreeWidget::item { height: %2px; }")
	                     .arg(kTreeBackground.name())
	                     .arg(kItemHeight));
	auto* lay = new QVBoxLayout(parent);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(t);
	return t;
}

// A step that can be opened is drawn in black, one not shown yet in grey
// italics.
void MarkLeaf(QTreeWidgetItem* leaf, BOOL bOn)
{
	leaf->setForeground(0, QBrush(bOn ? QColor(Qt::black) : kDisabledLeaf));
	QFont f = leaf->font(0);
	f.setItalic(!bOn);
	leaf->setFont(0, f);
}

BOOL StudStepVisited(CVelmoDoc* pDoc)
{
	CGeneralBaseDlg* p = pDoc ? pDoc->m_pGeneralBaseStd->GetDlgOfIDD(kStudStepIDD) : nullptr;
	return p != nullptr && p->IsUsedFlag();
}
}

// ---- start page -----------------------------------------------------------------

CStartTaskPane::CStartTaskPane(IShellFrame* pFrame, QWidget* parent) : QWidget(parent), m_pFrame(pFrame)
{
	auto* lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	m_pPanel = new CXTPTaskPanel(this);
	lay->addWidget(m_pPanel);
	m_pPanel->AddGroup(ID_TASK_GROUP_OPEN, "설계 문서 열기");
	m_pPanel->AddGroup(ID_TASK_GROUP_NEW, "새로 만들기");
	m_pPanel->AddItem(ID_TASK_GROUP_NEW, ID_TASK_NEW, "새 설계 문서", CXTPTaskPanel::xtpTaskItemTypeLink, nullptr,
	                  VelmoResStripIcon(kTaskImages, 0));
	m_pPanel->AddGroup(ID_TASK_GROUP_SUPPORT, "고객 지원");
	m_pPanel->AddItem(ID_TASK_GROUP_SUPPORT, ID_TASK_HOME, "(주)모르벡아이티 홈 페이지", CXTPTaskPanel::xtpTaskItemTypeLink);
	m_pPanel->AddItem(ID_TASK_GROUP_SUPPORT, ID_TASK_QNA, "제품 관련 묻고 답하기", CXTPTaskPanel::xtpTaskItemTypeLink);
	m_pPanel->AddItem(ID_TASK_GROUP_SUPPORT, ID_TASK_UPDATE, "자동 업데이트 실행...", CXTPTaskPanel::xtpTaskItemTypeLink);
	m_pPanel->AddGroup(ID_TASK_GROUP_VERSION, "버전 정보");
	RefreshVersion();
	RefreshRecentFiles();
	connect(m_pPanel, &CXTPTaskPanel::itemClicked, this, &CStartTaskPane::OnTaskPanelNotify);
}

CString CStartTaskPane::FormatBuildDate(const CString& sBuildVersion)
{
	if (sBuildVersion.IsEmpty())
		return "업데이트 날짜 : 정보없음";
	CString s;
	s.Format("업데이트 날짜 : %d년 %d월 %d일", atoi(sBuildVersion.Left(4)), atoi(sBuildVersion.Mid(4, 2)),
	         atoi(sBuildVersion.Mid(6, 2)));
	return s;
}

void CStartTaskPane::RefreshVersion()
{
	m_pPanel->RemoveGroupItems(ID_TASK_GROUP_VERSION);
	CString sName;
	sName.Format("%s Build Date", g_szVelmoProgramName);
	m_pPanel->AddItem(ID_TASK_GROUP_VERSION, 0, sName, CXTPTaskPanel::xtpTaskItemTypeText);
	m_pPanel->AddItem(ID_TASK_GROUP_VERSION, 0, FormatBuildDate(VelmoBuildVersion(AfxGetApp())),
	                  CXTPTaskPanel::xtpTaskItemTypeText);
}

void CStartTaskPane::RefreshRecentFiles()
{
	m_pPanel->RemoveGroupItems(ID_TASK_GROUP_OPEN);
	if (CVelmoApp* app = VelmoGetApp())
		for (int i = 0; i < app->GetRecentFileListSize(); ++i)
		{
			CString name = app->GetRecentFileName(i, FALSE);
			if (name.IsEmpty())
				continue;
			m_pPanel->AddItem(ID_TASK_GROUP_OPEN, 0, name, CXTPTaskPanel::xtpTaskItemTypeLink, app->GetRecentFileName(i, TRUE));
		}
	m_pPanel->AddItem(ID_TASK_GROUP_OPEN, ID_TASK_OPEN_OTHER, "기타 설계 문서...", CXTPTaskPanel::xtpTaskItemTypeLink,
	                  nullptr, VelmoResStripIcon(kTaskImages, 1));
}

void CStartTaskPane::OnTaskPanelNotify(UINT nItemID, const QString& tooltip)
{
	CVelmoApp* app = VelmoGetApp();
	if (nItemID == 0)
	{
		if (app != nullptr)
		{
			app->OpenDocumentFile(CStr(tooltip));
			app->DeleteTempPictures();
		}
		return;
	}
	switch (nItemID)
	{
	case ID_TASK_NEW: m_pFrame->SendMessage(WM_COMMAND, ID_NEW_PROJECT); break;
	case ID_TASK_OPEN_OTHER:
		if (app != nullptr)
			app->OnFileOpen();
		break;
	case ID_TASK_HOME: m_pFrame->SendMessage(WM_COMMAND, ID_HOME_PAGE); break;
	case ID_TASK_QNA: m_pFrame->SendMessage(WM_COMMAND, ID_QNA_BOARD); break;
	case ID_TASK_UPDATE: m_pFrame->SendMessage(WM_COMMAND, ID_RUN_ZELPA); break;
	default: break;
	}
}

// ---- input tree ------------------------------------------------------------------------

CInputTreePane::CInputTreePane(IShellFrame* pFrame, QWidget* parent) : QWidget(parent), m_pFrame(pFrame)
{
	m_pTree = MakeTree(this, "InputTree");
	connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CInputTreePane::OnSelChanged);
}

void CInputTreePane::Build(const std::vector<XTPMenuItem>& menu)
{
	if (IsBuilt())
		return;
	m_pTree->clear();
	// Group images come from bitmap 10010; each step shows its toolbar
	// button, the step bars' images counted on through all groups.
	std::vector<QIcon> stepImages;
	for (UINT nBar : kStepBars)
		for (int i = 0, n = VelmoResStripCount(nBar); i < n; ++i)
			stepImages.push_back(VelmoResStripIcon(nBar, i));
	size_t nLeaf = 0;
	for (size_t g = 0; g < menu.size() && g < 4; ++g)
	{
		QString group = QStr(menu[g].strText);
		int paren = group.indexOf('(');
		if (paren >= 0)
			group = group.left(paren);
		auto* gi = new QTreeWidgetItem(m_pTree, QStringList(group));
		gi->setIcon(0, VelmoResStripIcon(kGroupImages, (int)g));
		QFont f = gi->font(0);
		f.setBold(true);
		gi->setFont(0, f);
		for (const XTPMenuItem& it : menu[g].children)
		{
			if (it.nID == 0)
				continue;
			auto* leaf = new QTreeWidgetItem(gi, QStringList(QStr(it.strText)));
			if (nLeaf < stepImages.size())
				leaf->setIcon(0, stepImages[nLeaf]);
			++nLeaf;
			leaf->setData(0, Qt::UserRole, it.nID);
			m_arrName.push_back(CStr(group) + " - " + it.strText);
			m_arrCommand.push_back(it.nID);
			m_arrLeaf.push_back(leaf);
		}
		gi->setExpanded(true);
	}
	if (m_pTree->topLevelItemCount() > 0)
		m_pTree->scrollToItem(m_pTree->topLevelItem(0), QAbstractItemView::PositionAtTop);
}

void CInputTreePane::RefreshEnableState(CVelmoDoc* pDoc)
{
	if (pDoc == nullptr)
		return;
	for (size_t i = 0; i < m_arrLeaf.size(); ++i)
		MarkLeaf(m_arrLeaf[i], pDoc->m_pGeneralBaseStd->IsEnableDialog(m_arrCommand[i]));
}

long CInputTreePane::FindCommand(UINT nCommand) const
{
	for (size_t i = 0; i < m_arrCommand.size(); ++i)
		if (m_arrCommand[i] == nCommand)
			return (long)i;
	return (long)m_arrCommand.size();
}

CString CInputTreePane::GetStepName(long i) const
{
	return (i >= 0 && i < (long)m_arrName.size()) ? m_arrName[(size_t)i] : CString();
}

void CInputTreePane::SelectStep(UINT nCommand)
{
	long i = FindCommand(nCommand);
	if (i >= (long)m_arrLeaf.size())
		return;
	m_bSelecting = TRUE;
	QTreeWidgetItem* leaf = m_arrLeaf[(size_t)i];
	MarkLeaf(leaf, TRUE);
	m_pTree->setCurrentItem(leaf);
	m_pTree->scrollToItem(leaf);
	m_bSelecting = FALSE;
}

void CInputTreePane::SelectByCode(UINT nCode)
{
	for (size_t i = 0; i < m_arrCommand.size(); ++i)
		if (m_arrCommand[i] == nCode - 1)
		{
			m_bSelecting = TRUE;
			m_pTree->setCurrentItem(m_arrLeaf[i]);
			m_bSelecting = FALSE;
			return;
		}
}

void CInputTreePane::OnSelChanged()
{
	if (m_bSelecting)
		return;
	QTreeWidgetItem* it = m_pTree->currentItem();
	if (it == nullptr || it->parent() == nullptr)
		return;
	CString name = CStr(it->parent()->text(0) + " - " + it->text(0));
	for (size_t i = 0; i < m_arrName.size(); ++i)
		if (m_arrName[i] == name)
		{
			// The chosen leaf shows at once whether its step can open: the
			// first step always, any other once it has been shown.
			if (CVelmoDoc* pDoc = m_pFrame->GetActiveProject())
				MarkLeaf(m_arrLeaf[i], i == 0 || pDoc->m_pGeneralBaseStd->IsEnableDialog(m_arrCommand[i]));
			m_pFrame->SendMessage(WM_COMMAND, m_arrCommand[i]);
			return;
		}
}

// ---- page tree ---------------------------------------------------------------------------

CPageTreePane::CPageTreePane(IShellFrame* pFrame, QWidget* parent) : QWidget(parent), m_pFrame(pFrame)
{
	m_pTree = MakeTree(this, "PageTree");
	connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CPageTreePane::OnSelChanged);
}

void CPageTreePane::Refresh(CVelmoDoc* pDoc)
{
	if (pDoc == nullptr)
	{
		m_pTree->clear();
		return;
	}
	CVelmoDrawStd* pDraw = pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	if (pMng->IsBusy())
		return;
	m_bRefreshing = TRUE;
	m_pTree->clear();
	long nCurPage = pDraw->GetCurPage();
	long nPage = 1;
	for (long j = 0; j < pMng->GetPagesSize(); ++j)
	{
		if (!pMng->IsInitPage())
			pMng->InitPage();
		if (!StudStepVisited(pDoc) || !pMng->IsInitPage())
			continue;
		CDrawPage* pGroup = pMng->GetPage(j);
		long nCount = pMng->GetPageCountOfIdx(j);
		CString sGroup;
		sGroup.Format("%s(%ld)", (LPCTSTR)pGroup->GetPartTitle(), nCount);
		auto* gi = new QTreeWidgetItem(m_pTree, QStringList(QStr(sGroup)));
		gi->setIcon(0, VelmoResStripIcon(kPageImages, 1));
		long nFirst = nPage;
		for (long k = 0; k < nCount; ++k, ++nPage)
		{
			pDraw->SetCurPage(nPage);
			CString sLeaf;
			sLeaf.Format("%02ld : %s", nPage, (LPCTSTR)pGroup->GetPageTitle(nPage, nFirst));
			auto* leaf = new QTreeWidgetItem(gi, QStringList(QStr(sLeaf)));
			leaf->setIcon(0, VelmoResStripIcon(kPageImages, 2));
		}
		gi->setExpanded(true);
	}
	if (m_pTree->topLevelItemCount() > 0)
	{
		QTreeWidgetItem* first = m_pTree->topLevelItem(0);
		QFont f = first->font(0);
		f.setBold(true);
		first->setFont(0, f);
		m_pTree->scrollToItem(first, QAbstractItemView::PositionAtTop);
	}
	pDraw->SetCurPage(nCurPage);
	pDraw->SetModifiedAll(TRUE);
	pMng->SetPageModifyAll();
	m_bRefreshing = FALSE;
	++m_nBuilt;
}

// The tree shows the manager's families as they are counted now: one group
// per family, "title(count)" and as many leaves.
BOOL CPageTreePane::ListsPagesOf(CVelmoDoc* pDoc) const
{
	CDrawPageMng* pMng = pDoc->m_pDrawStd->GetPageManage();
	const long nGroup = (StudStepVisited(pDoc) && pMng->IsInitPage()) ? pMng->GetPagesSize() : 0;
	if (m_pTree->topLevelItemCount() != (int)nGroup)
		return FALSE;
	for (long j = 0; j < nGroup; ++j)
	{
		const long nCount = pMng->GetPageCountOfIdx(j);
		CString sGroup;
		sGroup.Format("%s(%ld)", (LPCTSTR)pMng->GetPage(j)->GetPartTitle(), nCount);
		const QTreeWidgetItem* gi = m_pTree->topLevelItem((int)j);
		if (gi->text(0) != QStr(sGroup) || gi->childCount() != (int)nCount)
			return FALSE;
	}
	return TRUE;
}

BOOL CPageTreePane::RefreshIfPagesChanged(CVelmoDoc* pDoc)
{
	if (pDoc == nullptr || m_nBuilt == 0 || !ListsPagesOf(pDoc))
	{
		Refresh(pDoc);
		return TRUE;
	}
	CVelmoDrawStd* pDraw = pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	if (pMng->IsBusy())
		return FALSE;
	pDraw->SetModifiedAll(TRUE);
	pMng->SetPageModifyAll();
	return FALSE;
}

void CPageTreePane::OnSelChanged()
{
	if (m_bRefreshing)
		return;
	CVelmoDoc* pDoc = m_pFrame->GetActiveProject();
	QTreeWidgetItem* it = m_pTree->currentItem();
	if (pDoc == nullptr || it == nullptr || it->parent() == nullptr || !StudStepVisited(pDoc))
		return;
	int nPage = it->text(0).section(':', 0, 0).trimmed().toInt();
	if (nPage <= 0)
		return;
	pDoc->m_pDrawStd->SetCurPage(nPage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW_TOOLBAR);
}
