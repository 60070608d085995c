#pragma once
// Reads a result file of our solver driver (SAP2000 run, "<base>NN.OUT")
// into the model it was written for.

#include <mfc/Afx.h>

#include <memory>

class CFEMManage;
class CResultTable;

class CFEMLoadSAP2000Output
{
public:
	// The progress control and the view are not used on this platform.
	CFEMLoadSAP2000Output(CFEMManage* pFEM, int nOption = 0, void* pProgress = nullptr, void* pView = nullptr);
	// Non-zero on success.  On failure the model keeps no results and
	// GetErrorText says what did not match.
	long LoadData(CString& szPath);
	// The results of a model our driver solved from this model's input
	// (CSolverDriver::SolveSap2000Input), taken as reading the result file
	// written from it would take them: the same checks and messages, the
	// same values bit for bit, without the file.
	long LoadSolved(const CFEMManage& solved);
	// LoadSolved that takes the solved model's records themselves where
	// they are the records reading would make, bit for bit: the solved
	// model is left without results, and pTable gets what its result file
	// holds, for CResultFileWriter to write the same bytes.  Otherwise the
	// records are copied as by LoadSolved and pTable stays empty.
	long TakeSolved(CFEMManage& solved, std::shared_ptr<const CResultTable>& pTable);
	const CString& GetErrorText() const { return m_szError; }

private:
	CFEMManage* m_pFEM;
	CString m_szError;
};

// Reads the result file of a MIDAS Civil run ("<base>NN.ANL"); the layout
// is the same as that of the SAP2000 run.
class CLoadMidasOutput
{
public:
	CLoadMidasOutput(CFEMManage* pFEM, void* pProgress = nullptr);
	long LoadData(CString& szPath);
	const CString& GetErrorText() const { return m_szError; }

private:
	CFEMManage* m_pFEM;
	CString m_szError;
};

// The solver-run windows of the original platform: a child-process runner
// and a result window.  Our driver runs in process, so these keep only
// their header members.
class CRedirectSap
{
public:
	void* m_hStdOut = nullptr;
	void* m_hStdErr = nullptr;
	virtual ~CRedirectSap() = default;
	static UINT staticStdOutThread(CRedirectSap* p) { return p->StdOutThread(p->m_hStdOut); }
	static UINT staticStdErrThread(CRedirectSap* p) { return p->StdErrThread(p->m_hStdErr); }
	static UINT staticProcessThread(CRedirectSap* p) { return p->ProcessThread(); }
	virtual UINT StdOutThread(void*) { return 0; }
	virtual UINT StdErrThread(void*) { return 0; }
	virtual UINT ProcessThread() { return 0; }
};

class CSapResultDlg
{
public:
	CString m_szBtnText;
	void* m_pWndOther = nullptr;
	void SetBtnText(CString sz) { m_szBtnText = sz; }
	// Keeps the second window; there is no dialog to create on this platform.
	BOOL Create(void* pParent, void* pOther)
	{
		(void)pParent;
		m_pWndOther = pOther;
		return FALSE;
	}
};
