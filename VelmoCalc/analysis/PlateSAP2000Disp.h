#pragma once
// Reads the joint displacements of a SAP2000 text listing into a frame
// model, case by case (the live-load deflection step's "활하중 처짐 Data").
// Only the joint-displacement block is read; a data line holds the joint
// number (from 1) at its start, the case name in columns 11 to 24 and
// exactly six numbers from column 23 on.  A case name "Maxima" or "Minima"
// takes the first word of the next line with " MAX" or " MIN".  Lines are
// read whole; values are stored as they stand (no unit conversion).
// A listing is taken whole or not at all: a data line of the block whose
// joint or case the model does not have, or a block without any data line,
// leaves the model as it was.

#include <mfc/Afx.h>

#include <vector>

class CFEMManage;

class CPlateSAP2000Disp
{
public:
	enum
	{
		BLOCK_DISPLACE = 0,
		BLOCK_REACTION = 1,
		BLOCK_FRAME = 2,
		BLOCK_NONE = 3
	};
	explicit CPlateSAP2000Disp(CFEMManage* pFEM);
	virtual ~CPlateSAP2000Disp();
	CPlateSAP2000Disp(const CPlateSAP2000Disp&) = delete;
	CPlateSAP2000Disp& operator=(const CPlateSAP2000Disp&) = delete;

	// TRUE when the file was opened and every data line of its displacement
	// block fits the model (at least one line); FALSE, and nothing changed,
	// when it cannot be opened or does not fit.
	BOOL LoadSAP2000Disp(const CString& szPath);

	// The numbers of a text, one after another, as many as there are.
	static long GetOneLineNumber(const char* szText, std::vector<double>& values);

protected:
	enum LINE
	{
		LINE_END,
		LINE_TITLE,
		LINE_DATA,
		LINE_MISFIT,  // a data line of the displacement block the model cannot take
		LINE_SKIP
	};
	LINE ReadOneLine();
	// The current data line kept until the whole listing is known to fit.
	void StoreOneLine();
	long GetLoadCaseIndex(const CString& szLine);

	CFEMManage* m_pFEM;
	CStdioFile m_File;
	CString m_szLine;
	int m_nBlock = BLOCK_NONE;
	long m_nLoadCase = -1;
	long m_nJoint = -1;
	std::vector<double> m_dValue;
	struct Row
	{
		long nCase;
		long nJoint;
		double dValue[6];
	};
	std::vector<Row> m_arrRow;
};
