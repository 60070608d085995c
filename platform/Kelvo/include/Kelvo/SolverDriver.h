#pragma once
// Our stand-in for the outside solvers: it reads a model written by
// CFEMManage::SaveAsSap2000, solves it with CFEMAnalysis and writes the
// results in our result-file layout (written and read in ResultFile.cpp),
// which CFEMLoadSAP2000Output and CLoadMidasOutput read back.  The deck
// design step keeps its write -> run -> read flow with it; the frame step
// takes the solved models' results in memory (SolveSap2000Input, then
// CFEMLoadSAP2000Output::TakeSolved, or LoadSolved for a copy) and has the
// same result files written afterwards by CResultFileWriter.

#include <mfc/Afx.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CFEMManage;
// The result sets of a solved model as its result file holds them
// (CFEMLoadSAP2000Output::TakeSolved); defined in ResultFile.cpp.
class CResultTable;

class CSolverDriver
{
public:
	// input.s2k -> output (e.g. "<base>01.OUT"); FALSE with a message on failure.
	static BOOL RunSap2000Input(const CString& szInput, const CString& szOutput, CString& szError);
	// The same run without the result file: reads the input into an empty
	// model and solves it there.  CFEMLoadSAP2000Output::LoadSolved takes
	// its results as the reader of the file would; WriteResultFile (or
	// CResultFileWriter) writes the file that run would have written.
	static BOOL SolveSap2000Input(const CString& szInput, CFEMManage& fem, CString& szError);
	// The solve of SolveSap2000Input on a model ReadSap2000Input has read.
	static BOOL SolveModel(CFEMManage& fem, CString& szError);
	// Solves the model in place and writes its results (a MIDAS ".ANL" run).
	static BOOL RunModel(CFEMManage& fem, const CString& szOutput, CString& szError);
	// Reads our SAP2000 text subset into an empty model.
	static BOOL ReadSap2000Input(const CString& szInput, CFEMManage& fem, CString& szError);
	// Writes the model's result sets in our result-file layout.
	static BOOL WriteResultFile(const CFEMManage& fem, const CString& szOutput, CString& szError);
};

// The result files of a run written on a worker thread, once the step has
// taken the results from the solved models in memory.  One batch at a
// time, for the whole program: a new batch first waits for the one before,
// and Wait() returns when nothing is being written (call it before a run
// starts and before a project closes, so no file is still half written).
class CResultFileWriter
{
public:
	struct Job
	{
		Job(std::shared_ptr<const CFEMManage> pFrom, const CString& szTo,
		    std::shared_ptr<const CResultTable> pValues = nullptr)
		    : pModel(std::move(pFrom)), szPath(szTo), pTable(std::move(pValues))
		{
		}
		std::shared_ptr<const CFEMManage> pModel;
		CString szPath;
		// When set, the file is written from it instead of the model.
		std::shared_ptr<const CResultTable> pTable;
	};
	// Called on the worker thread after the last file, with the paths that
	// could not be written and the reason for each (both empty when all were).
	using Done = std::function<void(const CStringArray& arrFailed, const CStringArray& arrError)>;

	static void Start(std::vector<Job> jobs, Done fnDone);
	static void Wait();
	static bool IsBusy();
};
