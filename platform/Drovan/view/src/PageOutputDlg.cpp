#include "DrovanView/PageOutputDlg.h"

#include "DrovanView/OutMsgDlg.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <DavaroRender/DavaroRenderer.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace DrovanPageOutput
{
constexpr int kPageRole = Qt::UserRole + 1;

BOOL WritePdf(const std::vector<const CDavaro*>& pages, const std::vector<double>& sheetW,
              const std::vector<double>& sheetH, const CString& sFile)
{
	std::vector<const CDavaroBase*> doms(pages.begin(), pages.end());
	std::vector<CDRect> frames;
	for (size_t i = 0; i < pages.size(); ++i)
		frames.push_back(CDRect(0, 0, sheetW[i], sheetH[i]));
	// A1 landscape: the sheet border fills the page.
	return CDavaroRenderer::RenderPagesToPdf(doms, sFile, 841.0, 594.0, &frames);
}

BOOL WritePng(const CDavaro& page, int nWidth, int nHeight, const CDRect& frame, const CString& sFile)
{
	return CDavaroRenderer::RenderFrameToFile(page, nWidth, nHeight, frame, sFile);
}

void ShowDialog(CDrawStd* pStd) { CPageOutputDlg::Show(pStd); }

// Linking the view library is enough for PDF output and the output dialog.
const bool s_bInstalled = (CDrawStd::SetPdfHook(&WritePdf), CDrawStd::SetPngHook(&WritePng),
                           CDrawStd::SetOutputDialogHook(&ShowDialog), true);
} // namespace DrovanPageOutput

CPageOutputDlg::CPageOutputDlg(CDrawStd* pStd, QWidget* parent) : QDialog(parent), m_pStd(pStd)
{
	setWindowTitle("제작도 DXF 저장");
	auto* lay = new QVBoxLayout(this);
	m_pTree = new QTreeWidget(this);
	m_pTree->setHeaderHidden(TRUE);
	CDrawPageMng* pMng = pStd->GetPageManage();
	if (!pMng->IsInitPage())
		pMng->InitPage();
	for (long i = 0; i < pMng->GetPagesSize(); ++i)
	{
		CDrawPage* pPage = pMng->GetPage(i);
		const long n = pMng->GetPageCountOfIdx(i);
		if (n <= 0)
			continue;
		auto* group = new QTreeWidgetItem(m_pTree);
		group->setText(0, QString("%1(%2)").arg(QString::fromUtf8((LPCTSTR)pPage->GetPartTitle())).arg(n));
		group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
		group->setCheckState(0, Qt::Unchecked);
		const long nFirst = pMng->GetPageByIdx(i);
		for (long p = nFirst; p < nFirst + n; ++p)
		{
			auto* leaf = new QTreeWidgetItem(group);
			CString s;
			s.Format("%02ld : %s", p, (LPCTSTR)pPage->GetPageTitle(p, nFirst));
			leaf->setText(0, QString::fromUtf8((LPCTSTR)s));
			leaf->setData(0, DrovanPageOutput::kPageRole, (qlonglong)p);
			leaf->setFlags(leaf->flags() | Qt::ItemIsUserCheckable);
			leaf->setCheckState(0, Qt::Unchecked);
		}
	}
	m_pTree->expandAll();
	lay->addWidget(m_pTree);

	auto* row = new QHBoxLayout;
	row->addWidget(new QLabel("저장 폴더", this));
	m_pFolder = new QLineEdit(QDir::homePath(), this);
	row->addWidget(m_pFolder, 1);
	auto* browse = new QPushButton("...", this);
	connect(browse, &QPushButton::clicked, this, [this]() {
		const QString d = QFileDialog::getExistingDirectory(this, "저장 폴더", m_pFolder->text());
		if (!d.isEmpty())
			m_pFolder->setText(d);
	});
	row->addWidget(browse);
	lay->addLayout(row);

	auto* fmts = new QHBoxLayout;
	m_pDxf = new QCheckBox("DXF", this);
	m_pPdf = new QCheckBox("PDF", this);
	m_pPng = new QCheckBox("PNG", this);
	m_pDxf->setChecked(true);
	fmts->addWidget(m_pDxf);
	fmts->addWidget(m_pPdf);
	fmts->addWidget(m_pPng);
	fmts->addStretch();
	lay->addLayout(fmts);
	auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	lay->addWidget(buttons);
}

std::vector<long> CPageOutputDlg::GetCheckedPages() const
{
	std::vector<long> out;
	for (int g = 0; g < m_pTree->topLevelItemCount(); ++g)
	{
		QTreeWidgetItem* group = m_pTree->topLevelItem(g);
		for (int i = 0; i < group->childCount(); ++i)
			if (group->child(i)->checkState(0) == Qt::Checked)
				out.push_back((long)group->child(i)->data(0, DrovanPageOutput::kPageRole).toLongLong());
	}
	return out;
}

void CPageOutputDlg::CheckAll(BOOL bOn)
{
	for (int g = 0; g < m_pTree->topLevelItemCount(); ++g)
	{
		QTreeWidgetItem* group = m_pTree->topLevelItem(g);
		for (int i = 0; i < group->childCount(); ++i)
			group->child(i)->setCheckState(0, bOn ? Qt::Checked : Qt::Unchecked);
	}
}

long CPageOutputDlg::GetFormats() const
{
	return (m_pDxf->isChecked() ? DRAW_OUT_DXF : 0) | (m_pPdf->isChecked() ? DRAW_OUT_PDF : 0) |
	       (m_pPng->isChecked() ? DRAW_OUT_PNG : 0);
}

void CPageOutputDlg::SetFormats(long n)
{
	m_pDxf->setChecked(n & DRAW_OUT_DXF);
	m_pPdf->setChecked(n & DRAW_OUT_PDF);
	m_pPng->setChecked(n & DRAW_OUT_PNG);
}

CString CPageOutputDlg::GetFolder() const { return m_pFolder->text().toUtf8().constData(); }
void CPageOutputDlg::SetFolder(const CString& s) { m_pFolder->setText(QString::fromUtf8((LPCTSTR)s)); }

long CPageOutputDlg::RunOutput(CStringArray& arrFailed)
{
	long nWritten = 0;
	const std::vector<long> pages = GetCheckedPages();
	COutMsgDlg progress(m_pStd->GetPageManage(), parentWidget());
	progress.RunJob([&]() { nWritten = m_pStd->OutputPages(pages, GetFolder(), GetFormats(), arrFailed); });
	return nWritten;
}

void CPageOutputDlg::Show(CDrawStd* pStd)
{
	if (pStd == nullptr || pStd->GetPageManage()->IsBusy())
		return;
	CPageOutputDlg dlg(pStd, QApplication::activeWindow());
	if (dlg.exec() != QDialog::Accepted || dlg.GetCheckedPages().empty() || dlg.GetFormats() == 0)
		return;
	CStringArray failed;
	dlg.RunOutput(failed);
	if (failed.GetSize() > 0)
	{
		CString s = "다음 도면을 저장하지 못했습니다.";
		for (INT_PTR i = 0; i < failed.GetSize(); ++i)
			s += "\n" + failed[i];
		AfxMessageBox(s, MB_OK | MB_ICONWARNING);
	}
}
