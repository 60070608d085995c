// Every quantity book of the solved curved sample (B, 6 girders x 5 spans)
// as its window makes it, from the make command until the book is saved:
// 0 강재집계표, 1 도장집계표, 2 용접집계표 (the sheet window opened by the
// main window's command, off the clock; its quantities made from the model
// and every page saved as one book), 3 수량산출서 (the deck quantity book
// with every choice of its dialog), 4 비파괴검사서 and 5 표준제작공수 (the
// weld books, which read the weld quantities).  Each iteration writes into
// a fresh folder.
#include "Velmo2010/shell/bench/ShownSampleBench.h"

#include "Entravo/quantity/BMOutSheet.h"
#include "Entravo/quantity/PaintOutSheet.h"
#include "Entravo/quantity/WeldOutSheet.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include <Steelrol/WeldStandard.h>
#include <mfc/ThreadWorkOwner.h>
#include <mfcwnd/Wnd.h>

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quantity_book_bench
{
using shown_sample_bench::Sample;
using shown_sample_bench::ShownSample;

void Pump()
{
	PumpMessages();
	QApplication::processEvents();
}

bool PumpUntil(const std::function<bool()>& done, int nSeconds)
{
	const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
	while (!done())
	{
		if (std::chrono::steady_clock::now() > until)
			return false;
		Pump();
		std::this_thread::sleep_for(std::chrono::microseconds(200));
	}
	return true;
}

int FilesIn(const QString& folder) { return (int)QDir(folder).entryList(QDir::Files).size(); }

class CQuietOwner : public IThreadWorkOwner
{
public:
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

// A book's worker run to its end with the program's events going on.
bool RunWorker(CThreadWork* pWork, UINT nMessage)
{
	CQuietOwner owner;
	pWork->Abort(FALSE);
	if (!pWork->Begin(&owner, nMessage))
		return false;
	PumpUntil([pWork] { return !pWork->IsRunning(); }, 3600);
	pWork->WaitForWork();
	Pump();
	return pWork->GetResult() == 0;
}

// The book nKind written into folder; false when it was not.
bool WriteBook(const ShownSample& s, long nKind, const QString& folder, benchmark::State& state)
{
	CVelmoDoc* pDoc = s.pDoc;
	const int nBefore = FilesIn(folder);
	if (nKind <= 2)
	{
		CGeneralBaseStd* pInput = pDoc->m_pGeneralBaseStd;
		static const UINT kCommands[] = {ID_STEEL_SHEET, ID_PAINT_SHEET, ID_WELD_SHEET};
		CQuantityOutSheet* pSheet = nKind == 0   ? (CQuantityOutSheet*)pInput->GetBMOutSheet()
		                            : nKind == 1 ? (CQuantityOutSheet*)pInput->GetPaintOutSheet()
		                                         : (CQuantityOutSheet*)pInput->GetWeldOutSheet();
		state.PauseTiming();
		s.pFrame->SendMessage(WM_COMMAND, kCommands[nKind]);
		Pump();
		state.ResumeTiming();
		if (pSheet->GetSafeHwnd() == nullptr)
			return false;
		pSheet->OnMakeCommand(CQuantityOutSheet::ID_MAKE_AUTO);
		// A make that does not end in time is no figure.
		if (!PumpUntil([pSheet] { return !pSheet->IsRunning(); }, 1800))
			return false;
		shown_sample_bench::SetSaveFolder(folder);
		pSheet->OnSaveCommand(CQuantityOutSheet::ID_SAVE_ALL);
		PumpUntil([&] { return FilesIn(folder) > nBefore; }, 300);
		shown_sample_bench::SetSaveFolder(QString());
		state.PauseTiming();
		pSheet->DestroyWindow();
		Pump();
		state.ResumeTiming();
		return FilesIn(folder) > nBefore;
	}
	CVelmoOutBMStd* pBM = pDoc->m_pOutBMStd;
	if (nKind == 3)
	{
		CVelmoBMXL* pXL = pBM->GetVelmoBMXL();
		CBMQuantityCalc* pCalc = pXL->GetQuantityCalc(0);
		pCalc->m_strTitle = pDoc->GetTitle();
		pCalc->m_strPathName = pDoc->GetPathName();
		pCalc->m_bTotalSlab = pCalc->m_bTotalRebar = pCalc->m_bOutSlab = pCalc->m_bOutRebar = pCalc->m_bOutCalc = -1;
		pXL->m_strSavePath = CString(QDir(folder).filePath("sample-curved 수량산출서.xls").toUtf8().constData());
		return RunWorker(pXL, CVelmoOutBMDlg::kWorkerMessage) && FilesIn(folder) > nBefore;
	}
	CWeldStandard* pWeld = pDoc->m_pDataManage->GetWeldStandard();
	if (pWeld == nullptr || pWeld->GetRecordCount() == 0)
		return false;
	if (nKind == 4)
	{
		CVelmoNonDestructionXL* pNdt = pBM->GetVelmoNonDestructionXL();
		pNdt->m_strSavePath = CString(QDir(folder).filePath("sample-curved_비파괴검사서.xls").toUtf8().constData());
		return RunWorker(pNdt, CVelmoOutNonDestructionDlg::kWorkerMessage) && FilesIn(folder) > nBefore;
	}
	CVelmoWeldChangeXL* pManHour = pBM->GetVelmoWeldChangeXL();
	pManHour->m_strSavePath = CString(QDir(folder).filePath("sample-curved_표준제작공수.xls").toUtf8().constData());
	return RunWorker(pManHour, CVelmoOutWeldChangeDlg::kWorkerMessage) && FilesIn(folder) > nBefore;
}

void BM_QuantityBookCurvedSample(benchmark::State& state)
{
	ShownSample& s = shown_sample_bench::Shown(Sample::B);
	if (!s.szFault.empty())
	{
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	static const char* const kNames[] = {"강재집계표", "도장집계표", "용접집계표", "수량산출서", "비파괴검사서", "표준제작공수"};
	const long nKind = (long)state.range(0);
	state.SetLabel(kNames[nKind]);
	long nRun = 0;
	for (auto _ : state)
	{
		state.PauseTiming();
		const QString folder = QString::fromStdString(s.pDir->File("books")) + QString("/%1-%2").arg(nKind).arg(nRun++);
		QDir().mkpath(folder);
		state.ResumeTiming();
		if (!WriteBook(s, nKind, folder, state))
		{
			state.SkipWithError("the book was not written");
			break;
		}
		state.PauseTiming();
		QDir(folder).removeRecursively();
		state.ResumeTiming();
	}
	AfxClearRecordedMessages();
}
BENCHMARK(BM_QuantityBookCurvedSample)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}  // namespace quantity_book_bench
