#pragma once
// Runs the library's own linear static solver on a model and leaves the
// results in it (see CFEMManage for the result sets).
//
// Scope: linear static 3-D frames.  Tendon prestress, creep, shrinkage and
// construction stages of the deck cantilever model are kept and exported
// but not analysed; its static cases and combinations are solved.

#include <mfc/Afx.h>

class CFEMManage;

class CFEMAnalysis
{
public:
	// The window is not used on this platform (no progress window).
	CFEMAnalysis(void* hWnd, CFEMManage* pFEM);
	~CFEMAnalysis();
	CFEMAnalysis(const CFEMAnalysis&) = delete;
	CFEMAnalysis& operator=(const CFEMAnalysis&) = delete;

	// Kept for the callers; the solver writes no side files.
	void SetWriteM3t(int n) { m_bWriteM3t = n; }
	int GetWriteM3t() const { return m_bWriteM3t; }
	// Worker threads of the moving-load search (0: one per hardware thread).
	void SetThreads(int n) { m_nThreads = n; }
	// Evaluate every vehicle placement for every response (the reference
	// the pruned moving-load search is checked and timed against).
	void SetExhaustiveSearch(bool on) { m_bExhaustive = on; }

	// Nonzero on success.  On failure the model keeps no results and
	// GetErrorText names the joint, element, section or combination at fault.
	long RunFemAnalysisOnASolver(long nOption = 0);
	const CString& GetErrorText() const { return m_szError; }

	// Seconds spent in the last run.
	double m_dTimeAssemble = 0.0, m_dTimeFactorise = 0.0, m_dTimeSolve = 0.0, m_dTimeEnvelope = 0.0;
	// Processor seconds of the envelope step, all threads together.
	double m_dCpuEnvelope = 0.0;

private:
	CFEMManage* m_pFEM;
	int m_bWriteM3t = 0;
	int m_nThreads = 0;
	bool m_bExhaustive = false;
	CString m_szError;
};
