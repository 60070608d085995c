#include "DrovanView/OutMsgDlg.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

BOOL COutMsgDlg::m_bStatsMessage = TRUE;

COutMsgDlg::COutMsgDlg(CDrawPageMng* pMng, QWidget* parent) : QDialog(parent), m_pMng(pMng)
{
	setWindowTitle("도면 출력");
	setWindowModality(Qt::ApplicationModal);
	auto* lay = new QVBoxLayout(this);
	m_pText = new QLabel(this);
	m_pText->setMinimumWidth(360);
	m_pBar = new QProgressBar(this);
	m_pBar->setRange(0, 100);
	m_pStop = new QPushButton("중지", this);
	lay->addWidget(m_pText);
	lay->addWidget(m_pBar);
	lay->addWidget(m_pStop, 0, Qt::AlignHCenter);
	connect(m_pStop, &QPushButton::clicked, this, [this]() { m_pMng->RequestStop(); });
}

COutMsgDlg::~COutMsgDlg()
{
	if (m_pMng->GetProgressSink() == this)
		m_pMng->SetProgressSink(nullptr);
}

void COutMsgDlg::OnProgress(const CString& sText, double dPercent)
{
	m_pText->setText(QString::fromUtf8((LPCTSTR)sText));
	m_pBar->setValue((int)std::lround(std::clamp(dPercent, 0.0, 100.0)));
	// Lets the stop button be pressed while the sheet draws.
	QCoreApplication::processEvents();
}

void COutMsgDlg::RunJob(const std::function<void()>& job)
{
	CDrawProgressSink* pOld = m_pMng->GetProgressSink();
	const BOOL bWasBusy = m_pMng->IsBusy();
	m_pMng->SetProgressSink(this);
	show();
	QCoreApplication::processEvents();
	// Nothing the job throws may leave here (the caller is an event
	// handler), and the manager must not stay busy or keep this dialog as
	// its sink after it is gone.
	BOOL bFailed = FALSE;
	CString sWhat;
	try
	{
		job();
	}
	catch (CException* e)
	{
		char sz[512] = {};
		if (e->GetErrorMessage(sz, sizeof sz))
			sWhat = sz;
		e->Delete();
		bFailed = !m_pMng->IsStop();
	}
	catch (const std::exception& e)
	{
		sWhat = e.what();
		bFailed = TRUE;
	}
	catch (...)
	{
		bFailed = TRUE;
	}
	m_pMng->SetProgressSink(pOld);
	hide();
	if (bFailed || m_pMng->IsBusy() != bWasBusy)
	{
		m_pMng->SetBusy(bWasBusy);
		m_pMng->SetReportFailures(TRUE);
	}
	if (bFailed)
	{
		CString s = "도면 출력을 마치지 못했습니다.";
		if (!sWhat.IsEmpty())
			s += "\n" + sWhat;
		AfxMessageBox(s, MB_OK | MB_ICONWARNING);
	}
}

BOOL COutMsgDlg::Run(long nPage)
{
	BOOL bDone = FALSE;
	RunJob([&]() {
		m_pMng->BeginRun();
		bDone = m_pMng->DrawPage(nPage);
	});
	return bDone;
}
