#pragma once
// Step 30048 "영향계수계산": the moment influence coefficients of every
// girder (a continuous beam of the girder alone under unit end moments,
// solved by the frame library), one grid row per girder, the influence line
// of the selected girder in the preview and the models as solver input.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CDavaro;

class CCalcInfluenceK : public CGeneralBaseDlg
{
public:
	enum { IDD = 12142 };
	enum : UINT
	{
		IDC_EDIT_FILENAME = 13912,
		IDC_BUTTON_MAKES2K = 14252,
		IDC_BUTTON_RECALC = 13548
	};

	explicit CCalcInfluenceK(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// The influence line of girder nG into pDom (nothing without results).
	void DrawInfluenceLine(CDavaro* pDom, long nG);

	// ---- commands, open for the tests --------------------------------------------------
	void OnButtonRecalc();
	void OnButtonMakeS2k() { WriteInputFiles(); }
	// Writes "<file name>NN.s2k" per girder and opens them; FALSE when a
	// file could not be written (the message names it, nothing is opened).
	BOOL WriteInputFiles();
	void OnGridRowChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void SelectGirder(long nG);
	long GetGirder() const { return m_nGirder; }
	const CString& GetFileName() const { return m_szFileName; }
	// Sets the file name as typed into its edit.
	void SetFileName(const CString& s);
	CGridCtrl& GetGrid() { return m_Grid; }
	// The paths the last "SAP Input 생성" wrote.
	const CStringArray& GetWrittenFiles() const { return m_arrWritten; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	void RunAnalysis();

	CGridCtrl m_Grid;
	CString m_szFileName;
	long m_nGirder = 0;
	CStringArray m_arrWritten;
};
