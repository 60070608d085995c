#pragma once
// The deck quantity workbook ("수량산출서") writer.  It runs on a worker
// while its dialog stands: it opens the template book, hands each chosen
// sheet type to its sheet writer, removes the template sheets no writer
// used and saves the book.  It talks to the dialog only by posts:
//   wParam 0  progress percentage in lParam
//   wParam 1  status text
//   wParam 2  (ours) the output button may be used again
//   wParam 3  (ours) a failure text to show in a message box
// Sheet types: 1 rebar total summary, 2 slab summary, 3 rebar tables,
// 4 calculation basis, 5 barrier sheets, 6 confining concrete.

#include <mfc/Afx.h>
#include <mfc/Collections.h>
#include <mfc/ThreadWork.h>

class CVelmoOutBMStd;
class CBMQuantityCalc;
class CXLControl;

class CVelmoBMXL : public CThreadWork
{
public:
	enum
	{
		POST_POS = 0,
		POST_TEXT = 1,
		POST_ENABLE_OUTPUT = 2,
		POST_FAILURE = 3,
	};
	static constexpr int kMaxSheets = 255;

	explicit CVelmoBMXL(CVelmoOutBMStd* pStd);
	~CVelmoBMXL() override;

	UINT DoWork() override;
	CBMQuantityCalc* GetQuantityCalc(long = 0) const { return m_pCalc; }
	void SetProgress(CString szText, int nPercent);
	void MakeSheetList();
	// The sheet writer of the type; each appends the sheet names it fills.
	virtual void WriteSheet(CXLControl* pXL, long nType, CStringArray& arrUsed);
	// Once it ended Excel processes left hidden by earlier runs, whoever
	// started them; here there is no Excel, so it does nothing.
	void TerminateHiddenExcel() {}
	// The name of the saved book: the writers save ".xls" names as ".xlsx".
	static CString GetSavedFileName(const CString& szPath, double dVersion);

	CVelmoOutBMStd* m_pStd;
	CBMQuantityCalc* m_pCalc;
	CString m_strTemplate;
	CString m_strSavePath;
	CString m_strUnused;
	CStringArray m_arrColumn;
	int m_nSheet = 0;
	int m_nSheetType[kMaxSheets] = {};
	int m_nTableCol = 0;
	CXLControl* m_pXLPicture = nullptr;
	int m_bRebarUsed[4][2] = {};
	CMap<CString, LPCTSTR, CString, LPCTSTR> m_mapRef;

private:
	void ClearRebarFlags();
	UINT Fail(const CString& szText);
};
