#pragma once
// Our stand-in for the outside solvers: it reads a model written by
// CFEMManage::SaveAsSap2000, solves it with CFEMAnalysis and writes the
// results in our result-file layout (written and read in ResultFile.cpp),
// which CFEMLoadSAP2000Output and CLoadMidasOutput read back.  The girder
// and deck design steps keep their write -> run -> read flow with it.

#include <mfc/Afx.h>

class CFEMManage;

class CSolverDriver
{
public:
	// input.s2k -> output (e.g. "<base>01.OUT"); FALSE with a message on failure.
	static BOOL RunSap2000Input(const CString& szInput, const CString& szOutput, CString& szError);
	// Solves the model in place and writes its results (a MIDAS ".ANL" run).
	static BOOL RunModel(CFEMManage& fem, const CString& szOutput, CString& szError);
	// Reads our SAP2000 text subset into an empty model.
	static BOOL ReadSap2000Input(const CString& szInput, CFEMManage& fem, CString& szError);
	// Writes the model's result sets in our result-file layout.
	static BOOL WriteResultFile(const CFEMManage& fem, const CString& szOutput, CString& szError);
};
